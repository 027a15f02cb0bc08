#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace dw {

// The widgets of the lobby's stage-selection panel. Every field is scene
// data. Each sprite pair holds a button's "on" look (entry 0) and its "off"
// look (entry 1); the scene switches a button off while it is held down.
class MapSelectionUIManager : public engine::Component {
public:
    // The registered manager: the first one while none is alive.
    inline static engine::Ref<MapSelectionUIManager> instance;
    // The six map names in the device language, cut from the display text
    // the first time the panel names a stage and kept for the run.
    inline static std::vector<std::string> mapNameList;

    engine::Ref<engine::GameObject> mapSelectionPanel;
    engine::Ref<engine::Text> stageName;
    engine::Ref<engine::Image> preButtonImage;
    engine::Ref<engine::Image> nextButtonImage;
    std::array<std::string, 2> arrowButtonSprites;
    engine::Ref<engine::Image> quitButtonImage;
    std::array<std::string, 2> quitButtonSprites;
    engine::Ref<engine::Image> startButtonImage;
    std::array<std::string, 2> startButtonSprites;
    // One plate group per stage, by stage; a group's children are that
    // stage's plate icons in order.
    std::vector<engine::Ref<engine::GameObject>> stonePlates =
        std::vector<engine::Ref<engine::GameObject>>(2);
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Button> startButton;

    void ShowMapSelectionPanel(bool value);
    void SetLockMode(bool isLockMode);
    void SetMapName(int stage);
    // Shows the group of that stage with its first stonePlateCount icons
    // lit; every other group is hidden.
    void SetStonePlateImage(int stage, int stonePlateCount);
    void ShowNextButton(bool value);
    void ShowPreButton(bool value);
    void SetQuitButtonImage(bool isOn);
    void SetStartButtonImage(bool isOn);
    void SetNextButtonImage(bool isOn);
    void SetPreButtonImage(bool isOn);

    // Registers, hides the panel and every plate group.
    void Awake() override;

private:
    static void SetShown(const engine::Ref<engine::Image>& image, bool value);
    static void SetLook(const engine::Ref<engine::Image>& image,
                        const std::array<std::string, 2>& sprites, bool isOn);
};

}  // namespace dw
