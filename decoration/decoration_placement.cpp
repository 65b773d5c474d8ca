// Putting decorations on the selected nail: one placement routine for the six families, told by a small
// table of what differs between them; jewellery and the background picture are simpler.
#include <string>

#include "decoration/decoration_scene_script.h"
#include "decoration/scene_lookup.h"
#include "flow/game_manager.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"

namespace {

// How the untagged and tagged items of a family are put away before the new one is shown.
enum class Hiding {
  UntaggedRendererAllColliders,  // untagged: renderer off; every item: collider off
  UntaggedOnly,                  // untagged: renderer and collider off; tagged items untouched
};

// What differs between the decoration families.
struct Family {
  const char* operation;
  const char* listName;
  const char* tag;
  bool tagOnTap;            // the item is tagged (placed for good) when tapped
  bool repeatTapCopies;     // tapping the shared currentMaskNumber again places a copy
  Hiding firstTapHiding;
  bool firstTapCopiesScale;  // the list item itself takes the nail's local scale
  bool usesCurrentMask;      // currentMaskNumber read and written
  bool swatchBank;           // animal masks bring in the texture colour swatches
};

constexpr Family kAnimalMasks{"applyAnimalMask", "animalMasks", "animalMask", false, false,
                              Hiding::UntaggedRendererAllColliders, true, false, true};
constexpr Family kPatterns{"applyPatters", "patternMasks", "patternMask", true, true,
                           Hiding::UntaggedRendererAllColliders, true, true, false};
constexpr Family kExpressions{"applyExpressions", "expressionMasks", "expressionMask", true, true,
                              Hiding::UntaggedOnly, true, true, false};
constexpr Family kStickers{"applyStickers", "stickersMasks", "stickerMask", true, true,
                           Hiding::UntaggedRendererAllColliders, true, true, false};
constexpr Family kDiamonds{"applyDiamonds", "diamondsMasks", "diamondMask", true, true, Hiding::UntaggedOnly,
                           false, true, false};
constexpr Family kTattoos{"applyTatoos", "tatoosMasks", "tatoosMask", false, false,
                          Hiding::UntaggedRendererAllColliders, true, false, false};

// The controller's run-time fields a placement writes, handed over by the operation.
struct PlacementState {
  int& familyNumber;
  int& currentMaskNumber;
  bool& isDone;
  bool& startRotateFlag;
};

void setRenderer(platform::GameObject* o, bool on, const char* operation) {
  decoration::enableComponent<platform::SpriteRenderer>(o, on, operation, "SpriteRenderer");
}
void setCollider(platform::GameObject* o, bool on, const char* operation) {
  decoration::enableComponent<platform::BoxCollider>(o, on, operation, "BoxCollider");
}

void hideFamily(const std::vector<platform::ObjectRef>& list, const Family& f, Hiding hiding) {
  for (size_t i = 0; i < list.size(); ++i) {
    platform::GameObject* o = decoration::entryObject(list[i], f.operation, f.listName, i);
    if (!o) continue;
    const bool tagged = o->tag() == f.tag;
    if (!tagged) setRenderer(o, false, f.operation);
    if (!tagged || hiding == Hiding::UntaggedRendererAllColliders) setCollider(o, false, f.operation);
  }
}

// Texture colours apply only to masks whose button is not marked "withoutColorTexture".
void moveSwatchBank(decorationSceneScript& self, int maskNumber, const Family& f) {
  platform::World& world = self.world();
  platform::GameObject* button =
      decoration::elementObject(self.textureButtons, maskNumber, f.operation, "textureButtons");
  if (!button) return;
  platform::GameObject* bank = decoration::findNamed(world, "ListBank", f.operation);
  if (!bank) return;
  if (button->tag() != "withoutColorTexture")
    world.services().tweens().start(*bank, platform::TweenKind::Position, {6.899218f, 4.912f, {}}, 1.0f);
  else
    world.services().tweens().start(*bank, platform::TweenKind::Position, {17.228f, 4.78f, {}}, 0.5f);
}

// The placement routine shared by the six families: the item itself on a first tap, a copy of it on a
// repeat tap, moved onto the selected nail.
void placeDecoration(decorationSceneScript& self, const std::vector<platform::ObjectRef>& list, const Family& f,
                     int maskNumber, PlacementState state) {
  platform::World& world = self.world();
  decoration::setButton(world, "handBtn", false, f.operation);
  if (f.swatchBank) moveSwatchBank(self, maskNumber, f);

  platform::GameObject* chosen = decoration::elementObject(list, maskNumber, f.operation, f.listName);
  if (chosen && f.tagOnTap) chosen->setTag(f.tag);

  const int selectedNail = GameManager::Instance().selectedNailNumber;
  platform::GameObject* nail = decoration::elementObject(self.coloredNails, selectedNail, f.operation, "coloredNails");

  platform::GameObject* placed = nullptr;
  if (f.repeatTapCopies && maskNumber == state.currentMaskNumber) {
    if (chosen) {
      placed = world.instantiate(*chosen);
      if (placed)
        if (auto* hand = decoration::findNamed(world, "zoomed_Object", f.operation)) placed->setParent(hand, true);
    }
    decoration::playCallout(self.decorationSceneCallouts, 4, f.operation);
    decoration::play(self.clickingSound);
    state.isDone = true;
    state.familyNumber = maskNumber;
    state.startRotateFlag = true;
    if (placed) self.objectToBeRotated = placed;
    hideFamily(list, f, Hiding::UntaggedOnly);
    if (placed) {
      setRenderer(placed, true, f.operation);
      setCollider(placed, true, f.operation);
      if (nail) {
        placed->setLocalPosition(nail->localPosition());
        placed->setLocalScale(nail->localScale());
      }
    }
  } else {
    placed = chosen;
    decoration::playCallout(self.decorationSceneCallouts, 4, f.operation);
    decoration::play(self.clickingSound);
    state.isDone = true;
    state.familyNumber = maskNumber;
    state.startRotateFlag = true;
    if (placed) self.objectToBeRotated = placed;
    hideFamily(list, f, f.firstTapHiding);
    if (placed) {
      setRenderer(placed, true, f.operation);
      setCollider(placed, true, f.operation);
      if (nail) {
        placed->setLocalPosition(nail->localPosition());
        if (f.firstTapCopiesScale) placed->setLocalScale(nail->localScale());
      }
    }
  }
  if (placed && nail) placed->setLocalEulerAngles(nail->localEulerAngles());
  if (f.usesCurrentMask) state.currentMaskNumber = maskNumber;
}

}  // namespace

void decorationSceneScript::applyAnimalMask(int maskNumber) {
  placeDecoration(*this, animalMasks, kAnimalMasks, maskNumber,
                  {animalMaskNumber, currentMaskNumber, isDone, startRotateFlag});
}

void decorationSceneScript::applyPatters(int maskNumber) {
  placeDecoration(*this, patternMasks, kPatterns, maskNumber,
                  {patternMaskNumber, currentMaskNumber, isDone, startRotateFlag});
}

void decorationSceneScript::applyExpressions(int maskNumber) {
  placeDecoration(*this, expressionMasks, kExpressions, maskNumber,
                  {expressionMaskNumber, currentMaskNumber, isDone, startRotateFlag});
}

void decorationSceneScript::applyStickers(int maskNumber) {
  placeDecoration(*this, stickersMasks, kStickers, maskNumber,
                  {stickerMaskNumber, currentMaskNumber, isDone, startRotateFlag});
}

void decorationSceneScript::applyDiamonds(int maskNumber) {
  placeDecoration(*this, diamondsMasks, kDiamonds, maskNumber,
                  {diamondMaskNumber, currentMaskNumber, isDone, startRotateFlag});
}

void decorationSceneScript::applyTatoos(int maskNumber) {
  placeDecoration(*this, tatoosMasks, kTattoos, maskNumber,
                  {tatoosMaskNumber, currentMaskNumber, isDone, startRotateFlag});
}

void decorationSceneScript::applyJewelery(int maskNumber) {
  constexpr const char* kOp = "applyJewelery";
  decoration::play(clickingSound);
  for (size_t i = 0; i < jewelery.size(); ++i)
    setRenderer(decoration::entryObject(jewelery[i], kOp, "jewelery", i), false, kOp);
  setRenderer(decoration::elementObject(jewelery, maskNumber, kOp, "jewelery"), true, kOp);
  if (auto* p = decoration::componentOf<platform::ParticleSystem>(decoration::findNamed(world(), "afterShower_P", kOp),
                                                                  kOp, "ParticleSystem"))
    p->play();
}

void decorationSceneScript::bgChangeFun() {
  constexpr const char* kOp = "bgChangeFun";
  decoration::play(clickingSound);
  if (bgIndex >= 0 && static_cast<size_t>(bgIndex) < backGrounds.size()) {
    if (auto* r = decoration::componentOf<platform::SpriteRenderer>(decoration::findNamed(world(), "bg", kOp), kOp,
                                                                    "SpriteRenderer"))
      r->sprite = backGrounds[static_cast<size_t>(bgIndex)];
  } else {
    platform::logError(std::string(kOp) + ": backGrounds has no picture " + std::to_string(bgIndex) + " (it has " +
                       std::to_string(backGrounds.size()) + ")");
  }
  ++bgIndex;
  if (bgIndex >= static_cast<int>(backGrounds.size())) bgIndex = 0;
}
