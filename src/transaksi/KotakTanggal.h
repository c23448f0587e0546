#pragma once
// A date box of the input windows that may also be empty: a bill not yet paid has no paid
// date, and a stored row without a date shows none rather than a made-up one. Empty is the
// picker's lowest date, shown as a blank.
#include "platform/PemilihTanggal.h"

#include <QString>

class KotakTanggal : public PemilihTanggal {
    Q_OBJECT
public:
    // bolehKosong: the user may empty the box again (Delete); otherwise only a stored row
    // without a date leaves it empty.
    explicit KotakTanggal(bool bolehKosong, QWidget* parent = nullptr);

    bool bolehKosong() const { return bolehKosong_; }
    bool kosong() const { return date() <= minimumDate(); }
    void kosongkan() { setDate(minimumDate()); }

    // Fills the box from a stored text ("yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd"); an empty or
    // unreadable text leaves the box empty.
    void isiSimpanan(const QString& simpan);
    // What a save stores: while the date is the one it was filled with, exactly the text it was
    // filled with (its time of day kept); otherwise the date at midnight; empty when empty.
    QString teksSimpan() const;
    // The date as shown ("dd-MMM-yyyy"); empty when empty.
    QString teksTampil() const;

    void stepBy(int langkah) override;

protected:
    // Tab goes to the next box, not through the day, month and year of this one.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool bolehKosong_;
    bool adaAsli_ = false;
    QString asli_;
    QDate tanggalAsli_;
};
