// The RespSuit explanations: what the responder's first call after partner's
// suit opening shows. One ordered chain of rules; the first that applies
// builds the call info.
#include <algorithm>
#include <vector>
#include "engine/bidding/responses/resp_suit_types.h"

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/constructive/slam.h"
#include "engine/bidding/responses/resp_suit.h"

using namespace resp;

namespace {

// The order, lowest suit first, matters in mInterpInvisibleCuebid: it takes the first two matching
// suits as the overcaller's lower and higher suit, and the last free suit found wins. The other
// loops treat each suit on its own and do not depend on it.
constexpr eSuit kSuits[] = {CLUBS, DIAMONDS, HEARTS, SPADES};

// The convention labels the explanation panel shows.
enum eLabel : int {
    // Each label carries its own explicit value, in no running order, so an entry can be added or
    // moved without disturbing the others. A rule hands one to Mark, which stores it in
    // m_convention; a rule that names none leaves the default 0 there.
    kForcingLabel = 57,
    kSemiForcingLabel = 192,
    kJacobyLabel = 58,
    kLimitMajorRaiseLabel = 59,
    kWeakLabel = 42,
    kStrongLabel = 43,
    kForPenaltyLabel = 8,
    kNegativeLabel = 54,
    kGameForcingCuebidLabel = 6,
    kBlackwoodLabel = 27,
    kTwoOverOneLabel = 51,
    kSplinterLabel = 52,
    kWeakJumpShiftLabel = 53,
    kReverseDruryLabel = 55,
    kDruryLabel = 56,
    kStrongInvertedLabel = 85,
    kWeakInvertedLabel = 86,
    kAskingForStopperLabel = 107,
    kTruscottLabel = 106,
    kBergenLabel = 117,
    kPreemptiveRaiseLabel = 118,
    kUnusualOverUnusualLabel = 126,
    kInvisibleCuebidLabel = 127,
    kBergenSingletonLabel = 129,
    kLimitRaiseCuebidLabel = 151,
    kEasternCuebidLabel = 186,
    kWesternCuebidLabel = 187,
    kEastern3NTLabel = 188,
    kConstructiveRaiseLabel = 224,
    kInvitationalJumpShiftLabel = 249,
    kThreeCardDruryLabel = 250,
    kFourCardDruryLabel = 251,
    kBalancedThreeCardRaiseLabel = 267,
    kSolowayLabel = 269,
    kFeatureAskingLabel = 161,
    kOgustLabel = 162,
    kMcCabeLabel = 239,
    kGradedOgustLabel = 247,
    kNegativeResponseLabel = 60,
    kBothMajorsLabel = 76,
    kHeartsNotSpadesLabel = 93,
    kAceShowingLabel = 103,
    kDoubleNegativeLabel = 189,
    kStepResponseLabel = 190,
    kControlResponseLabel = 191,
    kPositiveHeartsLabel = 196,
    kNegativeGameForcingLabel = 198,
};

// These two go into m_announcement, which Mark does not touch, so the forcing 1NT rule sets it in
// a line of its own after marking the call.
constexpr int kForcingAnnouncement = 4;
constexpr int kSemiForcingAnnouncement = 5;

// The meaning is the call's only alternative.
void Only(CCallInfo& info, CMeaning const& meaning) { info.m_alternatives.assign(1, meaning); }

// The cheapest raise as the weakest hands make it too: a major's trumps
// counted with the total points (seven together, a doubleton or shorter), a
// minor's from five trumps (nine together).
void AddWeakRaises(CCallInfo& info, CMeaning const& m, eSuit open, bool major)
{
    // A major runs through three, four and five trumps and gives 4, 3 to 4 and 2 to 4 TP; a minor
    // runs through five and six and gives 4 and 3 to 4. All of these lie just under the five TP
    // where the ordinary raise starts. They are appended, so the caller must have called Only
    // first, because Only replaces the whole list of alternatives.
    for (int length = major ? 3 : 5; length <= (major ? 5 : 6); ++length) {
        CMeaning weak = m;
        AtLeast(weak.m_length[open], length);
        weak.m_TP = {(major ? 7 : 9) - length, 4};
        info.m_alternatives.push_back(weak);
    }
}

// The code, label and flags of a rule.
void Mark(CCallInfo& info, eType type, int label = 0, bool alert = false, bool forcing = false,
          bool gameForcing = false)
{
    // All five fields are overwritten, with the defaults where an argument is left out. A second
    // Mark therefore clears a label, alert or forcing flag set earlier, which is why rules that
    // must keep such a flag assign info.m_type directly instead.
    info.m_type = type;
    info.m_convention = label;
    info.m_alert = alert;
    info.m_forcing = forcing;
    info.m_gameForcing = gameForcing;
}

// Length, suit HCP and honours of one suit.
void Suit(CMeaning& m, eSuit suit, sRange length, int suitHCP = 0, int honours = 0)
{
    // The length is assigned, not narrowed, so it replaces whatever range the copied meaning held;
    // callers use this to turn "six or more" into "exactly seven" or into "five or more". Zero for
    // the HCP or the honours means no requirement and leaves those ranges as they are.
    m.m_length[suit] = length;
    if (suitHCP) AtLeast(m.m_suitHCP[suit], suitHCP);
    if (honours) AtLeast(m.m_suitHonors[suit], honours);
}

// Thirteen is the most cards a hand can hold in one suit, so Min leaves the top open and Max
// leaves the bottom open.
constexpr sRange Min(int n) { return {n, 13}; }
constexpr sRange Max(int n) { return {0, n}; }

}  // namespace

// ---- The chart -------------------------------------------------------------------------

bool CRespSuitInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks&) const
{
    // The situation wrapper is built afresh for this test and again in mInterpret, so nothing
    // carries over from one call to the next.
    return CRespSuitInterpSituation(situation).mSuitOpening();
}

CCallInfo CRespSuitInterpChart::mInterpret(CInterpSituation const& situation, int const& call,
                                           CTestMarks& marks) const
{
    return CRespSuitInterpSituation(situation).mInterpret(call, marks);
}

CCallInfo CRespSuitInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    // The intro has to come first: mDoInterp and the rule methods under it are const and only read
    // the members, so whatever state the intro prepares must already be in place when the chain
    // starts.
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

// ---- Facts ------------------------------------------------------------------------------

bool CRespSuitInterpSituation::mBergen() const
{
    // Bergen raises and their inverted form count as one scheme here. Only mInterpBergen asks
    // which of the two is played, because the difference lies in what 3C and 3D mean.
    return mCardIs(ONE_MAJOR_THREE_MAJOR, BERGEN_RAISES) || mCardIs(ONE_MAJOR_THREE_MAJOR, INVERTED_BERGEN_RAISES);
}

bool CRespSuitInterpSituation::mRhoNaturalSuit() const
{
    // The right-hand opponent's call is the last one made, hence the index one below the call
    // count. His bid counts as natural when the strain his recorded meaning shows is the strain he
    // bid; a cuebid or transfer that shows another suit fails the test, and so does notrump.
    const int last = m_situation.m_numCalls - 1;
    return mRhoBid() && mRhoStrain() != NOTRUMP &&
           m_situation.m_callMeanings[last].mGetWhichStrainShown() == mRhoStrain();
}

bool CRespSuitInterpSituation::mRhoTwoSuiter() const
{
    // This looks at the type recorded for the last call, not at the suits themselves. It sends the
    // chain into the invisible cuebid defence and also keeps a double of such a bid from being
    // read as negative.
    const int type = m_typeBack[0];
    return type == TYPE_UNUSUAL_NOTRUMP || type == TYPE_GHESTEM || type == 75 || type == TYPE_LA_MAJEURE_TWO_SUITER;
}

// ---- The chain ---------------------------------------------------------------------------

CCallInfo CRespSuitInterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    CCallInfo info;
    info.m_call = call;
    // Jump shifts are tried before everything else, including the split by opening level; the
    // method itself turns away openings above 1S. When it returns false it has not written to
    // info, so the later rules start from a clean record.
    if (mInterpJumpShift(call, marks, info)) {
        mTestMark(299, marks);
        return info;
    }
    const eSuit strain = StrainOf(call);
    const eSuit open = m_openingStrain;
    // Two over one: game forcing from an unpassed hand; the later rule keeps it.
    if (mTwoOverOne() && (mOpening() == ONE_HEART || mOpening() == ONE_SPADE) &&
        (call == TWO_CLUBS || call == TWO_DIAMONDS || call == TWO_HEARTS) && strain < open && mRhoPassed() &&
        !mPassedHand()) {
        // These two fields are set ahead of the rule that explains the bid. They survive because
        // mInterpNewSuit writes only the type and the forcing flag for a call that is no jump; a
        // Mark on that path would wipe both. For example, 2C over 1S by an unpassed hand ends as a
        // forcing new suit with this label.
        info.m_gameForcing = true;
        info.m_convention = kTwoOverOneLabel;
    }
    // This stands ahead of the split by opening level, so 4NT is the ace ask over every opening
    // this chart explains. The empty meaning says that the ask tells nothing about the hand.
    if (call == FOUR_NOTRUMPS) {
        Mark(info, TYPE_ACE_ASK, kBlackwoodLabel);
        Only(info, CMeaning());
        return info;
    }
    // Only jumps to these calls go to the slam explanations. A five of a major that is the
    // cheapest bid in its strain is left for the competitive rules below.
    if ((call == FIVE_HEARTS || call == FIVE_SPADES || call == FIVE_NOTRUMPS) && mJump(call))
        return CSlamInterpSituation(m_situation).mInterpret(call, marks);
    CMeaning m;
    // The mIsBid test keeps pass, double and redouble out whatever their codes are. The bounds are
    // what the two hands need together less what partner has shown: with mPL 5 and mPTP 13, a slam
    // in his suit shows three trumps and 17 TP.
    if (call >= SIX_CLUBS && mIsBid(call)) {
        Mark(info, TYPE_NONE);
        Shows(m, strain);
        if (strain == open) {
            AtLeast(m.m_length[open], 8 - mPL(open));
            AtLeast(m.m_TP, 30 - mPTP());
        } else if (strain == NOTRUMP) {
            // Notrump slams count HCP, 31 together, where suit slams count 30 total points. Every
            // side suit holds two cards or more, partner's major at most the eight-card fit, and a
            // suit bid by the right-hand opponent must be fully stopped.
            AtLeast(m.m_HCP, 31 - mPHCP());
            if (mMajorOpening()) AtMost(m.m_length[open], 8 - mPL(open));
            for (eSuit suit : kSuits)
                if (suit != open) AtLeast(m.m_length[suit], 2);
            if (IsSuit(mRhoStrain())) m.m_stoppers[mRhoStrain()].m_min = STOPPER_FULL;
        } else {
            Suit(m, strain, Min(7), 6, 3);
            if (mMajorOpening()) AtMost(m.m_length[open], 2);
            AtLeast(m.m_TP, 30 - mPTP());
        }
        Only(info, m);
        return info;
    }
    // This covers 4H up to 5NT. Only the cheapest bid in a new suit, or the cheapest five of
    // partner's major, is explained here; anything else, such as 4H as a jump raise of 1H, drops
    // through to the later rules.
    if (call > FOUR_DIAMONDS && call <= FIVE_NOTRUMPS) {
        if (mCheapest(call) && strain != NOTRUMP && strain != open) {
            Mark(info, TYPE_NONE);
            Shows(m, strain);
            AtLeast(m.m_TP, 10);
            AtLeast(m.m_length[strain], 6);
            if (mMajorOpening()) AtMost(m.m_length[open], 2);
            // Both copies are taken before m is narrowed. After that the three differ: m needs six
            // cards with five HCP and three honours in the suit, the longer one seven cards with
            // three HCP and two honours, and the third only five cards on combined strength.
            CMeaning longer = m, five = m;
            Suit(m, strain, m.m_length[strain], 5, 3);
            Suit(longer, strain, Min(7), 3, 2);
            Only(info, m);
            info |= longer;
            if (mRhoBid() && m_callBack[0] > ONE_NOTRUMP) {
                // Over an overcall above 1NT the constructive chart bids
                // game in an unbid five-card suit from a combined 25.
                five.m_TP = {std::max(0, 25 - mPTP()), CMeaning::m_maxPossibleTP};
                Suit(five, strain, Min(5));
                info |= five;
            }
            return info;
        }
        if ((call == FIVE_HEARTS || call == FIVE_SPADES) && mCheapest(call) && strain == open) {
            Mark(info, TYPE_NONE);
            Shows(m, open);
            AtLeast(m.m_length[open], 4);
            // The copy is made before the nine TP floor goes on, so the two alternatives adjoin:
            // nine or more TP, or four to eight with at most a singleton in the suit the
            // right-hand opponent bid.
            CMeaning sacrifice = m;
            AtLeast(m.m_TP, 9);
            Between(sacrifice.m_TP, 4, 8);
            if (IsSuit(mRhoStrain())) AtMost(sacrifice.m_length[mRhoStrain()], 1);
            Only(info, m);
            info |= sacrifice;
            return info;
        }
    }
    if (m_openingLevel >= 2) {
        // The two-level schemes, then the weak twos and three-level preempts;
        // openings of four and higher keep Constr1's explanations.
        if (mInterpTwoLevel(call, info) || mInterpPreempt(call, info)) return info;
        return CConstr1InterpSituation(m_situation).mInterpret(call, marks);
    }
    // One-level openings.
    if (mInterpBergen(call, info)) return info;
    // A double closes the chain here: mInterpAfterDouble explains every call, so the convention
    // and natural rules below never see a doubled opening.
    if (mRhoDoubled()) {
        mInterpAfterDouble(call, info);
        return info;
    }
    // This meaning links the next two methods. mInterpConventions raises its floor to six TP for
    // any call but pass, even when it then returns false, and mInterpNatural builds on the result.
    CMeaning working;
    if (mInterpConventions(call, info, working)) return info;
    mInterpNatural(call, marks, info, working);
    return info;
}

// ---- Jump shifts -----------------------------------------------------------------------------

bool CRespSuitInterpSituation::mInterpJumpShift(int const& call, CTestMarks&, CCallInfo& info) const
{
    const int open = mOpening();
    const eSuit openSuit = m_openingStrain;
    const eSuit strain = StrainOf(call);
    const bool major = mMajorOpening();
    const int lowest = m_situation.m_lowestBid;
    // One level is 16 codes, so a jump lies at least 16 above the lowest legal bid. After 1H and a
    // pass the lowest bid is 1S: 2S, 3C and 3D are jumps, while 2C and 2D are not. Notrump and
    // partner's own suit have rules elsewhere.
    if (open > ONE_SPADE || !IsSuit(strain) || strain == openSuit || call < lowest + 16) return false;
    const bool splinters = mCardIs(SPLINTERS, IS_ON);
    // The range lies strictly between three and four of partner's major: 3S, 4C and 4D over 1H,
    // and 4C, 4D and 4H over 1S. Inside it even a bid in the overcaller's suit is a splinter,
    // which is why the next test makes an exception for it.
    const bool splinterRange = splinters && major && call > open + 32 && call < open + 48;
    if (mRhoBid() && strain == mRhoStrain() && !splinterRange) return false;
    if (call > FIVE_DIAMONDS) return false;
    // With Bergen raises on, 3C up to three of partner's major is left to mInterpBergen, over the
    // same calls by the right-hand opponent as that method accepts. After a double that method
    // declines as well, and mInterpAfterDouble explains these bids.
    if (mBergen() && major && call >= THREE_CLUBS && call <= open + 32 &&
        (mRhoPassed() || mRhoDoubled() || m_callBack[0] == ONE_SPADE))
        return false;

    const int openingBound = major ? 2 : 3;
    CMeaning m;
    Shows(m, strain);
    // The splinter starts from an empty meaning because m already shows the suit that was bid,
    // while a splinter shows partner's suit and a singleton or void in the bid one. The cap of 15
    // HCP sits beside a floor of 13 TP with no upper limit.
    auto splinter = [&] {
        CMeaning s;
        Shows(s, openSuit);
        AtLeast(s.m_length[openSuit], 4);
        AtLeast(s.m_TP, 13);
        Between(s.m_HCP, 10, 15);
        AtMost(s.m_length[strain], 1);
        Mark(info, TYPE_SPLINTER, kSplinterLabel, true, false, true);
        Only(info, s);
    };
    // The weak double jump's rule jumps twice, or to four with six playing
    // tricks, on seven cards and two to seven HCP, short in partner's suit.
    auto weakDoubleJump = [&] {
        // Twice the 16 codes of a level is a jump of two: with 1S available, 3S qualifies. This
        // only adds an alternative, so it must run after Only. It is silent when splinters are on
        // over a major, where the double jumps have another meaning.
        const bool doubleJump = call == m_situation.m_cheapestBid[strain] + 32 || call == BID(4, strain);
        if (!doubleJump || (splinters && major)) return;
        CMeaning weak;
        Shows(weak, strain);
        AtLeast(weak.m_length[strain], 7);
        Between(weak.m_HCP, 2, 7);
        AtMost(weak.m_length[openSuit], major ? 2 : 3);
        info |= weak;
    };
    auto preemptive = [&] {
        Mark(info, TYPE_NONE);
        Between(m.m_TP, 6, 12);
        AtLeast(m.m_HCP, 5);
        // Seven cards with two HCP and two honours in the suit. The upper limit of 12 TP keeps the
        // hand short of the opening-strength hands that have other calls.
        Suit(m, strain, Min(7), 2, 2);
        if (major) AtMost(m.m_length[openSuit], 2);
        Only(info, m);
        weakDoubleJump();
    };
    // Game-level jumps: a long suit, two shapes.
    auto gameLevel = [&](bool byHCP) {
        Mark(info, TYPE_NONE);
        AtMost(m.m_TP, 15);
        if (major) AtMost(m.m_length[openSuit], 2);
        // The two shapes trade length for quality: exactly seven cards need six suit HCP and three
        // honours, while eight or more need two honours and less strength. Both inherit the limit
        // of 15 TP and, over a major, at most two of partner's cards.
        CMeaning seven = m, eight = m;
        Suit(seven, strain, {7, 7}, 6, 3);
        Suit(eight, strain, Min(8), 0, 2);
        // After a pass the floors are total points, after a bid or double HCP.
        AtLeast(byHCP ? seven.m_HCP : seven.m_TP, 8);
        AtLeast(byHCP ? eight.m_HCP : eight.m_TP, byHCP ? 5 : 6);
        Only(info, seven);
        info |= eight;
        weakDoubleJump();
        if (mRhoBid() && m_callBack[0] > ONE_NOTRUMP) {
            // Over an overcall above 1NT the constructive chart bids game in
            // its own seven-card suit from a combined 26.
            CMeaning own;
            // This alternative begins from an empty meaning, so neither the 15 TP limit nor the
            // limit on partner's major binds it. With mPTP 13 it takes 13 TP or more.
            Shows(own, strain);
            AtLeast(own.m_length[strain], 7);
            AtLeast(own.m_TP, std::max(0, 26 - mPTP()));
            info |= own;
        }
    };

    // A passed hand's strong jump shift: the five-card suit of thirteen TP,
    // bid whatever the passed hand's weak jump shifts say (not over 1S).
    const eBiddingConventionCardValue jumps = mCard(JUMP_SHIFTS);
    // The copy is taken while m holds nothing but the suit shown, because the weak branches below
    // write low limits into m that would contradict thirteen TP.
    CMeaning passedStrong = m;
    const bool passedStrongToo = mPassedHand() && jumps != WEAK_JUMP_SHIFTS && !mSystem(LA_MAJEURE) &&
                                 open != ONE_SPADE && call == m_situation.m_cheapestBid[strain] + 16;
    if (passedStrongToo) {
        AtLeast(passedStrong.m_TP, 13);
        AtLeast(passedStrong.m_length[strain], 5);
    }
    if (!mRhoPassed()) {
        // Over 1H and a two-level overcall such as 2C, the lowest bid is 2D and 3S lies less than
        // two levels above it, so it would pass as a weak jump shift. With splinters on this flag
        // holds it back for the splinter test below.
        const bool spadeSplinter = call == THREE_SPADES && open == ONE_HEART &&
                                   m_situation.m_cheapestBid[SPADES] == TWO_SPADES && splinters;
        if (call <= THREE_SPADES && call < lowest + 32 && !spadeSplinter) {
            // The weak jump shift over a bid or double: up to seven HCP and
            // nine TP.
            Mark(info, TYPE_WEAK_JUMP_SHIFT, kWeakLabel);
            Between(m.m_TP, 4, 9);
            Between(m.m_HCP, 3, 7);
            AtMost(m.m_length[openSuit], openingBound);
            // Four copies share the weak limits. Six cards need three suit HCP and two honours and
            // seven need one HCP; the other two have their ranges replaced further down when the
            // level or the overcall calls for it.
            CMeaning six = m, seven = m, game = m, twoLevel = m;
            Suit(six, strain, {6, 6}, 3, 2);
            Suit(seven, strain, {7, 7}, 1);
            Only(info, six);
            info |= seven;
            if (call <= TWO_SPADES) {
                // At the two level the rule counts HCP (two to seven) and
                // not the total points.
                twoLevel.m_TP = {0, CMeaning::m_maxPossibleTP};
                Between(twoLevel.m_HCP, 2, 7);
                Suit(twoLevel, strain, Min(6));
                info |= twoLevel;
            }
            if (passedStrongToo) info |= passedStrong;
            if (mRhoSuitAboveOneNotrump()) {
                // Over a two-level overcall the constructive chart jumps in
                // a suit of five or more with the values for game.
                game.m_TP = {std::max(0, 26 - mPTP()), CMeaning::m_maxPossibleTP};
                game.m_HCP = {0, CMeaning::m_maxPossibleHCP};
                game.m_length[openSuit] = {0, 13};
                AtLeast(game.m_length[strain], 5);
                info |= game;
            }
            return true;
        }
        if (splinterRange) {
            splinter();
            return true;
        }
        // The splinter test has to come before this one: 4H over 1S satisfies both, and with
        // splinters on it is the splinter.
        if (call >= FOUR_HEARTS) {
            gameLevel(true);
            return true;
        }
        if (call <= THREE_SPADES) {
            Mark(info, TYPE_WEAK_JUMP_SHIFT, kWeakLabel);
            // What is left up to 3S is a jump of two levels or more, so the hand has exactly seven
            // cards and a little less strength than the single jump allows. The bids between 3S
            // and 4H drop to the preemptive rule after this block.
            Between(m.m_TP, 4, 8);
            Between(m.m_HCP, 3, 6);
            AtMost(m.m_length[openSuit], openingBound);
            Suit(m, strain, {7, 7}, 3, 2);
            Only(info, m);
            weakDoubleJump();
            return true;
        }
        preemptive();
        return true;
    }

    enum eScheme { kNone, kInvitational, kWeak, kSoloway, kStrong, kSplinter } scheme = kNone;
    // The order settles clashes on the card. The invitational three-level jumps beat any
    // jump-shift scheme, but only below three of partner's suit: 3C over 1D, 3C and 3D over 1H, 3C
    // to 3H over 1S, and nothing over 1C.
    if (mCardIs(INVITATIONAL_THREE_LEVEL_JUMPS, IS_ON) && call >= THREE_CLUBS && call < open + 32)
        scheme = kInvitational;
    else if (jumps == WEAK_JUMP_SHIFTS)
        scheme = kWeak;
    else if (jumps == SOLOWAY_JUMP_SHIFTS && call < open + 32)
        scheme = kSoloway;
    else if (jumps == STRONG_JUMP_SHIFTS && call < open + 32)
        scheme = kStrong;
    // A passed hand playing weak jump shifts drops the strong and Soloway schemes, but the
    // invitational jumps keep their meaning.
    if (mPassedHand() && scheme != kInvitational && mCardIs(PASSED_HAND_WEAK_JUMP_SHIFTS, IS_ON)) scheme = kWeak;
    // Above three of partner's suit the scheme is chosen again. With splinters over a major it
    // becomes the splinter. Otherwise it is cleared unless the card plays weak jump shifts or the
    // hand has passed, in which case a weak scheme carries on into the double jumps.
    if (call > open + 32) {
        if (splinters && major && call < open + 48)
            scheme = kSplinter;
        else if (!(splinters && major) && jumps != WEAK_JUMP_SHIFTS && !mPassedHand())
            scheme = kNone;
    }
    // Calls beyond four of partner's suit, or with no scheme, are plain long-suit bids: preemptive
    // below 4H and the game-level shapes from 4H on. The right-hand opponent has passed here, so
    // the floors count total points.
    if (call > open + 48 || scheme == kNone) {
        if (call < FOUR_HEARTS)
            preemptive();
        else
            gameLevel(false);
        return true;
    }
    switch (scheme) {
    case kWeak:
        Mark(info, TYPE_WEAK_JUMP_SHIFT, kWeakLabel, true);
        AtLeast(m.m_suitHCP[strain], 2);
        AtMost(m.m_length[openSuit], openingBound);
        // At the two level one meaning with six or seven cards is enough. Higher up the six-card
        // suit needs four suit HCP and two honours, and a seven-card suit only the two HCP set
        // above.
        if (BID_LEVEL(call) == 2) {
            m.m_length[strain] = {6, 7};
            Between(m.m_TP, 3, 7);
            Between(m.m_HCP, 2, 6);
            Only(info, m);
        } else {
            Between(m.m_TP, 3, 9);
            Between(m.m_HCP, 2, 7);
            CMeaning six = m, seven = m;
            Suit(six, strain, {6, 6}, 4, 2);
            AtLeast(seven.m_length[strain], 7);
            // The weak double jump takes seven cards on its HCP alone.
            if (call > mOpening() + 32) seven.m_TP.m_max = CMeaning::m_maxPossibleTP;
            Only(info, six);
            info |= seven;
        }
        if (passedStrongToo) info |= passedStrong;
        break;
    case kInvitational:
        Mark(info, TYPE_INVITATIONAL_JUMP_SHIFT, kInvitationalJumpShiftLabel, true);
        // The hand is held between the weak and the forcing jumps: six or more cards with five HCP
        // and three honours, 11 to 13 TP, and too few of partner's suit for a raise to be the
        // better call.
        Suit(m, strain, Min(6), 5, 3);
        Between(m.m_TP, 11, 13);
        Between(m.m_HCP, 9, 11);
        if (major) {
            AtMost(m.m_length[openSuit], 2);
            AtMost(m.m_length[mOtherMajor()], 3);
        } else {
            AtMost(m.m_length[openSuit], 3);
            AtMost(m.m_length[HEARTS], 3);
            AtMost(m.m_length[SPADES], 3);
        }
        Only(info, m);
        break;
    case kSplinter:
        splinter();
        break;
    case kStrong: {
        Mark(info, TYPE_STRONG_JUMP_SHIFT, kStrongLabel, false, false, true);
        // This copy is taken before the 17 TP floor and the limit on partner's suit are written
        // into m; the fit alternative needs four or six cards there, which that limit would
        // forbid.
        CMeaning support = m;
        AtLeast(m.m_TP, 17);
        AtMost(m.m_length[openSuit], major ? 3 : 4);
        CMeaning five = m, six = m;
        Suit(five, strain, {5, 5}, 6, 3);
        Suit(six, strain, Min(6), 4, 2);
        Only(info, five);
        info |= six;
        // Four of partner's major (six of his minor) and nineteen TP jump
        // in the longest side suit too.
        AtLeast(support.m_TP, 19);
        AtLeast(support.m_length[openSuit], major ? 4 : 6);
        AtLeast(support.m_length[strain], 5);
        info |= support;
        break;
    }
    case kSoloway: {
        Mark(info, TYPE_SOLOWAY_JUMP_SHIFT, kSolowayLabel, false, false, true);
        // The three hand types of the scheme. The first has six or more cards of its own and no
        // second suit; the next has five cards and a fit, exactly three of a major or four of a
        // minor; the last is balanced with 18 or 19 HCP and every side suit stopped.
        CMeaning single = m, fit = m, balanced = m;
        Suit(single, strain, Min(6), 6, 3);
        AtLeast(single.m_TP, 17);
        AtLeast(single.m_HCP, 15);
        AtMost(single.m_length[openSuit], openingBound);
        for (eSuit suit : kSuits)
            if (suit != openSuit && suit != strain) AtMost(single.m_length[suit], IsMajor(suit) ? 3 : 4);
        Suit(fit, strain, {5, 5}, 6, 3);
        AtLeast(fit.m_TP, 17);
        AtLeast(fit.m_HCP, 15);
        fit.m_length[openSuit] = major ? sRange{3, 3} : Min(4);
        Suit(balanced, strain, {5, 5}, 5);
        Between(balanced.m_HCP, 18, 19);
        Between(balanced.m_length[openSuit], 1, major ? 2 : 3);
        for (eSuit suit : kSuits)
            if (suit != openSuit && suit != strain) {
                Between(balanced.m_length[suit], 2, 4);
                balanced.m_stoppers[suit].m_min = STOPPER_FULL;
            }
        Only(info, single);
        info |= fit;
        info |= balanced;
        break;
    }
    case kNone:
        break;
    }
    return true;
}

// ---- Bergen raises -------------------------------------------------------------------------------

bool CRespSuitInterpSituation::mInterpBergen(int const& call, CCallInfo& info) const
{
    const eSuit open = m_openingStrain;
    if (!mBergen() || !mMajorOpening()) return false;
    if (!(mRhoPassed() || mRhoDoubled() || m_callBack[0] == ONE_SPADE)) return false;
    // The same calls by the right-hand opponent were tested in mInterpJumpShift, so the jumps it
    // let through arrive here.
    if (mRhoDoubled()) return false;  // the double block explains it
    // With Eastern cuebids over 1S the whole scheme is off, not just the cuebid, and the calls go
    // on to the convention and natural rules.
    if (m_callBack[0] == ONE_SPADE && mCardIs(OPPONENTS_SUIT_CUEBIDDING, EASTERN_CUEBIDS)) return false;
    const bool inverted = mCardIs(ONE_MAJOR_THREE_MAJOR, INVERTED_BERGEN_RAISES);
    const int opening = mOpening();
    CMeaning m;
    Shows(m, open);
    if (call == opening + 16) {
        // Trump length separates the raises. The single raise has exactly three, the jumps four or
        // more, and the direct game five. With four trumps the bands run on from one another: up
        // to 6 TP, 7 to 9, 10 to 12, and 13 or more.
        m.m_length[open] = {3, 3};
        Between(m.m_TP, 6, 9);
        Mark(info, TYPE_RAISE);
    } else if (call == THREE_NOTRUMPS) {
        // The meaning is started again because partner's suit was already shown at the top, and
        // this call shows notrump with exactly three trumps on the side.
        m = CMeaning();
        Shows(m, NOTRUMP);
        m.m_length[open] = {3, 3};
        for (eSuit suit : kSuits)
            if (suit != open) Between(m.m_length[suit], 2, 5);
        Between(m.m_TP, 13, 16);
        Mark(info, TYPE_BERGEN_RAISE, kBalancedThreeCardRaiseLabel, true);
    } else if (call == TWO_NOTRUMPS) {
        AtLeast(m.m_length[open], 4);
        AtLeast(m.m_TP, 13);
        Mark(info, TYPE_RAISE, kJacobyLabel, true, false, true);
    } else if (call == opening + 32) {
        m.m_length[open] = {4, 4};
        AtMost(m.m_TP, 6);
        Mark(info, TYPE_BERGEN_RAISE, kBergenLabel, true);
    } else if (call == THREE_CLUBS || call == THREE_DIAMONDS) {
        // One comparison serves both forms. In the standard form 3C gives true against false, so
        // it is the 7 to 9 raise, and 3D gives false against false, so it is the limit raise.
        // Inverted, the two change places.
        const bool limit = (call == THREE_CLUBS) == inverted;
        if (limit) {
            AtLeast(m.m_length[open], 4);
            Between(m.m_TP, 10, 12);
        } else {
            m.m_length[open] = {4, 4};
            Between(m.m_TP, 7, 9);
        }
        Mark(info, TYPE_BERGEN_RAISE, kBergenLabel, true);
    } else if (call == BID(3, mOtherMajor()) && !mCardIs(SPLINTERS, IS_ON)) {
        AtLeast(m.m_length[open], 4);
        AtLeast(m.m_TP, 13);
        Mark(info, TYPE_BERGEN_RAISE, kBergenSingletonLabel, true);
    } else if (call == opening + 48) {
        AtLeast(m.m_length[open], 5);
        AtMost(m.m_TP, 9);
        Mark(info, TYPE_NONE);
    } else {
        // A call the scheme does not use leaves here before any Mark or Only, so info still holds
        // what mDoInterp put there and the chain can go on.
        return false;
    }
    Only(info, m);
    return true;
}

// ---- After a double of the opening -------------------------------------------------------------

void CRespSuitInterpSituation::mInterpAfterDouble(int const& call, CCallInfo& info) const
{
    const eSuit open = m_openingStrain;
    const eSuit strain = StrainOf(call);
    const int level = BID_LEVEL(call);
    CMeaning m;
    bool weakRaisesToo = false;
    std::vector<CMeaning> more;
    if (call == REDOUBLE) {
        Mark(info, TYPE_REDOUBLE, kStrongLabel);
        // The redouble denies the hands with something better to bid. With mPL 3 in a minor it has
        // at most four of partner's suit, at most three in each major above the opening, and after
        // 1C at most four diamonds.
        AtLeast(m.m_HCP, 10);
        AtMost(m.m_length[open], mMajorOpening() ? 3 : 7 - mPL(open));
        for (eSuit major : {HEARTS, SPADES})
            if (major > open) AtMost(m.m_length[major], 3);
        if (open == CLUBS) AtMost(m.m_length[DIAMONDS], 4);
    } else if (strain == open) {
        Mark(info, TYPE_RAISE);
        Shows(m, open);
        const bool truscott = mCardIs(TRUSCOTT_2NT_CONVENTION, IS_ON);
        const bool limitRaises = mCardIs(ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES);
        if (mMajorOpening()) {
            AtLeast(m.m_length[open], 3);
            // With the artificial minors the sound raises go through 2C and 2D, so the direct
            // raise keeps only the weak hands: 2 to 6 HCP and no more than 7 TP.
            if (level == 2 && mCardIs(ARTIFICIAL_MINORS_AFTER_DOUBLE, IS_ON)) {
                Between(m.m_HCP, 2, 6);
                AtMost(m.m_TP, 7);
                Mark(info, TYPE_RAISE, kPreemptiveRaiseLabel, true);
            } else if (level == 2) {
                Between(m.m_TP, 5, 10);
                // The flag puts off the weak raises until the end, because AddWeakRaises copies
                // the finished meaning and its additions would be lost if Only ran after them.
                weakRaisesToo = true;
            } else if (level == 3 && truscott) {
                // With the Truscott 2NT on, the jump raise is weak, since four trumps and ten TP
                // go through 2NT. The raise to four then shows five trumps and at most 9 TP.
                m.m_length[open] = {4, 4};
                Between(m.m_TP, 4, 7);
            } else if (level == 3) {
                if (limitRaises) Between(m.m_TP, 10, 12);
                else AtLeast(m.m_TP, 13);
            } else if (level == 4 && truscott) {
                AtLeast(m.m_length[open], 5);
                AtMost(m.m_TP, 9);
            } else if (level == 4 && limitRaises) {
                // Game from thirteen TP, or from twelve on four trumps.
                CMeaning four = m;
                AtLeast(four.m_length[open], 4);
                AtLeast(four.m_TP, 12);
                more.push_back(four);
                AtLeast(m.m_TP, 13);
            } else if (level == 4) {
                AtLeast(m.m_length[open], 4);
                Between(m.m_TP, 10, 12);
            }
        } else {
            AtLeast(m.m_length[open], 5);
            // With inverted raises the lower raise is the stronger: two of the minor shows ten or
            // more TP and forces, three shows 2 to 9. Without them the two-level raise is the
            // ordinary 5 to 10 and the jump 10 to 13.
            if (mCardIs(ONE_MINOR_THREE_MINOR, INVERTED_RAISES)) {
                if (level == 2) {
                    AtLeast(m.m_TP, 10);
                    Mark(info, TYPE_RAISE, kStrongInvertedLabel, true, true);
                } else if (level == 3) {
                    Between(m.m_TP, 2, 9);
                    Mark(info, TYPE_RAISE, kWeakInvertedLabel, true);
                }
            } else if (level == 2) {
                AtLeast(m.m_length[open], 4);
                Between(m.m_TP, 5, 10);
                weakRaisesToo = true;
            } else if (level == 3) {
                Between(m.m_TP, 10, 13);
            }
            if (level == 5) AtLeast(m.m_TP, 14);
        }
    } else if (call == TWO_NOTRUMPS && mCardIs(TRUSCOTT_2NT_CONVENTION, IS_ON) && mMajorOpening()) {
        // This test stands before the general notrump branch, which would otherwise explain the
        // same 2NT as a natural hand of 16 HCP.
        Mark(info, TYPE_TRUSCOTT_2NT, kTruscottLabel, true, true);
        Shows(m, open);
        AtLeast(m.m_length[open], 4);
        AtLeast(m.m_TP, 10);
    } else if (strain == NOTRUMP) {
        Mark(info, TYPE_NOTRUMP);
        Shows(m, NOTRUMP);
        // A major above the opening could still be bid at the one level, so it holds at most three
        // cards; the other suits may have up to five. After 1H that limits spades but not the
        // minors.
        for (eSuit suit : kSuits)
            Between(m.m_length[suit], 2, IsMajor(suit) && suit > open ? 3 : 5);
        if (level == 1) {
            Between(m.m_TP, 7, 10);
            AtLeast(m.m_HCP, 6);
            // The last resort's 1NT: seven to nine HCP and no singleton, with
            // a long minor too weak for the two level (nine TP or fewer).
            CMeaning anyLength;
            Shows(anyLength, NOTRUMP);
            Between(anyLength.m_HCP, 7, 9);
            AtMost(anyLength.m_TP, 9);
            for (eSuit suit : kSuits) {
                AtLeast(anyLength.m_length[suit], 2);
                if (IsMajor(suit) && suit > open) AtMost(anyLength.m_length[suit], 3);
            }
            if (open == CLUBS) AtMost(anyLength.m_length[DIAMONDS], 4);
            more.push_back(anyLength);
        } else if (level == 2) {
            // The jump to 2NT has no upper limit here while 3NT is held to 13 to 15, so 2NT is the
            // stronger of the two bids after a double.
            AtLeast(m.m_HCP, 16);
            AtLeast(m.m_TP, 16);
        } else if (level == 3) {
            Between(m.m_TP, 13, 15);
            Between(m.m_HCP, 13, 15);
        }
    } else if (IsSuit(strain) && call > mOpening() + 16 && call < mOpening() + 32) {
        // mInterpJumpShift has explained the other jumps by now. Those that reach this branch are
        // the ones it leaves to the Bergen scheme: 3C and 3D over 1H, and 3C to 3H over 1S.
        Mark(info, TYPE_WEAK_JUMP_SHIFT, kWeakJumpShiftLabel);
        Shows(m, strain);
        Suit(m, strain, Min(6), 2);
        Between(m.m_TP, 2, 7);
        Between(m.m_HCP, 2, 6);
        if (mMajorOpening()) AtMost(m.m_length[open], 2);
    } else if (IsSuit(strain)) {
        Mark(info, TYPE_NEW_SUIT);
        Shows(m, strain);
        if (level == 1) {
            AtLeast(m.m_length[strain], 4);
            AtLeast(m.m_TP, 6);
        } else if (level == 2 && mCardIs(ARTIFICIAL_MINORS_AFTER_DOUBLE, IS_ON) && mMajorOpening() &&
                   (call == TWO_CLUBS || call == TWO_DIAMONDS)) {
            // Here the minors are raises of partner's major: 2C with exactly three trumps, 2D with
            // four or five. They take the 7 to 9 HCP hands just above the 2 to 6 of the direct
            // raise.
            Mark(info, TYPE_RAISE, kConstructiveRaiseLabel, true);
            Shows(m, open);
            Between(m.m_HCP, 7, 9);
            AtMost(m.m_TP, 10);
            m.m_length[open] = call == TWO_CLUBS ? sRange{3, 3} : sRange{4, 5};
        } else {
            AtLeast(m.m_length[strain], 5);
            AtLeast(m.m_TP, 10);
        }
    } else if (call == PASS) {
        AtMost(m.m_TP, 9);
        AtMost(m.m_HCP, 9);
    } else {
        // A double of the double cannot be made; any other call shows nothing.
        return;
    }
    // The order is fixed: Only clears the list, the weak raises are then derived from the main
    // meaning, and the other alternatives collected on the way come last.
    Only(info, m);
    if (weakRaisesToo) AddWeakRaises(info, m, open, mMajorOpening());
    for (CMeaning const& other : more) info |= other;
}

// ---- Conventions over an overcall or a pass ----------------------------------------------------

bool CRespSuitInterpSituation::mInterpConventions(int const& call, CCallInfo& info, CMeaning& working) const
{
    const eSuit open = m_openingStrain;
    const eSuit rho = mRhoStrain();
    // This is a suit overcall no higher than 2S in a suit other than partner's. The cuebid is the
    // same strain one level up, 16 codes higher; it is worked out even after a pass but used only
    // together with this flag.
    const bool rhoLow = mRhoBid() && m_callBack[0] <= TWO_SPADES && IsSuit(rho) && rho != open;
    const int cuebid = m_callBack[0] + 16;
    CMeaning m;
    const eBiddingConventionCardValue cuebidding = mCard(OPPONENTS_SUIT_CUEBIDDING);
    if (cuebidding == EASTERN_CUEBIDS && rhoLow && call == cuebid) {
        Mark(info, TYPE_EASTERN_CUEBID, kEasternCuebidLabel, true, false, true);
        AtLeast(m.m_HCP, 12);
        AtLeast(m.m_TP, 13);
        // Every suit between two and five cards makes this cuebid a general game-going hand that
        // promises no fit. With the same convention 3NT is the hand with three to five trumps for
        // partner's major.
        for (eSuit suit : kSuits) Between(m.m_length[suit], 2, 5);
        Only(info, m);
        return true;
    }
    if (cuebidding == EASTERN_CUEBIDS && mMajorOpening() && rhoLow && call == THREE_NOTRUMPS) {
        Mark(info, TYPE_EASTERN_3NT, kEastern3NTLabel, true, false, true);
        Shows(m, open);
        AtLeast(m.m_TP, 13);
        for (eSuit suit : kSuits) Between(m.m_length[suit], suit == open ? 3 : 2, 5);
        Only(info, m);
        return true;
    }
    if (cuebidding == WESTERN_CUEBIDS && rhoLow && call == cuebid) {
        Mark(info, TYPE_WESTERN_CUEBID, kWesternCuebidLabel, true, false, true);
        AtLeast(m.m_HCP, 12);
        AtLeast(m.m_TP, 13);
        // Partner's suit is held short of the usual fit. With mPL 5 in a major that is one or two
        // cards; with mPL 3 in a minor it is one to five.
        for (eSuit suit : kSuits)
            if (suit == open)
                Between(m.m_length[suit], 1, (mMajorOpening() ? 7 : 8) - mPL(open));
            else
                Between(m.m_length[suit], 2, 5);
        Only(info, m);
        return true;
    }
    const eSuit strain = StrainOf(call);
    if (mCardIs(INVITATIONAL_THREE_LEVEL_JUMPS, IS_ON) && call >= THREE_CLUBS && call <= THREE_HEARTS &&
        call < mOpening() + 32 && mRhoPassed()) {
        Mark(info, TYPE_INVITATIONAL_JUMP_SHIFT, kInvitationalJumpShiftLabel, true);
        Shows(m, strain);
        Suit(m, strain, Min(6), 5, 3);
        Between(m.m_TP, 11, 12);
        AtLeast(m.m_HCP, 10);
        if (mMajorOpening()) {
            AtMost(m.m_length[open], 2);
            AtMost(m.m_length[mOtherMajor()], 3);
        } else {
            AtMost(m.m_length[HEARTS], 3);
            AtMost(m.m_length[SPADES], 3);
        }
        Only(info, m);
        return true;
    }
    if (mCardIs(ONE_MINOR_THREE_MINOR, INVERTED_RAISES) && IsMinor(open) &&
        (mRhoPassed() || (mRhoBid() && m_callBack[0] <= ONE_NOTRUMP))) {
        const bool strong = call == mOpening() + 16, weak = call == mOpening() + 32;
        if (strong || weak) {
            // Both raises deny a four-card major, which would be bid first. The strong one needs
            // four trumps and ten TP; the weak one takes five trumps on 6 to 9 TP.
            Shows(m, open);
            AtLeast(m.m_length[open], strong ? 4 : 5);
            if (strong) AtLeast(m.m_TP, 10);
            else Between(m.m_TP, 6, 9);
            AtMost(m.m_length[HEARTS], 3);
            AtMost(m.m_length[SPADES], 3);
            Mark(info, TYPE_RAISE, strong ? kStrongInvertedLabel : kWeakInvertedLabel, true);
            Only(info, m);
            return true;
        }
    }
    // The floor of six goes into the caller's meaning by reference, so it also reaches
    // mInterpNatural when this method returns false. A pass is spared because it must be able to
    // show a weak hand.
    if (call != PASS) AtLeast(working.m_TP, 6);
    // Only a pass after a pass is limited, to seven TP. A pass over an overcall goes on to the
    // two-suiter defences or to mInterpNatural, where it shows nothing by itself.
    if (call == PASS && mRhoPassed()) {
        CMeaning pass = working;
        AtMost(pass.m_TP, 7);
        Only(info, pass);
        return true;
    }
    if (mCardIs(TWO_SUITER_DEFENSE, INVISIBLE_CUEBIDS) && mRhoTwoSuiter())
        return mInterpInvisibleCuebid(call, info, working);
    if (mCardIs(TWO_SUITER_DEFENSE, UNUSUAL_OVER_UNUSUAL_CONVENTION) && mMajorOpening() &&
        m_callBack[0] == TWO_NOTRUMPS && m_typeBack[0] == TYPE_UNUSUAL_NOTRUMP) {
        CMeaning u = working;
        // With mPL 5 a fit needs three cards. The double then has at most two of partner's major,
        // 13 or more TP and no five cards in the other major.
        const int fit = 8 - mPL(open);
        if (call == PASS) {
            AtMost(u.m_TP, 12);
        } else if (call == DBL) {
            AtLeast(u.m_TP, 13);
            AtMost(u.m_length[open], 7 - mPL(open));
            AtMost(u.m_length[mOtherMajor()], 4);
        } else if (call == THREE_CLUBS || call == THREE_DIAMONDS || call == THREE_HEARTS || call == THREE_SPADES) {
            // The two cheap minor bids stand for the majors in order: 3C for hearts and 3D for
            // spades, with 10 to 12 TP. Bidding 3H or 3S directly shows the same suit on 6 to 9.
            // Partner's major is shown as a fit, the other one with five cards.
            const bool cue = call == THREE_CLUBS || call == THREE_DIAMONDS;
            const eSuit major = call == THREE_CLUBS || call == THREE_HEARTS ? HEARTS : SPADES;
            u = working;
            Shows(u, major);
            if (cue) Between(u.m_TP, 10, 12);
            else Between(u.m_TP, 6, 9);
            if (major == open) AtLeast(u.m_length[open], fit);
            else AtLeast(u.m_length[major], 5);
            Mark(info, major == open ? TYPE_RAISE : TYPE_NEW_SUIT, cue ? kUnusualOverUnusualLabel : 0, true);
        } else if (call == BID(4, open)) {
            Shows(u, open);
            AtLeast(u.m_TP, 13);
            AtLeast(u.m_length[open], fit);
            Mark(info, TYPE_RAISE);
        }
        Only(info, u);
        return true;
    }
    // This comes after the two-suiter defences, since each of them gives the double its own
    // meaning.
    if (call == DBL) return mInterpDouble(call, info);
    if (mPassedHand() && mMajorOpening() && mRhoPassed()) {
        const eBiddingConventionCardValue drury = mCard(PASSED_HAND_RESPONSES);
        CMeaning d;
        // Both forms start from an empty meaning and ask for ten TP. The two-way form tells the
        // trump length through the bid, 2C for exactly three and 2D for four or more; in the
        // one-way forms below, 2C records the strength alone.
        if (drury == TWO_WAY_REVERSE_DRURY && (call == TWO_CLUBS || call == TWO_DIAMONDS)) {
            AtLeast(d.m_TP, 10);
            Shows(d, open);
            d.m_length[open] = call == TWO_CLUBS ? sRange{3, 3} : Min(4);
            Mark(info, TYPE_TWO_WAY_DRURY, call == TWO_CLUBS ? kThreeCardDruryLabel : kFourCardDruryLabel, true);
            Only(info, d);
            return true;
        }
        if (call == TWO_CLUBS && (drury == DRURY_CONVENTION || drury == REVERSE_DRURY_CONVENTION)) {
            AtLeast(d.m_TP, 10);
            if (drury == REVERSE_DRURY_CONVENTION)
                Mark(info, TYPE_REVERSE_DRURY, kReverseDruryLabel, true);
            else
                Mark(info, TYPE_DRURY, kDruryLabel, true);
            Only(info, d);
            return true;
        }
    }
    return false;
}

bool CRespSuitInterpSituation::mInterpInvisibleCuebid(int const& call, CCallInfo& info, CMeaning& working) const
{
    const eSuit open = m_openingStrain;
    const CMeaning& rho = m_situation.m_meanings[m_situation.m_rho];
    // The loop takes the suits in which the overcaller has shown at least four cards, lowest
    // first, and stops at the second. The free suit is one that neither partner nor the overcaller
    // has shown, and it is relied on only when both of their suits are known.
    eSuit first = NOTRUMP, second = NOTRUMP, freeSuit = NO_SUIT;
    int suits = 0;
    for (eSuit suit : kSuits)
        if (rho.m_length[suit].m_min >= 4) {
            (suits == 0 ? first : second) = suit;
            if (++suits == 2) break;
        }
    for (eSuit suit : kSuits)
        if (suit != open && rho.m_length[suit].m_min < 4) freeSuit = suit;
    const bool two = suits == 2;
    // A cheapest bid of zero is treated as no bid available. The tests against zero around these
    // comparisons keep such an entry from matching a call.
    auto cheapest = [&](eSuit strain) { return m_situation.m_cheapestBid[strain]; };
    const eSuit strain = StrainOf(call);
    CMeaning m = working;
    const int fit = 8 - mPL(open);
    const bool jumpCue = (cheapest(first) && call == cheapest(first) + 16) ||
                         (two && cheapest(second) && call == cheapest(second) + 16);
    if (jumpCue && IsSuit(strain)) {
        Shows(m, open);
        AtLeast(m.m_length[open], fit);
        // The jump in one of their suits is a raise with shortness there. It takes 13 TP, or 15
        // when partner opened a minor and the jump is in a higher suit than his.
        AtLeast(m.m_TP, IsMinor(open) && strain > open ? 15 : 13);
        AtMost(m.m_length[strain], 1);
        Mark(info, TYPE_SPLINTER, 0, true);
    } else if (call == cheapest(first) && call != 0) {
        // Of their two suits the cheaper cuebid is the sound raise, with a fit and ten or more TP.
        // The cuebid of the second one, further down, shows five cards in the free suit instead.
        Shows(m, open);
        AtLeast(m.m_length[open], fit);
        AtLeast(m.m_TP, 10);
        Mark(info, TYPE_INVISIBLE_CUEBID, kInvisibleCuebidLabel, true, true);
    } else if (cheapest(open) && call == cheapest(open) + 16) {
        Shows(m, open);
        // With mPL 5 the jump raise needs five trumps and the simple raise below has three or
        // four, both on 6 to 9 TP: length decides the level, not strength.
        AtLeast(m.m_length[open], 10 - mPL(open));
        Between(m.m_TP, 6, 9);
        Mark(info, TYPE_RAISE);
    } else if (call == cheapest(open) && call != 0) {
        Shows(m, open);
        Between(m.m_length[open], fit, 9 - mPL(open));
        Between(m.m_TP, 6, 9);
        Mark(info, TYPE_RAISE);
    } else if (call == PASS) {
        AtMost(m.m_HCP, 9);
    } else {
        // All the calls left over deny the fit, since any hand with one had a raise or cuebid
        // above. With mPL 5 that means at most two cards.
        AtMost(m.m_length[open], 7 - mPL(open));
        const bool freeKnown = two && freeSuit != NO_SUIT;
        if (two && call == cheapest(second) && call != 0 && freeSuit != NO_SUIT) {
            Shows(m, freeSuit);
            AtLeast(m.m_length[freeSuit], 5);
            AtLeast(m.m_HCP, 10);
            Mark(info, TYPE_INVISIBLE_CUEBID, kInvisibleCuebidLabel, true, true);
        } else if (call == TWO_NOTRUMPS || call == THREE_NOTRUMPS) {
            Shows(m, NOTRUMP);
            if (freeKnown) AtMost(m.m_length[freeSuit], 4);
            if (call == TWO_NOTRUMPS) Between(m.m_HCP, 10, 12);
            else AtLeast(m.m_HCP, 13);
            Mark(info, TYPE_NOTRUMP);
        } else if (call == DBL) {
            if (freeKnown) AtMost(m.m_length[freeSuit], 4);
            AtLeast(m.m_HCP, 10);
        } else if (IsSuit(strain)) {
            Shows(m, strain);
            AtMost(m.m_HCP, 9);
            AtLeast(m.m_TP, 6);
            // A new suit at its cheapest level needs six cards and a jump seven. Both are limited
            // to nine HCP, since stronger hands have the double or a cuebid.
            AtLeast(m.m_length[strain], mCheapest(call) ? 6 : 7);
            Mark(info, TYPE_NEW_SUIT);
        }
    }
    Only(info, m);
    return true;
}

bool CRespSuitInterpSituation::mInterpDouble(int const&, CCallInfo& info) const
{
    const eSuit rho = mRhoStrain();
    const int rhoBid = m_callBack[0];
    CMeaning m;
    // This is true when spades were overcalled and partner did not open hearts, so the heart suit
    // is still unbid and the double can promise it. It is the one case in which Forum D plays the
    // double as negative.
    const bool spadesRuleA = rho == SPADES && mOpening() != ONE_HEART;
    // The double is negative only while all of this holds: it is on the card, the overcall is a
    // suit no higher than the card's limit, and it does not show two suits. If one part fails, the
    // double is for penalty.
    const bool negative = mCardIs(NEGATIVE_DOUBLES, IS_ON) && mRhoBid() &&
                          rhoBid <= m_situation.m_ourProfile.m_conventionCard.mNegativeDoubleLimit() &&
                          IsSuit(rho) && !mRhoTwoSuiter() && (spadesRuleA || !mSystem(FORUM_D));
    if (!negative) {
        Mark(info, TYPE_PENALTY_DOUBLE, kForPenaltyLabel);
        // The penalty test counts quick tricks, partner's values and the
        // length in their suit: four or more cards there double on fewer HCP.
        CMeaning length = m;
        // The length alternative was copied before this floor, so it does not ask for eight HCP.
        // Over a 1NT bid it rests on 11 TP instead, and over other notrump bids it is not added at
        // all.
        AtLeast(m.m_HCP, 8);
        if (IsSuit(rho)) AtLeast(length.m_length[rho], 4);
        // Their natural 1NT is doubled from eight HCP or eleven TP.
        if (rhoBid == ONE_NOTRUMP) AtLeast(length.m_TP, 11);
        Only(info, m);
        if (IsSuit(rho) || rhoBid == ONE_NOTRUMP) info |= length;
        return true;
    }
    Mark(info, TYPE_NEGATIVE_DOUBLE, kNegativeLabel, false, true);
    if (spadesRuleA) {
        Shows(m, HEARTS);
        AtLeast(m.m_length[HEARTS], 4);
        AtLeast(m.m_TP, 7);
    } else if (mSystem(LA_MAJEURE) && (rhoBid == ONE_DIAMOND || rhoBid == ONE_HEART)) {
        Between(m.m_HCP, 8, 11);
        AtMost(m.m_length[SPADES], 3);
        if (rhoBid == ONE_DIAMOND) AtMost(m.m_length[HEARTS], 3);
    } else {
        auto const& unbid = m_situation.m_unbid;
        // If both majors are taken, the double shows the two minors. After 1S and 2H, for example,
        // it has four cards in each minor and, as 2H is no longer below the limit, 11 TP.
        if (!unbid[HEARTS] && !unbid[SPADES]) {
            AtLeast(m.m_length[CLUBS], 4);
            AtLeast(m.m_length[DIAMONDS], 4);
        }
        if (rhoBid > ONE_NOTRUMP)
            for (eSuit suit : kSuits)
                if (unbid[suit]) AtLeast(m.m_length[suit], 4);
        // This has to follow the loop above, because the assignment replaces "four or more" with
        // exactly four: a longer major would be bid. After 1H and 2D the double shows four or more
        // clubs, exactly four spades and 8 TP.
        for (eSuit major : {HEARTS, SPADES})
            if (unbid[major]) m.m_length[major] = {4, 4};
        AtLeast(m.m_TP, rhoBid < TWO_HEARTS ? 8 : 11);
    }
    Only(info, m);
    return true;
}

// ---- Natural responses -------------------------------------------------------------------------

void CRespSuitInterpSituation::mInterpNatural(int const& call, CTestMarks& marks, CCallInfo& info,
                                              CMeaning m) const
{
    const eSuit open = m_openingStrain;
    const eSuit strain = StrainOf(call);
    const bool major = mMajorOpening();
    const bool acol = mSystem(ACOL), forumD = mSystem(FORUM_D), laMajeure = mSystem(LA_MAJEURE);
    if (strain != NO_SUIT) Shows(m, strain);
    // Over an overcall above 1NT (a suit or their unusual 2NT) the
    // constructive chart chooses the notrump bid by the combined HCP
    // (partner's counted as at least twelve), whatever the shape: the
    // combined band is a further alternative.
    auto constructiveNotrump = [&](CMeaning combined, int least, int most) {
        if (!mRhoBid() || m_callBack[0] <= ONE_NOTRUMP) return;
        // Partner is counted for at least twelve HCP, so with no more shown than that the 2NT band
        // of 23 to 24 together leaves 11 to 12 here, and the 3NT band of 25 to 32 leaves 13 to 20.
        const int partner = std::max(12, mPHCP());
        Between(combined.m_HCP, least - partner, most - partner);
        info |= combined;
    };
    // Over their weak jump overcall the chart's own rules bid notrump with
    // their suit stopped: on a balanced hand from ten HCP, 2NT up to twelve
    // and 3NT up to seventeen; in a minor fit 2NT on ten or eleven, 3NT from
    // twelve.
    auto weakJumpNotrump = [&](CMeaning const& natural, int least, int most, int fitLeast, int fitMost) {
        if (!OverTheirWeakJumpOvercall(m_situation) || !IsSuit(mRhoStrain())) return;
        // Both copies come from the meaning as it was before the notrump rule added its own point
        // band and shape. The caller must therefore save that copy early and call this only after
        // Only has set the main meaning.
        CMeaning balanced = natural, fit = natural;
        balanced.m_stoppers[mRhoStrain()].m_min = STOPPER_FULL;
        fit.m_stoppers[mRhoStrain()].m_min = STOPPER_FULL;
        for (eSuit suit : kSuits) AtLeast(balanced.m_length[suit], 2);
        Between(balanced.m_HCP, least, most);
        info |= balanced;
        if (major) return;
        AtLeast(fit.m_length[open], std::max(0, 8 - mPL(open)));
        Between(fit.m_HCP, fitLeast, fitMost);
        info |= fit;
    };
    if (call == PASS) {
        Only(info, m);
        return;
    }
    if (!mIsBid(call)) return;  // a redouble with no double before it is no call of this chain
    if (call == ONE_NOTRUMP) {
        const eBiddingConventionCardValue oneNT = mCard(ONE_MAJOR_ONE_NOTRUMP);
        if ((oneNT == FORCING_1NT || oneNT == SEMIFORCING_1NT) && !acol && major && mRhoPassed()) {
            mTestMark(61, marks);
            // A passed hand gets the semi-forcing label even when the card says forcing. The
            // m_forcing flag is set in both cases; only the label and the announcement change.
            const bool forcing = oneNT == FORCING_1NT && !mPassedHand();
            Mark(info, TYPE_FORCING_1NT, forcing ? kForcingLabel : kSemiForcingLabel, false, true);
            info.m_announcement = forcing ? kForcingAnnouncement : kSemiForcingAnnouncement;
            Between(m.m_TP, 6, 12);
            AtMost(m.m_length[open], 3);
            if (open == HEARTS) AtMost(m.m_length[SPADES], 3);
            Only(info, m);
            return;
        }
        Mark(info, TYPE_NOTRUMP);
        std::vector<CMeaning> anyShapes;
        // The limits above six come from what else the hand could have bid: the next lines cap
        // every suit that was still available at the one level at three cards.
        Between(m.m_HCP, 6, acol ? 9 : 10);
        // The loop starts at the strain of the lowest legal bid. After 1D and a pass that is 1H,
        // so hearts and spades are capped; after 1S the lowest bid is 1NT and the loop does not
        // run at all.
        for (int s = BID_STRAIN(m_situation.m_lowestBid); s <= SPADES; ++s)
            AtMost(m.m_length[static_cast<eSuit>(s)], 3);
        // With negative doubles a hand with four hearts would double the 1S overcall, so 1NT
        // denies them.
        if (m_callBack[0] == ONE_SPADE && mCardIs(NEGATIVE_DOUBLES, IS_ON)) AtMost(m.m_length[HEARTS], 3);
        // Partner's minor at any length the doubletons elsewhere leave.
        AtMost(m.m_length[open], major ? 2 : 7);
        if (laMajeure && open == CLUBS && mRhoPassed()) {
            Between(m.m_length[DIAMONDS], 3, 4);
            Between(m.m_length[CLUBS], 3, 4);
            Between(m.m_length[SPADES], 2, 3);
            Between(m.m_length[HEARTS], 2, 3);
            Between(m.m_HCP, 8, 10);
        } else if (forumD && open == CLUBS && mRhoPassed()) {
            AtMost(m.m_length[HEARTS], 3);
            AtMost(m.m_length[SPADES], 3);
            Between(m.m_TP, 8, 10);
            for (eSuit suit : kSuits) AtLeast(m.m_length[suit], 2);
        } else {
            // The last resorts bid 1NT on the point count whatever the shape:
            // a singleton or void beside the natural 1NT's shapes.
            CMeaning anyShape = m;
            // The copy keeps the point band and the caps on length but not the minimum lengths
            // added next to m, so it covers the hands with a singleton or void.
            if (!major) AtMost(anyShape.m_length[open], 7);
            AtLeast(m.m_length[open], 1);
            for (eSuit suit : kSuits) {
                if (suit == open) continue;
                AtLeast(m.m_length[suit], 2);
                // A six- or seven-card suit too weak for the two level stays in 1NT.
                if (suit != mRhoStrain() && m.m_length[suit].m_max == 13) {
                    AtMost(m.m_length[suit], 7);
                    AtMost(anyShape.m_length[suit], 7);
                }
            }
            if (IsSuit(mRhoStrain())) anyShape.m_stoppers[mRhoStrain()].m_min = STOPPER_HALF;
            anyShapes.push_back(anyShape);
        }
        if (IsSuit(mRhoStrain())) m.m_stoppers[mRhoStrain()].m_min = STOPPER_HALF;
        Only(info, m);
        for (CMeaning const& other : anyShapes) info |= other;
        return;
    }
    if (call == TWO_NOTRUMPS) {
        if (mCardIs(JACOBY_2NT_CONVENTION, IS_ON) && major && mRhoPassed()) {
            Mark(info, TYPE_RAISE, kJacobyLabel, false, false, true);
            // mInterpNatural has already recorded notrump as the strain shown, so it is taken back
            // after partner's major is shown; this 2NT is a raise with four trumps and game
            // values.
            Shows(m, open);
            Unshows(m, NOTRUMP);
            AtLeast(m.m_length[open], 4);
            AtLeast(m.m_TP, 13);
            Only(info, m);
            return;
        }
        Mark(info, TYPE_NOTRUMP);
        // The copy is saved before any band or shape is written, for the two helpers at the end of
        // this rule. They replace the point range and would otherwise inherit the natural bid's
        // limits on shape.
        const CMeaning natural = m;
        if (forumD || laMajeure) {
            Between(m.m_HCP, 11, 12);
            const int minorMax = forumD ? 5 : 4;
            Between(m.m_length[DIAMONDS], 2, minorMax);
            Between(m.m_length[CLUBS], 2, minorMax);
            Between(m.m_length[SPADES], 2, 3);
            Between(m.m_length[HEARTS], 2, 3);
            if (major) AtMost(m.m_length[open], 2);
        } else if (acol) {
            Between(m.m_HCP, 11, 12);
        } else {
            // The strength of 2NT depends on the card and the auction: 10 to 12 HCP when it is the
            // invitational jump, 11 to 12 from a passed hand or over a bid, and otherwise a game
            // force of 13 to 15.
            if (mCardIs(ONE_MINOR_TWO_NOTRUMP, INVITATIONAL_JUMP_TO_2NT)) {
                Between(m.m_HCP, 10, 12);
                AtMost(m.m_TP, 13);
            } else if (mPassedHand() || mRhoBid()) {
                Between(m.m_HCP, 11, 12);
            } else {
                Between(m.m_HCP, 13, 15);
                info.m_gameForcing = true;
            }
            // A four-card major that could still be bid at the one level is
            // bid; five cards only in partner's minor, unless the 2NT is the
            // invitational one.
            const bool invitational = mCardIs(ONE_MINOR_TWO_NOTRUMP, INVITATIONAL_JUMP_TO_2NT);
            // After 1D and a pass, hearts and spades hold at most three, clubs four, and diamonds
            // five or, when 2NT is invitational, four. Every suit has at least two.
            for (eSuit suit : kSuits) {
                int most = 4;
                if (IsMajor(suit) && suit > open && suit != mRhoStrain() && BID(1, suit) >= m_situation.m_lowestBid)
                    most = 3;
                else if (suit == open && !major && !invitational) most = 5;
                Between(m.m_length[suit], 2, most);
            }
            if (major) AtMost(m.m_length[open], 2);
            if (IsSuit(mRhoStrain()) && m_situation.m_opponentSuits[mRhoStrain()])
                m.m_stoppers[mRhoStrain()].m_min = STOPPER_FULL;
        }
        Only(info, m);
        constructiveNotrump(natural, 23, 24);
        weakJumpNotrump(natural, 10, 12, 10, 11);
        return;
    }
    if (call == THREE_NOTRUMPS) {
        Mark(info, TYPE_NOTRUMP);
        const CMeaning natural = m;
        if (acol) {
            Between(m.m_HCP, 13, 15);
        } else if (forumD || laMajeure) {
            Between(m.m_HCP, 13, forumD ? 14 : 15);
            const int minorMax = forumD ? 5 : 4;
            Between(m.m_length[DIAMONDS], 2, minorMax);
            Between(m.m_length[CLUBS], 2, minorMax);
            Between(m.m_length[SPADES], 2, 3);
            Between(m.m_length[HEARTS], 2, 3);
            if (major) AtMost(m.m_length[open], 2);
        } else if (mRhoBid()) {
            Between(m.m_HCP, 13, 16);
            for (eSuit suit : kSuits) AtLeast(m.m_length[suit], 2);
            if (major) AtMost(m.m_length[open], 2);
            if (IsSuit(mRhoStrain()) && m_situation.m_opponentSuits[mRhoStrain()])
                m.m_stoppers[mRhoStrain()].m_min = STOPPER_FULL;
        } else {
            // Unopposed, 3NT sits just above the 13 to 15 of the forcing 2NT. Three or four cards
            // in every suit adds up to thirteen only as 4-3-3-3.
            Between(m.m_HCP, 16, 18);
            for (eSuit suit : kSuits) Between(m.m_length[suit], 3, 4);
            if (major) AtLeast(m.m_length[open], 2);
        }
        Only(info, m);
        constructiveNotrump(natural, 25, 32);
        weakJumpNotrump(natural, 10, 17, 12, CMeaning::m_maxPossibleHCP);
        return;
    }
    if (strain == NOTRUMP) {
        // Other notrump bids below the slam levels carry no further meaning here.
        Mark(info, TYPE_NOTRUMP);
        Only(info, m);
        return;
    }
    if (strain == open) {
        mInterpRaise(call, info, m);
        return;
    }
    if (mRhoBid() && strain == mRhoStrain()) {
        // A bid of their suit has three readings, tried in this order. La Majeure asks for a
        // stopper on 11 to 15 HCP; then comes the limit raise cuebid; whatever remains forces to
        // game. In each the strain recorded earlier is withdrawn, because their suit is not being
        // offered.
        if (laMajeure) {
            Mark(info, TYPE_OPPONENTS_SUIT, kAskingForStopperLabel, false, true);
            Unshows(m, strain);
            Between(m.m_HCP, 11, 15);
            AtMost(m.m_length[open], 5);
            for (eSuit suit : kSuits)
                if (suit != open) Between(m.m_length[suit], 2, IsMinor(suit) ? 4 : 3);
        } else if (m_callBack[0] < BID(2, open) && mRhoNaturalSuit() &&
                   mCardIs(OPPONENTS_SUIT_CUEBIDDING, LIMIT_RAISE_PLUS)) {
            // This needs a natural overcall below two of partner's suit. After 1H and 1S, 2S is
            // this raise with three or more hearts and ten TP; after 1H and 2S, 3S is the game
            // force instead.
            Mark(info, TYPE_LIMIT_RAISE_CUEBID, kLimitRaiseCuebidLabel, false, true);
            Shows(m, open);
            Unshows(m, strain);
            AtLeast(m.m_TP, 10);
            AtLeast(m.m_length[open], 3);
        } else {
            Mark(info, TYPE_OPPONENTS_SUIT, kGameForcingCuebidLabel, false, false, true);
            Unshows(m, strain);
            // The copy is made before the 13 TP floor, as the minor fit is allowed in on ten HCP.
            CMeaning minorFit = m;
            AtLeast(m.m_TP, 13);
            if (OverTheirWeakJumpOvercall(m_situation) && !major) {
                // Over their weak jump the minor fit cuebids from ten HCP
                // with no singleton.
                AtLeast(minorFit.m_HCP, 10);
                AtLeast(minorFit.m_length[open], std::max(0, 8 - mPL(open)));
                for (eSuit suit : kSuits) AtLeast(minorFit.m_length[suit], 2);
                Only(info, m);
                info |= minorFit;
                return;
            }
        }
        Only(info, m);
        return;
    }
    mInterpNewSuit(call, info, m);
}

void CRespSuitInterpSituation::mInterpRaise(int const& call, CCallInfo& info, CMeaning& m) const
{
    const eSuit open = m_openingStrain;
    const bool major = mMajorOpening();
    // Only the type is set here, not a full Mark, so that each branch can add its own label or
    // forcing flag to what is already in info.
    info.m_type = TYPE_RAISE;
    // When the cuebid takes the limit raises, the jumps in a major are free for weak hands: three
    // shows exactly four trumps on 3 to 8 TP, four shows four or more on 3 to 12.
    if (major && mRhoBid() && m_callBack[0] < BID(2, open) && mRhoNaturalSuit() &&
        mCardIs(OPPONENTS_SUIT_CUEBIDDING, LIMIT_RAISE_PLUS)) {
        if (call == mOpening() + 32) {
            Between(m.m_TP, 3, 8);
            m.m_length[open] = {4, 4};
            Mark(info, TYPE_WEAK_JUMP_RAISE, kWeakLabel);
            Only(info, m);
            return;
        }
        if (call == mOpening() + 48) {
            Between(m.m_TP, 3, 12);
            AtLeast(m.m_length[open], 4);
            Mark(info, TYPE_RAISE, kWeakLabel);
            Only(info, m);
            return;
        }
    }
    const int cheapest = m_situation.m_cheapestBid[open];
    // The jump counts the levels skipped. After 1H and a pass the cheapest raise is 2H, so 3H
    // gives 1 and 4H gives 2; after an overcall of 2S the cheapest is 3H and 4H gives only 1. With
    // no cheapest raise recorded it is 0.
    const int jump = cheapest ? (call - cheapest) / 16 : 0;
    const bool twoLevelOvercall = mRhoSuitAboveOneNotrump();
    const bool acol = mSystem(ACOL), forumD = mSystem(FORUM_D), laMajeure = mSystem(LA_MAJEURE);
    sRange& len = m.m_length[open];
    if (!major) {
        if (jump == 0) {
            // The last resort of the stronger hands bids the longer minor,
            // partner's when it is at least as long.
            CMeaning stronger = m;
            AtLeast(stronger.m_length[open], 4);
            AtLeast(stronger.m_TP, 11);
            if (mRhoPassed()) {
                AtMost(stronger.m_length[HEARTS], 3);
                AtMost(stronger.m_length[SPADES], 3);
            }
            AtLeast(len, 4);
            m.m_TP = {5, 10};  // the single-raise rules raise from five TP
            Only(info, m);
            AddWeakRaises(info, m, open, major);
            info |= stronger;
            return;
        } else if (jump == 1 && (laMajeure || forumD)) {
            AtLeast(len, 5);
            Between(m.m_TP, 11, 12);
        } else if (jump == 1) {
            AtLeast(len, 5);
            // The single jump in a minor is the strong one, 13 to 16 TP with five trumps, except
            // in La Majeure and Forum D, where it is held to 11 or 12.
            Between(m.m_TP, 13, 16);
        } else if (jump == 2 && laMajeure) {
            AtLeast(len, 7);
            AtMost(m.m_HCP, 12);
            AtLeast(m.m_TP, 13);
        } else {
            AtLeast(len, 5);
            AtLeast(m.m_TP, 12);
        }
    } else if (jump == 0) {
        AtLeast(len, acol ? 4 : 3);
        m.m_TP = {5, 10};  // the single-raise rules raise from five TP
        // Over a two-level overcall the constructive chart signs off in the
        // fit short of a combined 22 (24 when the overcall took away the
        // two-level raise): more than ten TP opposite a light opening. Over
        // their two of partner's suit the three-level raise is also its
        // invitation, up to a combined 25.
        CMeaning signOff = m;
        // The ceiling is the highest combined count that still makes this bid. Over their two of
        // partner's suit with mPTP 12 it gives 11 to 13 TP; with mPTP 13 and a lower overcall it
        // gives a top of 8, and the test below then leaves the alternative out.
        const int ceiling = m_callBack[0] == BID(2, open) ? 25 : m_callBack[0] > BID(2, open) ? 23 : 21;
        Between(signOff.m_TP, 11, ceiling - mPTP());
        Only(info, m);
        AddWeakRaises(info, m, open, major);
        if (m_callBack[0] > BID(3, open)) signOff.m_TP.m_max = CMeaning::m_maxPossibleTP;  // game in the fit
        if (twoLevelOvercall && signOff.m_TP.m_max > 10) info |= signOff;
        return;
    } else if (jump == 1) {
        // The first matching line decides, so the system and the auction outrank the card. Only an
        // unpassed hand with no overcall and no limit raises reaches the last branch, the forcing
        // jump raise.
        if (acol) {
            AtLeast(len, 4);
            Between(m.m_TP, 10, 12);
        } else if (mRhoBid() && m_callBack[0] > BID(2, open)) {
            // Over a bid above two of partner's major the cheapest raise is already at the three
            // level, so this jump is game. That is why the ten TP have no upper limit.
            AtLeast(len, 3);
            AtLeast(m.m_TP, 10);
        } else if (mCardIs(ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES)) {
            AtLeast(len, 3);
            Between(m.m_TP, 10, 12);
            info.m_convention = kLimitMajorRaiseLabel;
        } else if (laMajeure) {
            AtLeast(len, 3);
            Between(m.m_TP, 11, 12);
        } else if (forumD) {
            AtLeast(len, 4);
            Between(m.m_TP, 11, 12);
        } else if (mPassedHand() || mRhoBid()) {
            AtLeast(len, 3);
            Between(m.m_TP, 10, 12);
        } else {
            AtLeast(len, 3);
            Between(m.m_TP, 13, 16);  // the forcing jump raise's band
            info.m_gameForcing = true;
        }
        if (twoLevelOvercall && m_callBack[0] == BID(2, open)) {
            // Over their two of partner's suit the jump is the constructive
            // chart's game, from a combined 26.
            CMeaning game;
            Shows(game, open);
            AtLeast(game.m_length[open], 3);
            AtLeast(game.m_TP, std::max(0, 26 - mPTP()));
            Only(info, m);
            info |= game;
            return;
        }
        if (twoLevelOvercall && m_callBack[0] < BID(2, open)) {
            // The constructive chart jumps to the three level from a
            // combined 22 short of game's 26.
            CMeaning invitation;
            Shows(invitation, open);
            AtLeast(invitation.m_length[open], 3);
            // With mPTP 13 this comes to 9 to 12 TP, which lets in hands one point lighter than
            // the usual invitation of ten.
            Between(invitation.m_TP, 22 - mPTP(), 25 - mPTP());
            Only(info, m);
            info |= invitation;
            return;
        }
    } else if (jump == 2) {
        if (laMajeure) {
            AtLeast(len, 3);
            Between(m.m_TP, 13, 15);
            AtMost(m.m_HCP, 12);
        } else if (acol || forumD) {
            AtLeast(len, 4);
            Between(m.m_TP, 13, 14);
        } else if (mRhoBid()) {
            // Four trumps from ten TP, three from twelve, or five weak ones.
            CMeaning three = m, five = m;
            // The trumps and strength here are three separate ways to bid game over an overcall.
            // Without an overcall, the branch below keeps only the weak hand with five trumps.
            AtLeast(len, 4);
            AtLeast(m.m_TP, 10);
            AtLeast(three.m_length[open], 3);
            AtLeast(three.m_TP, 12);
            AtLeast(five.m_length[open], 5);
            Between(five.m_TP, 5, 12);
            AtMost(five.m_HCP, 10);
            Only(info, m);
            info |= three;
            info |= five;
            return;
        } else {
            AtLeast(len, 5);
            Between(m.m_TP, 5, 12);  // from five TP, as the responses start
        }
    }
    Only(info, m);
}

void CRespSuitInterpSituation::mInterpNewSuit(int const& call, CCallInfo& info, CMeaning& m) const
{
    const eSuit open = m_openingStrain;
    const eSuit strain = StrainOf(call);
    const bool major = mMajorOpening();
    const bool laMajeure = mSystem(LA_MAJEURE);
    info.m_type = TYPE_NEW_SUIT;
    // Bids below 4H force; from 4H up a new suit is to play. The game-forcing flag and label set
    // in mDoInterp for two over one are left alone here.
    info.m_forcing = call < FOUR_HEARTS;
    // One call that arrives here is 3H over 1S when Bergen raises and splinters are both on: the
    // jump-shift rule leaves it to the Bergen block, which then has no meaning for it.
    if (call >= m_situation.m_lowestBid + 16) {
        // The single jumps at the three level that neither the jump-shift
        // rules nor the Bergen block explained.
        const eBiddingConventionCardValue jumps = mCard(JUMP_SHIFTS);
        if (jumps == WEAK_JUMP_SHIFTS || (mPassedHand() && mCardIs(PASSED_HAND_WEAK_JUMP_SHIFTS, IS_ON))) {
            // The alert depends on the auction: it is given when the right-hand opponent has not
            // bid and dropped when he has.
            Mark(info, TYPE_WEAK_JUMP_SHIFT, kWeakJumpShiftLabel, !mRhoBid());
            Suit(m, strain, {6, 7}, 2, 2);
            Between(m.m_HCP, 2, 5);
            AtMost(m.m_TP, 7);
            Only(info, m);
            return;
        }
        if (jumps == SOLOWAY_JUMP_SHIFTS) {
            Mark(info, TYPE_SOLOWAY_JUMP_SHIFT, 0, false, false, true);
            CMeaning fit = m, balanced = m;
            Suit(m, strain, Min(6), 6, 3);
            AtLeast(m.m_TP, 17);
            AtLeast(m.m_HCP, 15);
            AtMost(m.m_length[open], major ? 2 : 3);
            for (eSuit suit : kSuits)
                if (suit != open && suit != strain) AtMost(m.m_length[suit], IsMajor(suit) ? 3 : 4);
            Suit(fit, strain, {5, 5}, 6, 3);
            AtLeast(fit.m_TP, 17);
            AtLeast(fit.m_HCP, 15);
            fit.m_length[open] = major ? sRange{3, 3} : Min(4);
            // The other two hands match those in mInterpJumpShift, but this balanced one asks for
            // no HCP in the five-card suit, where that method asks for five.
            balanced.m_length[strain] = {5, 5};
            Between(balanced.m_HCP, 18, 19);
            Between(balanced.m_length[open], 1, major ? 2 : 3);
            for (eSuit suit : kSuits)
                if (suit != open && suit != strain) {
                    Between(balanced.m_length[suit], 2, 4);
                    balanced.m_stoppers[suit].m_min = STOPPER_FULL;
                }
            Only(info, m);
            info |= fit;
            info |= balanced;
            return;
        }
        info.m_type = TYPE_STRONG_JUMP_SHIFT;
        if (laMajeure && mPassedHand()) {
            AtLeast(m.m_TP, 12);
            // A passed hand in La Majeure jumps with a fit: three or more of partner's major and
            // five cards in a major of its own, or as few as three in a minor.
            AtLeast(m.m_length[strain], IsMajor(strain) ? 5 : 3);
            if (major) AtLeast(m.m_length[open], 3);
        } else if (laMajeure) {
            AtLeast(m.m_length[strain], 5);
            AtLeast(m.m_HCP, 13);
            AtLeast(m.m_TP, 17);
            info.m_gameForcing = true;
        } else if (mPassedHand()) {
            AtLeast(m.m_TP, 13);
            AtLeast(m.m_length[strain], IsMinor(strain) ? 6 : 5);
        } else {
            AtLeast(m.m_TP, 17);
            info.m_gameForcing = true;
            AtLeast(m.m_length[strain], mSystem(FORUM_D) ? 6 : 5);
        }
        Only(info, m);
        return;
    }
    if (call >= TWO_CLUBS) {
        if (mRhoPassed()) {
            // The conditions match those at the top of mDoInterp, so a game-forcing label goes
            // with 13 TP and 10 HCP here. The two must change together, or the flag and the
            // strength will disagree. A passed hand needs just 10 TP and 9 HCP.
            const bool twoOverOne = mTwoOverOne() && major && call <= TWO_HEARTS && strain < open;
            if (twoOverOne && !mPassedHand()) {
                AtLeast(m.m_HCP, 10);
                AtLeast(m.m_TP, 13);
            } else if (twoOverOne) {
                AtLeast(m.m_HCP, 9);
                AtLeast(m.m_TP, 10);
            } else {
                AtLeast(m.m_TP, 10);
                if (laMajeure) AtLeast(m.m_HCP, 10);
            }
        } else if (BID_LEVEL(call) == 2) {
            // Over an overcall the floor follows the level: eight TP at the two level, and at the
            // three level eleven TP with nine HCP, or ten TP when their bid was a weak jump.
            AtLeast(m.m_TP, 8);
        } else if (OverTheirWeakJumpOvercall(m_situation)) {
            AtLeast(m.m_TP, 10);  // the longest suit of five or more, as their jump is answered
        } else {
            AtLeast(m.m_TP, 11);
            AtLeast(m.m_HCP, 9);
        }
    }
    std::vector<CMeaning> shapes;
    auto shape = [&](std::initializer_list<std::pair<eSuit, sRange>> lengths) {
        // Each shape copies m as it stands at that moment, so the strength floors must be written
        // before the first shape is added. A shape that needs another strength changes
        // shapes.back() straight after it is pushed.
        CMeaning s = m;
        for (auto const& [suit, range] : lengths) s.m_length[suit] = range;
        shapes.push_back(s);
    };
    if (call == ONE_SPADE && m_callBack[0] == ONE_HEART && mCardIs(NEGATIVE_DOUBLES, IS_ON)) {
        // With negative doubles a hand with just four spades doubles 1H, so the bid of 1S promises
        // five.
        shape({{SPADES, Min(5)}});
    } else if (BID_LEVEL(call) == 1 && mRhoPassed()) {
        if (call == ONE_DIAMOND) {
            // Four diamonds are bid only without a four-card major, while five or more go ahead of
            // a shorter one.
            shape({{DIAMONDS, {4, 4}}, {HEARTS, Max(3)}, {SPADES, Max(3)}});
            shape({{DIAMONDS, Min(5)}, {HEARTS, Max(4)}, {SPADES, Max(4)}});
            // The longer suit first: six diamonds before a five-card major.
            shape({{DIAMONDS, Min(6)}, {HEARTS, Max(5)}, {SPADES, Max(5)}});
            if (!mPassedHand()) {
                // The strong jump-shift hand with no four-card suit to show
                // bids the cheapest unbid minor, whatever its length.
                shape({{HEARTS, Max(3)}, {SPADES, Max(3)}});
                AtLeast(shapes.back().m_TP, 19);
            }
        } else if (call == ONE_HEART) {
            // With four cards in each major hearts are bid first, and with five in each spades
            // are. Spades may therefore be as long as four beside four or five hearts, and beside
            // six or more hearts they must be one card shorter.
            shape({{HEARTS, {4, 5}}, {SPADES, Max(4)}});
            shape({{HEARTS, {6, 6}}, {SPADES, Max(5)}});
            shape({{HEARTS, Min(7)}, {SPADES, Max(6)}});
        } else if (open == HEARTS) {
            shape({{SPADES, Min(4)}, {HEARTS, Max(3)}});
            // The support that no raise takes (between the single raise and
            // the forcing or limit raise, or above them) shows the suit first.
            shape({{SPADES, Min(4)}});
            AtLeast(shapes.back().m_TP, 11);
            // Five TP is short of the single raise: four spades are bid
            // whatever the support.
            shape({{SPADES, Min(4)}});
            shapes.back().m_TP = {5, 5};
        } else {
            // This is the other side of the 1H shapes: four spades deny four hearts, which would
            // be bid first, while five spades allow up to five hearts.
            shape({{SPADES, {4, 4}}, {HEARTS, Max(3)}});
            shape({{SPADES, {5, 5}}, {HEARTS, Max(5)}});
            shape({{SPADES, Min(6)}, {HEARTS, Max(6)}});
            // Five or more cards in each major bid spades first, even with
            // the longer hearts.
            shape({{SPADES, Min(5)}, {HEARTS, Min(5)}});
            if (!mPassedHand()) {
                // The strong jump-shift hand bids its longest suit, spades
                // before hearts of the same length, at the cheapest level
                // when it has only four.
                shape({{SPADES, {4, 4}}, {HEARTS, Max(4)}});
                AtLeast(shapes.back().m_TP, 19);
            }
        }
        // The one-level new suits are bid from five total points, as the responses start.
        for (CMeaning& s : shapes)
            if (s.m_TP.m_min == 6) s.m_TP.m_min = 5;
    } else if ((call == TWO_CLUBS || call == TWO_DIAMONDS) && major && mRhoPassed()) {
        const eSuit bid = strain, other = bid == CLUBS ? DIAMONDS : CLUBS, otherMajor = mOtherMajor();
        // The limits make diamonds come first when the minors are equally long at five or six: 2D
        // with six allows six clubs, 2C with six allows only five diamonds. With four in each,
        // either minor may be bid.
        const int otherLimit6 = bid == DIAMONDS ? 6 : 5, otherLimit5 = bid == DIAMONDS ? 5 : 4;
        shape({{bid, Min(7)}, {open, Max(3)}});
        shape({{bid, {6, 6}}, {open, Max(3)}, {otherMajor, Max(5)}, {other, Max(otherLimit6)}});
        shape({{bid, {5, 5}}, {open, Max(3)}, {otherMajor, Max(4)}, {other, Max(otherLimit5)}});
        // Over 1H a four-card minor denies four spades, because 1S was available; over 1S up to
        // four hearts are allowed, because 2H would promise five.
        shape({{bid, {4, 4}}, {open, Max(3)}, {other, Max(4)}, {otherMajor, Max(open == HEARTS ? 3 : 4)}});
        if (!mPassedHand()) {
            // The strong jump-shift hand names its first four-card suit (or
            // a minor) at the cheapest level when it is shorter than five.
            shape({{bid, Max(4)}});
            AtLeast(shapes.back().m_TP, 19);
        }
        // The raise that no raise rule takes (between the single raise and the
        // forcing or limit raise, or above them): the longer minor first.
        shape({{open, Min(3)}});
        AtLeast(shapes.back().m_TP, 11);
        if (open == HEARTS) {
            CMeaning denied;
            // Over 1H these are the hands with four spades and limited values, which answer 1S and
            // not two of a minor.
            AtLeast(denied.m_length[SPADES], 4);
            AtMost(denied.m_TP, 13);
            AtMost(denied.m_HCP, 12);
            info -= denied;
        }
    } else if (call == TWO_CLUBS && open == DIAMONDS && mRhoPassed()) {
        shape({{CLUBS, {4, 4}}, {HEARTS, Max(3)}, {SPADES, Max(3)}, {DIAMONDS, Max(4)}});
        if (!mPassedHand()) {
            // The strong jump-shift hand's cheapest unbid minor, as over 1C.
            shape({{HEARTS, Max(3)}, {SPADES, Max(3)}});
            AtLeast(shapes.back().m_TP, 19);
        }
        // The last resorts name clubs, four or more, beside diamonds of any
        // length: the other minor that the single raise would not show, and
        // five clubs beside five diamonds.
        shape({{CLUBS, Min(4)}, {HEARTS, Max(3)}, {SPADES, Max(3)}});
        // Five clubs without a four-card major: the two-level new suit at
        // any strength.
        shape({{CLUBS, Min(5)}, {HEARTS, Max(3)}, {SPADES, Max(3)}, {DIAMONDS, Max(4)}});
        shape({{CLUBS, Min(5)}, {HEARTS, Max(4)}, {SPADES, Max(4)}, {DIAMONDS, Max(4)}});
        AtLeast(shapes.back().m_TP, 13);
        AtMost(shapes.back().m_HCP, 12);
        CMeaning denied;
        // The balanced hands with four clubs are taken out because they bid notrump. Without the
        // invitational card, 13 to 18 HCP is the 13 to 15 of 2NT joined to the 16 to 18 of 3NT.
        denied.m_length[CLUBS] = {4, 4};
        Between(denied.m_length[DIAMONDS], 2, 4);
        Between(denied.m_length[HEARTS], 2, 3);
        Between(denied.m_length[SPADES], 2, 3);
        if (mCardIs(ONE_MINOR_TWO_NOTRUMP, INVITATIONAL_JUMP_TO_2NT))
            Between(denied.m_HCP, 10, 15);
        else
            Between(denied.m_HCP, 13, 18);
        info -= denied;
    } else if (call < TWO_HEARTS) {
        shape({{strain, Min(4)}});
    } else {
        shape({{strain, Min(5)}});
        if (call == TWO_HEARTS && open == SPADES) {
            // The usual 2H has five hearts and at most three spades. The next shape lifts that
            // limit from 11 TP, for a spade fit that is shown after the hearts.
            AtMost(shapes.back().m_length[SPADES], 3);
            shape({{HEARTS, Min(5)}});  // the support that no raise takes
            AtLeast(shapes.back().m_TP, 11);
            if (mRhoPassed() && !mPassedHand()) {
                // The strong jump-shift hand's four hearts at the cheapest level.
                shape({{HEARTS, {4, 4}}, {CLUBS, Max(3)}, {DIAMONDS, Max(3)}});
                AtLeast(shapes.back().m_TP, 19);
            }
        }
    }
    // Over a one-level overcall too the new suit is bid from five total points.
    if (BID_LEVEL(call) == 1 && mRhoBid())
        for (CMeaning& s : shapes)
            if (s.m_TP.m_min == 6) s.m_TP.m_min = 5;
    // This assignment replaces all earlier alternatives, so every shape has to be in the vector,
    // with its final strength, before this point.
    info.m_alternatives = shapes;
}

// ---- Two-level openings: the schemes other than the weak twos ----------------------------------

namespace {

void Aces(CMeaning& m, int aces) { m.m_aces = sRange{aces, aces}; }

// A control response: aces, kings, HCP at least.
CMeaning Controls(sRange aces, sRange kings, int hcp)
{
    CMeaning m;
    m.m_aces = aces;
    m.m_kings = kings;
    // The HCP floor at each call is what the named cards are worth, four for an ace and three for
    // a king: one ace and two kings give 10.
    AtLeast(m.m_HCP, hcp);
    return m;
}

}  // namespace

bool CRespSuitInterpSituation::mInterpTwoLevel(int const& call, CCallInfo& info) const
{
    const int opening = mOpening();
    if (opening < TWO_CLUBS || opening > TWO_SPADES) return false;
    const eSuit open = m_openingStrain, strain = StrainOf(call);
    const bool bid = mIsBid(call);
    const auto twos = mCard(TWO_LEVEL_OPENINGS);
    const auto scheme = mCard(RESPONSE_TO_STRONG_TWO_CLUBS);
    const auto artificial = mCard(ARTIFICIAL_TWO_LEVEL_OPENINGS);
    const bool weakTwos = twos == WEAK_TWOS;
    const bool rhoQuiet = mRhoPassed() || mRhoDoubled();
    const bool strongClub = opening == TWO_CLUBS && (mSystem(ACOL) || weakTwos);
    const int raise = opening + 16;
    CMeaning m;
    // Benjamin is settled first. 2C and 2D have their own method, while 2H and 2S return false and
    // are explained later as weak twos.
    if (twos == BENJAMIN) return opening <= TWO_DIAMONDS && mInterpBenjamin(call, info);

    if (mSystem(ACOL) && opening == TWO_DIAMONDS &&
        (artificial == MULTI || artificial == MINI_MULTI || artificial == MULTI_ROMAN)) {
        if (call == TWO_HEARTS) {
            Mark(info, TYPE_MULTI_RESPONSE, kWeakLabel);
            // Partner may hold either major, so 2H says nothing about hearts and only limits the
            // hand. 2S is the stronger step for hearts: three or more there, at most two spades,
            // 14 to 16 TP.
            AtMost(m.m_TP, 16);
        } else if (call == TWO_SPADES) {
            Mark(info, TYPE_MULTI_RESPONSE, kHeartsNotSpadesLabel);
            Shows(m, HEARTS);
            AtLeast(m.m_length[HEARTS], 3);
            AtMost(m.m_length[SPADES], 2);
            Between(m.m_TP, 14, 16);
        } else if (call == TWO_NOTRUMPS) {
            Mark(info, TYPE_MULTI_RESPONSE, kForcingLabel);
            Between(m.m_TP, 14, 22);
        } else if (call == FOUR_CLUBS || call == FOUR_DIAMONDS) {
            Mark(info, TYPE_MULTI_RESPONSE, kBothMajorsLabel);
            AtLeast(m.m_TP, 17);
            AtLeast(m.m_length[SPADES], 3);
            AtLeast(m.m_length[HEARTS], 3);
        }
        Only(info, m);
        return true;
    }

    // Acol twos; the other notrump bids and bids in partner's suit go on.
    const bool listed = call == raise || call == TWO_NOTRUMPS || call == THREE_NOTRUMPS;
    // The raise, 2NT and 3NT are let in by name. Other notrump bids and other bids in partner's
    // suit skip the block and go on to the rules below.
    if (mSystem(ACOL) && opening >= TWO_DIAMONDS && (listed || !(bid && (strain == NOTRUMP || strain == open)))) {
        if (call == raise) {
            Mark(info, TYPE_RAISE);
            Shows(m, open);
            AtLeast(m.m_length[open], 3);
            for (eSuit suit : kSuits)
                if (suit != open) AtLeast(m.m_length[suit], 1);
        } else if (call == THREE_NOTRUMPS || call == TWO_NOTRUMPS) {
            Mark(info, TYPE_NOTRUMP);
            // The two notrump bids are far apart: 2NT is the negative with at most five HCP, 3NT
            // shows 10 to 12, and both deny three cards for partner.
            AtMost(m.m_length[open], 2);
            if (call == THREE_NOTRUMPS)
                Between(m.m_HCP, 10, 12);
            else
                AtMost(m.m_HCP, 5);
        } else {
            Mark(info, TYPE_NEW_SUIT);
            if (bid) {
                Shows(m, strain);
                // Bids above the single raise cost more room and need more. Over 2H, 2S, 3C and 3D
                // show five cards and seven HCP, while 3S shows six cards and nine HCP.
                const bool high = call > raise;
                AtLeast(m.m_length[strain], high ? 6 : 5);
                AtLeast(m.m_HCP, high ? 9 : 7);
            }
        }
        Only(info, m);
        return true;
    }

    if (mSystem(LA_MAJEURE)) {
        if (opening == TWO_CLUBS) {
            if (call != PASS) mInterpAceShowing(call, info);
            return true;
        }
        if (bid && call < BID(4, open) && mCheapest(call) && IsSuit(strain) && strain != open) {
            Mark(info, TYPE_NEW_SUIT);
            Shows(m, strain);
            const int level = BID_LEVEL(call);
            // The requirements climb with the level: four cards and four HCP at the two level,
            // five cards and eight HCP at three, five cards and ten TP at four.
            AtLeast(m.m_length[strain], level == 2 ? 4 : 5);
            if (level == 4)
                AtLeast(m.m_TP, 10);
            else
                AtLeast(m.m_HCP, level == 2 ? 4 : 8);
        } else if (call == BID(3, open) || call == BID(4, open)) {
            Mark(info, TYPE_RAISE);
            Shows(m, open);
            AtLeast(m.m_length[open], 3);
            if (call == BID(3, open)) {
                // The slower raise is the stronger. Three of the suit has ten or more TP and no
                // side suit of five cards, while the jump to game has only 7 to 9.
                AtLeast(m.m_TP, 10);
                for (eSuit suit : kSuits)
                    if (suit != open) AtMost(m.m_length[suit], 4);
            } else {
                Between(m.m_TP, 7, 9);
            }
        } else if (call == THREE_NOTRUMPS) {
            Mark(info, TYPE_NOTRUMP);
            AtLeast(m.m_HCP, 9);
            AtMost(m.m_length[open], 2);
            for (eSuit suit : kSuits)
                if (suit != open) AtMost(m.m_length[suit], 4);
        } else if (call == TWO_NOTRUMPS) {
            Mark(info, TYPE_GAMBLING_3NT_ESCAPE);
            AtLeast(m.m_HCP, 4);
        } else if (call == PASS && m_situation.m_cheapestBid[NOTRUMP] == TWO_NOTRUMPS) {
            // The pass has at most three HCP because 2NT is there for hands from four up. If 2NT
            // is no longer the cheapest notrump bid, the pass is left without a limit.
            AtMost(m.m_HCP, 3);
        }
        Only(info, m);
        return true;
    }

    if (opening == TWO_CLUBS && scheme == CONTROL_RESPONSES && rhoQuiet && mSystem(FORUM_D)) {
        // Pass, double, redouble and notrump bids other than 2NT and 3NT have
        // no rule of their own: they show nothing.
        if (call == TWO_DIAMONDS) {
            // The steps sort hands by aces. 2D is at most seven HCP without an ace, 2NT eight or
            // more without one, 3NT two aces, and a suit bid shows exactly one ace, in the suit
            // named. All but 2D force to game.
            Mark(info, TYPE_NONE, 0, false, true);
            AtMost(m.m_HCP, 7);
            Aces(m, 0);
        } else if (bid) {
            Mark(info, TYPE_NONE, 0, false, true, true);
            if (call == TWO_NOTRUMPS || call == THREE_NOTRUMPS) {
                AtLeast(m.m_HCP, 8);
                Aces(m, call == TWO_NOTRUMPS ? 0 : 2);
            } else if (IsSuit(strain)) {
                Aces(m, 1);
                m.m_ace[strain] = KNOWLEDGE_YES;
            }
        }
        Only(info, m);
        return true;
    }

    if (mSystem(FORUM_D) && opening >= TWO_DIAMONDS && !weakTwos) {
        const bool newSuit = bid && IsSuit(strain) && strain != open;
        if (call == PASS && rhoQuiet) {
            AtMost(m.m_TP, 3);
        } else if (call == TWO_NOTRUMPS) {
            Mark(info, TYPE_NOTRUMP, 0, false, true);
            Shows(m, NOTRUMP);
            AtLeast(m.m_TP, 4);
            AtMost(m.m_length[open], 2);
        } else if (newSuit && (BID_LEVEL(call) == 2 || (call > TWO_NOTRUMPS && mCheapest(call)))) {
            const bool two = BID_LEVEL(call) == 2;
            // The last argument makes only the bid above the two level forcing to game: at the two
            // level four TP are enough, higher up nine are needed.
            Mark(info, TYPE_NEW_SUIT, 0, false, true, !two);
            Shows(m, strain);
            AtLeast(m.m_TP, two ? 4 : 9);
            AtLeast(m.m_length[strain], 5);
            AtMost(m.m_length[open], 2);
        } else if (call == THREE_NOTRUMPS) {
            Mark(info, TYPE_NOTRUMP);
            Shows(m, NOTRUMP);
            Between(m.m_length[open], 2, 2);
            Between(m.m_TP, 9, 10);
        } else if (call == BID(3, open)) {
            Mark(info, TYPE_RAISE, 0, false, true, true);
            Shows(m, open);
            // Three of partner's suit is the strong raise that forces to game. The direct game,
            // four of a major or 5D, shows the same three trumps on only 5 to 9 TP.
            AtLeast(m.m_TP, 10);
            AtLeast(m.m_length[open], 3);
        } else if ((IsMajor(open) && call == BID(4, open)) || (open == DIAMONDS && call == FIVE_DIAMONDS)) {
            Mark(info, TYPE_RAISE);
            Shows(m, open);
            Between(m.m_TP, 5, 9);
            AtLeast(m.m_length[open], 3);
        }
        Only(info, m);
        return true;
    }

    if (strongClub && rhoQuiet && scheme == DOUBLE_NEGATIVE_CONVENTION) {
        if (call == TWO_NOTRUMPS) {
            // Since 2H is the double negative, a positive hand with hearts has to use 2NT. The
            // remaining bids show a positive of eight HCP in the strain bid, with 2D for the hands
            // from four HCP that have no such bid.
            Mark(info, TYPE_NEW_SUIT, kPositiveHeartsLabel, false, true, true);
            Shows(m, HEARTS);
            AtLeast(m.m_length[HEARTS], 5);
            AtLeast(m.m_HCP, 8);
        } else if (call == TWO_HEARTS) {
            Mark(info, TYPE_DOUBLE_NEGATIVE, kDoubleNegativeLabel);
            AtMost(m.m_HCP, 3);
        } else if (call == TWO_DIAMONDS) {
            Mark(info, TYPE_GAMBLING_3NT_ESCAPE, kNegativeGameForcingLabel, false, true, true);
            AtLeast(m.m_HCP, 4);
        } else if (bid) {
            Mark(info, TYPE_NEW_SUIT, 0, false, true, true);
            Shows(m, strain);
            AtLeast(m.m_HCP, 8);
            if (IsSuit(strain)) AtLeast(m.m_length[strain], 5);
        }
        Only(info, m);
        return true;
    }
    if (strongClub && rhoQuiet && scheme == CONTROL_RESPONSES) {
        // Pass, double and redouble are no control response.
        if (!bid) return true;
        // Every control response but 2D forces to game, so one comparison serves for both flags.
        Mark(info, TYPE_CONTROL_RESPONSE, kControlResponseLabel, false, call != TWO_DIAMONDS, call != TWO_DIAMONDS);
        constexpr sRange none{0, 0}, one{1, 1}, two{2, 2}, three{3, 3}, four{4, 4};
        if (call == TWO_DIAMONDS) {
            // Counting an ace as two controls and a king as one, 2D and 2H both have at most one;
            // the HCP split them at five and six.
            m = Controls(none, {0, 1}, 0);
            AtMost(m.m_HCP, 5);
        } else if (call == TWO_HEARTS) {
            m = Controls(none, {0, 1}, 6);
        } else if (call == TWO_SPADES) {
            // Two controls come in two ways, one ace or two kings, so this step needs a second
            // alternative. Three controls are split over two calls: three kings bid 2NT, an ace
            // and a king 3C.
            m = Controls(one, none, 4);
            Only(info, m);
            info |= Controls(none, two, 6);
            return true;
        } else if (call == TWO_NOTRUMPS) {
            m = Controls(none, three, 9);
        } else if (call == THREE_CLUBS) {
            m = Controls(one, one, 7);
        } else if (call == THREE_DIAMONDS) {
            // Four controls are two aces, four kings, or an ace and two kings. 3H takes five or
            // more in the same way: at least three aces, one ace with three kings, or two aces
            // with a king.
            Only(info, Controls(two, none, 8));
            info |= Controls(none, four, 12);
            info |= Controls(one, two, 10);
            return true;
        } else if (call == THREE_HEARTS) {
            Only(info, Controls({3, 4}, {0, 4}, 12));
            info |= Controls(one, {3, 4}, 13);
            info |= Controls(two, {1, 4}, 11);
            return true;
        }
        Only(info, m);
        return true;
    }
    if (strongClub && rhoQuiet && scheme == STEP_RESPONSES) {
        // Pass, double and redouble are no step.
        if (!bid) return true;
        Mark(info, TYPE_STEP_RESPONSE, kStepResponseLabel, false, call != TWO_DIAMONDS, call != TWO_DIAMONDS);
        // The steps follow each other without a gap: 0 to 3, 4 to 6, 7 to 9, and ten or more for
        // 2NT. A higher bid gets the step label but no HCP range.
        if (call == TWO_DIAMONDS)
            AtMost(m.m_HCP, 3);
        else if (call == TWO_HEARTS)
            Between(m.m_HCP, 4, 6);
        else if (call == TWO_SPADES)
            Between(m.m_HCP, 7, 9);
        else if (call == TWO_NOTRUMPS)
            AtLeast(m.m_HCP, 10);
        Only(info, m);
        return true;
    }
    if (strongClub && call == TWO_DIAMONDS) {
        // This is reached when none of the schemes above explained 2D. The bid is marked negative
        // and sets no HCP limit.
        Mark(info, TYPE_GAMBLING_3NT_ESCAPE, kNegativeResponseLabel);
        Only(info, m);
        return true;
    }
    if (!weakTwos && !(artificial == MULTI && opening >= TWO_HEARTS)) {
        if (call == TWO_NOTRUMPS) {
            // Short of two quick tricks, or two with at most seven HCP: at
            // most seven HCP, or more HCP short of one quick trick (no ace,
            // at most one king).
            Mark(info, TYPE_GAMBLING_3NT_ESCAPE, kNegativeResponseLabel);
            // The copy is taken before the limit of seven HCP is put on m, since this alternative
            // starts at eight.
            CMeaning noQuickTrick = m;
            Between(noQuickTrick.m_HCP, 8, 13);
            noQuickTrick.m_aces = {0, 0};
            noQuickTrick.m_kings = {0, 1};
            AtMost(m.m_HCP, 7);
            Only(info, m);
            info |= noQuickTrick;
            return true;
        } else if (call == raise) {
            Mark(info, TYPE_RAISE);
            Shows(m, open);
            AtLeast(m.m_length[open], 3);
            AtLeast(m.m_TP, 7);
        } else if (bid) {
            // Any bid other than the raise and 2NT denies three cards for partner, because with
            // three the raise would show them.
            AtMost(m.m_length[open], 2);
            AtLeast(m.m_TP, 7);
            if (call == THREE_NOTRUMPS) {
                Mark(info, TYPE_NOTRUMP);
                for (eSuit suit : kSuits)
                    if (suit != open) AtMost(m.m_length[suit], 4);
            }
        }
        Only(info, m);
        return true;
    }
    if (weakTwos && opening == TWO_CLUBS) {
        if (bid) {
            Mark(info, TYPE_NONE, 0, false, true, true);
            if (call == TWO_NOTRUMPS) {
                info.m_type = TYPE_NOTRUMP;
                Between(m.m_length[DIAMONDS], 2, 5);
                Between(m.m_length[CLUBS], 2, 5);
                Between(m.m_length[SPADES], 2, 4);
                Between(m.m_length[HEARTS], 2, 4);
            } else if (IsSuit(strain)) {
                info.m_type = TYPE_NEW_SUIT;
                Shows(m, strain);
                // 2D was taken as the negative earlier, so the bids here are positive. A major
                // needs five cards and a minor six.
                AtLeast(m.m_length[strain], IsMajor(strain) ? 5 : 6);
            }
            // The positive response also on fewer HCP with a quick trick and
            // a half: A-Q at least, so six HCP and an ace.
            CMeaning quickTricks = m;
            AtLeast(quickTricks.m_HCP, 6);
            AtLeast(quickTricks.m_aces, 1);
            AtLeast(m.m_TP, 8);
            AtLeast(m.m_HCP, 8);
            Only(info, m);
            info |= quickTricks;
            return true;
        }
        Only(info, m);
        return true;
    }
    // The weak twos from 2D up, and 2H and 2S beside a Multi, come out here and are taken over by
    // mInterpPreempt.
    return false;
}

void CRespSuitInterpSituation::mInterpAceShowing(int const& call, CCallInfo& info) const
{
    // La Majeure 2C: the aces by steps; 2NT also with two kings and no ace,
    // as the response is made.
    Mark(info, TYPE_ACE_SHOWING, kAceShowingLabel, false, true);
    CMeaning m;
    switch (call) {
    case TWO_DIAMONDS:
        // The first step limits the kings as well as the HCP, because a hand with two kings and no
        // ace has its own place in 2NT.
        AtMost(m.m_HCP, 7);
        Aces(m, 0);
        AtMost(m.m_kings, 1);
        break;
    case TWO_HEARTS:
    case TWO_SPADES:
        Aces(m, 1);
        AtLeast(m.m_HCP, 4);
        break;
    case TWO_NOTRUMPS: {
        Aces(m, 0);
        // Copied before the eight HCP floor, so two kings, worth six HCP, are enough for the
        // second alternative.
        CMeaning kings = m;
        AtLeast(m.m_HCP, 8);
        AtLeast(kings.m_kings, 2);
        Only(info, m);
        info |= kings;
        return;
    }
    case THREE_HEARTS:
    case THREE_SPADES:
    case THREE_NOTRUMPS:
        Aces(m, 2);
        // Eight HCP are just the two aces, as the four in the step above are the single ace.
        AtLeast(m.m_HCP, 8);
        break;
    default:
        break;
    }
    Only(info, m);
}

bool CRespSuitInterpSituation::mInterpBenjamin(int const& call, CCallInfo& info) const
{
    const eSuit strain = StrainOf(call);
    CMeaning m;
    if (mOpening() == TWO_DIAMONDS && mSystem(LA_MAJEURE)) {
        if (call == PASS) return true;
        // Clubs are left out at the three level because 3C is one of the ace steps, with one ace
        // and eight HCP. At the four level every suit is natural, six cards with one ace, while
        // the three-level suits deny an ace.
        const bool suit = IsSuit(strain) && strain != CLUBS;
        if ((suit && BID_LEVEL(call) == 3) || (IsSuit(strain) && BID_LEVEL(call) == 4)) {
            const bool four = BID_LEVEL(call) == 4;
            Mark(info, TYPE_NEW_SUIT);
            Shows(m, strain);
            AtLeast(m.m_length[strain], 6);
            Aces(m, four ? 1 : 0);
            AtLeast(m.m_HCP, four ? 9 : 5);
            AtLeast(m.m_TP, four ? 12 : 8);
        } else {
            Mark(info, TYPE_ACE_SHOWING, kAceShowingLabel, false, true);
            if (call == TWO_HEARTS) {
                AtMost(m.m_HCP, 7);
                Aces(m, 0);
            } else if (call == TWO_SPADES) {
                Between(m.m_HCP, 4, 7);
                Aces(m, 1);
            } else if (call == TWO_NOTRUMPS || call == THREE_CLUBS) {
                AtLeast(m.m_HCP, 8);
                Aces(m, call == THREE_CLUBS ? 1 : 0);
            } else if (call == THREE_NOTRUMPS) {
                Aces(m, 2);
                AtLeast(m.m_HCP, 8);
            }
        }
        Only(info, m);
        return true;
    }
    // The negative is the next step: 2D over 2C, 2H over 2D.
    const int negative = mOpening() + 1;
    if (call == negative) {
        Mark(info, TYPE_GAMBLING_3NT_ESCAPE, kNegativeResponseLabel);
        // The limit of seven HCP matches the floor of eight that every other bid carries. In La
        // Majeure over 2C the negative keeps no limit.
        if (!(mOpening() == TWO_CLUBS && mSystem(LA_MAJEURE))) AtMost(m.m_HCP, 7);
    } else if (mIsBid(call)) {
        AtLeast(m.m_HCP, 8);
        Shows(m, strain);
        if (strain == NOTRUMP) {
            Mark(info, TYPE_NOTRUMP);
            for (eSuit suit : kSuits) Between(m.m_length[suit], 1, 4);
        } else {
            Mark(info, TYPE_NEW_SUIT);
            AtLeast(m.m_length[strain], 5);
        }
    }
    Only(info, m);
    return true;
}

// ---- Weak twos and three-level preempts ---------------------------------------------------

bool CRespSuitInterpSituation::mWeakTwoOpening() const
{
    const int opening = mOpening();
    if (opening < TWO_DIAMONDS || opening > TWO_SPADES) return false;
    const auto twos = mCard(TWO_LEVEL_OPENINGS);
    if (twos == WEAK_TWOS) return true;
    // 2H and 2S are also weak beside Benjamin and Multi, which use 2D for something else; a 2D
    // opening is therefore weak only when the card plays weak twos outright.
    return opening != TWO_DIAMONDS && (twos == BENJAMIN || mCard(ARTIFICIAL_TWO_LEVEL_OPENINGS) == MULTI);
}

bool CRespSuitInterpSituation::mInterpPreempt(int const& call, CCallInfo& info) const
{
    const int opening = mOpening();
    const eSuit open = m_openingStrain, strain = StrainOf(call);
    const bool bid = mIsBid(call);
    const bool rhoQuiet = mRhoPassed() || mRhoDoubled();
    CMeaning m;
    if (opening >= THREE_CLUBS && opening <= THREE_SPADES) {
        if (call == PASS || call == REDOUBLE) return true;
        if (call == DBL) {
            Mark(info, TYPE_PENALTY_DOUBLE, kForPenaltyLabel);
            return true;
        }
        Shows(m, strain);
        if (strain == open) {
            Mark(info, TYPE_RAISE);
            const bool game = mMajorOpening() && call == BID(4, open);
            // A seven-card suit can be presumed opposite a three-level opening, so the major game
            // asks for two trumps; the other raises ask for three.
            AtLeast(m.m_length[open], game ? 2 : 3);
            if (game) {
                // Sixteen HCP raise a singleton honour.
                CMeaning honour = m;
                Suit(honour, open, {1, 1}, 2);
                AtLeast(honour.m_HCP, 16);
                Only(info, m);
                info |= honour;
                return true;
            }
        } else if (call == THREE_NOTRUMPS) {
            Mark(info, TYPE_NOTRUMP);
            AtLeast(m.m_HCP, 16);
            // 3NT needs something in every side suit. The suit the right-hand opponent bid must be
            // fully stopped, and half a stopper is enough elsewhere.
            if (mMajorOpening()) AtMost(m.m_length[open], 2);
            for (eSuit suit : kSuits)
                if (suit != open) m.m_stoppers[suit].m_min = suit == mRhoStrain() ? STOPPER_FULL : STOPPER_HALF;
        } else if (strain == NOTRUMP) {
            // The meaning is emptied so that notrump, recorded as shown a few lines earlier, is
            // not claimed for these other notrump bids.
            m = CMeaning();
        } else {
            Mark(info, TYPE_NEW_SUIT);
            AtLeast(m.m_length[strain], 7);
            AtMost(m.m_length[open], 2);
        }
        Only(info, m);
        return true;
    }
    if (!mWeakTwoOpening()) return false;
    // Three passes, partner's opening and the next call make five. The responder has passed once
    // already, so the strengths below start at about ten and not at the values of an unpassed
    // hand.
    if (m_situation.m_numCalls == 5) {
        // Partner opened in fourth seat.
        if (open == DIAMONDS) {
            if (bid && strain == NOTRUMP) {
                Mark(info, TYPE_NOTRUMP);
                Shows(m, NOTRUMP);
                for (eSuit suit : kSuits) AtLeast(m.m_length[suit], 2);
                AtMost(m.m_length[HEARTS], 4);
                AtMost(m.m_length[SPADES], 4);
                AtLeast(m.m_HCP, 10);
            } else if (bid && IsMajor(strain)) {
                Mark(info, TYPE_NEW_SUIT);
                Shows(m, strain);
                AtLeast(m.m_length[strain], 5);
                AtLeast(m.m_HCP, 10);
            } else if (bid && strain == DIAMONDS) {
                Mark(info, TYPE_RAISE);
                Shows(m, DIAMONDS);
                AtLeast(m.m_length[DIAMONDS], 3);
                // The strength and the denial of five-card majors hold only after a pass. Over a
                // bid or double the raise promises three diamonds and no more.
                if (mRhoPassed()) {
                    AtLeast(m.m_TP, 10);
                    AtMost(m.m_length[HEARTS], 4);
                    AtMost(m.m_length[SPADES], 4);
                }
            } else if (call == REDOUBLE) {
                AtLeast(m.m_HCP, 10);
            }
        } else if (call == BID(3, open) || call == BID(4, open)) {
            Mark(info, TYPE_RAISE);
            Shows(m, open);
            if (call == BID(4, open)) {
                AtLeast(m.m_length[open], 2);
            } else if (mRhoPassed()) {
                // The rule raises from nine TP, or on four trumps from seven
                // HCP, and bids game from eleven.
                CMeaning four = m;
                Between(m.m_TP, 9, 12);
                AtLeast(m.m_length[open], 2);
                AtLeast(four.m_length[open], 4);
                AtLeast(four.m_HCP, 7);
                AtMost(four.m_TP, 12);
                Only(info, m);
                info |= four;
                return true;
            }
        }
        Only(info, m);
        return true;
    }
    const bool mcCabe = mRhoDoubled() && mCard(MCCABE) == IS_ON;
    if (mcCabe) {
        // The lead-directing bids are the new suits below three of partner's suit: 2S, 3C and 3D
        // over 2H, and 3C, 3D and 3H over 2S. They lead back to his suit, hence the two cards
        // shown there and the two honours wanted in the suit bid.
        const bool lead = open == HEARTS ? (call == TWO_SPADES || call == THREE_CLUBS || call == THREE_DIAMONDS)
                                         : open == SPADES && (call == THREE_CLUBS || call == THREE_DIAMONDS ||
                                                              call == THREE_HEARTS);
        if (call == TWO_NOTRUMPS || lead) {
            Mark(info, TYPE_MCCABE, kMcCabeLabel, true, true);
            if (lead) {
                Shows(m, open);
                AtLeast(m.m_length[open], 2);
                AtLeast(m.m_suitHonors[strain], 2);
                m.m_leadWanted[strain] = KNOWLEDGE_YES;
                if (open == HEARTS) AtLeast(m.m_suitHCP[strain], 6);
            }
            // Under McCabe this return also catches 2NT, so it never reaches the asking rule.
            // Other calls go on to the general rules below.
            Only(info, m);
            return true;
        }
    } else if (call == TWO_NOTRUMPS) {
        const auto asking = mCard(WEAK_TWO_TWO_NOTRUMPS);
        if (asking == OGUST)
            Mark(info, TYPE_OGUST_ASK, kOgustLabel, false, true);
        else if (asking == GRADED_OGUST)
            Mark(info, TYPE_NONE, kGradedOgustLabel, false, true);
        else
            Mark(info, TYPE_FEATURE_ASK, kFeatureAskingLabel, false, true);
        // The strength test asks sixteen TP short of three trumps, or thirteen
        // HCP and fourteen TP with them.
        CMeaning fit;
        AtLeast(fit.m_length[open], 3);
        AtLeast(fit.m_TP, 14);
        AtLeast(fit.m_HCP, 13);
        AtLeast(m.m_TP, 16);
        Only(info, m);
        info |= fit;
        return true;
    }
    if (call == DBL) {
        Mark(info, TYPE_PENALTY_DOUBLE, kForPenaltyLabel);
    } else if (call == PASS) {
        // Fifteen TP is one short of the sixteen with which 2NT asks, so the pass and the ask meet
        // there.
        AtMost(m.m_TP, 15);
    } else if (bid) {
        Shows(m, strain);
        if (strain == open) {
            Mark(info, TYPE_RAISE);
            // Raises show three trumps and a jump to the five level four. The vector gathers the
            // exceptions to this length, which can only be added once Only has set the main
            // meaning.
            AtLeast(m.m_length[open], call == BID(5, open) ? 4 : 3);
            std::vector<CMeaning> others;
            if (call == BID(3, open) && mRhoDoubled()) {
                // Over the double a doubleton with an honour raises too.
                CMeaning honour = m;
                Suit(honour, open, {2, 2}, 0, 1);
                others.push_back(honour);
            } else if (call == BID(4, open) && mMajorOpening()) {
                // Game on the strength: a doubleton with an honour from
                // seventeen TP, any length from nineteen.
                CMeaning honour = m, strong = m;
                Suit(honour, open, {2, 2}, 0, 1);
                AtLeast(honour.m_TP, 17);
                // The assignment takes away the three-trump floor copied from m, since 19 TP are
                // enough without support.
                strong.m_length[open] = {0, 13};
                AtLeast(strong.m_TP, 19);
                others = {honour, strong};
            } else if (call == BID(5, open) && mRhoBid()) {
                // Over their bid the strong hand jumps to five on three trumps.
                CMeaning three = m;
                three.m_length[open] = {3, 13};
                others.push_back(three);
            }
            Only(info, m);
            for (CMeaning const& other : others) info |= other;
            return true;
        } else if (call == THREE_NOTRUMPS) {
            // Game on the strength from 21 TP with the other three suits
            // stopped, whatever the length in partner's suit.
            CMeaning stopped = m;
            AtLeast(stopped.m_TP, 21);
            for (eSuit suit : kSuits)
                if (suit != open) stopped.m_stoppers[suit].m_min = STOPPER_FULL;
            AtMost(m.m_length[open], 1);
            AtLeast(m.m_TP, 20);
            Only(info, m);
            if (mRhoPassed()) info |= stopped;
            return true;
        } else if (strain != NOTRUMP && call <= BID(3, open)) {
            // A new suit up to three of the opened suit forces; higher ones are to play.
            Mark(info, TYPE_NEW_SUIT, 0, false, true);
            // Over 2H these are 2S, 3C and 3D, with five cards and 14 TP.
            AtLeast(m.m_length[strain], 5);
            AtLeast(m.m_TP, 14);
        } else if (strain != NOTRUMP && rhoQuiet) {
            Mark(info, TYPE_JUMP_SHIFT);
            // A higher suit bid after a pass or double is a long suit on limited values: over 2H,
            // 3S shows seven cards and 4C, being above 3S, eight.
            AtLeast(m.m_length[strain], call > THREE_SPADES ? 8 : 7);
            Between(m.m_TP, 9, 12);
        } else if (strain != NOTRUMP) {
            Mark(info, TYPE_NEW_SUIT);
            // Over a bid by the right-hand opponent the higher suit is shown on strength instead,
            // five cards and 14 TP, as in the forcing rule but without the forcing flag.
            AtLeast(m.m_length[strain], 5);
            AtLeast(m.m_TP, 14);
        }
    }
    Only(info, m);
    return true;
}
