/*
 * Checks that roundNumbers rewrites a JSON tree in place, down through nested arrays and objects.
 */
#include "app/object_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

TEST(OutputFormat, NumbersAreRoundedToFourDecimalsEverywhereAndWholeOnesAreIntegers) {
  auto j = nlohmann::ordered_json::parse(R"({"a": 0.123456, "b": [-0.00001, 2.5, 7], "c": {"d": -1.99996}})");
  // Negative zero must lose its sign and print as 0.
  j["e"] = -0.0;
  j["f"] = 0.1f;  // a float widened to double: 0.10000000149...
  app::roundNumbers(j);
  EXPECT_EQ(j.dump(), R"({"a":0.1235,"b":[0,2.5,7],"c":{"d":-2},"e":0,"f":0.1})");
}

}  // namespace
