// Fuzz target: the library server's privacy policy reply. The input is the
// reply's body; in a consent region the popup asks for the policy with a
// version and a cached text already stored, reads the reply (the version
// rule, the cache, the unescaping of the text it shows), is agreed to, and
// the driver dumps it. Whatever the body, the stored version is the one the
// popup holds, the text shown stays inside its cap, and nothing crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "game/services/Quellan/TextTool.h"
#include "game/services/Quellan/View/PrivacyPopup.h"
#include "tests/fuzz/LibraryRig.h"
#include "tests/fuzz/QuietLog.h"

namespace {

using namespace dw::Quellan;
using View::PrivacyPopup;

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    // The escapes alone, on text no JSON reader has seen.
    Check(PrivacyPopup::Unescape(body).size() <= body.size());

    fuzz::Replies replies;
    replies.privacy = std::string(body);
    fuzz::LibraryRig rig(std::move(replies), "DE", true);
    // Version 2 was shown before and its text is in the cache.
    engine::PlayerPrefs::SetInt(PrivacyPopup::PRIVACY_POLICY_VERSION, 2);
    TextTool().saveText(PrivacyPopup::PRIVACY_POLICY, "Cached policy\\nsecond line");
    rig.Build();
    rig.RunFrames(60);

    PrivacyPopup* popup = rig.runtime().FindObjectOfType<PrivacyPopup>(true);
    Check(popup != nullptr);
    Check(engine::PlayerPrefs::GetInt(PrivacyPopup::PRIVACY_POLICY_VERSION, -1) ==
          popup->privacyPolicyVersion);
    if (const engine::Text* label = popup->descriptionText.Get()) {
        Check(label->text().size() <= PrivacyPopup::kMaxPolicyBytes);
    }
    rig.Dump();
    if (popup->isShowing()) {
        popup->hideWindowWithAgreement();
        rig.RunFrames(60);
    }
    rig.Dump();
    return 0;
}
