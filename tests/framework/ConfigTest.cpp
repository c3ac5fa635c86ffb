#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/ClassState.h"
#include "platform/DataFolder.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "support/AppConfig.h"
#include "support/AppConfigCheck.h"
#include "support/InitConfig.h"
#include "support/LoggerHelper.h"
#include "support/ReadAll.h"
#include "support/TempFolder.h"

using namespace Support;
namespace fs = std::filesystem;

namespace {

// A data folder and an asset folder of the test's own; the config component runs in a scene.
class ConfigTest : public ::testing::Test {
protected:
    // The old root is saved before the body replaces it, and the destructor puts it back for the
    // tests that follow.
    ConfigTest() : previousAssets(Engine::Assets::Root()) {
        fs::create_directories(assets.Path());
        Engine::Assets::SetRoot(assets.Path());
        AppConfig::ResetToDefaults();
    }
    ~ConfigTest() override {
        Engine::Assets::SetRoot(previousAssets);
        AppConfig::ResetToDefaults();
    }
    // Plays one start of the game: the component reads the configuration within the single step. A
    // test that starts twice must reset the harness and AppConfig in between, as the static fields
    // outlive the scene.
    void Start() {
        Engine::DataFolder::Set(data.Path());
        harness = std::make_unique<Engine::Harness>();
        Engine::DataFolder::Set(data.Path());  // the harness resets class-level state
        harness->GetScene().CreateObject("Config")->AddComponent<InitConfig>();
        harness->Step();
    }
    void WriteTemplate(const std::string& text) {
        std::ofstream(assets.Path() / "AppConfig.txt") << text;
    }
    fs::path File() const { return data.Path() / "config" / "AppConfig.txt"; }

    // Members are destroyed in reverse order, so the harness goes first, while both folders still
    // exist.
    TempFolder data, assets;
    fs::path previousAssets;
    std::unique_ptr<Engine::Harness> harness;
};

TEST_F(ConfigTest, WithoutATemplateTheElevenDefaultLinesAreWrittenOnce) {
    // The capture has to exist before Start, or the error about the missing template would be
    // missed.
    Engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("找不到AppConfig配置", Engine::LogLevel::Error));
    EXPECT_EQ(ReadAll(File()), InitConfig::kFallbackTemplate);
    EXPECT_FALSE(AppConfig::encryptPath) << "the default text sets it although it starts true";
    EXPECT_FALSE(AppConfig::useSDK);
    EXPECT_TRUE(log.Contains("\"noDebug\"") == false) << "an unknown key is no warning";
    EXPECT_EQ(AppConfig::otherValues.at("noDebug"), "true") << "unknown keys are kept";
    EXPECT_EQ(LoggerHelper::CurrentLogLevels(), LogLevelMask(62));
}

TEST_F(ConfigTest, TheTemplateIsCopiedOnceAndAHandEditIsReadBackAtTheNextStart) {
    WriteTemplate("isDebug false\nShowFPS true\n");
    Start();
    EXPECT_TRUE(AppConfig::ShowFPS);
    // Appending puts these lines after the copied ones, and the last line for a key wins: isDebug
    // goes from false to true, ShowFPS from true to false.
    std::ofstream(File(), std::ios::app) << "isDebug true\nShowFPS True\n";
    WriteTemplate("ShowFPS true\n");  // a new template does not replace the player's file
    // Assigning a new harness in Start would build it before the old one is destroyed; resetting
    // first keeps the two from overlapping.
    harness.reset();
    AppConfig::ResetToDefaults();
    Start();
    EXPECT_TRUE(AppConfig::isDebug) << "a later line overrides an earlier one";
    EXPECT_FALSE(AppConfig::ShowFPS) << "\"True\" is not true";
    // 63 is 62 with the lowest bit added: isDebug true switches on one more level.
    EXPECT_EQ(LoggerHelper::CurrentLogLevels(), LogLevelMask(63));
    EXPECT_NE(ReadAll(File()).find("isDebug true"), std::string::npos);
}

TEST_F(ConfigTest, MalformedLinesAreSkippedWithAWarningNamingTheLine) {
    Engine::LogCapture log;
    InitConfig config;
    config.ApplyConfigText(
        "ShowFPS true\nlonely\n\ntestPTID 12x\ntestPTID 7\ntestDownRate  5\n"
        "# a comment\nmyKey some value\n",
        "AppConfig.txt");
    EXPECT_TRUE(
        log.Contains("AppConfig.txt line 2: \"lonely\" has no value", Engine::LogLevel::Warning));
    EXPECT_TRUE(
        log.Contains("AppConfig.txt line 4: the value of \"testPTID\"", Engine::LogLevel::Warning));
    EXPECT_FALSE(log.Contains("12x")) << "a value is never repeated in the log";
    EXPECT_FALSE(log.Contains("line 7"));
    EXPECT_EQ(AppConfig::testPTID, 7);
    EXPECT_EQ(AppConfig::testDownRate, 0) << "two spaces make the value empty";
    EXPECT_TRUE(AppConfig::ShowFPS);
    // The value ends at the next space, so the last word of the line is dropped.
    EXPECT_EQ(AppConfig::otherValues.at("myKey"), "some");
}

TEST_F(ConfigTest, EmptyLinesStillClearTheInsideUiSwitchAndCipherKeysArePaddedOrCut) {
    // Set by hand so that the change is visible: the text holds no key at all, yet applying it
    // must turn the switch off.
    AppConfig::useInsideUI = true;
    InitConfig config;
    config.ApplyConfigText("\n\n", "f");
    EXPECT_FALSE(AppConfig::useInsideUI);

    struct Case {
        const char* line;
        const char* key;
    };
    // The order matters. A key has eight characters: "abc" gains five spaces and the twelve
    // letters lose four. The last line has an empty value, so it must leave the key of the case
    // before it in place.
    for (const Case& c :
         {Case{"testEncryptKey abc", "abc     "}, Case{"testEncryptKey abcdefghijkl", "abcdefgh"},
          Case{"testEncryptKey  ", "abcdefgh"}}) {
        config.ApplyConfigText(c.line, "f");
        EXPECT_EQ(AppConfig::cipherKey, c.key) << c.line;
    }
}

TEST_F(ConfigTest, IdentifiersAndKeysFromTheFileNeverReachALogLine) {
    WriteTemplate("secretKey Zq7-top-secret\nappkey AK99887766\nisDebug true\n");
    Engine::LogCapture log;
    Start();
    LoggerHelper::Info("signing with Zq7-top-secret and AK99887766");
    LoggerHelper::Error("failed: Zq7-top-secret");
    // Proves first that the message was logged with its values masked; without it the searches
    // below could pass on an empty log.
    ASSERT_TRUE(log.Contains("signing with *** and ***"));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("Zq7-top-secret"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("AK99887766"), std::string::npos) << line.text;
    }
    // The log file is a second place where the text ends up, so it is checked apart from the
    // captured lines.
    const std::string file = ReadAll(LoggerHelper::LogFile());
    EXPECT_NE(file.find("failed: ***"), std::string::npos);
    EXPECT_EQ(file.find("Zq7-top-secret"), std::string::npos);
}

TEST_F(ConfigTest, OnlyARegularFileWithinTheBoundIsReadAndTheStartGoesOn) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"a link to an endless device",
         [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "is not a regular file"},
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "is not a regular file"},
        {"a file over the bound",
         [](const fs::path& p) {
             std::ofstream(p) << "ShowFPS true\n" << std::string(InitConfig::kMaxFileBytes, '#');
         },
         "is larger than"},
        {"a link that leads nowhere",
         [this](const fs::path& p) { fs::create_symlink(data.Path() / "elsewhere.txt", p); },
         "cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness.reset();
        AppConfig::ResetToDefaults();
        fs::remove_all(data.Path() / "config");
        fs::create_directories(data.Path() / "config");
        c.make(File());
        Engine::LogCapture log;
        Start();
        EXPECT_TRUE(
            log.Contains(std::string("AppConfig.txt ") + c.warning, Engine::LogLevel::Warning));
        EXPECT_FALSE(AppConfig::ShowFPS);
        EXPECT_FALSE(fs::exists(data.Path() / "elsewhere.txt")) << "never written through";
    }
}

TEST_F(ConfigTest, ThousandsOfBrokenLinesGiveAFewWarningsAndATabPartsKeyAndValue) {
    std::string text = "isDebug\ttrue\n";
    for (int i = 0; i < 5000; ++i)
        text += "lonely\n";
    Engine::LogCapture log;
    InitConfig config;
    config.ApplyConfigText(text, "AppConfig.txt");
    EXPECT_TRUE(AppConfig::isDebug);
    int warnings = 0;
    for (const auto& line : log.Lines())
        warnings += line.level == Engine::LogLevel::Warning ? 1 : 0;
    EXPECT_EQ(warnings, InitConfig::kMaxWarnings + 1);
    EXPECT_TRUE(log.Contains("AppConfig.txt: " + std::to_string(5000 - InitConfig::kMaxWarnings) +
                             " more lines are skipped"));
}

TEST_F(ConfigTest, LinesLoggedBeforeTheFileIsReadAreMaskedToo) {
    WriteTemplate("secretKey Zq7-top-secret\nisDebug false\n");
    Engine::LogCapture log;
    Engine::DataFolder::Set(data.Path());
    harness = std::make_unique<Engine::Harness>();
    Engine::DataFolder::Set(data.Path());
    harness->GetScene().CreateObject("Config")->AddComponent<InitConfig>();
    // Logged after the component is made, before its first update reads the file.
    Engine::Log::Error("early platform line Zq7-top-secret");
    LoggerHelper::Warning("early framework line Zq7-top-secret");
    harness->Step();
    const std::string file = ReadAll(LoggerHelper::LogFile());
    EXPECT_NE(file.find("early platform line ***"), std::string::npos) << file;
    EXPECT_NE(file.find("early framework line ***"), std::string::npos) << file;
    EXPECT_EQ(file.find("Zq7-top-secret"), std::string::npos) << file;
    EXPECT_TRUE(log.Contains("early framework line ***"));
    EXPECT_FALSE(log.Contains("early framework line Zq7"));
}

TEST_F(ConfigTest, TheReportStartsOnlyForAnAddressFromTheFileThatIsAccepted) {
    struct Case {
        const char* line;
        bool starts;
    };
    // No address, a plain http address on another host, and a loopback one. The accepted case
    // stands last because the timeout checked after the loop comes from its line.
    for (const Case& c : {Case{"", false}, Case{"reportUrl http://reports.example.org/c\n", false},
                          Case{"reportUrl http://127.0.0.1:9/c\nreportTimeoutMs 200\n", true}}) {
        harness.reset();
        AppConfig::ResetToDefaults();
        // A template never replaces an existing player file, so the old copy must go or this case
        // would read the settings of the one before.
        fs::remove_all(data.Path() / "config");
        WriteTemplate(std::string("isDebug false\n") + c.line);
        Engine::LogCapture log;
        Start();
        EXPECT_EQ(LoggerHelper::Reporter() != nullptr, c.starts) << c.line;
        // Only an address that is given and refused earns the warning; leaving it out is silent.
        EXPECT_EQ(log.Contains("no error reports are sent", Engine::LogLevel::Warning),
                  !c.starts && *c.line != '\0')
            << c.line;
    }
    EXPECT_EQ(AppConfig::reportTimeoutMs, 200);
}

// A component whose routine throws after one frame.
class Thrower : public Engine::Component {
protected:
    void OnFirstUpdate() override { StartRoutine(Throw()); }

private:
    // The await lets a frame pass, so the exception is thrown when the scene resumes the routine
    // and not inside the call that starts it.
    static Engine::Routine Throw() {
        co_await Engine::NextFrame();
        throw std::runtime_error("cell index out of range");
    }
};

TEST_F(ConfigTest, ARoutineExceptionReachesTheLogFileAndQuittingClosesTheFileAndStopsReports) {
    WriteTemplate("isDebug false\nreportUrl http://127.0.0.1:9/c\nreportTimeoutMs 60000\n");
    Start();
    ASSERT_NE(LoggerHelper::Reporter(), nullptr);
    LoggerHelper::StartPostReportData();
    harness->GetScene().CreateObject("Board")->AddComponent<Thrower>();
    // Several frames are needed: one for the first update that starts the routine and a later one
    // in which it throws.
    harness->Step(3);
    // The path is kept now because LogFile returns an empty one after quitting.
    const fs::path file = LoggerHelper::LogFile();
    const std::string text = ReadAll(file);
    // The entry carries the exception's own text and, on a second line, the name of the object
    // that the routine belonged to.
    EXPECT_NE(text.find(" [SYS_EXCEPT]: A routine ended with an exception: cell index out of "
                        "range\nroutine of Board"),
              std::string::npos)
        << text;

    harness->GetScene().SendAppQuit();
    EXPECT_EQ(LoggerHelper::Reporter(), nullptr);
    EXPECT_EQ(LoggerHelper::ReportDataQueue(), nullptr);
    EXPECT_EQ(LoggerHelper::LogFile(), fs::path()) << "the files are closed";
    EXPECT_EQ(ReadAll(file), text) << "nothing written was lost";
}

TEST(AppConfigCheck, EveryProblemNamesTheFileAndTheLineAndNoValueOfAnIdentifier) {
    const std::string text =
        "# comment\n"
        "isDebug true\n"                              // 2: fine
        "lonely\n"                                    // 3: no value
        "ShowFPS  true\n"                             // 4: two spaces
        "noDebug true\n"                              // 5: unknown key
        "isDebug false\n"                             // 6: set twice
        "useSDK True\n"                               // 7: not a boolean
        "testPTID 12x\n"                              // 8: not a number
        "secretKey AK9 more\n"                        // 9: text after the value
        "reportUrl http://reports.example.org/c\r\n"  // 10: plain http elsewhere
        "testEncryptKey 日本語\n"                     // 11: fine
        "\n";
    const std::vector<std::string> problems = CheckAppConfigText(text, "AppConfig.txt");
    const std::vector<std::string> expected = {
        "AppConfig.txt line 3: \"lonely\" has no value; the game skips the line",
        "AppConfig.txt line 3: unknown key \"lonely\"; the game ignores it",
        "AppConfig.txt line 4: \"ShowFPS\" has an empty value (two spaces in a row?)",
        "AppConfig.txt line 5: unknown key \"noDebug\"; the game ignores it",
        "AppConfig.txt line 6: \"isDebug\" is already set on line 2; this later line wins",
        "AppConfig.txt line 7: \"useSDK\" takes true or false, not \"True\" (which reads as "
        "false)",
        "AppConfig.txt line 8: the value of \"testPTID\" is not a whole number",
        "AppConfig.txt line 9: text after the value of \"secretKey\" is ignored",
        "AppConfig.txt line 10: reportUrl is neither https: nor a loopback http: address; no "
        "error reports would be sent",
    };
    // Both lists are sorted, so the test fixes which problems are found but not the order in which
    // they are reported.
    std::vector<std::string> sorted = problems;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> want = expected;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(sorted, want);
    for (const std::string& p : problems)
        EXPECT_EQ(p.find("AK9"), std::string::npos) << p;
    // The bytes FF and FE never occur in UTF-8, so the text is refused at its first byte, offset
    // 0.
    EXPECT_EQ(CheckAppConfigText("\xff\xfeisDebug true\n", "f").front(),
              "f: not UTF-8 text (byte 0)");
}

TEST_F(ConfigTest, TheShippedTemplatePassesItsCheckAndAMissingOneIsReported) {
    Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
    EXPECT_EQ(CheckAppConfigTemplate(), std::vector<std::string>{});
    // Back to the test's own folder, where no template has been written.
    Engine::Assets::SetRoot(assets.Path());
    ASSERT_EQ(CheckAppConfigTemplate().size(), 1u);
    EXPECT_NE(CheckAppConfigTemplate()[0].find("AppConfig.txt: missing"), std::string::npos);
}

TEST_F(ConfigTest, ACipherKeyOfWideCharactersIsCutAndPaddedByCharacters) {
    InitConfig config;
    config.ApplyConfigText("testEncryptKey 日本語", "f");
    // Three characters and five spaces make eight. Counted in bytes, the three would already be
    // nine, and a cut at eight would split the last one.
    EXPECT_EQ(AppConfig::cipherKey, "日本語     ");
    config.ApplyConfigText("testEncryptKey ключшифрованиe", "f");
    EXPECT_EQ(AppConfig::cipherKey, "ключшифр");
}

}  // namespace
