#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw {

// The sprite sets of the hero's parts and the attack pet's parts, one entry
// per ten levels, kept for the whole run of the app so the lobby's stat shop
// and the game scenes dress the hero alike. Sprites are sprite names.
class PlayerDecoManager : public engine::Component {
public:
    inline static engine::Ref<PlayerDecoManager> instance;

    // Scene data: at least 10 entries each.
    std::vector<std::string> heads = std::vector<std::string>(10);
    std::vector<std::string> bodys = std::vector<std::string>(10);
    std::vector<std::string> rightLegs = std::vector<std::string>(10);
    std::vector<std::string> leftLegs = std::vector<std::string>(10);
    std::vector<std::string> shovels = std::vector<std::string>(10);
    std::vector<std::string> weapons = std::vector<std::string>(10);
    // Scene data: at least 6 entries each.
    std::vector<std::string> attackPetHeads = std::vector<std::string>(6);
    std::vector<std::string> attackPetBodys = std::vector<std::string>(6);
    std::vector<std::string> attackPetTails = std::vector<std::string>(6);
    std::vector<std::string> attackPetRightWings = std::vector<std::string>(6);
    std::vector<std::string> attackPetLeftWings = std::vector<std::string>(6);

    // Eight sprites in GameTag::Body order; the front and back shovel share
    // one, and so do the two weapons.
    std::vector<std::string> GetAllSprite(int hpLv, int strengthLv, int powerLv) const;
    // Five sprites in GameTag::AttackPet order (Head to LeftWing).
    std::vector<std::string> GetAllAttackPetSprite(int attackPetLv) const;

    // Registers and keeps the object across loads, or destroys this copy's
    // object when another is registered.
    void SetSingleton();

    void Awake() override;
};

}  // namespace dw
