// Convresp: the Flannery 2D opening (four spades, five hearts): the
// responder's answer and the opener's rebid.
#include "engine/bidding/conventional/convresp.h"

#include "engine/model/card.h"

using S = CConvrespComputeSituation;

// ---------------------------------------------------------------------------
// The responder's answer

bool S::mFlanneryResponseLogic(CTestMarks&) const
{
    // Three spades opposite the opener's four and two hearts opposite his five both stop at seven
    // cards, so 14 HCP goes to notrump. One more card in either major fails the test and leads to
    // the fit check.
    return mS().m_HCP >= 14 && mLength(SPADES) <= 3 && mLength(HEARTS) <= 2;
}

int S::mFlanneryResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FlanneryResponse";
    // mGo follows the first method when the test holds and the second when it fails, so the
    // methods built on it form a yes/no tree whose ends name a call.
    return mGo(name, mFlanneryResponseLogic(marks), &S::mFlanneryNotrumpCall, &S::mFlanneryCheckFitCall, marks,
               recordPath, path);
}

bool S::mFlanneryCheckFitLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    // The combined minimum adds this hand to what the opener promised: three hearts make 5 + 3 = 8
    // and four spades make 4 + 4 = 8.
    return s.m_combinedLength[HEARTS].m_min >= 8 || s.m_combinedLength[SPADES].m_min >= 8;
}

int S::mFlanneryCheckFitCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FlanneryCheckFit";
    return mGo(name, mFlanneryCheckFitLogic(marks), &S::mFlanneryCheckStrongCall, &S::mFlanneryPreferenceCall, marks,
               recordPath, path);
}

int S::mFlanneryCheckStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FlanneryCheckStrong";
    // From 17 total points the responder asks with 2NT, which mFlanneryRebidCall answers by shape.
    // The game bids of mFlanneryMajorFitCall therefore cover only 13 to 16 points.
    return mGo(name, mS().m_TP >= 17, &S::m2NTCall, &S::mFlanneryMajorFitCall, marks, recordPath, path);
}

int S::mFlanneryNotrumpCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FlanneryNotrump";
    const int h = mJointHCP();
    // The level does not rise steadily with the points. 4NT on 31 or 32 may be passed and 33 or 34
    // settles for 6NT, but 5NT on 35 or 36 is the stronger bid: mFlanneryRebidNotrumpCall never
    // passes it and picks 6NT or 7NT.
    const int level = h <= 30 ? 3 : h <= 32 ? 4 : h <= 34 ? 6 : h <= 36 ? 5 : 7;
    return mTerminal(name, Bid(level, NOTRUMP));
}

// The fit by its level; game by a transfer, so that the opener declares,
// unless the responder holds a tenace that wants the lead coming to it.
int S::mFlanneryMajorFitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FlanneryMajorFit";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int major = s.m_combinedLength[SPADES].m_min >= s.m_combinedLength[HEARTS].m_min ? SPADES : HEARTS;
    const int level = s.m_TP <= 9 ? 2 : s.m_TP <= 12 ? 3 : 4;
    if (level < 4) return Bid(level, major);
    // The transfer lies two steps below its major, 4C for hearts and 4D for spades.
    // mFlanneryRebidPuppetCall counts on that distance, so the two must change together.
    const int transfer = major == HEARTS ? FOUR_CLUBS : FOUR_DIAMONDS;
    if (transfer < s.m_lowestBid) return Bid(4, major);
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == major) continue;
        // The tests want exact honour sets: a king without ace or queen, ace-queen without the
        // king, or ace-jack without king or queen. One such side suit is enough to bid the game
        // directly; K Q or A K does not count.
        const int top = s.m_holding[suit] & (ACE | KING | QUEEN);
        const int topWithJack = s.m_holding[suit] & (ACE | KING | QUEEN | JACK);
        if (top == KING || top == (ACE | QUEEN) || topWithJack == (ACE | JACK)) return Bid(4, major);
    }
    return transfer;
}

int S::mFlanneryPreferenceCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FlanneryPreference";
    mEnterNode(name);
    if (mLength(DIAMONDS) >= 6 && mLength(SPADES) <= 3 && mLength(HEARTS) <= 2) return PASS;
    // Equal length goes to hearts, where the opener has the extra card: 2-2 in the majors makes
    // seven hearts against six spades.
    return mLength(SPADES) > mLength(HEARTS) ? TWO_SPADES : TWO_HEARTS;
}

// ---------------------------------------------------------------------------
// The opener's rebid

int S::mFlanneryRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FlanneryRebid";
    // 2NT must be tested before the general notrump test further down, whose switch has no case
    // for it and would pass the question out.
    return mGo(name, mPartnerCall() == TWO_NOTRUMPS, &S::mFlanneryRebid2NTCall, &S::mFlanneryRebidCheckNotrumpCall,
               marks, recordPath, path);
}

// Nine cards in the majors leave four for the minors, split 3-1, 4-0 or 2-2. This test finds the
// first, mFlanneryRebid2NT2Logic the second, and a hand that fails both is 2-2.
bool S::mFlanneryRebid2NTLogic(CTestMarks&) const { return mLength(CLUBS) == 3 || mLength(DIAMONDS) == 3; }
bool S::mFlanneryRebid2NT2Logic(CTestMarks&) const { return mLength(CLUBS) == 4 || mLength(DIAMONDS) == 4; }

int S::mFlanneryRebid2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FlanneryRebid2NT";
    return mGo(name, mFlanneryRebid2NTLogic(marks), &S::mFlanneryThreeMinorCall, &S::mFlanneryRebid2NT2Call, marks,
               recordPath, path);
}

int S::mFlanneryRebid2NT2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FlanneryRebid2NT2";
    return mGo(name, mFlanneryRebid2NT2Logic(marks), &S::mFlanneryFourMinorCall, &S::mFlanneryRebid2NT3Call, marks,
               recordPath, path);
}

int S::mFlanneryRebid2NT3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FlanneryRebid2NT3";
    // Only the 2-2 hands arrive here and they answer by strength: 3H up to 12 HCP, 3S or 3NT from
    // 13.
    return mGo(name, mS().m_HCP <= 12, &S::m3HCall, &S::mFlanneryRebid2NTStrongCall, marks, recordPath, path);
}

int S::mFlanneryRebidCheckNotrumpCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FlanneryRebidCheckNotrump";
    return mGo(name, StrainOf(mPartnerCall()) == NOTRUMP, &S::mFlanneryRebidNotrumpCall,
               &S::mFlanneryRebidCheckSignOffCall, marks, recordPath, path);
}

int S::mFlanneryRebidCheckSignOffCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FlanneryRebidCheckSignOff";
    const int c = mPartnerCall();
    // The major games belong here because the responder bids them himself when he holds a tenace
    // or the transfer is no longer available.
    return mGo(name, c == TWO_HEARTS || c == TWO_SPADES || c == FOUR_HEARTS || c == FOUR_SPADES, &S::mPassCall,
               &S::mFlanneryRebidCheckTransferCall, marks, recordPath, path);
}

int S::mFlanneryRebidCheckTransferCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FlanneryRebidCheckTransfer";
    return mGo(name, mPartnerCall() == FOUR_CLUBS || mPartnerCall() == FOUR_DIAMONDS, &S::mFlanneryRebidPuppetCall,
               &S::mFlanneryRebidCheckThreeMajorCall, marks, recordPath, path);
}

int S::mFlanneryRebidCheckThreeMajorCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FlanneryRebidCheckThreeMajor";
    return mGo(name, mPartnerCall() == THREE_HEARTS || mPartnerCall() == THREE_SPADES, &S::mFlanneryRebidInviteCall,
               &S::mPassCall, marks, recordPath, path);
}

int S::mFlanneryThreeMinorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FlanneryThreeMinor";
    // The caller's test has already found a three-card minor, so without three clubs it must be
    // diamonds.
    return mTerminal(name, mLength(CLUBS) == 3 ? THREE_CLUBS : THREE_DIAMONDS);
}

int S::mFlanneryFourMinorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FlanneryFourMinor";
    return mTerminal(name, mLength(CLUBS) == 4 ? FOUR_CLUBS : FOUR_DIAMONDS);
}

// 3NT with a jack or better in both minors, else 3S.
int S::mFlanneryRebid2NTStrongCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FlanneryRebid2NTStrong";
    CBiddingSituation const& s = mS();
    const bool held = s.m_holding[CLUBS] >= JACK && s.m_holding[DIAMONDS] >= JACK;
    return mTerminal(name, held ? THREE_NOTRUMPS : THREE_SPADES);
}

int S::mFlanneryRebidNotrumpCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FlanneryRebidNotrump";
    const int hcp = mS().m_HCP;
    int call = PASS;
    // 3NT has no case and is passed. With 13 HCP the opener goes on over 4NT and turns 5NT into
    // the grand slam, but raising 6NT takes 15.
    switch (mPartnerCall()) {
    case FOUR_NOTRUMPS: call = hcp >= 13 ? SIX_NOTRUMPS : PASS; break;
    case FIVE_NOTRUMPS: call = hcp >= 13 ? SEVEN_NOTRUMPS : SIX_NOTRUMPS; break;
    case SIX_NOTRUMPS: call = hcp >= 15 ? SEVEN_NOTRUMPS : PASS; break;
    default: break;
    }
    return mTerminal(name, call);
}

int S::mFlanneryRebidPuppetCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FlanneryRebidPuppet";
    // Two steps up complete the transfer: 4C becomes 4H and 4D becomes 4S.
    return mTerminal(name, mPartnerCall() + 2);
}

int S::mFlanneryRebidInviteCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FlanneryRebidInvite";
    // Sixteen steps are one level in the same strain, so with 16 total points 3H becomes 4H; with
    // 15 the invitation is declined.
    return mTerminal(name, mS().m_TP <= 15 ? PASS : mPartnerCall() + 16);
}
