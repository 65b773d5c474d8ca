// Scaled and turned copies of still art drawn from kept copies look as SDL's own resampling does, are kept
// only for art marked still and drawn at a size a second time, and never outlive the texture they show.
#include "platform/render/scaled_copies.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using platform::ScaledCopies;

constexpr int kW = 200, kH = 160;

class ScaledCopiesView : public ::testing::Test {
 protected:
  ScaledCopiesView() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
  }
  ~ScaledCopiesView() override {
    for (SDL_Texture* t : made) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }

  // A 40 x 30 picture with soft edges and a colour gradient, tinted and blended as art is.
  SDL_Texture* art(bool still) {
    std::vector<uint32_t> pixels(40 * 30);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        const uint32_t a = (x == 0 || y == 0 || x == 39 || y == 29) ? 90 : 255;
        pixels[size_t(y * 40 + x)] = (a << 24) | (uint32_t(x * 6) << 16) | (uint32_t(y * 8) << 8) | 0x40;
      }
    SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 40, 30);
    SDL_UpdateTexture(t, nullptr, pixels.data(), 40 * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(t, 255, 200, 255);
    SDL_SetTextureAlphaMod(t, 220);
    if (still) platform::markStillTexture(t);
    made.push_back(t);
    return t;
  }

  void clear() {
    SDL_SetRenderDrawColor(sdl, 30, 60, 90, 255);
    SDL_RenderClear(sdl);
  }
  std::vector<uint32_t> pixels() {
    SDL_RenderFlush(sdl);
    std::vector<uint32_t> out(size_t(kW * kH));
    for (int y = 0; y < kH; ++y)
      std::memcpy(&out[size_t(y * kW)], static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch, kW * 4);
    return out;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::vector<SDL_Texture*> made;
};

// How far the two pictures are apart: the largest difference of a channel.
int largestDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int most = 0;
  for (size_t i = 0; i < a.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      most = std::max(most, std::abs(int((a[i] >> shift) & 255) - int((b[i] >> shift) & 255)));
  return most;
}

// The middle of what differs from the background, weighted by how much.
std::pair<double, double> middleOfArt(const std::vector<uint32_t>& p, uint32_t background) {
  double sx = 0, sy = 0, sw = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const uint32_t v = p[size_t(y * kW + x)];
      const double weight = std::abs(int((v >> 16) & 255) - int((background >> 16) & 255)) +
                            std::abs(int((v >> 8) & 255) - int((background >> 8) & 255));
      sx += weight * x;
      sy += weight * y;
      sw += weight;
    }
  return {sx / sw, sy / sw};
}

TEST_F(ScaledCopiesView, AScaledCopyFromTheKeptOneIsWhatSdlDraws) {
  SDL_Texture* t = art(true);
  const SDL_Rect src{0, 0, 40, 30}, dst{17, 23, 97, 71};
  clear();
  SDL_RenderCopy(sdl, t, &src, &dst);
  const auto direct = pixels();

  ScaledCopies copies(sdl);
  EXPECT_FALSE(copies.draw(t, src, dst)) << "a size seen once is not kept";
  copies.endFrame();
  clear();
  ASSERT_TRUE(copies.draw(t, src, dst)) << "the second time it is";
  EXPECT_EQ(copies.copies(), 1u);
  EXPECT_EQ(largestDifference(pixels(), direct), 0);
  copies.endFrame();
  clear();
  ASSERT_TRUE(copies.draw(t, src, dst));
  EXPECT_EQ(largestDifference(pixels(), direct), 0) << "the kept copy, with the tint of now";
}

TEST_F(ScaledCopiesView, ATurnedCopyLandsWhereSdlTurnsIt) {
  SDL_Texture* t = art(true);
  const SDL_Rect src{0, 0, 40, 30};
  struct Turn {
    SDL_FRect dst;
    double degrees;
    SDL_FPoint centre;
    SDL_RendererFlip flip;
  };
  const Turn turns[] = {{{60.3f, 40.6f, 80.0f, 60.0f}, 12.0, {40.0f, 30.0f}, SDL_FLIP_NONE},
                        {{60.0f, 40.0f, 80.0f, 60.0f}, -33.0, {0.0f, 60.0f}, SDL_FLIP_NONE},
                        {{50.0f, 50.0f, 70.0f, 45.0f}, 101.6, {10.0f, 5.0f}, SDL_FLIP_HORIZONTAL}};
  for (const Turn& turn : turns) {
    SCOPED_TRACE(turn.degrees);
    clear();
    SDL_RenderCopyExF(sdl, t, &src, &turn.dst, turn.degrees, &turn.centre, turn.flip);
    const auto direct = pixels();
    ScaledCopies copies(sdl);
    copies.drawTurned(t, src, turn.dst, turn.degrees, turn.centre, turn.flip);
    copies.endFrame();
    clear();
    ASSERT_TRUE(copies.drawTurned(t, src, turn.dst, turn.degrees, turn.centre, turn.flip));
    const auto kept = pixels();
    const auto [wx, wy] = middleOfArt(direct, direct[0]);
    const auto [gx, gy] = middleOfArt(kept, kept[0]);
    // SDL rounds the turned rectangle's place to whole pixels its own way: a pixel apart at most.
    EXPECT_NEAR(gx, wx, 1.25);
    EXPECT_NEAR(gy, wy, 1.25);
  }
}

TEST_F(ScaledCopiesView, OnlyStillArtIsKeptAndNoCopyOutlivesItsTexture) {
  ScaledCopies copies(sdl);
  const SDL_Rect src{0, 0, 40, 30}, dst{0, 0, 80, 60};
  SDL_Texture* changing = art(false);
  for (int i = 0; i < 3; ++i, copies.endFrame()) EXPECT_FALSE(copies.draw(changing, src, dst));
  EXPECT_EQ(copies.copies(), 0u);

  SDL_Texture* first = art(true);
  copies.draw(first, src, dst);
  copies.endFrame();
  ASSERT_TRUE(copies.draw(first, src, dst));
  // A new texture, maybe at the same address: a mark of its own, so the old copy is never shown for it.
  made.erase(std::find(made.begin(), made.end(), first));
  SDL_DestroyTexture(first);
  SDL_Texture* second = art(true);
  copies.endFrame();
  EXPECT_FALSE(copies.draw(second, src, dst));

  // Unused copies go after a while.
  for (uint64_t i = 0; i <= ScaledCopies::kKeepFrames + 1; ++i) copies.endFrame();
  EXPECT_EQ(copies.copies(), 0u);
  EXPECT_EQ(copies.bytes(), 0u);
}

TEST_F(ScaledCopiesView, TheBudgetHolds) {
  const size_t budget = 4 * 80 * 60 * 4;  // four copies of 80 x 60
  ScaledCopies copies(sdl, budget);
  SDL_Texture* t = art(true);
  for (int w = 70; w < 90; ++w) {
    const SDL_Rect dst{0, 0, w, 60};
    copies.draw(t, {0, 0, 40, 30}, dst);
    copies.endFrame();
    copies.draw(t, {0, 0, 40, 30}, dst);
    EXPECT_LE(copies.bytes(), budget);
  }
  EXPECT_GT(copies.copies(), 0u);
}

}  // namespace
