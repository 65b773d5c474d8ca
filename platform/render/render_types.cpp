/*
 * Adds the drawing component classes to the global type registry, each under a string equal to its
 * class name; nothing is registered until registerRenderTypes is called.
 */
#include "platform/render/render_types.h"

#include "platform/content/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_frames.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"

namespace platform {

void registerRenderTypes() {
  TypeRegistry& types = TypeRegistry::global();
  types.add<Camera>("Camera");
  types.add<SpriteRenderer>("SpriteRenderer");
  types.add<SpriteMask>("SpriteMask");
  types.add<ParticleSystem>("ParticleSystem");
  types.add<SpriteFrames>("SpriteFrames");
}

}  // namespace platform
