// Draws the canvases over the world: each canvas's graphics in hierarchy order, canvases by sortingOrder.
#pragma once

namespace platform {

class World;
struct PaintContext;

void paintCanvases(PaintContext& ctx, const World& world);

}  // namespace platform
