#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "content/Captions.h"
#include "tests/app/BinaryRun.h"

namespace {

using dw::Captions;

// The words on the screen as the dump gives them: each active object that
// shows a text, by name (the first of a name).
std::map<std::string, std::string> ShownTexts(const nlohmann::json& dump) {
    std::map<std::string, std::string> texts;
    for (const auto& o : dump["objects"]) {
        if (o.contains("text")) {
            texts.emplace(o["name"].get<std::string>(), o["text"].get<std::string>());
        }
    }
    return texts;
}

// The lobby with its stage panel open, then a run with its options open,
// in each language.
constexpr const char* kLobbyAndOptions =
    "pref set Stage int 1\n"
    "pref set Tutorial bool true\n"
    "until-scene 1\n"
    "wait 1\n"
    "tap 621 800\n"
    "wait 0.5\n"
    "dump {dir}/lobby.json\n"
    "tap 621 674\n"
    "until-scene 2\n"
    "wait 2.5\n"
    "tap OptionButton\n"
    "wait 0.5\n"
    "dump {dir}/options.json\n";

class CaptionScreens : public ::testing::Test, protected dw::testing::BinaryRun {};

TEST_F(CaptionScreens, TheCaptionsFollowTheDeviceLanguage) {
    for (const char* language : {"korean", "english"}) {
        SCOPED_TRACE(language);
        ASSERT_EQ(RunScript(std::string("language ") + language + "\n" + kLobbyAndOptions), 0)
            << Errors();
        const auto lobby = ShownTexts(Dump("lobby"));
        const auto options = ShownTexts(Dump("options"));
        ASSERT_FALSE(lobby.empty());
        ASSERT_FALSE(options.empty());
        const std::map<std::string, const char*> expected = {
            {"Title", "GameTitle"},          {"DemoButtonLabel", "Demo"},
            {"StartButtonLabel", "Start"},   {"Camel", "Camel"},
            {"OptionButtonLabel", "Option"}, {"BagIcon", "Bag"},
            {"OptionTitle", "Options"},      {"BgmButtonLabel", "Music"},
            {"EsmButtonLabel", "Sound"},     {"HomeButtonLabel", "Home"},
        };
        for (const auto& [object, key] : expected) {
            const auto& shown = lobby.contains(object) ? lobby : options;
            ASSERT_TRUE(shown.contains(object)) << object;
            EXPECT_EQ(shown.at(object), Captions::In(language, key)) << object;
        }
        if (std::string(language) != "korean") {
            continue;
        }
        // Nothing on a Korean screen is an English caption.
        for (const auto* screen : {&lobby, &options}) {
            for (const auto& [object, text] : *screen) {
                for (const Captions::Row& row : Captions::Table()) {
                    if (row.english != row.korean) {
                        EXPECT_NE(text, row.english) << object << " shows English";
                    }
                }
            }
        }
    }
}

}  // namespace
