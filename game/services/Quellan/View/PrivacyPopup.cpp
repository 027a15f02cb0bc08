/*
 * Runs the consent dialogue from fetching the policy to closing. A received text opens the frame;
 * agreeing polls for the advertising id, and the result either closes the popup or brings up the
 * turn-on window. Server replies go through parseData, which renews the text or, outside the
 * consent regions, closes at once. The frame tween's end event serves opening and closing alike,
 * so flags set before each play tell OnFrameEnd what to do. Every way of closing ends in Close.
 */
#include "game/services/Quellan/View/PrivacyPopup.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/Http/QuellanHttpConfig.h"
#include "game/services/Quellan/Http/TextLoader.h"
#include "game/services/Quellan/Logger.h"
#include "game/services/Quellan/SessionLifeCycle.h"
#include "game/services/Quellan/TextTool.h"
#include "game/services/Quellan/Tween/ColorTween.h"
#include "game/services/Quellan/Tween/QuellanTween.h"
#include "game/services/Quellan/UUIDLoader.h"
#include "game/services/Quellan/View/TurnOnOffWindow.h"
#include "game/shell/ScrollToTop.h"

namespace dw::Quellan::View {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The value of `digits` hexadecimal digits at `at`, or -1.
long HexAt(std::string_view text, std::size_t at, std::size_t digits) {
    // Checked before any digit is read, so an escape cut off by the end of the text gives -1.
    if (at + digits > text.size()) {
        return -1;
    }
    long value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const int d = HexValue(text[at + i]);
        if (d < 0) {
            return -1;
        }
        value = value * 16 + d;
    }
    return value;
}

// Writes one code point as 1 to 4 bytes: 0xE9 is below 0x800 and becomes 0xC3 0xA9. The caller
// must keep surrogate halves out, as they are not checked here.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsWordChar(char c) {
    // isalnum is undefined for negative values, which a plain char may hold for bytes from 0x80
    // on.
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) != 0 || c == '_';
}

// How tall a label of this text stands: its lines (wrapped at the label's
// width, at about half the font size a character) at 1.2 font sizes each.
float TextHeight(const engine::Text& label, std::string_view text, float width) {
    const float fontSize = static_cast<float>(label.fontSize);
    // At font size 20 and width 400 a line holds 400 / 10 = 40 characters, so 100 characters
    // without a break make 1 + 100 / 40 = 3 lines, 72 high. The minimum of 1 keeps the divisor
    // below from being zero.
    const auto perLine = static_cast<std::size_t>(std::max(1.0f, width / (fontSize * 0.5f)));
    std::size_t lines = 0;
    std::size_t run = 0;
    for (const char c : text) {
        if (c == '\n') {
            lines += 1 + run / perLine;
            run = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            // UTF-8 continuation bytes are skipped by the test above, so run counts characters and
            // not bytes.
            ++run;
        }
    }
    lines += 1 + run / perLine;
    return static_cast<float>(lines) * fontSize * 1.2f;
}

}  // namespace

std::string PrivacyPopup::Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash that ends the text has no letter after it and is copied as it is.
        if (c != '\\' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const char e = text[i + 1];
        std::size_t used = 2;  // the backslash and the escape letter
        bool known = true;
        switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'f':
                out += '\f';
                break;
            case 'v':
                out += '\v';
                break;
            case 'a':
                out += '\a';
                break;
            case 'e':
                out += '\x1b';
                break;
            case 'u': {
                long cp = HexAt(text, i + 2, 4);
                if (cp < 0) {
                    known = false;
                    break;
                }
                used = 6;
                if (cp >= 0xD800 && cp <= 0xDBFF && text.substr(i + 6, 2) == "\\u") {
                    const long low = HexAt(text, i + 8, 4);
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        used = 12;
                    }
                }
                if (cp >= 0xD800 && cp <= 0xDFFF) {
                    known = false;  // a lone half of a pair stays as written
                    break;
                }
                AppendUtf8(out, static_cast<std::uint32_t>(cp));
                break;
            }
            case 'x': {
                const long v = HexAt(text, i + 2, 2);
                if (v < 0) {
                    known = false;
                    break;
                }
                used = 4;
                // The value is taken as a code point, not a raw byte, so \xE9 comes out as two
                // UTF-8 bytes.
                AppendUtf8(out, static_cast<std::uint32_t>(v));
                break;
            }
            default:
                // Letters, digits, underscores and non-ASCII bytes count as unknown escapes: \d
                // stays \d, while \. becomes a plain dot.
                if (IsWordChar(e) || static_cast<unsigned char>(e) >= 0x80) {
                    known = false;
                } else {
                    out += e;  // an escaped sign stands for itself
                }
        }
        if (!known) {
            // Only the backslash is written; the next passes copy the rest as ordinary characters.
            out += c;
            continue;
        }
        // One less than the length used, because the loop's own ++i adds the last step.
        i += used - 1;
    }
    return out;
}

void PrivacyPopup::Start() {
    // An answer given here is only applied. Unlike the one in CheckAdvertisingId, it does not go
    // on to checkTrackability.
    check_.step(runtime(), [](const auto& answer) { AdvertisingIdCheck::Apply(answer); });
    if (engine::PlayerPrefs::HasKey(PRIVACY_POLICY_VERSION)) {
        privacyPolicyVersion = engine::PlayerPrefs::GetInt(PRIVACY_POLICY_VERSION);
    }
    if (const Http::TextLoader* loader = textLoader.Get()) {
        // This default text stands until a reply brings a policy or names the version already
        // cached.
        replaceDescription(loader->readDeafultDescription());
    }
    if (TurnOnOffWindow* window = turnOnOffWindow.Get()) {
        window->transform().SetLocalScale({0, 0, 0});
    }
    hideOnFrameEnd_ = false;
}

void PrivacyPopup::showWindow() {
    // A close from a moment ago may still have its deactivation pending, which would switch off
    // the popup being reopened.
    StopRoutine("DeactivateLater");
    Http::TextLoader* loader = textLoader.Get();
    if (loader == nullptr) {
        Logger::error("TextLoader Null Reference");
        return;
    }
    loader->request([self = RefTo(this)](bool received) {
        if (PrivacyPopup* popup = self.Get()) {
            popup->onReceieveText(received);
        }
    });
}

void PrivacyPopup::onReceieveText(bool received) {
    if (!received) {
        // No policy could be shown: close for this launch without an answer,
        // so the player is asked again at the next one.
        Logger::error("Could NOT load the privacy policy; it is asked again at the next launch.");
        Close(false);
        return;
    }
    // Outside the consent regions no window opens even though the text arrived; parseData closes
    // the popup there.
    if (CrossPromotion::IsEURegion()) {
        playShowWindow();
    }
}

void PrivacyPopup::parseData(const engine::JsonValue& reply) {
    if (CrossPromotion::IsEURegion()) {
        extractDescription(reply);
    } else {
        hideSelf();
    }
}

void PrivacyPopup::extractDescription(const engine::JsonValue& reply) {
    const engine::JsonValue* versionValue =
        reply.Find(Http::QuellanHttpConfig::RES_PARAM_PRIVACY_POLICY_VERSION);
    if (versionValue == nullptr) {
        return;
    }
    int version = versionValue->AsInt();
    TextTool textTool;
    // The version already held means the text is on disk, so the reply's own text is not read.
    // With an empty or missing cache the label keeps what it shows.
    if (version == privacyPolicyVersion) {
        std::string cached;
        if (textTool.isCacheExist(PRIVACY_POLICY)) {
            cached = textTool.loadTextFromCache(PRIVACY_POLICY);
        } else {
            Logger::error("There is no cached file.");
        }
        if (!cached.empty()) {
            replaceDescription(cached);
        }
        return;
    }
    const engine::JsonValue* policy = reply.Find(PRIVACY_POLICY);
    if (policy == nullptr || !policy->IsString()) {
        return;
    }
    // Returns before the version is stored, so the same version is handled as new in the next
    // reply.
    if (policy->text.size() > kMaxPolicyBytes) {
        Logger::error("The privacy policy text is too long; the earlier text stays.");
        return;
    }
    if (policy->text.empty()) {
        // An empty policy is recorded as version 0 instead of the reply's number, and both the
        // label and the cached text stay as they were.
        version = 0;
    } else {
        replaceDescription(policy->text);
        textTool.saveText(PRIVACY_POLICY, policy->text);
    }
    // Stored after the text, since a matching version later sends extractDescription to the cache.
    engine::PlayerPrefs::SetInt(PRIVACY_POLICY_VERSION, version);
    privacyPolicyVersion = version;
}

void PrivacyPopup::replaceDescription(std::string_view text) {
    engine::Text* label = descriptionText.Get();
    if (label == nullptr) {
        return;
    }
    const std::string shown = Unescape(text.substr(0, kMaxPolicyBytes));
    label->SetText(shown);
    auto* labelRect = label->gameObject().GetComponent<engine::RectTransform>();
    if (engine::RectTransform* content = scrollMe.Get(); content != nullptr) {
        // Lines wrap at the label's width; the scroll content's width stands in when the label has
        // no RectTransform.
        const float width = labelRect != nullptr ? labelRect->sizeDelta.x : content->sizeDelta.x;
        const float height = TextHeight(*label, shown, width);
        if (labelRect != nullptr) {
            labelRect->sizeDelta.y = height;
        }
        content->sizeDelta = {content->sizeDelta.x, height + 500};
    }
}

void PrivacyPopup::playShowWindow() {
    // Drops a poll still running from an earlier agreement, which could otherwise close the window
    // being opened.
    StopChecks();
    CrossPromotion::hasAgreed = true;
    showing_ = true;
    if (!scrollBar) {
        if (engine::GameObject* f = frame.Get()) {
            if (engine::Transform* box = f->transform().Find("InnerTextBox")) {
                if (engine::Transform* bar = box->Find("Scrollbar")) {
                    if (auto* s = bar->gameObject().GetComponent<engine::Scrollbar>()) {
                        scrollBar = s->RefTo(s);
                    }
                }
            }
        }
    }
    scrollTopOnFrameEnd_ = true;
    hideOnFrameEnd_ = false;
    if (Tween::QuellanTween* f = showFrameScaleTweener.Get()) {
        // invokeHide adds the same hook; the shared flag keeps it to one, so that OnFrameEnd runs
        // once per end.
        if (!frameEndHooked_) {
            frameEndHooked_ = true;
            f->onEnd.emplace_back([self = RefTo(this)] {
                if (PrivacyPopup* popup = self.Get()) {
                    popup->OnFrameEnd();
                }
            });
        }
        f->play();
    }
    SetBlocking(true);
    if (Tween::ColorTween* bg = showBackgroundColorTweener.Get()) {
        bg->play();
    }
}

void PrivacyPopup::SetBlocking(bool on) {
    // The shade takes the touches meant for the game only while the popup
    // is seen: a request under way or a close leaves the game playable.
    if (Tween::ColorTween* bg = showBackgroundColorTweener.Get()) {
        if (engine::Graphic* shade = bg->image.Get()) {
            shade->raycastTarget = on;
        }
    }
}

void PrivacyPopup::OnFrameEnd() {
    if (scrollTopOnFrameEnd_) {
        if (engine::Scrollbar* bar = scrollBar.Get()) {
            if (auto* top = bar->gameObject().GetComponent<ScrollToTop>()) {
                top->repositionScrollbar();
            } else {
                bar->SetValue(1);
            }
        }
    }
    // The frame also shrinks for the turn-on and wait windows. There the flag is not set by those
    // calls, so the popup stays open behind them; invokeHide sets it to ask for a close.
    if (hideOnFrameEnd_) {
        hideSelf();
    }
}

void PrivacyPopup::hideWindowWithAgreement() {
    check_.stop();
    // Set before the first check, because the callback drops answers while checking_ is false.
    checking_ = true;
    CheckAdvertisingId();
    // The first check may be answered within the call, which clears checking_; the 0.1 s timer
    // starts only if it was not.
    if (checking_) {
        InvokeRepeating("checkAdvertisingId", kCheckSeconds, kCheckSeconds,
                        [this] { CheckAdvertisingId(); });
    }
}

void PrivacyPopup::CheckAdvertisingId() {
    check_.step(runtime(), [self = RefTo(this)](const auto& answer) {
        PrivacyPopup* popup = self.Get();
        if (popup == nullptr || !popup->checking_) {
            return;
        }
        AdvertisingIdCheck::Apply(answer);
        // Stops the timer before acting, so that one agreement leads to one decision.
        popup->StopChecks();
        popup->checkTrackability();
    });
}

void PrivacyPopup::StopChecks() {
    checking_ = false;
    CancelInvoke("checkAdvertisingId");
    check_.stop();
}

void PrivacyPopup::checkTrackability() {
    if (UUIDLoader::isTrackingEnabled) {
        CrossPromotion::hasAgreed = true;
        invokeHide();
        return;
    }
    // With tracking off nothing is saved or closed: the turn-on window takes the place of the
    // frame, which shrinks away.
    if (TurnOnOffWindow* window = turnOnOffWindow.Get()) {
        window->showTurnOnWindow();
    }
    if (Tween::QuellanTween* f = showFrameScaleTweener.Get()) {
        f->startDelay = 0;
        f->playReverse();
    }
}

void PrivacyPopup::invokeHide() {
    // Set before the tween plays, since hideSelf is reached through OnFrameEnd when the frame has
    // finished shrinking.
    hideOnFrameEnd_ = true;
    Tween::QuellanTween* f = showFrameScaleTweener.Get();
    // The hook is missing if the frame was never opened through playShowWindow; without it the end
    // of the tween would not close the popup.
    if (f != nullptr && !frameEndHooked_) {
        frameEndHooked_ = true;
        f->onEnd.emplace_back([self = RefTo(this)] {
            if (PrivacyPopup* popup = self.Get()) {
                popup->OnFrameEnd();
            }
        });
    }
    if (Tween::ColorTween* bg = showBackgroundColorTweener.Get()) {
        bg->startDelay = 0;
        bg->playReverse();
    }
    // With no frame tween there is no end event to wait for, so the popup closes at once.
    if (f == nullptr) {
        hideSelf();
        return;
    }
    // Clears any delay set for the opening, so the closing starts straight away.
    f->startDelay = 0;
    f->playReverse();
}

void PrivacyPopup::hideSelf() {
    Close(true);
}

// The one place where the popup shuts. Only a failed policy request passes false, which leaves the
// stored agreement untouched; hideSelf passes true.
void PrivacyPopup::Close(bool saveAnswer) {
    if (saveAnswer) {
        engine::PlayerPrefs::SetInt(CrossPromotion::PREF_AGREEMENT, 1);
    }
    StopChecks();
    showing_ = false;
    SetBlocking(false);
    if (TurnOnOffWindow* window = turnOnOffWindow.Get()) {
        window->transform().SetLocalScale({0, 0, 0});
    }
    hideOnFrameEnd_ = false;
    if (engine::GameObject* parties = thirdParties.Get(); parties && !parties->activeSelf()) {
        parties->SetActive(true);
    }
    SessionLifeCycle::initializeCrossPromotionSession();
    // A second close restarts the wait, so only one deactivation is pending at a time.
    StopRoutine("DeactivateLater");
    StartRoutine("DeactivateLater", DeactivateLater());
}

engine::Routine PrivacyPopup::DeactivateLater() {
    co_await engine::WaitForSecondsRealtime(kDeactivateSeconds);
    gameObject().SetActive(false);
}

// Swaps the frame for the wait window without closing: no answer is saved and the session is not
// started. showFrameWindow brings the frame back.
void PrivacyPopup::showWaitWindow() {
    if (engine::GameObject* wait = waitPopupGO.Get()) {
        wait->SetActive(true);
    }
    if (Tween::QuellanTween* w = showWaitFrameScaleTweener.Get()) {
        w->play();
    }
    if (Tween::QuellanTween* f = showFrameScaleTweener.Get()) {
        f->playReverse();
    }
    CrossPromotion::hasAgreed = false;
}

// Only replays the frame; hasAgreed keeps the false that showWaitWindow gave it.
void PrivacyPopup::showFrameWindow() {
    if (Tween::QuellanTween* f = showFrameScaleTweener.Get()) {
        f->play();
    }
}

}  // namespace dw::Quellan::View
