// Registers the platform's own component classes (Camera, SpriteRenderer, BoxCollider, ...) once.
#pragma once

namespace platform {

void registerPlatformTypes();

}  // namespace platform
