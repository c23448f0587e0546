#pragma once
// The settings window: report header, users and their rights, database location, deletion
// and repair of tables.
#include <QWidget>

namespace Jendela {
class BacaUlang;
}
class DaftarBergaris;
class QLabel;
class TombolWarna;

class FfPengaturan : public QWidget {
    Q_OBJECT
public:
    explicit FfPengaturan(QWidget* parent = nullptr);

    // The three header labels from the shared header lines.
    void LihatHeader();
    // The users list columns, and its rows from MasterUser. A refused read keeps the rows shown;
    // false then, with the database's cause in *galat.
    void JudulKolom();
    bool IsiLV1(QString* galat = nullptr);

    // The buttons' actions; each checks the settings right itself.
    void ubahHeader();   // CmdHeaderUbah
    void tambahUser();   // CmdUserTambah
    void ubahUser();     // CmdUserUbah, double click on LV1
    void hapusUser();    // CmdUserHapus
    void lokasiDatabase();  // CmdLD
    void hapusData();    // CmdHapusData
    void repairTable();  // CmdRepairTable
    void tutup();        // CmdKeluar

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QLabel* buatJudul();
    void tataJudul(QLabel* TxtJudul);
    void buatFrameHeader();
    void buatFrameUser();
    void buatFrameLokasi();
    void buatFrameHapus();
    // After a user was added or changed: the list is read again, or the user is told once why not.
    void setelahUserTersimpan();

    QLabel* TxtHeader01;
    QLabel* TxtHeader02;
    QLabel* TxtHeader03;
    DaftarBergaris* LV1;
    QLabel* TxtLD;
    TombolWarna* CmdKeluar = nullptr;
    Jendela::BacaUlang* usersUlang_ = nullptr;
};

// Registers the ribbon's settings group and its "pengaturan" button.
void daftarModulAdmin();
