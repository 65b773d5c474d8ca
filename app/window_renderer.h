// The renderer a window draws with. A graphics card's GL driver normally; but where GL itself is only a
// software rasteriser (a virtual display, a machine without a GPU driver), SDL's own software renderer on
// the window's native framebuffer draws the same pictures for far less CPU: every GL frame there also pays
// for shading and copying the whole window, and the framebuffer can be updated a rectangle at a time.
#pragma once

#include <SDL.h>

#include <string_view>

namespace app {

struct WindowRenderer {
  SDL_Renderer* renderer = nullptr;
  // Drawing goes into the window's own surface, which keeps its pixels between frames: a frame may redraw
  // and put on screen only the rectangles that changed (SDL_UpdateWindowSurfaceRects), not present.
  bool onWindowSurface = false;
};

// Whether a GL_RENDERER string names a rasteriser that runs on the CPU (Mesa's llvmpipe, softpipe and
// swrast, SwiftShader, Microsoft's GDI fallback).
bool isSoftwareRasteriser(std::string_view glRenderer);

// Whether GL can only be a software rasteriser, known without making a GL context (which alone takes
// about 0.1 s on llvmpipe): Mesa is told to be one (`libglAlwaysSoftware`, LIBGL_ALWAYS_SOFTWARE), or on X11
// there is no graphics device for a driver to use (`gpuDevice`: a DRM render node or an NVIDIA device).
bool surelySoftwareGl(const char* libglAlwaysSoftware, std::string_view videoDriver, bool gpuDevice);
// Whether this machine has a device node a GPU driver renders through.
bool hasGpuDevice();

// The best renderer for `window`; none (logged) when none can be made. SDL_RENDER_DRIVER, when set, is
// the player's choice and is kept.
WindowRenderer createWindowRenderer(SDL_Window* window);

}  // namespace app
