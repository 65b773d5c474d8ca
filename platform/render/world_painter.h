// Draws the world as a camera sees it: sprites and particles by sortingOrder, then creation, with runs of
// masked sprites cut by their masks.
#pragma once

#include <functional>
#include <vector>

namespace platform {

class Camera;
class PaintDigest;
class World;
struct DrawTarget;
struct PaintContext;

// Something else drawn among the sprites at a sortingOrder (after sprites of the same order): a canvas that
// lies in the world, say.
struct WorldLayer {
  int order = 0;
  std::function<void()> paint;
};

void paintWorld(PaintContext& ctx, const World& world, const Camera& camera,
                const std::vector<WorldLayer>& layers = {});
// Add to `digest` everything paintWorld would read to draw onto `target` (world layers aside: their owners
// digest them).
void digestWorld(PaintDigest& digest, const World& world, const Camera& camera, const DrawTarget& target);

}  // namespace platform
