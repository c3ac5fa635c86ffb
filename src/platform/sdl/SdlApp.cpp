#include "platform/sdl/SdlApp.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Canvas.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/NetworkState.h"
#include "platform/Pointer.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Redraw.h"
#include "platform/Scene.h"
#include "platform/sdl/AssetChecks.h"
#include "platform/sdl/DesktopDevice.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Script.h"
#include "platform/sdl/ScriptRunner.h"
#include "platform/sdl/SoundBank.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/StateDump.h"
#include "platform/sdl/TextRenderer.h"

namespace Engine {
namespace {

// An error message may hold several problems, one a line.
std::vector<std::string> Lines(const std::string& text) {
    // The result has at least one entry: "a\nb" gives two lines, an empty text gives one empty
    // line, and a final newline gives an empty last line.
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    out.push_back(text.substr(start));
    return out;
}

void PrintProblems(const std::string& text) {
    for (const std::string& line : Lines(text))
        std::cerr << "quadrix: " << line << "\n";
}

// The link names the running binary however it was started, while argv[0] may be relative or a
// bare name. Where the link cannot be read, the error code form does not throw and argv[0] is used
// instead.
std::string ExecutablePath(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return self.string();
    return argv0 != nullptr ? argv0 : "quadrix";
}

}  // namespace

int SdlApp::Main(int argc, char** argv, const SceneBuilder& build, const Audit& audit,
                 std::string_view scriptHelp) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    std::string error;
    std::optional<LaunchOptions> options = LaunchOptions::Parse(args, error);
    if (!options) {
        std::cerr << "quadrix: " << error << "\n";
        return kExitUsage;
    }
    if (options->help) {
        std::cout << LaunchOptions::HelpText(scriptHelp);
        return kExitOk;
    }
    if (options->version) {
        std::cout << "quadrix " << QUADRIX_VERSION << "\n";
        return kExitOk;
    }
    if (options->auditUi && audit) {
        Assets::SetRoot(
            Assets::ResolveRoot(options->assetsDir, ExecutablePath(argc > 0 ? argv[0] : nullptr)));
        return audit(*options);
    }
#ifdef __EMSCRIPTEN__
    return RunInPage(std::move(*options), build);
#endif
    SdlApp app(std::move(*options), ExecutablePath(argc > 0 ? argv[0] : nullptr));
    return app.Run(build);
}

SdlApp::SdlApp(LaunchOptions options, std::string executablePath)
    : options_(std::move(options)), executablePath_(std::move(executablePath)) {}

// Releases in reverse order of dependence: the scene renderer holds references to the sprite cache
// and the text renderer, and those were made with `renderer_`. Each handle is tested, so this also
// works after a Start that stopped halfway.
SdlApp::~SdlApp() {
    script_.reset();
    scene_.reset();
    sceneRenderer_.reset();
    texts_.reset();
    sprites_.reset();
    // The installed sound bank closes the mixer, which must happen before SDL_Quit.
    SetAudioDevice(nullptr);
    // Must come before the surface and the window go, because the renderer draws into one of them.
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    if (window_)
        SDL_DestroyWindow(window_);
    // Balances only a TTF_Init that succeeded.
    if (ttf_)
        TTF_Quit();
    SDL_Quit();
    PreferenceStore::Install(nullptr);
}

bool SdlApp::Start(std::string& error) {
    // Headless needs no subsystem: the software renderer draws into a surface in memory.
    // Audio starts with the first sound (SoundBank).
    const Uint32 systems = options_.headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_Init(systems) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    ttf_ = true;
    if (options_.headless) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32,
                                                  SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_ == nullptr) {
            error = std::string("cannot create the headless renderer: ") + SDL_GetError();
            return false;
        }
        SetScreenSize(options_.width, options_.height);
        return true;
    }
    // Without a display SDL falls back to drawing off screen: a window nobody sees.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr &&
        (driver == nullptr || std::string_view(driver) == "offscreen" ||
         std::string_view(driver) == "dummy" || SDL_GetNumVideoDisplays() < 1)) {
        error = "no display to open the window on (set DISPLAY, or run with --headless)";
        return false;
    }
    window_ =
        SDL_CreateWindow("Quadrix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                         options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ == nullptr)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SetScreenSize(w, h);
    return true;
}

void SdlApp::SetScreenSize(int width, int height) {
    screen_ = {static_cast<float>(width), static_cast<float>(height)};
    Canvas::SetScreenSize(screen_);
    // Has an effect only once there is a main canvas, so Run calls FitCanvas again after building
    // the scene.
    FitCanvas();
}

void SdlApp::FitCanvas() {
    // The whole reference layout stays visible: match the side that is short for the screen.
    Canvas* canvas = Canvas::Main();
    // Also keeps the ratio below from dividing by a zero height.
    if (canvas == nullptr || screen_.x <= 0 || screen_.y <= 0)
        return;
    const Vector2 ref = canvas->ReferenceResolution();
    // With a reference of 1000 x 2000 (ratio 0.5), a screen of 1200 x 1600 (0.75) is wider in
    // shape and gives 1, matching the height; one of 900 x 2000 (0.45) gives 0, matching the
    // width. Equal ratios give 0.
    canvas->SetMatchWidthOrHeight(screen_.x / screen_.y > ref.x / ref.y ? 1.0f : 0.0f);
}

// Mouse events come in window units while the scene is drawn in output pixels. In a window 400
// units wide with 800 pixels, x = 100 becomes 200. Without a window, or with one of no size, the
// values pass unchanged.
Vector2 SdlApp::WindowToPixels(float x, float y) const {
    if (window_ == nullptr)
        return {x, y};
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0)
        return {x, y};
    return {x * screen_.x / static_cast<float>(ww), y * screen_.y / static_cast<float>(wh)};
}

void SdlApp::SetPaused(bool paused) {
    // Minimising can bring both a minimised and a focus event; the scene hears of a change only
    // once.
    if (paused == paused_)
        return;
    paused_ = paused;
    // Needs the scene, so events may be polled only after it has been made, as the loop in Run
    // does.
    scene_->SendAppPause(paused);
}

void SdlApp::PollEvents() {
    // Without a window there is no input to collect, and a headless run ends through its script, a
    // frame limit or an error.
    if (window_ == nullptr)
        return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                quit_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    // The window system lost what was shown.
                    Redraw::Mark();
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int w = 0;
                    int h = 0;
                    // The event itself carries window units, so the new size in pixels is read
                    // from the renderer.
                    SDL_GetRendererOutputSize(renderer_, &w, &h);
                    SetScreenSize(w, h);
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                           e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // A window in the background is an app in the background: the game
                    // pauses and time stands still until it comes back.
                    SetPaused(true);
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                           e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    SetPaused(false);
                }
                break;
            default:
                // Pointer and key events wait for the frame's input phase.
                pending_.push_back(e);
                break;
        }
    }
}

// Runs as the scene's input hook, so input reaches the game at one fixed point of the step. Events
// queued during a pause stay in `pending_` until the first step after it.
void SdlApp::DeliverInput() {
    for (const SDL_Event& e : pending_) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events; SDL's mouse copies of them are skipped.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                lastPointer_ =
                    WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    // Counts presses made in the window. A script's presses go straight to
                    // PointerInput and leave this count and `lastPointer_` alone.
                    ++presses_;
                    PointerInput::Press(lastPointer_);
                } else {
                    PointerInput::Release(lastPointer_);
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion without the left button held is dropped, so the game sees drags but no
                // hovering.
                if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK)) {
                    lastPointer_ = WindowToPixels(static_cast<float>(e.motion.x),
                                                  static_cast<float>(e.motion.y));
                    PointerInput::Move(lastPointer_);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // One finger drives the pointer; others are ignored until it lifts.
                if (e.type == SDL_FINGERDOWN && !finger_)
                    finger_ = e.tfinger.fingerId;
                // If the first finger lifts while a second is still down, the second does not take
                // over: `finger_` is set only by a new touch.
                if (!finger_ || *finger_ != e.tfinger.fingerId)
                    break;
                // SDL gives finger positions as fractions of the window, so they are scaled by the
                // screen size directly: 0.5 on a screen 800 wide is 400. WindowToPixels would be
                // wrong for them.
                const Vector2 p{e.tfinger.x * screen_.x, e.tfinger.y * screen_.y};
                lastPointer_ = p;
                if (e.type == SDL_FINGERDOWN) {
                    ++presses_;
                    PointerInput::Press(p);
                } else if (e.type == SDL_FINGERMOTION) {
                    PointerInput::Move(p);
                } else {
                    PointerInput::Release(p);
                    finger_.reset();
                }
                break;
            }
            case SDL_KEYDOWN:
                // Holding the key sends repeats with a nonzero count, so one long press goes back
                // once.
                if (e.key.repeat == 0 &&
                    (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    PointerInput::PressBack();
                break;
            default:
                break;
        }
    }
    pending_.clear();
    // The script plays after the real events of the frame. A failure is printed once and noted in
    // `failed_`, because a hook cannot end the loop itself; Run tests the flag after the step.
    if (script_ && !failed_ && !script_->Update(scene_->Time())) {
        failed_ = true;
        std::cerr << "quadrix: " << script_->Error() << "\n";
    }
}

PixelImage SdlApp::ReadFrame() {
    PixelImage image(static_cast<int>(screen_.x), static_cast<int>(screen_.y));
    // The last argument is the length of a row in bytes: 4 per pixel without padding, so 3200 for
    // a width of 800.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             image.width * 4) != 0) {
        Log::Error(std::string("Cannot read the frame: ") + SDL_GetError());
    }
    return image;
}

bool SdlApp::WriteScreenshot(const std::string& file) {
    std::string error;
    if (!PngWriter::Write(file, ReadFrame(), &error)) {
        std::cerr << "quadrix: screenshot: " << error << "\n";
        return false;
    }
    return true;
}

bool SdlApp::WriteDump(const std::string& file) {
    std::string error;
    if (!StateDump::Write(file, *scene_, &error)) {
        std::cerr << "quadrix: dump: " << error << "\n";
        return false;
    }
    return true;
}

int SdlApp::Run(const SceneBuilder& build) {
    Assets::SetRoot(Assets::ResolveRoot(options_.assetsDir, executablePath_));
    if (options_.checkAssets)
        return CheckAssets(build);
    if (const std::optional<int> failed = SetUp(build))
        return *failed;
    if (window_ != nullptr) {
        RunWindow();
    } else {
        RunHeadless();
    }
    return Finish();
}

int SdlApp::CheckAssets(const SceneBuilder& build) {
    // The checks of the game register while its scene is built.
    // A scene that fails to build is one problem; the other checks still run.
    std::vector<std::string> problems;
    {
        Scene scene;
        try {
            build(scene);
        } catch (const std::exception& e) {
            problems = Lines(e.what());
        }
        // What was built before a failure is still worth checking.
        for (std::string& p : AssetChecks::CheckSceneSprites(scene))
            problems.push_back(std::move(p));
    }
    for (std::string& p : AssetChecks::Run()) {
        if (std::find(problems.begin(), problems.end(), p) == problems.end())
            problems.push_back(std::move(p));
    }
    for (const std::string& p : problems)
        std::cout << p << "\n";
    if (problems.empty())
        std::cout << "assets: no problems in " << Assets::Root().string() << "\n";
    return problems.empty() ? kExitOk : kExitAssets;
}

std::optional<int> SdlApp::SetUp(const SceneBuilder& build) {
    if (options_.seed)
        Random::Seed(*options_.seed);
    DataFolder::Set(
        PreferenceStore::ResolveFolder(options_.dataDir, DesktopDevice::PreferencePath));
    PreferenceStore::InstallFile(DataFolder::Get());

    std::string error;
    if (!Start(error)) {
        std::cerr << "quadrix: " << error << "\n";
        return kExitAssets;
    }
    if (const std::vector<std::string> problems = OpenServices(); !problems.empty()) {
        for (const std::string& p : problems)
            std::cerr << "quadrix: " << p << "\n";
        return kExitAssets;
    }
    sceneRenderer_ = std::make_unique<SceneRenderer>(renderer_, *sprites_, *texts_);

    scene_ = std::make_unique<Scene>();
    try {
        build(*scene_);
    } catch (const AssetError& e) {
        PrintProblems(e.what());
        return kExitAssets;
    }
    FitCanvas();
    if (options_.script) {
        auto steps = Script::Load(*options_.script, error);
        if (!steps) {
            std::cerr << "quadrix: " << error << "\n";
            return kExitUsage;
        }
        script_ = std::make_unique<ScriptRunner>(std::move(*steps));
    }
    // What the pointer did, so a script can check that the window answers the mouse.
    StateDump::Register("pointer", [this] {
        return nlohmann::ordered_json{{"presses", presses_},
                                      {"pressed", PointerInput::IsPressed()},
                                      {"position", {lastPointer_.x, lastPointer_.y}}};
    });
    scene_->SetInputHook([this] { DeliverInput(); });
    SetDrawPolicy();
    // Headless with nothing to play draws one frame.
    frameLimit_ = options_.frames ? *options_.frames : (options_.headless && !script_ ? 1 : -1);
    ticksPerSecond_ = SDL_GetPerformanceFrequency();
    lastFrame_ = SDL_GetPerformanceCounter();
    return std::nullopt;
}

std::vector<std::string> SdlApp::OpenServices() {
    sprites_ = std::make_unique<SpriteCache>(renderer_);
    texts_ = std::make_unique<TextRenderer>(renderer_);
    std::vector<std::string> problems;
    try {
        problems = sprites_->LoadAll();
        std::string error;
        if (!texts_->Open(error))
            problems.push_back(error);
    } catch (const AssetError& e) {
        problems.push_back(e.what());
    }
    SetDevice(std::make_unique<DesktopDevice>());
    if (options_.offline)
        NetworkState::SetReachable(false);
    // Headless runs are silent: the recording audio device stays installed.
    if (!options_.headless) {
        auto sounds = std::make_unique<SoundBank>();
        const auto soundProblems = sounds->Open();
        problems.insert(problems.end(), soundProblems.begin(), soundProblems.end());
        SetAudioDevice(std::move(sounds));
    }
    return problems;
}

void SdlApp::SetDrawPolicy() {
    // Drawing changes nothing in the scene, so the logic, timing and dumps are the same
    // whichever frames are drawn. Headless, a frame nobody looks at is not drawn; a frame in
    // which nothing visible changed is not drawn again: the target still holds its picture.
    using DrawMode = LaunchOptions::DrawMode;
    const DrawMode mode =
        options_.draw.value_or(options_.headless ? DrawMode::Needed : DrawMode::Changed);
    scene_->SetDrawHook([this, mode] {
        drewFrame_ = false;
        changedFrame_ = Redraw::Needed();
        if (mode == DrawMode::Needed && !(script_ && script_->WantsScreenshot()))
            return;
        if (mode != DrawMode::Every && !Redraw::Needed())
            return;
        sceneRenderer_->Draw(*scene_);
        drewFrame_ = true;
    });
}

void SdlApp::RunHeadless() {
    while (Frame()) {
    }
}

void SdlApp::RunWindow() {
    while (Frame()) {
        if (paused_) {
            // Time stands still until the window comes back.
            SDL_WaitEventTimeout(nullptr, kPausedPollMilliseconds);
            lastFrame_ = SDL_GetPerformanceCounter();
            continue;
        }
        const double wait = SecondsUntilDue();
        // Frames are paced at 60 per second; drawing may take part of the frame.
        const double spent = Seconds(SDL_GetPerformanceCounter() - lastFrame_);
        const int rate = GetDevice().TargetFrameRate();
        const double frame = rate > 0 ? 1.0 / rate : kFrameSeconds;
        if (wait <= frame) {
            if (spent < frame)
                SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
            continue;
        }
        Sleep(std::max(wait - spent, frame - spent));
    }
}

void SdlApp::Sleep(double seconds) {
    // Nothing is due: wait for the next event or the due time. The time asleep is game time
    // that passes without frames, so the next frame's delta covers only what follows it.
    const Uint64 before = SDL_GetPerformanceCounter();
    SDL_WaitEventTimeout(nullptr, WaitMilliseconds(seconds));
    const double passed = scene_->PassTime(Seconds(SDL_GetPerformanceCounter() - before));
    lastFrame_ += static_cast<Uint64>(passed * static_cast<double>(ticksPerSecond_));
}

int SdlApp::WaitMilliseconds(double seconds) {
    // Rounded up, so the wake-up finds the due time reached (a microsecond over a whole
    // millisecond is a float delay's rounding, which the next frame's delta covers).
    const double capped = std::min(seconds, kLongestSleepSeconds);
    return capped <= 0.0 ? 0 : static_cast<int>(std::ceil(capped * 1000.0 - 1e-3));
}

double SdlApp::Seconds(Uint64 ticks) const {
    return static_cast<double>(ticks) / static_cast<double>(ticksPerSecond_);
}

double SdlApp::SecondsUntilDue() const {
    // A frame that changed something is followed by one more: components that follow others
    // (a text shown with its screen) answer in the next frame.
    if (!pending_.empty() || changedFrame_ || (script_ && !script_->Finished()) ||
        PointerInput::IsPressed() || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
        return 0.0;
    return std::max(0.0, scene_->NextDue() - scene_->Time());
}

bool SdlApp::Frame() {
    PollEvents();
    if (quit_)
        return false;
    if (paused_)
        return true;
    float dt = kFrameSeconds;
    if (window_ != nullptr) {
        const Uint64 now = SDL_GetPerformanceCounter();
        dt = static_cast<float>(Seconds(now - lastFrame_));
        lastFrame_ = now;
    }
    try {
        scene_->Step(dt);
    } catch (const AssetError& e) {
        // An asset read late (a screen's first update) stops the game as one read at start.
        PrintProblems(e.what());
        exitCode_ = kExitAssets;
        return false;
    }
    PointerInput::EndFrame();
    if (failed_) {
        exitCode_ = kExitUsage;
        return false;
    }
    TakeScreenshots();
    ++frames_;
    if (frameLimit_ > 0 && frames_ >= frameLimit_)
        quit_ = true;
    if (window_ != nullptr && drewFrame_)
        SDL_RenderPresent(renderer_);
    return !quit_;
}

void SdlApp::TakeScreenshots() {
    if (!script_)
        return;
    ScriptRunner::FrameRequests requests = script_->TakeRequests();
    for (const std::string& f : requests.screenshots)
        outputsOk_ = WriteScreenshot(f) && outputsOk_;
    for (const std::string& f : requests.dumps)
        outputsOk_ = WriteDump(f) && outputsOk_;
    if (requests.quit || (options_.headless && script_->Finished()))
        quit_ = true;
}

int SdlApp::Finish() {
    // A frame that failed ends the run at once, as a bad step or a bad asset.
    if (exitCode_ != kExitOk)
        return exitCode_;
    // Drawing changes nothing, so drawing again gives the last frame for the screenshot.
    if (options_.screenshot) {
        sceneRenderer_->Draw(*scene_);
        outputsOk_ = WriteScreenshot(options_.screenshot->string()) && outputsOk_;
    }
    if (options_.dumpState)
        outputsOk_ = WriteDump(options_.dumpState->string()) && outputsOk_;
    scene_->SendAppQuit();
    return outputsOk_ ? kExitOk : kExitAssets;
}

}  // namespace Engine
