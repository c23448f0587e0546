#pragma once
// A read a window could not make because another copy held the database file, tried again on
// its own: every few seconds and whenever the window comes to the front, until it goes through.
// Each try is a single one (Db::TungguBaca::Cara::Sekali): a file still held refuses it at once
// and nothing is said, so the window is never held a busy time by a try the user did not ask
// for. Only a hold ends by itself: a try refused for any other cause (the file moved away,
// damaged, no permission) would be refused the same way every time, so the tries end there and
// the cause is told once; the window coming to the front tries again. No try runs inside another
// wait for the file.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QTimer;
class QWidget;

namespace Jendela {

class BacaUlang : public QObject {
public:
    // baca reads and shows what it read; refused, it returns false with the database's cause in
    // *galat. Owned by jendela; nothing runs until ditolak() or mulai().
    BacaUlang(QWidget* jendela, std::function<bool(QString* galat)> baca);

    // The read was refused: once the window stands (never from inside its making, nor inside a
    // wait) it is tried once more and, still refused, the user is told apa (what cannot be shown
    // and why that is not all) with the cause of that try. Told once: while the tries run for a
    // held file, a refusal says nothing; a try refused for another cause ends them and tells apa
    // again with that cause, unless it is the cause told last.
    void ditolak(const QString& apa);
    // Tries again without a word: the user is told another way, which tells a lasting cause too.
    void mulai();
    // Reads now, waiting for a held file as any read does (inside an action already refused, not
    // at all); refused, it is tried again (after an action of the user's that has told its own
    // outcome): a held file without a word, another cause told as the tries tell it.
    void sekarang();
    // After a save that was stored, in the action that saved: reads now. Refused, the user is told
    // once in that action (apa: what is stored and what cannot be shown yet, then the cause) and
    // the read is tried again as after ditolak() until the window shows what is stored.
    void setelahSimpan(const QString& apa);
    // Whether the read has still to go through: tried again on its own, or, ended by a lasting
    // cause, at the window's next coming to the front.
    bool berjalan() const;
    // One try now; true when it went through (and the tries then stop). Refused, the tries go on
    // for a held file and end for any other cause, as above.
    bool coba();

    // How long between two tries.
    static constexpr int kSelangMs = 2000;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool cobaSekali(QString* galat);
    void setelahDitolak(const QString& galat, bool beritahu);
    void awasi();
    void berhenti();

    QWidget* jendela_;
    std::function<bool(QString*)> baca_;
    QTimer* detak_;
    bool akanDiberitahu_ = false;
    bool terhenti_ = false;     // ended by a lasting cause; the next activation tries again
    QString apa_;               // the window's words for the refusal, told with each new cause
    QString sebabDiberitahu_;   // the cause told last, as the user read it
    QPointer<QWidget> diawasi_;  // the window whose activation brings a try
};

}  // namespace Jendela
