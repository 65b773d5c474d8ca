// Choosing a nail (zoom onto it and prepare its paint grid), the decoration size buttons and the nail-shape
// button.
#include <string>
#include <vector>

#include "decoration/decoration_scene_script.h"
#include "decoration/scene_lookup.h"
#include "flow/game_manager.h"
#include "interaction/mask_script.h"
#include "interaction/pixkit_button.h"
#include "platform/content/prefab_library.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"

namespace {

constexpr const char* kSelect = "nailSelectedFun";
constexpr const char* kShape = "nailChangeFun";
constexpr const char* kPainted = "nailPainted";
constexpr const char* kTaken = "item";

// Where "zoomed_Object" goes for each nail: world x, y, uniform scale, z angle.
struct ZoomPose {
  float x, y, scale, angle;
};
constexpr ZoomPose kZoom[5] = {
    {-13.03f, -8.37f, 6.4f, 15.0f},
    {-5.48f, -11.3f, 5.6f, 3.4f},
    {-0.07f, -11.26f, 4.8f, 0.67f},
    {4.16f, -10.09f, 4.8f, -5.9f},
    {11.69f, 0.42f, 4.038163f, -31.805f},
};
constexpr float kZoomTime = 1.0f;

constexpr float kGrowTarget = 0.3f;
constexpr float kShrinkTarget = 0.01f;
constexpr float kResizeSpeed = 0.05f;  // scale units per second

// Entry `number` - 1 of a list when the number selects one, else nullptr (no error: callers report).
template <class T>
const T* at(const std::vector<T>& list, int number) {
  if (number < 1 || static_cast<size_t>(number) > list.size()) return nullptr;
  return &list[static_cast<size_t>(number) - 1];
}

void reportNoNail(const char* step, int nailNumber) {
  platform::logError(std::string(kSelect) + ": nail number " + std::to_string(nailNumber) + " selects no nail; " +
                     step + " skipped");
}

}  // namespace

platform::Sequence decorationSceneScript::nailSelectedFun(int nailNumber) {
  // A fresh paint-dot template; the one made for an earlier nail stays in the scene.
  maskk = {};
  if (platform::GameObject* resource = services().prefabs().load("msk")) maskk = world().instantiate(*resource);
  decoration::play(clickingSound);
  decoration::setButton(world(), "handBtn", true, kSelect);
  GameManager::Instance().selectedNailNumber = nailNumber;

  if (const auto* ref = at(maskColliders, nailNumber))
    decoration::enableComponent<Mask_Script>(
        decoration::entryObject(*ref, kSelect, "maskColliders", static_cast<size_t>(nailNumber) - 1), true, kSelect,
        "Mask_Script", "maskColliders");
  else
    reportNoNail("enabling its Mask_Script", nailNumber);

  for (size_t i = 0; i < nailButtons.size(); ++i)
    decoration::setComponentEnabled<PixkitButton>(decoration::entryObject(nailButtons[i], kSelect, "nailButtons", i),
                                                  false);
  for (size_t i = 0; i < IndicatorLists.size(); ++i)
    if (auto* o = decoration::entryObject(IndicatorLists[i], kSelect, "IndicatorLists", i)) o->setActive(false);
  for (size_t i = 0; i < IndicatorParticles.size(); ++i)
    if (decoration::entryObject(IndicatorParticles[i], kSelect, "IndicatorParticles", i)) IndicatorParticles[i]->stop();

  // The chosen nail is taken for the rest of the visit.
  const auto* indicator = at(IndicatorLists, nailNumber);
  const auto* particles = at(IndicatorParticles, nailNumber);
  const auto* button = at(nailButtons, nailNumber);
  if (!indicator || !particles || !button) reportNoNail("marking it \"item\"", nailNumber);
  const size_t index = nailNumber > 0 ? static_cast<size_t>(nailNumber) - 1 : 0;
  if (indicator)
    if (auto* o = decoration::entryObject(*indicator, kSelect, "IndicatorLists", index)) o->setName(kTaken);
  if (particles)
    if (auto* o = decoration::entryObject(*particles, kSelect, "IndicatorParticles", index)) o->setName(kTaken);
  if (button) {
    if (auto* o = decoration::entryObject(*button, kSelect, "nailButtons", index)) {
      o->setName(kTaken);
      decoration::enableComponent<platform::BoxCollider>(o, false, kSelect, "BoxCollider", "nailButtons");
    }
  } else {
    reportNoNail("disabling its box collider", nailNumber);
  }

  if (nailNumber >= 1 && nailNumber <= 5) {
    const ZoomPose& pose = kZoom[nailNumber - 1];
    auto& tweens = services().tweens();
    if (auto* o = decoration::findNamed(world(), "zoomed_Object", kSelect))
      tweens.start(*o, platform::TweenKind::Position, {pose.x, pose.y, {}}, kZoomTime).ease(platform::Ease::Linear)
          .loop(platform::LoopType::None);
    if (auto* o = decoration::findNamed(world(), "zoomed_Object", kSelect))
      tweens.scale(*o, pose.scale, pose.scale, kZoomTime).ease(platform::Ease::Linear).loop(platform::LoopType::None);
    if (auto* o = decoration::findNamed(world(), "zoomed_Object", kSelect))
      tweens.rotateZ(*o, pose.angle, kZoomTime).ease(platform::Ease::Linear).loop(platform::LoopType::None);
  }
  co_await platform::WaitSeconds{1.0};

  decoration::setButton(world(), "thickBtnBtn", true, kSelect);
  decoration::playCallout(decorationSceneCallouts, 0, kSelect);
}

void decorationSceneScript::zoomInFun() {
  decoration::play(clickingSound);
  if (auto* o = objectToBeRotated.get())
    services().tweens().scale(*o, kGrowTarget, kGrowTarget, 1.0f).speed(kResizeSpeed).ease(platform::Ease::Linear)
        .loop(platform::LoopType::None);
}

void decorationSceneScript::zoomDownFun() {
  decoration::play(clickingSound);
  if (auto* o = objectToBeRotated.get())
    services().tweens().scale(*o, kShrinkTarget, kShrinkTarget, 1.0f).speed(kResizeSpeed).ease(platform::Ease::Linear)
        .loop(platform::LoopType::None);
}

void decorationSceneScript::stopZoomingFun() {
  if (auto* o = objectToBeRotated.get()) services().tweens().stopAll(o->slotId());
}

void decorationSceneScript::nailChangeFun() {
  decoration::play(clickingSound);
  if (handNailShapes.empty()) {
    decoration::reportError(kShape, "handNailShapes is empty; the nails keep their shapes");
    return;
  }
  if (const auto* shape = decoration::element(handNailShapes, nailIndex + 1, kShape, "handNailShapes")) {
    for (size_t i = 0; i < nailButtons.size(); ++i) {
      auto* o = decoration::entryObject(nailButtons[i], kShape, "nailButtons", i);
      if (!o || o->tag() == kPainted) continue;
      if (auto* r = decoration::componentOf<platform::SpriteRenderer>(o, kShape, "SpriteRenderer", "nailButtons"))
        r->sprite = *shape;
    }
    for (size_t i = 0; i < coloredNails.size(); ++i) {
      auto* o = decoration::entryObject(coloredNails[i], kShape, "coloredNails", i);
      if (!o || o->tag() == kPainted) continue;
      if (auto* m = decoration::componentOf<platform::SpriteMask>(o, kShape, "SpriteMask", "coloredNails"))
        m->sprite = *shape;
    }
  }
  nailIndex = nailIndex + 1;
  if (nailIndex >= static_cast<int>(handNailShapes.size())) nailIndex = 0;
}
