// Choosing a polish bottle (arms the brush and sets the paint-dot sprite), tinting textures, and applying
// the colour (raises the colour panel and brings in the next button).
#include <string>
#include <vector>

#include "decoration/decoration_scene_script.h"
#include "decoration/scene_lookup.h"
#include "flow/game_manager.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/image.h"

namespace {

constexpr const char* kPolish = "nailPoslishSelected";
constexpr const char* kTexture = "texturesColorSelection";
constexpr const char* kApply = "applyColorFun";
constexpr const char* kUntinted = "withoutColorTexture";
constexpr float kPanelRaised = -275.0f;

platform::Image* imageOf(platform::GameObject* o, const char* op, const char* what) {
  return decoration::componentOf<platform::Image>(o, op, "Image", what);
}

// Child 0 without an error line of its own (the callers name their operation).
platform::GameObject* firstChild(const platform::GameObject* o) {
  return o->childCount() > 0 ? o->children().front().get() : nullptr;
}

// The tintable texture buttons, in list order; empty entries are reported.
std::vector<platform::GameObject*> tintableButtons(const std::vector<platform::ObjectRef>& buttons, const char* op) {
  std::vector<platform::GameObject*> out;
  for (size_t i = 0; i < buttons.size(); ++i) {
    platform::GameObject* o = decoration::entryObject(buttons[i], op, "textureButtons", i);
    if (o && o->tag() != kUntinted) out.push_back(o);
  }
  return out;
}

}  // namespace

void decorationSceneScript::nailPoslishSelected(int number) {
  // The previous bottle closes again, so exactly one shows open.
  if (isColorChange) {
    if (platform::GameObject* cap = nailPolishCap.get()) {
      if (auto* image = imageOf(cap, kPolish, "nailPolishCap")) image->setEnabled(true);
    } else {
      decoration::reportError(kPolish, "nailPolishCap is empty; no cap to close again");
    }
  }
  if (platform::GameObject* bottle =
          decoration::elementObject(nailPolishButtons, number, kPolish, "nailPolishButtons")) {
    if (platform::GameObject* cap = firstChild(bottle)) {
      nailPolishCap = cap;
      if (auto* image = imageOf(cap, kPolish, "polish cap")) image->setEnabled(false);
    } else {
      decoration::reportError(kPolish, "\"" + bottle->name() + "\" has no cap (child 0)");
    }
  }
  decoration::playCallout(decorationSceneCallouts, 7, kPolish);
  decoration::play(clickingSound);
  GameManager::Instance().nailSelectedColor = number;
  decoration::enableComponent<platform::BoxCollider>(decoration::findNamed(world(), "brush_red", kPolish), true,
                                                     kPolish, "BoxCollider");
  GameManager::Instance().paintingFlag = true;
  if (const auto* dot = decoration::element(nailsDotCollection, number, kPolish, "nailsDotCollection")) {
    if (platform::GameObject* tmpl = maskk.get()) {
      if (auto* r = tmpl->getComponent<platform::SpriteRenderer>()) r->sprite = *dot;
      else decoration::reportError(kPolish, "the paint-dot template has no SpriteRenderer");
      if (auto* m = tmpl->getComponent<platform::SpriteMask>()) m->sprite = *dot;
      else decoration::reportError(kPolish, "the paint-dot template has no SpriteMask");
    } else {
      decoration::reportError(kPolish, "no paint-dot template (maskk) to give the dot sprite");
    }
  }
  decoration::setButton(world(), "handBtn", false, kPolish);
  isColorChange = true;
  isDone = true;
  if (const auto* colour = decoration::element(brushColors, number, kPolish, "brushColors"))
    for (platform::GameObject* o : tintableButtons(textureButtons, kPolish))
      if (auto* image = imageOf(o, kPolish, "textureButtons")) image->color = colour->toColor();
}

void decorationSceneScript::texturesColorSelection(int colorNumber) {
  // Before any animal mask is applied there is nothing to tint but the buttons.
  if (animalMaskNumber != 0) {
    const auto* mask = decoration::element(animalMasks, animalMaskNumber, kTexture, "animalMasks");
    const auto* colour = decoration::element(textureColors, colorNumber, kTexture, "textureColors");
    if (mask && colour) {
      platform::GameObject* o =
          decoration::entryObject(*mask, kTexture, "animalMasks", static_cast<size_t>(animalMaskNumber - 1));
      if (auto* r = decoration::componentOf<platform::SpriteRenderer>(o, kTexture, "SpriteRenderer", "animalMasks"))
        r->color = colour->toColor();
    }
  }
  if (const auto* colour = decoration::element(textureColors, colorNumber, kTexture, "textureColors"))
    for (platform::GameObject* o : tintableButtons(textureButtons, kTexture)) {
      platform::GameObject* inner = firstChild(o);
      if (!inner) {
        decoration::reportError(kTexture, "\"" + o->name() + "\" (textureButtons) has no child 0");
        continue;
      }
      if (auto* image = imageOf(inner, kTexture, "texture button child 0")) image->color = colour->toColor();
    }
}

platform::Sequence decorationSceneScript::applyColorFun() {
  decoration::playCallout(decorationSceneCallouts, 5, kApply);
  decoration::play(clickingSound);
  decoration::setButton(world(), "thickBtnBtn", false, kApply);
  if (auto* panel = decoration::findNamed(world(), "colorsPanel", kApply))
    services().tweens().moveLocalY(*panel, kPanelRaised, 0.5f).ease(platform::Ease::OutElastic)
        .loop(platform::LoopType::None);
  if (auto* next = decoration::findNamed(world(), "nextBtn", kApply))
    services().tweens().scale(*next, 1, 1, 1.0f).ease(platform::Ease::OutElastic).loop(platform::LoopType::None);
  decoration::setButton(world(), "handBtn", true, kApply);
  co_await platform::WaitSeconds{1.0};

  if (decorationSceneScript* published = instance.get())
    decoration::playCallout(published->decorationSceneCallouts, 2, kApply);
  else
    decoration::reportError(kApply, "no published decoration controller to play callout 2");
}
