#pragma once

#include <span>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/shell/LocalizationTextAttribute.h"

namespace dw {

// Every sentence the game shows, in the device language. The fields are
// empty until the language is loaded at boot and then keep their texts for
// the whole run; the holder lives on a kept-alive object, so readers in
// every scene go through `instance`.
class LocalizationString : public engine::Component {
public:
    // The first holder created wins (a destroyed one frees the slot).
    inline static engine::Ref<LocalizationString> instance;

    // A text field with its tag.
    struct TaggedField {
        LocalizationTextAttribute tag;
        std::string LocalizationString::*field;
    };
    static constexpr std::size_t kFieldCount = 56;
    // Every tagged field in declaration order.
    static std::span<const TaggedField> TaggedFields();

    // The description of endless passive skill idx (0 to 7); empty for any
    // other index.
    std::string GetInfinityPassiveText(int idx) const;

    void Awake() override;

    // mapNameText holds the staged maps' names in stage order separated by
    // ","; loadingInfoText the loading tips separated by "/".
    std::string tapToStartText;              // "TapToStartText"
    std::string mapNameText;                 // "MapNameText"
    std::string loadingText;                 // "LoadingText"
    std::string loadingInfoText;             // "LoadingInfoText"
    std::string resultCollectionText;        // "ResultCollectionText"
    std::string pyramidClickActionText;      // "PyramidClickActionText"
    std::string relicBoxOpenText;            // "RelicBoxOpenText"
    std::string relicBoxTypeText;            // "RelicBoxTypeText"
    std::string statUpgradeText;             // "StatUpgradeText"
    std::string statTypeText;                // "StatTypeText"
    std::string remainStonePlateCountText;   // "RemainStonePlateCountText"
    std::string inGameTutorialActionText1;   // "InGameTutorialActionText1"
    std::string inGameTutorialActionText2;   // "InGameTutorialActionText2"
    std::string inGameTutorialActionText4;   // "InGameTutorialActionText4"
    std::string inGameTutorialActionText5;   // "InGameTutorialActionText5"
    std::string inGameTutorialActionText6;   // "InGameTutorialActionText6"
    std::string inGameTutorialActionText7;   // "InGameTutorialActionText7"
    std::string inGameTutorialActionText8;   // "InGameTutorialActionText8"
    std::string inGameTutorialActionText9;   // "InGameTutorialActionText9"
    std::string inGameTutorialActionText10;  // "InGameTutorialActionText10"
    std::string goldBoxText;                 // "GoldBoxText"
    std::string relic1Name;                  // "Relic1NameText"
    std::string relic1Description;           // "Relic1DescriptionText"
    std::string relic2Name;                  // "Relic2NameText"
    std::string relic2Description;           // "Relic2DescriptionText"
    std::string relic3Name;                  // "Relic3NameText"
    std::string relic3Description;           // "Relic3DescriptionText"
    std::string relic4Name;                  // "Relic4NameText"
    std::string relic4Description;           // "Relic4DescriptionText"
    std::string relic5Name;                  // "Relic5NameText"
    std::string relic5Description;           // "Relic5DescriptionText"
    std::string relic6Name;                  // "Relic6NameText"
    std::string relic6Description;           // "Relic6DescriptionText"
    std::string relic7Name;                  // "Relic7NameText"
    std::string relic7Description;           // "Relic7DescriptionText"
    std::string relic8Name;                  // "Relic8NameText"
    std::string relic8Description;           // "Relic8DescriptionText"
    std::string relic9Name;                  // "Relic9NameText"
    std::string relic9Description;           // "Relic9DescriptionText"
    std::string infinityModeMapText;         // "InfinityModeMapText"
    std::string infinityPassive1Text;        // "InfinityPassive1Text"
    std::string infinityPassive2Text;        // "InfinityPassive2Text"
    std::string infinityPassive3Text;        // "InfinityPassive3Text"
    std::string infinityPassive4Text;        // "InfinityPassive4Text"
    std::string infinityPassive5Text;        // "InfinityPassive5Text"
    std::string infinityPassive6Text;        // "InfinityPassive6Text"
    std::string infinityPassive7Text;        // "InfinityPassive7Text"
    std::string infinityPassive8Text;        // "InfinityPassive8Text"
    std::string infinityOpenInfoText;        // "InfinityOpenInfoText"
    std::string infinityNewItemInfoText;     // "InfinityNewItemInfoText"
    std::string noAdsInfoText;               // "NoAdsInfoText"
    std::string dataWarningText;             // "DataWarningInfoText"
    std::string rateUsText;                  // "RateUsText"
    std::string goldKeyInfoText;             // "GoldKeyInfoText"
    std::string goldKeyCountInfoText;        // "GoldKeyCountInfoText"
    std::string storeTroubleText;            // "StoreTroubleInfoText" (StoreNotice)
};

}  // namespace dw
