#include "session/ScreenLinks.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "profile/RewardAddAnimation.h"

namespace Tessera {

namespace {
constexpr const char* kShopScreen = "Shop";
constexpr const char* kGemsIcon = "ShopButtonGemsIcon";
constexpr const char* kEffectParent = "RuntimeEffectSpawnParent";

Engine::SceneObject* Named(const char* name) {
    Engine::Scene* scene = Engine::Scene::Current();
    return scene == nullptr ? nullptr : scene->Find(name, true);
}

Engine::SceneObject* Root(Engine::SceneObject* object) {
    while (object->Parent() != nullptr)
        object = object->Parent();
    return object;
}

void Fly(Engine::Vector3 position, float delay, bool toCounter) {
    Engine::SceneObject* icon = Named(kGemsIcon);
    if (icon == nullptr) {
        Engine::Log::Warning("No ShopButtonGemsIcon for the gems to fly to or from");
        return;
    }
    Engine::SceneObject* parent = Named(kEffectParent);
    if (parent == nullptr)
        parent = Root(icon);
    const Engine::Vector3 counter = icon->GetTransform().Position();
    if (toCounter)
        RewardAddAnimation::Launch(parent, position, counter, delay);
    else
        RewardAddAnimation::Launch(parent, counter, position, delay);
}
}  // namespace

void ScreenLinks::Activate(Engine::SceneObject* screen, bool /*addToStack*/) {
    if (screen == nullptr)
        return;
    screen->SetActive(true);
    screen->SetAsLastSibling();
}

void ScreenLinks::Deactivate(Engine::SceneObject* screen) {
    if (screen != nullptr)
        screen->SetActive(false);
}

void ScreenLinks::ShowShop() {
    if (Engine::SceneObject* shop = Named(kShopScreen))
        Activate(shop, true);
    else
        Engine::Log::Warning("No shop screen to open");
}

void ScreenLinks::PlayAddGemsAnimationAtPosition(Engine::Vector3 position, float delay) {
    Fly(position, delay, true);
}

void ScreenLinks::PlayDeductGemsAnimation(Engine::Vector3 position, float delay) {
    Fly(position, delay, false);
}

bool ScreenLinks::IsRewardedAvailable() {
    // No advert facade is installed in this build: no rewarded advert is ever ready.
    return false;
}

void ScreenLinks::ShowRewardedWithTag(const std::string& tag) {
    Engine::Log::Info("No rewarded advert to show for " + tag);
}

}  // namespace Tessera
