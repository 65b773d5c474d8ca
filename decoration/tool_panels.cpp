// The "next" step through the tool panels: polish colours, animal masks, patterns, stickers, then back to
// the whole hand. Several presses may overlap; each run re-reads the shared stage number after its waits.
#include <string>

#include "ads/mervane_ads.h"
#include "decoration/decoration_scene_script.h"
#include "decoration/scene_lookup.h"
#include "flow/game_manager.h"
#include "interaction/pixkit_button.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"

namespace {

constexpr const char* kOp = "showNextGrid";
constexpr float kPanelRaised = -275.0f;
constexpr float kPanelLowered = -400.0f;
constexpr float kPanelTime = 0.5f;

// The object a list entry names, or nullptr with an error for an empty entry.
platform::GameObject* entry(const platform::ObjectRef& ref, const char* listName, size_t index) {
  platform::GameObject* o = ref.get();
  if (!o)
    platform::logError(std::string(kOp) + ": " + listName + "[" + std::to_string(index) + "] is empty");
  return o;
}

void setButton(platform::World& world, const char* name, bool on) {
  platform::GameObject* o = decoration::findNamed(world, name, kOp);
  if (!o) return;
  if (auto* b = o->getComponent<PixkitButton>()) b->setEnabled(on);
  else platform::logError(std::string(kOp) + ": \"" + name + "\" has no PixkitButton");
}

void setCollider(platform::GameObject* o, bool on) {
  if (!o) return;
  if (auto* c = o->getComponent<platform::BoxCollider>()) c->setEnabled(on);
  else platform::logError(std::string(kOp) + ": \"" + o->name() + "\" has no BoxCollider");
}

void setNamedCollider(platform::World& world, const char* name, bool on) {
  setCollider(decoration::findNamed(world, name, kOp), on);
}

// Panels slide on their local y only, linearly.
void movePanel(platform::World& world, const char* name, float localY) {
  if (auto* o = decoration::findNamed(world, name, kOp)) world.tweens().moveLocalY(*o, localY, kPanelTime);
}

void scaleNamed(platform::World& world, const char* name, float s, float seconds, platform::Ease ease) {
  if (auto* o = decoration::findNamed(world, name, kOp))
    world.tweens().scale(*o, s, s, seconds).ease(ease).loop(platform::LoopType::None);
}

void playParticles(platform::GameObject* o) {
  if (!o) return;
  if (auto* p = o->getComponent<platform::ParticleSystem>()) p->play();
  else platform::logError(std::string(kOp) + ": \"" + o->name() + "\" has no ParticleSystem");
}

void disableAllColliders(const std::vector<platform::ObjectRef>& list, const char* listName) {
  for (size_t i = 0; i < list.size(); ++i) setCollider(entry(list[i], listName, i), false);
}

void requestInterstitial() {
  if (auto* ads = MervaneAds::instance.get()) ads->Show_Interstatial();
}

}  // namespace

platform::Sequence decorationSceneScript::showNextGrid() {
  // Entry step.
  platform::logInfo("Iteration_Number: " + std::to_string(iterationNumber));
  setButton(world(), "handBtn", true);
  decoration::play(clickingSound);
  setButton(world(), "zoomInBtn", true);
  setButton(world(), "zoomDownBtn", true);

  // Polish colours -> animal masks.
  if (iterationNumber == 0) {
    setNamedCollider(world(), "brush_red", false);
    movePanel(world(), "colorsPanel", kPanelLowered);
    movePanel(world(), "Animal_Masks_Panel", kPanelRaised);
    isDone = false;
    co_await platform::WaitSeconds{1.0};
    decoration::playCallout(decorationSceneCallouts, 6, kOp);
  }

  // Animal masks -> patterns: the last applied mask is placed for good.
  if (iterationNumber == 1) {
    if (auto* bank = decoration::findNamed(world(), "ListBank", kOp)) world().tweens().moveX(*bank, 17.228f, 0.5f);
    disableAllColliders(animalMasks, "animalMasks");
    if (isDone) {
      if (const auto* ref = decoration::element(animalMasks, animalMaskNumber, kOp, "animalMasks"))
        if (auto* mask = entry(*ref, "animalMasks", static_cast<size_t>(animalMaskNumber - 1)))
          mask->setTag("animalMask");
      isDone = false;
    }
    movePanel(world(), "Animal_Masks_Panel", kPanelLowered);
    movePanel(world(), "Pattern_Masks_Panel", kPanelRaised);
    co_await platform::WaitSeconds{1.0};
    decoration::playCallout(decorationSceneCallouts, 6, kOp);
  }

  // Patterns -> stickers.
  if (iterationNumber == 2) {
    disableAllColliders(patternMasks, "patternMasks");
    if (isDone) {
      if (const auto* ref = decoration::element(patternMasks, patternMaskNumber, kOp, "patternMasks"))
        if (auto* pattern = entry(*ref, "patternMasks", static_cast<size_t>(patternMaskNumber - 1)))
          pattern->setTag("patternMask");
      isDone = false;
    }
    movePanel(world(), "Pattern_Masks_Panel", kPanelLowered);
    movePanel(world(), "Stickers_Masks_Panel", kPanelRaised);
    co_await platform::WaitSeconds{1.0};
    decoration::playCallout(decorationSceneCallouts, 6, kOp);
  }

  // Stickers: the nail is finished and the hand returns to its whole view.
  if (iterationNumber == 3) {
    platform::logInfo("COUNT = " + std::to_string(count));
    setButton(world(), "thickBtnBtn", false);
    currentMaskNumber = 0;
    setButton(world(), "handBtn", false);
    setButton(world(), "zoomInBtn", false);
    setButton(world(), "zoomDownBtn", false);
    iterationNumber = -1;  // the common tail brings it to 0
    ++count;
    scaleNamed(world(), "nextBtn", 0.0f, 1.0f, platform::Ease::OutElastic);
    setNamedCollider(world(), "brush_red", false);
    movePanel(world(), "Stickers_Masks_Panel", kPanelLowered);
    if (auto* hand = decoration::findNamed(world(), "zoomed_Object", kOp)) {
      auto& tweens = world().tweens();
      tweens.start(*hand, platform::TweenKind::Position, {0.0f, 0.0f, {}}, 1.0f);
      tweens.scale(*hand, 1.0f, 1.0f, 1.0f);
      tweens.rotateZ(*hand, 0.0f, 1.0f);
    }
    co_await platform::WaitSeconds{1.1};

    for (size_t i = 0; i < nailButtons.size(); ++i) {
      auto* nail = entry(nailButtons[i], "nailButtons", i);
      if (!nail || nail->name() == "item") continue;
      if (auto* b = nail->getComponent<PixkitButton>()) b->setEnabled(true);
      else platform::logError(std::string(kOp) + ": \"" + nail->name() + "\" has no PixkitButton");
    }
    for (size_t i = 0; i < IndicatorLists.size(); ++i) {
      auto* indicator = entry(IndicatorLists[i], "IndicatorLists", i);
      if (indicator && indicator->name() != "item") indicator->setActive(true);
    }
    for (size_t i = 0; i < IndicatorParticles.size(); ++i) {
      auto* particles = IndicatorParticles[i].get();
      if (!particles) {
        platform::logError(std::string(kOp) + ": IndicatorParticles[" + std::to_string(i) + "] is empty");
        continue;
      }
      if (particles->gameObject().name() != "item") particles->play();
    }
    // Placed decorations can no longer be pressed or dragged.
    for (const char* tag : {"animalMask", "patternMask", "stickerMask"})
      for (auto* placed : world().findAllWithTag(tag)) setCollider(placed, false);
  }

  // Common tail.
  ++iterationNumber;
  startRotateFlag = false;
  if (iterationNumber == 2 || iterationNumber == 4) requestInterstitial();
  co_await platform::WaitSeconds{0.8};
  playParticles(decoration::findNamed(world(), "afterShower_P", kOp));
  if (count >= 5) {
    const int nail = GameManager::Instance().selectedNailNumber;
    if (const auto* ref = decoration::element(nailButtons, nail, kOp, "nailButtons"))
      if (auto* o = entry(*ref, "nailButtons", static_cast<size_t>(nail - 1))) o->setTag("nailPainted");
    if (const auto* ref = decoration::element(coloredNails, nail, kOp, "coloredNails"))
      if (auto* o = entry(*ref, "coloredNails", static_cast<size_t>(nail - 1))) o->setTag("nailPainted");
    for (const char* name : {"bgBtn", "thickBtnBtn", "handBtn", "zoomInBtn", "zoomDownBtn", "nailButton"})
      scaleNamed(world(), name, 0.0f, 0.1f, platform::Ease::OutElastic);
    scaleNamed(world(), "homeBtn", 0.5f, 1.0f, platform::Ease::OutElastic);
    scaleNamed(world(), "screenShotBtn", 0.5f, 1.0f, platform::Ease::OutElastic);
    decoration::play(awesomeSound);
    setButton(world(), "zoomInBtn", false);
    setButton(world(), "zoomDownBtn", false);
  }
}
