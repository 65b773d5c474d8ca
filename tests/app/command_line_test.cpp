/*
 * Checks how the argument list becomes either a set of options or an error message. Each test
 * passes a plain vector without a program name and looks at the result: options is filled on
 * success, and on failure it is empty while error holds the exact text. No window, engine or
 * content is needed.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Script, frames and fps stay unset rather than taking a default number, so the caller can tell
// that they were not given.
TEST(CommandLine, DefaultsAreAWindowOnTheMainScene) {
  const auto cl = app::parseCommandLine({});
  ASSERT_TRUE(cl.options);
  EXPECT_EQ(cl.options->scene, "mainScene");
  EXPECT_FALSE(cl.options->headless);
  EXPECT_FALSE(cl.options->script);
  EXPECT_FALSE(cl.options->frames);
  EXPECT_FALSE(cl.options->fps);
}

TEST(CommandLine, EveryOptionIsRead) {
  const auto cl = app::parseCommandLine({"--headless", "--scene", "testScene", "--script", "-", "--settings", "s.db",
                                         "--fps", "30", "--frames", "5", "--screenshot", "a.png", "--content", "c"});
  ASSERT_TRUE(cl.options) << cl.error;
  const app::Options& o = *cl.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "testScene");
  EXPECT_EQ(o.script, "-");
  EXPECT_EQ(o.settingsPath, "s.db");
  EXPECT_EQ(o.fps, 30);
  EXPECT_EQ(o.frames, 5);
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_EQ(o.contentDir, "c");
}

// The messages are compared word for word. "60x" shows that trailing characters spoil a number,
// and the two scene cases that slashes and dots are refused.
TEST(CommandLine, BadArgumentsSayWhy) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--jump"}, "unknown argument \"--jump\""},
      {{"testScene"}, "unknown argument \"testScene\""},
      {{"--scene"}, "--scene needs a value"},
      {{"--scene", ""}, "--scene needs a non-empty value"},
      {{"--scene", "../mainScene"}, "--scene needs a scene name (letters, digits, _ and -), not \"../mainScene\""},
      {{"--scene", "main.json"}, "--scene needs a scene name (letters, digits, _ and -), not \"main.json\""},
      {{"--fps", "0"}, "--fps needs a whole number from 1 to 1000, not \"0\""},
      {{"--fps", "60x"}, "--fps needs a whole number from 1 to 1000, not \"60x\""},
      {{"--frames", "-1"}, "--frames needs a whole number of at least 1, not \"-1\""},
      {{"--frames", "many"}, "--frames needs a whole number of at least 1, not \"many\""},
  };
  for (auto& [args, why] : cases) {
    std::string shown;
    // Quoting each argument keeps an empty one visible: the fourth case is traced as "--scene" "".
    for (auto& a : args) shown += (shown.empty() ? "" : " ") + ("\"" + a + "\"");
    SCOPED_TRACE("arguments " + shown);
    const auto cl = app::parseCommandLine(args);
    EXPECT_FALSE(cl.options) << args[0];
    EXPECT_EQ(cl.error, why);
  }
}

}  // namespace
