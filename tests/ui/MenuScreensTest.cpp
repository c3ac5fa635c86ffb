#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "localization/Language.h"
#include "localization/LocalizationManager.h"
#include "platform/PreferenceStore.h"
#include "platform/RecordingDevice.h"
#include "profile/ProfileManager.h"
#include "shell/UIExtentions.h"
#include "ui/ConsentSetting.h"
#include "ui/ReviewAppScreen.h"
#include "ui/SelectRatingStars.h"
#include "ui/SettingsScreen.h"
#include "ui/ShellFixture.h"
#include "ui/ShopScreen.h"
#include "ui/UIText.h"
#include "ui/VersionLabel.h"

using namespace ShellTest;
using namespace Tessera;

namespace {

struct AlwaysReady : AdHelper {
    bool ready = false;
    void InitializeAdNetwork() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitial() override {}
    bool IsRewardedAvailable() override { return ready; }
    void ShowRewarded() override {}
};

class MenuScreensTest : public ShellFixture {
protected:
    Engine::RecordingDevice& Device() {
        return dynamic_cast<Engine::RecordingDevice&>(Engine::GetDevice());
    }

    // A review screen with ten half-stars, all empty.
    ReviewAppScreen* Review() {
        SceneObject* screen = c().reviewScreen.Get();
        auto* review = screen->AddComponent<ReviewAppScreen>();
        SceneObject* row = S().CreateObject("Stars", screen);
        row->AddComponent<Engine::UIRect>();
        stars = row->AddComponent<SelectRatingStars>();
        // This link is how a chosen star reaches the review screen's currentRating.
        stars->reviewAppScreen = review;
        stars->emptyLeftStarSprite = "star_empty_l";
        stars->emptyRightStarSprite = "star_empty_r";
        stars->filledLeftStarSprite = "star_full_l";
        stars->filledRightStarSprite = "star_full_r";
        for (int i = 0; i < 10; ++i) {
            SceneObject* half = S().CreateObject("img-star-" + std::to_string(i), row);
            half->AddComponent<Engine::UIRect>();
            auto* image = half->AddComponent<Engine::Image>();
            // Even positions are left halves and odd ones right halves, so touching position 3
            // must fill a right half.
            image->SetSprite(i % 2 == 0 ? "star_empty_l" : "star_empty_r");
            stars->allStars.push_back(image);
        }
        return review;
    }
    // Draws the row as text, # for a filled half and a dot for an empty one. It tells them apart
    // by "full" in the sprite name and needs Review() to have run, as stars is null before.
    std::string Row() const {
        std::string out;
        for (const auto& s : stars->allStars)
            out += s->Sprite().find("full") != std::string::npos ? '#' : '.';
        return out;
    }

    SelectRatingStars* stars = nullptr;
};

// Position k fills k + 1 halves, each worth 0.5: position 3 gives four halves and a rating of 2.0.
// A lower choice empties the halves after it again.
TEST_F(MenuScreensTest, HalfStarsFillUpToTheTouchedOneAndEmptyAfterIt) {
    ReviewAppScreen* review = Review();
    stars->SelectStar(3);
    EXPECT_EQ(Row(), "####......");
    EXPECT_FLOAT_EQ(review->currentRating, 2.0f);
    EXPECT_EQ(stars->allStars[3]->Sprite(), "star_full_r");
    stars->SelectStar(1);
    EXPECT_EQ(Row(), "##........");
    EXPECT_FLOAT_EQ(review->currentRating, 1.0f);
    stars->SelectStar(9);
    EXPECT_FLOAT_EQ(review->currentRating, 5.0f);
    stars->SelectStar(10);
    stars->SelectStar(-1);
    EXPECT_FLOAT_EQ(review->currentRating, 5.0f) << "positions outside the row are ignored";
}

// The position is the number after "img-star-". A suffix that is no number, a negative one or a
// different name gives no position.
TEST_F(MenuScreensTest, StarPositionsComeFromObjectNames) {
    EXPECT_EQ(SelectRatingStars::StarPosition("img-star-7"), 7);
    EXPECT_EQ(SelectRatingStars::StarPosition("img-star-x"), std::nullopt);
    EXPECT_EQ(SelectRatingStars::StarPosition("img-star--2"), std::nullopt);
    EXPECT_EQ(SelectRatingStars::StarPosition("Stars"), std::nullopt);
}

TEST_F(MenuScreensTest, SubmitOpensTheStoreOnlyAtTheThreshold) {
    struct Case {
        int star;
        bool opens;
    };
    ReviewAppScreen* review = Review();
    Step();
    // Star k rates (k + 1) / 2: the first star at the settings' minimum opens the store.
    const float minimum = ProfileManager::Instance()->GetAppSettings().minRatingToNavigateToStore;
    // With a minimum of 4, ceil(8) - 1 = 7: star 7 rates 4.0 and opens the store, star 6 rates 3.5
    // and does not. Rounding up covers a minimum between two half-star steps. The minimum must be
    // above 0.5, or first - 1 would be no star at all.
    const int first = static_cast<int>(std::ceil(minimum * 2.0f)) - 1;
    for (Case k : {Case{first - 1, false}, Case{first, true}}) {
        SCOPED_TRACE(k.star);
        // Both cases run on the same screen, so the stored mark and the opened pages are cleared
        // to keep one from counting for the next.
        Engine::Preferences().DeleteKey("AppRated");
        Device().ClearCalls();
        UIExtentions::Activate(c().reviewScreen.Get(), true);
        stars->SelectStar(k.star);
        review->OnSubmitButtonPressed();
        Advance(0.35);
        EXPECT_FALSE(Shown("ReviewAppScreen"));
        EXPECT_EQ(Engine::Preferences().HasKey("AppRated"), k.opens);
        EXPECT_EQ(Device().OpenedUrls().size(), k.opens ? 1u : 0u);
    }
    EXPECT_EQ(Device().OpenedUrls().back(),
              "https://play.google.com/store/apps/details?id=" + Device().PackageId());
}

TEST_F(MenuScreensTest, StorePagesByStore) {
    EXPECT_EQ(ReviewAppScreen::StoreUrl(0, "a.b c", "A", "S"),
              "https://play.google.com/store/apps/details?id=a.b%20c");
    EXPECT_EQ(ReviewAppScreen::StoreUrl(1, "p", "https://amazon/x", "S"), "https://amazon/x");
    EXPECT_EQ(ReviewAppScreen::StoreUrl(2, "p", "A", "https://samsung/x"), "https://samsung/x");
    EXPECT_EQ(ReviewAppScreen::StoreUrl(3, "p", "A", "S"), "");
    EXPECT_EQ(ReviewAppScreen::StoreUrl(1, "a.b", "https://amazon/x?p={packageId}", "S"),
              "https://amazon/x?p=a.b");
    // The one package id of the settings is the device's. The settings are read first, in a
    // statement of their own: the profile sets the device's id when it loads them, and the order
    // in which a call's arguments are evaluated differs between compilers.
    const std::string settingsId = ProfileManager::Instance()->GetAppSettings().packageId;
    EXPECT_EQ(Device().PackageId(), settingsId);
}

TEST_F(MenuScreensTest, ConsentAnswersReachTheFacadeAndCloseTheScreen) {
    auto* consent = c().consentScreen->AddComponent<ConsentSetting>();
    EXPECT_EQ(Engine::Preferences().GetInt("ConsentRequired"), 1);
    Step();
    c().ShowConsentDialogue();
    consent->OnNotNowButtonPressed();
    EXPECT_FALSE(Shown("ConsentSetting"));
    EXPECT_EQ(Engine::Preferences().GetInt("consentVerified"), 1);
    // The default of -1 tells a stored refusal, 0, from an answer that was never stored.
    EXPECT_EQ(Engine::Preferences().GetInt("consentAllowed", -1), 0);
    EXPECT_TRUE(AdManager::Instance()->consentVerified);
}

// Bright once a video is loaded; before that dimmed but pressable (the press waits for the
// load, with its toast); dead only while rewarded videos are switched off.
TEST_F(MenuScreensTest, FreeGemsButtonIsBrightWithAVideoReadyAndPressableWhileVideosAreOn) {
    auto* adapter = new AlwaysReady;
    // The factory must be in place before the ad manager is asked to use the custom network. It
    // wraps the same raw pointer on each call, so it may run only once: a second unique_ptr would
    // delete the adapter again. The test keeps the pointer to switch ready later.
    AdManager::SetAdapterFactory(AdNetworkSelection::Custom,
                                 [adapter] { return std::unique_ptr<AdHelper>(adapter); });
    AdManager* ads = AdManager::Instance();
    AdSettings live;
    live.enableConsent = false;
    live.selectedAdNetwork = AdNetworkSelection::Custom;
    ads->adSettings = live;

    SceneObject* shopObject = c().shopScreen.Get();
    SceneObject* button = S().CreateObject("WatchVideo", shopObject);
    auto* group = button->AddComponent<Engine::UIGroup>();
    auto* shop = shopObject->AddComponent<ShopScreen>();
    shop->btnWatchVideo = group;
    shop->txtWatchVideoReward = TextUnder(shopObject, "Reward");
    Step();
    UIExtentions::Activate(shopObject, true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_TRUE(group->Interactable());
    // The button does not follow the settings by itself; UpdateShopScreen reads them again.
    ads->adSettings->rewardedAdsEnabled = false;
    shop->UpdateShopScreen();
    EXPECT_FALSE(group->Interactable());
    ads->adSettings->rewardedAdsEnabled = true;
    shop->UpdateShopScreen();
    const int reward = ProfileManager::Instance()->GetAppSettings().watchVideoRewardAmount;
    EXPECT_EQ(shop->txtWatchVideoReward->GetText(),
              UIText::Fill(UIText::Get("txtGems_FR"), std::to_string(reward)));
    adapter->ready = true;
    // This report alone brightens the button, with no UpdateShopScreen call in between.
    ads->OnRewardedLoaded();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->Interactable());
    std::vector<std::string> rewards;
    AdManager::OnRewardedAdRewardedEvent.Attach([&](std::string t) { rewards.push_back(t); });
    shop->OnGetFreeGemsButtonPressed();
    EXPECT_EQ(ads->rewardedVideoTag, "FreeGems");
    // The factory is shared by the whole program and its lambda holds this test's adapter, so it
    // is removed before the next test.
    AdManager::SetAdapterFactory(AdNetworkSelection::Custom, nullptr);
}

TEST_F(MenuScreensTest, SettingsShowTheVersionAndTheDataEntryOnlyWhenConsentExists) {
    // The version label as first designed; as shipped it follows the language (below).
    Tessera::LocalizationManager::Instance()->localizationSettings->localizeEveryText = false;
    for (bool consentRequired : {false, true}) {
        SCOPED_TRACE(consentRequired);
        Engine::Preferences().SetInt("ConsentRequired", consentRequired ? 1 : 0);
        SceneObject* screen = Screen("SettingsCopy");
        auto* settings = screen->AddComponent<SettingsScreen>();
        settings->dataSettingsOption = S().CreateObject("Data", screen);
        settings->supportButton = S().CreateObject("Support", screen);
        settings->txtVersion = TextUnder(screen, "Version");
        screen->SetActive(true);
        Step();
        EXPECT_EQ(settings->dataSettingsOption->ActiveSelf(), consentRequired);
        EXPECT_TRUE(settings->supportButton->ActiveSelf());
        EXPECT_EQ(settings->txtVersion->GetText(), "Version : " + Device().AppVersion());
    }
}

TEST_F(MenuScreensTest, SupportPageOpensAFifthOfASecondLater) {
    SceneObject* screen = c().settingScreen.Get();
    auto* settings = screen->AddComponent<SettingsScreen>();
    Step();
    UIExtentions::Activate(screen, true);
    settings->OnSupportButtonPressed();
    EXPECT_TRUE(Device().OpenedUrls().empty());
    Advance(0.25);
    ASSERT_EQ(Device().OpenedUrls().size(), 1u);
    EXPECT_EQ(Device().OpenedUrls()[0], ProfileManager::Instance()->GetAppSettings().supportURL);
}

// As shipped every text follows the game's language: the toasts, the version label, the
// leaderboard dates and the theme names, in each of the seven languages.
TEST_F(MenuScreensTest, ToastsAndLabelsFollowTheGameLanguage) {
    struct Case {
        const char* code;
        const char* date;  // 9 March 2025
    };
    const Case cases[] = {{"EN", "03/09/2025"},   {"DE", "09.03.2025"}, {"RU", "09.03.2025"},
                          {"ZH", "2025年3月9日"}, {"FR", "09/03/2025"}, {"ES", "09/03/2025"},
                          {"PT", "09/03/2025"}};
    LocalizationManager* localization = LocalizationManager::Instance();
    ASSERT_TRUE(localization->LocalizesEveryText());
    SceneObject* screen = Screen("SettingsCopy");
    auto* settings = screen->AddComponent<SettingsScreen>();
    settings->txtVersion = TextUnder(screen, "Version");
    // The version at the foot of every screen says the same.
    Engine::Text* footer = TextUnder(Screen("Footer"), "Version");
    footer->SetText("v0");
    footer->Owner()->AddComponent<VersionLabel>();
    footer->Owner()->Parent()->SetActive(true);
    std::set<std::string> toasts;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        const auto& languages = localization->allLocalizedLanaguages;
        const auto lang =
            std::find_if(languages.begin(), languages.end(),
                         [&](const LocalizedLanguage& l) { return l.languageCode == k.code; });
        ASSERT_NE(lang, languages.end());
        localization->SetLocalizedLanguage(&*lang);
        const std::string toast =
            Language::getInstance()->GetToastText(Language::advertisementLoadFail);
        EXPECT_EQ(toast, localization->GetTextWithTag("txtToastVideoLoadFail"));
        toasts.insert(toast);
        EXPECT_EQ(localization->FormatDate(2025, 3, 9), k.date);
        screen->SetActive(false);
        screen->SetActive(true);
        Step();
        EXPECT_EQ(settings->txtVersion->GetText(),
                  UIText::Fill(UIText::Get("txtVersion_FR"), Device().AppVersion()));
        EXPECT_NE(settings->txtVersion->GetText().find(Device().AppVersion()), std::string::npos);
        EXPECT_EQ(footer->GetText(), settings->txtVersion->GetText());
    }
    EXPECT_EQ(toasts.size(), std::size(cases)) << "one toast text per language";
    localization->localizationSettings->localizeEveryText = false;
    EXPECT_EQ(localization->FormatDate(2025, 3, 9), "2025-03-09");
    EXPECT_EQ(Language::getInstance()->GetToastText(Language::advertisementLoadFail),
              Language::getInstance()->GetValue(Language::advertisementLoadFail));
}

// A page without an address, or one the browser does not take (not https:), says so in a
// message as shipped; as first designed nothing shows.
TEST_F(MenuScreensTest, APageThatCannotOpenSaysSo) {
    struct Case {
        const char* url;
        bool design;
        const char* message;  // nullptr: no message
    };
    const Case cases[] = {
        {"", false, "txtPageNoAddress"},
        {"http://insecure.example", false, "txtPageNotOpened"},
        {"https://ok.example/page", false, nullptr},
        {"", true, nullptr},
    };
    Step();
    const Tessera::AppSettings shipped = ProfileManager::Instance()->GetAppSettings();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.url) + (k.design ? " design" : ""));
        Tessera::AppSettings settings = shipped;
        if (k.design)
            settings.playerFlowSettings = {};
        ProfileManager::Instance()->SetAppSettings(settings);
        c().OpenPage(k.url);
        Advance(0.1);
        EXPECT_EQ(Shown("CommonMessageScreen"), k.message != nullptr);
        if (k.message != nullptr) {
            auto* message = c().commonMessageScreen->GetComponent<CommonMessageScreen>();
            EXPECT_EQ(message->txtDescription->GetText(), UIText::Get(k.message));
        }
        c().commonMessageScreen->SetActive(false);
        c().Pop("CommonMessageScreen");
    }
}

}  // namespace
