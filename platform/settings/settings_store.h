// Persistent integer settings by text key, kept in an SQLite file in the user's preference folder.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace platform {

class SettingsStore {
 public:
  // "<pref folder>/settings.sqlite", or "./settings.sqlite" (with a warning) if SDL can't give a folder.
  static std::string defaultPath();

  // Never fails: a damaged file is set aside for a fresh one; if no file can be used at all,
  // values are kept in memory for this run. Each problem is logged once as an error.
  explicit SettingsStore(std::string path);
  ~SettingsStore();
  SettingsStore(SettingsStore&&) noexcept;
  SettingsStore& operator=(SettingsStore&&) noexcept;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  int getInt(std::string_view key, int defaultValue) const;
  bool hasKey(std::string_view key) const;
  // Durable on the file when these return (or logged, if the write failed; the value still reads back).
  void setInt(std::string_view key, int value);
  void deleteKey(std::string_view key);

  const std::string& path() const { return path_; }
  // False when values live only in memory for this run.
  bool isPersistent() const { return db_ != nullptr; }

 private:
  struct DbCloser {
    void operator()(sqlite3* db) const noexcept;
  };
  using DbPtr = std::unique_ptr<sqlite3, DbCloser>;

  bool writeOrLog(std::string_view sql, std::string_view key, std::optional<int> value, std::string_view action);

  std::string path_;
  DbPtr db_;
  // Every stored value, loaded at open: reads never touch the disk, so they cannot fail mid-game.
  std::map<std::string, int, std::less<>> values_;
  bool writeFailureLogged_ = false;
};

}  // namespace platform
