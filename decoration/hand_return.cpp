// The hand button: finish the zoomed nail, freeze its decorations, put the tools away, undo the zoom and,
// a moment later, make the unfinished nails pressable again; after the fifth nail, the closing layout.
#include <string>
#include <type_traits>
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

void missing(const std::string& what) { platform::logError(std::string(kOp) + ": " + what); }

template <class Ref>
platform::GameObject* entryObject(const Ref& ref, const char* listName, size_t index) {
  if (auto* c = ref.get()) {
    if constexpr (std::is_same_v<Ref, platform::ObjectRef>) return c;
    else return &c->gameObject();
  }
  missing(std::string(listName) + "[" + std::to_string(index) + "] is empty");
  return nullptr;
}

platform::GameObject* nailPart(const std::vector<platform::ObjectRef>& list, int nail, const char* listName) {
  const auto* ref = decoration::element(list, nail, kOp, listName);
  return ref ? entryObject(*ref, listName, static_cast<size_t>(nail - 1)) : nullptr;
}

void setButton(platform::World& world, const char* name, bool on) {
  platform::GameObject* o = decoration::findNamed(world, name, kOp);
  if (!o) return;
  if (auto* b = o->getComponent<PixkitButton>()) b->setEnabled(on);
  else missing(std::string("\"") + name + "\" has no PixkitButton");
}

void setCollider(platform::GameObject* o, bool on) {
  if (!o) return;
  if (auto* c = o->getComponent<platform::BoxCollider>()) c->setEnabled(on);
  else missing("\"" + o->name() + "\" has no BoxCollider");
}

void scaleNamed(platform::World& world, const char* name, float s, float seconds) {
  if (auto* o = decoration::findNamed(world, name, kOp))
    world.tweens().scale(*o, s, s, seconds).ease(platform::Ease::OutElastic).loop(platform::LoopType::None);
}

}  // namespace

platform::Sequence decorationSceneScript::resetPositionFun() {
  const int nail = GameManager::Instance().selectedNailNumber;
  if (nail < 1 || nail > 5) co_return;  // no nail chosen yet

  if (auto* o = nailPart(nailButtons, nail, "nailButtons")) o->setTag(kPainted);
  if (auto* o = nailPart(coloredNails, nail, "coloredNails")) o->setTag(kPainted);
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
      if (auto* o = nailPart(coloredNails, nail, "coloredNails")) {
        if (auto* m = o->getComponent<platform::SpriteMask>()) m->sprite = *colour;
        else missing("\"" + o->name() + "\" (coloredNails) has no SpriteMask");
      }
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
      world().tweens().moveLocalY(*o, kPanelLowered, 0.5f).ease(platform::Ease::Linear).loop(platform::LoopType::None);
  setCollider(decoration::findNamed(world(), "brush_red", kOp), true);
  if (auto* o = decoration::findNamed(world(), "zoomed_Object", kOp)) {
    auto& tweens = world().tweens();
    tweens.start(*o, platform::TweenKind::Position, {0.0f, 0.0f, {}}, 1.0f).ease(platform::Ease::Linear);
    tweens.scale(*o, 1, 1, 1.0f).ease(platform::Ease::Linear);
    tweens.rotateZ(*o, 0, 1.0f).ease(platform::Ease::Linear);
  }
  GameManager::Instance().paintingFlag = false;
  if (auto* o = decoration::findNamed(world(), "brush_red", kOp)) o->setLocalPosition(kBrushRest);
  co_await platform::WaitSeconds{1.1};

  for (size_t i = 0; i < nailButtons.size(); ++i) {
    auto* o = entryObject(nailButtons[i], "nailButtons", i);
    if (!o || o->name() == kTaken) continue;
    if (auto* b = o->getComponent<PixkitButton>()) b->setEnabled(true);
    else missing("\"" + o->name() + "\" (nailButtons) has no PixkitButton");
  }
  for (size_t i = 0; i < IndicatorLists.size(); ++i)
    if (auto* o = entryObject(IndicatorLists[i], "IndicatorLists", i); o && o->name() != kTaken) o->setActive(true);
  for (size_t i = 0; i < IndicatorParticles.size(); ++i)
    if (auto* o = entryObject(IndicatorParticles[i], "IndicatorParticles", i); o && o->name() != kTaken)
      IndicatorParticles[i]->play();
  if (count >= 5) {
    for (const char* name : {"bgBtn", "thickBtnBtn", "handBtn", "nailButton", "zoomInBtn", "zoomDownBtn"})
      scaleNamed(world(), name, 0, 0.1f);
    for (const char* name : {"homeBtn", "screenShotBtn"}) scaleNamed(world(), name, 0.5f, 1.0f);
    decoration::play(awesomeSound);
    setButton(world(), "zoomInBtn", false);
    setButton(world(), "zoomDownBtn", false);
  }
  if (auto* o = decoration::findNamed(world(), "afterSpirit_P (5)", kOp)) {
    if (auto* p = o->getComponent<platform::ParticleSystem>()) p->play();
    else missing("\"afterSpirit_P (5)\" has no ParticleSystem");
  }
}
