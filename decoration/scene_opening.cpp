// The controller's creation, its opening pop-in and its frame hook, which feeds the spin gesture while the
// pointer is inside the spin window.
#include "decoration/decoration_scene_script.h"
#include "decoration/scene_lookup.h"
#include "flow/game_manager.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"

platform::CompRef<decorationSceneScript> decorationSceneScript::instance;

namespace {

// The spin window in world units; every bound is strict.
constexpr float kSpinMaxX = 1.7f;
constexpr float kSpinMinY = -2.24f;
constexpr float kSpinMaxY = -0.03f;

constexpr float kButtonScale = 0.53f;

}  // namespace

void decorationSceneScript::awake() {
  isColorChange = false;
  instance = this;
  startRotateFlag = false;
  againClickFlag = false;
  isDone = false;
  currentMaskNumber = 0;
}

void decorationSceneScript::start() { startSequence(playStart()); }

platform::Sequence decorationSceneScript::playStart() {
  glPrIntCurrentLaps = glPlIntLapsBeforeStopping;
  glPrFloatRotation = 0;
  glPlBoolCanRotate(true);
  boolCountRotations = true;
  GameManager::Instance().counter = 0;
  if (auto* cam = findMainCamera(world())) cam->setAspect(1.5f);
  else platform::logError("playStart: no main camera to give the aspect 1.5");
  GameManager::Instance().paintingFlag = false;
  bgIndex = 0;
  nailIndex = 0;
  co_await platform::WaitSeconds{0.5};

  for (const char* name : {"bgBtn", "thickBtnBtn", "nailButton", "handBtn"})
    if (auto* o = decoration::findNamed(world(), name, "playStart"))
      services().tweens().scale(*o, kButtonScale, kButtonScale, 1.0f).ease(platform::Ease::OutElastic)
          .loop(platform::LoopType::None);
  co_await platform::WaitSeconds{1.0};

  decoration::playCallout(decorationSceneCallouts, 8, "playStart");
}

void decorationSceneScript::update() {
  const platform::Camera* cam = findMainCamera(world());
  if (!cam) return;
  const platform::Vec2 screen = services().input().pointerPosition();
  const platform::Vec3 p = cam->screenToWorldPoint({screen.x, screen.y, 0});
  if (startRotateFlag && p.x < kSpinMaxX && p.y > kSpinMinY && p.y < kSpinMaxY) {
    RotateThis();
    CountRotations();
  }
}
