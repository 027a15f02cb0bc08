/*
 * Checks SHA-256 against published digests, then leans on it to check how a host gets its device
 * id and its currency code. The id tests hand in their own list of machine-id paths and a
 * temporary data directory, so the real host's id plays no part. They compare ids with each other
 * and with the raw input, since an id must be steady and must not show what it was made from.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/HostIdentity.h"
#include "platform/Sha256.h"
#include "tests/platform/TempDir.h"

namespace {

using platform::HostIdentity;
using platform::Sha256;
using platform::test::TempDir;
using platform::test::WriteFile;

TEST(Sha256, MatchesTheStandardVectorsAcrossBlockEdges) {
    struct Case {
        std::string input;
        std::string_view hex;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the first block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sha256::Hex(Sha256::Of(c.input)), c.hex) << c.input.size() << " bytes";
    }
    // The first part is 32 bytes, half of a 64-byte block, so Update has to carry a partial block
    // over to the next call.
    Sha256 pieces;  // fed in uneven parts, the same digest
    pieces.Update("abcdbcdecdefdefgefghfghighijhijk");
    pieces.Update("ijkljklmklmnlmnomnopnopq");
    EXPECT_EQ(Sha256::Hex(pieces.Finish()), cases[2].hex);
}

TEST(HostIdentity, TheDeviceIdComesFromTheMachineIdWithoutShowingIt) {
    TempDir dir;
    const std::string raw = "4c4c4544003910388039b2c04f573532";
    WriteFile(dir / "machine-id", raw + "\n");
    const std::string file = (dir / "machine-id").string();
    // The first path does not exist, so DeviceId must pass over it and go on to the next one.
    const std::string_view files[] = {"/no/such/machine-id", file};

    const std::string id = HostIdentity::DeviceId(std::nullopt, files);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(id, HostIdentity::DeviceIdOf(raw)) << "the line's end is no part of the id";
    EXPECT_EQ(id.find(raw.substr(0, 8)), std::string::npos);
    EXPECT_NE(id, Sha256::Hex(Sha256::Of(raw)).substr(0, 32)) << "salted with the game's prefix";
    EXPECT_NE(HostIdentity::DeviceIdOf("other"), id);
}

TEST(HostIdentity, AHostWithoutAMachineIdKeepsARandomOneInTheDataDirectory) {
    TempDir dir;
    const std::string_view none[] = {"/no/such/machine-id"};
    const std::string first = HostIdentity::DeviceId(dir.path(), none);
    EXPECT_EQ(first.size(), 32u);
    // Both calls share one directory: the second must find the value the first one kept there, not
    // draw a new one.
    EXPECT_EQ(HostIdentity::DeviceId(dir.path(), none), first) << "stable across starts";
    const std::string kept = platform::test::ReadFile(dir / HostIdentity::kOwnIdFile);
    EXPECT_FALSE(kept.empty());
    EXPECT_EQ(first.find(kept.substr(0, 8)), std::string::npos);

    TempDir other;
    EXPECT_NE(HostIdentity::DeviceId(other.path(), none), first);
    // With neither a machine id nor a directory to keep one in, the id is empty.
    EXPECT_EQ(HostIdentity::DeviceId(std::nullopt, none), "");
}

TEST(HostIdentity, TheCurrencyIsTheLocalesCodeOrTheFallback) {
    struct Case {
        std::string_view symbol;
        std::string_view code;
    };
    // A code is three capital letters once the trailing space is gone: "KRW " gives KRW, while "kr
    // ", the two-letter "US" and the four-letter "EURO" fall back to USD.
    for (const Case c :
         {Case{"KRW ", "KRW"}, Case{"EUR ", "EUR"}, Case{"JPY", "JPY"}, Case{"", "USD"},
          Case{"kr ", "USD"}, Case{"EURO", "USD"}, Case{"US", "USD"}}) {
        EXPECT_EQ(HostIdentity::CurrencyOfSymbol(c.symbol), c.code) << c.symbol;
    }
}

}  // namespace
