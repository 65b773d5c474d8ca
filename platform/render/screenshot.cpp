/*
 * Reads back the pixels of a renderer's current target, encodes them as a PNG in memory and writes
 * that to a file in one go. saveScreenshot runs these steps in turn, each only if the one before
 * succeeded, and logs the first failure. It refuses while the renderer is in the set that
 * markCameraPictureShown keeps, so that set has to be up to date before a screenshot is asked for.
 */
#include "platform/render/screenshot.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "platform/log/log.h"

namespace platform {
namespace {

// An SDL stream into a growing byte buffer, so the PNG is made whole in memory and its file written in one
// checked piece (SDL_image does not report a failed write or close of a file it writes itself).
struct MemoryStream {
  std::vector<unsigned char> bytes;
  size_t at = 0;

  static MemoryStream& of(SDL_RWops* rw) { return *static_cast<MemoryStream*>(rw->hidden.unknown.data1); }
  static Sint64 size(SDL_RWops* rw) { return Sint64(of(rw).bytes.size()); }
  static Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemoryStream& m = of(rw);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(m.at) : Sint64(m.bytes.size());
    if (base + offset < 0) return SDL_SetError("seek before the start");
    // A position past the end is allowed; the next write grows the buffer and the gap is filled
    // with zeros.
    m.at = size_t(base + offset);
    return Sint64(m.at);
  }
  static size_t read(SDL_RWops*, void*, size_t, size_t) { return 0; }
  static size_t write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    MemoryStream& m = of(rw);
    const size_t n = size * count;
    if (m.bytes.size() < m.at + n) m.bytes.resize(m.at + n);
    std::memcpy(m.bytes.data() + m.at, data, n);
    m.at += n;
    return count;
  }
  static int close(SDL_RWops* rw) {
    // Only the SDL_RWops is freed; the MemoryStream belongs to encodePng, which takes the bytes
    // after the close.
    SDL_FreeRW(rw);
    return 0;
  }
};

// The PNG of `surface`, or false with `why`.
bool encodePng(SDL_Surface* surface, std::vector<unsigned char>& out, std::string& why) {
  MemoryStream stream;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return why = SDL_GetError(), false;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &stream;
  rw->size = MemoryStream::size;
  rw->seek = MemoryStream::seek;
  rw->read = MemoryStream::read;
  rw->write = MemoryStream::write;
  rw->close = MemoryStream::close;
  // The 1 makes IMG_SavePNG_RW close rw, so it must not be used after this call.
  const bool ok = IMG_SavePNG_RW(surface, rw, 1) == 0;
  if (!ok) return why = IMG_GetError(), false;
  out = std::move(stream.bytes);
  return true;
}

// Every byte to `path`, the close included; false with `why` (and no partial file left) otherwise.
bool writeWhole(const std::string& path, const std::vector<unsigned char>& bytes, std::string& why) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return why = std::strerror(errno), false;
  // The flush pushes buffered bytes out here, so a write error shows up while errno still tells
  // the reason.
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
  if (!ok) why = std::strerror(errno);
  // The file is closed in either case, but an error here replaces why only when nothing failed
  // before it.
  if (std::fclose(f) != 0 && ok) {
    why = std::strerror(errno);
    ok = false;
  }
  std::error_code ec;
  // Only a regular file is removed, so a path that names a device or a pipe stays. The error code
  // keeps both calls from throwing.
  if (!ok && std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
  return ok;
}

// Renderers whose current frame shows a camera picture; drawing is on the main thread only.
std::set<SDL_Renderer*>& renderersShowingCamera() {
  static std::set<SDL_Renderer*> shown;
  return shown;
}

}  // namespace

void markCameraPictureShown(SDL_Renderer* renderer, bool shown) {
  if (shown)
    renderersShowingCamera().insert(renderer);
  else
    renderersShowingCamera().erase(renderer);
}

bool cameraPictureShown(SDL_Renderer* renderer) { return renderersShowingCamera().count(renderer) != 0; }

bool saveScreenshot(SDL_Renderer* renderer, const std::string& path) {
  // fopen takes a C string, which would end at the NUL and name a different, shorter path.
  if (path.find('\0') != std::string::npos) {
    std::string shown = path;
    // Each NUL turns into two characters, a backslash and a 0, and the search goes on behind them.
    for (size_t at = 0; (at = shown.find('\0', at)) != std::string::npos; at += 2) shown.replace(at, 1, "\\0");
    logError("screenshot \"" + shown + "\": a file name cannot hold a NUL byte");
    return false;
  }
  if (!renderer) {
    logError("screenshot \"" + path + "\": no renderer");
    return false;
  }
  if (cameraPictureShown(renderer)) {
    logWarning("screenshot \"" + path + "\": not saved, the screen shows the camera (its pictures stay in memory)");
    return false;
  }
  // Both stay 0 if the query fails, which the size check below reports.
  int w = 0, h = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  else
    SDL_GetRendererOutputSize(renderer, &w, &h);
  if (w <= 0 || h <= 0) {
    logError("screenshot \"" + path + "\": the renderer shows nothing");
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    logError("screenshot \"" + path + "\": " + SDL_GetError());
    return false;
  }
  // Read the whole output, letterbox bars included, then put the viewport back.
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  SDL_RenderSetViewport(renderer, nullptr);
  const SDL_Rect all{0, 0, w, h};
  // The format matches the surface's, so the rows can go straight into its memory, a pitch apart.
  const bool read = SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
  SDL_RenderSetViewport(renderer, &viewport);
  std::vector<unsigned char> png;
  std::string why;
  bool ok = false;
  if (!read) {
    logError("screenshot \"" + path + "\": cannot read the pixels: " + SDL_GetError());
  } else if (!encodePng(surface, png, why)) {
    logError("screenshot \"" + path + "\": cannot make the PNG: " + why);
  } else if (!writeWhole(path, png, why)) {
    logError("screenshot \"" + path + "\": cannot write the file: " + why);
  } else {
    ok = true;
  }
  // Reached on success and on each failure after the surface was made, so it is freed just once.
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace platform
