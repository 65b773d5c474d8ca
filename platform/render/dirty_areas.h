// Where two frames differ, from their paint items (paint_digest.h): the pixels of every item drawn in only
// one of them, and of every item whose place in the draw order changed against others. Redrawing just
// those areas over the older frame gives the newer one.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/render/paint_digest.h"

namespace platform {

// The areas of a `width` x `height` view that differ between the frames `before` and `after` (each item
// list in draw order), clipped to the view; empty when they show the same.
std::vector<SDL_Rect> changedAreas(const std::vector<PaintItem>& before, const std::vector<PaintItem>& after, int width,
                                   int height);

// At most `most` rectangles covering `areas`: overlapping or close ones are joined while that adds little
// to what is redrawn, then the cheapest pairs to join until few enough are left.
std::vector<SDL_Rect> joinAreas(std::vector<SDL_Rect> areas, size_t most);

// Pixels covered by the rectangles, counting overlaps once per rectangle.
long long areaOf(const std::vector<SDL_Rect>& rects);

}  // namespace platform
