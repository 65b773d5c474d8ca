// A world drawn by the engine's renderer into an in-memory software surface, so tests can read its pixels.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/renderer.h"
#include "support/png_pixels.h"

namespace testsupport {

// Pixels read straight from memory carry no encoding error, so the default tolerance is tight.
::testing::AssertionResult near(Rgb got, Rgb want, int tolerance = 3);

// A width x height ARGB surface with a renderer on it and an engine whose screen has that size.
class SoftwareView {
 public:
  SoftwareView(int width, int height);
  ~SoftwareView();
  SoftwareView(const SoftwareView&) = delete;
  SoftwareView& operator=(const SoftwareView&) = delete;

  // The colour of the surface pixel at column x, row y (from the top).
  Rgb pixel(int x, int y) const;

  platform::Engine engine{platform::EngineOptions{}};
  platform::World& world = engine.world();
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<platform::Renderer> renderer;
};

}  // namespace testsupport
