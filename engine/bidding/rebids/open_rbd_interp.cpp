// The OpenRbd explanation: one ordered chain over the auction that explains
// the opener's second call, handing the calls of other modules' conventions
// over to them.
#include <algorithm>

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/constructive/forced.h"
#include "engine/bidding/constructive/slam.h"
#include "engine/bidding/constructive/solo.h"
#include "engine/bidding/rebids/open_rbd.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace open_rbd;

namespace {

// Explanation texts of the chain.
constexpr int kStrongOneSuiter = 3;
// The numbers in this list end up in m_convention of a finished explanation. They are separate
// from the TYPE_ codes handed to Only, so a call can carry a type without a convention text and
// the other way round.
constexpr int kForPenalty = 8;
constexpr int kPreference = 17;
constexpr int kBlackwood = 27;
constexpr int kWeak = 42;
constexpr int kStrong = 43;
constexpr int kMediumStrength = 79;
constexpr int kPreemptiveReraise = 83;
constexpr int kMultiTransfer = 94;
constexpr int kRomanSingleton = 95;
constexpr int kShowingClubs = 108;
constexpr int kOgust = 109;
constexpr int kMatheAsk = 122;
constexpr int kTrialBid = 128;
constexpr int kBergenShortSuitAsk = 130;
constexpr int kHelpSuitGameTry = 184;
constexpr int kShortSuitGameTry = 185;
constexpr int kSuitSettingJump = 193;
constexpr int kKokish = 238;
constexpr int kGradedOgust = 248;
constexpr int kMcCabe = 266;
constexpr int kSplinterBid = 52;
constexpr int kMaximalOvercallDouble = 121;
constexpr int kSupportDouble = 149;
constexpr int kSupportRedouble = 150;

// Limits only tighten: a minimum of 12 stays 12 after AtLeast(range, 10). Because of this the
// order of limits on one meaning does not matter, and code that has to lift an earlier limit must
// assign m_min or m_max directly, as the 2NT and 3NT rebids do.
void AtLeast(sRange& range, int n) { range.m_min = std::max(range.m_min, n); }
// The upper end moves without a look at the lower one, so it is up to the caller to pass limits
// that leave the minimum at or below the maximum.
void AtMost(sRange& range, int n) { range.m_max = std::min(range.m_max, n); }
void Between(sRange& range, int low, int high)
{
    AtLeast(range, low);
    AtMost(range, high);
}

// Builds a fresh explanation with exactly one alternative. Assigning its result replaces the whole
// object, so callers set the forcing, alert and convention fields, and add further alternatives,
// after this call and not before it.
CCallInfo Only(int call, CMeaning const& meaning, int type = TYPE_NONE)
{
    CCallInfo info;
    info.m_call = call;
    info.m_type = static_cast<eType>(type);
    info.m_alternatives = {meaning};
    return info;
}

// A bid shows its strain.
void Shows(CMeaning& m, int call)
{
    // A bid is sixteen times its level plus the strain, so the remainder by 16 is the strain at
    // whatever level. The test keeps pass, double and redouble from marking a strain they do not
    // name.
    if (mIsBid(call)) m.m_strainShown[call % 16] = true;
}

// Every suit held within the lengths.
void SuitLengths(CMeaning& m, int low, int high)
{
    // A suit that already has a narrower range keeps it, so this can be laid over limits set
    // before.
    for (int suit = CLUBS; suit <= SPADES; ++suit) Between(m.m_length[suit], low, high);
}

// Another chart's explanation narrowed: a bid also shows its strain.
CCallInfo Narrowed(CCallInfo info, int call, CMeaning m)
{
    // The argument is a copy, so the strain is added here without touching the caller's meaning.
    // With an empty meaning the strain of the bid is the one thing added, and for a pass nothing
    // is.
    Shows(m, call);
    info &= m;
    return info;
}

// The strength of a new suit in the La Majeure rebids: above the own suit a
// reverse (at the three level stronger still where asked), below it at most
// 19 points at the two level and a jump shift at the three level.
void LaMajeureNewSuitStrength(CMeaning& m, int o, int c, int level, bool strongerThreeLevelReverse)
{
    // Example: diamonds opened and hearts bid gives at least 18 TP and 16 HCP. With the flag set,
    // the same order of suits at the three level falls through to the next branch and needs 20 TP
    // and 18 HCP.
    if (o < c && !(strongerThreeLevelReverse && level == 3)) {
        AtLeast(m.m_TP, 18);
        AtLeast(m.m_HCP, 16);
    } else if (o < c || level == 3) {
        AtLeast(m.m_TP, 20);
        AtLeast(m.m_HCP, 18);
    } else if (level == 2) {
        // A lower suit above the three level gets no limit, as neither branch covers it.
        AtMost(m.m_TP, 19);
    }
}

// 6NT and 2NT after a strong two-level opening: the points for slam, or the
// balanced range above the 2NT opening, with the suit lengths given.
CCallInfo StrongNotrump(CInterpSituation const& s, int call, CMeaning m, int shortest, int longest)
{
    // The slam needs 32 points together: opposite a partner who has promised 8 TP the opener must
    // hold at least 24 HCP.
    if (call == SIX_NOTRUMPS) {
        AtLeast(m.m_HCP, 32 - s.m_partnerTP.m_min);
    } else {
        // With a 2NT opening that ends at 21, this gives 22 to 24 HCP. The ceiling of 25 TP leaves
        // one point for distribution beside the 24.
        Between(m.m_HCP, s.m_ourProfile.m_conventionCard.mUpper2NTLimit() + 1, 24);
        AtMost(m.m_TP, 25);
        SuitLengths(m, shortest, longest);
    }
    return Only(call, m, TYPE_NOTRUMP);
}

}  // namespace

CCallInfo COpenRbdInterpSituation::mSlamExplanation(int const& call, CTestMarks& marks) const
{
    // The slam chart works on the same auction, so a fresh situation is built from this one for
    // the single call. Steps that have a limit of their own to add pass the result on through
    // Narrowed.
    return CSlamInterpSituation(m_situation).mInterpret(call, marks);
}

CCallInfo COpenRbdInterpSituation::mConstr1Explanation(int const& call, CTestMarks& marks) const
{
    return CConstr1InterpSituation(m_situation).mInterpret(call, marks);
}

CCallInfo COpenRbdInterpSituation::mForcedExplanation(int const& call, CTestMarks& marks) const
{
    // The chart is looked up the first time control gets here and the reference is kept for the
    // rest of the run, so the registered chart has to be there by then and must stay alive.
    static CForcedInterpChart const& forced = CInterpChart::mRegistered<CForcedInterpChart>();
    return ExplainThroughModule(forced, m_situation, call, marks);
}

CCallInfo COpenRbdInterpSituation::mSoloExplanation(int const& call, CTestMarks& marks) const
{
    static CSoloInterpChart const& solo = CInterpChart::mRegistered<CSoloInterpChart>();
    return ExplainThroughModule(solo, m_situation, call, marks);
}

// The first step that claims the call decides its meaning, so the order of the steps is part of
// the rules. Steps that return a CCallInfo end the chain; those that return a bool may decline,
// and the call then goes on to the later steps.
CCallInfo COpenRbdInterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    CBiddingConventionCard::tValues const& card = s.m_ourCard;
    // Counting back from the call to explain: one is the right-hand opponent, two is partner's
    // response, three the left-hand opponent and four the opener's own first call.
    const int opening = s.m_callBack4, response = s.m_callBack2, lho = s.m_callBack3, rho = s.m_callBack1;
    const int partnerType = s.m_typeBack2;
    const int lowest = s.m_lowestBid;
    CCallInfo info;
    // The helpers that can decline fill info only when they return true, so this blank explanation
    // reaches the last steps unchanged.
    info.m_call = call;
    // 1. and 2. The grand slam force and the voluntary five of a major.
    if (card[GSF_CONVENTION] == IS_ON && call == FIVE_NOTRUMPS) return mSlamExplanation(call, marks);
    // Five of a major counts as voluntary when four of it was still open or is the highest bid so
    // far. With 4H standing, 5H goes to the slam chart; after an opponent's 4S, 5H may simply be
    // competing and goes on down the chain.
    if (card[VOLUNTARY_CONVENTION] == IS_ON &&
        ((call == FIVE_HEARTS && (lowest <= FOUR_HEARTS || s.m_highestBid == FOUR_HEARTS)) ||
         (call == FIVE_SPADES && (lowest <= FOUR_SPADES || s.m_highestBid == FOUR_SPADES))))
        return mSlamExplanation(call, marks);
    // 3. Blackwood.
    if ((call == FOUR_NOTRUMPS || call == FIVE_NOTRUMPS) && !(opening == TWO_CLUBS && response == TWO_NOTRUMPS)) {
        // The ask needs 31 points together: opposite 13 promised by partner the opener shows at
        // least 18. 5NT gets here when the grand slam force is not played. After 2C and 2NT both
        // calls are left to the two-club steps, where 4NT is a natural raise.
        CMeaning m;
        AtLeast(m.m_TP, 31 - s.m_partnerTP.m_min);
        info = Only(call, m, TYPE_ACE_ASK);
        info.m_convention = kBlackwood;
        return info;
    }
    // 4. and 5.
    if (mSupportDouble(call, info) || mMaximalOvercallDouble(call, info)) return info;
    // 6. and 7. Invitational jumps and single major raises; some calls go on.
    if (opening <= ONE_SPADE && lho == PASS && card[INVITATIONAL_THREE_LEVEL_JUMPS] == IS_ON &&
        mInvitationalJumpResponse(call, info))
        return info;
    // Adding 16 to a bid gives the same strain one level up, so this tests for the single raise.
    // When no game tries or reraises on the card fit the call, the helper declines and the general
    // table for raises further down takes over.
    if ((opening == ONE_HEART || opening == ONE_SPADE) && response == opening + 16 && mAfterSingleRaise(call, info))
        return info;
    // 8. Partner's splinter.
    if (partnerType == TYPE_SPLINTER) {
        // Three levels above a one-level opening is game in the opened major: 1H gives 4H. It
        // signs off with at most 15 TP, and the other calls over a splinter look for slam.
        if (call == opening + 48) {
            CMeaning m;
            AtMost(m.m_TP, 15);
            Shows(m, call);
            return Only(call, m);
        }
        return mSlamExplanation(call, marks);
    }
    // 9. Partner's weak jump shift.
    if (partnerType == 228) return mAfterWeakJumpShift(call);
    // The Benjamin test comes before the Multi, so a 2D opening under Benjamin is explained there
    // even if the card also lists an artificial 2D.
    const eBiddingConventionCardValue twos = card[TWO_LEVEL_OPENINGS];
    // 10. and 11. Benjamin twos and the Multi.
    if ((opening == TWO_CLUBS || opening == TWO_DIAMONDS) && twos == BENJAMIN) return mAfterBenjamin(call);
    const eBiddingConventionCardValue multi = card[ARTIFICIAL_TWO_LEVEL_OPENINGS];
    if (opening == TWO_DIAMONDS && (multi == MULTI || multi == MINI_MULTI || multi == MULTI_ROMAN))
        return mAfterMulti(call, marks);
    // 12. Inverted minor raises.
    if (card[ONE_MINOR_THREE_MINOR] == INVERTED_RAISES && (opening == ONE_CLUB || opening == ONE_DIAMOND) &&
        lho <= ONE_SPADE && (response == opening + 16 || response == opening + 32))
        return mAfterInvertedRaise(call);
    // 13. Competition; some auctions go on.
    if ((lho != PASS || rho != PASS) && mInCompetition(call, info, marks)) return info;
    // 14. to 16. Notrump openings.
    if (opening == ONE_NOTRUMP || opening == TWO_NOTRUMPS || opening == THREE_NOTRUMPS)
        return mAfterNotrumpOpening(call, marks);
    // 17. to 19. Two-level openings.
    const eBiddingConventionCardValue system = card[BIDDING_SYSTEM];
    // This has to stand before the next line: a La Majeure card with weak twos would also pass
    // that test and be read with the general table for strong two clubs.
    if (system == LA_MAJEURE && opening == TWO_CLUBS) return mAfterLaMajeureTwoClubs(call);
    if (opening == TWO_CLUBS && (twos == WEAK_TWOS || system == ACOL || system == FORUM_D))
        return mAfterStrongTwoClubs(call);
    // Under Benjamin 2D is missing from this test because it has already left the chain together
    // with 2C.
    if (((opening == TWO_DIAMONDS || opening == TWO_HEARTS || opening == TWO_SPADES) && twos == WEAK_TWOS) ||
        ((opening == TWO_HEARTS || opening == TWO_SPADES) && twos == BENJAMIN))
        return mAfterWeakTwo(call);
    // 20. to 22. Conventional raises, game bids, Jacoby 2NT.
    if (partnerType == 91) return mAfterBergenRaise(call, marks);
    // Responses of 3NT and from 4H upwards place the contract, so a pass tells nothing new and a
    // further bid is a slam move. The Bergen test must come first, since a Bergen response can
    // itself be 3NT.
    if (response == THREE_NOTRUMPS || response > FOUR_DIAMONDS) {
        if (call == PASS) return Only(call, CMeaning());
        return Narrowed(mSlamExplanation(call, marks), call, CMeaning());
    }
    // Jacoby 2NT has to be picked out before the notrump responses below, which would read the
    // same 2NT as natural.
    if (card[JACOBY_2NT_CONVENTION] == IS_ON && response == TWO_NOTRUMPS &&
        (opening == ONE_HEART || opening == ONE_SPADE))
        return mAfterJacoby2NT(call);
    // 23. Partner raised.
    if (mIsBid(response) && StrainOf(response) == StrainOf(opening) && LevelOf(opening) == 1)
        return mAfterRaise(call, marks);
    // 24. and 25. Notrump responses.
    if (response == TWO_NOTRUMPS && s.m_openingBid <= ONE_SPADE) return mAfterResponse2NT(call);
    // A response is no jump when it lies at most one level above the opening: 1H and 2C differ by
    // 14, but 1H and 2S by 17, which is a jump. Openings above 1S count as no jump whatever the
    // response.
    const bool noJump = opening + 16 >= response || s.m_openingBid > ONE_SPADE;
    if (noJump && response == ONE_NOTRUMP) return mAfterResponse1NT(call);
    // 26. Two-level responses and two-level openings.
    const bool oneLevelSuitResponse = response >= ONE_CLUB && response <= ONE_SPADE;
    // After a one-level opening this leaves just the one-level suit responses for the next step,
    // since 1NT has already returned above.
    if (noJump && (opening > ONE_SPADE || !oneLevelSuitResponse)) return mAfterTwoLevel(call, marks);
    // 27. One-level suit responses; 28. jump responses.
    if (noJump)
        mAfterOneOverOne(call, info);
    else
        mAfterJumpResponse(call, info);
    return info;
}

// Claims the opener's double or redouble after a one-level major response that the next hand
// disturbed; other calls are declined with info untouched.
bool COpenRbdInterpSituation::mSupportDouble(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int rho = s.m_callBack1, response = s.m_callBack2;
    // Calls are ordered pass, double, redouble, then the bids, so this range takes in a double, a
    // redouble and overcalls up to 2H, and leaves out a pass.
    if (s.m_ourCard[SUPPORT_DOUBLES] != IS_ON || rho < DBL || rho > TWO_HEARTS) return false;
    // The convention needs a response that promised exactly four cards. Where the auction already
    // shows five, the double keeps its other meanings.
    if (!(response == ONE_HEART || response == ONE_SPADE) || s.m_partnerLength[response % 16].m_min != 4) return false;
    if (call != DBL && call != REDOUBLE) return false;
    CMeaning m;
    // The range is closed at both ends: exactly three cards in partner's major, with no word on
    // strength. The call is marked as forcing, since it asks partner to choose the contract and is
    // no offer to defend.
    Between(m.m_length[response % 16], 3, 3);
    info = Only(call, m, TYPE_SUPPORT_DOUBLE);
    info.m_alert = true;
    info.m_forcing = true;
    info.m_convention = call == DBL ? kSupportDouble : kSupportRedouble;
    return true;
}

// Covers the one auction where the opponents have used up the room for a game try, and splits the
// two calls left to the opener into an invitation and a mere contest.
bool COpenRbdInterpSituation::mMaximalOvercallDouble(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int opening = s.m_callBack4;
    if (s.m_ourCard[MAXIMAL_OVERCALL_DOUBLES] != IS_ON) return false;
    // With 1H opened the raise is 2H (+16) and the bid in question 3D (+31), the last one below
    // 3H. There is then no bid left between it and three of the major, so double has to serve as
    // the try.
    if (!(opening == ONE_HEART || opening == ONE_SPADE) || s.m_callBack3 == PASS || s.m_callBack2 != opening + 16 ||
        s.m_callBack1 != opening + 31)
        return false;
    CMeaning m;
    if (call == DBL) {
        // Double invites game with 17 or 18 TP.
        Between(m.m_TP, 17, 18);
        info = Only(call, m, TYPE_MAXIMAL_OVERCALL_DOUBLE);
        info.m_convention = kMaximalOvercallDouble;
        info.m_alert = true;
        return true;
    }
    if (call == opening + 32) {
        // Because the double takes the invitations, three of the major shows 15 or 16 and asks for
        // nothing. Other calls are declined and explained further down.
        Between(m.m_TP, 15, 16);
        m.m_strainShown[opening % 16] = true;
        info = Only(call, m);
        return true;
    }
    return false;
}

// Goes by partner's suit first: either the opener raises it or has denied three cards in it, and
// that denial is then part of each meaning further down.
void COpenRbdInterpSituation::mAfterJumpResponse(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int response = s.m_callBack2, p = StrainOf(response), o = StrainOf(s.m_callBack4);
    CMeaning m;
    // A strain above spades is no suit and has no entry among the suit lengths, so the call is
    // left without a meaning before p is used as an index.
    if (p > SPADES) {
        info = Only(call, m);
        return;
    }
    if (call == response + 16) {
        m.m_strainShown[p] = true;
        AtLeast(m.m_length[p], 3);
        info = Only(call, m, TYPE_RAISE);
        return;
    }
    // The raise on three cards has been dealt with, so whatever else the opener does shows at most
    // a doubleton in partner's suit.
    AtMost(m.m_length[p], 2);
    if (!mIsBid(call) || StrainOf(call) == NOTRUMP) {
        if (mIsBid(call)) m.m_strainShown[NOTRUMP] = true;
        info = Only(call, m, TYPE_NOTRUMP);
        return;
    }
    const int c = StrainOf(call);
    m.m_strainShown[c] = true;
    if (c == o) {
        // Spades are repeated on six cards, the other suits on five.
        AtLeast(m.m_length[o], o == SPADES ? 6 : 5);
        info = Only(call, m, TYPE_REBID);
        return;
    }
    AtLeast(m.m_length[c], 4);
    info = Only(call, m, TYPE_NEW_SUIT);
}

// The steps share one meaning m, and a step that does not match may still narrow it. Not raising
// partner's major, for instance, caps it at three cards. The later steps inherit these denials, so
// moving a step changes what the calls after it show.
void COpenRbdInterpSituation::mAfterOneOverOne(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    CBiddingConventionCard::tValues const& card = s.m_ourCard;
    CBiddingConventionCard const& nt = s.m_ourProfile.m_conventionCard;
    const int opening = s.m_callBack4, response = s.m_callBack2;
    const int o = StrainOf(opening), p = StrainOf(response), c = StrainOf(call);
    const int lowest = s.m_lowestBid;
    auto cheapest = [&](int strain) { return s.m_cheapestBid[strain]; };
    CMeaning m;
    // Two levels above the cheapest bid is a double jump. After 1C and 1H the cheapest spade bid
    // is 1S, so 3S is the splinter; 4D qualifies too, over 2D. The call must stay below four of
    // partner's major, so that game can still be the place to stop.
    if (card[DELAYED_SPLINTERS] == IS_ON && (response == ONE_HEART || response == ONE_SPADE) && mIsBid(call) &&
        c != NOTRUMP && c != p && c != o && call == cheapest(c) + 32 && call < Bid(4, p)) {
        AtMost(m.m_length[c], 1);
        AtLeast(m.m_TP, 20);
        AtLeast(m.m_length[p], 4);
        info = Only(call, m, TYPE_SPLINTER_AFTER_RAISE);
        info.m_convention = kSplinterBid;
        info.m_alert = true;
        info.m_gameForcing = true;
        return;
    }
    // No step has narrowed m yet at this point, so the La Majeure table begins with an empty
    // meaning.
    if (card[BIDDING_SYSTEM] == LA_MAJEURE) {
        mAfterOneOverOneLaMajeure(call, m, info);
        return;
    }
    const int level = LevelOf(call);
    const int lower = nt.mLower1NTLimit(), upper = nt.mUpper1NTLimit();
    // Under Acol with a notrump opening from 12, the notrump rebids get narrower ranges of their
    // own, unless the card gives the Crowhurst treatment to the 1NT rebid.
    const bool weakNotrumpAcol = card[BIDDING_SYSTEM] == ACOL && lower == 12 && card[AFTER_1X_1M_1NT] != CROWHURST;
    auto done = [&](int type) { info = Only(call, m, type); };
    // A reverse takes seventeen TP, whatever the high cards, beside five
    // cards of the opened suit or in a 4-4-4-1; the last resort bids the
    // first four-card suit it can below 2NT on the high cards above the
    // notrump opening's floor (sixteen at least).
    auto reverse = [&] {
        // The copies are taken before m gets its own limits; otherwise the five cards in the
        // opened suit would carry over to the hands that do not have them. The caller must have
        // set the strain and the length of the new suit already, as all three meanings start from
        // that.
        CMeaning fourFourFourOne = m;
        CMeaning lastResort = m;
        AtLeast(m.m_TP, 17);
        AtLeast(m.m_length[o], 5);
        done(TYPE_REVERSE);
        AtLeast(fourFourFourOne.m_TP, 17);
        for (int suit = CLUBS; suit <= SPADES; ++suit) Between(fourFourFourOne.m_length[suit], 1, 4);
        Between(fourFourFourOne.m_length[o], 4, 4);
        Between(fourFourFourOne.m_length[c], 4, 4);
        // This must follow done, which replaces info and would drop alternatives added earlier.
        info |= fourFourFourOne;
        // With a notrump opening from 15 the last resort starts at 16 HCP, with one from 16 at 17.
        // Cards with a low notrump range do not get this alternative.
        if (lower > 12) {
            AtLeast(lastResort.m_HCP, std::max(16, lower + 1));
            AtLeast(lastResort.m_length[o], 4);
            info |= lastResort;
        }
        info.m_forcing = true;
    };
    // 1. Splinter.
    if (IsMajor(p) && call > THREE_HEARTS && mIsBid(call) && c != p && c != o && c != NOTRUMP &&
        card[SPLINTERS] == IS_ON && card[DELAYED_SPLINTERS] != IS_ON && cheapest(c) <= THREE_HEARTS) {
        // The bid suit is the short one, so it is partner's major that is marked as shown. The
        // call lies above 3H while the suit could have been bid at 3H or lower, so it is a jump.
        // The step is off when delayed splinters are played.
        m.m_strainShown[p] = true;
        AtLeast(m.m_TP, 20);
        AtLeast(m.m_length[p], 4);
        AtMost(m.m_length[c], 1);
        done(TYPE_SPLINTER);
        info.m_convention = kSplinterBid;
        info.m_alert = true;
        return;
    }
    // 2. Raise of partner's major.
    if (IsMajor(p) && c == p && level >= 2 && level <= 4) {
        m.m_strainShown[c] = true;
        // The three raises join without a gap: two of the major up to 16 TP, three from 17 to 19,
        // four from 20. The two-level raise has no minimum of its own beyond the opening.
        AtLeast(m.m_length[p], 4);
        if (level == 2) AtMost(m.m_TP, 16);
        if (level == 3) Between(m.m_TP, 17, 19);
        if (level == 4) AtLeast(m.m_TP, 20);
        return done(TYPE_RAISE);
    }
    // 3.
    if (IsMajor(p) && Bid(2, p) >= lowest) AtMost(m.m_length[p], 3);
    // 4. A major at the one level.
    if (call == ONE_HEART || call == ONE_SPADE) {
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[c], 4);
        // Four-card majors are bid upwards, so 1S with 1H still open denies four hearts, as in 1C,
        // 1D, 1S.
        if (call == ONE_SPADE && lowest <= ONE_HEART) AtMost(m.m_length[HEARTS], 3);
        AtMost(m.m_TP, 19);
        // Playing Walsh, the opener shows a major here on an unbalanced hand, hence five cards in
        // the opened suit.
        if (card[WALSH] == IS_ON) AtLeast(m.m_length[o], 5);
        return done(TYPE_NEW_SUIT);
    }
    // 5. A jump shift in a major.
    if ((call == TWO_HEARTS || call == TWO_SPADES || call == THREE_HEARTS || call == THREE_SPADES) &&
        call >= lowest + 16 && s.m_unbid[c]) {
        // A jump lies at least one level above the lowest legal bid. After 1C and 1H the lowest
        // bid is 1S, so 2S is a jump; after 1D and 1S it is 1NT, so 2H is not a jump and falls to
        // the reverse below.
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[c], 4);
        // Spades bid past an open heart bid at the same height deny four hearts: 2S when 1H was
        // open, 3S when 2H was.
        if (s.m_unbid[HEARTS] && ((call == TWO_SPADES && lowest <= ONE_HEART) ||
                                  (call == THREE_SPADES && lowest <= TWO_HEARTS)))
            AtMost(m.m_length[HEARTS], 3);
        // The four-card major jumps on nineteen TP, whatever the high cards
        // and the length of the opened suit.
        AtLeast(m.m_TP, 19);
        done(TYPE_JUMP_SHIFT);
        info.m_gameForcing = true;
        return;
    }
    // 6. A reverse into a major.
    if (((call == TWO_SPADES && lowest > ONE_SPADE) || (call == TWO_HEARTS && lowest > ONE_HEART)) && s.m_unbid[c] &&
        o < c) {
        // Here the suit could no longer be bid at the one level and ranks above the opened one, so
        // partner has to go to the three level to return to the first suit. That is what asks for
        // the extra strength in the lambda.
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[c], 4);
        // This limit has to be set before the call below, which copies m for its alternatives.
        if (call == TWO_SPADES && s.m_unbid[HEARTS] && lowest <= TWO_HEARTS) AtMost(m.m_length[HEARTS], 3);
        reverse();
        return;
    }
    // 7. The own major again.
    if (IsMajor(o) && c == o && level >= 2 && level <= 4) {
        // The repeated major promises a sixth card. Failing to repeat it while the two level is
        // open caps it at five for the steps that follow.
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[o], 6);
        // The six-card major is rebid by its TP alone: three from 17, game
        // from 19.
        if (level == 2) AtMost(m.m_TP, 16);
        // Neither jump has a ceiling, so hands from 19 TP fit both three and four of the major.
        if (level >= 3) AtLeast(m.m_TP, level == 3 ? 17 : 19);
        return done(level == 2 ? TYPE_REBID : TYPE_JUMP_REBID);
    }
    // 8. and 9.
    if (IsMajor(o) && Bid(2, o) >= lowest) AtMost(m.m_length[o], 5);
    // A major that could still be bid cheaply and was passed over has at most three cards. After
    // 1C and 1D a rebid of 1NT denies both majors. A zero in m_cheapestBid is kept out, as there
    // is no bid in that suit to have missed.
    for (int suit : {HEARTS, SPADES})
        if (cheapest(suit) != 0 && cheapest(suit) <= ONE_NOTRUMP) AtMost(m.m_length[suit], 3);
    // 10. A raise of partner's minor.
    if (IsMinor(p) && c == p && (level == 2 || level == 3)) {
        m.m_strainShown[c] = true;
        // The raise of a minor divides at 16 and 17 TP like that of a major, but three of the
        // minor has no ceiling, as it has to take the strong hands as well.
        AtLeast(m.m_length[p], 4);
        if (level == 2) AtMost(m.m_TP, 16);
        if (level == 3) AtLeast(m.m_TP, 17);
        return done(TYPE_RAISE);
    }
    // 11.
    if (IsMinor(p) && Bid(2, p) >= lowest) AtMost(m.m_length[p], 3);
    // 12. A jump shift in a minor.
    if ((call == THREE_CLUBS || call == THREE_DIAMONDS) && s.m_unbid[c]) {
        m.m_strainShown[c] = true;
        // Nineteen TP jump in a four-card minor, whatever their high cards.
        AtLeast(m.m_length[c], 4);
        AtLeast(m.m_TP, 19);
        // The type and the force to game are set in this order because done builds info anew.
        done(TYPE_JUMP_SHIFT);
        info.m_gameForcing = true;
        return;
    }
    // 13. A lower minor.
    if ((call == TWO_CLUBS || call == TWO_DIAMONDS) && c < o && s.m_unbid[c]) {
        // A suit below the opened one lets partner go back at the two level, so it needs no extra
        // strength and covers a wide range up to 19 TP.
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[c], 4);
        AtMost(m.m_TP, 19);
        // 1D may be opened on four cards and followed by 2C with both minors; the other openings
        // promise five cards here.
        if (opening == ONE_DIAMOND && call == TWO_CLUBS)
            AtLeast(m.m_length[DIAMONDS], 4);
        else
            AtLeast(m.m_length[o], 5);
        return done(TYPE_NEW_SUIT);
    }
    // 14. 1C then 2D.
    if (opening == ONE_CLUB && call == TWO_DIAMONDS && s.m_unbid[DIAMONDS]) {
        // Diamonds over a club opening force partner to the three level to go back to clubs, so
        // this follows the reverse rule although both suits are minors.
        m.m_strainShown[DIAMONDS] = true;
        AtLeast(m.m_length[DIAMONDS], 4);
        reverse();
        return;
    }
    // 15. and 16. The own minor again.
    if (IsMinor(o) && c == o && (level == 2 || level == 3)) {
        // Five cards are enough to repeat a minor, where a major needs six.
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[o], 5);
        if (level == 2) AtMost(m.m_TP, 16);
        if (level == 3) AtLeast(m.m_TP, 17);
        return done(level == 2 ? TYPE_REBID : TYPE_JUMP_REBID);
    }
    // The cap is five and not four, since a five-card minor can still choose notrump over
    // repeating the suit. The 3NT rebid lifts this cap again for its long minor.
    if (IsMinor(o) && Bid(2, o) >= lowest) AtMost(m.m_length[o], 5);
    // 17. to 19. Notrump.
    auto walshLimits = [&] {
        // Under Walsh a major that was still open at the one level may have been passed over with
        // four cards. In the 2NT rebid, which first lifts the earlier cap of three, this limit of
        // four is what remains.
        if (card[WALSH] != IS_ON) return;
        if (cheapest(HEARTS) == ONE_HEART) AtMost(m.m_length[HEARTS], 4);
        if (cheapest(SPADES) == ONE_SPADE) AtMost(m.m_length[SPADES], 4);
    };
    if (call == ONE_NOTRUMP) {
        m.m_strainShown[NOTRUMP] = true;
        walshLimits();
        // The rebid of last resort takes any hand up to the notrump
        // opening's floor (fifteen below a higher range), a singleton
        // beside it, or a void in partner's suit (the shorter suits
        // elsewhere are bid first).
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != o && suit != p) AtLeast(m.m_length[suit], 1);
        if (lower > 12) {
            // A notrump opening of 15 to 17 gives at most 15 HCP and 17 TP here; one from 16 gives
            // 16 and 18. A range beginning at 13 or 14 still counts as 15.
            const int most = std::max(lower, 15);
            AtMost(m.m_TP, most + 2);
            AtMost(m.m_HCP, most);
        } else {
            // With a low notrump range the rebid shows the balanced hand too strong for the
            // opening: 15 to 17 HCP over a range of 12 to 14.
            Between(m.m_HCP, upper + 1, upper + 3);
        }
        if (weakNotrumpAcol) {
            // Both limits apply together, so over a range of 12 to 14 the Acol hand is cut from 15
            // to 17 down to 15 or 16 HCP.
            Between(m.m_HCP, 15, 16);
            AtMost(m.m_TP, 17);
        }
        return done(TYPE_NOTRUMP);
    }
    if (call == TWO_NOTRUMPS) {
        // The jump to 2NT asks only for a fit in partner's major: a four-card
        // major the opener could have shown, or four cards in partner's
        // minor, may stand beside it.
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            // The maximum is assigned because AtMost could not raise it again after the denials of
            // earlier steps. The cap of three in partner's major is left standing, as four cards
            // there would have raised.
            if (!(IsMajor(p) && suit == p)) m.m_length[suit].m_max = 13;
            AtLeast(m.m_length[suit], 2);
            AtMost(m.m_length[suit], 5);
        }
        walshLimits();
        m.m_balanced = KNOWLEDGE_YES;
        m.m_strainShown[NOTRUMP] = true;
        const int lower2 = nt.mLower2NTLimit();
        // With 15 to 17 for 1NT and a 2NT opening from 20 this is 18 to 19 HCP. A 12 to 14 notrump
        // gives the same 18, as its 1NT rebid already takes the three points in between.
        Between(m.m_HCP, lower > 12 ? upper + 1 : upper + 4, lower2 - 1);
        AtMost(m.m_TP, lower2);
        // Total points cannot fall below high cards, so the floor just found carries over.
        AtLeast(m.m_TP, m.m_HCP.m_min);
        if (weakNotrumpAcol) {
            Between(m.m_HCP, 17, 18);
            AtMost(m.m_TP, 19);
        }
        done(TYPE_NOTRUMP);
        // The shapes with a singleton are added for the higher notrump ranges alone; the other
        // cards and Precision keep to the balanced hand.
        if (lower <= 13 || card[BIDDING_SYSTEM] == PRECISION) return;
        // The jump to 2NT takes the 4-4-4-1 too, its singleton in partner's
        // suit or an ace or king beside the three four-card suits.
        for (int single = CLUBS; single <= SPADES; ++single) {
            // The singleton may be in partner's suit or in one that nobody has bid, but not in the
            // opened suit, which must be one of the four-card suits. An opponent's suit is skipped
            // since it is no longer unbid.
            if (single == o || (single != p && !s.m_unbid[single])) continue;
            CMeaning shape = m;
            shape.m_balanced = KNOWLEDGE_UNKNOWN;
            // The lengths are assigned outright, since the denials inherited from m would rule out
            // four cards in some suits. One new copy for each possible singleton keeps the
            // alternatives apart.
            for (int suit = CLUBS; suit <= SPADES; ++suit) shape.m_length[suit] = {4, 4};
            shape.m_length[single] = {1, 1};
            if (single != p) AtLeast(shape.m_suitHCP[single], 3);
            // The rule takes the shape from the notrump opening's top up to
            // the 2NT opening's floor, both of which a balanced hand would
            // have opened; the singleton counts among the points.
            shape.m_HCP = {upper, lower2};
            // Assigned because AtLeast cannot lower a minimum: with 1NT up to 17 the floor goes
            // from 18 back to 17.
            shape.m_TP.m_min = std::min(shape.m_TP.m_min, upper);
            AtMost(shape.m_TP, lower2 + 2);
            info |= shape;
        }
        return;
    }
    if (call == THREE_NOTRUMPS) {
        m.m_strainShown[NOTRUMP] = true;
        // The game bid has two characters. With a notrump opening that starts below 15 it is a
        // strong hand of up to 20 HCP; from 15 upwards it is a long suit expected to run, with the
        // other suits held.
        if (lower == 12) {
            Between(m.m_HCP, 19, 20);
        } else if (lower < 15) {
            Between(m.m_HCP, upper + 1, 20);
        } else {
            // The six-card minor lifts the five-card cap set above.
            if (IsMinor(o)) m.m_length[o].m_max = 13;
            AtLeast(m.m_length[o], 6);
            AtLeast(m.m_HCP, 18);
            // Every other suit held: a singleton ace or king will do.
            for (int suit = CLUBS; suit <= SPADES; ++suit) {
                if (suit == o || suit == p) continue;
                if (s.m_opponentSuits[suit]) {
                    // A suit the opponents have bid needs two stoppers, an unbid one just half a
                    // stopper and at least one card.
                    m.m_stoppers[suit].m_min = STOPPER_DOUBLE;
                } else {
                    m.m_stoppers[suit].m_min = std::max(m.m_stoppers[suit].m_min, STOPPER_HALF);
                    AtLeast(m.m_length[suit], 1);
                }
            }
            // A good suit from 18 HCP, any suit from 19.
            CMeaning good = m;
            // The copy was taken while the floor was still 18 HCP; the next lines ask for a better
            // suit in it and then raise the floor of m to 19. Copying later would lose the
            // 18-point hand.
            AtLeast(good.m_suitHCP[o], 6);
            AtLeast(good.m_suitHonors[o], 3);
            AtLeast(m.m_HCP, 19);
            done(TYPE_NONE);
            // The better suit goes to the front of the list, ahead of the plain alternative that
            // done has just put there.
            info.m_alternatives.insert(info.m_alternatives.begin(), good);
            return;
        }
        if (weakNotrumpAcol) {
            // Over the range of 19 to 20 set above, this leaves exactly 19 HCP for the Acol hand.
            Between(m.m_HCP, 19, 19);
            AtMost(m.m_TP, 20);
        }
        return done(TYPE_NONE);
    }
    // 20. Pass.
    if (call == PASS) {
        // The higher the auction has gone, the more a pass may hide. On a 15 to 17 card a pass
        // over 2S allows up to 17, while one over 2H, where 2S was still open, allows 13. If even
        // a one-level suit bid was open, the pass gets no limit.
        if (lowest > TWO_SPADES) {
            AtMost(m.m_TP, lower == 12 ? 16 : upper);
            AtMost(m.m_HCP, lower == 12 ? 16 : upper);
        } else if (lowest >= ONE_NOTRUMP) {
            AtMost(m.m_TP, lower == 12 ? 11 : 13);
            AtMost(m.m_HCP, lower == 12 ? 11 : 13);
        }
        return done(TYPE_NONE);
    }
    // 21.
    if (mIsBid(call)) m.m_strainShown[c] = true;
    // A call that no step has claimed still carries the denials gathered on the way, which is why
    // m is used and not an empty meaning.
    done(TYPE_NONE);
}

// Uses the caller's m in the same way as the table above: each suit that could have been shown and
// was not is capped, and the following steps build on it. The strength of new suits comes from the
// shared rule for this system.
void COpenRbdInterpSituation::mAfterOneOverOneLaMajeure(int const& call, CMeaning& m, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    CBiddingConventionCard const& nt = s.m_ourProfile.m_conventionCard;
    const int response = s.m_callBack2;
    const int o = StrainOf(s.m_callBack4), p = StrainOf(response), c = StrainOf(call);
    const int level = LevelOf(call);
    auto cheapest = [&](int strain) { return s.m_cheapestBid[strain]; };
    auto done = [&](int type) { info = Only(call, m, type); };
    // The reverse rule of the new suits.
    auto reverseRule = [&] { LaMajeureNewSuitStrength(m, o, c, level, false); };
    if ((response == ONE_HEART || response == ONE_SPADE) && mIsBid(call) && c == p) {
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[c], 4);
        if (level == 2) AtMost(m.m_TP, 16);
        if (level == 3) Between(m.m_TP, 17, 19);
        // Unlike in the general table, the raise to game has a ceiling here, so that it shows 20
        // to 22 TP and no more.
        if (level == 4) Between(m.m_TP, 20, 22);
        return done(TYPE_RAISE);
    }
    if (call > THREE_HEARTS && mIsBid(call) && c != NOTRUMP && c != p && c != o && cheapest(c) < THREE_SPADES) {
        m.m_strainShown[c] = true;
        // The strength is that of the raise to game above; the difference is the singleton or void
        // in the suit bid. That the suit was still available below 3S makes the call a jump.
        Between(m.m_TP, 20, 22);
        AtLeast(m.m_length[p], 4);
        AtMost(m.m_length[c], 1);
        done(TYPE_SPLINTER);
        info.m_convention = kSplinterBid;
        info.m_alert = true;
        return;
    }
    if (IsMajor(p)) AtMost(m.m_length[p], 3);
    if (mIsBid(call) && IsMajor(c) && c != o && cheapest(c) != 0 && cheapest(c) <= ONE_NOTRUMP) {
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[c], 4);
        // The suit was open at the one level, so bidding it at the two level is a jump: it needs
        // 20 TP and 17 HCP, while the simple bid stops at 18 TP.
        if (level == 1) {
            AtMost(m.m_TP, 18);
            // If the right-hand opponent bid higher than 1D the opener was free to pass, so a new
            // suit shows real length in the first one.
            if (s.m_callBack1 > ONE_DIAMOND) AtLeast(m.m_length[o], 5);
            if (c == SPADES && cheapest(HEARTS) <= ONE_SPADE) AtMost(m.m_length[HEARTS], 3);
        } else if (level == 2) {
            AtLeast(m.m_TP, 20);
            AtLeast(m.m_HCP, 17);
        }
        return done(TYPE_NEW_SUIT);
    }
    // Now that the bids in these majors have been handled, a major still open at 1NT or lower has
    // at most three cards for the steps below.
    for (int suit : {HEARTS, SPADES})
        if (cheapest(suit) != 0 && cheapest(suit) <= ONE_NOTRUMP) AtMost(m.m_length[suit], 3);
    // What is left here are majors that had to be shown at the two level or higher, so the
    // strength depends on whether they rank above the opened suit.
    if (mIsBid(call) && IsMajor(c) && c != o && cheapest(c) != 0 && cheapest(c) <= TWO_NOTRUMPS) {
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[c], 4);
        reverseRule();
        return done(TYPE_NEW_SUIT);
    }
    for (int suit : {HEARTS, SPADES})
        if (suit < o && cheapest(suit) != 0 && cheapest(suit) <= TWO_NOTRUMPS) AtMost(m.m_length[suit], 3);
    const int lower = nt.mLower1NTLimit(), upper = nt.mUpper1NTLimit(), lower2 = nt.mLower2NTLimit();
    if (call == ONE_NOTRUMP || call == TWO_NOTRUMPS) {
        m.m_strainShown[NOTRUMP] = true;
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            AtLeast(m.m_length[suit], 2);
            AtMost(m.m_length[suit], 5);
        }
        // With 1NT at 15 to 17 and 2NT from 20, the rebid of 1NT is at most 14 HCP and 2NT is 18
        // to 19. With 12 to 14, 1NT becomes 15 to 17 and 2NT 18 to 19.
        if (lower > 12) {
            if (call == ONE_NOTRUMP)
                AtMost(m.m_HCP, lower - 1);
            else
                Between(m.m_HCP, upper + 1, lower2 - 1);
        } else {
            if (call == ONE_NOTRUMP)
                Between(m.m_HCP, upper + 1, upper + 3);
            else
                Between(m.m_HCP, upper + 4, lower2 - 1);
            // This runs after the high-card range is fixed, because the ceiling is taken from it:
            // 17 HCP gives at most 18 TP.
            AtMost(m.m_TP, m.m_HCP.m_max + 1);
        }
        done(TYPE_NOTRUMP);
        info.m_alert = lower <= 12;
        return;
    }
    if (call == THREE_NOTRUMPS) {
        m.m_strainShown[NOTRUMP] = true;
        // Game in notrump is reckoned at 25 HCP together, so opposite 6 promised the opener needs
        // 19.
        AtLeast(m.m_HCP, 25 - s.m_partnerHCP.m_min);
        return done(TYPE_NOTRUMP);
    }
    // Passes, doubles and the other notrump bids are left without a meaning; just the call itself
    // is recorded.
    if (!mIsBid(call) || c == NOTRUMP) {
        info.m_call = call;
        return;
    }
    // The opened suit could have been repeated at the two level, so three of it is a jump and
    // shows six good cards' worth of length with 18 to 20 TP.
    if (level == 3 && c == o && cheapest(o) <= TWO_NOTRUMPS) {
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[o], 6);
        Between(m.m_TP, 18, 20);
        return done(TYPE_REBID);
    }
    if (mIsBid(response) && c == p && IsMinor(p)) {
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[c], 4);
        if (level == 2) AtMost(m.m_TP, 16);
        if (level == 3) Between(m.m_TP, 17, 19);
        return done(TYPE_RAISE);
    }
    if (IsMinor(c) && c != o && cheapest(c) != 0 && cheapest(c) <= TWO_NOTRUMPS) {
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[c], 4);
        reverseRule();
        return done(TYPE_NEW_SUIT);
    }
    // The last denial before the own suit is repeated: a lower minor that was still open and not
    // bid has at most three cards.
    for (int suit : {CLUBS, DIAMONDS})
        if (suit < o && cheapest(suit) != 0 && cheapest(suit) <= TWO_NOTRUMPS) AtMost(m.m_length[suit], 3);
    if (level == 2 && c == o) {
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[o], 5);
        // Two of the opened suit has a floor as well as a ceiling, so together with the jump above
        // the ranges are 14 to 17 and 18 to 20.
        Between(m.m_TP, 14, 17);
        return done(TYPE_REBID);
    }
    m.m_strainShown[c] = true;
    done(TYPE_NONE);
}

// ---- Invitational jumps, single raises, weak jump shifts ------------------------------------

bool COpenRbdInterpSituation::mInvitationalJumpResponse(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int opening = s.m_callBack4, response = s.m_callBack2, rho = s.m_callBack1;
    // The response must be below three of the opened suit. For 1S that leaves 3C, 3D and 3H, for
    // 1H 3C and 3D, for 1D just 3C, and for 1C none. An opponent's bid over it, or the opener's
    // redouble, sends the call on down the chain.
    if (!(response == THREE_CLUBS || response == THREE_DIAMONDS || response == THREE_HEARTS) ||
        response >= opening + 32 || rho > REDOUBLE || call == REDOUBLE)
        return false;
    const int o = StrainOf(opening), p = StrainOf(response), c = StrainOf(call);
    CMeaning m;
    if (call == PASS) {
        // The line lies between 14 and 15 TP: passing declines the invitation, and the
        // forward-going bids in a suit of the opener's start at 15.
        AtMost(m.m_TP, 14);
    } else if (c == p) {
        Shows(m, call);
        AtLeast(m.m_length[p], 2);
        const int level = LevelOf(call);
        // Four of partner's suit is the strong raise that forces to game, from 17 TP. Five is the
        // weaker one, bidding game directly with at most 17. Six and above need 20.
        if (level == 4) AtLeast(m.m_TP, 17);
        else if (level == 5) AtMost(m.m_TP, 17);
        else AtLeast(m.m_TP, 20);
        info = Only(call, m);
        info.m_gameForcing = level == 4;
        return true;
    } else if (c == o) {
        // The opener's suit must stand on its own opposite an invitational jump elsewhere: six
        // cards with three honors.
        AtLeast(m.m_length[o], 6);
        AtLeast(m.m_suitHonors[o], 3);
        AtLeast(m.m_TP, 15);
        info = Only(call, m);
        info.m_gameForcing = true;
        return true;
    } else if (c == NOTRUMP) {
        // 3NT accepts the invitation, higher notrump bids look for slam. Both need a full stopper
        // in the two suits that neither partner has bid.
        AtLeast(m.m_TP, call == THREE_NOTRUMPS ? 15 : 20);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != o && suit != p) m.m_stoppers[suit].m_min = std::max(m.m_stoppers[suit].m_min, STOPPER_FULL);
    } else if (mIsBid(call)) {
        // The fourth suit: four cards, or three with a stopper and the last suit open.
        int last = CLUBS;
        while (last == c || last == o || last == p) ++last;
        // The search above ends within the four suits, because the opened suit, partner's suit and
        // the one bid now are three different ones. The second meaning describes a bid made to
        // reach 3NT, with the remaining suit as the problem.
        CMeaning m2;
        AtLeast(m.m_TP, 15);
        Shows(m, call);
        AtLeast(m.m_length[c], 4);
        AtLeast(m2.m_TP, 15);
        Shows(m2, call);
        // Above 3NT the notrump contract is gone, so there the suit needs four cards in this
        // alternative too.
        AtLeast(m2.m_length[c], call > THREE_NOTRUMPS ? 4 : 3);
        m2.m_stoppers[c].m_min = STOPPER_FULL;
        m2.m_stoppers[last].m_max = STOPPER_HALF;
        info = Only(call, m);
        info |= m2;
        info.m_gameForcing = true;
        return true;
    }
    info = Only(call, m);
    return true;
}

// Reads the calls over a single major raise by the tries on the card: long suit, short suit, both,
// or just preemptive reraises. Where none of these gives the call a meaning it returns false, and
// the general table for raises explains it.
bool COpenRbdInterpSituation::mAfterSingleRaise(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    CBiddingConventionCard::tValues const& card = s.m_ourCard;
    CBiddingConventionCard const& cc = s.m_ourProfile.m_conventionCard;
    const int opening = s.m_callBack4, response = s.m_callBack2, rho = s.m_callBack1;
    const int o = StrainOf(opening), c = StrainOf(call), lowest = s.m_lowestBid;
    const bool afterDouble = s.m_callBack3 == DBL && card[ARTIFICIAL_MINORS_AFTER_DOUBLE] == IS_ON;
    const bool longTries = cc.mLongSuitGameTries(), shortTries = cc.mShortSuitGameTries();
    const bool preemptive = card[PREEMPTIVE_RERAISES] == IS_ON;
    // With artificial minors in use after a double, the simple raise is weaker, so a try takes two
    // points more: 19 to 20 in place of 17 to 18.
    const int tryLow = afterDouble ? 19 : 17, tryHigh = afterDouble ? 20 : 18;
    CMeaning m;
    auto tryRange = [&] {
        m.m_strainShown[o] = true;
        Between(m.m_TP, tryLow, tryHigh);
    };
    auto set = [&](int type, int convention, bool alert) {
        info = Only(call, m, type);
        info.m_convention = convention;
        info.m_alert = alert;
        return true;
    };
    if (call == Bid(4, o)) {
        AtLeast(m.m_TP, 19);
        m.m_strainShown[o] = true;
        info = Only(call, m, TYPE_RAISE);
        return true;
    }
    // One level above the cheapest bid and below game is the splinter: over 1H and 2H the cheapest
    // bids are 2S and 3C, so 3S and 4C qualify. This has to come before the tries, which would
    // read the same bids as long or short suits.
    if (card[DELAYED_SPLINTERS] == IS_ON && mIsBid(call) && c != o && c != NOTRUMP &&
        call == s.m_cheapestBid[c] + 16 && call < Bid(4, o)) {
        AtMost(m.m_length[c], 1);
        AtLeast(m.m_TP, 20);
        set(TYPE_SPLINTER_AFTER_RAISE, kSplinterBid, true);
        info.m_gameForcing = true;
        return true;
    }
    // When the opponents have taken room away, the cheapest bid becomes a general try and says
    // nothing about the suit named. After 1S, 2S and an overcall of 3C that is 3D.
    if ((rho == REDOUBLE || mIsBid(rho)) && mIsBid(call) && call == lowest && c != o && (longTries || shortTries)) {
        tryRange();
        return set(TYPE_TRIAL_BID, kTrialBid, true);
    }
    if (call == TWO_NOTRUMPS) {
        if (longTries && shortTries) {
            tryRange();
            // With both kinds of try, 2S over 2H is the short-suit try, so a long spade suit has
            // no bid of its own and is shown by 2NT. Over spades 2NT is free and is the short-suit
            // try, with the short suit left open.
            if (o == HEARTS) {
                for (int suit = CLUBS; suit <= SPADES; ++suit)
                    if (suit != HEARTS) AtLeast(m.m_length[suit], 2);
                AtLeast(m.m_length[SPADES], 3);
                return set(TYPE_LONG_SUIT_GAME_TRY, kHelpSuitGameTry, true);
            }
            return set(TYPE_SHORT_SUIT_GAME_TRY, kShortSuitGameTry, true);
        }
        if (preemptive) {
            m.m_strainShown[o] = true;
            // A suit that could have been bid as a try below three of the major has at most three
            // cards, so 2NT is the try without a suit.
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (s.m_cheapestBid[suit] != 0 && s.m_cheapestBid[suit] < Bid(3, o)) AtMost(m.m_length[suit], 3);
            AtLeast(m.m_TP, afterDouble ? 18 : 17);
            return set(TYPE_TRIAL_BID, kTrialBid, false);
        }
        return false;
    }
    if (mIsBid(call) && c != o && c != NOTRUMP && (preemptive || longTries || shortTries)) {
        // The exception for 2S must be taken before the long-suit tries, which would otherwise
        // claim it.
        if (longTries && shortTries && response == TWO_HEARTS && call == TWO_SPADES) {
            tryRange();
            return set(TYPE_SHORT_SUIT_GAME_TRY, kShortSuitGameTry, true);
        }
        if (longTries) {
            tryRange();
            // Holding both tries, the opener would use the other route with a short suit, so a
            // long-suit try denies a singleton anywhere outside the trumps.
            if (shortTries)
                for (int suit = CLUBS; suit <= SPADES; ++suit)
                    if (suit != o) AtLeast(m.m_length[suit], 2);
            AtLeast(m.m_length[c], 3);
            return set(TYPE_LONG_SUIT_GAME_TRY, kHelpSuitGameTry, true);
        }
        if (shortTries) {
            tryRange();
            AtMost(m.m_length[c], 1);
            return set(TYPE_SHORT_SUIT_GAME_TRY, kShortSuitGameTry, true);
        }
        // With neither kind of try, a new suit still shows game interest, but the strength is
        // fixed just when 2NT is no longer open, since otherwise 2NT is the try with a stated
        // range.
        if (s.m_cheapestBid[NOTRUMP] == 0 || s.m_cheapestBid[NOTRUMP] > TWO_NOTRUMPS) {
            m.m_strainShown[o] = true;
            AtLeast(m.m_TP, afterDouble ? 19 : 17);
        }
        return set(TYPE_TRIAL_BID, kTrialBid, false);
    }
    // Without preemptive reraises, three of the major and a pass have their usual sense and are
    // left to the table for raises.
    if (!preemptive) return false;
    // One point below the weakest try, 17 or 19, so no strength falls between the two.
    const int weakLimit = afterDouble ? 18 : 16;
    if (rho == PASS || rho == DBL) {
        if (call == Bid(3, o)) {
            m.m_strainShown[o] = true;
            // In a quiet auction the weak hands are split by trump length alone: six cards go on
            // to three of the major, five or fewer pass.
            AtLeast(m.m_length[o], 6);
            AtMost(m.m_TP, weakLimit);
            return set(TYPE_PREEMPTIVE_RERAISE, kPreemptiveReraise, false);
        }
        if (call == PASS) {
            AtMost(m.m_length[o], 5);
            AtMost(m.m_TP, weakLimit);
            info = Only(call, m);
            return true;
        }
        return false;
    }
    if (call == Bid(3, o)) {
        m.m_strainShown[o] = true;
        // If there was still a bid below three of the major, the opener could have made a try, so
        // the direct bid is limited to 16 TP. Where it is the cheapest bid left, its strength
        // stays open.
        if (lowest < Bid(3, o)) AtMost(m.m_TP, 16);
        return set(TYPE_PREEMPTIVE_RERAISE, kPreemptiveReraise, false);
    }
    if (call == PASS) {
        // The same idea for the pass: it denies the sixth trump and extra strength just while
        // three of the major was still within reach.
        if (lowest <= Bid(3, o)) {
            AtMost(m.m_length[o], 5);
            AtMost(m.m_TP, 16);
        }
        info = Only(call, m);
        return true;
    }
    return false;
}

// Partner is known to be weak with a long suit, so the opener's calls are judged first by the fit
// for that suit: support goes to a raise or to notrump, while bids in other suits deny even a
// doubleton.
CCallInfo COpenRbdInterpSituation::mAfterWeakJumpShift(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int response = s.m_callBack2, o = StrainOf(s.m_callBack4), p = StrainOf(response), c = StrainOf(call);
    CMeaning m;
    // Both strains are used as indexes into the suit lengths below, so a notrump strain ends here
    // with an empty meaning.
    if (p > SPADES || o > SPADES) return Only(call, m);
    if (call == PASS) {
        // With three cards the opener could have raised at the three level, so a pass denies them,
        // provided the response and the next call left room for it.
        if (response <= TWO_NOTRUMPS && s.m_callBack1 <= Bid(3, p)) AtMost(m.m_length[p], 2);
    } else if (call == TWO_NOTRUMPS) {
        AtLeast(m.m_length[p], 2);
        Between(m.m_TP, 18, 19);
    } else if (c == p) {
        Shows(m, call);
        // The raise to three has no strength attached; it lengthens partner's preempt on three
        // cards.
        if (LevelOf(call) == 3) {
            AtLeast(m.m_length[p], 3);
        } else {
            // Game on a doubleton from 20 TP, or on three cards from 18.
            CMeaning threeCards = m;
            AtLeast(threeCards.m_length[p], 3);
            AtLeast(threeCards.m_TP, 18);
            AtLeast(m.m_length[p], 2);
            AtLeast(m.m_TP, 20);
            CCallInfo info = Only(call, m);
            info |= threeCards;
            return info;
        }
    } else if (call == THREE_NOTRUMPS) {
        AtLeast(m.m_TP, 17);
        AtLeast(m.m_length[p], 2);
        // Partner's suit has to bring the tricks, so it needs two cards with a king or better. The
        // unbid and the opponents' suits must be stopped fully, with at least two cards.
        AtLeast(m.m_suitHCP[p], 3);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_unbid[suit] || s.m_opponentSuits[suit]) {
                m.m_stoppers[suit].m_min = std::max(m.m_stoppers[suit].m_min, STOPPER_FULL);
                AtLeast(m.m_length[suit], 2);
            }
        Shows(m, call);
    } else if (!mIsBid(call) || c == NOTRUMP) {
        // Nothing more.
    } else if (c == o) {
        // Passing over partner's suit takes a singleton or void there and a six-card suit with
        // three honors. Beyond the three level the opener needs 17 TP as well.
        AtMost(m.m_length[p], 1);
        Shows(m, call);
        AtLeast(m.m_length[o], 6);
        AtLeast(m.m_suitHCP[o], 5);
        AtLeast(m.m_suitHonors[o], 3);
        if (LevelOf(call) > 3) AtLeast(m.m_TP, 17);
    } else {
        AtMost(m.m_length[p], 1);
        Shows(m, call);
        AtLeast(m.m_TP, 17);
        AtLeast(m.m_length[c], 5);
        // A third suit is the most demanding choice: five cards in it beside six in an opened
        // major or five in an opened minor.
        AtLeast(m.m_length[o], IsMajor(o) ? 6 : 5);
    }
    return Only(call, m);
}

// ---- Benjamin twos, the Multi, inverted raises ---------------------------------------------

CCallInfo COpenRbdInterpSituation::mAfterBenjamin(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int response = s.m_callBack2, p = StrainOf(response), c = StrainOf(call);
    auto cheapest = [&](int strain) { return s.m_cheapestBid[strain]; };
    CMeaning m;
    if (s.m_ourCard[BIDDING_SYSTEM] == LA_MAJEURE) {
        // In La Majeure the 2D opening of this style is answered and continued like that system's
        // own strong 2C, so both share one table.
        if (s.m_callBack4 == TWO_DIAMONDS) return mAfterLaMajeureTwoClubs(call);
        if (!mIsBid(call)) return Only(call, m);
        Shows(m, call);
        if (response != TWO_DIAMONDS && mIsBid(response) && p != NOTRUMP && call == cheapest(p)) {
            AtLeast(m.m_length[c], 3);
            return Only(call, m, TYPE_RAISE);
        }
        if (c == NOTRUMP) {
            SuitLengths(m, 0, 5);
            return Only(call, m, TYPE_NOTRUMP);
        }
        AtLeast(m.m_length[c], 5);
        return Only(call, m, TYPE_NEW_SUIT);
    }
    if (!mIsBid(call)) return Only(call, m);
    Shows(m, call);
    // Three cards make a raise just when partner's bid promised five; a shorter or artificial
    // response leaves the call to the steps below.
    if (IsSuitBid(response) && call == cheapest(p) && s.m_partnerLength[p].m_min >= 5) {
        AtLeast(m.m_length[p], 3);
        return Only(call, m, TYPE_RAISE);
    }
    // A suit bid at its cheapest level is natural with five cards. Jumps do not match and end
    // without more than their strain.
    if (c <= SPADES && call == cheapest(c)) {
        AtLeast(m.m_length[c], 5);
        return Only(call, m, TYPE_NEW_SUIT);
    }
    if (call == SIX_NOTRUMPS || call == TWO_NOTRUMPS) return StrongNotrump(s, call, m, 0, 4);
    if (call == THREE_NOTRUMPS || call == cheapest(NOTRUMP)) {
        SuitLengths(m, 0, 4);
        // 3NT as a jump shows 25 HCP. Under Kokish the hands below 28 have another route, so the
        // floor goes up to 28. Where 3NT is itself the cheapest notrump no floor is set.
        if (call != cheapest(NOTRUMP)) AtLeast(m.m_HCP, s.m_ourCard[KOKISH] == IS_ON ? 28 : 25);
        return Only(call, m, TYPE_NOTRUMP);
    }
    return Only(call, m);
}

// Splits the possible hands of the opening, weak with a major, strong with a minor, or
// three-suited, by partner's response and the opener's answer. Each lambda writes into the shared
// m, which works because one of them at most runs for a call.
CCallInfo COpenRbdInterpSituation::mAfterMulti(int const& call, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    const bool roman = s.m_ourCard[ARTIFICIAL_TWO_LEVEL_OPENINGS] == MULTI_ROMAN;
    const int response = s.m_callBack2;
    CMeaning m;
    auto fourFourFourOne = [&](int singleton) {
        // Both ends get the same value, which fixes the shape completely: one card in the
        // singleton suit and four in each other.
        for (int suit = CLUBS; suit <= SPADES; ++suit) Between(m.m_length[suit], suit == singleton ? 1 : 4,
                                                               suit == singleton ? 1 : 4);
        Between(m.m_HCP, 17, 24);
        CCallInfo info = Only(call, m, TYPE_ROMAN_4441);
        info.m_convention = kRomanSingleton;
        info.m_alert = true;
        return info;
    };
    auto strong = [&](int minor, bool gameForcing) {
        // The field counts half playing tricks, so 16 stands for eight tricks.
        AtLeast(m.m_PTX2, 16);
        AtLeast(m.m_TP, 21);
        m.m_strainShown[minor] = true;
        AtLeast(m.m_length[minor], 5);
        CCallInfo info = Only(call, m, TYPE_NEW_SUIT);
        info.m_convention = kStrongOneSuiter;
        info.m_gameForcing = gameForcing;
        return info;
    };
    auto weak = [&](int major, int type, int convention) {
        m.m_strainShown[major] = true;
        // The same limits serve whether the major is passed, bid or shown by the suit below it;
        // just the type and the text differ.
        AtLeast(m.m_length[major], 6);
        AtMost(m.m_HCP, 11);
        AtMost(m.m_TP, 13);
        CCallInfo info = Only(call, m, type);
        info.m_convention = convention;
        return info;
    };
    auto graded = [&](int major, int hcpLow, int hcpHigh, int tpLow, int tpHigh, int convention) {
        m.m_strainShown[major] = true;
        AtLeast(m.m_length[major], 6);
        Between(m.m_HCP, hcpLow, hcpHigh);
        Between(m.m_TP, tpLow, tpHigh);
        CCallInfo info = Only(call, m, TYPE_NEW_SUIT);
        info.m_convention = convention;
        return info;
    };
    switch (response) {
    // Partner's 2H is to be passed or corrected: pass shows hearts, 2S spades. The three-suited
    // hands bid the strain just below their singleton, 2NT for clubs, 3C for diamonds, and so on.
    // In the non-Roman versions 3C and 3D are the strong minors instead.
    case TWO_HEARTS:
        if (call == PASS) return weak(HEARTS, TYPE_PREFERENCE, kPreference);
        if (call == TWO_SPADES) return weak(SPADES, TYPE_RAISE, CCallInfo::kNaturalConvention);
        if (call == TWO_NOTRUMPS) return fourFourFourOne(CLUBS);
        if (call == THREE_CLUBS) return roman ? fourFourFourOne(DIAMONDS) : strong(CLUBS, true);
        if (call == THREE_DIAMONDS) return roman ? fourFourFourOne(HEARTS) : strong(DIAMONDS, true);
        if (call == THREE_HEARTS) return fourFourFourOne(SPADES);
        break;
    // Over 2S the opener with hearts has to go on to 3H. The three-suiters then begin at 3NT,
    // which keeps 3C and 3D free for the strong minors in each version.
    case TWO_SPADES:
        if (call == PASS) return weak(SPADES, TYPE_PREFERENCE, kPreference);
        if (call == THREE_CLUBS) return strong(CLUBS, true);
        if (call == THREE_DIAMONDS) return strong(DIAMONDS, true);
        if (call == THREE_HEARTS) return weak(HEARTS, TYPE_RAISE, CCallInfo::kNaturalConvention);
        if (call == THREE_NOTRUMPS) return fourFourFourOne(CLUBS);
        if (call == FOUR_CLUBS) return fourFourFourOne(DIAMONDS);
        if (call == FOUR_DIAMONDS) return fourFourFourOne(HEARTS);
        if (call == FOUR_HEARTS) return fourFourFourOne(SPADES);
        break;
    // 2NT asks for suit and strength. The minors show the better weak hands, 3C hearts and 3D
    // spades with 8 to 11 HCP; the majors show their own suit with 0 to 7.
    case TWO_NOTRUMPS:
        if (call == THREE_CLUBS) return graded(HEARTS, 8, 11, 10, 13, kMediumStrength);
        if (call == THREE_DIAMONDS) return graded(SPADES, 8, 11, 10, 13, kMediumStrength);
        if (call == THREE_HEARTS) return graded(HEARTS, 0, 7, 0, 9, kWeak);
        if (call == THREE_SPADES) return graded(SPADES, 0, 7, 0, 9, kWeak);
        if (call == THREE_NOTRUMPS) return fourFourFourOne(CLUBS);
        if (call == FOUR_CLUBS) return roman ? fourFourFourOne(DIAMONDS) : strong(CLUBS, true);
        if (call == FOUR_DIAMONDS) return roman ? fourFourFourOne(HEARTS) : strong(DIAMONDS, true);
        if (call == FOUR_HEARTS) return fourFourFourOne(SPADES);
        break;
    // After 4C the opener bids the suit below his major, 4D for hearts and 4H for spades, so that
    // partner becomes declarer.
    case FOUR_CLUBS:
        if (call == FOUR_DIAMONDS || call == FOUR_HEARTS) {
            CCallInfo info = weak(call == FOUR_DIAMONDS ? HEARTS : SPADES, TYPE_MULTI_TRANSFER, kMultiTransfer);
            info.m_alert = true;
            return info;
        }
        if (call == FIVE_CLUBS) {
            if (roman) return fourFourFourOne(DIAMONDS);
            CCallInfo info = strong(CLUBS, false);
            info.m_alert = true;
            return info;
        }
        if (call == FIVE_DIAMONDS) return roman ? fourFourFourOne(HEARTS) : strong(DIAMONDS, false);
        if (call == FIVE_HEARTS) return fourFourFourOne(SPADES);
        break;
    // After 4D the opener names the major himself, so the same 4H that showed spades over 4C shows
    // hearts here.
    case FOUR_DIAMONDS:
        if (call == FOUR_HEARTS) return weak(HEARTS, TYPE_NEW_SUIT, CCallInfo::kNaturalConvention);
        if (call == FOUR_SPADES) return weak(SPADES, TYPE_NEW_SUIT, CCallInfo::kNaturalConvention);
        if (call == FIVE_CLUBS) return roman ? fourFourFourOne(DIAMONDS) : strong(CLUBS, false);
        if (call == FIVE_DIAMONDS) return roman ? fourFourFourOne(HEARTS) : strong(DIAMONDS, false);
        if (call == FIVE_HEARTS) return fourFourFourOne(SPADES);
        break;
    default:
        break;
    }
    // Combinations of response and answer not listed above leave the switch and are explained by
    // the general constructive chart.
    return mConstr1Explanation(call, marks);
}

// Four blocks, each of which returns by itself: the strong single raise and then the weak jump
// raise, both first with the right-hand opponent in the auction and then without. The same call
// can mean opposite things in two blocks.
CCallInfo COpenRbdInterpSituation::mAfterInvertedRaise(int const& call) const
{
    CInterpSituation const& s = m_situation;
    CBiddingConventionCard const& cc = s.m_ourProfile.m_conventionCard;
    const int opening = s.m_callBack4, response = s.m_callBack2, rho = s.m_callBack1;
    const int o = StrainOf(opening), c = StrainOf(call);
    // What the opening has promised so far is the yardstick: one point more still counts as a
    // minimum, two points more as extra strength. From 13 TP that means up to 14 against 15 and
    // above.
    const int ownMin = s.m_ownTP.m_min;
    const bool weakTwos = s.m_ourCard[TWO_LEVEL_OPENINGS] == WEAK_TWOS;
    auto cheapest = [&](int strain) { return s.m_cheapestBid[strain]; };
    CMeaning m;
    auto notrumpGame = [&](int floor) {
        Shows(m, call);
        SuitLengths(m, 2, 5);
        const int upper = cc.mUpper1NTLimit();
        // Takes the higher of the given floor and the point above the 1NT opening. With a floor of
        // 16 and 1NT up to 17 it starts at 18; with 1NT up to 14 it stays at 16.
        Between(m.m_HCP, upper > floor - 1 ? upper + 1 : floor, weakTwos ? 20 : 21);
        return Only(call, m, TYPE_NOTRUMP);
    };
    auto penalty = [&](int k) {
        // The higher the opponents have bid, the less is needed to double: with 26 it takes 18 TP
        // against a two-level bid and 14 against three. Against notrump no floor is set.
        if (StrainOf(rho) != NOTRUMP) AtLeast(m.m_TP, k - 4 * LevelOf(rho));
        CCallInfo info = Only(call, m, TYPE_PENALTY_DOUBLE);
        info.m_convention = kForPenalty;
        return info;
    };
    if (response == opening + 16 && rho != PASS) {
        // In competition the opener could pass a minimum, so going to three of the minor shows
        // extra strength. In the quiet auction further down the same bid shows the minimum.
        if (call == Bid(3, o)) {
            Shows(m, call);
            AtLeast(m.m_length[o], 4);
            AtLeast(m.m_TP, ownMin + 2);
            return Only(call, m, TYPE_REBID);
        }
        if (call == PASS) {
            // A pass over a call up to 2S denies the extras, since there was still room to show
            // them; over a higher bid it says nothing.
            if (rho <= TWO_SPADES) AtMost(m.m_TP, ownMin + 1);
            return Only(call, m);
        }
        if (call == DBL) return penalty(26);
        if (call == REDOUBLE) {
            Between(m.m_TP, 14, 17);
            AtMost(m.m_HCP, 15);
            AtMost(m.m_length[o], 3);
            CCallInfo info = Only(call, m, TYPE_REDOUBLE);
            info.m_convention = kStrong;
            return info;
        }
        if (call == TWO_NOTRUMPS) {
            Shows(m, call);
            AtMost(m.m_length[o], 3);
            return Only(call, m);
        }
        if (call == THREE_NOTRUMPS) return notrumpGame(16);
        if (c == NOTRUMP) return Only(call, m);
        Shows(m, call);
        if (call == Bid(6, o)) {
            AtLeast(m.m_length[o], 4);
            AtLeast(m.m_TP, 22);
            return Only(call, m, TYPE_REBID);
        }
        if (call == Bid(5, o)) {
            AtLeast(m.m_length[o], 4);
            // Game in the minor needs 16 TP when it is the cheapest bid in the suit, and 18 when
            // the opener jumps past lower ones.
            AtLeast(m.m_TP, call == cheapest(o) ? 16 : 18);
            return Only(call, m, TYPE_REBID);
        }
        // This must come before the general test for a cheapest new suit, which would let a suit
        // at this height pass with 16 TP; here 18 are needed.
        if (call >= FOUR_CLUBS && call <= FIVE_CLUBS && c != o) {
            AtLeast(m.m_length[o], 4);
            AtLeast(m.m_length[c], 4);
            AtLeast(m.m_TP, 18);
            return Only(call, m, TYPE_NEW_SUIT);
        }
        if (call == Bid(4, o)) {
            AtLeast(m.m_length[o], 4);
            AtLeast(m.m_TP, 16);
            return Only(call, m, TYPE_REBID);
        }
        if (call == cheapest(c)) {
            AtLeast(m.m_length[o], 4);
            AtLeast(m.m_length[c], 4);
            AtLeast(m.m_TP, 16);
            return Only(call, m, TYPE_NEW_SUIT);
        }
        AtLeast(m.m_TP, ownMin + 2);
        return Only(call, m);
    }
    if (response == opening + 16) {
        if (call == Bid(3, o)) {
            Shows(m, call);
            AtLeast(m.m_length[o], 4);
            // Without interference partner's strong raise keeps the auction going, so three of the
            // minor is the way to show a minimum with four cards.
            AtMost(m.m_TP, ownMin + 1);
            return Only(call, m, TYPE_REBID);
        }
        if (call == TWO_NOTRUMPS) {
            AtMost(m.m_HCP, 15);
            Shows(m, call);
            return Only(call, m);
        }
        if (call == THREE_NOTRUMPS) return notrumpGame(16);
        if (call == PASS) {
            if (s.m_numCalls < 6 || s.m_callBack6 != PASS)
                AtLeast(m.m_TP, ownMin + 2);
            else
                AtMost(m.m_TP, ownMin);
            return Only(call, m);
        }
        AtLeast(m.m_TP, ownMin + 2);
        if (mIsBid(call) && call == cheapest(c) && c != NOTRUMP) {
            Shows(m, call);
            AtLeast(m.m_length[o], 4);
            AtLeast(m.m_length[c], 4);
            return Only(call, m, TYPE_NEW_SUIT);
        }
        Shows(m, call);
        return Only(call, m);
    }
    if (rho != PASS) {
        if (call == REDOUBLE) {
            Between(m.m_TP, 16, 19);
            AtMost(m.m_HCP, 17);
            CCallInfo info = Only(call, m, TYPE_REDOUBLE);
            info.m_convention = kStrong;
            return info;
        }
        if (call == DBL) return penalty(30);
        if (call == THREE_NOTRUMPS) return notrumpGame(18);
        if (call == PASS) {
            AtMost(m.m_TP, 19);
            return Only(call, m);
        }
        Shows(m, call);
        // After the weak raise, the higher bids in the minor push the preempt on. The length and
        // the ceiling of 19 TP are stated just over a double, since over a real bid the opener may
        // hold a wider choice of hands.
        if (call == Bid(5, o)) {
            if (rho == DBL) {
                AtLeast(m.m_length[o], 6);
                AtMost(m.m_TP, 19);
            }
            CCallInfo info = Only(call, m, TYPE_REBID);
            info.m_convention = kPreemptiveReraise;
            return info;
        }
        if (call == Bid(4, o)) {
            AtLeast(m.m_length[o], 5);
            AtMost(m.m_TP, 19);
            CCallInfo info = Only(call, m, TYPE_REBID);
            info.m_convention = kPreemptiveReraise;
            return info;
        }
        if (call > Bid(3, o) && call < Bid(4, o) && c != o && c != NOTRUMP) {
            AtLeast(m.m_length[o], 4);
            AtLeast(m.m_length[c], 4);
            AtLeast(m.m_TP, 20);
            return Only(call, m, TYPE_NEW_SUIT);
        }
        AtLeast(m.m_TP, 20);
        return Only(call, m);
    }
    if (call == THREE_NOTRUMPS) return notrumpGame(18);
    if (call == PASS) {
        // A fifth card would carry on to four of the minor and a sixth to five, as the bids below
        // show, so the pass has four at most.
        AtMost(m.m_length[o], 4);
        return Only(call, m);
    }
    Shows(m, call);
    if (mIsBid(call) && c != o && c != NOTRUMP && call == cheapest(c)) {
        AtLeast(m.m_length[c], 4);
        AtLeast(m.m_TP, 20);
        return Only(call, m, TYPE_NEW_SUIT);
    }
    if (call == Bid(5, o) || call == Bid(4, o)) {
        // Raising the preempt goes by length, with one more trump for each level, and is limited
        // to 19 TP. Hands from 20 use a new suit or one of the remaining calls.
        AtLeast(m.m_length[o], call == Bid(5, o) ? 6 : 5);
        AtMost(m.m_TP, 19);
        return Only(call, m, TYPE_REBID);
    }
    AtLeast(m.m_TP, 20);
    return Only(call, m);
}

// ---- Competition ---------------------------------------------------------------------------

bool COpenRbdInterpSituation::mInCompetition(int const& call, CCallInfo& info, CTestMarks& marks) const
{
    // Entered when at least one opponent has acted. It either names the module that explains the
    // call or returns false, and then the opening goes on to its usual table as if the auction
    // were quiet.
    CInterpSituation const& s = m_situation;
    const int opening = s.m_callBack4, response = s.m_callBack2, rho = s.m_callBack1;
    // Passing partner's penalty double or redouble agrees with it and reveals nothing about the
    // hand, so the meaning is empty.
    if (call == PASS && rho == PASS && (s.m_typeBack2 == TYPE_PENALTY_DOUBLE || response == REDOUBLE)) {
        info = Only(call, CMeaning());
        return true;
    }
    // With partner silent the opener is acting alone, which is the subject of the solo chart. A 2C
    // opening is excepted and goes on to the tests below.
    if (response == PASS && opening != TWO_CLUBS) {
        info = mSoloExplanation(call, marks);
        return true;
    }
    // The entry two before the end of the call list is partner's last call. If it was a negative
    // double, or a forcing call made over interference, the opener has to answer, and the forced
    // chart explains how.
    if (rho == PASS && (s.m_typeBack2 == TYPE_NEGATIVE_DOUBLE ||
                        (s.m_callInfos[s.m_numCalls - 2].m_forcing && mPartnerDisturbed()))) {
        info = Narrowed(mForcedExplanation(call, marks), call, CMeaning());
        return true;
    }
    // The overcall lies between the response and two of partner's major, so a raise was still
    // possible. Double shows exactly three cards and 17 TP in its place.
    if (s.m_ourCard[BIDDING_SYSTEM] == LA_MAJEURE && (response == ONE_HEART || response == ONE_SPADE) &&
        mIsBid(rho) && rho > response && rho < response + 16 && call == DBL) {
        CMeaning m;
        Between(m.m_length[response % 16], 3, 3);
        AtLeast(m.m_TP, 17);
        info = Only(call, m);
        return true;
    }
    // The right-hand opponent made no bid and partner was not disturbed, so the response keeps its
    // normal meaning and the ordinary steps apply.
    if (rho <= REDOUBLE && !mPartnerDisturbed()) return false;
    info = mConstr1Explanation(call, marks);
    return true;
}

// ---- Notrump and two-level openings ---------------------------------------------------------

CCallInfo COpenRbdInterpSituation::mAfterNotrumpOpening(int const& call, CTestMarks& marks) const
{
    // Handles a 3NT opening first, since its meaning depends on the system, and after it the
    // natural 1NT and 2NT openings together.
    CInterpSituation const& s = m_situation;
    const int opening = s.m_callBack4, response = s.m_callBack2, p = StrainOf(response);
    const int lower = s.m_ourProfile.m_conventionCard.mLower1NTLimit();
    CMeaning m;
    auto notrump = [&](int minimum) {
        Shows(m, call);
        AtLeast(m.m_HCP, minimum);
        return Only(call, m, TYPE_NOTRUMP);
    };
    if (opening == THREE_NOTRUMPS) {
        const eBiddingConventionCardValue system = s.m_ourCard[BIDDING_SYSTEM];
        // In these systems 3NT is a long minor. Partner's 4C asks which one: a pass shows clubs,
        // 4D diamonds, seven cards each. If an opponent bids over 4C, or the response is another
        // one, just the strain is recorded.
        if (system == ACOL || system == LA_MAJEURE) {
            if (response != FOUR_CLUBS || mIsBid(s.m_callBack1)) {
                Shows(m, call);
                return Only(call, m);
            }
            if (call == PASS || call == FOUR_DIAMONDS) {
                const int suit = call == PASS ? CLUBS : DIAMONDS;
                m.m_strainShown[suit] = true;
                AtLeast(m.m_length[suit], 7);
                CCallInfo info = Only(call, m, TYPE_PREFERENCE);
                if (call == PASS) info.m_convention = kShowingClubs;
                return info;
            }
        }
        if (response >= FOUR_CLUBS && response <= FOUR_SPADES && call != PASS) {
            AtLeast(m.m_length[p], 2);
            // The trump length counts towards the total of 34. Opposite 10 TP promised and with at
            // most three cards in partner's suit, the opener needs 21.
            AtLeast(m.m_TP, 34 - s.m_partnerTP.m_min - s.m_ownLength[p].m_max);
            return Narrowed(mSlamExplanation(call, marks), call, m);
        }
        if ((response == FOUR_NOTRUMPS && call == SIX_NOTRUMPS) || (response == FIVE_NOTRUMPS && call == SEVEN_NOTRUMPS))
            return notrump(27);
        Shows(m, call);
        return Only(call, m);
    }
    // The raise of a notrump invitation to slam needs one point above the floor of the 1NT
    // opening, 16 on a 15 to 17 card, or 23 after 2NT.
    const int slamMinimum = opening == ONE_NOTRUMP ? lower + 1 : 23;
    if (opening == ONE_NOTRUMP && response == TWO_NOTRUMPS) {
        // Accepting and declining meet in the middle: on a 15 to 17 card 3NT starts at 16, and a
        // pass may also have 16.
        if (call == THREE_NOTRUMPS) return notrump(lower + 1);
        if (call == PASS) AtMost(m.m_HCP, lower + 1);
        return Only(call, m);
    }
    if ((response == FOUR_NOTRUMPS && call == SIX_NOTRUMPS) || (response == FIVE_NOTRUMPS && call == SEVEN_NOTRUMPS))
        return notrump(slamMinimum);
    if (response == THREE_DIAMONDS || response == THREE_HEARTS || response == THREE_SPADES) {
        if (call == THREE_NOTRUMPS) {
            Shows(m, call);
            // The choice after a three-level suit goes by the fit alone: notrump with a doubleton
            // at most, the raise with three cards.
            AtMost(m.m_length[p], 2);
            return Only(call, m, TYPE_NOTRUMP);
        }
        if (call == response + 16) {
            Shows(m, call);
            AtLeast(m.m_length[p], 3);
            return Only(call, m, TYPE_RAISE);
        }
        return Only(call, m);
    }
    Shows(m, call);
    return Only(call, m);
}

// Serves the La Majeure 2C opening and also that system's 2D when Benjamin twos are played. The
// cheapest bids are tested first, so that the game bids further down are known to be jumps.
CCallInfo COpenRbdInterpSituation::mAfterLaMajeureTwoClubs(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int c = StrainOf(call);
    CMeaning m;
    if (!mIsBid(call)) return Only(call, m);
    Shows(m, call);
    const int partnerAces = s.m_meanings[s.m_partner].m_aces.m_max;
    auto aces = [&] {
        // The jumps to game limit the aces of both hands together to two. If partner can have one
        // at most, the opener has at most one; if partner may still hold more than two, no limit
        // is set, as it would go below zero.
        if (partnerAces <= 2) AtMost(m.m_aces, 2 - partnerAces);
    };
    if (c == NOTRUMP && call == s.m_cheapestBid[NOTRUMP]) {
        SuitLengths(m, 1, 4);
        return Only(call, m, TYPE_NOTRUMP);
    }
    if (c <= SPADES && call == s.m_cheapestBid[c]) {
        AtLeast(m.m_length[c], 5);
        return Only(call, m, TYPE_NEW_SUIT);
    }
    if (call == FOUR_HEARTS || call == FOUR_SPADES) {
        // Four of the major, when lower bids in it were open, is a hand with a seven-card suit
        // that wants to play there.
        AtLeast(m.m_length[c], 7);
        aces();
        return Only(call, m, TYPE_NEW_SUIT);
    }
    if (call == THREE_NOTRUMPS) {
        aces();
        SuitLengths(m, 1, 13);
        // With seven cards the opener would have jumped to four of the major, so 3NT has at most
        // six in each.
        AtMost(m.m_length[HEARTS], 6);
        AtMost(m.m_length[SPADES], 6);
        return Only(call, m, TYPE_NOTRUMP);
    }
    return Only(call, m);
}

// Distinguishes three situations: the Forum D scheme, certain types of response with their own
// notrump ranges, and the general case, where a fit for partner's suit is looked for before the
// opener's own suits.
CCallInfo COpenRbdInterpSituation::mAfterStrongTwoClubs(int const& call) const
{
    CInterpSituation const& s = m_situation;
    CBiddingConventionCard const& cc = s.m_ourProfile.m_conventionCard;
    const int response = s.m_callBack2, c = StrainOf(call), type = s.m_typeBack2;
    auto cheapest = [&](int strain) { return s.m_cheapestBid[strain]; };
    CMeaning m;
    auto balancedLengths = [&](int majorMax) {
        Between(m.m_length[CLUBS], 2, 5);
        Between(m.m_length[DIAMONDS], 2, 5);
        Between(m.m_length[HEARTS], 2, majorMax);
        Between(m.m_length[SPADES], 2, majorMax);
    };
    if (!mIsBid(call)) return Only(call, m);
    Shows(m, call);
    if (s.m_ourCard[BIDDING_SYSTEM] == FORUM_D) {
        CCallInfo info;
        if (c == NOTRUMP) {
            // Notrump shows two points beyond the opening's promise, in contrast to the direct
            // game bids below, which show at most one more and a six-card suit.
            AtLeast(m.m_TP, s.m_ownTP.m_min + 2);
            balancedLengths(4);
            info = Only(call, m, TYPE_NOTRUMP);
            // Just the cheapest notrump bid keeps partner in; a jump in notrump may be passed.
            info.m_forcing = call == cheapest(NOTRUMP);
        } else if (call > FOUR_DIAMONDS) {
            AtLeast(m.m_length[c], 6);
            AtMost(m.m_TP, s.m_ownTP.m_min + 1);
            info = Only(call, m);
        } else {
            AtLeast(m.m_length[c], 5);
            info = Only(call, m);
            info.m_forcing = true;
        }
        return info;
    }
    if (type == 120 || type == 155 || type == 156) {
        if (call == cheapest(NOTRUMP)) {
            // Balanced hands are divided between the cheapest notrump, up to 24 HCP, and 3NT with
            // 25 to 27. Neither has a five-card major.
            AtMost(m.m_HCP, 24);
            AtMost(m.m_TP, 25);
            balancedLengths(4);
            return Only(call, m, TYPE_NOTRUMP);
        }
        if (call == THREE_NOTRUMPS) {
            Between(m.m_HCP, 25, 27);
            AtMost(m.m_TP, 28);
            balancedLengths(4);
            return Only(call, m, TYPE_NOTRUMP);
        }
        CCallInfo info;
        // A jump in a suit up to 4D fixes the trumps on its own: seven cards and eight playing
        // tricks, with game forced. The simple bids in a suit take the hands with five cards.
        if (c <= SPADES && call == cheapest(c) + 16 && call <= FOUR_DIAMONDS) {
            AtLeast(m.m_length[c], 7);
            AtLeast(m.m_PTX2, 16);
            info = Only(call, m, TYPE_SUIT_SETTING_JUMP);
            info.m_convention = kSuitSettingJump;
            info.m_gameForcing = true;
            return info;
        }
        if (c <= SPADES) AtLeast(m.m_length[c], 5);
        info = Only(call, m, TYPE_NEW_SUIT);
        info.m_forcing = true;
        return info;
    }
    // A response of 2D counts as no suit. Under the double negative 2NT stands for hearts, so
    // three hearts are then a raise of partner's suit and not a new suit.
    int partnerSuit = NO_SUIT;
    if (IsSuitBid(response) && response != TWO_DIAMONDS)
        partnerSuit = StrainOf(response);
    else if (response == TWO_NOTRUMPS && s.m_ourCard[RESPONSE_TO_STRONG_TWO_CLUBS] == DOUBLE_NEGATIVE_CONVENTION)
        partnerSuit = HEARTS;
    CCallInfo info;
    if (partnerSuit != NO_SUIT && call == cheapest(partnerSuit)) {
        AtLeast(m.m_length[partnerSuit], 3);
        info = Only(call, m, TYPE_RAISE);
        info.m_forcing = true;
        return info;
    }
    // Under Kokish 2H may be a heart suit or a strong balanced hand, so an empty meaning replaces
    // m, which already has hearts marked. The test must come before the natural suit bids, which
    // would promise five hearts.
    if (call == TWO_HEARTS && call == cheapest(HEARTS) && s.m_ourCard[KOKISH] == IS_ON) {
        info = Only(call, CMeaning());
        info.m_convention = kKokish;
        info.m_forcing = true;
        info.m_alert = true;
        return info;
    }
    if (c <= SPADES && call == cheapest(c)) {
        AtLeast(m.m_length[c], 5);
        info = Only(call, m, TYPE_NEW_SUIT);
        info.m_forcing = true;
        return info;
    }
    const bool notrumpResponse = StrainOf(response) == NOTRUMP;
    if (call == TWO_NOTRUMPS) {
        // The cheapest notrump also takes the 4-4-4-1 up to 24 HCP that has
        // no suit to show, the singleton among its points.
        CMeaning shape = m;
        // The copy is made before the balanced range is applied. Its ceiling of 27 TP leaves three
        // points above 24 HCP for the singleton.
        SuitLengths(shape, 1, 4);
        AtMost(shape.m_HCP, 24);
        AtMost(shape.m_TP, 27);
        CCallInfo info = StrongNotrump(s, call, m, 2, 5);
        info |= shape;
        return info;
    }
    if (call == SIX_NOTRUMPS) return StrongNotrump(s, call, m, 2, 5);
    if (call == FOUR_NOTRUMPS && notrumpResponse) {
        // With partner's notrump response known, 4NT is a natural invitation: opposite 8 HCP it
        // takes 24 to reach 32 together.
        AtLeast(m.m_HCP, 32 - s.m_partnerHCP.m_min);
        return Only(call, m, TYPE_NOTRUMP);
    }
    if (call == THREE_NOTRUMPS && s.m_ourCard[KOKISH] == IS_ON && response == TWO_DIAMONDS) {
        // The balanced hands from 25 to 27 go through 2H under Kokish, so the direct 3NT over 2D
        // begins at 28.
        AtLeast(m.m_HCP, 28);
        SuitLengths(m, 2, 5);
        return Only(call, m, TYPE_NOTRUMP);
    }
    if (call == THREE_NOTRUMPS || call == cheapest(NOTRUMP)) {
        // Partner's notrump already shows some strength, so one point above the floor of a 2NT
        // opening is enough. Otherwise a jump to 3NT needs 25, and the cheapest notrump gets no
        // floor.
        if (notrumpResponse)
            AtLeast(m.m_HCP, cc.mLower2NTLimit() + 1);
        else if (call != cheapest(NOTRUMP))
            AtLeast(m.m_HCP, 25);
        return Only(call, m, TYPE_NOTRUMP);
    }
    return Only(call, m);
}

// The opening has already described the hand narrowly, so the rebids answer partner: first over a
// double with McCabe, then a raise of partner's suit, then the scheme agreed for 2NT, and last
// natural rebids.
CCallInfo COpenRbdInterpSituation::mAfterWeakTwo(int const& call) const
{
    CInterpSituation const& s = m_situation;
    CBiddingConventionCard::tValues const& card = s.m_ourCard;
    const int response = s.m_callBack2, o = StrainOf(s.m_callBack4), p = StrainOf(response), c = StrainOf(call);
    const bool forcing = s.m_callInfos[s.m_numCalls - 2].m_forcing;
    CMeaning m;
    // A pass tells something just when partner's call was forcing, so the plain pass is settled
    // before the tables.
    if (!forcing && call == PASS) return Only(call, m);
    const bool mcCabe = s.m_callBack3 == DBL && card[MCCABE] == IS_ON;
    if (mcCabe && mIsBid(call)) {
        // Over a double 2NT asks the opener for 3C, whatever he holds. The strain is not marked as
        // shown, because the bid is an obedient answer and says nothing about clubs.
        if (call == THREE_CLUBS && response == TWO_NOTRUMPS && s.m_callBack1 == PASS) {
            CCallInfo info = Only(call, m, TYPE_MCCABE_ANSWER);
            info.m_convention = kMcCabe;
            info.m_alert = true;
            return info;
        }
        return Only(call, m);
    }
    if (mcCabe && response == TWO_NOTRUMPS && s.m_callBack1 <= THREE_CLUBS && call == PASS)
        return Only(call, m, TYPE_MCCABE_ANSWER);
    auto cheapest = [&](int strain) { return s.m_cheapestBid[strain]; };
    if (IsSuitBid(response) && mIsBid(call) && c == p) {
        Shows(m, call);
        AtLeast(m.m_length[c], 3);
        // The cheapest raise shows at most 7 HCP, a jump at least 8: over 2H and 2S, 3S is the
        // weaker hand and 4S the better. When the cheapest raise is already at the four level
        // there is no such choice, and no limit is set.
        if (call == cheapest(c) && LevelOf(call) != 4) AtMost(m.m_HCP, 7);
        if ((call == FOUR_HEARTS || call == FOUR_SPADES) && call > cheapest(c)) AtLeast(m.m_HCP, 8);
        if (call == cheapest(c) + 16) AtLeast(m.m_HCP, 8);
        return Only(call, m, TYPE_RAISE);
    }
    if (call == THREE_NOTRUMPS) {
        Shows(m, call);
        AtLeast(m.m_HCP, 8);
        return Only(call, m, TYPE_NOTRUMP);
    }
    const eBiddingConventionCardValue ask = card[WEAK_TWO_TWO_NOTRUMPS];
    if (ask == GRADED_OGUST) {
        CCallInfo info;
        info.m_call = call;
        // 3C denies the sixth card. The next answers promise it and rise with the strength: 3D up
        // to 7 HCP with a modest suit, 3H from 6 to 9, 3S from 8 with at least 6 of them in the
        // suit.
        if (call == THREE_CLUBS) {
            AtMost(m.m_length[o], 5);
            info = Only(call, m);
            info.m_forcing = true;
        } else if (call == THREE_DIAMONDS) {
            AtLeast(m.m_length[o], 6);
            AtMost(m.m_HCP, 7);
            AtMost(m.m_TP, 8);
            AtMost(m.m_suitHCP[o], 5);
            info = Only(call, m);
            // An answer that happens to be the opened suit may be passed, so over a 2D opening 3D
            // is not forcing; over the majors it is.
            info.m_forcing = o != DIAMONDS;
        } else if (call == THREE_HEARTS) {
            AtLeast(m.m_length[o], 6);
            Between(m.m_HCP, 6, 9);
            AtMost(m.m_TP, 10);
            info = Only(call, m);
            info.m_forcing = o != HEARTS;
        } else if (call == THREE_SPADES || call == THREE_NOTRUMPS) {
            AtLeast(m.m_length[o], 6);
            AtLeast(m.m_HCP, call == THREE_SPADES ? 8 : 9);
            AtLeast(m.m_suitHCP[o], call == THREE_SPADES ? 6 : 9);
            info = Only(call, m);
            info.m_forcing = true;
        } else {
            info = Only(call, m);
        }
        info.m_convention = kGradedOgust;
        info.m_alert = true;
        return info;
    }
    if (ask == OGUST) {
        if (call >= THREE_CLUBS && call <= THREE_SPADES) {
            // The four answers combine two questions: 3C weak with a poor suit, 3D weak with a
            // good one, 3H strong with a poor suit, 3S strong with a good one. The line is drawn
            // between 8 and 9 HCP.
            const bool good = call == THREE_DIAMONDS || call == THREE_SPADES;
            const bool strong = call >= THREE_HEARTS;
            if (strong) {
                AtLeast(m.m_HCP, 9);
                AtLeast(m.m_TP, 11);
            } else {
                AtMost(m.m_HCP, 8);
                AtMost(m.m_TP, 10);
            }
            m.m_twoOfTopThreeTrumps = good ? KNOWLEDGE_YES : KNOWLEDGE_NO;
        }
        CCallInfo info = Only(call, m, TYPE_OGUST_ANSWER);
        info.m_convention = kOgust;
        info.m_alert = true;
        return info;
    }
    // Repeating the opened suit at the cheapest level refuses partner's interest and stays within
    // 8 HCP and 10 TP.
    if (mIsBid(call) && c == o && call == cheapest(o)) {
        Shows(m, call);
        AtMost(m.m_HCP, 8);
        AtMost(m.m_TP, 10);
        return Only(call, m, TYPE_REBID);
    }
    if (c <= SPADES && mIsBid(call) && call == cheapest(c) + 16) return Only(call, m, TYPE_NEW_SUIT);
    if (c <= SPADES && mIsBid(call) && call == cheapest(c)) {
        Shows(m, call);
        // The feature asked by 2NT is an ace or a king from 7 HCP, or from 8 a
        // queen doubleton or any four-card suit; over a new suit it is an
        // ace, a guarded king or a queen third, from 8 HCP in La Majeure and
        // 9 elsewhere.
        if (response == TWO_NOTRUMPS) {
            AtLeast(m.m_HCP, 7);
        } else {
            // Over a new suit the bid has to help partner reach notrump, so it needs half a
            // stopper; after 2NT that is not asked, as a small four-card suit will do.
            m.m_stoppers[c].m_min = std::max(m.m_stoppers[c].m_min, STOPPER_HALF);
            AtLeast(m.m_HCP, card[BIDDING_SYSTEM] == LA_MAJEURE ? 8 : 9);
        }
        AtLeast(m.m_length[c], 1);
        return Only(call, m, TYPE_NEW_SUIT);
    }
    Shows(m, call);
    return Only(call, m);
}

// ---- Conventional raises, Jacoby 2NT, raises ------------------------------------------------

CCallInfo COpenRbdInterpSituation::mAfterBergenRaise(int const& call, CTestMarks& marks) const
{
    // The three conventional responses are told apart first: three of the other major with its
    // short suit, 3NT, and the minor-suit raises with a point range.
    CInterpSituation const& s = m_situation;
    const int opening = s.m_callBack4, response = s.m_callBack2, o = StrainOf(opening);
    const int otherMajor = o == HEARTS ? SPADES : HEARTS;
    CMeaning m;
    if (response == Bid(3, otherMajor)) {
        // The next strain up asks for the short suit: 3S over 3H when spades were opened, 3NT over
        // 3S when hearts were. It takes 16 TP, and game directly at most 15.
        if (call == response + 1) {
            AtLeast(m.m_TP, 16);
            CCallInfo info = Only(call, m, TYPE_BERGEN_SHORT_SUIT_ASK);
            info.m_convention = kBergenShortSuitAsk;
            return info;
        }
        if (call == opening + 48) {
            Shows(m, call);
            AtMost(m.m_TP, 15);
            return Only(call, m, TYPE_RAISE);
        }
        return Only(call, m);
    }
    if (response == THREE_NOTRUMPS) {
        if (call == Bid(4, o)) {
            Shows(m, call);
            return Only(call, m, TYPE_RAISE);
        }
        if (call != PASS) return Narrowed(mSlamExplanation(call, marks), call, m);
        // Passing 3NT gives up the known trump fit, so the opener has a balanced hand without a
        // singleton or a six-card suit.
        SuitLengths(m, 2, 5);
        return Only(call, m, TYPE_PREFERENCE);
    }
    if (response == THREE_CLUBS || response == THREE_DIAMONDS) {
        if (call == Bid(4, o) || call == Bid(3, o)) {
            Shows(m, call);
            if (call == Bid(4, o))
                AtLeast(m.m_TP, 26 - s.m_partnerTP.m_min);
            else
                AtMost(m.m_TP, 25 - s.m_partnerTP.m_min);
            return Only(call, m, TYPE_RAISE);
        }
        return Narrowed(mSlamExplanation(call, marks), call, m);
    }
    Shows(m, call);
    return Only(call, m);
}

// Partner has forced to game, so speed shows weakness: game at once is at most 13 TP and three of
// the major at least 16. The hands with 14 or 15 in between use the other bids to show their
// shape.
CCallInfo COpenRbdInterpSituation::mAfterJacoby2NT(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int o = StrainOf(s.m_callBack4), c = StrainOf(call);
    const int otherMajor = o == HEARTS ? SPADES : HEARTS;
    CMeaning m;
    if (!mIsBid(call)) return Only(call, m);
    if (call == Bid(4, o) || call == Bid(3, o)) {
        Shows(m, call);
        if (call == Bid(4, o))
            AtMost(m.m_TP, 13);
        else
            AtLeast(m.m_TP, 16);
        return Only(call, m, TYPE_REBID);
    }
    if (call == THREE_CLUBS || call == THREE_DIAMONDS || call == Bid(3, otherMajor)) {
        Between(m.m_TP, 14, 15);
        // A new suit at the three level names the short suit, and for that reason its strain is
        // not marked as shown.
        AtMost(m.m_length[c], 1);
        CCallInfo info = Only(call, m, TYPE_SPLINTER);
        info.m_convention = kSplinterBid;
        return info;
    }
    if (call == THREE_NOTRUMPS) {
        Between(m.m_TP, 14, 15);
        Shows(m, call);
        // 3NT denies both a short and a long side suit, since either would have had a bid of its
        // own.
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != o) Between(m.m_length[suit], 2, 4);
        return Only(call, m);
    }
    Shows(m, call);
    if (call == FOUR_CLUBS || call == FOUR_DIAMONDS || call == Bid(4, otherMajor)) {
        Between(m.m_TP, 14, 15);
        // The same suits one level higher are real second suits of five cards, in contrast to the
        // singletons at the three level.
        AtLeast(m.m_length[c], 5);
        return Only(call, m, TYPE_NEW_SUIT);
    }
    return Only(call, m);
}

// A single raise gets here when the table of game tries has declined it. The limits are built so
// that pass, invitation and game join; jump raises depend on whether they are invitational or
// forcing.
CCallInfo COpenRbdInterpSituation::mAfterRaise(int const& call, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    CBiddingConventionCard::tValues const& card = s.m_ourCard;
    const int response = s.m_callBack2, o = StrainOf(s.m_callBack4), c = StrainOf(call);
    if (IsMinor(o)) return mConstr1Explanation(call, marks);
    const bool laMajeure = card[BIDDING_SYSTEM] == LA_MAJEURE;
    CMeaning m;
    if (LevelOf(response) == 2) {
        if (call == PASS) {
            AtMost(m.m_TP, laMajeure ? 16 : 15);
            return Only(call, m);
        }
        if (!mIsBid(call)) return Only(call, m);
        if (c == o) {
            Shows(m, call);
            // Three of the major takes 16 to 18 TP and game begins at 19, or at 20 in La Majeure,
            // where 17 to 19 goes through the tries.
            if (call == Bid(4, o)) AtLeast(m.m_TP, laMajeure ? 20 : 19);
            if (call == Bid(3, o)) Between(m.m_TP, 16, 18);
            return Only(call, m, TYPE_RAISE);
        }
        if (c == NOTRUMP) {
            if (!laMajeure) return Only(call, m);
            Shows(m, call);
            Between(m.m_TP, 17, 19);
            // A side suit that could have been bid below three of the major has at most three
            // cards, so 2NT is the try of a hand without a second suit.
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (suit != o && s.m_cheapestBid[suit] != 0 && s.m_cheapestBid[suit] < Bid(3, o))
                    AtMost(m.m_length[suit], 3);
            return Only(call, m, TYPE_NOTRUMP);
        }
        Shows(m, call);
        AtLeast(m.m_length[c], 4);
        if (laMajeure) {
            Between(m.m_TP, 17, 19);
            // Tries are made upwards, so a suit denies four cards in those below it that were
            // still open.
            for (int suit = CLUBS; suit < c; ++suit)
                if (suit != o && s.m_cheapestBid[suit] != 0 && s.m_cheapestBid[suit] < Bid(3, o))
                    AtMost(m.m_length[suit], 3);
            CCallInfo info = Only(call, m, TYPE_TRIAL_BID);
            info.m_convention = kTrialBid;
            return info;
        }
        // A suit above the opened one pushes the partnership past its safe level, so the pair must
        // come to 26 TP: opposite 10 the opener needs 16. Where partner has promised less than 9,
        // a flat 18 is asked.
        if (c > o) AtLeast(m.m_TP, s.m_partnerTP.m_min < 9 ? 18 : 26 - s.m_partnerTP.m_min);
        return Only(call, m, TYPE_NEW_SUIT);
    }
    if (LevelOf(response) == 3) {
        const bool limit = card[ONE_MAJOR_THREE_MAJOR] == LIMIT_RAISES;
        if (limit) {
            if (card[MATHE_CONVENTION] == IS_ON && !mIsBid(s.m_callBack1)) {
                // The bid one step above the raise is the ask for shortness, 3S over hearts and
                // 3NT over spades. As it takes the hands from 19 TP, the other calls are capped at
                // 18.
                if (call == response + 1) {
                    AtLeast(m.m_TP, 19);
                    CCallInfo info = Only(call, m, TYPE_MATHE);
                    info.m_convention = kMatheAsk;
                    info.m_alert = true;
                    return info;
                }
                AtMost(m.m_TP, 18);
            }
        }
        // More than five earlier calls mean that at least two players passed before the opening,
        // so partner is a passed hand. Then, or after an overcall, the raise cannot be forcing and
        // a pass below 15 TP is possible.
        if (limit || s.m_numCalls > 5 || s.m_callBack3 != PASS) {
            if (call == PASS) {
                AtMost(m.m_TP, 14);
                return Only(call, m);
            }
            if (call == Bid(4, o)) {
                Shows(m, call);
                AtLeast(m.m_TP, 15);
                return Only(call, m);
            }
            return Narrowed(mSlamExplanation(call, marks), call, m);
        }
        if (call == Bid(4, o)) {
            // Opposite a forcing raise game is the minimum action, up to 18 TP; other bids are
            // slam moves and are narrowed by the slam chart.
            AtMost(m.m_TP, 18);
            Shows(m, call);
            return Only(call, m);
        }
        return Narrowed(mSlamExplanation(call, marks), call, m);
    }
    Shows(m, call);
    return Only(call, m);
}

// ---- Notrump responses ---------------------------------------------------------------------

CCallInfo COpenRbdInterpSituation::mAfterResponse2NT(int const& call) const
{
    // The same 2NT is read in two ways. If partner may have 11 TP or fewer, the opener decides
    // about game with the line between 13 and 14. Otherwise game is certain and the bids describe
    // shape.
    CInterpSituation const& s = m_situation;
    const int o = StrainOf(s.m_callBack4), c = StrainOf(call), level = LevelOf(call);
    CMeaning m;
    if (o > SPADES) {
        Shows(m, call);
        return Only(call, m);
    }
    if (s.m_partnerTP.m_min <= 11 && mIsBid(call)) {
        Shows(m, call);
        CCallInfo info;
        if (call == THREE_NOTRUMPS) {
            // Game opposite the weak 2NT on 14 TP whatever the high cards, or
            // on thirteen HCP with a five-card suit.
            if (IsMajor(o)) AtMost(m.m_length[o], 5);
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (s.m_unbid[suit]) AtMost(m.m_length[suit], 4);
            // The copy carries over the shape but not the 14 TP set next, so thirteen high-card
            // points qualify on their own.
            CMeaning highCards = m;
            AtLeast(m.m_TP, 14);
            AtLeast(highCards.m_HCP, 13);
            CCallInfo info = Only(call, m);
            info |= highCards;
            return info;
        }
        if (c <= SPADES && (level == 3 || level == 4 || level == 5)) {
            // At the three level the repeated suit is a sign-off with at most 13 TP; higher bids
            // in it are game or beyond and need 14.
            if (c == o) {
                AtLeast(m.m_length[o], 6);
                if (level == 3)
                    AtMost(m.m_TP, 13);
                else
                    AtLeast(m.m_TP, 14);
                return Only(call, m, TYPE_REBID);
            }
            AtLeast(m.m_length[o], 5);
            // A lower suit at the three level is the weak hand with five cards in both suits,
            // looking for a better place than notrump.
            if (level == 3 && c < o) {
                AtMost(m.m_TP, 13);
                AtLeast(m.m_length[c], 5);
                return Only(call, m, TYPE_NEW_SUIT);
            }
            AtLeast(m.m_TP, 14);
            AtLeast(m.m_length[c], level == 3 ? 4 : 5);
            info = Only(call, m, TYPE_NEW_SUIT);
            // Forcing to game holds at the three level and for a minor at the four level; four of
            // a major is game already.
            info.m_gameForcing = level == 3 || (level == 4 && IsMinor(c));
            return info;
        }
        // The calls that found no place in the weak table are read by the general one, so the
        // limits and strains gathered so far are dropped.
        m = CMeaning();
    }
    if (!mIsBid(call)) return Only(call, m);
    Shows(m, call);
    if (call == THREE_NOTRUMPS) {
        AtMost(m.m_length[o], 5);
        for (int suit = CLUBS; suit < o; ++suit)
            if (s.m_unbid[suit]) AtMost(m.m_length[suit], suit == HEARTS ? 3 : 4);
        return Only(call, m);
    }
    if (c == NOTRUMP) return Only(call, m);
    const bool game = call == FOUR_HEARTS || call == FOUR_SPADES || call == FIVE_CLUBS || call == FIVE_DIAMONDS;
    CCallInfo info;
    if (call == Bid(3, o) || c == o) {
        AtLeast(m.m_length[o], 6);
        info = Only(call, m, TYPE_REBID);
        // A repeated suit is forcing unless it is game already.
        info.m_forcing = call == Bid(3, o) || !game;
        return info;
    }
    if (level == 3 && c < o) AtMost(m.m_length[o], 5);
    // Clubs need five cards here, the other suits four.
    AtLeast(m.m_length[c], c == CLUBS ? 5 : 4);
    info = Only(call, m, TYPE_NEW_SUIT);
    info.m_forcing = !game;
    return info;
}

// Partner's 1NT denies a fit and much strength, so the opener chooses among notrump, his own suit,
// a lower suit and the strong bids, which must show enough to carry the pair higher.
CCallInfo COpenRbdInterpSituation::mAfterResponse1NT(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int o = StrainOf(s.m_callBack4), c = StrainOf(call), level = LevelOf(call);
    CMeaning m;
    if (call == PASS || call == TWO_NOTRUMPS || call == THREE_NOTRUMPS) {
        // Notrump is kept or raised with a singleton at worst and no six-card suit, since six
        // cards would repeat the suit.
        SuitLengths(m, 1, 5);
        if (call == PASS) {
            AtMost(m.m_TP, 16);
            AtMost(m.m_HCP, 15);
            return Only(call, m);
        }
        Shows(m, call);
        if (call == TWO_NOTRUMPS) {
            // Balanced hands of 16-18 HCP, and unbalanced ones up to 19
            // without a new suit to show; the TP as they fall.
            AtLeast(m.m_TP, 16);
            Between(m.m_HCP, 16, 19);
        } else {
            // The floor for 3NT touches the ceiling of 2NT at 19, so that strength fits both.
            AtLeast(m.m_HCP, 19);
        }
        return Only(call, m, TYPE_NOTRUMP);
    }
    if (!mIsBid(call)) return Only(call, m);
    Shows(m, call);
    if (c == NOTRUMP || o > SPADES) return Only(call, m);
    if (c == o) {
        AtLeast(m.m_length[o], 6);
        // The ranges are up to 16 TP at the two level and from 17 with a jump; game needs 20. The
        // jump to three has no ceiling.
        if (level == 2) AtMost(m.m_TP, 16);
        if (level == 3) AtLeast(m.m_TP, 17);
        if (level >= 4) AtLeast(m.m_TP, 20);
        return Only(call, m, TYPE_REBID);
    }
    AtLeast(m.m_length[c], 4);
    // The strong hands show a new suit first: twenty TP, or eighteen with
    // more than eight playing tricks.
    CMeaning strong = m;
    // Both copies are taken before the limits of the branches below, so they say nothing about the
    // length of the opened suit.
    CMeaning tricks = m;
    AtLeast(strong.m_TP, 20);
    AtLeast(tricks.m_TP, 18);
    AtLeast(tricks.m_PTX2, 17);
    if (level == 2 && c > o) {
        // A higher suit at the two level, whatever the length of the opened
        // one for the strong hands.
        AtLeast(m.m_length[o], 5);
        AtLeast(m.m_TP, 17);
        AtLeast(m.m_HCP, 15);
        CCallInfo info = Only(call, m, TYPE_REVERSE);
        info |= strong;
        info |= tricks;
        info.m_forcing = true;
        return info;
    }
    // A lower suit: at its cheapest level short of them, with a jump on them.
    if (level == 2) {
        AtMost(m.m_TP, 19);
        return Only(call, m, TYPE_NEW_SUIT);
    }
    // Here m itself is left out: a jump needs one of the two strong hands, so the list starts with
    // the first and adds the second.
    CCallInfo info = Only(call, strong, TYPE_NEW_SUIT);
    info |= tricks;
    return info;
}

// ---- Two-level responses and strong twos ------------------------------------------------------

CCallInfo COpenRbdInterpSituation::mAfterTwoLevel(int const& call, CTestMarks& marks) const
{
    // Openings that were strong twos leave at once. The rest covers a two-level suit response to a
    // one-level opening, first by the La Majeure table and then by that for the other systems,
    // again with denials gathered in a shared meaning.
    CInterpSituation const& s = m_situation;
    CBiddingConventionCard::tValues const& card = s.m_ourCard;
    CBiddingConventionCard const& cc = s.m_ourProfile.m_conventionCard;
    const int opening = s.m_callBack4, response = s.m_callBack2;
    const int o = StrainOf(opening), p = StrainOf(response), c = StrainOf(call), level = LevelOf(call);
    const int lowest = s.m_lowestBid;
    auto cheapest = [&](int strain) { return s.m_cheapestBid[strain]; };
    const bool weakTwos = card[TWO_LEVEL_OPENINGS] == WEAK_TWOS;
    CMeaning m;
    if (!weakTwos && opening >= TWO_CLUBS && opening <= TWO_SPADES) return mAfterStrongTwo(call, marks);
    const bool twoLevelSuitResponse = LevelOf(response) == 2 && IsSuitBid(response);
    // Without a suit response at the two level the tables below have nothing to work on, so the
    // bid shows its strain and no more.
    if (opening > ONE_SPADE || !twoLevelSuitResponse || o > SPADES) {
        Shows(m, call);
        return Only(call, m);
    }
    // After 1S and 2H the cheapest minor bids are 3C and 3D, so 4C and 4D are the splinters, both
    // below game in hearts.
    if (card[DELAYED_SPLINTERS] == IS_ON && opening == ONE_SPADE && response == TWO_HEARTS && mIsBid(call) &&
        IsMinor(c) && call == cheapest(c) + 16 && call < FOUR_HEARTS) {
        AtMost(m.m_length[c], 1);
        AtLeast(m.m_length[HEARTS], 4);
        // The pair should come to 27 TP, but the opener needs at least 15. Opposite 10 that gives
        // 17; opposite 13 the sum would ask for 14 and the floor of 15 holds.
        AtLeast(m.m_TP, std::max(27 - s.m_partnerTP.m_min, 15));
        CCallInfo info = Only(call, m, TYPE_SPLINTER_AFTER_RAISE);
        info.m_convention = kSplinterBid;
        info.m_alert = true;
        info.m_gameForcing = true;
        return info;
    }
    CCallInfo info;
    if (card[BIDDING_SYSTEM] == LA_MAJEURE) {
        if (!mIsBid(call)) return Only(call, m);
        Shows(m, call);
        if ((response == TWO_HEARTS || response == TWO_SPADES) && c == p) {
            // The two-level major response lets the opener raise on three cards, and 17 TP is the
            // line between three and four of the suit.
            AtLeast(m.m_length[c], 3);
            if (level == 3) AtMost(m.m_TP, 16);
            if (level == 4) Between(m.m_TP, 17, 19);
            return Only(call, m, TYPE_RAISE);
        }
        if ((call == THREE_SPADES || call == FOUR_CLUBS || call == FOUR_DIAMONDS || call == FOUR_HEARTS) && c != p &&
            c != o && cheapest(c) < THREE_SPADES) {
            AtLeast(m.m_TP, 18);
            // A major needs three cards for the splinter, a minor four. The suit must still have
            // been open below 3S, which makes the call a jump.
            AtLeast(m.m_length[p], IsMinor(p) ? 4 : 3);
            AtMost(m.m_length[c], 1);
            info = Only(call, m, TYPE_SPLINTER);
            info.m_convention = kSplinterBid;
            return info;
        }
        // Neither a raise nor a splinter was chosen, so partner's major is a doubleton at most for
        // the rest of this table.
        if (IsMajor(p)) AtMost(m.m_length[p], 2);
        if (IsMajor(c) && c != o && cheapest(c) <= TWO_NOTRUMPS) {
            AtLeast(m.m_length[c], 4);
            LaMajeureNewSuitStrength(m, o, c, level, false);
            return Only(call, m, TYPE_NEW_SUIT);
        }
        for (int suit : {HEARTS, SPADES})
            if (suit < o && cheapest(suit) != 0 && cheapest(suit) <= TWO_NOTRUMPS) AtMost(m.m_length[suit], 3);
        if (call == TWO_NOTRUMPS || call == THREE_NOTRUMPS) {
            SuitLengths(m, 2, 5);
            const int lower = cc.mLower1NTLimit(), upper = cc.mUpper1NTLimit(), lower2 = cc.mLower2NTLimit();
            const bool diamondsClubs = opening == ONE_DIAMOND && response == TWO_CLUBS;
            // After 1D and 2C the response takes little strength, so 2NT shows a hand outside the
            // 1NT opening: with 12 to 14 for 1NT it is 15 to 17, and 3NT begins at 18.
            if (diamondsClubs && lower < 14) {
                if (call == TWO_NOTRUMPS)
                    Between(m.m_HCP, upper + 1, upper + 3);
                else
                    Between(m.m_HCP, upper + 4, lower2 - 1);
            } else if (diamondsClubs) {
                // With a strong 1NT it is the other way round: on a 15 to 17 card 2NT is 12 to 14
                // and 3NT starts at 18.
                if (call == TWO_NOTRUMPS)
                    Between(m.m_HCP, 12, lower - 1);
                else
                    Between(m.m_HCP, upper + 1, lower2 - 1);
            } else if (call == TWO_NOTRUMPS) {
                // After the other responses 2NT covers the range of the 1NT opening itself, and
                // 3NT what lies between it and the 2NT opening.
                Between(m.m_HCP, lower, upper);
            } else {
                Between(m.m_HCP, upper + 1, lower2 - 1);
            }
            return Only(call, m, TYPE_NOTRUMP);
        }
        if (call == Bid(3, o) && cheapest(o) <= TWO_NOTRUMPS) {
            AtLeast(m.m_length[o], 6);
            Between(m.m_TP, 18, 20);
            return Only(call, m, TYPE_REBID);
        }
        if (c == p && IsMinor(p)) {
            AtLeast(m.m_length[c], 4);
            return Only(call, m, TYPE_RAISE);
        }
        if (IsMinor(c) && c != o && cheapest(c) <= TWO_NOTRUMPS) {
            AtLeast(m.m_length[c], 4);
            // The flag asks for the stronger reverse: a higher minor at the three level needs 20
            // TP and 18 HCP here, where the majors above go by 18 and 16.
            LaMajeureNewSuitStrength(m, o, c, level, true);
            return Only(call, m, TYPE_NEW_SUIT);
        }
        for (int suit : {CLUBS, DIAMONDS})
            if (suit < o && cheapest(suit) != 0 && cheapest(suit) <= TWO_NOTRUMPS) AtMost(m.m_length[suit], 3);
        if (call == Bid(2, o)) {
            AtLeast(m.m_length[o], 5);
            Between(m.m_TP, 14, 17);
            return Only(call, m, TYPE_REBID);
        }
        return Only(call, m);
    }
    // Table for the other systems.
    if (opening == ONE_SPADE && response == TWO_HEARTS) {
        if ((call == FOUR_CLUBS || call == FOUR_DIAMONDS) && card[SPLINTERS] == IS_ON &&
            card[DELAYED_SPLINTERS] != IS_ON && cheapest(c) <= THREE_HEARTS) {
            // The bid suit is the short one, so hearts are marked as shown, on four-card support.
            // The step is off when delayed splinters are played, which have their own rule above.
            m.m_strainShown[HEARTS] = true;
            AtLeast(m.m_TP, 15);
            AtLeast(m.m_length[HEARTS], 4);
            AtMost(m.m_length[c], 1);
            info = Only(call, m, TYPE_SPLINTER);
            info.m_convention = kSplinterBid;
            return info;
        }
        if (call == THREE_HEARTS || call == FOUR_HEARTS) {
            m.m_strainShown[HEARTS] = true;
            // Partner's 2H can be raised on three cards: to three with at most 16 TP, to game from
            // 17.
            AtLeast(m.m_length[HEARTS], 3);
            if (call == THREE_HEARTS)
                AtMost(m.m_TP, 16);
            else
                AtLeast(m.m_TP, 17);
            return Only(call, m, TYPE_RAISE);
        }
        // If 3H was still open and not bid, the opener has at most two hearts; the notrump and
        // spade bids below inherit that.
        if (lowest <= THREE_HEARTS) AtMost(m.m_length[HEARTS], 2);
    }
    if (opening == ONE_SPADE && (response == TWO_CLUBS || response == TWO_DIAMONDS)) {
        if (call == TWO_HEARTS || call == THREE_HEARTS) {
            m.m_strainShown[HEARTS] = true;
            AtLeast(m.m_length[HEARTS], 4);
            // With four hearts the opener shows them at the two level up to 19 TP and jumps from
            // 20, with game forced.
            if (call == TWO_HEARTS) {
                AtMost(m.m_TP, 19);
                return Only(call, m, TYPE_NEW_SUIT);
            }
            AtLeast(m.m_TP, 20);
            info = Only(call, m, TYPE_JUMP_SHIFT);
            info.m_gameForcing = true;
            return info;
        }
        // The missed chance to bid 2H caps hearts at three cards in the steps that follow, as long
        // as the bid was still possible.
        if (lowest <= TWO_HEARTS) AtMost(m.m_length[HEARTS], 3);
    }
    if (!mIsBid(call)) return Only(call, m);
    Shows(m, call);
    if (opening == ONE_DIAMOND && IsMajor(c) && (level == 2 || level == 3)) {
        AtLeast(m.m_length[c], 4);
        // Both bids rank above the opened diamonds, so the simple one already needs 16 TP; the
        // jump starts where it ends, at 20.
        if (level == 2) Between(m.m_TP, 16, 19);
        if (level == 3) AtLeast(m.m_TP, 20);
        info = Only(call, m, level == 2 ? TYPE_NEW_SUIT : TYPE_JUMP_SHIFT);
        info.m_forcing = true;
        info.m_gameForcing = level == 3;
        return info;
    }
    if (call == Bid(2, o)) {
        AtLeast(m.m_length[o], 5);
        // The minimum rebid takes five cards; the jumps below ask for a sixth and begin at 17 TP,
        // with game in a major from 20.
        AtMost(m.m_TP, 16);
        return Only(call, m, TYPE_REBID);
    }
    if (call == Bid(3, o) || (IsMajor(o) && call == Bid(4, o))) {
        AtLeast(m.m_length[o], 6);
        AtLeast(m.m_TP, level == 3 ? 17 : 20);
        return Only(call, m, TYPE_JUMP_REBID);
    }
    if (call == TWO_NOTRUMPS || call == THREE_NOTRUMPS) {
        const int lower = cc.mLower1NTLimit(), upper = cc.mUpper1NTLimit();
        // Under Acol with the low notrump the balanced hands were too strong to open 1NT: 2NT
        // shows 15 or 16 HCP and 3NT 17 to 19. The lower bid forces to game, so partner cannot
        // pass it.
        if (card[BIDDING_SYSTEM] == ACOL && lower == 12) {
            SuitLengths(m, 2, 5);
            AtLeast(m.m_length[o], 4);
            m.m_balanced = KNOWLEDGE_YES;
            if (call == TWO_NOTRUMPS) {
                Between(m.m_HCP, 15, 16);
                Between(m.m_TP, 15, 17);
            } else {
                Between(m.m_HCP, 17, 19);
                Between(m.m_TP, 17, 20);
            }
            info = Only(call, m, TYPE_NOTRUMP);
            info.m_gameForcing = call == TWO_NOTRUMPS;
            return info;
        }
        // The notrump rule holds every side suit with three cards or a full
        // stopper, so a singleton is its ace.
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != p) AtLeast(m.m_length[suit], 1);
        // With a higher notrump range 2NT is the minimum, up to 14 HCP, and 3NT everything from
        // 15. With a low range of 12 to 14 they are 15 to 17 and 18 upwards.
        if (lower > 12) {
            if (call == TWO_NOTRUMPS)
                AtMost(m.m_HCP, 14);
            else
                AtLeast(m.m_HCP, 15);
        } else if (call == TWO_NOTRUMPS) {
            Between(m.m_HCP, upper + 1, upper + 3);
        } else {
            AtLeast(m.m_HCP, upper + 4);
        }
        info = Only(call, m, TYPE_NOTRUMP);
        // Short of another call, 3NT on seventeen HCP whatever the shape.
        if (call == THREE_NOTRUMPS) {
            // This meaning starts empty on purpose, so that neither the suit lengths nor the
            // earlier denials restrict the hand with seventeen points.
            CMeaning strong;
            strong.m_strainShown[NOTRUMP] = true;
            AtLeast(strong.m_HCP, 17);
            info |= strong;
        }
        return info;
    }
    if (c != o && c != p && c != NOTRUMP) {
        AtLeast(m.m_length[c], 4);
        // Beyond three of partner's suit means a jump: after 1S and 2C, 3D qualifies, while 3C
        // over 1S and 2D does not.
        if (call > response + 16) {
            AtLeast(m.m_TP, 20);
            info = Only(call, m, TYPE_JUMP_SHIFT);
            info.m_gameForcing = true;
            return info;
        }
        // Above two of the own suit the rule bids the new suit on 18 TP, or
        // where partner's response brings the pair to 26.
        if (call > Bid(2, o)) AtLeast(m.m_TP, std::min(18, 26 - s.m_partnerTP.m_min));
        info = Only(call, m, TYPE_NEW_SUIT);
        info.m_forcing = call > Bid(2, o) || call >= THREE_CLUBS;
        return info;
    }
    if (c == p && level >= 3) {
        // Raising partner's suit here takes four cards, as the response may have been made on a
        // short suit. At the three level the hand has at most 16 TP, above it at least 17.
        AtLeast(m.m_length[c], 4);
        if (level == 3)
            AtMost(m.m_TP, 16);
        else
            AtLeast(m.m_TP, 17);
        return Only(call, m, TYPE_RAISE);
    }
    return Only(call, m);
}

// The natural strong twos: a raise of partner or a repeat of the opened suit is settled here, and
// calls that fit neither pattern nor a new suit below the four level go to the slam chart.
CCallInfo COpenRbdInterpSituation::mAfterStrongTwo(int const& call, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    const int opening = s.m_callBack4, response = s.m_callBack2;
    const int o = StrainOf(opening), p = StrainOf(response), c = StrainOf(call);
    CMeaning m;
    if (mIsBid(response) && p != NOTRUMP && call == response + 16) {
        Shows(m, call);
        CMeaning fourCardMajor = m;
        // The fit is counted to eight cards: if partner has promised five, three are enough; with
        // four promised it takes four.
        AtLeast(m.m_length[p], 8 - s.m_partnerLength[p].m_min);
        CCallInfo info = Only(call, m, TYPE_RAISE);
        // Three of a major is also the four-card major the rule shows beside
        // the opened suit, partner's suit or not.
        if (IsMajor(p) && p != o && LevelOf(call) == 3) {
            AtLeast(fourCardMajor.m_length[p], 4);
            info |= fourCardMajor;
        }
        return info;
    }
    if (call == Bid(3, o) || call == Bid(4, o)) {
        // Three of the opened suit is the last resort with five cards.
        Shows(m, call);
        // Three of the opened suit gets by with five cards, game at the four level shows six.
        AtLeast(m.m_length[o], call == Bid(3, o) ? 5 : 6);
        return Only(call, m, TYPE_REBID);
    }
    // Passes, doubles, bids above the three level and two of the opened suit belong to the slam
    // chart, with m still empty, so just the strain is added.
    if (!mIsBid(call) || LevelOf(call) > 3 || call == Bid(2, o)) return Narrowed(mSlamExplanation(call, marks), call, m);
    // A bid in partner's suit other than the simple raise is no new suit. The pairs listed for a
    // pass, double or redouble by partner are sent the same way.
    const bool followsPartner = (mIsBid(response) && c == p) || (response == PASS && c == CLUBS) ||
                                (response == DBL && c == DIAMONDS) || (response == REDOUBLE && c == HEARTS);
    if (followsPartner) return Narrowed(mSlamExplanation(call, marks), call, m);
    Shows(m, call);
    if (c == NOTRUMP) return Only(call, m);
    // What remains is a new suit at the two or three level, which is natural with four cards and
    // leaves the strength as the opening described it.
    AtLeast(m.m_length[c], 4);
    return Only(call, m, TYPE_NEW_SUIT);
}
