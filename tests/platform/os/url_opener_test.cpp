/*
 * Checks which addresses may be opened and what happens to them afterwards. One shared table of
 * addresses drives both the plain yes-or-no check and the test that refused ones are logged and
 * kept from the launcher. The launch tests replace the real launcher with one that records the
 * address and returns a result the test chooses, so nothing is opened on the machine.
 */
#include "platform/os/url_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"

namespace {

using testsupport::LogCapture;

// The second flag is the answer when plain http is ruled out as well; it can be true only where
// the first is.
struct UrlCase {
  std::string url;
  bool allowed;
  bool allowedHttpsOnly;
};

const std::vector<UrlCase>& urlCases() {
  // Percent-encoded control characters pass in the path, while raw ones are refused anywhere. The
  // entry with an embedded NUL passes its length, 20 characters of address plus the NUL and x,
  // because a plain literal would end at the NUL.
  static const std::vector<UrlCase> cases = {
      {"https://example.com", true, true},
      {"https://example.com/nails?colour=pink&size=2#top", true, true},
      {"HTTPS://EXAMPLE.COM/", true, true},
      {"hTtPs://shop.example.co.uk:8443/x", true, true},
      {"https://127.0.0.1/", true, true},
      {"https://[2001:db8::1]:443/path", true, true},
      {"https://example.com?only=query", true, true},
      {"http://example.com/", true, false},
      {"http://a", true, false},
      {"https://example.com/%20encoded%0A", true, true},
      {"", false, false},
      {"javascript:alert(1)", false, false},
      {"JavaScript://example.com/%0Aalert(1)", false, false},
      {"file:///etc/passwd", false, false},
      {"ftp://example.com/", false, false},
      {"data:text/html,hi", false, false},
      {"https:example.com", false, false},
      {"https//example.com", false, false},
      {"https://", false, false},
      {"http://", false, false},
      {"https:///path", false, false},
      {"https://?q=1", false, false},
      {"https://:443/", false, false},
      {"https://a b", false, false},
      {" https://example.com", false, false},
      {"https://example.com/\tx", false, false},
      {"https://example.com/\nx", false, false},
      {std::string("https://example.com/\0x", 22), false, false},
      {"https://example.com/\x7f", false, false},
      {"https://ex\xc3\xa4mple.com/", false, false},
      {"https://example.com\xc2\xa0/", false, false},
      {"https://user:pw@example.com/", false, false},
      {"https://good.example@evil.example/", false, false},
      {"https://example.com:/", false, false},
      {"https://example.com:0/", false, false},
      {"https://example.com:99999/", false, false},
      {"https://example.com:80a/", false, false},
      {"https://[::1/", false, false},
      {"https://[]/", false, false},
      {"https://[::1]x/", false, false},
      {"https://-rf/", false, false},
      {"https://exa%6dple.com/", false, false},
  };
  return cases;
}

TEST(UrlOpenerTest, AllowsOnlyPlainWebAddresses) {
  for (const UrlCase& c : urlCases()) {
    EXPECT_EQ(platform::isAllowedUrl(c.url), c.allowed) << '"' << c.url << '"';
    EXPECT_EQ(platform::isAllowedUrl(c.url, true), c.allowedHttpsOnly) << "https only: \"" << c.url << '"';
  }
}

class UrlOpenerLaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The launcher captures this fixture, so TearDown has to reset it before the fixture is
    // destroyed; otherwise a later call would use a dangling pointer.
    platform::setUrlLauncher([this](const std::string& url) {
      launched.push_back(url);
      return launcherSucceeds;
    });
  }
  void TearDown() override { platform::resetUrlLauncher(); }

  std::vector<std::string> launched;
  bool launcherSucceeds = true;
};

TEST_F(UrlOpenerLaunchTest, AllowedAddressGoesToTheLauncherUnchanged) {
  LogCapture log;
  EXPECT_TRUE(platform::openUrl("HTTPS://Example.com/a?b=c#d"));
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0], "HTTPS://Example.com/a?b=c#d");
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(UrlOpenerLaunchTest, RefusedAddressIsLoggedOnOneLineAndNeverLaunched) {
  for (const UrlCase& c : urlCases()) {
    if (c.allowed) continue;
    // A new capture for each address keeps the count of one error from adding up over the loop.
    LogCapture log;
    EXPECT_FALSE(platform::openUrl(c.url)) << c.url;
    ASSERT_EQ(log.errors.size(), 1u) << c.url;
    // The explicit length of 3 puts the NUL into the searched set. A raw line break copied from
    // the address could otherwise make one log entry look like two.
    EXPECT_EQ(log.errors[0].find_first_of(std::string("\n\r\0", 3)), std::string::npos)
        << c.url << ": " << log.errors[0];
  }
  EXPECT_TRUE(launched.empty());
}

TEST_F(UrlOpenerLaunchTest, LauncherFailureIsLoggedAndReported) {
  launcherSucceeds = false;
  LogCapture log;
  EXPECT_FALSE(platform::openUrl("https://example.com/"));
  // The launcher is tried once and not again after it fails.
  EXPECT_EQ(launched.size(), 1u);
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
