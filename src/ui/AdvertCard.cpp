#include "ui/AdvertCard.h"

#include <algorithm>
#include <cmath>

#include "localization/LocalizationExtentions.h"
#include "platform/ClassState.h"
#include "platform/Pointer.h"
#include "platform/UIGroup.h"
#include "shell/ButtonPress.h"

namespace Tessera {

namespace {

struct ShownCard final : Engine::ClassState {
    Engine::Ref<AdvertCard> card;
    void Reset() override { card.Reset(); }
};
ShownCard& Current() {
    static ShownCard current;
    return current;
}

bool IsRewarded(const Engine::AdPresentation& p) {
    return p.format == Engine::AdPresentation::Format::RewardedVideo;
}

}  // namespace

AdvertCard* AdvertCard::Showing() {
    AdvertCard* c = Current().card.Get();
    // A card object with nothing presented counts as not showing, and so does one that has only a
    // banner.
    return c != nullptr && c->shown_ ? c : nullptr;
}

void AdvertCard::OnCreated() {
    Current().card = this;
}

void AdvertCard::OnDestroyed() {
    // A newer card may have taken the reference already; destroying the older one must not clear
    // it.
    if (Current().card == this)
        Current().card.Reset();
}

const AdvertCardEntry* AdvertCard::Find(const std::string& creative) const {
    for (const AdvertCardEntry& e : cards.cards)
        if (e.creative == creative)
            return &e;
    // A creative without an entry falls back to the first one, so the result is null only for an
    // empty list.
    return cards.cards.empty() ? nullptr : &cards.cards.front();
}

void AdvertCard::Fill(Engine::Text* title, Engine::Text* tagline, const std::string& creative) {
    const AdvertCardEntry* entry = Find(creative);
    if (entry == nullptr)
        return;
    if (title != nullptr) {
        if (entry->titleValue.empty())
            LocalizationExtentions::SetTextWithTag(*title, entry->titleTag);
        else
            LocalizationExtentions::SetFormattedTextWithTag(*title, entry->titleTag,
                                                            entry->titleValue);
    }
    if (tagline != nullptr)
        LocalizationExtentions::SetTextWithTag(*tagline, entry->taglineTag);
    // Banners share this method but not the picture, so a banner arriving under an open card
    // leaves the card's picture alone.
    if (picture && title != txtBanner.Get())
        picture->SetSprite(entry->picture);
}

void AdvertCard::Present(const Engine::AdPresentation& presentation) {
    if (presentation.format == Engine::AdPresentation::Format::Banner) {
        banner_ = presentation;
        Fill(txtBanner.Get(), nullptr, presentation.creative);
        if (bannerStrip)
            bannerStrip->SetActive(true);
        return;
    }
    shown_ = presentation;
    elapsed_ = 0.0f;
    watchedReported_ = false;
    // The rounded time left is at least 0, so -1 never equals it and the first ShowCountdown
    // writes its text.
    shownSeconds_ = -1;
    Fill(txtTitle.Get(), txtTagline.Get(), presentation.creative);
    if (txtNote) {
        txtNote->Owner()->SetActive(IsRewarded(presentation));
        LocalizationExtentions::SetTextWithTag(*txtNote, "txtAdvertWatchNote");
    }
    if (card) {
        card->SetActive(true);
        card->SetAsLastSibling();
    }
    ShowCountdown();
}

// Matching by id means a late call for an advert that has been replaced leaves its successor up.
void AdvertCard::Withdraw(std::uint64_t id) {
    if (banner_ && banner_->id == id) {
        banner_.reset();
        if (bannerStrip)
            bannerStrip->SetActive(false);
    }
    if (shown_ && shown_->id == id) {
        shown_.reset();
        if (card)
            card->SetActive(false);
    }
}

float AdvertCard::SecondsLeft() const {
    return shown_ ? std::max(0.0f, shown_->seconds - elapsed_) : 0.0f;
}

bool AdvertCard::CanClose() const {
    if (!shown_)
        return false;
    // A rewarded advert of 30 seconds closes from 30 on; an interstitial with a closing delay of 5
    // closes from 5 on, however long it runs.
    if (IsRewarded(*shown_))
        return elapsed_ >= shown_->seconds;
    return elapsed_ >= shown_->closableAfterSeconds;
}

void AdvertCard::ShowCountdown() {
    if (!shown_)
        return;
    const int seconds = static_cast<int>(std::ceil(SecondsLeft()));
    if (btnClose) {
        btnClose->SetInteractable(CanClose());
        if (auto* group = btnClose->GetComponent<Engine::UIGroup>())
            group->SetAlpha(CanClose() ? 1.0f : kDimmedOpacity);
    }
    if (seconds == shownSeconds_ || !txtCountdown)
        return;
    shownSeconds_ = seconds;
    if (IsRewarded(*shown_)) {
        // Once the reward is earned the card no longer asks the player to watch on.
        if (txtNote)
            txtNote->Owner()->SetActive(seconds > 0);
        if (seconds > 0)
            LocalizationExtentions::SetFormattedTextWithTag(*txtCountdown, "txtAdvertRewardIn",
                                                            seconds);
        else
            LocalizationExtentions::SetTextWithTag(*txtCountdown, "txtAdvertRewardEarned");
    } else {
        const int closable =
            static_cast<int>(std::ceil(std::max(0.0f, shown_->closableAfterSeconds - elapsed_)));
        if (closable > 0)
            LocalizationExtentions::SetFormattedTextWithTag(*txtCountdown, "txtAdvertCloseIn",
                                                            closable);
        else
            txtCountdown->SetText("");
        shownSeconds_ = closable;
    }
}

void AdvertCard::OnUpdate(float dt) {
    if (!shown_)
        return;
    elapsed_ += dt;
    if (IsRewarded(*shown_) && !watchedReported_ && elapsed_ >= shown_->seconds) {
        // Set before the callback, so the reward is reported once per presentation.
        watchedReported_ = true;
        if (shown_->watched)
            shown_->watched();
    }
    ShowCountdown();
    // shown_ is tested again because the watched callback has run since the check at the top.
    if (shown_ && Engine::PointerInput::BackKeyDown() && CanClose() && ButtonPress::GateOnly())
        Close();
}

void AdvertCard::OnClosePressed() {
    if (!CanClose() || !ButtonPress::Accept())
        return;
    Close();
}

void AdvertCard::Close() {
    if (!shown_)
        return;
    Engine::AdPresentation closing = std::move(*shown_);
    // The slot is emptied before the callback runs, so a new advert presented from inside it is
    // not wiped by this close.
    shown_.reset();
    if (card)
        card->SetActive(false);
    if (closing.closed)
        closing.closed();
}

nlohmann::ordered_json AdvertCard::Dump() const {
    if (!shown_)
        return nullptr;
    return {{"kind", IsRewarded(*shown_) ? "rewarded" : "interstitial"},
            {"secondsLeft", static_cast<int>(std::ceil(SecondsLeft()))},
            {"canClose", CanClose()}};
}

}  // namespace Tessera
