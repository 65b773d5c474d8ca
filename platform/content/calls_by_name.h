// Calls by name: a control's binding, a scheduled call or a script names an operation, and every
// component that registered it runs it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class Component;
class GameObject;

// An argument of a call by name: none, one integer or one text.
struct CallArg {
  enum class Kind { None, Int, Text } kind = Kind::None;
  int value = 0;
  std::string text;
  static CallArg none() { return {}; }
  static CallArg integer(int v) { return {Kind::Int, v, {}}; }
  static CallArg textual(std::string t) { return {Kind::Text, 0, std::move(t)}; }
};

// Call `op` on every component of `target` that has it. Logs an error when none has. Returns whether any did.
bool sendMessage(GameObject& target, std::string_view op, const CallArg& arg = {});
// Call `op` on one component only (scheduled calls). Returns whether its class has the operation.
bool callOn(Component& component, std::string_view op, const CallArg& arg = {});

}  // namespace platform
