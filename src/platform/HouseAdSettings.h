#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// How the house advert network behaves (asset "HouseAdNetwork"). Rates are probabilities
/// from 0 to 1, drawn once per load in this order: offline, silent, error, fill.
struct HouseAdSettings {
    /// A load answers after a delay drawn between these, in seconds of game time.
    float loadSecondsMin = 1.0f;
    float loadSecondsMax = 3.0f;
    /// A load that never answers (the caller's own time-out has to end it).
    float silentRate = 0.0f;
    /// A load that ends with a network error.
    float loadErrorRate = 0.0f;
    /// A load that ends with an advert; the rest end with "no fill".
    float fillRate = 1.0f;
    /// A loaded advert that fails when it is shown.
    float showErrorRate = 0.0f;
    float rewardedSeconds = 15.0f;
    float interstitialSeconds = 5.0f;
    /// An interstitial may be closed after this many seconds.
    float interstitialClosableAfterSeconds = 2.0f;
    /// The creatives the adverts show, drawn at random per advert.
    std::vector<std::string> creatives;
    /// Answer of the host's debug-test query.
    std::int32_t debugTest = 0;
    /// Seed of the network's own draws (delays, fills, failures, creatives).
    std::int64_t seed = 1;
    /// The desktop's network state at start (false: offline).
    bool online = true;

    template <class V>
    void Visit(V& v) {
        v("loadSecondsMin", loadSecondsMin);
        v("loadSecondsMax", loadSecondsMax);
        v("silentRate", silentRate);
        v("loadErrorRate", loadErrorRate);
        v("fillRate", fillRate);
        v("showErrorRate", showErrorRate);
        v("rewardedSeconds", rewardedSeconds);
        v("interstitialSeconds", interstitialSeconds);
        v("interstitialClosableAfterSeconds", interstitialClosableAfterSeconds);
        v("creatives", creatives);
        v("debugTest", debugTest);
        v("seed", seed);
        v("online", online);
    }
};

}  // namespace Engine
