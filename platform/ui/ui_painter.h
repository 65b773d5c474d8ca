// Draws the canvases over the world: each canvas's graphics in hierarchy order, canvases by sortingOrder.
#pragma once

namespace platform {

class PaintDigest;
class World;
struct PaintContext;

void paintCanvases(PaintContext& ctx, const World& world);
// Add to `digest` everything paintCanvases would read to draw a view of `width` x `height` pixels.
void digestCanvases(PaintDigest& digest, const World& world, int width, int height);

}  // namespace platform
