#pragma once

#include "engine/store/FailureReport.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace umbra {

// How hard a commit pushes its transaction to the disk.
//  Normal: WAL with synchronous=NORMAL. Survives a crash or SIGKILL of the process at any moment;
//          the last commits may be lost to a power cut or an OS crash. For the commit at frame end.
//  Full:   the WAL is synced before commit() returns. For quit and focus loss.
enum class Durability { Normal, Full };

class StoreError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

namespace store_detail {
class Database;
}

// The persistent store of saved keys, the game's only save format: key -> one value of type int32, float32 or
// string.
//
// Reads are answered from an in-memory hash map, never from the disk. Writes change the map at once and
// are remembered as pending; commit() writes the pending keys in one SQLite transaction. The file is an
// SQLite database in WAL mode with one table `kv(key, type, value)`, `PRAGMA application_id` =
// kApplicationId and `PRAGMA user_version` = kSchemaVersion.
//
// Not thread-safe: one Store is used from one thread (the game loop). Another process may open the same
// file at the same time (the `keys` command while the game runs): it sees the last committed frame.
class Store {
public:
    using Value = std::variant<std::int32_t, float, std::string>;

    static constexpr std::int32_t kApplicationId = 0x556D6256; // "UmbV"
    static constexpr int kSchemaVersion = 1;
    // How long an SQLite call waits on a lock held by another process before it reports busy.
    static constexpr int kBusyTimeoutMs = 1000;
    // How long a launch waits for another one that is judging or creating the same store.
    static constexpr int kLaunchLockTimeoutMs = 10000;
    static constexpr std::string_view kMemoryPath = ":memory:";

    // Opens the store at `path`, creating the file and its folders if absent; ":memory:" keeps nothing
    // on disk. A file that is not a readable store of ours (not SQLite, corrupt, failing integrity_check,
    // foreign application id, other schema, newer schema version, a malformed row) is renamed aside,
    // byte for byte, with its -wal and -shm companions, to the first free name
    // "<path>.unreadable-YYYYmmdd-HHMMSS[-N]"; a warning naming both paths is logged and a fresh store
    // is created at `path`. movedAside() then returns the new name.
    // Only a file whose contents prove it is not a store of ours is moved aside. Throws StoreError,
    // naming the path and the reason, and touches no file, when no store can be opened at `path`: the
    // folder or file cannot be created or read (permission, full disk, I/O error, a -wal or -shm that
    // cannot be opened), the path is not a regular file (a FIFO, a device, a folder), the file cannot
    // be moved aside, or the file is locked by another process for longer than kBusyTimeoutMs (a
    // locked file is in use, not unreadable).
    // Launches at once on one path take turns (a lock on the folder) to judge, move aside and create
    // the file: the second one opens the store the first created.
    explicit Store(std::filesystem::path path);

    // A moved-from Store holds nothing and commits nothing; it may only be destroyed or assigned to.
    Store(Store&& other) noexcept;
    Store& operator=(Store&& other) noexcept; // commits and closes the store it replaces
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    // Commits what is pending with Durability::Full, then closes. Never throws; a failure is logged.
    ~Store();

    // Reads. A key absent or holding another type answers the default. No I/O, no allocation on a hit
    // (getString returns a copy of the value).
    std::int32_t getInt(std::string_view key, std::int32_t def = 0) const;
    float getFloat(std::string_view key, float def = 0.0f) const;
    std::string getString(std::string_view key, std::string_view def = "") const;
    bool hasKey(std::string_view key) const;
    // The value of `key` with its type, or nothing when absent.
    std::optional<Value> get(std::string_view key) const;

    // Writes. The value (and its type) replaces what the key held, in memory at once; the key is
    // pending until the next successful commit. Writing the value a key already holds (same type,
    // same bits) leaves nothing pending. A float NaN reads back as a NaN after a reopen (SQLite stores no
    // NaN: it is kept as NULL, and its payload bits are not kept).
    void setInt(std::string_view key, std::int32_t v);
    void setFloat(std::string_view key, float v);
    void setString(std::string_view key, std::string_view v);
    void set(std::string_view key, Value v);

    // Removes every key: from memory now, from the disk at the next commit.
    void clear();

    // Writes every change since the last successful commit in ONE transaction (the keys written since,
    // and the clear() if any). Nothing pending: returns true at once, without I/O (Durability::Full
    // still syncs what earlier Normal commits left unsynced, through a WAL checkpoint).
    // On a failure (I/O error, disk full, busy) the transaction is rolled back, the previous save stays
    // intact on disk, the changes stay pending for the next commit, and it returns false. Never throws.
    // The first failure of a run logs an error naming the path and SQLite's reason; later ones log at
    // most once a minute with their count, and the first success after them says so.
    bool commit(Durability d = Durability::Normal);
    // True when writes or a clear() wait for a commit.
    bool pending() const { return cleared_ || !dirty_.empty(); }

    // Every key with its value, sorted by key (bytewise), for listings such as the `keys` command.
    std::vector<std::pair<std::string, Value>> entries() const;
    std::size_t size() const { return map_.size(); }

    const std::filesystem::path& path() const { return path_; }
    // Where an unreadable file found at path() was moved at open, if one was.
    std::optional<std::filesystem::path> movedAside() const { return movedAside_; }
    bool inMemory() const { return inMemory_; }
    // True when the file could be opened for reading only (write-protected): commits then fail.
    bool readOnly() const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    struct Entry {
        Value value;
        bool dirty = false; // listed in dirty_
    };
    using Map = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;

    template <class T> const T* find(std::string_view key) const;
    template <class T, class V> void write(std::string_view key, V&& v);
    void markDirty(Map::value_type& node);
    void markClean();
    void swap(Store& other) noexcept;

    std::filesystem::path path_;
    std::optional<std::filesystem::path> movedAside_;
    bool inMemory_ = false;
    Map map_;
    // Nodes of map_ written since the last commit. unordered_map nodes never move, so the pointers stay
    // valid until the node is erased (only clear() erases, and it empties this list too).
    std::vector<Map::value_type*> dirty_;
    bool cleared_ = false;                       // clear() was called since the last commit
    bool unsynced_ = false;                      // a Normal commit succeeded since the last full sync
    std::unique_ptr<store_detail::Database> db_; // null for ":memory:" and after a move
    store_detail::FailureReport failures_;
};

// Type and value for listings: `int 60`, `float 1.0`, `float 0.1`, `string "null"` (the string with
// quotes, backslashes and control characters escaped). Floats print the shortest text that reads back
// as the same float.
std::string describe(const Store::Value& v);

} // namespace umbra
