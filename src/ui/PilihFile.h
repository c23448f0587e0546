#pragma once
// The file-open dialog goes through this seam, so that a test answers it from a script and
// reads back what was asked; no real file dialog ever opens in a test.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace PilihFile {

class Layer {
public:
    virtual ~Layer() = default;
    // The chosen path; an empty text when the user cancelled. `folder` may be empty (the
    // dialog's own choice).
    virtual QString buka(QWidget* induk, const QString& judul, const QString& folder, const QString& filter) = 0;
};

// The real dialog (QFileDialog).
class QtLayer : public Layer {
public:
    QString buka(QWidget* induk, const QString& judul, const QString& folder, const QString& filter) override;
};

// Test double: records what each dialog asked and answers from a script, first answer first;
// an empty script answers as a cancel.
class Rekaman : public Layer {
public:
    struct Catatan {
        QString judul;
        QString folder;
        QString filter;
    };
    QString buka(QWidget* induk, const QString& judul, const QString& folder, const QString& filter) override;
    void jawab(const QString& path) { naskah.append(path); }
    QList<Catatan> catatan;
    QStringList naskah;
};

// The layer in use; QtLayer unless a test installed another (nullptr brings QtLayer back).
Layer& layer();
void pasang(std::shared_ptr<Layer> l);

inline QString buka(QWidget* induk, const QString& judul, const QString& folder, const QString& filter) {
    return layer().buka(induk, judul, folder, filter);
}

}  // namespace PilihFile
