// The declaring side's card at any turn after the opening lead: the turns
// that need no thought, then the analyses, a claim line when one exists,
// and otherwise the rule card of the lead or of the following play, varied
// among equal cards and mapped back to its real rank.
#include "engine/play/declarer_holding.h"
#include "engine/play/declarer_play_situation.h"

using namespace declarer_holding;

namespace {

// The first card of a claim line that plays a card of the trick.
sClaimSentence const* FirstCardStep(sClaimDescription const& description)
{
    for (int i = 0; i < description.m_numSentences; ++i) {
        const sClaimSentence& s = description.m_sentences[i];
        if (s.m_kind == CS_CASH || s.m_kind == CS_CASH_DISCARDING || s.m_kind == CS_LEAD_TO || s.m_kind == CS_RUFF)
            return &s;
    }
    return nullptr;
}

void TakeOut(tHand& hand, sCard const& card)
{
    if (hand.m_holdings[card.suit] & card.rank) {
        hand.m_holdings[card.suit] &= ~card.rank;
        --hand.m_lengths[card.suit];
    }
}

void PutIn(tHand& hand, sCard const& card)
{
    if (!(hand.m_holdings[card.suit] & card.rank)) {
        hand.m_holdings[card.suit] |= card.rank;
        ++hand.m_lengths[card.suit];
    }
}

}  // namespace

bool CDeclarerPlaySituation::mClaimLine(sClaimDescription& description, bool thirdSeat) const
{
    tHand played;
    for (int t = 0; t <= m_trickIndex && t < 13; ++t) {
        const int count = t < m_trickIndex ? 4 : m_cardsInTrick;
        for (int i = 0; i < count; ++i) PutIn(played, m_playRecord(t, i));
    }
    tHand own = m_hand;
    tHand partner = m_otherVisibleHand;
    sCard led;
    if (thirdSeat) {
        // Seen from partner, who led this trick: the led card is back in its
        // hand, and second hand's card is still among the defenders'.
        led = m_playRecord(m_trickIndex, 0);
        TakeOut(played, led);
        TakeOut(played, m_playRecord(m_trickIndex, 1));
        PutIn(partner, led);
    }
    tHand defenders;
    for (int s = CLUBS; s <= SPADES; ++s) {
        defenders.m_holdings[s] =
            kFullSuit & ~(own.m_holdings[s] | partner.m_holdings[s] | played.m_holdings[s]);
        defenders.m_lengths[s] = Count(defenders.m_holdings[s]);
    }
    const bool ownIsDeclarer = m_player == m_declarer;
    const tHand& declarerHand = ownIsDeclarer ? own : partner;
    const tHand& dummyHand = ownIsDeclarer ? partner : own;
    const ePlayer leader = thirdSeat ? m_partner : m_player;
    return mIsDeclarerAbleToClaimRestOfTricks(played, declarerHand, dummyHand, defenders, m_trickIndex, leader,
                                              m_declarer, m_trump, description, thirdSeat,
                                              thirdSeat ? led.suit : NO_SUIT, thirdSeat ? led.rank : 0);
}

sCard CDeclarerPlaySituation::mHintPlay(CFixedLenVecSuit4<eTactic>& tactics, CTestMarks& marks)
{
    if (m_profiles[mPartnershipOf(m_player)].m_randomPlay) return mRandomPlay();
    if (m_trickIndex == 12) {
        for (int s = CLUBS; s <= SPADES; ++s)
            if (m_hand.m_holdings[s]) return sCard(static_cast<eSuit>(s), Highest(m_hand.m_holdings[s]));
        throw "CDeclarerPlaySituation::mHintPlay()";
    }
    if (m_cardsInTrick > 0) {
        const eSuit led = m_playRecord(m_trickIndex, 0).suit;
        if (m_hand.m_lengths[led] == 1) return sCard(led, m_hand.m_holdings[led]);
    }
    mGeneralCaseAnalysis(marks);
    mGeneralPlayAnalysis(marks);
    mAfterOpeningLeadAnalysis(marks);
    mDeclarerSpecificAnalysis(marks);

    if (m_trickIndex <= 11 && (m_cardsInTrick == 0 || m_cardsInTrick == 2)) {
        sClaimDescription description;
        const bool thirdSeat = m_cardsInTrick == 2;
        if (mClaimLine(description, thirdSeat)) {
            if (const sClaimSentence* step = FirstCardStep(description)) {
                const sCard card = thirdSeat ? step->m_otherCard : step->m_card;
                if (card.suit <= SPADES && (m_hand.m_holdings[card.suit] & card.rank)) {
                    if (!thirdSeat) tactics[card.suit] = TACTIC_CLAIM;
                    return card;
                }
            }
        }
    }
    return mComputeDeclarersPlay(tactics, marks);
}

int CDeclarerPlaySituation::mRealRank(eSuit const& suit, int const& translated) const
{
    int t = m_translatedOwnHand.m_holdings[suit];
    int real = m_hand.m_holdings[suit];
    if (!(t & translated)) return 0;
    while (t) {
        const int lowT = Lowest(t), lowR = Lowest(real);
        if (lowT == translated) return lowR;
        t &= ~lowT;
        real &= ~lowR;
    }
    return 0;
}

sCard CDeclarerPlaySituation::mComputeDeclarersPlay(CFixedLenVecSuit4<eTactic>& tactics, CTestMarks& marks) const
{
    const sCard chosen =
        m_cardsInTrick == 0 ? mComputeDeclarersLead(tactics, marks) : mComputeDeclarersAfterLead(tactics, marks);
    if (chosen.suit > SPADES || !chosen.rank) return sCard(chosen.suit, 0);
    const eSuit suit = chosen.suit;
    const int own = m_translatedOwnHand.m_holdings[suit];
    int card = chosen.rank;

    if (m_player == m_declarer && (own & card)) {
        // Declarer's hand is unseen: vary among equal cards, by the holdings,
        // so that the same position always gives the same card.
        int h = 0;
        for (int s = CLUBS; s <= SPADES; ++s) h ^= m_translatedOwnHand.m_holdings[s];
        while ((own & (card >> 1)) && (card >> 1)) card >>= 1;
        int n = 0;
        for (int c = card; c && (own & c); c <<= 1) ++n;
        card <<= h % n;
        // Low cards early in the play: any of the five lowest.
        if (card <= 16 && m_trickIndex <= 3 && card == Lowest(own)) {
            int candidates = own & 31;
            const int w = m_translatedWinningRank;
            if (m_cardsInTrick > 0 && suit == m_currentWinningSuit && (w & 31)) {
                const int limited = w < card ? candidates & Above(w) : candidates & (w - 1);
                candidates = limited;
            }
            if (candidates) card = CUt::mNthHighest(Count(candidates) - h % Count(candidates), candidates);
        }
    }
    if (m_cardsInTrick >= 2 && m_translatedOwnHand.m_lengths[suit] < m_partnerHand.m_lengths[suit] && (own & card)) {
        // Unblock: the highest own card still equal to the chosen one.
        int outstanding = m_translatedUnseenCards.m_holdings[suit];
        if (m_currentWinningSuit == suit) outstanding |= m_translatedWinningRank;
        if (outstanding < card) {
            card = Highest(own);
        } else {
            const int next = LowestAbove(outstanding, card);
            card = Highest(own & (next - 1));
        }
    }
    return sCard(suit, mRealRank(suit, card));
}

CDeclarerPlaySituation::CDeclarerPlaySituation(CAfterOpeningLeadSituation const& base)
    : CAfterOpeningLeadSituation(base), m_partnerHand(m_translatedVisibleHand)
{
    for (int s = CLUBS; s <= SPADES; ++s) {
        m_finesseWorked[s] = false;
        m_finesseLeader[s] = NO_PLAYER;
    }
}
