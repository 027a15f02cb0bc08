#pragma once

namespace dw {

// One endless passive skill: the best depth in metres that unlocks it and
// whether it is owned. A record of InfinityStat's table, not a component;
// owned once means owned for the rest of the app's run.
class InfinityPassiveSkill {
public:
    virtual ~InfinityPassiveSkill() = default;
    InfinityPassiveSkill(const InfinityPassiveSkill&) = delete;
    InfinityPassiveSkill& operator=(const InfinityPassiveSkill&) = delete;

    int unlockLevel() const { return unlockLevel_; }
    bool isHas() const { return isHas_; }
    void SetIsHas(bool value) { isHas_ = value; }

    // Marks the skill owned when the counter's best reaches its depth;
    // never clears it.
    virtual void SetData();

protected:
    explicit InfinityPassiveSkill(int unlockLevel) : unlockLevel_(unlockLevel) {}

private:
    int unlockLevel_;
    bool isHas_ = false;
};

}  // namespace dw
