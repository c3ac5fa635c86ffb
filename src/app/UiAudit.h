#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Engine {
class Harness;
class PreferenceStore;
class SceneObject;
}  // namespace Engine

namespace Tessera {

class UIController;

/// Opens every screen, popup and dialog of the game as a player reaches them, in every shipped
/// theme and language, draws each headless and checks it (see Engine::UiAuditor). Each problem
/// is printed as "screen / theme / language / object path / what"; with an output folder a
/// contact sheet per screen (themes across, languages down) is written there.
class UiAudit {
public:
    /// One way to a screen: the store as the player left it, then what the player does.
    struct Visit {
        std::string name;
        /// The store starts as a player who has played before left it (no daily reward due,
        /// tutorial seen, gems to spend); this changes it before the scene is built.
        std::function<void(Engine::PreferenceStore&)> prepare;
        /// What the player does.
        std::function<void(Engine::Harness&, UIController&)> go;
        /// The path of an object the visit must end with on screen (none: no check).
        std::string shows;
    };

    /// The audit's frame, the default window size.
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    /// Every screen of the game.
    static std::vector<Visit> Visits();
    /// Runs the visits in every enabled theme and language of the assets in use, shared out
    /// over `jobs` processes; returns the number of problems (a visit that does not reach its
    /// object is one), or -1 with the reason. The report is in visit order whatever `jobs` is.
    static int Run(const std::vector<Visit>& visits, std::ostream& out,
                   const std::optional<std::filesystem::path>& sheets, std::string& error,
                   int jobs = 1);
    /// The number of processes the command uses.
    static int DefaultJobs();
    /// The command: exit 0 without problems, 1 with problems or when the audit cannot run.
    static int Main(const std::optional<std::filesystem::path>& sheets);
    /// The screen an object belongs to, and whether it is a popup meant to cover the screens
    /// below it (the layer rule the checks use).
    static bool CoversBelow(const Engine::SceneObject& screen);
    static const Engine::SceneObject* ScreenOf(const Engine::SceneObject& obj);
};

}  // namespace Tessera
