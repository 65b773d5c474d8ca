// A sound device whose opening blocks inside SDL's driver until it is released, as a slow or stuck sound
// system does: SDL's disk driver writing into a named pipe, whose opening waits for a reader.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "support/program_runner.h"

namespace testsupport {

class BlockedSoundDevice {
 public:
  BlockedSoundDevice() : pipe_((dir_.path() / "device").string()) { made_ = ::mkfifo(pipe_.c_str(), 0600) == 0; }
  ~BlockedSoundDevice() {
    if (fd_ < 0) return;
    stop_ = true;
    (void)!::write(fd_, "", 1);  // wakes the reader
    drain_.join();
    ::close(fd_);
  }
  BlockedSoundDevice(const BlockedSoundDevice&) = delete;
  BlockedSoundDevice& operator=(const BlockedSoundDevice&) = delete;

  bool made() const { return made_; }
  // What makes SDL open this device.
  std::vector<std::string> environment() const {
    return {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + pipe_, "SDL_DISKAUDIODELAY=1"};
  }

  // Let the opening go on: from now on what the device plays is read and dropped (until this goes, so
  // the device never writes into a pipe nobody reads).
  void release() {
    if (fd_ >= 0 || !made_) return;
    fd_ = ::open(pipe_.c_str(), O_RDWR);  // never waits, and lets the writer's opening through
    if (fd_ < 0) return;
    drain_ = std::thread([this] {
      char buffer[4096];
      while (!stop_ && ::read(fd_, buffer, sizeof buffer) > 0) {
      }
    });
  }

 private:
  ScratchDir dir_;
  std::string pipe_;
  bool made_ = false;
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::thread drain_;
};

}  // namespace testsupport
