// Carries out automation commands against the running world, through the same frames and input path as play.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/script.h"
#include "platform/core/math.h"

namespace platform {
class GameObject;
}

namespace app {

class EventOutput;
class FrameDriver;
class ScriptSource;

class ScriptRunner {
 public:
  ScriptRunner(FrameDriver& driver, EventOutput& out) : driver_(driver), out_(out) {}

  // Every line as it arrives, each run before the next is read; stops early when the driver is finished
  // (window closed, frame limit). With `playWhileWaiting` (a window) frames go on while no line is there yet;
  // without, the run waits for the next line (headless runs stay the same for the same script).
  void run(ScriptSource& source, bool playWhileWaiting);
  void execute(const ScriptLine& line);

  // How long `tap` holds the pointer down.
  static constexpr double kTapHoldSeconds = 0.1;

 private:
  void runCommand(const ScriptCommand& cmd, int line);
  void runUntil(double target);
  void error(int line, const std::string& why);
  // The screen point of a world point through the main camera; empty (with an error line) without a camera.
  std::optional<platform::Vec2> screenPoint(platform::Vec3 world, int line);
  std::optional<platform::Vec2> tapPoint(const std::string& name, int line);
  // "@Type": the first active object with that component; else the active object with that name (with
  // `orInactive`, an inactive one when no active one has it). Null with an error line when nothing matches.
  platform::GameObject* target(const std::string& name, int line, bool orInactive = false);
  void runAds(const ScriptCommand& cmd, int line);
  // Pointer commands with no frame between them each get a frame of their own, so a down followed at once
  // by moves is a press and a drag, not one jump.
  void queuePointer(platform::Vec2 position, std::optional<bool> button);
  uint64_t pointerQueuedAtFrame_ = UINT64_MAX;

  FrameDriver& driver_;
  EventOutput& out_;
};

}  // namespace app
