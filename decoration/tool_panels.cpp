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

void setButton(platform::World& world, const char* name, bool on) { decoration::setButton(world, name, on, kOp); }

void setCollider(platform::GameObject* o, bool on) {
  decoration::enableComponent<platform::BoxCollider>(o, on, kOp, "BoxCollider");
}

void setNamedCollider(platform::World& world, const char* name, bool on) {
  setCollider(decoration::findNamed(world, name, kOp), on);
}

// Panels slide on their local y only, linearly.
void movePanel(platform::World& world, const char* name, float localY) {
  if (auto* o = decoration::findNamed(world, name, kOp)) world.services().tweens().moveLocalY(*o, localY, kPanelTime);
}

void scaleNamed(platform::World& world, const char* name, float s, float seconds, platform::Ease ease) {
  decoration::scaleNamed(world, name, s, seconds, ease, kOp);
}

void playParticles(platform::GameObject* o) {
  if (auto* p = decoration::componentOf<platform::ParticleSystem>(o, kOp, "ParticleSystem")) p->play();
}

void disableAllColliders(const std::vector<platform::ObjectRef>& list, const char* listName) {
  for (size_t i = 0; i < list.size(); ++i) setCollider(decoration::entryObject(list[i], kOp, listName, i), false);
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
    if (auto* bank = decoration::findNamed(world(), "ListBank", kOp)) services().tweens().moveX(*bank, 17.228f, 0.5f);
    disableAllColliders(animalMasks, "animalMasks");
    if (isDone) {
      if (auto* mask = decoration::elementObject(animalMasks, animalMaskNumber, kOp, "animalMasks"))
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
      if (auto* pattern = decoration::elementObject(patternMasks, patternMaskNumber, kOp, "patternMasks"))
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
      auto& tweens = services().tweens();
      tweens.start(*hand, platform::TweenKind::Position, {0.0f, 0.0f, {}}, 1.0f);
      tweens.scale(*hand, 1.0f, 1.0f, 1.0f);
      tweens.rotateZ(*hand, 0.0f, 1.0f);
    }
    co_await platform::WaitSeconds{1.1};

    for (size_t i = 0; i < nailButtons.size(); ++i) {
      auto* nail = decoration::entryObject(nailButtons[i], kOp, "nailButtons", i);
      if (!nail || nail->name() == "item") continue;
      decoration::enableComponent<PixkitButton>(nail, true, kOp, "PixkitButton");
    }
    for (size_t i = 0; i < IndicatorLists.size(); ++i) {
      auto* indicator = decoration::entryObject(IndicatorLists[i], kOp, "IndicatorLists", i);
      if (indicator && indicator->name() != "item") indicator->setActive(true);
    }
    for (size_t i = 0; i < IndicatorParticles.size(); ++i) {
      auto* particles = decoration::entryObject(IndicatorParticles[i], kOp, "IndicatorParticles", i);
      if (particles && particles->name() != "item") IndicatorParticles[i]->play();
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
    if (auto* o = decoration::elementObject(nailButtons, nail, kOp, "nailButtons")) o->setTag("nailPainted");
    if (auto* o = decoration::elementObject(coloredNails, nail, kOp, "coloredNails")) o->setTag("nailPainted");
    for (const char* name : {"bgBtn", "thickBtnBtn", "handBtn", "zoomInBtn", "zoomDownBtn", "nailButton"})
      scaleNamed(world(), name, 0.0f, 0.1f, platform::Ease::OutElastic);
    scaleNamed(world(), "homeBtn", 0.5f, 1.0f, platform::Ease::OutElastic);
    scaleNamed(world(), "screenShotBtn", 0.5f, 1.0f, platform::Ease::OutElastic);
    decoration::play(awesomeSound);
    setButton(world(), "zoomInBtn", false);
    setButton(world(), "zoomDownBtn", false);
  }
}
