// Convresp: Drury and reverse Drury: the opener's answer to the 2C response
// and the Drury bidder's rebid.
#include "engine/bidding/conventional/convresp.h"

using S = CConvrespComputeSituation;

// ---------------------------------------------------------------------------
// The opener's answer

int S::mDruryResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "DruryResponse";
    return mGo(name, mRhoCall() != PASS, &S::mDruryResponseDisturbedCall, &S::mPureDruryResponseCall, marks,
               recordPath, path);
}

// Differs from the Drury answer only when the next hand passes; after interference both systems
// share the same node.
int S::mReverseDruryResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ReverseDruryResponse";
    return mGo(name, mRhoCall() != PASS, &S::mDruryResponseDisturbedCall, &S::mPureReverseDruryResponseCall, marks,
               recordPath, path);
}

// Interference removes the need to answer 2C: 13 points or fewer pass, and from 14 the hand is
// handed to the opener's ordinary rebid logic.
int S::mDruryResponseDisturbedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "DruryResponseDisturbed";
    return mGo(name, mS().m_TP <= 13, &S::mPassCall, &S::mSwitchToOpenersRebidCall, marks, recordPath, path);
}

// In plain Drury 2D is the weak answer, so 13 points bid 2D and 14 go on to show a major.
int S::mPureDruryResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "PureDruryResponse";
    return mGo(name, mS().m_TP <= 13, &S::m2DCall, &S::mSuitDruryResponseCall, marks, recordPath, path);
}

// The mirror image of plain Drury: 2D now shows 14 or more, and a major bid shows a weaker hand.
// The rebid nodes depend on this, so the two thresholds must stay matched to them.
int S::mPureReverseDruryResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "PureReverseDruryResponse";
    return mGo(name, mS().m_TP >= 14, &S::m2DCall, &S::mSuitDruryResponseCall, marks, recordPath, path);
}

// Shared by both systems. A 1S opener shows four hearts before repeating spades; a 1H opener can
// only repeat hearts.
int S::mSuitDruryResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SuitDruryResponse";
    return mGo(name, mOwnCall() == ONE_SPADE && mLength(HEARTS) >= 4, &S::m2HCall, &S::mSuitDruryRebidMajorCall,
               marks, recordPath, path);
}

// The opened major one level higher.
int S::mSuitDruryRebidMajorCall(CTestMarks&, bool const&, std::string&) const
{
    // A step of 16 is one level in the same strain, so 1S becomes 2S.
    static const std::string name = "SuitDruryRebidMajor";
    return mTerminal(name, mOwnCall() + 16);
}

// ---------------------------------------------------------------------------
// The Drury bidder's rebid

bool S::mDruryRebid2DLogic(CTestMarks&) const { return mShortInMajorLongClubs(); }
bool S::mReverseDruryRebid2DLogic(CTestMarks&) const { return mShortInMajorLongClubs(); }
bool S::mDruryRebidPartnerOneMajorLogic(CTestMarks&) const { return mShortInMajorLongClubs(); }
bool S::mReverseDruryRebidPartnerOneMajorLogic(CTestMarks&) const { return mShortInMajorLongClubs(); }
// These two serve the sequence 1S, then 2H, where the opener has shown both majors and one suit is
// not enough to test.
bool S::mDruryRebidPartnerBothMajorsLogic(CTestMarks&) const { return mShortInMajorsLongClubs(); }
bool S::mReverseDruryRebidPartnerBothMajorsLogic(CTestMarks&) const { return mShortInMajorsLongClubs(); }

// At most two cards in partner's major and six clubs.
bool S::mShortInMajorLongClubs() const
{
    // Partner's previous call is the opening, so its strain is the agreed major. The suit check
    // comes before the length lookup because the call may have no suit.
    const eSuit major = StrainOf(mPartnerPreviousCall());
    return IsSuit(major) && mLength(major) <= 2 && mLength(CLUBS) >= 6;
}

// After 1S and the opener's 2H: short in both majors and six clubs.
bool S::mShortInMajorsLongClubs() const
{
    // Hearts may be one card longer than spades because the opener's 2H promises four: three
    // opposite make only seven.
    return mLength(SPADES) <= 2 && mLength(HEARTS) <= 3 && mLength(CLUBS) >= 6;
}

// The opener's 2D carries a strength message, whereas other answers name a suit, so the two kinds
// are handled apart.
int S::mDruryRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "DruryRebid";
    return mGo(name, mPartnerCall() == TWO_DIAMONDS, &S::mDruryRebid2DCall, &S::mDruryRebidMajorCall, marks,
               recordPath, path);
}

// Long clubs with a short major correct to 3C; other hands return to the opened major.
int S::mDruryRebid2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "DruryRebid2D";
    return mGo(name, mDruryRebid2DLogic(marks), &S::m3CCall, &S::mDruryRebid2DSupportCall, marks, recordPath, path);
}

// 2H shows a second suit only after a 1S opening. After 1H the same bid repeats hearts and belongs
// to the one-major branch.
int S::mDruryRebidMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "DruryRebidMajor";
    return mGo(name, mPartnerPreviousCall() == ONE_SPADE && mPartnerCall() == TWO_HEARTS,
               &S::mDruryRebidPartnerBothMajorsCall, &S::mDruryRebidPartnerOneMajorCall, marks, recordPath, path);
}

// Without the club hand, this side picks the major in the support node, since both are on offer.
int S::mDruryRebidPartnerBothMajorsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "DruryRebidPartnerBothMajors";
    return mGo(name, mDruryRebidPartnerBothMajorsLogic(marks), &S::m3CCall, &S::mDruryRebidSupportEitherMajorCall,
               marks, recordPath, path);
}

int S::mDruryRebidPartnerOneMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "DruryRebidPartnerOneMajor";
    return mGo(name, mDruryRebidPartnerOneMajorLogic(marks), &S::m3CCall, &S::mDruryRebidSupportOneMajorCall, marks,
               recordPath, path);
}

// Follows the same tree as mDruryRebidCall, but the support leaves differ because 2D is strong
// here and the suit answers are weak.
int S::mReverseDruryRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ReverseDruryRebid";
    return mGo(name, mPartnerCall() == TWO_DIAMONDS, &S::mReverseDruryRebid2DCall, &S::mReverseDruryRebidMajorCall,
               marks, recordPath, path);
}

int S::mReverseDruryRebid2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ReverseDruryRebid2D";
    return mGo(name, mReverseDruryRebid2DLogic(marks), &S::m3CCall, &S::mReverseDruryRebid2DSupportCall, marks,
               recordPath, path);
}

// The same 1S and 2H test as in plain Drury separates a second suit from a repeated one.
int S::mReverseDruryRebidMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ReverseDruryRebidMajor";
    return mGo(name, mPartnerPreviousCall() == ONE_SPADE && mPartnerCall() == TWO_HEARTS,
               &S::mReverseDruryRebidPartnerBothMajorsCall, &S::mReverseDruryRebidPartnerOneMajorCall, marks,
               recordPath, path);
}

int S::mReverseDruryRebidPartnerBothMajorsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ReverseDruryRebidPartnerBothMajors";
    return mGo(name, mReverseDruryRebidPartnerBothMajorsLogic(marks), &S::m3CCall,
               &S::mReverseDruryRebidSupportEitherMajorCall, marks, recordPath, path);
}

int S::mReverseDruryRebidPartnerOneMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ReverseDruryRebidPartnerOneMajor";
    return mGo(name, mReverseDruryRebidPartnerOneMajorLogic(marks), &S::m3CCall,
               &S::mReverseDruryRebidSupportOneMajorCall, marks, recordPath, path);
}

// Leaves of the rebid.

int S::mDruryRebid2DSupportCall(CTestMarks&, bool const&, std::string&) const
{
    // The opener's 2D was weak, so the opened major is bid at the two level whatever this hand's
    // strength.
    static const std::string name = "DruryRebid2DSupport";
    return mTerminal(name, mPartnerPreviousCall() + 16);
}

int S::mDruryRebidSupportEitherMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "DruryRebidSupportEitherMajor";
    // Equal length goes to spades, so hearts are chosen only when strictly longer.
    const int major = mLength(HEARTS) > mLength(SPADES) ? HEARTS : SPADES;
    // The opener has shown at least 14 points, so 12 here go straight to game and 11 invite at the
    // three level.
    return mTerminal(name, Bid(mS().m_TP >= 12 ? 4 : 3, major));
}

int S::mDruryRebidSupportOneMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "DruryRebidSupportOneMajor";
    const eSuit major = StrainOf(mPartnerPreviousCall());
    // Without a suit in the opening there is no major to raise, and the hand passes.
    return mTerminal(name, IsSuit(major) ? Bid(mS().m_TP >= 12 ? 4 : 3, major) : PASS);
}

// Answers the strong 2D. The choice of hearts comes first and ignores strength; after it, 11
// points or fewer sign off at the two level and 12 or more show the length of support.
int S::mReverseDruryRebid2DSupportCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ReverseDruryRebid2DSupport";
    mEnterNode(name);
    const int opening = mPartnerPreviousCall();
    const eSuit major = StrainOf(opening);
    // Exactly three spades with four hearts offers hearts as an alternative trump suit; a fourth
    // spade skips this and keeps to spades.
    if (opening == ONE_SPADE && mLength(SPADES) == 3 && mLength(HEARTS) >= 4) return TWO_HEARTS;
    if (mS().m_TP <= 11) return opening + 16;
    // With 12 points, three-card support bids 2NT, while four cards jump two levels above the
    // opening, so 1S leads to 3S.
    if (!IsSuit(major) || mLength(major) <= 3) return TWO_NOTRUMPS;
    return opening + 32;
}

// The opener's 2H came from a hand of at most 13 points, so this only picks the contract: 3-3 in
// the majors corrects to 2S, and longer hearts pass 2H.
int S::mReverseDruryRebidSupportEitherMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ReverseDruryRebidSupportEitherMajor";
    return mTerminal(name, mLength(SPADES) >= mLength(HEARTS) ? TWO_SPADES : PASS);
}

int S::mReverseDruryRebidSupportOneMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ReverseDruryRebidSupportOneMajor";
    return mTerminal(name, mPartnerPreviousCall() + 16);
}
