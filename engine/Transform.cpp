/*
 * Maps points between an object's own space and the world by walking up the parent chain
 * recursively, and keeps the parent and child links consistent. Only local values are stored, so a
 * world getter computes its answer at each call and a world setter converts back through the
 * parent. A moved parent therefore carries its children along with no update step.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {
namespace {

// Scales, then turns, then shifts. With scale 2, a 90 degree turn and offset (5, 0), the point (1,
// 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 Apply(Vec3 p, Vec3 scale, float c, float s, Vec3 offset) {
    const float sx = p.x * scale.x;
    const float sy = p.y * scale.y;
    return {offset.x + sx * c - sy * s, offset.y + sx * s + sy * c, offset.z + p.z * scale.z};
}

}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
    const TurnCache::Turn turn = turn_.Of(localEuler_.z * kDeg2Rad);
    const Vec3 inParent = Apply(local, localScale_, turn.c, turn.s, localPosition_);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint in reverse order, outermost parent first: shift back, turn by the
    // negative angle, divide by the scale.
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vec3 d = inParent - localPosition_;
    const float rad = -localEuler_.z * kDeg2Rad;
    const float c = std::cos(rad);
    const float s = std::sin(rad);
    const float rx = d.x * c - d.y * s;
    const float ry = d.x * s + d.y * c;
    // An axis scaled to zero has no inverse, so it yields 0 instead of an infinity or NaN.
    auto div = [](float v, float by) { return by == 0 ? 0.0f : v / by; };
    return {div(rx, localScale_.x), div(ry, localScale_.y), div(d.z, localScale_.z)};
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vec3 Transform::eulerAngles() const {
    return parent_ ? parent_->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::SetEulerAngles(Vec3 world) {
    localEuler_ = parent_ ? world - parent_->eulerAngles() : world;
}

Vec3 Transform::lossyScale() const {
    if (!parent_) {
        return localScale_;
    }
    const Vec3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) {
        return;
    }
    // World values must be read before the link changes, since both are computed through parent_.
    // The local scale is left alone, so the world scale follows the new parent.
    const Vec3 world = position();
    const Vec3 worldEuler = eulerAngles();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(world);
        SetEulerAngles(worldEuler);
    }
    owner_.OnParentChanged();
}

Transform* Transform::Find(std::string_view childName) const {
    // Looks at direct children only; the first match in sibling order wins.
    for (Transform* c : children_) {
        if (c->gameObject().name == childName) {
            return c;
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        return 0;
    }
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsLastSibling() {
    if (parent_) {
        auto& s = parent_->children_;
        // Removing first keeps a child listed once.
        s.erase(std::remove(s.begin(), s.end(), this), s.end());
        s.push_back(this);
    }
}

void Transform::SetAsFirstSibling() {
    if (parent_) {
        auto& s = parent_->children_;
        s.erase(std::remove(s.begin(), s.end(), this), s.end());
        s.insert(s.begin(), this);
    }
}

}  // namespace engine
