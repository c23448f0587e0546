#pragma once
// A read a window could not make because another copy held the database file, tried again on
// its own: every few seconds and whenever the window comes to the front, until it goes through.
// Each try is a single one (Db::TungguBaca::Cara::Sekali): a file still held refuses it at once
// and nothing is said, so the window is never held a busy time by a try the user did not ask
// for. No try runs inside another wait for the file.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QTimer;
class QWidget;

namespace Jendela {

class BacaUlang : public QObject {
public:
    // baca reads and shows what it read; it returns false when the read was refused. Owned by
    // jendela; nothing runs until ditolak() or mulai().
    BacaUlang(QWidget* jendela, std::function<bool()> baca);

    // The read was refused: once the window stands (never from inside its making, nor inside a
    // wait) it is tried once more and, still refused, the user is told pesan and the read is
    // tried again until it goes through. Told once: while the tries run, a refusal says nothing.
    void ditolak(const QString& pesan);
    // Tries again without a word (the user has been told another way).
    void mulai();
    // Reads now, waiting for a held file as any read does (inside an action already refused, not
    // at all); refused, it is tried again without a word (after an action of the user's that has
    // told its own outcome).
    void sekarang();
    // After a save that was stored, in the action that saved: reads now. Refused, the user is told
    // once in that action (apa: what is stored and what cannot be shown yet, then the cause) and
    // the read is tried again on its own until the window shows what is stored.
    void setelahSimpan(const QString& apa);
    bool berjalan() const;
    // One try now; true when it went through (and the tries then stop).
    bool coba();

    // How long between two tries.
    static constexpr int kSelangMs = 2000;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void berhenti();

    QWidget* jendela_;
    std::function<bool()> baca_;
    QTimer* detak_;
    bool akanDiberitahu_ = false;
    QPointer<QWidget> diawasi_;  // the window whose activation brings a try
};

}  // namespace Jendela
