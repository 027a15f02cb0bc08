#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dw {

class BalanceManager;

// One of the nine permanent relics: a record owned by RelicStat's table, not
// a scene component. The level is saved under "Relic_Level" followed by the
// relic's number (1 to 9); isHas and effectValue follow from it. Levels only
// grow. Readers test isHas before using effectValue.
class Relic {
public:
    enum class Grade { Normal, Unique };

    virtual ~Relic() = default;
    Relic(const Relic&) = delete;
    Relic& operator=(const Relic&) = delete;

    std::string name;
    Grade grade = Grade::Normal;
    // The level cap; -1 for none.
    int maxLevel = -1;
    // 0 while not owned.
    int currentLevel = 0;
    // The bonus at the current level, read as a number out of 100 (for
    // LargeSight the level itself). Before the first level it shows the
    // one-level value, so the shop can preview it.
    float effectValue = 0;
    bool isHas = false;
    // The info text's format, {0} standing for effectValue.
    std::string description;
    // Weight in the relic-box draw; the nine add up to 100.
    float getchaRatio = 0;

    // One level up, saved at once; false (and nothing changes) at the cap.
    virtual bool Upgrade() = 0;
    // Loads the saved level and computes effectValue. Without a saved level
    // the level and ownership keep what they hold.
    virtual void Init() = 0;
    // Fills name and description from the display texts.
    virtual void SetData() = 0;

    // The info text: description with every {0} standing for effectValue in
    // its shortest decimal form, whatever the host's locale. Only that
    // placeholder is replaced, so any other brace prints as itself.
    std::string InfoText() const;

    // 1 to 9: the table index plus one, the number in the save key.
    int number() const { return number_; }
    // "Relic_Level" followed by number().
    std::string LevelKey() const;

    // A relic's base value from the registered tuning values, or fallback
    // (the value a scene that sets none has) when none is registered.
    static float TuningValue(float BalanceManager::*field, float fallback);

protected:
    Relic(int number, Grade relicGrade, int levelCap, float drawRatio);

    // Init and Upgrade of the relics whose bonus is base x level.
    void InitWithBase(float base);
    bool UpgradeWithBase(float base);
    // currentLevel + 1, held at the int limit.
    void RaiseLevel();

    // The stored level, or nothing when the relic was never drawn. A level
    // below 0 or above the cap (a damaged save) is logged and read as the
    // nearest level there can be; level 0 reads as never drawn.
    std::optional<int> StoredLevel() const;
    void SaveLevel() const;
    bool AtCap() const { return maxLevel != -1 && currentLevel >= maxLevel; }
    // name and description from the texts of this relic's number, the
    // description followed by suffix.
    void SetTexts(std::string_view suffix);

private:
    int number_;
};

}  // namespace dw
