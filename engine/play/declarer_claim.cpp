// The declaring side's claim of every remaining trick: a fixed line of play,
// simulated trick by trick with no search. The defenders are one pooled
// hand that gives up its lowest card of the suit led; the line holds only
// when it never depends on how their cards lie.
#include "engine/model/ut.h"
#include "engine/play/declarer_play_situation.h"

namespace {

int Low(int holding) { return holding & -holding; }
int Top(int holding) { return CUt::mHighestCard(holding); }
int Count(int holding) { return CUt::mCardsHeld(holding); }

// The simulated line. Hands hold masks only; lengths are counted from them.
class CClaimLine {
public:
    CClaimLine(sClaimDescription& description, int trump, int tricksLeft)
        : m_out(description), m_tr(trump), m_n(tricksLeft)
    {
    }

    int m_hold[2][4] = {};  // 0 declarer, 1 dummy
    int m_x[4] = {};        // the defenders' cards pooled
    int m_xn[4] = {};
    int m_l = 0;  // the hand on lead: 0 declarer, 1 dummy

    // The rest of the deal from a new trick.
    bool mRun();
    // The current trick, in which the hand on lead has led (suit, rank),
    // then the rest of the deal.
    bool mRunAfterLead(int suit, int rank);

private:
    int* T() { return m_hold[m_l]; }
    int* O() { return m_hold[1 - m_l]; }
    bool mTrumpGame() const { return m_tr != NOTRUMP; }
    // The discard of a cash that partner cannot follow, left open: it is
    // settled at the end, from the hand that discards (0 dummy, -1 declarer).
    sCard mOpenDiscard() const { return sCard(NO_SUIT, m_l == 0 ? 0 : -1); }
    bool mWrite(int kind, sCard card = sCard(), sCard other = sCard())
    {
        if (m_out.m_numSentences >= 17) return false;
        m_out.m_sentences[m_out.m_numSentences++] = sClaimSentence{kind, card, other};
        return true;
    }
    // The defenders follow with their lowest card of the suit led.
    bool mXFollows(int s)
    {
        if (!m_x[s]) return true;
        m_x[s] &= ~Low(m_x[s]);
        m_xn[s] -= 1;
        if (s == m_tr && mTrumpGame() && m_xn[s] == 0) return mWrite(CS_TRUMPS_KNOWN_DRAWN);
        return true;
    }
    // One trick: the hand on lead plays `led` of suit s, partner `follow`
    // (a card of suit `followSuit`; rank 0 for a discard left open); with
    // `toPartner` the lead passes to partner.
    bool mTrick(int kind, int s, int led, int followSuit, int follow, bool toPartner, bool showFollow)
    {
        T()[s] &= ~led;
        sCard other;
        if (follow) {
            O()[followSuit] &= ~follow;
            if (showFollow) other = sCard(static_cast<eSuit>(followSuit), follow);
        } else if (kind == CS_CASH_DISCARDING) {
            other = mOpenDiscard();
        }
        --m_n;
        if (!mWrite(kind, sCard(static_cast<eSuit>(s), led), other)) return false;
        if (toPartner) m_l = 1 - m_l;
        return mXFollows(s);
    }
    bool mCash(int s)
    {
        const int kind = O()[s] ? CS_CASH : CS_CASH_DISCARDING;
        return mTrick(kind, s, Top(T()[s]), s, Low(O()[s]), false, false);
    }
    // A cash that partner cannot follow: with trumps in partner's hand the
    // discard is chosen at once from a suit the defenders still control.
    int mChosenDiscard() const
    {
        const int* t = m_hold[m_l];
        const int* o = m_hold[1 - m_l];
        if (!mTrumpGame() || !o[m_tr]) return -1;
        for (int b = CLUBS; b <= SPADES; ++b)
            if (b != m_tr && t[b] && o[b] && m_x[b] > (t[b] | o[b])) return b;
        return -1;
    }
    bool mCashWithDiscard(int s, int led)
    {
        const int b = mChosenDiscard();
        if (b < 0) return mTrick(CS_CASH_DISCARDING, s, led, s, 0, false, false);
        const int discard = Low(O()[b]);
        T()[s] &= ~led;
        O()[b] &= ~discard;
        --m_n;
        if (!mWrite(CS_CASH_DISCARDING, sCard(static_cast<eSuit>(s), led), sCard(static_cast<eSuit>(b), discard)))
            return false;
        return mXFollows(s);
    }
    bool mLeadToPartner(int s) { return mTrick(CS_LEAD_TO, s, Low(T()[s]), s, Top(O()[s]), true, true); }
    bool mRuff(int s, int led, int trumpCard) { return mTrick(CS_RUFF, s, led, m_tr, trumpCard, true, true); }
    // Kind 6 when the hand is declarer's, 7 when dummy's.
    bool mAllTrump(int hand) { return mWrite(hand == 0 ? CS_DECLARER_ALL_TRUMP : CS_DUMMY_ALL_TRUMP); }
    // No side suit is held by both hands.
    bool mNoSharedSideSuit()
    {
        for (int s = CLUBS; s <= SPADES; ++s)
            if (s != m_tr && T()[s] && O()[s]) return false;
        return true;
    }
    // Whether the hand on lead keeps the lead with its top trump (decision
    // C) rather than crossing to partner's top trump (decision X), while
    // the defenders hold trumps. Both hands as they stand.
    bool mKeepTrumpLead()
    {
        const int tr = m_tr;
        const int t = T()[tr], o = O()[tr];
        if (o <= m_x[tr] || Low(t) > o) return true;
        if (Low(o) > t) return false;
        if (Count(t) > 1 && Count(o) > 1) return Count(t) <= Count(o);
        if (Count(t) == 1) return m_xn[tr] == 1;
        return m_xn[tr] != 1;
    }
    bool mCrossruff();
    // 1 done, 0 no claim, -1 carry on with the side-suit rules.
    int mNoTrumpsOut();
    bool mTrumpsOut();
    bool mSideSuits();
    bool mFirstTrickSideSuit(int s, int r);
    bool mFillDeferredDiscards();

    sClaimDescription& m_out;
    int m_tr;
    int m_n;
};

bool CClaimLine::mTrumpsOut()
{
    const int tr = m_tr;
    int* t = T();
    int* o = O();
    if (!t[tr]) {
        if (o[tr] <= m_x[tr]) return false;
        int suit = -1;
        for (int s = CLUBS; s <= SPADES && suit < 0; ++s)
            if (t[s] && t[s] < m_x[s] && !o[s]) suit = s;
        for (int s = CLUBS; s <= SPADES && suit < 0; ++s)
            if (t[s] && !o[s]) suit = s;
        if (suit < 0) return false;
        return mRuff(suit, Low(t[suit]), Top(o[tr]));
    }
    if (t[tr] <= m_x[tr]) {
        if (o[tr] > m_x[tr]) return mLeadToPartner(tr);
        return false;
    }
    return mKeepTrumpLead() ? mCash(tr) : mLeadToPartner(tr);
}

bool CClaimLine::mCrossruff()
{
    const int tr = m_tr;
    while (m_n > 0) {
        if (Count(T()[tr]) >= m_n) return mAllTrump(m_l);
        if (Count(O()[tr]) >= m_n) return mAllTrump(1 - m_l);
        if (!O()[tr]) return false;
        int suit = -1;
        for (int s = CLUBS; s <= SPADES && suit < 0; ++s)
            if (T()[s] && !O()[s]) suit = s;
        if (suit < 0 || !mRuff(suit, Low(T()[suit]), Low(O()[tr]))) return false;
    }
    return true;
}

int CClaimLine::mNoTrumpsOut()
{
    const int tr = m_tr;
    if (m_out.m_numSentences == 0 && !mWrite(CS_TRUMPS_DRAWN)) return 0;
    if (Count(T()[tr]) >= m_n) return mAllTrump(m_l) ? 1 : 0;
    if (Count(O()[tr]) >= m_n) return mAllTrump(1 - m_l) ? 1 : 0;
    if (!mNoSharedSideSuit() || Count(T()[tr]) + Count(O()[tr]) < m_n) return -1;
    if (!mWrite(CS_CROSSRUFF)) return 0;
    return mCrossruff() ? 1 : 0;
}

bool CClaimLine::mSideSuits()
{
    const int tr = m_tr;
    const int* t = T();
    const int* o = O();
    const int* x = m_x;
    enum eAction { CASH, CASH_DISCARD, LEAD, RUFF };
    struct sRule {
        eAction action;
        bool (*applies)(int s, int tr, const int* t, const int* o, const int* x);
    };
    static constexpr sRule kRules[] = {
        {CASH_DISCARD, [](int s, int, const int* t, const int* o, const int* x) { return t[s] > x[s] && !o[s]; }},
        {CASH,
         [](int s, int, const int* t, const int* o, const int* x) {
             return Low(t[s]) > x[s] && t[s] > Low(o[s]) && o[s] > x[s] && Count(t[s]) < Count(o[s]) &&
                    (Low(t[s]) > o[s] || Count(t[s]) >= 2);
         }},
        {CASH, [](int s, int, const int* t, const int* o, const int* x) { return t[s] > x[s] && x[s] > o[s]; }},
        {CASH,
         [](int s, int, const int* t, const int* o, const int* x) {
             return t[s] > x[s] && t[s] > Low(o[s]) && Count(t[s]) <= Count(o[s]);
         }},
        {CASH,
         [](int s, int, const int* t, const int* o, const int* x) {
             return t[s] > x[s] && t[s] > Low(o[s]) && Count(o[s]) >= 3;
         }},
        {LEAD,
         [](int s, int, const int* t, const int* o, const int* x) { return Low(o[s]) > t[s] && o[s] > x[s] && t[s]; }},
        {LEAD, [](int s, int, const int* t, const int* o, const int* x) { return x[s] > t[s] && o[s] > x[s] && t[s]; }},
        {LEAD,
         [](int s, int, const int* t, const int* o, const int* x) {
             return o[s] > x[s] && o[s] > Low(t[s]) && Count(o[s]) <= Count(t[s]) && Count(o[s]) >= 2 && t[s];
         }},
        {LEAD,
         [](int s, int, const int* t, const int* o, const int* x) {
             return o[s] > x[s] && o[s] > Low(t[s]) && Count(t[s]) < Count(o[s]) && Count(t[s]) >= 3;
         }},
        {LEAD,
         [](int s, int, const int* t, const int* o, const int* x) { return o[s] > x[s] && x[s] > Low(t[s]) && t[s]; }},
        {RUFF,
         [](int s, int tr, const int* t, const int* o, const int*) {
             return tr != NOTRUMP && o[tr] && t[s] && !o[s];
         }},
        {LEAD,
         [](int s, int, const int* t, const int* o, const int* x) { return o[s] > Low(t[s]) && t[s] && o[s] > x[s]; }},
        {CASH, [](int s, int, const int* t, const int* o, const int* x) { return t[s] > x[s] && t[s] > Low(o[s]); }},
    };
    for (const sRule& rule : kRules)
        for (int s = CLUBS; s <= SPADES; ++s) {
            if (s == tr || !rule.applies(s, tr, t, o, x)) continue;
            switch (rule.action) {
            case CASH: return mCash(s);
            case CASH_DISCARD: return mCashWithDiscard(s, Top(t[s]));
            case LEAD: return mLeadToPartner(s);
            case RUFF: return mRuff(s, Low(t[s]), Low(o[tr]));
            }
        }
    // Last, a trump led to partner's higher trump.
    if (tr != NOTRUMP && t[tr] && o[tr] > Low(t[tr])) return mLeadToPartner(tr);
    return false;
}

// A side-suit card r of suit s already led (it is still in the leader's
// hand): partner follows low, wins, ruffs, or discards.
bool CClaimLine::mFirstTrickSideSuit(int s, int r)
{
    const int tr = m_tr;
    const int t = T()[s], o = O()[s], x = m_x[s];
    const int nt = Count(t), no = Count(o);
    const bool xBelow = x < r;
    const bool oLowBelow = Low(o) < r;
    auto partnerLow = [&] { return mTrick(CS_CASH, s, r, s, Low(o), false, true); };
    auto partnerWins = [&] { return mTrick(CS_LEAD_TO, s, r, s, Top(o), true, true); };
    if (xBelow && !o) return mCashWithDiscard(s, r);
    if (Low(t) > x && oLowBelow && o > x && nt < no && (o < Low(t) || nt > 1)) return partnerLow();
    if (xBelow && o < x) return partnerLow();
    if (xBelow && oLowBelow && nt <= no) return partnerLow();
    if (xBelow && oLowBelow && no > 2) return partnerLow();
    if (t < Low(o) && o > x) return partnerWins();
    if (x > t && o > x) return partnerWins();
    if (o > x && o > r && no <= nt && no >= 2) return partnerWins();
    if (o > x && o > r && nt < no && nt > 2) return partnerWins();
    if (o > x && x > r) return partnerWins();
    if (!mTrumpGame() || !O()[tr] || o) {
        if (o > r && o > x) return partnerWins();
        if (xBelow && oLowBelow && o) return partnerLow();
        return false;
    }
    return mRuff(s, r, Low(O()[tr]));
}

bool CClaimLine::mRunAfterLead(int ls, int r)
{
    if (m_n <= 0) return mRun();
    const int tr = m_tr;
    if (mTrumpGame() && ls == tr) {
        if (!m_x[tr]) {
            if (!mWrite(CS_TRUMPS_DRAWN)) return false;
            if (Count(T()[tr]) >= m_n) return mAllTrump(m_l) && mFillDeferredDiscards();
            if (Count(O()[tr]) >= m_n) return mAllTrump(1 - m_l) && mFillDeferredDiscards();
            if (O()[tr] < r) {
                if (!mTrick(O()[tr] ? CS_CASH : CS_CASH_DISCARDING, tr, r, tr, Low(O()[tr]), false, true))
                    return false;
            } else if (!mTrick(CS_LEAD_TO, tr, r, tr, Top(O()[tr]), true, true)) {
                return false;
            }
            return mRun();
        }
        // The defenders hold trumps: the card led must hold the trick, or
        // partner's master trump takes over.
        const int t = T()[tr], o = O()[tr], x = m_x[tr];
        bool keep;
        if (t > x) keep = mKeepTrumpLead();
        else if (o > x) keep = false;
        else return false;
        const bool partnerFollowsLow =
            x < r && Low(o) < r && (keep || r != Low(t));
        if (partnerFollowsLow) {
            if (!mTrick(o ? CS_CASH : CS_CASH_DISCARDING, tr, r, tr, Low(o), false, true)) return false;
        } else if (o > x) {
            if (!mTrick(CS_LEAD_TO, tr, r, tr, Top(o), true, true)) return false;
        } else {
            return false;
        }
        return mRun();
    }
    if (mTrumpGame() && m_x[tr]) {
        // A side suit while the defenders hold trumps: only partner's
        // master trump over a void holds the trick for sure.
        if (O()[tr] > m_x[tr] && !O()[ls]) {
            if (!mRuff(ls, r, Top(O()[tr]))) return false;
            return mRun();
        }
        return false;
    }
    if (mTrumpGame()) {
        if (!mWrite(CS_TRUMPS_DRAWN)) return false;
        if (Count(O()[tr]) >= m_n) return mAllTrump(1 - m_l) && mFillDeferredDiscards();
        if (!O()[ls] && mNoSharedSideSuit() && Count(T()[tr]) + Count(O()[tr]) >= m_n) {
            if (!mWrite(CS_CROSSRUFF) || !mRuff(ls, r, Low(O()[tr]))) return false;
            return mCrossruff() && mFillDeferredDiscards();
        }
    }
    if (!mFirstTrickSideSuit(ls, r)) return false;
    return mRun();
}

bool CClaimLine::mFillDeferredDiscards()
{
    for (int i = 0; i < m_out.m_numSentences; ++i) {
        sClaimSentence& sentence = m_out.m_sentences[i];
        if (sentence.m_kind != CS_CASH_DISCARDING || sentence.m_otherCard.suit != NO_SUIT) continue;
        int* hand = m_hold[sentence.m_otherCard.rank == 0 ? 1 : 0];
        int suit = -1;
        for (int s = CLUBS; s <= SPADES && suit < 0; ++s)
            if (s != m_tr && hand[s]) suit = s;
        if (suit < 0) return false;
        sentence.m_otherCard = sCard(static_cast<eSuit>(suit), Low(hand[suit]));
        hand[suit] &= ~sentence.m_otherCard.rank;
    }
    return true;
}

bool CClaimLine::mRun()
{
    while (m_n > 0) {
        if (mTrumpGame() && m_x[m_tr]) {
            if (!mTrumpsOut()) return false;
            continue;
        }
        if (mTrumpGame()) {
            const int done = mNoTrumpsOut();
            if (done == 0) return false;
            if (done == 1) break;
        }
        if (!mSideSuits()) return false;
    }
    return mFillDeferredDiscards();
}

}  // namespace

bool CDeclarerPlaySituation::mIsDeclarerAbleToClaimRestOfTricks(
    tHand const&, tHand const& declarerHand, tHand const& dummyHand, tHand const& defendersCards,
    int const& trickNumber, ePlayer const& leader, ePlayer const& declarer, eSuit const& trump,
    sClaimDescription& description, bool cardLed, eSuit ledSuit, int ledRank)
{
    description.m_numSentences = 0;
    CClaimLine line(description, trump, 13 - trickNumber);
    for (int s = CLUBS; s <= SPADES; ++s) {
        line.m_hold[0][s] = declarerHand.m_holdings[s];
        line.m_hold[1][s] = dummyHand.m_holdings[s];
        line.m_x[s] = defendersCards.m_holdings[s];
        line.m_xn[s] = defendersCards.m_lengths[s];
    }
    line.m_l = leader == declarer ? 0 : 1;
    const bool claims = cardLed ? line.mRunAfterLead(ledSuit, ledRank) : line.mRun();
    if (!claims) description.m_numSentences = 0;
    return claims;
}
