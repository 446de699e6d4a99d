/*
 * Keeps typed values in a SQLite table behind a layer of uncommitted changes. Setters touch only
 * pending_ and pendingDeleteAll_; Lookup consults those first and falls back to a prepared SELECT,
 * while Commit replays them in one transaction and clears them only after it succeeds. Opening
 * tries the given file, then a fresh file if the old one was damaged and could be moved, then
 * memory, so callers get a working object in each case. The prepared statements are shared by all
 * calls, so whoever steps one must reset it before its next use.
 */
#include "engine/platform/Preferences.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Long enough to ride out another connection's short write, short enough not to stall a frame.
constexpr int kBusyTimeoutMs = 100;
constexpr const char* kMemory = ":memory:";

Preferences* current = nullptr;
/// Made by Current() when the engine set no store. Deliberately never freed at exit: a static
/// destructor would commit and log after the log's own statics are gone, and memory keeps nothing.
Preferences* standIn = nullptr;

// Extended result codes carry the primary code in their low byte, so both forms match:
// SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff gives 11, SQLITE_CORRUPT. Busy, permission and I/O
// errors are not damage, so they never cause a file to be moved.
bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

/// Binds a key or text; an empty view may have no data pointer, which SQLite would bind as NULL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay alive and
  // unchanged until the bindings are cleared. Run and ReadStored clear them before they return.
  sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

/// Runs a one-off query of the setup, handing each row to `row`; SQLITE_OK or the failing code.
int ForEachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  // Also reached when the prepare failed; the statement is then null and finalizing it does
  // nothing.
  sqlite3_finalize(statement);
  return rc;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The byte count is asked for after the text, so it measures the UTF-8 form just produced. Using
  // it rather than a terminator keeps text with embedded zero bytes whole. NULL reads as an empty
  // string.
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

/// The first fault of an integrity check as one short log-friendly line.
std::string OneLine(std::string check) {
  constexpr std::string_view header = "*** in database main ***\n";
  if (check.starts_with(header)) check.erase(0, header.size());
  check = check.substr(0, check.find('\n'));
  if (check.size() > 200) check.resize(200);
  return check;
}

/// The local time as YYYYMMDD-HHMMSS, for the name of a file moved aside.
std::string Stamp() {
  // For example, 5 March 2024 at 07:08:09 gives "20240305-070809"; the zero padding makes names
  // sort by time.
  LocalDateTime now = Clock::Local(Clock::Now());
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                now.second);
  return text;
}

}  // namespace

// A Damaged result leads to a move and a second Open; whatever failure is left after that ends in
// the memory store. path_ keeps the requested path even then, so log lines still name the file
// that could not be used.
Preferences::Preferences(std::string path) : path_(std::move(path)) {
  std::string reason;
  OpenFailure failure = Open(path_, reason);
  if (failure == OpenFailure::Damaged && path_ != kMemory) {
    std::string error;
    std::string aside = MoveAside(error);
    if (aside.empty()) {
      // failure stays Damaged here, so the block below reports the extended reason and falls back
      // to memory with the file left in place.
      reason += "; could not move it aside: " + error;
    } else {
      Log::Error("Preferences: the store '" + path_ + "' is damaged (" + reason + "); moved it to '" + aside +
                 "' and started a fresh one");
      failure = Open(path_, reason);
    }
  }
  if (failure != OpenFailure::None) {
    Log::Error("Preferences: cannot use the store '" + path_ + "' (" + reason +
               "); values are kept in memory for this run only");
    // Should even this fail, db_ is null: ReadStored finds nothing and WritePending reports "no
    // open store", while pending values can still be read.
    Open(kMemory, reason);
  }
}

Preferences::~Preferences() {
  Commit();
  // A successful Commit empties the pending state, so anything left here means that the last try
  // failed.
  if (HasPendingWrites()) {
    Log::Error("Preferences: " + std::to_string(pending_.size()) + " changes to '" + path_ +
               "' are lost: the store cannot be written");
  }
  // Keeps Current() from handing out a destroyed store when the owner did not clear it first.
  if (current == this) current = nullptr;
  Close();
}

// Runs in a fixed order: connect, read-only checks, setup that may write, then the statements,
// which need the table to exist. Each failure goes through fail, which closes the connection, so
// the caller can rename the file or call Open again straight away.
Preferences::OpenFailure Preferences::Open(const std::string& file, std::string& reason) {
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The message is taken as a std::string, so it is copied before Close frees the connection that
  // owns the sqlite3_errmsg text.
  auto fail = [&](int code, std::string why) {
    reason = std::move(why);
    Close();
    return IsDamage(code) ? OpenFailure::Damaged : OpenFailure::Unusable;
  };
  // SQLite usually hands back a connection even when opening fails, and it holds the detailed
  // message. Without one, only the generic text for the code is available.
  if (rc != SQLITE_OK) return fail(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  // Checks that only read come first: a damaged file must reach MoveAside as it was found.
  // Until they pass, closing must not checkpoint, which would fold or delete a damaged log.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::string check;
  rc = ForEachRow(db_, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
    if (check.empty()) check = ColumnText(row, 0);
  });
  // The check may list faults and then stop with an error; its first fault says more.
  if (!check.empty() && check != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + OneLine(check));
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));

  // A new, empty file lists no tables and passes. A database with some other table is refused, so
  // the store never adds its own table to a file that belongs to something else.
  std::string wrongSchema;
  rc = ForEachRow(db_, "SELECT name FROM sqlite_master WHERE type = 'table'", [&](sqlite3_stmt* row) {
    std::string name = ColumnText(row, 0);
    if (name != "prefs" && wrongSchema.empty()) wrongSchema = "unexpected table '" + name + "'";
  });
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
  // A sound table yields "key*", "type", "value", the star marking a primary key column. A missing
  // table yields no rows, which is accepted because the setup below creates it.
  std::vector<std::string> columns;
  rc = ForEachRow(db_, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
    // cid, name, type, notnull, default, pk: the key must be the whole primary key.
    columns.push_back(ColumnText(row, 1) + (sqlite3_column_int(row, 5) != 0 ? "*" : ""));
  });
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
  if (!columns.empty() && columns != std::vector<std::string>{"key*", "type", "value"}) {
    wrongSchema = "table 'prefs' has other columns";
  }
  // Passing SQLITE_CORRUPT classes a foreign or changed schema as Damaged, so the constructor
  // moves the file aside instead of falling back to memory at once.
  if (!wrongSchema.empty()) return fail(SQLITE_CORRUPT, "wrong schema: " + wrongSchema);
  // The file is accepted from here on, so the last close may fold the write-ahead log into it
  // again.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  // The value column has no declared type, so SQLite keeps integers, reals and text as they were
  // bound. With WAL, NORMAL keeps the file consistent after a power cut, though the latest commits
  // may be missing.
  const char* setup =
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID;";
  rc = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));

  struct Statement {
    sqlite3_stmt** slot;
    const char* sql;
  };
  const Statement statements[] = {
      {&select_, "SELECT type, value FROM prefs WHERE key = ?1"},
      {&selectAll_, "SELECT key, type, value FROM prefs"},
      {&upsert_,
       "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&remove_, "DELETE FROM prefs WHERE key = ?1"},
      {&removeAll_, "DELETE FROM prefs"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (const Statement& s : statements) {
    rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.slot, nullptr);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
  }
  return OpenFailure::None;
}

// Statements go first because sqlite3_close refuses to close a connection that still has
// unfinalized ones. Null slots and a null connection are accepted, so this also cleans up an Open
// that stopped halfway.
void Preferences::Close() {
  for (sqlite3_stmt** slot : {&select_, &selectAll_, &upsert_, &remove_, &removeAll_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*slot);
    *slot = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

// Needs the connection closed, which a failed Open has already done; SQLite must not hold the
// files while they change names.
std::string Preferences::MoveAside(std::string& error) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Never overwrite an earlier aside file: two damaged starts within a second get a counter.
  std::string base = path_ + ".damaged-" + Stamp();
  std::string aside = base;
  // If the base name is taken, the next candidates end in "-2", "-3" and so on. A leftover "-wal"
  // also counts as taken, since it would otherwise be paired with the wrong database.
  for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n) aside = base + "-" + std::to_string(n);
  // The main file moves first: if that fails, its companions have not been touched and still
  // belong to it.
  fs::rename(path_, aside, ec);
  if (ec) {
    error = ec.message();
    return "";
  }
  // The companions go along: left behind, a stale log would be read into the fresh store.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (!fs::exists(path_ + suffix, ec)) continue;
    fs::rename(path_ + suffix, aside + suffix, ec);
    if (ec) Log::Error("Preferences: could not move '" + path_ + suffix + "' aside: " + ec.message());
  }
  return aside;
}

template <class T>
std::optional<T> Preferences::ReadAs(std::string_view key) const {
  auto value = Lookup(key);
  if (!value) return std::nullopt;
  if (const T* stored = std::get_if<T>(&*value)) return *stored;
  // emplace reports true only for a key not yet in the set, which limits the warning to the first
  // mismatched read.
  if (wrongTypeLogged_.emplace(key).second) {
    static constexpr const char* kNames[] = {"an int", "a float", "a text"};
    // A default T is wrapped just to learn its index in the variant; kNames must therefore follow
    // the order of Value. No numeric conversion takes place: after SetInt(key, 3), GetFloat(key,
    // 1.5f) returns 1.5.
    const Value wanted{T{}};
    Log::Warning("Preferences: \"" + std::string(key) + "\" holds " + kNames[value->index()] + ", not " +
                 kNames[wanted.index()] + "; the default is used");
  }
  return std::nullopt;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const { return ReadAs<int>(key).value_or(defaultValue); }

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  return ReadAs<float>(key).value_or(defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  auto stored = ReadAs<std::string>(key);
  return stored ? std::move(*stored) : std::string(defaultValue);
}

std::optional<Preferences::Type> Preferences::TypeOf(std::string_view key) const {
  auto value = Lookup(key);
  if (!value) return std::nullopt;
  return static_cast<Type>(value->index());
}

void Preferences::SetInt(std::string_view key, int value) { SetPending(key, Value(value)); }

void Preferences::SetFloat(std::string_view key, float value) { SetPending(key, Value(value)); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  SetPending(key, Value(std::string(value)));
}

bool Preferences::HasKey(std::string_view key) const { return Lookup(key).has_value(); }

void Preferences::DeleteKey(std::string_view key) { SetPending(key, std::nullopt); }

// Earlier pending writes are dropped since the wipe covers them. Writes made afterwards collect in
// pending_ again and survive, because WritePending empties the table before it applies them.
void Preferences::DeleteAll() {
  wrongTypeLogged_.clear();
  pending_.clear();
  pendingDeleteAll_ = true;
}

// An empty value is stored as an entry rather than erasing the key, since the file may still hold
// a row that has to be hidden now and deleted at the commit. Only the last change per key is kept,
// so ten writes in a frame cost one statement.
void Preferences::SetPending(std::string_view key, std::optional<Value> value) {
  if (auto logged = wrongTypeLogged_.find(key); logged != wrongTypeLogged_.end()) wrongTypeLogged_.erase(logged);
  auto it = pending_.find(key);
  if (it == pending_.end()) {
    pending_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

std::optional<Preferences::Value> Preferences::Lookup(std::string_view key) const {
  auto it = pending_.find(key);
  // A pending delete returns empty here and must not fall through, or the old row in the file
  // would reappear.
  if (it != pending_.end()) return it->second;
  if (pendingDeleteAll_) return std::nullopt;
  return ReadStored(key);
}

std::optional<Preferences::Value> Preferences::ReadStored(std::string_view key) const {
  if (!db_) return std::nullopt;
  BindText(select_, 1, key);
  std::optional<Value> value;
  int rc = sqlite3_step(select_);
  if (rc == SQLITE_ROW) {
    value = ColumnValue(select_, 0);
  } else if (rc != SQLITE_DONE) {
    Log::Warning("Preferences: cannot read '" + std::string(key) + "' from '" + path_ + "': " + sqlite3_errmsg(db_));
  }
  // Resetting ends the read, which would otherwise hold its snapshot open, and readies the
  // statement for the next key. Clearing the bindings drops the pointer into the caller's key.
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  return value;
}

// The type column decides how the value is read, not SQLite's own storage class. A number outside
// Type gives an empty result, so such a row looks like a missing key.
std::optional<Preferences::Value> Preferences::ColumnValue(sqlite3_stmt* statement, int column) {
  switch (static_cast<Type>(sqlite3_column_int(statement, column))) {
    case Type::Int:
      return Value(sqlite3_column_int(statement, column + 1));
    case Type::Float:
      // SQLite stores a NaN as NULL, so a float row holding NULL was written as NaN.
      if (sqlite3_column_type(statement, column + 1) == SQLITE_NULL) {
        return Value(std::numeric_limits<float>::quiet_NaN());
      }
      return Value(static_cast<float>(sqlite3_column_double(statement, column + 1)));
    case Type::Text:
      return Value(ColumnText(statement, column + 1));
  }
  return std::nullopt;
}

void Preferences::Commit() {
  if (!HasPendingWrites()) return;
  std::string error;
  if (!WritePending(error)) {
    // Only the first failure in a row is logged; the flag also lets the next success report the
    // recovery.
    if (!commitFailing_) {
      Log::Warning("Preferences: cannot write to '" + path_ + "' (" + error +
                   "); the changes stay pending for the next try");
    }
    commitFailing_ = true;
    return;
  }
  if (commitFailing_) Log::Info("Preferences: writing to '" + path_ + "' works again");
  commitFailing_ = false;
  pending_.clear();
  pendingDeleteAll_ = false;
  ++commitCount_;
}

bool Preferences::HasPendingWrites() const { return pendingDeleteAll_ || !pending_.empty(); }

bool Preferences::Run(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE;
}

bool Preferences::WritePending(std::string& error) {
  if (!db_) {
    error = "no open store";
    return false;
  }
  // BEGIN IMMEDIATE takes the write lock up front, so a store locked by another connection fails
  // here, before a row has changed.
  bool ok = Run(begin_);
  if (ok && pendingDeleteAll_) ok = Run(removeAll_);
  // Stops at the first failed statement, so the error message read below still describes that
  // failure.
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_stmt* statement = value ? upsert_ : remove_;
    BindText(statement, 1, key);
    if (value) {
      // The variant index is the number stored as the type, so reordering Value or Type would
      // misread existing files.
      sqlite3_bind_int(statement, 2, static_cast<int>(value->index()));
      if (const int* i = std::get_if<int>(&*value)) sqlite3_bind_int(statement, 3, *i);
      if (const float* f = std::get_if<float>(&*value)) sqlite3_bind_double(statement, 3, *f);
      if (const std::string* s = std::get_if<std::string>(&*value)) BindText(statement, 3, *s);
    }
    ok = Run(statement);
  }
  if (ok) ok = Run(commit_);
  if (!ok) {
    // Read before the rollback, whose own result would replace the message.
    error = sqlite3_errmsg(db_);
    // Autocommit is off only inside a transaction. It is already on when BEGIN failed or SQLite
    // rolled back by itself, and a ROLLBACK would then be an error.
    if (!sqlite3_get_autocommit(db_)) Run(rollback_);
  }
  return ok;
}

// Merges in the order Lookup uses: file rows first, unless a wipe is pending, then pending writes
// over them and pending deletes out of them. The map gives the sorting by key.
std::vector<Preferences::Entry> Preferences::Entries() const {
  std::map<std::string, Value, std::less<>> all;
  if (!pendingDeleteAll_ && db_) {
    int rc;
    while ((rc = sqlite3_step(selectAll_)) == SQLITE_ROW) {
      if (auto value = ColumnValue(selectAll_, 1)) all.emplace(ColumnText(selectAll_, 0), std::move(*value));
    }
    if (rc != SQLITE_DONE) Log::Warning("Preferences: cannot list '" + path_ + "': " + sqlite3_errmsg(db_));
    sqlite3_reset(selectAll_);
  }
  for (const auto& [key, value] : pending_) {
    if (value) {
      all.insert_or_assign(key, *value);
    } else {
      all.erase(key);
    }
  }
  std::vector<Entry> entries;
  entries.reserve(all.size());
  for (auto& [key, value] : all) {
    Entry entry{key, static_cast<Type>(value.index()), {}};
    if (const int* i = std::get_if<int>(&value)) entry.value = std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
      char text[32];
      // Nine significant digits are enough to restore any finite float: 0.1f becomes
      // "0.100000001". to_chars ignores the locale, so the decimal separator is always a point.
      auto end = std::to_chars(text, text + sizeof text, *f, std::chars_format::general, 9).ptr;
      entry.value.assign(text, end);
    }
    if (const std::string* s = std::get_if<std::string>(&value)) entry.value = *s;
    entries.push_back(std::move(entry));
  }
  return entries;
}

Preferences& Preferences::Current() {
  if (current) return *current;
  if (!standIn) standIn = new Preferences(kMemory);
  return *standIn;
}

void Preferences::SetCurrent(Preferences* store) {
  current = store;
  if (!store) {
    delete standIn;
    standIn = nullptr;
  }
}

}  // namespace engine
