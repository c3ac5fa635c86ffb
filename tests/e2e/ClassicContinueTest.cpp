#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

nlohmann::json RunGame(const fs::path& dir, const std::string& name, const std::string& script) {
    const fs::path scriptFile = dir / (name + ".json");
    const fs::path dumpFile = dir / (name + "-dump.json");
    std::ofstream(scriptFile) << script;
    const std::string command =
        std::string(QUADRIX_BINARY_DIR "/quadrix") + " --headless --seed 3 --data-dir " +
        (dir / "data").string() + " --script " + scriptFile.string() + " --dump-state " +
        dumpFile.string() + " > " + (dir / (name + ".log")).string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(dumpFile);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(ClassicContinue, AStartedGameContinuesAfterARestart) {
    const fs::path dir = fs::temp_directory_path() / ("quadrix-e2e-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto first = RunGame(dir, "first",
                               R"([{"wait": 1.2},
                               {"drag": {"from": {"tray": 0}, "to": {"cell": [4, 4]}, "seconds": 0.3}},
                               {"wait": 1.5}, {"quit": true}])");
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["mode"], "Classic");
    EXPECT_GT(first["score"].get<int>(), 0);
    EXPECT_TRUE(first["storedGame"].get<bool>());
    EXPECT_TRUE(first["tray"][0].is_null());

    const auto second = RunGame(dir, "second", R"([{"wait": 1.2}, {"quit": true}])");
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(second["board"], first["board"]);
    EXPECT_EQ(second["score"], first["score"]);
    EXPECT_EQ(second["tray"], first["tray"]);
    fs::remove_all(dir);
}

}  // namespace
