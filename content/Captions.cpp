/*
 * Keeps the short interface words in one compile-time table, English and Korean side by side, and
 * looks them up by key. A request made with a runtime first gets that game's language from
 * LanguageSelector, then goes through the same lookup as a request that names its language: find
 * the row, pick the column, copy the text out. The placeholder looks use the row search alone to
 * tell a caption key from a plain symbol. Nothing here changes at run time, so the lookups share
 * no mutable state and leave nothing behind for the next one.
 */
#include "content/Captions.h"

#include "engine/Log.h"
#include "game/shell/LanguageSelector.h"

namespace dw {
namespace {

// Every caption, one row a key. The placeholder art's names are kept short
// (a syllable or two) so they fit inside one cell.
constexpr Captions::Row kRows[] = {
    // Buttons and titles of the scenes and panels
    {"GameTitle", "DUNEWARDEN", "듄워든"},
    {"Start", "START", "시작"},
    {"Option", "Option", "옵션"},
    {"Bag", "Bag", "가방"},
    {"Options", "Options", "설정"},
    {"Music", "Music", "음악"},
    {"Sound", "Sound", "효과음"},
    {"Home", "Home", "홈"},
    {"Retry", "Retry", "다시 하기"},
    {"WatchVideo", "Watch a video", "영상 보기"},
    {"LobbyButton", "LOBBY", "로비"},
    {"Lobby", "Lobby", "로비"},
    {"Ok", "OK", "확인"},
    {"NewSkill", "New skill!", "새 스킬!"},
    {"Demo", "Demo", "데모"},
    {"DemoTitle", "Demo scene", "데모 장면"},
    {"Endless", "Endless", "무한 모드"},
    {"Stage", "Stage", "스테이지"},
    {"Lock", "Lock", "잠김"},
    {"Best", "Best", "최고"},
    // The store and its products
    {"Shop", "SHOP", "상점"},
    {"Sale", "SALE", "세일"},
    {"Buy", "Buy", "구매"},
    {"Cancel", "Cancel", "취소"},
    {"Diamonds", "diamonds", "다이아"},
    {"StoreNotReady", "The store is not ready yet. Try again soon.",
     "상점이 아직 준비되지 않았습니다. 잠시 후 다시 시도하세요."},
    {"StoreNotOffered", "This product is not on sale right now.",
     "지금은 판매하지 않는 상품입니다."},
    {"StarterPack", "Starter Pack", "스타터 팩"},
    {"NoAdsPack", "No Ads Pack", "광고 제거 팩"},
    {"GemPack1", "Gem Pack 1", "보석 팩 1"},
    {"GemPack2", "Gem Pack 2", "보석 팩 2"},
    {"RubyBag", "Ruby Bag", "루비 주머니"},
    {"EmeraldBag", "Emerald Bag", "에메랄드 주머니"},
    {"SapphireBag", "Sapphire Bag", "사파이어 주머니"},
    {"AmethystBag", "Amethyst Bag", "자수정 주머니"},
    {"OpalBag", "Opal Bag", "오팔 주머니"},
    {"Diamond2", "350 Diamonds", "다이아 350"},
    {"Diamond3", "520 Diamonds", "다이아 520"},
    {"Diamond4", "1250 Diamonds", "다이아 1250"},
    {"Diamond5", "3000 Diamonds", "다이아 3000"},
    {"Gold1Shop", "5000 Gold", "골드 5000"},
    {"Gold2Shop", "26000 Gold", "골드 26000"},
    {"Gold3Shop", "55000 Gold", "골드 55000"},
    {"GoldKey1Shop", "1 Gold Key", "황금 열쇠 1"},
    {"GoldKey2Shop", "6 Gold Keys", "황금 열쇠 6"},
    {"RelicBoxShop", "Relic Box", "유물 상자"},
    {"NoAds", "No Ads", "광고 제거"},
    {"PackTab", "Packs", "패키지"},
    {"JewerlyTab", "Jewels", "보석"},
    {"MoneyTab", "Money", "재화"},
    {"Diamond1Shop", "Free Diamonds", "무료 다이아"},
    {"JewerlyBoxShop", "Free Jewel Box", "무료 보석 상자"},
    // The maker library's screens
    {"PrivacyTitle", "Privacy Policy", "개인정보 처리방침"},
    {"Agree", "Agree", "동의"},
    {"OpenSettings", "Open settings", "설정 열기"},
    {"Privacy", "Privacy", "개인정보"},
    {"UpdateTitle", "Update required", "업데이트 필요"},
    {"UpdateText", "A new version is out. Please update the game to keep playing.",
     "새 버전이 나왔습니다. 계속 플레이하려면 게임을 업데이트하세요."},
    {"UpdateButton", "Update", "업데이트"},
    {"UpgradeShop", "Upgrade", "강화"},
    {"Upgrades", "Upgrades", "강화"},
    {"ShovelRow", "Shovel", "삽"},
    {"ArmourRow", "Armour", "갑옷"},
    {"WeaponRow", "Weapon", "무기"},
    {"AttackPetRow", "Attack pet", "공격 펫"},
    {"RedPotionRow", "Red potion", "빨간 물약"},
    {"InvincibilityRow", "Invincibility", "무적"},
    {"Locked", "locked", "잠김"},
    {"Max", "MAX", "최대"},
    {"RelicShop", "RELIC", "유물"},
    {"Relics", "RELICS", "유물"},
    {"OpenBox", "OPEN", "열기"},
    {"Idle", "Idle", "보상"},
    {"IdleReward", "Idle Reward", "방치 보상"},
    {"Collect", "Collect", "받기"},
    {"FreeKeys", "Free Keys", "무료 열쇠"},
    // The relics' short names on their placeholder pictures
    {"Hp", "Hp", "체력"},
    {"Atk", "Atk", "공격"},
    {"Spr", "Spr", "샘"},
    {"Gld", "Gld", "금"},
    {"Eva", "Eva", "회피"},
    {"Crt", "Crt", "치명"},
    {"Tm", "Tm", "시간"},
    {"Pet", "Pet", "펫"},
    {"Eye", "Eye", "시야"},
    // Marks that read the same in both languages
    {"InfoMark", "i", "i"},
    {"CloseMark", "X", "X"},
    {"RewardedVideo", "Rewarded video", "보상형 광고"},
    {"Advertisement", "Advertisement", "광고"},
    // The placeholder art's names
    {"Stone", "St", "돌"},
    {"Column", "Co", "기둥"},
    {"Ruby", "Ru", "루비"},
    {"Emerald", "Em", "에메"},
    {"Sapphire", "Sa", "사파"},
    {"Amethyst", "Am", "자수"},
    {"Opal", "Op", "오팔"},
    {"Gold", "G", "금"},
    {"BigGold", "GG", "큰금"},
    {"Diamond", "Di", "다이아"},
    {"GoldKey", "Key", "열쇠"},
    {"Box", "Box", "상자"},
    {"RewardBox", "Rw", "보상"},
    {"GoldBox", "GB", "황금"},
    {"Water", "W", "물"},
    {"MapPaper", "Map", "지도"},
    {"StonePlate", "SP", "석판"},
    {"Trap", "Tr", "함정"},
    {"FireShooter", "Fi", "불"},
    {"ArrowShooter", "Ar", "화살"},
    {"Meteor", "Me", "운석"},
    {"Mummy", "Mu", "미라"},
    {"Skeleton", "Sk", "해골"},
    {"Zombie", "Zo", "좀비"},
    {"Skull", "Su", "두개골"},
    {"Mimic", "Mi", "미믹"},
    {"Cobra", "Cb", "코브라"},
    {"Coffin", "Cf", "관"},
    {"Scorpion", "Sc", "전갈"},
    {"Golem", "Go", "골렘"},
    {"Anubis", "An", "아누비스"},
    {"Osiris", "Os", "오시리스"},
    {"Set", "Set", "세트"},
    {"Sekhmet", "Se", "세크메트"},
    {"La", "La", "라"},
    {"Hero", "H", "용사"},
    {"AttackPet", "P", "펫"},
    {"HeadShot", "HS", "급소"},
    {"Pyramid", "Pyr", "피라미드"},
    {"Camel", "Camel", "낙타"},
    {"BluePotion", "BP", "파란약"},
    {"RedPotion", "RP", "빨간약"},
    // The endless skills' pictures
    {"SkillBoost", "Bst", "가속"},
    {"SkillShovelUp", "Shv", "삽"},
    {"SkillCritical", "Crt", "치명"},
    {"SkillPenetrateShot", "Pen", "관통"},
    {"SkillInstantShot", "Ins", "즉발"},
    {"SkillEvasion", "Eva", "회피"},
    {"SkillPenetrateTShot", "PnT", "삼관통"},
    {"SkillTrapNuff", "Trp", "함정"},
    // The lobby's settings panel, its credits and the rating request
    {"Settings", "Settings", "환경 설정"},
    {"SettingsButton", "SET", "설정"},
    {"Credits", "Credits", "만든 사람들"},
    {"CreditLines", "Dunewarden\nDesign, code and art: the Dunewarden team\nPublished by Quellan",
     "듄워든\n기획, 개발, 그림: 듄워든 팀\n퍼블리셔: 퀄란"},
    {"Restore", "Restore purchases", "구매 복원"},
    {"VideoChannel", "Videos", "영상"},
    {"MakerPage", "More games", "다른 게임"},
    {"SocialPage", "Community", "커뮤니티"},
    {"RateGame", "Rate us", "평가하기"},
    {"Yes", "Yes", "예"},
    {"No", "No", "아니요"},
    {"TestScene", "Test scene", "테스트 장면"},
    // What a restore of purchases gave back ("{0}": the packs' names)
    {"RestoreDone", "Restored: {0}", "복원 완료: {0}"},
    {"RestoreNothing", "Nothing new to restore.", "새로 복원할 구매가 없습니다."},
    {"RestoreFailed", "The restore failed. Try again later.",
     "구매를 복원하지 못했습니다. 잠시 후 다시 시도하세요."},
};
}  // namespace

// The span views the constant array itself, not a copy. The array and the literals its rows point
// to last as long as the program, so a caller may keep the span or any view read from it. Rows
// come in the order they are written above.
std::span<const Captions::Row> Captions::Table() {
    return kRows;
}

// Scans the table from the top and compares whole keys, case included, so "Gold" finds its row
// while "gold" gives null. Null is an ordinary answer here and logs nothing: the placeholder looks
// call this first, so that labels such as "!" or "?" are printed as they are instead of being
// reported as missing captions. Giving such a symbol a row of its own would therefore change what
// those looks print.
const Captions::Row* Captions::Find(std::string_view key) {
    // The loop must bind by reference, because the address of the row is what gets returned; a
    // copy would be gone once the function ends. If a key were entered twice, the upper row would
    // win and the lower one would never be reached.
    for (const Row& row : kRows) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

// Picks the column only after the row is found, and returns a string of its own, so the result
// does not depend on how long the caller's key or language lives. For example, "korean" with "Bag"
// gives 가방, and "english" with the same key gives Bag.
std::string Captions::In(std::string_view language, std::string_view key) {
    const Row* row = Find(key);
    // This test has to come before the row is read below. With a key "Foo" that has no row, the
    // log gets "no caption Foo" and the caller gets "Foo", so a mistyped key shows up on the
    // screen as well as in the log, and the caller needs no error path.
    if (row == nullptr) {
        engine::Log::Error("text", "no caption " + std::string(key));
        return std::string(key);
    }
    // The comparison is exact, so "Korean" or "ko" would select the English column. Both columns
    // are views of literals, and the copy into a string happens once, after the choice.
    return std::string(language == "korean" ? row->korean : row->english);
}

// Asks for the language on each call and caches nothing here, so a text already fetched keeps its
// old language until the caller asks again. Unknown keys are handled as in the call it forwards
// to.
std::string Captions::Of(const engine::Runtime& runtime, std::string_view key) {
    return In(LanguageSelector::LanguageOf(runtime), key);
}

}  // namespace dw
