// Helpers shared by the deal-record and PBN tests.
#pragma once

#include <ostream>
#include <string>

#include "engine/model/deal_text.h"
#include "engine/scoring/deal_record.h"
#include "engine/model/scratch_folder_test_support.h"

// Failure messages show the record's game, not only its hands.
inline void PrintTo(sDealRecord const& r, std::ostream* out)
{
    *out << FormatPbnDeal(r) << " dealer " << r.m_dealer << " vul " << r.m_vulnerability[0] << r.m_vulnerability[1]
         << " part " << r.m_partScore[0] << "/" << r.m_partScore[1] << " calls " << r.m_numberOfCalls << ":";
    // The call count above is printed as stored, while this loop also stops at kMaxCalls, so a
    // record with an impossible count can still be shown; a negative count prints no calls.
    for (int i = 0; i < r.m_numberOfCalls && i < kMaxCalls; ++i) *out << " " << r.m_calls[i];
    *out << " contract " << r.m_contract << "/" << r.m_trumpSuit << "/" << r.m_doubling << " by " << r.m_declarer
         << " trick " << r.m_currentTrick << "." << r.m_cardsInCurrentTrick << " to act " << r.m_playerToAct
         << " winning " << r.m_currentTrickWinner << " leaders";
    // Every entry is printed, whatever the current trick is, whereas the plays below stop at the
    // cards counted as played.
    for (ePlayer p : r.m_trickLeaders) *out << " " << p;
    *out << " won " << r.m_tricksWon[0] << "/" << r.m_tricksWon[1] << " plays";
    // Turns the position into a running card number: trick 2 with 3 cards gives 11, so the last
    // card printed is m_plays(2, 2). The limit of 52 keeps the trick index at 12 or less.
    for (int i = 0; i < 4 * r.m_currentTrick + r.m_cardsInCurrentTrick && i < 52; ++i)
        *out << " " << r.m_plays(i / 4, i % 4).suit << ":" << r.m_plays(i / 4, i % 4).rank;
    *out << " critical " << r.m_lastCriticalTrick << " footnotes " << r.m_footnotes.size() << " name [" << r.m_dealName
         << "] description [" << r.m_description << "] commentary [" << r.m_commentary << "] tricks "
         << r.m_declarerTricks << " names " << r.m_playerNames[0] << "," << r.m_playerNames[1] << ","
         << r.m_playerNames[2] << "," << r.m_playerNames[3];
}
