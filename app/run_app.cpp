#include "app/run_app.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>

#include "app/content_folder.h"
#include "app/event_output.h"
#include "app/game_registry.h"
#include "app/headless_driver.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "app/window_driver.h"
#include "flow/grown_ups_settings.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/log/log.h"
#include "platform/settings/settings_store.h"

namespace app {
namespace {

bool readScript(const std::string& source, std::string& text) {
  if (source == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), {});
    return true;
  }
  std::ifstream in(source, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

// SDL_Init and SDL_Quit around the run, whatever way it leaves.
struct SdlSession {
  SdlSession() { SDL_Init(0); }
  ~SdlSession() {
    platform::Audio::finishClosing();
    SDL_Quit();
  }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace

int runApp(const Options& options) {
  std::vector<ScriptLine> script;
  if (options.script) {
    std::string text;
    if (!readScript(*options.script, text)) {
      std::fprintf(stderr, "nailsalon: cannot read the script \"%s\"\n", options.script->c_str());
      return 2;
    }
    script = parseScript(text);
  }

  // The clock of the record: the engine's once it runs; 0 while it is made and its first scene loads.
  const platform::Engine* clock = nullptr;
  EventOutput out(stdout, [&clock] { return clock ? clock->time() : 0.0; });
  out.forwardLog();
  // Headless, standard output is the one record of the run.
  if (options.headless) platform::setLogToStderr(false);

  SdlSession sdl;
  platform::registerPlatformTypes();
  game::registerGameTypes();

  platform::EngineOptions engineOptions;
  engineOptions.contentDir = options.contentDir ? *options.contentDir : findContentFolder(contentFolderCandidates());
  engineOptions.settingsPath = options.settingsPath ? *options.settingsPath : platform::SettingsStore::defaultPath();
  engineOptions.silent = options.headless;
  // The machine's cameras in a window; headless runs have none, so they give the same output every time.
  engineOptions.systemCamera = !options.headless;
  engineOptions.screenWidth = WindowDriver::kWidth;
  engineOptions.screenHeight = WindowDriver::kHeight;

  std::unique_ptr<platform::Engine> engine;
  auto makeEngine = [&] {
    engine = std::make_unique<platform::Engine>(engineOptions);
    // The grown-ups' music and sounds switches hold from the first scene on: its music must not start.
    grownups::applySoundSwitches(engine->settings(), engine->audio());
    engine->onSceneLoaded([&out](const std::string& name) { out.line("scene", name); });
    engine->loadSceneNow(options.scene);
  };

  std::unique_ptr<FrameDriver> driver;
  if (options.headless) {
    makeEngine();
    driver = std::make_unique<HeadlessDriver>(*engine, options.fps.value_or(60),
                                              options.script ? options.frames : options.frames.value_or(1));
  } else {
    auto window = std::make_unique<WindowDriver>(options.fps, options.frames);
    if (!window->startVideo()) return 1;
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
    window->attach(*engine);
    driver = std::move(window);
  }
  clock = engine.get();

  if (options.script) ScriptRunner(*driver, out).run(script);
  // Headless runs end with their script (or after their frames); a window stays for the player.
  if (!options.headless || !options.script)
    while (!driver->finished()) driver->frame();

  // A failure is logged where it happens.
  if (options.screenshot) driver->screenshot(*options.screenshot);

  // The sound device takes a while to close (SDL drains its buffers); it does so while the rest shuts down.
  engine->audio().close();
  driver.reset();
  engine.reset();  // lines logged while it goes still carry its time
  clock = nullptr;
  return 0;
}

}  // namespace app
