/*
 * Builds the boot scene in a headless harness, steps it once and checks that each manager's
 * singleton is the component a scene search finds. It then advances the harness clock to check
 * that the music is silent at first and playing later.
 */
#include "app/Managers.h"

#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "localization/LocalizationManager.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Harness.h"
#include "profile/CurrencyManager.h"
#include "profile/ProfileManager.h"
#include "shell/AudioController.h"
#include "shell/BackgroundMusic.h"
#include "shell/InputManager.h"
#include "shell/UIFeedback.h"
#include "support/AdvertsOff.h"
#include "theme/ThemeManager.h"

using namespace Tessera;

namespace {

struct SceneFixture : ::testing::Test {
    // The harness member is constructed before this body runs, so the asset root is set after it
    // but still before a test calls BuildScene.
    SceneFixture() { Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets"); }
    Engine::Harness harness;
};

template <class T>
bool OneInScene(Engine::Scene& scene) {
    // Without the null check a missing manager would pass, since both lookups could give null and
    // compare equal.
    return T::InstanceIfExists() != nullptr &&
           scene.FindComponent<T>(true) == T::InstanceIfExists();
}

}  // namespace

TEST_F(SceneFixture, TheBootSceneHoldsEveryManagerOnceAndStartsTheMusicAfterASecond) {
    BuildScene(harness.GetScene());
    SwitchAdvertsOff();
    harness.Step();
    Engine::Scene& scene = harness.GetScene();
    EXPECT_TRUE(OneInScene<ProfileManager>(scene));
    EXPECT_TRUE(OneInScene<CurrencyManager>(scene));
    EXPECT_TRUE(OneInScene<ThemeManager>(scene));
    EXPECT_TRUE(OneInScene<LocalizationManager>(scene));
    EXPECT_TRUE(OneInScene<InputManager>(scene));
    EXPECT_TRUE(OneInScene<AudioController>(scene));
    EXPECT_TRUE(OneInScene<BackgroundMusic>(scene));
    EXPECT_TRUE(OneInScene<UIFeedback>(scene));
    EXPECT_NE(harness.Find("Managers/ThemeManager"), nullptr);

    EXPECT_FALSE(Engine::GetAudioDevice().IsMusicPlaying());
    // Just over one second, so the delayed start falls inside the advance and not on its edge.
    harness.Advance(1.1);
    EXPECT_TRUE(Engine::GetAudioDevice().IsMusicPlaying());
    EXPECT_EQ(Engine::GetAudioDevice().MusicClip(), "BGMusicMain");
}
