// What the world and UI painters draw with during one Renderer::draw.
#pragma once

#include <SDL.h>

#include "platform/render/draw_quad.h"

namespace platform {

class LayerCache;
class MaskCompositor;
class RawImageTextures;
class SpriteTextures;
class TextTextures;

struct PaintContext {
  DrawTarget target;
  SpriteTextures& sprites;
  TextTextures& texts;
  RawImageTextures& rawImages;
  MaskCompositor& masks;
  SDL_Texture* white;            // one opaque white pixel, for plain colour rectangles
  LayerCache* layers = nullptr;  // the world's still bottom layers; none: everything is drawn each frame
};

}  // namespace platform
