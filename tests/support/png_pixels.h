// Reading pixels back from PNG screenshots in tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace testsupport {

struct Rgb {
  int r, g, b;
};

// The colour of one pixel of a PNG file, or nullopt if it cannot be read.
std::optional<Rgb> pixelAt(const std::filesystem::path& png, int x, int y, int* width = nullptr, int* height = nullptr);
// Whether a pixel is within a small tolerance of the wanted colour.
::testing::AssertionResult near(std::optional<Rgb> got, Rgb want, int tolerance = 12);

}  // namespace testsupport
