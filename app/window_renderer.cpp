#include "app/window_renderer.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/log/log.h"

namespace app {
namespace {

constexpr Uint32 kAccelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// The GL_RENDERER of the context the GL renderer just made current; empty for other renderers.
std::string glRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string_view(info.name).rfind("opengl", 0) != 0)
    return {};
  if (!SDL_GL_GetCurrentContext()) return {};
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return {};
  const GLubyte* name = getString(GL_RENDERER);
  return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

}  // namespace

bool isSoftwareRasteriser(std::string_view glRenderer) {
  const std::string name = lowered(glRenderer);
  static constexpr std::array<std::string_view, 5> kSoftware{"llvmpipe", "softpipe", "swrast", "swiftshader",
                                                             "gdi generic"};
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

bool surelySoftwareGl(const char* libglAlwaysSoftware, std::string_view videoDriver, bool gpuDevice) {
  if (libglAlwaysSoftware && *libglAlwaysSoftware && std::string_view(libglAlwaysSoftware) != "0") return true;
  // Only X11 has a native framebuffer to draw into; elsewhere the GL question is asked of GL itself.
  return videoDriver == "x11" && !gpuDevice;
}

bool hasGpuDevice() {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (fs::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
  return fs::exists("/dev/nvidiactl", ec) || fs::exists("/dev/nvidia0", ec);
}

namespace {

// SDL's software renderer on the window's native framebuffer; null (SDL's error set) when there is none.
SDL_Renderer* softwareOnWindow(SDL_Window* window) {
  // The native framebuffer, not one SDL would back with a GL texture (the cost we are avoiding).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

WindowRenderer createWindowRenderer(SDL_Window* window) {
  const char* chosen = std::getenv("SDL_RENDER_DRIVER");
  const bool playerChose = chosen && *chosen;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!playerChose && surelySoftwareGl(std::getenv("LIBGL_ALWAYS_SOFTWARE"), driver ? driver : "", hasGpuDevice())) {
    // Quietly: which renderer draws is no fault, and the run's record stays the same on every display.
    if (SDL_Renderer* renderer = softwareOnWindow(window)) return {renderer, true};
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, kAccelerated);
  if (renderer && !playerChose) {
    const std::string gl = glRendererName(renderer);
    if (!gl.empty() && isSoftwareRasteriser(gl)) {
      SDL_DestroyRenderer(renderer);
      renderer = softwareOnWindow(window);
      if (renderer) return {renderer, true};
      platform::logWarning(std::string("no software renderer (") + SDL_GetError() + "); back to GL");
      renderer = SDL_CreateRenderer(window, -1, kAccelerated);
    }
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) {
    platform::logError(std::string("could not create a renderer: ") + SDL_GetError());
    return {};
  }
  SDL_RendererInfo info;
  const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  return {renderer, software};
}

}  // namespace app
