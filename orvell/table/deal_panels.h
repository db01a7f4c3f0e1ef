// The small panels of a deal's road shown over the table: the auction-over
// panel (the contract and who plays it, with the way into the play) and the
// deal-complete window (the result and the score, with the way to the next
// deal). Each is a text and a row of buttons; a button hands its command
// to the game window.
#pragma once

#include <functional>

#include <QFrame>
#include <QString>
#include <vector>

#include "engine/profiles/pair_profile.h"
#include "kit/four_char_code.h"

class QLabel;
class QPushButton;

class CDealPanel : public QFrame {
public:
    struct sButton {
        QString title;
        tFourCharCode command;
    };
    CDealPanel(QString const& objectName, QString const& text, std::vector<sButton> const& buttons,
               std::function<void(tFourCharCode)> onButton, QWidget* parent);

    QString GetText() const;
    // The button of a command, or null.
    QPushButton* GetButton(tFourCharCode command) const;

private:
    QLabel* m_text = nullptr;
    std::vector<std::pair<tFourCharCode, QPushButton*>> m_buttons;
};

class QProgressBar;

// The play-now panel: shown while the computer has been thinking for a
// while, with a progress bar and a button that makes it decide at once.
class CPlayNowPanel : public QFrame {
public:
    // levels: those of the partnership that thinks; they give the bar's length.
    CPlayNowPanel(QString const& buttonTitle, std::function<void()> onNow, QWidget* parent,
                  sPlayingLevel const& levels = sPlayingLevel());
    // One step further. A bar whose length was not known (the levels differ)
    // takes that of the partnership's slowest level at its first step.
    void StepProgressBar();
    QPushButton* GetButton() const { return m_button; }
    int GetProgress() const;
    int GetMaximum() const;
    // The bar's length for a partnership's levels: 6 steps a level (6 at
    // level 0) when the bid, the lead and every trick have the same level,
    // else 0 (not known).
    static int uProgressMaximum(sPlayingLevel const& levels);

private:
    QProgressBar* m_progress = nullptr;
    QPushButton* m_button = nullptr;
    int m_slowestLength = 6;
};
