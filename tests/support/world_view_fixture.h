// A 300 x 200 software view of the world: a main camera at z -10 on a black background, 20 pixels per world
// unit, x -7.5..7.5, y -5..5, and the sprites "square" and "circle" (white) from the test fixtures.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/content/assets.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "support/software_view.h"

namespace testsupport {

class WorldView : public ::testing::Test, protected SoftwareView {
 protected:
  static constexpr int kW = 300, kH = 200;

  WorldView() : SoftwareView(kW, kH) {
    platform::GameObject& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.setLocalPosition({0, 0, -10});
    auto& camera = cam.addComponent<platform::Camera>();
    camera.setAspect(1.5f);
    camera.backgroundColor = {0, 0, 0, 1};
    for (const char* name : {"square", "circle"})
      engine.assets().addSprite(
          {name, std::string(NAILSALON_TEST_FIXTURES) + "/sprites/" + name + ".svg", 1, 1, {0.5f, 0.5f}});
  }

  platform::SpriteRenderer& sprite(const std::string& name, platform::Vec3 at, platform::Color color,
                                   const std::string& art = "square") {
    platform::GameObject& o = world.createObject(name);
    o.setLocalPosition(at);
    auto& r = o.addComponent<platform::SpriteRenderer>();
    r.sprite = engine.assets().sprite(art);
    r.color = color;
    return r;
  }

  void draw() { renderer->draw(world); }

  // The colour at a world point.
  Rgb at(float x, float y) const {
    const int px = int(std::floor((x + 7.5f) * 20)), py = int(std::floor(kH - (y + 5) * 20));
    return pixel(px, py);
  }
};

}  // namespace testsupport
