#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Drives the real binary headless, the way soak runs and golden tests do.
class HeadlessBinary : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("dw-headless-" + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    struct Run {
        int status;
        std::string err;
    };
    Run RunScript(const std::string& script) {
        const fs::path scriptFile = dir_ / "script.txt";
        std::ofstream(scriptFile) << script;
        const fs::path errFile = dir_ / "stderr.txt";
        const std::string cmd = std::string(DW_BINARY_DIR) + "/app/dunewarden --headless --seed 3" +
                                " --data-dir '" + (dir_ / "data").string() + "' --script '" +
                                scriptFile.string() + "' 2> '" + errFile.string() + "'";
        const int raw = std::system(cmd.c_str());
        std::stringstream err;
        err << std::ifstream(errFile).rdbuf();
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, err.str()};
    }
    nlohmann::json ReadDump(const std::string& name) {
        std::ifstream in(dir_ / name);
        return nlohmann::json::parse(in, nullptr, false);
    }
    fs::path dir_;
};

TEST_F(HeadlessBinary, ScriptSetsPrefsAndDumpsThemAcrossRuns) {
    const std::string dump1 = (dir_ / "one.json").string();
    ASSERT_EQ(RunScript("# seed the store before the boot scene loads\n"
                        "language korean\n"
                        "pref set Stage int 1\n"
                        "pref set Tutorial bool true\n"
                        "pref set Name text \"say \\\"hi\\\"; DROP TABLE prefs\"\n"
                        "pref set Blob bytes 00ff10\n"
                        "frames 3\n"
                        "dump " +
                        dump1 + "\n")
                  .status,
              0);
    auto j = ReadDump("one.json");
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["prefs"]["Stage"], 1);
    EXPECT_EQ(j["prefs"]["Tutorial"], true);
    EXPECT_EQ(j["prefs"]["Blob"]["bytes"], "00ff10");
    EXPECT_TRUE(j.contains("scene"));
    EXPECT_TRUE(j["objects"].is_array());

    // The store is durable: a second run sees what the first wrote.
    const std::string dump2 = (dir_ / "two.json").string();
    ASSERT_EQ(RunScript("pref delete Blob\ndump " + dump2 + "\n").status, 0);
    auto k = ReadDump("two.json");
    EXPECT_EQ(k["prefs"]["Stage"], 1);
    EXPECT_FALSE(k["prefs"].contains("Blob"));
}

TEST_F(HeadlessBinary, ScriptErrorsExitNonZeroWithTheLineNumber) {
    struct Case {
        const char* script;
        const char* where;
    };
    for (const Case c : {Case{"frames 1\nbogus\n", ":2:"}, Case{"wait x\n", ":1:"},
                         Case{"frames 1\n\npref set K int notanumber\n", ":3:"},
                         Case{"until-scene 9 0.1\n", ":1:"},
                         Case{"pref set A int 1\nframes 1\nlanguage korean\n", ":3:"}}) {
        const auto r = RunScript(c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.err.find(c.where), std::string::npos) << r.err;
    }
}

}  // namespace
