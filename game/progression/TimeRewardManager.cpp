/*
 * Builds up gold and jewels over real time, both while the lobby is closed and while it runs, and
 * hands them to the wallet on request. Awake loads the saved dates and counters, pays the time
 * since preNow in one sum and starts Timer, which then reads the clock every second, adds further
 * payments and unlocks collection. The panel's two label routines only read the playTime that
 * Timer refreshes. Payments move preNow up to the clock, so the next load does not pay the same
 * stretch again.
 */
#include "game/progression/TimeRewardManager.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "game/progression/Inventory.h"
#include "game/progression/RelicStat.h"
#include "game/progression/Saturating.h"
#include "game/progression/SavedInt.h"
#include "game/progression/TimeRewardUIManager.h"
#include "game/progression/TopPanelMoneyManager.h"
#include "game/shell/EsmPlayer.h"
#include "game/shell/PopUpPanelEffect.h"
#include "game/world/GameTag.h"

namespace dw {
namespace {

constexpr std::string_view kChannel = "timereward";
constexpr int kJewelKinds = 5;
// Opal is never drawn: the draw is among the first four kinds.
constexpr int kDrawnKinds = 4;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kLiveDays = 3;
constexpr double kTimerSeconds = 1;

std::string_view KeyOf(GameTag::LocalKey key) {
    return GameTag::Name(key);
}

// Finds a jewel's key by its offset from the ruby key, so the five jewel keys have to follow one
// another in LocalKey in the order of GameTag::Jewerly.
std::string_view JewelKey(int jewel) {
    return GameTag::Name(static_cast<GameTag::LocalKey>(
        static_cast<int>(GameTag::LocalKey::TimeRewardRuby) + jewel));
}

// Read afresh for each payment, so a relic upgrade counts from the next one on. A negative level
// is raised to 0, which pays nothing.
int Level() {
    return std::max(0, RelicStat::Get(GameTag::RelicType::TimeReward).currentLevel);
}

// base + count x level, held at the 32-bit limit (count and level are never
// negative).
int AddScaled(int base, std::int64_t count, int level) {
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    if (count <= 0 || level <= 0) {
        return base;
    }
    // Dividing the room left, instead of multiplying first, keeps count x level from overflowing.
    // With base 2,147,483,000 and level 100 the room is 647: a count of 6 gives 2,147,483,600 and
    // a count of 7 returns the limit.
    const std::int64_t room = kMax - base;
    if (count > room / level) {
        return static_cast<int>(kMax);
    }
    return static_cast<int>(base + count * level);
}

// The stored counter, 0 when absent; a value of another type or below 0 is
// logged and read as 0.
int LoadCounter(std::string_view key) {
    return LoadSavedInt(key, SavedRange::AtLeast(0), OutOfRange::Nearest, 0, kChannel);
}

// Whole seconds of a span, and its parts as a clock shows them.
struct SpanParts {
    // 93,784 seconds read as 1 day, 2 hours, 3 minutes and 4 seconds. The smaller parts wrap
    // around, so only totalSeconds and days() tell how long a span is.
    std::int64_t totalSeconds;
    int seconds() const { return static_cast<int>(totalSeconds % kSecondsPerMinute); }
    int minutes() const {
        return static_cast<int>(totalSeconds / kSecondsPerMinute % kSecondsPerMinute);
    }
    int hours() const { return static_cast<int>(totalSeconds / kSecondsPerHour % 24); }
    std::int64_t days() const { return totalSeconds / kSecondsPerDay; }
};

SpanParts PartsOf(TimeSpan span) {
    return {span.count() / kTicksPerSecond};
}

// Uniform bits from the engine's random source, so seeded and scripted runs
// repeat.
struct EngineBits {
    using result_type = std::uint32_t;
    // The standard distribution relies on min() and max() being the true range of the draw below,
    // which is 0 to 2^30 - 1 because Range leaves out its upper bound.
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return (result_type{1} << 30) - 1; }
    result_type operator()() const {
        return static_cast<result_type>(engine::Random::Range(0, 1 << 30));
    }
};

}  // namespace

void TimeRewardManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    engine::PlayerPrefs::Transaction transaction;
    // The order matters: the catch-up needs the dates and adds to counters that must already be
    // loaded. Timer starts only after the commit, so it works on paid-up values.
    InitTimeData();
    InitRewardData();
    CalculateSleepReward();
    transaction.Commit();
    StartRoutine("Timer", Timer());
}

SavedDate TimeRewardManager::ReadTimestamp(std::string_view key, SavedDate defaultValue) {
    return SavedDate::Load(key).date.value_or(defaultValue);
}

void TimeRewardManager::WriteTimestamp(std::string_view key, SavedDate time) {
    time.Save(key);
}

void TimeRewardManager::InitTimeData() {
    // One clock reading serves the whole set-up, so a date filled in below equals now and a first
    // start pays for a span of 0.
    now = SavedDate::Now();
    for (const GameTag::LocalKey key :
         {GameTag::LocalKey::LastRewardGettingTime, GameTag::LocalKey::PreNow}) {
        const StoredDate stored = SavedDate::Load(KeyOf(key));
        std::optional<SavedDate> date = stored.date;
        if (!date) {
            if (stored.damaged) {
                engine::Log::Warning(kChannel, "saved \"" + std::string(KeyOf(key)) +
                                                   "\" is no date; counted as never saved");
            }
            date = now;
            WriteTimestamp(KeyOf(key), now);
        }
        (key == GameTag::LocalKey::PreNow ? preNow : lastRewardGettingTime) = *date;
    }
    // Left alone, a date ahead of the clock would make playTime negative and lengthen the hour's
    // wait. A preNow ahead of the clock is handled by CalculateSleepReward.
    if (lastRewardGettingTime > now) {
        engine::Log::Warning(kChannel, "the last collection lies ahead of the clock; moved to now");
        lastRewardGettingTime = now;
        WriteTimestamp(KeyOf(GameTag::LocalKey::LastRewardGettingTime), now);
    }
}

void TimeRewardManager::InitRewardData() {
    for (int j = 0; j < kJewelKinds; ++j) {
        rewardJewelry[static_cast<std::size_t>(j)] = LoadCounter(JewelKey(j));
    }
    rewardGold = LoadCounter(KeyOf(GameTag::LocalKey::TimeRewardGold));
}

void TimeRewardManager::CalculateSleepReward() {
    // A clock set back gives a span of 0: nothing is paid and the paid-up
    // time moves back to now.
    const TimeSpan span = now > preNow ? now - preNow : TimeSpan(0);
    // At level 3, 7,530 seconds away hold 125 whole minutes and 2 whole hours: 375 gold and two
    // draws of 3 jewels each.
    const SpanParts parts = PartsOf(span);
    const int level = Level();
    rewardGold = AddScaled(rewardGold, parts.totalSeconds / kSecondsPerMinute, level);
    engine::PlayerPrefs::SetInt(KeyOf(GameTag::LocalKey::TimeRewardGold), rewardGold);
    PayJewelDraws(parts.totalSeconds / kSecondsPerHour, level);
    preNow = now;
    WriteTimestamp(KeyOf(GameTag::LocalKey::PreNow), preNow);
}

void TimeRewardManager::PayJewelDraws(std::int64_t count, int level) {
    if (count <= 0) {
        return;
    }
    std::array<std::int64_t, kDrawnKinds> draws{};
    if (count <= kSingleDraws) {
        for (std::int64_t i = 0; i < count; ++i) {
            ++draws[static_cast<std::size_t>(engine::Random::Range(0, kDrawnKinds))];
        }
    } else {
        // The counts of `count` even draws among four kinds: each kind takes
        // its binomial share of the draws the earlier kinds left.
        EngineBits bits;
        std::int64_t left = count;
        // The chances are 1/4, 1/3 and 1/2 of what is left, and the last kind takes the rest, so
        // the four counts add up to count. If 25 of 100 draws go to the first kind, the second
        // takes a third of the other 75 on average.
        for (int kind = 0; kind + 1 < kDrawnKinds && left > 0; ++kind) {
            std::binomial_distribution<std::int64_t> share(left, 1.0 / (kDrawnKinds - kind));
            draws[static_cast<std::size_t>(kind)] = share(bits);
            left -= draws[static_cast<std::size_t>(kind)];
        }
        draws[kDrawnKinds - 1] = left;
    }
    for (int j = 0; j < kDrawnKinds; ++j) {
        const std::int64_t drawn = draws[static_cast<std::size_t>(j)];
        if (drawn == 0) {
            continue;
        }
        int& counter = rewardJewelry[static_cast<std::size_t>(j)];
        counter = AddScaled(counter, drawn, level);
        engine::PlayerPrefs::SetInt(JewelKey(j), counter);
    }
}

void TimeRewardManager::ReadClock() {
    now = SavedDate::Now();
    // The clock can also be set back while the lobby runs; after this step the subtraction below
    // gives 0, not a negative span.
    if (lastRewardGettingTime > now) {
        lastRewardGettingTime = now;
        WriteTimestamp(KeyOf(GameTag::LocalKey::LastRewardGettingTime), now);
    }
    playTime = now - lastRewardGettingTime;
}

engine::Routine TimeRewardManager::Timer() {
    ReadClock();
    // The starting minute and hour count as already seen, so the first pass of the loop adds
    // nothing unless one of them changes in between.
    int previousMinute = PartsOf(playTime).minutes();
    int previousHour = PartsOf(playTime).hours();
    while (true) {
        ReadClock();
        const SpanParts parts = PartsOf(playTime);
        TimeRewardUIManager* ui = TimeRewardUIManager::instance.Get();
        // Repeated on each pass once an hour is up, so a UI that appears later is unlocked too.
        // isPossible is set even without one.
        if (parts.totalSeconds >= kSecondsPerHour) {
            if (ui != nullptr) {
                ui->ShowLockImage(false);
                ui->ShowNoticeSign(true);
                ui->ShowRemainTimeText(false);
            }
            isPossible = true;
        }
        // Three full days after the last collection the counters stop growing, while the step
        // above still keeps collection open.
        if (playTime < TimeSpan(kLiveDays * kSecondsPerDay * kTicksPerSecond)) {
            // minutes() wraps at 60, so the test is for a change and not for a larger value: going
            // from 59 to 0 counts too.
            if (parts.minutes() != previousMinute) {
                const int next = AddScaled(rewardGold, 1, Level());
                if (ui != nullptr) {
                    ui->SetMoneyTextWithAnim(rewardGold, next, GameTag::Money::Gold);
                }
                rewardGold = next;
                engine::PlayerPrefs::SetInt(KeyOf(GameTag::LocalKey::TimeRewardGold), rewardGold);
                previousMinute = parts.minutes();
                preNow = now;
                WriteTimestamp(KeyOf(GameTag::LocalKey::PreNow), preNow);
            }
            if (parts.hours() != previousHour) {
                const int j = engine::Random::Range(0, kDrawnKinds);
                int& counter = rewardJewelry[static_cast<std::size_t>(j)];
                const int next = AddScaled(counter, 1, Level());
                if (ui != nullptr) {
                    ui->SetJewelryTextWithAnim(counter, next, static_cast<GameTag::Jewerly>(j));
                }
                counter = next;
                engine::PlayerPrefs::SetInt(JewelKey(j), counter);
                previousHour = parts.hours();
                preNow = now;
                WriteTimestamp(KeyOf(GameTag::LocalKey::PreNow), preNow);
            }
        }
        co_await engine::WaitForSeconds{kTimerSeconds};
    }
}

void TimeRewardManager::OpenTimeRewardPanel() {
    TimeRewardUIManager* ui = TimeRewardUIManager::instance.Get();
    if (ui != nullptr) {
        ui->ShowTimeRewardPanel(true);
        ui->SetRewardGoldInfoText(Level());
        ui->SetRewardJewerlyInfoText(Level());
        ui->SetMoneyTextWithAnim(0, rewardGold, GameTag::Money::Gold);
        for (int j = 0; j < kJewelKinds; ++j) {
            ui->SetJewelryTextWithAnim(0, rewardJewelry[static_cast<std::size_t>(j)],
                                       static_cast<GameTag::Jewerly>(j));
        }
    }
    // Both routines loop until CloseTimeRewardPanel stops them by name, so the names in the two
    // methods have to match.
    StartRoutine("ShowRemainTime", ShowRemainTime());
    StartRoutine("ShowPlayTime", ShowPlayTime());
    if (EsmPlayer* sounds = EsmPlayer::instance.Get()) {
        sounds->DoPopUpSound();
    }
}

engine::Routine TimeRewardManager::ShowRemainTime() {
    while (true) {
        const SpanParts parts = PartsOf(playTime);
        TimeRewardUIManager* ui = TimeRewardUIManager::instance.Get();
        if (ui != nullptr && parts.totalSeconds < kSecondsPerHour) {
            // Below the hour both parts lie between 0 and 59, so neither difference is negative. A
            // playTime of 12:34 shows 47:25, and 59:59 shows 00:00.
            ui->SetRemainTime(59 - parts.minutes(), 59 - parts.seconds());
        }
        co_await engine::WaitForSeconds{kTimerSeconds};
    }
}

engine::Routine TimeRewardManager::ShowPlayTime() {
    while (true) {
        const SpanParts parts = PartsOf(playTime);
        TimeRewardUIManager* ui = TimeRewardUIManager::instance.Get();
        // Refreshes up to 2 days 23:59:59; after that the label is left as it is.
        if (ui != nullptr && parts.days() <= kLiveDays - 1) {
            ui->SetPlayTime(static_cast<int>(parts.days()), parts.hours(), parts.minutes(),
                            parts.seconds());
        }
        co_await engine::WaitForSeconds{kTimerSeconds};
    }
}

void TimeRewardManager::CloseTimeRewardPanel() {
    StopRoutine("ShowRemainTime");
    StopRoutine("ShowPlayTime");
    if (PopUpPanelEffect* effect = popUpPanelEffect.Get()) {
        effect->DoCloseAnim();
    } else if (TimeRewardUIManager* ui = TimeRewardUIManager::instance.Get()) {
        ui->ShowTimeRewardPanel(false);
    }
    if (EsmPlayer* sounds = EsmPlayer::instance.Get()) {
        sounds->DoPopUpXSound();
    }
}

void TimeRewardManager::OnClickGetButton() {
    EsmPlayer* sounds = EsmPlayer::instance.Get();
    if (!isPossible) {
        if (sounds != nullptr) {
            sounds->LockedButtonClick();
        }
        return;
    }
    Inventory* wallet = Inventory::instance.Get();
    // Checked before anything changes: isPossible and the counters stay as they were, so a later
    // click can still collect.
    if (wallet == nullptr) {
        engine::Log::Error(kChannel, "no wallet in the scene; the reward stays to be collected");
        return;
    }
    TimeRewardUIManager* ui = TimeRewardUIManager::instance.Get();
    // Cleared ahead of the payment, so another click takes the locked branch until Timer finds an
    // hour passed since the new collection date.
    isPossible = false;
    if (ui != nullptr) {
        ui->ShowNoticeSign(false);
        ui->ShowLockImage(true);
    }
    if (TopPanelMoneyManager* top = TopPanelMoneyManager::instance.Get()) {
        // Must be read before PlusGold, because the top panel is given the total without the
        // reward first and the total with it second.
        const int gold = Inventory::totalMoney[static_cast<std::size_t>(GameTag::Money::Gold)];
        top->RefreshTopPanelGold(gold, SaturatingAdd(gold, rewardGold));
    }
    // The payment and the emptied counters are saved together.
    engine::PlayerPrefs::Transaction transaction;
    // Each counter is paid out, then used as the start of its count-down, and only then set to 0;
    // clearing it sooner would pay nothing.
    wallet->PlusGold(rewardGold);
    if (ui != nullptr) {
        ui->SetMoneyTextWithAnim(rewardGold, 0, GameTag::Money::Gold);
    }
    rewardGold = 0;
    engine::PlayerPrefs::SetInt(KeyOf(GameTag::LocalKey::TimeRewardGold), 0);
    for (int j = 0; j < kJewelKinds; ++j) {
        int& counter = rewardJewelry[static_cast<std::size_t>(j)];
        wallet->PlusJewerly(counter, static_cast<GameTag::Jewerly>(j));
        if (ui != nullptr) {
            ui->SetJewelryTextWithAnim(counter, 0, static_cast<GameTag::Jewerly>(j));
        }
        counter = 0;
        engine::PlayerPrefs::SetInt(JewelKey(j), 0);
    }
    // now is the timer's last reading, so both dates get the same moment. playTime keeps its old
    // value until Timer reads the clock again.
    preNow = now;
    WriteTimestamp(KeyOf(GameTag::LocalKey::PreNow), preNow);
    lastRewardGettingTime = now;
    WriteTimestamp(KeyOf(GameTag::LocalKey::LastRewardGettingTime), lastRewardGettingTime);
    transaction.Commit();
    if (ui != nullptr) {
        ui->ShowRemainTimeText(true);
    }
    if (sounds != nullptr) {
        sounds->buttonClick();
    }
}

void TimeRewardManager::ChangeGetButton(bool isOn) {
    if (TimeRewardUIManager* ui = TimeRewardUIManager::instance.Get()) {
        ui->SetSelectButtonImage(isOn);
    }
}

void TimeRewardManager::ChangeQuitButton(bool isOn) {
    if (TimeRewardUIManager* ui = TimeRewardUIManager::instance.Get()) {
        ui->SetQuitButtonImage(isOn);
    }
}

}  // namespace dw
