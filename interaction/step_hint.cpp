/*
 * Watches for idleness and animates one hint sprite at a time. Each frame update first refreshes
 * painted_ through trackPainting, then asks dueStep which step applies; a touch or a change of
 * step hides the hint and restarts the idle clock. Once the clock reaches idleSeconds, show
 * switches the sprite on and animate moves it from then on. The rest poses saved in start are the
 * base of each movement and what hide puts back, so repeated showings do not drift.
 */
#include "interaction/step_hint.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "decoration/decoration_scene_script.h"
#include "flow/game_manager.h"
#include "interaction/pixkit_button.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace {

// A control counts as there for the child when it responds and has not been shrunk away.
bool responds(const platform::ObjectRef& ref) {
  const platform::GameObject* o = ref.get();
  // The absolute value lets a mirrored control, with a negative x scale, count by its size.
  if (!o || !o->activeInHierarchy() || std::abs(o->localScale().x) < 0.25f) return false;
  const auto* button = o->getComponent<PixkitButton>();
  return button && button->enabled();
}

// 0 at t = 0, 1 half a period later, back to 0 after a whole one.
float wave(double t, double period) { return float(0.5 - 0.5 * std::cos(2 * std::numbers::pi * t / period)); }

void setAlpha(platform::GameObject& o, float alpha) {
  if (auto* r = o.getComponent<platform::SpriteRenderer>()) r->color.a = alpha;
}

}  // namespace

const char* StepHint::stepName(Step step) {
  switch (step) {
    case Step::Tick:
      return "tick";
    case Step::Paint:
      return "paint";
    case Step::Next:
      return "next";
    case Step::None:
      break;
  }
  return "none";
}

platform::GameObject* StepHint::hintFor(Step step) const {
  switch (step) {
    case Step::Tick:
      return tickHint.get();
    case Step::Paint:
      return paintHint.get();
    case Step::Next:
      return nextHint.get();
    case Step::None:
      break;
  }
  return nullptr;
}

StepHint::Rest& StepHint::restOf(Step step) {
  // None falls through to the next arrow's pose, so callers first check that hintFor gave them an
  // object.
  return step == Step::Tick ? tickRest_ : step == Step::Paint ? paintRest_ : nextRest_;
}

void StepHint::start() {
  for (Step step : {Step::Tick, Step::Paint, Step::Next}) {
    platform::GameObject* hint = hintFor(step);
    if (!hint) continue;
    restOf(step) = {hint->localPosition(), hint->localScale()};
    // Only the renderer goes off; the object itself is left as it is.
    if (auto* r = hint->getComponent<platform::SpriteRenderer>()) r->setEnabled(false);
  }
  idleFrom_ = services().time();
}

// The order of the tests is the priority: a responding tick hides the other two steps, and
// painting comes before the next arrow. Without a controller or game state nothing is due.
StepHint::Step StepHint::dueStep() const {
  const decorationSceneScript* controller = decorationSceneScript::instance.get();
  const GameManager* state = GameManager::instance;
  if (!controller || !state) return Step::None;
  if (responds(tickButton)) return Step::Tick;
  const int nail = state->selectedNailNumber;
  // Nails count from 1, so 0 means none chosen and nail 3 uses maskColliders[2].
  const bool nailChosen = nail >= 1 && nail <= int(controller->maskColliders.size());
  if (state->paintingFlag && nailChosen && controller->panelStage() == 0 && !painted_) return Step::Paint;
  if (responds(nextButton) && controller->hasUncommittedWork()) return Step::Next;
  return Step::None;
}

bool StepHint::touchedThisFrame() const {
  const platform::Input& input = services().input();
  if (input.pointerPressedThisFrame() || input.pointerHeld()) return true;
  for (const platform::Touch& t : input.touches())
    if (t.phase != platform::TouchPhase::Ended && t.phase != platform::TouchPhase::Canceled) return true;
  return false;
}

// painted_ latches: one frame with the nail's collider active sets it, and it stays set until
// painting starts again or the polish or nail changes.
void StepHint::trackPainting() {
  const decorationSceneScript* controller = decorationSceneScript::instance.get();
  const GameManager* state = GameManager::instance;
  if (!controller || !state) return;
  const bool painting = state->paintingFlag;
  const int nail = state->selectedNailNumber, polish = state->nailSelectedColor;
  // A fresh polish (or nail) starts with nothing painted in it.
  if (painting && (!wasPainting_ || polish != polishSeen_ || nail != nailSeen_)) painted_ = false;
  wasPainting_ = painting;
  polishSeen_ = polish;
  nailSeen_ = nail;
  if (!painting || nail < 1 || nail > int(controller->maskColliders.size())) return;
  // The brush opens the nail's paint contact while it is dragged.
  const platform::GameObject* contact = controller->maskColliders[size_t(nail - 1)].get();
  const auto* box = contact ? contact->getComponent<platform::BoxCollider>() : nullptr;
  if (box && box->isActiveAndEnabled()) painted_ = true;
}

void StepHint::show(Step step) {
  platform::GameObject* hint = hintFor(step);
  if (!hint) return;
  if (auto* r = hint->getComponent<platform::SpriteRenderer>()) r->setEnabled(true);
  shown_ = step;
  shownFrom_ = services().time();
  // Time 0 gives an alpha of 0, so the sprite does not flash at full strength before its fade-in.
  animate(0);
}

void StepHint::hide() {
  // With nothing showing, hintFor returns null and this does nothing, so hide can be called at any
  // time.
  if (platform::GameObject* hint = hintFor(shown_)) {
    if (auto* r = hint->getComponent<platform::SpriteRenderer>()) r->setEnabled(false);
    const Rest& rest = restOf(shown_);
    hint->setLocalPosition(rest.position);
    hint->setLocalScale(rest.scale);
  }
  shown_ = Step::None;
}

void StepHint::animate(double t) {
  platform::GameObject* hint = hintFor(shown_);
  if (!hint) return;
  const Rest& rest = restOf(shown_);
  // Rises from 0 to 1 over 0.3 s and stays there; at 0.15 s it is 0.5.
  const float fadeIn = float(std::min(1.0, t / 0.3));
  switch (shown_) {
    case Step::Tick: {
      // Pokes along the way the hand points (its art points up; the object is turned towards the tick).
      const float a = hint->localEulerAngles().z * std::numbers::pi_v<float> / 180;
      const float reach = 0.22f * wave(t, 0.9);
      // The art's up direction turned by the z angle: 0 degrees pokes along (0, 1), 90 degrees
      // along (-1, 0), by at most 0.22.
      hint->setLocalPosition(rest.position + platform::Vec3{-std::sin(a) * reach, std::cos(a) * reach, 0});
      setAlpha(*hint, fadeIn);
      break;
    }
    case Step::Paint: {
      // Strokes up and down the nail the way the brush should go.
      const float along = 0.5f * (wave(t, 1.6) - 0.5f);
      hint->setLocalPosition(rest.position + platform::Vec3{0.1f * along, along, 0});
      setAlpha(*hint, fadeIn);
      break;
    }
    case Step::Next: {
      const float grow = 1 + 0.14f * wave(t, 1.0);
      hint->setLocalScale({rest.scale.x * grow, rest.scale.y * grow, rest.scale.z});
      // The glow is faintest, at 0.7, when smallest and full at its largest, 1.14 times its rest
      // size.
      setAlpha(*hint, fadeIn * (0.7f + 0.3f * wave(t, 1.0)));
      break;
    }
    case Step::None:
      break;
  }
}

void StepHint::update() {
  trackPainting();
  const double now = services().time();
  const Step due = dueStep();
  if (touchedThisFrame()) {
    hide();
    idleFrom_ = now;
  }
  if (due != due_) {
    due_ = due;
    hide();
    idleFrom_ = now;
  }
  // The tiny tolerance keeps rounding in the time difference from delaying the hint by a frame:
  // idle from 10 s, it appears at 14 s with the default setting.
  if (shown_ == Step::None && due_ != Step::None && now - idleFrom_ >= idleSeconds - 1e-9) show(due_);
  if (shown_ != Step::None) animate(now - shownFrom_);
}

void StepHint::describeState(nlohmann::ordered_json& out) const {
  out["shownStep"] = stepName(shown_);
  out["dueStep"] = stepName(dueStep());
}
