/*
 * Runs operations that component classes registered by name. sendMessage gathers the components of
 * an object that know the name and passes each to callOn, which looks the operation up in the type
 * registry and fits the argument to a form the operation takes.
 */
#include "platform/content/calls_by_name.h"

#include <vector>

#include "platform/content/type_registry.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace platform {

bool callOn(Component& component, std::string_view op, const CallArg& arg) {
  const ClassInfo* info = TypeRegistry::global().of(component);
  const OperationInfo* o = info ? info->operation(op) : nullptr;
  if (!o) return false;
  switch (arg.kind) {
    case CallArg::Kind::None:
      // An operation that wants an argument gets 0 or an empty text when the call has none.
      if (o->noArg)
        o->noArg(component);
      else if (o->intArg)
        o->intArg(component, 0);
      else if (o->textArg)
        o->textArg(component, "");
      break;
    case CallArg::Kind::Int:
      // An integer is dropped for an operation without argument and written out for one taking
      // text: 5 arrives as "5".
      if (o->intArg)
        o->intArg(component, arg.value);
      else if (o->noArg)
        o->noArg(component);
      else
        o->textArg(component, std::to_string(arg.value));
      break;
    case CallArg::Kind::Text:
      if (o->textArg)
        o->textArg(component, arg.text);
      else if (o->noArg)
        o->noArg(component);
      else
        logError("\"" + component.gameObject().name() + "\": operation \"" + std::string(op) +
                 "\" takes an integer, not a text");
      break;
  }
  // True says that the operation exists, even if its argument was refused above.
  return true;
}

bool sendMessage(GameObject& target, std::string_view op, const CallArg& arg) {
  // Collect first: a call may add or remove components of the target.
  std::vector<CompRef<Component>> receivers;
  for (auto& c : target.components())
    if (!c->isDestroyed()) {
      const ClassInfo* info = TypeRegistry::global().of(*c);
      if (info && info->operation(op)) receivers.emplace_back(c.get());
    }
  if (receivers.empty()) {
    logError("\"" + target.name() + "\": no component has an operation \"" + std::string(op) + "\"");
    return false;
  }
  for (auto& r : receivers)
    if (auto* c = r.get()) callOn(*c, op, arg);
  return true;
}

}  // namespace platform
