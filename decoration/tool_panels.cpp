// The "next" step through the tool panels: polish colours, animal masks, patterns, stickers, then back to
// the whole hand. Several presses may overlap; each run re-reads the shared stage number after its waits.
#include <array>
#include <string>
#include <vector>

#include "ads/mervane_ads.h"
#include "decoration/decoration_scene_script.h"
#include "decoration/operation.h"
#include "decoration/scene_names.h"
#include "flow/game_manager.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"

using namespace decoration;
using platform::Ease;

namespace {

// The families whose items the last panel freezes.
constexpr std::array<const char*, 3> kPanelFamilyTags = {kAnimalMaskTag, kPatternMaskTag, kStickerMaskTag};

void requestInterstitial() {
  if (auto* ads = MervaneAds::instance.get()) ads->Show_Interstatial();
}

}  // namespace

platform::Sequence decorationSceneScript::showNextGrid() {
  const Operation op{*this, "showNextGrid"};
  // Leaving a decoration panel: its items stop reacting, and the one applied last is placed for good. When
  // only other families were placed on the panel (`applied` still 0) there is nothing to tag, quietly.
  const auto leaveItems = [&](const std::vector<platform::ObjectRef>& items, const char* listName, int applied,
                              const char* tag) {
    op.forEachObject(items, listName,
                     [&](platform::GameObject& o, size_t) { op.setEnabled<platform::BoxCollider>(&o, false); });
    if (isDone) {
      if (applied != 0)
        if (auto* item = op.objectAt(items, applied, listName)) item->setTag(tag);
      isDone = false;
    }
  };

  platform::logInfo("Iteration_Number: " + std::to_string(iterationNumber));
  op.enableButton(kHandBtn);
  play(clickingSound);
  op.enableButton(kZoomInBtn);
  op.enableButton(kZoomDownBtn);

  // Polish colours -> animal masks.
  if (iterationNumber == 0) {
    op.setEnabled<platform::BoxCollider>(op.find(kBrush), false);
    op.lowerPanel(kColorsPanel);
    op.raisePanel(kAnimalPanel);
    isDone = false;
    co_await platform::WaitSeconds{1.0};
    op.callout(kCalloutNextPanel);
  }

  // Animal masks -> patterns.
  if (iterationNumber == 1) {
    op.moveTo(kSwatchBank, {kSwatchBankOut.x, {}, {}}, kSwatchBankOutTime);
    leaveItems(animalMasks, "animalMasks", animalMaskNumber, kAnimalMaskTag);
    op.lowerPanel(kAnimalPanel);
    op.raisePanel(kPatternPanel);
    co_await platform::WaitSeconds{1.0};
    op.callout(kCalloutNextPanel);
  }

  // Patterns -> stickers.
  if (iterationNumber == 2) {
    leaveItems(patternMasks, "patternMasks", patternMaskNumber, kPatternMaskTag);
    op.lowerPanel(kPatternPanel);
    op.raisePanel(kStickerPanel);
    co_await platform::WaitSeconds{1.0};
    op.callout(kCalloutNextPanel);
  }

  // Stickers: the nail is finished and the hand returns to its whole view.
  if (iterationNumber == 3) {
    platform::logInfo("COUNT = " + std::to_string(count));
    op.disableButton(kThickBtn);
    currentMaskNumber = 0;
    op.disableButton(kHandBtn);
    op.disableButton(kZoomInBtn);
    op.disableButton(kZoomDownBtn);
    iterationNumber = -1;  // the common tail brings it to 0
    ++count;
    op.scale(kNextBtn, 0, 1.0f, Ease::OutElastic);
    op.setEnabled<platform::BoxCollider>(op.find(kBrush), false);
    op.lowerPanel(kStickerPanel);
    returnHandToWholeView(op);
    co_await platform::WaitSeconds{kReopenDelay};

    reopenUnfinishedNails(op, nullptr);
    freezePlacedDecorations(op, kPanelFamilyTags);
  }

  // Common tail.
  ++iterationNumber;
  startRotateFlag = false;
  if (iterationNumber == 2 || iterationNumber == 4) requestInterstitial();
  co_await platform::WaitSeconds{0.8};
  op.playParticles(kShowerParticles);
  if (count >= kNailCount) {
    markNailPainted(op, GameManager::Instance().selectedNailNumber);
    showClosingLayout(op, kToolButtonsByPanels);
  }
}
