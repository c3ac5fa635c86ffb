#include "session/BtnProgressScript.h"

#include <string>

#include "localization/LocalizationExtentions.h"
#include "localization/LocalizationManager.h"
#include "platform/Animator.h"
#include "platform/Formats.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneObject.h"
#include "platform/UIRect.h"
#include "profile/ProfileManager.h"
#include "session/GameProgressTracker.h"
#include "session/GemsOrVideo.h"

namespace Tessera {

void BtnProgressScript::OnEnabled() {
    // The line of the player-first home is worded in the language, which may come later.
    LocalizationManager::OnLocalizationInitializedEvent.Attach(
        [this](const LocalizedLanguage&, bool) { showProgress(); }, this);
    LocalizationManager::OnLanguageChangedEvent.Attach(
        [this](const LocalizedLanguage&) { showProgress(); }, this);
    showProgress();
}

void BtnProgressScript::OnDisabled() {
    LocalizationManager::OnLocalizationInitializedEvent.DetachOwner(this);
    LocalizationManager::OnLanguageChangedEvent.DetachOwner(this);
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
    if (!ProfileManager::Instance()->GetAppSettings().playerFlowSettings.homeSaysWhereYouAre) {
        if (record)
            text->SetText(std::to_string(record->score));
        text->Owner()->SetActive(record.has_value());
        return;
    }
    const std::string line = WhereYouAre(record);
    text->SetText(line);
    text->Owner()->SetActive(!line.empty());
    // The name moves up to make room for the line under it, and back when there is none.
    if (Engine::Text* name = modeName.Get()) {
        if (!nameY_)
            nameY_ = name->Owner()->Rect()->AnchoredPosition().y;
        name->Owner()->Rect()->SetAnchoredPosition(
            {0.0f, *nameY_ + (line.empty() ? 0.0f : kRaise)});
    }
}

std::string BtnProgressScript::WhereYouAre(const std::optional<ProgressData>& record) const {
    auto text = [](const char* tag, const std::string& value) {
        return LocalizationExtentions::FormatLocalized(
            LocalizationManager::Instance()->GetTextWithTag(tag), value, "");
    };
    if (record)
        return text("txtContinue_FR", Engine::FormatN0(record->score));
    std::string line;
    const int best = ProfileManager::Instance()->GetBestScore(gameMode);
    if (best > 0)
        line = text("txtBest_FR", Engine::FormatN0(best));
    if (hasEntryPrice &&
        ProfileManager::Instance()->GetAppSettings().playerFlowSettings.showPrices) {
        const std::string price = text("txtPriceGems_FR", std::to_string(GemsOrVideo::Price()));
        line = line.empty() ? price : line + " · " + price;
    }
    return line;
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
