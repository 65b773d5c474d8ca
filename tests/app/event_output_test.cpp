#include "app/event_output.h"

#include <gtest/gtest.h>

namespace {

TEST(OutputFormat, LinesCarryTheGameTimeWithThreeDecimals) {
  EXPECT_EQ(app::EventOutput::format(0, "scene", "mainScene"), "0.000 scene mainScene");
  EXPECT_EQ(app::EventOutput::format(1.2499999, "find", "playBtn true"), "1.250 find playBtn true");
  // Thirty steps of 1/60 add up a hair off 0.5; the stamp still reads 0.500.
  double t = 0;
  for (int i = 0; i < 30; ++i) t += 1.0 / 60;
  EXPECT_EQ(app::EventOutput::format(t, "log.info", "x"), "0.500 log.info x");
  // One event, one line.
  EXPECT_EQ(app::EventOutput::format(2, "log.error", "two\nlines\r"), "2.000 log.error two lines ");
  EXPECT_EQ(app::EventOutput::format(2, "error", "bell\a esc\x1b[2J del\x7f tab\t"),
            "2.000 error bell? esc?[2J del? tab\t");
  EXPECT_EQ(app::EventOutput::format(3, "state", ""), "3.000 state");
}

}  // namespace
