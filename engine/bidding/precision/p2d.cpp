// The P2D charts, the view's suitability test, the intro and the nodes of
// the responder and of the opener.
#include "engine/bidding/precision/p2d.h"

#include "engine/bidding/precision/precision_common.h"
#include "engine/model/card.h"

using P = CP2DComputeSituation;

// The interpretation chart is built with the same 5000, and the name comes from its constant, so
// the two charts agree on both.
CP2DComputeChart::CP2DComputeChart()
    : CComputeChart(5000, 31000, CP2DInterpChart::m_name, "Responding to a Precision 2D Opening Bid")
{
}

// The interpretation view decides, exactly as it does for the interpretation chart, so bidding and
// explaining accept the same auctions.
bool CP2DComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CP2DInterpSituation(situation).mSuitable(marks);
}

int CP2DComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                               std::string& path) const
{
    mTraceFlowchart(situation);
    // The walk runs on a temporary built for this one call, so the points counted for one hand
    // cannot carry over to the next.
    return CP2DComputeSituation(situation).mCompute(marks, recordPath, path);
}

CP2DInterpChart::CP2DInterpChart() : CInterpChart(5000) {}

bool CP2DInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CP2DInterpSituation(situation).mSuitable(marks);
}

CCallInfo CP2DInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CP2DInterpSituation(situation).mInterpret(call, marks);
}

// Looks at the auction, not at the hand. The m_callBack indices count back from the latest call: 0
// is the right-hand opponent, 1 partner, 2 the left-hand opponent and 3 the player's own previous
// call.
bool CP2DInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    // The count is tested first, because partner's call at index 1 exists only from the second
    // call on.
    if (s.m_numCalls <= 1 || !precision::PlaysPrecision(s) || !mRhoPassed()) return false;
    const int partner = m_callBack[1];
    if (partner == TWO_DIAMONDS && m_typeBack[1] == TYPE_OPENING_BID) return true;
    // The relay is recognised by its type, so a 2NT without that type has to qualify through the
    // range test below.
    if (mAfterRelay()) return true;
    // Index 3 needs at least four calls. The accepted answers run from 2H to 5C without 4NT. An
    // overcall at index 2 is not examined here; the opener's nodes deal with it.
    return s.m_numCalls > 3 && m_callBack[3] == TWO_DIAMONDS && m_typeBack[3] == TYPE_OPENING_BID &&
           partner >= TWO_HEARTS && partner <= FIVE_CLUBS && partner != FOUR_NOTRUMPS;
}

// The situation is held by reference, so it must outlive this object.
CP2DComputeSituation::CP2DComputeSituation(CBiddingSituation const& situation)
    : CP2DInterpSituation(situation), CResponseNodes<CP2DComputeSituation>(situation), m_bidding(situation)
{
}

int CP2DComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path)
{
    // The intro must come first. The nodes read its point counts, which are 0 until then, and an
    // unset support count would keep an 11-HCP hand with 14 support points from reaching the
    // relay.
    mComputeIntro(marks);
    return mRootNodeCall(marks, recordPath, path);
}

void CP2DComputeSituation::mComputeIntro(CTestMarks&)
{
    CBiddingSituation const& s = mS();
    // With J4.K842.KQ42.Q42 the 11 HCP lose 5 for the king and queen of diamonds, leaving 6. Ace
    // and king of diamonds would lose 7 and regain 4.
    m_usefulHCP = s.m_HCP - s.m_suitHCP[DIAMONDS] + ((s.m_holding[DIAMONDS] & ACE) != 0 ? 4 : 0);
    m_supportShortnessPoints = 0;
    if (mLength(HEARTS) >= 5 || mLength(SPADES) >= 5) {
        // Diamonds are left out, so shortness there adds nothing. AQ842.K84.Q842.4 gets 3 for the
        // singleton club, which lifts 11 HCP to 14 support points.
        for (int suit : {CLUBS, HEARTS, SPADES}) {
            const int length = mLength(suit);
            m_supportShortnessPoints += length == 0 ? 5 : length == 1 ? 3 : length == 2 ? 1 : 0;
        }
    }
    m_supportPoints = s.m_HCP + m_supportShortnessPoints;
}

// Splits the walk by role. The no branch relies on mSuitable having accepted the auction, so that
// a player who is not answering 2D is the opener.
int CP2DComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    return mGo(name, mResponderToCall(), &P::mtwoDiamondsJustOpenedCall, &P::mtwoDiamondsRespondedToCall, marks,
               recordPath, path);
}

int CP2DComputeSituation::m2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NT";
    return mTerminal(name, TWO_NOTRUMPS);
}

int CP2DComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

// ---- The responder -------------------------------------------------------------------------

int CP2DComputeSituation::mtwoDiamondsJustOpenedCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "twoDiamondsJustOpened";
    // Either test is enough for the relay. Without a five-card major the support points equal the
    // HCP, so the second test matters only with one: 11 HCP and doubletons in two suits other than
    // diamonds make 13.
    return mGo(name, mS().m_HCP >= 12 || m_supportPoints >= 13, &P::m2NTCall, &P::mlessThan12HCPCall, marks,
               recordPath, path);
}

int CP2DComputeSituation::mlessThan12HCPCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "lessThan12HCP";
    return mGo(name, mS().m_longerMajorLength >= 5, &P::mlessThan12HCPWithFiveCardMajorCall,
               &P::mlessThan12HCP2Call, marks, recordPath, path);
}

int CP2DComputeSituation::mlessThan12HCPWithFiveCardMajorCall(CTestMarks& marks, bool const& recordPath,
                                                              std::string& path) const
{
    static const std::string name = "lessThan12HCPWithFiveCardMajor";
    // Up to 6 HCP is weak whatever the shape. Above that, both counts must be low:
    // 842.KQ842.842.Q4 has 7 useful HCP plus 1 for the doubleton club, 8 in all, and signs off,
    // while one more jack outside diamonds makes 9 and invites.
    const bool weak =
        mS().m_HCP <= 6 || (m_supportPoints <= 10 && m_usefulHCP + m_supportShortnessPoints <= 8);
    return mGo(name, weak, &P::mtwoLevelSignoffCall, &P::mmajorSuitInvitationCall, marks, recordPath, path);
}

int CP2DComputeSituation::mtwoLevelSignoffCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "twoLevelSignoff";
    // A bid is its level times 16 plus its strain, so 2 * 16 + HEARTS is 2H.
    return mTerminal(name, 2 * 16 + mMajor());
}

int CP2DComputeSituation::mmajorSuitInvitationCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "majorSuitInvitation";
    // Ten useful HCP go straight to game. AQ842.K842.Q4.42 has 11 HCP but only 9 useful ones, so
    // it stops at 3S.
    return mTerminal(name, (m_usefulHCP >= 10 ? 4 : 3) * 16 + mMajor());
}

int CP2DComputeSituation::mlessThan12HCP2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "lessThan12HCP2";
    // There is no five-card major on this branch. Escaping the sign-off takes 7 useful HCP with a
    // four-card major, or 8 with five clubs.
    const bool signOff =
        (m_usefulHCP <= 6 || mS().m_longerMajorLength <= 3) && (mLength(CLUBS) <= 4 || m_usefulHCP <= 7);
    return mGo(name, signOff, &P::msignOffCall, &P::minvitationalValuesCall, marks, recordPath, path);
}

int CP2DComputeSituation::msignOffCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "signOff";
    return mTerminal(name, mSignOffCall());
}

// The order of the tests sets the priorities. Clubs come first, so a hand with four hearts and
// four clubs bids 3C, and long diamonds pass before any three-card suit is tried.
int CP2DComputeSituation::mSignOffCall() const
{
    if (mLength(CLUBS) >= 4) return THREE_CLUBS;
    if (mLength(HEARTS) == 4) return TWO_HEARTS;
    if (mLength(SPADES) == 4) return TWO_SPADES;
    if (mLength(DIAMONDS) >= 7) return PASS;
    // Six diamonds pass only if the suit reaches 8 in m_suitPTX2. Otherwise a 2-2-6-3 hand falls
    // through the three-card majors to 3C.
    if (mLength(DIAMONDS) == 6 && mS().m_suitPTX2[DIAMONDS] >= 8) return PASS;
    if (mLength(HEARTS) == 3) return TWO_HEARTS;
    if (mLength(SPADES) == 3) return TWO_SPADES;
    if (mLength(CLUBS) == 3) return THREE_CLUBS;
    return PASS;
}

int CP2DComputeSituation::minvitationalValuesCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "invitationalValues";
    return mTerminal(name, mInvitationCall());
}

// A four-card major takes the relay before either minor is looked at. Without one, the hand got
// here on five clubs and 8 useful HCP, so diamonds must be tested before clubs: seven diamonds,
// five clubs and 10 HCP bid 3D, not 4C.
int CP2DComputeSituation::mInvitationCall() const
{
    if (mS().m_longerMajorLength >= 4) return TWO_NOTRUMPS;
    if (mLength(DIAMONDS) >= 7 && mS().m_HCP >= 10) return THREE_DIAMONDS;
    if (mLength(CLUBS) >= 5) return FOUR_CLUBS;
    return TWO_NOTRUMPS;
}

// ---- The opener ----------------------------------------------------------------------------

int CP2DComputeSituation::mtwoDiamondsRespondedToCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "twoDiamondsRespondedTo";
    return mGo(name, mAfterRelay(), &P::mtwoNTResponseCall, &P::mtwoDiamondsRespondedTo2Call, marks, recordPath,
               path);
}

int CP2DComputeSituation::mtwoNTResponseCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "twoNTResponse";
    // The opening holds at most one diamond, so any hand that is not void is treated as a
    // singleton.
    return mGo(name, mLength(DIAMONDS) == 0, &P::mdiamondVoidCall, &P::mdiamondSingletonCall, marks, recordPath,
               path);
}

int CP2DComputeSituation::mdiamondVoidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "diamondVoid";
    // The split at 13 HCP is repeated in the shape table of the explanations, so the two must
    // change together.
    return mTerminal(name, mS().m_HCP >= 13 ? FOUR_DIAMONDS : FOUR_CLUBS);
}

int CP2DComputeSituation::mdiamondSingletonCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "diamondSingleton";
    int call = mS().m_HCP >= 13 ? THREE_SPADES : THREE_HEARTS;
    // Five clubs override the strength answer. The step then tells which major has four cards, 3C
    // for 3-4-1-5 and 3D for 4-3-1-5, and leaves the strength untold.
    if (mLength(CLUBS) == 5) call = mLength(HEARTS) == 4 ? THREE_CLUBS : THREE_DIAMONDS;
    return mTerminal(name, call);
}

int CP2DComputeSituation::mtwoDiamondsRespondedTo2Call(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "twoDiamondsRespondedTo2";
    const int partner = m_callBack[1];
    // The ranges compare call numbers, so 2H to 3C also takes in a 2NT that lacks the relay type.
    // In an accepted auction 3D, 3H, 3S, 4C and 4D remain for the raise decision.
    const bool done = partner == THREE_NOTRUMPS || (partner >= TWO_HEARTS && partner <= THREE_CLUBS) ||
                      (partner >= FOUR_HEARTS && partner <= FIVE_CLUBS);
    return mGo(name, done, &P::mPassCall, &P::mtwoDiamondsRespondedTo3Call, marks, recordPath, path);
}

int CP2DComputeSituation::mtwoDiamondsRespondedTo3Call(CTestMarks& marks, bool const& recordPath,
                                                       std::string& path) const
{
    static const std::string name = "twoDiamondsRespondedTo3";
    return mGo(name, m_callBack[2] != PASS, &P::mtwoDiamondResponseInterferenceCall,
               &P::mtwoDiamondResponseNoInterferenceCall, marks, recordPath, path);
}

int CP2DComputeSituation::mtwoDiamondResponseInterferenceCall(CTestMarks& marks, bool const& recordPath,
                                                              std::string& path) const
{
    static const std::string name = "twoDiamondResponseInterference";
    // Partner bid freely well above the overcall: as without it.
    const int partner = m_callBack[1];
    // The gap is measured in call numbers, where one level is 16. 3H over 2S is 15 higher and is
    // treated as undisturbed; 3H over 3D is 1 higher and is passed.
    return mGo(name, partner >= m_callBack[2] + 5 && partner <= FOUR_CLUBS,
               &P::mtwoDiamondResponseNoInterferenceCall, &P::mPassCall, marks, recordPath, path);
}

int CP2DComputeSituation::mtwoDiamondResponseNoInterferenceCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "twoDiamondResponseNoInterference";
    return mTerminal(name, mRaiseOrPassCall());
}

int CP2DComputeSituation::mRaiseOrPassCall() const
{
    const int partner = m_callBack[1];
    // Adding 16 keeps the strain and goes up one level, so 3H becomes 4H.
    const int raise = partner + 16;
    const eSuit strain = StrainOf(partner);
    const int hcp = mS().m_HCP;
    // Checked before the hand is looked at, so no later branch can return a raise that is not a
    // legal bid.
    if (!mIsBid(raise) || !mLegal(raise)) return PASS;
    // The void must be tested before the 12-HCP cut-off, because it raises at any strength.
    if (mLength(DIAMONDS) == 0 || hcp >= 14) return raise;
    if (hcp <= 12) return PASS;
    // Just 13 HCP with a diamond in hand is left, and the fit decides. Diamonds do not count as a
    // fit, so such a hand passes 3D.
    const bool fit = (IsMajor(strain) && mLength(strain) >= 4) || (strain == CLUBS && mLength(CLUBS) >= 5);
    return fit ? raise : PASS;
}
