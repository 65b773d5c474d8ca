// What the frame loop hands every component: the engine's services, by pointer, so that the scene layer
// needs none of their headers. A component reaches them through `services()`; whoever uses one includes
// that service's own header. The engine fills every pointer before the first object is made.
#pragma once

#include <string>

#include "platform/core/game_clock.h"

namespace platform {

class TweenService;
class Physics;
class Input;
class Audio;
class SettingsStore;
class Assets;
class SequenceRunner;
class CallScheduler;
class PrefabLibrary;
class AdNetworks;
class CameraImageService;

struct Services {
  const GameClock* clock = nullptr;
  TweenService* tweenService = nullptr;
  Physics* physicsService = nullptr;
  Input* inputService = nullptr;
  Audio* audioService = nullptr;
  SettingsStore* settingsStore = nullptr;
  Assets* assetStore = nullptr;
  SequenceRunner* sequenceRunner = nullptr;
  CallScheduler* callScheduler = nullptr;
  PrefabLibrary* prefabLibrary = nullptr;
  AdNetworks* adNetworks = nullptr;
  CameraImageService* cameraService = nullptr;
  std::string contentDir;  // folder with scenes/, prefabs/, sprites/, sounds/
  // Size of the game view in pixels (the letterboxed area of the window).
  int screenWidth = 1200, screenHeight = 800;

  double time() const { return clock ? clock->time() : 0.0; }
  double deltaTime() const { return clock ? clock->deltaTime() : 0.0; }
  TweenService& tweens() const { return *tweenService; }
  Physics& physics() const { return *physicsService; }
  Input& input() const { return *inputService; }
  Audio& audio() const { return *audioService; }
  SettingsStore& settings() const { return *settingsStore; }
  Assets& assets() const { return *assetStore; }
  SequenceRunner& sequences() const { return *sequenceRunner; }
  CallScheduler& scheduler() const { return *callScheduler; }
  PrefabLibrary& prefabs() const { return *prefabLibrary; }
  AdNetworks& ads() const { return *adNetworks; }
  CameraImageService& camera() const { return *cameraService; }
};

}  // namespace platform
