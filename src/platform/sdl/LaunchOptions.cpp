#include "platform/sdl/LaunchOptions.h"

#include <charconv>

namespace Engine {
namespace {

// Accepts the text only when the number fills it from end to end: "540" passes, while "540px", "
// 540" and "+540" fail, as does a value too large for T. The out value may already be changed on
// failure ("540px" leaves 540), so read it only after true.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty())
        return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

// Window sizes above this are refused: the headless surface is allocated in full.
constexpr int kMaxSide = 8192;

}  // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string_view>& args,
                                                  std::string& error) {
    LaunchOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--offline") {
            o.offline = true;
        } else if (arg == "--draw") {
            if (!value(v))
                return std::nullopt;
            if (v == "needed") {
                o.draw = DrawMode::Needed;
            } else if (v == "changed") {
                o.draw = DrawMode::Changed;
            } else if (v == "every") {
                o.draw = DrawMode::Every;
            } else {
                error = "--draw wants needed, changed or every, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--check-assets") {
            o.checkAssets = true;
        } else if (arg == "--audit-ui") {
            o.auditUi = true;
        } else if (arg == "--audit-out") {
            if (!value(v))
                return std::nullopt;
            o.auditOut = std::filesystem::path(v);
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--data-dir") {
            if (!value(v))
                return std::nullopt;
            o.dataDir = std::filesystem::path(v);
        } else if (arg == "--assets") {
            if (!value(v))
                return std::nullopt;
            o.assetsDir = std::filesystem::path(v);
        } else if (arg == "--script") {
            if (!value(v))
                return std::nullopt;
            o.script = std::filesystem::path(v);
        } else if (arg == "--screenshot") {
            if (!value(v))
                return std::nullopt;
            o.screenshot = std::filesystem::path(v);
        } else if (arg == "--dump-state") {
            if (!value(v))
                return std::nullopt;
            o.dumpState = std::filesystem::path(v);
        } else if (arg == "--size") {
            if (!value(v))
                return std::nullopt;
            const std::size_t x = v.find('x');
            int w = 0;
            int h = 0;
            if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), w) ||
                !ParseNumber(v.substr(x + 1), h) || w <= 0 || h <= 0 || w > kMaxSide ||
                h > kMaxSide) {
                error = "--size wants WIDTHxHEIGHT in pixels (1.." + std::to_string(kMaxSide) +
                        "), not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else if (arg == "--seed") {
            if (!value(v))
                return std::nullopt;
            std::uint64_t seed = 0;
            if (!ParseNumber(v, seed)) {
                error = "--seed wants a non-negative whole number, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.seed = seed;
        } else if (arg == "--frames") {
            if (!value(v))
                return std::nullopt;
            long long frames = 0;
            if (!ParseNumber(v, frames) || frames < 1) {
                error = "--frames wants a whole number of at least 1, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.frames = frames;
        } else {
            error = "unknown argument '" + std::string(arg) + "' (see --help)";
            return std::nullopt;
        }
    }
    return o;
}

std::string LaunchOptions::HelpText(std::string_view programScript) {
    return R"(Usage: quadrix [options]

  --data-dir DIR      folder of the saved preferences (default: QUADRIX_DATA_DIR, else the
                      user's data folder)
  --assets DIR        folder of the game's assets (default: QUADRIX_ASSETS, else assets/ beside
                      the program)
  --headless          no window: draw into memory at a fixed 1/60 s per frame, as fast as possible
  --draw WHICH        frames drawn: needed (by a screenshot; headless default), changed
                      (something visible changed; window default) or every (in full)
  --size WxH          window or screen size in pixels (default 540x960)
  --seed N            seed every random draw of the run, so a script plays the same game
  --frames N          quit after N frames
  --script FILE       run a JSON array of steps in game time (below); headless quits at its end
  --screenshot FILE   write the last frame as a PNG image at exit
  --dump-state FILE   write what the scene shows as JSON at exit
  --offline           run as a device without a network connection
  --check-assets      load and check every asset, print each problem, exit 1 if any
  --audit-ui          open every screen in every theme and language, check contrast, fit, cover,
                      sprites and canvas bounds, print each problem, exit 1 if any
  --audit-out DIR     with --audit-ui: write a contact sheet per screen into DIR
  --version           print the version
  --help              show this text

Script steps (a JSON array):
  {"wait": s}  {"press": P}  {"move": P}  {"release": P}  {"tap": P}
  {"drag": {"from": P, "to": P, "seconds": s}}  {"key": "back"}
  {"screenshot": FILE}  {"dump": FILE}  {"quit": true}
Points P: [x, y] in window pixels, or {"object": "Canvas/Path/To/Object"} (its centre)
)" + std::string(programScript) +
           R"(
Environment:
  QUADRIX_DATA_DIR    folder of the saved preferences, when --data-dir is not given
  QUADRIX_ASSETS      folder of the assets, when --assets is not given
  QUADRIX_FONT        the regular font file (QUADRIX_FONT_BOLD: the bold one)
  QUADRIX_AUDIT_ONLY  with --audit-ui: only the visits whose names hold this text

Exit status: 0 normally, 1 for bad assets, 2 for bad arguments or a bad script step.
)";
}

}  // namespace Engine
