/*
 * Checks the key-value store from two sides: through its own getters, and through separate SQLite
 * connections that see just what is committed. Many tests write to a store, compare the pending
 * view with the file, commit or close, then open the same path again. Others damage the file, hold
 * its write lock or kill a writing process, and then examine the values, the captured log and the
 * files in the folder. Inner scopes matter throughout: the end of a scope closes the store and
 * commits what was still pending.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <regex>
#include <sstream>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/LogCapture.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;
namespace fs = std::filesystem;

// An absent file and an empty one both give an empty string, which is why the damage test asserts
// that the old bytes are not empty before comparing them.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // The temporary stream truncates an existing file and closes at the end of this statement, so
  // the bytes are written before the caller opens a store on them.
  std::ofstream(path, std::ios::binary) << bytes;
}

/// Runs SQL on the file through a connection of its own, as another process would.
void RawSql(const std::string& path, const char* sql) {
  // sqlite3_open creates a missing file, so the damage cases can build a database from nothing
  // with this helper.
  sqlite3* db = nullptr;
  // A failed ASSERT returns from this helper alone, not from the calling test, and it needs the
  // function to return void.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

/// Keys as another connection sees them in the file, i.e. what is committed.
std::vector<std::string> CommittedKeys(const std::string& path) {
  sqlite3* db = nullptr;
  std::vector<std::string> keys;
  // A file that cannot be opened or has no prefs table gives an empty list, just as an empty table
  // does.
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
    sqlite3_exec(
        db, "SELECT key FROM prefs ORDER BY key",
        [](void* out, int, char** values, char**) {
          // SQLite takes a plain function pointer, so the lambda captures nothing and the vector
          // travels through the void pointer. Returning 0 lets the query go on to the next row.
          static_cast<std::vector<std::string>*>(out)->push_back(values[0]);
          return 0;
        },
        &keys, nullptr);
  }
  // Runs after a failed open too: SQLite usually hands back a handle even then, and closing null
  // does nothing.
  sqlite3_close(db);
  return keys;
}

/// A store with enough rows for several pages, then `length` bytes scribbled over at `offset`
/// (pages are 4096 bytes; page 2 is the table's root).
void OverwriteAfterFilling(const std::string& path, std::streamoff offset, size_t length) {
  {
    // The rows reach the file when this scope ends and the store closes, so the pages exist before
    // they are overwritten.
    Preferences store(path);
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), "some value to fill pages");
  }
  // Opening for both input and output keeps the existing content; output alone would empty the
  // file.
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(offset);
  file << std::string(length, '\x7f');
}

// Keeps the order that Entries gives, so comparing against a list also checks the sorting.
std::vector<std::string> Keys(const Preferences& store) {
  std::vector<std::string> keys;
  for (const auto& entry : store.Entries()) keys.push_back(entry.key);
  return keys;
}

class PreferencesTest : public ::testing::Test {
 protected:
  std::string File() const { return dir.File("prefs.db"); }

  /// Files in the folder whose names start with `prefix`.
  std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& item : fs::directory_iterator(dir.path())) {
      std::string name = item.path().filename().string();
      // Searching backwards from position 0 can match only at the start of the name, which makes
      // this a prefix test.
      if (name.rfind(prefix, 0) == 0) found.push_back(name);
    }
    // Directory iteration has no set order, so the names are sorted to compare with a fixed list.
    std::sort(found.begin(), found.end());
    return found;
  }

  // GoogleTest builds a new fixture for each test, so tests do not see each other's files through
  // this folder.
  tarmac::test::TempDir dir;
};

// Values with awkward edges: limits, NaN and infinity, empty and binary text, keys that would
// break SQL if pasted into it.
TEST_F(PreferencesTest, ValuesReadBackAtOnceAndAfterReopen) {
  // The explicit length of 5 keeps the zero byte and what follows it; without it the string would
  // end after "a".
  const std::string binary("a\0b\xc3\xa9", 5);
  struct Case {
    std::string key;
    std::function<void(Preferences&)> write;
    std::function<void(const Preferences&)> check;
  };
  // Write and check are separate so that one check can run on the pending value and again after
  // reopening. NaN is tested with isnan because it does not equal itself, and its default of 1.0f
  // would show if the value were lost.
  const std::vector<Case> cases = {
      {"money", [](Preferences& p) { p.SetInt("money", 1500); },
       [](const Preferences& p) { EXPECT_EQ(p.GetInt("money"), 1500); }},
      {"max", [](Preferences& p) { p.SetInt("max", std::numeric_limits<int>::max()); },
       [](const Preferences& p) { EXPECT_EQ(p.GetInt("max"), std::numeric_limits<int>::max()); }},
      {"min", [](Preferences& p) { p.SetInt("min", std::numeric_limits<int>::min()); },
       [](const Preferences& p) { EXPECT_EQ(p.GetInt("min"), std::numeric_limits<int>::min()); }},
      {"tint", [](Preferences& p) { p.SetFloat("tint", 0.2f); },
       [](const Preferences& p) { EXPECT_EQ(p.GetFloat("tint"), 0.2f); }},
      {"inf", [](Preferences& p) { p.SetFloat("inf", -std::numeric_limits<float>::infinity()); },
       [](const Preferences& p) { EXPECT_EQ(p.GetFloat("inf"), -std::numeric_limits<float>::infinity()); }},
      {"nan", [](Preferences& p) { p.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()); },
       [](const Preferences& p) { EXPECT_TRUE(std::isnan(p.GetFloat("nan", 1.0f))); }},
      {"color", [](Preferences& p) { p.SetString("color", "#FFFFFF"); },
       [](const Preferences& p) { EXPECT_EQ(p.GetString("color"), "#FFFFFF"); }},
      {"empty", [](Preferences& p) { p.SetString("empty", ""); },
       [](const Preferences& p) {
         // A stored empty text must be told apart from a missing key, which would give "default".
         EXPECT_TRUE(p.HasKey("empty"));
         EXPECT_EQ(p.GetString("empty", "default"), "");
       }},
      {"binary", [&](Preferences& p) { p.SetString("binary", binary); },
       [&](const Preferences& p) { EXPECT_EQ(p.GetString("binary"), binary); }},
      {"", [](Preferences& p) { p.SetInt("", 5); }, [](const Preferences& p) { EXPECT_EQ(p.GetInt(""), 5); }},
      {"x'); DROP TABLE prefs; --", [](Preferences& p) { p.SetInt("x'); DROP TABLE prefs; --", 9); },
       [](const Preferences& p) { EXPECT_EQ(p.GetInt("x'); DROP TABLE prefs; --"), 9); }},
  };
  {
    Preferences store(File());
    for (const auto& c : cases) {
      SCOPED_TRACE("key '" + c.key + "' pending");
      // Asked before the write, so a key confused with that of an earlier case fails here.
      EXPECT_FALSE(store.HasKey(c.key));
      c.write(store);
      EXPECT_TRUE(store.HasKey(c.key));
      c.check(store);
    }
    // Nothing is in the file yet, so the reads above were answered from pending writes.
    EXPECT_TRUE(CommittedKeys(File()).empty());
    store.Commit();
  }
  Preferences reopened(File());
  for (const auto& c : cases) {
    SCOPED_TRACE("key '" + c.key + "' after reopen");
    c.check(reopened);
  }
  EXPECT_EQ(reopened.GetInt("never", -1), -1);
  EXPECT_EQ(reopened.GetFloat("never", 1.0f), 1.0f);
  EXPECT_EQ(reopened.GetString("never", "#FFFFFF"), "#FFFFFF");
  EXPECT_FALSE(reopened.HasKey("never"));
  // Reads that fell back to a default must not count as changes.
  EXPECT_FALSE(reopened.HasPendingWrites());
}

TEST_F(PreferencesTest, ReadAsAnotherTypeGivesTheDefault) {
  // Runs on pending and on stored values, so both must follow the same rule: no conversion between
  // types, even where it would be easy, as with the text "3" or the whole float 3.0.
  auto checkMismatches = [](const Preferences& p) {
    EXPECT_EQ(p.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(p.GetString("int", "d"), "d");
    EXPECT_EQ(p.GetInt("float", -1), -1);
    EXPECT_EQ(p.GetString("float", "d"), "d");
    EXPECT_EQ(p.GetInt("text", -1), -1);
    EXPECT_EQ(p.GetFloat("text", -1.0f), -1.0f);
    // The last write decides the type.
    EXPECT_EQ(p.GetInt("retyped", -1), -1);
    EXPECT_EQ(p.GetString("retyped"), "now text");
  };
  {
    Preferences store(File());
    store.SetInt("int", 3);
    store.SetFloat("float", 3.0f);
    store.SetString("text", "3");
    store.SetInt("retyped", 3);
    store.Commit();
    // An int is already committed under this key, so the pending text has to hide both its value
    // and its type. The end of the scope then commits the text over the int.
    store.SetString("retyped", "now text");
    SCOPED_TRACE("pending");
    checkMismatches(store);
  }
  Preferences reopened(File());
  SCOPED_TRACE("stored");
  checkMismatches(reopened);
}

TEST_F(PreferencesTest, AWrongTypedReadIsLoggedOncePerKeyUntilTheKeyIsWrittenAgain) {
  Preferences store(":memory:");
  store.SetInt("count", 3);
  store.SetString("name", "ann");
  // Capture starts after the setup writes, so the count begins with the reads.
  LogCapture log;
  const auto warnings = [&log] {
    // Counts Warning and anything more severe, so lines of lower levels do not disturb the
    // numbers.
    return std::count_if(log.lines().begin(), log.lines().end(),
                         [](const engine::LogLine& l) { return l.level >= engine::LogLevel::Warning; });
  };
  EXPECT_EQ(store.GetString("count", "d"), "d");
  // Asks for a different wrong type than the line before; the limit goes by key, not by requested
  // type.
  EXPECT_EQ(store.GetFloat("count", 2.0f), 2.0f);
  EXPECT_EQ(store.GetString("count", "d"), "d");
  EXPECT_EQ(warnings(), 1) << "one line for the key, however often it is read";
  EXPECT_TRUE(log.Contains("\"count\" holds an int, not a text"));
  EXPECT_EQ(store.GetInt("name", 7), 7);
  EXPECT_EQ(store.GetInt("missing", 7), 7);
  EXPECT_EQ(warnings(), 2) << "another key has its own line; a missing key none";
  // The new value is an int again, so it is the write itself, not a change of type, that allows
  // another warning. The total goes from 2 to 3.
  store.SetInt("count", 4);
  EXPECT_EQ(store.GetInt("count"), 4);
  EXPECT_EQ(store.GetString("count", "d"), "d");
  EXPECT_EQ(warnings(), 3) << "a key written again is logged again";
  EXPECT_EQ(store.TypeOf("count"), Preferences::Type::Int);
  EXPECT_EQ(store.TypeOf("name"), Preferences::Type::Text);
  EXPECT_FALSE(store.TypeOf("missing").has_value());
}

TEST_F(PreferencesTest, OneTransactionPerCommitAndNoneWhenNothingChanged) {
  {
    Preferences store(File());
    EXPECT_EQ(store.commitCount(), 0);
    store.Commit();
    EXPECT_EQ(store.commitCount(), 0);

    // A hundred separate writes must end up in one transaction, so the count goes from 0 to 1.
    for (int i = 0; i < 100; ++i) store.SetInt("key" + std::to_string(i), i);
    EXPECT_TRUE(store.HasPendingWrites());
    store.Commit();
    EXPECT_EQ(store.commitCount(), 1);
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(CommittedKeys(File()).size(), 100u);

    store.Commit();
    EXPECT_EQ(store.commitCount(), 1);

    // Closing commits what is still pending.
    store.SetInt("key0", 1000);
  }
  // The value 1000 can only have come from the commit on close, while key99 comes from the
  // explicit one.
  Preferences reopened(File());
  EXPECT_EQ(reopened.GetInt("key0"), 1000);
  EXPECT_EQ(reopened.GetInt("key99"), 99);
}

TEST_F(PreferencesTest, DeletesArePendingUntilCommitAndLayerWithLaterWrites) {
  Preferences store(File());
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  store.SetInt("c", 3);
  store.Commit();

  store.DeleteKey("a");
  store.DeleteKey("b");
  // The later write must win over the pending delete, both in reads now and in the file after the
  // commit.
  store.SetInt("b", 20);  // written again after its delete
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("a", -1), -1);
  EXPECT_EQ(store.GetInt("b"), 20);
  EXPECT_EQ(Keys(store), (std::vector<std::string>{"b", "c"}));
  // The file still holds all three keys although the store already reports two: pending deletes
  // hide rows without removing them.
  EXPECT_EQ(CommittedKeys(File()), (std::vector<std::string>{"a", "b", "c"}));
  store.Commit();
  EXPECT_EQ(CommittedKeys(File()), (std::vector<std::string>{"b", "c"}));

  store.SetInt("d", 4);  // discarded by the DeleteAll that follows
  store.DeleteAll();
  // The key "c" is also stored in the file as 3, so the commit has to clear the old rows before it
  // writes the new ones, or this value would be lost.
  store.SetInt("c", 30);
  store.SetString("e", "five");
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("d"));
  EXPECT_EQ(store.GetInt("c"), 30);
  EXPECT_EQ(Keys(store), (std::vector<std::string>{"c", "e"}));
  EXPECT_EQ(CommittedKeys(File()), (std::vector<std::string>{"b", "c"}));
  // The clear and the two writes after it must share one transaction, hence a rise of exactly one.
  int before = store.commitCount();
  store.Commit();
  EXPECT_EQ(store.commitCount(), before + 1);
  EXPECT_EQ(CommittedKeys(File()), (std::vector<std::string>{"c", "e"}));

  store.DeleteAll();
  // Clearing counts as a change by itself, with no writes after it.
  EXPECT_TRUE(store.HasPendingWrites());
  store.Commit();
  EXPECT_TRUE(CommittedKeys(File()).empty());
  EXPECT_TRUE(store.Entries().empty());
}

TEST_F(PreferencesTest, EntriesListStoredAndPendingValuesSortedByKeyAsText) {
  Preferences store(File());
  store.SetInt("money", -250);
  store.SetFloat("Sensitivity", 0.1f);
  store.Commit();
  // Two values stay pending while two are committed, so the list has to merge both sources into
  // one order.
  store.SetString("color", "#FF0000");
  store.SetFloat("big", 1.0e20f);

  auto entries = store.Entries();
  ASSERT_EQ(entries.size(), 4u);
  // Byte order: upper case sorts before lower case.
  EXPECT_EQ(entries[0].key, "Sensitivity");
  EXPECT_EQ(entries[0].type, Preferences::Type::Float);
  // Nine significant digits are enough to tell any two floats apart. The float nearest to 0.1 is
  // about 0.10000000149, which gives 0.100000001, and 1.0e20f gives 1.00000002e+20 in the same
  // way.
  EXPECT_EQ(entries[0].value, "0.100000001");
  EXPECT_EQ(entries[1].key, "big");
  EXPECT_EQ(entries[1].value, "1.00000002e+20");
  EXPECT_EQ(entries[2].key, "color");
  EXPECT_EQ(entries[2].type, Preferences::Type::Text);
  EXPECT_EQ(entries[2].value, "#FF0000");
  EXPECT_EQ(entries[3].key, "money");
  EXPECT_EQ(entries[3].type, Preferences::Type::Int);
  EXPECT_EQ(entries[3].value, "-250");
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideAndAFreshStoreStarted) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> damage;
    // True when the damage also leaves a "-wal" file, which must move along with the database.
    bool withWal;
  };
  // The two overwrite cases hit different places: 4096 is the first byte of page 2, and 3 * 4096 +
  // 12 = 12300 lies 12 bytes into page 4. The last two are readable SQLite files with an
  // unfamiliar layout, which the store treats like damage.
  const std::vector<Case> cases = {
      {"not a database",
       [](const std::string& path) {
         std::string garbage;
         // 512 times 8 characters makes 4096 bytes, so the file is as long as one whole page.
         for (int i = 0; i < 512; ++i) garbage += "garbage!";
         WriteBytes(path, garbage);
         WriteBytes(path + "-wal", "not a write-ahead log either");
       },
       true},
      {"page header overwritten", [](const std::string& path) { OverwriteAfterFilling(path, 4096, 1024); }, false},
      {"cell offsets overwritten", [](const std::string& path) { OverwriteAfterFilling(path, 3 * 4096 + 12, 200); },
       false},
      {"wrong columns",
       [](const std::string& path) {
         // The table has the name the store uses but other columns, so finding the name is not
         // enough to accept the file.
         RawSql(path, "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('money', x'01');");
       },
       false},
      {"foreign table", [](const std::string& path) { RawSql(path, "CREATE TABLE scores (player, points);"); }, false},
  };
  // Matched against the whole name, so a companion ending in "-wal" is not counted as a second
  // aside file.
  const std::regex asideName(R"(prefs\.db\.damaged-\d{8}-\d{6})");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case keeps the count of aside files at exactly one.
    tarmac::test::TempDir caseDir;
    const std::string path = caseDir.File("prefs.db");
    c.damage(path);
    // Read before a store opens the path, because opening moves the file away.
    const std::string oldBytes = ReadBytes(path);
    const std::string oldWal = c.withWal ? ReadBytes(path + "-wal") : "";
    ASSERT_FALSE(oldBytes.empty());

    LogCapture log;
    {
      // This scope covers opening, writing and closing, and the close puts the 77 into the fresh
      // file for the reopen below.
      Preferences store(path);
      EXPECT_TRUE(store.Entries().empty());
      store.SetInt("money", 77);
    }
    std::vector<std::string> aside;
    for (const auto& item : fs::directory_iterator(caseDir.path())) {
      std::string name = item.path().filename().string();
      if (std::regex_match(name, asideName)) aside.push_back(name);
    }
    ASSERT_EQ(aside.size(), 1u);
    const std::string asidePath = caseDir.File(aside[0]);
    // The old file must be kept byte for byte, with no attempt to repair it in place.
    EXPECT_EQ(ReadBytes(asidePath), oldBytes);
    if (c.withWal) {
      EXPECT_EQ(ReadBytes(asidePath + "-wal"), oldWal);
    }

    // One line in all, even when two files were moved, and it must name both the old path and the
    // new one.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find("'" + path + "'"), std::string::npos) << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find("'" + asidePath + "'"), std::string::npos) << log.lines()[0].text;

    // The fresh store is a sound one: it keeps values and opens again without complaint.
    log.Clear();
    Preferences reopened(path);
    EXPECT_EQ(reopened.GetInt("money"), 77);
    EXPECT_TRUE(log.lines().empty());
  }
}

// Two damaged starts within one second must not share an aside name: the first would be lost.
TEST_F(PreferencesTest, SecondDamageInTheSameSecondKeepsTheFirstAsideFile) {
  LogCapture log;
  std::tm local{};
  // Years count from 1900 and months from 0, so month 2 is March and the name should contain
  // 20260314-091502.
  local.tm_year = 2026 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 14;
  local.tm_hour = 9;
  local.tm_min = 15;
  local.tm_sec = 2;
  // A value of -1 lets mktime work out daylight saving, so 09:15:02 stays the local time in
  // whatever zone the test runs.
  local.tm_isdst = -1;
  // With the clock standing still, both starts are certain to fall in the same second.
  engine::Clock::SetFixed(std::chrono::system_clock::from_time_t(std::mktime(&local)));
  WriteBytes(File(), std::string(4096, 'x'));
  { Preferences first(File()); }
  // The first store has closed by now, so this replaces the fresh database it left at the path.
  WriteBytes(File(), std::string(4096, 'y'));
  { Preferences second(File()); }
  // The fixed time applies beyond this test's own objects, so it is lifted as soon as both stores
  // are done.
  engine::Clock::Reset();
  EXPECT_EQ(FilesStartingWith("prefs.db.damaged-"),
            (std::vector<std::string>{"prefs.db.damaged-20260314-091502", "prefs.db.damaged-20260314-091502-2"}));
  EXPECT_EQ(ReadBytes(dir.File("prefs.db.damaged-20260314-091502")), std::string(4096, 'x'));
  EXPECT_EQ(ReadBytes(dir.File("prefs.db.damaged-20260314-091502-2")), std::string(4096, 'y'));
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(PreferencesTest, UnusablePathKeepsValuesInMemory) {
  LogCapture log;
  // SQLite creates a missing file but not a missing folder, so this path cannot be opened.
  const std::string path = dir.File("missing-folder/prefs.db");
  Preferences store(path);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
  EXPECT_TRUE(log.Contains(path));
  store.SetInt("money", 5);
  store.Commit();
  EXPECT_EQ(store.GetInt("money"), 5);
  // The store keeps reporting the path it was asked for, although its values live in memory.
  EXPECT_EQ(store.path(), path);
  EXPECT_FALSE(fs::exists(dir.File("missing-folder")));
}

TEST_F(PreferencesTest, FailedCommitIsLoggedOnceAndKeepsTheWritesForTheNextTry) {
  Preferences store(File());
  store.SetInt("money", 1);
  store.Commit();

  // Another connection holds the write lock, as a second process might.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and leave
  // the store free to commit.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  LogCapture log;
  store.SetInt("money", 2);
  // Drops the pending 2 and hides the committed 1, so the writes to be kept include a clear as
  // well as a value.
  store.DeleteAll();
  store.SetInt("gold", 3);
  store.Commit();
  // The second failure has the same cause and must add no line. The count stays at 1, from the
  // commit made before the lock.
  store.Commit();
  EXPECT_EQ(store.commitCount(), 1);
  EXPECT_TRUE(store.HasPendingWrites());
  EXPECT_EQ(store.GetInt("gold"), 3);
  EXPECT_FALSE(store.HasKey("money"));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
  EXPECT_TRUE(log.Contains(File()));

  // The lock has to go before the retry, or that commit would fail as well.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Nothing is set again here, so the file can only receive what the failed commits kept.
  store.Commit();
  EXPECT_EQ(store.commitCount(), 2);
  EXPECT_FALSE(store.HasPendingWrites());
  EXPECT_EQ(CommittedKeys(File()), (std::vector<std::string>{"gold"}));
  // Getting through after the failures brings a second line.
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(PreferencesTest, CurrentFallsBackToAFreshMemoryStore) {
  Preferences::SetCurrent(nullptr);
  Preferences& standIn = Preferences::Current();
  EXPECT_EQ(standIn.path(), ":memory:");
  standIn.SetInt("money", 9);
  EXPECT_EQ(&Preferences::Current(), &standIn);
  {
    Preferences store(File());
    Preferences::SetCurrent(&store);
    EXPECT_EQ(&Preferences::Current(), &store);
  }
  // The store set is gone: Current must not hand out a dangling reference.
  EXPECT_EQ(Preferences::Current().path(), ":memory:");
  Preferences::SetCurrent(nullptr);
  EXPECT_EQ(Preferences::Current().GetInt("money", -1), -1);
  Preferences::SetCurrent(nullptr);
}

// A process killed at any moment leaves the last whole frame: never a mix of two frames, never
// an older frame than one seen before.
TEST_F(PreferencesTest, KilledWriterLeavesWholeFramesThatNeverGoBack) {
  constexpr int kRounds = 50;
  constexpr int kKeys = 10;
  std::random_device seedSource;
  const unsigned seed = seedSource();
  // A failure prints the seed, so the same sequence of delays can be used again.
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(3, 30);
  auto key = [](int i) { return "k" + std::to_string(i); };

  // Equals the default for a missing k0, so a round killed before its first commit passes with -1
  // in every key.
  int previous = -1;
  for (int round = 0; round < kRounds; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // On Linux this makes the kernel kill the child if its parent dies, so no writer outlives an
      // aborted test.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      Preferences store(File());
      // Goes on from the last stored frame, so the numbers rise across rounds and a step back can
      // be noticed.
      int frame = store.GetInt("k0", -1);
      // Far longer than the greatest delay of 30 ms; it only ends a child whose parent does not
      // get round to killing it.
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (std::chrono::steady_clock::now() < giveUp) {
        ++frame;
        // All ten keys get the same number before the commit, so a half-applied frame shows up as
        // unequal values.
        for (int i = 0; i < kKeys; ++i) store.SetInt(key(i), frame);
        store.Commit();
      }
      // Leaves without running destructors or exit handlers, which would otherwise repeat the
      // parent's test shutdown in the child.
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure the writer is gone, with its file locks, before the parent opens the
    // store.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself, status " << status;

    LogCapture log;
    Preferences store(File());
    const int value = store.GetInt("k0", -1);
    for (int i = 1; i < kKeys; ++i) ASSERT_EQ(store.GetInt(key(i), -1), value) << "round " << round << ", " << key(i);
    ASSERT_GE(value, previous) << "round " << round;
    // The message is built only when the check fails, so lines()[0] is not touched while the log
    // is empty. An interrupted write must not be reported as damage.
    EXPECT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines()[0].text;
    previous = value;
  }
  // Frames start at 0, so this asks for at least a second one. Without it, rounds that stored
  // nothing would all pass.
  EXPECT_GT(previous, 0) << "the writer never committed a frame";
  EXPECT_TRUE(FilesStartingWith("prefs.db.damaged-").empty());
}

}  // namespace
