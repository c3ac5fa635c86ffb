#pragma once

#include <optional>
#include <string>

#include "ads/AdHelper.h"
#include "platform/Assets.h"
#include "platform/Log.h"

namespace Tessera {

/// An adapter for a network whose SDK is not part of this game: initialising reads its
/// settings record, every request does nothing, and availability is a fixed answer.
template <class Settings>
class InertAdHelper : public AdHelper {
public:
    InertAdHelper(std::string assetName, bool answersAvailable)
        : assetName_(std::move(assetName)), answersAvailable_(answersAvailable) {}

    void InitializeAdNetwork() override {
        try {
            settings_ = Engine::Assets::LoadRecord<Settings>(assetName_);
        } catch (const Engine::AssetError& e) {
            Engine::Log::Error(std::string("Advert network settings not loaded: ") + e.what());
        }
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsInterstitialAvailable() override { return answersAvailable_; }
    void ShowInterstitial() override {}
    bool IsRewardedAvailable() override { return answersAvailable_; }
    void ShowRewarded() override {}

    /// The record read at initialisation, if it could be read.
    const std::optional<Settings>& LoadedSettings() const { return settings_; }

private:
    std::string assetName_;
    bool answersAvailable_;
    std::optional<Settings> settings_;
};

}  // namespace Tessera
