/*
 * Builds the promotion screen as two layouts under one canvas kept across scenes: a single picture
 * and a sideways carousel, each with a dim, a close button and a Hider set to its type. Clicks go
 * through one handler on the controller's object, and the controller's status switches the
 * carousel's dragging and the back key. The handler must hold the controller before the layouts
 * are built, because they copy its ref and the carousel subscribes through it. Slides and dots are
 * not made here; the generators are given templates for them.
 */
#include <string>

#include "content/Captions.h"
#include "content/scenes/QuellanPanels.h"
#include "content/scenes/SceneParts.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/CrossPromotionUIEventHandler.h"
#include "game/services/Quellan/Event/ClickTracker.h"
#include "game/services/Quellan/Http/TextureLoader.h"
#include "game/services/Quellan/Tween/ColorTween.h"
#include "game/services/Quellan/Tween/ScaleTween.h"
#include "game/services/Quellan/View/BackgroundView.h"
#include "game/services/Quellan/View/ButtonView.h"
#include "game/services/Quellan/View/CenterOnChild.h"
#include "game/services/Quellan/View/ContentWidth.h"
#include "game/services/Quellan/View/Hider.h"
#include "game/services/Quellan/View/ImageView.h"
#include "game/services/Quellan/View/NavigationGenerator.h"
#include "game/services/Quellan/View/NavigationView.h"
#include "game/services/Quellan/View/OverlayCenterXAlphaMax.h"
#include "game/services/Quellan/View/ScrollSnapper.h"
#include "game/services/Quellan/View/SlideToFirst.h"
#include "game/services/Quellan/View/SlideView.h"
#include "game/services/Quellan/View/SlideViewGenerator.h"
#include "game/services/Quellan/View/ViewLifeCycle.h"

namespace dw::scenes {

namespace {

using namespace dw::Quellan;

// Above the scenes and their panels, below the fade and the library's
// popups.
constexpr int kPromotionOrder = 29000;
constexpr float kShowSeconds = 0.35f;

// Fills in a growth from 0.6 to full size that overshoots a little near the end. The object's own
// scale is left alone, and a caller may change the start afterwards, as the dots do.
Tween::ScaleTween& AddShowScale(engine::GameObject& object, float delay = 0) {
    auto& grow = object.AddComponent<Tween::ScaleTween>();
    grow.fromScale = {0.6f, 0.6f, 1};
    grow.toScale = {1, 1, 1};
    grow.duration = kShowSeconds;
    grow.startDelay = delay;
    grow.animCurve = engine::Ease::OutBack;
    return grow;
}

// The fade starts from the target colour with alpha 0, so the hue does not shift: the dim goes
// from {0, 0, 0, 0} to {0, 0, 0, 0.75}, not from white. The tween's object and the picture it
// colours may differ, as with the close button.
Tween::ColorTween& AddShowColor(engine::GameObject& object, engine::Image& target,
                                engine::Color to = engine::Color::white()) {
    auto& fade = object.AddComponent<Tween::ColorTween>();
    fade.image = target.RefTo(&target);
    fade.fromColor = {to.r, to.g, to.b, 0};
    fade.toColor = to;
    fade.duration = kShowSeconds;
    return fade;
}

// The dim behind one layout.
void AddBackground(engine::Runtime& rt, engine::Transform& container, PromotionType type) {
    engine::RectTransform& rect = AddStretchedRect(rt, "PromotionShade", container);
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    // The canvas stays active while no promotion shows, so a full-screen picture that took touches
    // from the start would swallow taps meant for the game.
    image.raycastTarget = false;
    auto& fade = AddShowColor(rect.gameObject(), image, {0, 0, 0, 0.75f});
    auto& view = rect.gameObject().AddComponent<View::BackgroundView>();
    view.type = type;
    view.tweener = fade.RefTo(&fade);
}

// The close at the layout's top right corner.
void AddCloseButton(engine::Runtime& rt, engine::Transform& container, PromotionType type,
                    CrossPromotionUIEventHandler& handler) {
    // Starts invisible and takes no touches. The work is split in two: the button's picture
    // carries the click, while the mark inside it carries the view and both tweens, growing itself
    // and fading in the picture behind it.
    engine::Image& button = AddCentredPicture(rt, "PromotionCloseButton", container, {520, 960},
                                              {140, 140}, "CloseButton");
    button.raycastTarget = false;
    button.SetColor({1, 1, 1, 0});
    button.gameObject().AddComponent<engine::Button>().onClick.AddBinding(
        handler, "CrossPromotionUIEventHandler::onHide");
    engine::Text& mark = AddLabel(rt, "PromotionCloseMark", button.transform(), {0.5f, 0.5f},
                                  {0, 0}, {140, 140}, Captions::Of(rt, "CloseMark"), 60);
    mark.raycastTarget = false;
    mark.outlineWidth = 3;
    // Waiting 0.4 seconds puts the close after the layout's own 0.35 second show: counted from the
    // same start, it is complete at 0.75.
    auto& scale = AddShowScale(mark.gameObject(), 0.4f);
    auto& view = mark.gameObject().AddComponent<View::ButtonView>();
    view.type = type;
    view.verticalInitPos = view.horizontalInitPos = {0, 0};
    view.verticalInitSize = view.horizontalInitSize = {140, 140};
    view.showScaleTweener = scale.RefTo(&scale);
    auto& fade = AddShowColor(mark.gameObject(), button);
    fade.startDelay = 0.4f;
    view.showColorTweener = fade.RefTo(&fade);
}

void AddImageLayout(engine::Runtime& rt, engine::Transform& root,
                    CrossPromotionUIEventHandler& handler) {
    engine::RectTransform& container = AddStretchedRect(rt, "TypeImage", root);
    auto& hider = container.gameObject().AddComponent<View::Hider>();
    hider.type = PromotionType::IMAGE;
    hider.crossPromotion = handler.crossPromotion;
    AddBackground(rt, container.transform(), PromotionType::IMAGE);

    engine::RectTransform& rect =
        AddRect(rt, "PromotionImage", container.transform(), {0.5f, 0.5f}, {0, 40}, {1000, 1500});
    engine::GameObject& object = rect.gameObject();
    auto& image = object.AddComponent<engine::Image>();
    image.raycastTarget = false;
    object.AddComponent<engine::Button>().onClick.AddBinding(
        handler, "CrossPromotionUIEventHandler::onImageTypeClick");
    auto& loader = object.AddComponent<Http::TextureLoader>();
    auto& scale = AddShowScale(object);
    auto& fade = AddShowColor(object, image);
    auto& view = object.AddComponent<View::ImageView>();
    // The upright numbers repeat the rect's own above. The sideways ones are 0.7 times as large,
    // so both keep the 2:3 shape: 1000 by 1500 and 700 by 1050.
    view.verticalInitPos = {0, 40};
    view.verticalInitSize = {1000, 1500};
    view.horizontalInitPos = {0, 0};
    view.horizontalInitSize = {700, 1050};
    view.showScaleTweener = scale.RefTo(&scale);
    view.showColorTweener = fade.RefTo(&fade);
    view.textureLoader = loader.RefTo(&loader);

    AddCloseButton(rt, container.transform(), PromotionType::IMAGE, handler);
}

// A recipe run for each slide that is made, the new object starting inactive. The builder captures
// nothing, so slides come out alike; no address and no click binding is given here, and whoever
// creates a slide has to supply what sets it apart.
engine::Template SlideTemplate() {
    return {"PromotionSlide", false, [](engine::GameObject& o) {
                auto& rect = engine::RectTransform::Of(o);
                rect.sizeDelta = View::SlideView::VIEW_SIZE;
                auto& image = o.AddComponent<engine::Image>();
                image.raycastTarget = false;
                o.AddComponent<engine::Button>();
                o.AddComponent<Http::TextureLoader>();
                AddShowScale(o);
                AddShowColor(o, image);
                auto& overlay = o.AddComponent<View::OverlayCenterXAlphaMax>();
                overlay.target.push_back(image.RefTo(&image));
                o.AddComponent<View::SlideView>();
            }};
}

// Each dot carries two colour tweens on one picture. The show fade ends at white with alpha 0.45,
// which is where the lit tween begins, so lighting a shown dot makes no jump. Both are of one
// type, so code that looks them up has to tell them apart by order or by colours.
engine::Template DotTemplate() {
    return {"PromotionDot", false, [](engine::GameObject& o) {
                auto& rect = engine::RectTransform::Of(o);
                rect.sizeDelta = {44, 44};
                auto& image = o.AddComponent<engine::Image>();
                image.SetSprite("NoticeMark");
                image.raycastTarget = false;
                auto& grow = AddShowScale(o);
                grow.fromScale = {0, 0, 1};
                AddShowColor(o, image, {1, 1, 1, 0.45f});
                // The lit look of the centred slide's dot.
                auto& lit = o.AddComponent<Tween::ColorTween>();
                lit.image = image.RefTo(&image);
                lit.fromColor = {1, 1, 1, 0.45f};
                lit.toColor = {1, 0.85f, 0.3f, 1};
                lit.duration = 0.2f;
                o.AddComponent<View::NavigationView>();
            }};
}

// Scrolling lives on the viewport, centring and snapping on the layout's container, and all of
// them work on the same content row. The controller's ref in the handler is followed here, so it
// must be set before the call.
void AddSlideLayout(engine::Runtime& rt, engine::Transform& root,
                    CrossPromotionUIEventHandler& handler) {
    engine::RectTransform& container = AddStretchedRect(rt, "TypeSlide", root);
    engine::GameObject& box = container.gameObject();
    auto& hider = box.AddComponent<View::Hider>();
    hider.type = PromotionType::SLIDE;
    hider.crossPromotion = handler.crossPromotion;
    AddBackground(rt, container.transform(), PromotionType::SLIDE);

    // The carousel: a masked view over the slides' row, dragged sideways.
    engine::RectTransform& viewport =
        AddRect(rt, "PromotionScroll", container.transform(), {0.5f, 0.5f}, {0, 40}, {1242, 1500});
    viewport.gameObject().AddComponent<engine::RectMask>();
    auto& scroll = viewport.gameObject().AddComponent<engine::ScrollView>();
    scroll.horizontal = true;
    scroll.vertical = false;
    // The row hangs from the view's left edge, where its snap positions are
    // measured from, and starts with its left end there.
    engine::RectTransform& content =
        AddRect(rt, "Content", viewport.transform(), {0, 0.5f}, {625, 0}, {1250, 300});
    // The row's pivot is at its centre, so x 625 with a width of 1250 puts the left end at 625 -
    // 625 = 0. A change to the starting width needs a matching x to keep that.
    content.gameObject().AddComponent<View::ContentWidth>();
    scroll.content = content.RefTo(&content);
    auto& first = viewport.gameObject().AddComponent<View::SlideToFirst>();
    first.crossPromotion = handler.crossPromotion;
    first.scrollRect = scroll.RefTo(&scroll);
    // The carousel takes drags only while the promotion shows.
    scroll.SetEnabled(false);
    // A status other than SHOW turns dragging off again. The handler is stored in the controller,
    // which may outlive the view, so it holds a ref and does nothing once the view has gone.
    handler.crossPromotion->onStateChange.emplace_back(
        [ref = scroll.RefTo(&scroll)](CrossPromotion::Status s) {
            if (engine::ScrollView* view = ref.Get()) {
                view->SetEnabled(s == CrossPromotion::Status::SHOW);
            }
        });
    engine::RectTransform& row =
        AddRect(rt, "Navigation", container.transform(), {0.5f, 0.5f}, {0, 0}, {600, 60});
    (void)row;

    auto& center = box.AddComponent<View::CenterOnChild>();
    center.scrollRect = scroll.RefTo(&scroll);
    center.contentContainer = content.RefTo(&content);
    auto& snapper = box.AddComponent<View::ScrollSnapper>();
    snapper.contentTrans = content.RefTo(&content);
    // The two components are joined by these callbacks: a change of centred slide is passed on
    // with both numbers, and the drag flag is turned into a begin or an end call.
    center.onChangeCenterContent.emplace_back([ref = snapper.RefTo(&snapper)](int now, int last) {
        if (View::ScrollSnapper* s = ref.Get()) {
            s->onChangeCenterContent(now, last);
        }
    });
    center.onDrag = [ref = snapper.RefTo(&snapper)](bool dragging) {
        if (View::ScrollSnapper* s = ref.Get()) {
            dragging ? s->OnBeginDrag() : s->OnEndDrag();
        }
    };

    engine::GameObject& generators = rt.CreateObject("PromotionGenerators", &box.transform());
    generators.AddComponent<View::SlideViewGenerator>().prefabSlideView = SlideTemplate();
    generators.AddComponent<View::NavigationGenerator>().prefabDot = DotTemplate();

    AddCloseButton(rt, container.transform(), PromotionType::SLIDE, handler);
}

}  // namespace

// The handler and the click tracker go on the controller's own object and so live as long as it
// does; the canvas is kept separately. A second call would add a second handler, canvas and set of
// listeners, so call it once per controller.
void AddQuellanPromotionScreen(engine::Runtime& rt, CrossPromotion& controller) {
    engine::GameObject& controllerObject = controller.gameObject();
    auto& handler = controllerObject.AddComponent<CrossPromotionUIEventHandler>();
    handler.crossPromotion = controller.RefTo(&controller);
    auto& tracker = controllerObject.AddComponent<Event::ClickTracker>();
    handler.clickTracker = tracker.RefTo(&tracker);

    engine::Canvas& canvas = AddScreenCanvas(rt, "CrossPromotionCanvas", kPromotionOrder);
    rt.DontDestroyOnLoad(canvas.gameObject());
    engine::GameObject& relayObject =
        rt.CreateObject(std::string(View::ViewLifeCycle::kObjectName), &canvas.transform());
    relayObject.AddComponent<View::ViewLifeCycle>().crossPromotion = controller.RefTo(&controller);
    AddImageLayout(rt, canvas.transform(), handler);
    AddSlideLayout(rt, canvas.transform(), handler);
    // The promotion's close also answers the back key, while it shows.
    engine::GameObject& backKey = rt.CreateObject("PromotionBackKey", &canvas.transform());
    AddBackKey(backKey, &handler, "CrossPromotionUIEventHandler::onHide");
    backKey.SetActive(false);
    // Off until the first SHOW, since the handler hears changes and not the status at the time it
    // is added.
    controller.onStateChange.emplace_back([ref = backKey.ref()](CrossPromotion::Status s) {
        if (engine::GameObject* o = ref.Get()) {
            o->SetActive(s == CrossPromotion::Status::SHOW);
        }
    });
}

}  // namespace dw::scenes
