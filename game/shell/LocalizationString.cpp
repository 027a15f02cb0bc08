/*
 * Holds the table that ties each text id to a member of LocalizationString, and the lookups built
 * on it. The language loader walks TaggedFields and writes through the member pointers, so this
 * table alone decides which entries of the resource reach a field. Readers then take the texts
 * from the registered instance, either directly or, for the endless passives, by index.
 */
#include "game/shell/LocalizationString.h"

#include <array>

#include "engine/Singleton.h"

namespace dw {

namespace {

// Each row pairs an id with a pointer to member, so one table serves whichever holder it is
// applied to. The row count must equal kFieldCount: a surplus row does not compile, while a
// missing one leaves a trailing entry with an empty tag and a null member pointer. Ids and member
// names are not always alike, for example "Relic1NameText" fills relic1Name and
// "DataWarningInfoText" fills dataWarningText, so an id must be taken from here and not derived
// from the member. The tutorial texts go from 2 to 4; there is no number 3.
constexpr std::array<LocalizationString::TaggedField, LocalizationString::kFieldCount> kFields{{
    {{"TapToStartText"}, &LocalizationString::tapToStartText},
    {{"MapNameText"}, &LocalizationString::mapNameText},
    {{"LoadingText"}, &LocalizationString::loadingText},
    {{"LoadingInfoText"}, &LocalizationString::loadingInfoText},
    {{"ResultCollectionText"}, &LocalizationString::resultCollectionText},
    {{"PyramidClickActionText"}, &LocalizationString::pyramidClickActionText},
    {{"RelicBoxOpenText"}, &LocalizationString::relicBoxOpenText},
    {{"RelicBoxTypeText"}, &LocalizationString::relicBoxTypeText},
    {{"StatUpgradeText"}, &LocalizationString::statUpgradeText},
    {{"StatTypeText"}, &LocalizationString::statTypeText},
    {{"RemainStonePlateCountText"}, &LocalizationString::remainStonePlateCountText},
    {{"InGameTutorialActionText1"}, &LocalizationString::inGameTutorialActionText1},
    {{"InGameTutorialActionText2"}, &LocalizationString::inGameTutorialActionText2},
    {{"InGameTutorialActionText4"}, &LocalizationString::inGameTutorialActionText4},
    {{"InGameTutorialActionText5"}, &LocalizationString::inGameTutorialActionText5},
    {{"InGameTutorialActionText6"}, &LocalizationString::inGameTutorialActionText6},
    {{"InGameTutorialActionText7"}, &LocalizationString::inGameTutorialActionText7},
    {{"InGameTutorialActionText8"}, &LocalizationString::inGameTutorialActionText8},
    {{"InGameTutorialActionText9"}, &LocalizationString::inGameTutorialActionText9},
    {{"InGameTutorialActionText10"}, &LocalizationString::inGameTutorialActionText10},
    {{"GoldBoxText"}, &LocalizationString::goldBoxText},
    {{"Relic1NameText"}, &LocalizationString::relic1Name},
    {{"Relic1DescriptionText"}, &LocalizationString::relic1Description},
    {{"Relic2NameText"}, &LocalizationString::relic2Name},
    {{"Relic2DescriptionText"}, &LocalizationString::relic2Description},
    {{"Relic3NameText"}, &LocalizationString::relic3Name},
    {{"Relic3DescriptionText"}, &LocalizationString::relic3Description},
    {{"Relic4NameText"}, &LocalizationString::relic4Name},
    {{"Relic4DescriptionText"}, &LocalizationString::relic4Description},
    {{"Relic5NameText"}, &LocalizationString::relic5Name},
    {{"Relic5DescriptionText"}, &LocalizationString::relic5Description},
    {{"Relic6NameText"}, &LocalizationString::relic6Name},
    {{"Relic6DescriptionText"}, &LocalizationString::relic6Description},
    {{"Relic7NameText"}, &LocalizationString::relic7Name},
    {{"Relic7DescriptionText"}, &LocalizationString::relic7Description},
    {{"Relic8NameText"}, &LocalizationString::relic8Name},
    {{"Relic8DescriptionText"}, &LocalizationString::relic8Description},
    {{"Relic9NameText"}, &LocalizationString::relic9Name},
    {{"Relic9DescriptionText"}, &LocalizationString::relic9Description},
    {{"InfinityModeMapText"}, &LocalizationString::infinityModeMapText},
    {{"InfinityPassive1Text"}, &LocalizationString::infinityPassive1Text},
    {{"InfinityPassive2Text"}, &LocalizationString::infinityPassive2Text},
    {{"InfinityPassive3Text"}, &LocalizationString::infinityPassive3Text},
    {{"InfinityPassive4Text"}, &LocalizationString::infinityPassive4Text},
    {{"InfinityPassive5Text"}, &LocalizationString::infinityPassive5Text},
    {{"InfinityPassive6Text"}, &LocalizationString::infinityPassive6Text},
    {{"InfinityPassive7Text"}, &LocalizationString::infinityPassive7Text},
    {{"InfinityPassive8Text"}, &LocalizationString::infinityPassive8Text},
    {{"InfinityOpenInfoText"}, &LocalizationString::infinityOpenInfoText},
    {{"InfinityNewItemInfoText"}, &LocalizationString::infinityNewItemInfoText},
    {{"NoAdsInfoText"}, &LocalizationString::noAdsInfoText},
    {{"DataWarningInfoText"}, &LocalizationString::dataWarningText},
    {{"RateUsText"}, &LocalizationString::rateUsText},
    {{"GoldKeyInfoText"}, &LocalizationString::goldKeyInfoText},
    {{"GoldKeyCountInfoText"}, &LocalizationString::goldKeyCountInfoText},
    {{"StoreTroubleInfoText"}, &LocalizationString::storeTroubleText},
}};

}  // namespace

std::span<const LocalizationString::TaggedField> LocalizationString::TaggedFields() {
    // The span views a constant with static storage, so it stays valid for the whole run and
    // callers may keep it.
    return kFields;
}

// The index counts from 0 while the members count from 1, so idx 2 returns infinityPassive3Text.
// The result is a copy and does not follow a later language load. An empty result can mean a bad
// index or a text that has not been loaded.
std::string LocalizationString::GetInfinityPassiveText(int idx) const {
    switch (idx) {
        case 0:
            return infinityPassive1Text;
        case 1:
            return infinityPassive2Text;
        case 2:
            return infinityPassive3Text;
        case 3:
            return infinityPassive4Text;
        case 4:
            return infinityPassive5Text;
        case 5:
            return infinityPassive6Text;
        case 6:
            return infinityPassive7Text;
        case 7:
            return infinityPassive8Text;
        // Negative indexes and those from 8 up end here, so callers get an empty text instead of
        // an error.
        default:
            return {};
    }
}

void LocalizationString::Awake() {
    // Claiming the slot is what lets the language loader find this holder, so it must happen
    // before the loader runs.
    engine::singleton::ClaimFirst(instance, *this);
}

}  // namespace dw
