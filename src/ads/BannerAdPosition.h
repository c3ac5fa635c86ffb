/*
 * Numbers the seven screen positions a banner can take and pairs each with its text name, for
 * network settings such as AppLovinAdsSettings.
 */
#pragma once

#include <utility>

#include "platform/EnumNames.h"

namespace Tessera {

enum class BannerAdPosition {
    // The top and bottom rows count from right to left, so TOP_RIGHT is 0 and TOP_LEFT is 2; the
    // middle row has CENTER alone.
    TOP_RIGHT = 0,
    TOP_CENTER = 1,
    TOP_LEFT = 2,
    CENTER = 3,
    BOTTOM_RIGHT = 4,
    BOTTOM_CENTER = 5,
    BOTTOM_LEFT = 6
};

}  // namespace Tessera

template <>
struct Engine::EnumNames<Tessera::BannerAdPosition> {
    static constexpr std::pair<Tessera::BannerAdPosition, const char*> values[] = {
        {Tessera::BannerAdPosition::TOP_RIGHT, "TOP_RIGHT"},
        {Tessera::BannerAdPosition::TOP_CENTER, "TOP_CENTER"},
        {Tessera::BannerAdPosition::TOP_LEFT, "TOP_LEFT"},
        {Tessera::BannerAdPosition::CENTER, "CENTER"},
        {Tessera::BannerAdPosition::BOTTOM_RIGHT, "BOTTOM_RIGHT"},
        {Tessera::BannerAdPosition::BOTTOM_CENTER, "BOTTOM_CENTER"},
        {Tessera::BannerAdPosition::BOTTOM_LEFT, "BOTTOM_LEFT"}};
};
