/*
 * Sends every message box through one replaceable Layer, held in a function-local shared pointer
 * that starts as a QtLayer. pasang installs another layer, and a null pointer puts a fresh QtLayer
 * back. QtLayer shows a modal QMessageBox and maps the clicked button to a Jawaban. Rekaman
 * records each call and answers from its script. The free functions all go through layer(), so the
 * installed layer answers them.
 */
#include "platform/Messages.h"

#include <QMessageBox>

namespace Pesan {

namespace {
std::shared_ptr<Layer>& current() {
    static std::shared_ptr<Layer> l = std::make_shared<QtLayer>();
    return l;
}

// OK, and anything not listed, maps to the Ok button.
QMessageBox::StandardButton keQt(Jawaban j) {
    switch (j) {
    case Jawaban::Yes: return QMessageBox::Yes;
    case Jawaban::No: return QMessageBox::No;
    case Jawaban::Cancel: return QMessageBox::Cancel;
    case Jawaban::OK: break;
    }
    return QMessageBox::Ok;
}
}  // namespace

Layer& layer() { return *current(); }
void pasang(std::shared_ptr<Layer> l) { current() = l ? std::move(l) : std::make_shared<QtLayer>(); }

void QtLayer::siapkan(QMessageBox& box, const QString& teks, const QString& judul, Ikon ikon, Tombol tombol,
                     Jawaban bawaan) {
    // Messages carry stored values (a row's fields, a file name): never read them as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(teks);
    box.setWindowTitle(judul.isEmpty() ? QStringLiteral(" ") : judul);
    switch (ikon) {
    case Ikon::Informasi: box.setIcon(QMessageBox::Information); break;
    case Ikon::Peringatan: box.setIcon(QMessageBox::Warning); break;
    case Ikon::Kritis: box.setIcon(QMessageBox::Critical); break;
    case Ikon::Tanya: box.setIcon(QMessageBox::Question); break;
    case Ikon::Tidak: break;
    }
    switch (tombol) {
    case Tombol::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case Tombol::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Tombol::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Tombol::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    box.setDefaultButton(keQt(bawaan));
}

Jawaban QtLayer::tampil(QWidget* induk, const QString& teks, const QString& judul, Ikon ikon,
                        Tombol tombol, Jawaban bawaan) {
    QMessageBox box(induk);
    siapkan(box, teks, judul, ikon, tombol, bawaan);
    // exec returns the button that was clicked; Yes, No and Cancel map straight across.
    const int r = box.exec();
    switch (r) {
    case QMessageBox::Yes: return Jawaban::Yes;
    case QMessageBox::No: return Jawaban::No;
    case QMessageBox::Cancel: return Jawaban::Cancel;
    default: break;
    }
    // Escape on a Yes/No box counts as the default (No).
    if (tombol == Tombol::YesNo && r != QMessageBox::Ok) return Jawaban::No;
    return Jawaban::OK;
}

Jawaban Rekaman::tampil(QWidget*, const QString& teks, const QString& judul, Ikon ikon,
                        Tombol tombol, Jawaban bawaan) {
    // The script is used front to back, one answer per message. Once it runs out, the default is
    // given: after jawab(Yes), a first message gets Yes and a second gets its own default.
    Jawaban j = naskah.isEmpty() ? bawaan : naskah.takeFirst();
    // The record keeps both the default and the answer given, so a test can check each.
    catatan.append({teks, judul, ikon, tombol, bawaan, j});
    return j;
}

QStringList Rekaman::teks() const {
    QStringList out;
    for (const auto& c : catatan) out << c.teks;
    return out;
}

Jawaban tampil(QWidget* induk, const QString& teks, const QString& judul, Ikon ikon,
               Tombol tombol, Jawaban bawaan) {
    return layer().tampil(induk, teks, judul, ikon, tombol, bawaan);
}

bool tanyaYaTidak(QWidget* induk, const QString& teks, const QString& judul) {
    // True only on Yes. A Rekaman with an empty script answers No here.
    return tampil(induk, teks, judul, Ikon::Tanya, Tombol::YesNo, Jawaban::No) == Jawaban::Yes;
}

}  // namespace Pesan
