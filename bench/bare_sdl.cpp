// The floor for start-up time: the least a game must do to show its first frame.
// Opens the same window as nailsalon, presents one cleared frame and exits, so
// `nailsalon --frames 1` can be timed against it (e.g. with hyperfine).
#include <SDL.h>

#include <cstdlib>

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 800;

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  constexpr Uint32 kAccelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, kAccelerated)) {
    return renderer;
  }
  // No usable GPU driver: fall back as a game would, so the window still shows.
  SDL_Log("accelerated renderer unavailable (%s), using software", SDL_GetError());
  constexpr Uint32 kSoftware = SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC;
  return SDL_CreateRenderer(window, -1, kSoftware);
}

}  // namespace

int main(int /*argc*/, char* /*argv*/[]) {
  // Ask for real pixels on high-DPI screens instead of being scaled up blurry.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    SDL_Log("SDL_Init failed: %s", SDL_GetError());
    return EXIT_FAILURE;
  }

  constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* window =
      SDL_CreateWindow("Nail Salon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, kWindowFlags);
  if (window == nullptr) {
    SDL_Log("SDL_CreateWindow failed: %s", SDL_GetError());
    SDL_Quit();
    return EXIT_FAILURE;
  }

  SDL_Renderer* renderer = CreateRenderer(window);
  if (renderer == nullptr) {
    SDL_Log("SDL_CreateRenderer failed: %s", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_FAILURE;
  }

  // One frame as the game's loop does it: drain events, clear, present.
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
  }
  SDL_SetRenderDrawColor(renderer, 0xFB, 0xDC, 0xE6, 0xFF);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);

  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
