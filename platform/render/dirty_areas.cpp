#include "platform/render/dirty_areas.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_map>

namespace platform {
namespace {

bool empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

long long area(const SDL_Rect& r) { return empty(r) ? 0 : static_cast<long long>(r.w) * r.h; }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

// Joining costs the pixels the joined rectangle adds over the two; a pass fewer saves walking the whole
// scene once more, which costs about as much as blending this many pixels.
constexpr long long kFreePixels = 160 * 160;

long long joinCost(const SDL_Rect& a, const SDL_Rect& b) { return area(unite(a, b)) - area(a) - area(b); }

}  // namespace

std::vector<SDL_Rect> changedAreas(const std::vector<PaintItem>& before, const std::vector<PaintItem>& after, int width,
                                   int height) {
  const SDL_Rect view{0, 0, width, height};
  std::vector<SDL_Rect> out;
  const auto add = [&](const SDL_Rect& r) {
    SDL_Rect clipped;
    if (!empty(r) && SDL_IntersectRect(&r, &view, &clipped) == SDL_TRUE) out.push_back(clipped);
  };
  // Equal items of the two frames, matched first to first.
  std::unordered_map<uint64_t, std::deque<size_t>> waiting;
  for (size_t i = 0; i < before.size(); ++i) waiting[before[i].hash].push_back(i);
  std::vector<bool> kept(before.size(), false);
  // An item matched out of order was drawn under something it now lies over, or the other way round; of
  // every such pair the later one is marked, and where the two overlap lies inside its pixels.
  size_t latest = 0;
  bool any = false;
  for (const PaintItem& item : after) {
    auto it = waiting.find(item.hash);
    if (it == waiting.end() || it->second.empty()) {
      add(item.bounds);
      continue;
    }
    const size_t index = it->second.front();
    it->second.pop_front();
    kept[index] = true;
    if (any && index < latest) {
      add(item.bounds);
    } else {
      latest = index;
      any = true;
    }
  }
  for (size_t i = 0; i < before.size(); ++i)
    if (!kept[i]) add(before[i].bounds);
  return out;
}

std::vector<SDL_Rect> joinAreas(std::vector<SDL_Rect> areas, size_t most) {
  std::erase_if(areas, [](const SDL_Rect& r) { return empty(r); });
  // Join every pair that costs little; a rectangle that grew is checked again against those after it.
  for (size_t i = 0; i < areas.size(); ++i)
    for (size_t j = i + 1; j < areas.size();) {
      if (joinCost(areas[i], areas[j]) <= kFreePixels) {
        areas[i] = unite(areas[i], areas[j]);
        areas.erase(areas.begin() + std::ptrdiff_t(j));
        j = i + 1;
      } else {
        ++j;
      }
    }
  // Far too many scattered changes: one rectangle round them all (choosing joins would cost more).
  if (most > 0 && areas.size() > 4 * most) {
    SDL_Rect all = areas.front();
    for (const SDL_Rect& r : areas) all = unite(all, r);
    return {all};
  }
  while (most > 0 && areas.size() > most) {
    size_t bi = 0, bj = 1;
    long long best = std::numeric_limits<long long>::max();
    for (size_t i = 0; i < areas.size(); ++i)
      for (size_t j = i + 1; j < areas.size(); ++j)
        if (const long long cost = joinCost(areas[i], areas[j]); cost < best) {
          best = cost;
          bi = i;
          bj = j;
        }
    areas[bi] = unite(areas[bi], areas[bj]);
    areas.erase(areas.begin() + std::ptrdiff_t(bj));
  }
  return areas;
}

long long areaOf(const std::vector<SDL_Rect>& rects) {
  long long total = 0;
  for (const SDL_Rect& r : rects) total += area(r);
  return total;
}

}  // namespace platform
