// One per nail, on the nail's mask collider: at its first enabling it lays a grid of paint dots (copies of the
// controller's template `maskk`) between two corner objects; every dot that enters its trigger takes the dot
// sprite of the current polish.
#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class Mask_Script : public platform::Component {
 public:
  platform::ObjectRef start_point;
  platform::ObjectRef end_point;
  platform::Vec3 start_axis;
  platform::Vec3 end_axis;
  std::string Tag_String;
  platform::ObjectRef zoom_obj;

  void awake() override;
  void start() override;
  void onTriggerEnter(platform::BoxCollider& other) override;
  // Lay the paint grid from start_axis (top left) to end_axis (bottom right), bounds exclusive.
  void instantiate_fun();

  template <class B>
  static void describe(B& c) {
    c.field("start_point", &Mask_Script::start_point).field("end_point", &Mask_Script::end_point);
    c.field("start_axis", &Mask_Script::start_axis).field("end_axis", &Mask_Script::end_axis);
    c.field("Tag_String", &Mask_Script::Tag_String).field("zoom_obj", &Mask_Script::zoom_obj);
    c.op("instantiate_fun", &Mask_Script::instantiate_fun);
  }
};
