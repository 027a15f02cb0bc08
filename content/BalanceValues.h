#pragma once

namespace dw {

class BalanceManager;

// The game's tuning values: what the scene sets on the app-long
// BalanceManager over the code's defaults.
class BalanceValues {
public:
    BalanceValues() = delete;

    // Fills every value the code leaves to the scene (the arrays, the hero's
    // base power and strength and the endless skills); the defaults the
    // code gives are left as they are.
    static void Apply(BalanceManager& balance);
};

}  // namespace dw
