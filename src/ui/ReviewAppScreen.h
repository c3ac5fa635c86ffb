#pragma once

#include <string>

#include "platform/Button.h"
#include "platform/Component.h"

namespace Tessera {

/// The review prompt ("ReviewAppScreen"): a half-star rating and a submit button that opens
/// the store page for ratings at or above the threshold.
class ReviewAppScreen : public Engine::Component {
public:
    static constexpr const char* kNavigateToStore = "NavigateToStore";

    Engine::Ref<Engine::Button> btnSubmitReview;
    float minRatingToSubmitReview = 4.5f;
    float currentRating = 0.0f;

    void OnSubmitButtonPressed();
    void OnCloseButtonPressed();
    void NavigateToStore();
    /// The store page of AppSettings::currentAndroidStore; empty for an unknown store.
    /// The address with each "{packageId}" replaced by the package id.
    static std::string WithPackageId(std::string_view url, std::string_view packageId);
    static std::string StoreUrl(int store, std::string_view packageId, std::string_view amazonUrl,
                                std::string_view samsungUrl);

protected:
    void OnFirstUpdate() override;
};

}  // namespace Tessera
