#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"

namespace dw {

// The widgets of the game scenes' options panel. Every field is scene
// data. Each image setter shows entry 0 of its sprite pair for true and
// entry 1 for false: for the sound switches true is on, for the close and
// home buttons true is held down.
class OptionUIManager : public engine::Component {
public:
    // The registered manager: the first one while none is alive.
    inline static engine::Ref<OptionUIManager> instance;

    engine::Ref<engine::GameObject> optionPanel;
    engine::Ref<engine::Image> closeButtonImage;
    engine::Ref<engine::Image> homeButtonImage;
    engine::Ref<engine::Image> bgmButtonImage;
    engine::Ref<engine::Image> esmButtonImage;
    std::array<std::string, 2> closeButtonSprites;
    std::array<std::string, 2> homeButtonSprites;
    std::array<std::string, 2> bgmButtonSprites;
    std::array<std::string, 2> esmButtonSprites;

    void SetCloseOptionButtonImage(bool isOn);
    void SetHomeButtonImage(bool isOn);
    void SetBgmButtonImage(bool isOn);
    void SetEsmButtonImage(bool isOn);
    void ShowOptionPanel(bool value);

    // Registers when none is and hides the panel. It must come before the
    // OptionManager, which sets the switch images when it is created.
    void Awake() override;

private:
    static void SetLook(const engine::Ref<engine::Image>& image,
                        const std::array<std::string, 2>& sprites, bool isOn);
};

}  // namespace dw
