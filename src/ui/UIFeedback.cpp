/*
 * Pairs the sound of a button or block action with a haptic pulse; the sound is skipped when no
 * audio controller exists, and the pulse passes through one check of the player's vibration
 * setting.
 */
#include "ui/UIFeedback.h"

#include "profile/ProfileManager.h"
#include "ui/AudioController.h"
#include "ui/HapticFeedbackGenerator.h"

namespace Tessera {

namespace {

// Without a profile there is no setting to read, so nothing vibrates.
void HapticIfEnabled(FeedbackType type) {
    ProfileManager* profile = ProfileManager::Instance();
    if (profile != nullptr && profile->IsVibrationEnabled())
        HapticFeedbackGenerator::Haptic(type, false);
}

AudioController* Audio() {
    return AudioController::Instance();
}

}  // namespace

void UIFeedback::PlayHapticLight() {
    HapticIfEnabled(FeedbackType::LightImpact);
}

void UIFeedback::PlayHapticMedium() {
    HapticIfEnabled(FeedbackType::MediumImpact);
}

void UIFeedback::PlayHapticHeavy() {
    HapticIfEnabled(FeedbackType::HeavyImpact);
}

void UIFeedback::PlayButtonPressEffect() {
    if (AudioController* audio = Audio())
        audio->PlayButtonClickSound();
    // The pulse does not depend on the sound: it is requested even when there is no audio
    // controller.
    PlayHapticLight();
}

void UIFeedback::PlayBlockShapePickEffect() {
    if (AudioController* audio = Audio())
        audio->PlayBlockShapePickSound();
    PlayHapticLight();
}

void UIFeedback::PlayBlockShapePlaceEffect() {
    if (AudioController* audio = Audio())
        audio->PlayBlockShapePlaceSound();
    PlayHapticLight();
}

void UIFeedback::PlayBlockShapeResetEffect() {
    if (AudioController* audio = Audio())
        audio->PlayBlockShapeResetSound();
    PlayHapticLight();
}

}  // namespace Tessera
