#pragma once

#include "platform/Math.h"

namespace Engine {

/// The main camera: converts between screen pixels and world positions.
///
/// World space is the space of the main canvas (see Canvas): canvas units of the 1080 x 1920
/// reference layout, the origin at the screen centre, y up, z towards the viewer. Everything
/// dragged lies in the plane z = 0, so a screen point maps to a world point with z = 0.
/// Distances the game gives "in world units" are therefore in reference pixels. Without a
/// canvas the reference resolution matched by width is assumed.
class Camera {
public:
    static Vector3 ScreenToWorld(Vector2 screenPixels);
    static Vector2 WorldToScreen(Vector3 world);
    /// Screen pixels per world unit.
    static float PixelsPerUnit();
};

}  // namespace Engine
