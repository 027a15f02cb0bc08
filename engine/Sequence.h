#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace engine {

// A timeline of tweens and callbacks played as one tween: it pauses, loops
// (restart and yoyo), delays, completes and is killed as a whole. Append
// places a tween after everything so far, Join starts one together with the
// last placed one (a parallel group), Insert at a time of its own. A tween
// added here leaves the manager's running list; its own delay and loops
// count inside the timeline (endless loops are played once). Add tweens
// before the sequence first plays. Its ease warps the whole timeline and is
// linear unless set. It dies silently when the life of any tween inside
// ends, or its own target's (SetTarget) does, and killing the tweens of a
// target kills every sequence holding one of them.
class Sequence final : public Tween {
public:
    explicit Sequence(TweenManager& manager);

    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(float at, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);
    // A target of its own, to kill the sequence by and to die with.
    Sequence& SetTarget(TweenTarget target);

    std::size_t size() const { return children_.size(); }

protected:
    void Apply(float progress, bool callbacks) override;
    bool Expired() const override;
    bool Involves(const void* targetId) const override;

private:
    struct Child {
        std::shared_ptr<Tween> tween;
        double start;
        double length;
    };
    struct Call {
        double at;
        std::function<void()> fn;
    };
    bool Accept(Tween& tween);
    void Place(Tween& tween, double start);
    void Grow(double end);

    std::vector<Child> children_;
    std::vector<Call> calls_;
    double lastStart_ = 0;  // where Join places a tween
    double end_ = 0;        // where Append places one
    double local_ = -1;     // timeline time last applied; -1 before the start
};

}  // namespace engine
