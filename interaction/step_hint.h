// Shows a child who has stopped what the next step is, without words: after a few seconds without a touch,
// a pointing hand beside the tick once the zoom has settled, a finger stroking the nail once a polish is
// chosen and nothing has been painted, and a glow behind the next arrow once something has been applied.
// The first touch hides it. The hints are plain sprites (no collider, no UI graphic), so they never take a
// press, and they move only themselves, never the controls, so the controls' press animations stay theirs.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class StepHint : public platform::Component {
 public:
  enum class Step { None, Tick, Paint, Next };

  float idleSeconds = 4;
  platform::ObjectRef tickButton;
  platform::ObjectRef nextButton;
  platform::ObjectRef tickHint;   // a pointing hand; it pokes towards the tick
  platform::ObjectRef paintHint;  // a pointing hand over the nail; it strokes up and down
  platform::ObjectRef nextHint;   // a glow behind the next arrow; it pulses

  void start() override;
  void update() override;
  void describeState(nlohmann::ordered_json& out) const override;

  // The step whose hint is showing (None when no hint is).
  Step shownStep() const { return shown_; }
  // The step a hint would point at now, shown or not.
  Step dueStep() const;
  static const char* stepName(Step step);

  template <class B>
  static void describe(B& c) {
    c.field("idleSeconds", &StepHint::idleSeconds);
    c.field("tickButton", &StepHint::tickButton).field("nextButton", &StepHint::nextButton);
    c.field("tickHint", &StepHint::tickHint).field("paintHint", &StepHint::paintHint);
    c.field("nextHint", &StepHint::nextHint);
  }

 private:
  struct Rest {
    platform::Vec3 position;
    platform::Vec3 scale;
  };
  platform::GameObject* hintFor(Step step) const;
  Rest& restOf(Step step);
  bool touchedThisFrame() const;
  // Whether the selected nail has been painted since its polish was last chosen.
  void trackPainting();
  void show(Step step);
  void hide();
  void animate(double sinceShown);

  Step due_ = Step::None;
  Step shown_ = Step::None;
  double idleFrom_ = 0;   // game time of the last touch or change of step
  double shownFrom_ = 0;  // game time the hint appeared
  bool painted_ = false;
  bool wasPainting_ = false;
  int polishSeen_ = 0;
  int nailSeen_ = 0;
  Rest tickRest_, paintRest_, nextRest_;
};
