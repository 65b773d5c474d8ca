/*
 * Finds the cameras in a device directory and streams a chosen one as I420 pictures. devices()
 * scans the video nodes and names them; makeTexture() looks up the node behind such a name but
 * leaves it closed until play(). A capture thread then copies pictures into a LatestFrame, from
 * which the texture reads. When that thread fails it only records the reason and ends; update() on
 * the main thread logs it and halts the stream, so it must be called regularly while cameras are
 * in use.
 */
#include "platform/os/v4l2_camera.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/log/log.h"

#ifdef __linux__
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#if NAILSALON_HAVE_V4L2
#include <libv4l2.h>
#include <poll.h>
#include <sys/mman.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>

#include "platform/os/latest_frame.h"
#endif

namespace platform {
namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// The number of "/dev/video12", or -1.
long nodeNumber(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  // The second test refuses a bare "video", which has no digits to read.
  if (name.rfind("video", 0) != 0 || name.size() == 5) return -1;
  long n = 0;
  for (size_t i = 5; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
    n = n * 10 + (name[i] - '0');
    // Stopping here keeps a long run of digits from overflowing n.
    if (n > 1000000) return -1;
  }
  return n;
}

}  // namespace

size_t v4l2I420Bytes(int stride, int height) {
  // Chroma planes have half the size each way, rounded up so that an odd last row or column keeps
  // its colour. For stride 640 and height 480 this gives 307200 + 2 * 320 * 240 = 460800 bytes.
  const size_t ch = size_t(height + 1) / 2, cs = size_t(stride + 1) / 2;
  return size_t(stride) * size_t(height) + 2 * cs * ch;
}

void v4l2CopyI420(const uint8_t* src, int stride, int width, int height, uint8_t* dst) {
  // Source rows are stride apart and destination rows are packed. With width 638 and stride 640,
  // chroma rows are 320 bytes apart in the source and 319 in the destination. The stride must be
  // at least the width.
  const int cw = (width + 1) / 2, ch = (height + 1) / 2, cs = (stride + 1) / 2;
  for (int y = 0; y < height; ++y)
    std::memcpy(dst + size_t(y) * size_t(width), src + size_t(y) * size_t(stride), size_t(width));
  const uint8_t* srcU = src + size_t(stride) * size_t(height);
  const uint8_t* srcV = srcU + size_t(cs) * size_t(ch);
  uint8_t* dstU = dst + size_t(width) * size_t(height);
  uint8_t* dstV = dstU + size_t(cw) * size_t(ch);
  for (int y = 0; y < ch; ++y) {
    std::memcpy(dstU + size_t(y) * size_t(cw), srcU + size_t(y) * size_t(cs), size_t(cw));
    std::memcpy(dstV + size_t(y) * size_t(cw), srcV + size_t(y) * size_t(cs), size_t(cw));
  }
}

bool v4l2FacesUser(const V4l2DeviceInfo& info) {
  const std::string card = lower(info.card);
  // These words are tried first, so a card named "Integrated Rear Camera" does not count as facing
  // the user.
  for (const char* away : {"rear", "back", "world"})
    if (card.find(away) != std::string::npos) return false;
  for (const char* user : {"integrated", "built-in", "builtin", "facetime", "front", "user-facing"})
    if (card.find(user) != std::string::npos) return true;
  return false;
}

std::vector<CameraDevice> v4l2CameraList(std::vector<V4l2DeviceInfo> nodes) {
  std::stable_sort(nodes.begin(), nodes.end(), [](const V4l2DeviceInfo& a, const V4l2DeviceInfo& b) {
    // Comparing numbers puts video10 after video2, which comparing text would not.
    return nodeNumber(a.path) < nodeNumber(b.path);
  });
  std::vector<CameraDevice> out;
  // The path in the name keeps two cameras of the same model apart; makeTexture() finds a device
  // by this exact text.
  for (const auto& n : nodes)
    if (n.captures) out.push_back({(n.card.empty() ? "Camera" : n.card) + " (" + n.path + ")", v4l2FacesUser(n)});
  return out;
}

void v4l2RequestSize(int wantedW, int wantedH, int& w, int& h) {
  w = std::clamp(wantedW, 1, 4096);
  h = std::clamp(wantedH, 1, 4096);
}

std::vector<V4l2DeviceInfo> v4l2ScanNodes(const std::string& dir) {
  std::vector<V4l2DeviceInfo> out;
#ifdef __linux__
  std::error_code ec;
  // The error_code forms report trouble without throwing, so a missing directory simply gives an
  // empty list.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string path = it->path().string();
    if (nodeNumber(path) < 0) continue;
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    v4l2_capability cap{};
    if (::ioctl(fd, VIDIOC_QUERYCAP, &cap) == 0) {
      // capabilities describes the whole device and device_caps just this node. One camera can
      // have several nodes, and not all of them need deliver pictures.
      const uint32_t caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
      V4l2DeviceInfo info;
      info.path = path;
      // The driver's text sits in a fixed-size field, so strnlen keeps the read within it even if
      // no terminator is found.
      info.card.assign(reinterpret_cast<const char*>(cap.card),
                       strnlen(reinterpret_cast<const char*>(cap.card), sizeof cap.card));
      info.busInfo.assign(reinterpret_cast<const char*>(cap.bus_info),
                          strnlen(reinterpret_cast<const char*>(cap.bus_info), sizeof cap.bus_info));
      info.captures = (caps & V4L2_CAP_VIDEO_CAPTURE) && (caps & V4L2_CAP_STREAMING);
      out.push_back(std::move(info));
    }
    ::close(fd);
  }
#else
  (void)dir;
#endif
  return out;
}

#if NAILSALON_HAVE_V4L2

// One device being streamed. The main thread opens and closes it; the capture thread only waits for
// pictures, copies each into the LatestFrame and gives the buffer back to the driver.
struct V4l2CameraService::Stream {
  std::string name, path;
  int wantW = 0, wantH = 0;
  // makeTexture() sets these to the wanted size, and open() replaces them with what the driver
  // settled on.
  std::atomic<int> width{0}, height{0};
  int stride = 0;
  int fd = -1;
  // A pipe whose only use is to end the capture thread's poll early: halt() writes one byte to it.
  int wake[2] = {-1, -1};
  struct Mapped {
    void* start = nullptr;
    size_t length = 0;
  };
  std::vector<Mapped> buffers;
  std::thread thread;
  std::atomic<bool> stopping{false}, playing{false}, lost{false};
  bool lostReported = false;
  std::mutex problemMutex;
  std::string problem;  // why the capture thread gave up; logged by the main thread
  LatestFrame latest;

  ~Stream() { halt(); }

  // Undoes whatever open() has done so far, so each step there can fail with a single return.
  bool fail(const std::string& why) {
    logWarning("camera \"" + name + "\": " + why + "; the background stays as it is");
    halt();
    return false;
  }

  bool open() {
    if (path.empty()) return fail("no such camera");
    fd = v4l2_open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail("cannot open " + path + " (" + std::strerror(errno) + ")");
    int w = 0, h = 0;
    v4l2RequestSize(wantW, wantH, w, h);
    v4l2_format fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    fmt.fmt.pix.width = uint32_t(w);
    fmt.fmt.pix.height = uint32_t(h);
    // I420: libv4l2 makes it from what the camera sends (a cheap repack of YUYV, the natural output of a
    // JPEG decode), and the renderer uploads it as it is.
    fmt.fmt.pix.pixelformat = V4L2_PIX_FMT_YUV420;
    fmt.fmt.pix.field = V4L2_FIELD_ANY;
    // The driver may change the request and writes back what it will really deliver, so format and
    // size are read from fmt afterwards.
    if (v4l2_ioctl(fd, VIDIOC_S_FMT, &fmt) < 0) return fail("refuses a picture format (" + errnoText() + ")");
    if (fmt.fmt.pix.pixelformat != V4L2_PIX_FMT_YUV420 || fmt.fmt.pix.width < 2 || fmt.fmt.pix.height < 2)
      return fail("gives no YUV 4:2:0 pictures");
    width = int(fmt.fmt.pix.width);
    height = int(fmt.fmt.pix.height);
    // Rows may be padded beyond the width; the width is the lower bound if the driver reports
    // less.
    stride = std::max(int(fmt.fmt.pix.bytesperline), width.load());
    v4l2_requestbuffers req{};
    req.count = 4;
    req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    req.memory = V4L2_MEMORY_MMAP;
    // req.count now holds the number of buffers granted, which can differ from the four asked for.
    if (v4l2_ioctl(fd, VIDIOC_REQBUFS, &req) < 0 || req.count < 2) return fail("has no streaming buffers");
    for (uint32_t i = 0; i < req.count; ++i) {
      v4l2_buffer b{};
      b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
      b.memory = V4L2_MEMORY_MMAP;
      b.index = i;
      if (v4l2_ioctl(fd, VIDIOC_QUERYBUF, &b) < 0) return fail("cannot describe its buffers");
      void* start = v4l2_mmap(nullptr, b.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, b.m.offset);
      if (start == MAP_FAILED) return fail("cannot map its buffers");
      // Recorded before it is queued, so that halt() unmaps this buffer too if the next call
      // fails.
      buffers.push_back({start, b.length});
      if (v4l2_ioctl(fd, VIDIOC_QBUF, &b) < 0) return fail("cannot queue its buffers");
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (v4l2_ioctl(fd, VIDIOC_STREAMON, &type) < 0) return fail("does not start streaming (" + errnoText() + ")");
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) return fail("no wake-up pipe");
    // An earlier halt() leaves stopping set, so the flags are reset before the thread starts;
    // otherwise its loop would end at once.
    stopping = false;
    lost = false;
    playing = true;
    thread = std::thread([this] { capture(); });
    return true;
  }

  static std::string errnoText() { return std::strerror(errno); }

  void giveUp(const std::string& why) {
    {
      const std::lock_guard lock(problemMutex);
      // The reason is stored before lost is set, so update() finds it in place once it sees the
      // flag. The thread must not call halt() itself, because halt() joins it.
      problem = why;
    }
    lost = true;
  }

  // The capture thread.
  void capture() {
    // A camera that sends nothing for this long has stopped delivering.
    constexpr int kSilenceMs = 2000;
    while (!stopping) {
      // Waits for the camera and the wake pipe together, so a stop request does not have to sit
      // out the two-second limit.
      pollfd fds[2] = {{fd, POLLIN, 0}, {wake[0], POLLIN, 0}};
      const int r = ::poll(fds, 2, kSilenceMs);
      if (stopping) break;
      if (r < 0) {
        if (errno == EINTR) continue;
        giveUp("stopped delivering pictures (" + errnoText() + ")");
        break;
      }
      if (r == 0) {
        giveUp("stopped delivering pictures");
        break;
      }
      if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
        giveUp("went away");
        break;
      }
      v4l2_buffer b{};
      b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
      b.memory = V4L2_MEMORY_MMAP;
      if (v4l2_ioctl(fd, VIDIOC_DQBUF, &b) < 0) {
        // No picture was ready after all, or a signal came in; neither is a failure, so it waits
        // again.
        if (errno == EAGAIN || errno == EINTR) continue;
        giveUp("stopped delivering pictures (" + errnoText() + ")");
        break;
      }
      const int w = width, h = height;
      // A picture with fewer bytes than the layout needs is skipped, as copying it would take in
      // stale data. At 640 by 480 without padding, that is anything under 460800 bytes.
      if (b.index < buffers.size() && size_t(b.bytesused) >= v4l2I420Bytes(stride, h)) {
        if (uint8_t* dst = latest.beginWrite(w, h)) {
          v4l2CopyI420(static_cast<const uint8_t*>(buffers[b.index].start), stride, w, h, dst);
          latest.publish();
        }
      }
      // Skipped pictures go back as well; the driver would otherwise run out of buffers to fill.
      if (v4l2_ioctl(fd, VIDIOC_QBUF, &b) < 0) {
        giveUp("went away (" + errnoText() + ")");
        break;
      }
    }
  }

  // Main thread: stop the thread, close the device, forget the pictures.
  void halt() {
    // The order matters: the thread is joined before the buffers are unmapped and the device
    // closed, because it uses both. Handles are reset on the way, so halt() can be called again,
    // or on a stream that never opened.
    stopping = true;
    if (wake[1] >= 0) {
      const char c = 1;
      [[maybe_unused]] const auto n = ::write(wake[1], &c, 1);
    }
    if (thread.joinable()) thread.join();
    if (fd >= 0) {
      v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
      v4l2_ioctl(fd, VIDIOC_STREAMOFF, &type);
    }
    for (const Mapped& m : buffers) v4l2_munmap(m.start, m.length);
    buffers.clear();
    if (fd >= 0) v4l2_close(fd);
    fd = -1;
    for (int& end : wake) {
      if (end >= 0) ::close(end);
      end = -1;
    }
    playing = false;
    // With the thread joined no writer runs, as LatestFrame::clear() requires.
    latest.clear();
  }
};

namespace {

// The texture owns its stream and the service keeps only a weak reference, so dropping the texture
// stops the camera.
class V4l2Texture final : public CameraTexture {
 public:
  explicit V4l2Texture(std::shared_ptr<V4l2CameraService::Stream> s) : s_(std::move(s)) {}
  ~V4l2Texture() override { s_->halt(); }
  int width() const override { return s_->width; }
  int height() const override { return s_->height; }
  // V4L2 delivers rows from the top, upright as the sensor is mounted.
  bool videoVerticallyMirrored() const override { return false; }
  int videoRotationAngle() const override { return 0; }
  void play() override {
    // After a loss, playing stays set until update() halts the stream, so play() can reopen the
    // device only after that.
    if (!s_->playing) s_->open();
  }
  void stop() override { s_->halt(); }
  bool isPlaying() const override { return s_->playing && !s_->lost; }
  bool newerFrame(uint64_t seen, CameraFrame& out) override { return isPlaying() && s_->latest.takeNewer(seen, out); }
  bool hasPicture() const override { return isPlaying() && s_->latest.hasPicture(); }

 private:
  std::shared_ptr<V4l2CameraService::Stream> s_;
};

}  // namespace

V4l2CameraService::V4l2CameraService(std::string dir) : dir_(std::move(dir)) {}
V4l2CameraService::~V4l2CameraService() = default;

std::vector<CameraDevice> V4l2CameraService::devices() {
  // The scan is kept because makeTexture() searches it. With a name that is not in the latest scan
  // the path stays empty, and open() fails with "no such camera".
  known_ = v4l2ScanNodes(dir_);
  return v4l2CameraList(known_);
}

std::shared_ptr<CameraTexture> V4l2CameraService::makeTexture(const std::string& device, int width, int height) {
  auto stream = std::make_shared<Stream>();
  stream->name = device;
  stream->wantW = width;
  stream->wantH = height;
  stream->width = width;
  stream->height = height;
  // Listing one node at a time rebuilds its display name by the same rule devices() uses, and ties
  // that name to the node's path.
  for (const auto& n : known_)
    for (const auto& d : v4l2CameraList({n}))
      if (d.name == device) stream->path = n.path;
  // Streams whose textures are gone are dropped here, so the list does not grow with each new
  // texture.
  std::erase_if(streams_, [](const std::weak_ptr<Stream>& w) { return w.expired(); });
  streams_.push_back(stream);
  return std::make_shared<V4l2Texture>(std::move(stream));
}

void V4l2CameraService::update() {
  for (const auto& weak : streams_) {
    // The lock keeps the stream alive through this pass even if its texture is released meanwhile.
    const auto s = weak.lock();
    if (!s || !s->lost || s->lostReported) continue;
    s->lostReported = true;
    std::string why;
    {
      const std::lock_guard lock(s->problemMutex);
      why = s->problem;
    }
    logWarning("camera \"" + s->name + "\": " + why + "; the background goes back to its picture");
    s->halt();
  }
}

#endif

}  // namespace platform
