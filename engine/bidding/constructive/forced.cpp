// The Forced charts, the Forced view with its call-type table, and the
// explanations. The compute walk lives in forced_compute.cpp.
#include "engine/bidding/constructive/forced.h"

#include <algorithm>

#include "engine/bidding/constructive/slam.h"

namespace {

// A call is sixteen times the level plus the strain, so adding 16 gives the same strain one level
// higher. Every jump test and every step up a level in this file relies on that, and on bids
// comparing by rank as plain integers.
int Bid(int level, int strain) { return level * 16 + strain; }
int LevelOf(int call) { return call / 16; }
// Pass, double and redouble come out as NO_SUIT, so a test against SPADES keeps them from being
// used as a suit index. LevelOf has no such guard, and its result means something only for a bid.
int StrainOf(int call) { return mIsBid(call) ? call % 16 : NO_SUIT; }
bool IsMajor(int suit) { return suit == HEARTS || suit == SPADES; }

enum : int {
    kConvNatural = 0,
    kConvForPenalty = 8,
    kConvFourthSuitOneRound = 14,
    kConvFourthSuitGame = 15,
    kConvPreference = 17,
    kConvBlackwood = 27,
    kConvKokish = 238,
};

// Both helpers only narrow a range, so several rules can be applied to one suit in turn without a
// weaker one undoing a stronger one. Negative limits count as zero: asking for 26 - P points when
// P is already 30 asks for nothing.
void AtLeast(sRange& range, int n) { range.m_min = std::max(range.m_min, std::max(0, n)); }
void AtMost(sRange& range, int n) { range.m_max = std::min(range.m_max, std::max(0, n)); }

}  // namespace

CForcedComputeChart::CForcedComputeChart()
    : CComputeChart(34000, 17000, CForcedInterpChart::m_name, "Bidding After Partner Has Made a Forcing Bid")
{
}

bool CForcedComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    // Suitability reads nothing that the intro sets, so a fresh view can answer it without filling
    // the call-type table first.
    return CForcedInterpSituation(situation).mSuitable(marks);
}

int CForcedComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                  std::string& path) const
{
    mTraceFlowchart(situation);
    return CForcedComputeSituation(situation).mCompute(marks, recordPath, path);
}

CForcedInterpChart::CForcedInterpChart() : CInterpChart(34000) {}

bool CForcedInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CForcedInterpSituation(situation).mSuitable(marks);
}

CCallInfo CForcedInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CForcedInterpSituation(situation).mInterpret(call, marks);
}

// ---------------------------------------------------------------------------
// The view

bool PartnerShowedNotrump(CInterpSituation const& s)
{
    // Partner's calls lie two seats from the player's, four apart. With six calls made the loop
    // looks at calls 0 and 4, since the player is about to make call 6.
    for (int i = (s.m_numCalls + 2) % 4; i < s.m_numCalls; i += 4) {
        const int type = s.m_callInfos[i].m_type;
        if (type == TYPE_NOTRUMP) return true;
        // A notrump type settles the matter at once. Otherwise the strain shown decides, except
        // for the unusual notrump and types 23 and 29, which do not count even when their meaning
        // shows notrump.
        if (type != 29 && type != TYPE_UNUSUAL_NOTRUMP && type != 23 &&
            s.m_callMeanings[i].mGetWhichStrainShown() == NOTRUMP)
            return true;
    }
    return false;
}

CForcedInterpSituation::CForcedInterpSituation(CInterpSituation const& situation) : m_situation(situation) {}

bool CForcedInterpSituation::mSideGameForcing() const
{
    // Stepping back by two covers the calls of both partners, the player's own included. One
    // flagged call is enough, so a game force once set lasts however many ordinary calls follow
    // it.
    for (int i = m_situation.m_numCalls - 2; i >= 0; i -= 2)
        if (m_situation.m_callInfos[i].m_gameForcing) return true;
    return false;
}

bool CForcedInterpSituation::mStrongTwoClubs() const
{
    CInterpSituation const& s = m_situation;
    if (s.m_openingBid != TWO_CLUBS || s.m_ourCard[TWO_LEVEL_OPENINGS] != WEAK_TWOS ||
        s.m_ourCard[BIDDING_SYSTEM] == PRECISION)
        return false;
    for (int i = 0; i < s.m_numCalls; ++i)
        if (s.m_auction[i] == TWO_CLUBS) return i + 2 < s.m_numCalls && s.m_auction[i + 2] == TWO_DIAMONDS;
    return false;
}

bool CForcedInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    const int n = s.m_numCalls;
    if (n < 2) return false;
    static constexpr int kAnsweredElsewhere[] = {12, 13, 14, 16, 32, 33, 35, 36, 38, 39, 41,
                                                 42, 44, 45, 47, 48, 62, 63, 64, 90, 97};
    // This test comes before the forcing flags are read, so a partner's call of one of these types
    // keeps the chart out even when it is forcing.
    if (std::find(std::begin(kAnsweredElsewhere), std::end(kAnsweredElsewhere), s.m_typeBack2) !=
        std::end(kAnsweredElsewhere))
        return false;
    if (n > 4 && s.m_typeBack4 == 24) return false;
    if (s.m_callBack1 != PASS) return false;
    CEngineCallInfo const& last = s.m_callInfos[n - 2];
    const int system = s.m_ourCard[BIDDING_SYSTEM];
    if ((system == PRECISION || system == LA_MAJEURE) && s.m_callBack2 == DBL && s.m_typeBack2 == 26 && last.m_forcing)
        return true;
    if (!mIsBid(s.m_callBack2)) return false;
    // A lasting game force lets the chart act even where partner's last call is not marked forcing
    // itself. It stops counting once partner has bid 3NT, or 4H or higher; from there only the
    // flag on his last call matters. 4C and 4D are still below that line.
    if (s.m_callBack2 < FOUR_HEARTS && s.m_callBack2 != THREE_NOTRUMPS && mSideGameForcing()) return true;
    return last.m_forcing;
}

// Fills the table of call types in layers, and the order is part of the result: mMark overwrites
// what an earlier layer wrote, while the tests for TYPE_OTHER fill only calls that are still
// untyped. Moving a block can change the type, and so the explanation, of a call. mDoInterp reads
// this table, so the intro has to run before it.
void CForcedInterpSituation::mInterpIntro(CTestMarks&)
{
    CInterpSituation const& s = m_situation;
    const int n = s.m_numCalls;
    m_oppsSilent = true;
    for (int i = n - 1; i >= 0; i -= 2)
        if (s.m_auction[i] != PASS) m_oppsSilent = false;
    m_gameForced = s.m_callBack2 < FOUR_HEARTS && s.m_callBack2 != THREE_NOTRUMPS && mSideGameForcing();

    m_callTypes[PASS] = m_callTypes[DBL] = m_callTypes[REDOUBLE] = TYPE_OTHER;
    for (int level = 1; level <= 7; ++level)
        for (int strain = CLUBS; strain <= NOTRUMP; ++strain) mMark(level, strain, TYPE_OTHER);
    auto levelOf = [&](int suit) { return LevelOf(s.m_cheapestBid[suit]); };
    // A suit that can no longer be bid has a cheapest bid of 0 and so a level of 0. Starting from
    // at least 1 keeps the marks inside the levels that exist.
    auto markFrom = [&](int suit, int from, int type) {
        for (int level = std::max(from, 1); level <= 7; ++level) mMark(level, suit, type);
    };

    // Partner's suits: raises, and preference for his first suit after his second.
    m_partnerFirstSuit = NO_SUIT;
    const eSuit partnersLast = n >= 2 ? s.m_callMeanings[n - 2].mGetWhichStrainShown() : NO_SUIT;
    for (int i = (n + 2) % 4; i < n; i += 4) {
        const eSuit suit = s.m_callMeanings[i].mGetWhichStrainShown();
        if (suit > SPADES) continue;
        if (m_partnerFirstSuit == NO_SUIT) m_partnerFirstSuit = suit;
        const int l = levelOf(suit);
        if (l < 1 || l > 7) continue;
        // If partner showed hearts and then clubs, and the player did not open, the cheapest heart
        // bid is a mere preference and higher heart bids are raises. Had hearts also been the last
        // suit he showed, all of them would be raises.
        if (s.m_player != s.m_opener && suit == m_partnerFirstSuit && partnersLast <= SPADES && partnersLast != suit) {
            mMark(l, suit, TYPE_PREFERENCE);
            markFrom(suit, l + 1, TYPE_RAISE);
        } else {
            markFrom(suit, l, TYPE_RAISE);
        }
    }
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // This finds suits where partner is known to hold four cards by length alone, even if no
        // call of his named the suit. It touches only untyped calls, so the preference marked
        // above survives.
        if (s.m_partnerLength[suit].m_min < 4 || s.m_cheapestBid[suit] == 0) continue;
        for (int call = s.m_cheapestBid[suit]; call <= Bid(7, suit); call += 16)
            if (m_callTypes[call] == TYPE_OTHER) m_callTypes[call] = TYPE_RAISE;
    }
    // The player's own suits, and the opponents'.
    for (int i = n % 4; i < n; i += 4) {
        const eSuit suit = s.m_callMeanings[i].mGetWhichStrainShown();
        // A suit in which partner is known to hold three or more cards is skipped, so its bids
        // stay raises instead of becoming rebids.
        if (suit > SPADES || s.m_cheapestBid[suit] == 0 || s.m_partnerLength[suit].m_min > 2) continue;
        const int l = levelOf(suit);
        mMark(l, suit, TYPE_REBID);
        markFrom(suit, l + 1, TYPE_JUMP_REBID);
    }
    for (int i = (n + 1) % 2; i < n; i += 2) {
        const eSuit suit = s.m_callMeanings[i].mGetWhichStrainShown();
        if (suit > SPADES || s.m_cheapestBid[suit] == 0) continue;
        markFrom(suit, levelOf(suit), TYPE_OPPONENTS_SUIT);
    }
    for (int level = LevelOf(s.m_lowestBid); level <= 7; ++level) mMark(level, NOTRUMP, TYPE_NOTRUMP);
    // The ace ask replaces the notrump mark just made on 4NT. When 4NT has gone by, 5NT takes the
    // role only if the player's own last call was the asking 4NT.
    if (s.m_lowestBid <= FOUR_NOTRUMPS)
        m_callTypes[FOUR_NOTRUMPS] = TYPE_ACE_ASK;
    else if (s.m_callBack4 == FOUR_NOTRUMPS && s.m_typeBack4 == TYPE_ACE_ASK)
        m_callTypes[FIVE_NOTRUMPS] = TYPE_ACE_ASK;

    // The fourth suit, new suits and jumps in them.
    bool opponentsShowed = false;
    int unbidCount = 0, unbidSuit = NO_SUIT;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        opponentsShowed = opponentsShowed || s.m_opponentSuits[suit];
        if (s.m_unbid[suit]) {
            ++unbidCount;
            unbidSuit = suit;
        }
    }
    // The fourth suit is recognised only when it is a minor, the opponents have shown no suit and
    // its cheapest bid is below 3NT. It is marked before the new suits, which would otherwise
    // claim the same call. A major left as the only unbid suit goes on to be typed as a new suit.
    if (!opponentsShowed && unbidCount == 1 && unbidSuit <= DIAMONDS && s.m_cheapestBid[unbidSuit] != 0 &&
        s.m_cheapestBid[unbidSuit] < THREE_NOTRUMPS)
        m_callTypes[s.m_cheapestBid[unbidSuit]] = TYPE_FOURTH_SUIT;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int cheap = s.m_cheapestBid[suit];
        if (cheap != 0 && m_callTypes[cheap] == TYPE_OTHER) m_callTypes[cheap] = TYPE_NEW_SUIT;
    }
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int jump = s.m_cheapestBid[suit] + 16;
        // A cheapest bid at the seven level plus 16 would be a level that does not exist; the
        // limit keeps such a value from being used as an index. Only the single jump is typed, so
        // higher jumps in a new suit stay TYPE_OTHER.
        if (s.m_cheapestBid[suit] != 0 && jump < SEVEN_NOTRUMPS && m_callTypes[jump] == TYPE_OTHER)
            m_callTypes[jump] = TYPE_JUMP_SHIFT;
    }

    // Conventional calls.
    if (s.m_typeBack2 == TYPE_UNUSUAL_NOTRUMP && !mIsBid(s.m_callBack1))
        for (int suit = CLUBS; suit <= HEARTS; ++suit)
            if (s.m_partnerLength[suit].m_min >= 5) mMark(3, suit, TYPE_PREFERENCE);
    const int t = s.m_partnerBestFit;
    // The bound on t comes first because without a best fit there is no joint length to look up.
    // Cue-bids lie between three and five of the trump suit: with hearts, 3S, 4C and 4D can
    // qualify. With a minor fit they start above 3S, so with diamonds 3H and 3S are left out.
    if (mCardOn(CUEBIDS_CONVENTION) && t <= SPADES && s.m_jointLength[t].m_min >= 8)
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            const int cheap = s.m_cheapestBid[suit];
            if (suit != t && cheap >= Bid(3, t) && cheap < Bid(5, t) && (IsMajor(t) || cheap > THREE_SPADES) &&
                (s.m_unbid[suit] || s.m_opponentSuits[suit]))
                m_callTypes[cheap] = TYPE_CONTROL_CUEBID;
        }
    if (mCardOn(VOLUNTARY_CONVENTION)) {
        if (s.m_lowestBid <= FOUR_HEARTS || s.m_highestBid == FOUR_HEARTS)
            m_callTypes[FIVE_HEARTS] = TYPE_VOLUNTARY_FIVE_MAJOR;
        if (s.m_lowestBid <= FOUR_SPADES || s.m_highestBid == FOUR_SPADES)
            m_callTypes[FIVE_SPADES] = TYPE_VOLUNTARY_FIVE_MAJOR;
    }
    // This comes after the ace ask on purpose: with the grand slam force on the card, 5NT carries
    // that type even when the player has just asked with 4NT.
    if (mCardOn(GSF_CONVENTION) && s.m_lowestBid <= FIVE_NOTRUMPS) m_callTypes[FIVE_NOTRUMPS] = TYPE_GRAND_SLAM_FORCE;
    const bool openingGame =
        s.m_typeBack2 == TYPE_OPENING_BID && (s.m_callBack2 == FOUR_HEARTS || s.m_callBack2 == FOUR_SPADES);
    // The asking bid is normally a jump to the five level, so the suit must still be biddable
    // lower. An opening of 4H or 4S lifts that demand: after 4H the cheapest club bid is already
    // 5C, and it still asks.
    if (mCardOn(CAB_CONVENTION) && m_oppsSilent &&
        (s.m_callBack2 < FOUR_SPADES || (s.m_callBack2 == FOUR_SPADES && s.m_typeBack2 == TYPE_OPENING_BID)))
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_unbid[suit] && s.m_ownLength[suit].m_min <= 2 &&
                ((s.m_cheapestBid[suit] != 0 && s.m_cheapestBid[suit] < Bid(5, suit)) || openingGame))
                mMark(5, suit, TYPE_CONTROL_ASKING);
}

CCallInfo CForcedInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

// The responder's second call after 2C - 2D - 2H or 2S.
bool CForcedInterpSituation::mTwoClubsResponderRebid(int const& call, CCallInfo& info) const
{
    // Once the sequence matches, this returns true for every bid, even one that no branch below
    // describes; such a bid is explained with an unrestricted hand rather than from the call-type
    // table.
    CInterpSituation const& s = m_situation;
    if (!mStrongTwoClubs() || s.m_callBack4 != TWO_DIAMONDS ||
        (s.m_callBack2 != TWO_HEARTS && s.m_callBack2 != TWO_SPADES) || mIsBid(s.m_callBack1) || !mIsBid(call))
        return false;
    const int t = StrainOf(s.m_callBack2);
    const int x = StrainOf(call);
    CMeaning M;
    // Denying the fit means fewer than eight cards together: opposite a suit of at least five the
    // player holds at most two.
    auto noFit = [&] { AtMost(M.m_length[t], 7 - s.m_partnerLength[t].m_min); };
    if (x == t) {
        info.m_type = TYPE_RAISE;
        M.m_strainShown[t] = true;
        // Opposite five or more cards three are enough, and opposite a shown minimum of four the
        // raise promises four. The level then splits the hands: three shows at least 5 points,
        // four at most 5 and no ace.
        AtLeast(M.m_length[t], std::max(3, 8 - s.m_partnerLength[t].m_min));
        if (LevelOf(call) == 3) AtLeast(M.m_TP, 5);
        if (LevelOf(call) == 4) {
            AtMost(M.m_TP, 5);
            for (int suit = CLUBS; suit <= SPADES; ++suit) M.m_ace[suit] = KNOWLEDGE_NO;
        }
    } else if (call == TWO_SPADES && t == HEARTS && mCardOn(KOKISH)) {
        // The relay says nothing about spades, so the meaning stays open. This branch must stand
        // before the natural one, which would read the same 2S as a five-card suit.
        info.m_convention = kConvKokish;
        info.m_alert = true;
    } else if ((call == TWO_SPADES && t == HEARTS) || call == THREE_DIAMONDS || (call == THREE_HEARTS && t == SPADES)) {
        info.m_type = TYPE_NEW_SUIT;
        AtLeast(M.m_TP, 4);
        M.m_strainShown[x] = true;
        AtLeast(M.m_length[x], 5);
        noFit();
    } else if (call == THREE_CLUBS) {
        // 3C shows no clubs and no points here; all it tells is that the major fit is missing.
        noFit();
    } else if (call == TWO_NOTRUMPS) {
        info.m_type = TYPE_NOTRUMP;
        AtLeast(M.m_HCP, 4);
        AtMost(M.m_length[HEARTS], 4);
        AtMost(M.m_length[SPADES], 4);
        AtMost(M.m_length[DIAMONDS], 5);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (!s.m_partnerSuits[suit]) AtLeast(M.m_length[suit], 2);
        noFit();
        M.m_strainShown[NOTRUMP] = true;
    } else if (call == FOUR_CLUBS) {
        info.m_type = TYPE_NEW_SUIT;
        AtLeast(M.m_TP, 6);
        M.m_strainShown[CLUBS] = true;
        AtLeast(M.m_length[CLUBS], 6);
        noFit();
    } else if (call == THREE_NOTRUMPS) {
        info.m_type = TYPE_NOTRUMP;
        M.m_strainShown[NOTRUMP] = true;
        noFit();
    } else if (call == FOUR_NOTRUMPS) {
        info.m_type = TYPE_ACE_ASK;
        info.m_convention = kConvBlackwood;
        AtLeast(M.m_TP, 10);
        AtLeast(M.m_length[t], 3);
    }
    info.m_alternatives = {M};
    return true;
}

// The opener's rebid after 2C - 2D - 2H - 2S.
bool CForcedInterpSituation::mKokishRebid(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    // Counting back, 2D and 2S were partner's and 2H was the player's own, so it is the opener who
    // explains his rebid. Every call but a pass is then alerted as part of the convention, whether
    // or not a branch below adds a meaning.
    if (!mStrongTwoClubs() || !mCardOn(KOKISH) || s.m_callBack6 != TWO_DIAMONDS || s.m_callBack4 != TWO_HEARTS ||
        s.m_callBack2 != TWO_SPADES)
        return false;
    info.m_convention = kConvKokish;
    info.m_alert = true;
    CMeaning M;
    auto show = [&](int suit, int minimum) {
        M.m_strainShown[suit] = true;
        AtLeast(M.m_length[suit], minimum);
    };
    if (call == TWO_NOTRUMPS) {
        info.m_type = TYPE_NOTRUMP;
        M.m_HCP = {25, 27};
        for (int suit = CLUBS; suit <= SPADES; ++suit) M.m_length[suit] = {2, 5};
        M.m_strainShown[NOTRUMP] = true;
    } else if (call == THREE_CLUBS || call == THREE_DIAMONDS) {
        show(HEARTS, 5);
        show(StrainOf(call), 4);
    } else if (call == THREE_HEARTS) {
        show(HEARTS, 6);
    } else if (call == THREE_SPADES) {
        show(HEARTS, 5);
        show(SPADES, 4);
        AtMost(M.m_length[SPADES], 4);
    }
    info.m_alternatives = {M};
    return true;
}

// Delayed three-card support of the opening major in a two-over-one game force.
bool CForcedInterpSituation::mDelayedSupport(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int n = s.m_numCalls;
    if (n < 6 || s.m_auction[n - 6] != s.m_openingBid ||
        (s.m_openingBid != ONE_HEART && s.m_openingBid != ONE_SPADE))
        return false;
    const int major = StrainOf(s.m_openingBid);
    const int cheap = s.m_cheapestBid[major];
    if (cheap == 0 || cheap > THREE_SPADES || call != cheap || s.m_ourCard[BIDDING_SYSTEM] != TWO_OVER_ONE ||
        !s.m_callInfos[n - 4].m_gameForcing)
        return false;
    CMeaning M;
    info.m_type = TYPE_RAISE;
    M.m_strainShown[major] = true;
    // With five cards shown opposite, three are needed. If Jacoby 2NT is played, the upper limit
    // is also three, which makes it exactly three, since four-card support has a call of its own
    // there. Opposite six cards two are enough, and the limit stays at three.
    const int needed = 8 - s.m_partnerLength[major].m_min;
    AtLeast(M.m_length[major], needed);
    if (mCardOn(JACOBY_2NT_CONVENTION)) AtMost(M.m_length[major], std::max(3, needed));
    info.m_alternatives = {M};
    return true;
}

CCallInfo CForcedInterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    CCallInfo info;
    info.m_call = call;
    if (call == PASS) {
        info.m_alternatives = {CMeaning()};
        return info;
    }
    // The known sequences go before the table because they explain calls such as the relay
    // differently from the table's type. Each leaves info untouched when it declines, so trying
    // them in turn is harmless.
    if (mTwoClubsResponderRebid(call, info) || mKokishRebid(call, info) || mDelayedSupport(call, info)) return info;

    const int type = m_callTypes[call];
    if (type == TYPE_ACE_ASK || type == TYPE_GRAND_SLAM_FORCE || type == TYPE_CONTROL_CUEBID ||
        type == TYPE_VOLUNTARY_FIVE_MAJOR || type == TYPE_CONTROL_ASKING) {
        CCallInfo slam = CSlamInterpSituation(s).mInterpret(call, marks);
        // The table's type fills in only when the slam explanation returns none of its own.
        if (slam.m_type == TYPE_NONE) slam.m_type = static_cast<eType>(type);
        return slam;
    }
    info.m_type = static_cast<eType>(type);
    const int x = StrainOf(call);
    const int P = s.m_partnerTP.m_min;
    const int level = LevelOf(call);
    // A jump is measured from the lowest legal bid, not from the cheapest bid in the same suit.
    // When 2H is the lowest, 3H is a jump but 3D is not. The point ranges below depend on this
    // flag.
    const bool jump = mIsBid(call) && call >= s.m_lowestBid + 16;
    CMeaning M;
    auto done = [&] {
        info.m_alternatives = {M};
        return info;
    };

    if (type == TYPE_NOTRUMP) {
        M.m_strainShown[NOTRUMP] = true;
        // Below 4NT a notrump bid denies an eight-card major fit: if partner has shown four
        // hearts, the player holds at most three.
        if (call < FOUR_NOTRUMPS)
            for (int major : {HEARTS, SPADES})
                if (s.m_partnerLength[major].m_min >= 4) AtMost(M.m_length[major], 7 - s.m_partnerLength[major].m_min);
        int opponents = NO_SUIT, unbidCount = 0, unbid = NO_SUIT;
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (s.m_opponentSuits[suit]) opponents = suit;
            if (s.m_unbid[suit]) {
                ++unbidCount;
                unbid = suit;
            }
        }
        // The stoppers are shown only where the notrump rule asked for them:
        // opposite partner's notrump the points alone choose the level, and
        // the last resort bids the cheapest notrump whatever it holds.
        const bool stoppersAsked = jump && !PartnerShowedNotrump(s);
        if (stoppersAsked && opponents == NO_SUIT && unbidCount == 1) {
            AtLeast(M.m_length[unbid], 2);
            // A jump to 3NT promises a full stopper in the one unbid suit, a jump to 2NT only a
            // half. A suit shown by the opponents always asks for a full one.
            const bool full = call == THREE_NOTRUMPS && s.m_cheapestBid[NOTRUMP] < THREE_NOTRUMPS;
            M.m_stoppers[unbid].m_min = std::max(M.m_stoppers[unbid].m_min, full ? STOPPER_FULL : STOPPER_HALF);
        } else if (stoppersAsked && opponents != NO_SUIT) {
            AtLeast(M.m_length[opponents], 2);
            M.m_stoppers[opponents].m_min = std::max(M.m_stoppers[opponents].m_min, STOPPER_FULL);
        }
        // The ranges are the combined target less partner's minimum. Opposite 12 points a jump to
        // 2NT shows 12 to 13, and a jump to 3NT shows 14 to 20. Without a jump the points stay
        // open.
        if (jump && level == 2) M.m_HCP = {std::max(0, 24 - P), std::max(0, 25 - P)};
        // "SuitsStopped" bids 3NT on a combined 26 to 32.
        if (jump && level == 3) M.m_HCP = {std::max(0, 26 - P), std::max(0, 32 - P)};
        return done();
    }

    // A suit bid in a fit already shown.
    if (x <= SPADES && s.m_jointLength[x].m_min >= 8) {
        M.m_strainShown[x] = true;
        if (jump && level == 3) {
            // Opposite 13 points a jump to three shows 10 to 12 and a jump to four at least 13.
            // These returns come before the switch, so a jump in a known fit is explained this way
            // whatever type the table gave it.
            M.m_TP = {std::max(0, 23 - P), std::max(0, 25 - P)};
            return done();
        }
        if (jump && level == 4) {
            AtLeast(M.m_TP, 26 - P);
            return done();
        }
    }
    if (call == DBL) {
        info.m_type = TYPE_PENALTY_DOUBLE;
        info.m_convention = kConvForPenalty;
        return info;
    }
    if (call == REDOUBLE) return info;

    switch (type) {
    case TYPE_RAISE: {
        M.m_strainShown[x] = true;
        const int pmin = s.m_partnerLength[x].m_min;
        // The player's earlier calls have already ruled out eight cards together, so the raise
        // promises only seven: three opposite a four-card suit.
        if (IsMajor(x) && s.m_ownLength[x].m_max + pmin < 8) {
            AtLeast(M.m_length[x], 7 - pmin);
            if (call == THREE_HEARTS || call == THREE_SPADES) {
                info.m_forcing = true;
                // More than a full level above partner's bid, such as 3H over 2C, also shows extra
                // points; 3H over 2H does not.
                if (mIsBid(s.m_callBack2) && call > s.m_callBack2 + 16) AtLeast(M.m_TP, 27 - P);
            }
            break;
        }
        // The last resort raises a suit of seven cards between the hands at
        // its cheapest level: three cards opposite four, and at the five
        // level whatever makes seven; after the opponents' bid (their suit
        // unguarded keeps it out of notrump) two opposite five as well.
        bool opponentsBid = false;
        for (int suit = CLUBS; suit <= SPADES; ++suit) opponentsBid = opponentsBid || s.m_opponentSuits[suit];
        int needed = 8 - pmin;
        // Opposite four cards a cheap raise to three needs three instead of four. Opposite five it
        // needs three when the opponents are silent and two when they have shown a suit. At the
        // five level two are enough in either case.
        if (!jump && level >= 5) needed = 7 - pmin;
        else if (!jump && level >= 3) needed = std::min(needed, opponentsBid ? 7 - pmin : std::max(3, 7 - pmin));
        AtLeast(M.m_length[x], needed);
        if (jump && level == 3) M.m_TP = {std::max(0, 23 - P), std::max(0, 25 - P)};
        if (jump && level == 4) AtLeast(M.m_TP, 26 - P);
        break;
    }
    case TYPE_FOURTH_SUIT: {
        M.m_strainShown[x] = true;
        if (level == 2) {
            AtLeast(M.m_TP, 23 - P);
            info.m_forcing = true;
            info.m_alert = true;
            info.m_convention = kConvFourthSuitOneRound;
        } else {
            AtLeast(M.m_TP, 26 - P);
            info.m_gameForcing = true;
            info.m_convention = kConvFourthSuitGame;
        }
        // The chart bids a four-card unbid suit before it thinks of the
        // fourth suit, at any strength.
        CMeaning natural;
        natural.m_strainShown[x] = true;
        AtLeast(natural.m_length[x], 4);
        info.m_alternatives = {M, natural};
        return info;
    }
    case TYPE_NEW_SUIT:
        M.m_strainShown[x] = true;
        // Four cards at any level: above three the last resort bids a
        // four-card free suit, or a suit of seven cards together.
        AtLeast(M.m_length[x], 4);
        // A new major forces below game; 4H or 4S is game, to play.
        if (IsMajor(x) && level < 4) info.m_forcing = true;
        break;
    case TYPE_JUMP_SHIFT:
        M.m_strainShown[x] = true;
        AtLeast(M.m_length[x], 6);
        AtLeast(M.m_TP, 27 - P);
        break;
    case TYPE_PREFERENCE: {
        info.m_convention = kConvPreference;
        M.m_strainShown[x] = true;
        const int pmin = s.m_partnerLength[x].m_min;
        AtLeast(M.m_length[x], 7 - pmin);
        // A preference denies partner's second suit, but not a suit of the
        // player's own that partner has raised, and delayed three-card
        // support of partner's four-card major holds any second suit.
        const int second = StrainOf(s.m_callBack2);
        const bool delayedSupport = IsMajor(x) && pmin == 4 && call <= THREE_SPADES;
        if (second <= SPADES && s.m_ownLength[second].m_min < 4 && !delayedSupport) {
            // A major fit of eight is raised before anything else is
            // looked at, whatever the hand holds in partner's second suit.
            CMeaning majorFit = M;
            // The cap goes on M only after majorFit has been copied from it, so the second
            // alternative leaves partner's second suit open. Opposite five hearts the first
            // alternative has two or more hearts and at most three cards in the second suit, the
            // other three or more hearts.
            AtMost(M.m_length[second], 3);
            if (IsMajor(x)) {
                AtLeast(majorFit.m_length[x], 8 - pmin);
                info.m_alternatives = {M, majorFit};
                return info;
            }
        }
        break;
    }
    case TYPE_REBID:
    case TYPE_JUMP_REBID: {
        M.m_strainShown[x] = true;
        const bool cheapest = call == s.m_cheapestBid[x];
        // The last resort's suit of seven cards between the hands, or with
        // 4NT the cheapest notrump a free suit of four.
        int five = std::min(5, std::max(0, 7 - s.m_partnerLength[x].m_min));
        // The table gives these types only where partner's shown minimum is two or less, so the
        // value is five at this point. It drops to four when the cheapest notrump is already 4NT.
        if (cheapest && s.m_cheapestBid[NOTRUMP] == FOUR_NOTRUMPS) five = std::min(five, 4);
        if (level == 2) {
            AtLeast(M.m_length[x], 5);
        } else if (level == 3) {
            AtLeast(M.m_length[x], 6);
            if (jump) AtLeast(M.m_TP, 25 - P);
        } else if (level == 4) {
            // The last resort bids the cheapest of a suit of seven cards
            // between the hands, a five-card suit of the own too.
            AtLeast(M.m_length[x], call == s.m_callBack4 + 16 || cheapest ? five : 7);
            if (jump) AtLeast(M.m_TP, 26 - P);
        } else if (level == 5) {
            // The cheapest rebid is the chart's last word at any strength.
            if (!cheapest) AtLeast(M.m_TP, 27 - P);
            AtLeast(M.m_length[x], cheapest ? five : 7);
        } else {
            AtLeast(M.m_TP, 32 - P);
            if (!cheapest) AtLeast(M.m_length[x], 7);
        }
        break;
    }
    default:
        // Calls typed as the opponents' suit or as TYPE_OTHER end here: they keep their type and
        // are explained with no limits on the hand.
        break;
    }
    return done();
}
