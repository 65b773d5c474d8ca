// The settings store opened on a file of arbitrary bytes: it reads some keys, writes and deletes some,
// and is opened again. Besides crashes, it stops when a store that took a write without logging a failure
// gives a different value after reopening, or loses a value it had read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "fuzz_sandbox.h"
#include "platform/log/log.h"
#include "platform/settings/settings_store.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kReadKeys[] = {"Consent_Accepted", "volume", "unlocked_3", ""};

fuzzsupport::ScratchFolder& scratch() {
  static fuzzsupport::ScratchFolder folder{"settings-fuzz"};
  return folder;
}

bool writeFailed = false;

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setLogToStderr(false);
  platform::addLogSink([](platform::LogLevel, std::string_view line) {
    if (line.find("could not save") != std::string_view::npos ||
        line.find("could not delete") != std::string_view::npos)
      writeFailed = true;
  });
  scratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path folder = scratch().path();
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path(), ec);
  const fs::path file = folder / "settings.sqlite";
  fuzzsupport::writeBytes(file, data, size);
  writeFailed = false;

  std::vector<std::pair<std::string, int>> seen;
  bool persistent = false;
  {
    platform::SettingsStore store(file.string());
    persistent = store.isPersistent();
    for (const char* key : kReadKeys)
      if (store.hasKey(key)) seen.emplace_back(key, store.getInt(key, 0));
    store.setInt("fuzz_written", 7);
    store.setInt("fuzz_written", -2147483647 - 1);
    store.setInt("fuzz_deleted", 1);
    store.deleteKey("fuzz_deleted");
    check(store.getInt("fuzz_written", 0) == -2147483647 - 1 && !store.hasKey("fuzz_deleted"));
  }
  platform::SettingsStore again(file.string());
  if (!persistent || writeFailed) return 0;
  check(again.isPersistent());
  check(again.getInt("fuzz_written", 0) == -2147483647 - 1);
  check(!again.hasKey("fuzz_deleted"));
  for (auto& [key, value] : seen) check(again.hasKey(key) && again.getInt(key, value + 1) == value);
  return 0;
}
