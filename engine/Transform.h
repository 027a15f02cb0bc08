#pragma once

#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

// Position, rotation (Euler degrees) and scale of an object relative to its
// parent, and the parent/child links. Rotation about z turns the object in
// the plane; rotations about x and y only narrow it when drawn (card flips).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    // World rotation about z in degrees (sum of the chain).
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 world);
    // World scale (product of the chain).
    Vec3 lossyScale() const;

    // Maps a point from this transform's local space to world space.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    // Reparents; with worldPositionStays the world position is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* Find(std::string_view childName) const;
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();

private:
    friend class Runtime;
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    // The turn about z: mapping points through a chain of parents is most
    // of what the physics step and the drawing ask of a transform.
    mutable TurnCache turn_;
};

}  // namespace engine
