#pragma once

// The game scene drawn headless as the window draws it, for the benchmarks that measure a
// frame of the whole game: a software renderer on a surface in memory, the sprites and fonts
// of the shipped assets, and a returning player past the home screen into a Classic game, so
// no popup opens.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/GameScene.h"
#include "platform/Assets.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/Harness.h"
#include "platform/Pointer.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Redraw.h"
#include "platform/SpriteSource.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"
#include "session/GamePlayUI.h"
#include "support/ReturningPlayer.h"
#include "theme/SpriteLibrary.h"
#include "ui/UIController.h"

namespace bench {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A software renderer drawing into a surface in memory, as the headless program has.
struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Target() {
        SDL_Init(0);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        SDL_Quit();
    }
};

// Not drawn, drawn when something changed (as the window does), or repainted every frame.
enum class Drawing { None, Changed, Every };

struct DrawnGame {
    Target target;
    std::unique_ptr<Engine::Harness> h;
    std::unique_ptr<Engine::SpriteCache> sprites;
    std::unique_ptr<Engine::TextRenderer> texts;
    std::unique_ptr<Engine::SceneRenderer> drawer;
    Drawing drawing;

    // `boardSide` replaces the Classic board's side of the shipped settings.
    DrawnGame(Drawing mode, std::uint64_t seed, std::optional<int> boardSide = std::nullopt)
        : drawing(mode) {
        using namespace Engine;
        TTF_Init();
        Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
        h = std::make_unique<Harness>();
        Canvas::SetScreenSize({kWidth, kHeight});
        sprites = std::make_unique<SpriteCache>(target.renderer);
        texts = std::make_unique<TextRenderer>(target.renderer);
        SpriteSource::Install(Tessera::SpriteLibrary::LoadAll);
        sprites->LoadAll();
        std::string error;
        texts->Open(error);
        drawer = std::make_unique<SceneRenderer>(target.renderer, *sprites, *texts);
        Random::Seed(seed);
        SeedReturningPlayer(Preferences(), GetDevice().Now());
        Scene& scene = h->GetScene();
        Tessera::BuildScene(scene);
        if (boardSide) {
            auto settings = std::make_shared<Tessera::GamePlaySettings>(
                Assets::LoadRecord<Tessera::GamePlaySettings>("GamePlaySettings"));
            settings->classicModeSettings.boardSize = static_cast<Tessera::BoardSize>(*boardSide);
            Tessera::GamePlayUI::Instance()->SetGamePlaySettings(settings);
        }
        scene.SetDrawHook([this] {
            if (drawing == Drawing::Every || (drawing == Drawing::Changed && Redraw::Needed()))
                drawer->Draw(h->GetScene());
        });
        h->Advance(0.5);
        Tessera::UIController::Instance()->LoadGamePlay(Tessera::GameMode::Classic);
        h->Advance(3.0);  // the board and tray have come in; tips and tweens are over
    }
    ~DrawnGame() {
        h->GetScene().SetDrawHook({});
        h.reset();
        drawer.reset();
        texts.reset();
        sprites.reset();
        TTF_Quit();
    }

    void Frame() {
        h->GetScene().Step(Engine::Harness::kFrameSeconds);
        Engine::PointerInput::EndFrame();
    }
};

}  // namespace bench
