// The Convres2 charts, the dispatch chain that continues Convresp's, and the
// shared leaves and hand-overs.
#include "engine/bidding/conventional/convres2.h"

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/constructive/forced.h"
#include "engine/bidding/constructive/slam.h"
#include "engine/bidding/rebids/open_rbd.h"

// Picks the call to make after conventional bids by walking a chain of yes/no nodes until one
// family of rules claims the auction. The walk starts at the root node; a dispatch node gives mGo
// its test and its two successors, and the int that comes back is the call. The type codes
// compared with partner's last type are distinct, so order matters mainly at the nodes that also
// read the bidder's own previous type, whose test can hold together with a later one. Leaves end
// the walk with a fixed or computed call, hand-overs return another flowchart's call, and the
// charts merely build a situation object and ask it.
CConvres2ComputeChart::CConvres2ComputeChart()
    : CComputeChart(17000, 23000, CConvres2InterpChart::m_name, "Responding to, and Rebidding after, Conventions (II)")
{
}

bool CConvres2ComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    // A temporary situation is built just to ask the question, so that this chart and the
    // interpretation chart take their answer, a constant false, from one place.
    return CConvres2InterpSituation(situation).mSuitable(marks);
}

// Never asked by the choice, since the chart is never suitable.
int CConvres2ComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                    std::string& path) const
{
    // The flowchart is traced before the walk starts, so that it comes ahead of the nodes the walk
    // enters.
    mTraceFlowchart(situation);
    // The walk object is a temporary that lives to the end of this statement. That is long enough,
    // since the result is a plain int and marks and path belong to the caller.
    return CConvres2ComputeSituation(situation).mCompute(marks, recordPath, path);
}

// Gives its base 17000, the same first number that the compute chart gives its own base; weigh a
// change to one against the other.
CConvres2InterpChart::CConvres2InterpChart() : CInterpChart(17000) {}

bool CConvres2InterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CConvres2InterpSituation(situation).mSuitable(marks);
}

CCallInfo CConvres2InterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    // Does not look at mSuitable first: a caller that asks gets the bare call back even though the
    // chart reports itself unsuitable.
    return CConvres2InterpSituation(situation).mInterpret(call, marks);
}

CCallInfo CConvres2InterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    // The fields other than m_call keep what the default construction of CCallInfo gives them.
    CCallInfo info;
    info.m_call = call;
    return info;
}

// One situation feeds both bases and m_bidding. The bases are built first, in the order of the
// class declaration. m_bidding is a reference, so the situation must outlive this object.
CConvres2ComputeSituation::CConvres2ComputeSituation(CBiddingSituation const& situation)
    : CConvres2InterpSituation(situation), CResponseNodes<CConvres2ComputeSituation>(situation), m_bidding(situation)
{
}

int CConvres2ComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mRootNodeCall(marks, recordPath, path);
}

using S = CConvres2ComputeSituation;

// ---------------------------------------------------------------------------
// The dispatch chain: partner's last type code (a few nodes also the own
// previous type code and the last calls) picks the family.

#define CONVRES2_TYPE_NODE(Node, code, Yes, No)                                                        \
    int S::m##Node##Call(CTestMarks& marks, bool const& recordPath, std::string& path) const           \
    {                                                                                                  \
        static const std::string name = #Node;                                                         \
        return mGo(name, mType() == (code), &S::m##Yes##Call, &S::m##No##Call, marks, recordPath, path); \
    }


int S::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Static, so the string is built once, on the first visit, and not again on later walks.
    static const std::string name = "RootNode";
    const int t = mType();
    // Two codes lead to one family. With 142 the dispatch stops here; with 124 the test fails and
    // the next node, Convresp42, takes the auction.
    return mGo(name, t == 123 || t == 142,
               &S::mTwoSpadesSignOffCall, &S::mConvresp42Call, marks, recordPath, path);
}

// Each row makes one node: its name, the code wanted, the node for yes and the node for no. To
// insert a node, declare it in the class and change the last argument of the row before it, or the
// chain never reaches it. The names jump from Convresp48 to Convresp51, so follow the last
// argument and not the numbers.
CONVRES2_TYPE_NODE(Convresp42, 124, PuppetStayman, Convresp43)
CONVRES2_TYPE_NODE(Convresp43, 125, PuppetStaymanResponse, Convresp44)
CONVRES2_TYPE_NODE(Convresp44, 126, Gambling3NT, Convresp45)
CONVRES2_TYPE_NODE(Convresp45, 127, Gambling3NTResponse, Convresp46)
CONVRES2_TYPE_NODE(Convresp46, 128, Truscott, Convresp47)
CONVRES2_TYPE_NODE(Convresp47, 129, Sandwich, Convresp48)
CONVRES2_TYPE_NODE(Convresp48, 121, LimitRaiseCuebid, Convresp51)
CONVRES2_TYPE_NODE(Convresp51, 132, FlanneryDefense, Convresp52)
CONVRES2_TYPE_NODE(Convresp52, 135, FourSuitedTransfer, Convresp53)
CONVRES2_TYPE_NODE(Convresp53, 136, FourSuitedSuperAcceptRebid, Convresp54)
CONVRES2_TYPE_NODE(Convresp54, 137, FourSuitedTransferCompleted, Convresp55)
CONVRES2_TYPE_NODE(Convresp55, 138, HelloBid, Convresp56)
CONVRES2_TYPE_NODE(Convresp56, 139, HelloResponse, Convresp57)
CONVRES2_TYPE_NODE(Convresp57, 140, HelloMajorMinor, Convresp58)
CONVRES2_TYPE_NODE(Convresp58, 141, HelloMinorAsk, Convresp59)

int S::mConvresp59Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Convresp59";
    const int t = mType();
    // Written out by hand because the macro compares with a single code, and here 143 and 144
    // share a family.
    return mGo(name, t == 143 || t == 144,
               &S::mRelaisTransferCall, &S::mConvresp60Call, marks, recordPath, path);
}

// The third argument is pasted between "m" and "Call", so 2D becomes m2DCall. Code 145 thus goes
// straight to a shared leaf, with no family node between.
CONVRES2_TYPE_NODE(Convresp60, 145, 2D, Convresp61)
CONVRES2_TYPE_NODE(Convresp61, 146, ForumDTwoSuiter, Convresp62)
CONVRES2_TYPE_NODE(Convresp62, 147, ForumDUnknownSuit, Convresp63)
CONVRES2_TYPE_NODE(Convresp63, 150, SpecificKingRebid, Convresp64)
CONVRES2_TYPE_NODE(Convresp64, 153, LongSuitGameTry, Convresp65)

int S::mConvresp65Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Convresp65";
    const int t = mType();
    // Codes 154 and 166 share a family; the node entered is not told which of them matched and has
    // to read mType() again if it matters.
    return mGo(name, t == 154 || t == 166,
               &S::mShortSuitGameTryCall, &S::mConvresp66Call, marks, recordPath, path);
}

CONVRES2_TYPE_NODE(Convresp66, 152, WesternCue, Convresp67)
CONVRES2_TYPE_NODE(Convresp67, 151, EasternCue, Convresp68)
CONVRES2_TYPE_NODE(Convresp68, 160, EastWestRecue, Convresp69)
CONVRES2_TYPE_NODE(Convresp69, 159, SpecificKingReask, Convresp70)
// Tests nothing: always on to "Convresp71".
int S::mConvresp70Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Convresp70";
    return mGo(name, false, &S::mConvresp71Call, &S::mConvresp71Call, marks, recordPath, path);
}

// From the next node on, the names are spelled with a capital R. The macro pastes the argument as
// written, so "Convresp72" here would name a member that does not exist.
CONVRES2_TYPE_NODE(Convresp71, 165, WeakJumpRaise, ConvResp72)
CONVRES2_TYPE_NODE(ConvResp72, 168, FourthSuitForcing, ConvResp73)
CONVRES2_TYPE_NODE(ConvResp73, 180, MiniRoman, ConvResp74)
CONVRES2_TYPE_NODE(ConvResp74, 169, MiniRomanResponse, ConvResp75)
CONVRES2_TYPE_NODE(ConvResp75, 170, MiniRomanRebid, ConvResp76)

int S::mConvResp76Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ConvResp76";
    const int t = mType();
    const int own = mOwnType();
    // Two ways in: partner's call has type 171, or the bidder's own previous call had it and
    // partner redoubled. The second does not ask for partner's type, so a redouble of type 172
    // also ends here and not at the next node.
    return mGo(name, t == 171 || (own == 171 && mPartnerCall() == REDOUBLE),
               &S::mForcedRedoubleCall, &S::mConvResp77Call, marks, recordPath, path);
}

CONVRES2_TYPE_NODE(ConvResp77, 172, ExitTransfers, ConvResp78)

int S::mConvResp78Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ConvResp78";
    const int t = mType();
    const int own = mOwnType();
    // The same pattern as for 171: partner's type 173, or the bidder's own 173 answered by 2C. Any
    // other answer to an own 173 goes on down the chain.
    return mGo(name, t == 173 || (own == 173 && mPartnerCall() == TWO_CLUBS),
               &S::mSingleSuitedRunoutCall, &S::mConvResp79Call, marks, recordPath, path);
}

CONVRES2_TYPE_NODE(ConvResp79, 176, HelvicRunout, ConvResp80)
CONVRES2_TYPE_NODE(ConvResp80, 177, DONTRunout, ConvResp81)
CONVRES2_TYPE_NODE(ConvResp81, 174, Robinson, ConvResp82)
CONVRES2_TYPE_NODE(ConvResp82, 175, RobinsonResponse, ConvResp83)
CONVRES2_TYPE_NODE(ConvResp83, 167, Crowhurst, ConvResp84)
CONVRES2_TYPE_NODE(ConvResp84, 178, FourthSuitForcingResponse, ConvResp85)
CONVRES2_TYPE_NODE(ConvResp85, 183, Puppet1NT, ConvResp86)
CONVRES2_TYPE_NODE(ConvResp86, 182, WolffRelay, ConvResp87)
CONVRES2_TYPE_NODE(ConvResp87, 184, Namyats, ConvResp88)
CONVRES2_TYPE_NODE(ConvResp88, 185, NamyatsRelay, ConvResp89)
CONVRES2_TYPE_NODE(ConvResp89, 181, LeadDirectingDouble, ConvResp90)
CONVRES2_TYPE_NODE(ConvResp90, 190, WolffResponse, ConvResp91)
CONVRES2_TYPE_NODE(ConvResp91, 191, FiveFiveMinorsForcing, ConvResp92)
CONVRES2_TYPE_NODE(ConvResp92, 192, FiveFiveMinorsWeak, ConvResp93)
CONVRES2_TYPE_NODE(ConvResp93, 193, FiveFiveMajorsInv, ConvResp94)
CONVRES2_TYPE_NODE(ConvResp94, 194, FiveFiveMajorsForcing, ConvResp95)
CONVRES2_TYPE_NODE(ConvResp95, 195, ThreeClubsPuppetStayman, ConvResp96)
CONVRES2_TYPE_NODE(ConvResp96, 196, MajorSuitSplinter, ConvResp97)
CONVRES2_TYPE_NODE(ConvResp97, 197, MajorSuitSplinterPickMinor, ConvResp98)
CONVRES2_TYPE_NODE(ConvResp98, 198, FiveFiveMinorsSuitSet, ConvResp99)
CONVRES2_TYPE_NODE(ConvResp99, 199, FiveFiveMinorsOpenerRebid, ConvResp100)
CONVRES2_TYPE_NODE(ConvResp100, 200, Puppet3CResponse, ConvResp101)
CONVRES2_TYPE_NODE(ConvResp101, 201, Puppet3CRebid, ConvResp102)
CONVRES2_TYPE_NODE(ConvResp102, 202, LeapingMichaels, ConvResp103)

int S::mConvResp103Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ConvResp103";
    const int own = mOwnType();
    // Partner's type is not tested here, but a code matched higher up has already taken the
    // auction, so this node sees what those nodes refused. It must come before the test for 206,
    // which it beats when both hold.
    return mGo(name, own == 202 && mRhoPassed(),
               &S::mLeapingMichaelsRebidCall, &S::mConvResp104Call, marks, recordPath, path);
}


int S::mConvResp104Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ConvResp104";
    const int t = mType();
    // Type 206 alone is not enough. If RHO has acted, no later node compares partner's type with
    // 206, and the walk normally runs out at the Dummy leaf.
    return mGo(name, t == 206 && mRhoPassed(),
               &S::mMcCabeRebidCall, &S::mConvResp105Call, marks, recordPath, path);
}


int S::mConvResp105Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ConvResp105";
    const int t = mType();
    // A double by RHO takes up no bidding room, so it is treated like a pass; after a bid by RHO
    // this family is not entered.
    return mGo(name, t == 212 && (mRhoPassed() || mRhoDoubled()),
               &S::mTwoNT3SRelayCall, &S::mConvResp106Call, marks, recordPath, path);
}


int S::mConvResp106Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ConvResp106";
    const int t = mType();
    return mGo(name, t == 213 && (mRhoPassed() || mRhoDoubled()),
               &S::mTwoNT3S3NTCall, &S::mConvResp107Call, marks, recordPath, path);
}

// The codes are not in rising order from here on (220, 218, 217, 216, 214), which is harmless
// because at most one of them can equal mType().
CONVRES2_TYPE_NODE(ConvResp107, 220, PickAMinorSlam, ConvResp108)
CONVRES2_TYPE_NODE(ConvResp108, 218, BothMinorsSlamInvite, ConvResp109)
CONVRES2_TYPE_NODE(ConvResp109, 217, BothMinorsSlamInviteShortMajor, ConvResp110)
CONVRES2_TYPE_NODE(ConvResp110, 216, SlamInv4Minor, ConvResp111)
CONVRES2_TYPE_NODE(ConvResp111, 214, TwoWayDrury, ConvResp112)
CONVRES2_TYPE_NODE(ConvResp112, 215, DruryGameTry, ConvResp113)
CONVRES2_TYPE_NODE(ConvResp113, 221, FourNTTakeout, ConvResp114)
CONVRES2_TYPE_NODE(ConvResp114, 222, FourNTTakeoutRebid, ConvResp115)
CONVRES2_TYPE_NODE(ConvResp115, 219, FourNTToPlay, ConvResp116)
CONVRES2_TYPE_NODE(ConvResp116, 223, DelayedSplinter, ConvResp117)
CONVRES2_TYPE_NODE(ConvResp117, 224, SplinterRebid, ConvResp118)
CONVRES2_TYPE_NODE(ConvResp118, 234, MeckwellDouble, ConvResp119)
CONVRES2_TYPE_NODE(ConvResp119, 240, MeckwellMinorMajor, ConvResp120)
CONVRES2_TYPE_NODE(ConvResp120, 236, MeckwellBothMinors, ConvResp121)
CONVRES2_TYPE_NODE(ConvResp121, 237, MeckwellDblPuppet, ConvResp122)
CONVRES2_TYPE_NODE(ConvResp122, 238, MeckwellMajorAsk, ConvResp123)
CONVRES2_TYPE_NODE(ConvResp123, 239, MeckwellBothMajors, ConvResp124)

int S::mConvResp124Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ConvResp124";
    // The call is checked as well as the type, so that the relay answers an actual redouble.
    return mGo(name, mType() == TYPE_RESCUE_REDOUBLE && mPartnerCall() == REDOUBLE, &S::mRescueRelayCall,
               &S::mConvResp125Call, marks, recordPath, path);
}

int S::mConvResp125Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ConvResp125";
    // The last test of the chain. It checks the bidder's own type and call but not partner's
    // answer, which mRescueRunoutCall examines itself.
    return mGo(name, mOwnType() == TYPE_RESCUE_REDOUBLE && mOwnCall() == REDOUBLE, &S::mRescueRunoutCall,
               &S::mDummyCall, marks, recordPath, path);
}

#undef CONVRES2_TYPE_NODE

// ---------------------------------------------------------------------------
// Shared leaves and hand-overs

int S::mDummyCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Dummy";
    // The call is the same as at the Pass leaf, but the different name shows that the chain ran
    // out and that no rule chose to pass.
    return mTerminal(name, PASS);
}

// Partner's redouble asks to be taken out of 1NT redoubled: 2C, which
// partner passes or corrects. When RHO has bid, the rescue is done.
int S::mRescueRelayCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RescueRelay";
    // A redouble cannot be doubled, so RHO has either passed, which is answered with 2C, or bid,
    // which is answered with Pass.
    return mTerminal(name, mRhoPassed() ? TWO_CLUBS : PASS);
}

// The rescuer after partner's 2C: clubs stay, the diamonds are bid; over
// RHO's bid only a six-card minor competes at the three level.
int S::mRescueRunoutCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RescueRunout";
    mEnterNode(name);
    // Without the expected 2C there is nothing to correct. The dispatch node did not check this.
    if (mPartnerCall() != TWO_CLUBS) return PASS;
    // Diamonds must be strictly longer: with 4-4 in the minors the choice is clubs and 2C is left
    // in, while 4 clubs and 5 diamonds give diamonds.
    const int minor = mSuitLength(DIAMONDS) > mSuitLength(CLUBS) ? DIAMONDS : CLUBS;
    // Covers a double by RHO as well as a pass, since both leave 2D available.
    if (!mRhoBid()) return minor == DIAMONDS ? TWO_DIAMONDS : PASS;
    const int bid = mCheapestIn(minor);
    // Any bid over 2C pushes the minor to at least the three level. After 2H, six diamonds bid 3D;
    // after 3H the cheapest diamond bid is 4D, so the level test fails and the hand passes.
    return mSuitLength(minor) >= 6 && LevelOf(bid) == 3 ? bid : PASS;
}

int S::m2DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2D";
    return mTerminal(name, TWO_DIAMONDS);
}

int S::m2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NT";
    return mTerminal(name, TWO_NOTRUMPS);
}

int S::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    // Reached by a rule that has settled on passing, unlike Dummy.
    return mTerminal(name, PASS);
}

int S::mDoubleCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Double";
    return mTerminal(name, DBL);
}

// Slam after partner's notrump with 31 joint HCP, after a suit with 31 joint
// total points; else Pass.
int S::mPassOrSlamCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "PassOrSlam";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // Partner's strain decides which total counts: high cards alone for notrump, total points for
    // a suit.
    const bool notrump = StrainOf(mPartnerCall()) == NOTRUMP;
    // The minimum of the joint range is used, so the values are certain: a range of 31 to 35 goes
    // on, a range of 30 to 36 passes.
    const bool slam = notrump ? s.m_combinedHCP.m_min >= 31 : s.m_combinedTP.m_min >= 31;
    return slam ? FOUR_NOTRUMPS : PASS;
}

int S::mSlamFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SlamFlowchart";
    // Going round again would never end: the walk ends as it does when no
    // family takes the auction.
    if (mSlamHandsBack()) return mTerminal(name, PASS);
    // The Slam flowchart's result is returned unchanged as the call of this walk. With partner's
    // type 65 the line above has already passed, so the two flowcharts cannot send the auction
    // back and forth.
    return mHandOver<CSlamComputeSituation>(name, marks, recordPath, path);
}

int S::mConstr1FlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Constr1Flowchart";
    return mHandOver<CConstr1ComputeSituation>(name, marks, recordPath, path);
}

int S::mForcedFlowchartCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ForcedFlowchart";
    return mHandOver<CForcedComputeSituation>(name, marks, recordPath, path);
}

int S::mSwitchToOpenersRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SwitchToOpenersRebid";
    return mHandOver<COpenRbdComputeSituation>(name, marks, recordPath, path);
}

// ---------------------------------------------------------------------------
// Families whose nodes this module does not have

#define CONVRES2_UNBUILT(Node)                                         \
    int S::m##Node##Call(CTestMarks&, bool const&, std::string&) const \
    {                                                                  \
        static const std::string name = #Node;                         \
        return mUnbuilt(name);                                         \
    }


#undef CONVRES2_UNBUILT
