#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdPresenter.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

namespace Tessera {

/// What one creative of the house adverts shows (assets/AdvertCards.json).
struct AdvertCardEntry {
    std::string creative;
    /// The title's text tag; with a value, the value goes into its {0}.
    std::string titleTag;
    std::string titleValue;
    std::string taglineTag;
    std::string picture;

    template <class V>
    void Visit(V& v) {
        v("creative", creative);
        v("titleTag", titleTag);
        v("titleValue", titleValue);
        v("taglineTag", taglineTag);
        v("picture", picture);
    }
};

struct AdvertCards {
    std::vector<AdvertCardEntry> cards;

    template <class V>
    void Visit(V& v) {
        v("cards", cards);
    }
};

/// Draws the house network's adverts: a full-screen card promoting one of the game's modes or
/// themes (in the current theme and language) with a countdown and a close button, and a
/// banner strip. A rewarded video can be closed only once watched to its end, which is when
/// it reports the reward; an interstitial once its closing delay has passed. While the card
/// is up it takes every touch and the back key (which closes it when the close button could).
class AdvertCard : public Engine::Component, public Engine::AdPresenter {
public:
    /// Opacity of the close button while it cannot be pressed.
    static constexpr float kDimmedOpacity = 0.4f;

    /// The card on screen, or nullptr.
    static AdvertCard* Showing();

    Engine::Ref<Engine::SceneObject> card;
    Engine::Ref<Engine::Text> txtTitle;
    Engine::Ref<Engine::Text> txtTagline;
    Engine::Ref<Engine::Text> txtCountdown;
    Engine::Ref<Engine::Text> txtNote;
    Engine::Ref<Engine::Image> picture;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::SceneObject> bannerStrip;
    Engine::Ref<Engine::Text> txtBanner;
    AdvertCards cards;

    void Present(const Engine::AdPresentation& presentation) override;
    void Withdraw(std::uint64_t id) override;
    void OnClosePressed();

    float SecondsLeft() const;
    bool CanClose() const;
    /// The state dump member "advert": null, or the kind, whole seconds left and the switch.
    nlohmann::ordered_json Dump() const;

protected:
    void OnCreated() override;
    double UpdateDue() const override { return shown_ ? kDueNow : kNeverDue; }
    void OnUpdate(float dt) override;
    void OnDestroyed() override;

private:
    const AdvertCardEntry* Find(const std::string& creative) const;
    void Fill(Engine::Text* title, Engine::Text* tagline, const std::string& creative);
    void ShowCountdown();
    void Close();

    std::optional<Engine::AdPresentation> shown_;
    std::optional<Engine::AdPresentation> banner_;
    float elapsed_ = 0.0f;
    bool watchedReported_ = false;
    int shownSeconds_ = -1;
};

}  // namespace Tessera
