/*
 * Keeps a store's keys and values in memory and writes the changed ones to SQLite when commit() is
 * called. The constructor judges the file under a folder lock, loads its rows into map_ and opens
 * the database; reads then use map_ alone. Writes change map_ and note the changed nodes in
 * dirty_, and clear() sets cleared_, so that commit() can replay both in one transaction. The
 * notes are dropped only once that transaction succeeds, so a failed save is tried again in full.
 * An in-memory store has no db_ and only resets its notes.
 */
#include "engine/store/Store.h"

#include "engine/core/Log.h"
#include "engine/store/FolderLock.h"
#include "engine/store/StoreDatabase.h"
#include "engine/store/StoreFile.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fmt/format.h>
#include <system_error>
#include <type_traits>

namespace umbra {

namespace fs = std::filesystem;
using store_detail::Database;
using store_detail::Inspection;

namespace {

// A FIFO would block the open and a device would be read or renamed: the store touches nothing that is
// not a regular file (or a link to one), or absent.
void refuseIfNotARegularFile(const fs::path& p) {
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec);
    // status() follows links, so a link to a regular file passes and a link with no target counts
    // as absent.
    if (!fs::exists(st) || fs::is_regular_file(st)) return;
    const char* what = fs::is_directory(st)        ? "a folder"
                       : fs::is_fifo(st)           ? "a FIFO"
                       : fs::is_character_file(st) ? "a character device"
                       : fs::is_block_file(st)     ? "a block device"
                       : fs::is_socket(st)         ? "a socket"
                                                   : "not a regular file";
    throw StoreError(fmt::format("cannot open the store {}: {} is {}, not a save file; it was left as it is",
                                 p.string(), p.string(), what));
}

} // namespace

Store::Store(fs::path path) : path_(std::move(path)) {
    // db_ stays null for this store, which is what the later checks of db_ look for.
    if (path_ == kMemoryPath) {
        inMemory_ = true;
        return;
    }
    if (path_.empty()) throw StoreError("cannot open a store: the path is empty");

    std::error_code ec;
    if (path_.has_parent_path()) {
        fs::create_directories(path_.parent_path(), ec);
        if (ec)
            throw StoreError(fmt::format("cannot create the folder {} for the store {}: {}",
                                         path_.parent_path().string(), path_.string(), ec.message()));
    }
    // Comes before anything opens the files. The companions are the names SQLite itself would open
    // beside the store.
    refuseIfNotARegularFile(path_);
    for (const char* companion : {"-wal", "-shm", "-journal"})
        refuseIfNotARegularFile(path_.string() + companion);

    // Held to the end of the constructor, also when it throws, so judging, moving aside and
    // opening happen as one step for other launches.
    const store_detail::FolderLock lock(path_.parent_path(), path_, kLaunchLockTimeoutMs);
    std::vector<std::pair<std::string, Value>> rows;
    // symlink_status() does not follow links, so a link whose target is gone counts as present and
    // goes on to the inspection.
    const bool fileExists = fs::exists(fs::symlink_status(path_, ec));
    if (!fileExists && store_detail::hasCompanions(path_)) {
        // A -wal or -shm without its file (deleted by hand, or a move aside cut short): SQLite would read
        // it as part of the fresh store.
        fs::path aside = store_detail::moveAside(path_, std::time(nullptr));
        log().warn(
            fmt::format("store {} is missing but its -wal/-shm files are there; moved them aside to {}-*",
                        path_.string(), aside.string()));
    }
    if (fileExists) {
        Inspection found = store_detail::inspect(path_);
        switch (found.kind) {
        case Inspection::Kind::Valid:
            rows = std::move(found.rows);
            break;
        // Nothing to load and nothing worth keeping aside: the file stays and is opened below.
        case Inspection::Kind::Empty:
            break;
        // The file could not be judged, so it is neither moved nor replaced; a good save may be
        // behind the error.
        case Inspection::Kind::Unavailable:
            throw StoreError(fmt::format("cannot open the store {}: {}", path_.string(), found.reason));
        case Inspection::Kind::Unreadable: {
            fs::path aside = store_detail::moveAside(path_, std::time(nullptr));
            log().warn(fmt::format("store {} is not a readable Umbravale save ({}); moved it aside to {} "
                                   "and started a fresh store",
                                   path_.string(), found.reason, aside.string()));
            // Set only when a store file was moved, not for the stray companions above.
            movedAside_ = std::move(aside);
            break;
        }
        }
    }

    db_ = Database::open(path_);
    map_.reserve(rows.size());
    // Loaded entries start clean, so a commit straight after opening writes none of them back.
    for (auto& [key, value] : rows)
        map_.emplace(std::move(key), Entry{std::move(value), false});
    if (db_->readOnly())
        log().warn(fmt::format("store {} is write-protected: progress will not be saved", path_.string()));
    log().debug(fmt::format("store {} opened with {} keys", path_.string(), map_.size()));
}

// dirty_ points at elements of map_. Moving the map hands over the elements themselves, so the
// pointers stay valid in the new store.
Store::Store(Store&& other) noexcept
    : path_(std::move(other.path_)), movedAside_(std::exchange(other.movedAside_, std::nullopt)),
      inMemory_(other.inMemory_), map_(std::move(other.map_)), dirty_(std::move(other.dirty_)),
      cleared_(std::exchange(other.cleared_, false)), unsynced_(std::exchange(other.unsynced_, false)),
      db_(std::move(other.db_)), failures_(other.failures_) {
    // A moved-from container may still hold something. Emptying both, with cleared_ reset above,
    // leaves the old store no changes to save.
    other.map_.clear();
    other.dirty_.clear();
}

// Swapping maps does not move their elements, so each dirty_ list still points into the map it
// travels with.
void Store::swap(Store& other) noexcept {
    using std::swap;
    swap(path_, other.path_);
    swap(movedAside_, other.movedAside_);
    swap(inMemory_, other.inMemory_);
    swap(map_, other.map_);
    swap(dirty_, other.dirty_);
    swap(cleared_, other.cleared_);
    swap(unsynced_, other.unsynced_);
    swap(db_, other.db_);
    swap(failures_, other.failures_);
}

Store& Store::operator=(Store&& other) noexcept {
    if (this != &other) {
        Store taken(std::move(other));
        swap(taken); // `taken` now holds the old store and commits it as it goes
    }
    return *this;
}

Store::~Store() {
    // True for an in-memory store, which has nothing to save.
    if (!db_) return;
    // commit() logs its own failure; the store closes either way.
    try {
        // Full also syncs earlier Normal commits, even when nothing has changed since.
        commit(Durability::Full);
    } catch (...) { // only an allocation failure while logging could get here
    }
}

// Null for a missing key and also for a value of another type, so getInt() on a key that holds a
// string returns the default. No conversion is tried.
template <class T> const T* Store::find(std::string_view key) const {
    auto it = map_.find(key);
    return it == map_.end() ? nullptr : std::get_if<T>(&it->second.value);
}

std::int32_t Store::getInt(std::string_view key, std::int32_t def) const {
    const auto* v = find<std::int32_t>(key);
    return v != nullptr ? *v : def;
}

float Store::getFloat(std::string_view key, float def) const {
    const auto* v = find<float>(key);
    return v != nullptr ? *v : def;
}

std::string Store::getString(std::string_view key, std::string_view def) const {
    const auto* v = find<std::string>(key);
    return v != nullptr ? *v : std::string(def);
}

bool Store::hasKey(std::string_view key) const {
    return map_.find(key) != map_.end();
}

// Returns a copy whatever the type, so the caller can tell a missing key from one whose type
// differs from what a typed getter expects.
std::optional<Store::Value> Store::get(std::string_view key) const {
    auto it = map_.find(key);
    if (it == map_.end()) return std::nullopt;
    return it->second.value;
}

namespace {
// Same type and same bits: 0.0f and -0.0f differ, a NaN equals the same NaN.
template <class T, class V> bool sameValue(const T& held, const V& v) {
    if constexpr (std::is_same_v<T, float>) {
        const float f = v;
        // With == a NaN would never equal itself, and setting it again would mark the key dirty
        // each time.
        return std::memcmp(&held, &f, sizeof f) == 0;
    } else {
        return held == v; // std::string == std::string_view: no copy
    }
}
} // namespace

// The flag keeps a node in dirty_ at most once: three writes to one key between commits make one
// put, with the last value. The stored address stays good because adding keys does not move the
// map's elements.
void Store::markDirty(Map::value_type& node) {
    if (node.second.dirty) return;
    node.second.dirty = true;
    dirty_.push_back(&node);
}

// Adds the key, changes its value in place or replaces a value of another type, then marks the
// node. Setting a key to the value it already has returns early, so calling a setter each frame
// with the same number causes no disk work.
template <class T, class V> void Store::write(std::string_view key, V&& v) {
    auto it = map_.find(key);
    if (it == map_.end()) {
        // Starts as not dirty, or markDirty() below would take the node for already listed and
        // never save it.
        it = map_.emplace(std::string(key), Entry{Value(std::in_place_type<T>, std::forward<V>(v)), false})
                 .first;
    } else if (auto* held = std::get_if<T>(&it->second.value)) {
        if (sameValue(*held, v)) return;
        *held = std::forward<V>(v); // a string keeps its buffer
    } else {
        // The key held another type, so the old value is destroyed and the new one built in its
        // place.
        it->second.value.template emplace<T>(std::forward<V>(v));
    }
    markDirty(*it);
}

void Store::setInt(std::string_view key, std::int32_t v) {
    write<std::int32_t>(key, v);
}
void Store::setFloat(std::string_view key, float v) {
    write<float>(key, v);
}
void Store::setString(std::string_view key, std::string_view v) {
    write<std::string>(key, v);
}

void Store::set(std::string_view key, Value v) {
    // The visitor turns the type held at run time into the template argument of write(), so set()
    // follows the same rules as the typed setters.
    std::visit([&](auto&& x) { write<std::decay_t<decltype(x)>>(key, std::move(x)); }, std::move(v));
}

void Store::clear() {
    map_.clear();
    // The pointers would dangle once the map is empty. Changes not yet committed are dropped with
    // it.
    dirty_.clear();
    // The rows on disk stay until the next commit, which deletes them before it writes keys set
    // after this call.
    cleared_ = true;
}

// Runs only after the changes are stored, or at once for an in-memory store. It resets the flags
// through dirty_, so its cost follows the number of changes and not the size of the store.
void Store::markClean() {
    for (auto* node : dirty_)
        node->second.dirty = false;
    dirty_.clear();
    cleared_ = false;
}

// Writes all pending changes in one transaction and returns false when that fails, with the
// changes still pending. Full asks for a sync to disk; Normal leaves the commit marked as
// unsynced.
bool Store::commit(Durability d) {
    const bool full = d == Durability::Full;
    if (!pending()) {
        // Earlier Normal commits may sit unsynced in the WAL; a checkpoint syncs them.
        if (full && unsynced_ && db_) {
            bool complete = false;
            if (db_->checkpoint(complete) && complete)
                unsynced_ = false;
            else
                log().debug(fmt::format("store {}: full sync postponed: {}", path_.string(),
                                        complete ? db_->error() : "a reader holds the WAL"));
        }
        // True even if the sync was postponed: the changes are committed already, and unsynced_
        // stays set so that the next Full commit tries again.
        return true;
    }
    if (!db_) { // ":memory:"
        markClean();
        return true;
    }

    // Has to come before begin(), because SQLite does not change the synchronous level inside a
    // transaction. From here each step runs only if the one before it worked.
    bool ok = !full || db_->setSynchronousFull(true);
    ok = ok && db_->begin();
    // Must come before the puts, or it would delete the new values as well.
    if (ok && cleared_) ok = db_->deleteAll();
    for (std::size_t i = 0; ok && i < dirty_.size(); ++i)
        ok = db_->put(dirty_[i]->first, dirty_[i]->second.value);
    ok = ok && db_->commit();
    if (!ok) {
        // Ends the transaction so that the next try can begin a new one. dirty_ and cleared_ are
        // left as they are, which is how the changes are kept.
        db_->rollback();
        failures_.failed(std::chrono::steady_clock::now(), fmt::format("store {}", path_.string()),
                         fmt::format("could not save {} change(s), kept for the next try: {}",
                                     dirty_.size() + (cleared_ ? 1 : 0), db_->error()));
    }
    // Done after success and failure alike, so later Normal commits do not pay for a full sync. A
    // failure here is logged but does not change the result.
    if (full && !db_->setSynchronousFull(false))
        log().error(fmt::format("store {}: {}", path_.string(), db_->error()));
    if (!ok) return false;
    failures_.succeeded(fmt::format("store {}", path_.string()));
    markClean();
    unsynced_ = !full; // a synced WAL commit syncs every frame before it too
    return true;
}

std::vector<std::pair<std::string, Store::Value>> Store::entries() const {
    std::vector<std::pair<std::string, Value>> out;
    out.reserve(map_.size());
    for (const auto& [key, entry] : map_)
        out.emplace_back(key, entry.value);
    // The map has no useful order of its own; sorting by key makes the result the same for the
    // same content.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

// False for an in-memory store, which has no database.
bool Store::readOnly() const {
    return db_ && db_->readOnly();
}

namespace {
void appendEscaped(std::string& out, std::string_view s) {
    out += '"';
    for (const char ch : s) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the < 0x20 test
        // below, so UTF-8 text would be escaped.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            // The remaining control characters become two hex digits: byte 1 is written as \x01
            // and DEL as \x7f.
            if (c < 0x20 || c == 0x7f)
                out += fmt::format("\\x{:02x}", unsigned(c));
            else
                out += ch; // UTF-8 bytes pass through
        }
    }
    out += '"';
}
} // namespace

std::string describe(const Store::Value& v) {
    // The indices follow the order of the types in Value: int, float, then string.
    switch (v.index()) {
    case 0:
        return fmt::format("int {}", std::get<0>(v));
    case 1: {
        std::string text = fmt::format("{}", std::get<1>(v)); // shortest text that reads back exactly
        // Only digits and a sign means the text looks like an int: 3 becomes 3.0 and -0 becomes
        // -0.0, while 0.5, 1e+20, inf and nan stay as they are.
        if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
        return "float " + text;
    }
    default: {
        std::string out = "string ";
        appendEscaped(out, std::get<2>(v));
        return out;
    }
    }
}

} // namespace umbra
