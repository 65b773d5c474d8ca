// Registers the drawing component classes with the type registry.
#pragma once

namespace platform {

// Camera, SpriteRenderer, SpriteMask, ParticleSystem and SpriteFrames. Safe to call more than once.
void registerRenderTypes();

}  // namespace platform
