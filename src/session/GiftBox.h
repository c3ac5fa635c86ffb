#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"

namespace Tessera {

/// One gift of the score-target bar: a box body and a lid that opens by sliding left while it
/// turns. Where the gift sits when it is created is recorded, so it can always be put back.
class GiftBox : public Engine::Component {
public:
    /// Where the opened lid rests: anchored x and the turn about z, in degrees.
    static constexpr float kOpenLidX = -100.0f;
    static constexpr float kOpenLidAngle = 45.0f;
    static constexpr float kOpenSeconds = 0.5f;

    Engine::Ref<Engine::SceneObject> giftBase;
    Engine::Ref<Engine::SceneObject> giftTop;
    Engine::Ref<Engine::SceneObject> originalParent;
    Engine::Vector3 originalScale = Engine::Vector3::One();
    /// Anchored 2D position (z = 0).
    Engine::Vector3 originalPosition;
    Engine::Vector3 originalRotation;
    /// The closed lid's anchored position and angles, recorded with the gift.
    Engine::Vector2 originalTopPosition;
    Engine::Vector3 originalTopRotation;

    /// Opens the lid (0.5 s, ease-out); ends when the lid has finished turning.
    Engine::Routine PlayOpenAnimation();
    /// Stops every running animation of the gift, its body and lid, and puts the gift back
    /// where it was created with its lid closed, so a new cycle starts with closed gifts.
    void ResetUI();
    /// Shows the gift already opened, at once.
    void setOpen();

    /// Records the gift's parent, scale, anchored position and angles, and the closed lid's
    /// pose (done when created, and again by the builder once the lid is wired).
    void RecordOriginal();

protected:
    void OnCreated() override;
};

}  // namespace Tessera
