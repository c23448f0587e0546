/*
 * Fixes the date edit to US English on both the field and its calendar popup, and starts it at
 * today.
 */
#include "platform/PemilihTanggal.h"

#include <QCalendarWidget>
#include <QLocale>

PemilihTanggal::PemilihTanggal(QWidget* parent) : QDateEdit(parent) {
    const QLocale inggris(QLocale::English, QLocale::UnitedStates);
    setLocale(inggris);
    setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    setCalendarPopup(true);
    if (calendarWidget()) calendarWidget()->setLocale(inggris);
    setDate(QDate::currentDate());
}
