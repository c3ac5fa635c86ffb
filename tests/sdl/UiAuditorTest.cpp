#include "platform/sdl/UiAuditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/Assets.h"
#include "platform/Button.h"
#include "platform/Text.h"
#include "platform/UiFixture.h"
#include "support/AssetCopy.h"

using namespace Engine;

namespace {

// A 540 x 960 screen (half the reference): 56 canvas units of text are 28 px.
struct AuditFixture : ::testing::Test, UiFixture {
    std::unique_ptr<UiAuditor> auditor;
    SceneObject* screen = nullptr;

    AuditFixture() {
        Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
        Canvas::SetScreenSize({540, 960});
        auditor = std::make_unique<UiAuditor>(540, 960);
        std::string error;
        EXPECT_TRUE(auditor->Open(error)) << error;
        // A dark screen with a panel, a title and a button, all readable and in place.
        screen = Box("Screen", nullptr, {0, 0}, {1080, 1920});
        screen->GetComponent<Image>()->SetColor({0.1f, 0.1f, 0.2f, 1});
        Label("Title", screen, {0, 600}, {800, 120}, 64, "Settings", Color::White());
        SceneObject* button = Box("Button", screen, {0, 0}, {600, 150});
        button->GetComponent<Image>()->SetColor({0.1f, 0.35f, 0.2f, 1});
        button->AddComponent<Button>();
        Label("Label", button, {0, 0}, {600, 150}, 56, "Play", Color::White());
    }
    Text* Label(const char* name, SceneObject* parent, Vector2 at, Vector2 size, float fontSize,
                const char* text, Color color) {
        SceneObject* o = harness.GetScene().CreateObject(name, parent);
        auto* rect = o->AddComponent<UIRect>();
        rect->SetSize(size);
        o->GetTransform().SetPosition({at.x, at.y, 0});
        auto* t = o->AddComponent<Text>();
        t->SetFontSize(fontSize);
        t->SetText(text);
        t->SetColor(color);
        return t;
    }
    // Everything on the canvas is one screen; `popup`, if any, covers the rest on purpose.
    std::vector<UiAuditor::Problem> Check(const SceneObject* popup = nullptr) {
        return auditor->Check(harness.GetScene(), [&](const SceneObject& o) {
            const bool inPopup = popup != nullptr && (&o == popup || o.IsChildOf(popup));
            return UiAuditor::Layer{inPopup ? popup : screen, inPopup};
        });
    }
    static std::string Describe(const std::vector<UiAuditor::Problem>& problems) {
        std::string out;
        for (const auto& p : problems)
            out += p.path + ": " + p.what + "\n";
        return out;
    }
    static bool Has(const std::vector<UiAuditor::Problem>& problems, const std::string& path,
                    const std::string& what) {
        return std::any_of(problems.begin(), problems.end(), [&](const UiAuditor::Problem& p) {
            return p.path == path && p.what.find(what) != std::string::npos;
        });
    }
};

}  // namespace

TEST(UiAuditor, ContrastRatioFollowsTheWcagFormula) {
    const std::uint8_t white[3] = {255, 255, 255};
    const std::uint8_t black[3] = {0, 0, 0};
    const std::uint8_t grey[3] = {0x76, 0x76, 0x76};
    EXPECT_NEAR(UiAuditor::ContrastRatio(white, black), 21.0, 1e-6);
    EXPECT_NEAR(UiAuditor::ContrastRatio(black, white), 21.0, 1e-6);
    EXPECT_NEAR(UiAuditor::ContrastRatio(white, grey), 4.54, 0.01);
    EXPECT_NEAR(UiAuditor::ContrastRatio(grey, grey), 1.0, 1e-6);
}

TEST_F(AuditFixture, AReadableLayoutInPlaceHasNoProblems) {
    const auto problems = Check();
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// One deliberately bad layout per check; each is found on the object that is at fault.
TEST_F(AuditFixture, PaleTextOnAPaleButtonFailsTheContrastCheck) {
    harness.Find("Canvas/Screen/Button")->GetComponent<Image>()->SetColor({0.9f, 0.9f, 0.9f, 1});
    const auto problems = Check();
    EXPECT_TRUE(Has(problems, "Canvas/Screen/Button/Label", "contrast")) << Describe(problems);
    EXPECT_EQ(problems.size(), 1u) << Describe(problems);
}

TEST_F(AuditFixture, SmallTextNeedsMoreContrastThanLargeText) {
    // Mid grey on the dark screen: enough for the 32 px title, not for 12 px.
    auto* title = harness.Find("Canvas/Screen/Title")->GetComponent<Text>();
    title->SetColor({0.45f, 0.45f, 0.5f, 1});
    EXPECT_TRUE(Check().empty()) << Describe(Check());
    title->SetFontSize(24);
    EXPECT_TRUE(Has(Check(), "Canvas/Screen/Title", "needs 4.5:1")) << Describe(Check());
}

TEST_F(AuditFixture, AWordTooLongForItsRectangleFailsTheFitCheck) {
    Label("Long", screen, {0, 300}, {200, 60}, 40, "Benachrichtigungen", Color::White());
    const auto problems = Check();
    EXPECT_TRUE(Has(problems, "Canvas/Screen/Long", "the word \"Benachrichtigungen\""))
        << Describe(problems);
}

TEST_F(AuditFixture, AnElementOverAButtonFailsTheCoverCheckUnlessItIsAPopup) {
    SceneObject* badge = Box("Badge", screen, {250, 50}, {200, 100});
    badge->GetComponent<Image>()->SetColor({0.8f, 0.2f, 0.2f, 1});
    const auto problems = Check();
    EXPECT_TRUE(Has(problems, "Canvas/Screen/Button", "covered by Canvas/Screen/Badge"))
        << Describe(problems);
    // The same element as a popup over the screen covers it on purpose.
    EXPECT_FALSE(Has(Check(badge), "Canvas/Screen/Button", "covered")) << Describe(Check(badge));
}

TEST_F(AuditFixture, AMissingSpriteFailsThePlaceholderCheck) {
    Box("Icon", screen, {0, -400}, {100, 100})->GetComponent<Image>()->SetSprite("NoSuchSprite");
    const auto problems = Check();
    EXPECT_TRUE(Has(problems, "Canvas/Screen/Icon", "placeholder")) << Describe(problems);
}

TEST_F(AuditFixture, AnElementPastTheEdgeFailsTheCanvasCheck) {
    Box("Off", screen, {560, -700}, {200, 100})->GetComponent<Image>()->SetColor({1, 1, 1, 1});
    const auto problems = Check();
    EXPECT_TRUE(Has(problems, "Canvas/Screen/Off", "outside the canvas")) << Describe(problems);
}

TEST_F(AuditFixture, TwoTextsRunningTogetherOnALineFailTheSpacingCheck) {
    // A score and a date as a table row laid them out: the rectangles overlap, the drawn
    // texts touch.
    Label("Score", screen, {-20, -400}, {400, 80}, 50, "1,987,654,321", Color::White());
    Label("Date", screen, {280, -400}, {280, 80}, 40, "2025-03-10", Color::White());
    const auto problems = Check();
    EXPECT_TRUE(Has(problems, "Canvas/Screen/Score", "runs into Canvas/Screen/Date"))
        << Describe(problems);
    // The same two with room between them, and one above the other, are fine.
    harness.Find("Canvas/Screen/Date")->GetTransform().SetPosition({340, -400, 0});
    EXPECT_FALSE(Has(Check(), "Canvas/Screen/Score", "runs into")) << Describe(Check());
    harness.Find("Canvas/Screen/Date")->GetTransform().SetPosition({-20, -480, 0});
    EXPECT_FALSE(Has(Check(), "Canvas/Screen/Score", "runs into")) << Describe(Check());
}

TEST_F(AuditFixture, AnIconButtonTheColourOfItsGroundFailsTheIconCheck) {
    // A settings icon tinted nearly the colour of the screen: pressable, but not to be seen.
    SceneObject* icon = Box("Icon", screen, {0, -500}, {130, 130});
    icon->GetComponent<Image>()->SetSprite("icon_settings");
    icon->GetComponent<Image>()->SetColor({0.15f, 0.15f, 0.28f, 1});
    icon->AddComponent<Button>();
    EXPECT_TRUE(Has(Check(), "Canvas/Screen/Icon", "icon contrast")) << Describe(Check());
    // White, it reads; a labelled button is judged by its label instead.
    icon->GetComponent<Image>()->SetColor(Color::White());
    EXPECT_FALSE(Has(Check(), "Canvas/Screen/Icon", "icon contrast")) << Describe(Check());
    EXPECT_FALSE(Has(Check(), "Canvas/Screen/Button", "icon contrast")) << Describe(Check());
}

TEST_F(AuditFixture, APopupPanelMustStandOutFromItsDimmedBackdrop) {
    // A popup as the game builds one: a backdrop dimming the screen, then beside it the panel,
    // and in front of the panel, if any, its edge.
    struct Case {
        const char* name;
        Color panel;
        bool edge;
        bool fails;
    };
    const Color dark{0.1f, 0.1f, 0.2f, 1};
    for (const Case& c :
         {Case{"DarkPanel", dark, false, true}, Case{"LightPanel", Color::White(), false, false},
          Case{"EdgedPanel", dark, true, false}}) {
        SceneObject* popup = Box(c.name, nullptr, {0, 0}, {1080, 1920});
        popup->GetComponent<Image>()->SetColor({0, 0, 0, 0});
        Box("Backdrop", popup, {0, 0}, {1080, 1920})
            ->GetComponent<Image>()
            ->SetColor({0, 0, 0, 0.6f});
        if (c.edge)
            Box("Edge", popup, {0, 100}, {812, 612})
                ->GetComponent<Image>()
                ->SetColor({0.4f, 0.5f, 0.8f, 1});
        Box("Panel", popup, {0, 100}, {800, 600})->GetComponent<Image>()->SetColor(c.panel);
        const auto problems = Check(popup);
        EXPECT_EQ(Has(problems, std::string("Canvas/") + c.name + "/Panel", "edge contrast"),
                  c.fails)
            << c.name << "\n"
            << Describe(problems);
        EXPECT_FALSE(Has(problems, std::string("Canvas/") + c.name + "/Edge", "edge contrast"))
            << c.name << "\n"
            << Describe(problems);
        popup->SetActive(false);
    }
}

TEST_F(AuditFixture, AWrapThatLeavesALoneWordFailsUnlessTheLinesAreBalanced) {
    // A tool's offer whose count falls alone onto the last line when each line takes as many
    // words as it holds.
    Label("Offer", screen, {0, -500}, {780, 220}, 44,
          "Gira tus piezas con un toque hasta la próxima recarga. Usos restantes: 3",
          Color::White());
    for (const bool balanced : {false, true}) {
        AssetCopy assets;
        ASSERT_TRUE(
            assets.Replace("Fonts.json", "\"balancedLines\": true",
                           std::string("\"balancedLines\": ") + (balanced ? "true" : "false")));
        auditor = std::make_unique<UiAuditor>(540, 960);
        std::string error;
        ASSERT_TRUE(auditor->Open(error)) << error;
        const auto problems = Check();
        EXPECT_EQ(Has(problems, "Canvas/Screen/Offer", "alone on its last line"), !balanced)
            << Describe(problems);
    }
}
