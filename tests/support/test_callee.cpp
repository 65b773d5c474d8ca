/*
 * Each operation here reports through one shared logging step, so a test can read back which calls
 * ran, in what order and on which frame.
 */
#include "support/test_callee.h"

#include "platform/content/type_registry.h"
#include "platform/scene/game_object.h"
#include "support/recording_component.h"

namespace testsupport {

void TestCallee::noArg() {
  note("noArg");
  if (whenCalled) whenCalled();
}

void TestCallee::withInt(int v) { note("withInt(" + std::to_string(v) + ")"); }

void TestCallee::withText(std::string t) { note("withText(" + t + ")"); }

// If the sequence is dropped at the wait, only the first line is logged.
platform::Sequence TestCallee::later() {
  note("later begins");
  co_await platform::WaitFrame{};
  note("later goes on");
}

// Without an active log this does nothing. Label "a" and withInt(3) on frame 5 give
// "a:withInt(3)@5".
void TestCallee::note(const std::string& what) {
  if (HookLog* log = HookLog::active())
    log->lines.push_back(label + ":" + what + "@" + std::to_string(services().clock->frame()));
}

// The label is still "callee" while the component is being added.
TestCallee& addCallee(platform::GameObject& object, const std::string& label) {
  platform::TypeRegistry::global().add<TestCallee>("TestCallee");
  TestCallee& c = object.addComponent<TestCallee>();
  c.label = label;
  return c;
}

}  // namespace testsupport
