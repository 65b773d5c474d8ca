// Which GL drivers are taken for rasterisers that run on the CPU (then the window draws with SDL's software
// renderer on its own framebuffer instead).
#include "app/window_renderer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WindowRenderer, SoftwareRasterisersAreKnownByTheirGlRendererName) {
  struct Case {
    std::string name;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa X11 swrast", true},
      {"Google SwiftShader", true},
      {"GDI Generic", true},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(app::isSoftwareRasteriser(c.name), c.software) << c.name;
}

}  // namespace
