#pragma once

#include <string_view>

#include "engine/Component.h"

namespace dw::Quellan {

// The pace of the end-of-run interstitials: one may show once `interval`
// seconds of real time passed since the last one (or since start-up); -1
// shows none, 0 every time. The server's interval is kept across launches.
class Interstitial : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "Interstitial";
    static constexpr int NOT_SHOW = -1;
    static constexpr int EVERYTIME = 0;
    static constexpr std::string_view PREF_LAST_INTERVAL_FROM_SERVER = "quellanLastInterval";

    int interval = 111;
    float lastShowTimeSec = 0;

    void Awake() override;

    int Interval() const { return interval; }
    // Values below -1 are refused (logged); others are kept and saved.
    void setInterval(int value);
    bool isShowable() const;
    void stampLastShowTime();
    bool isTimeToShow() const;
};

}  // namespace dw::Quellan
