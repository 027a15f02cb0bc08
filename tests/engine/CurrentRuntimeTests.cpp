/*
 * Checks which runtime is the current one as several are created and destroyed in different
 * orders, and that misuse stops the program. A new runtime becomes current and remembers the
 * earlier ones, so destroying it hands the role back to the latest one still alive. The unique_ptr
 * resets make the order of destruction explicit instead of leaving it to scope.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/world/Grid2D.h"

namespace {

using engine::Runtime;

// Records which runtime was current when its object was torn down.
class TeardownProbe : public engine::Component {
public:
    // Must point at a live variable before the object is torn down, since OnDisable writes through
    // it without a check.
    Runtime** seen = nullptr;
    void OnDisable() override { *seen = &Runtime::Current(); }
};

TEST(CurrentRuntime, DestroyingInCreationOrderLeavesTheLaterOneCurrentThenNone) {
    auto first = std::make_unique<Runtime>(Runtime::Options{});
    auto second = std::make_unique<Runtime>(Runtime::Options{});
    Runtime* const secondAddress = second.get();
    ASSERT_EQ(&Runtime::Current(), secondAddress);

    first.reset();
    ASSERT_TRUE(Runtime::HasCurrent());
    EXPECT_EQ(&Runtime::Current(), secondAddress);

    second.reset();
    EXPECT_FALSE(Runtime::HasCurrent()) << "the first runtime, gone, must not come back";
}

TEST(CurrentRuntime, DestroyingInReverseOrderGoesBackToTheEarlierOne) {
    auto first = std::make_unique<Runtime>(Runtime::Options{});
    auto second = std::make_unique<Runtime>(Runtime::Options{});
    second.reset();
    ASSERT_TRUE(Runtime::HasCurrent());
    EXPECT_EQ(&Runtime::Current(), first.get());
    first.reset();
    EXPECT_FALSE(Runtime::HasCurrent());
}

TEST(CurrentRuntime, AMiddleRuntimeLeavesTheChainWhole) {
    auto a = std::make_unique<Runtime>(Runtime::Options{});
    auto b = std::make_unique<Runtime>(Runtime::Options{});
    auto c = std::make_unique<Runtime>(Runtime::Options{});
    // With b gone from between them, c must fall back to a and not to the destroyed b.
    b.reset();
    EXPECT_EQ(&Runtime::Current(), c.get());
    c.reset();
    EXPECT_EQ(&Runtime::Current(), a.get());
    a.reset();
    EXPECT_FALSE(Runtime::HasCurrent());
}

TEST(CurrentRuntime, ARuntimeThatIsNotCurrentTearsDownAsItsOwn) {
    auto first = std::make_unique<Runtime>(Runtime::Options{});
    Runtime* const firstAddress = first.get();
    Runtime* seen = nullptr;
    engine::GameObject& holder = first->CreateObject("probe");
    holder.AddComponent<TeardownProbe>().seen = &seen;
    auto second = std::make_unique<Runtime>(Runtime::Options{});

    // During its own teardown the first runtime is current again, so hooks that ask for the
    // current one reach their owner; afterwards the role returns to the second.
    first.reset();
    EXPECT_EQ(seen, firstAddress);
    EXPECT_EQ(&Runtime::Current(), second.get());
}

using CurrentRuntimeDeathTest = testing::Test;

TEST_F(CurrentRuntimeDeathTest, NoCurrentRuntimeStopsTheProgram) {
    ASSERT_FALSE(Runtime::HasCurrent());
    // The call runs in a child process, so its abort leaves this test run alive, and the text is
    // matched against the child's error output.
    EXPECT_DEATH(Runtime::Current(), "no engine runtime is running");
}

TEST_F(CurrentRuntimeDeathTest, ACellOutsideTheGridStopsTheProgram) {
    dw::Grid2D<int> grid(2, 3);
    // The last valid cell of a 2 by 3 grid; the calls below step just past the first index, below
    // zero in the second, and past the last row.
    grid.At(1, 2) = 7;
    EXPECT_EQ(grid.At(1, 2), 7);
    EXPECT_DEATH(grid.At(2, 0), "grid cell out of range");
    EXPECT_DEATH(grid.At(0, -1), "grid cell out of range");
    EXPECT_DEATH(grid[2], "grid row out of range");
}

}  // namespace
