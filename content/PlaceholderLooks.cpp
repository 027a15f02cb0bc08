#include "content/PlaceholderLooks.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/Captions.h"
#include "engine/SpriteLooks.h"

namespace dw {
namespace {

using Shape = engine::LookShape;

struct Row {
    std::string_view sprite;
    Shape shape;
    std::uint32_t rgb;       // 0xRRGGBB
    std::string_view label;  // a caption key, or a symbol drawn as it is
    float width = 1;         // world units
    float height = 1;
};

// The one table of placeholder looks; the labels are caption keys, read in
// the game's language, or symbols. Grid things are one cell (one world
// unit) square; monsters are discs, pick-ups diamonds, hazards triangles;
// UI pieces take their size from their rectangles, so theirs is nominal.
constexpr Row kLooks[] = {
    // Terrain and digging
    {"Soil", Shape::Rect, 0x8B5A2B, ""},
    {"SoilDark", Shape::Rect, 0x6B4423, ""},
    {"SoilEmpty", Shape::Rect, 0x3B2A1A, ""},
    {"Stone", Shape::Rect, 0x7D7D7D, "Stone"},
    {"Column", Shape::Rect, 0xB8A47E, "Column"},
    {"Background", Shape::Rect, 0x2A1E14, ""},
    // Ore veins and jewels, in jewel order
    // A vein prints no name: its jewel, drawn over it, carries one.
    {"RubyOre", Shape::RoundedRect, 0x9B1B30, ""},
    {"EmeraldOre", Shape::RoundedRect, 0x1B7F4A, ""},
    {"SapphireOre", Shape::RoundedRect, 0x1F3F9F, ""},
    {"AmethystOre", Shape::RoundedRect, 0x6A2C91, ""},
    {"OpalOre", Shape::RoundedRect, 0x9FB8C8, ""},
    {"Ruby", Shape::Diamond, 0xE0115F, "Ruby", 0.5f, 0.5f},
    {"Emerald", Shape::Diamond, 0x50C878, "Emerald", 0.5f, 0.5f},
    {"Sapphire", Shape::Diamond, 0x0F52BA, "Sapphire", 0.5f, 0.5f},
    {"Amethyst", Shape::Diamond, 0x9966CC, "Amethyst", 0.5f, 0.5f},
    {"Opal", Shape::Diamond, 0xA8C3BC, "Opal", 0.5f, 0.5f},
    // Money and keys
    {"Gold", Shape::Circle, 0xFFD700, "Gold", 0.4f, 0.4f},
    {"BigGold", Shape::Circle, 0xFFC200, "BigGold", 0.6f, 0.6f},
    {"Diamond", Shape::Diamond, 0xB9F2FF, "Diamond", 0.5f, 0.5f},
    {"GoldKey", Shape::Triangle, 0xFFD700, "GoldKey", 0.5f, 0.5f},
    // Map objects
    {"Box", Shape::RoundedRect, 0xA0522D, "Box"},
    {"RewardBox", Shape::RoundedRect, 0xCD7F32, "RewardBox"},
    {"GoldBox", Shape::RoundedRect, 0xDAA520, "GoldBox"},
    // The boxes' loose parts, in the box's own units (the box look is one
    // unit square); the body, which stays put when it breaks, has the label.
    {"BoxLid", Shape::RoundedRect, 0x8B4513, "", 1, 0.34f},
    {"BoxBody", Shape::RoundedRect, 0xA0522D, "Box", 0.94f, 0.62f},
    {"GoldBoxLid", Shape::RoundedRect, 0xB8860B, "", 1, 0.34f},
    {"GoldBoxLock", Shape::Diamond, 0x5A4A1A, "", 0.22f, 0.26f},
    {"GoldBoxBody", Shape::RoundedRect, 0xDAA520, "GoldBox", 0.94f, 0.62f},
    {"Water", Shape::Circle, 0x3FA9F5, "Water"},
    {"EmptyWater", Shape::Circle, 0x2B5F82, ""},
    {"MapPaper", Shape::Rect, 0xF5DEB3, "MapPaper", 0.8f, 0.8f},
    {"EmptyMapPaper", Shape::Frame, 0xF5DEB3, ""},
    {"StonePlate", Shape::Rect, 0xC0C0C0, "StonePlate", 0.9f, 0.9f},
    {"EmptyStonePlate", Shape::Frame, 0xC0C0C0, ""},
    // Hazards
    {"Trap", Shape::Triangle, 0xB22222, "Trap"},
    {"FireShooter", Shape::Triangle, 0xFF4500, "FireShooter"},
    {"ArrowShooter", Shape::Triangle, 0x8B8B00, "ArrowShooter"},
    {"Arrow", Shape::Triangle, 0xD2B48C, "", 0.5f, 0.15f},
    {"FireBall", Shape::Circle, 0xFF6A00, "", 0.5f, 0.5f},
    {"Meteor", Shape::Circle, 0xA23E00, "Meteor", 0.8f, 0.8f},
    {"Warning", Shape::Frame, 0xFF0000, "!"},
    // The hazards' moving parts: the trap's spikes over its four
    // neighbours, a fire shooter's flames over the two cells ahead, and a
    // boss projectile's explosion.
    // A thin blade of dark iron: four of them round a trap must not read as
    // the joystick's four white arrows.
    {"TrapSpike", Shape::Diamond, 0x3C3C46, "", 0.9f, 0.4f},
    {"FireFlame", Shape::RoundedRect, 0xFF8C00, "", 3.2f, 1.2f},
    {"Explosion", Shape::Circle, 0xFFB347, "", 1.6f, 1.6f},
    // Monsters: normal, middle bosses, bosses
    {"Mummy", Shape::Circle, 0xE8DCC0, "Mummy"},
    {"Skeleton", Shape::Circle, 0xF0F0F0, "Skeleton"},
    {"Zombie", Shape::Circle, 0x6B8E23, "Zombie"},
    {"Skull", Shape::Circle, 0xDCDCDC, "Skull"},
    // The walking monsters' loose parts, drawn facing left: the mummy in
    // linen, the skeleton in bone with a bronze shield and an iron blade,
    // the skull in pale bone over a dark jaw, the zombie in rotten green.
    {"MummyBody", Shape::RoundedRect, 0xE8DCC0, "", 0.6f, 0.62f},
    {"MummyHead", Shape::Circle, 0xF2E8D2, "Mummy", 0.44f, 0.44f},
    {"MummyHand", Shape::Rect, 0xD8CBAA, "", 0.36f, 0.14f},
    {"MummyLeg", Shape::Rect, 0xCFC29F, "", 0.18f, 0.32f},
    {"SkeletonBody", Shape::RoundedRect, 0xE6E6DC, "", 0.5f, 0.58f},
    {"SkeletonHead", Shape::Circle, 0xF5F5EE, "Skeleton", 0.44f, 0.44f},
    {"SkeletonShield", Shape::RoundedRect, 0xB87333, "", 0.3f, 0.5f},
    {"SkeletonWeapon", Shape::Triangle, 0x9AA3AD, "", 0.14f, 0.6f},
    {"SkeletonLeg", Shape::Rect, 0xDADAD0, "", 0.14f, 0.32f},
    {"SkullTop", Shape::Circle, 0xEDEDE4, "Skull", 0.72f, 0.66f},
    {"SkullJaw", Shape::RoundedRect, 0x9E9E94, "", 0.5f, 0.22f},
    {"ZombieBody", Shape::RoundedRect, 0x556B2F, "", 0.6f, 0.6f},
    {"ZombieHead", Shape::Circle, 0x7D9A3C, "Zombie", 0.44f, 0.44f},
    {"ZombieHand", Shape::Rect, 0x6B8E23, "", 0.4f, 0.14f},
    {"ZombieLeg", Shape::Rect, 0x3F4F23, "", 0.18f, 0.32f},
    {"Mimic", Shape::RoundedRect, 0xA0522D, "Mimic"},
    {"Cobra", Shape::Circle, 0x2E8B57, "Cobra", 3, 2},
    {"Coffin", Shape::RoundedRect, 0x5C4033, "Coffin", 2, 1},
    {"Scorpion", Shape::Circle, 0x8B0000, "Scorpion", 3, 2},
    {"Golem", Shape::Circle, 0x708090, "Golem", 3, 2},
    {"Anubis", Shape::Circle, 0x1C1C1C, "Anubis", 3, 3},
    {"Osiris", Shape::Circle, 0x2F4F2F, "Osiris", 3, 3},
    {"Set", Shape::Circle, 0x8B4513, "Set", 3, 3},
    {"Sekhmet", Shape::Circle, 0xCC5500, "Sekhmet", 3, 3},
    {"La", Shape::Circle, 0xFFB000, "La", 3, 3},
    // The mimic's, middle bosses' and bosses' loose parts, in world units
    // (they are drawn at scale 1); the body part carries the kind's label.
    {"MimicLid", Shape::RoundedRect, 0x8B4513, "", 1.25f, 0.4f},
    {"MimicTongue", Shape::Triangle, 0xD2386C, "", 0.35f, 0.3f},
    {"MimicChest", Shape::RoundedRect, 0xA0522D, "Mimic", 1.3f, 0.85f},
    {"CobraHead", Shape::Circle, 0x3CB371, "", 1.1f, 0.9f},
    {"CobraTail", Shape::Triangle, 0x2E8B57, "", 1.4f, 0.6f},
    {"CobraCoil", Shape::Circle, 0x2E8B57, "Cobra", 3.6f, 2.2f},
    {"CoffinLid", Shape::Rect, 0x7A5230, "", 3.0f, 0.35f},
    {"CoffinHand", Shape::RoundedRect, 0x9ACD32, "", 0.4f, 0.3f},
    {"CoffinBody", Shape::RoundedRect, 0x5C4033, "Coffin", 3.1f, 1.15f},
    {"ScorpionClaw", Shape::Diamond, 0xA52A2A, "", 1.0f, 0.7f},
    {"ScorpionStinger", Shape::Triangle, 0xB22222, "", 0.6f, 0.8f},
    {"ScorpionBody", Shape::Circle, 0x8B0000, "Scorpion", 3.2f, 2.0f},
    {"GolemHead", Shape::Rect, 0x778899, "", 0.9f, 0.8f},
    {"GolemArm", Shape::RoundedRect, 0x5F6B77, "", 0.8f, 1.6f},
    {"GolemBody", Shape::RoundedRect, 0x708090, "Golem", 2.6f, 2.2f},
    {"AnubisHead", Shape::Triangle, 0x2B2B2B, "", 0.8f, 0.9f},
    {"AnubisStaff", Shape::Rect, 0xDAA520, "", 0.18f, 2.6f},
    {"AnubisBody", Shape::RoundedRect, 0x1C1C1C, "Anubis", 1.3f, 2.2f},
    {"OsirisCrown", Shape::Triangle, 0xF5F5F5, "", 0.6f, 0.7f},
    {"OsirisCrook", Shape::Rect, 0x4169E1, "", 0.18f, 2.2f},
    {"OsirisBody", Shape::RoundedRect, 0x2F4F2F, "Osiris", 1.3f, 2.3f},
    {"SetHead", Shape::Diamond, 0xA0522D, "", 0.8f, 0.9f},
    {"SetSpear", Shape::Rect, 0xC0C0C0, "", 0.15f, 2.8f},
    {"SetBody", Shape::RoundedRect, 0x8B4513, "Set", 1.3f, 2.2f},
    {"SekhmetHead", Shape::Circle, 0xE07B39, "", 0.85f, 0.85f},
    {"SekhmetSpear", Shape::Rect, 0xC0C0C0, "", 0.15f, 2.8f},
    {"SekhmetBody", Shape::RoundedRect, 0xCC5500, "Sekhmet", 1.3f, 2.2f},
    {"LaDisc", Shape::Circle, 0xFF4500, "", 1.1f, 1.1f},
    {"LaHead", Shape::Circle, 0xFFD27F, "", 0.9f, 0.9f},
    {"LaSceptre", Shape::Rect, 0xFFD700, "", 0.2f, 3.2f},
    {"LaBody", Shape::RoundedRect, 0xFFB000, "La", 2.6f, 3.4f},
    // The hero and the pets
    {"HeroHead", Shape::Circle, 0xFFDAB9, "Hero", 0.6f, 0.6f},
    {"HeroBody", Shape::RoundedRect, 0x4169E1, "", 0.6f, 0.5f},
    {"HeroLeg", Shape::Rect, 0x27408B, "", 0.2f, 0.3f},
    {"Shovel", Shape::Triangle, 0xA9A9A9, "", 0.5f, 0.2f},
    {"Weapon", Shape::Triangle, 0xDCDCDC, "", 0.6f, 0.2f},
    {"AttackPet", Shape::Circle, 0xFF69B4, "AttackPet", 0.5f, 0.5f},
    {"HealPet", Shape::Circle, 0x98FB98, "+", 0.5f, 0.5f},
    {"AttackPetBullet", Shape::Circle, 0xFF1493, "", 0.2f, 0.2f},
    // Effects
    {"Slash", Shape::Triangle, 0xFFFFFF, "", 1, 0.3f},
    {"HeadShot", Shape::Diamond, 0xFF0000, "HeadShot"},
    {"HitFlash", Shape::Rect, 0xFF0000, ""},
    // The bag the pick-ups fly into
    {"Bag", Shape::RoundedRect, 0x8B5A2B, "Bag"},
    // Lobby art
    {"Pyramid", Shape::Triangle, 0xE1C16E, "Pyramid", 6, 4},
    {"Cloud", Shape::RoundedRect, 0xF8F8FF, "", 3, 1.2f},
    {"Title", Shape::RoundedRect, 0xE1A95F, "GameTitle", 8, 2},
    {"Sky", Shape::Rect, 0x87CEEB, ""},
    // UI
    {"Panel", Shape::RoundedRect, 0x3C2F2F, ""},
    {"PopUpPanel", Shape::RoundedRect, 0x5A4632, ""},
    {"Button", Shape::RoundedRect, 0xE6A23C, ""},
    {"ButtonPressed", Shape::RoundedRect, 0xB07A20, ""},
    {"ButtonLocked", Shape::RoundedRect, 0x808080, ""},
    {"CloseButton", Shape::Circle, 0xC0392B, "CloseMark"},
    {"ArrowLeft", Shape::Triangle, 0xFFFFFF, ""},
    {"ArrowRight", Shape::Triangle, 0xFFFFFF, ""},
    {"Lock", Shape::RoundedRect, 0x555555, "Lock"},
    // The store
    {"CashShopButton", Shape::RoundedRect, 0x2E8B57, ""},
    {"BuyButton", Shape::RoundedRect, 0x3A7BD5, ""},
    {"SaleBadge", Shape::RoundedRect, 0xD7263D, ""},
    {"BuyButtonPressed", Shape::RoundedRect, 0x2A5A9E, ""},
    {"ShopCard", Shape::RoundedRect, 0x463626, ""},
    {"JewelBox", Shape::RoundedRect, 0x8E44AD, "Box"},
    {"NoAdsPicture", Shape::RoundedRect, 0xF5F5F5, "NoAds", 1.2f, 0.6f},
    {"Bar", Shape::Rect, 0x222222, ""},
    {"BarFill", Shape::Rect, 0xD32F2F, ""},
    {"HpBar", Shape::Rect, 0x222222, "", 1, 0.15f},
    {"HpBarFill", Shape::Rect, 0xE53935, "", 1, 0.15f},
    {"JoyStick", Shape::Circle, 0xFFFFFF, "", 2, 2},
    {"JoyStickHandle", Shape::Circle, 0xDDDDDD, "", 0.8f, 0.8f},
    {"DirectionArrow", Shape::Triangle, 0xFFFFFF, "", 0.5f, 0.5f},
    {"Bubble", Shape::RoundedRect, 0xFFFFF0, ""},
    {"FadePanel", Shape::Rect, 0x000000, ""},
    {"Loading", Shape::Circle, 0xFFFFFF, "..."},
    {"Icon", Shape::Circle, 0xFFFFFF, "InfoMark"},
    {"Tab", Shape::RoundedRect, 0x8D6E63, ""},
    {"TabSelected", Shape::RoundedRect, 0xD7CCC8, ""},
    {"ScrollHandle", Shape::RoundedRect, 0xBBBBBB, ""},
    // The lobby backdrop
    {"Desert", Shape::Rect, 0xE3C58C, "", 14, 9},
    {"LobbyPyramid", Shape::Triangle, 0xD9B266, "", 5, 6},
    {"PyramidEnterance", Shape::RoundedRect, 0xFFE08A, "", 1.1f, 1.4f},
    {"Camel", Shape::RoundedRect, 0xC19A6B, "Camel", 2.2f, 1.6f},
    {"Cloud1", Shape::RoundedRect, 0xFFFFFF, "", 3, 1.2f},
    {"Cloud2", Shape::RoundedRect, 0xF4F7FB, "", 2.4f, 0.9f},
    {"Cloud3", Shape::RoundedRect, 0xEEF2F8, "", 3.6f, 1.4f},
    {"Cloud4", Shape::Circle, 0xFFFFFF, "", 1.6f, 1.1f},
    {"Cloud5", Shape::RoundedRect, 0xE8EEF6, "", 4.2f, 1.3f},
    {"Cloud6", Shape::Circle, 0xF8FAFC, "", 2.2f, 1.2f},
    {"Cloud7", Shape::RoundedRect, 0xF0F0F5, "", 2.8f, 1},
    // Potions hidden in soil are drawn like the pick-ups, a little smaller than
    // a cell; the panel's buttons are drawn to their rectangles, so their size
    // is nominal. An "Off" look is the button held down: darker.
    {"BluePotion", Shape::RoundedRect, 0x2F6BFF, "BluePotion", 0.45f, 0.55f},
    {"RedPotion", Shape::RoundedRect, 0xE0303A, "RedPotion", 0.45f, 0.55f},
    {"StagePyramid", Shape::Triangle, 0xE1C16E, "", 1, 1},
    {"StageArrow", Shape::Circle, 0xF2D7A0, "", 1, 1},
    {"StageArrowOff", Shape::Circle, 0xB89A62, "", 1, 1},
    {"StageStart", Shape::RoundedRect, 0xE6A23C, "", 1, 1},
    {"StageStartOff", Shape::RoundedRect, 0xA8711F, "", 1, 1},
    {"StageQuit", Shape::Circle, 0xC0392B, "", 1, 1},
    {"StageQuitOff", Shape::Circle, 0x7F2119, "", 1, 1},
    // The eight endless skills' pictures, in skill order; drawn to their
    // rectangles, so their size is nominal.
    {"InfSkillBoost", Shape::Circle, 0xFFEB3B, "SkillBoost", 1, 1},
    {"InfSkillShovelUp", Shape::Diamond, 0xB87333, "SkillShovelUp", 1, 1},
    {"InfSkillCritical", Shape::Diamond, 0xE53935, "SkillCritical", 1, 1},
    {"InfSkillPenetrateShot", Shape::Triangle, 0x42A5F5, "SkillPenetrateShot", 1, 1},
    {"InfSkillInstantShot", Shape::Circle, 0x7E57C2, "SkillInstantShot", 1, 1},
    {"InfSkillEvasion", Shape::RoundedRect, 0x66BB6A, "SkillEvasion", 1, 1},
    {"InfSkillPenetrateTShot", Shape::Triangle, 0x26C6DA, "SkillPenetrateTShot", 1, 1},
    {"InfSkillTrapNuff", Shape::RoundedRect, 0x8D6E63, "SkillTrapNuff", 1, 1},
    // The lobby's endless mode and the endless result, drawn to their
    // rectangles: the mode's button, the skill slots' frame, the red notice
    // mark, the description bubble's four shapes (one per slot column) and
    // the best-depth crown.
    {"InfinityModeButton", Shape::RoundedRect, 0x4A3B8F, "", 1, 1},
    {"InfinitySlot", Shape::Frame, 0xE1C16E, "", 1, 1},
    {"NoticeMark", Shape::Circle, 0xE53935, "!", 1, 1},
    {"InfinityInfoBubble0", Shape::RoundedRect, 0xFFFFF0, "", 1, 1},
    {"InfinityInfoBubble1", Shape::RoundedRect, 0xFFF8E1, "", 1, 1},
    {"InfinityInfoBubble2", Shape::RoundedRect, 0xFFFDE7, "", 1, 1},
    {"InfinityInfoBubble3", Shape::RoundedRect, 0xFFF3E0, "", 1, 1},
    {"InfinityBest", Shape::Triangle, 0xFFD700, "Best", 1, 1},
    // The lobby's relic shop, drawn to their rectangles: the bar button, the
    // relic slots' frame, the nine relics (one colour and mark each, in table
    // order), the relic box with its lid and body, the open-box button, the
    // info panel's three backgrounds (one per grid column), the flash and
    // the idle reward's button.
    {"RelicShopButton", Shape::RoundedRect, 0x7B3F9E, "", 1, 1},
    {"SettingButton", Shape::RoundedRect, 0x5D6D7E, "", 1, 1},
    {"RelicSlot", Shape::Frame, 0xE1C16E, "?", 1, 1},
    {"Relic1", Shape::Circle, 0xE53935, "Hp", 1, 1},
    {"Relic2", Shape::Diamond, 0xFF7043, "Atk", 1, 1},
    {"Relic3", Shape::Circle, 0x29B6F6, "Spr", 1, 1},
    {"Relic4", Shape::Circle, 0xFFD54F, "Gld", 1, 1},
    {"Relic5", Shape::Diamond, 0x66BB6A, "Eva", 1, 1},
    {"Relic6", Shape::Triangle, 0xAB47BC, "Crt", 1, 1},
    {"Relic7", Shape::RoundedRect, 0xFFCA28, "Tm", 1, 1},
    {"Relic8", Shape::Circle, 0x98FB98, "Pet", 1, 1},
    {"Relic9", Shape::Triangle, 0xFFF59D, "Eye", 1, 1},
    {"RelicBox", Shape::RoundedRect, 0x6D4C41, "", 1, 1},
    {"RelicBoxTop", Shape::RoundedRect, 0x8D6E63, "", 1, 1},
    {"RelicBoxBottom", Shape::RoundedRect, 0x6D4C41, "?", 1, 1},
    {"RelicOpen", Shape::RoundedRect, 0xE6A23C, "", 1, 1},
    {"RelicOpenOff", Shape::RoundedRect, 0xA8711F, "", 1, 1},
    {"RelicInfoBubble0", Shape::RoundedRect, 0xFFFFF0, "", 1, 1},
    {"RelicInfoBubble1", Shape::RoundedRect, 0xFFF8E1, "", 1, 1},
    {"RelicInfoBubble2", Shape::RoundedRect, 0xFFF3E0, "", 1, 1},
    {"RelicFlash", Shape::Circle, 0xFFFFFF, "", 1, 1},
    {"TimeRewardButton", Shape::Circle, 0xFFCA28, "Idle", 1, 1},
    // The lobby's stat shop, drawn to their rectangles: its bottom-bar
    // button, the rows, the upgrade buttons (held down darker), the gauges'
    // trays and segments and the covers of the locked rows.
    {"StatShopButton", Shape::RoundedRect, 0x3C8D5A, "", 1, 1},
    {"StatRow", Shape::RoundedRect, 0x6E5A44, "", 1, 1},
    {"StatUpButton", Shape::RoundedRect, 0x58B368, "", 1, 1},
    {"StatUpButtonOff", Shape::RoundedRect, 0x357A43, "", 1, 1},
    {"GaugeTray", Shape::Rect, 0x2B2118, "", 1, 1},
    {"GaugeSegment", Shape::Rect, 0xF2C14E, "", 1, 1},
    {"CoveringPanel", Shape::RoundedRect, 0x2E2E2E, "", 1, 1},
};

// The ten armour tiers, one per ten health levels: blue cloth, teal
// leather, bronze, iron, steel, silver, gold, jade, crimson and royal violet.
// Each reads at a glance from the one before and against the brown ground,
// so an upgrade shows on the hero at once.
constexpr std::array<std::uint32_t, 10> kArmourTiers = {
    0x3F6FD8, 0x2A9D8F, 0xCD7F32, 0x8E99A4, 0xB8C4D0,
    0xE0E6EE, 0xF2C230, 0x3FBF7F, 0xD7263D, 0x8E44AD,
};
constexpr std::uint32_t kSkin = 0xFFDAB9;

engine::Color FromRgb(std::uint32_t rgb, float scale = 1) {
    auto channel = [scale](std::uint32_t v) {
        const float c = static_cast<float>(v & 0xFF) / 255.0f * scale;
        return c > 1 ? 1.0f : c;
    };
    return {channel(rgb >> 16), channel(rgb >> 8), channel(rgb), 1};
}

// The face under a helmet of the tier's colour: mostly skin, tinted.
engine::Color Helmeted(std::uint32_t armour) {
    const engine::Color skin = FromRgb(kSkin);
    const engine::Color metal = FromRgb(armour);
    return engine::Lerp(skin, metal, 0.35f);
}

// The ten blade materials of the shovel (strength) and the weapon (power):
// wood, copper, iron, steel, silver, gold, jade, crimson, obsidian, diamond.
constexpr std::array<std::uint32_t, 10> kBladeTiers = {
    0x9C6B3E, 0xB87333, 0x7A7F85, 0xA8B2BD, 0xD9DDE3,
    0xE6BE3A, 0x3FA37A, 0xB0283C, 0x3B2F4A, 0xB9F2FF,
};
// The attack pet's six plumages, one per ten pet levels.
constexpr std::array<std::uint32_t, 6> kPetTiers = {
    0xFF69B4, 0xFF8C42, 0x5BC0EB, 0x9BC53D, 0xC879FF, 0xFFD166,
};

void AddTieredLooks(engine::SpriteLooks& looks) {
    for (std::size_t t = 0; t < kArmourTiers.size(); ++t) {
        const std::string n = std::to_string(t);
        const std::uint32_t armour = kArmourTiers[t];
        looks.Add("HeroHead" + n, {Shape::Circle, Helmeted(armour), "", {0.55f, 0.55f}});
        looks.Add("HeroBody" + n, {Shape::RoundedRect, FromRgb(armour), "", {0.6f, 0.5f}});
        looks.Add("HeroRightLeg" + n, {Shape::Rect, FromRgb(armour, 0.7f), "", {0.18f, 0.3f}});
        looks.Add("HeroLeftLeg" + n, {Shape::Rect, FromRgb(armour, 0.6f), "", {0.18f, 0.3f}});
        looks.Add("HeroShovel" + n, {Shape::Diamond, FromRgb(kBladeTiers[t]), "", {0.3f, 0.45f}});
        looks.Add("HeroWeapon" + n, {Shape::Triangle, FromRgb(kBladeTiers[t]), "", {0.2f, 0.7f}});
    }
    for (std::size_t t = 0; t < kPetTiers.size(); ++t) {
        const std::string n = std::to_string(t);
        const std::uint32_t plumage = kPetTiers[t];
        looks.Add("AttackPetHead" + n, {Shape::Circle, FromRgb(plumage, 1.2f), "", {0.28f, 0.28f}});
        looks.Add("AttackPetBody" + n, {Shape::Circle, FromRgb(plumage), "", {0.36f, 0.32f}});
        looks.Add("AttackPetTail" + n, {Shape::Triangle, FromRgb(plumage, 0.8f), "", {0.2f, 0.2f}});
        looks.Add("AttackPetRightWing" + n,
                  {Shape::Triangle, FromRgb(plumage, 0.9f), "", {0.26f, 0.18f}});
        looks.Add("AttackPetLeftWing" + n,
                  {Shape::Triangle, FromRgb(plumage, 0.9f), "", {0.26f, 0.18f}});
    }
    // The sight panel's shade, the invincibility aura and the joystick area.
    looks.Add("SightShade", {Shape::Rect, engine::Color::black(), "", {1, 1}});
    looks.Add("MatchlessAura", {Shape::Circle, FromRgb(0xFFEB04), "", {1.6f, 1.6f}});
}

// The endless one-cell monsters' parts at world levels 0 to 4: "<part>W0"
// is the staged look, and each level deeper is darker and redder, so a
// crowd met at 1,800 metres reads as more dangerous than one at the top.
constexpr std::string_view kWorldLevelParts[] = {
    "MummyBody",    "MummyHead",      "MummyHand",      "MummyLeg",    "SkeletonBody",
    "SkeletonHead", "SkeletonShield", "SkeletonWeapon", "SkeletonLeg", "SkullTop",
    "SkullJaw",     "ZombieBody",     "ZombieHead",     "ZombieHand",  "ZombieLeg",
};

// What a look prints: its caption, or the symbol itself.
std::string Label(std::string_view label, std::string_view language) {
    return Captions::Find(label) ? Captions::In(language, label) : std::string(label);
}

void AddWorldLevelLooks(engine::SpriteLooks& looks, std::string_view language) {
    const engine::Color blood = FromRgb(0x8B0000);
    for (const Row& row : kLooks) {
        for (std::string_view part : kWorldLevelParts) {
            if (row.sprite != part) {
                continue;
            }
            for (int w = 0; w < 5; ++w) {
                const float depth = static_cast<float>(w) / 4;
                const engine::Color tint =
                    engine::Lerp(FromRgb(row.rgb, 1 - 0.35f * depth), blood, 0.3f * depth);
                looks.Add(std::string(row.sprite) + "W" + std::to_string(w),
                          {row.shape, tint, Label(row.label, language), {row.width, row.height}});
            }
        }
    }
}

}  // namespace

void AddPlaceholderLooks(engine::SpriteLooks& looks, std::string_view language) {
    for (const Row& row : kLooks) {
        looks.Add(
            std::string(row.sprite),
            {row.shape, FromRgb(row.rgb), Label(row.label, language), {row.width, row.height}});
    }
    AddTieredLooks(looks);
    AddWorldLevelLooks(looks, language);
}

std::vector<std::string_view> PlaceholderLookLabels() {
    std::vector<std::string_view> labels;
    for (const Row& row : kLooks) {
        labels.push_back(row.label);
    }
    return labels;
}

}  // namespace dw
