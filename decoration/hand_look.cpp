/*
 * Runs once at scene start, turning the hand number held by GameManager into a table index and
 * writing that entry's sprites into the scene. The skin goes to this component's own hand object,
 * the nail shape to lists owned by decorationSceneScript, so its instance must be set by then.
 * Last, it reorders the controller's handNailShapes, which nailChangeFun steps through from the
 * front.
 */
#include "decoration/hand_look.h"

#include <algorithm>
#include <string>

#include "decoration/decoration_scene_script.h"
#include "flow/game_manager.h"
#include "platform/log/log.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

void HandLook::start() {
  const int chosen = GameManager::Instance().handSelection;
  // The shorter list sets the limit, so one index is valid in both: 5 skins and 4 shapes give 4
  // looks.
  const size_t looks = std::min(handSprites.size(), nailShapes.size());
  if (looks == 0) {
    platform::logError("HandLook: no looks in the table; the hand keeps its own");
    return;
  }
  // The sign is tested before the cast, since a negative number would wrap to a huge size_t. Hand
  // 3 gives index 2.
  size_t index = chosen <= 0 ? 0 : static_cast<size_t>(chosen - 1);
  if (index >= looks) {
    platform::logError("HandLook: hand " + std::to_string(chosen) + " has no look (the table has " +
                       std::to_string(looks) + "); dressing hand 1");
    index = 0;
  }
  // Stays 0 when the table is empty; otherwise set even if the hand or controller is absent below.
  dressed_ = static_cast<int>(index) + 1;

  const platform::SpriteRef& skin = handSprites[index];
  const platform::SpriteRef& shape = nailShapes[index];
  if (platform::GameObject* h = hand.get()) {
    if (auto* r = h->getComponent<platform::SpriteRenderer>()) r->sprite = skin;
  } else {
    platform::logError("HandLook: no hand picture to dress");
  }

  decorationSceneScript* controller = decorationSceneScript::instance.get();
  if (!controller) {
    platform::logError("HandLook: no decoration controller; the nails keep their shape");
    return;
  }
  for (const platform::ObjectRef& ref : controller->nailButtons)
    if (platform::GameObject* o = ref.get())
      if (auto* r = o->getComponent<platform::SpriteRenderer>()) r->sprite = shape;
  for (const platform::ObjectRef& ref : controller->coloredNails)
    if (platform::GameObject* o = ref.get())
      if (auto* m = o->getComponent<platform::SpriteMask>()) m->sprite = shape;
  // The nail-shape button's first press shows the shape after the chosen one, never the same again.
  auto& shapes = controller->handNailShapes;
  const auto at = std::find_if(shapes.begin(), shapes.end(),
                               [&](const platform::SpriteRef& s) { return s && shape && s->name == shape->name; });
  // With A, B, C, D and B chosen, the list becomes C, D, A, B. If D is chosen, at + 1 is the end
  // and the order stays, so A comes next.
  if (at != shapes.end()) std::rotate(shapes.begin(), at + 1, shapes.end());
}
