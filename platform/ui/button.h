// A UI button: a press and release over it calls its listeners, the ones the content names and the ones
// code adds. A button that is not interactable ignores presses and is drawn greyed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/content/calls_by_name.h"
#include "platform/content/field_codec.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {

// A call a click makes: operation `op` of the components of `target`, with an optional argument.
struct ButtonListener {
  ObjectRef target;
  std::string targetName;  // as the content wrote it, for messages
  std::string op;
  CallArg arg;
};

template <>
struct FieldCodec<ButtonListener> {
  // {"target": "object name or path", "op": "operationName", "arg": 3 | "text"}; the target must offer the
  // operation, which is checked once every object of the file exists.
  static bool load(ButtonListener& out, const nlohmann::json& v, FieldLoad& ctx);
  static void copy(ButtonListener& d, const ButtonListener& s, const CopyRemap& remap);
  static nlohmann::json show(const ButtonListener& v);
};

class Button : public Component {
 public:
  bool interactable = true;
  std::vector<ButtonListener> onClick;

  void addListener(std::function<void()> listener);
  void removeAllListeners() { codeListeners_.clear(); }
  // Call every listener: the content's in order, then the code's.
  void click();
  // Enabled, on an active object and interactable.
  bool canBeClicked() const { return interactable && isActiveAndEnabled(); }

  // Held down by a pointer right now (drawn darker); set by the UI pointer dispatch.
  bool pressed() const { return pressed_; }
  void setPressed(bool on) { pressed_ = on; }

  void describeState(nlohmann::ordered_json& out) const override;

  template <class B>
  static void describe(B& c) {
    c.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
  }

 private:
  std::vector<std::function<void()>> codeListeners_;
  bool pressed_ = false;
};

// The tint a button puts on its graphics: grey when it is not interactable, darker while held.
Color buttonTint(const Button& button);

}  // namespace platform
