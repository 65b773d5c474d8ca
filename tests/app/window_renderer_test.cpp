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

TEST(WindowRenderer, GlIsSurelySoftwareWithoutAGraphicsDeviceOnX11OrWhenMesaIsTold) {
  struct Case {
    const char* alwaysSoftware;
    const char* driver;
    bool gpuDevice;
    bool software;
  };
  const Case cases[] = {
      {nullptr, "x11", false, true},       // Xvfb, a machine without a GPU driver
      {nullptr, "x11", true, false},       // a device to try: GL itself is asked
      {"1", "x11", true, true},            // Mesa told to rasterise on the CPU
      {"true", "wayland", true, true},     //
      {"0", "x11", true, false},           // told not to
      {"", "x11", true, false},            //
      {nullptr, "wayland", false, false},  // no native framebuffer to draw into: asked of GL
      {nullptr, "dummy", false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(app::surelySoftwareGl(c.alwaysSoftware, c.driver, c.gpuDevice), c.software)
        << (c.alwaysSoftware ? c.alwaysSoftware : "unset") << " " << c.driver << " " << c.gpuDevice;
}

}  // namespace
