// Frames in a real window, in real time: events in, the world's frame, drawing, present, paced by vsync or
// by a frame timer. A frame that would show nothing new is not drawn, and after one the window sleeps in
// SDL's event wait until input comes or the world next changes by itself, so a still screen costs almost
// nothing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/frame_driver.h"
#include "app/view_mapping.h"
#include "platform/render/paint_digest.h"

namespace platform {
class Renderer;
class SpriteRasters;
}  // namespace platform

namespace app {

// Seconds of game time until the world next changes by itself (see Engine::nextChangeTime; an open video's
// countdown turning over counts too), at most `cap`: 0 while something moves.
double secondsUntilChange(const platform::Engine& engine, double cap);

class WindowDriver : public FrameDriver {
 public:
  // `fps`: the frame budget when vsync does not pace presents (default: the display's rate, else 60).
  WindowDriver(std::optional<int> fps, std::optional<int> frameLimit);
  ~WindowDriver() override;
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  // Start the video system; false (logged) when there is no display. Call before anything else of SDL runs on
  // another thread: SDL's start-up of its parts is not thread-safe.
  bool startVideo();
  // Open the window and its renderer (touches no world, so the world may load meanwhile); false (logged) on failure.
  bool open();
  // Start rasterising the art the world's first frame will draw, on worker threads. Reads the world only
  // (and touches nothing open() does), so the thread that made the world may call it while open() runs.
  void prepareArt(const platform::Engine& engine);
  // The world to run, once it exists.
  void attach(platform::Engine& engine);

  platform::Engine& engine() override { return *engine_; }
  void frame(std::optional<double> dt) override;
  bool finished() const override { return quit_ || (limit_ && frames_ >= *limit_); }
  bool screenshot(const std::string& path) override;

  // Frames run, frames drawn and presented, and of those the ones drawn whole (the others redrew only
  // what changed, on a window surface).
  int frames() const { return frames_; }
  int presented() const { return presented_; }
  int wholeFrames() const { return wholeFrames_; }
  bool drawsOnWindowSurface() const { return onWindowSurface_; }
  SDL_Window* window() const { return window_; }
  // Whether art for later scenes is still being made ahead of need.
  bool warmingUp() const;

  static constexpr int kWidth = 1200, kHeight = 800;
  // The longest sleep between frames of a still screen: frame hooks that watch the clock (a hint shown
  // after a few idle seconds) still see it this often.
  static constexpr double kIdleTick = 0.1;

 private:
  void pumpEvents();
  void handle(const SDL_Event& e);
  ViewMapping mapping() const;
  // Sets the world's screen size to the game view and returns the view.
  SDL_Rect updateScreenSize();
  void pace();
  // Draws and presents the frame if it shows anything new (all of it, or on a window surface what changed);
  // whether it did.
  bool drawFrame(const SDL_Rect& view);
  // Sleep until an event comes or the world next changes by itself (kIdleTick at most).
  void waitForChange();
  int fingerSlot(SDL_FingerID id, bool release);

  // One line a frame, "frame milliseconds game-time scene", when NAILSALON_FRAME_TIMES names a file
  // (for benchmarks).
  void reportFrameTime(uint64_t start);

  platform::Engine* engine_ = nullptr;
  std::optional<int> fps_;
  std::optional<int> limit_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::shared_ptr<platform::SpriteRasters> rasters_;
  std::unique_ptr<platform::Renderer> drawer_;
  bool videoStarted_ = false;
  bool vsync_ = false;
  bool onWindowSurface_ = false;  // drawing into the window's own framebuffer (see window_renderer.h)
  double budget_ = 1.0 / 60;
  bool quit_ = false;
  int frames_ = 0;
  int presented_ = 0;
  int wholeFrames_ = 0;
  bool idle_ = false;                    // the last frame showed nothing new: sleep before the next
  bool mustDraw_ = true;                 // input or a window event since the last drawn frame
  std::optional<uint64_t> drawnDigest_;  // what the frame on screen shows
  std::vector<platform::PaintItem> drawnItems_;
  SDL_Rect drawnView_{0, 0, 0, 0};
  // Clipped passes over the window surface at most; more changes are joined.
  static constexpr size_t kMostAreas = 8;
  uint64_t lastFrameStart_ = 0;
  std::map<SDL_FingerID, int> fingers_;  // SDL's finger ids to small ids the game sees
  std::FILE* frameTimes_ = nullptr;
};

}  // namespace app
