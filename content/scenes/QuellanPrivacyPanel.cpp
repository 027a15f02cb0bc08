/*
 * Builds two screens that outlive scene changes, the privacy popup with its tracking window and
 * the force-update notice, and binds the names that their buttons and some other screens' buttons
 * call. Each builder lays out shade, frame, labels and buttons, then hands refs of the finished
 * parts to the view component and a ref of that component to the controller. Both screens are left
 * inactive, with the shade transparent and the frame at zero scale, so that their tweens start
 * from nothing.
 */
#include <string>

#include "content/Captions.h"
#include "content/QuellanSettings.h"
#include "content/QuellanTexts.h"
#include "content/scenes/QuellanPanels.h"
#include "content/scenes/SceneParts.h"
#include "engine/Bindings.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScrollView.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"
#include "game/services/PrivacyButton.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/CrossPromotionUIEventHandler.h"
#include "game/services/Quellan/Http/TextLoader.h"
#include "game/services/Quellan/Tween/ColorTween.h"
#include "game/services/Quellan/Tween/RotateTween.h"
#include "game/services/Quellan/Tween/ScaleTween.h"
#include "game/services/Quellan/View/ForceUpdate.h"
#include "game/services/Quellan/View/PrivacyPopup.h"
#include "game/services/Quellan/View/TurnOnOffWindow.h"
#include "game/services/RedirectToSettings.h"
#include "game/shell/ScrollToTop.h"

namespace dw::scenes {

namespace {

using namespace dw::Quellan;

// Above the scene-change fade (the popup can be open while the boot scene
// moves on) and below the store notice.
constexpr int kPrivacyOrder = 30500;
// One step over the privacy popup, so the notice covers it when both are open.
constexpr int kForceUpdateOrder = 30600;
constexpr float kShowSeconds = 0.3f;

// Gives the object a tween from nothing to full size and returns it for the caller to wire up.
// OutBack runs slightly past full size before settling; z stays 1 at both ends.
Tween::ScaleTween& AddGrow(engine::GameObject& object) {
    auto& grow = object.AddComponent<Tween::ScaleTween>();
    grow.fromScale = {0, 0, 1};
    grow.toScale = {1, 1, 1};
    grow.duration = kShowSeconds;
    grow.animCurve = engine::Ease::OutBack;
    // Sets the starting scale at once, or the window would stand at full size before its tween
    // first runs.
    object.transform().SetLocalScale({0, 0, 1});
    return grow;
}

// Black at both ends, so just the alpha changes: 0 to 0.7 for the privacy popup, 0 to 0.8 for the
// update notice. The picture is set to the starting colour here as well, before the tween runs.
Tween::ColorTween& AddShadeFade(engine::Image& shade, float alpha) {
    auto& fade = shade.gameObject().AddComponent<Tween::ColorTween>();
    fade.image = shade.RefTo(&shade);
    fade.fromColor = {0, 0, 0, 0};
    fade.toColor = {0, 0, 0, alpha};
    fade.duration = kShowSeconds;
    shade.SetColor(fade.fromColor);
    return fade;
}

std::string Caption(engine::Runtime& rt, std::string_view key) {
    return Captions::Of(rt, key);
}

// Hangs the window from the shade beside the privacy frame, not inside it, so the frame's scale
// does not touch it. Popup and window refer to each other: the popup's ref is stored here, the
// window's by the caller. Title, description and instruction start empty.
View::TurnOnOffWindow& AddTrackingWindow(engine::Runtime& rt, engine::Transform& shade,
                                         View::PrivacyPopup& popup) {
    engine::Image& frame =
        AddCentredPicture(rt, "TrackingWindow", shade, {0, 0}, {1040, 1000}, "PopUpPanel");
    engine::Transform& root = frame.transform();
    AddGrow(frame.gameObject());
    auto& window = frame.gameObject().AddComponent<View::TurnOnOffWindow>();
    window.privatyPopup = popup.RefTo(&popup);
    engine::Text& title =
        AddLabel(rt, "TrackingTitle", root, {0.5f, 0.5f}, {0, 380}, {900, 110}, "", 68);
    title.outlineWidth = 3;
    engine::Text& description =
        AddLabel(rt, "TrackingDescription", root, {0.5f, 0.5f}, {0, 200}, {900, 220}, "", 40);
    engine::Text& instruction =
        AddLabel(rt, "TrackingInstruction", root, {0.5f, 0.5f}, {0, 20}, {900, 160}, "", 40);
    instruction.SetColor({1.0f, 0.85f, 0.55f, 1});
    engine::Image& spinner =
        AddCentredPicture(rt, "TrackingLoading", root, {0, -150}, {110, 110}, "Loading");
    auto& rotate = spinner.gameObject().AddComponent<Tween::RotateTween>();
    rotate.rotationSpeed = -6;
    rotate.image = spinner.RefTo(&spinner);
    spinner.SetColor({1, 1, 1, 0});
    auto& redirect = frame.gameObject().AddComponent<RedirectToSettings>();
    AddButton(rt, "TrackingSettingsButton", root, {0.5f, 0.5f}, {0, -350},
              Caption(rt, "OpenSettings"), &redirect, "RedirectToSettings::openSettingsPage")
        .gameObject()
        .GetComponent<engine::RectTransform>()
        ->sizeDelta = {520, 140};
    window.title = title.RefTo(&title);
    window.description = description.RefTo(&description);
    window.instruction = instruction.RefTo(&instruction);
    window.loading = rotate.RefTo(&rotate);
    return window;
}

}  // namespace

// One name stands for the whole set: if it is bound, the others are taken to be bound too. A new
// name belongs below the check with the rest, since no other name is looked at.
void InstallQuellanBindings(engine::Runtime& rt) {
    engine::Bindings& b = rt.bindings();
    if (b.Has("PrivacyPopup::hideWindowWithAgreement")) {
        return;
    }
    b.Bind("PrivacyPopup::hideWindowWithAgreement", &View::PrivacyPopup::hideWindowWithAgreement);
    b.Bind("RedirectToSettings::openSettingsPage", &RedirectToSettings::openSettingsPage);
    b.Bind("ForceUpdate::OpenUpdateURL", &View::ForceUpdate::OpenUpdateURL);
    b.Bind("CrossPromotionUIEventHandler::onHide", &CrossPromotionUIEventHandler::onHide);
    b.Bind("CrossPromotionUIEventHandler::onImageTypeClick",
           &CrossPromotionUIEventHandler::onImageTypeClick);
    b.Bind("CrossPromotionUIEventHandler::onSlideTypeClick",
           &CrossPromotionUIEventHandler::onSlideTypeClick);
    b.Bind("PrivacyButton::showPrivacy", &PrivacyButton::showPrivacy);
}

// The popup component sits on the canvas object itself, so keeping that object across scenes and
// switching it off at the end takes in everything built here.
void AddQuellanPrivacyPopup(engine::Runtime& rt, CrossPromotion& controller,
                            engine::GameObject& thirdParties) {
    engine::Canvas& canvas = AddScreenCanvas(rt, "PrivacyPopup", kPrivacyOrder);
    engine::GameObject& popupObject = canvas.gameObject();
    rt.DontDestroyOnLoad(popupObject);
    auto& popup = popupObject.AddComponent<View::PrivacyPopup>();
    popup.thirdParties = thirdParties.ref();

    engine::RectTransform& shadeRect = AddStretchedRect(rt, "PrivacyShade", canvas.transform());
    auto& shade = shadeRect.gameObject().AddComponent<engine::Image>();
    shade.raycastTarget = false;  // until the popup is seen
    auto& fade = AddShadeFade(shade, 0.7f);
    // The popup holds the back key: the player answers it.
    AddBackKey(popupObject);

    // The frame reaches 900 up and down from its centre. The title's box ends at 735, the text box
    // runs from 690 to -610, and the agree button starts at -685, so none overlap; move one and
    // the others need checking.
    engine::Image& frame = AddCentredPicture(rt, "PrivacyFrame", shadeRect.transform(), {0, 0},
                                             {1120, 1800}, "PopUpPanel");
    engine::Transform& root = frame.transform();
    auto& grow = AddGrow(frame.gameObject());
    AddLabel(rt, "PrivacyTitle", root, {0.5f, 0.5f}, {0, 790}, {1000, 110},
             Caption(rt, "PrivacyTitle"), 64)
        .outlineWidth = 3;

    // The policy text scrolls inside a masked box, its bar on the right.
    engine::RectTransform& box =
        AddRect(rt, "InnerTextBox", root, {0.5f, 0.5f}, {0, 40}, {1000, 1300});
    box.gameObject().AddComponent<engine::RectMask>();
    auto& scroll = box.gameObject().AddComponent<engine::ScrollView>();
    engine::RectTransform& content =
        AddRect(rt, "PrivacyContent", box.transform(), {0.5f, 1}, {0, 0}, {960, 1300});
    // Anchor and pivot are both at the top centre, so a taller content grows downwards and its
    // first line stays put. At 1300 high it just fills the box; scrolling needs it to become
    // taller.
    content.pivot = {0.5f, 1};
    engine::Text& label =
        AddLabel(rt, "PrivacyText", content.transform(), {0.5f, 1}, {0, -20}, {940, 1200}, "", 38);
    label.gameObject().GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
    // Being 24 wide and centred 12 in from the edge, the bar fills the last 24 units of the box.
    // The 940-wide text leaves 30 free on each side of the 1000-wide box, so the bar does not
    // cover it.
    engine::RectTransform& barRect =
        AddRect(rt, "Scrollbar", box.transform(), {1, 0.5f}, {-12, 0}, {24, 1300});
    barRect.gameObject().AddComponent<engine::Image>().SetColor({1, 1, 1, 0.15f});
    auto& bar = barRect.gameObject().AddComponent<engine::Scrollbar>();
    engine::RectTransform& handle = AddStretchedRect(rt, "ScrollbarHandle", barRect.transform());
    handle.gameObject().AddComponent<engine::Image>().SetColor({1, 1, 1, 0.6f});
    bar.handleRect = handle.RefTo(&handle);
    barRect.gameObject().AddComponent<ScrollToTop>();
    scroll.content = content.RefTo(&content);
    scroll.verticalScrollbar = bar.RefTo(&bar);

    auto& loader = popupObject.AddComponent<Http::TextLoader>();
    loader.privacyPopup = popup.RefTo(&popup);
    loader.quellanDescription = std::string(QuellanTexts::kQuellanPolicy);
    loader.oskelbyDescription = std::string(QuellanTexts::kOskelbyPolicy);

    engine::Button& agree =
        AddButton(rt, "PrivacyAgreeButton", root, {0.5f, 0.5f}, {0, -760}, Caption(rt, "Agree"),
                  &popup, "PrivacyPopup::hideWindowWithAgreement");
    agree.gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {480, 150};

    View::TurnOnOffWindow& window = AddTrackingWindow(rt, shadeRect.transform(), popup);

    popup.showBackgroundColorTweener = fade.RefTo(&fade);
    popup.showFrameScaleTweener = grow.RefTo(&grow);
    popup.turnOnOffWindow = window.RefTo(&window);
    popup.descriptionText = label.RefTo(&label);
    popup.textLoader = loader.RefTo(&loader);
    popup.scrollMe = content.RefTo(&content);
    popup.frame = frame.gameObject().ref();
    popup.privacyPolicyVersion = 0;
    controller.privacyPopup = popup.RefTo(&popup);
    popupObject.SetActive(false);
}

// Differs from the privacy popup in where the component sits: on the shade, under the canvas.
// Switching the notice off at the end hides shade and window but leaves the canvas object active.
void AddQuellanForceUpdate(engine::Runtime& rt, CrossPromotion& controller) {
    const ShadedWindow panel =
        AddShadedWindow(rt, {"ForceUpdateCanvas", "ForceUpdate", "ForceUpdateFrame"},
                        kForceUpdateOrder, {1000, 900});
    engine::GameObject& notice = panel.shade->gameObject();
    // The canvas is fetched by the first name passed to AddShadedWindow, so the two strings must
    // stay equal. Keeping the canvas keeps the notice beneath it.
    rt.DontDestroyOnLoad(*rt.Find("ForceUpdateCanvas"));
    auto& update = notice.AddComponent<View::ForceUpdate>();
    auto& fade = AddShadeFade(*notice.GetComponent<engine::Image>(), 0.8f);
    auto& grow = AddGrow(panel.window->gameObject());
    // No way back: the notice holds the back key.
    AddBackKey(notice);
    engine::Transform& root = panel.window->transform();
    AddLabel(rt, "ForceUpdateTitle", root, {0.5f, 0.5f}, {0, 300}, {900, 110},
             Caption(rt, "UpdateTitle"), 64)
        .outlineWidth = 3;
    AddLabel(rt, "ForceUpdateText", root, {0.5f, 0.5f}, {0, 80}, {880, 260},
             Caption(rt, "UpdateText"), 44);
    AddButton(rt, "ForceUpdateButton", root, {0.5f, 0.5f}, {0, -280}, Caption(rt, "UpdateButton"),
              &update, "ForceUpdate::OpenUpdateURL");
    update.showBackgroundColorTweener = fade.RefTo(&fade);
    update.showFrameScaleTweener = grow.RefTo(&grow);
    update.androidBundleIdentifier = QuellanSettings::appliedPackageName;
    controller.forceUpdatePopup = update.RefTo(&update);
    notice.SetActive(false);
}

}  // namespace dw::scenes
