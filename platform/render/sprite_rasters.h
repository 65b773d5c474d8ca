// SVG art rasterised into surfaces on worker threads, so that the thread that draws only turns finished
// surfaces into textures (textures belong to the render thread; surfaces can be made anywhere). Every
// member may be called from any thread.
#pragma once

#include <SDL.h>

#include <compare>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// One rasterisation: an SVG file at a width in pixels (the height follows the art's shape).
struct RasterKey {
  std::string file;
  int width = 0;
  auto operator<=>(const RasterKey&) const = default;
};

class SpriteRasters {
 public:
  // A finished rasterisation: the surface, or why there is none (a line for the log, naming the sprite).
  struct Result {
    SDL_Surface* surface = nullptr;
    std::string error;
  };

  // Up to `workers` threads, started on the first request.
  explicit SpriteRasters(int workers = defaultWorkers());
  // Drops the queue and waits for rasterisations under way.
  ~SpriteRasters();
  SpriteRasters(const SpriteRasters&) = delete;
  SpriteRasters& operator=(const SpriteRasters&) = delete;

  // One worker per spare core, at most two: drawing goes on on the other cores meanwhile.
  static int defaultWorkers();

  // Queue rasterising `key`; `sprite` names the art in error lines. Nothing when it is queued, under way or
  // finished already. Urgent requests go before the others (a frame shows a stand-in until they are done).
  void request(const RasterKey& key, const std::string& sprite, bool urgent);
  // Whether the key is queued, under way or finished and not taken yet.
  bool known(const RasterKey& key) const;
  // The result for the key, taken out (the caller frees the surface), or nothing when it is not finished.
  std::optional<Result> takeIfDone(const RasterKey& key);
  // The result for the key, made now if need be: a queued one is made on the calling thread, one under way is
  // waited for, an unknown one is made on the calling thread.
  Result take(const RasterKey& key, const std::string& sprite);
  // Keys finished and not taken yet, oldest first.
  std::vector<RasterKey> finished() const;
  // Forget the request if no worker has started it yet (what it was for is no longer wanted).
  void cancel(const RasterKey& key);

  // The rasterisation itself: `file` read and drawn `width` pixels wide (0: the art's own size). Art of one
  // colour all over comes back as a small square of it, which looks the same stretched.
  static Result rasterise(const std::string& file, int width, const std::string& sprite);

 private:
  struct Job {
    RasterKey key;
    std::string sprite;
  };
  void work();
  void startWorkers();  // with mutex_ held

  const int maxWorkers_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;  // workers: a job was queued, or stop
  std::condition_variable done_;  // takers: a job finished
  std::deque<Job> urgent_, soon_;
  std::set<RasterKey> running_;  // under way on a worker
  std::map<RasterKey, Result> results_;
  std::vector<RasterKey> finishedOrder_;
  std::vector<std::thread> workers_;
  bool stop_ = false;
};

}  // namespace platform
