// Test helpers: a table put straight into a position of the card play.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/model/calls.h"
#include "engine/model/deal_text.h"
#include "engine/search/solver_test_support.h"
#include "engine/supervisor/table_supervisor.h"

inline std::unique_ptr<CTableSupervisor> PlayTable(
    CFixedLenVecPartnership2<sPairProfile> const& profiles = CFixedLenVecPartnership2<sPairProfile>(),
    CFixedLenVecPlayer4<bool> const& human = CFixedLenVecPlayer4<bool>(false, false, false, false))
{
    const CFixedLenVecPlayer4<bool> none(false, false, false, false);
    return std::make_unique<CTableSupervisor>(sDealSourceSpecification(DS_SPECIFIED), static_cast<eDealScoreType>(4),
                                              human, profiles, static_cast<eDealerType>(0),
                                              static_cast<eBestHandType>(0), false, none, true,
                                              CTableSupervisor::m_unkeptStatistics);
}

// The position with the completed tricks made of the cards gone, seat i
// playing the i-th card of each of them, and a contract at the one level.
inline void LoadPosition(CTableSupervisor& table, sTestPosition const& pos, ePlayer declarer)
{
    table.m_hands = CDeal();
    table.m_deal = CDeal();
    auto give = [](CDeal& deal, int seat, sCard const& card) {
        deal.m_hands[seat].m_holdings[card.suit] |= card.rank;
        deal.m_hands[seat].m_lengths[card.suit] += 1;
    };
    for (int p = 0; p < 4; ++p)
        for (int s = 0; s < 4; ++s)
            for (int h = pos.hold[p][s]; h; h &= h - 1) {
                give(table.m_hands, p, sCard(static_cast<eSuit>(s), h & -h));
                give(table.m_deal, p, sCard(static_cast<eSuit>(s), h & -h));
            }
    int k = 0;
    for (int s = 0; s < 4; ++s)
        for (int h = pos.gone[s]; h; h &= h - 1, ++k) {
            table.m_plays(k / 4, k % 4) = sCard(static_cast<eSuit>(s), h & -h);
            give(table.m_deal, k % 4, table.m_plays(k / 4, k % 4));
        }
    for (int t = 0; t < pos.completed; ++t) table.m_leaders[t] = NORTH;
    table.m_trick = pos.completed;
    table.m_cardsInTrick = pos.cardsInTrick;
    table.m_leaders[pos.completed] = static_cast<ePlayer>(pos.leader);
    int win = 0;
    for (int i = 0; i < pos.cardsInTrick; ++i) {
        table.m_plays(pos.completed, i) = pos.trick[i];
        give(table.m_deal, (pos.leader + i) & 3, pos.trick[i]);
        const sCard& c = pos.trick[i];
        const sCard& w = pos.trick[win];
        if (c.suit == w.suit ? c.rank > w.rank : c.suit == pos.trump) win = i;
    }
    table.m_trickWinner = static_cast<ePlayer>((pos.leader + win) & 3);
    table.m_trump = static_cast<eSuit>(pos.trump);
    table.m_contract = BID(1, static_cast<eSuit>(pos.trump));
    table.m_declarer = declarer;
    table.m_dummy = mPartnerOf(declarer);
    table.m_playerToAct = static_cast<ePlayer>(pos.mToPlay());
    table.m_playInProgress = true;
    table.m_auctionInProgress = false;
    table.m_tricksWon[0] = table.m_tricksWon[1] = 0;
    table.m_state = DURING_CARDPLAY;
}

// An ending from a PBN deal string of the remaining hands (equal lengths, or
// one card fewer for those who played to the current trick), with the cards
// already played to the current trick from `leader` on.
inline sTestPosition Ending(const char* pbn, int trump, int leader, std::vector<sCard> const& trick = {})
{
    CDeal deal;
    EXPECT_TRUE(ParsePbnDeal(pbn, deal)) << pbn;
    sTestPosition pos;
    for (int s = 0; s < 4; ++s) pos.gone[s] = kFullSuit;
    for (int p = 0; p < 4; ++p)
        for (int s = 0; s < 4; ++s) {
            pos.hold[p][s] = deal.m_hands[p].m_holdings[s];
            pos.gone[s] &= ~pos.hold[p][s];
        }
    for (sCard const& c : trick) {
        pos.trick[pos.cardsInTrick++] = c;
        pos.gone[c.suit] &= ~c.rank;
    }
    pos.trump = trump;
    pos.leader = leader;
    pos.completed = 13 - deal.m_hands[leader].mCountTotalLength() - (pos.cardsInTrick > 0 ? 1 : 0);
    return pos;
}
