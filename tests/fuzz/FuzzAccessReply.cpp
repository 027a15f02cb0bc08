// Fuzz target: the library server's access-data reply. The input is the
// reply's body; the library runs its start sequence against it (the JSON
// reader, the access data's reader, the promotion's pictures and views, the
// badge list's cache, the pacing and the force-update rule) and the driver
// dumps the result. Whatever the body, the run ends with the data inside
// its caps and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "game/services/Quellan/Badge/BadgePoolCacher.h"
#include "game/services/Quellan/Interstitial.h"
#include "tests/fuzz/LibraryRig.h"
#include "tests/fuzz/QuietLog.h"

namespace {

using namespace dw::Quellan;

// An install identified before and the policy answered: the first frame
// starts the library, whose first request asks for the access data.
constexpr const char* kUuid = "a1b2c3d4-0000-4000-8000-00000000beef";

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    fuzz::Replies replies;
    replies.access.assign(reinterpret_cast<const char*>(data), size);
    fuzz::LibraryRig rig(std::move(replies), "US", false);
    engine::PlayerPrefs::SetString(UUIDLoader::PREF_UUID, kUuid);
    engine::PlayerPrefs::SetInt(CrossPromotion::PREF_AGREEMENT, 1);
    rig.Build();
    // The start, the access reply, the pictures and the showing (its
    // tweens last well under two seconds).
    rig.RunFrames(150);

    Check(PromotionData::badgePool.size() <= PromotionData::kMaxBadgePool);
    if (const auto& rule = PromotionData::forceUpdate) {
        const engine::JsonValue* isUpdate = rule->Find("isUpdate");
        Check(rule->IsObject() && isUpdate != nullptr && isUpdate->IsBool());
    }
    if (engine::GameObject* o = rig.runtime().Find(Interstitial::kObjectName)) {
        if (const auto* pacing = o->GetComponent<Interstitial>()) {
            Check(pacing->interval >= Interstitial::NOT_SHOW);
        }
    }
    // The badge list as the next launch without access data reads it.
    Badge::BadgePoolCacher::save(PromotionData::badgePool);
    Check(Badge::BadgePoolCacher::load().size() == PromotionData::badgePool.size());
    rig.Dump();
    return 0;
}
