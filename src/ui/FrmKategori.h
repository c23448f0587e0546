#pragma once
// The lookup-list window (AaKelasKategori, AaSiswaKategori, ...): keeps one one-column table,
// named by the window's title. It is owned by the input dialog that opened it, which stays
// usable. The opener makes the table before the window lists it.
#include "ui/Kategori.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class DaftarBergaris;
namespace Jendela {
class BacaUlang;
}
class QLineEdit;
class TombolWarna;

class FrmKategori : public QDialog {
    Q_OBJECT
public:
    FrmKategori(const QString& namaObjek, const QString& tabel, QWidget* parent);

    // Opens the lookup list of `tabel` for an input dialog, making the table first so that the
    // first listing shows what is stored: the dialog's open window (held in `jendela`) turns to
    // the table, or a new one named namaObjek is made, owned by the dialog, which stays usable.
    // When the table cannot be read (another copy holds the file past the busy time) or made (the
    // file held by another copy's save, read-only, the disk full) the user is told once why, no
    // window shows another table's values or an empty list, and the result is false.
    static bool buka(QPointer<FrmKategori>& jendela, const QString& namaObjek, const QString& tabel,
                     QWidget* dialog);

    QString tabel() const { return tabel_; }

public slots:
    // Lists the table again; false, with the database's cause in *galat, when it could not be
    // read (the file held), and the rows shown stay.
    bool IsiLV1(QString* galat = nullptr);
    // "+" or Enter: adds the typed value, trimmed. Once stored it shows in the list, even when
    // the list cannot be read again (the user is then told so, and the list is read again on its
    // own once the file is free).
    void tambah();
    // "-": asks, then deletes the selected value (one row), only while that row still holds the
    // value exactly as it was read (its kind, its case); a row gone or changed meanwhile is told,
    // and the list is read again.
    void hapus();

protected:
    void changeEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void tampilkan(const QList<Kategori::Nilai>& isi);
    QString tabel_;
    DaftarBergaris* lv_;
    QLineEdit* txtKode_;
    QList<Kategori::Nilai> isi_;  // the rows shown, as read
    Jendela::BacaUlang* bacaUlang_;  // the list read again once a read was refused
};
