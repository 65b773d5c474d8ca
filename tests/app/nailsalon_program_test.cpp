// The real program, run as a player or a test script would: headless under a script, and in a window under Xvfb.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/png_pixels.h"
#include "support/virtual_display.h"

namespace {

namespace fs = std::filesystem;
using testsupport::near;
using testsupport::onPath;
using testsupport::pixelAt;
using testsupport::VirtualDisplay;

const std::string kBinary = NAILSALON_BINARY;
const std::string kContent = std::string(NAILSALON_TEST_FIXTURES) + "/app/content";

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "nailsalon_app_XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct ProgramRun {
  int exitCode = -1;
  std::string out, err;
};

// Runs the program through the shell with `input` on standard input.
ProgramRun runProgram(const TempDir& dir, const std::string& args, const std::string& input,
                      const std::string& env = "") {
  static int serial = 0;
  const std::string tag = std::to_string(++serial);
  const fs::path in = dir.path() / ("in" + tag), out = dir.path() / ("out" + tag), err = dir.path() / ("err" + tag);
  std::ofstream(in, std::ios::binary) << input;
  const std::string cmd = env + " " + quoted(kBinary) + " " + args + " <" + quoted(in.string()) + " >" +
                          quoted(out.string()) + " 2>" + quoted(err.string());
  const int status = std::system(cmd.c_str());
  ProgramRun r;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = readFile(out);
  r.err = readFile(err);
  return r;
}

// The test scene, as the script sees it: a 4x4 red square in the middle on blue, a UI button at world
// (-5.625, 3.75) whose click plays clickSound, and "hotspot", whose collider (offset, turned and scaled) lies
// on that button while the object itself stands far away at (5, -3).
std::string automationScript(const fs::path& shot) {
  const std::string before =
      "# every command once, against the test scene\n"
      "find playBtn\n"  // 2
      "find nobody\n"   // 3
      "count Marker   # the inactive marker is not counted\n"
      "print clickSound\n"          // 5
      "wait 0.5\n"                  // 6
      "step 0.25\n"                 // 7
      "frames 3\n"                  // 8
      "tap playBtn\n"               // 9
      "print clickSound\n"          // 10
      "tap hotspot\n"               // 11
      "print clickSound\n"          // 12
      "down -5.625 3.75\n"          // 13
      "frames 1\n"                  // 14
      "up\n"                        // 15
      "frames 1\n"                  // 16
      "print clickSound\n"          // 17
      "down -5.625 3.75\n"          // 18
      "frames 1\n"                  // 19
      "move 0 0\n"                  // 20
      "frames 1\n"                  // 21
      "up\n"                        // 22
      "frames 1\n"                  // 23
      "print clickSound\n"          // 24
      "call clickSound Play\n"      // 25
      "call @AudioSource Play\n"    // 26
      "print clickSound\n"          // 27
      "call clickSound NoSuchOp\n"  // 28
      "jump 3\n"                    // 29
      "tap nobody\n"                // 30
      "setting Test_Counter 7\n"    // 31
      "setting Test_Counter\n"      // 32
      "setting Missing_Key\n";      // 33
  const std::string after =
      "print hiddenMarker\n"                                     // 35
      "state\n"                                                  // 36
      "load secondScene\n"                                       // 37
      "frames 1\n"                                               // 38
      "state\n"                                                  // 39
      "find playBtn\n"                                           // 40
      "count Marker\n";                                          // 41
  return before + "screenshot " + shot.string() + "\n" + after;  // 34
}

// "plays" of the AudioSource in a print line.
int playsIn(const std::string& line) {
  const auto json = nlohmann::json::parse(line.substr(line.find('{')));
  for (auto& c : json.at("components"))
    if (c.at("type") == "AudioSource") return c.at("plays").get<int>();
  return -1;
}

TEST(NailsalonProgram, HeadlessScriptDrivesTheSceneThroughTheRealInputPath) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const fs::path settings = dir.path() / "settings.sqlite";
  const fs::path shot = dir.path() / "shot.png";
  const std::string args = "--headless --content " + quoted(kContent) + " --scene testScene --settings " +
                           quoted(settings.string()) + " --script -";
  const ProgramRun run = runProgram(dir, args, automationScript(shot));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Headless, the log goes to standard output only.
  EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;

  const std::vector<std::string> lines = splitLines(run.out);
  const std::regex shape(
      R"(\d+\.\d{3} (log\.info|log\.warning|log\.error|scene|print|state|setting|count|find|error)( .*)?)");
  std::vector<std::string> events;  // everything but info and warning lines, which other parts may add freely
  for (auto& l : lines) {
    EXPECT_TRUE(std::regex_match(l, shape)) << "odd line: " << l;
    if (l.find(" log.info ") == std::string::npos && l.find(" log.warning ") == std::string::npos) events.push_back(l);
  }

  // Time stamps follow 1/60 s steps: wait 0.5 = 30 frames, a step of 0.25, 3 frames; a tap holds 0.1 s (6 frames)
  // and releases in one more frame.
  const std::vector<std::string> expectedHead = {
      "0.000 scene testScene",
      "0.000 find playBtn true",
      "0.000 find nobody false",
      "0.000 count Marker 2",
  };
  ASSERT_GE(events.size(), expectedHead.size()) << run.out;
  for (size_t i = 0; i < expectedHead.size(); ++i) EXPECT_EQ(events[i], expectedHead[i]) << "event " << i;

  size_t i = expectedHead.size();
  auto next = [&](const std::string& prefix) -> std::string {
    if (i >= events.size()) return "<missing " + prefix + ">";
    const std::string& l = events[i++];
    EXPECT_EQ(l.rfind(prefix, 0), 0u) << "expected \"" << prefix << "...\", got: " << l;
    return l;
  };
  std::string l = next("0.000 print ");
  EXPECT_EQ(playsIn(l), 0);
  EXPECT_NE(l.find(R"("name":"clickSound","tag":"Untagged","active":true,"activeInHierarchy":true,)"
                   R"("position":[0,0,0],"localPosition":[0,0,0],"localScale":[1,1,1],)"
                   R"("localEulerAngles":[0,0,0],"parent":null,"children":0,)"
                   R"("components":[{"type":"AudioSource","enabled":true,)"),
            std::string::npos)
      << l;
  // A tap on the button's rectangle clicks it.
  EXPECT_EQ(playsIn(next("0.917 print ")), 1);
  // A tap on hotspot presses at its collider's centre, which lies on the button.
  EXPECT_EQ(playsIn(next("1.033 print ")), 2);
  // down, up at the button's world point: a click.
  EXPECT_EQ(playsIn(next("1.067 print ")), 3);
  // Pressed on the button but moved away before the release: no click.
  EXPECT_EQ(playsIn(next("1.117 print ")), 3);
  // Calls by name and by component type.
  EXPECT_EQ(playsIn(next("1.117 print ")), 5);
  l = next("1.117 log.error ");
  EXPECT_NE(l.find("NoSuchOp"), std::string::npos) << l;
  EXPECT_EQ(next("1.117 error "), "1.117 error line 29: unknown command \"jump\"");
  EXPECT_EQ(next("1.117 error "), "1.117 error line 30: no active object named \"nobody\"");
  EXPECT_EQ(next("1.117 setting "), "1.117 setting Test_Counter 7");
  EXPECT_EQ(next("1.117 setting "), "1.117 setting Missing_Key none");
  l = next("1.117 print ");
  EXPECT_NE(l.find(R"({"name":"hiddenMarker","tag":"Marker","active":false,"activeInHierarchy":false,)"),
            std::string::npos)
      << l;
  l = next("1.117 state ");
  EXPECT_EQ(l.rfind(R"(1.117 state {"scenes":["testScene"])", 0), 0u) << l;
  EXPECT_TRUE(nlohmann::json::parse(l.substr(l.find('{'))).is_object());
  // The scene loads at the end of the frame after `load`.
  EXPECT_EQ(next("1.133 scene "), "1.133 scene secondScene");
  l = next("1.133 state ");
  EXPECT_EQ(l.rfind(R"(1.133 state {"scenes":["secondScene"])", 0), 0u) << l;
  EXPECT_EQ(next("1.133 find "), "1.133 find playBtn false");
  EXPECT_EQ(next("1.133 count "), "1.133 count Marker 1");
  EXPECT_EQ(i, events.size()) << "unexpected lines after the script: " << run.out;

  // The screenshot shows the scene as drawn: red in the middle, blue around it.
  int w = 0, h = 0;
  EXPECT_TRUE(near(pixelAt(shot, 600, 400, &w, &h), {255, 0, 0}));
  EXPECT_EQ(w, 1200);
  EXPECT_EQ(h, 800);
  EXPECT_TRUE(near(pixelAt(shot, 1100, 700), {0, 0, 255}));

  // A second run reads the setting the first one stored.
  const ProgramRun again = runProgram(dir, args, "setting Test_Counter\nsetting Missing_Key\n");
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(again.out, "0.000 scene testScene\n0.000 setting Test_Counter 7\n0.000 setting Missing_Key none\n");
}

TEST(NailsalonProgram, HeadlessRunsAreTheSameByteForByte) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const fs::path shot = dir.path() / "shot.png";
  auto once = [&](const std::string& settingsName) {
    const std::string args = "--headless --content " + quoted(kContent) + " --scene testScene --settings " +
                             quoted((dir.path() / settingsName).string()) + " --script -";
    return runProgram(dir, args, automationScript(shot));
  };
  const ProgramRun a = once("a.sqlite"), b = once("b.sqlite");
  ASSERT_EQ(a.exitCode, 0);
  EXPECT_FALSE(a.out.empty());
  EXPECT_EQ(a.out, b.out);
}

TEST(NailsalonProgram, CommandLineMistakesExitWithUsage) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  for (const std::string args : {"--frobnicate", "--fps 0 --headless", "--headless --script"}) {
    const ProgramRun r = runProgram(dir, args, "");
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_NE(r.err.find("usage: nailsalon"), std::string::npos) << args;
    EXPECT_EQ(r.out, "") << args;
  }
  // A first scene that is not there.
  const ProgramRun noScene = runProgram(dir, "--headless --content " + quoted(kContent) + " --scene absentScene", "");
  EXPECT_EQ(noScene.exitCode, 2);
  EXPECT_NE(noScene.err.find("cannot load the scene \"absentScene\""), std::string::npos) << noScene.err;
  // A script that is not there, or a folder.
  for (const fs::path& script : {dir.path() / "none.txt", dir.path()}) {
    const ProgramRun r = runProgram(dir, "--headless --script " + quoted(script.string()), "");
    EXPECT_EQ(r.exitCode, 2) << script;
    EXPECT_NE(r.err.find("cannot read the script"), std::string::npos) << r.err;
  }
}

TEST(NailsalonProgram, HeadlessWithoutScriptRunsItsFramesThenSavesTheScreenshot) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const fs::path shot = dir.path() / "frames.png";
  const ProgramRun r =
      runProgram(dir,
                 "--headless --fps 10 --frames 5 --content " + quoted(kContent) + " --scene secondScene --settings " +
                     quoted((dir.path() / "s.sqlite").string()) + " --screenshot " + quoted(shot.string()),
                 "");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "0.000 scene secondScene\n");
  // secondScene's camera clears to black.
  EXPECT_TRUE(near(pixelAt(shot, 600, 400), {0, 0, 0}));
}

// --- The real window --------------------------------------------------------------------------------

TEST(NailsalonProgram, WindowShowsTheSceneUnderXvfb) {
  if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "could not start Xvfb on any display :71 to :99";
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const fs::path shot = dir.path() / "window.png";
  const ProgramRun r =
      runProgram(dir,
                 "--scene testScene --frames 30 --content " + quoted(kContent) + " --settings " +
                     quoted((dir.path() / "s.sqlite").string()) + " --screenshot " + quoted(shot.string()),
                 "",
                 // Under AddressSanitizer, unwinding at every malloc deadlocks inside llvmpipe's JIT, and
                 // Mesa's allocations cannot be told apart from ours once its driver is unloaded: the
                 // window run keeps the other checks but not the leak check (the headless runs have it).
                 "DISPLAY=" + display.name() +
                     " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0:fast_unwind_on_malloc=1\"");
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("0.000 scene testScene"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find(" log.error "), std::string::npos) << r.out;

  int w = 0, h = 0;
  EXPECT_TRUE(near(pixelAt(shot, 600, 400, &w, &h), {255, 0, 0}));
  EXPECT_EQ(w, 1200);
  EXPECT_EQ(h, 800);
  EXPECT_TRUE(near(pixelAt(shot, 40, 760), {0, 0, 255}));
  EXPECT_TRUE(near(pixelAt(shot, 1100, 700), {0, 0, 255}));
}

// A window plans the art of every scene file ahead of need: content nested far too deep is reported by the
// loader and planned only as deep as it loads, never a stack overflow.
TEST(NailsalonProgram, WindowSurvivesContentNestedFarTooDeep) {
  if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "could not start Xvfb on any display :71 to :99";
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const fs::path content = dir.path() / "content";
  fs::copy(kContent, content, fs::copy_options::recursive);
  std::string deep =
      R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},)";
  for (int i = 0; i < 20000; ++i) deep += R"({"name": "L", "children": [)";
  for (int i = 0; i < 20000; ++i) deep += "]}";
  deep += R"(, {"name": "list", "components": [{"type": "SpriteRenderer", "sprite": )" + std::string(100000, '[') +
          R"("red_square")" + std::string(100000, ']') + "}]}]}";
  std::ofstream(content / "scenes" / "deep.json") << deep;
  const ProgramRun r = runProgram(dir,
                                  "--scene deep --frames 10 --content " + quoted(content.string()) + " --settings " +
                                      quoted((dir.path() / "s.sqlite").string()),
                                  "",
                                  "DISPLAY=" + display.name() +
                                      " SDL_AUDIODRIVER=dummy "
                                      "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0:fast_unwind_on_malloc=1\"");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("0.000 scene deep"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("objects are nested more than 64 levels deep"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("/objects/2/components/0/sprite: expected a sprite name, got a list"), std::string::npos)
      << r.out;
}

}  // namespace
