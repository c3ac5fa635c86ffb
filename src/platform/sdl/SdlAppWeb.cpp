// The browser's form of the run: the page calls one frame per animation frame, so nothing
// here may block (the frame steps need tail calls, which rule out emscripten's ASYNCIFY).
#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <memory>
#include <string>

#include "platform/Assets.h"
#include "platform/PreferenceStore.h"
#include "platform/SaveNow.h"
#include "platform/Scene.h"
#include "platform/sdl/ScriptPoints.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/StateDump.h"
#include "platform/sdl/TextRenderer.h"

// The page learns that the run ended (web/page.js).
EM_JS(void, QuadrixFinished, (int status), {
    if (Module.quadrixFinished)
        Module.quadrixFinished(status);
});

// The page copies the data folder to IndexedDB soon after a commit (web/page.js).
EM_JS(void, QuadrixCommitted, (), {
    if (Module.quadrixCommitted)
        setTimeout(Module.quadrixCommitted, 0);
});

// The page learns of each frame the game ran: its work in milliseconds and whether it drew
// (web/page.js keeps them for the page's benchmark).
EM_JS(void, QuadrixFrameDone, (double milliseconds, int drawn), {
    if (Module.quadrixFrameDone)
        Module.quadrixFrameDone(milliseconds, drawn);
});

// The frames stop while nothing is due; any input, a change of size or focus, or the due time
// (none if negative) starts them again through QuadrixWake.
EM_JS(void, QuadrixSleep, (int milliseconds), {
    if (!Module.quadrixWake) {
        Module.quadrixWake = function() {
            clearTimeout(Module.quadrixWakeTimer);
            Module.quadrixWakeTimer = undefined;
            Module._QuadrixWake();
        };
        var types = [
            "pointerdown", "pointermove", "pointerup", "pointercancel", "touchstart", "touchmove",
            "touchend", "touchcancel", "mousedown", "mousemove", "mouseup", "wheel", "keydown",
            "keyup", "resize", "orientationchange", "focus", "blur"
        ];
        for (var i = 0; i < types.length; ++i)
            window.addEventListener(types[i], Module.quadrixWake, {capture : true, passive : true});
    }
    clearTimeout(Module.quadrixWakeTimer);
    Module.quadrixWakeTimer =
        milliseconds >= 0 ? setTimeout(Module.quadrixWake, milliseconds) : undefined;
});

namespace Engine {
namespace {

// The run outlives main: emscripten leaves main's stack without destroying anything on it.
SdlApp* page = nullptr;
// A headless run in a page plays as fast as it can, a slice of wall time per animation frame.
constexpr double kHeadlessSliceSeconds = 0.012;

}  // namespace

void SdlApp::PageFrame() {
    SdlApp& app = *page;
    bool going = true;
    if (app.window_ == nullptr) {
        const double start = emscripten_get_now();
        while (going && emscripten_get_now() - start < kHeadlessSliceSeconds * 1000.0)
            going = app.Frame();
    } else {
        const double start = emscripten_get_now();
        going = app.Frame();
        QuadrixFrameDone(emscripten_get_now() - start, app.drewFrame_ ? 1 : 0);
        if (going)
            app.PageSleepIfIdle();
    }
    if (going)
        return;
    emscripten_cancel_main_loop();
    QuadrixFinished(app.Finish());
}

void SdlApp::PageSleepIfIdle() {
    const Uint64 now = SDL_GetPerformanceCounter();
    int milliseconds = -1;  // a hidden page sleeps until it is shown
    if (!paused_) {
        const double wait = SecondsUntilDue();
        if (wait <= kFrameSeconds)
            return;
        // The browser's frame comes up to a frame after the wake-up: wake that much early.
        milliseconds = WaitMilliseconds(wait - kFrameSeconds);
    }
    pageAsleep_ = true;
    pageIdleFrom_ = now;
    emscripten_pause_main_loop();
    QuadrixSleep(milliseconds);
}

void SdlApp::PassPageSleep() {
    // The time asleep is game time passing without frames, as a window's sleep; while paused
    // time stands still.
    const Uint64 now = SDL_GetPerformanceCounter();
    if (paused_) {
        lastFrame_ = now;
    } else {
        const double passed = scene_->PassTime(Seconds(now - pageIdleFrom_));
        lastFrame_ += static_cast<Uint64>(passed * static_cast<double>(ticksPerSecond_));
    }
    pageIdleFrom_ = now;
}

void SdlApp::PageWake() {
    if (page == nullptr || !page->pageAsleep_)
        return;
    page->pageAsleep_ = false;
    page->PassPageSleep();
    emscripten_resume_main_loop();
}

int SdlApp::RunInPage(LaunchOptions options, const SceneBuilder& build) {
    page = new SdlApp(std::move(options), "/quadrix");
    Assets::SetRoot(Assets::ResolveRoot(page->options_.assetsDir, page->executablePath_));
    OnPreferencesCommitted.Attach([] { QuadrixCommitted(); });
    if (const std::optional<int> failed = page->SetUp(build)) {
        QuadrixFinished(*failed);
        return *failed;
    }
    emscripten_set_main_loop(&SdlApp::PageFrame, 0, 1);
    return kExitOk;  // not reached: the browser runs the frames from here on
}

void SdlApp::PageHidden(bool hidden) {
    // A hidden page gets no frames: this is its going to the background (which saves), and
    // time stands still until it comes back.
    if (page == nullptr || !page->scene_)
        return;
    if (page->pageAsleep_)
        page->PassPageSleep();
    page->SetPaused(hidden);
    if (!hidden) {
        page->lastFrame_ = SDL_GetPerformanceCounter();
        page->pageIdleFrom_ = page->lastFrame_;
        PageWake();
    }
}

std::string SdlApp::PageDump() {
    if (page == nullptr || !page->scene_)
        return "null";
    return StateDump::Build(*page->scene_).dump();
}

std::string SdlApp::PageUncovered() {
    // Every character of a shown text that the face it is drawn in lacks: the page shows a box
    // for it (the page's fonts hold only the characters the texts use).
    auto out = nlohmann::ordered_json::array();
    if (page == nullptr || !page->scene_)
        return out.dump();
    // Held by name: a range over a member of the temporary dump would outlive it.
    const auto dump = StateDump::Build(*page->scene_);
    for (const auto& [path, text] : dump["texts"].items()) {
        for (std::uint32_t c : page->texts_->Unshown(text.get<std::string>()))
            out.push_back({{"text", path}, {"codePoint", c}});
    }
    return out.dump();
}

std::string SdlApp::PagePoint(const std::string& json) {
    // {"kind": argument}, as a script names a point; the answer is [x, y] in canvas pixels.
    const auto j = nlohmann::ordered_json::parse(json, nullptr, false);
    if (page == nullptr || !page->scene_ || !j.is_object() || j.size() != 1)
        return "null";
    ScriptPoint point;
    point.isPixels = false;
    point.kind = j.begin().key();
    point.argument = j.begin().value();
    std::string error;
    const std::optional<Vector2> at = ScriptPoints::Resolve(point, error);
    return at ? nlohmann::ordered_json::array({at->x, at->y}).dump()
              : nlohmann::ordered_json{{"error", error}}.dump();
}

}  // namespace Engine

// What the page calls (web/page.js); the texts returned live until the next call.
extern "C" {
EMSCRIPTEN_KEEPALIVE void QuadrixSaveNow() {
    Engine::SdlApp::PageHidden(true);
    Engine::SaveNow();
}
EMSCRIPTEN_KEEPALIVE void QuadrixPageShown() {
    Engine::SdlApp::PageHidden(false);
}
EMSCRIPTEN_KEEPALIVE void QuadrixWake() {
    Engine::SdlApp::PageWake();
}
EMSCRIPTEN_KEEPALIVE const char* QuadrixDump() {
    static std::string text;
    text = Engine::SdlApp::PageDump();
    return text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* QuadrixUncovered() {
    static std::string text;
    text = Engine::SdlApp::PageUncovered();
    return text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* QuadrixPoint(const char* json) {
    static std::string text;
    text = Engine::SdlApp::PagePoint(json);
    return text.c_str();
}
}

#endif
