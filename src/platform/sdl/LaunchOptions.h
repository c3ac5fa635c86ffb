#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What the command line asks of a run of the game.
struct LaunchOptions {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    bool headless = false;
    /// Which frames are drawn: only those a screenshot needs, those in which something visible
    /// changed, or every one in full. None: Needed headless, Changed in a window.
    enum class DrawMode { Needed, Changed, Every };
    std::optional<DrawMode> draw;
    int width = 540;
    int height = 960;
    std::optional<std::uint64_t> seed;
    /// Frames to run before quitting (headless and window alike); none: until quit.
    std::optional<long long> frames;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> dumpState;
    bool checkAssets = false;
    /// The device has no network connection for the whole run.
    bool offline = false;
    /// The UI audit, and where its contact sheets go.
    bool auditUi = false;
    std::optional<std::filesystem::path> auditOut;
    bool help = false;
    bool version = false;

    /// Parses the arguments after the program name. On a fault returns nullopt and sets
    /// `error` to a message naming the argument.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string_view>& args,
                                              std::string& error);
    /// The usage text; `programScript` adds the script steps and points of the program.
    static std::string HelpText(std::string_view programScript = {});
};

}  // namespace Engine
