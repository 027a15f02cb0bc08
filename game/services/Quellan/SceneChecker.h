#pragma once

#include "engine/Component.h"

namespace dw::Quellan {

// Remembers the scene in which the promotion was asked for and follows the
// scene loads, so a request made before the images came shows the promotion
// only if no other scene was loaded since.
class SceneChecker : public engine::Component {
public:
    int levelOfCallShow = -1;  // -1: the promotion was never asked for
    int currentLevel = -2;     // -2: no scene load seen yet

    void Start() override;

    void saveCalledShowScene() { levelOfCallShow = currentLevel; }
    bool isShowableScene() const {
        return didCalledShow() && isCurrentSceneSameWithCallingShowScene();
    }
    bool didCalledShow() const { return levelOfCallShow != -1; }
    bool isCurrentSceneSameWithCallingShowScene() const { return levelOfCallShow == currentLevel; }
};

}  // namespace dw::Quellan
