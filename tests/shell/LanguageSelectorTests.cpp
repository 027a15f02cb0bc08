/*
 * Loads language texts from XML resources and checks what reaches the text holder. A fixture
 * prepares the resource, the device language, the event hub, the holder and a listener, and
 * creating the selector afterwards starts the load. The outcome is then read in three places: the
 * holder's fields, the errors logged, and the number of Localization events. Shipped texts,
 * hand-written documents and broken ones all take this path, and a few tests address the holder or
 * the selector directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/ShellSetup.h"
#include "engine/DeviceLanguage.h"
#include "engine/Log.h"
#include "engine/ResourceStore.h"
#include "engine/Runtime.h"
#include "game/shell/EventManager.h"
#include "game/shell/LanguageSelector.h"
#include "game/shell/LocalizationString.h"

namespace {

using dw::EVENT_TYPE;
using dw::LanguageSelector;
using dw::LocalizationString;
using engine::SystemLanguage;

// Counts the announcements that end a successful load. The fields alone cannot tell a finished
// load from one that stopped half-way, since entries applied before an error remain.
class LocalizationCounter : public engine::Component, public dw::IListener {
public:
    void OnEvent(EVENT_TYPE event_type, engine::Component*, const std::any&) override {
        if (event_type == EVENT_TYPE::Localization) {
            ++count;
        }
    }
    int count = 0;
};

// A runtime with the hub, the holder and a listener; the selector is made
// by Load once the resource and the language are set up.
struct Fixture {
    // Without a resource no store is added, which serves both the missing-file case and the tests
    // that let InstallShell supply the shipped texts. The hub is created before the listener
    // registers, because registration goes through its static instance.
    explicit Fixture(SystemLanguage language, std::optional<std::string> resource) {
        if (resource) {
            rt.AddSystem(std::make_unique<engine::ResourceStore>())
                .AddText(std::string(LanguageSelector::kResourceName), *resource);
        }
        rt.AddSystem(std::make_unique<engine::DeviceLanguage>()).SetOverride(language);
        auto& managers = rt.CreateObject("Managers");
        managers.AddComponent<dw::EventManager>();
        holder = &managers.AddComponent<LocalizationString>();
        counter = &managers.AddComponent<LocalizationCounter>();
        dw::EventManager::instance->AddListener(
            EVENT_TYPE::Localization, counter->RefTo(static_cast<dw::IListener*>(counter)));
    }
    // Creating the component is what runs the load, so everything it reads or notifies has to be
    // in place by now.
    void Load() { rt.CreateObject("LanguageSelector").AddComponent<LanguageSelector>(); }

    engine::Runtime rt{{}};
    LocalizationString* holder = nullptr;
    LocalizationCounter* counter = nullptr;
};

std::string Doc(std::string_view body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><root>" + std::string(body) + "</root>";
}

// Starts with one empty part and keeps empty ones, so "a//b" gives three parts and a blank tip in
// the shipped texts cannot go unnoticed.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts(1);
    for (char ch : text) {
        if (ch == sep) {
            parts.emplace_back();
        } else {
            parts.back() += ch;
        }
    }
    return parts;
}

struct LanguageCase {
    SystemLanguage device;
    std::string tapToStart;  // a marker of the loaded language
};

class ShippedTexts : public testing::TestWithParam<LanguageCase> {};

TEST_P(ShippedTexts, FillEveryFieldInTheDeviceLanguage) {
    engine::LogCapture log;
    Fixture f(GetParam().device, std::nullopt);
    // Installed after the fixture has overridden the device language; the override has to survive
    // this for the Korean case to hold.
    dw::InstallShell(f.rt);
    f.Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(f.holder->tapToStartText, GetParam().tapToStart);
    for (const auto& field : LocalizationString::TaggedFields()) {
        // Each entry pairs an id with a pointer to a member, so the loop reaches the string
        // through the holder without naming it.
        EXPECT_FALSE((f.holder->*field.field).empty()) << field.tag.LocalizationID;
    }
    EXPECT_EQ(Split(f.holder->mapNameText, ',').size(), 6u);
    for (const auto& tip : Split(f.holder->loadingInfoText, '/')) {
        EXPECT_FALSE(tip.empty());
    }
    EXPECT_EQ(f.counter->count, 1);
}

// A device language other than these two falls back to the English texts.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedTexts,
                         testing::Values(LanguageCase{SystemLanguage::Korean,
                                                      "화면을 터치해서 시작하세요"},
                                         LanguageCase{SystemLanguage::English, "Tap to Start"},
                                         LanguageCase{SystemLanguage::Other, "Tap to Start"}));

TEST(LanguageSelector, HolderStaysFilledAcrossSceneLoads) {
    engine::SceneRegistry scenes;
    scenes.Add(0, "Boot", [](engine::Runtime& rt) {
        auto& o = rt.CreateObject("Texts");
        // Keeps the holder alive when scene 1 replaces scene 0; otherwise the instance checked at
        // the end would be empty.
        rt.DontDestroyOnLoad(o);
        o.AddComponent<LocalizationString>();
        o.AddComponent<LanguageSelector>();
    });
    scenes.Add(1, "Lobby", [](engine::Runtime&) {});
    engine::Runtime rt({.scenes = std::move(scenes)});
    ASSERT_FALSE(dw::SetDeviceLanguage(rt, "korean").has_value());
    // Names are matched with their case. The refused call must also leave the earlier choice in
    // force, as the Korean text below shows.
    EXPECT_TRUE(dw::SetDeviceLanguage(rt, "Korean").has_value());
    rt.LoadScene(0);
    rt.LoadScene(1);
    rt.Tick(1.0 / 60);
    ASSERT_NE(LocalizationString::instance.Get(), nullptr);
    EXPECT_EQ(LocalizationString::instance->infinityModeMapText, "끝없는 심연");
}

TEST(LanguageSelector, FillsTaggedFieldsAndIgnoresUnknownIds) {
    // The language element is nested one level deeper here and must still be found. Fields are
    // matched by their tagged id, not by member name: Relic3NameText fills relic3Name. The unknown
    // id stops neither the entries after it nor the announcement.
    Fixture f(SystemLanguage::English, Doc("<group><language id=\"english\">"
                                           "<t id=\"Relic3NameText\">Chalice</t>"
                                           "<t id=\"DataWarningInfoText\">Careful <b>now</b></t>"
                                           "<t id=\"NoSuchText\">ignored</t>"
                                           "<t id=\"LoadingText\"></t>"
                                           "</language></group>"));
    f.Load();
    EXPECT_EQ(f.holder->relic3Name, "Chalice");
    EXPECT_EQ(f.holder->dataWarningText, "Careful now");  // markup removed
    EXPECT_EQ(f.holder->loadingText, "");
    EXPECT_EQ(f.counter->count, 1);
}

TEST(LanguageSelector, DuplicateIdsAreAppliedInOrderSoTheLaterWins) {
    Fixture f(SystemLanguage::Korean, Doc("<language id=\"korean\">"
                                          "<t id=\"GoldBoxText\">first</t>"
                                          "<t id=\"GoldBoxText\">second</t>"
                                          "</language>"
                                          "<language id=\"korean\">"
                                          "<t id=\"GoldBoxText\">other element</t>"
                                          "</language>"));
    f.Load();
    // The three texts tell the possible rules apart: "first" would mean that the earliest entry
    // wins, "other element" that every matching language element is read. Only the first such
    // element counts, and within it the last entry.
    EXPECT_EQ(f.holder->goldBoxText, "second");
}

TEST(LanguageSelector, LanguageIdsMatchCaseSensitively) {
    engine::LogCapture log;
    Fixture f(SystemLanguage::English,
              Doc("<language id=\"English\"><t id=\"TapToStartText\">Tap</t></language>"));
    f.Load();
    EXPECT_EQ(f.holder->tapToStartText, "");
    // Finding no element for the language is not an error: the fields stay empty and the load
    // still completes.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(f.counter->count, 1);  // still announced
}

struct BrokenCase {
    const char* what;
    std::optional<std::string> resource;
    // Empty when the document cannot be parsed at all, since nothing is applied then. "Tap" when
    // it parses but holds a node the loader rejects: entries ahead of that node have already been
    // written and are not undone.
    std::string tapToStart;  // what survives of the load
};

class BrokenResource : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenResource, EndsTheLoadWithAnErrorAndNoAnnouncement) {
    engine::LogCapture log;
    Fixture f(SystemLanguage::English, GetParam().resource);
    f.Load();
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(f.holder->tapToStartText, GetParam().tapToStart);
    // In the cases that parse, this entry comes after the rejected node, so an empty field shows
    // that the load stopped there and did not skip ahead.
    EXPECT_EQ(f.holder->loadingText, "");
    EXPECT_EQ(f.counter->count, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenResource,
    testing::Values(BrokenCase{"missing", std::nullopt, ""},
                    BrokenCase{"malformed",
                               "<root><language id=\"english\"><t id=\"TapToStartText\">Tap</t>",
                               ""},
                    BrokenCase{"two roots", "<a/><b/>", ""},
                    BrokenCase{"comment",
                               Doc("<language id=\"english\"><t id=\"TapToStartText\">Tap</t>"
                                   "<!-- a note --><t id=\"LoadingText\">Loading</t></language>"),
                               "Tap"},
                    BrokenCase{"no id",
                               Doc("<language id=\"english\"><t id=\"TapToStartText\">Tap</t>"
                                   "<t>Loading</t><t id=\"LoadingText\">Loading</t></language>"),
                               "Tap"},
                    BrokenCase{"stray text",
                               Doc("<language id=\"english\"><t id=\"TapToStartText\">Tap</t>"
                                   "stray<t id=\"LoadingText\">Loading</t></language>"),
                               "Tap"}),
    [](const testing::TestParamInfo<BrokenCase>& caseInfo) {
        std::string name = caseInfo.param.what;
        // gtest accepts only letters, digits and underscores in test names, so "two roots" becomes
        // "tworoots".
        std::erase(name, ' ');
        return name;
    });

TEST(LanguageSelector, NoHolderIsAnErrorNotACrash) {
    engine::LogCapture log;
    engine::Runtime rt({});
    dw::InstallShell(rt);
    // No scene is loaded, so no holder exists, and the selector is called directly to see its
    // return value.
    EXPECT_FALSE(LanguageSelector::SelectLanguage("english"));
    EXPECT_TRUE(log.Contains("no text holder"));
}

TEST(LocalizationString, InfinityPassiveTextByIndex) {
    engine::Runtime rt({});
    auto& holder = rt.CreateObject("Texts").AddComponent<LocalizationString>();
    holder.infinityPassive1Text = "p1";
    holder.infinityPassive4Text = "p4";
    holder.infinityPassive8Text = "p8";
    // The index counts from 0 while the fields count from 1, so 3 gives infinityPassive4Text.
    // Anything outside 0 to 7 gives an empty string.
    const std::vector<std::pair<int, std::string>> cases{{0, "p1"}, {3, "p4"}, {7, "p8"},
                                                         {8, ""},   {-1, ""},  {100, ""}};
    for (const auto& [idx, want] : cases) {
        EXPECT_EQ(holder.GetInfinityPassiveText(idx), want) << idx;
    }
}

TEST(LocalizationString, TagsAreUniqueAndFieldsDistinct) {
    const auto fields = LocalizationString::TaggedFields();
    ASSERT_EQ(fields.size(), LocalizationString::kFieldCount);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Compares each pair once. Two fields sharing an id would make the target of a text
        // ambiguous, and a field listed twice could be overwritten by the text of another id.
        for (std::size_t k = i + 1; k < fields.size(); ++k) {
            EXPECT_NE(fields[i].tag.LocalizationID, fields[k].tag.LocalizationID);
            EXPECT_NE(fields[i].field, fields[k].field);
        }
    }
}

}  // namespace
