#include "testsupport/SetelahTulis.h"

#include "core/Koneksi.h"

#include <sqlite3.h>
#include <utility>

namespace Uji {

SetelahTulis::SetelahTulis(const QSqlDatabase& db, std::function<void()> ambil, QStringList awalTulis)
    : h_(Db::handelSqlite(db)), ambil_(std::move(ambil)), awal_(std::move(awalTulis)) {
    sqlite3_trace_v2(h_, SQLITE_TRACE_STMT, &jejak, this);
}

SetelahTulis::~SetelahTulis() { sqlite3_trace_v2(h_, 0, nullptr, nullptr); }

int SetelahTulis::jejak(unsigned, void* diri, void* st, void*) {
    auto* s = static_cast<SetelahTulis*>(diri);
    const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(st))).trimmed();
    for (const QString& a : std::as_const(s->awal_))
        if (sql.startsWith(a, Qt::CaseInsensitive)) s->ditulis_ = true;
    // A read guard begins with a plain BEGIN (a save's unit with BEGIN IMMEDIATE); a read without
    // a guard is a SELECT outside any transaction.
    const bool baca = sql == QLatin1String("BEGIN") ||
                      (sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) && sqlite3_get_autocommit(s->h_));
    if (s->ditulis_ && baca && s->ambil_) std::exchange(s->ambil_, nullptr)();
    return 0;
}

}  // namespace Uji
