// Registers the drawing and UI component classes with the type registry.
#pragma once

namespace platform {

// Camera, SpriteRenderer, SpriteMask, ParticleSystem, Canvas, RectTransform, Image, Text, Button,
// RawImage and AspectRatioFitter. Safe to call more than once.
void registerRenderTypes();

}  // namespace platform
