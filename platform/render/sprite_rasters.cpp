/*
 * Turns image files into surfaces on a few worker threads, or on the caller's own thread when it
 * cannot wait. request puts a key into urgent_ or soon_; work moves it to running_, draws it
 * without the lock and files it under results_ and finishedOrder_, from where takeIfDone or take
 * hands it out. One mutex guards all of these. wake_ tells workers of new jobs or the stop, and
 * done_ tells take that a running job has ended.
 */
#include "platform/render/sprite_rasters.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/content/assets.h"
#include "platform/render/sprite_textures.h"

namespace platform {
namespace {

bool isSvg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  // The unsigned char matters: tolower is undefined for the negative values a plain char can have.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".svg";
}

// Art that comes out one colour all over (a plain rectangle filling its box) is kept this many pixels a
// side: drawn stretched it looks the same, for a fraction of the memory and upload.
constexpr int kFlatSide = 8;

// The surface, or a kFlatSide square of its one colour when every pixel is the same.
SDL_Surface* shrinkIfFlat(SDL_Surface* s) {
  if (s->format->BytesPerPixel != 4 || (s->w <= kFlatSide && s->h <= kFlatSide)) return s;
  const auto* base = static_cast<const Uint8*>(s->pixels);
  const Uint32 first = *reinterpret_cast<const Uint32*>(base);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(base + ptrdiff_t(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (row[x] != first) return s;
  }
  SDL_Surface* flat = SDL_CreateRGBSurfaceWithFormat(0, kFlatSide, kFlatSide, 32, s->format->format);
  if (!flat) return s;
  for (int y = 0; y < kFlatSide; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(flat->pixels) + ptrdiff_t(y) * flat->pitch);
    std::fill(row, row + kFlatSide, first);
  }
  SDL_FreeSurface(s);
  return flat;
}

template <class Queue>
bool removeJob(Queue& queue, const RasterKey& key) {
  auto it = std::find_if(queue.begin(), queue.end(), [&](const auto& job) { return job.key == key; });
  if (it == queue.end()) return false;
  queue.erase(it);
  return true;
}

template <class Queue>
bool holdsJob(const Queue& queue, const RasterKey& key) {
  return std::any_of(queue.begin(), queue.end(), [&](const auto& job) { return job.key == key; });
}

}  // namespace

SpriteRasters::SpriteRasters(int workers) : maxWorkers_(std::max(1, workers)) {}

SpriteRasters::~SpriteRasters() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    urgent_.clear();
    soon_.clear();
  }
  wake_.notify_all();
  // Joined without the lock, which the workers need in order to leave. One that is still drawing
  // finishes its file first and frees the surface itself.
  for (auto& t : workers_) t.join();
  for (auto& [key, result] : results_)
    if (result.surface) SDL_FreeSurface(result.surface);
}

int SpriteRasters::defaultWorkers() {
  const unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 for unknown, which also gives one worker.
  return cores <= 2 ? 1 : 2;
}

// Touches no queue or result, so it runs without the mutex, on several threads at once. Failure is
// told by error, with no surface.
SpriteRasters::Result SpriteRasters::rasterise(const std::string& file, int width, const std::string& sprite) {
  Result out;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream read;
  if (in) read << in.rdbuf();
  if (!in || in.bad()) {
    out.error = "sprite \"" + sprite + "\": cannot read \"" + file + "\"";
    return out;
  }
  const std::string bytes = read.str();
  // SDL_RWFromConstMem takes the length as an int.
  if (bytes.size() > size_t(std::numeric_limits<int>::max())) {
    out.error = "sprite \"" + sprite + "\": \"" + file + "\" is too large";
    return out;
  }
  // The SVG reader leaks on some garbage; what has no <svg element is refused first, and so is art without
  // a usable size (which it leaks too) or one so narrow that its raster would have millions of rows.
  const bool svg = isSvg(file);
  if (svg && bytes.find("<svg") == std::string::npos) {
    out.error = "sprite \"" + sprite + "\": \"" + file + "\" is not an SVG file";
    return out;
  }
  if (svg) {
    double w = 0, h = 0;
    std::string why;
    if (!svgDeclaredSize(bytes, w, h, why)) {
      out.error = "sprite \"" + sprite + "\": \"" + file + "\": " + why + "; it is drawn empty";
      return out;
    }
    // Art declared 10 by 400 and drawn 512 wide would be 512 * 400 / 10 = 20480 pixels high.
    if (double(width) * h / w > double(SpriteTextures::kMaxSide)) {
      out.error = "sprite \"" + sprite + "\": \"" + file + "\" would be " +
                  std::to_string(int(std::ceil(double(width) * h / w))) + " pixels high at " + std::to_string(width) +
                  " wide, more than a texture can be; it is drawn empty";
      return out;
    }
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) {
    out.error = "sprite \"" + sprite + "\": cannot read \"" + file + "\": " + SDL_GetError();
    return out;
  }
  // The width applies to SVG art only, with height 0 meaning in proportion; other images load at
  // their own size. The 0 passed to both loaders leaves rw open, to be closed below.
  out.surface = svg ? IMG_LoadSizedSVG_RW(rw, width, 0) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!out.surface)
    out.error = "sprite \"" + sprite + "\": cannot draw \"" + file + "\": " + IMG_GetError();
  else if (svg)
    out.surface = shrinkIfFlat(out.surface);
  return out;
}

void SpriteRasters::startWorkers() {
  // Called with mutex_ held, so the new thread waits at the top of work until request lets go.
  if (static_cast<int>(workers_.size()) >= maxWorkers_) return;
  workers_.emplace_back([this] { work(); });
}

void SpriteRasters::request(const RasterKey& key, const std::string& sprite, bool urgent) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A finished result blocks new requests for its key until it is taken, failed ones included.
    if (stop_ || results_.count(key) || running_.count(key) || holdsJob(urgent_, key)) return;
    if (holdsJob(soon_, key)) {
      if (!urgent) return;
      // An urgent request moves a job that was queued as less pressing, so it stays in one queue
      // only.
      removeJob(soon_, key);
    }
    (urgent ? urgent_ : soon_).push_back({key, sprite});
    // One more worker for each job waiting beyond those already running.
    if (urgent_.size() + soon_.size() + running_.size() > workers_.size()) startWorkers();
  }
  wake_.notify_one();
}

bool SpriteRasters::known(const RasterKey& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return results_.count(key) || running_.count(key) || holdsJob(urgent_, key) || holdsJob(soon_, key);
}

std::optional<SpriteRasters::Result> SpriteRasters::takeIfDone(const RasterKey& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = results_.find(key);
  if (it == results_.end()) return std::nullopt;
  // The surface now belongs to the caller; the destructor frees only those never taken.
  Result out = std::move(it->second);
  results_.erase(it);
  std::erase(finishedOrder_, key);
  return out;
}

SpriteRasters::Result SpriteRasters::take(const RasterKey& key, const std::string& sprite) {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // Under way: waiting is quicker than starting again.
    done_.wait(lock, [&] { return !running_.count(key); });
    if (auto it = results_.find(key); it != results_.end()) {
      Result out = std::move(it->second);
      results_.erase(it);
      std::erase(finishedOrder_, key);
      return out;
    }
    // Queued or unknown: made here, now.
    if (!removeJob(urgent_, key)) removeJob(soon_, key);
  }
  return rasterise(key.file, key.width, sprite);
}

std::vector<RasterKey> SpriteRasters::finished() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // A copy in order of completion, so the caller can take results while going through it.
  return finishedOrder_;
}

void SpriteRasters::cancel(const RasterKey& key) {
  // A job already running or finished is not stopped; its result waits until it is taken.
  std::lock_guard<std::mutex> lock(mutex_);
  if (!removeJob(urgent_, key)) removeJob(soon_, key);
}

void SpriteRasters::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !urgent_.empty() || !soon_.empty(); });
    if (stop_) return;
    // Jobs in soon_ are started only while urgent_ is empty.
    std::deque<Job>& from = urgent_.empty() ? soon_ : urgent_;
    Job job = std::move(from.front());
    from.pop_front();
    // Done under the same lock as the pop, so known and request never miss the key in between.
    running_.insert(job.key);
    lock.unlock();
    Result result = rasterise(job.key.file, job.key.width, job.sprite);
    lock.lock();
    running_.erase(job.key);
    if (stop_) {
      if (result.surface) SDL_FreeSurface(result.surface);
    } else {
      results_[job.key] = std::move(result);
      finishedOrder_.push_back(job.key);
    }
    // Wakes all waiters, since each may wait for a different key.
    done_.notify_all();
  }
}

}  // namespace platform
