// Registers the animation component classes (Animator) with the type registry.
#pragma once

namespace platform {

void registerAnimationTypes();

}  // namespace platform
