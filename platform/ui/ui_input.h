// Pointer and touch presses on UI buttons of the canvases (clicks go to their listeners).
#pragma once

namespace platform {

class World;

// Called by the world in the input phase of each frame, before the pointer hooks of colliders.
void dispatchUiPointer(World& world);

}  // namespace platform
