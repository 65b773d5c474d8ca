/*
 * Turns the listeners written in content into calls made on a click. Loading checks the JSON shape
 * at once but queues the target lookup, because the named object may not exist yet. A click then
 * sends each operation to its resolved target, and afterwards runs the listeners added from code.
 */
#include "platform/ui/button.h"

#include <nlohmann/json.hpp>

#include "platform/content/type_registry.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace platform {

bool FieldCodec<ButtonListener>::load(ButtonListener& out, const nlohmann::json& v, FieldLoad& ctx) {
  out = ButtonListener{};
  if (!v.is_object())
    return ctx.error(std::string("expected a listener {\"target\", \"op\", \"arg\"}, got ") + jsonTypeName(v)), false;
  const auto target = v.find("target");
  const auto op = v.find("op");
  if (target == v.end() || !target->is_string()) return ctx.error("a listener needs a \"target\" object name"), false;
  if (op == v.end() || !op->is_string() || op->get<std::string>().empty())
    return ctx.error("a listener needs an \"op\" operation name"), false;
  // An unknown key fails the load, so a misspelt "args" is reported instead of leaving the
  // listener silently without its argument.
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it.key() != "target" && it.key() != "op" && it.key() != "arg")
      return ctx.error("a listener has no field \"" + it.key() + "\""), false;
  out.targetName = target->get<std::string>();
  out.op = op->get<std::string>();
  if (const auto arg = v.find("arg"); arg != v.end()) {
    if (arg->is_number_integer()) {
      const long long n = arg->get<long long>();
      // Checked before the narrowing cast: 3000000000 fits a long long but is above the 2147483647
      // of a 32-bit int, so it is refused rather than altered.
      if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return ctx.error("listener \"arg\" is out of range"), false;
      out.arg = CallArg::integer(int(n));
    } else if (arg->is_string()) {
      out.arg = CallArg::textual(arg->get<std::string>());
    } else if (!arg->is_null()) {
      return ctx.error(std::string("listener \"arg\" must be an integer or a text, got ") + jsonTypeName(*arg)), false;
    }
  }
  if (!ctx.deferred || !ctx.findObject) return ctx.error("object references are not allowed here"), false;
  // Resolved and checked once every object of the file, with its components, exists.
  ctx.deferred->push_back([&out, ctx]() {
    // The listener is held by reference, so it must stay at its address until this runs; ctx is
    // held by copy because load() may have returned by then.
    std::string why;
    GameObject* o = ctx.findObject(out.targetName, why);
    if (!o) return ctx.error(why);
    out.target = o->ref();
    if (!objectOffersOperation(*o, out.op))
      ctx.error("\"" + o->name() + "\" (target) has no component with an operation \"" + out.op + "\"");
  });
  return true;
}

void FieldCodec<ButtonListener>::copy(ButtonListener& d, const ButtonListener& s, const CopyRemap& remap) {
  // The id goes through the remap before the object is looked up, so the copy's target follows the
  // remap.
  d.target = ObjectRef(s.target.withId(remap.map(s.target.id())).get());
  d.targetName = s.targetName;
  d.op = s.op;
  d.arg = s.arg;
}

nlohmann::json FieldCodec<ButtonListener>::show(const ButtonListener& v) {
  nlohmann::json out;
  // A target that no longer resolves shows as null.
  if (auto* o = v.target.get())
    out["target"] = o->name();
  else
    out["target"] = nullptr;
  out["op"] = v.op;
  if (v.arg.kind == CallArg::Kind::Int)
    out["arg"] = v.arg.value;
  else if (v.arg.kind == CallArg::Kind::Text)
    out["arg"] = v.arg.text;
  return out;
}

void Button::addListener(std::function<void()> listener) {
  // Calling an empty std::function throws, so empty ones are dropped here and click() needs no
  // test.
  if (listener) codeListeners_.push_back(std::move(listener));
}

// Does not consult canBeClicked(), so that test belongs to the caller. A listener whose target is
// gone is logged and the rest still run.
void Button::click() {
  // Copies: a listener may change the lists, or destroy this button's object.
  const std::vector<ButtonListener> content = onClick;
  const auto code = codeListeners_;
  const std::string name = gameObject().name();
  for (const auto& l : content) {
    if (GameObject* target = l.target.get()) {
      sendMessage(*target, l.op, l.arg);
    } else {
      logError("button \"" + name + "\": the target of \"" + l.op + "\" (" +
               (l.targetName.empty() ? std::string("none") : "\"" + l.targetName + "\"") + ") is gone");
    }
  }
  for (const auto& f : code) f();
}

void Button::describeState(nlohmann::ordered_json& out) const { out["interactable"] = interactable; }

Color buttonTint(const Button& b) {
  // Grey and half seen when disabled, a little darker while held.
  if (!b.interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
  if (b.pressed()) return {0.78f, 0.78f, 0.78f, 1.0f};
  return {1, 1, 1, 1};
}

}  // namespace platform
