// What the Linux cameras decide without a camera: which way a camera faces, the list and its names, the size
// asked for, and a device path that is not there or not a camera.
#include "platform/os/v4l2_camera.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/program_runner.h"

namespace {

using platform::V4l2DeviceInfo;

// The card text is the only thing that varies between the cases; path, bus and the capture flag
// stay fixed in the test body.
struct Facing {
  const char* card;
  bool facesUser;
};

class V4l2Facing : public ::testing::TestWithParam<Facing> {};

TEST_P(V4l2Facing, BuiltInCamerasFaceTheUserAndEveryOtherFacesAway) {
  const V4l2DeviceInfo info{"/dev/video0", GetParam().card, "usb-0000:00:14.0-5", true};
  EXPECT_EQ(platform::v4l2FacesUser(info), GetParam().facesUser) << GetParam().card;
}

// The first two names stop at 31 characters, as the driver interface keeps the card in 32 bytes
// with its terminator, so a match must not rely on the end of the text. "Integrated Rear Camera"
// shows that rear outweighs integrated, and an empty name counts as facing away.
INSTANTIATE_TEST_SUITE_P(Cards, V4l2Facing,
                         ::testing::Values(Facing{"Integrated Camera: Integrated C", true},
                                           Facing{"Integrated_Webcam_HD: Integrate", true},
                                           Facing{"FaceTime HD Camera", true}, Facing{"Built-in iSight", true},
                                           Facing{"ov5693 front", true}, Facing{"HD Pro Webcam C920", false},
                                           Facing{"USB2.0 PC CAMERA", false}, Facing{"ov8865 rear", false},
                                           Facing{"Integrated Rear Camera", false}, Facing{"", false}));

TEST(V4l2CameraList, CapturingNodesInNumberOrderNamedByCardAndPath) {
  // The last field says whether the node captures pictures. Nodes 10, 3, 2 and 0 go in; 3 drops
  // out, and the rest come back as 0, 2, 10. Sorting by text would put video10 before video2.
  const std::vector<V4l2DeviceInfo> nodes = {{"/dev/video10", "HD Pro Webcam C920", "usb-2", true},
                                             {"/dev/video3", "Integrated Camera", "usb-1", false},  // metadata
                                             {"/dev/video2", "Integrated Camera", "usb-1", true},
                                             {"/dev/video0", "", "platform:x", true}};
  const auto list = platform::v4l2CameraList(nodes);
  ASSERT_EQ(list.size(), 3u);
  // An empty card falls back to the word Camera, and the path keeps names distinct when two
  // cameras share a card.
  EXPECT_EQ(list[0].name, "Camera (/dev/video0)");
  EXPECT_EQ(list[1].name, "Integrated Camera (/dev/video2)");
  EXPECT_TRUE(list[1].isFrontFacing);
  EXPECT_EQ(list[2].name, "HD Pro Webcam C920 (/dev/video10)") << "video10 after video2";
  EXPECT_FALSE(list[2].isFrontFacing);
}

TEST(V4l2RequestSize, KeepsEachSideWithinWhatDriversTake) {
  int w = 0, h = 0;
  platform::v4l2RequestSize(1200, 800, w, h);
  EXPECT_EQ(w, 1200);
  EXPECT_EQ(h, 800);
  // Each side is clamped on its own to 1..4096, without keeping the proportions: 0 becomes 1 and
  // 100000 becomes 4096.
  platform::v4l2RequestSize(0, 100000, w, h);
  EXPECT_EQ(w, 1);
  EXPECT_EQ(h, 4096);
}

// A driver's rows may be longer than the picture: the copy packs the three planes and leaves the padding.
TEST(V4l2CopyI420, PacksEachPlaneAndDropsTheRowPadding) {
  const int stride = 8, w = 6, h = 4;  // chroma: 3 x 2 of rows 4 bytes apart
  // The luma plane takes 8 * 4 = 32 bytes and the two chroma planes 2 rows of 4 bytes each, 16
  // together, which makes 48.
  ASSERT_EQ(platform::v4l2I420Bytes(stride, h), size_t(8 * 4 + 2 * 4 * 2));
  // 0xEE is 238, which no picture byte below uses (luma ends at 35, chroma at 212), so any padding
  // that gets copied shows up in the comparison.
  std::vector<uint8_t> src(platform::v4l2I420Bytes(stride, h), 0xEE);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) src[size_t(y * stride + x)] = uint8_t(y * 10 + x);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      // The first chroma plane starts at byte 32 and the second 8 bytes later, at 40.
      src[size_t(stride * h + y * 4 + x)] = uint8_t(100 + y * 10 + x);
      src[size_t(stride * h + 8 + y * 4 + x)] = uint8_t(200 + y * 10 + x);
    }
  std::vector<uint8_t> dst(platform::i420Bytes(w, h), 0);
  platform::v4l2CopyI420(src.data(), stride, w, h, dst.data());
  // The packed picture holds 24 luma bytes and twice 6 chroma bytes, 36 in all, with no gap
  // between rows or planes.
  std::vector<uint8_t> want;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) want.push_back(uint8_t(y * 10 + x));
  for (int plane : {100, 200})
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) want.push_back(uint8_t(plane + y * 10 + x));
  EXPECT_EQ(dst, want);
}

TEST(V4l2Scan, NodesThatAreNoCamerasOrNotThereGiveNoDevices) {
  testsupport::ScratchDir dir;
  // An ordinary file with a proper node name gets past a check of names, so it has to be turned
  // down when it is examined as a device.
  std::ofstream(dir.path() / "video0") << "not a device";
  std::ofstream(dir.path() / "videoX") << "not a node name";
  EXPECT_TRUE(platform::v4l2ScanNodes(dir.path().string()).empty());
  EXPECT_TRUE(platform::v4l2ScanNodes((dir.path() / "missing").string()).empty());
}

#if NAILSALON_HAVE_V4L2
TEST(V4l2CameraService, ACameraThatCannotOpenIsLoggedOnceAndNeverPlays) {
  testsupport::ScratchDir dir;
  testsupport::LogCapture log;
  platform::V4l2CameraService service(dir.path().string());
  EXPECT_TRUE(service.devices().empty());
  // The scratch directory holds no such camera, yet a texture still comes back, so callers need no
  // null check for a camera that has gone.
  auto texture = service.makeTexture("Integrated Camera (/dev/video0)", 1200, 800);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 1200) << "the size asked for until a picture comes";
  EXPECT_EQ(texture->height(), 800);
  texture->play();
  service.update();
  EXPECT_FALSE(texture->isPlaying());
  EXPECT_FALSE(texture->hasPicture());
  platform::CameraFrame frame;
  // With no picture taken, there is nothing newer than sequence 0 to hand out.
  EXPECT_FALSE(texture->newerFrame(0, frame));
  // Creating, playing and updating together give one warning and no error, and it names the camera
  // that was asked for.
  EXPECT_EQ(log.warnings.size(), 1u);
  EXPECT_EQ(log.countContaining("Integrated Camera (/dev/video0)"), 1u);
  EXPECT_TRUE(log.errors.empty());
  texture->stop();
}
#endif

}  // namespace
