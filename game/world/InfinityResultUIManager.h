#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace dw {

// The widgets of the endless result panel: the run's metres counted up,
// the best metres and the way back to the lobby. Every widget is scene
// data. The lobby button shows lobyButtonSprites entry 0 while held down
// and entry 1 otherwise.
class InfinityResultUIManager : public engine::Component {
public:
    // Physics steps' worth the count-up's fraction moves on per pass.
    static constexpr float kCountSpeed = 5;

    // The registered manager: the first one while none is alive.
    inline static engine::Ref<InfinityResultUIManager> instance;

    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::Image> lobyButtonImage;
    std::array<std::string, 2> lobyButtonSprites;
    engine::Ref<engine::Text> currentScoreText;
    engine::Ref<engine::Text> bestScoreText;

    bool IsResultPanelOpened() const;
    void ShowResultPanel(bool value);
    // Counts the run's metres up from `start` to `current` ("DoScoreCount").
    void SetCurrentScoreText(int start, int current);
    // "{score}m", at once.
    void SetBestScoreText(int score);
    void SetLobyButtonSprite(bool isOn);

    // The count-up on currentScoreText, started by name; on real time, so
    // it runs while the game is paused.
    engine::Routine DoScoreCount(int start, int next);

    // Registers when none is.
    void Awake() override;
};

}  // namespace dw
