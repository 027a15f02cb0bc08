#pragma once

#include <memory>

namespace engine {

// A weak handle to an engine-owned object or component. It tests as missing
// once the target's destruction has taken effect (the engine releases its
// owning pointer in the end-of-frame sweep), so a stale handle is detected
// instead of dereferenced. Works for any base or interface of the target.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : raw_(p.get()), life_(p) {}
    template <class U>
    Ref(const Ref<U>& other) : raw_(other.Get()), life_(other.life()) {}

    // The target, or nullptr once it was destroyed.
    T* Get() const { return life_.expired() ? nullptr : raw_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        raw_ = nullptr;
        life_.reset();
    }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return Get() == o.Get();
    }
    bool operator==(const T* p) const { return Get() == p; }

    const std::weak_ptr<void>& life() const { return life_; }

private:
    template <class U>
    friend class Ref;
    T* raw_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
