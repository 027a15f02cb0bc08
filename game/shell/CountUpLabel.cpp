/*
 * Interpolates between two amounts over repeated real-time waits, fetching the label again on each
 * pass because it may be destroyed between them.
 */
#include "game/shell/CountUpLabel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Runtime.h"

namespace dw {
namespace {

constexpr double kPassWait = 0.00001;
constexpr float kCountSpeed = 2;

}  // namespace

engine::Routine CountUpLabel(engine::Ref<engine::Text> label, int current, int next) {
    float t = 0;
    co_await engine::WaitForSecondsRealtime{kPassWait};
    while (true) {
        t += engine::Time::fixedDeltaTime() * kCountSpeed;
        // Working in double avoids integer overflow in the difference. With a physics step of
        // 0.125, going from 100 to 200 writes 125, 150, 175 and 200.
        const double shown = current + (static_cast<double>(next) - current) * std::min(t, 1.0f);
        engine::Text* text = label.Get();
        if (text == nullptr) {
            co_return;
        }
        text->SetText(std::to_string(static_cast<long long>(std::trunc(shown))));
        if (t >= 1) {
            co_return;
        }
        co_await engine::WaitForSecondsRealtime{kPassWait};
    }
}

}  // namespace dw
