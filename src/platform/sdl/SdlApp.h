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
    static int Main(int argc, char** argv, const SceneBuilder& build, const Audit& audit = {});

    SdlApp(LaunchOptions options, std::string executablePath);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    int Run(const SceneBuilder& build);

private:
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
    bool failed_ = false;
    int exitCode_ = kExitOk;
};

}  // namespace Engine
