/*
 * Builds two framed Qt panels, one a text above a row of command buttons, the other a progress bar
 * above a single button. Clicks go out through callbacks handed over at construction, and neither
 * panel hides or closes itself. The widgets are children of their panel, so the stored raw
 * pointers need no delete. The bar's value advances only through StepProgressBar, called from
 * outside.
 */
#include "orvell/table/deal_panels.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>


CDealPanel::CDealPanel(QString const& objectName, QString const& text, std::vector<sButton> const& buttons,
                       std::function<void(tFourCharCode)> onButton, QWidget* parent)
    : QFrame(parent) {
    setObjectName(objectName);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel(text, this);
    m_text->setObjectName(objectName + QStringLiteral("Text"));
    m_text->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_text);
    auto* row = new QHBoxLayout;
    for (sButton const& b : buttons) {
        auto* button = new QPushButton(b.title, this);
        button->setObjectName(QString::fromLatin1(FourCharCodeText(b.command).c_str()));
        tFourCharCode const command = b.command;
        // The command and the callback are captured by copy because a click comes after the
        // constructor's arguments may be gone. With the panel as context, the connection ends when
        // it is destroyed.
        QObject::connect(button, &QPushButton::clicked, this, [command, onButton] {
            if (onButton) onButton(command);
        });
        row->addWidget(button);
        m_buttons.emplace_back(b.command, button);
    }
    layout->addLayout(row);
    adjustSize();
}

QString CDealPanel::GetText() const { return m_text->text(); }

QPushButton* CDealPanel::GetButton(tFourCharCode command) const {
    // The search runs in construction order, so of two buttons with the same command the first is
    // returned.
    for (auto const& [code, button] : m_buttons) {
        if (code == command) return button;
    }
    return nullptr;
}

int CPlayNowPanel::uProgressMaximum(sPlayingLevel const& levels) {
    return levels.mGetAllSame() ? 6 * std::max(1, static_cast<int>(levels.m_biddingLevel)) : 0;
}

CPlayNowPanel::CPlayNowPanel(QString const& buttonTitle, std::function<void()> onNow, QWidget* parent,
                             sPlayingLevel const& levels)
    : QFrame(parent) {
    int slowest = std::max(levels.m_biddingLevel, levels.m_openingLeadLevel);
    for (int level : levels.m_aTrickLevels) slowest = std::max(slowest, level);
    // The floor of 1 keeps this length above zero: bid 2, lead 4 and tricks up to 3 give 24, all
    // zeros give 6.
    m_slowestLength = 6 * std::max(1, slowest);
    setObjectName(QStringLiteral("PlayNowPanel"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("Prog"));
    // An unknown length (0) shows a busy bar.
    m_progress->setRange(0, uProgressMaximum(levels));
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_button = new QPushButton(buttonTitle, this);
    m_button->setObjectName(QStringLiteral("Now!"));
    QObject::connect(m_button, &QPushButton::clicked, this, [onNow = std::move(onNow)] {
        if (onNow) onNow();
    });
    layout->addWidget(m_progress);
    layout->addWidget(m_button);
    adjustSize();
}

void CPlayNowPanel::StepProgressBar() {
    if (m_progress->maximum() == 0) m_progress->setRange(0, m_slowestLength);
    // A reset Qt bar holds a value below its minimum; lifting it to 0 first makes the first step
    // show 1. A full bar stays full.
    m_progress->setValue(std::min(m_progress->maximum(), std::max(0, m_progress->value()) + 1));
}

int CPlayNowPanel::GetProgress() const { return m_progress->value(); }
int CPlayNowPanel::GetMaximum() const { return m_progress->maximum(); }
