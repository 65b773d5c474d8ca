/*
 * Adds the platform's component classes to the global type registry: two here, the rest through
 * the render, UI and animation modules.
 */
#include "platform/engine/platform_types.h"

#include "platform/anim/anim_types.h"
#include "platform/audio/audio_source.h"
#include "platform/content/type_registry.h"
#include "platform/physics/box_collider.h"
#include "platform/render/render_types.h"
#include "platform/ui/ui_types.h"

namespace platform {

void registerPlatformTypes() {
  // The static's initialiser runs once, so later calls register nothing again.
  static const bool registered = [] {
    TypeRegistry& types = TypeRegistry::global();
    types.add<BoxCollider>("BoxCollider");
    types.add<AudioSource>("AudioSource");
    registerRenderTypes();
    registerUiTypes();
    registerAnimationTypes();
    return true;
  }();
  (void)registered;
}

}  // namespace platform
