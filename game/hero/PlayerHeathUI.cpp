/*
 * Draws the health numbers as a bar and a label, either at once or through a routine that redraws
 * once per physics step. The routine blends between two given values and hands each blend to the
 * immediate drawing, so both ways share one format. No health is read here; callers pass the
 * numbers in.
 */
#include "game/hero/PlayerHeathUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Math.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"

namespace dw {
namespace {

// Count-up speed: the fraction gained per second of physics time.
constexpr float kCountSpeed = 3;

}  // namespace

void PlayerHeathUI::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void PlayerHeathUI::DrawGuage(float current, float full) {
    if (engine::Image* bar = guage.Get()) {
        // A full of 0 gives an empty bar instead of a division by zero.
        bar->fillAmount = full != 0 ? current / full : 0;
    }
    if (engine::Text* label = hpText.Get()) {
        label->SetText(std::to_string(engine::TruncatedTo<long long>(current)) + "/" +
                       std::to_string(engine::TruncatedTo<long long>(full)));
    }
}

void PlayerHeathUI::DrawGuageWithMove(float current, float next, float full) {
    StartRoutine("DoHpCount", DoHpCount({current, next, full}));
}

engine::Routine PlayerHeathUI::DoHpCount(std::array<float, 3> ps) {
    const float current = ps[0];
    const float next = ps[1];
    const float full = ps[2];
    float t = 0;
    co_await engine::WaitForFixedUpdate{};
    while (true) {
        // With a physics step of 0.02 s, t grows by 0.06 and reaches 1 on the 17th step (1.02);
        // the min below keeps that last draw from overshooting next.
        t += engine::Time::fixedDeltaTime() * kCountSpeed;
        const float shown = current + (next - current) * std::min(t, 1.0f);
        DrawGuage(shown, full);
        if (t >= 1) {
            co_return;
        }
        co_await engine::WaitForFixedUpdate{};
    }
}

}  // namespace dw
