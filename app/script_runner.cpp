#include "app/script_runner.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "app/event_output.h"
#include "app/frame_driver.h"
#include "app/game_registry.h"
#include "app/object_report.h"
#include "platform/content/calls_by_name.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/ui_geometry.h"

namespace app {
namespace {

using Kind = ScriptCommand::Kind;

// Compact, and never throwing on text that is not valid UTF-8.
std::string compact(const nlohmann::ordered_json& j) {
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

void ScriptRunner::run(const std::vector<ScriptLine>& lines) {
  for (auto& line : lines) {
    if (driver_.finished()) return;
    execute(line);
  }
}

void ScriptRunner::execute(const ScriptLine& line) {
  if (!line.command) {
    error(line.number, line.error);
    return;
  }
  try {
    runCommand(*line.command, line.number);
  } catch (const std::exception& e) {
    // Nothing a script does may end the run.
    error(line.number, std::string("failed: ") + e.what());
  }
}

void ScriptRunner::error(int line, const std::string& why) {
  out_.line("error", "line " + std::to_string(line) + ": " + why);
}

void ScriptRunner::runUntil(double target) {
  // The small margin keeps float sums such as 30 x 1/60 from needing one frame more than 0.5 s.
  while (!driver_.finished() && driver_.engine().time() < target - 1e-9) driver_.frame();
}

std::optional<platform::Vec2> ScriptRunner::screenPoint(platform::Vec3 world, int line) {
  const platform::Camera* camera = platform::findMainCamera(driver_.engine().world());
  if (!camera) {
    error(line, "no main camera to map the point through");
    return std::nullopt;
  }
  const platform::Vec3 s = camera->worldToScreenPoint(world);
  return platform::Vec2{s.x, s.y};
}

std::optional<platform::Vec2> ScriptRunner::tapPoint(const std::string& name, int line) {
  platform::GameObject* object = driver_.engine().world().find(name);
  if (!object) {
    error(line, "no active object named \"" + name + "\"");
    return std::nullopt;
  }
  // A UI object's rectangle centre, else its collider's (or sprite's, or own) centre through the main camera.
  auto point = platform::screenPointOf(*object);
  if (!point) error(line, "\"" + name + "\" has no point on the screen (no main camera?)");
  return point;
}

void ScriptRunner::queuePointer(platform::Vec2 position, std::optional<bool> button) {
  platform::Engine& engine = driver_.engine();
  if (pointerQueuedAtFrame_ == engine.clock().frame() && !driver_.finished()) driver_.frame();
  engine.input().queuePointerMove(position);
  if (button) engine.input().queuePointerButton(*button);
  pointerQueuedAtFrame_ = engine.clock().frame();
}

void ScriptRunner::runCommand(const ScriptCommand& cmd, int line) {
  platform::Engine& engine = driver_.engine();
  platform::World& world = engine.world();
  switch (cmd.kind) {
    case Kind::Wait:
      runUntil(engine.time() + cmd.seconds);
      break;
    case Kind::Frames:
      for (int i = 0; i < cmd.frames && !driver_.finished(); ++i) driver_.frame();
      break;
    case Kind::Step:
      driver_.frame(cmd.seconds);
      break;
    case Kind::Down:
    case Kind::Move:
      if (auto p = screenPoint({cmd.x, cmd.y, 0}, line))
        queuePointer(*p, cmd.kind == Kind::Down ? std::optional<bool>(true) : std::nullopt);
      break;
    case Kind::Up:
      queuePointer(engine.input().pointerPosition(), false);
      break;
    case Kind::Tap:
      if (auto p = tapPoint(cmd.name, line)) {
        engine.input().queuePointerMove(*p);
        engine.input().queuePointerButton(true);
        runUntil(engine.time() + kTapHoldSeconds);
        // The release gets a frame of its own, so the tap is complete when the next command runs.
        engine.input().queuePointerButton(false);
        driver_.frame();
      }
      break;
    case Kind::Call: {
      platform::GameObject* target = nullptr;
      if (cmd.name.front() == '@')
        target = world.findWithComponentType(cmd.name.substr(1));
      else
        target = world.find(cmd.name);
      if (!target) {
        error(line, cmd.name.front() == '@' ? "no active object with a " + cmd.name.substr(1) + " component"
                                            : "no active object named \"" + cmd.name + "\"");
        break;
      }
      platform::CallArg arg;
      if (cmd.intArg)
        arg = platform::CallArg::integer(*cmd.intArg);
      else if (cmd.textArg)
        arg = platform::CallArg::textual(*cmd.textArg);
      platform::sendMessage(*target, cmd.op, arg);
      break;
    }
    case Kind::Load:
      world.loadScene(cmd.name);
      break;
    case Kind::Setting:
      if (cmd.intArg) {
        engine.settings().setInt(cmd.name, *cmd.intArg);
      } else {
        platform::SettingsStore& s = engine.settings();
        out_.line("setting", cmd.name + " " + (s.hasKey(cmd.name) ? std::to_string(s.getInt(cmd.name, 0)) : "none"));
      }
      break;
    case Kind::Print: {
      platform::GameObject* object = world.find(cmd.name);
      if (!object) object = world.findAny(cmd.name);
      if (!object) {
        error(line, "no object named \"" + cmd.name + "\"");
        break;
      }
      out_.line("print", compact(describeObject(*object)));
      break;
    }
    case Kind::State: {
      nlohmann::ordered_json state;
      state["scenes"] = world.loadedScenes();
      nlohmann::ordered_json game = game::reportGameState();
      if (game.is_object())
        for (auto& [key, value] : game.items()) state[key] = value;
      roundNumbers(state);
      out_.line("state", compact(state));
      break;
    }
    case Kind::Count:
      out_.line("count", cmd.name + " " + std::to_string(world.findAllWithTag(cmd.name).size()));
      break;
    case Kind::Find:
      out_.line("find", cmd.name + (world.find(cmd.name) ? " true" : " false"));
      break;
    case Kind::Screenshot:
      if (!driver_.screenshot(cmd.name)) error(line, "could not save a screenshot to \"" + cmd.name + "\"");
      break;
  }
}

}  // namespace app
