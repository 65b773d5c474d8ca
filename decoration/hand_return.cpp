// The hand button: finish the zoomed nail, freeze its decorations, put the tools away, undo the zoom and,
// a moment later, make the unfinished nails pressable again; after the fifth nail, the closing layout.
#include <string>
#include <vector>

#include "decoration/decoration_scene_script.h"
#include "decoration/scene_lookup.h"
#include "flow/game_manager.h"
#include "interaction/pixkit_button.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_mask.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"

namespace {

constexpr const char* kOp = "resetPositionFun";
constexpr const char* kPainted = "nailPainted";
constexpr const char* kTaken = "item";
constexpr const char* kFamilyTags[] = {"animalMask", "patternMask", "expressionMask",
                                       "stickerMask", "diamondMask", "tatoosMask"};
constexpr const char* kPanels[] = {"colorsPanel", "Animal_Masks_Panel", "Pattern_Masks_Panel",
                                   "Stickers_Masks_Panel"};
constexpr float kPanelLowered = -400.0f;
constexpr platform::Vec3 kBrushRest{4.32f, 0.62f, 0};

void setButton(platform::World& world, const char* name, bool on) { decoration::setButton(world, name, on, kOp); }

void setCollider(platform::GameObject* o, bool on) {
  decoration::enableComponent<platform::BoxCollider>(o, on, kOp, "BoxCollider");
}

void scaleNamed(platform::World& world, const char* name, float s, float seconds) {
  decoration::scaleNamed(world, name, s, seconds, platform::Ease::OutElastic, kOp);
}

}  // namespace

platform::Sequence decorationSceneScript::resetPositionFun() {
  const int nail = GameManager::Instance().selectedNailNumber;
  if (nail < 1 || nail > 5) co_return;  // no nail chosen yet

  if (auto* o = decoration::elementObject(nailButtons, nail, kOp, "nailButtons")) o->setTag(kPainted);
  if (auto* o = decoration::elementObject(coloredNails, nail, kOp, "coloredNails")) o->setTag(kPainted);
  platform::logInfo("COUNT = " + std::to_string(count));
  count = count + 1;
  setButton(world(), "thickBtnBtn", false);
  currentMaskNumber = 0;
  // Placed decorations can no longer be dragged or pressed.
  for (const char* tag : kFamilyTags)
    for (platform::GameObject* o : world().findAllWithTag(tag)) setCollider(o, false);
  decoration::play(clickingSound);
  if (isDone) {
    const int polish = GameManager::Instance().nailSelectedColor;
    if (const auto* colour = decoration::element(nailsCollection, polish, kOp, "nailsCollection")) {
      platform::GameObject* o = decoration::elementObject(coloredNails, nail, kOp, "coloredNails");
      if (auto* m = decoration::componentOf<platform::SpriteMask>(o, kOp, "SpriteMask", "coloredNails"))
        m->sprite = *colour;
    }
    isDone = false;
  }
  startRotateFlag = false;
  setButton(world(), "handBtn", false);
  iterationNumber = 0;
  scaleNamed(world(), "nextBtn", 0, 0.5f);
  setButton(world(), "zoomInBtn", false);
  setButton(world(), "zoomDownBtn", false);
  for (const char* panel : kPanels)
    if (auto* o = decoration::findNamed(world(), panel, kOp))
      services().tweens().moveLocalY(*o, kPanelLowered, 0.5f).ease(platform::Ease::Linear).loop(platform::LoopType::None);
  setCollider(decoration::findNamed(world(), "brush_red", kOp), true);
  if (auto* o = decoration::findNamed(world(), "zoomed_Object", kOp)) {
    auto& tweens = services().tweens();
    tweens.start(*o, platform::TweenKind::Position, {0.0f, 0.0f, {}}, 1.0f).ease(platform::Ease::Linear);
    tweens.scale(*o, 1, 1, 1.0f).ease(platform::Ease::Linear);
    tweens.rotateZ(*o, 0, 1.0f).ease(platform::Ease::Linear);
  }
  GameManager::Instance().paintingFlag = false;
  if (auto* o = decoration::findNamed(world(), "brush_red", kOp)) o->setLocalPosition(kBrushRest);
  co_await platform::WaitSeconds{1.1};

  for (size_t i = 0; i < nailButtons.size(); ++i) {
    auto* o = decoration::entryObject(nailButtons[i], kOp, "nailButtons", i);
    if (!o || o->name() == kTaken) continue;
    decoration::enableComponent<PixkitButton>(o, true, kOp, "PixkitButton", "nailButtons");
  }
  for (size_t i = 0; i < IndicatorLists.size(); ++i)
    if (auto* o = decoration::entryObject(IndicatorLists[i], kOp, "IndicatorLists", i); o && o->name() != kTaken)
      o->setActive(true);
  for (size_t i = 0; i < IndicatorParticles.size(); ++i)
    if (auto* o = decoration::entryObject(IndicatorParticles[i], kOp, "IndicatorParticles", i);
        o && o->name() != kTaken)
      IndicatorParticles[i]->play();
  if (count >= 5) {
    for (const char* name : {"bgBtn", "thickBtnBtn", "handBtn", "nailButton", "zoomInBtn", "zoomDownBtn"})
      scaleNamed(world(), name, 0, 0.1f);
    for (const char* name : {"homeBtn", "screenShotBtn"}) scaleNamed(world(), name, 0.5f, 1.0f);
    decoration::play(awesomeSound);
    setButton(world(), "zoomInBtn", false);
    setButton(world(), "zoomDownBtn", false);
  }
  platform::GameObject* sparkle = decoration::findNamed(world(), "afterSpirit_P (5)", kOp);
  if (auto* p = decoration::componentOf<platform::ParticleSystem>(sparkle, kOp, "ParticleSystem")) p->play();
}
