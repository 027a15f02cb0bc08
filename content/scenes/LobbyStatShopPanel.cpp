/*
 * Builds the lobby's upgrade shop: the figures standing in the lobby, the button that opens the
 * shop, and the panel with its header and one row per upgrade. The table kRows drives both the
 * building of the rows and their JSON report, and a row's enum value is its index into the UI
 * component's arrays. The builders store references in that component, while clicks go by name to
 * the manager on the same object. Player levels and sprite sets must exist before the UI
 * component, and the lobby figures before the manager. The finished panel is switched off, and the
 * caller gets an empty holder inside it to fill.
 */
#include "content/scenes/LobbyStatShopPanel.h"

#include "content/Captions.h"

#include <array>
#include <cstddef>
#include <string>

#include "content/scenes/GameSceneHero.h"
#include "content/scenes/SceneParts.h"
#include "engine/Bindings.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/StatShopManager.h"
#include "game/progression/StatShopUIManager.h"
#include "game/progression/UpgradeButton.h"
#include "game/shell/PopUpPanelEffect.h"
#include "game/world/GameTag.h"

namespace dw::scenes {
namespace {

using Row = GameTag::UpgradeType;

// The panel covers the lobby and its stage and endless panels (20, 22);
// the top bar (23) stays over it, and so does the endless mode's new-skill
// pop-up (24), which opening the shop may raise.
constexpr int kPanelOrder = 22;
constexpr int kLobbyOrder = 2;
// The window, in pixels of the portrait screen, hangs a little low so the
// top bar's totals stay clear of it.
constexpr engine::Vec2 kWindowSize{1140, 1900};
constexpr float kWindowDrop = -70;
constexpr float kFirstRowY = 400;
// Rows are 176 high, so this pitch leaves 14 pixels between them. Six rows run from y 400 down to
// -550, and the last ends at -638. The slot holder, 260 high around -790, starts at -660, so a
// seventh row would run into it.
constexpr float kRowPitch = 190;
constexpr engine::Vec2 kRowSize{1080, 176};
constexpr engine::Vec2 kUpButtonSize{330, 160};
constexpr float kSlotsY = -790;
// The lobby's figure stands on the desert left of the pyramid.
constexpr engine::Vec3 kLobbyHeroAt{-2.4f, -2.6f, 0};
constexpr engine::Vec3 kLobbyPetAt{-3.5f, -1.5f, 0};
constexpr float kLobbyFigureScale = 1.6f;
// World units to pixels for the shop's own figure.
constexpr float kShopFigurePixels = 190;

template <class T>
engine::Ref<T> RefOf(T& c) {
    return c.RefTo(&c);
}

// One part of the hero or the pet: where it sits on the figure (world
// units), its size there, its tilt and its drawing order.
struct PartPlace {
    const char* name;
    engine::Vec2 at;
    // Used for the UI pictures; the figures in the world take the position, tilt and order from
    // this table but not the size.
    engine::Vec2 size;
    float angle;
    // Higher numbers are drawn in front. Keep it between 0 and 5: AddPictureFigure goes through
    // just those values, so a part with another order would never be made and its reference would
    // stay empty.
    int order;
};

// The hero faces left; in GameTag::Body order.
constexpr std::array<PartPlace, 8> kHeroParts{{
    {"Head", {0, 0.38f}, {0.55f, 0.55f}, 0, 3},
    {"Body", {0, 0}, {0.6f, 0.5f}, 0, 2},
    {"RightLeg", {0.12f, -0.38f}, {0.18f, 0.3f}, 0, 1},
    {"LeftLeg", {-0.12f, -0.38f}, {0.18f, 0.3f}, 0, 1},
    {"Shovel", {-0.42f, -0.05f}, {0.3f, 0.45f}, 20, 4},
    {"BackShovel", {0.3f, 0.2f}, {0.3f, 0.45f}, -30, 0},
    {"Weapon", {-0.38f, 0.12f}, {0.2f, 0.7f}, 35, 5},
    {"BackWeapon", {0.22f, 0.28f}, {0.2f, 0.7f}, -40, 0},
}};

// A small bird facing left; in GameTag::AttackPet order.
constexpr std::array<PartPlace, 5> kPetParts{{
    {"Head", {-0.16f, 0.08f}, {0.28f, 0.28f}, 0, 3},
    {"Body", {0, 0}, {0.36f, 0.32f}, 0, 2},
    {"Tail", {0.2f, -0.04f}, {0.2f, 0.2f}, 0, 1},
    {"RightWing", {0.04f, 0.14f}, {0.22f, 0.14f}, 0, 0},
    {"LeftWing", {0.06f, -0.12f}, {0.22f, 0.14f}, 0, 4},
}};

struct RowLook {
    // Doubles as the index into the UI component's arrays and sets the row's height in the window,
    // so its values must lie between 0 and kRows - 1.
    Row row;
    const char* name;     // the row's object names
    const char* caption;  // the caption key of what the row sells
    const char* upgrade;  // the shop's operation the button's click calls
    // Rows with a gauge also need a field of their own to keep it in; see the switch in AddRow.
    bool gauge;
    bool covered;  // locked under a cover until the first level
};

// The place of an entry in this table sets the order of building and of the dump, not the place on
// screen, which comes from the enum value.
constexpr std::array<RowLook, StatShopUIManager::kRows> kRows{{
    {Row::Strength, "Strength", "ShovelRow", "UpgradeStrength", true, false},
    {Row::Hp, "Hp", "ArmourRow", "UpgradeHp", true, false},
    {Row::Power, "Power", "WeaponRow", "UpgradePower", true, false},
    {Row::AttackPet, "AttackPet", "AttackPetRow", "UpgradeAttackPet", true, true},
    {Row::RedPotion, "RedPotion", "RedPotionRow", "UpgradeRedPotion", false, true},
    {Row::Matchless, "Matchless", "InvincibilityRow", "UpgradeMatchless", false, true},
}};

// The order numbers the jewel kinds: it fills both the totals and the sprite names of the UI
// component, so kind 0 is the ruby in both.
constexpr std::array<const char*, 5> kJewelSprites{"Ruby", "Emerald", "Sapphire", "Amethyst",
                                                   "Opal"};

// The parts of a figure in the world, under `root`, drawn in their order.
template <std::size_t N>
std::array<engine::Ref<engine::SpriteRenderer>, N> AddWorldFigure(
    engine::Runtime& rt, engine::Transform& root, const std::array<PartPlace, N>& parts,
    int baseOrder) {
    // The references come back in the order of the parts table, whatever the drawing order is. The
    // renderers get no sprite here, since dressing the figure is the shop's work.
    std::array<engine::Ref<engine::SpriteRenderer>, N> out;
    for (std::size_t i = 0; i < N; ++i) {
        engine::GameObject& part = rt.CreateObject(parts[i].name, &root);
        // Positions are relative to the root, so the root's scale enlarges the distances too: at
        // 1.6 the hero's head sits 0.38 * 1.6 = 0.608 units above the centre.
        part.transform().SetLocalPosition({parts[i].at.x, parts[i].at.y, 0});
        part.transform().SetLocalEulerAngles({0, 0, parts[i].angle});
        auto& sr = part.AddComponent<engine::SpriteRenderer>();
        sr.sortingOrder = baseOrder + parts[i].order;
        out[i] = RefOf(sr);
    }
    return out;
}

// The same figure as UI pictures under `root`; pictures draw in the order
// they are made, so the parts are made by their drawing order.
template <std::size_t N>
std::array<engine::Ref<engine::Image>, N> AddPictureFigure(engine::Runtime& rt,
                                                           engine::Transform& root,
                                                           const std::array<PartPlace, N>& parts,
                                                           float pixels) {
    std::array<engine::Ref<engine::Image>, N> out;
    // One pass per drawing order, from back to front. For the hero, BackShovel and BackWeapon are
    // made first and Weapon last, yet each is stored at its own index i, so callers still find it
    // by body part.
    for (int order = 0; order <= 5; ++order) {
        for (std::size_t i = 0; i < N; ++i) {
            if (parts[i].order != order) {
                continue;
            }
            // World units become pixels here: with 190 pixels to the unit the head lies 72.2 above
            // the centre and is 104.5 across. The sprite name is empty until the shop dresses the
            // figure.
            engine::Image& picture =
                AddCentredPicture(rt, parts[i].name, root, parts[i].at * pixels,
                                  parts[i].size * pixels, std::string());
            picture.transform().SetLocalEulerAngles({0, 0, parts[i].angle});
            picture.raycastTarget = false;
            out[i] = RefOf(picture);
        }
    }
    return out;
}

// Both figures are children of a root that carries position and scale, so moving a root moves the
// whole figure. They are drawn from sorting order 3 up, which puts the hero's weapon at 8.
void AddLobbyFigures(engine::Runtime& rt, StatShopUIManager& ui) {
    engine::GameObject& hero = rt.CreateObject("LobbyPlayer");
    hero.transform().SetPosition(kLobbyHeroAt);
    hero.transform().SetLocalScale({kLobbyFigureScale, kLobbyFigureScale, 1});
    ui.lobyPlayerImages = AddWorldFigure(rt, hero.transform(), kHeroParts, 3);
    engine::GameObject& pet = rt.CreateObject("LobbyAttackPet");
    pet.transform().SetPosition(kLobbyPetAt);
    pet.transform().SetLocalScale({kLobbyFigureScale, kLobbyFigureScale, 1});
    ui.lobyAttackPetImages = AddWorldFigure(rt, pet.transform(), kPetParts, 3);
    // The pet starts hidden, with its parts already wired; the reference kept below is to the
    // root, so one switch shows or hides the whole bird.
    pet.SetActive(false);
    ui.attackPet = pet.ref();
}

void AddOpenButton(engine::Runtime& rt, StatShopManager& manager) {
    engine::Canvas& canvas = AddScreenCanvas(rt, "StatShopButtonCanvas", kLobbyOrder);
    // The first of the bottom bar's four slots.
    engine::RectTransform& slot =
        AddRect(rt, "StatShopButtonSlot", canvas.transform(), {0.125f, 0}, {0, 130}, {250, 180});
    // Sits at the centre of the slot and has its size, so the slot's rectangle alone decides where
    // the button is.
    engine::Button& button =
        AddPictureButton(rt, "StatShopButton", slot.transform(), {0, 0}, {250, 180},
                         "StatShopButton", Captions::Of(rt, "UpgradeShop"), 46);
    button.onClick.AddBinding(manager, "StatShopManager::OpenStatShopPanel");
}

// An outlined number that reads "0" until a real value is written to it.
engine::Text& AddNumber(engine::Runtime& rt, const std::string& name, engine::Transform& parent,
                        engine::Vec2 at, engine::Vec2 size, int fontSize) {
    engine::Text& label = AddLabel(rt, name, parent, {0.5f, 0.5f}, at, size, "0", fontSize);
    label.outlineWidth = 2;
    return label;
}

// A ten-segment gauge: a dim tray with the lit segments over it.
engine::GameObject& AddGauge(engine::Runtime& rt, const std::string& name, engine::Transform& row) {
    constexpr float kSegment = 28;
    constexpr float kGap = 4;
    // Ten segments with a gap before, between and after them: 10 * 28 + 11 * 4 = 324. The ten is
    // written out, so it has to change together with kGaugeSegments.
    constexpr float kWidth = 10 * kSegment + 11 * kGap;
    engine::Image& tray =
        AddCentredPicture(rt, name + "Tray", row, {40, -40}, {kWidth, 44}, "GaugeTray");
    tray.raycastTarget = false;
    engine::RectTransform& gauge =
        AddRect(rt, name, tray.transform(), {0.5f, 0.5f}, {0, 0}, {kWidth, 44});
    for (int k = 0; k < StatShopUIManager::kGaugeSegments; ++k) {
        // The first centre is at -162 + 4 + 14 = -144 and the step is 32, so the tenth lands on
        // 144 and the row is centred.
        const float x =
            -kWidth / 2 + kGap + kSegment / 2 + static_cast<float>(k) * (kSegment + kGap);
        engine::Image& segment =
            AddCentredPicture(rt, "Segment" + std::to_string(k), gauge.transform(), {x, 0},
                              {kSegment, 36}, "GaugeSegment");
        segment.raycastTarget = false;
    }
    // Returns the inner holder and not the tray, so that the object's children are the segments
    // alone, in order from left to right.
    return gauge.gameObject();
}

// The upgrade button of a row with its price (one or two jewel slots and
// the gold) and the Max label that replaces the price at the cap.
void AddUpButton(engine::Runtime& rt, const RowLook& look, engine::Transform& row,
                 StatShopManager& manager, StatShopUIManager& ui) {
    // Fills this row's entry in the parallel arrays of the UI component, so every array written
    // below must be indexed by the same value.
    const auto r = static_cast<std::size_t>(look.row);
    const std::string name = std::string(look.name) + "UpgradeButton";
    engine::Image& image =
        AddCentredPicture(rt, name, row, {360, 0}, kUpButtonSize, "StatUpButton");
    auto& button = image.gameObject().AddComponent<engine::Button>();
    // The click goes to the shop's manager under the name from the table. A wrong name in the
    // table still compiles, so it must match one in InstallStatShopBindings.
    button.onClick.AddBinding(manager, std::string("StatShopManager::") + look.upgrade);
    // The rows have a component type of their own, which can't be chosen from a string, hence the
    // switch. A new row needs a case here as well as an entry in kRows.
    switch (look.row) {
        case Row::Strength:
            image.gameObject().AddComponent<StrengthUpgradeButton>();
            break;
        case Row::Hp:
            image.gameObject().AddComponent<HpUpgradeButton>();
            break;
        case Row::Power:
            image.gameObject().AddComponent<PowerUpgradeButton>();
            break;
        case Row::AttackPet:
            image.gameObject().AddComponent<AttackPetUpgradeButton>();
            break;
        case Row::RedPotion:
            image.gameObject().AddComponent<RedPotionUpgradeButton>();
            break;
        case Row::Matchless:
            image.gameObject().AddComponent<MatchlessUpgradeButton>();
            break;
    }
    ui.upButtonImages[r] = RefOf(image);

    // The whole price hangs under this one rectangle, so it can be hidden in a single step without
    // touching the button.
    engine::RectTransform& price =
        AddRect(rt, "PriceRt", image.transform(), {0.5f, 0.5f}, {0, 0}, kUpButtonSize);
    ui.priceRts[r] = RefOf(price);
    engine::Image& first = AddCentredPicture(rt, "FirstJewerlyPrice", price.transform(),
                                             {-120, 1.5f}, {56, 56}, "Ruby");
    first.raycastTarget = false;
    ui.firstJewerlyPriceImages[r] = RefOf(first);
    ui.firstJewerlyPriceTexts[r] =
        RefOf(AddNumber(rt, "FirstJewerlyPriceText", price.transform(), {-40, 8}, {110, 60}, 40));
    engine::Image& second = AddCentredPicture(rt, "SecondJewerlyPrice", price.transform(),
                                              {-120, -46}, {46, 46}, "Emerald");
    second.raycastTarget = false;
    ui.secondJewerlyPriceImages[r] = RefOf(second);
    // This number is a child of the second jewel's picture, so hiding the picture hides the number
    // too. At 80 to the right of -120 it stands at x -40, in line with the first jewel's number,
    // which hangs on the price itself.
    ui.secondJewerlyPriceTexts[r] =
        RefOf(AddNumber(rt, "SecondJewerlyPriceText", second.transform(), {80, 0}, {110, 56}, 36));
    engine::Image& gold =
        AddCentredPicture(rt, "GoldPrice", price.transform(), {40, 0}, {44, 44}, "Gold");
    gold.raycastTarget = false;
    ui.goldPriceTexts[r] =
        RefOf(AddNumber(rt, "GoldPriceText", price.transform(), {110, 0}, {100, 60}, 34));

    // A child of the button and not of the price, so that it can be shown while the price is
    // hidden.
    engine::Text& max = AddLabel(rt, "MaxText", image.transform(), {0.5f, 0.5f}, {0, 0},
                                 kUpButtonSize, Captions::Of(rt, "Max"), 64);
    max.outlineWidth = 3;
    max.gameObject().SetActive(false);
    ui.maxTexts[r] = max.gameObject().ref();
}

void AddRow(engine::Runtime& rt, const RowLook& look, engine::Transform& window,
            StatShopManager& manager, StatShopUIManager& ui) {
    const auto r = static_cast<std::size_t>(look.row);
    // The height follows from the enum value: a row with the value 3 lies at 400 - 3 * 190 = -170.
    const float y = kFirstRowY - static_cast<float>(r) * kRowPitch;
    engine::Image& back =
        AddCentredPicture(rt, std::string(look.name) + "Row", window, {0, y}, kRowSize, "StatRow");
    back.raycastTarget = false;
    engine::Transform& row = back.transform();

    engine::Text& caption = AddLabel(rt, "Caption", row, {0.5f, 0.5f}, {-360, 40}, {320, 70},
                                     Captions::Of(rt, look.caption), 44);
    caption.outlineWidth = 2;
    AddLabel(rt, "LvCaption", row, {0.5f, 0.5f}, {-440, -40}, {100, 60}, "Lv.", 38);
    ui.lvTexts[r] = RefOf(AddNumber(rt, "LvText", row, {-340, -40}, {120, 60}, 40));
    ui.statTexts[r] = RefOf(AddNumber(rt, "StatText", row, {40, 40}, {300, 70}, 48));
    // The shot count exists once, not per row, so it has a single field and is made for the pet's
    // row alone.
    if (look.row == Row::AttackPet) {
        AddLabel(rt, "ShootCountCaption", row, {0.5f, 0.5f}, {-150, 40}, {80, 60}, "x", 36);
        ui.shootCountStatText =
            RefOf(AddNumber(rt, "ShootCountStatText", row, {-100, 40}, {60, 60}, 40));
    }
    if (look.gauge) {
        engine::GameObject& gauge = AddGauge(rt, std::string(look.name) + "Guages", row);
        switch (look.row) {
            case Row::Strength:
                ui.strengthGuages = gauge.ref();
                break;
            case Row::Hp:
                ui.hpGuages = gauge.ref();
                break;
            case Row::Power:
                ui.powerGuages = gauge.ref();
                break;
            // Stands for the pet, the one gauge row left after the three cases. Another row with a
            // gauge would land here and replace the pet's reference, so give it a case of its own.
            default:
                ui.attackPetGuages = gauge.ref();
                break;
        }
    }
    AddUpButton(rt, look, row, manager, ui);
    // The cover is 1080 - 330 - 40 = 710 wide around x -160, so it spans -515 to 195. The button
    // starts at 360 - 165 = 195, so the two meet without overlapping.
    if (look.covered) {
        // Over everything of the row but its button: the first level is
        // bought through the cover.
        engine::Image& cover =
            AddCentredPicture(rt, std::string(look.name) + "CoveringPanel", row, {-160, 0},
                              {kRowSize.x - kUpButtonSize.x - 40, kRowSize.y}, "CoveringPanel");
        // The label is a child of the cover and goes away with it. It names the upgrade again
        // because the row's own caption is hidden underneath.
        engine::Text& lock =
            AddLabel(rt, "LockText", cover.transform(), {0.5f, 0.5f}, {0, 0}, {600, 100},
                     Captions::Of(rt, look.caption) + ": " + Captions::Of(rt, "Locked"), 44);
        lock.outlineWidth = 2;
        (look.row == Row::AttackPet   ? ui.attackPetCoveringPanel
         : look.row == Row::RedPotion ? ui.redPotionCoveringPanel
                                      : ui.matchlessCoveringPanel) = cover.gameObject().ref();
    }
}

// The shop's own figure, the example pictures and the wallet's jewels.
void AddHeader(engine::Runtime& rt, engine::Transform& window, StatShopUIManager& ui) {
    // The hero and the pet use the same part tables as the lobby's figures, so a change to a table
    // alters both views.
    engine::RectTransform& hero =
        AddRect(rt, "ShopPlayer", window, {0.5f, 0.5f}, {-380, 700}, {260, 260});
    ui.playerImages = AddPictureFigure(rt, hero.transform(), kHeroParts, kShopFigurePixels);
    engine::RectTransform& pet =
        AddRect(rt, "ShopAttackPet", window, {0.5f, 0.5f}, {-150, 760}, {140, 140});
    ui.attackPetImages = AddPictureFigure(rt, pet.transform(), kPetParts, kShopFigurePixels);

    // Pairs each name with the address of the field to fill, so one loop can set three separate
    // members. The frames stand at x 80, 230 and 380, 20 pixels apart.
    const std::array<std::pair<const char*, engine::Ref<engine::Image>*>, 3> examples{{
        {"WeaponExample", &ui.weaponExampleImage},
        {"BodyExample", &ui.bodyExampleImage},
        {"ShovelExample", &ui.shovelExampleImage},
    }};
    for (std::size_t i = 0; i < examples.size(); ++i) {
        const float x = 80 + static_cast<float>(i) * 150;
        engine::Image& frame = AddCentredPicture(rt, std::string(examples[i].first) + "Frame",
                                                 window, {x, 730}, {130, 130}, "InfinitySlot");
        frame.raycastTarget = false;
        engine::Image& picture = AddCentredPicture(rt, examples[i].first, frame.transform(), {0, 0},
                                                   {90, 110}, std::string());
        picture.raycastTarget = false;
        *examples[i].second = RefOf(picture);
    }

    // The icons stand 220 apart, from -440 to 440, each with its total 95 to the right. The same
    // index fills the text and the sprite name, which keeps the two in step.
    for (std::size_t kind = 0; kind < kJewelSprites.size(); ++kind) {
        const float x = -440 + static_cast<float>(kind) * 220;
        engine::Image& icon = AddCentredPicture(rt, std::string(kJewelSprites[kind]) + "Total",
                                                window, {x, 560}, {56, 56}, kJewelSprites[kind]);
        icon.raycastTarget = false;
        ui.jewerlyTexts[kind] = RefOf(AddNumber(rt, std::string(kJewelSprites[kind]) + "TotalText",
                                                window, {x + 95, 560}, {130, 60}, 40));
        ui.jewerlySprites[kind] = kJewelSprites[kind];
    }
}

bool Shown(const engine::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

// A label that is gone reads as an empty text, which the dump keeps apart from a shown "0".
template <class T>
std::string TextOf(const engine::Ref<T>& label) {
    const T* t = label.Get();
    return t != nullptr ? t->text() : std::string();
}

template <class T, std::size_t N>
nlohmann::json SpritesOf(const std::array<engine::Ref<T>, N>& parts) {
    // A missing part adds an empty name instead of being skipped, so a position in the list still
    // tells which part it is.
    nlohmann::json out = nlohmann::json::array();
    for (const auto& part : parts) {
        const T* p = part.Get();
        out.push_back(p != nullptr ? p->sprite() : std::string());
    }
    return out;
}

// Reports a row by reading back its widgets, so the dump shows what the player would see and not
// what the manager has stored.
nlohmann::json RowState(const StatShopUIManager& ui, const RowLook& look) {
    const auto r = static_cast<std::size_t>(look.row);
    nlohmann::json jewels = nlohmann::json::array();
    const engine::Image* first = ui.firstJewerlyPriceImages[r].Get();
    const engine::Image* second = ui.secondJewerlyPriceImages[r].Get();
    if (first != nullptr) {
        // The list is already an array, so the braces append a nested pair of sprite name and
        // price text, such as ["Ruby", "0"] for a freshly built row.
        jewels.push_back({first->sprite(), TextOf(ui.firstJewerlyPriceTexts[r])});
    }
    // Tests the picture's own switch and not its parents. With the panel closed everything in it
    // is inactive in the hierarchy, and the second price would vanish from the dump.
    if (second != nullptr && second->gameObject().activeSelf()) {
        jewels.push_back({second->sprite(), TextOf(ui.secondJewerlyPriceTexts[r])});
    }
    const engine::Image* button = ui.upButtonImages[r].Get();
    // Stays null for a row that has no cover at all, while a row that can be covered gives true or
    // false.
    nlohmann::json covered = nullptr;
    if (look.covered) {
        const engine::Ref<engine::GameObject>& cover =
            look.row == Row::AttackPet   ? ui.attackPetCoveringPanel
            : look.row == Row::RedPotion ? ui.redPotionCoveringPanel
                                         : ui.matchlessCoveringPanel;
        covered = cover.Get() != nullptr && cover.Get()->activeSelf();
    }
    // Whether the row can be bought is read from the button's tint: white means yes. Giving the
    // usable button another colour would turn "buyable" false without any other change.
    return {{"name", look.name},
            {"level", TextOf(ui.lvTexts[r])},
            {"stat", TextOf(ui.statTexts[r])},
            {"jewels", std::move(jewels)},
            {"gold", TextOf(ui.goldPriceTexts[r])},
            {"max", ui.maxTexts[r].Get() != nullptr && ui.maxTexts[r].Get()->activeSelf()},
            {"buyable", button != nullptr && button->color() == engine::Color::white()},
            {"covered", std::move(covered)}};
}

// Null when there is no shop in the scene. The top-level "open" asks for real visibility, so the
// rows can be read whether or not the panel is open.
nlohmann::json StatShopState() {
    const StatShopUIManager* ui = StatShopUIManager::instance.Get();
    if (ui == nullptr) {
        return nullptr;
    }
    nlohmann::json rows = nlohmann::json::array();
    for (const RowLook& look : kRows) {
        rows.push_back(RowState(*ui, look));
    }
    nlohmann::json jewels = nlohmann::json::array();
    for (const auto& label : ui->jewerlyTexts) {
        jewels.push_back(TextOf(label));
    }
    return {
        {"open", Shown(ui->statShopPanel.Get())},
        {"rows", std::move(rows)},
        {"jewels", std::move(jewels)},
        {"shootCount", TextOf(ui->shootCountStatText)},
        {"lobbyHero", SpritesOf(ui->lobyPlayerImages)},
        {"lobbyPet",
         {{"shown", Shown(ui->attackPet.Get())}, {"sprites", SpritesOf(ui->lobyAttackPetImages)}}}};
}

}  // namespace

void AddStatShopSection(engine::ScriptDriver& driver) {
    driver.AddDumpSection("statShop", StatShopState);
}

// Can be called again without binding twice. The first name is tested for the whole set, so new
// operations belong below the test.
void InstallStatShopBindings(engine::Runtime& rt) {
    engine::Bindings& bindings = rt.bindings();
    if (bindings.Has("StatShopManager::OpenStatShopPanel")) {
        return;
    }
    using M = StatShopManager;
    bindings.Bind("StatShopManager::OpenStatShopPanel", &M::OpenStatShopPanel);
    bindings.Bind("StatShopManager::CloseStatShopPanel", &M::CloseStatShopPanel);
    bindings.Bind("StatShopManager::UpgradeStrength", &M::UpgradeStrength);
    bindings.Bind("StatShopManager::UpgradeHp", &M::UpgradeHp);
    bindings.Bind("StatShopManager::UpgradePower", &M::UpgradePower);
    bindings.Bind("StatShopManager::UpgradeAttackPet", &M::UpgradeAttackPet);
    bindings.Bind("StatShopManager::UpgradeRedPotion", &M::UpgradeRedPotion);
    bindings.Bind("StatShopManager::UpgradeMatchless", &M::UpgradeMatchless);
    BindFlagMethod(bindings, "StatShopManager::ChangeQuitButton", &M::ChangeQuitButton);
}

// Takes the label that shows the gold total, made by the caller outside this panel, and returns
// the holder for the slots at the window's foot. What the caller puts there is shown and hidden
// with the shop.
engine::Transform& AddLobbyStatShopPanel(engine::Runtime& rt, engine::Text& goldTotal) {
    InstallStatShopBindings(rt);
    // The levels and the sprite sets first: the shop dresses the figures
    // when it is created.
    AddDecoManager(rt);
    rt.CreateObject("PlayerStat").AddComponent<PlayerStat>();

    engine::GameObject& managers = rt.CreateObject("StatShopManager");
    auto& ui = managers.AddComponent<StatShopUIManager>();
    // The Off look comes first in both pairs, the reverse of the stage panel. That panel passes
    // false to AddHoldLook, and this one leaves the argument out.
    ui.quitButtonSprites = {"StageQuitOff", "StageQuit"};
    ui.upButtonSprites = {"StatUpButtonOff", "StatUpButton"};
    ui.totalGoldText = RefOf(goldTotal);
    AddLobbyFigures(rt, ui);

    // The manager is made with its widgets wired, before its hooks run.
    auto& manager = managers.AddComponent<StatShopManager>();
    // The button lives on its own canvas in the lobby, so it isn't hidden together with the panel
    // it opens.
    AddOpenButton(rt, manager);

    const ShadedWindow panel = AddShadedWindow(
        rt, {"StatShopCanvas", "StatShopPanel", "StatShopWindow"}, kPanelOrder, kWindowSize);
    // Moves the window and not the shade, so the shade goes on covering the screen as before. The
    // 1900 high window now reaches from 880 above the centre to 1020 below it.
    panel.window->transform().SetLocalPosition({0, kWindowDrop, 0});
    PopUpPanelEffect& effect = AddPopUpEffect(panel);
    manager.popUpPanelEffect = RefOf(effect);
    engine::Transform& window = panel.window->transform();

    engine::Text& title = AddLabel(rt, "StatShopTitle", window, {0.5f, 0.5f}, {0, 880}, {700, 110},
                                   Captions::Of(rt, "Upgrades"), 72);
    title.outlineWidth = 3;
    engine::Button& quit = AddPictureButton(rt, "StatShopQuitButton", window, {490, 870},
                                            {130, 130}, "StageQuit", "X", 60);
    quit.onClick.AddBinding(manager, "StatShopManager::CloseStatShopPanel");
    AddHoldLook(quit, manager, "StatShopManager::ChangeQuitButton");
    ui.quitButtonImage = RefOf(*quit.gameObject().GetComponent<engine::Image>());

    AddHeader(rt, window, ui);
    for (const RowLook& look : kRows) {
        AddRow(rt, look, window, manager, ui);
    }
    engine::RectTransform& slots =
        AddRect(rt, "InfinitySlotPlace", window, {0.5f, 0.5f}, {0, kSlotsY}, {1000, 260});
    // The reference is to the shade, the window's parent layer, which is also what is switched off
    // next. This comes last, once the header, rows and slot holder are in place.
    ui.statShopPanel = panel.shade->gameObject().ref();
    panel.shade->gameObject().SetActive(false);
    return slots.transform();
}

}  // namespace dw::scenes
