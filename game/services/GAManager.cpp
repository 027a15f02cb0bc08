/*
 * Turns moments of play into analytics events. The SendMessage methods choose a category, an
 * action and a label, building numbered labels with Join and Quoted, and all of them pass through
 * Send. Send fetches the service through Sdk and logs the event, or drops it with a warning when
 * there is no service.
 */
#include "game/services/GAManager.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"

namespace dw {
namespace {

// These texts reach the service as they stand, leading underscore included, so changing one
// changes how its events are named there.
constexpr std::string_view kGame = "Game";
constexpr std::string_view kAds = "_ADS";
constexpr std::string_view kTutorial = "_Tutorial";
constexpr std::string_view kStage = "_Stage";
constexpr std::string_view kCharacter = "_Character";
constexpr std::string_view kRelic = "_Relic";
constexpr std::string_view kRv = "_RV";

// Copies the view into an owned string and appends to it: "_Gacha" with Quoted(10) gives
// _Gacha"10".
std::string Join(std::string_view head, const std::string& tail) {
    std::string text(head);
    text += tail;
    return text;
}

}  // namespace

std::string GAManager::Quoted(int number) {
    // Appended in place: GCC 12's optimiser warns (falsely) about overlap on
    // a literal + temporary string.
    std::string text(1, '"');
    text += std::to_string(number);
    text += '"';
    return text;
}

void GAManager::Awake() {
    engine::singleton::ClaimNewest(instance_, *this);
}

void GAManager::Start() {
    // With no service the session is skipped silently; the warning comes from Send, once for each
    // dropped event.
    if (engine::AnalyticsSdk* sdk = Sdk()) {
        sdk->StartSession();
    }
}

// Keeps the runtime's service once found. A null result is not kept, so events sent too early are
// lost but later ones can still go out.
engine::AnalyticsSdk* GAManager::Sdk() {
    if (analytics == nullptr) {
        analytics = runtime().GetSystem<engine::AnalyticsSdk>();
    }
    return analytics;
}

void GAManager::Send(std::string_view category, std::string_view action, std::string_view label) {
    if (engine::AnalyticsSdk* sdk = Sdk()) {
        sdk->LogEvent(category, action, label, 1);
    } else {
        engine::Log::Warning("analytics", "no analytics service; event dropped");
    }
}

void GAManager::SendMessage_Tutorial_Start() {
    Send(kGame, kTutorial, "_Start");
}

void GAManager::SendMessage_Tutorial_Ing(int num) {
    Send(kGame, kTutorial, Join("_Check", Quoted(num)));
}

void GAManager::SendMessage_Tutorial_End() {
    Send(kGame, kTutorial, "_End");
}

void GAManager::SendMessage_Stage_PyramidClear(int stageNum) {
    Send(kGame, kStage, Join("_PyramidClear", Quoted(stageNum)));
}

void GAManager::SendMessage_Stage_PyramidTry(int stageNum, int tryNum) {
    // Stage 3 and try 2 give _Pyramid"3"_Try"2"; both numbers share one label because the event's
    // value is fixed at 1.
    Send(kGame, kStage, Join("_Pyramid", Quoted(stageNum) + "_Try" + Quoted(tryNum)));
}

void GAManager::SendMessage_Shovel_Upgrade(int lv) {
    Send(kGame, kCharacter, Join("_ShovelLv", Quoted(lv)));
}

void GAManager::SendMessage_Weapon_Upgrade(int lv) {
    Send(kGame, kCharacter, Join("_WeaponLv", Quoted(lv)));
}

void GAManager::SendMessage_Hp_Upgrade(int lv) {
    // Hp levels go out under _AmorLv: level 4 gives _AmorLv"4".
    Send(kGame, kCharacter, Join("_AmorLv", Quoted(lv)));
}

void GAManager::SendMessage_AttackPet_Upgrade(int lv) {
    Send(kGame, kCharacter, Join("_AttackPetLv", Quoted(lv)));
}

void GAManager::SendMessage_RedPotion_Upgrade(int lv) {
    Send(kGame, kCharacter, Join("_RedPotionLv", Quoted(lv)));
}

void GAManager::SendMessage_BluePotion_Upgrade(int lv) {
    Send(kGame, kCharacter, Join("_BluePotionLv", Quoted(lv)));
}

void GAManager::SendMessage_Relic_Gacha(int count) {
    Send(kGame, kRelic, Join("_Gacha", Quoted(count)));
}

// The rewarded video events share one category and action, so the label alone tells the offers
// apart. Here a moreValue of 3 gives _Result*"3", the star being plain text.
void GAManager::SendMessage_ResultRv(int moreValue) {
    Send(kAds, kRv, Join("_Result*", Quoted(moreValue)));
}

void GAManager::SendMessage_GemBoxRv() {
    Send(kAds, kRv, "_GemBox");
}

void GAManager::SendMessage_DiamondRv() {
    Send(kAds, kRv, "_Diamond");
}

void GAManager::SendMessage_GoldKeyRv() {
    Send(kAds, kRv, "_GoldKey");
}

}  // namespace dw
