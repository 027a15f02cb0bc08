/*
 * Keeps child tweens and callbacks at times on one timeline and drives them from the progress the
 * base tween hands to Apply. The building calls put entries in place and stretch the timeline;
 * they are refused once the sequence has begun. Apply turns progress into a time, seeks each child
 * to its own part of it, then fires the callbacks passed since the last applied time. Going
 * backwards, children are undone in reverse and callbacks stay silent.
 */
#include "engine/Sequence.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/TweenManager.h"

namespace engine {

Sequence::Sequence(TweenManager& manager) : Tween(manager, TweenTarget{}, 0) {
    SetEase(Ease::Linear);
}

bool Sequence::Accept(Tween& tween) {
    if (hasBegun() || !isActive()) {
        Log::Error("tween", "a tween was added to a sequence that already plays; it runs alone");
        return false;
    }
    // A tween that has begun or already sits in a sequence would be driven from two places.
    if (&tween == this || tween.isNested() || tween.hasBegun() || !tween.isActive()) {
        Log::Error("tween", "only a fresh tween of its own can join a sequence");
        return false;
    }
    return true;
}

void Sequence::Place(Tween& tween, double start) {
    // An endless tween has no finite length to reserve on the timeline.
    if (tween.loops_ < 0) {
        Log::Warning("tween", "a tween with endless loops plays once inside a sequence");
        tween.loops_ = 1;
    }
    tween.nested_ = true;
    tween.playing_ = true;
    manager().NoteKilled();  // the running list drops it
    // Read after the loop count is settled, since the length depends on it.
    const double length = tween.totalDuration();
    children_.push_back({tween.shared_from_this(), start, length});
    lastStart_ = start;
    Grow(start + length);
}

void Sequence::Grow(double end) {
    // A tween placed inside the existing span leaves the end alone: with the end at 3, one from 1
    // to 2 changes nothing.
    end_ = std::max(end_, end);
    SetOneLoopDuration(end_);
}

Sequence& Sequence::Append(Tween& tween) {
    if (Accept(tween)) {
        Place(tween, end_);
    }
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    if (Accept(tween)) {
        Place(tween, lastStart_);
    }
    return *this;
}

Sequence& Sequence::Insert(float at, Tween& tween) {
    if (Accept(tween)) {
        Place(tween, std::max(0.0f, at));
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!hasBegun()) {
        // A Join after an interval starts where the interval starts. After a 1 s tween and a 0.5 s
        // interval, Join places at 1 and Append at 1.5.
        lastStart_ = end_;
        Grow(end_ + std::max(0.0f, seconds));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (!hasBegun()) {
        // Placed at the current end without moving it, so a tween appended next starts at the same
        // time.
        calls_.push_back({end_, std::move(fn)});
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (!hasBegun()) {
        const double t = std::max(0.0f, at);
        calls_.push_back({t, std::move(fn)});
        // A callback beyond the last tween lengthens the timeline, otherwise its time would never
        // be reached.
        Grow(t);
    }
    return *this;
}

Sequence& Sequence::SetTarget(TweenTarget target) {
    SetTargetKey(std::move(target));
    return *this;
}

bool Sequence::Expired() const {
    if (Tween::Expired()) {
        return true;
    }
    // One expired child is enough to expire the whole sequence.
    return std::any_of(children_.begin(), children_.end(),
                       [](const Child& c) { return c.tween->Expired(); });
}

bool Sequence::Involves(const void* targetId) const {
    if (Tween::Involves(targetId)) {
        return true;
    }
    return std::any_of(children_.begin(), children_.end(),
                       [&](const Child& c) { return c.tween->Involves(targetId); });
}

void Sequence::Apply(float progress, bool callbacks) {
    const double length = end_;
    const double t = std::clamp(static_cast<double>(progress), 0.0, 1.0) * length;
    // Hold a reference: a callback may kill this sequence.
    auto self = shared_from_this();
    // An equal time counts as forwards, so a sequence of zero length still begins its children and
    // fires its callbacks.
    if (t >= local_) {
        const double from = local_;
        for (const Child& c : children_) {
            Tween& tw = *c.tween;
            if (t < c.start && !tw.hasBegun()) {
                continue;  // not reached yet: its start values are read later
            }
            // Time within the child, held at its ends: a child at 2 lasting 1 gets 0.5 at time 2.5
            // and 1 at time 4.
            const double at = std::clamp(t - c.start, 0.0, c.length);
            // A child already at that position is left alone, so a finished one is not applied
            // again on every update.
            if (!tw.hasBegun() || at != tw.position()) {
                tw.Seek(at, callbacks);
                // A callback inside the child may have killed this sequence; nothing after it may
                // run then.
                if (!isActive()) {
                    return;
                }
            }
        }
        local_ = t;
        if (callbacks) {
            for (std::size_t i = 0; i < calls_.size(); ++i) {
                // The start is excluded and the end included, so a callback at 1 fires on the step
                // from 0.5 to 1 and not on the next. Starting from -1 lets one at 0 fire. Within
                // one step they run in the order added, not by time.
                if (calls_[i].at > from && calls_[i].at <= t) {
                    auto fn = calls_[i].fn;
                    fn();
                    if (!isActive()) {
                        return;
                    }
                }
            }
        }
        return;
    }
    // Backwards (a yoyo leg or a rewind): undo in reverse order, silently.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Tween& tw = *it->tween;
        // A child that never began has changed nothing, so there is nothing to undo.
        if (!tw.hasBegun()) {
            continue;
        }
        const double at = std::clamp(t - it->start, 0.0, it->length);
        if (at != tw.position()) {
            tw.Seek(at, false);
        }
    }
    // Back at the start, the callbacks at time 0 fire again on the way out.
    local_ = t <= 0 ? -1 : t;
}

}  // namespace engine
