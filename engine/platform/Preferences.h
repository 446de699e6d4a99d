#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The game's key-value store: int, float and text values by key in one SQLite table.
/// Writes land in memory at once (reads see them) and reach the file together on Commit, which
/// the frame loop calls at the end of each frame, so one user action is one atomic transaction.
/// A file that is not a usable store is moved aside, never deleted, and a fresh one started.
class Preferences {
 public:
  /// Opens or creates the store at `path`; ":memory:" keeps it in memory (tests).
  explicit Preferences(std::string path);
  /// Commits what is pending, then closes.
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  /// The value of `key`, or `defaultValue` when it is missing or was written as another type
  /// (which is logged once per key, until the key is written again).
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  /// Writes replace the key's value and type; they are pending until the next Commit.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  /// True when the key holds a value of any type.
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes every change since the last commit in ONE transaction; nothing to do = no transaction.
  /// A failure is logged and the changes stay pending for the next try.
  void Commit();
  bool HasPendingWrites() const;
  /// Number of transactions Commit has written (tests and benchmarks read it).
  int commitCount() const { return commitCount_; }

  /// The type a value was written with; stored as this number in the table's `type` column.
  enum class Type { Int = 0, Float = 1, Text = 2 };
  /// One stored value; `value` as text (floats as "%.9g", which reads back exactly).
  struct Entry {
    std::string key;
    Type type;
    std::string value;
  };
  /// The type of the key's value; empty when it holds none.
  std::optional<Type> TypeOf(std::string_view key) const;
  /// Every stored value including pending writes, sorted by key (the runner's `prefs` command).
  std::vector<Entry> Entries() const;
  /// The path the store was opened with.
  const std::string& path() const { return path_; }

  /// The store the game uses: the engine sets it; with none set, a fresh in-memory store is made.
  static Preferences& Current();
  /// Not owning; nullptr clears (and drops the in-memory stand-in, so the next one is fresh).
  static void SetCurrent(Preferences* store);

 private:
  /// Alternatives in the order of `Type`.
  using Value = std::variant<int, float, std::string>;
  /// Why opening a file did not give a usable store.
  enum class OpenFailure { None, Damaged, Unusable };

  /// Opens `file`, checks it is a sound store of ours and prepares the statements.
  OpenFailure Open(const std::string& file, std::string& reason);
  /// Finalizes the statements and closes the connection (a no-op when closed).
  void Close();
  /// Renames the file and its companions to "<path>.damaged-<stamp>"; returns the new name,
  /// or "" with `error` set when the file could not be moved.
  std::string MoveAside(std::string& error) const;
  /// The value as the game sees it now: pending writes first, then the file.
  std::optional<Value> Lookup(std::string_view key) const;
  /// The key's value when it holds a `T`; a value of another type reads as none and is logged
  /// the first time (a wrong type read every frame would otherwise flood the log).
  template <class T>
  std::optional<T> ReadAs(std::string_view key) const;
  std::optional<Value> ReadStored(std::string_view key) const;
  /// The value of a row whose type and value columns start at `column`; empty for an unknown type.
  static std::optional<Value> ColumnValue(sqlite3_stmt* statement, int column);
  void SetPending(std::string_view key, std::optional<Value> value);
  /// Runs one prepared statement to its end and resets it; false on failure.
  static bool Run(sqlite3_stmt* statement);
  /// One transaction with every pending write; on failure rolls back and sets `error`.
  bool WritePending(std::string& error);

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* selectAll_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* removeAll_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;

  /// Pending writes by key; an empty optional is a pending delete.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  /// A pending DeleteAll: the file's rows are hidden and go at the next commit.
  bool pendingDeleteAll_ = false;
  int commitCount_ = 0;
  /// Set while commits fail, so a lasting fault is logged once rather than every frame.
  bool commitFailing_ = false;
  /// Keys whose wrong-typed read was logged; a write of the key forgets it.
  mutable std::set<std::string, std::less<>> wrongTypeLogged_;
};

}  // namespace engine
