// The smallest SDL program that draws a frame headless: a software renderer on a surface,
// one clear and present. It is the yardstick for the game's start-to-first-frame time:
//   /usr/bin/time -v build/release/bench_minimal_sdl_frame
//   /usr/bin/time -v build/release/quadrix --headless --frames 1
// A plain program rather than a Google Benchmark, because what is measured is a whole process.
// With --window it is instead the yardstick of a still window (bench_idle_window): a window
// that waits for events until it is told to quit.
#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace {

int WaitInWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          540, 960, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr)
        return 1;
    SDL_SetRenderDrawColor(renderer, 27, 35, 64, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Event e;
    while (SDL_WaitEvent(&e) != 0 && e.type != SDL_QUIT) {
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--window") == 0)
        return WaitInWindow();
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
