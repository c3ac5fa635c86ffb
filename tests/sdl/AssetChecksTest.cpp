/*
 * Runs the asset checks and the sprite and sound loaders against files on disk, some written by a
 * test into a temporary folder and some taken from the repository's assets. The loaders find their
 * files through the global asset root, so a test sets that root before it calls them. Problems
 * come back as lines of text, in which the tests look for the file and the field concerned.
 */
#include "platform/sdl/AssetChecks.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/Assets.h"
#include "platform/ClassState.h"
#include "platform/Harness.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/SpriteSource.h"
#include "platform/sdl/SoundLibrary.h"
#include "support/TempFolder.h"
#include "theme/SpriteLibrary.h"

// The game's sprite descriptions, as the executable installs them at start-up.
static const bool kGameSprites =
    (Engine::SpriteSource::Install(Tessera::SpriteLibrary::LoadAll), true);

using namespace Engine;

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // check reads it.
    std::ofstream(file) << text;
}

struct AssetFolder {
    TempFolder folder;
    // Read by the member initialiser, before the constructor body moves the root to the temporary
    // folder.
    std::filesystem::path previous = Assets::Root();
    AssetFolder() {
        ClassState::ResetAll();
        Assets::SetRoot(folder.Path());
    }
    // The body runs before the members are destroyed, so the root no longer points at the folder
    // when the folder object goes.
    ~AssetFolder() {
        Assets::SetRoot(previous);
        ClassState::ResetAll();
    }
};

// Both parts must occur in the same line; a file named in one problem and a field named in another
// do not count.
bool AnyContains(const std::vector<std::string>& lines, const std::string& a,
                 const std::string& b) {
    for (const auto& l : lines) {
        if (l.find(a) != std::string::npos && l.find(b) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

TEST(AssetChecks, TheShippedAssetsHaveNoProblems) {
    AssetFolder f;
    // Replaces the temporary root set by the fixture, whose destructor still restores the earlier
    // one.
    Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
    const auto problems = AssetChecks::Run();
    // The message is evaluated only on failure, so front() is not reached for an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    std::vector<std::string> p;
    EXPECT_GE(Tessera::SpriteLibrary::LoadAll(p).size(), 10u);
    EXPECT_FALSE(SoundLibrary::LoadAll(p).empty());
}

TEST(AssetChecks, ReportsEachProblemWithFileAndField) {
    AssetFolder f;
    const auto root = f.folder.Path();
    Write(root / "Broken.json", "{ \"a\": ");
    Write(root / "sprites/a.json",
          R"({"sprites": [{"name": "Dot", "layers": [{"shape": "Hexagon"}]}]})");
    // Four entries give three problems: the second Dot repeats a name, entry 2 has no name, and a
    // width of 5000 exceeds 2048.
    Write(
        root / "sprites/b.json",
        R"({"sprites": [{"name": "Dot"}, {"name": "Dot"}, {"width": 5}, {"name": "Big", "width": 5000}]})");
    Write(root / "sounds/Beep.json", R"({"tones": [{"frequency": -1}]})");
    // The check reports by throwing; Run() has to turn the exception into a line that joins field
    // and message.
    AssetChecks::Register("GameSettings",
                          [] { throw AssetError("GameSettings.json", "/boardSize", "too big"); });

    const auto problems = AssetChecks::Run();
    EXPECT_TRUE(AnyContains(problems, "Broken.json", "")) << problems.size();
    EXPECT_TRUE(AnyContains(problems, "sprites/a.json", "/sprites/0/layers/0/shape"));
    EXPECT_TRUE(AnyContains(problems, "sprites/b.json", "\"Dot\" is defined twice"));
    EXPECT_TRUE(AnyContains(problems, "sprites/b.json", "/sprites/2/name"));
    EXPECT_TRUE(AnyContains(problems, "sprites/b.json", "1..2048"));
    EXPECT_TRUE(AnyContains(problems, "sounds/Beep.json", "/tones/0"));
    EXPECT_TRUE(AnyContains(problems, "GameSettings.json", "/boardSize: too big"));
}

TEST(AssetChecks, RecordingTakesPrecedenceOverADescription) {
    AssetFolder f;
    Write(f.folder.Path() / "sounds/Click.json", R"({"tones": [{"frequency": 440}]})");
    // Click has both a recording and a description but must come back as one clip, so two clips
    // are expected from three files.
    Write(f.folder.Path() / "sounds/Click.wav", "RIFF");
    Write(f.folder.Path() / "sounds/Pop.json", R"({"tones": [{"frequency": 440}]})");
    std::vector<std::string> problems;
    const auto clips = SoundLibrary::LoadAll(problems);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].name, "Click");
    EXPECT_TRUE(clips[0].recording);
    EXPECT_FALSE(clips[1].recording);
    EXPECT_EQ(clips[1].description.tones.size(), 1u);
}

TEST(AssetChecks, SpritesTheSceneNamesMustBeGenerated) {
    Harness harness;
    Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
    Scene& scene = harness.GetScene();
    SceneObject* root = scene.CreateObject("Root");
    scene.CreateObject("Known", root)->AddComponent<Image>()->SetSprite("clearview_block_3");
    SceneObject* hidden = scene.CreateObject("Hidden", root);
    hidden->AddComponent<Image>()->SetSprite("NoSuchSprite");
    hidden->SetActive(false);
    // The missing name is used a second time here, yet one line is expected, with the path of the
    // hidden object.
    scene.CreateObject("World")->AddComponent<SpriteRenderer>()->SetSprite("NoSuchSprite");
    scene.CreateObject("Plain")->AddComponent<Image>();  // a colour alone names nothing
    const auto problems = AssetChecks::CheckSceneSprites(scene);
    ASSERT_EQ(problems.size(), 1u) << problems.front();
    EXPECT_EQ(problems[0],
              "scene: Root/Hidden: sprite \"NoSuchSprite\" has no description under sprites/");
}
