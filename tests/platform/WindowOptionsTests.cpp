/*
 * Feeds made-up command lines to the window's option parser and checks the fields it fills, the
 * arguments it leaves to the caller and the error text. Parse plays the part of a program's
 * argument loop, and both tests judge the struct it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/WindowOptions.h"

namespace {

using platform::WindowOptions;

struct Parsed {
    WindowOptions options;
    std::vector<std::string> unknown;
    std::string error;
};

Parsed Parse(std::vector<const char*> argv) {
    // The loop starts at index 1, as it would for a real argv, so slot 0 needs a program name.
    argv.insert(argv.begin(), "dunewarden");
    Parsed p;
    for (std::size_t i = 1; i < argv.size(); ++i) {
        if (!p.options.Consume(argv, i, p.error)) {
            p.unknown.push_back(argv[i]);
        }
    }
    return p;
}

TEST(WindowOptions, ReadsItsOptionsAndLeavesTheOthers) {
    const Parsed p = Parse({"--window", "800x600", "--headless", "--screen", "1080x2340",
                            "--frames", "12", "--screenshot", "out.png"});
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.unknown, (std::vector<std::string>{"--headless"}));
    EXPECT_EQ(p.options.width, 800);
    EXPECT_EQ(p.options.height, 600);
    EXPECT_EQ(p.options.screenWidth, 1080);
    EXPECT_EQ(p.options.screenHeight, 2340);
    EXPECT_EQ(p.options.frames, 12);
    EXPECT_EQ(p.options.screenshot, "out.png");
}

TEST(WindowOptions, BadValuesAreReported) {
    for (const auto& args : std::vector<std::vector<const char*>>{{"--window", "800"},
                                                                  {"--window", "0x600"},
                                                                  {"--screen", "axb"},
                                                                  {"--frames", "-1"},
                                                                  {"--frames", "ten"},
                                                                  {"--screenshot"}}) {
        // Any non-empty error passes, whatever its wording. The size check keeps the message from
        // reading args[1] in the case that has no value.
        EXPECT_NE(Parse(args).error, "") << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
}

}  // namespace
