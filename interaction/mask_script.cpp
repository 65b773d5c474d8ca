/*
 * Lays a grid of paint dots between two corner objects at start, then recolours a dot when its
 * collider touches this object's trigger. The dots are copies of the decoration controller's
 * template, so the controller must be there before start runs. On contact, the polish number held
 * by GameManager picks the new sprite.
 */
#include "interaction/mask_script.h"

#include <string>

#include "decoration/decoration_scene_script.h"
#include "decoration/operation.h"
#include "flow/game_manager.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

constexpr float kStep = 0.05f;
// A guard against corner objects placed absurdly far apart: a real nail holds a few hundred dots.
constexpr long kMostDots = 50000;

}  // namespace

void Mask_Script::awake() { platform::logInfo("Hello"); }

// An empty corner reference is logged but does not stop the grid, which then uses the value the
// axis already holds.
void Mask_Script::start() {
  if (const platform::GameObject* s = start_point.get())
    start_axis = s->position();
  else
    platform::logError("Mask_Script on \"" + gameObject().name() + "\": start_point is empty; start_axis kept");
  if (const platform::GameObject* e = end_point.get())
    end_axis = e->position();
  else
    platform::logError("Mask_Script on \"" + gameObject().name() + "\": end_point is empty; end_axis kept");
  instantiate_fun();
}

void Mask_Script::instantiate_fun() {
  float y = start_axis.y;
  // The start corner must be the upper one; equal heights, or a NaN, end here before the template
  // is looked for.
  if (!(y > end_axis.y)) return;
  const decorationSceneScript* controller = decorationSceneScript::instance.get();
  const platform::GameObject* dot = controller ? controller->maskk.get() : nullptr;
  if (!dot) {
    platform::logError("Mask_Script on \"" + gameObject().name() + "\": no paint-dot template (maskk); no grid laid");
    return;
  }
  platform::GameObject* parent = zoom_obj.get();
  if (!parent)
    platform::logError("Mask_Script on \"" + gameObject().name() + "\": zoom_obj is empty; dots stay at the root");

  // Rows run left to right and then downwards. Corners (0, 0) and (0.12, -0.07) give x at 0, 0.05
  // and 0.10 and y at 0 and -0.05, so six dots.
  long made = 0;
  // Bounds exclusive; the step is added by repeated single-precision addition, as the grid always was.
  while (y > end_axis.y) {
    float x = start_axis.x;
    while (x < end_axis.x) {
      if (made == kMostDots) {
        platform::logError("Mask_Script on \"" + gameObject().name() + "\": the grid stops at " +
                           std::to_string(kMostDots) + " dots; its corners are too far apart");
        return;
      }
      // The template lives on between rows: re-read it, a copy hook may have changed the scene.
      const platform::GameObject* tmpl = controller->maskk.get();
      if (!tmpl) return;
      if (platform::GameObject* copy = world().instantiate(*tmpl, {x, y, 0}, {0, 0, 0})) {
        if (parent) copy->setParent(parent, true);
      }
      // Counted even when no copy was made, so the limit bounds the attempts and the loops still
      // end.
      ++made;
      const float next = x + kStep;
      // At x = 1048576 neighbouring floats are 0.125 apart, so adding 0.05 rounds back to the same
      // value.
      if (next == x) break;  // too far out for the step to move: the row cannot end
      x = next;
    }
    const float next = y + -kStep;
    if (next == y) break;
    y = next;
  }
}

void Mask_Script::onTriggerEnter(platform::BoxCollider& other) {
  platform::GameObject& o = other.gameObject();
  // Other colliders are ignored here, before anything can be logged about them.
  if (o.tag() != Tag_String) return;
  const decorationSceneScript* controller = decorationSceneScript::instance.get();
  if (!controller) {
    platform::logError("Mask_Script on \"" + gameObject().name() + "\": no decoration controller for the dot sprite");
    return;
  }
  const int polish = GameManager::Instance().nailSelectedColor;
  const decoration::Operation op{*controller, "Mask_Script (dot contact)"};
  const auto* sprite = op.at(controller->nailsDotCollection, polish, "nailsDotCollection");
  // Without a sprite for this polish the dot keeps its present look.
  if (!sprite) return;
  // Renderer and mask get the same sprite so that the drawn dot and its mask shape agree; if one
  // is missing, the other is still updated.
  if (auto* r = o.getComponent<platform::SpriteRenderer>())
    r->sprite = *sprite;
  else
    platform::logError("Mask_Script: paint dot \"" + o.name() + "\" has no SpriteRenderer");
  if (auto* m = o.getComponent<platform::SpriteMask>())
    m->sprite = *sprite;
  else
    platform::logError("Mask_Script: paint dot \"" + o.name() + "\" has no SpriteMask");
}
