#pragma once
// Empties whole business tables, one button per table with its row count.
#include <QDialog>
#include <QHash>

class QTimer;
class TombolWarna;

class FfDbHapus : public QDialog {
    Q_OBJECT
public:
    explicit FfDbHapus(QWidget* parent = nullptr);

    // Puts each table's current row count into its button's caption.
    void HitungJumlah();
    // Asks, empties the table in one transaction and reports the outcome.
    void HAPUSDATAMASSAL(const QString& tabel);

private:
    QHash<QString, TombolWarna*> tombol_;  // table -> its button
    QTimer* TimerHitung;
};
