#pragma once

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"

namespace uitest {

// A runtime with the game's layer names and its graphics installed; the
// logical screen is 1242 x 2208, so an overlay canvas centres on (621, 1104).
struct UiScene {
    engine::Runtime rt{engine::Runtime::Options{}};
    engine::Graphics& graphics = engine::Graphics::Of(rt);
    engine::EventSystem& events = engine::EventSystem::Of(rt);

    UiScene() {
        rt.SetLayerNames(
            {"Default", "UnderUI", "UnderUI2", "UI", "OnUI", "TutorialPanel", "OnTutorialPanel"});
    }

    static constexpr engine::Vec2 kCenter{621, 1104};

    engine::Camera& AddCamera(std::string name = "Main Camera", engine::Vec3 at = {0, 0, -10},
                              float size = 11) {
        engine::GameObject& o = rt.CreateObject(std::move(name));
        o.tag = "MainCamera";
        o.transform().SetPosition(at);
        auto& cam = o.AddComponent<engine::Camera>();
        cam.orthographicSize = size;
        return cam;
    }

    engine::Canvas& AddCanvas(std::string name, std::string sortingLayer, int order = 0,
                              engine::Transform* parent = nullptr) {
        engine::GameObject& o = rt.CreateObject(std::move(name), parent);
        auto& c = o.AddComponent<engine::Canvas>();
        c.SetSortingLayerName(sortingLayer);
        c.sortingOrder = order;
        return c;
    }

    // A centred element of that size at an anchored position.
    engine::Image& AddImage(engine::Transform& parent, std::string name, engine::Vec2 at,
                            engine::Vec2 size) {
        engine::GameObject& o = rt.CreateObject(std::move(name), &parent);
        auto& rt2 = engine::RectTransform::Of(o);
        rt2.sizeDelta = size;
        rt2.SetAnchoredPosition(at);
        return o.AddComponent<engine::Image>();
    }

    engine::SpriteRenderer& AddSprite(std::string name, engine::Vec3 at, std::string sprite = "Box",
                                      std::string sortingLayer = "Default", int order = 0) {
        engine::GameObject& o = rt.CreateObject(std::move(name));
        o.transform().SetPosition(at);
        auto& sr = o.AddComponent<engine::SpriteRenderer>();
        sr.SetSprite(std::move(sprite));
        sr.SetSortingLayerName(sortingLayer);
        sr.sortingOrder = order;
        return sr;
    }

    // Down and up at one point, dispatched in the next frame.
    void Tap(engine::Vec2 at) {
        events.PointerDown(at);
        events.PointerUp(at);
        rt.Tick(1.0 / 60);
    }

    // The names of the objects of the shape and text items, in draw order.
    std::vector<std::string> DrawnNames() {
        engine::DrawList list;
        graphics.BuildDrawList(list);
        std::vector<std::string> names;
        for (const auto& item : list.items()) {
            if (item.kind != engine::DrawItem::Kind::Clear && item.source) {
                names.push_back(item.source->name);
            }
        }
        return names;
    }
};

}  // namespace uitest
