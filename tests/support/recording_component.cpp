/*
 * Records component hooks as text lines in whichever HookLog is active. The logs form a stack
 * through a global pointer, and a component looks up the top one each time it records. After
 * logging, it runs the test's action for that hook, if there is one.
 */
#include "support/recording_component.h"

#include "platform/content/type_registry.h"

namespace testsupport {
namespace {
HookLog* gActive = nullptr;
}  // namespace

// Logs must go in the reverse order of their making, since each puts back the one that was active
// before it.
HookLog::HookLog() : previous_(gActive) { gActive = this; }
HookLog::~HookLog() { gActive = previous_; }
HookLog* HookLog::active() { return gActive; }

std::vector<std::string> HookLog::only(const std::string& hook) const {
  std::vector<std::string> out;
  // The dot makes the whole hook name count: "mark" finds "Target.mark" but not "Target.bookmark".
  const std::string suffix = "." + hook;
  for (auto& l : lines)
    if (l.size() >= suffix.size() && l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0) out.push_back(l);
  return out;
}

int HookLog::indexOf(const std::string& line) const {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == line) return static_cast<int>(i);
  return -1;
}

std::string RecordingComponent::name() const { return label.empty() ? gameObject().name() : label; }

void RecordingComponent::record(const std::string& what) {
  // Without an active log the line is dropped, but the action below still runs.
  if (HookLog* log = HookLog::active()) log->lines.push_back(name() + "." + what);
  // A copy: the action may replace itself.
  if (auto it = on.find(what); it != on.end()) {
    auto action = it->second;
    action(*this);
  }
}

void registerTestTypes() { platform::TypeRegistry::global().add<RecordingComponent>("TestRecorder"); }

RecordingComponent& addRecorder(platform::GameObject& object, std::string label, bool enabled) {
  // Done here so that content can call the recorder by name without the test registering it.
  registerTestTypes();
  auto made = std::make_unique<RecordingComponent>();
  // Set before the object adopts the component, because the creation hook may be logged during
  // that call.
  made->label = std::move(label);
  made->setEnabled(enabled);  // silent: it has had no creation hook yet
  return static_cast<RecordingComponent&>(object.adoptComponent(std::move(made)));
}

}  // namespace testsupport
