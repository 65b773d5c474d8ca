// Pointer and touch presses on UI buttons of the canvases (clicks go to their listeners).
#pragma once

#include "platform/core/math.h"

namespace platform {

class World;

// Called by the world in the input phase of each frame, before the pointer hooks of colliders.
// A click: the primary pointer (or a touch) pressed over a button and released over the same button.
void dispatchUiPointer(World& world);

// Whether a UI graphic that catches the pointer lies under this screen point (it hides what is behind it).
bool pointerOverUi(const World& world, Vec2 screen);

}  // namespace platform
