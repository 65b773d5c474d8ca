// SDL_image and SDL_ttf are loaded on first use rather than linked: with the two dozen libraries they bring
// (image codecs, font shaping) linking them costs every start several milliseconds before main runs, while
// the first frame needs only the SVG loader (on the threads that rasterise art as the window opens) and no
// font at all. These are the libraries' own functions, forwarded. Without a library each one fails as the
// library does on a bad file: NULL or -1, with SDL's error set (and a source it would free, freed).
#include "platform/os/image_and_font_libraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <dlfcn.h>

#include <string>

namespace {

// Never unloaded: surfaces and fonts it made may outlive any owner here.
struct Library {
  void* handle = nullptr;
  std::string file;
  std::string error;
  explicit Library(const char* name) : file(name) {
    handle = dlopen(name, RTLD_LAZY | RTLD_LOCAL);
    if (handle) return;
    const char* why = dlerror();
    error = why ? why : "cannot load " + file;
  }
};

const Library& imageLibrary() {
  static const Library library("libSDL2_image-2.0.so.0");
  return library;
}

const Library& fontLibrary() {
  static const Library library("libSDL2_ttf-2.0.so.0");
  return library;
}

// The library's function `name`, of the type of our forwarder; nullptr when it is not there.
template <class F>
F* lookUp(const Library& library, const char* name) {
  return library.handle ? reinterpret_cast<F*>(dlsym(library.handle, name)) : nullptr;
}

// Sets SDL's error for a function that is not there.
void missing(const Library& library, const char* name) {
  if (!library.handle)
    SDL_SetError("%s", library.error.c_str());
  else
    SDL_SetError("no %s in %s", name, library.file.c_str());
}

}  // namespace

void platform::loadImageLibrary() { (void)imageLibrary(); }

#define NAILSALON_FORWARD(library, name)                              \
  static auto* const real = lookUp<decltype(name)>(library(), #name); \
  if (!real) missing(library(), #name)

extern "C" {

SDL_Surface* IMG_Load(const char* file) {
  NAILSALON_FORWARD(imageLibrary, IMG_Load);
  return real ? real(file) : nullptr;
}

SDL_Surface* IMG_Load_RW(SDL_RWops* src, int freesrc) {
  NAILSALON_FORWARD(imageLibrary, IMG_Load_RW);
  if (real) return real(src, freesrc);
  if (freesrc && src) SDL_RWclose(src);
  return nullptr;
}

SDL_Surface* IMG_LoadSizedSVG_RW(SDL_RWops* src, int width, int height) {
  NAILSALON_FORWARD(imageLibrary, IMG_LoadSizedSVG_RW);
  return real ? real(src, width, height) : nullptr;
}

int IMG_SavePNG(SDL_Surface* surface, const char* file) {
  NAILSALON_FORWARD(imageLibrary, IMG_SavePNG);
  return real ? real(surface, file) : -1;
}

int IMG_SavePNG_RW(SDL_Surface* surface, SDL_RWops* dst, int freedst) {
  NAILSALON_FORWARD(imageLibrary, IMG_SavePNG_RW);
  if (real) return real(surface, dst, freedst);
  if (freedst && dst) SDL_RWclose(dst);
  return -1;
}

int TTF_Init(void) {
  NAILSALON_FORWARD(fontLibrary, TTF_Init);
  return real ? real() : -1;
}

void TTF_Quit(void) {
  NAILSALON_FORWARD(fontLibrary, TTF_Quit);
  if (real) real();
}

TTF_Font* TTF_OpenFont(const char* file, int ptsize) {
  NAILSALON_FORWARD(fontLibrary, TTF_OpenFont);
  return real ? real(file, ptsize) : nullptr;
}

void TTF_CloseFont(TTF_Font* font) {
  NAILSALON_FORWARD(fontLibrary, TTF_CloseFont);
  if (real) real(font);
}

void TTF_SetFontWrappedAlign(TTF_Font* font, int align) {
  NAILSALON_FORWARD(fontLibrary, TTF_SetFontWrappedAlign);
  if (real) real(font, align);
}

SDL_Surface* TTF_RenderUTF8_Blended_Wrapped(TTF_Font* font, const char* text, SDL_Color fg, Uint32 wrapLength) {
  NAILSALON_FORWARD(fontLibrary, TTF_RenderUTF8_Blended_Wrapped);
  return real ? real(font, text, fg, wrapLength) : nullptr;
}

}  // extern "C"
