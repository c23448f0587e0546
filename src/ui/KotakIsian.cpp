#include "ui/KotakIsian.h"

#include "ui/KontrolDaftar.h"
#include "ui/Ukuran.h"

#include "core/GalatDb.h"
#include "core/TungguDb.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace Jendela {

namespace {
// Set on a box that has told the user its values could not be read.
constexpr char kTakTerbaca[] = "nilaiTakTerbaca";
}  // namespace

QComboBox* comboIsian(const QString& nama, const QFont& f, QWidget* induk) {
    auto* c = new QComboBox(induk);
    c->setObjectName(nama);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setMaxLength(250);
    c->setFont(f);
    c->setEditText(QString());
    return c;
}

void isiUlangCombo(QComboBox* c, const QString& tabel, std::function<QStringList(bool* ok, QString* galat)> baca) {
    Db::setelahMenunggu([c = QPointer<QComboBox>(c), tabel, baca = std::move(baca)] {
        if (!c || !c->isVisible()) return;
        bool ok = false;
        QString galat;
        const QStringList item = baca(&ok, &galat);
        if (!ok) {
            // A lookup list nobody has opened yet has no table: nothing is stored, nothing to say.
            // Entering the box again (the focus back from the message, too) reads again, but says
            // nothing more until a read has gone through.
            if (!Db::tabelTidakAda(galat) && c->count() == 0 && !c->property(kTakTerbaca).toBool()) {
                c->setProperty(kTakTerbaca, true);
                dataTidakTerbaca(c->window(), tabel, galat);
            }
            return;
        }
        c->setProperty(kTakTerbaca, false);
        const QString tetap = c->currentText();
        c->clear();
        c->addItems(item);
        c->setEditText(tetap);
    });
}

QLabel* labelUang(const QString& nama, QWidget* kotak, int lebarMin,
                  const std::function<QString(const QString&)>& teks, QWidget* induk) {
    auto* uang = new QLabel(QStringLiteral(" "), induk);
    uang->setObjectName(nama);
    uang->setTextFormat(Qt::PlainText);
    uang->setFont(huruf(QStringLiteral("Verdana"), 12));
    uang->setAutoFillBackground(true);
    uang->setMinimumWidth(lebarMin);
    QPalette p = uang->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 192));
    p.setColor(QPalette::WindowText, QColor(Qt::black));
    uang->setPalette(p);
    auto tampil = [uang, teks](const QString& t) { uang->setText(teks(t)); };
    if (auto* c = qobject_cast<QComboBox*>(kotak)) QObject::connect(c, &QComboBox::editTextChanged, uang, tampil);
    else if (auto* e = qobject_cast<QLineEdit*>(kotak)) QObject::connect(e, &QLineEdit::textChanged, uang, tampil);
    return uang;
}

}  // namespace Jendela
