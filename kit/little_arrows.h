// Little arrows: a pair of small up and down buttons that step a value
// within a range, or simply report which part was hit. A hit calls the
// handler with the part (up or down) after the value has been stepped.
#pragma once

#include <functional>

#include <QWidget>

class QToolButton;

class NLittleArrows : public QWidget {
public:
    enum ePart : int { kPartUp = 1, kPartDown = 2 };

    explicit NLittleArrows(QWidget* parent = nullptr);

    // The value stays within the range; a hit at an end leaves it there.
    void SetRange(qint64 minimum, qint64 maximum);
    void SetValue(qint64 value);
    qint64 GetValue() const { return m_value; }
    qint64 GetMinimum() const { return m_minimum; }
    qint64 GetMaximum() const { return m_maximum; }

    void SetHitHandler(std::function<void(ePart)> handler) { m_handler = std::move(handler); }
    QToolButton* GetUpButton() const { return m_up; }
    QToolButton* GetDownButton() const { return m_down; }

    QSize sizeHint() const override;

private:
    void mHit(ePart part);

    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    qint64 m_minimum = 0;
    qint64 m_maximum = 100;
    qint64 m_value = 0;
    std::function<void(ePart)> m_handler;
};
