#pragma once
// Empties whole business tables, one button per table with its row count.
#include <QDialog>
#include <QHash>

namespace Jendela {
class BacaUlang;
}
class QTimer;
class TombolWarna;

class FfDbHapus : public QDialog {
    Q_OBJECT
public:
    explicit FfDbHapus(QWidget* parent = nullptr);

    // Puts each table's current row count into its button's caption. Counts that could not be
    // read (the file held) leave the captions as they stood and are read again on their own;
    // false then, with the database's cause in *galat.
    bool HitungJumlah(QString* galat = nullptr);
    // Asks, empties the table in one transaction and reports the outcome.
    void HAPUSDATAMASSAL(const QString& tabel);

private:

    QHash<QString, TombolWarna*> tombol_;  // table -> its button
    QTimer* TimerHitung;
    Jendela::BacaUlang* hitungUlang_;
};
