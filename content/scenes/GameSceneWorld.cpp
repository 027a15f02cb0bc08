/*
 * Builds the staged map's side of the scene and describes each unit kind as a template.
 * UnitTemplate reads the kind's row in kUnits, works out a scale from look and footprint, and
 * leaves the rest to a build function that runs on the new object. That function adds the
 * renderer, sets the transform, attaches the behaviour and, except for monsters, ends with the
 * body; the helpers count on this order. AddGameSceneWorld makes the managers, and AddStagedMap
 * later fills the spawner's prefabs and adds the backdrop and the plate popup.
 */
#include "content/scenes/GameSceneWorld.h"

#include <array>
#include <string>
#include <vector>

#include "content/scenes/SceneParts.h"
#include "content/scenes/UnitBehaviours.h"
#include "engine/BoxCollider2D.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SpriteLooks.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/world/AmethystOreObject.h"
#include "game/world/ColumnObject.h"
#include "game/world/EmeraldOreObject.h"
#include "game/world/EmptyMapPaperObject.h"
#include "game/world/EmptyStonePlateObject.h"
#include "game/world/EmptyWaterObject.h"
#include "game/world/InfinityPedometer.h"
#include "game/world/InfinityStat.h"
#include "game/world/MapData.h"
#include "game/world/MapNameEffect.h"
#include "game/world/MapPaperObject.h"
#include "game/world/MapSaver.h"
#include "game/world/Matrix.h"
#include "game/world/MatrixSpawner.h"
#include "game/world/ObjectPoolingManager.h"
#include "game/world/OpalOreObject.h"
#include "game/world/RubyOreObject.h"
#include "game/world/SapphireOreObject.h"
#include "game/world/SoilObject.h"
#include "game/world/StageManager.h"
#include "game/world/StoneObject.h"
#include "game/world/StonePlateBlinker.h"
#include "game/world/StonePlateCountEffect.h"
#include "game/world/StonePlateGlowEffect.h"
#include "game/world/StonePlateObject.h"
#include "game/world/UnitCodeParser.h"
#include "game/world/UnitFootprintTable.h"
#include "game/world/WaterObject.h"

namespace dw::scenes {
namespace {

using Kind = GameTag::UnitType;

// Selects the branch of AddBehaviour that gives a unit its component. Several kinds can share one
// value: the five ores use Ore, and the trap and the eight shooters use Hazard, so those branches
// go on to look at the kind.
enum class Behaviour {
    Box,
    Walker,
    Guard,
    Hazard,
    Soil,
    Column,
    Stone,
    Ore,
    Water,
    EmptyWater,
    MapPaper,
    EmptyMapPaper,
    StonePlate,
    EmptyStonePlate
};

// One kind's row. The tag does more than label the object: Monster makes UnitTemplate skip the map
// body, and Empty makes AddMapBody stop after setting the layer. The sprite name is also the key
// by which FootprintScale finds the look's size, so changing it can change the scale.
struct UnitRow {
    Kind kind;
    GameTag::InGameObjectType tag;
    const char* sprite;
    Behaviour behaviour;
    // Share of the footprint the placeholder look covers.
    float fill;
    // Degrees; the shooters' triangles (drawn pointing along +x) turn the way
    // they shoot.
    float rotation;
};

using Tag = GameTag::InGameObjectType;

// What the hero sees of each kind, and how he treats it: monsters are
// fought, pick-ups and boxes dug open, blocks, the trap and the shooters
// dug at in vain; taken papers and plates are walked over.
constexpr UnitRow kUnits[] = {
    {Kind::Mummy, Tag::Monster, "Mummy", Behaviour::Walker, 0.85f, 0},
    {Kind::Cobra, Tag::Monster, "Cobra", Behaviour::Guard, 0.9f, 0},
    {Kind::Skeleton, Tag::Monster, "Skeleton", Behaviour::Walker, 0.85f, 0},
    {Kind::Zombie, Tag::Monster, "Zombie", Behaviour::Walker, 0.85f, 0},
    {Kind::Skull, Tag::Monster, "Skull", Behaviour::Walker, 0.8f, 0},
    {Kind::Mimic, Tag::Monster, "Mimic", Behaviour::Guard, 0.8f, 0},
    {Kind::Coffin, Tag::Monster, "Coffin", Behaviour::Guard, 0.9f, 0},
    {Kind::Scorpion, Tag::Monster, "Scorpion", Behaviour::Guard, 0.9f, 0},
    {Kind::Golem, Tag::Monster, "Golem", Behaviour::Guard, 0.9f, 0},
    {Kind::Anubis, Tag::Monster, "Anubis", Behaviour::Guard, 0.9f, 0},
    {Kind::Osiris, Tag::Monster, "Osiris", Behaviour::Guard, 0.9f, 0},
    {Kind::Set, Tag::Monster, "Set", Behaviour::Guard, 0.9f, 0},
    {Kind::Sekhmet, Tag::Monster, "Sekhmet", Behaviour::Guard, 0.9f, 0},
    {Kind::La, Tag::Monster, "La", Behaviour::Guard, 0.92f, 0},
    {Kind::RewardBox, Tag::Item, "RewardBox", Behaviour::Box, 0.75f, 0},
    {Kind::Box, Tag::Item, "Box", Behaviour::Box, 0.75f, 0},
    {Kind::Water, Tag::Item, "Water", Behaviour::Water, 0.8f, 0},
    {Kind::MapPaper, Tag::Item, "MapPaper", Behaviour::MapPaper, 0.7f, 0},
    {Kind::StonePlate, Tag::Item, "StonePlate", Behaviour::StonePlate, 0.85f, 0},
    {Kind::EmptyMapPaper, Tag::Empty, "EmptyMapPaper", Behaviour::EmptyMapPaper, 0.7f, 0},
    {Kind::EmptyStonePlate, Tag::Empty, "EmptyStonePlate", Behaviour::EmptyStonePlate, 0.85f, 0},
    {Kind::EmptyWater, Tag::Item, "EmptyWater", Behaviour::EmptyWater, 0.8f, 0},
    {Kind::GoldBox, Tag::Item, "GoldBox", Behaviour::Box, 0.75f, 0},
    {Kind::Soil, Tag::Soil, "Soil", Behaviour::Soil, 1, 0},
    {Kind::Column, Tag::NoBreak, "Column", Behaviour::Column, 0.9f, 0},
    {Kind::Stone, Tag::NoBreak, "Stone", Behaviour::Stone, 1, 0},
    {Kind::Trap, Tag::NoBreak, "Trap", Behaviour::Hazard, 0.8f, 0},
    {Kind::TopFireShooter, Tag::NoBreak, "FireShooter", Behaviour::Hazard, 0.8f, 90},
    {Kind::BottomFireShooter, Tag::NoBreak, "FireShooter", Behaviour::Hazard, 0.8f, -90},
    {Kind::LeftFireShooter, Tag::NoBreak, "FireShooter", Behaviour::Hazard, 0.8f, 180},
    {Kind::RightFireShooter, Tag::NoBreak, "FireShooter", Behaviour::Hazard, 0.8f, 0},
    {Kind::TopArrowShooter, Tag::NoBreak, "ArrowShooter", Behaviour::Hazard, 0.8f, 90},
    {Kind::BottomArrowShooter, Tag::NoBreak, "ArrowShooter", Behaviour::Hazard, 0.8f, -90},
    {Kind::LeftArrowShooter, Tag::NoBreak, "ArrowShooter", Behaviour::Hazard, 0.8f, 180},
    {Kind::RightArrowShooter, Tag::NoBreak, "ArrowShooter", Behaviour::Hazard, 0.8f, 0},
    {Kind::RubyOre, Tag::Soil, "RubyOre", Behaviour::Ore, 1, 0},
    {Kind::EmeraldOre, Tag::Soil, "EmeraldOre", Behaviour::Ore, 1, 0},
    {Kind::SapphireOre, Tag::Soil, "SapphireOre", Behaviour::Ore, 1, 0},
    {Kind::AmethystOre, Tag::Soil, "AmethystOre", Behaviour::Ore, 1, 0},
    {Kind::OpalOre, Tag::Soil, "OpalOre", Behaviour::Ore, 1, 0},
};
// This checks only the number of rows. UnitTemplate uses the kind's enum value as the index, so
// the rows must also stand in enum order: two swapped rows would still compile, and each kind
// would get the other's tag, look and behaviour.
static_assert(std::size(kUnits) == MatrixSpawner::kUnitKinds);

// Deeper bands darken and redden the ground; a dug cell takes the tint of
// the band below its own, so the dug shaft reads darker than what is left.
const std::vector<engine::Color>& BandTints() {
    // Static, so the list is built once, on the first call, and the returned reference stays valid
    // afterwards.
    static const std::vector<engine::Color> tints = {
        {1.00f, 1.00f, 1.00f, 1}, {0.90f, 0.82f, 0.74f, 1}, {0.80f, 0.66f, 0.60f, 1},
        {0.72f, 0.52f, 0.50f, 1}, {0.58f, 0.42f, 0.44f, 1},
    };
    return tints;
}

// The overlay of each hidden reward, by SoilObject type from WithGold; the
// jewels in jewel order.
const std::vector<Sprites>& SoilRewardLooks() {
    // The position is the key, so moving an entry changes which reward it stands for. Entry 2 is
    // the one with five looks, one for each jewel; the other six hold a single look.
    static const std::vector<Sprites> looks{
        {{"Gold"}},    {{"BigGold"}},    {{"Ruby", "Emerald", "Sapphire", "Amethyst", "Opal"}},
        {{"Diamond"}}, {{"BluePotion"}}, {{"RedPotion"}},
        {{"GoldKey"}},
    };
    return looks;
}

// A list of one look, the same one AddPicture puts beneath a map paper.
const std::vector<std::string>& DugLooks() {
    static const std::vector<std::string> looks{"SoilEmpty"};
    return looks;
}

// Follows the order of the ore kinds from RubyOre on, because AddBehaviour computes the index from
// the kind.
constexpr const char* kOreJewels[] = {"Ruby", "Emerald", "Sapphire", "Amethyst", "Opal"};

// Back to front within a cell: the unit's own sprite at 0, overlays and full pictures at 1, and
// the plate's outline and glow one above those, at 2.
constexpr int kUnitOrder = 0;
constexpr int kOverlayOrder = 1;
constexpr int kBackgroundOrder = -100;

// The scale at which a kind's look covers `fill` of its footprint.
engine::Vec3 FootprintScale(engine::Runtime& rt, const UnitRow& row, const Unit& footprint) {
    // The look is read when the template is made, not when a copy is built, so the looks must be
    // loaded by then. An unknown sprite name counts as 1 by 1 instead of failing.
    const engine::Look* look = engine::Graphics::Of(rt).looks().Find(row.sprite);
    const engine::Vec2 size = look != nullptr ? look->size : engine::Vec2{1, 1};
    // Dividing by the look's size cancels it, so the drawn size depends on footprint and fill
    // alone. A look 2 wide on a one-cell footprint with fill 0.85 gets an x scale of 0.425 cells
    // and is drawn 2 * 0.425 = 0.85 cells wide. Neither side of a look may be zero.
    return {Matrix::oneUnitSize * static_cast<float>(footprint.xLength) * row.fill / size.x,
            Matrix::oneUnitSize * static_cast<float>(footprint.yLength) * row.fill / size.y, 1};
}

// The overlay over soil and ore: the hidden reward or the vein's jewel.
engine::SpriteRenderer& AddOverlay(engine::GameObject& object) {
    // This is a second renderer on the same object, so it shares the unit's scale and rotation.
    // Callers keep the returned reference, since a lookup by type alone would not say which of the
    // two it found.
    auto& overlay = object.AddComponent<engine::SpriteRenderer>();
    overlay.sortingOrder = kOverlayOrder;
    return overlay;
}

// The full look of a spring, paper or plate, as a child that hides once it
// is taken; the object's own sprite turns to the used look beneath it.
engine::Ref<engine::GameObject> AddPicture(engine::GameObject& object, const char* name,
                                           const char* sprite) {
    // The child's name matters beyond this call: AddMapBody searches for hpWater, mapPaper and
    // stonePalate to decide which object carries the collider. With another name the body would
    // land on the root and stay there after the picture hides.
    engine::GameObject& picture = object.runtime().CreateObject(name, &object.transform());
    auto& sr = picture.AddComponent<engine::SpriteRenderer>();
    sr.SetSprite(sprite);
    sr.sortingOrder = kOverlayOrder;
    if (auto* own = object.GetComponent<engine::SpriteRenderer>()) {
        // Replaces the full look that UnitTemplate has just set. The comparison goes through
        // std::string because == on two char pointers compares addresses. Water turns to
        // EmptyWater, StonePlate to EmptyStonePlate, and anything else, here MapPaper, to
        // SoilEmpty.
        own->SetSprite(std::string(sprite) == "Water"        ? "EmptyWater"
                       : std::string(sprite) == "StonePlate" ? "EmptyStonePlate"
                                                             : "SoilEmpty");
    }
    return picture.ref();
}

// Adds the component that makes the object a unit and returns it, so that UnitTemplate can set its
// sr. The unit's own renderer must exist by now: AddPicture and AddBoxBehaviour look it up on the
// object and skip their change when there is none.
UnitObject& AddBehaviour(engine::GameObject& object, const UnitRow& row) {
    switch (row.behaviour) {
        case Behaviour::Soil: {
            // No sprite is set on this overlay yet; the soil receives it as subSr, along with the
            // reward looks.
            engine::SpriteRenderer& overlay = AddOverlay(object);
            auto& soil = object.AddComponent<SoilObject>();
            soil.images = {"Soil", "SoilDark"};
            soil.subImages = SoilRewardLooks();
            soil.emptyImages = DugLooks();
            soil.colors = BandTints();
            soil.subSr = overlay.RefTo(&overlay);
            // AddMapBody later finds this collider and only sets its size, so the box held in cd
            // is also the one that stops the pet's bullets.
            auto& cd = object.AddComponent<engine::BoxCollider2D>();
            soil.cd = cd.RefTo(&cd);
            return soil;
        }
        case Behaviour::Column:
            return object.AddComponent<ColumnObject>();
        case Behaviour::Stone:
            return object.AddComponent<StoneObject>();
        case Behaviour::Ore: {
            engine::SpriteRenderer& overlay = AddOverlay(object);
            // Relies on the five ore kinds being consecutive and ordered like kOreJewels:
            // SapphireOre is two after RubyOre, which gives index 2, Sapphire. A kind outside that
            // run must not use the Ore behaviour, as its index would fall outside the array.
            const int jewel = static_cast<int>(row.kind) - static_cast<int>(Kind::RubyOre);
            overlay.SetSprite(kOreJewels[jewel]);
            // Each branch below assigns it, with default standing for OpalOre, so it is not null
            // when dereferenced.
            OreObject* ore = nullptr;
            switch (row.kind) {
                case Kind::RubyOre:
                    ore = &object.AddComponent<RubyOreObject>();
                    break;
                case Kind::EmeraldOre:
                    ore = &object.AddComponent<EmeraldOreObject>();
                    break;
                case Kind::SapphireOre:
                    ore = &object.AddComponent<SapphireOreObject>();
                    break;
                case Kind::AmethystOre:
                    ore = &object.AddComponent<AmethystOreObject>();
                    break;
                default:
                    ore = &object.AddComponent<OpalOreObject>();
                    break;
            }
            ore->subSr = overlay.RefTo(&overlay);
            return *ore;
        }
        case Behaviour::Water: {
            auto& water = object.AddComponent<WaterObject>();
            water.hpWater = AddPicture(object, "hpWater", "Water");
            return water;
        }
        case Behaviour::EmptyWater: {
            // Unlike the empty paper and plate, the empty spring carries a full picture as well,
            // and its Item tag means AddMapBody gives that picture a body.
            auto& water = object.AddComponent<EmptyWaterObject>();
            water.hpWater = AddPicture(object, "hpWater", "Water");
            return water;
        }
        case Behaviour::MapPaper: {
            auto& paper = object.AddComponent<MapPaperObject>();
            paper.mapPaper = AddPicture(object, "mapPaper", "MapPaper");
            return paper;
        }
        case Behaviour::StonePlate: {
            auto& plate = object.AddComponent<StonePlateObject>();
            // Must be set before the outline is created, because the outline takes this picture as
            // its parent and so disappears with it.
            plate.stonePalate = AddPicture(object, "stonePalate", "StonePlate");
            // A gold outline blinks round the plate until it is taken.
            engine::GameObject& mark =
                object.runtime().CreateObject("StonePlateBlinker", &plate.stonePalate->transform());
            auto& markSr = mark.AddComponent<engine::SpriteRenderer>();
            markSr.SetSprite("EmptyStonePlate");
            markSr.SetColor({1, 0.85f, 0.3f, 1});
            markSr.sortingOrder = kOverlayOrder + 1;
            mark.AddComponent<StonePlateBlinker>().sr = markSr.RefTo(&markSr);
            // The glow hangs under the plate itself, not under the picture, so hiding the picture
            // does not hide the glow. It starts inactive, and the plate keeps a reference to it.
            engine::GameObject& glow =
                object.runtime().CreateObject("lastStonePlateEffect", &object.transform());
            auto& glowSr = glow.AddComponent<engine::SpriteRenderer>();
            glowSr.SetSprite("StonePlate");
            glowSr.sortingOrder = kOverlayOrder + 1;
            glow.transform().SetLocalScale({1.15f, 1.15f, 1});
            glow.AddComponent<StonePlateGlowEffect>().glowSr = glowSr.RefTo(&glowSr);
            glow.SetActive(false);
            plate.lastStonePlateEffect = glow.ref();
            return plate;
        }
        case Behaviour::EmptyMapPaper:
            return object.AddComponent<EmptyMapPaperObject>();
        case Behaviour::EmptyStonePlate:
            return object.AddComponent<EmptyStonePlateObject>();
        case Behaviour::Box:
            return AddBoxBehaviour(object, row.kind);
        case Behaviour::Walker:
            return AddWalkerBehaviour(object, row.kind);
        case Behaviour::Guard:
            return AddGuardBehaviour(object, row.kind);
        case Behaviour::Hazard:
            // Leaves the switch for the return after it. A new Behaviour value without a case
            // would end there too and be built as a hazard.
            break;
    }
    return AddHazardBehaviour(object, row.kind);
}

void AddBanner(engine::Runtime& rt) {
    engine::Canvas& canvas = AddScreenCanvas(rt, "MapNameCanvas", 5);
    engine::RectTransform& banner = AddRect(rt, "MapNameBanner", canvas.transform(), {0.5f, 1},
                                            {0, kMapNameBannerY}, {1000, 150});
    auto& strip = banner.gameObject().AddComponent<engine::Image>();
    strip.SetColor({0, 0, 0, 0.35f});
    // Touches pass through the strip to whatever lies beneath it.
    strip.raycastTarget = false;
    engine::Text& label =
        AddLabel(rt, "MapName", banner.transform(), {0.5f, 0.5f}, {0, 0}, {1000, 150}, "", 72);
    label.outlineWidth = 3;
    auto& effect = rt.CreateObject("MapNameEffect").AddComponent<MapNameEffect>();
    effect.mapName = label.RefTo(&label);
}

void AddStonePlatePopup(engine::Runtime& rt) {
    engine::Canvas& canvas = AddScreenCanvas(rt, "StonePlateCountCanvas", 6);
    engine::Text& label = AddLabel(rt, "StonePlateCountText", canvas.transform(), {0.5f, 0.5f},
                                   {0, 260}, {1000, 220}, "", 64);
    label.outlineWidth = 3;
    label.raycastTarget = false;
    // The popup starts hidden. Its effect component sits on a separate object, so switching the
    // label off does not switch the component off as well.
    label.gameObject().SetActive(false);
    auto& popup = rt.CreateObject("StonePlateCountEffect").AddComponent<StonePlateCountEffect>();
    popup.stonePlateCountText = label.RefTo(&label);
}

void AddBackground(engine::Runtime& rt, MatrixSpawner& spawner) {
    engine::GameObject& object = rt.CreateObject("MapBackground");
    auto& bg = object.AddComponent<engine::SpriteRenderer>();
    bg.SetSprite("Background");
    bg.drawMode = engine::SpriteDrawMode::Tiled;
    bg.sortingOrder = kBackgroundOrder;
    // Centred on the map being entered: the stage was chosen in the lobby.
    if (const StageManager* stages = StageManager::instance.Get()) {
        const MapData& map = stages->GetMapData();
        // The division is done on integers before the conversion. With sizeX and sizeY both 10,
        // firstX is -4 cells, the centre's x is -4 + 4.5 = 0.5 cells and its y is -4.5 cells.
        // Without a StageManager the backdrop stays where it was created.
        const float firstX = -Matrix::oneUnitSize * static_cast<float>(map.sizeX / 2 - 1);
        object.transform().SetPosition(
            {firstX + Matrix::halfUnitSize * static_cast<float>(map.sizeY - 1),
             -Matrix::halfUnitSize * static_cast<float>(map.sizeX - 1), 1});
    }
    spawner.bgSr = bg.RefTo(&bg);
}

// Share of the footprint a map object's body covers: a line or a pet bullet
// that only grazes a corner between two blocks goes on, as a diagonal step
// does.
constexpr float kBodyFill = 0.9f;

// Map objects stop the attack pet's sight and bullets. The body is a solid
// box (the few triggers that fly, the pet's bullets, still meet it) on the
// layer "Map". Springs, papers and plates carry it on their full picture,
// which hides once they are taken and the hero may stand on them; taken
// papers and plates (tagged Empty) get none.
void AddMapBody(engine::GameObject& object, const UnitRow& row, const Unit& footprint) {
    // A negative index means the runtime has no such layer; the object then keeps the layer it has
    // but can still get a collider.
    const int mapLayer = object.runtime().NameToLayer("Map");
    if (mapLayer >= 0) {
        object.layer = mapLayer;
    }
    // Comes after the layer is set, so taken papers and plates are on the map's layer even though
    // they have no body.
    if (row.tag == Tag::Empty) {
        return;
    }
    engine::GameObject* holder = &object;
    if (row.behaviour == Behaviour::Water || row.behaviour == Behaviour::EmptyWater ||
        row.behaviour == Behaviour::MapPaper || row.behaviour == Behaviour::StonePlate) {
        // Direct children are enough, since AddPicture hangs the picture right under the unit. The
        // picture is given the layer itself because the collider will sit on it. If no name
        // matches, the holder remains the unit.
        for (engine::Transform* child : object.transform().children()) {
            if (child->gameObject().name == "hpWater" || child->gameObject().name == "mapPaper" ||
                child->gameObject().name == "stonePalate") {
                holder = &child->gameObject();
                if (mapLayer >= 0) {
                    holder->layer = mapLayer;
                }
            }
        }
    }
    // A box that is already there, such as the soil's, is reused and resized. A collider of
    // another shape is left as it is, and no box is added beside it.
    engine::BoxCollider2D* body = holder->GetComponent<engine::BoxCollider2D>();
    if (body == nullptr) {
        if (holder->GetComponent<engine::Collider2D>() != nullptr) {
            return;
        }
        body = &holder->AddComponent<engine::BoxCollider2D>();
    }
    // In the unit's own units: the root carries the footprint scale.
    const engine::Vec3 scale = object.transform().localScale();
    // The root's scale multiplies this size, so dividing by it makes the body 0.9 of the footprint
    // whatever the fill. For a one-cell unit with a 1 by 1 look and fill 0.8, the scale is 0.8
    // cells and the size 0.9 / 0.8 = 1.125, which comes to 0.9 cells in the world. It holds for a
    // picture too, as AddPicture gives it no scale of its own.
    body->size = {
        Matrix::oneUnitSize * static_cast<float>(footprint.xLength) * kBodyFill / scale.x,
        Matrix::oneUnitSize * static_cast<float>(footprint.yLength) * kBodyFill / scale.y};
}

}  // namespace

// The kind is used directly as an index, so it must be one that has a row in kUnits. The build
// function captures row, scale and footprint by value and takes the runtime from the object it is
// given, so it can run long after this call has returned.
engine::Template UnitTemplate(engine::Runtime& runtime, GameTag::UnitType kind) {
    const UnitRow& row = kUnits[static_cast<std::size_t>(kind)];
    const Unit footprint = UnitFootprintTable::Of(kind);
    const engine::Vec3 scale = FootprintScale(runtime, row, footprint);
    return {.name = std::string(GameTag::Name(kind)),
            .active = false,
            .build = [row, scale, footprint](engine::GameObject& object) {
                object.tag = std::string(GameTag::Name(row.tag));
                auto& sr = object.AddComponent<engine::SpriteRenderer>();
                sr.SetSprite(row.sprite);
                sr.sortingOrder = kUnitOrder;
                // Has to come before AddMapBody, which divides by this scale to size the collider.
                object.transform().SetLocalScale(scale);
                object.transform().SetLocalEulerAngles({0, 0, row.rotation});
                UnitObject& unit = AddBehaviour(object, row);
                unit.sr = sr.RefTo(&sr);
                // Monsters get neither the map layer nor a box from here.
                if (row.tag != Tag::Monster) {
                    AddMapBody(object, row, footprint);
                }
            }};
}

void AddGameSceneWorld(engine::Runtime& rt) {
    rt.CreateObject("ObjectPoolingManager").AddComponent<ObjectPoolingManager>();
    rt.CreateObject("UnitCodeParser").AddComponent<UnitCodeParser>();
    rt.CreateObject("MapSaver").AddComponent<MapSaver>();
    AddBanner(rt);
    // The counter's best marks the skills, and the hero reads them when it
    // is created.
    rt.CreateObject("InfinityPedometer").AddComponent<InfinityPedometer>();
    rt.CreateObject("InfinityStat").AddComponent<InfinityStat>();
}

void AddStagedMap(engine::Runtime& rt) {
    auto& spawner = rt.CreateObject("MatrixSpawner").AddComponent<MatrixSpawner>();
    for (int i = 0; i < MatrixSpawner::kUnitKinds; ++i) {
        // Slot i holds the template of kind i, so the loop covers each row of kUnits once. This
        // makes recipes only; no unit is created yet.
        spawner.unitPrefab[static_cast<std::size_t>(i)] =
            UnitTemplate(rt, static_cast<GameTag::UnitType>(i));
    }
    // Needs the spawner, which is handed the backdrop's renderer.
    AddBackground(rt, spawner);
    AddStonePlatePopup(rt);
}

}  // namespace dw::scenes
