#pragma once
// The receipt printer. A receipt is a sequence of text items, each placed at a tab column
// (a column is as wide as an average character of the current font; column 1 is the left
// margin). An item goes to its column on the current line, or to its column on the next
// line when the print position already lies beyond that column; the line stays open after
// it. So an item at column 1 starts a new line once anything stands on the line, and an
// empty item at column 1 makes no blank line of its own. Font name, size, bold and underline
// stay as set, across documents too, until changed.
//
// The printer records every operation as a text line. An ended document goes to the output
// layer under what it prints (a receipt: its kind, the table of its entry, and the entry's
// number): the default printer, or, with no printer installed, a PDF file of its own in
// struk/ in the program folder, named after the kind and the number, that is then opened in
// the viewer; the caller learns which (Hasil), so it can tell the user where a receipt went.
// Tests install `Rekaman` and read the documents.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QPagedPaintDevice;

namespace Cetak {

// One print item with the font it was printed in.
struct Item {
    QString font;
    double ukuran = 10;
    bool tebal = false;
    bool garisBawah = false;
    int kolom = 1;
    QString teks;
};
using Dokumen = QList<Item>;

// What became of an ended document.
struct Hasil {
    enum class Status {
        Dicetak,          // the printer took it (or there was nothing to print)
        Pdf,              // no printer: written as a PDF file and opened in the viewer
        PdfTidakTerbuka,  // no printer: written as a PDF file, but no program opened it
        Gagal,            // neither printed nor written
    };
    Status status = Status::Dicetak;
    QString path;   // the PDF file, when it went to one
    QString galat;  // why it failed

    bool ok() const { return status != Status::Gagal; }
    explicit operator bool() const { return ok(); }
};

// Where an ended document goes; `jenis` and `nomor` are what it prints (a receipt: the table
// of its entry, one word, and the entry's number).
class Layer {
public:
    virtual ~Layer() = default;
    virtual Hasil kirim(const Dokumen& dok, const QString& jenis, const QString& nomor) = 0;
};

// The default printer; without one, the entry's own PDF file (see pathPdfEntri), opened through
// the shell layer. Printing the same entry again replaces its own file, and no other.
class QtLayer : public Layer {
public:
    Hasil kirim(const Dokumen& dok, const QString& jenis, const QString& nomor) override;
};

// Test double: keeps every document and the entry it was sent for, prints nothing.
class Rekaman : public Layer {
public:
    Hasil kirim(const Dokumen& dok, const QString& jenis, const QString& nomor) override {
        dokumen.append(dok);
        jenisDokumen.append(jenis);
        namaDokumen.append(nomor);
        return {};
    }
    QList<Dokumen> dokumen;
    QStringList jenisDokumen;  // dokumen[i] was sent for the entry numbered namaDokumen[i]
    QStringList namaDokumen;   // of the kind jenisDokumen[i]
};

Layer& layer();
void pasang(std::shared_ptr<Layer> l);

// Paints a document page by page onto a printer or a PDF writer.
bool gambar(const Dokumen& dok, QPagedPaintDevice* perangkat);
// Writes a document as a PDF file (atomically) with the title `judul`; false with a reason on
// failure.
bool tulisPdf(const Dokumen& dok, const QString& path, const QString& judul, QString* galat = nullptr);
// The document's lines as text under the same line rule, one character per column.
QStringList barisTeks(const Dokumen& dok);

// A file name (without extension) made of a document's name, which comes from outside (an
// entry's number with the prefix from the settings), so that it can never point anywhere but
// one file in one folder, on Windows as on Linux: / \ : * ? " < > | and control characters
// become "_", leading dots and spaces go, a run of dots becomes one dot, trailing dots and
// spaces go, a device name of Windows (CON, NUL, COM1, ...) gets a "_" in front, and it is cut
// to fit a file name. Nothing left: "Struk".
QString namaFileAman(const QString& nama);
// The folder of the PDF receipts: <program folder>/struk.
QString folderPdf();
// The title of an entry's PDF receipt, "<jenis> <nomor>". It marks the file as that entry's:
// two entries never share a title, while their safe file names may be equal.
QString judulPdf(const QString& jenis, const QString& nomor);
// The PDF file names an entry's receipt may take: <program folder>/struk/<kind>-<number>.pdf,
// each made a safe name, and for the second and later names (ke > 1) <kind>-<number>-<ke>.pdf.
QString pathPdf(const QString& jenis, const QString& nomor, int ke = 1);
// Whether the file at `path` is a PDF written under the title `judul` (see judulPdf).
bool pdfBerjudul(const QString& path, const QString& judul);
// The file an entry's PDF receipt goes to: the first of its names (pathPdf, ke = 1, 2, ...)
// that holds that entry's own receipt or under which nothing lies yet. A name taken by anything
// else (another entry whose number has the same safe name, a file of another kind, a folder)
// is passed over, so a receipt never replaces another document. Empty when no name is left.
QString pathPdfEntri(const QString& jenis, const QString& nomor);

class Printer {
public:
    void setNamaFont(const QString& nama);
    QString namaFont() const { return m_font; }
    // A size the printer cannot use (not above 0, or absurdly large) is refused and the
    // size stays as it was.
    bool setUkuranFont(double pt);
    double ukuranFont() const { return m_ukuran; }
    void setTebal(bool ya);
    bool tebal() const { return m_tebal; }
    void setGarisBawah(bool ya);
    bool garisBawah() const { return m_garisBawah; }

    void item(int kolomTab, const QString& teks);
    // Ends the document and hands it to the output layer for the entry it prints (a receipt:
    // `jenis`, the table of the entry, and `nomor`, its number; together they name its PDF
    // file), telling where it went. Without any item there is no document, and nothing is sent.
    Hasil akhirDokumen(const QString& jenis, const QString& nomor);

    // Every operation so far, one line each: "font Arial", "ukuran 7", "ukuran 0 ditolak",
    // "tebal 1", "garisbawah 0", "item 20 :", "akhir".
    const QStringList& catatan() const { return m_catatan; }
    // The items of the document still open.
    const Dokumen& dokumen() const { return m_dok; }
    // Back to the start state (font Arial 10, plain), without record or open document.
    void reset();

private:
    QString m_font = QStringLiteral("Arial");
    double m_ukuran = 10;
    bool m_tebal = false;
    bool m_garisBawah = false;
    Dokumen m_dok;
    QStringList m_catatan;
};

// The program's one printer.
Printer& printer();

}  // namespace Cetak
