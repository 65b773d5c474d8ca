#include "app/run_app.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "app/content_folder.h"
#include "app/event_output.h"
#include "app/game_registry.h"
#include "app/headless_driver.h"
#include "app/script_runner.h"
#include "app/script_source.h"
#include "app/window_driver.h"
#include "app/window_renderer.h"
#include "flow/grown_ups_settings.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/log/log.h"
#include "platform/os/image_and_font_libraries.h"
#include "platform/settings/settings_store.h"

namespace app {
namespace {

// How the run ends: as usual, or at once, leaving SDL as it is, while a sound device is still being opened
// (a missing one takes a tenth of a second or more to give up): nothing may stop SDL or one of its parts
// beside it. Decided once, by the first part of the shut-down that asks.
class Ending {
 public:
  bool atOnce() {
    if (!decided_) atOnce_ = platform::Audio::stillOpening();
    decided_ = true;
    return atOnce_;
  }

 private:
  bool decided_ = false;
  bool atOnce_ = false;
};

// SDL_Init and SDL_Quit around the run, whatever way it leaves.
class SdlSession {
 public:
  explicit SdlSession(Ending& ending) : ending_(ending) { SDL_Init(0); }
  ~SdlSession() {
    if (ending_.atOnce()) return;
    platform::Audio::finishClosing();
    SDL_Quit();
  }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

 private:
  Ending& ending_;
};

// The frame driver, let go of with the run: a window is left open when the run ends at once (closing it
// stops SDL's video).
class DriverSlot {
 public:
  explicit DriverSlot(Ending& ending) : ending_(ending) {}
  ~DriverSlot() { reset(); }
  DriverSlot(const DriverSlot&) = delete;
  DriverSlot& operator=(const DriverSlot&) = delete;

  std::unique_ptr<FrameDriver> driver;
  void reset() {
    if (driver && ending_.atOnce()) (void)driver.release();  // the process ends next
    driver.reset();
  }

 private:
  Ending& ending_;
};

// Loading a library takes a lock of the whole process, and opening the window loads the graphics libraries
// (the GL dispatcher, Mesa's GLX) while the art for the first frame needs the image library: loaded
// beforehand, while SDL's video starts, neither waits for the other. A library that is not there is simply
// loaded no sooner.
void loadFirstFrameLibraries() {
  platform::loadImageLibrary();
  // Without a graphics device an X11 window starts no GL at all (window_renderer.h); SDL2 picks X11 first.
  if (surelySoftwareGl(std::getenv("LIBGL_ALWAYS_SOFTWARE"), "x11", hasGpuDevice())) return;
  for (const char* file : {"libGL.so.1", "libGLX_mesa.so.0"}) (void)dlopen(file, RTLD_LAZY | RTLD_LOCAL);
}

int run(const Options& options, Ending& ending) {
  // Opened now, so an unreadable script stops the program before it starts; read as it runs.
  std::unique_ptr<ScriptSource> script;
  if (options.script) {
    std::string why;
    script = ScriptSource::open(*options.script, why);
    if (!script) {
      std::fprintf(stderr, "nailsalon: cannot read the script \"%s\" (%s)\n", options.script->c_str(), why.c_str());
      return 2;
    }
  }

  // The clock of the record: the engine's once it runs; 0 while it is made and its first scene loads.
  const platform::Engine* clock = nullptr;
  EventOutput out(stdout, [&clock] { return clock ? clock->time() : 0.0; });
  out.forwardLog();
  // Headless, standard output is the one record of the run.
  if (options.headless) platform::setLogToStderr(false);

  SdlSession sdl(ending);
  platform::EngineOptions engineOptions;
  // A window's sound device starts opening now, beside everything else; SDL's audio starts after its video.
  if (!options.headless)
    engineOptions.audio = std::make_shared<platform::Audio>(false, platform::Audio::SdlStart::whenAllowed);
  platform::registerPlatformTypes();
  game::registerGameTypes();

  engineOptions.contentDir = options.contentDir ? *options.contentDir : findContentFolder(contentFolderCandidates());
  engineOptions.settingsPath = options.settingsPath ? *options.settingsPath : platform::SettingsStore::defaultPath();
  engineOptions.silent = options.headless;
  // The machine's cameras in a window; headless runs have none, so they give the same output every time.
  engineOptions.systemCamera = !options.headless;
  engineOptions.screenWidth = WindowDriver::kWidth;
  engineOptions.screenHeight = WindowDriver::kHeight;

  std::unique_ptr<platform::Engine> engine;
  bool firstScene = false;
  auto makeEngine = [&] {
    engine = std::make_unique<platform::Engine>(engineOptions);
    // The grown-ups' music and sounds switches hold from the first scene on: its music must not start.
    grownups::applySoundSwitches(engine->settings(), engine->audio());
    engine->onSceneLoaded([&out](const std::string& name) { out.line("scene", name); });
    firstScene = engine->loadSceneNow(options.scene);
  };
  auto noFirstScene = [&] {
    std::fprintf(stderr, "nailsalon: cannot load the scene \"%s\" (see the log)\n", options.scene.c_str());
    return 2;
  };

  DriverSlot slot(ending);
  if (options.headless) {
    makeEngine();
    if (!firstScene) return noFirstScene();
    slot.driver = std::make_unique<HeadlessDriver>(*engine, options.fps.value_or(60),
                                                   options.script ? options.frames : options.frames.value_or(1));
  } else {
    slot.driver = std::make_unique<WindowDriver>(options.fps, options.frames);
    auto* window = static_cast<WindowDriver*>(slot.driver.get());
    std::thread libraries(loadFirstFrameLibraries);
    const bool video = window->startVideo();
    libraries.join();
    if (!video) return 1;
    engineOptions.audio->allowSdlStart();
    // Opening the window and its graphics takes as long as loading the first scene (sounds, content); doing
    // both at once shortens the start. The loader thread builds the engine and its store; this thread
    // adopts them after the join and does not touch them before.
    std::thread loader([&] {
      makeEngine();
      window->prepareArt(*engine);
    });
    const bool opened = window->open();
    loader.join();
    if (!opened) return 1;
    if (!firstScene) return noFirstScene();
    window->attach(*engine);
  }
  FrameDriver* driver = slot.driver.get();
  clock = engine.get();

  if (script) ScriptRunner(*driver, out).run(*script, !options.headless);
  // Headless runs end with their script (or after their frames); a window stays for the player.
  if (!options.headless || !options.script)
    while (!driver->finished()) driver->frame();

  // A failure is logged where it happens.
  if (options.screenshot) driver->screenshot(*options.screenshot);

  // The sound device takes a while to close (SDL drains its buffers); it does so while the rest shuts down,
  // and one still being opened is not waited for.
  engine->audio().close();
  slot.reset();
  engine.reset();  // lines logged while it goes still carry its time
  clock = nullptr;
  return 0;
}

}  // namespace

int runApp(const Options& options) {
  Ending ending;
  const int code = run(options, ending);
  if (ending.atOnce()) {
    // No destructor may run beside the thread still opening the sound device.
    std::fflush(nullptr);
    std::_Exit(code);
  }
  return code;
}

}  // namespace app
