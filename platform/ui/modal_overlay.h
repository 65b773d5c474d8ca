// The marker on the root object of a modal overlay (a dialog, a gate, a full-screen ad). While it is active
// and enabled the overlay owns the pointer: UI presses reach only the buttons inside the topmost open
// overlay, and colliders and components that poll the input see no press, hold, release or touch (see
// platform/input/input.h), from the frame it opens to the end of the last press it was open for.
#pragma once

#include "platform/scene/component.h"

namespace platform {

class GameObject;
class Input;
class World;

class ModalOverlay : public Component {
 public:
  // Registers with the input, which asks it from then on whether it is open.
  void awake() override;
  bool isOpen() const { return isActiveAndEnabled(); }

  template <class B>
  static void describe(B&) {}
};

// The root object of the open overlay drawn on top (the last in drawing order, canvases bottom to top), or
// nullptr when none is open. An open overlay outside every canvas counts only when no canvas holds one.
GameObject* topModalOverlay(const World& world, const Input& input);

}  // namespace platform
