#pragma once
// Message boxes go through this layer so that tests can answer them from a script
// and read back every text that was shown; no real dialog ever blocks a test.
#include <QString>
#include <QStringList>
#include <QList>
#include <memory>

class QMessageBox;
class QWidget;

namespace Pesan {

enum class Ikon { Tidak, Informasi, Peringatan, Kritis, Tanya };
enum class Tombol { OK, YesNo, OKCancel, YesNoCancel };
enum class Jawaban { OK, Yes, No, Cancel };

struct Catatan {
    QString teks;
    QString judul;
    Ikon ikon;
    Tombol tombol;
    Jawaban bawaan;
    Jawaban jawaban;
};

class Layer {
public:
    virtual ~Layer() = default;
    virtual Jawaban tampil(QWidget* induk, const QString& teks, const QString& judul,
                           Ikon ikon, Tombol tombol, Jawaban bawaan) = 0;
};

// Real message boxes (QMessageBox).
class QtLayer : public Layer {
public:
    Jawaban tampil(QWidget* induk, const QString& teks, const QString& judul, Ikon ikon,
                   Tombol tombol, Jawaban bawaan) override;
    // Sets up the box as tampil shows it (text as plain text, title, icon, buttons, default).
    static void siapkan(QMessageBox& box, const QString& teks, const QString& judul, Ikon ikon, Tombol tombol,
                        Jawaban bawaan);
};

// Test double: records each message and answers from a script; an empty script answers
// with the default button.
class Rekaman : public Layer {
public:
    Jawaban tampil(QWidget* induk, const QString& teks, const QString& judul, Ikon ikon,
                   Tombol tombol, Jawaban bawaan) override;
    void jawab(Jawaban j) { naskah.append(j); }
    QList<Catatan> catatan;
    QList<Jawaban> naskah;
    QStringList teks() const;
    QString terakhir() const { return catatan.isEmpty() ? QString() : catatan.last().teks; }
};

// The layer in use; QtLayer unless a test installed another.
Layer& layer();
void pasang(std::shared_ptr<Layer> l);

// Shorthands used by the windows.
Jawaban tampil(QWidget* induk, const QString& teks, const QString& judul = QString(),
               Ikon ikon = Ikon::Tidak, Tombol tombol = Tombol::OK,
               Jawaban bawaan = Jawaban::OK);
inline void info(QWidget* induk, const QString& teks, const QString& judul = QString()) {
    tampil(induk, teks, judul, Ikon::Informasi);
}
inline void peringatan(QWidget* induk, const QString& teks, const QString& judul = QString()) {
    tampil(induk, teks, judul, Ikon::Peringatan);
}
inline void galat(QWidget* induk, const QString& teks, const QString& judul = QString()) {
    tampil(induk, teks, judul, Ikon::Kritis);
}
// Yes/No question with No as the default answer; true on Yes.
bool tanyaYaTidak(QWidget* induk, const QString& teks, const QString& judul);

}  // namespace Pesan
