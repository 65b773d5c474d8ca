/*
 * Pins the printed text: format joins time, kind and detail into one line, and roundNumbers
 * shortens the numbers of a JSON tree in place.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/event_output.h"
#include "app/object_report.h"

namespace {

TEST(OutputFormat, LinesCarryTheGameTimeWithThreeDecimals) {
  EXPECT_EQ(app::EventOutput::format(0, "scene", "mainScene"), "0.000 scene mainScene");
  // The stamp is rounded, not cut: 1.2499999 gives 1.250, where cutting would give 1.249.
  EXPECT_EQ(app::EventOutput::format(1.2499999, "find", "playBtn true"), "1.250 find playBtn true");
  // Thirty steps of 1/60 add up a hair off 0.5; the stamp still reads 0.500.
  double t = 0;
  for (int i = 0; i < 30; ++i) t += 1.0 / 60;
  EXPECT_EQ(app::EventOutput::format(t, "log.info", "x"), "0.500 log.info x");
  // One event, one line.
  EXPECT_EQ(app::EventOutput::format(2, "log.error", "two\nlines\r"), "2.000 log.error two lines ");
  // Other control characters each become a question mark, but a tab stays.
  EXPECT_EQ(app::EventOutput::format(2, "error", "bell\a esc\x1b[2J del\x7f tab\t"),
            "2.000 error bell? esc?[2J del? tab\t");
  // An empty detail leaves no trailing space after the kind.
  EXPECT_EQ(app::EventOutput::format(3, "state", ""), "3.000 state");
}

TEST(OutputFormat, NumbersAreRoundedToFourDecimalsEverywhereAndWholeOnesAreIntegers) {
  // -1.99996 rounds to -2.0000, which is whole and so prints as -2.
  auto j = nlohmann::ordered_json::parse(R"({"a": 0.123456, "b": [-0.00001, 2.5, 7], "c": {"d": -1.99996}})");
  j["e"] = -0.0;
  j["f"] = 0.1f;  // a float widened to double: 0.10000000149...
  app::roundNumbers(j);
  EXPECT_EQ(j.dump(), R"({"a":0.1235,"b":[0,2.5,7],"c":{"d":-2},"e":0,"f":0.1})");
}

}  // namespace
