// How content files are named in error lines: from the content folder, or the nearest folder named content.
#include "platform/content/content_path.h"

#include <gtest/gtest.h>

namespace {

TEST(ContentDisplayPath, NamesFilesFromTheContentFolder) {
  EXPECT_EQ(platform::contentDisplayPath("/a/b/content/scenes/x.json", "/a/b/content"), "content/scenes/x.json");
  EXPECT_EQ(platform::contentDisplayPath("/a/b/content/scenes/x.json", "/a/b/content/"), "content/scenes/x.json");
  EXPECT_EQ(platform::contentDisplayPath("/a/data/scenes/x.json", "/a/data"), "data/scenes/x.json");
  // Outside the content folder: from the nearest folder named content.
  EXPECT_EQ(platform::contentDisplayPath("/a/content/b/content/prefabs/p.json", "/elsewhere"),
            "content/prefabs/p.json");
  EXPECT_EQ(platform::contentDisplayPath("/a/b/x.json", "/c"), "/a/b/x.json");
  EXPECT_EQ(platform::contentDisplayPath("/a/b/content", ""), "/a/b/content");
}

}  // namespace
