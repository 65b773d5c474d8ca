// Sprite masking: a run of masked sprites is drawn into an offscreen layer, the masks' alpha into a
// coverage layer, and the layer is put on the view keeping only what lies inside (or outside) the coverage.
// With custom blend modes the graphics card does it; without them (the software renderer) the two layers are
// read back and combined on the CPU, within the run's bounds only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

class MaskCompositor {
 public:
  explicit MaskCompositor(SDL_Renderer* renderer);
  ~MaskCompositor();
  MaskCompositor(const MaskCompositor&) = delete;
  MaskCompositor& operator=(const MaskCompositor&) = delete;

  // Draw the following sprites into the layer: a view of `viewW` x `viewH` pixels, of which `bounds` (SDL
  // coordinates) is used. False (logged once) when offscreen drawing is not possible; draw nothing then.
  bool beginLayer(int viewW, int viewH, const SDL_Rect& bounds);
  // Draw the following masks into the coverage layer.
  void beginCoverage();
  // Put the layer onto the view the drawing started on, inside or outside the coverage.
  void finish(bool keepInside);

  // Combine on the CPU even when custom blend modes work (to compare both ways).
  void setForceCpu(bool on) { forceCpu_ = on; }
  bool usesGpu() const { return gpu_ && !forceCpu_; }

 private:
  bool ensureTargets(int w, int h);
  void restoreTarget();
  void clearBounds();
  void finishGpu(bool keepInside);
  void finishCpu(bool keepInside);

  SDL_Renderer* renderer_;
  SDL_Texture* layer_ = nullptr;
  SDL_Texture* coverage_ = nullptr;
  SDL_Texture* upload_ = nullptr;  // CPU path: the combined pixels
  int width_ = 0, height_ = 0;
  bool gpu_ = false;
  bool forceCpu_ = false;
  bool reported_ = false;
  SDL_BlendMode premultiplied_ = SDL_BLENDMODE_BLEND, keepInside_ = SDL_BLENDMODE_BLEND,
                keepOutside_ = SDL_BLENDMODE_BLEND;

  // The target and view state to return to.
  SDL_Texture* savedTarget_ = nullptr;
  SDL_Rect savedViewport_{};
  SDL_Rect savedClip_{};
  bool savedClipOn_ = false;
  SDL_Rect bounds_{};
  std::vector<uint32_t> layerPixels_, coveragePixels_;
};

}  // namespace platform
