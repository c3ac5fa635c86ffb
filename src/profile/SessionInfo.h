#pragma once

#include <chrono>

namespace Tessera {

/// What the session counter knows about the session that just began.
struct SessionInfo {
    using TimeSpan = std::chrono::duration<double>;

    SessionInfo() = default;
    SessionInfo(int sessionCount, int sessionOfDay, TimeSpan sinceLastAccessed,
                TimeSpan sinceFirstTimeAccessed)
        : currentSessionCount(sessionCount),
          currentSessionOfDay(sessionOfDay),
          durationSinceLastAccessed(sinceLastAccessed),
          durationSinceFirstTimeAccessed(sinceFirstTimeAccessed) {}

    /// Sessions ever, this one included.
    int currentSessionCount = 0;
    /// Sessions on this local calendar day, this one included.
    int currentSessionOfDay = 0;
    /// Since the app last went to the background or quit (zero when it never did).
    TimeSpan durationSinceLastAccessed{0};
    /// Since the very first start.
    TimeSpan durationSinceFirstTimeAccessed{0};
};

}  // namespace Tessera
