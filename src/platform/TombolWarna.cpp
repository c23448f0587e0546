/*
 * Builds the button's whole look from one "up" colour: each setter stores its colour and rebuilds
 * the style sheet, whose border, hover, pressed, focus and disabled shades are all derived from
 * that colour. The caption uses the colour set for it, or else black or white chosen from the
 * face's lightness. The key handler turns a plain Enter into a click where QPushButton would
 * ignore it.
 */
#include "platform/TombolWarna.h"

#include "platform/Lingkungan.h"

#include <QKeyEvent>

TombolWarna::TombolWarna(QWidget* parent) : TombolWarna(QString(), parent) {}

TombolWarna::TombolWarna(const QString& teks, QWidget* parent) : QPushButton(teks, parent) {
    // The starting colour comes from the environment. If it is invalid, setWarnaAtas ignores it,
    // so m_warna stays invalid and no style sheet is set.
    setWarnaAtas(Platform::lingkungan().warna1);
}

void TombolWarna::setWarnaAtas(const QColor& warna) {
    // An invalid colour leaves both the stored colour and the current style sheet unchanged.
    if (!warna.isValid()) return;
    m_warna = warna;
    terapkanGaya();
}

void TombolWarna::setWarnaTeks(const QColor& warna) {
    m_warnaTeks = warna;
    terapkanGaya();
}

QColor TombolWarna::warnaTeks() const {
    if (m_warnaTeks.isValid()) return m_warnaTeks;
    // Text stays readable on dark and light colours alike.
    return m_warna.lightness() < 110 ? QColor(Qt::white) : QColor(Qt::black);
}

void TombolWarna::terapkanGaya() {
    const QColor warna = m_warna;
    const QColor teks = warnaTeks();
    setStyleSheet(QStringLiteral(
                      "QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
                      " border-radius: 3px; padding: 2px 8px; }"
                      "QPushButton:hover { background-color: %4; }"
                      "QPushButton:pressed { background-color: %3; }"
                      "QPushButton:focus { border: 1px solid %5; }"
                      "QPushButton:disabled { background-color: %6; color: #808080; }")
                      .arg(warna.name(), teks.name(), warna.darker(130).name(), warna.lighter(112).name(),
                           warna.darker(200).name(), warna.lighter(125).name()));
}

void TombolWarna::keyPressEvent(QKeyEvent* e) {
    // QPushButton takes Enter only as a dialog's default or auto-default button.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Only an unmodified Enter counts here (the keypad flag is allowed), and only on a button that
    // is neither default nor auto-default. Every other key goes to QPushButton.
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !autoDefault() && !isDefault()) {
        // An auto-repeated Enter is accepted without clicking, so holding the key down clicks
        // once.
        if (!e->isAutoRepeat()) click();
        e->accept();
        return;
    }
    QPushButton::keyPressEvent(e);
}
