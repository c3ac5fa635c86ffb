#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PreferenceStore.h"
#include "support/Launcher.h"
#include "support/ReadAll.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"

// Kill cycles: the game plays a script headless and is killed with SIGKILL at a random moment;
// a restart must find in the store everything the killed run had reached more than the 1 s
// save delay before the kill: the stored game, the gem balance (with a game-over reward that
// was still waiting for its flight), the best score and the mode's statistics. QUADRIX_KILL_CYCLES
// sets the number of cycles (scripts/kill-cycles runs any number), QUADRIX_KILL_SEED the kill
// moments, and QUADRIX_KILL_KEEP a folder to keep a failed cycle in.
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kSize = "135x240";  // small frames: the run is paced by drawing
constexpr int kGames = 2;
constexpr double kSaveDelay = 1.0;

// What the script's state dump showed at one moment.
struct Beat {
    std::string file;
    double time = 0;
    bool storedGame = false;
    int score = 0;
    Json board;
    int gems = 0;
    int owed = 0;
    int best = 0;
    Json stats;
    bool ended = false;         // showing the end banner, the rescue offer or the game over
    bool rescueScreen = false;  // on the rescue offer
    bool overScreen = false;    // on the game-over screen
    // The balance this moment has earned for good: the game-over reward counts from the
    // moment the screen fills (its stored game is gone then), though it is paid a second later.
    int earned = 0;
};

// Timed games that deal only dots (every drop fits), end by the clock with the rescue offered
// (and declined), and pay two gems per cleared line at the end, with adverts off: a run of a
// few seconds passes through play, saves, the end of a game, its rescue offer, its reward and a
// replay.
void MakeAssets(const fs::path& to) {
    fs::copy(QUADRIX_SOURCE_DIR "/assets", to, fs::copy_options::recursive);
    Json settings = Json::parse(ReadAll(to / "GamePlaySettings.json"), nullptr, true, true);
    for (Json& kind : settings["standardBlockShapesInfo"])
        kind["spawnProbability"] = kind["blockShape"]["name"] == "Dot" ? 1 : 0;
    settings["timeModeSettings"]["allowRescueGame"] = true;
    settings["initialTime"] = 8;
    settings["addSecondsOnLineBreak"] = 0;
    settings["rewardOnGameOver"] = true;
    settings["giveFixedReward"] = false;
    settings["rewardPerLineCompleted"] = 2.0;
    std::ofstream(to / "GamePlaySettings.json") << settings.dump(1);
    // No interstitial over the game-over screen: the script taps replay at a fixed moment.
    Json adverts = Json::parse(ReadAll(to / "AdSettings.json"), nullptr, true, true);
    adverts["adsEnabled"] = false;
    std::ofstream(to / "AdSettings.json") << adverts.dump(1);
}

// Dots along the top row, a state dump into `dumps` after each, then dumps through the end of
// the game, its rescue offer (declined) and its reward, then a replay.
std::string MakeScript(const fs::path& dumps) {
    Json steps = Json::array();
    int beats = 0;
    const auto beat = [&] {
        std::ostringstream name;
        name << "beat-" << std::setw(4) << std::setfill('0') << ++beats << ".json";
        steps.push_back({{"dump", (dumps / name.str()).string()}});
    };
    steps.push_back({{"wait", 0.5}});
    for (int game = 0; game < kGames; ++game) {
        steps.push_back({{"tap",
                          {{"object", game == 0 ? "Canvas/SafeArea/HomeScreen/TimeMode"
                                                : "Canvas/SafeArea/GameOver/Panel/BtnReplay"}}}});
        steps.push_back({{"wait", 1.0}});
        for (int k = 0; k < 19; ++k) {
            steps.push_back({{"drop", {{"tray", k % 3}, {"cell", {0, k % 8}}}}});
            steps.push_back({{"wait", 0.3}});
            beat();
        }
        // The clock runs out soon after the drops; the offer follows the 1.5 s banner.
        for (int k = 0; k < 12; ++k) {
            steps.push_back({{"wait", 0.3}});
            beat();
        }
        steps.push_back({{"tap", {{"object", "Canvas/SafeArea/RescueGame/Panel/BtnClose"}}}});
        for (int k = 0; k < 14; ++k) {
            steps.push_back({{"wait", 0.3}});
            beat();
        }
    }
    steps.push_back({{"quit", true}});
    return steps.dump();
}

std::optional<Beat> ReadBeat(const fs::path& file) {
    // A dump being written at the kill is cut short; it does not count.
    const Json j = Json::parse(ReadAll(file), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("gemsOwed"))
        return std::nullopt;
    Beat b;
    b.file = file.filename().string();
    b.time = j["time"].get<double>();
    b.storedGame = j["storedGame"].get<bool>();
    b.score = j["score"].get<int>();
    b.board = j["board"];
    b.gems = j["gems"].get<int>();
    b.owed = j["gemsOwed"].get<int>();
    b.best = j["bestScore"]["Timed"].get<int>();
    b.stats = j["statistics"]["Timed"];
    const std::string top = j["screenStack"].back().get<std::string>();
    b.overScreen = top == "GameOver";
    b.rescueScreen = top == "RescueGame";
    b.ended = b.overScreen || b.rescueScreen || j["gameOver"].is_string();
    b.earned = b.gems + b.owed;
    return b;
}

std::vector<Beat> ReadBeats(const fs::path& dir) {
    std::vector<Beat> out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().rfind("beat-", 0) == 0) {
            if (auto b = ReadBeat(entry.path()))
                out.push_back(*b);
        }
    }
    std::sort(out.begin(), out.end(), [](const Beat& a, const Beat& b) { return a.time < b.time; });
    return out;
}

void SeedPlayer(const fs::path& data) {
    SeedReturningPlayer(data);
    Engine::PreferenceStore::OpenFile(data)->SetInt("timeTip", 1);
}

int Cycles() {
    if (const char* n = std::getenv("QUADRIX_KILL_CYCLES"); n != nullptr && *n != '\0')
        return std::atoi(n);
#if defined(__SANITIZE_ADDRESS__)
    return 5;  // the sanitizer build runs several times slower; the release build runs 50
#else
    return 50;
#endif
}

// The stored game as the state dump shows a board.
Json BoardOf(const Json& record) {
    Json rows = Json::array();
    for (const Json& row : record["gridData"]) {
        std::string line;
        std::stringstream cells(row.get<std::string>());
        for (std::string cell; std::getline(cells, cell, ',');)
            line += cell.rfind("True", 0) == 0 ? '.' : '#';
        rows.push_back(line);
    }
    return rows;
}

}  // namespace

TEST(KillCycles, ARestartKeepsWhatTheKilledRunReachedASecondBeforeTheKill) {
    TempFolder root;
    const fs::path assets = root.Path() / "assets";
    MakeAssets(assets);
    // A run's script dumps into its folder, which also holds its store.
    const auto runArgs = [&](const fs::path& dir) {
        std::ofstream(dir / "script.json") << MakeScript(dir);
        return std::vector<std::string>{"--seed",     "7",
                                        "--size",     kSize,
                                        "--assets",   assets.string(),
                                        "--data-dir", (dir / "data").string(),
                                        "--script",   (dir / "script.json").string()};
    };

    // The whole script once, unkilled: every state the cycles may meet, in order.
    const fs::path refDir = root.Path() / "reference";
    fs::create_directories(refDir);
    SeedPlayer(refDir / "data");
    const auto began = std::chrono::steady_clock::now();
    const RunResult full = RunHeadless(runArgs(refDir));
    ASSERT_EQ(full.status, 0) << full.output;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::vector<Beat> reference = ReadBeats(refDir);
    ASSERT_GT(reference.size(), 50u);
    // On the game-over screen the reward is earned from the first moment: what the balance
    // is once the screen has paid it.
    for (std::size_t i = reference.size(); i-- > 0;) {
        if (reference[i].overScreen && i + 1 < reference.size() && reference[i + 1].overScreen)
            reference[i].earned = reference[i + 1].earned;
    }
    ASSERT_GT(reference.back().gems, reference.front().gems) << "the script earns no reward";
    ASSERT_EQ(reference.back().stats["gamesPlayed"], kGames) << "the script records no games";
    int offerBeats = 0;
    for (const Beat& b : reference)
        offerBeats += b.rescueScreen ? 1 : 0;
    ASSERT_GE(offerBeats, 2 * kGames) << "the script does not dwell on the rescue offer";
    // Before the first dump: a fresh player, nothing stored.
    Beat initial = reference.front();
    initial.time = -1;
    initial.storedGame = false;
    initial.owed = 0;
    initial.best = 0;
    // Statistics of a fresh player read as zeros.
    for (auto& [name, value] : initial.stats.items())
        value = 0;
    std::map<std::string, const Beat*> byFile;
    for (const Beat& b : reference)
        byFile[b.file] = &b;

    unsigned seed = std::random_device{}();
    if (const char* s = std::getenv("QUADRIX_KILL_SEED"); s != nullptr && *s != '\0')
        seed = static_cast<unsigned>(std::strtoul(s, nullptr, 10));
    SCOPED_TRACE("QUADRIX_KILL_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> killAfter(0.0, wall * 1.05);

    const int cycles = Cycles();
    int duringPlay = 0;
    int nearAnEnd = 0;
    int onTheOffer = 0;
    int onTheGameOver = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        const fs::path dir = root.Path() / ("cycle-" + std::to_string(cycle));
        fs::create_directories(dir);
        SeedPlayer(dir / "data");
        // Killed with SIGKILL when the time is up, unless it finished first.
        (void)RunHeadless(runArgs(dir),
                          std::chrono::milliseconds(static_cast<long>(killAfter(random) * 1000)));

        // What the killed run reached, checked against the reference it repeats.
        const std::vector<Beat> reached = ReadBeats(dir);
        const double last = reached.empty() ? -1.0 : reached.back().time;
        for (const Beat& b : reached) {
            ASSERT_TRUE(byFile.count(b.file)) << b.file;
            const Beat& r = *byFile[b.file];
            ASSERT_TRUE(b.score == r.score && b.board == r.board && b.gems == r.gems &&
                        b.owed == r.owed)
                << b.file << ": the killed run did not repeat the reference run";
        }
        // The states the store may hold: from the last dump at least a save delay (and a
        // frame) before the last one the run wrote, to the first dump it did not write.
        std::vector<const Beat*> window;
        const double from = last - kSaveDelay - 1.0 / 60;
        const Beat* floor = &initial;
        for (const Beat& b : reference) {
            if (b.time <= from)
                floor = &b;
        }
        window.push_back(floor);
        for (const Beat& b : reference) {
            if (b.time > floor->time && b.time <= last + 1e-6)
                window.push_back(&b);
            if (b.time > last + 1e-6) {
                window.push_back(&b);
                break;
            }
        }
        bool ending = false;
        bool offer = false;
        bool over = false;
        for (const Beat* b : window) {
            ending = ending || b->ended;
            offer = offer || b->rescueScreen;
            over = over || b->overScreen;
        }
        ++(ending ? nearAnEnd : duringPlay);
        onTheOffer += offer ? 1 : 0;
        onTheGameOver += over ? 1 : 0;

        // The restart: the store opens cleanly and pays what was owed.
        const RunResult restarted = RunHeadless(
            {"--size", kSize, "--assets", assets.string(), "--data-dir", (dir / "data").string(),
             "--frames", "2", "--dump-state", (dir / "restart.json").string()});
        ASSERT_EQ(restarted.status, 0) << restarted.output;
        const Json restart = Json::parse(ReadAll(dir / "restart.json"));
        const int gems = restart["gems"].get<int>();
        const int best = restart["bestScore"]["Timed"].get<int>();
        const Json& stats = restart["statistics"]["Timed"];
        EXPECT_EQ(restart["gemsOwed"], 0);
        std::optional<Json> record;
        {
            auto store = Engine::PreferenceStore::OpenFile(dir / "data");
            if (store->HasKey("gameProgress_Timed"))
                record = Json::parse(store->GetString("gameProgress_Timed"), nullptr, false);
        }
        for (const auto& entry : fs::directory_iterator(dir / "data"))
            EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos);

        std::string seen;
        bool gameMatches = false;
        bool gemsMatch = false;
        bool bestMatches = false;
        bool statsMatch = false;
        bool endRecorded = false;  // no stored game only together with that game's results
        for (const Beat* b : window) {
            seen += "\n  " + b->file + " t=" + std::to_string(b->time) +
                    " stored=" + std::to_string(b->storedGame) +
                    " score=" + std::to_string(b->score) + " gems=" + std::to_string(b->gems) +
                    "+" + std::to_string(b->owed) + " earned=" + std::to_string(b->earned) +
                    " best=" + std::to_string(b->best);
            if (record) {
                gameMatches =
                    gameMatches || (record->is_object() && (*record)["score"] == b->score &&
                                    BoardOf(*record) == b->board);
            } else {
                // Between the end and the choice on the offer the game is not over yet: a
                // moment there without a stored game would be a game lost with its results.
                const bool undecided = b->ended && !b->overScreen;
                gameMatches = gameMatches || (!b->storedGame && !undecided);
                endRecorded = endRecorded || (!b->storedGame && !undecided && b->earned == gems &&
                                              b->best == best && b->stats == stats);
            }
            gemsMatch = gemsMatch || b->earned == gems;
            bestMatches = bestMatches || b->best == best;
            statsMatch = statsMatch || b->stats == stats;
        }
        const std::string found =
            "restart: gems=" + std::to_string(gems) + " best=" + std::to_string(best) +
            " stats=" + stats.dump() +
            " stored=" + (record ? record->dump() : std::string("none")) +
            "\nreached by the killed run (last dump at t=" + std::to_string(last) + "):" + seen;
        EXPECT_TRUE(gameMatches) << found;
        EXPECT_TRUE(gemsMatch) << found;
        EXPECT_TRUE(bestMatches) << found;
        EXPECT_TRUE(statsMatch) << found;
        if (!record) {
            EXPECT_TRUE(endRecorded) << found;
        } else if (record->is_object() && record->value("awaitingRescue", false)) {
            // A game stored as awaiting its rescue was killed at its end, before the choice.
            EXPECT_TRUE(ending) << found;
        }
        if (HasFailure()) {
            // QUADRIX_KILL_KEEP=DIR keeps the failed cycle's dumps and store for a look.
            if (const char* keep = std::getenv("QUADRIX_KILL_KEEP"); keep != nullptr && *keep)
                fs::copy(dir, keep, fs::copy_options::recursive);
            break;
        }
        fs::remove_all(dir);
    }
    std::cout << "[ kill cycles ] " << cycles << " cycles (" << duringPlay << " during play, "
              << nearAnEnd << " around the end of a game, " << onTheOffer
              << " near the rescue offer, " << onTheGameOver
              << " near the game-over screen), reference run " << wall << " s, kill seed " << seed
              << "\n";
}
