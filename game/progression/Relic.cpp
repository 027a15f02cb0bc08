#include "game/progression/Relic.h"

#include <array>

#include "engine/PlayerPrefs.h"
#include "game/progression/Saturating.h"
#include "game/progression/SavedInt.h"
#include "game/shell/LocalizationString.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"

namespace dw {

namespace {

struct RelicTexts {
    std::string LocalizationString::*name;
    std::string LocalizationString::*description;
};

constexpr std::array<RelicTexts, 9> kTexts{{
    {&LocalizationString::relic1Name, &LocalizationString::relic1Description},
    {&LocalizationString::relic2Name, &LocalizationString::relic2Description},
    {&LocalizationString::relic3Name, &LocalizationString::relic3Description},
    {&LocalizationString::relic4Name, &LocalizationString::relic4Description},
    {&LocalizationString::relic5Name, &LocalizationString::relic5Description},
    {&LocalizationString::relic6Name, &LocalizationString::relic6Description},
    {&LocalizationString::relic7Name, &LocalizationString::relic7Description},
    {&LocalizationString::relic8Name, &LocalizationString::relic8Description},
    {&LocalizationString::relic9Name, &LocalizationString::relic9Description},
}};

}  // namespace

Relic::Relic(int number, Grade grade, int maxLevel, float getchaRatio)
    : grade(grade), maxLevel(maxLevel), getchaRatio(getchaRatio), number_(number) {}

std::string Relic::LevelKey() const {
    return GameTag::PrefixedKey(GameTag::LocalKey::Relic_Level, number_);
}

float Relic::TuningValue(float BalanceManager::*field, float fallback) {
    const BalanceManager* balance = BalanceManager::instance.Get();
    return balance ? balance->*field : fallback;
}

void Relic::InitWithBase(float base) {
    effectValue = base;
    if (const std::optional<int> level = StoredLevel()) {
        currentLevel = *level;
        isHas = true;
        effectValue = base * static_cast<float>(*level);
    }
}

bool Relic::UpgradeWithBase(float base) {
    if (AtCap()) {
        return false;
    }
    RaiseLevel();
    effectValue = base * static_cast<float>(currentLevel);
    SaveLevel();
    isHas = true;
    return true;
}

void Relic::RaiseLevel() {
    currentLevel = SaturatingAdd(currentLevel, 1);
}

std::optional<int> Relic::StoredLevel() const {
    // A level above the cap is taken as it is (the upgrade refuses it); a
    // level below 0 is no level.
    return LoadSavedInt(LevelKey(), SavedRange::AtLeast(0), OutOfRange::Ignore, "relic");
}

void Relic::SaveLevel() const {
    engine::PlayerPrefs::SetInt(LevelKey(), currentLevel);
}

void Relic::SetTexts(std::string_view suffix) {
    const LocalizationString* texts = LocalizationString::instance.Get();
    const RelicTexts& fields = kTexts[static_cast<std::size_t>(number_ - 1)];
    name = texts ? texts->*fields.name : std::string();
    description = texts ? texts->*fields.description : std::string();
    description += suffix;
}

}  // namespace dw
