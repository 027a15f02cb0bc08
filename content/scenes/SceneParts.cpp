/*
 * Builds scene pieces in code: the helpers create named objects in the runtime, add and set up
 * their components, and hand back references or plain pointers to them. The larger helpers are
 * stacked from the smaller ones, so a titled pop-up goes through the shaded window, picture,
 * rectangle and label helpers in turn. A canvas has to come first, since UI elements need a parent
 * transform to hang from. Clicks, holds and the back key are wired by method name, as strings
 * passed on to the bindings. The game scene shell at the end puts the same helpers to use, with
 * its caption taken from the current mode and stage.
 */
#include "content/scenes/SceneParts.h"
#include "content/Captions.h"

#include "engine/BackKeyHandler.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/shell/ButtonInteractionManager.h"
#include "game/shell/ButtonInteractionUIManager.h"
#include "game/shell/DebugSceneSwitcher.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/shell/LocalizationString.h"
#include "game/shell/PopUpPanelEffect.h"
#include "game/world/StageManager.h"

namespace dw::scenes {

engine::Camera& AddMainCamera(engine::Runtime& runtime, engine::Vec2 position, float size) {
    engine::GameObject& object = runtime.CreateObject("Main Camera");
    object.tag = "MainCamera";
    object.transform().SetPosition({position.x, position.y, -10});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize = size;
    return camera;
}

engine::Canvas& AddScreenCanvas(engine::Runtime& runtime, std::string name, int sortingOrder) {
    engine::GameObject& object = runtime.CreateObject(std::move(name));
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::CanvasRenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = sortingOrder;
    // Sized to the screen now, so the anchored positions of the elements
    // placed under it hold once it is fitted when enabled.
    canvas.Fit();
    return canvas;
}

engine::RectTransform& AddRect(engine::Runtime& runtime, std::string name,
                               engine::Transform& parent, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& object = runtime.CreateObject(std::move(name), &parent);
    auto& rect = engine::RectTransform::Of(object);
    // Both anchors are the same point, so the size delta is the element's own size and doesn't
    // grow with the parent. An anchor of {0.5, 1} with position {0, -160} hangs the element 160
    // below the middle of the parent's top edge.
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::RectTransform& AddStretchedRect(engine::Runtime& runtime, std::string name,
                                        engine::Transform& parent) {
    engine::GameObject& object = runtime.CreateObject(std::move(name), &parent);
    auto& rect = engine::RectTransform::Of(object);
    rect.Stretch();
    return rect;
}

engine::Text& AddLabel(engine::Runtime& runtime, std::string name, engine::Transform& parent,
                       engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                       std::string text, int fontSize) {
    auto& rect = AddRect(runtime, std::move(name), parent, anchor, position, size);
    auto& label = rect.gameObject().AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    // Labels are laid over the whole of a button by the helpers below. As a touch target, the
    // label would lie in front of the button's image and could take the press meant for it.
    label.raycastTarget = false;
    return label;
}

engine::Button& AddButton(engine::Runtime& runtime, std::string name, engine::Transform& parent,
                          engine::Vec2 anchor, engine::Vec2 position, std::string caption,
                          engine::Component* target, std::string qualifiedMethod) {
    // The name is copied here, not moved, because the label's name is made from it further down.
    // The size is fixed at 360 by 140, and the label repeats it, so the two must be changed
    // together.
    auto& rect = AddRect(runtime, name, parent, anchor, position, {360, 140});
    engine::GameObject& object = rect.gameObject();
    object.AddComponent<engine::Image>().SetSprite("Button");
    auto& button = object.AddComponent<engine::Button>();
    // Without a target the click stays unbound and the method name is ignored. The caller can
    // still hook onto the returned button later, as happens with the option and bag buttons.
    if (target) {
        button.onClick.AddBinding(*target, std::move(qualifiedMethod));
    }
    auto& label = AddLabel(runtime, name + "Label", object.transform(), {0.5f, 0.5f}, {0, 0},
                           {360, 140}, std::move(caption), 44);
    label.SetColor(engine::Color::black());
    return button;
}

engine::Image& AddCentredPicture(engine::Runtime& runtime, std::string name,
                                 engine::Transform& parent, engine::Vec2 position,
                                 engine::Vec2 size, std::string sprite) {
    auto& image = AddRect(runtime, std::move(name), parent, {0.5f, 0.5f}, position, size)
                      .gameObject()
                      .AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    return image;
}

engine::Button& AddPictureButton(engine::Runtime& runtime, std::string name,
                                 engine::Transform& parent, engine::Vec2 position,
                                 engine::Vec2 size, std::string sprite, std::string caption,
                                 int fontSize) {
    // The name is copied because the label's name needs it again, while the sprite is used once
    // and can be moved.
    engine::Image& image =
        AddCentredPicture(runtime, name, parent, position, size, std::move(sprite));
    auto& button = image.gameObject().AddComponent<engine::Button>();
    engine::Text& label = AddLabel(runtime, name + "Label", image.transform(), {0.5f, 0.5f}, {0, 0},
                                   size, std::move(caption), fontSize);
    label.SetColor(engine::Color::black());
    return button;
}

void AddHoldLook(engine::Button& button, engine::Component& target,
                 const std::string& qualifiedMethod, bool valueWhileHeld) {
    // The flag becomes part of the method's name, in the same form BindFlagMethod registers it.
    // With the default, "Panel::Hold" is bound as "Panel::Hold(true)" on press and
    // "Panel::Hold(false)" on release. The spelling must match the registered name exactly, with
    // no spaces.
    const std::string held = valueWhileHeld ? "(true)" : "(false)";
    const std::string released = valueWhileHeld ? "(false)" : "(true)";
    button.onPointerDown.AddBinding(target, qualifiedMethod + held);
    button.onPointerUp.AddBinding(target, qualifiedMethod + released);
}

ShadedWindow AddShadedWindow(engine::Runtime& runtime, const PanelNames& names, int sortingOrder,
                             engine::Vec2 size) {
    engine::Canvas& canvas = AddScreenCanvas(runtime, names.canvas, sortingOrder);
    // The window is made a child of the shade, not of the canvas, so hiding the shade's object
    // takes the window with it. The shade is black at 0.6 opacity, which leaves the scene beneath
    // dimly visible.
    engine::RectTransform& shade = AddStretchedRect(runtime, names.shade, canvas.transform());
    shade.gameObject().AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    engine::Image& window =
        AddCentredPicture(runtime, names.window, shade.transform(), {0, 0}, size, "PopUpPanel");
    return {&shade, &window};
}

PopUpPanelEffect& AddPopUpEffect(const ShadedWindow& panel) {
    auto& effect = panel.window->gameObject().AddComponent<PopUpPanelEffect>();
    // The effect is given the window's rectangle to work on but the shade's object as the parent,
    // so both must already exist when it is added.
    effect.panelRtr = panel.window->rectTransform().RefTo(&panel.window->rectTransform());
    effect.panelParent = panel.shade->gameObject().ref();
    return effect;
}

TitledPopUp AddTitledPopUp(engine::Runtime& runtime, const std::string& prefix, int sortingOrder,
                           engine::Vec2 size, std::string title, engine::Component& manager,
                           const std::string& closeMethod, const std::string& holdMethod) {
    const ShadedWindow popUp = AddShadedWindow(
        runtime, {prefix + "Canvas", prefix + "Panel", prefix + "Window"}, sortingOrder, size);
    engine::Transform& root = popUp.window->transform();
    PopUpPanelEffect& effect = AddPopUpEffect(popUp);
    // Positions are measured from the window's centre. For a size of {1000, 1400} the title is
    // centred at y 600, 100 below the top edge. The close button is centred at {410, 610}; being
    // 130 square, it ends 25 short of the top and right edges.
    AddLabel(runtime, prefix + "Title", root, {0.5f, 0.5f}, {0, size.y / 2 - 100}, {700, 110},
             std::move(title), 68)
        .outlineWidth = 3;
    engine::Button& close =
        AddPictureButton(runtime, prefix + "CloseButton", root, {size.x / 2 - 90, size.y / 2 - 90},
                         {130, 130}, "CloseButton", Captions::Of(runtime, "CloseMark"), 52);
    close.onClick.AddBinding(manager, closeMethod);
    // The handler sits on the shade, the object that is shown and hidden as a whole, so the key
    // follows the panel's visibility. It is bound to the same method as the click, so both ways of
    // closing take one path.
    AddBackKey(popUp.shade->gameObject(), &manager, closeMethod);
    AddHoldLook(close, manager, holdMethod);
    return {popUp, &effect, &close};
}

engine::BackKeyHandler& AddBackKey(engine::GameObject& panel, engine::Component* target,
                                   std::string qualifiedMethod) {
    auto& handler = panel.AddComponent<engine::BackKeyHandler>();
    // With no target, the handler is still added, with nothing bound to it; its presence alone is
    // what holds the key.
    if (target) {
        handler.onBack.AddBinding(*target, std::move(qualifiedMethod));
    }
    return handler;
}

namespace {

// The sounds are given as plain strings, so a misspelt name still compiles. The shovel takes a
// list where the other fields take a single name.
void AddGameSounds(engine::Runtime& runtime) {
    auto& sounds = runtime.CreateObject("GameEsmPlayer").AddComponent<GameEsmPlayer>();
    sounds.buttonClickSound = "ButtonClick";
    sounds.shovelSounds = {"Shovel1", "Shovel2", "Shovel3"};
    sounds.attackSound = "Attack";
    sounds.underAttackSound = "UnderAttack";
    sounds.attackPetSound = "AttackPet";
    sounds.bossBreathSound = "BossBreath";
    sounds.bossSpearSound = "BossSpear";
    sounds.bossFireBallSound = "BossFireBall";
    sounds.bossFireBallHitSound = "BossFireBallHit";
    sounds.bossMeteorHitSound = "BossMeteorHit";
    sounds.boxOpenSound = "BoxOpen";
    sounds.boxLockSound = "BoxLock";
    sounds.moneyGettingSound = "MoneyGetting";
    sounds.golemAttackSound = "GolemAttack";
    sounds.healSound = "Heal";
    sounds.skeletonMoveSound = "SkeletonMove";
    sounds.skeletonDeadSound = "SkeletonDead";
    sounds.trapSound = "Trap";
    sounds.arrowTrapSound = "ArrowTrap";
    sounds.fireTrapSound = "FireTrap";
    sounds.waterSpringSound = "WaterSpring";
    sounds.zombieSound = "Zombie";
    sounds.zombieDeadSound = "ZombieDead";
    sounds.popUpSound = "PopUp";
    sounds.popUpXSound = "PopUpX";
}

// The caption of the mode the scene was entered in: the endless title, or
// the name of the staged map being played (the names are listed in stage
// order, separated by commas).
std::string ModeCaption(const engine::Runtime& runtime) {
    const LocalizationString* texts = LocalizationString::instance.Get();
    // Without the localized texts a general caption stands in, so the scene can be built before or
    // without them.
    if (!texts) {
        return Captions::Of(runtime, StageManager::isInfinityMode ? "Endless" : "Stage");
    }
    if (StageManager::isInfinityMode) {
        return texts->infinityModeMapText;
    }
    // A view is enough to step through the names without copying the list; the result is copied
    // into a string on return.
    std::string_view names = texts->mapNameText;
    // Each pass drops one name and its comma. With "A,B,C" and stage 1, one pass leaves "B,C" and
    // the cut at the next comma gives "B". Stage 0 skips the loop and gives "A".
    for (int stage = 0; stage < StageManager::currentStage(); ++stage) {
        const std::size_t comma = names.find(',');
        // The list has fewer names than the stage calls for, so the last one is kept: stage 5 of
        // "A,B,C" gives "C".
        if (comma == std::string_view::npos) {
            return std::string(names);
        }
        names.remove_prefix(comma + 1);
    }
    // For the last name no comma is found, and the substring then runs to the end of the text.
    return std::string(names.substr(0, names.find(',')));
}

}  // namespace

// The mode caption is worked out once, while the scene is being built, so the mode and the stage
// must be set before this is called.
void AddGameSceneShell(engine::Runtime& runtime) {
    AddMainCamera(runtime, {0, 0}, 11);
    AddGameSounds(runtime);

    engine::Canvas& canvas = AddScreenCanvas(runtime, "GameCanvas", 0);
    engine::Transform& root = canvas.transform();
    AddLabel(runtime, "ModeCaption", root, {0.5f, 1}, {0, -160}, {1100, 120}, ModeCaption(runtime),
             64);
    // The option and bag panels hook themselves onto their buttons, which
    // are here for the locks.
    auto& option = AddButton(runtime, "OptionButton", root, {1, 1}, {-220, -320},
                             Captions::Of(runtime, "Option"));
    // No caption: the bag's picture, drawn over the button, names it.
    auto& bag = AddButton(runtime, "BagButton", root, {1, 1}, {-220, -480}, "");

    // Both components share one object. The first has its two button references filled in before
    // the second is added, so they are ready for anything the second does on being added.
    engine::GameObject& managers = runtime.CreateObject("ButtonInteractionManager");
    auto& ui = managers.AddComponent<ButtonInteractionUIManager>();
    ui.optionButton = option.RefTo(&option);
    ui.bagButton = bag.RefTo(&bag);
    managers.AddComponent<ButtonInteractionManager>();
}

// Returns a copy, so the text stays valid even if the label is destroyed afterwards.
std::string LabelText(const engine::Ref<engine::Text>& label) {
    const engine::Text* text = label.Get();
    return text != nullptr ? text->text() : std::string();
}

// Makes a new object on each call without looking for an existing one, so a scene should call it
// once.
DebugSceneSwitcher& AddDebugSceneSwitcher(engine::Runtime& runtime) {
    return runtime.CreateObject("DebugSceneSwitcher").AddComponent<DebugSceneSwitcher>();
}

}  // namespace dw::scenes
