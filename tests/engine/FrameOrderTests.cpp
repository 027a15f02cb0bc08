/*
 * Runs a single frame in which several kinds of scheduled work fall due and compares the order of
 * the log with a fixed list. The probe's Start sets up two waiting routines, a timed call and a
 * tween, and an animator state carries the event, so one log collects hooks, waits and callbacks
 * alike. A first tick of zero length lets Start run before the log is cleared and the measured
 * frame begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Runtime.h"
#include "engine/TweenManager.h"

namespace {

// One component that notes every phase of the frame it can see into.
class PhaseProbe : public engine::Component {
public:
    explicit PhaseProbe(std::vector<std::string>* log) : log_(log) {}
    void Start() override {
        StartRoutine("step", Step());
        StartRoutine("frame", Frame());
        Invoke("Timed", 0.01f, [this] { log_->push_back("timed call"); });
        engine::TweenManager::Of(runtime()).MoveX(transform(), 1, 0.001f).OnComplete([this] {
            log_->push_back("tween");
        });
    }
    void FixedUpdate() override { log_->push_back("FixedUpdate"); }
    void Update() override { log_->push_back("Update"); }
    void LateUpdate() override { log_->push_back("LateUpdate"); }
    void Ping() { log_->push_back("animation event"); }

private:
    engine::Routine Step() {
        co_await engine::WaitForFixedUpdate{};
        log_->push_back("physics-step wait");
    }
    engine::Routine Frame() {
        co_await engine::WaitForNextFrame{};
        log_->push_back("frame wait");
    }
    std::vector<std::string>* log_;
};

TEST(FrameOrder, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    // Declared before the runtime, so it is still there when the runtime and its probe are torn
    // down.
    std::vector<std::string> log;
    engine::Runtime rt({});
    rt.bindings().Bind<PhaseProbe>("PhaseProbe::Ping", &PhaseProbe::Ping);
    auto controller = std::make_shared<engine::AnimatorController>(engine::AnimatorController{
        .name = "Probe",
        .defaultState = "Idle",
        .states = {{.name = "Idle", .length = 1, .loop = true, .events = {{0.001f, "Ping"}}}},
        .transitions = {}});
    auto& o = rt.CreateObject("probe");
    o.AddComponent<PhaseProbe>(&log);
    o.AddComponent<engine::Animator>(controller);
    rt.Tick(0.0);  // Start: the routines, the timed call and the tween begin
    log.clear();
    // This also passes the 0.01 s of the timed call and the 0.001 s of the tween and the animation
    // event, so they come due in this one frame.
    rt.Tick(0.02);  // exactly one physics step
    const std::vector<std::string> expected = {
        "FixedUpdate", "physics-step wait", "Update",     "frame wait", "timed call",
        "tween",       "animation event",   "LateUpdate",
    };
    EXPECT_EQ(log, expected);
}

}  // namespace
