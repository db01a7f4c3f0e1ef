// The Solo charts, the view's auction facts and the explanations.
#include "engine/bidding/constructive/solo.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool IsOneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value) return true;
    return false;
}

// The types of the right-hand opponent's artificial bids that may be doubled
// for the lead.
bool ArtificialType(int type)
{
    // These are raw call type codes. Answers to an ace ask and Bergen raises are not found by this
    // list; mLeadDirectingAuction recognises them from the call before.
    return IsOneOf(type, {10, 12, 16, 23, 32, 38, 44, 47, 50, 52, 54, 62, 89, 123, 124, 135, 168, 212, 214, 217,
                          223});
}

// Explanation texts of the Solo calls.
enum : int {
    // These numbers are stored in m_convention through SetType, and they select the text shown for
    // the call.
    kConvBalancing = 4,
    kConvForTakeout = 5,
    kConvForPenalty = 8,
    kConvUnusual = 44,
    kConvMichaels = 45,
    kConvWeakJumpOvercall = 61,
    kConvLaMajeureTwoSuiter = 105,
    kConvSandwich = 157,
    kConvTwoSuited = 176,
    kConvLeadDirecting = 225,
    kConvBothMinors = 256,
};


// Writes minimums and leaves the upper ends alone. A zero for hcp or honours means no demand and
// keeps whatever the meaning already has, so it cannot be used to clear an earlier minimum. The
// length is overwritten in any case, even by a smaller one.
void Show(CMeaning& m, int suit, int length, int hcp = 0, int honours = 0)
{
    m.m_strainShown[suit] = true;
    m.m_length[suit].m_min = length;
    if (hcp) m.m_suitHCP[suit].m_min = hcp;
    if (honours) m.m_suitHonors[suit].m_min = honours;
}

// The meaning becomes the call's only alternative.
void Explain(CCallInfo& info, CMeaning const& meaning) { static_cast<CInterpretation&>(info) = meaning; }

// The call holds either meaning.
void Explain(CCallInfo& info, CMeaning const& meaning, CMeaning const& other)
{
    // The assignment replaces the alternatives that info held before, so further ones have to be
    // added after it.
    Explain(info, meaning);
    info.m_alternatives.push_back(other);
}

// What the chart's notrump after its own bid holds ("AlreadyBid1"): 19 HCP
// and no singleton.
CMeaning NineteenWithoutASingleton()
{
    CMeaning m;
    m.m_HCP.m_min = 19;
    // No strain is marked as shown and no upper limit is set: the meaning covers every shape with
    // at least two cards in each suit.
    for (int suit = CLUBS; suit <= SPADES; ++suit) m.m_length[suit].m_min = 2;
    return m;
}

// Writes all four fields. A call that gives the type alone also resets convention, alert and
// forcing to their defaults.
void SetType(CCallInfo& info, int type, int convention = 0, bool alert = false, bool forcing = false)
{
    info.m_type = static_cast<eType>(type);
    info.m_convention = convention;
    info.m_alert = alert;
    info.m_forcing = forcing;
}

}  // namespace

CSoloComputeChart::CSoloComputeChart()
    : CComputeChart(40000, 20000, CSoloInterpChart::m_name, "Bidding When Partner Has Passed Throughout")
{
}

bool CSoloComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    // The compute and the explaining chart both ask the same view, so they agree on which auctions
    // belong to Solo. The view is built for each question and the chart keeps no state between
    // calls.
    return CSoloInterpSituation(situation).mSuitable(marks);
}

int CSoloComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                std::string& path) const
{
    mTraceFlowchart(situation);
    return CSoloComputeSituation(situation).mCompute(marks, recordPath, path);
}

CSoloInterpChart::CSoloInterpChart() : CInterpChart(40000) {}

bool CSoloInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CSoloInterpSituation(situation).mSuitable(marks);
}

CCallInfo CSoloInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CSoloInterpSituation(situation).mInterpret(call, marks);
}

bool CSoloInterpSituation::mSuitable(CTestMarks&) const
{
    // Partner sits two places before the player: with n = 5 the player is index 1 and partner
    // index 3. When partner has had no turn yet, as with n = 1, the loop does not run and the
    // chart is suitable.
    const int n = m_situation.m_numCalls;
    for (int i = (n + 2) % 4; i < n; i += 4)
        if (m_situation.m_auction[i] != PASS) return false;
    return true;
}

// Counts back from the latest call: 0 is the right-hand opponent, 1 partner, 2 the left-hand
// opponent and 3 the player's own last call. An index outside 0 to 9 gives INVALID_BID, so callers
// can look back without checking the length first.
int CSoloInterpSituation::mRecent(int k) const
{
    CInterpSituation const& s = m_situation;
    const int calls[10] = {s.m_callBack1, s.m_callBack2, s.m_callBack3, s.m_callBack4, s.m_callBack5,
                           s.m_callBack6, s.m_callBack7, s.m_callBack8, s.m_callBack9, s.m_callBack10};
    return k >= 0 && k < 10 ? calls[k] : INVALID_BID;
}

// Uses the same counting as mRecent but reaches back six calls only. Beyond that the type is
// TYPE_NONE, which matches none of the types tested here.
int CSoloInterpSituation::mRecentType(int k) const
{
    CInterpSituation const& s = m_situation;
    const int types[6] = {s.m_typeBack1, s.m_typeBack2, s.m_typeBack3, s.m_typeBack4, s.m_typeBack5, s.m_typeBack6};
    return k >= 0 && k < 6 ? types[k] : TYPE_NONE;
}

std::vector<int> CSoloInterpSituation::mOwnCallIndices() const
{
    std::vector<int> indices;
    // With six calls this gives index 2, and with four it gives 0. While there are three calls or
    // fewer the player has had no turn and the list is empty.
    for (int i = m_situation.m_numCalls % 4; i < m_situation.m_numCalls; i += 4) indices.push_back(i);
    return indices;
}

bool CSoloInterpSituation::mHasBid() const
{
    // Anything but a pass counts, so a double or redouble also makes the player one who has bid.
    for (int i : mOwnCallIndices())
        if (m_situation.m_auction[i] != PASS) return true;
    return false;
}

int CSoloInterpSituation::mCheap(int strain) const
{
    // The table holds 0 where the strain has no legal bid left. Turning it into kNoBid keeps that
    // 0 from being taken for a very low bid.
    const int cheap = m_situation.m_cheapestBid[strain];
    return cheap == 0 ? kNoBid : cheap;
}

int CSoloInterpSituation::mLHOMin(int suit) const { return m_situation.m_meanings[m_situation.m_lho].m_length[suit].m_min; }

int CSoloInterpSituation::mRHOMin(int suit) const { return m_situation.m_meanings[m_situation.m_rho].m_length[suit].m_min; }

bool CSoloInterpSituation::mOwnCard(int slot, int value) const { return m_situation.m_ourCard[slot] == value; }

bool CSoloInterpSituation::mTheirCard(int slot, int value) const { return m_situation.m_theirCard[slot] == value; }

bool CSoloInterpSituation::mLeadDirectingAuction() const
{
    // r0 is the right-hand opponent's last call, the one that would be doubled, and r2 the
    // left-hand opponent's.
    const int r0 = mRecent(0), r2 = mRecent(2);
    // Either the bid is artificial by its own type, or it follows the left-hand opponent's ace ask
    // and is therefore an answer.
    const bool artificial = (ArtificialType(mRecentType(0)) || mRecentType(2) == TYPE_ACE_ASK) && mIsBid(r0);
    // Bergen raises are known from the auction and the opponents' card: after 1S - pass - 3C the
    // clubs are no real suit if either Bergen version is played.
    const bool bergen = mRecentType(2) == TYPE_OPENING_BID && (r2 == ONE_HEART || r2 == ONE_SPADE) &&
                        (mTheirCard(ONE_MAJOR_THREE_MAJOR, BERGEN_RAISES) ||
                         mTheirCard(ONE_MAJOR_THREE_MAJOR, INVERTED_BERGEN_RAISES)) &&
                        (r0 == THREE_CLUBS || r0 == THREE_DIAMONDS);
    // A notrump bid names no suit to lead, so it is left out. Callers rely on this when they take
    // the suit of r0.
    return (artificial || bergen) && mStrainOf(r0) != NOTRUMP && mOwnCard(LEAD_DIRECTING_DOUBLES, IS_ON);
}

bool CSoloInterpSituation::mFlanneryAuction() const
{
    CInterpSituation const& s = m_situation;
    // The opening must come from an opponent who plays 2D as Flannery, and the auction must still
    // stand at two of a major.
    if (s.m_openingBid != TWO_DIAMONDS || s.m_opener == NO_PLAYER || s.m_opener == s.m_player ||
        s.m_opener == s.m_partner || !mTheirCard(ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION) ||
        (s.m_highestBid != TWO_HEARTS && s.m_highestBid != TWO_SPADES))
        return false;
    // Two calls after the 2D bidder comes that player's partner, so the major has to be the
    // response. A 2H overcall directly over 2D sits only one call later and does not match.
    for (int i = 0; i + 2 < s.m_numCalls; ++i)
        if (s.m_auction[i] == TWO_DIAMONDS && (s.m_auction[i + 2] == TWO_HEARTS || s.m_auction[i + 2] == TWO_SPADES))
            return true;
    return false;
}

int CSoloInterpSituation::mTPV(int notVulnerable, int vulnerable) const
{
    // Vulnerable against not vulnerable costs one point more. mTPV(7, 9) gives 7 when not
    // vulnerable, 9 when both sides are vulnerable and 10 when only the own side is.
    if (!m_situation.m_weVulnerable) return notVulnerable;
    return m_situation.m_theyVulnerable ? vulnerable : vulnerable + 1;
}

CCallInfo CSoloInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CCallInfo info;
    info.m_call = call;
    // The order is the precedence. Each of these helpers returns false before it has written to
    // info, so the next one starts from a clean record. The two for specific auctions come before
    // the pass because neither claims a pass.
    if (mLeadDirectingDouble(call, info) || mFlanneryDefence(call, info)) return info;
    if (call == PASS) {
        // A pass gets one meaning without limits, which is different from having no alternative at
        // all. The helpers below therefore never see a pass.
        Explain(info, CMeaning());
        return info;
    }
    // The two-suiter helpers test the same card slot for different values, so at most one of them
    // can apply.
    if (mAfterOwnTwoClubs(call, info) || mEscape(call, info) || mStandardTwoSuiter(call, info) ||
        mForumDTwoSuiter(call, info))
        return info;
    // With three calls or fewer the player has not yet had a turn. After that the question is
    // whether the earlier turns were all passes.
    if (m_situation.m_numCalls <= 3)
        mFirstTurn(call, info);
    else if (!mHasBid())
        mLaterTurnWithoutBid(call, info);
    else
        mAfterBid(call, info);
    return info;
}

bool CSoloInterpSituation::mLeadDirectingDouble(int const& call, CCallInfo& info) const
{
    if (call != DBL || !mLeadDirectingAuction()) return false;
    SetType(info, TYPE_LEAD_DIRECTING_DOUBLE, kConvLeadDirecting);
    const int r0 = mRecent(0);
    // mLeadDirectingAuction has made sure that r0 is a bid in a suit.
    const int x = mSuitOf(r0);
    CMeaning m;
    if (mLevel(r0) == 2) {
        Show(m, x, 5);
        m.m_leadWanted[x] = KNOWLEDGE_YES;
        // The copy is taken before the points and honours go in. Both meanings share five cards
        // and the wish for the lead; one then asks for 6 points and two honours, the other for 3
        // points.
        CMeaning m2 = m;
        m.m_suitHCP[x].m_min = 6;
        m.m_suitHonors[x].m_min = 2;
        m2.m_suitHCP[x].m_min = 3;
        Explain(info, m);
        info |= m2;
    } else if (mLevel(r0) <= 3) {
        // Outside the two level, up to three, one meaning is enough: four cards with 5 points and
        // two honours.
        Show(m, x, 4, 5, 2);
        m.m_leadWanted[x] = KNOWLEDGE_YES;
        Explain(info, m);
    } else {
        // From the four level no length is promised. The suit is wanted on the ace, or without the
        // ace on at least 5 points in it; the copy before m_ace is set keeps the two apart.
        m.m_leadWanted[x] = KNOWLEDGE_YES;
        CMeaning m2 = m;
        m.m_ace[x] = KNOWLEDGE_YES;
        m2.m_suitHCP[x].m_min = 5;
        m2.m_ace[x] = KNOWLEDGE_NO;
        Explain(info, m);
        info |= m2;
    }
    return true;
}

bool CSoloInterpSituation::mFlanneryDefence(int const& call, CCallInfo& info) const
{
    if (!mFlanneryAuction()) return false;
    CMeaning m;
    if (call == DBL) {
        SetType(info, TYPE_TAKEOUT_DOUBLE, kConvForTakeout);
        // Both minors are shown, since the opening and the response have taken the majors.
        Show(m, CLUBS, 4);
        Show(m, DIAMONDS, 4);
        m.m_HCP.m_min = 10;
        m.m_TP.m_min = 12;
    } else if (call == THREE_CLUBS || call == THREE_DIAMONDS) {
        SetType(info, TYPE_SIMPLE_OVERCALL);
        m.m_HCP.m_min = 11;
        m.m_TP.m_min = 13;
        // The 0 leaves the suit points open; the quality comes from the two honours.
        Show(m, mSuitOf(call), 5, 0, 2);
    } else {
        return false;
    }
    Explain(info, m);
    return true;
}

bool CSoloInterpSituation::mAfterOwnTwoClubs(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    CMeaning m;
    // This test comes first, so a 2C call with type 35 is never read as the strong opening below.
    // Partner's last call must not have been a bid.
    if (mRecent(3) == TWO_CLUBS && mRecentType(3) == 35 && !mIsBid(mRecent(1))) {
        // The double is claimed here, which stops the later helpers, but it gets neither a type
        // nor an alternative.
        if (call == DBL) return true;
        if (mIsSuitBid(call)) Show(m, mSuitOf(call), 6);
        Explain(info, m);
        return true;
    }
    // The player's last call was 2C and 2C opened the auction, so the player is the opener. With
    // weak twos on the card, 2C is the strong opening.
    if (s.m_numCalls > 3 && mRecent(3) == TWO_CLUBS && s.m_openingBid == TWO_CLUBS &&
        mOwnCard(TWO_LEVEL_OPENINGS, WEAK_TWOS) && mIsBid(call)) {
        const int strain = mStrainOf(call);
        if (strain == NOTRUMP) {
            // Notrump below game is forcing, so 2NT is and 3NT is not.
            SetType(info, TYPE_NOTRUMP, 0, false, call < THREE_NOTRUMPS);
            for (int suit = CLUBS; suit <= SPADES; ++suit) m.m_length[suit] = sRange{2, 5};
            m.m_strainShown[NOTRUMP] = true;
        } else if (s.m_unbid[strain]) {
            // The notrump branch has to come first because m_unbid is indexed by suit. A new suit
            // needs six cards in a minor and five in a major, and it is forcing below 4H.
            SetType(info, TYPE_NEW_SUIT, 0, false, call < FOUR_HEARTS);
            Show(m, strain, strain <= DIAMONDS ? 6 : 5);
        } else {
            // A suit somebody has already bid is left to the general rules.
            return false;
        }
        Explain(info, m);
        return true;
    }
    return false;
}

bool CSoloInterpSituation::mEscape(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    // The player would play the contract and the right-hand opponent has passed, so a new bid runs
    // from the own contract. With the lowest bid above 7D there is hardly anywhere left to run,
    // and the helper declines.
    if (s.m_declarer != s.m_player || mRecent(0) != PASS || s.m_lowestBid > mBid(7, DIAMONDS)) return false;
    if (call == DBL) {
        SetType(info, TYPE_PENALTY_DOUBLE, kConvForPenalty);
        return true;
    }
    SetType(info, TYPE_COMPETITIVE);
    CMeaning m;
    if (mIsBid(call)) {
        m.m_strainShown[mStrainOf(call)] = true;
        // Four cards are enough for an escape. Notrump marks its strain but promises no length,
        // and a redouble keeps an empty meaning.
        if (mIsSuitBid(call)) m.m_length[mSuitOf(call)].m_min = 4;
    }
    Explain(info, m);
    return true;
}

bool CSoloInterpSituation::mStandardTwoSuiter(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    if (!mOwnCard(DELAYED_TWO_SUITER, STANDARD_DELAYED_TWO_SUITERS)) return false;
    const int r0 = mRecent(0), r2 = mRecent(2);
    // The left-hand opponent opened and the right-hand one responded 1NT, so both opponents have
    // shown values.
    const bool overOpeningAndNotrump = mRecentType(2) == TYPE_OPENING_BID && r0 == ONE_NOTRUMP && mIsBid(r2);
    CMeaning m;
    // Each suit of the pair has five cards and two honours in it.
    auto pair = [](CMeaning& meaning, int a, int b) {
        Show(meaning, a, 5, 0, 2);
        Show(meaning, b, 5, 0, 2);
    };
    if (overOpeningAndNotrump && call == mBid(2, mStrainOf(r2))) {
        SetType(info, TYPE_MICHAELS, kConvMichaels, true, true);
        m.m_TP.m_min = mTPV(7, 9);
        if (r2 == ONE_HEART || r2 == ONE_SPADE) {
            Show(m, r2 == ONE_HEART ? SPADES : HEARTS, 5, 0, 2);
            // The copy is made after the other major has been shown and before the minor. After 1H
            // - 1NT, 2H therefore means spades with clubs or spades with diamonds.
            CMeaning m2 = m;
            Show(m, CLUBS, 5, 0, 2);
            Show(m2, DIAMONDS, 5, 0, 2);
            Explain(info, m);
            info |= m2;
            return true;
        }
        pair(m, HEARTS, SPADES);
    } else if (overOpeningAndNotrump && call == TWO_NOTRUMPS) {
        SetType(info, TYPE_UNUSUAL_NOTRUMP, kConvUnusual, true, true);
        m.m_TP.m_min = mTPV(7, 9);
        // 2NT shows the two lowest suits other than the opening: hearts and diamonds over 1C,
        // hearts and clubs over 1D, both minors over a major.
        if (r2 == ONE_CLUB)
            pair(m, HEARTS, DIAMONDS);
        else if (r2 == ONE_DIAMOND)
            pair(m, HEARTS, CLUBS);
        else
            pair(m, DIAMONDS, CLUBS);
    } else if (call == FOUR_NOTRUMPS) {
        m.m_TP.m_min = mTPV(9, 11);
        // This copy holds only the points, so the hands with hearts below can be built without the
        // two minors.
        CMeaning before = m;
        pair(m, CLUBS, DIAMONDS);
        if (s.m_highestBid >= FOUR_HEARTS) {
            SetType(info, TYPE_TWO_SUITED_4NT, kConvTwoSuited, true, true);
            Explain(info, m);
            // Over exactly 4H the hearts are theirs and 4NT can only be the minors. Over a higher
            // bid, such as 4S, either minor may also go with hearts.
            if (s.m_highestBid != FOUR_HEARTS) {
                CMeaning m2 = before, m3 = before;
                pair(m2, CLUBS, HEARTS);
                pair(m3, DIAMONDS, HEARTS);
                info |= m2;
                info |= m3;
            }
            return true;
        }
        SetType(info, TYPE_TWO_SUITED_4NT, kConvBothMinors, true, true);
        // If 2NT was still available, 4NT is a big jump and promises more: three honours and 6
        // points in both minors, and six cards in one of them. Otherwise the five-five hand set
        // above is kept.
        if (s.m_cheapestBid[NOTRUMP] != 0 && s.m_cheapestBid[NOTRUMP] <= TWO_NOTRUMPS) {
            for (int suit : {CLUBS, DIAMONDS}) {
                m.m_suitHCP[suit].m_min = 6;
                m.m_suitHonors[suit].m_min = 3;
            }
            // Copied before a length is raised, so one meaning has six clubs and five diamonds and
            // the other the reverse.
            CMeaning m3 = m;
            m.m_length[CLUBS].m_min = 6;
            m3.m_length[DIAMONDS].m_min = 6;
            Explain(info, m);
            info |= m3;
            return true;
        }
    } else if (call == TWO_NOTRUMPS && s.m_highestBid > ONE_NOTRUMP &&
               (s.m_numCalls < 4 || mRecent(3) == PASS)) {
        SetType(info, TYPE_UNUSUAL_NOTRUMP, kConvUnusual, true, true);
        m.m_TP.m_min = mTPV(7, 9);
        pair(m, DIAMONDS, CLUBS);
    } else {
        return false;
    }
    Explain(info, m);
    return true;
}

bool CSoloInterpSituation::mForumDTwoSuiter(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    if (!mOwnCard(DELAYED_TWO_SUITER, FORUM_D_TWO_SUITERS) || mRecentType(2) != TYPE_OPENING_BID) return false;
    const int r0 = mRecent(0);
    const int opening = mStrainOf(mRecent(2));
    if (opening == NO_SUIT) return false;
    CMeaning m;
    // Cleared for the natural hands with one long suit, which keep their 11 points and get no type
    // here.
    bool twoSuiter = true;  // type, explanation and flags of the two-suiter
    auto everyUnbid = [&](bool exact) {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_unbid[suit]) {
                m.m_length[suit].m_min = 5;
                // Capping the length at five lets the cue bid and 2NT be told apart: exactly
                // five-five against at least five-five.
                if (exact) m.m_length[suit].m_max = 5;
            }
    };
    if (r0 == ONE_NOTRUMP && call == mBid(2, opening)) {
        if (opening == HEARTS || opening == SPADES) {
            Show(m, opening == HEARTS ? SPADES : HEARTS, 5);
        } else {
            m.m_length[HEARTS].m_min = 5;
            m.m_length[SPADES].m_min = 5;
        }
    } else if (mIsBid(r0) && r0 < TWO_NOTRUMPS && mStrainOf(r0) != opening && mStrainOf(r0) != NOTRUMP) {
        const int r0Suit = mSuitOf(r0);
        // Only a player who passed at the previous turn uses 1NT this way. After pass - 1C - pass
        // - 1H the unbid suits are diamonds and spades, so it shows exactly four spades and six
        // diamonds.
        if (s.m_numCalls >= 4 && mRecent(3) == PASS && call == ONE_NOTRUMP) {
            int highest = NO_SUIT, lowest = NO_SUIT;
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (s.m_unbid[suit]) {
                    if (lowest == NO_SUIT) lowest = suit;
                    highest = suit;
                }
            if (highest == NO_SUIT) return false;
            Show(m, highest, 4);
            m.m_length[highest].m_max = 4;
            Show(m, lowest, 6);
            m.m_length[lowest].m_max = 6;
        } else if (call == DBL && r0Suit == DIAMONDS) {
            Show(m, DIAMONDS, 6);
            m.m_TP.m_min = 11;
            twoSuiter = false;
        } else if (call == DBL && opening == DIAMONDS) {
            everyUnbid(true);
        } else if (mIsBid(call) && mStrainOf(call) == r0Suit) {
            // Bidding the responder's suit is natural, while bidding the opener's suit shows the
            // other two. After 1C - pass - 1H, 2H has six hearts, and 2C has five diamonds and
            // five spades.
            Show(m, r0Suit, 6);
            m.m_TP.m_min = 11;
            twoSuiter = false;
        } else if (mIsBid(call) && mStrainOf(call) == opening) {
            everyUnbid(true);
        } else if (call == TWO_NOTRUMPS) {
            everyUnbid(false);
        } else {
            return false;
        }
    } else if (mRecentType(0) == TYPE_RAISE && mIsBid(r0) && r0 < TWO_NOTRUMPS) {
        const bool minor = opening == CLUBS || opening == DIAMONDS;
        // Writes the lengths only. The suits are not marked as strains shown.
        auto two = [&](int a, int b) {
            m.m_length[a].m_min = 5;
            m.m_length[b].m_min = 5;
        };
        // Opposite a raise just one suit is taken, so the call has to say which two of the other
        // three are held. A double shows the majors over raised diamonds but is not used over
        // raised clubs.
        if (minor && ((mIsBid(call) && mStrainOf(call) == opening) || (call == DBL && opening == DIAMONDS)))
            two(HEARTS, SPADES);
        else if (minor && call == TWO_NOTRUMPS)
            two(opening == CLUBS ? DIAMONDS : CLUBS, HEARTS);
        else if (!minor && mIsBid(call) && mStrainOf(call) == opening)
            two(opening == HEARTS ? SPADES : HEARTS, CLUBS);
        else if (!minor && call == TWO_NOTRUMPS)
            two(DIAMONDS, CLUBS);
        else if (!minor && call == FOUR_CLUBS)
            two(opening == HEARTS ? SPADES : HEARTS, DIAMONDS);
        else
            return false;
    } else {
        return false;
    }
    // The type is written only now, after a branch has matched, so the earlier returns of false
    // leave info untouched.
    if (twoSuiter) {
        SetType(info, TYPE_FORUM_D_TWO_SUITER, kConvTwoSuited, true, true);
        m.m_TP.m_min = s.m_weVulnerable ? 5 : 3;
    }
    Explain(info, m);
    return true;
}

void CSoloInterpSituation::mTakeoutDouble(CMeaning& m) const
{
    CInterpSituation const& s = m_situation;
    // No suit has been bid yet, so there is no short suit to ask for. Two cards in each minor are
    // promised, and the majors are left open.
    const bool allUnbid = s.m_unbid[CLUBS] && s.m_unbid[DIAMONDS] && s.m_unbid[HEARTS] && s.m_unbid[SPADES];
    if (allUnbid) {
        m.m_length[CLUBS].m_min = 2;
        m.m_length[DIAMONDS].m_min = 2;
    } else {
        // The chart doubles with three cards in each of three unbid suits, with
        // four in each of two.
        int unbid = 0;
        for (int suit = CLUBS; suit <= SPADES; ++suit) unbid += s.m_unbid[suit] ? 1 : 0;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_unbid[suit]) m.m_length[suit].m_min = unbid == 3 ? 3 : 4;
    }
    // Looks for the lowest unbid suit, because its cheapest level measures how high partner may
    // have to bid.
    int u = CLUBS;
    while (u <= SPADES && !s.m_unbid[u]) ++u;
    // With all four suits bid there is no suit to measure, and the points stay open.
    if (u > SPADES) return;
    // Over 1H partner can still bid 2C, so 11 points will do. Over 2S the clubs need the three
    // level and 15, and over 3H no club bid at three is left, so 20.
    if (mBid(2, u) >= s.m_lowestBid)
        m.m_TP.m_min = 11;
    else if (mBid(3, u) >= s.m_lowestBid)
        m.m_TP.m_min = 15;
    else
        m.m_TP.m_min = 20;
}

void CSoloInterpSituation::mSandwichNotrump(CCallInfo& info, CMeaning& m) const
{
    SetType(info, TYPE_SANDWICH_NOTRUMP, kConvSandwich, true);
    // The range is written whole, so the hand is limited to 10 points. Each unbid suit gets four
    // cards.
    m.m_TP = sRange{3, 10};
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (m_situation.m_unbid[suit]) Show(m, suit, 4);
}

void CSoloInterpSituation::mFirstTurn(int const& call, CCallInfo& info) const
{
    // Reached when the player has not called before. Branches that need several alternatives call
    // Explain and return; the others fill m and leave it to the Explain at the end.
    CInterpSituation const& s = m_situation;
    const int r0 = mRecent(0), r2 = mRecent(2);
    const int level = mLevel(call);
    const int strain = mStrainOf(call);
    CMeaning m;
    if (mOwnCard(BIDDING_SYSTEM, LA_MAJEURE) && r0 < ONE_NOTRUMP) {
        // Adding 16 to a bid raises it one level in the same strain, so after the left-hand
        // opponent's 1C this matches 2C. It is tested before the bid of the right-hand opponent's
        // suit, which is natural with six cards.
        if (call == TWO_NOTRUMPS || (mIsSuitBid(r2) && call == r2 + 16)) {
            m.m_TP.m_min = 14;
            SetType(info, TYPE_LA_MAJEURE_TWO_SUITER, kConvLaMajeureTwoSuiter, true);
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (s.m_unbid[suit]) m.m_length[suit].m_min = 5;
            Explain(info, m);
            return;
        }
        if (mIsSuitBid(r0) && call == r0 + 16) {
            m.m_TP.m_min = 14;
            SetType(info, TYPE_SIMPLE_OVERCALL);
            Show(m, strain, 6);
            Explain(info, m);
            return;
        }
    }
    if (call == DBL) {
        if (s.m_highestBid < THREE_NOTRUMPS) {
            SetType(info, TYPE_TAKEOUT_DOUBLE, kConvForTakeout);
            mTakeoutDouble(m);
        } else {
            // A penalty double says nothing about the cards and ends with an empty meaning.
            SetType(info, TYPE_PENALTY_DOUBLE, kConvForPenalty);
        }
    } else if (strain == NOTRUMP) {
        // The card gives only 1NT to the sandwich meaning. A natural 1NT needs 16 points and any
        // higher notrump 18.
        if (mOwnCard(SANDWICH_NOTRUMP, IS_ON) && call == ONE_NOTRUMP) {
            mSandwichNotrump(info, m);
        } else {
            SetType(info, TYPE_NOTRUMP);
            m.m_HCP.m_min = call == ONE_NOTRUMP ? 16 : 18;
        }
    } else if (mIsSuitBid(call)) {
        // Over a response bid in the same strain above 2S, the cheapest bid
        // of the strain is no jump.
        const bool cheapestAbove = call == s.m_highestBid + 16 && call > TWO_SPADES && call < FOUR_HEARTS;
        // Less than one level above the highest bid is no jump: over 1H that covers 1S, 2C and 2D,
        // while 2S jumps.
        if (call < s.m_highestBid + 16 || cheapestAbove) {
            SetType(info, TYPE_SIMPLE_OVERCALL);
            // The profile value is limited to two either way, so the points-only meaning below
            // starts between 13 and 17.
            const int risk = std::clamp(static_cast<int>(s.m_ourProfile.m_overcallingRiskiness), -2, 2);
            if (level <= 2) {
                // A six-card suit from seven HCP above the level.
                m.m_TP.m_min = level + 10;
                m.m_HCP.m_min = level + 7;
                Show(m, strain, 5);
                // The six-card suit is bid on its high cards alone (with four
                // playing tricks in it); its shortness makes two more points.
                CMeaning six;
                Show(six, strain, 6);
                six.m_HCP.m_min = level + 7;
                six.m_TP.m_min = level + 9;
                Explain(info, m, six);
                // Short of those, fifteen total points less the overcaller's
                // risk on any suit the rule reaches.
                CMeaning points;
                Show(points, strain, 5);
                points.m_TP.m_min = 15 - risk;
                // Added after Explain, which would otherwise wipe it out.
                info |= points;
                return;
            } else {
                m.m_TP.m_min = level + 11;
                m.m_HCP.m_min = level + 8;
                // The length rises with the level: six cards at three and seven at four.
                Show(m, strain, level + 3);
                // Higher up a six-card suit on its playing tricks alone.
                CMeaning tricks;
                Show(tricks, strain, 6);
                // m_PTX2 holds playing tricks doubled, so 10 is five tricks.
                tricks.m_PTX2.m_min = 10;
                Explain(info, m, tricks);
                return;
            }
        } else if (call == s.m_highestBid + 16 && call <= TWO_SPADES) {
            // One level above the opponents' bid in the same strain, up to 2S: a good suit of
            // their own strain, with six cards, three honours and 5 points in it. No type is set
            // for it.
            m.m_TP.m_min = 10;
            Show(m, strain, 6, 5, 3);
        } else if (call >= FOUR_HEARTS) {
            Show(m, strain, 7);
            m.m_TP.m_min = 10;
            m.m_PTX2.m_min = 7;
        } else {
            // Both ranges have an upper end, since the jump denies a strong hand. The length
            // follows the level: six cards for 2S and seven for a jump to three.
            m.m_HCP = sRange{3, 10};
            m.m_TP = sRange{7, 12};
            SetType(info, TYPE_WEAK_JUMP_OVERCALL, kConvWeakJumpOvercall);
            Show(m, strain, level + 4);
        }
    }
    Explain(info, m);
}

void CSoloInterpSituation::mLaterTurnWithoutBid(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int strain = mStrainOf(call);
    // The right-hand opponent and partner have both passed, so another pass could end the auction.
    const bool passedRound = mRecent(0) == PASS && mRecent(1) == PASS;
    int unbidCount = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) unbidCount += s.m_unbid[suit] ? 1 : 0;
    CMeaning m;
    // Balancing is allowed on 9 points up to 2H, but not over 1NT. Passes never get here, and
    // notrump and redouble are excluded, so what is left besides the double is a bid in a suit.
    if (passedRound && s.m_highestBid <= TWO_HEARTS && s.m_highestBid != ONE_NOTRUMP && strain != NOTRUMP &&
        call != REDOUBLE) {
        m.m_TP.m_min = 9;
        if (call == DBL) {
            SetType(info, TYPE_TAKEOUT_DOUBLE, kConvBalancing);
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (s.m_unbid[suit]) m.m_length[suit].m_min = suit <= DIAMONDS ? 3 : 4;
        } else {
            Show(m, strain, 5);
        }
    } else if (call == DBL) {
        // A takeout double needs at least two suits for partner to choose from; with fewer it is
        // for penalty.
        if (s.m_highestBid < THREE_NOTRUMPS && unbidCount >= 2) {
            SetType(info, TYPE_TAKEOUT_DOUBLE, kConvForTakeout);
            m.m_TP.m_min = 10;
            // In the pass-out seat with both majors unbid, four cards are promised in the majors
            // only and the minors stay open.
            const bool majorsOnly = s.m_unbid[HEARTS] && s.m_unbid[SPADES] && passedRound;
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (s.m_unbid[suit] && (!majorsOnly || suit >= HEARTS)) m.m_length[suit].m_min = 4;
        } else {
            SetType(info, TYPE_PENALTY_DOUBLE, kConvForPenalty);
        }
    } else if (mOwnCard(BIDDING_SYSTEM, LA_MAJEURE) && call == TWO_NOTRUMPS) {
        SetType(info, TYPE_UNUSUAL_NOTRUMP, kConvUnusual, false, true);
        m.m_TP.m_min = s.m_weVulnerable ? 12 : 9;
        // Stops after two suits, so 2NT shows the two lowest unbid ones.
        int found = 0;
        for (int suit = CLUBS; suit <= SPADES && found < 2; ++suit)
            if (s.m_unbid[suit]) {
                m.m_length[suit].m_min = 5;
                ++found;
            }
    } else if (mOwnCard(SANDWICH_NOTRUMP, IS_ON) && call == ONE_NOTRUMP) {
        mSandwichNotrump(info, m);
    } else if (mIsSuitBid(call) && call == s.m_highestBid + 16 && call <= TWO_SPADES) {
        m.m_TP.m_min = 10;
        Show(m, strain, 6, 5, 3);
    } else if (mIsSuitBid(call)) {
        // A passed hand's six-card suit: the chart bids a good one (three
        // honours or five points in it) with few points besides.
        SetType(info, TYPE_SIMPLE_OVERCALL);
        Show(m, strain, 6);
        m.m_TP.m_min = 6;
    }
    // Calls that no branch has claimed, such as a natural notrump or a redouble, end with an empty
    // meaning and no type.
    Explain(info, m);
}

void CSoloInterpSituation::mAfterBid(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int strain = mStrainOf(call);
    // The point demands below are set against what the player has already shown, so a bid adds to
    // the earlier message.
    const int ownTP = s.m_ownTP.m_min;
    CMeaning m;
    if (strain == NOTRUMP) {
        // The chart bids notrump after its own bid on 19 HCP, also when a
        // one-level opening may have been as light as seven.
        const bool openedOne =
            s.m_opener == s.m_player && mIsSuitBid(s.m_openingBid) && mLevel(s.m_openingBid) == 1;
        if (s.m_ownHCP.m_min > 9 || openedOne) {
            SetType(info, TYPE_NOTRUMP);
            m = NineteenWithoutASingleton();
        } else if (call == s.m_cheapestBid[NOTRUMP] && call >= TWO_NOTRUMPS && call <= THREE_NOTRUMPS) {
            // After a light bid the chart's notrump is the nineteen count,
            // or, left to play a contract of the own, the escape into
            // notrump on fifteen HCP at two (nineteen at three) or a
            // combined twenty.
            SetType(info, TYPE_NOTRUMP);
            CMeaning escape;
            // Takes the lower of the two reasons to escape. With 8 points from partner 2NT needs
            // min(15, 20 - 8) = 12; with none shown it needs 15. The inner maximum keeps the
            // result from going below zero.
            escape.m_HCP.m_min = std::min(call == TWO_NOTRUMPS ? 15 : 19, std::max(0, 20 - s.m_partnerHCP.m_min));
            Explain(info, NineteenWithoutASingleton(), escape);
            return;
        }
        Explain(info, m);
        return;
    }
    if (call == DBL) {
        const int last = s.m_highestBid;
        if (last >= THREE_NOTRUMPS) {
            SetType(info, TYPE_PENALTY_DOUBLE, kConvForPenalty);
        } else if (mRecent(0) == PASS && mRecent(1) == PASS) {
            SetType(info, TYPE_REOPENING_DOUBLE, 0, false, true);
            // The left-hand opponent made the last bid and two passes followed. The player
            // promises three cards in each unbid suit and at most two in that opponent's, and
            // needs 3 extra points only from 3C upwards.
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (s.m_unbid[suit]) m.m_length[suit].m_min = 3;
            if (mIsSuitBid(mRecent(2))) m.m_length[mSuitOf(mRecent(2))].m_max = 2;
            if (last >= THREE_CLUBS) m.m_TP.m_min = ownTP + 3;
        } else {
            SetType(info, TYPE_TAKEOUT_DOUBLE, kConvForTakeout);
            for (int suit = CLUBS; suit <= SPADES; ++suit) {
                if (s.m_unbid[suit]) m.m_length[suit].m_min = 3;
                // Shortness is promised only where one opponent alone has shown five or more
                // cards.
                if (s.m_opponentSuits[suit] && (mLHOMin(suit) >= 5 || mRHOMin(suit) >= 5))
                    m.m_length[suit].m_max = 2;
            }
            if (s.m_opener == s.m_player && mIsSuitBid(s.m_openingBid) && mLevel(s.m_openingBid) == 1) {
                const int opening = mSuitOf(s.m_openingBid);
                // A one-level opening that promised just two or three cards is filled up to four,
                // since partner could otherwise count on too little there.
                const int shown = s.m_ownLength[opening].m_min;
                if (shown == 2 || shown == 3) m.m_length[opening].m_min = 4;
            }
            // The extra points grow with the level partner is pushed to. With 11 points shown, a
            // double of 2C asks for 13, of 2H for 15 and of 3S for 17. Over a one-level suit
            // nothing is added.
            if (mStrainOf(last) == NOTRUMP)
                m.m_TP.m_min = ownTP + 3;
            else if (last == TWO_CLUBS || last == TWO_DIAMONDS)
                m.m_TP.m_min = ownTP + 2;
            else if (last == TWO_HEARTS || last == TWO_SPADES)
                m.m_TP.m_min = ownTP + 4;
            else if (last == THREE_CLUBS || last == THREE_DIAMONDS)
                m.m_TP.m_min = ownTP + 5;
            else if (last == THREE_HEARTS || last == THREE_SPADES)
                m.m_TP.m_min = ownTP + 6;
            // Over their 1NT the chart's notrump hand doubles instead.
            if (last == ONE_NOTRUMP) {
                Explain(info, m, NineteenWithoutASingleton());
                return;
            }
        }
        Explain(info, m);
        return;
    }
    if (call == REDOUBLE) return;
    // From here on strain indexes the suit tables, so only suit bids may pass.
    if (!mIsSuitBid(call)) {
        Explain(info, m);
        return;
    }
    const int shown = s.m_ownLength[strain].m_min;
    // Set when one earlier call, such as a takeout double, promised three or more cards in at
    // least two suits. Two suits shown by separate calls do not count.
    bool twoSuitedBefore = false;
    for (int i : mOwnCallIndices()) {
        int threes = 0;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_callMeanings[i].m_length[suit].m_min >= 3) ++threes;
        if (threes >= 2) twoSuitedBefore = true;
    }
    m.m_strainShown[strain] = true;
    if (twoSuitedBefore && shown >= 3) {
        // The earlier call offered several suits; choosing one shows a card more than it promised.
        // After a double with four hearts, a heart bid has five.
        m.m_length[strain].m_min = shown + 1;
        // Raises the points to the next step above what was shown: up to 7 becomes 8, and 8 to 12
        // becomes 13. A hand that has shown more adds nothing.
        if (ownTP <= 7) {
            m.m_TP.m_min = 8;
            m.m_HCP.m_min = 6;
        } else if (ownTP <= 12) {
            m.m_TP.m_min = 13;
            m.m_HCP.m_min = 11;
        }
        SetType(info, TYPE_REBID);
        if (mRecent(0) == PASS && mRecent(1) == PASS) {
            // In the pass-out seat the chart bids a six-card suit, or a
            // five-card one nobody has bid, from 8 HCP.
            CMeaning passout;
            Show(passout, strain, s.m_unbid[strain] ? 5 : 6);
            passout.m_HCP.m_min = 8;
            Explain(info, m, passout);
            return;
        }
    } else if (shown >= 3) {
        SetType(info, TYPE_REBID);
        // The chart competes again on the six cards it has shown; a suit
        // shown only by a double is bid on five.
        m.m_length[strain].m_min = s.m_unbid[strain] ? 5 : 6;
        // Anything but the cheapest bid in the suit is a jump and needs extra strength: 16 points
        // with three honours in the suit, or one of the two other hands below.
        if (call != s.m_cheapestBid[strain]) {
            m.m_TP.m_min = 16;
            m.m_suitHCP[strain].m_min = 6;
            m.m_suitHonors[strain].m_min = 3;
            // Or on eight playing tricks, or 18 HCP with five in the suit.
            CMeaning tricks, points;
            Show(tricks, strain, 6);
            tricks.m_PTX2.m_min = 16;
            // The five here are high-card points in the suit; the length is still six.
            Show(points, strain, 6, 5);
            points.m_HCP.m_min = 18;
            Explain(info, m, tricks);
            info.m_alternatives.push_back(points);
            return;
        }
    } else {
        // Finds the lowest suit in which the player has shown three or more cards. It decides
        // whether this is a first suit or a second one.
        int o = NO_SUIT;
        for (int suit = CLUBS; suit <= SPADES && o == NO_SUIT; ++suit)
            if (s.m_ownLength[suit].m_min >= 3) o = suit;
        SetType(info, TYPE_NEW_SUIT);
        if (o == NO_SUIT) {
            // With no suit shown before, the bid has to stand by itself: five cards and 11 points.
            m.m_length[strain].m_min = 5;
            m.m_TP.m_min = 11;
        } else {
            m.m_length[strain].m_min = 4;
            const int cheap = mCheap(strain);
            // A two-suiter also bids as high as its playing tricks reach.
            CMeaning tricks;
            Show(tricks, strain, 4);
            // Doubled playing tricks again. At the two level a suit below the first needs 2 * (2 +
            // 3) = 10, five tricks. A higher suit needs one trick more, because going back to the
            // first suit costs a level.
            tricks.m_PTX2.m_min = 2 * (mLevel(call) + 3 + (strain > o ? 1 : 0));
            // The cheap rebids are limited: a lower suit without a jump, such as 1H and then 2C,
            // or anything at the one level. They stop at 17 high-card points because stronger
            // hands have the bids below.
            if ((call <= cheap && strain < o) || mLevel(call) == 1) {
                m.m_HCP.m_max = 17;
                m.m_TP.m_max = 18;
                Explain(info, m, tricks);
                // Two five-card suits are bid the cheapest way at any strength.
                CMeaning fiveFive;
                Show(fiveFive, strain, 5);
                fiveFive.m_length[o].m_min = 5;
                // Appended after Explain has set the first two. It has no upper limit, so a strong
                // five-five hand is still covered.
                info.m_alternatives.push_back(fiveFive);
                return;
            }
            // The cheapest bid in a higher suit, such as 1D and then 2H, needs 16 high-card
            // points. A jump in a new suit needs 19.
            if (call <= cheap) {
                m.m_HCP.m_min = 16;
                m.m_TP.m_min = 17;
            } else {
                m.m_HCP.m_min = 19;
                m.m_TP.m_min = 20;
            }
            // Both strong bids promise that the first suit has five cards, one more than the
            // second.
            m.m_length[o].m_min = 5;
            Explain(info, m, tricks);
            return;
        }
    }
    Explain(info, m);
}
