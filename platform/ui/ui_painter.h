// Draws the canvases over the world: each canvas's graphics in hierarchy order, canvases by sortingOrder.
#pragma once

namespace platform {

class Canvas;
class PaintDigest;
class TextTextures;
class World;
struct PaintContext;

// The canvases over the world, bottom to top.
void paintCanvases(PaintContext& ctx, const World& world);
// One canvas (the ones drawn among the world's sprites are painted one by one from there).
void paintCanvas(PaintContext& ctx, const Canvas& canvas);
// Add to `digest` everything paintCanvases would read to draw a view of `width` x `height` pixels, each
// graphic an item. `texts` lays labels out to know their pixels (rendering the ones not made yet, which the
// frame's drawing then finds ready); without it a label may touch the whole view.
void digestCanvases(PaintDigest& digest, const World& world, int width, int height, TextTextures* texts = nullptr);

}  // namespace platform
