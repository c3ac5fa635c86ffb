#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Assets.h"
#include "platform/Canvas.h"
#include "platform/Scene.h"
#include "platform/SpriteSource.h"
#include "platform/sdl/PixelImage.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"
#include "theme/SpriteLibrary.h"

// A scene drawn headless as the program draws it: a software renderer on a surface in memory of
// the given size, with the game's sprites and the fonts of the shipped assets.
struct HeadlessCanvas {
    int width;
    int height;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Engine::SpriteCache> sprites;
    std::unique_ptr<Engine::TextRenderer> texts;

    HeadlessCanvas(int w, int h) : width(w), height(h) {
        TTF_Init();
        Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
        Engine::Canvas::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        sprites = std::make_unique<Engine::SpriteCache>(renderer);
        texts = std::make_unique<Engine::TextRenderer>(renderer);
        Engine::SpriteSource::Install(Tessera::SpriteLibrary::LoadAll);
        const auto problems = sprites->LoadAll();
        EXPECT_TRUE(problems.empty()) << problems.front();
        std::string error;
        EXPECT_TRUE(texts->Open(error)) << error;
    }
    ~HeadlessCanvas() {
        texts.reset();
        sprites.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
    HeadlessCanvas(const HeadlessCanvas&) = delete;
    HeadlessCanvas& operator=(const HeadlessCanvas&) = delete;

    Engine::PixelImage Draw(const Engine::Scene& scene) {
        Engine::SceneRenderer(renderer, *sprites, *texts).Draw(scene);
        Engine::PixelImage out(width, height);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), width * 4);
        return out;
    }
};
