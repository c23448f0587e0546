#pragma once
// Another copy taking the file just after a save, before the window reads again what it stored:
// runs ambil once, the moment the connection begins its first read transaction after a write.
#include <QSqlDatabase>
#include <QStringList>
#include <functional>

struct sqlite3;

namespace Uji {

class SetelahTulis {
public:
    // awalTulis: how a statement that writes begins (by default INSERT, UPDATE and DELETE).
    SetelahTulis(const QSqlDatabase& db, std::function<void()> ambil,
                 QStringList awalTulis = {QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE")});
    ~SetelahTulis();
    SetelahTulis(const SetelahTulis&) = delete;
    SetelahTulis& operator=(const SetelahTulis&) = delete;

    // Whether ambil has run.
    bool sudah() const { return !ambil_; }

private:
    static int jejak(unsigned, void* diri, void* st, void*);
    sqlite3* h_;
    std::function<void()> ambil_;
    QStringList awal_;
    bool ditulis_ = false;
};

}  // namespace Uji
