/*
 * Enters Animator in the global type registry under the name "Animator".
 */
#include "platform/anim/anim_types.h"

#include "platform/anim/animator.h"
#include "platform/content/type_registry.h"

namespace platform {

void registerAnimationTypes() { TypeRegistry::global().add<Animator>("Animator"); }

}  // namespace platform
