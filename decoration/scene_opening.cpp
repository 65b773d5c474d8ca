// The controller's creation, its opening pop-in and its frame hook, which feeds the spin gesture while the
// pointer is inside the spin window.
#include "decoration/decoration_scene_script.h"
#include "decoration/operation.h"
#include "decoration/scene_names.h"
#include "flow/game_manager.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

using namespace decoration;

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
  // The controller that wakes last holds this, so code reading instance after a wait may reach a
  // different controller from its own.
  instance = this;
  startRotateFlag = false;
  againClickFlag = false;
  isDone = false;
  currentMaskNumber = 0;
}

void decorationSceneScript::start() { startSequence(playStart()); }

platform::Sequence decorationSceneScript::playStart() {
  const Operation op{*this, "playStart"};
  // CountRotations uses up these laps and EnableSpinForever later switches counting off, so laps,
  // angle and both flags are set again together.
  glPrIntCurrentLaps = glPlIntLapsBeforeStopping;
  glPrFloatRotation = 0;
  glPlBoolCanRotate(true);
  boolCountRotations = true;
  GameManager::Instance().counter = 0;
  if (auto* cam = findMainCamera(world()))
    cam->setAspect(1.5f);
  else
    op.fail("no main camera to give the aspect 1.5");
  GameManager::Instance().paintingFlag = false;
  bgIndex = 0;
  nailIndex = 0;
  co_await platform::WaitSeconds{0.5};

  for (const char* button : {kBgBtn, kThickBtn, kNailShapeBtn, kHandBtn})
    op.scale(button, kButtonScale, 1.0f, platform::Ease::OutElastic);
  // Lasts as long as the one-second pop-in started above, so the welcome callout follows it.
  co_await platform::WaitSeconds{1.0};

  op.callout(kCalloutWelcome);
}

void decorationSceneScript::update() {
  const platform::Camera* cam = findMainCamera(world());
  // Returning without a log keeps a missing camera from writing a line every frame.
  if (!cam) return;
  const platform::Vec2 screen = services().input().pointerPosition();
  const platform::Vec3 p = cam->screenToWorldPoint({screen.x, screen.y, 0});
  if (startRotateFlag && p.x < kSpinMaxX && p.y > kSpinMinY && p.y < kSpinMaxY) {
    // RotateThis sets this frame's glPrFltDeltaRotation, which CountRotations then adds to the
    // lap, so the order matters. Outside the window both are skipped, which also freezes any
    // coasting.
    RotateThis();
    CountRotations();
  }
}
