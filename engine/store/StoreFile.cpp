#include "engine/store/StoreFile.h"

#include "engine/store/Sqlite.h"
#include "engine/store/StoreDatabase.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <limits>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace umbra::store_detail {

namespace {

using Kind = Inspection::Kind;

Inspection verdict(Kind kind, std::string reason) {
    Inspection r;
    r.kind = kind;
    r.reason = std::move(reason);
    return r;
}

Inspection sqliteFailure(sqlite3* db, int rc) {
    Inspection r = verdict(isEnvironmental(rc) ? Kind::Unavailable : Kind::Unreadable, errorText(db, rc));
    r.sqliteCode = rc;
    return r;
}

std::string columnText(sqlite3_stmt* s, int i) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    return p != nullptr ? std::string(p, std::size_t(sqlite3_column_bytes(s, i))) : std::string();
}

// The problems integrity_check lists, on one line and cut short: enough to tell what is wrong.
std::string oneLine(std::string text) {
    for (auto& c : text)
        if (c == '\n') c = ';';
    constexpr std::size_t kMax = 160;
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

// A file that is not empty and does not start with SQLite's header is judged without SQLite, which
// would otherwise read a -wal file beside it and rebuild the -shm index. Returns the verdict when the
// header decides it, or nothing when SQLite should judge the file. A file that cannot be read says
// nothing of its contents; neither does one that is not a regular file, which is never touched.
std::optional<Inspection> judgeHeader(const std::filesystem::path& path) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return verdict(Kind::Unavailable, fmt::format("cannot read it: {}", std::strerror(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return verdict(Kind::Unavailable, "it is not a regular file");
    }
    static constexpr char kMagic[] = "SQLite format 3"; // with its NUL: 16 bytes
    char head[sizeof kMagic] = {};
    ssize_t got = 0;
    while (got < ssize_t(sizeof head)) {
        const ssize_t n = ::read(fd, head + got, sizeof head - std::size_t(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return verdict(Kind::Unavailable, fmt::format("cannot read it: {}", std::strerror(err)));
        }
        if (n == 0) break;
        got += n;
    }
    ::close(fd);
    if (got == 0) return std::nullopt; // zero-length: SQLite reads it as an empty database
    if (got < ssize_t(sizeof head) || std::memcmp(head, kMagic, sizeof head) != 0)
        return verdict(Kind::Unreadable, "not an SQLite database (no SQLite header)");
    return std::nullopt;
}

// Runs a statement returning one integer row.
bool queryInt(sqlite3* db, std::string_view sql, std::int64_t& out, int& rc) {
    Statement s = prepare(db, sql, rc);
    if (!s) return false;
    rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW) return false;
    out = sqlite3_column_int64(s.get(), 0);
    rc = SQLITE_OK;
    return true;
}

// The checks, on an open read-only connection inside a read transaction.
Inspection judge(sqlite3* db) {
    int rc = SQLITE_OK;

    // integrity_check answers one row "ok", or rows naming the problems. Not quick_check: a store is a
    // few hundred keys, and quick_check misses keys out of order, on which every later commit fails.
    {
        Statement s = prepare(db, "PRAGMA integrity_check", rc);
        if (!s) return sqliteFailure(db, rc);
        rc = sqlite3_step(s.get());
        if (rc != SQLITE_ROW) return sqliteFailure(db, rc);
        const std::string first = columnText(s.get(), 0);
        if (first != "ok")
            return verdict(Kind::Unreadable, fmt::format("integrity_check: {}", oneLine(first)));
    }

    std::int64_t appId = 0, version = 0;
    if (!queryInt(db, "PRAGMA application_id", appId, rc)) return sqliteFailure(db, rc);
    if (!queryInt(db, "PRAGMA user_version", version, rc)) return sqliteFailure(db, rc);

    std::set<std::string> objects; // "table kv", "index x", ...
    {
        Statement s = prepare(
            db, "SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", rc);
        if (!s) return sqliteFailure(db, rc);
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
            objects.insert(columnText(s.get(), 0) + " " + columnText(s.get(), 1));
        if (rc != SQLITE_DONE) return sqliteFailure(db, rc);
    }

    if (objects.empty() && appId == 0 && version == 0) return verdict(Kind::Empty, {});
    if (appId != Store::kApplicationId)
        return verdict(Kind::Unreadable,
                       fmt::format("not an Umbravale store: application_id {:#010x}, expected {:#010x}",
                                   std::uint32_t(appId), std::uint32_t(Store::kApplicationId)));
    if (version > Store::kSchemaVersion)
        return verdict(Kind::Unreadable, fmt::format("schema version {} is newer than this build's {}",
                                                     version, Store::kSchemaVersion));
    if (version != Store::kSchemaVersion)
        return verdict(Kind::Unreadable, fmt::format("unknown schema version {}", version));
    if (objects != std::set<std::string>{"table kv"}) {
        std::string list;
        for (const auto& o : objects)
            list += (list.empty() ? "" : ", ") + o;
        return verdict(Kind::Unreadable,
                       fmt::format("unexpected schema: {}", list.empty() ? "no table" : list));
    }
    {
        Statement s = prepare(db, "SELECT name FROM pragma_table_info('kv') ORDER BY cid", rc);
        if (!s) return sqliteFailure(db, rc);
        std::string columns;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
            columns += (columns.empty() ? "" : ",") + columnText(s.get(), 0);
        if (rc != SQLITE_DONE) return sqliteFailure(db, rc);
        if (columns != "key,type,value")
            return verdict(Kind::Unreadable, fmt::format("unexpected columns of table kv: {}", columns));
    }
    // The right columns with other constraints (a CHECK that refuses our rows) would open and then
    // fail every commit: the whole definition must be ours.
    {
        Statement s = prepare(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'kv'", rc);
        if (!s) return sqliteFailure(db, rc);
        rc = sqlite3_step(s.get());
        if (rc != SQLITE_ROW) return sqliteFailure(db, rc);
        if (columnText(s.get(), 0) != kCreateTableSql)
            return verdict(Kind::Unreadable, "table kv is not defined as a store's table");
    }

    Inspection result;
    Statement s = prepare(db, "SELECT key, type, value FROM kv", rc);
    if (!s) return sqliteFailure(db, rc);
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(s.get(), 0) != SQLITE_TEXT)
            return verdict(Kind::Unreadable, "a row of table kv has a key that is not text");
        std::string key = columnText(s.get(), 0);
        const std::string type = columnText(s.get(), 1);
        const int valueType = sqlite3_column_type(s.get(), 2);
        auto bad = [&] {
            return verdict(Kind::Unreadable,
                           fmt::format("row \"{}\" of table kv: type {} does not fit its value", key, type));
        };
        if (type == kTypeInt) {
            if (valueType != SQLITE_INTEGER) return bad();
            const std::int64_t v = sqlite3_column_int64(s.get(), 2);
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                return bad();
            result.rows.emplace_back(std::move(key), Store::Value(std::int32_t(v)));
        } else if (type == kTypeFloat) {
            float f = std::numeric_limits<float>::quiet_NaN(); // NULL stands for NaN
            if (valueType == SQLITE_FLOAT) {
                const double d = sqlite3_column_double(s.get(), 2);
                // Only values that are exactly a float (or infinite) were written by us.
                if (std::isfinite(d) && std::fabs(d) > double(std::numeric_limits<float>::max()))
                    return bad();
                f = float(d);
                if (std::isfinite(d) && double(f) != d) return bad();
            } else if (valueType != SQLITE_NULL) {
                return bad();
            }
            result.rows.emplace_back(std::move(key), Store::Value(f));
        } else if (type == kTypeString) {
            if (valueType != SQLITE_TEXT) return bad();
            result.rows.emplace_back(std::move(key), Store::Value(columnText(s.get(), 2)));
        } else {
            return verdict(Kind::Unreadable,
                           fmt::format("row \"{}\" of table kv: unknown type \"{}\"", key, type));
        }
    }
    if (rc != SQLITE_DONE) return sqliteFailure(db, rc);
    result.kind = Kind::Valid;
    return result;
}

bool existsNoFollow(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

constexpr auto kCompanions = std::to_array<std::string_view>({"-wal", "-shm", "-journal"});

// rename() that fails with EEXIST instead of replacing `to`.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    // A file system without RENAME_NOREPLACE: check, then rename (a narrow race, our own folder).
    if (existsNoFollow(to)) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

} // namespace

namespace {

Inspection inspectReadOnly(const std::filesystem::path& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) return sqliteFailure(raw, rc);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, Store::kBusyTimeoutMs);

    // One read transaction, so that every check sees the same commit even while another process writes.
    const int brc = sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    if (brc != SQLITE_OK) return sqliteFailure(raw, brc);
    Inspection result = judge(raw);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    return result;
}

// Lets SQLite recover the file (roll back a hot journal, rebuild the WAL index) through a read-write
// connection that reads the schema and closes without a checkpoint. Failures are left to the next
// inspection to report.
void recover(const std::filesystem::path& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) return;
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(raw, Store::kBusyTimeoutMs);
    sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
}

} // namespace

Inspection inspect(const std::filesystem::path& path) {
    if (auto decided = judgeHeader(path)) return *decided;
    Inspection result = inspectReadOnly(path);
    if (result.kind == Kind::Unavailable && (result.sqliteCode & 0xff) == SQLITE_READONLY) {
        recover(path);
        result = inspectReadOnly(path);
    }
    return result;
}

Inspection inspectAsIs(const std::filesystem::path& path) {
    if (auto decided = judgeHeader(path)) return *decided;
    return inspectReadOnly(path);
}

bool hasCompanions(const std::filesystem::path& path) {
    for (auto c : kCompanions)
        if (existsNoFollow(path.string() + std::string(c))) return true;
    return false;
}

std::filesystem::path moveAside(const std::filesystem::path& path, std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local);
    const std::string base = fmt::format("{}.unreadable-{}", path.string(), stamp.data());

    // The file first, then its companions. A process killed in between leaves companions without a
    // file, which the next open moves aside before it creates a fresh store (the other order could
    // leave a newer store's file without the -wal holding its last commits, and so seemingly ours).
    std::vector<std::pair<std::filesystem::path, std::string>> moves; // (from, suffix)
    if (existsNoFollow(path)) moves.emplace_back(path, "");
    for (auto c : kCompanions)
        if (existsNoFollow(path.string() + std::string(c)))
            moves.emplace_back(path.string() + std::string(c), c);

    for (int n = 0;; ++n) {
        if (n == 10000)
            throw StoreError(fmt::format("cannot move the unreadable store {} aside: no free name like {}",
                                         path.string(), base));
        const std::string candidate = n == 0 ? base : fmt::format("{}-{}", base, n);
        bool taken = existsNoFollow(candidate);
        for (auto c : kCompanions)
            taken = taken || existsNoFollow(candidate + std::string(c));
        if (taken) continue;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const std::filesystem::path to = candidate + moves[i].second;
            const int err = renameNoReplace(moves[i].first, to);
            if (err == EEXIST && i == 0) break; // taken this very moment: the next name
            if (err != 0)
                throw StoreError(
                    fmt::format("cannot move the unreadable store {} aside: renaming {} to {}: {}",
                                path.string(), moves[i].first.string(), to.string(), std::strerror(err)));
            if (i + 1 == moves.size()) return candidate;
        }
        if (moves.empty()) return candidate;
    }
}

} // namespace umbra::store_detail
