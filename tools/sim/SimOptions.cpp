/*
 * Turns the simulator's command line into one SimOptions value, or into a reason when an argument
 * is wrong. Parse walks the arguments once from left to right, starts from the members' defaults
 * and overwrites a field for each option it meets. It stops at the first fault, writes the reason
 * to error and returns none, so a caller gets a complete set of options or nothing. Numbers pass
 * through ParseNumber or ParseSeconds, and mode and bot names through ParseSimMode and
 * ParseBotKind. GameSeed later derives the seed of a single game from the run seed parsed here.
 */
#include "sim/SimOptions.h"

#include <charconv>

namespace Tessera::Sim {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    // from_chars skips no blanks and takes no plus sign; for an unsigned T it refuses a minus sign
    // too. A number too large for T comes back as an error, not as a wrapped value.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end check refuses trailing text: "12x" parses as 12 but stops one character short of the
    // end.
    return ec == std::errc() && end == text.data() + text.size();
}

// Unlike from_chars, stod throws when it finds no number or one out of range, so the catch turns
// both into a plain false.
bool ParseSeconds(std::string_view text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(std::string(text), &used);
        // "1.5s" is refused because stod used 3 of its 4 characters. The range test also stops
        // "nan", as a comparison with it is false, and "inf", which is above 3600.
        return used == text.size() && out >= 0.0 && out <= 3600.0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// Runs with different seeds share no game seed as long as the index stays below a million, which
// the limit on --games ensures: seed 1 covers 1000000 to 1999999 and seed 2 starts at 2000000.
// With the largest --seed, 10^12, the result is just over 10^18 and still fits in 64 bits.
std::uint64_t GameSeed(std::uint64_t runSeed, int index) {
    return runSeed * 1000000ull + static_cast<std::uint64_t>(index);
}

std::optional<GameMode> ParseSimMode(std::string_view name) {
    // Names are compared with GameModeName, so a renamed mode needs no change here, but a new mode
    // must be added to this list to be playable.
    for (GameMode m : {GameMode::Classic, GameMode::Timed, GameMode::Blast, GameMode::Advance})
        if (name == GameModeName(m))
            return m;
    return std::nullopt;
}

std::optional<SimOptions> SimOptions::Parse(const std::vector<std::string_view>& args,
                                            std::string& error) {
    SimOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Fetches the argument after the current option and moves i onto it, so the loop's own
        // step then lands on the next option. The argument is taken whatever it looks like:
        // "--gems -5" fails in the range check below, not as an unknown option.
        auto value = [&](std::string_view& v) {
            if (i + 1 >= args.size()) {
                error = std::string(arg) + " wants a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else if (arg == "--markdown") {
            o.markdown = true;
        } else if (arg == "--markdown-header") {
            o.markdownHeader = true;
        } else if (arg == "--rescues") {
            o.setup.rescues = true;
        } else if (arg == "--tools") {
            o.setup.tools = true;
        } else if (arg == "--mode") {
            if (!value(v))
                return std::nullopt;
            const auto mode = ParseSimMode(v);
            if (!mode) {
                error = "--mode is Classic, Timed, Blast or Advance, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.setup.mode = *mode;
        } else if (arg == "--bot") {
            if (!value(v))
                return std::nullopt;
            const auto bot = ParseBotKind(v);
            if (!bot) {
                error = "--bot is random, greedy or lookahead, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.setup.bot = *bot;
        } else if (arg == "--games" || arg == "--jobs" || arg == "--gems" || arg == "--max-drops") {
            if (!value(v))
                return std::nullopt;
            // The four whole-number options share one check. Zero is allowed for --gems, where it
            // differs from leaving the option out: startGems then holds 0 instead of being empty.
            int n = 0;
            const int low = arg == "--gems" ? 0 : 1;
            // 1 << 30 is 1073741824, the limit for --gems and --max-drops; it still fits in an
            // int.
            const int high = arg == "--games" ? 1000000 : arg == "--jobs" ? 256 : 1 << 30;
            if (!ParseNumber(v, n) || n < low || n > high) {
                error = std::string(arg) + " wants a whole number from " + std::to_string(low) +
                        " to " + std::to_string(high) + ", not '" + std::string(v) + "'";
                return std::nullopt;
            }
            if (arg == "--games")
                o.games = n;
            else if (arg == "--jobs")
                o.jobs = n;
            else if (arg == "--gems")
                o.setup.startGems = n;
            else
                o.setup.maxDrops = n;
        } else if (arg == "--seed") {
            if (!value(v))
                return std::nullopt;
            // Game seeds are the run's seed times a million plus the game's index.
            if (!ParseNumber(v, o.seed) || o.seed > 1000000000000ull) {
                error = "--seed wants a whole number from 0 to 1000000000000, not '" +
                        std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--think") {
            if (!value(v))
                return std::nullopt;
            if (!ParseSeconds(v, o.setup.thinkSeconds)) {
                error = "--think wants seconds from 0 to 3600, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--assets" || arg == "--json" || arg == "--plot" || arg == "--script") {
            if (!value(v))
                return std::nullopt;
            // An empty argument, such as an unset shell variable in quotes, is refused here so
            // that a path field, once set, is never empty.
            if (v.empty()) {
                error = std::string(arg) + " wants a path";
                return std::nullopt;
            }
            if (arg == "--assets")
                o.assetsDir = std::filesystem::path(v);
            else if (arg == "--json")
                o.json = std::filesystem::path(v);
            else if (arg == "--plot")
                o.plot = std::filesystem::path(v);
            else
                o.script = std::filesystem::path(v);
        } else {
            error = "unknown option '" + std::string(arg) + "' (see --help)";
            return std::nullopt;
        }
    }
    // Options given twice have simply been overwritten, so the last one wins. Help does not end
    // the walk, so a bad argument after --help is still reported.
    return o;
}

// The defaults in this text are typed by hand and repeat the initial values in SimOptions and
// GameSetup, such as 100 games and 2000 drops, so a change there needs one here.
const char* SimOptions::HelpText() {
    return R"(quadrix-sim: plays many games of the real game logic with a bot and reports the figures.

usage: quadrix-sim [options]
  --mode NAME       Classic (default), Timed, Blast or Advance
  --games N         games to play (default 100)
  --bot KIND        random, greedy (default) or lookahead
  --seed N          seed of the run; game i plays with seed N * 1000000 + i (default 1)
  --assets DIR      assets folder (default: QUADRIX_ASSETS, else assets/ beside the program)
  --jobs N          games spread over N worker processes, each with its own scene (default 1)
  --json FILE       write every figure and every game's row as JSON
  --plot FILE.png   draw the histograms of score and drops and the median game's score curve
  --rescues         pay a rescue with gems when one is offered and the balance covers it
  --tools           buy rotation or new pieces with gems before a drop that would strand the tray
  --gems N          the balance the player starts with (default: a new player's)
  --max-drops N     stop a game after N drops and count it as capped (default 2000)
  --think S         seconds the bot waits once the tray is at rest (default 0)
  --script FILE     write the first game's actions as a script for quadrix --headless --script
  --quiet           no progress bar
  --markdown        print the run's row of the balance table instead of the report
  --markdown-header print the header of the balance table and stop
Exit status: 0 done, 1 bad assets or an output file that cannot be written, 2 bad arguments.
)";
}

}  // namespace Tessera::Sim
