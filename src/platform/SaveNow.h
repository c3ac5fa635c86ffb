#pragma once

#include "platform/Event.h"

namespace Engine {

/// The one "save now": whatever waits in memory to be stored (a save due a moment later) is
/// written at once, because the process may not live to see that moment. Quitting and going to
/// the background call it (Scene::SendAppQuit, Scene::SendAppPause(true)); a web page calls it
/// on `pagehide` and when it becomes hidden (`visibilitychange`). Calling it twice writes
/// nothing the second time.
void SaveNow();

/// Raised by SaveNow; the owners of unsaved state write it in their handler.
inline Event<> OnSaveNowEvent;

}  // namespace Engine
