/*
 * Exercises the on-disk cache of pictures and texts against a local HTTPS server, with a temporary
 * folder as the data path. Picture tests go through Render, which runs a loader until its callback
 * has answered and its routines are over. They then look at the file that FileOf names and at the
 * number of image requests the server got, which tells a download from a cache hit. The remaining
 * tests call the path, text and deleting tools directly.
 */
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/PersistentDataPath.h"
#include "engine/PlayerPrefs.h"
#include "game/services/Quellan/Deleter.h"
#include "game/services/Quellan/Http/TextureLoader.h"
#include "game/services/Quellan/ImageTool.h"
#include "game/services/Quellan/TextTool.h"
#include "tests/platform/TempDir.h"
#include "tests/services/Quellan/QuellanFixture.h"

namespace {

using dw::Quellan::Http::TextureLoader;
using Route = dw::testing::QuellanTestServer::Route;

class CacheTest : public dw::testing::QuellanFixture {
protected:
    // The base goes first because it connects the runtime to the server. The data path must be set
    // before a loader or tool resolves a file, or the cache would land outside the temporary
    // folder.
    void SetUp() override {
        QuellanFixture::SetUp();
        engine::PersistentDataPath::Of(runtime).path = data.path();
    }
    // Renders `address` through a fresh loader; the callback's answer.
    std::optional<bool> Render(const std::string& address, TextureLoader** out = nullptr) {
        // The runtime owns the component, so the pointer handed out through `out` can still be
        // read after Render returns.
        auto& loader = runtime.CreateObject("Image").AddComponent<TextureLoader>();
        std::optional<bool> result;
        loader.render(address, [&result](bool ok) { result = ok; });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        // The answer alone is not enough: waiting for the routines too keeps the later checks of
        // files and request counts from racing with unfinished work.
        EXPECT_TRUE(RunUntilQuiet());
        if (out != nullptr) {
            *out = &loader;
        }
        return result;
    }
    std::filesystem::path FileOf(const std::string& name) const {
        return data / "cache" / ("127.0.0.1%3A" + std::to_string(server->port())) / name;
    }
    platform::test::TempDir data;
};

TEST_F(CacheTest, FirstShowDownloadsAndSavesLaterShowsReadTheFile) {
    const std::string address = server->host() + "/img/promo.png";
    TextureLoader* loader = nullptr;
    EXPECT_EQ(Render(address, &loader), true);
    ASSERT_TRUE(loader->targetTexture.has_value());
    EXPECT_EQ(loader->targetTexture->width, 8);
    EXPECT_TRUE(std::filesystem::is_regular_file(FileOf("promo.png.png")));
    EXPECT_EQ(server->Requests(Route::Image).size(), 1u);

    // A second download would now fail, so a true answer with the request count still at 1 can
    // only come from the saved file.
    server->Script(Route::Image, {.status = 500, .body = "gone"});
    EXPECT_EQ(Render(address, &loader), true);
    EXPECT_EQ(loader->targetTexture->height, 4);
    EXPECT_EQ(server->Requests(Route::Image).size(), 1u);
}

TEST_F(CacheTest, ABrokenCachedFileIsDeletedAndDownloadedAgain) {
    const std::string address = server->host() + "/img/promo.png";
    ASSERT_EQ(Render(address), true);
    // The file still exists but no longer decodes, which sends the loader on to the download. That
    // makes two requests: the first show and this repair.
    platform::test::WriteFile(FileOf("promo.png.png"), "not a png");
    EXPECT_EQ(Render(address), true);
    EXPECT_TRUE(log.Contains("[QUELLAN] E : Cached file load FAIL"));
    EXPECT_TRUE(log.Contains(
        "[QUELLAN] E : Load Cache texture from local is FAIL. Try to download via https : " +
        address));
    EXPECT_EQ(server->Requests(Route::Image).size(), 2u);
    // Saved again, and decodes this time.
    EXPECT_TRUE(dw::Quellan::ImageTool().loadTextureFromCache(address).has_value());
}

TEST_F(CacheTest, ImagesFromTwoHostsNeverShareAFile) {
    dw::Quellan::ImageTool tool;
    // Both addresses end in x.png, so only the host part can keep the two paths apart.
    const auto a = tool.resolvePath("https://a.example/img/x.png");
    const auto b = tool.resolvePath("https://b.example/img/x.png");
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(a->filename(), "x.png.png");
    // Names a server could use to leave the folder are not cache files.
    EXPECT_FALSE(tool.resolvePath("https://a.example/img/..").has_value());
    EXPECT_FALSE(tool.resolvePath("https://a.example/img/").has_value());
    // The last segment holds no real slash, so it stays one file name and is not decoded into a
    // path. Two levels up from cache/host/file is the cache folder again.
    const auto odd = tool.resolvePath("https://a.example/img/%2e%2e%2f..%2fprefs.sqlite");
    ASSERT_TRUE(odd.has_value());
    EXPECT_EQ(odd->parent_path().parent_path(), data.path() / "cache");
}

TEST_F(CacheTest, DownloadFailuresReportFalseAndSaveNothing) {
    struct Case {
        const char* name;
        dw::testing::QuellanTestServer::Answer answer;
        const char* logged;
    };
    // The failures come at different stages: a refused status, bodies that arrive but give no
    // texture, and a connection that ends without a response. The large picture has 4096 x 1025 =
    // 4198400 pixels and is reported like a body that is no picture.
    const Case cases[] = {
        {"404", {.status = 404, .body = "x"}, "Https Texture response FAIL HTTP/1.1 404 Not Found"},
        {"notAPicture",
         {.body = "hello", .contentType = "image/png"},
         "does not decode as an image"},
        {"tooManyPixels",
         {.body = dw::testing::QuellanTestServer::PngBytes(4096, 1025), .contentType = "image/png"},
         "does not decode as an image"},
        {"dropped",
         {.kind = dw::testing::QuellanTestServer::Answer::Kind::Drop},
         "Https Texture request FAIL : "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->Script(Route::Image, c.answer);
        const std::string address = server->host() + "/img/" + c.name;
        EXPECT_EQ(Render(address), false);
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        // A file left by a failed download would be taken for a hit at the next show.
        EXPECT_FALSE(dw::Quellan::ImageTool().isCacheExist(address));
    }
}

TEST_F(CacheTest, PrivacyTextFileAndDeleter) {
    dw::Quellan::TextTool text;
    text.saveText("privacyPolicy", "Wir speichern nur die Kennung.");
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "cache" / "privacyPolicy.text"));
    EXPECT_EQ(text.loadTextFromCache("privacyPolicy"), "Wir speichern nur die Kennung.");
    EXPECT_EQ(text.loadTextFromCache("missing"), "");
    EXPECT_TRUE(log.Contains("[QUELLAN] E : There is no cached file."));

    engine::PlayerPrefs::SetInt("TotalGold", 5);
    auto& keep = runtime.CreateObject("Keep");
    // The object is inactive while the component is added, so the flag is in place before
    // activation, which does the deleting at once without a frame step.
    keep.SetActive(false);
    auto& deleter = keep.AddComponent<dw::Quellan::Deleter>();
    deleter.imageCache = true;
    keep.SetActive(true);
    EXPECT_FALSE(std::filesystem::exists(data / "cache"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalGold"), 5);

    auto& wipe = runtime.CreateObject("Wipe");
    wipe.SetActive(false);
    wipe.AddComponent<dw::Quellan::Deleter>().playerPref = true;
    wipe.SetActive(true);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TotalGold"));
}

}  // namespace
