// Draws the world as a camera sees it: sprites and particles by sortingOrder, then creation, with runs of
// masked sprites cut by their masks.
#pragma once

namespace platform {

class Camera;
class World;
struct PaintContext;

void paintWorld(PaintContext& ctx, const World& world, const Camera& camera);

}  // namespace platform
