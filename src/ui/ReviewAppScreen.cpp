#include "ui/ReviewAppScreen.h"

#include <cctype>
#include <cstdio>

#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "profile/ProfileManager.h"
#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "types/PreferenceKeys.h"

namespace Tessera {

namespace {

// Package identifiers are plain, but the query is escaped all the same.
std::string EscapeQueryValue(std::string_view value) {
    std::string out;
    // The unsigned type matters: std::isalnum is undefined for negative values other than EOF,
    // which a plain char above 127 could give.
    for (unsigned char ch : value) {
        if (std::isalnum(ch) || ch == '.' || ch == '_' || ch == '-') {
            out += static_cast<char>(ch);
        } else {
            // Holds the percent sign, two hex digits and the terminating null. A space becomes
            // %20.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", ch);
            out += buf;
        }
    }
    return out;
}

}  // namespace

void ReviewAppScreen::OnFirstUpdate() {
    minRatingToSubmitReview =
        ProfileManager::Instance()->GetAppSettings().minRatingToNavigateToStore;
}

std::string ReviewAppScreen::WithPackageId(std::string_view url, std::string_view packageId) {
    // The store addresses name the app by the one package id of the settings.
    constexpr std::string_view kMark = "{packageId}";
    std::string out(url);
    for (auto at = out.find(kMark); at != std::string::npos; at = out.find(kMark, at)) {
        const std::string id = EscapeQueryValue(packageId);
        out.replace(at, kMark.size(), id);
        at += id.size();
    }
    return out;
}

std::string ReviewAppScreen::StoreUrl(int store, std::string_view packageId,
                                      std::string_view amazonUrl, std::string_view samsungUrl) {
    switch (store) {
        case 0:
            return "https://play.google.com/store/apps/details?id=" + EscapeQueryValue(packageId);
        case 1:
            return WithPackageId(amazonUrl, packageId);
        case 2:
            return WithPackageId(samsungUrl, packageId);
        default:
            return {};
    }
}

void ReviewAppScreen::OnSubmitButtonPressed() {
    if (!ButtonPress::Accept())
        return;
    Invoke(kNavigateToStore, 0.2, [this] { NavigateToStore(); });
    UIExtentions::Deactivate(Owner());
}

void ReviewAppScreen::OnCloseButtonPressed() {
    if (ButtonPress::Accept())
        UIExtentions::Deactivate(Owner());
}

void ReviewAppScreen::NavigateToStore() {
    const AppSettings& settings = ProfileManager::Instance()->GetAppSettings();
    if (currentRating < settings.minRatingToNavigateToStore)
        return;
    Engine::Device& device = Engine::GetDevice();
    const std::string url = StoreUrl(settings.currentAndroidStore, device.PackageId(),
                                     settings.amazonReviewURL, settings.samsungReviewURL);
    if (!url.empty())
        device.OpenURL(url);
    Engine::Preferences().SetInt(PreferenceKeys::kAppRated, 1);
}

}  // namespace Tessera
