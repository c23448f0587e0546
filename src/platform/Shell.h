#pragma once
// Opening files and starting programs, never through a shell command line.
#include <QString>
#include <QStringList>
#include <memory>

namespace Shell {

class Layer {
public:
    virtual ~Layer() = default;
    // Opens a file with the program associated with its type; false when nothing opened.
    virtual bool bukaFile(const QString& path) = 0;
    // Starts a program by its bare name (searched in the program folder, then PATH),
    // without a shell and without waiting; false when it could not be started.
    virtual bool jalankan(const QString& program, const QStringList& args = {}) = 0;
    // Starts a new instance of this program; the caller ends the current one.
    virtual bool mulaiUlang() = 0;
    // Ends this program at once, without any window's close handling.
    virtual void akhiri() = 0;
};

class QtLayer : public Layer {
public:
    bool bukaFile(const QString& path) override;
    bool jalankan(const QString& program, const QStringList& args = {}) override;
    bool mulaiUlang() override;
    void akhiri() override;
};

// Test double: records what was asked, starts nothing.
class Rekaman : public Layer {
public:
    bool bukaFile(const QString& path) override {
        dibuka << path;
        return bisaBuka;
    }
    bool jalankan(const QString& program, const QStringList& = {}) override {
        dijalankan << program;
        return true;
    }
    bool mulaiUlang() override { ++ulang; return true; }
    void akhiri() override { ++berakhir; }
    bool bisaBuka = true;  // false: as on a computer with no program for the file's type
    QStringList dibuka;
    QStringList dijalankan;
    int ulang = 0;
    int berakhir = 0;
};

Layer& layer();
void pasang(std::shared_ptr<Layer> l);

}  // namespace Shell
