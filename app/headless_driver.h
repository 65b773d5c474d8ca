// Frames without a window or sound device: fixed steps, as fast as the machine goes, drawn only for screenshots.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "app/frame_driver.h"

namespace platform {
class Renderer;
}

namespace app {

class HeadlessDriver : public FrameDriver {
 public:
  // Each frame lasts 1/fps game seconds; after `frameLimit` frames it is finished.
  HeadlessDriver(platform::Engine& engine, int fps, std::optional<int> frameLimit);
  ~HeadlessDriver() override;
  HeadlessDriver(const HeadlessDriver&) = delete;
  HeadlessDriver& operator=(const HeadlessDriver&) = delete;

  platform::Engine& engine() override { return engine_; }
  void frame(std::optional<double> dt) override;
  bool finished() const override { return limit_ && frames_ >= *limit_; }
  bool screenshot(const std::string& path) override;

  static constexpr int kWidth = 1200, kHeight = 800;

 private:
  // Sets the world's screen size to the game view and returns the view.
  SDL_Rect updateScreenSize();

  platform::Engine& engine_;
  double step_;
  std::optional<int> limit_;
  int frames_ = 0;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<platform::Renderer> drawer_;
};

}  // namespace app
