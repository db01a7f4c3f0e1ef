/*
 * Two stacked buttons step one integer held between a minimum and a maximum. Every click,
 * including the repeats sent while a button is held down, goes through mHit, which steps first and
 * calls the handler second, so the handler already reads the new value.
 */
#include "kit/little_arrows.h"

#include <algorithm>

#include <QToolButton>
#include <QVBoxLayout>

NLittleArrows::NLittleArrows(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = new QToolButton(this);
    m_up->setObjectName(QStringLiteral("up"));
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setObjectName(QStringLiteral("down"));
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {m_up, m_down}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        button->setFixedWidth(18);
        layout->addWidget(button);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { mHit(kPartUp); });
    connect(m_down, &QToolButton::clicked, this, [this] { mHit(kPartDown); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void NLittleArrows::SetRange(qint64 minimum, qint64 maximum) {
    m_minimum = minimum;
    // A maximum below the minimum is raised to it, so 5 and 3 give the range 5 to 5. std::clamp is
    // undefined for reversed bounds.
    m_maximum = std::max(minimum, maximum);
    m_value = std::clamp(m_value, m_minimum, m_maximum);
}

void NLittleArrows::SetValue(qint64 value) { m_value = std::clamp(value, m_minimum, m_maximum); }

QSize NLittleArrows::sizeHint() const { return QSize(18, 26); }

void NLittleArrows::mHit(ePart part) {
    if (part == kPartUp && m_value < m_maximum) ++m_value;
    if (part == kPartDown && m_value > m_minimum) --m_value;
    // Called even when the value sat at an end and did not move.
    if (m_handler) m_handler(part);
}
