// Hands the newest camera picture from a capture thread to the drawing thread. The writer fills a buffer
// of its own and swaps it in under a short lock; the reader swaps the newest out the same way. Neither
// ever waits for the other's copying, and a picture the reader never took is simply overwritten.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/os/camera_service.h"

namespace platform {

class LatestFrame {
 public:
  // Writer: a buffer for a packed I420 picture of this size (i420Bytes), to fill and publish.
  uint8_t* beginWrite(int width, int height);
  void publish();
  // Reader: the newest picture if it is newer than `seen`; its pixels stay put until the next call.
  bool takeNewer(uint64_t seen, CameraFrame& out);
  // Whether any picture has been published since the last clear.
  bool hasPicture() const;
  // Forget every picture (the bytes are zeroed and freed). Only while no writer runs.
  void clear();

 private:
  struct Buffer {
    std::vector<uint8_t> bytes;
    int width = 0, height = 0;
    uint64_t sequence = 0;
  };
  mutable std::mutex mutex_;
  Buffer write_;            // the writer's alone
  Buffer ready_;            // the newest published; under the lock
  Buffer read_;             // the reader's alone
  uint64_t published_ = 0;  // never goes back, so a reader's `seen` stays meaningful across a clear
  bool any_ = false;
};

}  // namespace platform
