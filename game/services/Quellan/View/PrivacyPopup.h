#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/services/Quellan/View/AdvertisingIdCheck.h"

namespace engine {
class GameObject;
class RectTransform;
class Scrollbar;
class Text;
}  // namespace engine

namespace dw::Quellan::Http {
class TextLoader;
}
namespace dw::Quellan::Tween {
class ColorTween;
class QuellanTween;
}  // namespace dw::Quellan::Tween

namespace dw::Quellan::View {

class TurnOnOffWindow;

// The privacy policy popup that players in the consent regions answer
// before the library identifies the install. Every close starts the
// library's start sequence; the answer is saved when it was given (agreed,
// or outside the regions), never when the policy could not be fetched.
class PrivacyPopup : public engine::Component {
public:
    static constexpr std::string_view PRIVACY_POLICY_VERSION = "PrivacyPolicyVersion";
    static constexpr std::string_view PRIVACY_POLICY = "privacyPolicy";
    // Policy texts longer than this are not shown (nor cached).
    static constexpr std::size_t kMaxPolicyBytes = 256 * 1024;
    static constexpr float kCheckSeconds = 0.1f;
    static constexpr float kDeactivateSeconds = 0.5f;

    engine::Ref<Tween::ColorTween> showBackgroundColorTweener;
    engine::Ref<Tween::QuellanTween> showFrameScaleTweener;
    engine::Ref<Tween::QuellanTween> showWaitFrameScaleTweener;
    engine::Ref<engine::GameObject> waitPopupGO;
    engine::Ref<TurnOnOffWindow> turnOnOffWindow;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<Http::TextLoader> textLoader;
    engine::Ref<engine::RectTransform> scrollMe;
    engine::Ref<engine::GameObject> thirdParties;
    // The frame holding "InnerTextBox" and its "Scrollbar".
    engine::Ref<engine::GameObject> frame;
    engine::Ref<engine::Scrollbar> scrollBar;
    int privacyPolicyVersion = 0;

    void Start() override;

    void showWindow();
    void onReceieveText(bool received);
    void playShowWindow();
    void hideWindowWithAgreement();
    void checkTrackability();
    void invokeHide();
    // Closes: saves the answer, starts the library, hides after 0.5 s.
    void hideSelf();
    void showWaitWindow();
    void showFrameWindow();
    void parseData(const engine::JsonValue& reply);
    void extractDescription(const engine::JsonValue& reply);
    void replaceDescription(std::string_view text);

    // Undoes the escapes of regular expressions (\n, \t, \uXXXX, \xXX, an
    // escaped sign stands for itself). An unknown or cut escape stays as
    // written.
    static std::string Unescape(std::string_view text);

    bool isShowing() const { return showing_; }
    bool isChecking() const { return checking_; }

private:
    void Close(bool saveAnswer);
    void CheckAdvertisingId();
    void StopChecks();
    void SetBlocking(bool on);
    void OnFrameEnd();
    engine::Routine DeactivateLater();

    AdvertisingIdCheck check_;
    bool hideOnFrameEnd_ = false;
    bool scrollTopOnFrameEnd_ = false;
    bool frameEndHooked_ = false;
    bool showing_ = false;
    bool checking_ = false;
};

}  // namespace dw::Quellan::View
