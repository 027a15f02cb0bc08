/*
 * Holds what the relics share: loading and saving the level, deriving the bonus from it, and
 * building the texts. A derived relic's Init and Upgrade can pass their base value to InitWithBase
 * and UpgradeWithBase, which keep currentLevel, isHas and effectValue in step. SetTexts has to run
 * before InfoText, which fills the bonus into the description it stored.
 */
#include "game/progression/Relic.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <system_error>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "game/progression/Saturating.h"
#include "game/progression/SavedInt.h"
#include "game/shell/LocalizationString.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"

namespace dw {

namespace {

// Pointers to members rather than strings, so the table is fixed at compile time while the text is
// read from the registered LocalizationString at each SetTexts call.
struct RelicTexts {
    std::string LocalizationString::*name;
    std::string LocalizationString::*description;
};

// Indexed by the relic's number minus one, so the order of the rows must follow the numbers.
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

Relic::Relic(int number, Grade relicGrade, int levelCap, float drawRatio)
    : grade(relicGrade), maxLevel(levelCap), getchaRatio(drawRatio), number_(number) {}

std::string Relic::LevelKey() const {
    return GameTag::PrefixedKey(GameTag::LocalKey::Relic_Level, number_);
}

float Relic::TuningValue(float BalanceManager::*field, float fallback) {
    const BalanceManager* balance = BalanceManager::instance.Get();
    return balance ? balance->*field : fallback;
}

// With base 2 and a saved level 3 the bonus is 6; with nothing saved it stays at 2, the preview of
// level one.
void Relic::InitWithBase(float base) {
    effectValue = base;
    if (const std::optional<int> level = StoredLevel()) {
        currentLevel = *level;
        isHas = true;
        effectValue = base * static_cast<float>(*level);
    }
}

// The bonus is computed and the level saved only after the raise, so both use the new level.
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
    // Without a cap the range reaches to the int limit, since -1 as an upper bound would leave no
    // valid level.
    const int top = maxLevel == -1 ? std::numeric_limits<int>::max() : maxLevel;
    const std::optional<int> level =
        LoadSavedInt(LevelKey(), SavedRange{0, top}, OutOfRange::Nearest, "relic");
    if (!level) {
        return level;
    }
    const int valid = *level;
    // Level 0 is the level of a relic never drawn: not owned.
    if (valid == 0) {
        return std::nullopt;
    }
    return valid;
}

std::string Relic::InfoText() const {
    // 32 characters are ample for the shortest form of a float: 6.0 becomes "6" and 2.5 becomes
    // "2.5".
    std::array<char, 32> digits{};
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), effectValue);
    const std::string value =
        error == std::errc() ? std::string(digits.data(), end) : std::string("0");
    constexpr std::string_view kPlaceholder = "{0}";
    std::string text;
    std::size_t from = 0;
    // The search runs over description, not over the text being built, so an inserted value is
    // never scanned again. "+{0}%" with 2.5 gives "+2.5%".
    for (std::size_t at = description.find(kPlaceholder); at != std::string::npos;
         at = description.find(kPlaceholder, from)) {
        text.append(description, from, at - from);
        text += value;
        from = at + kPlaceholder.size();
    }
    text.append(description, from, std::string::npos);
    return text;
}

void Relic::SaveLevel() const {
    engine::PlayerPrefs::SetInt(LevelKey(), currentLevel);
}

void Relic::SetTexts(std::string_view suffix) {
    const LocalizationString* texts = LocalizationString::instance.Get();
    // The number is not checked here: it must be 1 to 9.
    const RelicTexts& fields = kTexts[static_cast<std::size_t>(number_ - 1)];
    name = texts ? texts->*fields.name : std::string();
    description = texts ? texts->*fields.description : std::string();
    description += suffix;
}

}  // namespace dw
