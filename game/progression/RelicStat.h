#pragma once

#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/progression/Relic.h"
#include "game/world/GameTag.h"

namespace dw {

// The relic holder: the one table of the nine relics and the number of
// unopened relic boxes, both kept for the whole run of the app. Each
// RelicStat created reloads them from the store, the tuning values and the
// display texts, so BalanceManager and LocalizationString must be registered
// (and the texts loaded) before one is created.
class RelicStat : public engine::Component {
public:
    using Table = std::array<std::unique_ptr<Relic>, 9>;

    // The first one created while none is alive.
    inline static engine::Ref<RelicStat> instance;
    // Unopened relic boxes ("RelicBoxCount"); no floor.
    inline static int relicBoxCount = 0;

    // The table in GameTag::RelicType order, made at first use and never
    // replaced.
    static Table& relics();
    static Relic& Get(GameTag::RelicType type);
    // Puts the table and the box count back to how a fresh app run finds
    // them (nothing owned, nothing loaded); the store is not touched.
    static void ResetForNewRun();

    // Every relic's Init then SetData, in index order, then the box count.
    void Init();
    // relics[idx].Upgrade(); false for an index outside the table.
    bool Upgrade(int idx);
    int GetRelicTypeCount() const;
    // Add or take boxes and store the count at once.
    void PlusRelicBoxCount();
    void PlusRelicBoxCount(int value);
    void MinusRelicBoxCount();

    void Awake() override;
};

}  // namespace dw
