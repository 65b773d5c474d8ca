/*
 * Runs the settings store against real SQLite files in a scratch folder and checks both the values
 * it returns and what reached the disk. Most checks of saved data let one store close and then
 * open a second one on the same path through the fixture. Trouble is staged from outside the
 * store: with raw bytes, a second SQLite connection that holds a lock, folder permissions, or a
 * forked child that is killed. The expected outcome differs by cause: a damaged file is moved
 * aside, a locked or unreachable one is left alone while values live in memory, and a read-only
 * one is still read. A log capture is created ahead of the store under test wherever errors from
 * opening are counted.
 */
#include "platform/settings/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "support/log_capture.h"
#include "support/program_runner.h"

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;

using testsupport::LogCapture;

// Reads in binary so that comparisons are byte for byte. A file that can't be opened gives an
// empty string, not a failure.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so the file is flushed and closed before the function returns. Empty
// bytes still create the file.
void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file with plain SQLite, as another program would.
void rawSql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // The text is copied before SQLite's buffer is freed, and the connection is closed before the
  // result is asserted, because a failing assertion returns at once and would leave the file open.
  // On success the pointer stays null.
  const std::string message = error != nullptr ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Members are initialised in the order they are declared, and each path is built from the one
// before it, so scratch_ must stay first.
class SettingsStoreTest : public ::testing::Test {
 protected:
  // A fresh handle on the file sees exactly these values and reports nothing.
  void expectReopenedHolds(const std::vector<std::pair<std::string, int>>& expected) {
    LogCapture log;
    SettingsStore store(path_);
    EXPECT_TRUE(store.isPersistent());
    // -999 stands for a missing key: a caller lists a key with -999 to demand that it is absent,
    // so no test should store that number.
    for (const auto& [key, value] : expected) EXPECT_EQ(store.getInt(key, -999), value) << key;
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  }

  testsupport::ScratchDir scratch_;
  fs::path dir_ = scratch_.path();
  std::string path_ = (dir_ / "settings.sqlite").string();
};

TEST_F(SettingsStoreTest, ValuesRoundTripAndSurviveReopening) {
  {
    LogCapture log;
    SettingsStore store(path_);
    // Reading with a fallback must not create the key, which the next check confirms.
    EXPECT_EQ(store.getInt("music", 7), 7);
    EXPECT_FALSE(store.hasKey("music"));
    store.setInt("music", 0);
    store.setInt("sound", 1);
    // The smallest int is written as a subtraction because 2147483648 on its own doesn't fit an
    // int literal.
    store.setInt("coins", -2147483647 - 1);
    store.setInt("gems", 2147483647);
    store.setInt("sound", 5);  // overwrite
    store.setInt("", 3);       // empty key is still a key
    // Passes only if the key reaches SQLite as data: pasted into the statement text, its quote
    // would end the string early.
    store.setInt("it's; DROP TABLE settings; --", 4);
    store.setInt("gone", 9);
    store.deleteKey("gone");
    store.deleteKey("never-set");
    EXPECT_TRUE(store.hasKey("music"));
    // A stored 0 must win over the fallback 7; treating zero as unset would return 7.
    EXPECT_EQ(store.getInt("music", 7), 0);
    EXPECT_EQ(store.getInt("sound", 0), 5);
    EXPECT_FALSE(store.hasKey("gone"));
    EXPECT_TRUE(log.errors.empty());
  }
  expectReopenedHolds({{"music", 0},
                       {"sound", 5},
                       {"coins", -2147483647 - 1},
                       {"gems", 2147483647},
                       {"", 3},
                       {"it's; DROP TABLE settings; --", 4},
                       {"gone", -999}});
}

// SQLite takes a file of zero length for an empty database, so this must not count as damage and
// nothing may be set aside.
TEST_F(SettingsStoreTest, EmptyFileIsAFreshStore) {
  writeFile(path_, "");
  {
    LogCapture log;
    SettingsStore store(path_);
    store.setInt("level", 3);
    EXPECT_TRUE(log.errors.empty());
  }
  EXPECT_FALSE(fs::exists(path_ + ".damaged"));
  expectReopenedHolds({{"level", 3}});
}

TEST_F(SettingsStoreTest, ValuesOfOtherTypesWrittenByOthersReadAsMissing) {
  { SettingsStore create(path_); }
  // The table has to exist already, which is why a store is opened and closed first. 9000000000 is
  // a valid SQLite integer but is above 2147483647, so it must read as missing and not be cut down
  // to an int.
  rawSql(path_, "INSERT INTO settings VALUES ('text', 'abc'), ('real', 2.5), ('huge', 9000000000), ('ok', 12)");
  LogCapture log;
  SettingsStore store(path_);
  EXPECT_EQ(store.getInt("text", -1), -1);
  EXPECT_EQ(store.getInt("real", -1), -1);
  EXPECT_EQ(store.getInt("huge", -1), -1);
  EXPECT_FALSE(store.hasKey("huge"));
  EXPECT_EQ(store.getInt("ok", -1), 12);
  EXPECT_TRUE(log.errors.empty());
}

// Each function gets the store's path in an empty folder and leaves an unusable file there.
struct DamageCase {
  const char* name;
  std::function<void(const fs::path&)> damage;
};

TEST_F(SettingsStoreTest, DamagedFileIsSetAsideForAFreshStore) {
  const std::vector<DamageCase> cases = {
      {"random bytes",
       [](const fs::path& path) {
         // The fixed seed gives the same bytes on each run, so a failure can be repeated.
         std::mt19937 rng(42);
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = static_cast<char>(rng());
         writeFile(path, bytes);
       }},
      {"truncated database",
       [](const fs::path& path) {
         {
           // The store must close before the file is cut, and 2000 long keys make it span many
           // pages, so half of it is a real loss of data and not just unused space.
           SettingsStore store(path.string());
           for (int i = 0; i < 2000; ++i) store.setInt("a-rather-long-key-to-fill-pages-" + std::to_string(i), i);
         }
         fs::resize_file(path, fs::file_size(path) / 2);
       }},
      {"short header", [](const fs::path& path) { writeFile(path, "SQLite format 3"); }},
      {"other program's table",
       [](const fs::path& path) { rawSql(path, "CREATE TABLE scores (name TEXT, points REAL)"); }},
      {"settings table with wrong columns",
       [](const fs::path& path) { rawSql(path, "CREATE TABLE settings (name TEXT, amount REAL)"); }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's set-aside file too; otherwise this case's file would get a
    // numbered name and the check of ".damaged" would read the wrong one.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.damage(path_);
    // Taken after the damage and before the store opens, to prove that setting aside moves the
    // file without changing a byte.
    const std::string original = readFile(path_);
    {
      LogCapture log;
      SettingsStore store(path_);
      ASSERT_EQ(log.errors.size(), 1u);
      EXPECT_NE(log.errors[0].find(path_), std::string::npos) << log.errors[0];
      EXPECT_TRUE(store.isPersistent());
      // In the truncated case this key was once saved; the fresh store must start empty and not
      // salvage part of the old rows.
      EXPECT_FALSE(store.hasKey("a-rather-long-key-to-fill-pages-1"));
      store.setInt("after", 11);
    }
    EXPECT_EQ(readFile(path_ + ".damaged"), original);
    expectReopenedHolds({{"after", 11}});
  }
}

// Existing set-aside files are never overwritten: with ".damaged" and ".damaged.1" taken, the new
// one must become ".damaged.2".
TEST_F(SettingsStoreTest, SetAsideTakesANumberedNameWhenTheFirstIsTaken) {
  writeFile(path_ + ".damaged", "older");
  writeFile(path_ + ".damaged.1", "old");
  writeFile(path_, "not a database, not even close....................................................");
  LogCapture log;
  SettingsStore store(path_);
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(readFile(path_ + ".damaged"), "older");
  EXPECT_EQ(readFile(path_ + ".damaged.1"), "old");
  EXPECT_NE(readFile(path_ + ".damaged.2").find("not a database"), std::string::npos);
  EXPECT_TRUE(store.isPersistent());
}

TEST_F(SettingsStoreTest, UnusableFolderKeepsValuesInMemory) {
  // The folders don't exist and the store isn't expected to create them for an explicit path.
  path_ = (dir_ / "missing" / "deeper" / "settings.sqlite").string();
  LogCapture log;
  SettingsStore store(path_);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find(path_), std::string::npos);
  EXPECT_FALSE(store.isPersistent());
  store.setInt("stars", 4);
  store.setInt("gone", 1);
  store.deleteKey("gone");
  EXPECT_EQ(store.getInt("stars", 0), 4);
  EXPECT_FALSE(store.hasKey("gone"));
  // Still the one error from opening: writes and deletes in memory must not log again.
  EXPECT_EQ(log.errors.size(), 1u);
}

// A store another program holds locked is busy, not damaged: it must not be set aside.
TEST_F(SettingsStoreTest, LockedStoreIsLeftInPlace) {
  rawSql(path_,
         "PRAGMA journal_mode = DELETE; CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT "
         "NULL) WITHOUT ROWID; INSERT INTO settings VALUES ('kept', 8)");
  // A second connection plays the other program. With the rollback journal chosen above, an
  // exclusive transaction blocks readers as well as writers; in WAL mode readers would still get
  // in.
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(holder, "BEGIN EXCLUSIVE; INSERT INTO settings VALUES ('pending', 1)", nullptr, nullptr, nullptr),
      SQLITE_OK);
  {
    LogCapture log;
    SettingsStore store(path_);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_FALSE(store.isPersistent());
  }
  // Drops the uncommitted 'pending' row and frees the lock, so the reopened store can read the
  // committed 'kept' value.
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_FALSE(fs::exists(path_ + ".damaged"));
  expectReopenedHolds({{"kept", 8}});
}

TEST_F(SettingsStoreTest, FailedWriteIsLoggedAndStillReadsBack) {
  LogCapture log;
  SettingsStore store(path_);
  store.setInt("before", 1);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &holder), SQLITE_OK);
  // Takes the write lock but lets others read, so the store's next save fails although its file is
  // otherwise fine.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.setInt("during", 2);
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("during"), std::string::npos);
  EXPECT_EQ(store.getInt("during", 0), 2);
  store.setInt("after", 3);  // the lock is gone: saving works again
  log.errors.clear();
  // The failed value lived in memory only and isn't written later: a second handle finds "during"
  // missing, although "after" was saved by the same store.
  expectReopenedHolds({{"before", 1}, {"during", -999}, {"after", 3}});
}

// What a store opened by a user who cannot write its folder sees, as "consent=1 stars=3 errors=..." (run in a
// child: root writes anywhere, so a root test process becomes nobody there first). Empty when the folder
// turned out writable after all.
std::string openedWithoutWriteAccess(const std::string& path, const fs::path& folder) {
  // After the fork the child has its own memory, so its findings can come back only through the
  // pipe.
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    // The group has to change first, because a process that has given up root may no longer change
    // it.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    std::string seen;
    if (access(folder.c_str(), W_OK) != 0) {
      LogCapture log;
      SettingsStore store(path);
      store.setInt("later", 5);  // for this run only
      seen = "consent=" + std::to_string(store.getInt("Consent_Accepted", 0)) +
             " stars=" + std::to_string(store.getInt("stars", 0)) +
             " later=" + std::to_string(store.getInt("later", 0));
      for (auto& e : log.errors) seen += " | " + e;
    }
    const ssize_t written = write(fds[1], seen.data(), seen.size());
    // _exit skips the exit handlers and buffered output inherited from the test process, which
    // would otherwise run twice.
    _exit(written == static_cast<ssize_t>(seen.size()) ? 0 : 2);
  }
  // As long as the parent holds a write end, read never reports the end of the data and the loop
  // below would hang.
  close(fds[1]);
  std::string seen;
  char buffer[512];
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) != 0;)
    if (got > 0)
      seen.append(buffer, static_cast<size_t>(got));
    else if (errno != EINTR)
      break;
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A failure gets its own text, because an empty result already means that the folder was
  // writable and makes the caller skip.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed";
  return seen;
}

// A store in a folder that cannot be written (a read-only disk, a locked-down profile) still holds the
// consent and the unlocks; changes last for this run, said once. The file is left as it was.
TEST_F(SettingsStoreTest, StoreInAReadOnlyFolderKeepsItsValues) {
  {
    SettingsStore store(path_);
    store.setInt("Consent_Accepted", 1);
    store.setInt("stars", 3);
  }
  const std::string readOnly = " | settings: store '" + path_ + "' is read-only; changes last only for this run";
  for (const bool fileWritable : {true, false}) {
    SCOPED_TRACE(fileWritable ? "the file itself writable" : "the file read-only too");
    if (geteuid() == 0) {
      // Under root the child runs as another user, so it must own the file for mode 0644 to let it
      // write there.
      ASSERT_EQ(chown(path_.c_str(), 65534, 65534), 0);
    }
    fs::permissions(path_, fileWritable ? fs::perms(0644) : fs::perms(0444));
    fs::permissions(dir_, fs::perms(0555));
    const std::string seen = openedWithoutWriteAccess(path_, dir_);
    // Restored before the result is looked at, so that a skip or failure doesn't leave a folder
    // the scratch cleanup can't empty.
    fs::permissions(dir_, fs::perms(0755));
    if (seen.empty()) GTEST_SKIP() << "the folder stays writable here (a file system without permissions?)";
    EXPECT_EQ(seen, "consent=1 stars=3 later=5" + readOnly);
  }
  // Neither a journal nor a set-aside copy may have been left behind by either pass.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "only the store is there";
  fs::permissions(path_, fs::perms(0644));
  expectReopenedHolds({{"Consent_Accepted", 1}, {"stars", 3}, {"later", -999}});
}

// A child saves k0, k1, ... and reports each key on a pipe once setInt returned; it is killed
// mid-stream. Every reported key must read back, and the file must open clean.
TEST_F(SettingsStoreTest, WriterKilledMidWriteLosesNothingItReported) {
  constexpr int kKeys = 1000000;
  for (const int killAfter : {1, 25, 150}) {
    SCOPED_TRACE("killed after " + std::to_string(killAfter) + " reports");
    // The file is kept between rounds, so values must differ for the same key: k0 is 10, then 250,
    // then 1500. A value left from an earlier round can't pass for a new one.
    const int base = killAfter * 10;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      close(fds[0]);
      platform::setLogToStderr(false);
      SettingsStore store(path_);
      for (int i = 0; i < kKeys; ++i) {
        store.setInt("k" + std::to_string(i), base + i);
        // Sent only after setInt has returned, so a report is the child's claim that the key is
        // saved. It carries the index, from which the parent works out key and value.
        if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(2);
      }
      _exit(0);
    }
    close(fds[1]);
    int reported = 0;
    bool killed = false;
    std::string pending;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
      if (got < 0) continue;
      pending.append(buffer, static_cast<size_t>(got));
      // A read may end inside an int. With 4-byte ints, 10 pending bytes count as 2 reports and
      // the last 2 bytes wait for the next read.
      reported += static_cast<int>(pending.size() / sizeof(int));
      pending.erase(0, pending.size() - pending.size() % sizeof(int));
      // Kills once but goes on reading until the pipe is drained: reports sent before the child
      // died count as promises too.
      if (!killed && reported >= killAfter) {
        kill(child, SIGKILL);
        killed = true;
      }
    }
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Fails if the child ended by itself, since then no write was interrupted and the round would
    // prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child was not killed mid-stream";
    ASSERT_GE(reported, killAfter);

    std::vector<std::pair<std::string, int>> expected;
    // Reports arrive in the order of saving, so their count alone gives the keys. A key saved but
    // not yet reported may exist as well and isn't checked.
    for (int i = 0; i < reported; ++i) expected.emplace_back("k" + std::to_string(i), base + i);
    expectReopenedHolds(expected);
    EXPECT_FALSE(fs::exists(path_ + ".damaged"));
  }
}

TEST_F(SettingsStoreTest, DefaultPathIsInTheUsersDataFolder) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer from getenv. The optional keeps an unset
  // variable apart from an empty one.
  const std::optional<std::string> saved = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
  setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  const std::string path = SettingsStore::defaultPath();
  // Put back before the checks, so that later tests in this process see the user's own environment
  // even if a check fails.
  if (saved) {
    setenv("XDG_DATA_HOME", saved->c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  EXPECT_EQ(path, (dir_ / "Mervane" / "NailSalon" / "settings.sqlite").string());
  // Asking for the path also creates its folder, which the scratch folder didn't contain before.
  EXPECT_TRUE(fs::is_directory(dir_ / "Mervane" / "NailSalon"));
}

}  // namespace
