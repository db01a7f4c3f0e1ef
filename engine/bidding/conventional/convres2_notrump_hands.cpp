// Convres2: the 1NT opener after responder's three-level 5-5 hands and
// major-suit splinters and the rebids that follow them, the choice of minor
// after partner's 2NT for both minors, and the relay over 2NT to 3NT with
// the minor-suit slam tries after it.
#include "engine/bidding/conventional/convres2.h"

#include "engine/model/card.h"

using S = CConvres2ComputeSituation;

namespace {

bool Holds(CBiddingSituation const& s, int suit, int card) { return (s.m_holding[suit] & card) != 0; }
int Stopper(CBiddingSituation const& s, int suit) { return static_cast<int>(s.m_stopper[suit]); }
constexpr int kDoubleStopper = 3, kFullStopper = 2;

// The better of two suits: the longer; on equal lengths the first when its
// HCP reach the second's plus the margin.
int Better(CBiddingSituation const& s, int first, int second, int margin)
{
    if (s.m_length[first] != s.m_length[second]) return s.m_length[first] > s.m_length[second] ? first : second;
    return s.m_suitHCP[first] >= s.m_suitHCP[second] + margin ? first : second;
}

// The longer minor: diamonds only when strictly longer.
int LongerMinor(CBiddingSituation const& s) { return s.m_length[DIAMONDS] > s.m_length[CLUBS] ? DIAMONDS : CLUBS; }

int Wasted(CBiddingSituation const& s, int suit, int ace, int king, int queen, int jack)
{
    return (Holds(s, suit, ACE) ? ace : 0) + (Holds(s, suit, KING) ? king : 0) + (Holds(s, suit, QUEEN) ? queen : 0) +
           (Holds(s, suit, JACK) ? jack : 0);
}

}  // namespace

int S::mJudge(CTestMarks& marks, std::vector<int> const& calls, std::vector<ePlayer> const& declarers) const
{
    const std::vector<eKnowledge> unknown(calls.size(), KNOWLEDGE_UNKNOWN);
    return mS().mNewJudgeCall(marks, calls, declarers, unknown, unknown, INVALID_BID, false).first;
}

// ---------------------------------------------------------------------------
// 5-5 hands and major-suit splinters over 1NT

// After 3D (both minors, forcing): a five-card minor first, notrump with the
// majors well held, else the better minor (3H sets clubs, 3S diamonds).
int S::mFiveFiveMinorsForcingCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FiveFiveMinorsForcing";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (s.m_length[DIAMONDS] >= 5) return THREE_SPADES;
    if (s.m_length[CLUBS] >= 5) return THREE_HEARTS;
    if (Stopper(s, HEARTS) >= kDoubleStopper && Stopper(s, SPADES) >= kDoubleStopper) return THREE_NOTRUMPS;
    const int lower = mLower1NT();
    const int majorHCP = s.m_suitHCP[HEARTS] + s.m_suitHCP[SPADES];
    const int majorAces = (Holds(s, HEARTS, ACE) ? 4 : 0) + (Holds(s, SPADES, ACE) ? 4 : 0);
    if (Stopper(s, HEARTS) >= kFullStopper && Stopper(s, SPADES) >= kFullStopper &&
        s.m_length[HEARTS] + s.m_length[SPADES] >= 7 && majorHCP >= lower - (lower < 14 ? 3 : 5) &&
        majorHCP - majorAces > 7)
        return THREE_NOTRUMPS;
    return Better(s, DIAMONDS, CLUBS, 2) == DIAMONDS ? THREE_SPADES : THREE_HEARTS;
}

// After 3C (both minors, weak): pass or correct to diamonds.
int S::mFiveFiveMinorsWeakCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FiveFiveMinorsWeak";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int clubs = s.m_length[CLUBS], diamonds = s.m_length[DIAMONDS];
    if (clubs != diamonds) return diamonds > clubs ? THREE_DIAMONDS : PASS;
    return s.m_suitHCP[DIAMONDS] > s.m_suitHCP[CLUBS] && diamonds >= 3 ? THREE_DIAMONDS : PASS;
}

// After 3H (both majors, invitational): the better major, game with a
// maximum.
int S::mFiveFiveMajorsInvCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "FiveFiveMajorsInv";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const ePlayer me = s.m_player, partner = s.m_partner;
    const int judged = mJudge(marks, {THREE_HEARTS, THREE_SPADES, FOUR_HEARTS, FOUR_SPADES}, {partner, me, partner, me});
    if (judged != INVALID_BID) return judged;
    const int major = Better(s, HEARTS, SPADES, 2);
    if (s.m_TP < mUpper1NT()) return major == HEARTS ? PASS : THREE_SPADES;
    return Bid(4, major);
}

// After 3S (both majors, forcing): game in the better major.
int S::mFiveFiveMajorsForcingCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FiveFiveMajorsForcing";
    return mTerminal(name, Bid(4, Better(mS(), SPADES, HEARTS, 2)));
}

// After the splinter (a singleton in the bid major s, three cards in the
// other major m, five-four in the minors): a five-card suit, notrump with the
// short suit held, else a minor or 4 of the short suit to pick one.
int S::mMajorSuitSplinterCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "MajorSuitSplinter";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit shortSuit = StrainOf(mPartnerCall());
    if (!IsMajor(shortSuit)) return PASS;
    const eSuit major = shortSuit == HEARTS ? SPADES : HEARTS;
    const int clubs = s.m_length[CLUBS], diamonds = s.m_length[DIAMONDS];
    if (s.m_length[major] >= 5) return Bid(4, major);
    if (clubs >= 5) return FOUR_CLUBS;
    if (diamonds >= 5) return FOUR_DIAMONDS;
    if (Stopper(s, shortSuit) >= kDoubleStopper) return THREE_NOTRUMPS;
    const ePlayer me = s.m_player;
    const int j = mJudge(marks, {THREE_NOTRUMPS, Bid(4, major), FIVE_CLUBS, FIVE_DIAMONDS, SIX_CLUBS, SIX_DIAMONDS},
                         {me, me, me, me, me, me});
    const bool judged = j != INVALID_BID;
    const bool shortMinors = diamonds <= 3 && clubs <= 3;
    const bool held = Stopper(s, shortSuit) >= kFullStopper;
    const bool fourGood = s.m_length[major] == 4 && s.m_suitHCP[major] > 4;
    const bool aceShort = Holds(s, shortSuit, ACE);
    if (held && j == THREE_NOTRUMPS && shortMinors) return THREE_NOTRUMPS;
    if (shortMinors && s.m_length[major] == 4 && j == Bid(4, major)) return j;
    if (!judged && shortMinors) {
        if (fourGood && aceShort) return Bid(4, major);
        if (held && s.m_length[shortSuit] >= 4) return THREE_NOTRUMPS;
    }
    const int minor = LongerMinor(s);
    if ((clubs >= 4 || diamonds >= 4) && clubs != diamonds) {
        if (s.m_TP >= mUpper1NT()) return Bid(4, minor);
        return !judged || LevelOf(j) <= 5 ? Bid(5, minor) : Bid(4, minor);
    }
    if (diamonds >= 4 || (clubs == 3 && diamonds == 3)) return Bid(4, shortSuit);
    if (fourGood && aceShort) return Bid(4, major);
    if (held && s.m_length[shortSuit] >= 4) return THREE_NOTRUMPS;
    if (judged) return j;
    if (s.m_length[major] == 4 && (s.m_suitHCP[major] > 4 || aceShort)) return Bid(4, major);
    if (held) return THREE_NOTRUMPS;
    return clubs == diamonds ? Bid(4, shortSuit) : Bid(5, minor);
}

// The splinter bidder picks the minor at the level the joint values reach.
int S::mMajorSuitSplinterPickMinorCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "MajorSuitSplinterPickMinor";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int minor = LongerMinor(s);
    const ePlayer me = s.m_player;
    const int judged = mJudge(marks, {Bid(5, minor), Bid(6, minor), Bid(7, minor)}, {me, me, me});
    if (judged != INVALID_BID) return judged;
    const int joint = s.m_combinedTP.m_min;
    return Bid(joint >= 37 ? 7 : joint >= 33 ? 6 : 5, minor);
}

// The 5-5 minors bidder after the opener set a minor (3H clubs, 3S
// diamonds): sign off, ask for aces, or show a void.
int S::mFiveFiveMinorsSuitSetCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FiveFiveMinorsSuitSet";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int minor = StrainOf(mPartnerCall()) == HEARTS ? CLUBS : DIAMONDS;
    const int joint = s.m_combinedTP.m_min;
    const bool voided = s.m_shortestLength == 0;
    if (joint <= 31) return Bid(5, minor);
    if (joint >= 34 && !voided) return FOUR_NOTRUMPS;
    return voided ? Bid(4, s.m_shortestSuit) : Bid(4, minor);
}

int S::mFiveFiveMinorsOpenerRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FiveFiveMinorsOpenerRebid";
    const int call = mPartnerCall();
    return mGo(name, mIsBid(call) && call <= FOUR_DIAMONDS, &S::mFiveFiveMinorsOpenerRebidQuantitativeCall,
               &S::mFiveFiveMinorsOpenerRebidVoidShownCall, marks, recordPath, path);
}

int S::mFiveFiveMinorsOpenerRebidVoidShownCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FiveFiveMinorsOpenerRebidVoidShown";
    return mTerminal(name, FOUR_NOTRUMPS);
}

// Partner's four of the minor invites: slam with a maximum.
int S::mFiveFiveMinorsOpenerRebidQuantitativeCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "FiveFiveMinorsOpenerRebidQuantitative";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit minor = StrainOf(mPartnerCall());
    if (!IsSuit(minor)) return PASS;
    const int judged = mJudge(marks, {Bid(5, minor), Bid(6, minor)}, {s.m_partner, s.m_partner});
    if (judged != INVALID_BID) return judged;
    return Bid(s.m_TP < mUpper1NT() ? 5 : 6, minor);
}

// Partner's 2NT for the minors: the better minor, clubs on equal terms.
int S::mMeckwellBothMinorsCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "MeckwellBothMinors";
    return mTerminal(name, Better(mS(), CLUBS, DIAMONDS, 0) == CLUBS ? THREE_CLUBS : THREE_DIAMONDS);
}

// ---------------------------------------------------------------------------
// The relay 3S over 2NT to 3NT and the minor-suit slam tries

int S::mTwoNT3SRelayCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "TwoNT3SRelay";
    return mTerminal(name, THREE_NOTRUMPS);
}

// The relay bidder describes the minor hand: a long suit, both minors with
// or without shortness, slam or invitation by the joint values.
int S::mTwoNT3S3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "TwoNT3S3NT";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int joint = s.m_combinedTP.m_min;
    const bool bothMinors = s.m_length[CLUBS] >= 5 && s.m_length[DIAMONDS] >= 5;
    if (s.m_longestLength >= 6 && !bothMinors) return Bid(joint <= 31 ? 5 : 4, s.m_longestSuit);
    if (s.m_shortestLength >= 2) return joint <= 32 ? FOUR_NOTRUMPS : FIVE_NOTRUMPS;
    if ((joint == 32 || joint == 33) && bothMinors) return FIVE_NOTRUMPS;
    return Bid(4, s.m_shortestSuit);
}

// The minor the 2NT opener chooses for slam: the longer, clubs on equal
// length when its HCP are not fewer.
int S::mChosenMinor() const { return Better(mS(), CLUBS, DIAMONDS, 0); }

// The opener's minor values: HCP plus twice the longer minor, less 8.
int S::mMinorValue() const
{
    CBiddingSituation const& s = mS();
    return s.m_HCP + 2 * s.m_length[LongerMinor(s)] - 8;
}

// Partner's single-suited slam try in m: notrump with m short and the rest
// held, else slam by controls and fit, with a cue-bid on the way.
int S::mSlamInv4MinorCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "SlamInv4Minor";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const eSuit m = StrainOf(mPartnerCall());
    if (!IsMinor(m)) return PASS;
    bool othersHeld = true;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != m && Stopper(s, suit) < kDoubleStopper) othersHeld = false;
    if (s.m_length[m] <= 2 && othersHeld) return FOUR_NOTRUMPS;
    if (s.m_length[m] == 3 &&
        mJudge(marks, {FOUR_NOTRUMPS, Bid(5, m), Bid(6, m)}, {s.m_player, s.m_partner, s.m_partner}) == FOUR_NOTRUMPS)
        return FOUR_NOTRUMPS;
    int controls = Wasted(s, m, 1, 1, 1, 0);
    for (int suit = CLUBS; suit <= SPADES; ++suit) controls += Wasted(s, suit, 2, 2, 0, 0);
    const int slamValue = controls + s.m_HCP - s.m_ownHCP.m_min + 2 * s.m_length[m] - 13;
    if (slamValue <= 2) return Bid(5, m);
    if (mCardOn(CUEBIDS_CONVENTION))
        for (int suit = m + 1; suit <= SPADES; ++suit)
            if (Holds(s, suit, ACE)) return Bid(4, suit);
    return Bid(6, m);
}

// Partner's 4NT with both minors: pass with the majors held and values
// wasted there, else five or six of the chosen minor.
int S::mBothMinorsSlamInviteCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "BothMinorsSlamInvite";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const ePlayer me = s.m_player;
    const int judged = mJudge(marks, {FOUR_NOTRUMPS, FIVE_CLUBS, FIVE_DIAMONDS, SIX_CLUBS, SIX_DIAMONDS, SIX_NOTRUMPS},
                              {me, me, me, me, me, me});
    if (judged != INVALID_BID) return judged;
    if (s.m_length[CLUBS] <= 3 && s.m_length[DIAMONDS] <= 3) return PASS;
    const int wasted = Wasted(s, HEARTS, 0, 3, 2, 1) + Wasted(s, SPADES, 0, 3, 2, 1);
    const bool majorsHeld = Stopper(s, HEARTS) >= kDoubleStopper && Stopper(s, SPADES) >= kDoubleStopper;
    if (s.m_shortestLength >= 3 && (majorsHeld || wasted > 6)) return PASS;
    if (majorsHeld && wasted > 6) return PASS;
    const int h = s.m_ownHCP.m_min, v = mMinorValue();
    if (v >= h + 2) return Bid(6, mChosenMinor());
    return Bid(wasted + h - v > 4 ? 5 : 6, mChosenMinor());
}

// Partner's both minors with shortness in S: notrump with S held, else five
// or six of the chosen minor by the values wasted opposite the shortness.
int S::mBothMinorsSlamInviteShortMajorCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "BothMinorsSlamInviteShortMajor";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const ePlayer me = s.m_player;
    const int judged =
        mJudge(marks, {FOUR_NOTRUMPS, FIVE_CLUBS, FIVE_DIAMONDS, SIX_CLUBS, SIX_DIAMONDS}, {me, me, me, me, me});
    if (judged != INVALID_BID) return judged;
    const eSuit shortSuit = StrainOf(mPartnerCall());
    if (!IsSuit(shortSuit)) return PASS;
    const bool held = Stopper(s, shortSuit) >= kDoubleStopper;
    if (held && ((s.m_length[CLUBS] <= 3 && s.m_length[DIAMONDS] <= 3) || s.m_shortestLength >= 3))
        return FOUR_NOTRUMPS;
    int wasted = Wasted(s, shortSuit, 2, 6, 4, 2);
    if (IsMajor(shortSuit)) wasted += Wasted(s, shortSuit == HEARTS ? SPADES : HEARTS, 0, 3, 2, 1);
    const int h = s.m_ownHCP.m_min, v = mMinorValue();
    if (v >= h + 2) return Bid(6, mChosenMinor());
    return Bid(wasted + h - v > 7 ? 5 : 6, mChosenMinor());
}

int S::mPickAMinorSlamCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "PickAMinorSlam";
    return mTerminal(name, Bid(6, mChosenMinor()));
}

