#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

/// An advert of the house network put on screen. The network decides what is shown and for
/// how long; the program above draws it and reports back through the two calls.
struct AdPresentation {
    enum class Format { RewardedVideo, Interstitial, Banner };

    std::uint64_t id = 0;
    Format format = Format::RewardedVideo;
    /// The authored creative this advert shows (opaque to the network).
    std::string creative;
    /// Length of the advert in seconds; a rewarded video counts as watched at its end.
    float seconds = 0.0f;
    /// Seconds after which the viewer may close it; a rewarded video is closable only once
    /// watched to its end, whatever this says.
    float closableAfterSeconds = 0.0f;
    /// The viewer saw it to the end.
    std::function<void()> watched;
    /// The viewer closed it.
    std::function<void()> closed;
};

/// What draws the house network's adverts.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void Present(const AdPresentation& presentation) = 0;
    /// Takes an advert off the screen without a report (a banner destroyed by its owner).
    virtual void Withdraw(std::uint64_t id) = 0;
};

}  // namespace Engine
