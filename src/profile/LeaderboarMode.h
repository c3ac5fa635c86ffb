#pragma once

namespace Tessera {

/// What a leaderboard sign-in is for.
enum class LeaderboarMode { UPLOAD_SCORE = 0, SHOW_BOARD = 1 };

}  // namespace Tessera
