/*
 * Numbers the advert networks that can be selected and pairs each number with its text name;
 * AdSettings and the facade hold their choice as this type.
 */
#pragma once

#include <utility>

#include "platform/EnumNames.h"

namespace Tessera {

/// Which advert adapter the facade creates.
enum class AdNetworkSelection {
    OrrinAds = 0,
    GoogleMobileAds = 1,
    IronSource = 2,
    AppLovinMax = 3,
    Custom = 4
};

}  // namespace Tessera

template <>
struct Engine::EnumNames<Tessera::AdNetworkSelection> {
    // Holds one pair per enumerator, so a new network needs an entry here as well.
    static constexpr std::pair<Tessera::AdNetworkSelection, const char*> values[] = {
        {Tessera::AdNetworkSelection::OrrinAds, "OrrinAds"},
        {Tessera::AdNetworkSelection::GoogleMobileAds, "GoogleMobileAds"},
        {Tessera::AdNetworkSelection::IronSource, "IronSource"},
        {Tessera::AdNetworkSelection::AppLovinMax, "AppLovinMax"},
        {Tessera::AdNetworkSelection::Custom, "Custom"}};
};
