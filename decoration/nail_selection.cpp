// Choosing a nail (zoom onto it and prepare its paint grid), the decoration size buttons and the nail-shape
// button.
#include <string>
#include <vector>

#include "decoration/decoration_scene_script.h"
#include "decoration/operation.h"
#include "decoration/scene_names.h"
#include "flow/game_manager.h"
#include "interaction/mask_script.h"
#include "interaction/pixkit_button.h"
#include "platform/content/prefab_library.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"

using namespace decoration;
using platform::Ease;

namespace {

// Where the hand goes for each nail: world x, y, uniform scale, z angle.
struct ZoomPose {
  float x, y, scale, angle;
};
constexpr ZoomPose kZoom[kNailCount] = {
    {-13.03f, -8.37f, 6.4f, 15.0f}, {-5.48f, -11.3f, 5.6f, 3.4f},         {-0.07f, -11.26f, 4.8f, 0.67f},
    {4.16f, -10.09f, 4.8f, -5.9f},  {11.69f, 0.42f, 4.038163f, -31.805f},
};

constexpr float kGrowTarget = 0.3f;
constexpr float kShrinkTarget = 0.01f;
constexpr float kResizeSpeed = 0.05f;  // scale units per second

// The nail's entry of a per-nail list, or nullptr; a bad nail number is reported once per step instead.
template <class T>
const T* nailEntry(const std::vector<T>& list, int nailNumber) {
  if (nailNumber < 1 || static_cast<size_t>(nailNumber) > list.size()) return nullptr;
  return &list[static_cast<size_t>(nailNumber) - 1];
}

void reportNoNail(const Operation& op, const char* step, int nailNumber) {
  op.fail("nail number " + std::to_string(nailNumber) + " selects no nail; " + step + " skipped");
}

}  // namespace

platform::Sequence decorationSceneScript::nailSelectedFun(int nailNumber) {
  const Operation op{*this, "nailSelectedFun"};
  // A fresh paint-dot template; the one made for an earlier nail stays in the scene.
  maskk = {};
  if (platform::GameObject* resource = services().prefabs().load("msk")) maskk = world().instantiate(*resource);
  play(clickingSound);
  op.enableButton(kHandBtn);
  GameManager::Instance().selectedNailNumber = nailNumber;

  const size_t index = nailNumber > 0 ? static_cast<size_t>(nailNumber) - 1 : 0;
  if (const auto* collider = nailEntry(maskColliders, nailNumber))
    op.setEnabled<Mask_Script>(op.entry(*collider, "maskColliders", index), true, "maskColliders");
  else
    reportNoNail(op, "enabling its Mask_Script", nailNumber);

  // Every nail is locked and unhinted while one is zoomed.
  op.forEachObject(nailButtons, "nailButtons", [](platform::GameObject& o, size_t) {
    if (auto* button = o.getComponent<PixkitButton>()) button->setEnabled(false);
  });
  op.forEachObject(IndicatorLists, "IndicatorLists", [](platform::GameObject& o, size_t) { o.setActive(false); });
  op.forEachObject(IndicatorParticles, "IndicatorParticles",
                   [this](platform::GameObject&, size_t i) { IndicatorParticles[i]->stop(); });

  // The chosen nail is taken for the rest of the visit.
  const auto* indicator = nailEntry(IndicatorLists, nailNumber);
  const auto* particles = nailEntry(IndicatorParticles, nailNumber);
  const auto* button = nailEntry(nailButtons, nailNumber);
  if (!indicator || !particles || !button) reportNoNail(op, "marking it \"item\"", nailNumber);
  if (indicator)
    if (auto* o = op.entry(*indicator, "IndicatorLists", index)) o->setName(kTakenName);
  if (particles)
    if (auto* o = op.entry(*particles, "IndicatorParticles", index)) o->setName(kTakenName);
  if (button) {
    if (auto* o = op.entry(*button, "nailButtons", index)) {
      o->setName(kTakenName);
      op.setEnabled<platform::BoxCollider>(o, false, "nailButtons");
    }
  } else {
    reportNoNail(op, "disabling its box collider", nailNumber);
  }

  if (nailNumber >= 1 && nailNumber <= kNailCount) {
    const ZoomPose& pose = kZoom[nailNumber - 1];
    op.moveTo(kHand, {pose.x, pose.y, {}}, kZoomTime);
    op.scale(kHand, pose.scale, kZoomTime, Ease::Linear);
    op.turnTo(kHand, pose.angle, kZoomTime);
  }
  co_await platform::WaitSeconds{1.0};

  op.enableButton(kThickBtn);
  op.callout(kCalloutNailZoomed);
}

void decorationSceneScript::zoomInFun() {
  play(clickingSound);
  if (auto* o = objectToBeRotated.get())
    services().tweens().scale(*o, kGrowTarget, kGrowTarget, 1.0f).speed(kResizeSpeed);
}

void decorationSceneScript::zoomDownFun() {
  play(clickingSound);
  if (auto* o = objectToBeRotated.get())
    services().tweens().scale(*o, kShrinkTarget, kShrinkTarget, 1.0f).speed(kResizeSpeed);
}

void decorationSceneScript::stopZoomingFun() {
  if (auto* o = objectToBeRotated.get()) services().tweens().stopAll(o->slotId());
}

void decorationSceneScript::nailChangeFun() {
  const Operation op{*this, "nailChangeFun"};
  play(clickingSound);
  if (handNailShapes.empty()) {
    op.fail("handNailShapes is empty; the nails keep their shapes");
    return;
  }
  // Finished nails keep the shape they were painted with.
  if (const auto* shape = op.at(handNailShapes, nailIndex + 1, "handNailShapes")) {
    op.forEachObject(nailButtons, "nailButtons", [&](platform::GameObject& o, size_t) {
      if (o.tag() == kPaintedTag) return;
      if (auto* r = op.component<platform::SpriteRenderer>(&o, "nailButtons")) r->sprite = *shape;
    });
    op.forEachObject(coloredNails, "coloredNails", [&](platform::GameObject& o, size_t) {
      if (o.tag() == kPaintedTag) return;
      if (auto* m = op.component<platform::SpriteMask>(&o, "coloredNails")) m->sprite = *shape;
    });
  }
  nailIndex = nailIndex + 1;
  if (nailIndex >= static_cast<int>(handNailShapes.size())) nailIndex = 0;
}
