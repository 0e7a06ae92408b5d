#include "database/StatementPool.h"

#include "database/TDatabase.h"

#include <QHash>
#include <sqlite3.h>
#include <vector>

namespace {
// Enough for the texts the program runs again and again; beyond it the statement given back
// longest ago is finalized, so that texts run once do not crowd out the others.
constexpr int MostKept = 64;

struct Kept {
    sqlite3_stmt* statement;
    quint64 given; // when it was given back, in gives
};

struct Pool {
    sqlite3* db = nullptr;
    QHash<QByteArray, std::vector<Kept>> kept;
    int count = 0;
    quint64 gives = 0;

    void DropOldest() {
        auto oldest = kept.end();
        for (auto entry = kept.begin(); entry != kept.end(); ++entry)
            if (!entry->empty() && (oldest == kept.end() || entry->front().given < oldest->front().given))
                oldest = entry;
        if (oldest == kept.end())
            return;
        sqlite3_finalize(oldest->front().statement);
        oldest->erase(oldest->begin());
        if (oldest->empty())
            kept.erase(oldest);
        --count;
    }
};

// Never destroyed: the connection's owner clears it on its way out, also at the end of the process.
Pool& Instance() {
    static Pool* pool = new Pool;
    return *pool;
}
} // namespace

namespace StatementPool {

sqlite3_stmt* TakeKept(sqlite3* db, const QByteArray& sql) {
    Pool& pool = Instance();
    if (!db || db != pool.db)
        return nullptr;
    auto found = pool.kept.find(sql);
    if (found == pool.kept.end() || found->empty())
        return nullptr;
    sqlite3_stmt* statement = found->back().statement;
    found->pop_back();
    if (found->empty())
        pool.kept.erase(found);
    --pool.count;
    return statement;
}

sqlite3_stmt* Take(sqlite3* db, const QByteArray& sql) {
    if (sqlite3_stmt* kept = TakeKept(db, sql))
        return kept;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

void Give(sqlite3* db, const QByteArray& sql, sqlite3_stmt* statement) {
    if (!statement)
        return;
    Pool& pool = Instance();
    // A reset that reports an error leaves a statement better made anew.
    const bool clean = sqlite3_reset(statement) == SQLITE_OK;
    if (!clean || !db || db != TDatabase::GetInstance().Handle()) {
        sqlite3_finalize(statement);
        return;
    }
    if (pool.db != db) {
        Clear(pool.db);
        pool.db = db;
    }
    if (pool.count >= MostKept)
        pool.DropOldest();
    sqlite3_clear_bindings(statement);
    // Oldest first within a text: Take hands out the one given back last.
    pool.kept[sql].push_back({statement, ++pool.gives});
    ++pool.count;
}

void Clear(sqlite3* db) {
    Pool& pool = Instance();
    if (!db || db != pool.db)
        return;
    for (const std::vector<Kept>& statements : std::as_const(pool.kept))
        for (const Kept& kept : statements)
            sqlite3_finalize(kept.statement);
    pool.kept.clear();
    pool.count = 0;
    pool.db = nullptr;
}

} // namespace StatementPool
