/*
 * Runs a script against the live engine, one line at a time. run takes a line from the source,
 * parses it and passes it to execute, which reports a mistake or calls runCommand. Commands act on
 * the engine and its world, and game time moves only through the frame calls made on the driver.
 * Answers and errors leave as labelled lines through out_, and a failed command does not stop the
 * ones after it. Pointer commands also share the number of the frame in which they last queued
 * input.
 */
#include "app/script_runner.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "app/event_output.h"
#include "app/frame_driver.h"
#include "app/game_registry.h"
#include "app/object_report.h"
#include "app/script_source.h"
#include "flow/grown_ups_settings.h"
#include "platform/ads/test_ad_networks.h"
#include "platform/content/calls_by_name.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/ui_geometry.h"

namespace app {
namespace {

using Kind = ScriptCommand::Kind;

const char* formatName(platform::AdFormat format) {
  switch (format) {
    case platform::AdFormat::Banner:
      return "banner";
    case platform::AdFormat::Interstitial:
      return "interstitial";
    case platform::AdFormat::RewardedVideo:
      return "rewardedVideo";
  }
  // Reached only by a value outside the three formats. With no default case, compilers can warn
  // when a new format is not handled.
  return "";
}

// What the test ad networks show and have been asked for.
nlohmann::ordered_json reportAds(const platform::TestAdNetworks& ads) {
  nlohmann::ordered_json out;
  out["online"] = ads.isReachable();
  auto banners = nlohmann::ordered_json::array();
  for (const auto& b : ads.banners())
    banners.push_back({{"network", platform::adNetworkName(b.network)},
                       {"position", b.position},
                       {"size", b.size},
                       {"visible", b.visible}});
  out["banners"] = std::move(banners);
  // The key is written either way, as null when no ad is open, so readers of the report can rely
  // on it.
  if (auto f = ads.fullScreen())
    out["fullscreen"] = {
        {"network", platform::adNetworkName(f->network)}, {"kind", formatName(f->kind)}, {"elapsed", f->elapsed}};
  else
    out["fullscreen"] = nullptr;
  auto requests = nlohmann::ordered_json::array();
  for (const auto& r : ads.requests())
    requests.push_back({{"network", platform::adNetworkName(r.network)},
                        {"format", formatName(r.format)},
                        {"childDirected", r.childDirected}});
  out["requests"] = std::move(requests);
  return out;
}

// Compact, and never throwing on text that is not valid UTF-8.
std::string compact(const nlohmann::ordered_json& j) {
  // An indent of -1 keeps the JSON on a single line. Invalid bytes are replaced by U+FFFD, and
  // other non-ASCII text is written unescaped.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

void ScriptRunner::run(ScriptSource& source, bool playWhileWaiting) {
  using Status = ScriptSource::Status;
  // Once the driver has finished, the remaining lines are not read.
  while (!driver_.finished()) {
    ScriptSource::Next next = source.next(!playWhileWaiting);
    switch (next.status) {
      case Status::Line:
        // Each line is parsed only when its turn comes, so a mistake further down is reported
        // after the commands before it have run.
        if (auto line = parseScriptLine(next.text, next.number)) execute(*line);
        break;
      case Status::TooLong:
        error(next.number, "longer than " + std::to_string(ScriptSource::kMaxLineBytes) + " bytes; skipped");
        break;
      case Status::NotReady:
        // Keeps frames going while the next line has yet to arrive.
        driver_.frame();
        break;
      case Status::Failed:
        // Unlike a line that is too long, which is reported and skipped, a read failure ends the
        // script.
        error(next.number, "cannot read the script: " + next.text);
        return;
      case Status::End:
        return;
    }
  }
}

void ScriptRunner::execute(const ScriptLine& line) {
  if (!line.command) {
    error(line.number, line.error);
    return;
  }
  try {
    // A command that throws part-way keeps the effects it already had, such as a queued press.
    runCommand(*line.command, line.number);
  } catch (const std::exception& e) {
    // Nothing a script does may end the run.
    error(line.number, std::string("failed: ") + e.what());
  }
}

void ScriptRunner::error(int line, const std::string& why) {
  out_.line("error", "line " + std::to_string(line) + ": " + why);
}

// Runs whole frames until the engine's time reaches the target, so it can end a little past it:
// from 0 at 60 frames a second, 0.51 s takes 31 frames. A target already reached runs none.
void ScriptRunner::runUntil(double target) {
  // The small margin keeps float sums such as 30 x 1/60 from needing one frame more than 0.5 s.
  while (!driver_.finished() && driver_.engine().time() < target - 1e-9) driver_.frame();
}

// Reports a missing camera itself, so a caller given no point just skips its work. The depth of
// the mapped point is dropped.
std::optional<platform::Vec2> ScriptRunner::screenPoint(platform::Vec3 world, int line) {
  const platform::Camera* camera = platform::findMainCamera(driver_.engine().world());
  if (!camera) {
    error(line, "no main camera to map the point through");
    return std::nullopt;
  }
  const platform::Vec3 s = camera->worldToScreenPoint(world);
  return platform::Vec2{s.x, s.y};
}

platform::GameObject* ScriptRunner::target(const std::string& name, int line, bool orInactive) {
  platform::World& world = driver_.engine().world();
  // front() needs a non-empty name, which the parser ensures for tap, call and print; it also
  // refuses a lone "@". The rest after "@" is a component type, and orInactive has no effect on
  // this route.
  if (name.front() == '@') {
    platform::GameObject* object = world.findWithComponentType(name.substr(1));
    if (!object) error(line, "no active object with a " + name.substr(1) + " component");
    return object;
  }
  platform::GameObject* object = world.find(name);
  // Tried second, so an active object wins over an inactive one of the same name.
  if (!object && orInactive) object = world.findAny(name);
  if (!object) error(line, orInactive ? "no object named \"" + name + "\"" : "no active object named \"" + name + "\"");
  return object;
}

std::optional<platform::Vec2> ScriptRunner::tapPoint(const std::string& name, int line) {
  platform::GameObject* object = target(name, line);
  if (!object) return std::nullopt;
  // A UI object's rectangle centre, else its collider's (or sprite's, or own) centre through the main camera.
  auto point = platform::screenPointOf(*object);
  if (!point) error(line, "\"" + name + "\" has no point on the screen (no main camera?)");
  return point;
}

void ScriptRunner::queuePointer(platform::Vec2 position, std::optional<bool> button) {
  platform::Engine& engine = driver_.engine();
  // Input queued twice in one frame would reach the game together. With "down 0 0" directly
  // followed by "up", the second call finds the frame number unchanged and runs a frame first, so
  // the press is seen before the release. After a wait the number differs and no extra frame is
  // needed.
  if (pointerQueuedAtFrame_ == engine.clock().frame() && !driver_.finished()) driver_.frame();
  engine.input().queuePointerMove(position);
  if (button) engine.input().queuePointerButton(*button);
  // Read again here because the frame run above may have moved the number on.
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
      // The driver can finish in the middle of the count, so it is asked before each frame.
      for (int i = 0; i < cmd.frames && !driver_.finished(); ++i) driver_.frame();
      break;
    case Kind::Step:
      // One single frame that is handed the whole time, where wait runs as many frames as the time
      // needs.
      driver_.frame(cmd.seconds);
      break;
    case Kind::Down:
    case Kind::Move:
      // The point lies in the world plane z = 0. A move passes no button state, so a press in
      // progress stays held and becomes a drag.
      if (auto p = screenPoint({cmd.x, cmd.y, 0}, line))
        queuePointer(*p, cmd.kind == Kind::Down ? std::optional<bool>(true) : std::nullopt);
      break;
    case Kind::Up:
      queuePointer(engine.input().pointerPosition(), false);
      break;
    case Kind::Tap:
      if (auto p = tapPoint(cmd.name, line)) {
        // Move and press are queued together, then frames run for the hold time before the release
        // below.
        engine.input().queuePointerMove(*p);
        engine.input().queuePointerButton(true);
        runUntil(engine.time() + kTapHoldSeconds);
        // The release gets a frame of its own, so the tap is complete when the next command runs.
        engine.input().queuePointerButton(false);
        driver_.frame();
      }
      break;
    case Kind::Call: {
      platform::GameObject* object = target(cmd.name, line);
      if (!object) break;
      // Left as constructed when the script gave no argument. The parser sets at most one of
      // intArg and textArg.
      platform::CallArg arg;
      if (cmd.intArg)
        arg = platform::CallArg::integer(*cmd.intArg);
      else if (cmd.textArg)
        arg = platform::CallArg::textual(*cmd.textArg);
      platform::sendMessage(*object, cmd.op, arg);
      break;
    }
    case Kind::Load:
      world.loadScene(cmd.name);
      break;
    case Kind::Setting:
      if (cmd.intArg) {
        engine.settings().setInt(cmd.name, *cmd.intArg);
        // A grown-up's switch set by a script acts at once, as one flipped on the panel does.
        grownups::applySoundSwitches(engine.settings(), engine.audio());
      } else {
        platform::SettingsStore& s = engine.settings();
        // "none" tells a key that was never stored from one that holds 0.
        out_.line("setting", cmd.name + " " + (s.hasKey(cmd.name) ? std::to_string(s.getInt(cmd.name, 0)) : "none"));
      }
      break;
    case Kind::Print:
      // Asks for inactive objects too, so one that is switched off can still be inspected.
      if (platform::GameObject* object = target(cmd.name, line, true))
        out_.line("print", compact(describeObject(*object)));
      break;
    case Kind::State: {
      nlohmann::ordered_json state;
      state["scenes"] = world.loadedScenes();
      nlohmann::ordered_json game = game::reportGameState();
      // The game's own keys go in at the top level. Those set after this loop, ads and
      // cursorVisible, replace a game key of the same name.
      if (game.is_object())
        for (auto& [key, value] : game.items()) state[key] = value;
      state["ads"] = reportAds(engine.adNetworks());
      state["cursorVisible"] = engine.input().cursorVisible();
      // Covers the nested parts as well, so it has to run after everything is filled in and before
      // the output.
      roundNumbers(state);
      out_.line("state", compact(state));
      break;
    }
    case Kind::Count:
      out_.line("count", cmd.name + " " + std::to_string(world.findAllWithTag(cmd.name).size()));
      break;
    case Kind::Find:
      // An inactive object counts as not found here, and the answer is an ordinary line, not an
      // error.
      out_.line("find", cmd.name + (world.find(cmd.name) ? " true" : " false"));
      break;
    case Kind::Screenshot:
      if (!driver_.screenshot(cmd.name)) error(line, "could not save a screenshot to \"" + cmd.name + "\"");
      break;
    case Kind::Ads:
      runAds(cmd, line);
      break;
  }
}

void ScriptRunner::runAds(const ScriptCommand& cmd, int line) {
  using Action = ScriptCommand::AdsAction;
  platform::TestAdNetworks& ads = driver_.engine().adNetworks();
  switch (cmd.adsAction) {
    case Action::Fill:
      // The parser sets the network for fill, latency and showfail, so it can be dereferenced in
      // these three cases. For the other actions it is empty.
      ads.settings(*cmd.network).fills = cmd.on;
      break;
    case Action::Latency:
      ads.settings(*cmd.network).latency = cmd.seconds;
      break;
    case Action::ShowFail:
      ads.settings(*cmd.network).showFails = cmd.on;
      break;
    case Action::Online:
      // Like autoclose below, this applies to the test networks as a whole, not to one of them.
      ads.setOnline(cmd.on);
      break;
    case Action::AutoClose:
      ads.setAutoClose(cmd.on);
      break;
    case Action::Close:
      // A close with nothing open is most likely a script that lost track of the ad.
      if (!ads.fullScreen())
        error(line, "ads close: no full-screen ad is open");
      else
        ads.closeFullScreen();
      break;
  }
}

}  // namespace app
