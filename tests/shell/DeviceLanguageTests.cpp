/*
 * Checks how a locale name, the environment and an explicit override decide the device language.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/DeviceLanguage.h"
#include "engine/Runtime.h"

namespace {

using engine::DeviceLanguage;
using engine::SystemLanguage;

TEST(DeviceLanguage, LocaleNamesByTheirLanguagePart) {
    // The whole language part before "_", "." or "@" has to match, not its first letters: "kok_IN"
    // begins with "ko" and is still Other.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean}, {"ko", SystemLanguage::Korean},
        {"ko_KR@euro", SystemLanguage::Korean},  {"en_US.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},         {"C", SystemLanguage::Other},
        {"POSIX", SystemLanguage::Other},        {"", SystemLanguage::Other},
        {"de_DE.UTF-8", SystemLanguage::Other},  {"kok_IN", SystemLanguage::Other},
    };
    for (const auto& [locale, want] : cases) {
        EXPECT_EQ(DeviceLanguage::FromLocaleName(locale), want) << locale;
    }
}

TEST(DeviceLanguage, OverrideWinsOverTheEnvironment) {
    engine::Runtime rt({});
    auto& language = rt.AddSystem(std::make_unique<DeviceLanguage>());
    language.SetOverride(SystemLanguage::Korean);
    EXPECT_EQ(DeviceLanguage::Of(rt), SystemLanguage::Korean);
    // An empty override hands the choice back to the environment. Comparing with FromEnvironment
    // keeps the check valid whatever locale the machine has.
    language.SetOverride(std::nullopt);
    EXPECT_EQ(DeviceLanguage::Of(rt), DeviceLanguage::FromEnvironment());
    EXPECT_EQ(DeviceLanguage::Parse("english"), SystemLanguage::English);
    // Parsing is case-sensitive and answers an unknown name with no value rather than Other.
    EXPECT_EQ(DeviceLanguage::Parse("English"), std::nullopt);
}

}  // namespace
