// Convres2: the Robinson defence to 1NT: the answer to partner's Robinson
// call (double, 2C, 2D, 2NT or a major with a minor) and the Robinson
// bidder's rebid after it.
#include "engine/bidding/conventional/convres2.h"

using S = CConvres2ComputeSituation;

// Values for 2NT opposite the Robinson call: 15 against a strong notrump,
// 13 against a weak one.
bool S::mRobinsonStrongEnough() const
{
    // A lower limit of exactly 13 still counts as weak, so the bar rises to 15 once their notrump
    // starts at 14 or more.
    return mS().m_TP >= (mS().m_theirProfile.m_conventionCard.mLower1NTLimit() > 13 ? 15 : 13);
}

// The selectors from here to mRobinson4Call form a chain testing partner's call for one value
// each: 2C, 2D, double, 2NT. A match takes the first handler given to mGo, anything else the
// second, so a double adds "nny" to the path. Reordering the links changes the paths the tests
// expect.
int S::mRobinsonCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Robinson";
    return mGo(name, mPartnerCall() == TWO_CLUBS, &S::mRobinson2CCall, &S::mRobinson2Call, marks, recordPath, path);
}

int S::mRobinson2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Robinson2";
    return mGo(name, mPartnerCall() == TWO_DIAMONDS, &S::mRobinson2DCall, &S::mRobinson3Call, marks, recordPath,
               path);
}

int S::mRobinson3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Robinson3";
    return mGo(name, mPartnerCall() == DBL, &S::mRobinsonDoubleCall, &S::mRobinson4Call, marks, recordPath, path);
}

int S::mRobinson4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Robinson4";
    return mGo(name, mPartnerCall() == TWO_NOTRUMPS, &S::mRobinson2NTCall, &S::mRobinsonMajorMinorCall, marks,
               recordPath, path);
}

int S::mRobinson2CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Robinson2C";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int h = s.m_length[HEARTS], sp = s.m_length[SPADES], tp = s.m_TP;
    const int major = s.m_longerMajor;
    // A four-card major settles the answer by TP: up to 10 stays at the two level, 11 to 14 bids
    // 2NT, 15 or more bids game. Below this line both majors have at most three cards.
    if (h >= 4 || sp >= 4) return tp <= 10 ? Bid(2, major) : tp <= 14 ? TWO_NOTRUMPS : Bid(4, major);
    if (mRobinsonStrongEnough() && (h >= 3 || sp >= 3)) return TWO_NOTRUMPS;
    if (h > sp && h >= 3) return TWO_HEARTS;
    if (sp > h && sp >= 3) return TWO_SPADES;
    // At least eleven cards are in the minors here. Passing leaves partner in 2C, and six clubs
    // are enough for that even beside six diamonds.
    if (s.m_longerMajorLength <= 1) return s.m_length[CLUBS] <= 5 && s.m_length[DIAMONDS] >= 6 ? TWO_DIAMONDS : PASS;
    if (s.m_longerMajorLength == 2) return s.m_length[DIAMONDS] >= 6 ? TWO_DIAMONDS : PASS;
    // Three cards in each major get here. Hearts are the default: K32 in spades against Q32 in
    // hearts is 3 to 2, short of the two-point margin, so the answer is 2H.
    return s.m_suitHCP[SPADES] >= s.m_suitHCP[HEARTS] + 2 ? TWO_SPADES : TWO_HEARTS;
}

int S::mRobinson2DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Robinson2D";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // Against a strong notrump this bar is 14, one lower than in mRobinsonStrongEnough; against a
    // weak one both are 13.
    const bool values =
        s.m_TP >= 14 || (s.m_theirProfile.m_conventionCard.mLower1NTLimit() <= 13 && s.m_TP >= 13);
    // 2H leaves the choice of major to the bidder: mRobinsonResponseCall passes it with five
    // hearts and otherwise corrects to 2S.
    return s.m_length[HEARTS] >= 3 && s.m_length[SPADES] >= 3 && values ? TWO_NOTRUMPS : TWO_HEARTS;
}

int S::mRobinsonDoubleCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RobinsonDouble";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int c = s.m_length[CLUBS], d = s.m_length[DIAMONDS], h = s.m_length[HEARTS], sp = s.m_length[SPADES];
    if (h >= 4 && sp >= 4) return TWO_DIAMONDS;
    // This has to precede the 4-3 majors test: a hand with four spades and three cards in each
    // other suit fits both, and goes to 2C. The doubler then passes with five clubs or moves to
    // 2D.
    if (c >= 3 && d >= 3) return TWO_CLUBS;
    if ((h >= 4 && sp >= 3) || (h >= 3 && sp >= 4)) return TWO_DIAMONDS;
    if (s.m_longerMajorLength >= 6) return Bid(2, s.m_longerMajor);
    if (c >= 2) return TWO_CLUBS;
    return h >= 3 && sp >= 3 ? TWO_DIAMONDS : TWO_CLUBS;
}

int S::mRobinson2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Robinson2NT";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int tp = s.m_TP;
    // Clubs are tried first, so from TP 10 four clubs decide the call whatever the diamond length.
    // Four clubs bid 4C at TP 11 and 5C at TP 15.
    for (int minor : {CLUBS, DIAMONDS})
        if (tp >= 10 && s.m_length[minor] >= 4) return Bid(s.m_length[minor] >= 5 || tp >= 14 ? 5 : 4, minor);
    return s.m_length[DIAMONDS] > s.m_length[CLUBS] ? THREE_DIAMONDS : THREE_CLUBS;
}

// Partner's major and a minor.
int S::mRobinsonMajorMinorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RobinsonMajorMinor";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit major = StrainOf(mPartnerCall());
    // The selector chain sends every remaining call here, and the length lookup below needs a real
    // suit as its index.
    if (!IsSuit(major)) return PASS;
    const int c = s.m_length[CLUBS], d = s.m_length[DIAMONDS], tp = s.m_TP, length = s.m_length[major];
    if (length >= 3) return tp >= 15 ? Bid(4, major) : tp >= 11 ? TWO_NOTRUMPS : PASS;
    // Support is at most two cards from here on. 2NT makes the bidder name the minor: 3C with four
    // clubs, otherwise 3D.
    if (c >= 4 && d >= 4) return TWO_NOTRUMPS;
    if (length <= 1 && c >= 3 && d >= 3) return TWO_NOTRUMPS;
    if (length == 2) return PASS;
    if (major == HEARTS && s.m_length[SPADES] >= 6) return TWO_SPADES;
    if (c >= 6 || d >= 6) return Bid(3, s.m_longestSuit);
    return PASS;
}

int S::mRobinsonResponseCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RobinsonResponse";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int own = mOwnCall(), partner = mPartnerCall();
    const int h = s.m_length[HEARTS], sp = s.m_length[SPADES], tp = s.m_TP;
    if (own == DBL) {
        if (partner == TWO_CLUBS) return s.m_length[CLUBS] >= 5 ? PASS : TWO_DIAMONDS;
        if (partner == TWO_DIAMONDS) return h >= 4 ? TWO_HEARTS : TWO_SPADES;
        return PASS;
    }
    if (partner == TWO_NOTRUMPS && (own == TWO_HEARTS || own == TWO_SPADES))
        return s.m_length[CLUBS] >= 4 ? THREE_CLUBS : THREE_DIAMONDS;
    if (own == TWO_DIAMONDS) {
        if (partner == TWO_HEARTS) return h >= 5 ? PASS : TWO_SPADES;
        if (partner == TWO_NOTRUMPS) return Bid(tp <= 12 ? 3 : 4, s.m_longerMajor);
        return PASS;
    }
    // Unequal majors up to five-four show the longer one; equal lengths or six-five go through
    // clubs. TP 13 or a six-card major raises the reply to the four level, so six hearts and five
    // spades bid 4C even with a minimum.
    if (own == TWO_CLUBS && partner == TWO_NOTRUMPS) {
        // Longer spades are shown in diamonds.
        if (h > sp && sp <= 4) return tp >= 13 || h >= 6 ? FOUR_HEARTS : THREE_HEARTS;
        if (sp > h && h <= 4) return tp >= 13 || sp >= 6 ? FOUR_DIAMONDS : THREE_DIAMONDS;
        return tp >= 13 || h >= 6 || sp >= 6 ? FOUR_CLUBS : THREE_CLUBS;
    }
    return PASS;
}
