// Sprites, sprite metadata, collections and sounds found in a content folder.
#include "platform/content/assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/program_runner.h"

namespace {

namespace fs = std::filesystem;
using platform::Assets;
using platform::SpriteCollection;
using platform::Vec2;

using testsupport::LogCapture;

// Checks what Assets finds when it scans a content folder: sprite sizes from SVG and PNG files,
// metadata, collections, sounds, and the error lines for what it cannot use. Each fixture test
// writes small files into a scratch folder, scans it, then compares the resulting assets and the
// captured log. The folder is named content because the expected error lines start with that name.
// Bad input does not stop a scan in these tests: a sprite with an unreadable size falls back to 1
// x 1, and good neighbours stay.
class AssetsTest : public ::testing::Test {
 protected:
  AssetsTest() { fs::create_directories(dir_); }
  // The stream is a temporary, so it is closed at the end of the statement and the bytes are
  // written out before a scan reads them. Binary mode keeps line ends and signature bytes as
  // given.
  void write(const std::string& rel, const std::string& bytes) const {
    fs::create_directories((dir_ / rel).parent_path());
    std::ofstream(dir_ / rel, std::ios::binary) << bytes;
  }
  // The text is an SVG whatever the name says; the duplicate test uses this to write a .png file.
  void svg(const std::string& rel, int w, int h) const {
    write(rel, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                   std::to_string(h) + "\"/>");
  }
  Assets scan() {
    Assets assets;
    assets.scan(dir_.string());
    return assets;
  }

  // Members are built in this order, each path from the one before it, and the constructor body
  // then creates dir_.
  testsupport::ScratchDir scratch_;
  fs::path root_ = scratch_.path();
  fs::path dir_ = root_ / "content";
  LogCapture log;
};

// One SVG file and the size expected from it, at 100 pixels to a world unit: 250 x 100 pixels
// gives 2.5 x 1.
struct SvgCase {
  const char* label;
  const char* text;
  float width, height;  // world units; 1 x 1 when the size cannot be read
  const char* error;    // "" for none
};

void PrintTo(const SvgCase& c, std::ostream* os) { *os << c.label; }

class SvgSizeTest : public AssetsTest, public ::testing::WithParamInterface<SvgCase> {};

TEST_P(SvgSizeTest, WorldSizeIsPixelsOverArtPixelsPerUnit) {
  const SvgCase& c = GetParam();
  write("sprites/art/shape.svg", c.text);
  Assets assets = scan();
  auto sprite = assets.sprite("shape");
  ASSERT_NE(sprite, nullptr);
  EXPECT_FLOAT_EQ(sprite->width, c.width);
  EXPECT_FLOAT_EQ(sprite->height, c.height);
  EXPECT_EQ(sprite->pivot, (Vec2{0.5f, 0.5f}));
  EXPECT_TRUE(fs::path(sprite->file).is_absolute());
  EXPECT_TRUE(fs::equivalent(sprite->file, dir_ / "sprites/art/shape.svg"));
  if (*c.error) {
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].rfind(std::string("content/sprites/art/shape.svg: ") + c.error, 0), 0u) << log.errors[0];
  } else {
    // front() is evaluated only when the check fails, so it is not reached on an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  }
}

// Width and height are used when they are plain numbers or pixels. Units such as mm and % fall
// back to the viewBox, whose last two numbers are the size: "-10,-10, 50,25" gives 0.5 x 0.25. A
// zero, negative or huge size, or a broken viewBox, is an error instead, even when the other
// source is good: -5 beside a valid viewBox still ends as 1 x 1. In the prolog case the
// commented-out 1 x 1 tag must be skipped for the size to come out as 3 x 6.
const SvgCase kSvgCases[] = {
    {"PlainNumbers", R"(<svg width="250" height="100"></svg>)", 2.5f, 1.0f, ""},
    {"Pixels", R"(<svg height='80px' width='40.5px'/>)", 0.405f, 0.8f, ""},
    {"PrologCommentAndDoctype",
     "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n<!DOCTYPE svg>\n"
     "<svg\n  xmlns=\"http://www.w3.org/2000/svg\"\n  width=\"300\"\n  height=\"600\">",
     3.0f, 6.0f, ""},
    {"ViewBoxWhenNoSize", R"(<svg viewBox="0 0 120 60"></svg>)", 1.2f, 0.6f, ""},
    {"ViewBoxWithCommas", R"(<svg viewBox="-10,-10,  50,25"/>)", 0.5f, 0.25f, ""},
    {"ViewBoxWhenUnitsAreNotPixels", R"(<svg width="10mm" height="5mm" viewBox="0 0 400 200"/>)", 4.0f, 2.0f, ""},
    {"ViewBoxWhenPercent", R"(<svg width="100%" height="100%" viewBox="0 0 90 30"/>)", 0.9f, 0.3f, ""},
    {"OtherUnitsOnly", R"(<svg width="10mm" height="5mm"/>)", 1, 1, "the <svg> root has no usable size"},
    {"ZeroSize", R"(<svg width="0" height="10"/>)", 1, 1, "the <svg> root has no usable size"},
    {"HugeSize", R"(<svg width="1e300" height="1e300"/>)", 1, 1, "the <svg> root has no usable size"},
    {"BrokenViewBox", R"(<svg viewBox="0 0 abc 10"/>)", 1, 1, "the <svg> root has no usable size"},
    {"NegativeSizeBesideAViewBox", R"(<svg width="-5" height="10" viewBox="0 0 10 10"/>)", 1, 1,
     "the <svg> root has no usable size"},
    {"EmptyViewBoxBesideASize", R"(<svg width="10" height="10" viewBox="0 0 0 0"/>)", 1, 1,
     "the <svg> root has no usable size"},
    {"NotSvg", R"(<html width="10" height="10"></html>)", 1, 1, "the root element is not <svg>"},
    {"Empty", "", 1, 1, "no <svg> element"},
    {"UnclosedTag", R"(<svg width="10" height="10)", 1, 1, "the <svg> tag is not closed"},
    {"UnclosedComment", "<!-- <svg width=\"10\" height=\"10\"/>", 1, 1, "unterminated comment"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SvgSizeTest, ::testing::ValuesIn(kSvgCases),
                         [](const auto& param) { return std::string(param.param.label); });

// Builds just the start of a PNG: signature, IHDR length and name, then width and height with the
// high byte first, so 300 becomes 00 00 01 2c. The pieces with zero bytes are given an explicit
// length, because a plain C string would end at the first zero.
std::string pngHeader(uint32_t w, uint32_t h) {
  std::string b = "\x89PNG\r\n\x1a\n";
  b += std::string("\0\0\0\x0dIHDR", 8);
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) b += char((v >> shift) & 0xff);
  b += std::string("\x08\x06\0\0\0", 5);
  return b;
}

TEST_F(AssetsTest, PngSizeComesFromItsHeader) {
  write("sprites/photo.png", pngHeader(300, 150));
  write("sprites/fake.png", "GIF89a not a png at all");
  Assets assets = scan();
  ASSERT_NE(assets.sprite("photo"), nullptr);
  EXPECT_FLOAT_EQ(assets.sprite("photo")->width, 3.0f);
  EXPECT_FLOAT_EQ(assets.sprite("photo")->height, 1.5f);
  ASSERT_NE(assets.sprite("fake"), nullptr);
  EXPECT_FLOAT_EQ(assets.sprite("fake")->width, 1.0f);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0].rfind("content/sprites/fake.png: not a PNG file", 0), 0u) << log.errors[0];
}

TEST_F(AssetsTest, DuplicateStemIsOneErrorNamingBothFilesAndTheFirstWins) {
  svg("sprites/a/star.svg", 100, 100);
  // Sprites are named by file stem, so star.png clashes with star.svg. The file in a/ wins over
  // the one in b/, so the width below is 1, not 2. The losing file holds SVG text, yet the clash
  // is its only error.
  svg("sprites/b/star.png", 200, 200);
  svg("sprites/b/other.SVG", 50, 50);
  write("sprites/notes.txt", "not art");
  Assets assets = scan();
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0],
            "content/sprites/b/star.png: another sprite is named \"star\" (content/sprites/a/star.svg); this one is "
            "ignored");
  ASSERT_NE(assets.sprite("star"), nullptr);
  EXPECT_FLOAT_EQ(assets.sprite("star")->width, 1.0f);
  EXPECT_NE(assets.sprite("other"), nullptr);
  EXPECT_EQ(assets.sprite("notes"), nullptr);
  EXPECT_EQ(assets.sprites().size(), 2u);
}

TEST_F(AssetsTest, MetadataOverridesPivotAndSizeAndReportsWhatItCannotUse) {
  svg("sprites/bar.svg", 400, 50);
  svg("sprites/knob.svg", 100, 100);
  svg("sprites/flag.svg", 100, 100);
  // Sizes here are world units that replace the pixel size: bar would be 4 x 0.5 by its pixels and
  // becomes 3 x 0.25. Each field stands alone, so knob keeps its pivot beside the unknown colour,
  // while flag has both fields refused and keeps its defaults.
  write("sprites/sprites.json", R"({
    "bar": {"pivot": [0, 0.5], "size": [3, 0.25]},
    "knob": {"pivot": [0.5, 0], "colour": "red"},
    "flag": {"size": [0, 1], "pivot": "top"},
    "ghost": {"pivot": [0, 0]},
    "dot": 5
  })");
  Assets assets = scan();
  auto bar = assets.sprite("bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->pivot, (Vec2{0, 0.5f}));
  EXPECT_FLOAT_EQ(bar->width, 3.0f);
  EXPECT_FLOAT_EQ(bar->height, 0.25f);
  EXPECT_EQ(assets.sprite("knob")->pivot, (Vec2{0.5f, 0}));  // its other field is wrong, this one applies
  EXPECT_FLOAT_EQ(assets.sprite("flag")->width, 1.0f);
  EXPECT_EQ(assets.sprite("flag")->pivot, (Vec2{0.5f, 0.5f}));
  ASSERT_EQ(log.errors.size(), 5u) << testing::PrintToString(log.errors);
  // Looks for a whole line anywhere in the log, so this test does not fix the order of the errors.
  auto has = [&](const std::string& line) {
    return std::find(log.errors.begin(), log.errors.end(), line) != log.errors.end();
  };
  EXPECT_TRUE(
      has("content/sprites/sprites.json: /knob/colour: unknown field \"colour\" (a sprite has \"pivot\" and "
          "\"size\")"));
  EXPECT_TRUE(has("content/sprites/sprites.json: /flag/size: a size must be greater than 0"));
  EXPECT_TRUE(has("content/sprites/sprites.json: /flag/pivot: expected a list of 2 numbers, got a text"));
  EXPECT_TRUE(has("content/sprites/sprites.json: /ghost: no sprite named \"ghost\""));
  EXPECT_TRUE(has("content/sprites/sprites.json: /dot: no sprite named \"dot\""));
}

TEST_F(AssetsTest, UnparseableMetadataIsOneError) {
  svg("sprites/bar.svg", 400, 50);
  // The pivot list is not closed properly, so the whole metadata file is dropped and bar keeps its
  // 400 pixels as 4 units.
  write("sprites/sprites.json", R"({"bar": {"pivot": [0, 0})");
  Assets assets = scan();
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0].rfind("content/sprites/sprites.json: not valid JSON", 0), 0u) << log.errors[0];
  EXPECT_FLOAT_EQ(assets.sprite("bar")->width, 4.0f);
}

TEST_F(AssetsTest, CollectionFramesByIdAndName) {
  svg("sprites/up.svg", 100, 100);
  svg("sprites/down.svg", 100, 100);
  write("sprites/collections/buttons.json", R"({"name": "Buttons", "frames": [
      {"id": 0, "name": "button_up", "sprite": "up"},
      {"id": -3, "name": "button_down", "sprite": "down"}]})");
  Assets assets = scan();
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  const SpriteCollection* c = assets.collection("Buttons");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->frameId("button_up"), 0);
  EXPECT_EQ(c->frameId("button_down"), -3);
  // -1 is the answer for an unknown name, while -3 is an ordinary id: negative ids are allowed.
  EXPECT_EQ(c->frameId("button_held"), -1);
  ASSERT_NE(c->frame(-3), nullptr);
  EXPECT_EQ(c->frame(-3)->sprite, assets.sprite("down"));
  EXPECT_EQ(c->frame(1), nullptr);
  // Names are case-sensitive, and the file name buttons.json is no second name for the collection.
  EXPECT_EQ(assets.collection("buttons"), nullptr);
}

TEST_F(AssetsTest, CollectionProblemsAreOneErrorEachAndTheGoodFramesStay) {
  svg("sprites/up.svg", 100, 100);
  // Of these nine entries only a and f stay. A missing, mistyped or repeated value drops the
  // frame, but an unknown key does not, so f is kept despite "extra".
  write("sprites/collections/broken.json", R"({"name": "Broken", "kind": "x", "frames": [
      {"id": 0, "name": "a", "sprite": "up"},
      {"id": 1, "name": "b", "sprite": "missing"},
      {"id": 0, "name": "c", "sprite": "up"},
      {"id": 2, "name": "a", "sprite": "up"},
      {"id": "3", "name": "d", "sprite": "up"},
      {"id": 4, "sprite": "up"},
      {"id": 5, "name": "e"},
      {"id": 6, "name": "f", "sprite": "up", "extra": true},
      "g"]})");
  write("sprites/collections/nameless.json", R"({"frames": []})");
  write("sprites/collections/zagain.json", R"({"name": "Broken", "frames": []})");
  write("sprites/collections/garbage.json", R"({"name": )");
  Assets assets = scan();
  const SpriteCollection* c = assets.collection("Broken");
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->frames.size(), 2u);
  EXPECT_EQ(c->frameId("a"), 0);
  EXPECT_EQ(c->frameId("f"), 6);
  EXPECT_NE(assets.collection("nameless"), nullptr);  // named by its file instead
  const std::string b = "content/sprites/collections/broken.json: ";
  const std::vector<std::string> expected = {
      b + "/kind: unknown key (a collection has \"name\" and \"frames\")",
      b + "/frames/1/sprite: no sprite named \"missing\"",
      b + "/frames/2/id: frame id 0 is already used by frame \"a\"",
      b + "/frames/3/name: another frame is named \"a\"",
      b + "/frames/4/id: a frame needs an integer \"id\"",
      b + "/frames/5/name: a frame needs a \"name\" text",
      b + "/frames/6/sprite: a frame needs a \"sprite\" name",
      b + "/frames/7/extra: unknown key (a frame has \"id\", \"name\" and \"sprite\")",
      b + "/frames/8: expected a frame {\"id\", \"name\", \"sprite\"}, got a text",
      "content/sprites/collections/nameless.json: /name: a collection needs a \"name\" text; using \"nameless\"",
      "content/sprites/collections/zagain.json: another collection is named \"Broken\"; this one is ignored",
  };
  // Files are read in name order: broken, garbage, nameless, zagain.
  ASSERT_EQ(log.errors.size(), expected.size() + 1) << testing::PrintToString(log.errors);
  // Only the start of the garbage.json line is compared, since the rest is the parser's detail,
  // and the line is then skipped. k moves only for the other lines, which must therefore appear in
  // exactly the expected order.
  for (size_t i = 0, k = 0; i < log.errors.size(); ++i) {
    if (log.errors[i].rfind("content/sprites/collections/garbage.json: not valid JSON", 0) == 0) continue;
    EXPECT_EQ(log.errors[i], expected[k++]);
  }
}

TEST_F(AssetsTest, SoundsByStemAndDuplicatesReported) {
  write("sounds/pop.wav", "RIFF");
  write("sounds/music/theme.OGG", "OggS");
  // Written after pop.wav, yet it wins the name: the order of writing does not decide, and the
  // .wav file is the one reported.
  write("sounds/pop.ogg", "OggS");
  write("sounds/readme.txt", "notes");
  Assets assets = scan();
  ASSERT_NE(assets.sound("pop"), nullptr);
  EXPECT_TRUE(fs::equivalent(assets.sound("pop")->file, dir_ / "sounds/pop.ogg"));
  EXPECT_NE(assets.sound("theme"), nullptr);
  EXPECT_EQ(assets.sound("readme"), nullptr);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0],
            "content/sounds/pop.wav: another sound is named \"pop\" (content/sounds/pop.ogg); this one is ignored");
}

TEST_F(AssetsTest, MissingContentFolderIsOneError) {
  Assets assets;
  assets.scan((root_ / "nowhere").string());
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("nowhere\" not found"), std::string::npos);
  EXPECT_TRUE(assets.sprites().empty());
}

TEST_F(AssetsTest, EmptyContentFolderHasNothingAndNoErrors) {
  Assets assets = scan();
  EXPECT_TRUE(assets.sprites().empty());
  EXPECT_EQ(assets.sound("x"), nullptr);
  EXPECT_TRUE(log.errors.empty());
}

TEST(AssetsRegistration, SpritesAddedByHandReplaceByName) {
  Assets assets;
  assets.addSprite({"gen", "", 2, 3, {0, 0}});
  // Adding by hand replaces an asset of the same name, unlike a scan, where the first file wins
  // and the second is an error. The 2 x 3 sprite is no longer found after this.
  assets.addSprite({"gen", "", 4, 5, {1, 1}});
  ASSERT_NE(assets.sprite("gen"), nullptr);
  EXPECT_FLOAT_EQ(assets.sprite("gen")->width, 4.0f);
  assets.addSound({"beep", "/x/beep.wav"});
  EXPECT_EQ(assets.sound("beep")->file, "/x/beep.wav");
  assets.addCollection({"c", {{7, "seven", assets.sprite("gen")}}});
  EXPECT_EQ(assets.collection("c")->frameId("seven"), 7);
}

}  // namespace
