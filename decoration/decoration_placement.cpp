// Putting decorations on the selected nail: one placement routine for the six families, told by a small
// table of what differs between them; jewellery and the background picture are simpler.
#include <string>
#include <vector>

#include "decoration/decoration_scene_script.h"
#include "decoration/operation.h"
#include "decoration/scene_names.h"
#include "flow/game_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"

using namespace decoration;

namespace decoration {

// How the untagged and tagged items of a family are put away before the new one is shown.
enum class Hiding {
  UntaggedRendererAllColliders,  // untagged: renderer off; every item: collider off
  UntaggedOnly,                  // untagged: renderer and collider off; tagged items untouched
};

// What differs between the decoration families.
struct Family {
  // Passed to Operation when placeDecoration starts; in each table below it is spelled like the
  // handler that uses the table.
  const char* operation;
  const char* listName;
  // Both the tag given on a tap, when tagOnTap is set, and the mark hideFamily looks for to tell
  // placed items from the rest.
  const char* tag;
  bool tagOnTap;         // the item is tagged (placed for good) when tapped
  bool repeatTapCopies;  // tapping the shared currentMaskNumber again places a copy
  Hiding firstTapHiding;
  // Concerns the first tap only: a copy takes the nail's scale whatever this says.
  bool firstTapCopiesScale;  // the list item itself takes the nail's local scale
  // When false, a tap leaves the shared number as it was, so pattern 2, an animal mask and pattern
  // 2 again still counts as a repeat tap and places a copy.
  bool usesCurrentMask;      // currentMaskNumber read and written
  bool swatchBank;           // animal masks bring in the texture colour swatches
};

}  // namespace decoration

namespace {

// Nothing is tagged on a tap, so placing another animal mask hides the one before unless it got
// its tag elsewhere.
constexpr Family kAnimalMasks{.operation = "applyAnimalMask",
                              .listName = "animalMasks",
                              .tag = kAnimalMaskTag,
                              .tagOnTap = false,
                              .repeatTapCopies = false,
                              .firstTapHiding = Hiding::UntaggedRendererAllColliders,
                              .firstTapCopiesScale = true,
                              .usesCurrentMask = false,
                              .swatchBank = true};
constexpr Family kPatterns{.operation = "applyPatters",
                           .listName = "patternMasks",
                           .tag = kPatternMaskTag,
                           .tagOnTap = true,
                           .repeatTapCopies = true,
                           .firstTapHiding = Hiding::UntaggedRendererAllColliders,
                           .firstTapCopiesScale = true,
                           .usesCurrentMask = true,
                           .swatchBank = false};
// UntaggedOnly lets expressions that are already placed keep their colliders when another is
// chosen.
constexpr Family kExpressions{.operation = "applyExpressions",
                              .listName = "expressionMasks",
                              .tag = kExpressionMaskTag,
                              .tagOnTap = true,
                              .repeatTapCopies = true,
                              .firstTapHiding = Hiding::UntaggedOnly,
                              .firstTapCopiesScale = true,
                              .usesCurrentMask = true,
                              .swatchBank = false};
constexpr Family kStickers{.operation = "applyStickers",
                           .listName = "stickersMasks",
                           .tag = kStickerMaskTag,
                           .tagOnTap = true,
                           .repeatTapCopies = true,
                           .firstTapHiding = Hiding::UntaggedRendererAllColliders,
                           .firstTapCopiesScale = true,
                           .usesCurrentMask = true,
                           .swatchBank = false};
// The one family whose list item keeps its own scale on the first tap; a repeat tap's copy still
// gets the nail's scale.
constexpr Family kDiamonds{.operation = "applyDiamonds",
                           .listName = "diamondsMasks",
                           .tag = kDiamondMaskTag,
                           .tagOnTap = true,
                           .repeatTapCopies = true,
                           .firstTapHiding = Hiding::UntaggedOnly,
                           .firstTapCopiesScale = false,
                           .usesCurrentMask = true,
                           .swatchBank = false};
constexpr Family kTattoos{.operation = "applyTatoos",
                          .listName = "tatoosMasks",
                          .tag = kTattooMaskTag,
                          .tagOnTap = false,
                          .repeatTapCopies = false,
                          .firstTapHiding = Hiding::UntaggedRendererAllColliders,
                          .firstTapCopiesScale = true,
                          .usesCurrentMask = false,
                          .swatchBank = false};

void showItem(const Operation& op, platform::GameObject* item) {
  op.setEnabled<platform::SpriteRenderer>(item, true);
  op.setEnabled<platform::BoxCollider>(item, true);
}

// Walks the whole list, the newly chosen item included, so the caller must show that item
// afterwards.
void hideFamily(const Operation& op, const std::vector<platform::ObjectRef>& items, const Family& f, Hiding hiding) {
  op.forEachObject(items, f.listName, [&](platform::GameObject& o, size_t) {
    const bool tagged = o.tag() == f.tag;
    // A tagged item keeps its renderer in both modes, which is what leaves earlier decorations
    // visible on the nails.
    if (!tagged) op.setEnabled<platform::SpriteRenderer>(&o, false);
    // With UntaggedRendererAllColliders a tagged item loses its collider and stays visible; with
    // UntaggedOnly it is skipped altogether.
    if (!tagged || hiding == Hiding::UntaggedRendererAllColliders) op.setEnabled<platform::BoxCollider>(&o, false);
  });
}

// Texture colours apply only to masks whose button is not marked untinted.
void moveSwatchBank(const Operation& op, const std::vector<platform::ObjectRef>& textureButtons, int maskNumber) {
  platform::GameObject* button = op.objectAt(textureButtons, maskNumber, "textureButtons");
  // Without a button for this mask there is no tag to decide by, so the bank stays where it is.
  if (!button) return;
  if (button->tag() != kUntintedTag)
    op.moveTo(kSwatchBank, {kSwatchBankIn.x, kSwatchBankIn.y, {}}, kSwatchBankInTime);
  else
    op.moveTo(kSwatchBank, {kSwatchBankOut.x, kSwatchBankOut.y, {}}, kSwatchBankOutTime);
}

}  // namespace

// The item itself on a first tap, a copy of it on a repeat tap, moved onto the selected nail.
void decorationSceneScript::placeDecoration(const std::vector<platform::ObjectRef>& items, const Family& f,
                                            int& familyNumber, int itemNumber) {
  const Operation op{*this, f.operation};
  op.disableButton(kHandBtn);
  if (f.swatchBank) moveSwatchBank(op, textureButtons, itemNumber);

  platform::GameObject* chosen = op.objectAt(items, itemNumber, f.listName);
  // Tagged before hideFamily runs, so the chosen item already counts as placed there. On a repeat
  // tap this is what keeps the original visible beside its copy.
  if (chosen && f.tagOnTap) chosen->setTag(f.tag);
  platform::GameObject* nail = op.objectAt(coloredNails, GameManager::Instance().selectedNailNumber, "coloredNails");

  // Must be read before currentMaskNumber is overwritten at the end. With the number at 1, tapping
  // pattern 3 moves the list item itself and stores 3; tapping 3 again finds them equal and places
  // a copy.
  const bool copy = f.repeatTapCopies && itemNumber == currentMaskNumber;
  platform::GameObject* placed = chosen;
  if (copy) {
    // The copy is not added to items, so the hiding pass below does not touch it. If there is no
    // chosen item, placed becomes null and the steps that need it are skipped.
    placed = chosen ? world().instantiate(*chosen) : nullptr;
    if (placed)
      if (auto* hand = op.find(kHand)) placed->setParent(hand, true);
  }
  op.callout(kCalloutPlaced);
  play(clickingSound);
  isDone = true;
  // A reference to the calling handler's own member, so each family remembers its last number
  // apart from the shared currentMaskNumber.
  familyNumber = itemNumber;
  startRotateFlag = true;
  // When nothing could be placed, the previous rotation target is kept rather than replaced by
  // null.
  if (placed) objectToBeRotated = placed;
  // Hiding has to come before showItem: an untagged choice, such as an animal mask, is switched
  // off here with its family and would stay invisible in the other order. A copy always uses
  // UntaggedOnly, so the tagged original keeps its collider too.
  hideFamily(op, items, f, copy ? Hiding::UntaggedOnly : f.firstTapHiding);
  if (placed) {
    showItem(op, placed);
    // With no selected nail found, the item is still shown, at the place, scale and angle it
    // already had.
    if (nail) {
      // These are local values, taken over unconverted, so a copy has to be under its final parent
      // before they are set.
      placed->setLocalPosition(nail->localPosition());
      if (copy || f.firstTapCopiesScale) placed->setLocalScale(nail->localScale());
      placed->setLocalEulerAngles(nail->localEulerAngles());
    }
  }
  if (f.usesCurrentMask) currentMaskNumber = itemNumber;
}

// This handler and the five after it differ only in the list, the table and the member that
// receives the number; the behaviour is all in placeDecoration.
void decorationSceneScript::applyAnimalMask(int maskNumber) {
  placeDecoration(animalMasks, kAnimalMasks, animalMaskNumber, maskNumber);
}

void decorationSceneScript::applyPatters(int maskNumber) {
  placeDecoration(patternMasks, kPatterns, patternMaskNumber, maskNumber);
}

void decorationSceneScript::applyExpressions(int maskNumber) {
  placeDecoration(expressionMasks, kExpressions, expressionMaskNumber, maskNumber);
}

void decorationSceneScript::applyStickers(int maskNumber) {
  placeDecoration(stickersMasks, kStickers, stickerMaskNumber, maskNumber);
}

void decorationSceneScript::applyDiamonds(int maskNumber) {
  placeDecoration(diamondsMasks, kDiamonds, diamondMaskNumber, maskNumber);
}

void decorationSceneScript::applyTatoos(int maskNumber) {
  placeDecoration(tatoosMasks, kTattoos, tatoosMaskNumber, maskNumber);
}

void decorationSceneScript::applyJewelery(int maskNumber) {
  const Operation op{*this, "applyJewelery"};
  play(clickingSound);
  // The chosen piece is in this list as well, so all renderers go off before its own goes on. No
  // tags or copies are involved, so one piece shows at a time.
  op.forEachObject(jewelery, "jewelery",
                   [&](platform::GameObject& o, size_t) { op.setEnabled<platform::SpriteRenderer>(&o, false); });
  op.setEnabled<platform::SpriteRenderer>(op.objectAt(jewelery, maskNumber, "jewelery"), true);
  op.playParticles(kShowerParticles);
}

// With three pictures and bgIndex at 0, three presses show 0, 1 and 2; the fourth shows the camera
// if it is allowed, and the fifth shows 0 again. If it is not allowed, the fourth press shows 0 at
// once.
void decorationSceneScript::bgChangeFun() {
  const Operation op{*this, "bgChangeFun"};
  play(clickingSound);
  // After the last picture comes the live camera, if a grown-up allows it; any press takes it away again.
  if (cameraBackgroundDue()) {
    // Cleared so that the next press goes on to a picture. bgIndex is left alone on this path and
    // already points at the first one.
    cameraNext_ = false;
    showCameraBackground();
    return;
  }
  cameraNext_ = false;
  hideCameraBackground();
  if (bgIndex >= 0 && static_cast<size_t>(bgIndex) < backGrounds.size()) {
    if (auto* r = op.component<platform::SpriteRenderer>(op.find(kBackground)))
      r->sprite = backGrounds[static_cast<size_t>(bgIndex)];
  } else {
    // An empty list or an index out of range leaves the current picture up; the index still moves
    // on below.
    op.fail("backGrounds has no picture " + std::to_string(bgIndex) + " (it has " + std::to_string(backGrounds.size()) +
            ")");
  }
  ++bgIndex;
  // The size is cast to int so that a negative index compares as negative instead of turning into
  // a huge unsigned number.
  if (bgIndex >= static_cast<int>(backGrounds.size())) {
    bgIndex = 0;
    cameraNext_ = true;
  }
}
