/*
 * Three buffers change places by swapping, so a picture's pixels are never copied on the way from
 * writer to reader. Sequence numbers tell which buffer is newer, with 0 meaning that it holds no
 * picture.
 */
#include "platform/os/latest_frame.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

void wipe(std::vector<uint8_t>& bytes) {
  std::fill(bytes.begin(), bytes.end(), uint8_t{0});
  // Swapping with an empty temporary frees the storage; clear() on the vector would keep its
  // capacity.
  std::vector<uint8_t>().swap(bytes);
}

}  // namespace

uint8_t* LatestFrame::beginWrite(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  write_.width = width;
  write_.height = height;
  write_.bytes.resize(i420Bytes(width, height));
  return write_.bytes.data();
}

void LatestFrame::publish() {
  if (write_.bytes.empty()) return;
  const std::lock_guard lock(mutex_);
  write_.sequence = ++published_;
  any_ = true;
  std::swap(write_, ready_);
}

bool LatestFrame::takeNewer(uint64_t seen, CameraFrame& out) {
  {
    const std::lock_guard lock(mutex_);
    // After a swap ready_ holds the reader's older picture, so this test keeps a second call from
    // swapping it back before something newer is published.
    if (ready_.sequence > read_.sequence) std::swap(ready_, read_);
  }
  if (read_.sequence == 0 || read_.sequence <= seen || read_.bytes.empty()) return false;
  const int w = read_.width, h = read_.height, cw = (w + 1) / 2, ch = (h + 1) / 2;
  const uint8_t* y = read_.bytes.data();
  out = {
      w, h, y, y + size_t(w) * size_t(h), y + size_t(w) * size_t(h) + size_t(cw) * size_t(ch), w, cw, read_.sequence};
  return true;
}

bool LatestFrame::hasPicture() const {
  const std::lock_guard lock(mutex_);
  return any_;
}

void LatestFrame::clear() {
  const std::lock_guard lock(mutex_);
  wipe(write_.bytes);
  wipe(ready_.bytes);
  wipe(read_.bytes);
  write_.sequence = ready_.sequence = read_.sequence = 0;
  any_ = false;
}

}  // namespace platform
