// The smallest SDL program that draws a frame headless: a software renderer on a surface,
// one clear and present. It is the yardstick for the game's start-to-first-frame time:
//   /usr/bin/time -v build/release/bench_minimal_sdl_frame
//   /usr/bin/time -v build/release/quadrix --headless --frames 1
// A plain program rather than a Google Benchmark, because what is measured is a whole process.
#include <SDL.h>

#include <cstdio>

int main() {
    if (SDL_Init(0) != 0)
        return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr)
        return 1;
    SDL_SetRenderDrawColor(renderer, 27, 35, 64, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}
