/*
 * Shows the stored score of one game mode on its button and drives the staggered shine of the
 * button's images. The score is refreshed both when the component is enabled and on its first
 * update, by asking the progress tracker for the mode's record. The shine runs separately:
 * goGrayAnimates stops the animators and schedules delayed calls to ShineAgain, which start the
 * first few again.
 */
#include "session/BtnProgressScript.h"

#include <string>

#include "platform/Animator.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneObject.h"
#include "session/GameProgressTracker.h"

namespace Tessera {

void BtnProgressScript::OnEnabled() {
    showProgress();
}

void BtnProgressScript::OnFirstUpdate() {
    showProgress();
}

// Tests just that the key exists, not that its content can be read, which is why showProgress also
// checks the record it gets.
bool BtnProgressScript::HasGameProgress(GameMode mode) {
    return Engine::Preferences().HasKey(GameProgressTracker::KeyOf(mode));
}

std::optional<ProgressData> BtnProgressScript::GetGameProgress(GameMode mode) {
    return GameProgressTracker::Instance()->GetGameProgress(mode);
}

void BtnProgressScript::showProgress() {
    Engine::Text* text = progressTxt.Get();
    if (text == nullptr)
        return;
    // A stored game that does not read back shows nothing, as no stored game.
    std::optional<ProgressData> record =
        HasGameProgress(gameMode) ? GetGameProgress(gameMode) : std::nullopt;
    if (record)
        text->SetText(std::to_string(record->score));
    text->Owner()->SetActive(record.has_value());
}

void BtnProgressScript::goGrayAnimates() {
    for (std::size_t i = 0; i < listImg.size(); ++i) {
        Engine::Image* image = listImg[i].Get();
        if (image == nullptr)
            continue;
        Engine::Color color = image->GetColor();
        color.a = 1.0f;
        image->SetColor(color);
        if (auto* animator = image->Owner()->GetComponent<Engine::Animator>())
            animator->SetEnabled(false);
        if (static_cast<int>(i) < kShineImages) {
            const int index = static_cast<int>(i);
            // The delay grows with the index: images 0 to 3 restart after 0, 0.5, 1.0 and 1.5 s.
            // The index is part of the call's name, so the four calls have different names.
            Invoke("goGrayShine" + std::to_string(index), kShineStepSeconds * index,
                   [this, index] { ShineAgain(index); });
        }
    }
}

void BtnProgressScript::ShineAgain(int index) {
    // The range is checked here because the goGrayShine methods pass fixed indexes whatever the
    // length of the list.
    if (index < 0 || index >= static_cast<int>(listImg.size()))
        return;
    if (Engine::Image* image = listImg[index].Get()) {
        if (auto* animator = image->Owner()->GetComponent<Engine::Animator>())
            animator->SetEnabled(true);
    }
}

}  // namespace Tessera
