// Camera pictures on their way to the screen, with a synthetic camera (this machine has none): the upload of
// a new 1280 x 720 picture in the frame that draws it, and the capture thread's share of a core at 30
// pictures a second, doing what the V4L2 thread does per picture (wait, copy the driver's I420 buffer into
// the hand-over, publish). Targets: an upload under 2 ms; the thread under 5 % of a core.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/os/latest_frame.h"
#include "platform/os/v4l2_camera.h"
#include "platform/scene/world.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/raw_image_textures.h"

namespace {

constexpr int kW = 1280, kH = 720;

// A camera whose pictures the benchmark publishes.
class SyntheticCamera final : public platform::CameraTexture {
 public:
  int width() const override { return kW; }
  int height() const override { return kH; }
  bool videoVerticallyMirrored() const override { return false; }
  int videoRotationAngle() const override { return 0; }
  void play() override {}
  void stop() override {}
  bool isPlaying() const override { return true; }
  bool newerFrame(uint64_t seen, platform::CameraFrame& out) override { return frames.takeNewer(seen, out); }
  bool hasPicture() const override { return frames.hasPicture(); }

  void publish(uint8_t shade) {
    uint8_t* px = frames.beginWrite(kW, kH);
    std::memset(px, shade, platform::i420Bytes(kW, kH));
    frames.publish();
  }
  platform::LatestFrame frames;
};

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Arg 0: SDL's software renderer; 1: the accelerated one of a hidden window (skipped without a display).
void BM_CameraUpload1280x720(benchmark::State& state) {
  SDL_Surface* surface = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  if (state.range(0) == 0) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1200, 800, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
  } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    window = SDL_CreateWindow("bench", 0, 0, 1200, 800, SDL_WINDOW_HIDDEN);
    if (window) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  }
  if (!sdl) {
    state.SkipWithError("no renderer");
    if (window) SDL_DestroyWindow(window);
    return;
  }
  {
    platform::Engine engine{platform::EngineOptions{}};
    auto& image = engine.world().createObject("picture").addComponent<platform::RawImage>();
    SyntheticCamera camera;
    platform::RawImageTextures textures(sdl);
    uint8_t shade = 0;
    for (auto _ : state) {
      state.PauseTiming();
      camera.publish(++shade);
      state.ResumeTiming();
      benchmark::DoNotOptimize(textures.getCamera(image, camera));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(platform::i420Bytes(kW, kH)));
  }
  SDL_DestroyRenderer(sdl);
  if (surface) SDL_FreeSurface(surface);
  if (window) SDL_DestroyWindow(window);
}
BENCHMARK(BM_CameraUpload1280x720)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One second of pictures at 30 a second per iteration; the counter is the capture thread's CPU time over the
// wall time, in per cent of one core.
void BM_CameraThreadAt30fps(benchmark::State& state) {
  SyntheticCamera camera;
  // What the driver fills by DMA; copying it out is the thread's work.
  std::vector<uint8_t> driverBuffer(platform::i420Bytes(kW, kH), 0x80);
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    std::atomic<double> threadCpu{0};
    const auto begin = std::chrono::steady_clock::now();
    std::thread capture([&] {
      const double start = threadCpuSeconds();
      auto next = std::chrono::steady_clock::now();
      for (int i = 0; i < 30; ++i) {
        next += std::chrono::microseconds(33333);
        std::this_thread::sleep_until(next);  // the poll() on the device
        platform::v4l2CopyI420(driverBuffer.data(), kW, kW, kH, camera.frames.beginWrite(kW, kH));
        camera.frames.publish();
      }
      threadCpu = threadCpuSeconds() - start;
    });
    // The drawing thread meanwhile takes the newest picture 60 times a second.
    uint64_t seen = 0;
    for (int i = 0; i < 60; ++i) {
      platform::CameraFrame f;
      if (camera.newerFrame(seen, f)) seen = f.sequence;
      std::this_thread::sleep_for(std::chrono::microseconds(16666));
    }
    capture.join();
    cpu += threadCpu;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  state.counters["core_percent"] = wall > 0 ? 100.0 * cpu / wall : 0;
}
BENCHMARK(BM_CameraThreadAt30fps)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
