// The hand button: finish the zoomed nail, freeze its decorations, put the tools away, undo the zoom and,
// a moment later, make the nails not yet chosen pressable again; after the fifth nail, the closing layout.
// The steps the last tool panel takes on its own way back to the whole hand live here as well.
#include <array>
#include <string>

#include "decoration/decoration_scene_script.h"
#include "decoration/operation.h"
#include "decoration/scene_names.h"
#include "flow/game_manager.h"
#include "interaction/pixkit_button.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_mask.h"
#include "platform/scene/world.h"

using namespace decoration;
using platform::Ease;

namespace {

constexpr std::array<const char*, 6> kEveryFamilyTag = {kAnimalMaskTag,  kPatternMaskTag, kExpressionMaskTag,
                                                        kStickerMaskTag, kDiamondMaskTag, kTattooMaskTag};
constexpr platform::Vec3 kBrushRest{4.32f, 0.62f, 0};

bool notTaken(const platform::GameObject& o) { return o.name() != kTakenName; }

}  // namespace

platform::Sequence decorationSceneScript::resetPositionFun() {
  const Operation op{*this, "resetPositionFun"};
  const int nail = GameManager::Instance().selectedNailNumber;
  if (nail < 1 || nail > kNailCount) co_return;  // no nail chosen yet

  markNailPainted(op, nail);
  platform::logInfo("COUNT = " + std::to_string(count));
  count = count + 1;
  op.disableButton(kThickBtn);
  currentMaskNumber = 0;
  freezePlacedDecorations(op, kEveryFamilyTag);
  play(clickingSound);
  if (isDone) {
    // The coloured layer takes the whole-nail colour of the polish. A decoration placed before any polish
    // was chosen (polish 0) is everyday play: the layer keeps its mask sprite, quietly.
    const int polish = GameManager::Instance().nailSelectedColor;
    if (polish != 0)
      if (const auto* colour = op.at(nailsCollection, polish, "nailsCollection"))
        if (auto* m =
                op.component<platform::SpriteMask>(op.objectAt(coloredNails, nail, "coloredNails"), "coloredNails"))
          m->sprite = *colour;
    isDone = false;
  }
  startRotateFlag = false;
  op.disableButton(kHandBtn);
  iterationNumber = 0;
  op.scale(kNextBtn, 0, 0.5f, Ease::OutElastic);
  op.disableButton(kZoomInBtn);
  op.disableButton(kZoomDownBtn);
  for (const char* panel : {kColorsPanel, kAnimalPanel, kPatternPanel, kStickerPanel}) op.lowerPanel(panel);
  op.setEnabled<platform::BoxCollider>(op.find(kBrush), true);
  returnHandToWholeView(op);
  GameManager::Instance().paintingFlag = false;
  if (auto* brush = op.find(kBrush)) brush->setLocalPosition(kBrushRest);
  co_await platform::WaitSeconds{kReopenDelay};

  reopenUnfinishedNails(op, "nailButtons");
  if (count >= kNailCount) showClosingLayout(op, kToolButtonsByHand);
  op.playParticles(kSparkleParticles);
}

void decorationSceneScript::markNailPainted(const Operation& op, int nail) {
  if (auto* o = op.objectAt(nailButtons, nail, "nailButtons")) o->setTag(kPaintedTag);
  if (auto* o = op.objectAt(coloredNails, nail, "coloredNails")) o->setTag(kPaintedTag);
}

void decorationSceneScript::returnHandToWholeView(const Operation& op) {
  if (auto* hand = op.find(kHand)) {
    auto& tweens = op.tweens();
    tweens.start(*hand, platform::TweenKind::Position, {0.0f, 0.0f, {}}, kZoomTime);
    tweens.scale(*hand, 1, 1, kZoomTime);
    tweens.rotateZ(*hand, 0, kZoomTime);
  }
}

void decorationSceneScript::freezePlacedDecorations(const Operation& op, std::span<const char* const> familyTags) {
  // Placed decorations can no longer be dragged or pressed.
  for (const char* tag : familyTags)
    for (platform::GameObject* o : world().findAllWithTag(tag)) op.setEnabled<platform::BoxCollider>(o, false);
}

void decorationSceneScript::reopenUnfinishedNails(const Operation& op, const char* buttonContext) {
  op.forEachObject(nailButtons, "nailButtons", [&](platform::GameObject& o, size_t) {
    if (notTaken(o)) op.setEnabled<PixkitButton>(&o, true, buttonContext);
  });
  op.forEachObject(IndicatorLists, "IndicatorLists", [](platform::GameObject& o, size_t) {
    if (notTaken(o)) o.setActive(true);
  });
  op.forEachObject(IndicatorParticles, "IndicatorParticles", [this](platform::GameObject& o, size_t i) {
    if (notTaken(o)) IndicatorParticles[i]->play();
  });
}

void decorationSceneScript::showClosingLayout(const Operation& op, std::span<const char* const> toolButtons) {
  for (const char* button : toolButtons) op.scale(button, 0, 0.1f, Ease::OutElastic);
  for (const char* button : {kHomeBtn, kScreenShotBtn, kNextCustomerBtn})
    op.scale(button, 0.5f, 1.0f, Ease::OutElastic);
  play(awesomeSound);
  op.disableButton(kZoomInBtn);
  op.disableButton(kZoomDownBtn);
}
