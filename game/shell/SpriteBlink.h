#pragma once

namespace engine {
class SpriteRenderer;
}

namespace dw {

// The endless two-step alpha loop of the highlight marks: fade to the first
// alpha, then to the second, and start over (on scaled time).
class SpriteBlink {
public:
    SpriteBlink() = delete;

    struct Step {
        float alpha;
        float seconds;
    };
    // Does nothing without a sprite.
    static void Start(engine::SpriteRenderer* sprite, Step first, Step second);
};

}  // namespace dw
