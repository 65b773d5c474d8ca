#include "platform/settings/settings_store.h"

#include <SDL.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/log/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCreateTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";

// Another copy of the game may hold the file for a moment; wait that long before giving up.
constexpr int kBusyTimeoutMs = 2000;

// Sidecar files SQLite may leave next to the store; they belong to it and move with it.
constexpr std::string_view kSidecars[] = {"-wal", "-shm", "-journal"};

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt); }
};

std::string sqliteMessage(sqlite3* db, int rc) {
  if (db != nullptr && sqlite3_errcode(db) == rc) return sqlite3_errmsg(db);
  return sqlite3_errstr(rc);
}

enum class Outcome { Ok, ReadOnly, Damaged, Unavailable };

struct Attempt {
  Outcome outcome = Outcome::Unavailable;
  std::string reason;
};

struct SqlError {
  int rc;
  std::string message;
};

// Runs one statement to completion, calling onRow for each result row.
template <typename OnRow>
std::optional<SqlError> run(sqlite3* db, std::string_view sql, OnRow&& onRow) {
  Statement st;
  int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &st.stmt, nullptr);
  if (rc != SQLITE_OK) return SqlError{rc, sqliteMessage(db, rc)};
  while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) onRow(st.stmt);
  if (rc != SQLITE_DONE) return SqlError{rc, sqliteMessage(db, rc)};
  return std::nullopt;
}

std::optional<SqlError> run(sqlite3* db, std::string_view sql) {
  return run(db, sql, [](sqlite3_stmt*) {});
}

std::string columnText(sqlite3_stmt* st, int column) {
  const unsigned char* text = sqlite3_column_text(st, column);
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(st, column)));
}

bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool pathTaken(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Busy or out of memory says nothing about the file itself: never set a good store aside for it.
Outcome classify(int rc, const std::string& path) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
      return Outcome::Unavailable;
    default:
      return isRegularFile(path) ? Outcome::Damaged : Outcome::Unavailable;
  }
}

Attempt failed(int rc, std::string message, const std::string& path) {
  return {classify(rc, path), std::move(message)};
}

// Makes sure the file holds exactly our table (creating it in an empty database).
std::optional<Attempt> checkSchema(sqlite3* db, const std::string& path) {
  std::vector<std::string> tables;
  if (auto err =
          run(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
              [&](sqlite3_stmt* st) { tables.push_back(columnText(st, 0)); })) {
    return failed(err->rc, err->message, path);
  }
  if (tables.empty()) {
    if (sqlite3_db_readonly(db, "main") == 1) return std::nullopt;  // nothing to load, nothing to create
    if (auto err = run(db, kCreateTable)) return failed(err->rc, err->message, path);
    return std::nullopt;
  }
  if (tables.size() != 1 || tables[0] != "settings") return Attempt{Outcome::Damaged, "it holds other tables"};

  std::vector<std::pair<std::string, int>> columns;  // name, primary-key position
  if (auto err = run(db, "PRAGMA table_info(settings)",
                     [&](sqlite3_stmt* st) { columns.emplace_back(columnText(st, 1), sqlite3_column_int(st, 5)); })) {
    return failed(err->rc, err->message, path);
  }
  const std::vector<std::pair<std::string, int>> expected = {{"key", 1}, {"value", 0}};
  if (columns != expected) return Attempt{Outcome::Damaged, "its settings table has the wrong columns"};
  return std::nullopt;
}

// "file:" and the path with every byte a URI could misread escaped.
std::string fileUri(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : path) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '/' || c == '.' ||
        c == '_' || c == '-' || c == '~') {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[u >> 4];
      uri += kHex[u & 15];
    }
  }
  return uri;
}

bool folderWritable(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  return faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
}

// Opens the file at path, checks it and loads every value into out. With `readOnlyUri` (URI parameters such
// as "mode=ro") the file is only read.
Attempt openChecked(const std::string& path, sqlite3*& out, std::map<std::string, int, std::less<>>& values,
                    const char* readOnlyUri = nullptr) {
  out = nullptr;
  values.clear();
  sqlite3* raw = nullptr;
  int rc = readOnlyUri ? sqlite3_open_v2((fileUri(path) + "?" + readOnlyUri).c_str(), &raw,
                                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                       : sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
  if (rc != SQLITE_OK) return failed(rc, sqliteMessage(raw, rc), path);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);

  // The first read: it fails on a file that is not a database, and replays or rolls back what a
  // crashed writer left behind before it checks the pages.
  std::vector<std::string> problems;
  if (auto err =
          run(db.get(), "PRAGMA quick_check", [&](sqlite3_stmt* st) { problems.push_back(columnText(st, 0)); })) {
    return failed(err->rc, err->message, path);
  }
  if (problems.size() != 1 || problems[0] != "ok") {
    return {Outcome::Damaged, "integrity check failed: " + (problems.empty() ? std::string("no result") : problems[0])};
  }
  if (auto bad = checkSchema(db.get(), path)) return *bad;

  const bool readOnly = sqlite3_db_readonly(db.get(), "main") == 1;
  if (!readOnly) {
    // WAL rather than a rollback journal: with synchronous=FULL a WAL commit is one append and
    // fsync, durable on return; in rollback mode the journal's deletion (the commit) is not
    // synced, so a power cut straight after a save could still undo it. A kill or crash mid-write
    // leaves an unfinished WAL frame, which the next open ignores.
    if (auto err = run(db.get(), "PRAGMA journal_mode = WAL", [](sqlite3_stmt*) {})) {
      return failed(err->rc, err->message, path);
    }
    if (auto err = run(db.get(), "PRAGMA synchronous = FULL")) return failed(err->rc, err->message, path);
  }

  // Values of another type or out of int range (written by something else) count as missing.
  bool hasTable = true;
  if (readOnly) {
    hasTable = false;
    if (auto err = run(db.get(), "SELECT 1 FROM sqlite_master WHERE name = 'settings'",
                       [&](sqlite3_stmt*) { hasTable = true; })) {
      return failed(err->rc, err->message, path);
    }
  }
  if (hasTable) {
    if (auto err = run(db.get(),
                       "SELECT key, value FROM settings WHERE typeof(value) = 'integer' AND value BETWEEN " +
                           std::to_string(INT_MIN) + " AND " + std::to_string(INT_MAX),
                       [&](sqlite3_stmt* st) { values[columnText(st, 0)] = sqlite3_column_int(st, 1); })) {
      values.clear();
      return failed(err->rc, err->message, path);
    }
  }
  if (readOnly) return {Outcome::ReadOnly, "the file is read-only"};
  out = db.release();
  return {Outcome::Ok, {}};
}

// Renames path (and its sidecars) to "<path>.damaged", or ".damaged.N" if that is taken.
std::optional<std::string> setAside(const std::string& path, std::string& error) {
  constexpr int kMaxSuffix = 1000;
  for (int n = 0; n <= kMaxSuffix; ++n) {
    std::string target = path + ".damaged" + (n == 0 ? std::string() : "." + std::to_string(n));
    if (pathTaken(target)) continue;
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
      error = ec.message();
      return std::nullopt;
    }
    for (std::string_view sidecar : kSidecars) {
      const std::string from = path + std::string(sidecar);
      if (!pathTaken(from)) continue;
      fs::rename(from, target + std::string(sidecar), ec);
      if (ec) fs::remove(from, ec);  // a stale sidecar must not meet the fresh store
    }
    return target;
  }
  error = "every .damaged name is taken";
  return std::nullopt;
}

// A store in a folder that cannot be written, read as it is. Even reading a WAL store makes files beside it
// unless they are there already; when they cannot be made, it is read as a file nobody changes (whoever
// could change it could write the folder too).
Attempt openReadOnly(const std::string& path, std::map<std::string, int, std::less<>>& values) {
  Attempt last;
  for (const char* uri : {"mode=ro", "immutable=1"}) {
    sqlite3* raw = nullptr;
    last = openChecked(path, raw, values, uri);
    if (raw) sqlite3_close_v2(raw);
    if (last.outcome == Outcome::ReadOnly) return last;
  }
  values.clear();
  return last;
}

}  // namespace

void SettingsStore::DbCloser::operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }

std::string SettingsStore::defaultPath() {
  char* folder = SDL_GetPrefPath("Mervane", "NailSalon");
  if (folder == nullptr) {
    logWarning(std::string("settings: no preference folder (") + SDL_GetError() + "); using ./settings.sqlite");
    return "./settings.sqlite";
  }
  std::string path = std::string(folder) + "settings.sqlite";
  SDL_free(folder);
  return path;
}

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
  const std::string inMemory = "; keeping settings in memory for this run";
  sqlite3* raw = nullptr;
  Attempt first = openChecked(path_, raw, values_);
  // Writing needs the folder (SQLite's journal lives beside the file): without it the file may still be read.
  if ((first.outcome == Outcome::Damaged || first.outcome == Outcome::Unavailable) && isRegularFile(path_) &&
      !folderWritable(path_)) {
    Attempt readOnly = openReadOnly(path_, values_);
    if (readOnly.outcome == Outcome::ReadOnly) first = readOnly;
  }
  switch (first.outcome) {
    case Outcome::Ok:
      db_.reset(raw);
      return;
    case Outcome::ReadOnly:
      logError("settings: store '" + path_ + "' is read-only; changes last only for this run");
      return;
    case Outcome::Unavailable:
      logError("settings: cannot open store '" + path_ + "' (" + first.reason + ")" + inMemory);
      return;
    case Outcome::Damaged:
      break;
  }

  std::string renameError;
  const std::optional<std::string> aside = setAside(path_, renameError);
  if (!aside) {
    logError("settings: store '" + path_ + "' is damaged (" + first.reason + ") and could not be set aside (" +
             renameError + ")" + inMemory);
    return;
  }
  logError("settings: store '" + path_ + "' is damaged (" + first.reason + "); moved it to '" + *aside +
           "' and started a fresh store");
  Attempt fresh = openChecked(path_, raw, values_);
  if (fresh.outcome == Outcome::Ok) {
    db_.reset(raw);
    return;
  }
  values_.clear();
  logError("settings: cannot create a fresh store '" + path_ + "' (" + fresh.reason + ")" + inMemory);
}

SettingsStore::~SettingsStore() = default;
SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;

int SettingsStore::getInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

bool SettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::setInt(std::string_view key, int value) {
  writeOrLog("INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", key, value, "save");
  auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
}

void SettingsStore::deleteKey(std::string_view key) {
  writeOrLog("DELETE FROM settings WHERE key = ?1", key, std::nullopt, "delete");
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

// One statement in autocommit mode: its own transaction, synced before sqlite3_step returns.
bool SettingsStore::writeOrLog(std::string_view sql, std::string_view key, std::optional<int> value,
                               std::string_view action) {
  if (!db_) return false;
  Statement st;
  int rc = sqlite3_prepare_v2(db_.get(), sql.data(), static_cast<int>(sql.size()), &st.stmt, nullptr);
  if (rc == SQLITE_OK) {
    // An empty view may have no data pointer, which SQLite would bind as NULL.
    rc = sqlite3_bind_text64(st.stmt, 1, key.empty() ? "" : key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  if (rc == SQLITE_OK && value) rc = sqlite3_bind_int(st.stmt, 2, *value);
  if (rc == SQLITE_OK) rc = sqlite3_step(st.stmt);
  if (rc == SQLITE_DONE) return true;
  // Logged once: a full disk would otherwise repeat this on every tap. The value still reads back.
  if (!writeFailureLogged_) {
    writeFailureLogged_ = true;
    logError("settings: could not " + std::string(action) + " '" + std::string(key) + "' in '" + path_ + "' (" +
             sqliteMessage(db_.get(), rc) + "); later failures are not logged");
  }
  return false;
}

}  // namespace platform
