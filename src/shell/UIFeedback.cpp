/*
 * Pairs each button or piece event with a sound and a light vibration. The two halves are
 * independent: the sound request goes to AudioController, and the vibration passes through one
 * shared check of the player's switch, so either can be missing without stopping the other.
 */
#include "shell/UIFeedback.h"

#include "shell/AudioController.h"
#include "shell/HapticFeedbackGenerator.h"
#include "shell/PlayerSwitches.h"

namespace Tessera {

namespace {

// Checked on every call, so a changed switch takes effect at the next event; without a profile
// nothing vibrates.
void HapticIfEnabled(FeedbackType type) {
    PlayerSwitches* profile = PlayerSwitches::Instance();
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
