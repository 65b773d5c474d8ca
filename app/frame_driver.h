// Runs the world's frames for the program and the script: headless in fixed steps, or in a real window.
#pragma once

#include <optional>
#include <string>

namespace platform {
class Engine;
}

namespace app {

class FrameDriver {
 public:
  virtual ~FrameDriver() = default;

  virtual platform::Engine& engine() = 0;
  // Run one frame (events, the world's frame, drawing). With `dt` it lasts that many game seconds; without,
  // the driver's own step. Does nothing once finished.
  virtual void frame(std::optional<double> dt = std::nullopt) = 0;
  // True once the program should stop: the window was closed, or the frame limit was reached.
  virtual bool finished() const = 0;
  // Save the current frame as a PNG (drawn afresh); false when it could not be saved.
  virtual bool screenshot(const std::string& path) = 0;
};

}  // namespace app
