#pragma once

#include <string>

#include "platform/Math.h"

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The calls the end-of-game screens and the score-target bar make into the screen controller
/// (screens shown on the stack, the shop, the gem counter button, gem flights, the review
/// check) and into the advert facade. Kept in one place so each end-of-game class reads as its
/// behaviour, whatever shell is installed.
class ScreenLinks {
public:
    /// Shows a screen in front of its siblings (on the screen stack when asked).
    static void Activate(Engine::SceneObject* screen, bool addToStack);
    /// Hides a screen (with its close animation, when it has one).
    static void Deactivate(Engine::SceneObject* screen);
    /// Opens the shop on top of what is showing.
    static void ShowShop();
    /// Gems fly from a world position to the gem counter.
    static void PlayAddGemsAnimationAtPosition(Engine::Vector3 position, float delay);
    /// Gems fly from the gem counter to a world position.
    static void PlayDeductGemsAnimation(Engine::Vector3 position, float delay);

    /// Whether a rewarded advert can be shown now; asks the advert facade.
    static bool IsRewardedAvailable();
    static void ShowRewardedWithTag(const std::string& tag);
};

}  // namespace Tessera
