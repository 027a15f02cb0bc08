#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/Quellan/Http/HttpsClient.h"

namespace dw::Quellan {

// Receives the install referrer from the device side and reports it
// ("/v3/l", game id, identity, "r", query "referrer"); the reply is not read.
class AndroidReferrerRequester : public Http::HttpsClient {
public:
    // Run, in the order added, when a referrer message arrives.
    std::vector<std::function<void()>> onMessageReceive;
    std::string message;

    void onNativeMessageReceive(std::string_view text);
    void request();
};

}  // namespace dw::Quellan
