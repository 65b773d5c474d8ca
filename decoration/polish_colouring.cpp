// Choosing a polish bottle (arms the brush and sets the paint-dot sprite), tinting textures, and applying
// the colour (raises the colour panel and brings in the next button).
#include <string>
#include <vector>

#include "decoration/decoration_scene_script.h"
#include "decoration/scene_lookup.h"
#include "flow/game_manager.h"
#include "interaction/pixkit_button.h"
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

void missing(const char* op, const std::string& what) { platform::logError(std::string(op) + ": " + what); }

void setButton(platform::World& world, const char* name, bool on, const char* op) {
  platform::GameObject* o = decoration::findNamed(world, name, op);
  if (!o) return;
  if (auto* b = o->getComponent<PixkitButton>()) b->setEnabled(on);
  else missing(op, std::string("\"") + name + "\" has no PixkitButton");
}

platform::Image* imageOf(platform::GameObject* o, const char* op, const char* what) {
  if (!o) return nullptr;
  auto* image = o->getComponent<platform::Image>();
  if (!image) missing(op, "\"" + o->name() + "\" (" + what + ") has no Image");
  return image;
}

// Child 0 without an error line of its own (the callers name their operation).
platform::GameObject* firstChild(const platform::GameObject* o) {
  return o->childCount() > 0 ? o->children().front().get() : nullptr;
}

// The tintable texture buttons, in list order; empty entries are reported.
std::vector<platform::GameObject*> tintableButtons(const std::vector<platform::ObjectRef>& buttons, const char* op) {
  std::vector<platform::GameObject*> out;
  for (size_t i = 0; i < buttons.size(); ++i) {
    platform::GameObject* o = buttons[i].get();
    if (!o) missing(op, "textureButtons[" + std::to_string(i) + "] is empty");
    else if (o->tag() != kUntinted) out.push_back(o);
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
      missing(kPolish, "nailPolishCap is empty; no cap to close again");
    }
  }
  if (const auto* ref = decoration::element(nailPolishButtons, number, kPolish, "nailPolishButtons")) {
    if (platform::GameObject* bottle = ref->get()) {
      if (platform::GameObject* cap = firstChild(bottle)) {
        nailPolishCap = cap;
        if (auto* image = imageOf(cap, kPolish, "polish cap")) image->setEnabled(false);
      } else {
        missing(kPolish, "\"" + bottle->name() + "\" has no cap (child 0)");
      }
    } else {
      missing(kPolish, "nailPolishButtons[" + std::to_string(number - 1) + "] is empty");
    }
  }
  decoration::playCallout(decorationSceneCallouts, 7, kPolish);
  decoration::play(clickingSound);
  GameManager::Instance().nailSelectedColor = number;
  if (auto* brush = decoration::findNamed(world(), "brush_red", kPolish)) {
    if (auto* c = brush->getComponent<platform::BoxCollider>()) c->setEnabled(true);
    else missing(kPolish, "\"brush_red\" has no BoxCollider");
  }
  GameManager::Instance().paintingFlag = true;
  if (const auto* dot = decoration::element(nailsDotCollection, number, kPolish, "nailsDotCollection")) {
    if (platform::GameObject* tmpl = maskk.get()) {
      if (auto* r = tmpl->getComponent<platform::SpriteRenderer>()) r->sprite = *dot;
      else missing(kPolish, "the paint-dot template has no SpriteRenderer");
      if (auto* m = tmpl->getComponent<platform::SpriteMask>()) m->sprite = *dot;
      else missing(kPolish, "the paint-dot template has no SpriteMask");
    } else {
      missing(kPolish, "no paint-dot template (maskk) to give the dot sprite");
    }
  }
  setButton(world(), "handBtn", false, kPolish);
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
      if (platform::GameObject* o = mask->get()) {
        if (auto* r = o->getComponent<platform::SpriteRenderer>()) r->color = colour->toColor();
        else missing(kTexture, "\"" + o->name() + "\" (animalMasks) has no SpriteRenderer");
      } else {
        missing(kTexture, "animalMasks[" + std::to_string(animalMaskNumber - 1) + "] is empty");
      }
    }
  }
  if (const auto* colour = decoration::element(textureColors, colorNumber, kTexture, "textureColors"))
    for (platform::GameObject* o : tintableButtons(textureButtons, kTexture)) {
      platform::GameObject* inner = firstChild(o);
      if (!inner) {
        missing(kTexture, "\"" + o->name() + "\" (textureButtons) has no child 0");
        continue;
      }
      if (auto* image = imageOf(inner, kTexture, "texture button child 0")) image->color = colour->toColor();
    }
}

platform::Sequence decorationSceneScript::applyColorFun() {
  decoration::playCallout(decorationSceneCallouts, 5, kApply);
  decoration::play(clickingSound);
  setButton(world(), "thickBtnBtn", false, kApply);
  if (auto* panel = decoration::findNamed(world(), "colorsPanel", kApply))
    world().tweens().moveLocalY(*panel, kPanelRaised, 0.5f).ease(platform::Ease::OutElastic)
        .loop(platform::LoopType::None);
  if (auto* next = decoration::findNamed(world(), "nextBtn", kApply))
    world().tweens().scale(*next, 1, 1, 1.0f).ease(platform::Ease::OutElastic).loop(platform::LoopType::None);
  setButton(world(), "handBtn", true, kApply);
  co_await platform::WaitSeconds{1.0};

  if (decorationSceneScript* published = instance.get())
    decoration::playCallout(published->decorationSceneCallouts, 2, kApply);
  else
    missing(kApply, "no published decoration controller to play callout 2");
}
