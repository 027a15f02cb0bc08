#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dw {

// The vocabulary every subsystem shares. The numbers index tables and fill
// the grid; the names are stored and matched as text (save keys, pool keys,
// object tags, sorting layers), so both are part of the saved and scene
// data and must never be renumbered or respelt.
class GameTag {
public:
    GameTag() = delete;

    // A step or facing direction. Rows grow downward, so Up is the row above.
    enum class Direction : std::int32_t {
        Left,
        Right,
        Up,
        Down,
        LeftDown,
        RightDown,
        LeftUp,
        RightUp
    };

    // The kind of a grid unit; 0 to 42 double as the code of a grid cell.
    // 40 to 42 are cells without an object; 43 to 51 never stand in a cell
    // and only name what a broken unit gives.
    enum class UnitType : std::int32_t {
        Mummy,
        Cobra,
        Skeleton,
        Zombie,
        Skull,
        Mimic,
        Coffin,
        Scorpion,
        Golem,
        Anubis,
        Osiris,
        Set,
        Sekhmet,
        La,
        RewardBox,
        Box,
        Water,
        MapPaper,
        StonePlate,
        EmptyMapPaper,
        EmptyStonePlate,
        EmptyWater,
        GoldBox,
        Soil,
        Column,
        Stone,
        Trap,
        TopFireShooter,
        BottomFireShooter,
        LeftFireShooter,
        RightFireShooter,
        TopArrowShooter,
        BottomArrowShooter,
        LeftArrowShooter,
        RightArrowShooter,
        RubyOre,
        EmeraldOre,
        SapphireOre,
        AmethystOre,
        OpalOre,
        Empty,
        Player,
        SoilEmpty,
        Gold,
        BigGold,
        Diamond,
        Ruby,
        Emerald,
        Sapphire,
        Amethyst,
        Opal,
        GoldKey,
    };

    // Object tags of grid objects, and the class of a cell for the hero's
    // step. None is never a tag: a cell off the map or without an object.
    enum class InGameObjectType : std::int32_t { Empty, Monster, Item, Soil, NoBreak, None };

    // Save keys: the name of a value is its key in the preference store.
    // Relic_Level and MapPaperBools are prefixes (see PrefixedKey); Hp and
    // Power name nothing stored.
    enum class LocalKey : std::int32_t {
        Hp,
        Power,
        TotalGold,
        TotalDiamond,
        TotalRuby,
        TotalEmerald,
        TotalSapphire,
        TotalAmethyst,
        TotalOpal,
        TimeRewardRuby,
        TimeRewardEmerald,
        TimeRewardSapphire,
        TimeRewardAmethyst,
        TimeRewardOpal,
        TimeRewardGold,
        Stage,
        StonePlateCount,
        PlayerPowerLv,
        PlayerHealthLv,
        PlayerStrengthLv,
        PlayerRedPotionLv,
        PlayerMatchlessLv,
        AttackPetLv,
        IsBgmOn,
        IsEsmOn,
        RelicBoxCount,
        Relic_Level,
        MapPaperBools,
        LastRewardGettingTime,
        PreNow,
        Tutorial,
        GoldKeyCount,
        RemainGoldKeyAdCount,
        JewerlyBoxAdCount,
        Diamond1AdCount,
        PreAdRewardTime,
        jewerlyBoxNextTime,
        diamondNextTime,
        goldKeyNextTime,
        InfinityScore,
        InfinitySlot,
        InfinityFirstUnlock,
        NoAds,
        RelicGotchaCount,
        PyramidTryCount,
        rvWatchCount,
        FraudCheck,
        StarterPackBuy,
        NoAdsPackBuy,
    };

    // Count is the number of kinds, used to size the wallet's tables.
    enum class Money : std::int32_t { Gold, Diamond, Count };
    enum class Jewerly : std::int32_t { Ruby, Emerald, Sapphire, Amethyst, Opal, Count };

    // Rows of the stat shop.
    enum class UpgradeType : std::int32_t { Strength, Hp, Power, AttackPet, RedPotion, Matchless };

    // Order of the relic table; the relic number is the value plus one.
    enum class RelicType : std::int32_t {
        MaxHpRising,
        PowerUp,
        WaterSpring,
        GoldEarning,
        Evasion,
        Critical,
        TimeReward,
        HealPet,
        LargeSight,
    };

    // Order of the endless mode's passive skills.
    enum class InfSkillType : std::int32_t {
        Boost,
        ShovelUp,
        Critical,
        PenetrateShot,
        InstantShot,
        Evasion,
        PenetrateTShot,
        TrapNuff,
    };

    // Store products, in the order of the store purchase service.
    enum class InApp : std::int32_t {
        StarterPack,
        NoAdsPack,
        GemPack1,
        GemPack2,
        RubyBag,
        EmeraldBag,
        SapphireBag,
        AmethystBag,
        OpalBag,
        Diamond2,
        Diamond3,
        Diamond4,
        Diamond5,
        SaleGemPack1,
        SaleGemPack2,
        SaleRubyBag,
        SaleEmeraldBag,
        SaleSapphireBag,
        SaleAmethystBag,
        SaleOpalBag,
        SaleDiamond2,
        SaleDiamond3,
        SaleDiamond4,
        SaleDiamond5,
    };

    // Sorting-layer and object-layer names.
    enum class Layer : std::int32_t {
        Default,
        UnderUI,
        UnderUI2,
        UI,
        OnUI,
        TutorialPanel,
        OnTutorialPanel,
    };

    // The hero's sprite parts.
    enum class Body : std::int32_t {
        Head,
        Body,
        RightLeg,
        LeftLeg,
        Shovel,
        BackShovel,
        Weapon,
        BackWeapon
    };

    // The attack pet's sprite parts, then the pool keys of its bullets.
    enum class AttackPet : std::int32_t {
        Head,
        Body,
        Tail,
        RightWing,
        LeftWing,
        AttackPetBullet,
        AttackPetBulletHitEffect,
    };

    // Pool keys of the hero's hit effects.
    enum class PlayerSubEffect : std::int32_t { Slash, HeadShot };

    enum class ButtonAction : std::int32_t { On, Off };

    // The declared name of a value, exactly as spelt above. A number outside
    // the enumeration (a cast from bad data) has the empty name.
    static std::string_view Name(Direction value) noexcept;
    static std::string_view Name(UnitType value) noexcept;
    static std::string_view Name(InGameObjectType value) noexcept;
    static std::string_view Name(LocalKey value) noexcept;
    static std::string_view Name(Money value) noexcept;
    static std::string_view Name(Jewerly value) noexcept;
    static std::string_view Name(UpgradeType value) noexcept;
    static std::string_view Name(RelicType value) noexcept;
    static std::string_view Name(InfSkillType value) noexcept;
    static std::string_view Name(InApp value) noexcept;
    static std::string_view Name(Layer value) noexcept;
    static std::string_view Name(Body value) noexcept;
    static std::string_view Name(AttackPet value) noexcept;
    static std::string_view Name(PlayerSubEffect value) noexcept;
    static std::string_view Name(ButtonAction value) noexcept;

    // Number of declared values of an enumeration (Count members included).
    template <class E>
    static constexpr int ValueCount() noexcept;

    // A prefix key followed by a number with nothing between, the "{0}{1}"
    // form of the relic levels and the map-paper flags: PrefixedKey(
    // LocalKey::Relic_Level, 9) is "Relic_Level9".
    static std::string PrefixedKey(LocalKey prefix, int number);
};

template <>
constexpr int GameTag::ValueCount<GameTag::Direction>() noexcept {
    return 8;
}
template <>
constexpr int GameTag::ValueCount<GameTag::UnitType>() noexcept {
    return 52;
}
template <>
constexpr int GameTag::ValueCount<GameTag::InGameObjectType>() noexcept {
    return 6;
}
template <>
constexpr int GameTag::ValueCount<GameTag::LocalKey>() noexcept {
    return 49;
}
template <>
constexpr int GameTag::ValueCount<GameTag::Money>() noexcept {
    return 3;
}
template <>
constexpr int GameTag::ValueCount<GameTag::Jewerly>() noexcept {
    return 6;
}
template <>
constexpr int GameTag::ValueCount<GameTag::UpgradeType>() noexcept {
    return 6;
}
template <>
constexpr int GameTag::ValueCount<GameTag::RelicType>() noexcept {
    return 9;
}
template <>
constexpr int GameTag::ValueCount<GameTag::InfSkillType>() noexcept {
    return 8;
}
template <>
constexpr int GameTag::ValueCount<GameTag::InApp>() noexcept {
    return 24;
}
template <>
constexpr int GameTag::ValueCount<GameTag::Layer>() noexcept {
    return 7;
}
template <>
constexpr int GameTag::ValueCount<GameTag::Body>() noexcept {
    return 8;
}
template <>
constexpr int GameTag::ValueCount<GameTag::AttackPet>() noexcept {
    return 7;
}
template <>
constexpr int GameTag::ValueCount<GameTag::PlayerSubEffect>() noexcept {
    return 2;
}
template <>
constexpr int GameTag::ValueCount<GameTag::ButtonAction>() noexcept {
    return 2;
}

// How one step in a direction changes the column (dx) and the row (dy).
// Rows grow downward, so Up is dy = -1. A value outside the enumeration
// (bad data) is no step at all.
struct DirectionOffset {
    int dx = 0;
    int dy = 0;
};

constexpr DirectionOffset OffsetOf(GameTag::Direction dir) noexcept {
    using Dir = GameTag::Direction;
    switch (dir) {
        case Dir::Left:
            return {-1, 0};
        case Dir::Right:
            return {1, 0};
        case Dir::Up:
            return {0, -1};
        case Dir::Down:
            return {0, 1};
        case Dir::LeftDown:
            return {-1, 1};
        case Dir::RightDown:
            return {1, 1};
        case Dir::LeftUp:
            return {-1, -1};
        case Dir::RightUp:
            return {1, -1};
    }
    return {};
}

}  // namespace dw
