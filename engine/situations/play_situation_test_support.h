// A small table for card-play situation tests: a dealt deal, a contract and
// the play so far, kept as the table supervisor keeps them, from which the
// situation of the seat to play is built.
#pragma once

#include <algorithm>
#include <string>

#include "engine/bidding/core/situation_test_table.h"
#include "engine/model/deal.h"
#include "engine/situations/after_opening_lead_situation.h"

// "SA", "H10", "DT", "C2": a card by strain letter and rank.
inline sCard Card(std::string const& text)
{
    static const std::string kStrains = "CDHS";
    static const std::string kRanks = "23456789TJQKA";
    const std::string rank = text.substr(1) == "10" ? "T" : text.substr(1);
    return sCard(static_cast<eSuit>(kStrains.find(text[0])), 1 << kRanks.find(rank[0]));
}

// The auction's state comes from the bidding tests' table.
struct sPlayTable : sSituationTable {
    bool m_contractFromAuction = true;
    int m_contract = FOUR_SPADES;
    eSuit m_trump = SPADES;
    ePlayer m_declarer = SOUTH;
    ePlayer m_dummy = NORTH;
    CDeal m_dealt;
    CDeal m_hands;
    CFixedLenVec13By4<sCard> m_plays;
    int m_trick = 0;
    int m_cardsInTrick = 0;
    CFixedLenVec<ePlayer, 14> m_leaders;
    CFixedLenVecPartnership2<int> m_tricksWon;

    // The deal as a PBN string from North; declarer's left-hand opponent leads.
    bool mDeal(std::string const& pbn)
    {
        if (!ParsePbnDeal(pbn, m_dealt)) return false;
        m_hands = m_dealt;
        m_leaders[0] = mNextPlayer(m_declarer);
        return true;
    }

    void mContract(int contract, ePlayer declarer)
    {
        m_contract = contract;
        m_trump = static_cast<eSuit>(contract % 16);
        m_declarer = declarer;
        m_dummy = mPartnerOf(declarer);
        m_leaders[0] = mNextPlayer(declarer);
    }

    ePlayer mToPlay() const { return static_cast<ePlayer>((m_leaders[m_trick] + m_cardsInTrick) & 3); }

    // The seat to play plays the card; a fourth card completes the trick.
    void mPlay(std::string const& cards)
    {
        for (std::size_t at = 0; at < cards.size();) {
            const std::size_t end = std::min(cards.find(' ', at), cards.size());
            const sCard card = Card(cards.substr(at, end - at));
            at = end + 1;
            m_hands.mDeleteCard(mToPlay(), card);
            m_plays(m_trick, m_cardsInTrick++) = card;
            if (m_cardsInTrick < 4) continue;
            int win = 0;
            for (int q = 1; q < 4; ++q) {
                const sCard& c = m_plays(m_trick, q);
                const sCard& w = m_plays(m_trick, win);
                if (c.suit == w.suit ? c.rank > w.rank : c.suit == m_trump) win = q;
            }
            const ePlayer winner = static_cast<ePlayer>((m_leaders[m_trick] + win) & 3);
            ++m_tricksWon[mPartnershipOf(winner)];
            m_leaders[++m_trick] = winner;
            m_cardsInTrick = 0;
        }
    }

    // The situation of the seat to play: it sees dummy, or declarer when it is dummy.
    CAfterOpeningLeadSituation mSituation()
    {
        const ePlayer player = mToPlay();
        const ePlayer visible = player == m_dummy ? m_declarer : m_dummy;
        return CAfterOpeningLeadSituation(player, m_dealer, m_vulnerability, m_partScores, m_callView, m_numCalls,
                                          m_declarer, m_doubling, m_scoreType, m_profiles, m_hands.m_hands[player],
                                          m_interpretations, m_meanings, m_callInfoView, m_communicator,
                                          m_contractFromAuction, m_contract, m_trump, m_declarer, m_dummy, m_plays,
                                          m_trick, m_cardsInTrick, m_leaders, m_tricksWon, m_hands.m_hands[visible],
                                          m_dealt.m_hands[player], m_dealt.m_hands[visible]);
    }
};

// The deal of the analysis tests: South declares four spades, West leads.
constexpr const char* kTestDeal =
    "N:KQ2.A54.K763.982 65.KQJT.T982.K73 AJT987.32.AQ.AQ4 43.9876.J54.JT65";
// Four tricks (East, North, South, North win them), then North leads a heart,
// East follows and South ruffs: West is to play.
constexpr const char* kTestPlay = "H9 H4 HQ H2 HK H3 H8 HA C2 C3 CQ CJ S7 S3 SK S5 H5 HJ S8";
