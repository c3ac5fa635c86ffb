// The yardstick of the page's benchmark (scripts/web-bench): a page made of the fewest lines of
// SDL2, with the game's libraries and flags. Each frame it clears, draws a square under the
// finger and presents, and tells the page what the game's page tells it: how long the frame took.
#include <SDL.h>
#include <emscripten.h>

#include <cstdlib>

EM_JS(void, QuadrixFrameDone, (double milliseconds, int drawn), {
    if (Module.quadrixFrameDone)
        Module.quadrixFrameDone(milliseconds, drawn);
});

namespace {

SDL_Renderer* renderer = nullptr;
SDL_Rect square{0, 0, 96, 96};
int width = 390;
int height = 844;

void Frame() {
    const double start = emscripten_get_now();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION) {
            square.x = static_cast<int>(e.tfinger.x * static_cast<float>(width)) - square.w / 2;
            square.y = static_cast<int>(e.tfinger.y * static_cast<float>(height)) - square.h / 2;
        }
    }
    SDL_SetRenderDrawColor(renderer, 27, 35, 64, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 240, 180, 60, 255);
    SDL_RenderFillRect(renderer, &square);
    SDL_RenderPresent(renderer);
    QuadrixFrameDone(emscripten_get_now() - start, 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        width = std::atoi(argv[1]);
        height = std::atoi(argv[2]);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return 1;
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer == nullptr)
        return 1;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}
