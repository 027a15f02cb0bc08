#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw::Quellan {

class AccessDataLoader;
class AndroidReferrerRequester;
class CrossPromotion;
class UUIDLoader;

// The library's start sequence: make sure the install has an identity at the
// server (asked for once, then kept), fetch the access data, report the
// install referrer in the life in which the identity first came, and hand
// the controller one result. Install and access never overlap in one pass.
class SessionLifeCycle : public engine::Component {
public:
    enum class Status {
        INIT = 0,
        UUID_SUCCESS = 1,
        UUID_FAIL = 2,
        ACCESS_SUCCESS = 3,
        ACCESS_FAIL = 4
    };
    static constexpr std::string_view kObjectName = "SessionLifeCycle";

    inline static engine::Ref<SessionLifeCycle> instance;

    engine::Ref<CrossPromotion> crossPromotion;
    engine::Ref<UUIDLoader> uuidLoader;
    engine::Ref<AccessDataLoader> accessDataLoader;
    engine::Ref<AndroidReferrerRequester> referrerRequester;

    Status state = Status::INIT;
    // Run on every assignment of `state`, in the order added.
    std::vector<std::function<void(Status)>> onStateChange;
    bool isGotUUID = false;
    bool isGotReferrer = false;

    void Start() override;

    // Runs the sequence on the registered instance; logs without one.
    static void initializeCrossPromotionSession();
    // The referrer message has arrived.
    void onGetReferrer();

    void setState(Status next);

private:
    void Run();
    void RequestAccess();
};

}  // namespace dw::Quellan
