#pragma once

#include <array>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/Transform.h"

namespace dw {

// Pools the twenty purchase effects and plays one per grant: icons of the
// bought goods fly to the currency panels, or a picture rises; one second
// later the shop's seven currency labels count from the totals before the
// purchase to the new ones.
class BuyEffectManager : public engine::Component {
public:
    // Each value's name is its effect's pool key.
    enum class Type {
        StarterPack,
        NoAdsPack,
        RelicBox,
        GoldKey,
        GoldKeyBundle,
        JewerlyPack1,
        JewerlyPack2,
        RubyBundle,
        EmeraldBundle,
        SapphireBundle,
        AmethystBundle,
        OpalBundle,
        Diamond1,
        Diamond2,
        Diamond3,
        Diamond4,
        Diamond5,
        Gold,
        GoldBundle,
        GoldBox,
    };
    static constexpr int kTypes = 20;
    static constexpr int kCopies = 2;
    static constexpr float kCountDelaySeconds = 1;
    static std::string_view NameOf(Type type);

    // The first one while none is alive.
    inline static engine::Ref<BuyEffectManager> instance;

    // Scene data: the effect templates by Type, and the panels the icons
    // fly to.
    std::array<engine::Template, kTypes> effectPrefabs;
    engine::Ref<engine::Transform> goldPanelTr;
    engine::Ref<engine::Transform> diamondPanelTr;
    engine::Ref<engine::Transform> rubyPanelTr;
    engine::Ref<engine::Transform> emeraldPanelTr;
    engine::Ref<engine::Transform> sapphirePanelTr;
    engine::Ref<engine::Transform> amethystPanelTr;
    engine::Ref<engine::Transform> opalPanelTr;

    engine::Ref<engine::Transform> GetGoldPanelTransform() const { return goldPanelTr; }
    engine::Ref<engine::Transform> GetDiamondPanelTransform() const { return diamondPanelTr; }
    engine::Ref<engine::Transform> GetRubyPanelTransform() const { return rubyPanelTr; }
    engine::Ref<engine::Transform> GetEmeraldPanelTransform() const { return emeraldPanelTr; }
    engine::Ref<engine::Transform> GetSapphirePanelTransform() const { return sapphirePanelTr; }
    engine::Ref<engine::Transform> GetAmethystPanelTransform() const { return amethystPanelTr; }
    engine::Ref<engine::Transform> GetOpalPanelTransform() const { return opalPanelTr; }

    // Plays the effect and starts the count-up. Call it before the wallet
    // changes: the count-up starts from the totals at this moment.
    void DoEffect(Type type);
    engine::Routine ShowTheMoneySwag();

    // Registers when none is and makes the twenty pools.
    void Awake() override;
};

}  // namespace dw
