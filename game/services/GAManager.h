#pragma once

#include <string>
#include <string_view>

#include "engine/AnalyticsSdk.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw {

// Turns the game's analytics moments into events of the analytics service:
// a category, an action, a label and the value 1. Labels that carry a number
// write it between double-quote characters ("_Check" "2" gives _Check"2").
class GAManager : public engine::Component {
public:
    // The analytics manager created last; every new one takes over.
    static GAManager* Instance() { return instance_.Get(); }

    // The analytics service; when the scene sets none, the runtime's one.
    engine::AnalyticsSdk* analytics = nullptr;

    void SendMessage_Tutorial_Start();
    void SendMessage_Tutorial_Ing(int num);
    void SendMessage_Tutorial_End();
    void SendMessage_Stage_PyramidClear(int stageNum);
    void SendMessage_Stage_PyramidTry(int stageNum, int tryNum);
    void SendMessage_Shovel_Upgrade(int lv);
    void SendMessage_Weapon_Upgrade(int lv);
    void SendMessage_Hp_Upgrade(int lv);
    void SendMessage_AttackPet_Upgrade(int lv);
    void SendMessage_RedPotion_Upgrade(int lv);
    void SendMessage_BluePotion_Upgrade(int lv);
    void SendMessage_Relic_Gacha(int count);
    void SendMessage_ResultRv(int moreValue);
    void SendMessage_GemBoxRv();
    void SendMessage_DiamondRv();
    void SendMessage_GoldKeyRv();

    // A number between two double-quote characters: Quoted(2) is "2" with
    // its quotes.
    static std::string Quoted(int number);

    void Awake() override;
    void Start() override;

private:
    void Send(std::string_view category, std::string_view action, std::string_view label);
    engine::AnalyticsSdk* Sdk();

    inline static engine::Ref<GAManager> instance_;
};

}  // namespace dw
