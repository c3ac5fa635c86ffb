#include "app/AdvertsScene.h"

#include "ads/AdInitAndCache.h"
#include "ads/SdkBannerAdWorker.h"
#include "ads/SdkInterstitialAdWorker.h"
#include "ads/SdkRewardAdWorker.h"
#include "app/LayoutKit.h"
#include "platform/Assets.h"
#include "platform/HouseAdNetwork.h"
#include "platform/NetworkState.h"
#include "platform/Scene.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "platform/sdl/AssetChecks.h"
#include "platform/sdl/StateDump.h"
#include "ui/AdvertCard.h"

namespace Tessera {

namespace {

AdvertCard* BuildCard(Engine::SceneObject* canvas) {
    Engine::Scene& scene = canvas->GetScene();
    Engine::SceneObject* holder = scene.CreateObject("Adverts", canvas);
    holder->AddComponent<Engine::UIRect>()->Stretch();
    auto* advert = holder->AddComponent<AdvertCard>();
    advert->cards = Engine::Assets::LoadRecord<AdvertCards>("AdvertCards");

    // The card takes the whole screen and every touch under it.
    Engine::SceneObject* card = LayoutKit::Panel(holder, "AdvertCard", {0, 0}, {0, 0}, "ScreenBG");
    card->Rect()->Stretch();
    advert->card = card;
    Engine::SceneObject* badge =
        LayoutKit::Panel(card, "Badge", {-380, 860}, {240, 90}, "ButtonSecondary");
    LayoutKit::Label(badge, "Text", "txtAdvertBadge", {0, 0}, {220, 80}, 40, "ButtonText");
    advert->txtCountdown =
        LayoutKit::Label(card, "Countdown", "", {80, 860}, {520, 90}, 44, "TitleText");
    advert->btnClose = LayoutKit::ActionButton(
        card, "Close", "", {450, 860}, {110, 110}, [advert] { advert->OnClosePressed(); },
        "IconTint");
    advert->btnClose->Owner()->GetComponent<Engine::Image>()->SetSprite("icon_close");
    advert->btnClose->Owner()->AddComponent<Engine::UIGroup>();

    Engine::SceneObject* panel = LayoutKit::Panel(card, "Panel", {0, -40}, {940, 1180}, "PanelBG");
    // The picture sits on a disc of the theme's main colour, so white icons show on light
    // themes too.
    Engine::SceneObject* disc =
        LayoutKit::Panel(panel, "Disc", {0, 300}, {400, 400}, "ButtonPrimary");
    disc->GetComponent<Engine::Image>()->SetSprite("Disc");
    Engine::SceneObject* picture = panel->GetScene().CreateObject("Picture", disc);
    auto* pictureRect = picture->AddComponent<Engine::UIRect>();
    pictureRect->SetSize({260, 260});
    advert->picture = picture->AddComponent<Engine::Image>();
    advert->picture->SetPreserveAspect(true);
    advert->txtTitle = LayoutKit::Label(panel, "Title", "", {0, 20}, {860, 160}, 84);
    advert->txtTagline =
        LayoutKit::Label(panel, "Tagline", "", {0, -190}, {840, 260}, 50, "BodyText");
    advert->txtNote = LayoutKit::Label(panel, "Note", "", {0, -430}, {840, 140}, 40, "BodyText");
    card->SetActive(false);

    // The banner strip keeps to the bottom edge.
    Engine::SceneObject* banner = LayoutKit::Panel(holder, "Banner", {0, 0}, {0, 0}, "PanelBG");
    auto* bannerRect = banner->Rect();
    bannerRect->SetAnchors({0, 0}, {1, 0});
    bannerRect->SetPivot({0.5f, 0});
    bannerRect->SetSizeDelta({0, 150});
    bannerRect->SetAnchoredPosition({0, 0});
    advert->bannerStrip = banner;
    advert->txtBanner = LayoutKit::Label(banner, "Text", "", {0, 0}, {1000, 130}, 48);
    banner->SetActive(false);
    return advert;
}

}  // namespace

void AdvertsScene::Build(Engine::SceneObject* canvas) {
    // Each check loads its record and discards the result; a record that cannot be read shows
    // itself through the exception LoadRecord throws. The names must match those loaded below, or
    // the check covers a different asset.
    Engine::AssetChecks::Register(
        "AdvertCards", [] { (void)Engine::Assets::LoadRecord<AdvertCards>("AdvertCards"); });
    Engine::AssetChecks::Register("HouseAdNetwork", [] {
        (void)Engine::Assets::LoadRecord<Engine::HouseAdSettings>("HouseAdNetwork");
    });
    Engine::AssetChecks::Register("AdNetworkSettings/CustomAdsSettings", [] {
        (void)Engine::Assets::LoadRecord<CustomAdsSettings>("AdNetworkSettings/CustomAdsSettings");
    });
    Engine::Scene& scene = canvas->GetScene();
    AdvertCard* advert = BuildCard(canvas);

    const auto network = Engine::Assets::LoadRecord<Engine::HouseAdSettings>("HouseAdNetwork");
    // The setting can only switch the network off. When online is true the current reachability is
    // left as it is.
    if (!network.online)
        Engine::NetworkState::SetReachable(false);
    auto* sdk = scene.CreateObject("HouseAdNetwork")->AddComponent<Engine::HouseAdNetwork>(network);
    // The presenter is set before the workers exist, so none of them can request an advert while
    // the network has nowhere to show it.
    sdk->SetPresenter(advert);

    const auto ids =
        Engine::Assets::LoadRecord<CustomAdsSettings>("AdNetworkSettings/CustomAdsSettings");
    // The workers share one object. Their Instance methods search the scene by component type, so
    // the object's name plays no part in finding them.
    Engine::SceneObject* workers = scene.CreateObject("AdWorkers");
    // The code ids are assigned right after creation, because BuildRequest copies them into the
    // slot when a load starts.
    workers->AddComponent<SdkRewardAdWorker>()->AndroidRewardCodeId = ids.rewardCodeId;
    workers->AddComponent<SdkInterstitialAdWorker>()->AndroidInterstitalCodeId =
        ids.interstitialCodeId;
    workers->AddComponent<SdkBannerAdWorker>()->AndroidBannerCodeId = ids.bannerCodeId;
    // Added last, so the three workers are in the scene with their ids by the time this component
    // exists.
    workers->AddComponent<AdInitAndCache>();

    // The dump callback keeps a Ref instead of the pointer because it may be called after the card
    // has gone; it then writes null.
    Engine::Ref<AdvertCard> ref = advert;
    Engine::StateDump::Register(
        "advert", [ref] { return ref ? ref->Dump() : nlohmann::ordered_json(nullptr); });
}

}  // namespace Tessera
