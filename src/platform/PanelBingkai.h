#pragma once
// A framed panel: a background colour inside a border drawn as a gradient between two colours.
#include <QColor>
#include <QFrame>

class PanelBingkai : public QFrame {
    Q_OBJECT
public:
    explicit PanelBingkai(QWidget* parent = nullptr);

    void setWarna(const QColor& dari, const QColor& ke, const QColor& latar);
    QColor warnaDari() const { return m_dari; }
    QColor warnaKe() const { return m_ke; }
    QColor warnaLatar() const { return m_latar; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor m_dari, m_ke, m_latar;
};
