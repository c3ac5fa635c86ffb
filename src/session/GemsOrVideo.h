#pragma once

#include <functional>
#include <string>

namespace Engine {
class Button;
class Component;
class Text;
class UIRect;
}  // namespace Engine

namespace Tessera {

/// Paying for an action with gems or with a rewarded video, as the rescue screen and the tool
/// dialog (rotate, fresh pieces, an Advance game) offer it. The screen owns one and keeps its
/// own flags; this keeps the payment on its way, so nothing is paid twice, and the way the
/// price, the gem flight, the shop and the video are reached.
class GemsOrVideo {
public:
    /// Seconds between a gem payment and the action it pays for (the gems fly meanwhile).
    static constexpr float kApplyDelay = 1.5f;
    static constexpr float kSpendFlightDelay = 0.1f;
    /// Touches are blocked this long once the paid action has run.
    static constexpr float kTouchBlockAfterUse = 1.0f;
    /// Below this opacity the video button reads as unavailable.
    static constexpr float kDimmedOpacity = 0.5f;

    /// The price in gems of every paid action but the hint.
    static int Price();
    /// The price this payment takes: `Price()` unless the screen set one of its own.
    int CurrentPrice() const { return price_ >= 0 ? price_ : Price(); }
    /// A price of the screen's current purpose; a negative one goes back to `Price()`.
    void SetPrice(int gems) { price_ = gems; }

    explicit GemsOrVideo(Engine::Component& owner) : owner_(owner) {}

    /// While the screen shows: the price on its label, the video events listened to, the gem
    /// counter shown.
    void Open(Engine::Text* priceLabel, std::function<void(const std::string&)> onRewarded,
              std::function<void()> onLoaded);
    void Close();
    /// The price on the label (it may be wired after the screen was made).
    static void ShowPrice(Engine::Text* priceLabel);
    void ShowCurrentPrice(Engine::Text* priceLabel) const;

    /// Takes the price: false, and nothing taken, when the gems are short. Paid, the gems fly
    /// from the counter to the icon and the delayed call `callName` runs `apply` kApplyDelay
    /// later; with `holdTouch` no touch lands meanwhile. A payment on its way counts as paid.
    bool TryPayWithGems(Engine::UIRect* gemsIcon, const char* callName, std::function<void()> apply,
                        bool holdTouch);
    /// The paid action runs now: the payment is settled and touches are held a moment.
    void Settle();
    bool IsPending() const { return pending_; }

    /// Opens the shop over the screen, for gems that were short.
    static void ShowShop();
    /// Full and clickable while a video can be asked for, dimmed otherwise.
    static void RefreshVideoButton(Engine::Button* button);
    /// Asks for a video under the tag, when one may be asked for now.
    static void RequestVideo(const std::string& tag);

private:
    Engine::Component& owner_;
    bool pending_ = false;
    int price_ = -1;
};

}  // namespace Tessera
