// The text beside the card table: the deal numbers, dealer and
// vulnerability, the contract with the tricks taken and the table's
// rotation, and optionally what the computer is thinking; with the runs of
// it that are coloured (red suit symbols, grey dropped candidates).
#pragma once

#include <vector>

#include <QColor>
#include <QString>

#include "engine/model/thread_communicator.h"
#include "engine/model/vector_of_digits.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/seats.h"

// A colour for the characters start .. end - 1 of the text.
struct ColorRun {
    QColor color;
    int start = 0;
    int end = 0;
    friend bool operator==(ColorRun const&, ColorRun const&) = default;
};
inline const QColor kColorRunRed = QColor::fromRgb(0xDF, 0x00, 0x29);
inline const QColor kColorRunGray = QColor::fromRgb(0x40, 0x40, 0x40);

struct sDealTextFacts {
    bool hasTable = false;
    int state = 0;
    int cardScale = 1;
    CVectorOfDigits newDealNumber;
    long oldDealNumber = 0;
    bool tournament = false;
    QString tournamentNumberText;  // the fourth top-left line, shown as the old number in a tournament
    int pplStage = 0;
    ePlayer dealer = NO_PLAYER;
    bool nsVulnerable = false;
    bool ewVulnerable = false;
    int contract = 0;
    ePlayer declarer = NO_PLAYER;
    eContractDoubling doubling = UNDOUBLED;
    int tricksNS = 0;
    int tricksEW = 0;
    int rotation = 0;
    // Thinking: 0 off, 1 only for a seat whose hand is shown, 2 always.
    int displayThinking = 0;
    bool thinkingHidden = false;  // an invisible automatic replay runs
    ePlayer toAct = NO_PLAYER;
    CFixedLenVecPlayer4<bool> handShown{false, false, false, false};
    sBiddingDecisionData bidding;
    sPlayDecisionData play;
};

struct sDealText {
    QString text;
    std::vector<ColorRun> runs;
};

sDealText uBuildDealText(sDealTextFacts const& facts);

// The first heart or diamond symbol of a text (plain or outlined), or -1.
int uFirstRedSuitSymbol(QString const& text);
