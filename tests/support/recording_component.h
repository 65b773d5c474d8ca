// A component that writes every hook it receives to the active HookLog as "name.hook", and can run a test's
// action right after a hook. Registered as "TestRecorder" (field "label"; operation "mark") for content and
// calls by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace testsupport {

// While alive, every RecordingComponent writes here.
class HookLog {
 public:
  HookLog();
  ~HookLog();
  HookLog(const HookLog&) = delete;
  HookLog& operator=(const HookLog&) = delete;

  std::vector<std::string> lines;
  static HookLog* active();
  // The lines that end in ".hook", in order.
  std::vector<std::string> only(const std::string& hook) const;
  // Index of the first line equal to `line`, or -1.
  int indexOf(const std::string& line) const;

 private:
  HookLog* previous_;
};

class RecordingComponent : public platform::Component {
 public:
  // Shown in the log; the object's name when empty.
  std::string label;
  // Actions by hook name ("awake", "start", "update", "destroy", "mark"), run after the hook is logged.
  std::map<std::string, std::function<void(RecordingComponent&)>> on;

  void awake() override { record("awake"); }
  void start() override { record("start"); }
  void update() override { record("update"); }
  void onPointerDown() override { record("pointerDown"); }
  void onPointerDrag() override { record("pointerDrag"); }
  void onPointerUp() override { record("pointerUp"); }
  void onTriggerEnter(platform::BoxCollider&) override { record("triggerEnter"); }
  void onDestroy() override { record("destroy"); }
  void mark() { record("mark"); }

  // Log "label.what" and run the action for `what`.
  void record(const std::string& what);
  std::string name() const;

  template <class B>
  static void describe(B& c) {
    c.field("label", &RecordingComponent::label).op("mark", &RecordingComponent::mark);
  }
};

// Register the test classes of this folder with the type registry (safe to call again).
void registerTestTypes();

// Attach a RecordingComponent (its creation hook, if the object is active, is logged under `label`).
RecordingComponent& addRecorder(platform::GameObject& object, std::string label = {}, bool enabled = true);

}  // namespace testsupport
