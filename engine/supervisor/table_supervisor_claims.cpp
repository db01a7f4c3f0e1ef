// Claims: whether the computer's side on lead can take every remaining trick
// (a fixed line of play, no search) with the sentences that explain it, and
// how many of the remaining tricks a side takes (double dummy, or played out
// by the computer's card-play rules when the solve runs out of time).
#include "engine/model/ut.h"
#include "engine/supervisor/table_supervisor.h"

thread_local sClaimDescription CTableSupervisor::m_unusedClaimDescription;

namespace {

int Low(int holding) { return holding & -holding; }
int Top(int holding) { return CUt::mHighestCard(holding); }
int Count(int holding) { return CUt::mCardsHeld(holding); }

// The simulated line of play of declarer's side. Hands hold masks only;
// lengths are counted from them.
class CClaimLine {
public:
    CClaimLine(sClaimDescription& description, int trump, int tricksLeft) : m_out(description), m_tr(trump), m_n(tricksLeft) {}

    int m_hold[2][4] = {};  // 0 declarer, 1 dummy
    int m_x[4] = {};        // the opponents' cards pooled
    int m_xn[4] = {};
    int m_l = 0;            // the hand on lead: 0 declarer, 1 dummy

    bool mRun();

private:
    int* T() { return m_hold[m_l]; }
    int* O() { return m_hold[1 - m_l]; }
    bool mTrumpGame() const { return m_tr != NOTRUMP; }
    bool mWrite(int kind, sCard card = sCard(), sCard other = sCard())
    {
        if (m_out.m_numSentences >= 17) return false;
        m_out.m_sentences[m_out.m_numSentences++] = sClaimSentence{kind, card, other};
        return true;
    }
    // The opponents follow with their lowest card of the suit led.
    bool mXFollows(int s)
    {
        if (!m_x[s]) return true;
        m_x[s] &= ~Low(m_x[s]);
        m_xn[s] -= 1;
        if (s == m_tr && mTrumpGame() && m_xn[s] == 0) return mWrite(CS_TRUMPS_KNOWN_DRAWN);
        return true;
    }
    bool mCash(int s)
    {
        const int card = Top(T()[s]);
        T()[s] &= ~card;
        --m_n;
        if (O()[s]) {
            O()[s] &= ~Low(O()[s]);
            if (!mWrite(CS_CASH, sCard(static_cast<eSuit>(s), card))) return false;
        } else {
            // Partner discards; which card is settled at the end.
            sCard deferred(NO_SUIT, m_l == 0 ? 0 : -1);
            if (!mWrite(CS_CASH_DISCARDING, sCard(static_cast<eSuit>(s), card), deferred)) return false;
        }
        return mXFollows(s);
    }
    bool mCashWithDiscard(int s)
    {
        const int card = Top(T()[s]);
        T()[s] &= ~card;
        --m_n;
        sCard discard(NO_SUIT, m_l == 0 ? 0 : -1);
        if (mTrumpGame() && O()[m_tr]) {
            for (int b = CLUBS; b <= SPADES; ++b)
                if (b != m_tr && T()[b] && O()[b] && m_x[b] > (T()[b] | O()[b])) {
                    discard = sCard(static_cast<eSuit>(b), Low(O()[b]));
                    O()[b] &= ~discard.rank;
                    break;
                }
        }
        if (!mWrite(CS_CASH_DISCARDING, sCard(static_cast<eSuit>(s), card), discard)) return false;
        return mXFollows(s);
    }
    bool mLeadToPartner(int s)
    {
        const int low = Low(T()[s]), top = Top(O()[s]);
        T()[s] &= ~low;
        O()[s] &= ~top;
        --m_n;
        if (!mWrite(CS_LEAD_TO, sCard(static_cast<eSuit>(s), low), sCard(static_cast<eSuit>(s), top))) return false;
        m_l = 1 - m_l;
        return mXFollows(s);
    }
    bool mRuff(int s, int trumpCard)
    {
        const int low = Low(T()[s]);
        T()[s] &= ~low;
        O()[m_tr] &= ~trumpCard;
        --m_n;
        if (!mWrite(CS_RUFF, sCard(static_cast<eSuit>(s), low), sCard(static_cast<eSuit>(m_tr), trumpCard)))
            return false;
        m_l = 1 - m_l;
        return mXFollows(s);
    }
    // Kind 6 when the hand is declarer's, 7 when dummy's.
    bool mAllTrump(int hand) { return mWrite(hand == 0 ? CS_DECLARER_ALL_TRUMP : CS_DUMMY_ALL_TRUMP); }
    // 1 done, 0 no claim, -1 carry on with the side-suit rules.
    int mNoTrumpsOut();
    bool mTrumpsOut();
    bool mSideSuits();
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
        return mRuff(suit, Top(o[tr]));
    }
    if (t[tr] <= m_x[tr]) {
        if (o[tr] > m_x[tr]) return mLeadToPartner(tr);
        return false;
    }
    bool cash;
    if (o[tr] <= m_x[tr])
        cash = true;
    else if (Low(t[tr]) > o[tr])
        cash = true;
    else if (Low(o[tr]) > t[tr])
        cash = false;
    else if (Count(t[tr]) > 1 && Count(o[tr]) > 1)
        cash = Count(t[tr]) <= Count(o[tr]);
    else if (Count(t[tr]) == 1)
        cash = m_xn[tr] == 1;
    else
        cash = m_xn[tr] != 1;
    return cash ? mCash(tr) : mLeadToPartner(tr);
}

int CClaimLine::mNoTrumpsOut()
{
    const int tr = m_tr;
    if (m_out.m_numSentences == 0 && !mWrite(CS_TRUMPS_DRAWN)) return 0;
    if (Count(T()[tr]) >= m_n) return mAllTrump(m_l) ? 1 : 0;
    if (Count(O()[tr]) >= m_n) return mAllTrump(1 - m_l) ? 1 : 0;
    bool crossruff = Count(T()[tr]) + Count(O()[tr]) >= m_n;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (s != tr && T()[s] && O()[s]) crossruff = false;
    if (!crossruff) return -1;
    if (!mWrite(CS_CROSSRUFF)) return 0;
    for (int k = m_n; k > 0; --k) {
        if (Count(T()[tr]) >= k) return mAllTrump(m_l) ? 1 : 0;
        if (Count(O()[tr]) >= k) return mAllTrump(1 - m_l) ? 1 : 0;
        if (!O()[tr]) return 0;
        int suit = -1;
        for (int s = CLUBS; s <= SPADES && suit < 0; ++s)
            if (T()[s] && !O()[s]) suit = s;
        if (suit < 0 || !mRuff(suit, Low(O()[tr]))) return 0;
    }
    return 1;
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
            case CASH_DISCARD: return mCashWithDiscard(s);
            case LEAD: return mLeadToPartner(s);
            case RUFF: return mRuff(s, Low(o[tr]));
            }
        }
    // Last, a trump led to partner's higher trump.
    if (tr != NOTRUMP && t[tr] && o[tr] > Low(t[tr])) return mLeadToPartner(tr);
    return false;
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

ePlayer CTableSupervisor::mWhoCanClaimRestOfTricks(sClaimDescription& description) const
{
    description.m_numSentences = 0;
    if (!m_playInProgress || m_cardsInTrick != 0 || m_trick > 11) return NO_PLAYER;
    const ePlayer p = m_playerToAct;
    if (static_cast<unsigned>(p) > 3u || m_humanSeats[p]) return NO_PLAYER;
    if (p == m_dummy && m_humanSeats[m_declarer]) return NO_PLAYER;

    int played[4] = {0, 0, 0, 0};
    for (int t = 0; t < m_trick; ++t)
        for (int i = 0; i < 4; ++i) played[m_plays(t, i).suit] |= m_plays(t, i).rank;

    bool claims = false;
    if (mPartnershipOf(p) == mPartnershipOf(m_declarer)) {
        CClaimLine line(description, m_trump, 13 - m_trick);
        for (int s = CLUBS; s <= SPADES; ++s) {
            line.m_hold[0][s] = m_hands.m_hands[m_declarer].m_holdings[s];
            line.m_hold[1][s] = m_hands.m_hands[m_dummy].m_holdings[s];
            line.m_x[s] = kFullSuit & ~(line.m_hold[0][s] | line.m_hold[1][s] | played[s]);
            line.m_xn[s] = Count(line.m_x[s]);
        }
        line.m_l = p == m_declarer ? 0 : 1;
        claims = line.mRun();
        if (claims) return m_declarer;
    } else if (m_trick > 0) {
        claims = true;
        auto write = [&](int kind, eSuit suit) {
            description.m_sentences[description.m_numSentences++] = sClaimSentence{kind, sCard(suit, 0), sCard()};
        };
        const tHand& d = m_hands.m_hands[p];
        const tHand& m = m_hands.m_hands[m_dummy];
        int hidden[4];
        for (int s = CLUBS; s <= SPADES; ++s)
            hidden[s] = kFullSuit & ~(d.m_holdings[s] | m.m_holdings[s] | played[s]);
        if (m_trump != NOTRUMP) {
            if (hidden[m_trump] || m.m_holdings[m_trump])
                claims = false;
            else
                write(CS_TRUMPS_DRAWN, NO_SUIT);
        }
        for (int s = CLUBS; s <= SPADES && claims; ++s) {
            const int ds = d.m_holdings[s], ms = m.m_holdings[s], hs = hidden[s];
            const int others = hs | ms;
            if (ds && ds < others) {
                claims = false;
            } else if (Low(ds) < others) {
                const int lenD = Count(ds), lenM = Count(ms), lenH = Count(hs);
                if (ms > Low(ds) && !(lenD > lenM && CUt::mNthHighest(lenM, ds) > ms)) claims = false;
                if (hs > Low(ds) && !(lenD > lenH && CUt::mNthHighest(lenH, ds) > hs)) claims = false;
                if (claims) write(CS_CASH_SUIT_DOWN, static_cast<eSuit>(s));
            }
        }
        if (claims) {
            write(CS_HAND_GOOD, NO_SUIT);
            return p;
        }
    }
    description.m_numSentences = 0;
    return NO_PLAYER;
}

int CTableSupervisor::mGetNumClaimTricks(ePartnership const& side, CThreadCommunicator& communicator) const
{
    communicator.mReset();
    if (!m_playInProgress || m_playerSupervisor) return 0;
    bool searching = false;
    if (m_trick <= 11)
        for (const sPairProfile& profile : m_profiles)
            if (profile.m_playingLevel.m_aTrickLevels[m_trick] > 0) searching = true;
    const long limit = searching ? 300 : 100;

    sSolverPosition position;
    mFillSolverPosition(position);
    mUseSolverFor(m_trump);
    const int tricks = mSolve(position, limit, m_playerToAct, m_trick, m_cardsInTrick, communicator, 0, 13 - m_trick);
    if (tricks < 0) return mPlayOutClaimTricks(side);
    return mPartnershipOf(m_playerToAct) == side ? tricks : 13 - m_trick - tricks;
}

int CTableSupervisor::mPlayOutClaimTricks(ePartnership const& side) const
{
    // A table of its own, every seat played by the computer at level 0, with
    // the deal, the contract and the cards played so far.
    const CFixedLenVecPlayer4<bool> noSeats(false, false, false, false);
    CTableSupervisor local(sDealSourceSpecification(DS_SPECIFIED), static_cast<eDealScoreType>(4), noSeats,
                           m_profiles, static_cast<eDealerType>(0), static_cast<eBestHandType>(0), false, noSeats,
                           true, m_unkeptStatistics);
    const sContract contract{m_declarer, m_contract, m_doubling};
    local.mBringUpToCurrentSituation(m_meanings, m_profiles);
    local.mBringUpToOpeningLeadWithDeal(m_deal, contract);
    for (int t = 0; t <= m_trick && t < 13; ++t) {
        const int count = t < m_trick ? 4 : m_cardsInTrick;
        for (int i = 0; i < count; ++i) local.mStepPlay(m_plays(t, i));
    }
    if (local.m_trick > 0 || local.m_cardsInTrick > 0) local.m_state = DURING_CARDPLAY;
    sCommand command;
    command.m_variety = CV_STEP_FORWARD;
    // At most one step per card left, and a few to spare.
    for (int step = 0; step < 60 && local.m_playInProgress; ++step) {
        const uint64_t answer = local.mStep(command, m_uncommunicativeCommunicator);
        if (static_cast<uint32_t>(answer >> 32) != TS_NO_ERROR) break;
        if (static_cast<uint32_t>(answer) == CV_SCORE_THIS_DEAL) break;
    }
    return local.m_tricksWon[side] - m_tricksWon[side];
}
