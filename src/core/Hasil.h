#pragma once
// What a save, a change or the checks before them tell the window: stored (ok), or why not and
// the column whose box should take the focus. Logic names columns only; each window maps a
// column to its own box.
#include <QString>

namespace Db {

struct Hasil {
    bool ok = false;
    QString pesan;  // why nothing was stored, for the user; empty when ok
    QString kolom;  // the column the refusal is about; empty when it lies in no box

    static Hasil lolos() { return Hasil{true, {}, {}}; }
    static Hasil tolak(const QString& pesan, const QString& kolom = QString()) { return Hasil{false, pesan, kolom}; }
};

}  // namespace Db
