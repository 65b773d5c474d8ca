/*
 * Finds the open modal overlay on top by walking the canvases bottom to top and keeping the last
 * match.
 */
#include "platform/ui/modal_overlay.h"

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_geometry.h"

namespace platform {

void ModalOverlay::awake() { services().input().registerOverlay(*this); }

GameObject* topModalOverlay(const World& world, const Input& input) {
  const std::vector<Component*> open = input.openOverlays();
  if (open.empty()) return nullptr;
  GameObject* top = nullptr;
  for (Canvas* canvas : canvasesInDrawOrder(world))
    for (GameObject* o : canvasObjectsInDrawOrder(*canvas))
      for (Component* c : open)
        if (&c->gameObject() == o) top = o;
  // Overlays outside the walked canvases never match, so the last entry of the open list stands
  // in.
  return top ? top : &open.back()->gameObject();
}

}  // namespace platform
