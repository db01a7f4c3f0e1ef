// The Constr1 judgement and sacrifice nodes: doubling or outbidding the
// opponents' high contract, our own sacrifice, competing in a fit, six
// notrump, and the notrump level. Each node hands its candidates to the
// simulation judge and falls back on a rule of its own when the judge
// returns the default call (bidding level 0, or nothing judged).
#include <algorithm>

#include "engine/bidding/constructive/constr1.h"

namespace {

// A call packs level and strain into one int with strain in the low four bits, so adding 16 raises
// a bid one level in the same strain, and comparing two bids as ints ranks them by level first.
int Bid(int level, int strain) { return level * 16 + strain; }
int LevelOf(int call) { return call / 16; }
// PASS and DBL have no strain, so calls that are not bids give NO_SUIT. Callers test the result
// against SPADES or NOTRUMP before using it as a suit index.
int StrainOf(int call) { return mIsBid(call) ? call % 16 : NO_SUIT; }

// Single bits of a holding mask, tested with &; each stands for one card, not for its points.
constexpr int kAce = 4096, kKing = 2048, kQueen = 1024;

}  // namespace

ePlayer CConstr1ComputeSituation::mOurDeclarer(int strain) const
{
    return mS().mFindDeclarer(static_cast<eSuit>(strain), mPartnershipOf(mS().m_player));
}

ePlayer CConstr1ComputeSituation::mTheirDeclarer(int strain) const
{
    return mS().mFindDeclarer(static_cast<eSuit>(strain), mPartnershipOf(mS().m_lho));
}

// Result is 1 when only the opponents are vulnerable, -1 when only we are, and 0 when both sides
// are equal. mSacrificePassout2 adds it to lengths, so favourable vulnerability counts like one
// extra card.
int CConstr1ComputeSituation::mVulnerabilityOffset() const
{
    if (mS().m_theyVulnerable && !mS().m_weVulnerable) return 1;
    if (mS().m_weVulnerable && !mS().m_theyVulnerable) return -1;
    return 0;
}

int CConstr1ComputeSituation::mSacrificeSuit(bool minorRule) const
{
    CBiddingSituation const& s = mS();
    int S = NO_SUIT;
    // A joint length of eight decides first, and the higher suit wins because the loop runs down
    // from spades and stops at the first hit.
    for (int suit = SPADES; suit >= CLUBS && S == NO_SUIT; --suit)
        if (s.m_jointLength[suit].m_min >= 8) S = suit;
    // Without a joint fit the longest combined suit of eight or more is taken. The comparison is
    // strict, so on equal lengths the lower suit, met first, is kept.
    if (S == NO_SUIT)
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_combinedLength[suit].m_min >= 8 &&
                (S == NO_SUIT || s.m_combinedLength[suit].m_min > s.m_combinedLength[S].m_min))
                S = suit;
    // With a minor of at most nine cards, a 3NT bid by our side cancels the suit. Calls whose
    // index has the parity of m_numCalls are ours: with 7 calls made, indices 1, 3 and 5 are
    // examined.
    if (minorRule && (S == CLUBS || S == DIAMONDS) && s.m_combinedLength[S].m_min <= 9)
        for (int i = s.m_numCalls % 2; i < s.m_numCalls; i += 2)
            if (mCall(i) == THREE_NOTRUMPS) return NO_SUIT;
    return S;
}

// Counts defensive values in half tricks. Outside S, ace-king-queen gives 2 + 2 + 1 = 5,
// king-queen gives 1 + 1 = 2, and a queen without the king gives nothing.
int CConstr1ComputeSituation::mDefence(int S, bool aceOfS) const
{
    CBiddingSituation const& s = mS();
    int D = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int h = s.m_holding[suit];
        // Our long suit will hardly take tricks on defence, so at most its ace counts, at half
        // value, and only if the caller asks for it.
        if (suit == S) {
            if (aceOfS && (h & kAce)) D += 1;
            continue;
        }
        if (h & kAce) D += 2;
        // A singleton king adds nothing, because it falls under the ace.
        if ((h & kKing) && s.m_length[suit] >= 2) D += ((h & kAce) ? 2 : 1) + ((h & kQueen) ? 1 : 0);
    }
    return D;
}

// Adds half tricks for trumps held against the opponents' suit; zero in notrump. Four trumps give
// 2 * 4 - 6 = 2 and five give 4. With ourSacrifice set, the honour point also applies to longer
// holdings and can add to the length points.
int CConstr1ComputeSituation::mTrumpDefence(bool ourSacrifice) const
{
    CBiddingSituation const& s = mS();
    const int T = StrainOf(s.m_highestBid);
    if (T > SPADES) return 0;
    const int length = s.m_length[T];
    int D = 0;
    if ((ourSacrifice ? length >= 3 : length == 3) && s.m_suitHonors[T] >= 2 && s.m_suitHCP[T] >= 2) D += 1;
    if (length >= 4) D += 2 * length - 6;
    // When the opponents have at most seven trumps between them by the lengths used here, one more
    // full trick is credited.
    if (ourSacrifice && mOpponentLength(s.m_lho, T) + mOpponentLength(s.m_rho, T) <= 7) D += 2;
    return D;
}

// Appends each bid in the suit from the cheapest up to level seven. The four vectors are parallel
// and must grow together, since one index describes one candidate.
void CConstr1ComputeSituation::mAddSacrificeBids(int suit, std::vector<int>& calls, std::vector<ePlayer>& declarers,
                                                 std::vector<eKnowledge>& doubled,
                                                 std::vector<eKnowledge>& redoubled) const
{
    if (suit == NO_SUIT) return;
    const int cheap = mS().m_cheapestBid[suit];
    // A cheapest bid of 0 means there is no bid to offer in this suit; without this exit the loop
    // would start from call 0.
    if (cheap == 0) return;
    const ePlayer declarer = mOurDeclarer(suit);
    for (int bid = cheap; bid <= Bid(7, suit); bid += 16) {
        calls.push_back(bid);
        declarers.push_back(declarer);
        doubled.push_back(KNOWLEDGE_UNKNOWN);
        redoubled.push_back(KNOWLEDGE_UNKNOWN);
    }
}

// Keeps a penalty double of a suit contract only with real trump strength, and otherwise turns it
// into PASS. Four trumps with 3 points in the suit fail, while four with 4 points or any five
// trumps pass the test. Other calls, INVALID_BID included, and doubles of notrump come back
// unchanged.
int CConstr1ComputeSituation::mPenaltyDoubleCheck(int call) const
{
    CBiddingSituation const& s = mS();
    const int T = StrainOf(s.m_highestBid);
    if (call != DBL || T > SPADES) return call;
    const bool stands = s.m_length[T] >= 5 || (s.m_length[T] >= 4 && s.m_suitHCP[T] >= 4) || s.m_suitHCP[T] >= 6;
    return stands ? DBL : PASS;
}

int CConstr1ComputeSituation::mJudge(CTestMarks& marks, std::vector<int> const& calls,
                                     std::vector<ePlayer> const& declarers, std::vector<eKnowledge> const& doubled,
                                     std::vector<eKnowledge> const& redoubled, bool severePenalty) const
{
    // No candidates is reported in the same way as an undecided judge, so callers need one test
    // for both.
    if (calls.empty()) return INVALID_BID;
    return mS().mJudgeAnyCall(marks, calls, declarers, doubled, redoubled, INVALID_BID, severePenalty).first;
}

// ---- The opponents outbid our game ---------------------------------------------------

bool CConstr1ComputeSituation::mKestorCheckSacrificeLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // The flag is cleared before any test, so even a false result here starts afresh.
    // mKestorSacrificeCall and mKestorOurSacrificeLogic set it again, and mCheckJudgmentLogic then
    // stays out.
    m_sacrificeDone = false;
    if (s.m_highestBid < FOUR_HEARTS || s.m_weHoldContract || s.m_combinedHCP.m_min < 14) return false;
    // Walks back over our side's own calls, partner's latest first, looking for 3NT or a bid of
    // four hearts or higher.
    for (int i = s.m_numCalls - 2; i >= 0; i -= 2)
        if (mCall(i) == THREE_NOTRUMPS || (mIsBid(mCall(i)) && mCall(i) >= FOUR_HEARTS)) return true;
    return false;
}

int CConstr1ComputeSituation::mKestorSacrificeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorSacrifice";
    mEnterNode(name);
    m_sacrificeDone = true;
    // Neither partner nor right-hand opponent has bid since the contract was named, though either
    // may have doubled. If right-hand opponent has just bid, the direct node is taken.
    const bool passout = !mIsBid(mS().m_callBack2) && !mIsBid(mS().m_callBack1);
    return mBranch(passout, recordPath, path) ? mKestorSacrificePassoutCall(marks, recordPath, path)
                                              : mKestorSacrificeDirectCall(marks, recordPath, path);
}

// Double (true) or not: the judge between standing, doubling and our
// sacrifice bids in S, or the fallback when it is undecided.
bool CConstr1ComputeSituation::mJudgeDoubling(CTestMarks& marks, int S, bool fallback) const
{
    // A sacrifice bid judged best also gives false, because the answer here is merely whether to
    // double. The bid itself is worked out again in mSacrificePassout2.
    CBiddingSituation const& s = mS();
    const int H = s.m_highestBid;
    int judged;
    if (S == NO_SUIT) {
        judged = s.mJudgeTwoCall(marks, H, s.m_declarer, KNOWLEDGE_NO, KNOWLEDGE_NO, H, s.m_declarer, KNOWLEDGE_YES,
                                 KNOWLEDGE_UNKNOWN, INVALID_BID);
    } else {
        std::vector<int> calls = {H, H};
        std::vector<ePlayer> declarers = {s.m_declarer, s.m_declarer};
        std::vector<eKnowledge> doubled = {KNOWLEDGE_NO, KNOWLEDGE_YES};
        std::vector<eKnowledge> redoubled = {KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN};
        mAddSacrificeBids(S, calls, declarers, doubled, redoubled);
        judged = mJudge(marks, calls, declarers, doubled, redoubled, false);
    }
    return judged == INVALID_BID ? fallback : judged == DBL;
}

bool CConstr1ComputeSituation::mKestorSacrificePassoutLogic(CTestMarks& marks) const
{
    CBiddingSituation const& s = mS();
    const int H = s.m_highestBid;
    if (!s.m_doubleAllowed || H == FOUR_NOTRUMPS) return false;
    const int T = StrainOf(H);
    const bool trumpFlag = T <= SPADES && (s.m_length[T] >= 4 || s.m_suitHCP[T] >= 7 ||
                                           (s.m_suitHCP[T] == 5 && s.m_length[T] == 3));
    const int S = mSacrificeSuit(true);
    // The ace of our suit counts as a trick only while the fit is at most nine cards; with more,
    // an opponent is more likely to be void.
    const int D = mDefence(S, S != NO_SUIT && s.m_combinedLength[S].m_min <= 9) + mTrumpDefence(false);
    // Partner's expected tricks in halves, one full trick per 4 points, rounded down before
    // doubling. Without a suit, 23 combined points give 23 / 4 * 2 = 10. With a suit, partner's 12
    // and 5 points in S give 7 / 4 * 2 = 2.
    const int P = S == NO_SUIT ? s.m_combinedTP.m_min / 4 * 2 : (s.m_partnerTP.m_min + s.m_suitHCP[S] - 10) / 4 * 2;
    // At level L the defenders can take 7 - L tricks and the contract still makes, so the total
    // must exceed twice that. Against a four-level bid the fallback doubles from 7 half tricks, or
    // on the trump holding alone.
    const bool fallback = D + P > 2 * (7 - LevelOf(H)) || trumpFlag;
    return mJudgeDoubling(marks, S, fallback);
}

bool CConstr1ComputeSituation::mKestorSacrificeDirectLogic(CTestMarks& marks) const
{
    CBiddingSituation const& s = mS();
    const int H = s.m_highestBid;
    if (H == FOUR_NOTRUMPS) return false;
    const int T = StrainOf(H);
    // Stricter than in the passout seat: four trumps count here only with some honour strength
    // among them.
    const bool trumpFlag =
        T <= SPADES && ((s.m_length[T] >= 4 && (s.m_suitHonors[T] >= 2 || s.m_suitHCP[T] >= 2)) ||
                        s.m_suitHCP[T] >= 7 || (s.m_suitHCP[T] == 5 && s.m_length[T] == 3));
    const int S = mSacrificeSuit(true);
    const int D = mDefence(S, S != NO_SUIT && s.m_combinedLength[S].m_min <= 9) + mTrumpDefence(false);
    int lengths[4];
    for (int suit = CLUBS; suit <= SPADES; ++suit) lengths[suit] = s.m_length[suit];
    std::sort(lengths, lengths + 4);
    // The sum of the two shortest suits measures how distributional the hand is: 6-5-1-1 gives 2
    // and 5-5-2-1 gives 3.
    const int shortTwo = lengths[0] + lengths[1];
    const int L = LevelOf(H), X = 2 * (7 - L);
    // With too little defence, a very shapely hand or a very long fit rules out the double before
    // the judge is asked. At the five level a hand with 5-4-2-2 shape and D of 1 is turned away by
    // the L > 4 test.
    if (D < X && S != NO_SUIT) {
        const int c = s.m_combinedLength[S].m_min;
        if (shortTwo <= 2 || c >= 12 || (c == 11 && shortTwo == 3) || (T <= SPADES && s.m_length[T] == 0) ||
            (L > 4 && D <= 1) || (L == 4 && D <= 2) || (c >= 10 && shortTwo == 3 && D <= 3))
            return false;
    }
    return mJudgeDoubling(marks, S, D >= X || trumpFlag);
}

int CConstr1ComputeSituation::mKestorSacrificePassout2Call(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "KestorSacrificePassout2";
    mEnterNode(name);
    return mSacrificePassout2(marks, false);
}

int CConstr1ComputeSituation::mKestorSacrificeDirect2Call(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "KestorSacrificeDirect2";
    mEnterNode(name);
    return mSacrificePassout2(marks, true);
}

// The sacrifice decision of the second nodes: in the passout seat (direct
// false) or straight after the opponents' bid (direct true).
int CConstr1ComputeSituation::mSacrificePassout2(CTestMarks& marks, bool direct) const
{
    CBiddingSituation const& s = mS();
    const int H = s.m_highestBid;
    if (H == FOUR_NOTRUMPS) return PASS;
    const int S = mSacrificeSuit(true);
    if (S == NO_SUIT) return PASS;
    const int T = StrainOf(H);
    const int cheapS = s.m_cheapestBid[S];
    const int lengthS = s.m_length[S], shownS = s.m_ownLength[S].m_min;
    const int v = mVulnerabilityOffset();
    const bool partnerDoubled = s.m_callBack2 == DBL;
    auto otherSuitOf = [&](int wanted, bool exactly) {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != S && (exactly ? s.m_length[suit] == wanted : s.m_length[suit] >= wanted)) return true;
        return false;
    };
    const int D = mDefence(S, true);
    // INVALID_BID means undecided: the rules below run in order and the first to set r normally
    // settles the fallback, so moving one changes the result.
    int r = INVALID_BID;
    bool skipToTrumps = false;
    if (!direct) {
        // Partner has doubled and right-hand opponent passed: one defensive trick and no void are
        // enough to leave the double in.
        if (partnerDoubled && s.m_callBack1 == PASS && D >= 2 && s.m_shortestLength >= 1) r = PASS;
        if ((cheapS == 0 || cheapS > FIVE_NOTRUMPS || lengthS < shownS) && r == INVALID_BID) r = PASS;
    } else {
        // Straight after their bid, more is asked: the suit must be longer than already shown and
        // biddable at the five level or lower.
        r = cheapS != 0 && cheapS <= FIVE_NOTRUMPS && lengthS > shownS ? INVALID_BID : PASS;
    }
    // The fit needed shifts with vulnerability: 10 cards when only they are vulnerable, 11 when
    // equal, 12 when only we are.
    if (s.m_combinedLength[S].m_min >= 11 - v && r == INVALID_BID) r = cheapS;
    if (lengthS <= 4 && r == INVALID_BID) r = PASS;
    // Two cards more than shown justify the bid at equal vulnerability; one is enough when only
    // they are vulnerable, and three are needed when only we are.
    if (v + lengthS >= shownS + 2) {
        if (r == INVALID_BID)
            r = cheapS;
        else
            skipToTrumps = true;
    }
    if (!skipToTrumps && r == INVALID_BID && otherSuitOf(5, false)) r = cheapS;
    if (!direct) {
        // A doubleton in their suit skips these rules, so an undecided hand in the passout seat
        // then ends in PASS.
        if (T <= SPADES && s.m_length[T] != 2) {
            if (r == INVALID_BID) {
                if (partnerDoubled)
                    r = PASS;
                else if ((otherSuitOf(4, true) && lengthS > shownS) || D <= 3)
                    r = cheapS;
            }
        }
        if (r == INVALID_BID) r = PASS;
        // A pass of partner's double is final and never reaches the judge.
        if (partnerDoubled && r == PASS) return PASS;
    } else if (T <= SPADES && s.m_length[T] != 2) {
        if (otherSuitOf(4, true) && lengthS > shownS && r == INVALID_BID) r = cheapS;
        if (D <= 3 && r == INVALID_BID) r = cheapS;
    }
    const int fallback = r == INVALID_BID ? PASS : r;

    std::vector<int> calls;
    std::vector<ePlayer> declarers;
    std::vector<eKnowledge> doubled, redoubled;
    auto add = [&](eKnowledge d) {
        calls.push_back(H);
        declarers.push_back(s.m_declarer);
        doubled.push_back(d);
        redoubled.push_back(KNOWLEDGE_UNKNOWN);
    };
    // In the passout seat the contract is offered as it stands, doubled or not. If it has been
    // redoubled, neither line applies and the sacrifice bids alone are judged.
    if (!direct) {
        if (s.m_doubling == UNDOUBLED) add(KNOWLEDGE_NO);
        if (s.m_doubling == DOUBLED) add(KNOWLEDGE_YES);
    } else {
        add(KNOWLEDGE_NO);
        // Doubling is weighed only when partner has shown at least 10 points and the side at least
        // 14 high-card points.
        if (s.m_partnerTP.m_min >= 10 && s.m_combinedHCP.m_min >= 14) add(KNOWLEDGE_YES);
    }
    mAddSacrificeBids(S, calls, declarers, doubled, redoubled);
    // The severe penalty setting is switched on exactly when the cheapest sacrifice is at the six
    // level.
    const int judged = mJudge(marks, calls, declarers, doubled, redoubled, LevelOf(cheapS) == 6);
    if (judged == INVALID_BID) return fallback;
    // In the direct seat a judged double becomes PASS, so this node ends in a sacrifice or a pass
    // there.
    return direct && judged == DBL ? PASS : judged;
}

// ---- Our own sacrifice ---------------------------------------------------------------------

bool CConstr1ComputeSituation::mKestorCheckSacrifice2Logic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_highestBid < FOUR_HEARTS || s.m_weHoldContract || s.m_combinedHCP.m_min < 14) return false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_combinedLength[suit].m_min >= 8) return true;
    return false;
}

namespace {

// Half losers of a two-card or longer side suit by its top cards.
int TopCardLosers(int holding)
{
    const bool ace = holding & kAce, king = holding & kKing, queen = holding & kQueen;
    if (ace && king) return 0;
    if (ace) return queen ? 1 : 0;
    if (king) return queen ? 2 : 3;
    // Four half losers, two full tricks, is the ceiling however long the suit is.
    return 4;
}

}  // namespace

bool CConstr1ComputeSituation::mKestorOurSacrificeLogic(CTestMarks& marks) const
{
    CBiddingSituation const& s = mS();
    // Set before the tests, so mCheckJudgmentLogic gives up afterwards even if this node declines.
    m_sacrificeDone = true;
    const int S = mSacrificeSuit(false);
    if (S == NO_SUIT) return false;
    const int H = s.m_highestBid, T = StrainOf(H);
    const int cheapS = s.m_cheapestBid[S];
    const bool noVoid = s.m_shortestLength >= 1;
    // B set means no sacrifice bid is offered, leaving the judge to choose between standing and
    // doubling. Here the hand has no extra length and no void, and the suit would start at the
    // five level or higher.
    bool B = s.m_length[S] == s.m_ownLength[S].m_min && noVoid && (cheapS == 0 || LevelOf(cheapS) >= 5);
    // This exit must come before T is used as an index into the per-suit arrays below.
    if (T == NOTRUMP) return false;
    if (s.m_length[T] == 2 && !(s.m_holding[T] & kAce) && noVoid && s.m_combinedLength[S].m_min <= 9 &&
        (cheapS == 0 || LevelOf(cheapS) >= 5))
        B = true;
    const int D = mDefence(S, s.m_combinedLength[S].m_min <= 9) + mTrumpDefence(true);
    // Q collects our half losers suit by suit. Voids and suits of six or more cards add nothing,
    // and a singleton costs 2 unless it is the ace.
    int Q = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int length = s.m_length[suit], h = s.m_holding[suit];
        if (length == 0 || length >= 6) continue;
        if (length == 1) {
            Q += (h & kAce) ? 0 : 2;
        } else if (length == 2) {
            Q += TopCardLosers(h);
        } else if (suit == T) {
            Q += (h & kAce) ? 0 : 2;
        } else if (suit == S) {
            // Partner's support is expected to fill our own suit, so either top honour clears it.
            Q += (h & kKing) ? 0 : ((h & kAce) ? 0 : 2);
        } else {
            Q += TopCardLosers(h);
        }
    }
    const int p = s.m_partnerTP.m_min / 4;
    // With no bid left in S the level is taken as 8, which makes the allowance 2 * (7 - 8) = -2.
    const int Ls = cheapS == 0 ? 8 : LevelOf(cheapS), L = LevelOf(H);
    // Too many losers for the sacrifice, yet close to beating them. Over a four-level bid with Ls
    // 5, Q 8, partner 12 points and D 2: p is 3, 8 - 3 = 5 exceeds 4, and 2 + 3 = 5 lies within 4
    // to 6, so B is set.
    if (Q - p > 2 * (7 - Ls) && D + p >= 2 * (7 - L) - 2 && D + p <= 2 * (7 - L) &&
        (Ls >= 5 || s.m_combinedTP.m_min <= 22))
        B = true;
    m_sacrificeCall = INVALID_BID;
    std::vector<int> calls = {H, H};
    std::vector<ePlayer> declarers = {s.m_declarer, s.m_declarer};
    std::vector<eKnowledge> doubled = {KNOWLEDGE_NO, KNOWLEDGE_YES};
    std::vector<eKnowledge> redoubled = {KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN};
    if (!B) mAddSacrificeBids(S, calls, declarers, doubled, redoubled);
    m_sacrificeCall = mJudge(marks, calls, declarers, doubled, redoubled, false);
    // True means the judge reached a verdict, which may be to stand or double rather than to
    // sacrifice. mKestorOurSacrificeMakeBidCall reads the stored call, so it belongs after a true
    // result.
    return m_sacrificeCall != INVALID_BID;
}

int CConstr1ComputeSituation::mKestorOurSacrificeMakeBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorOurSacrificeMakeBid";
    mEnterNode(name);
    // A choice at the six level or above is replaced by 4NT while that is still the cheapest
    // notrump bid.
    if (m_sacrificeCall > FIVE_NOTRUMPS && mS().m_cheapestBid[NOTRUMP] == FOUR_NOTRUMPS) return FOUR_NOTRUMPS;
    return mPenaltyDoubleCheck(m_sacrificeCall);
}

// ---- Competing in a fit ----------------------------------------------------------------------

// The judge among 3NT (when the fit is a minor and notrump may play), standing,
// doubling, and every bid in the fit but 4C and 4D.
int CConstr1ComputeSituation::mJudgeFitCandidates(CTestMarks& marks, int fit, bool stopperCondition) const
{
    CBiddingSituation const& s = mS();
    const int H = s.m_highestBid, T = StrainOf(H);
    std::vector<int> calls;
    std::vector<ePlayer> declarers;
    std::vector<eKnowledge> doubled, redoubled;
    auto add = [&](int call, ePlayer declarer, eKnowledge d) {
        calls.push_back(call);
        declarers.push_back(declarer);
        doubled.push_back(d);
        redoubled.push_back(KNOWLEDGE_UNKNOWN);
    };
    // 3NT is a candidate for a minor fit of at most nine cards. With stopperCondition set, their
    // contract must be in a suit that we stop fully.
    if ((fit == CLUBS || fit == DIAMONDS) && s.m_cheapestBid[NOTRUMP] != 0 &&
        s.m_cheapestBid[NOTRUMP] <= THREE_NOTRUMPS && s.m_combinedLength[fit].m_min <= 9 &&
        (!stopperCondition || (T <= SPADES && s.m_stopper[T] >= STOPPER_FULL)))
        add(THREE_NOTRUMPS, mOurDeclarer(fit), KNOWLEDGE_UNKNOWN);
    const ePlayer theirs = mTheirDeclarer(T);
    add(H, theirs, KNOWLEDGE_NO);
    add(H, theirs, KNOWLEDGE_YES);
    const int cheap = s.m_cheapestBid[fit];
    if (cheap != 0) {
        const ePlayer ours = mOurDeclarer(fit);
        for (int bid = cheap; bid <= Bid(7, fit); bid += 16)
            if (bid != FOUR_CLUBS && bid != FOUR_DIAMONDS) add(bid, ours, KNOWLEDGE_UNKNOWN);
    }
    int judged = mJudge(marks, calls, declarers, doubled, redoubled, false);
    if (judged != INVALID_BID && judged >= SIX_CLUBS && s.m_cheapestBid[NOTRUMP] != 0 &&
        s.m_cheapestBid[NOTRUMP] <= FOUR_NOTRUMPS)
        judged = FOUR_NOTRUMPS;
    // An undecided INVALID_BID survives this check, so callers can still detect it. A double
    // without the trumps becomes PASS, which they treat as a decision.
    return mPenaltyDoubleCheck(judged);
}

bool CConstr1ComputeSituation::mCheckJudgmentLogic(CTestMarks& marks) const
{
    CBiddingSituation const& s = mS();
    const int H = s.m_highestBid, T = StrainOf(H);
    const int n = s.m_numCalls;
    // The sacrifice nodes have already dealt with this auction.
    if (m_sacrificeDone) return false;
    if (!s.m_weHoldContract && T == NOTRUMP && H >= THREE_NOTRUMPS) return false;
    const int agreed = s.m_partnerBestFit;
    auto judgeAgreed = [&] {
        m_judgmentCall = mJudgeFitCandidates(marks, agreed, true);
        return m_judgmentCall != INVALID_BID;
    };
    bool competing = false;
    // Starts at partner's first call and steps through our side's calls, looking for a competitive
    // one.
    for (int i = (n + 2) % 4; i < n; i += 2)
        if (mType(i) == TYPE_COMPETITIVE) competing = true;
    if (competing && agreed != NO_SUIT) {
        // If we may not double, the answer is PASS without asking the judge, whose candidates
        // include the double.
        if (!s.m_doubleAllowed) {
            m_judgmentCall = PASS;
            return true;
        }
        return judgeAgreed();
    }
    if (s.m_weHoldContract) return false;
    if (agreed <= SPADES && s.m_jointLength[agreed].m_min >= 8) {
        if (!s.m_doubleAllowed) {
            m_judgmentCall = PASS;
            return true;
        }
        return judgeAgreed();
    }
    int F = NO_SUIT;
    for (int suit = SPADES; suit >= CLUBS && F == NO_SUIT; --suit)
        if (s.m_combinedLength[suit].m_min >= 8 && s.m_partnerLength[suit].m_min >= 3) F = suit;
    if (T == NOTRUMP || T == NO_SUIT) F = NO_SUIT;
    // Seven or fewer trumps shown by the opponents together drop the fit. The notrump test above
    // has to come first, since T is used as a suit here.
    if (F != NO_SUIT && mOpponentLength(s.m_lho, T) + mOpponentLength(s.m_rho, T) <= 7) F = NO_SUIT;
    if (!s.m_doubleAllowed) return false;
    int first = 0;
    while (first < n && mCall(first) == PASS) ++first;
    // Counts calls from the opening bid on and needs at least five. After two passes and four
    // further calls, 6 - 2 = 4, so F is dropped.
    if (n - first <= 4) F = NO_SUIT;
    if (F != NO_SUIT) {
        m_judgmentCall = mJudgeFitCandidates(marks, F, true);
        return m_judgmentCall != INVALID_BID;
    }
    // Last resort: the fit suit stored earlier, once it must be bid at the four level or higher
    // and partner has shown three cards. 3NT is then allowed without the stopper test.
    const int fit = m_fitSuit;
    if (fit == NO_SUIT || s.m_cheapestBid[fit] == 0 || s.m_cheapestBid[fit] < FOUR_CLUBS ||
        s.m_partnerLength[fit].m_min < 3 || s.m_combinedLength[fit].m_min < 8)
        return false;
    m_judgmentCall = mJudgeFitCandidates(marks, fit, false);
    return m_judgmentCall != INVALID_BID;
}

int CConstr1ComputeSituation::mBidJudgmentCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidJudgment";
    mEnterNode(name);
    // Returns what mCheckJudgmentLogic stored, so it must follow a true result from that method.
    return m_judgmentCall;
}

// ---- Six notrump and the notrump level ----------------------------------------------------

bool CConstr1ComputeSituation::mThinkAboutSixLogic(CTestMarks& marks) const
{
    CBiddingSituation const& s = mS();
    const int H = s.m_highestBid;
    if (s.m_lowestBid > SIX_NOTRUMPS) return false;
    const ePlayer N = mOurDeclarer(NOTRUMP);
    int judged;
    // Right-hand opponent has just bid, so the contract is theirs and doubling it competes with
    // 6NT. Otherwise our own contract is compared with 6NT.
    if (mIsBid(s.m_callBack1)) {
        const ePlayer theirs = mTheirDeclarer(StrainOf(H));
        judged = s.mJudgeThreeCall(marks, H, theirs, KNOWLEDGE_NO, KNOWLEDGE_UNKNOWN, H, theirs, KNOWLEDGE_YES,
                                   KNOWLEDGE_UNKNOWN, SIX_NOTRUMPS, N, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN,
                                   INVALID_BID);
    } else {
        // A redouble is possible only after an opponent's double, so our present contract is then
        // judged as doubled.
        const eKnowledge d = s.m_redoubleAllowed ? KNOWLEDGE_YES : KNOWLEDGE_UNKNOWN;
        judged = s.mJudgeTwoCall(marks, H, N, d, KNOWLEDGE_UNKNOWN, SIX_NOTRUMPS, N, KNOWLEDGE_UNKNOWN,
                                 KNOWLEDGE_UNKNOWN, INVALID_BID);
    }
    if (judged == INVALID_BID) return s.m_HCP + s.m_partnerTP.m_min >= 32;
    // If standing or doubling is judged best, the answer is false.
    return judged == SIX_NOTRUMPS;
}

int CConstr1ComputeSituation::mComputeNotrumpCall(CTestMarks& marks) const
{
    CBiddingSituation const& s = mS();
    int p = s.m_combinedHCP.m_min;
    // Partner's total is mostly distribution here, which is worth less in notrump, so three points
    // come off.
    if (s.m_partnerTP.m_min > 20 && s.m_partnerHCP.m_min <= 18) p -= 3;
    // When partner's range spans at most one point, a total of 32 rises to 33, enough for 6NT in
    // the table below.
    if (s.m_partnerHCP.m_min >= s.m_partnerHCP.m_max - 1 && p > 31) p += 1;
    // An opening partner is counted for at least 12 points: a minimum of 10 inside a total of 22
    // is replaced, giving 24.
    if (s.m_partnerHCP.m_min <= 11 && s.m_opener == s.m_partner) p = p - s.m_partnerHCP.m_min + 12;
    const ePlayer N = mOurDeclarer(NOTRUMP);
    // A target below the lowest bid still available means the auction has already passed it, so we
    // pass.
    auto decided = [&](int r) { return r < s.m_lowestBid ? PASS : r; };
    if (p >= 28) {
        const int r = s.mJudgeThreeCall(marks, THREE_NOTRUMPS, N, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, SIX_NOTRUMPS,
                                        N, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, SEVEN_NOTRUMPS, N,
                                        KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
        if (r != INVALID_BID) return decided(r);
    }
    int c = p >= 37 ? SEVEN_NOTRUMPS : p >= 33 ? SIX_NOTRUMPS : p >= 25 ? THREE_NOTRUMPS : p >= 23 ? TWO_NOTRUMPS
                                                                                                  : ONE_NOTRUMP;
    if (c == SIX_NOTRUMPS) {
        // Each void facing a five-card or longer suit of partner's costs a point, as that suit is
        // hard to reach. A total of 33 with one such void falls to 32 and settles for 3NT; 34
        // still bids six.
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_partnerLength[suit].m_min >= 5 && s.m_length[suit] == 0) --p;
        if (p <= 32) c = THREE_NOTRUMPS;
    }
    // The minimum suggests a partscore, but partner's total points hint at more, so game is
    // compared with the lower bid.
    if ((c == ONE_NOTRUMP || c == TWO_NOTRUMPS) && s.m_HCP + s.m_partnerTP.m_min > 23) {
        const int r = s.mJudgeTwoCall(marks, THREE_NOTRUMPS, N, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, c, N,
                                      KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
        if (r != INVALID_BID) return decided(r);
        // No judgement: partner's natural 2NT with a range of a few points is
        // accepted when his best hand makes the game's 25 together.
        sRange const& range = s.m_partnerHCP;
        if (c == TWO_NOTRUMPS && s.m_callBack2 == TWO_NOTRUMPS && s.m_typeBack2 == TYPE_NOTRUMP &&
            s.m_callBack1 == PASS && range.m_max - range.m_min <= 3 && s.m_HCP + range.m_max >= 25)
            return decided(THREE_NOTRUMPS);
    }
    return decided(c);
}
