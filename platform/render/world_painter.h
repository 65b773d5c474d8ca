// Draws the world as a camera sees it: sprites and particles by sortingOrder, then creation, with runs of
// masked sprites cut by their masks.
#pragma once

namespace platform {

class Camera;
class PaintDigest;
class World;
struct DrawTarget;
struct PaintContext;

void paintWorld(PaintContext& ctx, const World& world, const Camera& camera);
// Add to `digest` everything paintWorld would read to draw onto `target`.
void digestWorld(PaintDigest& digest, const World& world, const Camera& camera, const DrawTarget& target);

}  // namespace platform
