#pragma once
// The date picker of the entry and list windows: "dd-MMM-yyyy" with English month names
// whatever the system locale, and a calendar popup.
#include <QDate>
#include <QDateEdit>

class PemilihTanggal : public QDateEdit {
    Q_OBJECT
public:
    explicit PemilihTanggal(QWidget* parent = nullptr);

    QDate tanggal() const { return date(); }
    void setTanggal(QDate d) { setDate(d); }
};
