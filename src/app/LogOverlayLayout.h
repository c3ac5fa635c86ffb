#pragma once

#include "platform/SceneObject.h"

namespace Tessera {

/// The log overlay (see LogOverlay): built over everything on the canvas, shown only while
/// the log mirror is on.
class LogOverlayLayout {
public:
    static constexpr float kRowHeight = 72.0f;
    static Engine::SceneObject* Build(Engine::SceneObject* canvas);
};

}  // namespace Tessera
