#pragma once
// The seam between a transaction list window and its module's input window: the list opens
// the input window through its descriptor and refills when the input window says it saved.
#include <QDialog>
#include <QString>
#include <functional>

namespace Transaksi {

class JendelaInput : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

signals:
    // After a write succeeded: a new row or a change, by the key the row is stored under.
    void disimpan(const QString& kunci);
};

// Makes the module's input window owned by pemilik: for a new entry when kunciLama is empty,
// otherwise to change the stored row with that key. Null when the row cannot be opened (the
// maker has told the user why).
using PembuatInput = std::function<JendelaInput*(QWidget* pemilik, const QString& kunciLama)>;

}  // namespace Transaksi
