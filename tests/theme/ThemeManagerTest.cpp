/*
 * Drives ThemeManager inside a headless scene and checks which theme it picks, what its tag
 * lookups return and how the tag components recolour their widgets. Most tests build three small
 * themes in memory whose colours and sprite names reveal the theme they came from, while the last
 * two read the game's real assets. Adding the manager to the scene already initialises it, so
 * anything meant to influence or observe that step, such as a stored preference, an event handler
 * or an early widget, must be in place before AddManager.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Harness.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Text3D.h"
#include "support/AssetCopy.h"
#include "theme/ImageColorTag.h"
#include "theme/ImageSpriteTag.h"
#include "theme/SpriteRendererColorTag.h"
#include "theme/SpriteRendererSpriteTag.h"
#include "theme/TextColorTag.h"
#include "theme/TextMeshColorTag.h"
#include "theme/ThemeManager.h"

using namespace Tessera;
using Engine::Color;

namespace {

// A theme whose every tag tells which theme it came from.
std::shared_ptr<const UITheme> MakeTheme(float shade, const std::string& sprite) {
    auto t = std::make_shared<UITheme>();
    // The second Panel entry is green on purpose: a lookup that took the last match would return
    // it instead of the shade.
    t->colorTags = {{"Panel", Color(shade, 0, 0)}, {"Panel", Color(0, 1, 0)}};
    t->spriteTags = {{"B1", sprite + "_block_1"}, {"Empty", sprite + "_cell"}};
    // A single block colour, so index 0 exists and a higher index tests the fallback.
    t->blockColors = {Color(shade, shade, 0)};
    return t;
}

// The name doubles as the sprite prefix, so a sprite such as C_block_1 points back to theme C.
ThemeConfig Config(std::string name, int status, int cost, float shade) {
    ThemeConfig c;
    c.themeName = name;
    c.defaultStatus = status;
    c.unlockCost = cost;
    c.uiTheme = MakeTheme(shade, name);
    return c;
}

// Configs A (free), B (500, not free), C (free).
UIThemeSettings ThreeThemes(int defaultTheme) {
    UIThemeSettings s;
    s.defaultTheme = defaultTheme;
    s.allThemeConfigs = {Config("A", 1, 0, 0.1f), Config("B", 0, 500, 0.2f),
                         Config("C", 1, 0, 0.3f)};
    return s;
}

ThemeManager* AddManager(Engine::Harness& h, UIThemeSettings settings) {
    // The settings are moved into the component. The pointer belongs to the harness's scene, so
    // use it only while the harness lives.
    return h.GetScene().CreateObject("Themes")->AddComponent<ThemeManager>(std::move(settings));
}

}  // namespace

// The free themes are A and C, so index 1 means C; counting all three would give B. The chosen
// name is also announced and stored.
TEST(ThemeManager, DefaultIndexCountsOnlyTheFreeThemes) {
    Engine::Harness h;
    std::string announced;
    ThemeManager::OnThemeInitializedEvent.Attach([&](const std::string& n) { announced = n; });
    ThemeManager* m = AddManager(h, ThreeThemes(1));
    EXPECT_TRUE(m->hasInitialised);
    EXPECT_EQ(m->GetCurrentThemeName(), "C");
    EXPECT_EQ(announced, "C");
    EXPECT_EQ(Engine::Preferences().GetString("currentThemeName"), "C");
    EXPECT_EQ(m->GetThemeColorWithTag("Panel"), Color(0.3f, 0, 0));  // first entry wins
    EXPECT_EQ(m->GetBlockSpriteWithTag("B1"), "C_block_1");
    EXPECT_EQ(m->getColor(0), Color(0.3f, 0.3f, 0));
    // The optional settings read as empty once the manager has set itself up.
    EXPECT_FALSE(m->uiThemeSettings.has_value());
}

TEST(ThemeManager, StoredThemeWinsAndAStaleOneFallsBackToTheDefault) {
    struct Case {
        const char* stored;
        int defaultTheme;
        const char* expected;
    };
    // B is stored and wins although it is not free. Gone matches no theme, so default index 1
    // picks C. With nothing stored, index 7 lies beyond the two free themes and A, the first of
    // them, is used. Whichever way it is chosen, the name is written to the preferences.
    for (const Case& c : {Case{"B", 0, "B"}, Case{"Gone", 1, "C"}, Case{nullptr, 7, "A"}}) {
        Engine::Harness h;
        if (c.stored)
            Engine::Preferences().SetString("currentThemeName", c.stored);
        ThemeManager* m = AddManager(h, ThreeThemes(c.defaultTheme));
        EXPECT_EQ(m->GetCurrentThemeName(), c.expected) << (c.stored ? c.stored : "fresh");
        EXPECT_EQ(Engine::Preferences().GetString("currentThemeName"), c.expected);
    }
}

TEST(ThemeManager, MissingTagsGiveWhiteAndNoSpriteWithAWarning) {
    Engine::Harness h;
    // The capture must exist before the lookups, or it would miss their warnings.
    Engine::LogCapture log;
    ThemeManager* m = AddManager(h, ThreeThemes(0));
    EXPECT_EQ(m->GetThemeColorWithTag("panel"), Color::White());  // tags are case-sensitive
    EXPECT_EQ(m->GetThemeSpriteWithTag("B9"), "");
    // The theme has one block colour, so index 3 is out of range and gives white.
    EXPECT_EQ(m->getColor(3), Color::White());
    EXPECT_TRUE(log.Contains("no colour tag \"panel\"", Engine::LogLevel::Warning));
}

TEST(ThemeManager, ApplyingAThemeUpdatesEveryEnabledTagComponent) {
    Engine::Harness h;
    auto& scene = h.GetScene();
    // Created before the manager: they catch the initialisation event.
    Engine::SceneObject* img = scene.CreateObject("img");
    // The widget goes on the object before its tags, which act on the widget beside them.
    auto* image = img->AddComponent<Engine::Image>();
    img->AddComponent<ImageColorTag>("Panel");
    img->AddComponent<ImageSpriteTag>("Empty");
    ThemeManager* m = AddManager(h, ThreeThemes(0));
    EXPECT_EQ(image->GetColor(), Color(0.1f, 0, 0));
    EXPECT_EQ(image->Sprite(), "A_cell");

    // Created after: they apply at once.
    Engine::SceneObject* spr = scene.CreateObject("spr");
    auto* sprite = spr->AddComponent<Engine::SpriteRenderer>();
    spr->AddComponent<SpriteRendererColorTag>("Panel");
    spr->AddComponent<SpriteRendererSpriteTag>("B1");
    Engine::SceneObject* txt = scene.CreateObject("txt");
    auto* text = txt->AddComponent<Engine::Text>();
    txt->AddComponent<TextColorTag>("Panel");
    Engine::SceneObject* mesh = scene.CreateObject("mesh");
    auto* text3d = mesh->AddComponent<Engine::Text3D>();
    mesh->AddComponent<TextMeshColorTag>("Panel");
    EXPECT_EQ(sprite->Sprite(), "A_block_1");
    EXPECT_EQ(text3d->GetColor(), Color(0.1f, 0, 0));

    // Hiding the mesh before the change shows that an inactive tag component skips the event.
    mesh->SetActive(false);
    std::string changed;
    ThemeManager::OnThemeChangedEvent.Attach([&](const std::string& n) { changed = n; });
    // This config is built afresh, not taken from the manager's list, and B is neither free nor
    // bought here. SetTheme applies it as given, so a caller that cares about unlocking has to
    // check that first.
    const ThemeConfig b = Config("B", 0, 500, 0.2f);
    m->SetTheme(b);
    EXPECT_EQ(changed, "B");
    EXPECT_EQ(Engine::Preferences().GetString("currentThemeName"), "B");
    EXPECT_EQ(image->GetColor(), Color(0.2f, 0, 0));
    EXPECT_EQ(image->Sprite(), "B_cell");
    EXPECT_EQ(sprite->GetColor(), Color(0.2f, 0, 0));
    EXPECT_EQ(sprite->Sprite(), "B_block_1");
    EXPECT_EQ(text->GetColor(), Color(0.2f, 0, 0));
    EXPECT_EQ(text3d->GetColor(), Color(0.1f, 0, 0));  // hidden: not yet
    // Activating the object makes the tag read the current theme, so a change missed while hidden
    // is not lost.
    mesh->SetActive(true);
    EXPECT_EQ(text3d->GetColor(), Color(0.2f, 0, 0));  // catches up when shown
}

// A direct lookup of a missing tag returns white, so the grey surviving here shows that the
// component does not paint that fallback onto its widget.
TEST(ThemeManager, ATagTheThemeLacksLeavesTheWidgetAsDesigned) {
    Engine::Harness h;
    AddManager(h, ThreeThemes(0));
    Engine::SceneObject* o = h.GetScene().CreateObject("img");
    auto* image = o->AddComponent<Engine::Image>();
    image->SetColor(Color(0.5f, 0.5f, 0.5f));
    o->AddComponent<ImageColorTag>("NoSuchTag");
    EXPECT_EQ(image->GetColor(), Color(0.5f, 0.5f, 0.5f));
}

TEST(ThemeManager, WithThemesOffTagsChangeNothingButBlocksUseTheDefaultTheme) {
    // Declared before the harness and so destroyed after it, which keeps the assets root valid for
    // as long as the scene exists. The default theme is read from there.
    SourceAssets root;
    Engine::Harness h;
    UIThemeSettings off = ThreeThemes(0);
    off.useUIThemes = false;
    Engine::SceneObject* o = h.GetScene().CreateObject("img");
    auto* image = o->AddComponent<Engine::Image>();
    o->AddComponent<ImageColorTag>("ScreenBG");
    ThemeManager* m = AddManager(h, off);
    // One widget exists before the manager and one is added after it, so both the event path and
    // the apply-at-once path are seen to do nothing.
    auto* late = h.GetScene().CreateObject("late")->AddComponent<Engine::Image>();
    late->Owner()->AddComponent<ImageSpriteTag>("B1");
    EXPECT_FALSE(m->UIThemeEnabled);
    EXPECT_EQ(image->GetColor(), Color::White());
    EXPECT_EQ(late->Sprite(), "");
    // The name begins with classic and not with A, so the block sprites come from the game's
    // assets and not from the settings passed in.
    EXPECT_EQ(m->GetBlockSpriteWithTag("B1"), "classic_block_1");
    // Turning themes off must leave no stored choice behind, since a stored name would override
    // the default later.
    EXPECT_FALSE(Engine::Preferences().HasKey("currentThemeName"));
}

// No manager is added by hand: Instance() supplies one without assigned settings, which then loads
// them from the assets root set above it.
TEST(ThemeManager, LoadsTheGameSettingsWhenNoneAreAssigned) {
    SourceAssets root;
    Engine::Harness h;
    ThemeManager* m = ThemeManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetCurrentThemeName(), "Classic");
    EXPECT_EQ(m->blockColors.size(), 8u);
    EXPECT_EQ(m->GetBlockSpriteWithTag("Empty"), "classic_cell_empty");
}
