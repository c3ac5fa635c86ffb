#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/sdl/LaunchOptions.h"
#include "platform/sdl/PixelImage.h"

namespace Engine {

class Scene;
class SceneRenderer;
class ScriptRunner;
class SpriteCache;
class TextRenderer;

/// The desktop program around the scene: a window at 60 frames per second, or headless (a
/// software renderer into memory, a fixed 1/60 s per frame, as fast as the machine allows);
/// input, app pause and quit, scripts, screenshots and state dumps.
///
/// Exit status: 0 normally, 1 for bad assets (or a program that cannot start), 2 for bad
/// arguments or a bad script step.
class SdlApp {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    /// The game's UI audit (--audit-ui), run with the assets in place; returns the exit status.
    using Audit = std::function<int(const LaunchOptions&)>;

    static constexpr int kExitOk = 0;
    static constexpr int kExitAssets = 1;
    static constexpr int kExitUsage = 2;
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    /// The whole program: parses the arguments and runs.
    /// `scriptHelp` lists the program's own script steps and points for --help.
    static int Main(int argc, char** argv, const SceneBuilder& build, const Audit& audit = {},
                    std::string_view scriptHelp = {});

    SdlApp(LaunchOptions options, std::string executablePath);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    int Run(const SceneBuilder& build);

    // The steps of a run, for a platform that drives the frames itself (the browser calls
    // Frame once per animation frame): SetUp, then Frame until it returns false, then Finish.
    /// Everything up to the first frame; an exit status if the run cannot start.
    std::optional<int> SetUp(const SceneBuilder& build);
    /// One frame: the pending events, then, unless paused, one step of the scene (a fixed
    /// 1/60 s headless, the time since the last frame in a window), the script's screenshots
    /// and dumps, and presenting what was drawn. False once the run is over.
    bool Frame();
    /// Seconds until the next frame has work to do: 0 when it is due now (input, a change in
    /// the last frame, a script, a held pointer, or the scene's own), infinity when nothing is
    /// due. A window sleeps that long, waking early for an event.
    double SecondsUntilDue() const;
    /// The screenshot and dump asked for at exit and the quit message; the exit status.
    int Finish();
    bool Paused() const { return paused_; }

    /// The longest a still window sleeps: sources that send no event (a timer added from
    /// another thread) are seen within it.
    static constexpr double kLongestSleepSeconds = 1.0;
    /// The timeout of SDL_WaitEventTimeout for a sleep of `seconds`, rounded up to whole
    /// milliseconds and capped at kLongestSleepSeconds.
    static int WaitMilliseconds(double seconds);

    /// The browser's run (SdlAppWeb.cpp): SetUp, then one Frame per animation frame, which
    /// the browser calls; the app lives on after main returns.
    static int RunInPage(LaunchOptions options, const SceneBuilder& build);
    /// The page went out of sight (true) or came back: the app goes to the background, which
    /// saves, or returns from it.
    static void PageHidden(bool hidden);
    /// Input reached the page, or the due time of a sleeping page came: its frames start again.
    static void PageWake();
    /// For the page's tests: the state dump as JSON text, and a script's point ({"cell": [r,
    /// c]}) as [x, y] in canvas pixels (or {"error": why}).
    static std::string PageDump();
    static std::string PagePoint(const std::string& json);
    /// The characters of the shown texts that no font has, as [{"text", "codePoint"}].
    static std::string PageUncovered();

private:
    static void PageFrame();
    void PageSleepIfIdle();
    void PassPageSleep();
    static constexpr int kPausedPollMilliseconds = 50;

    int CheckAssets(const SceneBuilder& build);
    std::vector<std::string> OpenServices();
    void SetDrawPolicy();
    void RunHeadless();
    void RunWindow();
    void Sleep(double seconds);
    void TakeScreenshots();
    double Seconds(Uint64 ticks) const;
    bool Start(std::string& error);
    void PollEvents();
    void DeliverInput();
    void SetScreenSize(int width, int height);
    void FitCanvas();
    Vector2 WindowToPixels(float x, float y) const;
    PixelImage ReadFrame();
    bool WriteScreenshot(const std::string& file);
    bool WriteDump(const std::string& file);
    void SetPaused(bool paused);

    LaunchOptions options_;
    std::string executablePath_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextRenderer> texts_;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<ScriptRunner> script_;
    std::vector<SDL_Event> pending_;
    std::optional<SDL_FingerID> finger_;
    Vector2 screen_;
    Vector2 lastPointer_;
    long long presses_ = 0;
    bool ttf_ = false;
    bool quit_ = false;
    bool paused_ = false;
    bool drewFrame_ = false;
    bool changedFrame_ = true;
    bool failed_ = false;
    bool outputsOk_ = true;
    int exitCode_ = kExitOk;
    long long frameLimit_ = -1;
    long long frames_ = 0;
    Uint64 ticksPerSecond_ = 1;
    Uint64 lastFrame_ = 0;
    // The page's frames are stopped while nothing is due; the time asleep not yet passed to
    // the scene starts at pageIdleFrom_.
    bool pageAsleep_ = false;
    Uint64 pageIdleFrom_ = 0;
};

}  // namespace Engine
