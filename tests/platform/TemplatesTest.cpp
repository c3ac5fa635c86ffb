/*
 * Registers small builder functions by name, spawns from them and checks the scene tree, the error
 * log and what is left after a harness has ended. A spawn runs the builder again, then makes sure
 * the result sits under the requested parent. Each test makes its own harness first, because the
 * registrations live only as long as it does.
 */
#include <gtest/gtest.h>

#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/Templates.h"

using Engine::SceneObject;
using Engine::Templates;

TEST(Templates, SpawnBuildsAFreshTreeUnderTheParent) {
    Engine::Harness h;
    Engine::Scene& scene = h.GetScene();
    int built = 0;
    Templates::Register("Cell", [&](SceneObject* parent) {
        ++built;
        SceneObject* cell = scene.CreateObject("Cell", parent);
        scene.CreateObject("Highlight", cell);
        return cell;
    });
    // A builder that forgets the parent still has its object placed under it.
    Templates::Register("Loose", [&](SceneObject*) { return scene.CreateObject("Loose"); });

    SceneObject* grid = scene.CreateObject("Grid");
    SceneObject* a = Templates::Spawn("Cell", grid);
    SceneObject* b = Templates::Spawn("Cell", grid);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Two spawns ran the builder twice, so the second tree is built anew and not copied or shared.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(grid->ChildCount(), 2u);
    EXPECT_EQ(a->Parent(), grid);
    EXPECT_NE(a->FindChild("Highlight"), b->FindChild("Highlight"));
    SceneObject* loose = Templates::Spawn("Loose", grid);
    EXPECT_EQ(loose->Parent(), grid);
    EXPECT_EQ(Templates::Spawn("Cell", nullptr)->Parent(), nullptr);
}

TEST(Templates, UnknownNamesAndEmptyBuildersAreLoggedAndGiveNothing) {
    Engine::Harness h;
    Templates::Register("Nothing", [](SceneObject*) -> SceneObject* { return nullptr; });
    Engine::LogCapture log;
    EXPECT_EQ(Templates::Spawn("Bomb", nullptr), nullptr);
    EXPECT_TRUE(log.Contains("no template named \"Bomb\"", Engine::LogLevel::Error));
    EXPECT_EQ(Templates::Spawn("Nothing", nullptr), nullptr);
    EXPECT_TRUE(log.Contains("made no object", Engine::LogLevel::Error));
}

TEST(Templates, RegistrationsAreClearedBetweenTests) {
    {
        // The inner block ends the first harness before the second starts, so "Piece" can't still
        // be there from a harness that is alive.
        Engine::Harness h;
        Templates::Register("Piece", [](SceneObject*) -> SceneObject* { return nullptr; });
        EXPECT_TRUE(Templates::Has("Piece"));
    }
    Engine::Harness h;
    EXPECT_FALSE(Templates::Has("Piece"));
}
