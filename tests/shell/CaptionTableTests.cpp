/*
 * Checks the caption table for completeness and language, then the two places that read it: the
 * lookup by the runtime's language and the labels of the placeholder looks. The table is tested
 * row by row through its lookup as well, so the later tests can rely on any label that is a key.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "content/Captions.h"
#include "content/PlaceholderLooks.h"
#include "engine/DeviceLanguage.h"
#include "engine/Runtime.h"
#include "engine/SpriteLooks.h"

namespace {

using dw::Captions;

bool HasLatinLetter(std::string_view text) {
    for (const char c : text) {
        // The cast is required: bytes of Korean UTF-8 text are negative where char is signed, and
        // isalpha is undefined for those. In the C locale such bytes are not letters, so ASCII
        // letters alone count.
        if (std::isalpha(static_cast<unsigned char>(c))) {
            return true;
        }
    }
    return false;
}

// Every caption key, in both languages: present, and the Korean one written
// in Korean (only a mark that reads the same in both may repeat the English).
TEST(CaptionTable, EveryKeyReadsInBothLanguages) {
    std::set<std::string_view> keys;
    for (const Captions::Row& row : Captions::Table()) {
        SCOPED_TRACE(row.key);
        // insert reports false for a key it already holds, which is how a repeated row shows.
        EXPECT_TRUE(keys.insert(row.key).second) << "a key twice";
        EXPECT_FALSE(row.english.empty());
        EXPECT_FALSE(row.korean.empty());
        if (row.korean != row.english) {
            // Digits and punctuation may stay in a Korean caption; a single Latin letter fails it.
            EXPECT_FALSE(HasLatinLetter(row.korean)) << row.korean;
        } else {
            // size counts bytes, so the shared mark has to be one ASCII character; a Korean
            // syllable takes three bytes in UTF-8.
            EXPECT_LE(row.english.size(), 1u) << "only a one-letter mark stays the same";
        }
        EXPECT_EQ(Captions::In("korean", row.key), row.korean);
        EXPECT_EQ(Captions::In("english", row.key), row.english);
        EXPECT_EQ(Captions::In("french", row.key), row.english) << "other languages read English";
    }
    // An unknown key comes back as its own text, not as an empty string.
    EXPECT_EQ(Captions::In("korean", "NoSuchCaption"), "NoSuchCaption");
}

TEST(CaptionTable, TheRuntimesLanguageChoosesTheColumn) {
    for (const auto& [language, expected] : {std::pair{engine::SystemLanguage::Korean, "시작"},
                                             std::pair{engine::SystemLanguage::English, "START"},
                                             std::pair{engine::SystemLanguage::Other, "START"}}) {
        engine::Runtime rt({});
        // The override keeps the result independent of the language of the machine running the
        // test.
        rt.AddSystem(std::make_unique<engine::DeviceLanguage>()).SetOverride(language);
        EXPECT_EQ(Captions::Of(rt, "Start"), expected);
    }
}

// A look prints a caption or a symbol: a word that is no key would stay
// English on a Korean screen.
TEST(CaptionTable, EveryLookLabelIsACaptionOrASymbol) {
    for (const std::string_view label : dw::PlaceholderLookLabels()) {
        // A label that is a key gets its Korean text from the table, so just the others need the
        // letter check. Empty labels print nothing.
        if (!label.empty() && Captions::Find(label) == nullptr) {
            EXPECT_FALSE(HasLatinLetter(label)) << label << " is no caption key";
        }
    }
    engine::SpriteLooks looks;
    dw::AddPlaceholderLooks(looks, "korean");
    // Stops the test here if the look is absent, since the next line dereferences it.
    ASSERT_NE(looks.Find("Lock"), nullptr);
    EXPECT_EQ(looks.Find("Lock")->label, "잠김");
    // "!" reads the same in Korean, while "Lock" above is replaced by its Korean caption.
    EXPECT_EQ(looks.Find("Warning")->label, "!");
    dw::AddPlaceholderLooks(looks, "english");
    EXPECT_EQ(looks.Find("Lock")->label, "Lock") << "added again, the labels are replaced";
    EXPECT_EQ(looks.Find("MummyHeadW3")->label, "Mu");
}

}  // namespace
