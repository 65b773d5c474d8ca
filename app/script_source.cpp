/*
 * Turns a file descriptor into numbered script lines, holding back an unfinished line until its
 * newline or the end of input comes. next() scans buffer_ from pos_ and calls fill() only once
 * those bytes are used up, because fill() overwrites them. Text cut off by a chunk's end waits in
 * partial_, so a call that returned NotReady loses nothing and a later one carries on. A read
 * failure is reported once as Failed, and calls after it give End.
 */
#include "app/script_source.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {
namespace {

constexpr size_t kChunkBytes = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::unique_ptr<ScriptSource> ScriptSource::open(const std::string& path, std::string& why) {
  int fd = STDIN_FILENO;
  const bool owned = path != "-";
  if (owned) {
    if (path.find('\0') != std::string::npos) {
      why = "the name holds a NUL byte";
      return nullptr;
    }
    do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
      why = std::strerror(errno);
      return nullptr;
    }
  }
  // A folder can be opened read-only and would fail only at the first read, so it is refused here,
  // while `why` can still carry the reason.
  struct stat info {};
  const bool stated = fstat(fd, &info) == 0;
  if (!stated || S_ISDIR(info.st_mode)) {
    why = stated ? "it is a folder" : std::strerror(errno);
    if (owned) ::close(fd);
    return nullptr;
  }
  return std::make_unique<ScriptSource>(fd, owned);
}

ScriptSource::ScriptSource(int fd, bool owned) : fd_(fd), owned_(owned) {}

ScriptSource::~ScriptSource() {
  if (owned_ && fd_ >= 0) ::close(fd_);
}

bool ScriptSource::fill(bool wait) {
  if (eof_) return false;
  for (;;) {
    if (!wait) {
      pollfd p{fd_, POLLIN, 0};
      int ready;
      do ready = poll(&p, 1, 0);
      while (ready < 0 && errno == EINTR);
      if (ready == 0) return false;  // (an error shows in the read below)
    }
    buffer_.resize(kChunkBytes);
    pos_ = 0;
    const ssize_t n = ::read(fd_, buffer_.data(), kChunkBytes);
    if (n > 0) {
      buffer_.resize(size_t(n));
      return true;
    }
    buffer_.clear();
    if (n == 0) {
      eof_ = true;
      return false;
    }
    if (errno == EINTR) continue;
    // A non-blocking descriptor reports "no data yet" this way even to a caller that wants to
    // wait, so sleep in poll until something comes, then read again.
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!wait) return false;
      pollfd p{fd_, POLLIN, 0};
      poll(&p, 1, -1);
      continue;
    }
    failure_ = std::strerror(errno);
    eof_ = true;
    return false;
  }
}

ScriptSource::Next ScriptSource::next(bool wait) {
  for (;;) {
    const size_t nl = buffer_.find('\n', pos_);
    const size_t end = nl == std::string::npos ? buffer_.size() : nl;
    const size_t piece = end - pos_;
    const size_t after = nl == std::string::npos ? buffer_.size() : nl + 1;
    if (skipping_) {
      pos_ = after;
      if (nl != std::string::npos) skipping_ = false;
    } else if (partial_.size() + piece > kMaxLineBytes) {
      // Refused now, not when it ends: it may never end (/dev/zero).
      partial_.clear();
      // 65536 bytes still pass, 65537 are refused. With the newline already in the buffer, pos_
      // moves past the whole line and nothing is left to skip.
      skipping_ = nl == std::string::npos;
      pos_ = after;
      return {Status::TooLong, ++number_, {}};
    } else if (nl != std::string::npos) {
      std::string line = std::move(partial_);
      partial_.clear();
      line.append(buffer_, pos_, piece);
      pos_ = after;
      if (++number_ == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
      return {Status::Line, number_, std::move(line)};
    } else {
      partial_.append(buffer_, pos_, piece);
      pos_ = after;
    }
    if (pos_ < buffer_.size()) continue;
    if (fill(wait)) continue;
    if (!failure_.empty()) {
      Next failed{Status::Failed, number_ + 1, std::move(failure_)};
      failure_.clear();
      // A command cut short by the failure must not come out as a line, so its start is dropped;
      // eof_ makes the next call give End.
      partial_.clear();
      return failed;
    }
    if (!eof_) return {Status::NotReady, number_ + 1, {}};
    if (partial_.empty()) return {Status::End, number_, {}};
    // The last line needs no line end.
    std::string line = std::move(partial_);
    partial_.clear();
    if (++number_ == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    return {Status::Line, number_, std::move(line)};
  }
}

}  // namespace app
