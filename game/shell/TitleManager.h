#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace dw {

// The lobby doubles as the title: on the first lobby visit of a run the
// camera looks at the title art with the controls hidden until a tap pans
// it down onto the lobby; later visits start on the lobby.
class TitleManager : public engine::Component {
public:
    inline static engine::Ref<TitleManager> instance;
    // True when the app starts; cleared at the first lobby visit.
    inline static bool isFirstStart = true;

    static constexpr float kPanSeconds = 2;

    // The camera's object, moved by its transform.
    engine::Ref<engine::GameObject> cam;
    engine::Vec3 camStartPoint{0, 11, -10};
    engine::Vec3 camEndPoint{0, 0, -10};

    // The tap-to-start button's press: hides the button and the game's name
    // and pans the camera down; the pan's end shows the controls and starts
    // the lobby tutorial.
    void TapToStart();

    void Awake() override;
};

}  // namespace dw
