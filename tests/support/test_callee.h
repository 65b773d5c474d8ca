// A component whose operations, called by name or later, log "label:op(arg)@frame" to the active HookLog.
#pragma once

#include <functional>
#include <string>

#include "platform/core/sequence.h"
#include "platform/scene/component.h"

namespace platform {
class GameObject;
}

namespace testsupport {

class TestCallee : public platform::Component {
 public:
  std::string label = "callee";
  std::function<void()> whenCalled;  // run after logging noArg

  void noArg();
  void withInt(int v);
  void withText(std::string t);
  platform::Sequence later();

  template <class B>
  static void describe(B& c) {
    c.field("label", &TestCallee::label);
    c.op("noArg", &TestCallee::noArg).op("withInt", &TestCallee::withInt).op("withText", &TestCallee::withText);
    c.op("later", &TestCallee::later);
  }

 private:
  void note(const std::string& what);
};

// Registers the class "TestCallee" (once) and adds one to the object.
TestCallee& addCallee(platform::GameObject& object, const std::string& label);

}  // namespace testsupport
