#pragma once
// Another copy of the program that holds the database file for a while from a thread of its
// own: it lets go on time even when the window's thread stands still inside SQLite, so a test
// can measure how long the window stood still rather than wait for the program to give up.
#include <QString>
#include <QThread>
#include <atomic>

class KunciLatar : public QThread {
public:
    // Holds an exclusive lock on the file at path for lama ms once started; with tulis, only the
    // write lock (another copy in the middle of a save: readers go on, writers wait).
    KunciLatar(const QString& path, int lama, bool tulis = false);
    ~KunciLatar() override;

    // True from the moment the lock is held; the test starts its action after it.
    bool memegang() const { return memegang_; }
    // True once the lock has been given back (or could not be taken).
    bool selesai() const { return selesai_; }
    // Empty unless the lock could not be taken or given back.
    QString galat() const;

protected:
    void run() override;

private:
    QString path_;
    int lama_;
    bool tulis_;
    std::atomic<bool> memegang_{false};
    std::atomic<bool> selesai_{false};
    QString galat_;  // written by the thread before selesai_
};
