/*
 * Keeps the registered groups and buttons in two function-local lists that registration updates by
 * id. The getters return sorted copies, and cari looks up a maker by button id.
 */
#include "ui/Modul.h"

#include <algorithm>

namespace Modul {

namespace {
QList<Grup>& tabelGrup() {
    static QList<Grup> t;
    return t;
}
QList<Tombol>& tabelTombol() {
    static QList<Tombol> t;
    return t;
}
// A registration under an id that is there already takes its place.
template <typename T>
void simpan(QList<T>& t, const T& baru) {
    // A linear search. A match is replaced in place, so registering A, B, then A again leaves the
    // order A, B, with A's new contents.
    for (T& ada : t)
        if (ada.id == baru.id) {
            ada = baru;
            return;
        }
    t.append(baru);
}
}  // namespace

void daftarGrup(const Grup& g) { simpan(tabelGrup(), g); }

void daftar(const Tombol& t) { simpan(tabelTombol(), t); }

QList<Grup> grup() {
    QList<Grup> out = tabelGrup();
    // QString's operator< compares text, so the id "10" sorts before "2".
    std::stable_sort(out.begin(), out.end(), [](const Grup& a, const Grup& b) { return a.id < b.id; });
    return out;
}

QList<Tombol> tombol() {
    QList<Tombol> out = tabelTombol();
    // stable_sort keeps registration order within each group, while the groups follow their ids'
    // text order.
    std::stable_sort(out.begin(), out.end(), [](const Tombol& a, const Tombol& b) { return a.grup < b.grup; });
    return out;
}

Pembuat cari(const QString& idRibbon) {
    // Searches the unsorted list; because simpan keeps ids unique, at most one button matches.
    for (const Tombol& t : tabelTombol())
        if (t.id == idRibbon) return t.buat;
    // An empty std::function, which a caller must check before calling it.
    return {};
}

}  // namespace Modul
