#include "app/window_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "app/letterboxed_draw.h"
#include "app/window_renderer.h"
#include "platform/ads/test_ad_networks.h"
#include "platform/engine/engine.h"
#include "platform/engine/renderer.h"
#include "platform/engine/sprite_plan.h"
#include "platform/engine/test_ad_painter.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/dirty_areas.h"
#include "platform/render/paint_digest.h"
#include "platform/render/screenshot.h"
#include "platform/render/sprite_rasters.h"
#include "platform/render/sprite_textures.h"

namespace app {
namespace {

// A frame after a stall (a dragged window, a debugger) must not throw everything forward at once.
constexpr double kMaxFrameSeconds = 0.1;

double secondsSince(uint64_t counter) {
  return double(SDL_GetPerformanceCounter() - counter) / double(SDL_GetPerformanceFrequency());
}

}  // namespace

double secondsUntilChange(const platform::Engine& engine, double cap) {
  const double now = engine.time();
  double wait = cap;
  const auto consider = [&](std::optional<double> t) {
    if (t) wait = std::min(wait, *t - now);
  };
  consider(engine.nextChangeTime());
  consider(platform::nextTestAdChange(engine.adNetworks(), now));
  return std::max(0.0, wait);
}

WindowDriver::WindowDriver(std::optional<int> fps, std::optional<int> frameLimit)
    : fps_(fps), limit_(frameLimit), rasters_(std::make_shared<platform::SpriteRasters>()) {
  if (const char* path = std::getenv("NAILSALON_FRAME_TIMES"); path && *path) {
    frameTimes_ = std::fopen(path, "w");
    if (!frameTimes_) platform::logError(std::string("cannot write the frame times to \"") + path + "\"");
  }
}

WindowDriver::~WindowDriver() {
  if (frameTimes_) std::fclose(frameTimes_);
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowDriver::startVideo() {
  // Real pixels on high-DPI screens instead of a blurry scaled-up window.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    platform::logError(std::string("no display: ") + SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  return true;
}

bool WindowDriver::open() {
  constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow("Nail Salon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, kFlags);
  if (!window_) {
    platform::logError(std::string("could not open the window: ") + SDL_GetError());
    return false;
  }
  const WindowRenderer made = createWindowRenderer(window_);
  renderer_ = made.renderer;
  onWindowSurface_ = made.onWindowSurface;
  if (!renderer_) return false;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  int rate = fps_.value_or(0);
  if (rate <= 0) {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) rate = mode.refresh_rate;
  }
  budget_ = 1.0 / (rate > 0 ? rate : 60);
  drawer_ = std::make_unique<platform::Renderer>(renderer_, rasters_);
  drawer_->setWarmUp(true);
  drawer_->setKeepScaledCopies(onWindowSurface_);
  return true;
}

void WindowDriver::prepareArt(const platform::Engine& engine) {
  const platform::World& world = engine.world();
  // The view the window opens with; a screen that scales it (high DPI) just has the first frame make its own.
  const SDL_Rect view = ViewMapping(kWidth, kHeight, kWidth, kHeight, gameAspect(world)).view();
  const int cap = platform::SpriteTextures::sideCap(view.w, view.h);
  for (const auto& wish : platform::spritesInView(world, view.w, view.h)) {
    const int width = platform::SpriteTextures::rasterWidth(*wish.sprite, wish.width, wish.height, cap);
    if (width > 0) rasters_->request({wish.sprite->file, width}, wish.sprite->name, true);
  }
}

void WindowDriver::attach(platform::Engine& engine) {
  engine_ = &engine;
  engine_->input().setOrientation(platform::DeviceOrientation::LandscapeLeft);
  // In a window the player closes full-screen ads; headless runs close them when their time is up.
  engine_->adNetworks().setAutoClose(false);
  updateScreenSize();
}

ViewMapping WindowDriver::mapping() const {
  int ww = kWidth, wh = kHeight, dw = kWidth, dh = kHeight;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &dw, &dh) != 0) {
    dw = ww;
    dh = wh;
  }
  return ViewMapping(ww, wh, dw, dh, engine_ ? gameAspect(engine_->world()) : 0.0f);
}

SDL_Rect WindowDriver::updateScreenSize() {
  const ViewMapping m = mapping();
  if (engine_) engine_->setScreenSize(m.view().w, m.view().h);
  return m.view();
}

int WindowDriver::fingerSlot(SDL_FingerID id, bool release) {
  auto it = fingers_.find(id);
  int slot;
  if (it != fingers_.end()) {
    slot = it->second;
  } else {
    // The lowest id not in use, as phones number fingers.
    std::set<int> used;
    for (auto& entry : fingers_) used.insert(entry.second);
    slot = 0;
    while (used.count(slot)) ++slot;
    if (!release) fingers_[id] = slot;
  }
  if (release) fingers_.erase(id);
  return slot;
}

void WindowDriver::handle(const SDL_Event& e) {
  platform::Input& input = engine_->input();
  // When in doubt, draw: input may change what is shown in ways no digest sees, and a window event (shown,
  // exposed, resized) may have lost the picture.
  mustDraw_ = true;
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_ESCAPE) {
        quit_ = true;
      } else if (e.key.keysym.sym == SDLK_F11) {
        if (!e.key.repeat) {
          const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
          if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            platform::logWarning(std::string("could not toggle full screen: ") + SDL_GetError());
        }
      } else if (!e.key.repeat) {
        input.queueKey();
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      if (drawer_) drawer_->targetsLost();
      break;
    case SDL_MOUSEMOTION:
      input.queuePointerMove(mapping().fromWindow(float(e.motion.x), float(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) {
        input.queuePointerMove(mapping().fromWindow(float(e.button.x), float(e.button.y)));
        input.queuePointerButton(e.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const platform::TouchPhase phase = e.type == SDL_FINGERDOWN ? platform::TouchPhase::Began
                                         : e.type == SDL_FINGERUP ? platform::TouchPhase::Ended
                                                                  : platform::TouchPhase::Moved;
      const int finger = fingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERUP);
      input.queueTouch(finger, phase, mapping().fromNormalized(e.tfinger.x, e.tfinger.y));
      break;
    }
    default:
      break;
  }
}

void WindowDriver::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) handle(e);
}

void WindowDriver::pace() {
  // With working vsync the present already waited; a present that returned far too early (no vsync, a
  // hidden window, a virtual display) gets the rest of the budget as sleep.
  const double elapsed = secondsSince(lastFrameStart_);
  if (vsync_ && elapsed >= budget_ * 0.5) return;
  if (elapsed < budget_) SDL_Delay(Uint32((budget_ - elapsed) * 1000.0));
}

void WindowDriver::waitForChange() {
  const double remaining = secondsUntilChange(*engine_, kIdleTick) - secondsSince(lastFrameStart_);
  if (remaining <= 0) return;
  SDL_Event e;
  // Rounded up: waking a little early would only run a frame that finds nothing due.
  if (SDL_WaitEventTimeout(&e, int(std::ceil(remaining * 1000.0))) == 1) handle(e);
}

void WindowDriver::frame(std::optional<double> dt) {
  if (finished() || !drawer_ || !engine_) return;
  if (idle_) waitForChange();
  pumpEvents();
  if (quit_) return;
  const uint64_t now = SDL_GetPerformanceCounter();
  double real = lastFrameStart_ == 0 ? budget_ : double(now - lastFrameStart_) / double(SDL_GetPerformanceFrequency());
  real = std::clamp(real, 0.0, kMaxFrameSeconds);
  lastFrameStart_ = now;
  updateScreenSize();
  engine_->runFrame(dt ? *dt : real);
  ++frames_;
  // The view again: the frame may have loaded a scene with another camera.
  const SDL_Rect view = updateScreenSize();
  const bool draw = drawFrame(view);
  if (!draw) drawer_->idle(engine_->world());
  if (frameTimes_) reportFrameTime(now);
  // While art for later scenes is still uploaded the frames keep coming, a slice of each going to it.
  idle_ = !draw && !drawer_->warmingUp();
  if (!finished() && !idle_) pace();
}

bool WindowDriver::warmingUp() const { return drawer_ && drawer_->warmingUp(); }

bool WindowDriver::drawFrame(const SDL_Rect& view) {
  platform::World& world = engine_->world();
  std::vector<platform::PaintItem> items;
  uint64_t digest = 0;
  if (onWindowSurface_) {
    platform::PaintDigest d = drawer_->digestItems(world, view.w, view.h);
    digest = d.value();
    items = d.takeItems();
  } else {
    digest = drawer_->digest(world, view.w, view.h);
  }
  const bool whole = mustDraw_ || drawer_->needsRedraw() || !SDL_RectEquals(&view, &drawnView_);
  if (!whole && digest == drawnDigest_) return false;
  std::vector<SDL_Rect> areas;
  bool partial = false;
  if (onWindowSurface_ && !whole) {
    areas = platform::joinAreas(platform::changedAreas(drawnItems_, items, view.w, view.h), kMostAreas);
    if (areas.empty()) {
      // Nothing that changed touches a pixel.
      drawnDigest_ = digest;
      drawnItems_ = std::move(items);
      return false;
    }
    // Past about half the view, one whole pass costs less than several clipped ones.
    partial = platform::areaOf(areas) * 2 <= static_cast<long long>(view.w) * view.h;
  }
  if (!partial) {
    drawLetterboxed(renderer_, *drawer_, world, view);
    SDL_RenderPresent(renderer_);
    ++wholeFrames_;
    mustDraw_ = false;
  } else {
    // Over the frame the window surface still holds: only what changed, then only those pixels to screen.
    SDL_RenderSetViewport(renderer_, &view);
    drawer_->draw(world, areas);
    SDL_RenderFlush(renderer_);
    for (SDL_Rect& area : areas) {
      area.x += view.x;
      area.y += view.y;
    }
    if (SDL_UpdateWindowSurfaceRects(window_, areas.data(), int(areas.size())) != 0) mustDraw_ = true;
  }
  ++presented_;
  drawnDigest_ = digest;
  drawnItems_ = std::move(items);
  drawnView_ = view;
  return true;
}

void WindowDriver::reportFrameTime(uint64_t start) {
  const auto& scenes = engine_->world().loadedScenes();
  std::fprintf(frameTimes_, "%d %.3f %.3f %s\n", frames_, secondsSince(start) * 1000.0, engine_->time(),
               scenes.empty() ? "-" : scenes.front().c_str());
}

bool WindowDriver::screenshot(const std::string& path) {
  if (!drawer_ || !engine_) return false;
  // Read back before any present: after one, the back buffer's content is undefined.
  drawLetterboxed(renderer_, *drawer_, engine_->world(), updateScreenSize());
  // The window's own pixels now hold a frame that was never put on screen.
  mustDraw_ = true;
  return platform::saveScreenshot(renderer_, path);
}

}  // namespace app
