// Choosing a polish bottle (arms the brush, colours its tip and sets the paint-dot sprite), tinting textures,
// and applying the colour (raises the colour panel and brings in the next button).
#include <string>
#include <vector>

#include "decoration/decoration_scene_script.h"
#include "decoration/operation.h"
#include "decoration/scene_names.h"
#include "flow/game_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

using namespace decoration;
using platform::Ease;

namespace {

// Child 0 without an error line of its own (the callers word theirs).
platform::GameObject* firstChild(const platform::GameObject& o) {
  return o.childCount() > 0 ? o.children().front().get() : nullptr;
}

// The tintable texture buttons, in list order.
std::vector<platform::GameObject*> tintableButtons(const Operation& op,
                                                   const std::vector<platform::ObjectRef>& buttons) {
  std::vector<platform::GameObject*> out;
  op.forEachObject(buttons, "textureButtons", [&](platform::GameObject& o, size_t) {
    if (o.tag() != kUntintedTag) out.push_back(&o);
  });
  return out;
}

}  // namespace

void decorationSceneScript::nailPoslishSelected(int number) {
  const Operation op{*this, "nailPoslishSelected"};
  // The previous bottle closes again, so exactly one shows open.
  if (isColorChange) {
    if (platform::GameObject* cap = nailPolishCap.get())
      op.setEnabled<platform::Image>(cap, true, "nailPolishCap");
    else
      op.fail("nailPolishCap is empty; no cap to close again");
  }
  if (platform::GameObject* bottle = op.objectAt(nailPolishButtons, number, "nailPolishButtons")) {
    if (platform::GameObject* cap = firstChild(*bottle)) {
      nailPolishCap = cap;
      op.setEnabled<platform::Image>(cap, false, "polish cap");
    } else {
      op.fail("\"" + bottle->name() + "\" has no cap (child 0)");
    }
  }
  op.callout(kCalloutPolishChosen);
  play(clickingSound);
  GameManager::Instance().nailSelectedColor = number;
  op.setEnabled<platform::BoxCollider>(op.find(kBrush), true);
  GameManager::Instance().paintingFlag = true;
  if (const auto* dot = op.at(nailsDotCollection, number, "nailsDotCollection")) {
    if (platform::GameObject* tmpl = maskk.get()) {
      if (auto* r = tmpl->getComponent<platform::SpriteRenderer>())
        r->sprite = *dot;
      else
        op.fail("the paint-dot template has no SpriteRenderer");
      if (auto* m = tmpl->getComponent<platform::SpriteMask>())
        m->sprite = *dot;
      else
        op.fail("the paint-dot template has no SpriteMask");
    } else {
      op.fail("no paint-dot template (maskk) to give the dot sprite");
    }
  }
  op.disableButton(kHandBtn);
  isColorChange = true;
  isDone = true;
  if (const auto* colour = op.at(brushColors, number, "brushColors")) {
    for (platform::GameObject* o : tintableButtons(op, textureButtons))
      if (auto* image = op.component<platform::Image>(o, "textureButtons")) image->color = colour->toColor();
    // The brush's tip shows the polish it carries.
    if (platform::GameObject* brush = op.find(kBrush)) {
      if (platform::GameObject* tip = brush->findChild(kBrushTip)) {
        if (auto* r = op.component<platform::SpriteRenderer>(tip, "brush tip")) r->color = colour->toColor();
      } else {
        op.fail(std::string("\"") + kBrush + "\" has no child \"" + kBrushTip + "\" to show the polish");
      }
    }
  }
}

void decorationSceneScript::texturesColorSelection(int colorNumber) {
  const Operation op{*this, "texturesColorSelection"};
  // Before any animal mask is applied there is nothing to tint but the buttons.
  if (animalMaskNumber != 0) {
    const auto* mask = op.at(animalMasks, animalMaskNumber, "animalMasks");
    const auto* colour = op.at(textureColors, colorNumber, "textureColors");
    if (mask && colour) {
      platform::GameObject* o = op.entry(*mask, "animalMasks", static_cast<size_t>(animalMaskNumber - 1));
      if (auto* r = op.component<platform::SpriteRenderer>(o, "animalMasks")) r->color = colour->toColor();
    }
  }
  if (const auto* colour = op.at(textureColors, colorNumber, "textureColors"))
    for (platform::GameObject* o : tintableButtons(op, textureButtons)) {
      platform::GameObject* inner = firstChild(*o);
      if (!inner) {
        op.fail("\"" + o->name() + "\" (textureButtons) has no child 0");
        continue;
      }
      if (auto* image = op.component<platform::Image>(inner, "texture button child 0"))
        image->color = colour->toColor();
    }
}

platform::Sequence decorationSceneScript::applyColorFun() {
  const Operation op{*this, "applyColorFun"};
  op.callout(kCalloutColourApplied);
  play(clickingSound);
  op.disableButton(kThickBtn);
  op.raisePanel(kColorsPanel, Ease::OutElastic);
  op.scale(kNextBtn, 1, 1.0f, Ease::OutElastic);
  op.enableButton(kHandBtn);
  co_await platform::WaitSeconds{1.0};

  // The voice is the published controller's, which a newer scene may have replaced.
  if (decorationSceneScript* published = instance.get())
    Operation{*published, op.name()}.callout(kCalloutColourSettled);
  else
    op.fail("no published decoration controller to play callout 2");
}
