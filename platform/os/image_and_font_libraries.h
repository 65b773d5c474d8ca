// SDL_image and SDL_ttf load on first use (image_and_font_libraries.cpp); this loads the image library ahead.
#pragma once

namespace platform {

// Load SDL_image now (any thread), so that its first use need not. Loading libraries takes one lock
// process-wide: done while SDL's video starts, it does not hold up the window's graphics libraries.
void loadImageLibrary();

}  // namespace platform
