// The floor for start-up time and for a running window: the least a game must do.
// Opens the same window as nailsalon, presents one cleared frame and exits, so
// `nailsalon --frames 1` can be timed against it (e.g. with hyperfine). With `--loop SECONDS` it goes on
// clearing and presenting every frame at 60 Hz for that long, as a game loop that always draws would:
// bench/cpu_share.sh sets the game's CPU share beside it. `--loop SECONDS --copy` also copies one opaque
// picture of the window's size onto it each frame: the least a frame that shows anything over the whole
// view costs, whatever is cached.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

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

int main(int argc, char* argv[]) {
  double loopSeconds = 0;
  bool copy = false;
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--loop") == 0) loopSeconds = std::atof(argv[2]);
  if (argc == 4) copy = std::strcmp(argv[3], "--copy") == 0;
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

  // Paced as the game paces a window: a present that comes back far too early (no vsync, a virtual
  // display) sleeps out the rest of the 1/60 s.
  SDL_Texture* picture = nullptr;
  if (copy) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (picture) {
      // Drawn as the game copies its cached layers: opaque, one to one.
      SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
      SDL_SetRenderTarget(renderer, picture);
      SDL_SetRenderDrawColor(renderer, 0x9B, 0x5C, 0x86, 0xFF);
      SDL_RenderClear(renderer);
      SDL_SetRenderTarget(renderer, nullptr);
      SDL_SetRenderDrawColor(renderer, 0xFB, 0xDC, 0xE6, 0xFF);
    }
  }
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 start = SDL_GetPerformanceCounter();
  Uint64 frameStart = start;
  bool quit = false;
  while (!quit && double(SDL_GetPerformanceCounter() - start) / double(frequency) < loopSeconds) {
    while (SDL_PollEvent(&event) != 0)
      if (event.type == SDL_QUIT) quit = true;
    SDL_RenderClear(renderer);
    if (picture) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    const double elapsed = double(SDL_GetPerformanceCounter() - frameStart) / double(frequency);
    constexpr double kBudget = 1.0 / 60;
    if (elapsed < kBudget * 0.5) SDL_Delay(Uint32((kBudget - elapsed) * 1000.0));
    frameStart = SDL_GetPerformanceCounter();
  }

  if (picture) SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
