// The engine: the frame loop above the services. It owns the object store and every service (clock,
// physics, tweens, sequences, scheduled calls, audio, settings, assets, prefabs, UI input), hands the
// components their services through the store, loads scenes and runs each frame in a fixed order.
// Tests make a fresh Engine per test; the program makes one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/call_scheduler.h"
#include "platform/core/game_clock.h"
#include "platform/core/sequence_runner.h"
#include "platform/scene/services.h"
#include "platform/scene/world.h"

namespace platform {

class Assets;
class TweenService;
class Physics;
class Input;
class Audio;
class SettingsStore;
class PrefabLibrary;
class UiInput;
class Camera;
class TestAdNetworks;
class CameraImageService;

struct EngineOptions {
  std::string contentDir;    // folder with scenes/, prefabs/, sprites/, sounds/
  std::string settingsPath;  // settings store file; empty: kept in memory only
  bool silent = true;        // no audio device
  int screenWidth = 1200, screenHeight = 800;
  // The cameras: this one when given (tests give a fake), else the machine's own (V4L2 where built with
  // it) with systemCamera, else none. Headless runs keep none, so they stay the same from run to run.
  std::shared_ptr<CameraImageService> camera = nullptr;
  bool systemCamera = false;
  // The sound device when it is already being opened (the program starts it before anything else); else
  // the engine makes its own, silent or not.
  std::shared_ptr<Audio> audio = nullptr;
};

class Engine {
 public:
  explicit Engine(EngineOptions options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // The store goes first (its destruction hooks may still use the services), then the services.
  ~Engine();

  const EngineOptions& options() const { return options_; }
  World& world() { return *world_; }
  const World& world() const { return *world_; }
  const Services& services() const { return services_; }

  // One frame of `dt` seconds: starts, input, UI and collider pointer hooks, triggers, frame hooks,
  // sequences, scheduled calls, tweens, end-of-frame destruction and scene change. Drawing is the caller's.
  void runFrame(double dt);
  const GameClock& clock() const { return clock_; }
  // Game time at which the world next changes by itself: now while something moves (a tween, a playing
  // animator or particle system) or a start hook waits; else the first scheduled call, timed sequence or ad
  // network notice due; nullopt when nothing is pending. Frame hooks that watch the clock are not known
  // here: a driver that idles runs frames now and then anyway.
  std::optional<double> nextChangeTime() const;
  double time() const { return clock_.time(); }

  // Load a scene now, replacing all loaded scenes (start-up and tests; scenes load at the end of a frame
  // when game code asks through the store). False, with an error line and the loaded scenes left as they
  // are, when `name` is not a plain scene name (isSceneName) or its file cannot be read as a scene.
  bool loadSceneNow(const std::string& name);
  // Called after each scene finished loading, with its name.
  void onSceneLoaded(std::function<void(const std::string&)> listener);

  Assets& assets() const { return *assets_; }
  TweenService& tweens() const { return *tweens_; }
  Physics& physics() const { return *physics_; }
  Input& input() const { return *input_; }
  Audio& audio() const { return *audio_; }
  SettingsStore& settings() const { return *settings_; }
  SequenceRunner& sequences() { return sequences_; }
  CallScheduler& scheduler() { return scheduler_; }
  PrefabLibrary& prefabs() const { return *prefabs_; }
  // The ad networks (test mode in this build); their notices arrive between frames.
  TestAdNetworks& adNetworks() const { return *ads_; }
  CameraImageService& camera() const { return *camera_; }
  // The main camera: the first active camera tagged "MainCamera", else the first active camera.
  Camera* mainCamera() const;

  // Size of the game view in pixels (the letterboxed area of the window).
  int screenWidth() const { return services_.screenWidth; }
  int screenHeight() const { return services_.screenHeight; }
  void setScreenSize(int w, int h);

 private:
  void applySceneChange();

  EngineOptions options_;
  GameClock clock_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<TweenService> tweens_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Input> input_;
  std::shared_ptr<Audio> audio_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<TestAdNetworks> ads_;
  std::shared_ptr<CameraImageService> camera_;
  SequenceRunner sequences_{clock_};
  CallScheduler scheduler_;
  std::unique_ptr<UiInput> uiInput_;
  Services services_;
  std::unique_ptr<World> world_;
  std::unique_ptr<PrefabLibrary> prefabs_;
  std::vector<std::function<void(const std::string&)>> sceneListeners_;
};

}  // namespace platform
