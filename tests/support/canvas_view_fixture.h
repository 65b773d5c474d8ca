// A 300 x 200 software view with one canvas whose units are its pixels, origin at the centre, and the
// sprites "square" (white) and "halves" (red left, green right) from the test fixtures.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/content/assets.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/software_view.h"

namespace testsupport {

class CanvasView : public ::testing::Test, protected SoftwareView {
 protected:
  static constexpr int kW = 300, kH = 200;

  CanvasView() : SoftwareView(kW, kH) {
    canvasObject = &world.createObject("Canvas");
    canvasObject->addComponent<platform::Canvas>().referenceResolution = {kW, kH};
    for (const char* name : {"square", "halves"})
      engine.assets().addSprite(
          {name, std::string(NAILSALON_TEST_FIXTURES) + "/sprites/" + name + ".svg", 1, 1, {0.5f, 0.5f}});
  }

  platform::GameObject& uiObject(const std::string& name, platform::Vec2 at, platform::Vec2 size,
                                 platform::GameObject* parent = nullptr) {
    platform::GameObject& o = world.createObject(name, parent ? parent : canvasObject);
    o.setLocalPosition({at.x, at.y, 0});
    o.addComponent<platform::RectTransform>().size = size;
    return o;
  }

  void draw() { renderer->draw(world); }

  // The colour at a canvas point (canvas units are pixels here).
  Rgb at(float x, float y) const {
    const int px = int(std::floor(kW / 2.0f + x)), py = int(std::floor(kH / 2.0f - y));
    return pixel(px, py);
  }

  platform::GameObject* canvasObject = nullptr;
};

}  // namespace testsupport
