// Spinning the placed decoration with the finger: it follows the pointer's angle around its centre, coasts
// and slows when let go, and after a set number of clockwise laps ignores the pointer for a while.
#include <cmath>

#include "decoration/decoration_scene_script.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

// Turn about the object's own back axis, clockwise on screen for positive degrees. The axis is scaled by the
// frame time before it is normalised, so a frame of no time turns nothing.
void turnClockwise(platform::GameObject* o, float degrees, float frameTime) {
  if (!o || !(frameTime > 0)) return;
  platform::Vec3 e = o->localEulerAngles();
  e.z -= degrees;
  o->setLocalEulerAngles(e);
}

}  // namespace

float decorationSceneScript::angleBetweenPoints(platform::Vec2 v2Position1, platform::Vec2 v2Position2) {
  const platform::Vec2 v = v2Position2 - v2Position1;
  // Unsigned angle from (1, 0): 0 when v has no length.
  const float length = static_cast<float>(std::sqrt(static_cast<double>(v.x * v.x + v.y * v.y)));
  float a = 0;
  if (length >= 1e-15f) {
    float cosine = v.x / length;
    if (cosine > 1) cosine = 1;
    if (cosine < -1) cosine = -1;
    a = static_cast<float>(std::acos(static_cast<double>(cosine))) * (180.0f / 3.14159265358979323846f);
  }
  return v.y < 0 ? 360.0f - a : a;
}

void decorationSceneScript::RotateThis() {
  platform::World& w = world();
  const platform::Input& input = w.services().input();
  platform::GameObject* target = objectToBeRotated.get();
  const float frameTime = static_cast<float>(w.services().deltaTime());

  platform::Vec2 centre, pointer;
  if (target) {
    const platform::Vec3 c = target->position();
    centre = {c.x, c.y};
  }
  if (const platform::Camera* camera = platform::findMainCamera(w)) {
    const platform::Vec2 screen = input.pointerPosition();
    const platform::Vec3 p = camera->screenToWorldPoint({screen.x, screen.y, 0});
    pointer = {p.x, p.y};
  }

  if (input.pointerPressedThisFrame() && glPlBoolCanRotate()) {
    glPrFltDeltaRotation = 0;
    glPrFltPreviousRotation = angleBetweenPoints(centre, pointer);
  } else if (input.pointerHeld() && glPlBoolCanRotate()) {
    glPrFltCurrentRotation = angleBetweenPoints(centre, pointer);
    // The shortest signed difference, -180 < d <= 180.
    float d = glPrFltPreviousRotation - glPrFltCurrentRotation;
    if (d > 180.0f)
      d -= 360.0f;
    else if (d <= -180.0f)
      d += 360.0f;
    glPrFltDeltaRotation = d;
    if (std::fabs(d) > glPlFltDeltaLimit) glPrFltDeltaRotation = glPlFltDeltaLimit * (d >= 0 ? 1.0f : -1.0f);
    glPrFltPreviousRotation = glPrFltCurrentRotation;
    turnClockwise(target, glPrFltDeltaRotation, frameTime);
  } else {
    // Coasting: the last step, slowing by glPlFltDeltaReduce per second.
    turnClockwise(target, glPrFltDeltaRotation, frameTime);
    float t = glPlFltDeltaReduce * frameTime;
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    glPrFltDeltaRotation = glPrFltDeltaRotation * (1 - t);
  }
  PlaySound();
}

void decorationSceneScript::CountRotations() {
  if (!boolCountRotations) return;
  // Only clockwise turn counts towards a lap.
  if (glPrFltDeltaRotation >= 0) glPrFloatRotation += glPrFltDeltaRotation;
  if (glPrFloatRotation >= 360.0f) {
    glPrFloatRotation -= 360.0f;
    --glPrIntCurrentLaps;
    if (glPrIntCurrentLaps <= 0) {
      glPlBoolCanRotate(false);
      startSequence(EnableSpinForever(22));
    }
  }
}

platform::Sequence decorationSceneScript::EnableSpinForever(int intWaitSeconds) {
  co_await platform::WaitSeconds{static_cast<double>(intWaitSeconds)};
  glPlBoolCanRotate(true);
  boolCountRotations = false;
}

void decorationSceneScript::PlaySound() {
  const float q = glPrFltQuarterRotation + std::fabs(glPrFltDeltaRotation);
  glPrFltQuarterRotation = q < 90.0f ? q : q - 90.0f;
}
