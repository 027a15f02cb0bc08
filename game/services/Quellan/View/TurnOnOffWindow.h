#pragma once

#include <array>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/services/Quellan/View/AdvertisingIdCheck.h"

namespace engine {
class Text;
}
namespace dw::Quellan::Tween {
class QuellanTween;
class RotateTween;
class ScaleTween;
}  // namespace dw::Quellan::Tween

namespace dw::Quellan::View {

class PrivacyPopup;

// The instruction window that waits until the player has changed the
// device's ad-tracking setting: 0 asks to turn it on, 1 to turn it off. It
// checks the setting every 0.5 s and closes (with the popup) once it
// matches.
class TurnOnOffWindow : public engine::Component {
public:
    static constexpr float kCheckSeconds = 0.5f;
    static constexpr std::array<std::string_view, 2> titleTexts{"TURN ON", "TURN OFF"};
    static constexpr std::array<std::string_view, 2> descriptionTexts{
        "You can agree or disagree on our privacy policy. You can change the status anytime if "
        "you need to change it.",
        "You can agree or disagree on our privacy policy. You can change the status anytime if "
        "you need to change it."};
    static constexpr std::array<std::string_view, 2> instructionTexts{
        "Google Setting > Ads > Disable opt out of interest based ads",
        "Google Setting > Ads > Enable opt out of interest based ads"};

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> instruction;
    engine::Ref<Tween::RotateTween> loading;
    engine::Ref<PrivacyPopup> privatyPopup;
    engine::Ref<Tween::QuellanTween> butWaitScaleTweener;
    engine::Ref<Tween::ScaleTween> scaleTweener;
    int index = 0;

    void Awake() override;

    void showTurnOnWindow();
    void showTurnOffWindow();
    bool hideOnMatch();
    void hideWindow(bool finished);
    void backToPreviousWindow();
    void checkAdvertisingId();

    bool isWaiting() const { return waiting_; }

private:
    void Show(int which);
    void OnScaleEnd();

    AdvertisingIdCheck check_;
    bool waiting_ = false;
    bool finishOnScaleEnd_ = false;
    bool scaleEndHooked_ = false;
};

}  // namespace dw::Quellan::View
