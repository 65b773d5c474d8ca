// The hand-over of camera pictures between the capture thread and the drawing thread.
#include "platform/os/latest_frame.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

// The writer's side of the hand-over: beginWrite gives a buffer for the size, the caller fills all
// its planes, and publish offers it to the reader. Filling with one value lets a test tell
// pictures apart, or spot a mixed one, from single bytes. The reader passes the last sequence it
// saw to takeNewer, with 0 for none.
void publishFilled(platform::LatestFrame& f, int w, int h, uint8_t value) {
  uint8_t* px = f.beginWrite(w, h);
  std::memset(px, value, platform::i420Bytes(w, h));
  f.publish();
}

TEST(LatestFrame, HandsOutEachPictureOnceAndOnlyTheNewest) {
  platform::LatestFrame f;
  platform::CameraFrame out;
  EXPECT_FALSE(f.takeNewer(0, out)) << "nothing yet";
  EXPECT_FALSE(f.hasPicture());

  publishFilled(f, 4, 2, 1);
  publishFilled(f, 4, 2, 2);  // the reader never saw picture 1: it is overwritten
  ASSERT_TRUE(f.takeNewer(0, out));
  EXPECT_EQ(out.y[0], 2);
  EXPECT_EQ(out.width, 4);
  EXPECT_EQ(out.height, 2);
  EXPECT_EQ(out.yPitch, 4);
  EXPECT_EQ(out.uvPitch, 2);
  // For 4 by 2 pixels, Y takes 4 * 2 = 8 bytes, and U and V are halved both ways to 2 * 1 = 2
  // bytes each.
  EXPECT_EQ(out.u, out.y + 8) << "planes packed: Y, then U, then V";
  EXPECT_EQ(out.v, out.u + 2);
  const uint64_t seen = out.sequence;
  EXPECT_FALSE(f.takeNewer(seen, out)) << "no new picture: nothing to upload";

  publishFilled(f, 2, 2, 3);
  ASSERT_TRUE(f.takeNewer(seen, out));
  EXPECT_EQ(out.y[0], 3);
  EXPECT_EQ(out.width, 2) << "a size change comes through";
}

TEST(LatestFrame, ClearingForgetsThePicturesButKeepsCountingOn) {
  platform::LatestFrame f;
  platform::CameraFrame out;
  publishFilled(f, 2, 2, 9);
  ASSERT_TRUE(f.takeNewer(0, out));
  const uint64_t seen = out.sequence;
  f.clear();
  EXPECT_FALSE(f.hasPicture());
  EXPECT_FALSE(f.takeNewer(0, out));
  // If clearing restarted the count, this picture could carry a number the reader has already seen
  // and would be refused.
  publishFilled(f, 2, 2, 7);
  ASSERT_TRUE(f.takeNewer(seen, out)) << "a reader that saw an earlier picture still gets the next";
  EXPECT_EQ(out.y[0], 7);
}

// A writer on its own thread never tears a picture the reader holds: every picture is one value all over.
TEST(LatestFrame, APictureInTheReadersHandsIsNeverWrittenInto) {
  platform::LatestFrame f;
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    // The value wraps from 255 to 0, and 0 is replaced by 1, so no picture is filled with zeros.
    for (uint8_t v = 1; !stop; ++v) publishFilled(f, 64, 48, v == 0 ? 1 : v);
  });
  while (!f.hasPicture()) std::this_thread::yield();
  int checked = 0;
  uint64_t seen = 0;
  // Tries that find nothing new count too, so the loop ends even if the writer is slow.
  for (int i = 0; i < 2000000 && checked < 300; ++i) {
    platform::CameraFrame out;
    if (!f.takeNewer(seen, out)) continue;
    EXPECT_GT(out.sequence, seen);
    seen = out.sequence;
    const uint8_t first = out.y[0];
    const size_t bytes = platform::i420Bytes(64, 48);
    // The planes are packed, so reading on from Y covers U and V as well: 64 * 48 * 3 / 2 = 4608
    // bytes. Steps of 97 fall on different columns from row to row but miss the last byte, which
    // is checked on its own.
    for (size_t b = 0; b < bytes; b += 97) ASSERT_EQ(out.y[b], first) << "torn picture";
    ASSERT_EQ(out.y[bytes - 1], first);
    ++checked;
  }
  // Must come before the join, which would otherwise wait for ever.
  stop = true;
  writer.join();
  // Without this the test would pass when no picture had been looked at.
  EXPECT_GT(checked, 0);
}

}  // namespace
