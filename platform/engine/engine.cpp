/*
 * Owns the services and the world, wires them together and drives them one frame at a time. The
 * constructor hands the world a table of pointers to the services and the teardown callbacks;
 * `runFrame` then advances the clock and runs input, physics, hooks, timed work and tweens in a
 * fixed order. A scene change asked for during a frame is applied near its end, through
 * `loadSceneNow`. `nextChangeTime` reads the same timers to tell when something is next due.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <filesystem>

#include "platform/ads/test_ad_networks.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "platform/content/assets.h"
#include "platform/content/calls_by_name.h"
#include "platform/content/content_path.h"
#include "platform/content/json_file.h"
#include "platform/content/prefab_library.h"
#include "platform/content/scene_loader.h"
#include "platform/content/type_registry.h"
#include "platform/engine/test_ad_painter.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/os/camera_service.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/settings/settings_store.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/ui_input.h"

namespace platform {

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  assets_ = std::make_unique<Assets>();
  if (!options_.contentDir.empty()) assets_->scan(options_.contentDir);
  tweens_ = std::make_unique<TweenService>();
  physics_ = std::make_unique<Physics>();
  input_ = std::make_unique<Input>();
  audio_ = options_.audio ? std::move(options_.audio) : std::make_shared<Audio>(options_.silent);
  settings_ = std::make_unique<SettingsStore>(options_.settingsPath.empty() ? ":memory:" : options_.settingsPath);
  ads_ = std::make_unique<TestAdNetworks>(clock_);
  // A camera passed in wins even when `systemCamera` is set. With neither there is still an object
  // here, since `runFrame` calls `update` without a null check.
  camera_ = options_.camera         ? options_.camera
            : options_.systemCamera ? std::shared_ptr<CameraImageService>(makeSystemCameraService())
                                    : std::make_shared<NullCameraService>();
  sequences_.onError([](const std::string& why) { logError(why); });
  uiInput_ = std::make_unique<UiInput>();
  // An open full-screen ad owns the pointer, above every other overlay.
  input_->setScreenOverlay([ads = ads_.get()] { return ads->fullScreenOpen(); });

  world_ = std::make_unique<World>();
  prefabs_ = std::make_unique<PrefabLibrary>(*world_, options_.contentDir);
  // These are plain pointers: the engine keeps ownership, so the table is valid only as long as
  // the members behind it.
  services_.clock = &clock_;
  services_.tweenService = tweens_.get();
  services_.physicsService = physics_.get();
  services_.inputService = input_.get();
  services_.audioService = audio_.get();
  services_.settingsStore = settings_.get();
  services_.assetStore = assets_.get();
  services_.sequenceRunner = &sequences_;
  services_.callScheduler = &scheduler_;
  services_.prefabLibrary = prefabs_.get();
  services_.adNetworks = ads_.get();
  services_.cameraService = camera_.get();
  services_.contentDir = options_.contentDir;
  setScreenSize(options_.screenWidth, options_.screenHeight);
  world_->attachServices(&services_);
  world_->attachTypes(&TypeRegistry::global());
  // The one teardown path: what goes stops its tweens, its sequences and its scheduled calls.
  world_->onTeardown([this](const GameObject& o) { tweens_->stopAll(o.slotId()); },
                     [this](const Component& c) {
                       sequences_.stopAll(c.slotId());
                       scheduler_.cancel(c.slotId());
                     });
}

// The prefab library was built on a reference to the world, so it goes first. The world goes next,
// while the tweens, sequences and scheduler that its teardown callbacks reach into still exist.
Engine::~Engine() {
  prefabs_.reset();
  world_.reset();
}

// Each side is at least 1, so readers never meet a zero or negative size: 0 by 720 is stored as 1
// by 720.
void Engine::setScreenSize(int w, int h) {
  services_.screenWidth = std::max(1, w);
  services_.screenHeight = std::max(1, h);
}

void Engine::runFrame(double dt) {
  World& w = *world_;
  // The clock moves first because sequences, scheduled calls and tweens below all measure against
  // it.
  clock_.advance(dt);
  camera_->update();
  w.runPendingStarts();
  input_->beginFrame();
  closeTestAdOnTap(*ads_, *input_, services_.screenWidth, services_.screenHeight);
  uiInput_->dispatch(w, *input_);
  physics_->dispatchPointerHooks(w, *input_);
  physics_->step(w);
  // A second pass, so that starts left pending by the input and physics steps above run before the
  // frame hooks.
  w.runPendingStarts();
  w.runFrameHooks();
  // A sequence begun by a frame hook in frame 10 is stamped with frame 10, so it is passed over
  // here and can go on in frame 11 at the earliest.
  sequences_.resumeDue();
  scheduler_.runDue(clock_.time(), [&w](const SlotId& id, const std::string& op) {
    // The component is looked up only when its call comes up, because an earlier call in the same
    // batch may have removed it.
    if (Component* c = w.componentAt(id)) callOn(*c, op);
  });
  ads_->deliverDue();
  // Sounds and music wait while a full-screen ad is open; the game itself runs on.
  audio_->setPaused(ads_->fullScreenOpen());
  // Uses the clock's step rather than `dt`, which may be negative or NaN; the clock turns those
  // into 0.
  tweens_->advance(w, clock_.deltaTime());
  w.processDestroyQueue();
  applySceneChange();
  w.endFrame();
}

// Returns the current time while tweens, pending starts, animators or particles need every frame,
// otherwise the earliest timer. With calls due at 7.5, a sequence at 6.2 and no ad timer, the
// result is 6.2. A sequence waiting one frame reports the time it began waiting, so the result can
// lie before now; nullopt means nothing is due.
std::optional<double> Engine::nextChangeTime() const {
  const double now = clock_.time();
  if (tweens_->count() > 0 || world_->hasPendingStarts()) return now;
  bool moving = false;
  world_->visitActiveComponents<Animator>([&moving](const Animator& a) {
    const AnimatorState* s = a.current();
    // A looping state moves for as long as it has a length; any other stops counting at its end,
    // so a 2 s state is moving at 1.5 s and not at 2 s.
    moving = a.isActiveAndEnabled() && s && !s->keys.empty() && (s->loop ? s->length() > 0 : a.time() < s->length());
    return moving;
  });
  if (!moving)
    world_->visitActiveComponents<ParticleSystem>([&moving](const ParticleSystem& p) {
      moving = p.isActiveAndEnabled() && p.isPlaying();
      return moving;
    });
  if (moving) return now;
  std::optional<double> next;
  for (const std::optional<double>& t : {scheduler_.nextDue(), sequences_.nextDue(), ads_->nextDueTime()})
    if (t && (!next || *t < *next)) next = t;
  return next;
}

void Engine::applySceneChange() {
  if (auto name = world_->takeSceneRequest()) loadSceneNow(*name);
}

// False means the current scene was left untouched. True means it was replaced, even if some
// objects in the file were reported and skipped.
bool Engine::loadSceneNow(const std::string& name) {
  // Refused before anything is torn down: a child must not be left in an empty world.
  if (!isSceneName(name)) {
    logError("scene " + notASceneName(name) + "; the current scene stays");
    return false;
  }
  const std::string path = (std::filesystem::path(options_.contentDir) / "scenes" / (name + ".json")).string();
  nlohmann::json doc;
  std::string why;
  if (!readJsonFile(path, doc, why)) {
    logError(contentDisplayPath(path, options_.contentDir) + ": " + why + "; the current scene stays");
    return false;
  }
  // On JSON that is not an object `find` gives `end()`, so a file holding just a list is refused
  // here without throwing.
  if (const auto objects = doc.find("objects"); !doc.is_object() || objects == doc.end() || !objects->is_array()) {
    logError(contentDisplayPath(path, options_.contentDir) +
             ": not a scene file (an object with \"objects\", a list); the current scene stays");
    return false;
  }
  // The point of no return: every check that can keep the current scene must come before this
  // line.
  const int sceneId = world_->replaceScenes(name);
  loadSceneDocument(*world_, doc, path, sceneId);
  // Every creation hook of the scene runs before any start hook.
  world_->awakeScene(sceneId);
  // By index over the ones there now: a listener may add another.
  const size_t listeners = sceneListeners_.size();
  for (size_t i = 0; i < listeners; ++i) {
    // Called through a copy, since a listener that adds another may make the vector reallocate and
    // destroy the stored function while it runs.
    auto listener = sceneListeners_[i];
    listener(name);
  }
  return true;
}

void Engine::onSceneLoaded(std::function<void(const std::string&)> listener) {
  sceneListeners_.push_back(std::move(listener));
}

Camera* Engine::mainCamera() const { return findMainCamera(*world_); }

}  // namespace platform
