#pragma once

namespace Tessera {

/// Registers the profile and end-of-game members of the state dump ("statistics" among them):
/// "gems", "bestScore" and
/// "totalScore" (objects keyed by mode name), "switches" and "gameOverId".
class EndGameDump {
public:
    static void Register();
};

}  // namespace Tessera
