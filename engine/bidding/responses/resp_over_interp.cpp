// The RespOver interpretation: the overcaller's rebids after the module's
// four special responses, and the responder's answers to the overcall.
#include <algorithm>
#include <initializer_list>

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/constructive/forced.h"
#include "engine/bidding/core/pending_chart.h"
#include "engine/bidding/responses/resp_over.h"

namespace {

// Convention labels of the explanation panel.
constexpr int kConvStrengthCuebid = 18;
constexpr int kConvBlackwood = 27;
constexpr int kConvSplinter = 52;
// Weak jump shifts and fit jumps are both finished with TYPE_NONE, so this label and kConvFitJump
// are what tell the two calls apart in the result.
constexpr int kConvWeakJumpShift = 53;
constexpr int kConvForcing = 57;
constexpr int kConvControlCuebid = 66;
constexpr int kConvPreemptiveRaise = 118;
constexpr int kConvCuebidLimitRaise = 151;
constexpr int kConvMixedRaise = 228;
constexpr int kConvSnapdragon = 240;
constexpr int kConvRosenkranz = 242;
constexpr int kConvNonForcing = 243;
constexpr int kConvFitJump = 244;

// Overwrites the lower bound instead of keeping the stricter one, so a later call can also lower
// it. Several alternatives below are copied from another meaning and rely on that.
void AtLeast(sRange& range, int n) { range.m_min = n; }
void AtMost(sRange& range, int n) { range.m_max = n; }
// Replaces both bounds, discarding any limit set earlier. Copies that need the wider range must be
// taken before this call.
void Exactly(sRange& range, int n) { range = sRange{n, n}; }

// The game-forcing rule: calls below 3NT and 4C or 4D force to game.
bool GameForcing(int call) { return call < THREE_NOTRUMPS || call == FOUR_CLUBS || call == FOUR_DIAMONDS; }

// Replaces the whole list of alternatives along with the type and label, so extra alternatives may
// be appended only after it. The forcing, game-forcing and alert flags are left alone and can be
// set before or after. The alternatives are separate hand types, and a hand needs to fit just one.
void Finish(CCallInfo& info, std::initializer_list<CMeaning> alternatives, int type = TYPE_NONE, int label = 0)
{
    info.m_alternatives.assign(alternatives.begin(), alternatives.end());
    info.m_type = static_cast<eType>(type);
    info.m_convention = label;
}

}  // namespace

CCallInfo CRespOverInterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    CCallInfo info;
    // Branches that hand the call to another chart assign a whole new CCallInfo over this one. The
    // others fill in the object started here.
    info.m_call = call;
    if (mAfterSpecialResponse())
        mOvercallersRebid(call, info, marks);
    else
        mResponse(call, info, marks);
    return info;
}

// Explains the overcaller's second call from the type recorded for partner's response two calls
// back. Pass and doubles, the hand-over to the Forced chart and 4NT are settled first, so the
// switch and the code after it see none of them.
void CRespOverInterpSituation::mOvercallersRebid(int const& call, CCallInfo& info, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    const int type = s.m_typeBack2;
    const eSuit mine = mMySuit(), strain = StrainOf(call);
    const int partnerCall = s.m_callBack2;
    const bool cheapest = mIsBid(call) && call == mCheapestBid(strain);
    CMeaning m;
    if (call == PASS || call == DBL || call == REDOUBLE) {
        // After any response type other than the forcing new suit, pass, double and redouble come
        // back with an empty list. After the forcing new suit, a double or redouble gets one
        // meaning without limits.
        if (type != TYPE_OVERCALL_NEW_SUIT_FORCING) {
            info.m_alternatives.clear();
            return;
        }
        if (call == PASS) {
            // The ceiling meets the stronger rebids further down, which start at thirteen TP.
            AtMost(m.m_TP, 12);
            // Lengths are indexed by suit, so a strain above spades must not reach the array. The
            // same guard recurs wherever a suit may be absent.
            if (mine <= SPADES) AtMost(m.m_length[mine], 6);
            if (m_partnerSuit <= SPADES) AtLeast(m.m_length[m_partnerSuit], 2);
        }
        Finish(info, {m});
        return;
    }
    // A new suit above 2NT means three clubs or higher, which leaves too little room for the
    // ranges at the end of this method.
    if (type == TYPE_OVERCALL_NEW_SUIT_FORCING && partnerCall >= TWO_NOTRUMPS) {
        // The chart is looked up once, on the first call that gets here, and the reference is kept
        // for the rest of the run.
        static CInterpChart const& forced = CInterpChart::mRegistered<CForcedInterpChart>();
        // While the Forced chart is not built, Constr1 explains the call.
        info = dynamic_cast<CPendingInterpChart const*>(&forced) ? CConstr1InterpSituation(s).mInterpret(call, marks)
                                                                 : forced.mInterpret(s, call, marks);
        return;
    }
    if (call == FOUR_NOTRUMPS) {
        // The floor drops as partner's promise grows: a splinter already shows fourteen TP, so
        // fourteen here makes at least 28 together. Testing 4NT before the switch keeps it out of
        // the natural notrump branches.
        const int floor = type == TYPE_OVERCALL_SPLINTER ? 14 : type == TYPE_OVERCALL_NEW_SUIT_FORCING ? 18 : 19;
        AtLeast(m.m_TP, floor);
        Finish(info, {m}, TYPE_ACE_ASK, kConvBlackwood);
        return;
    }
    switch (type) {
    case TYPE_OVERCALL_MIXED_RAISE:
        if (strain == mine) {
            const int level = LevelOf(call);
            // With 1S overcalled, 3S shows at most 15 TP, 4S at least 16 and 5S at least 19. The
            // 4S reading has no ceiling, so it does not deny the stronger hand.
            if (level <= 3)
                AtMost(m.m_TP, 15);
            else
                AtLeast(m.m_TP, level == 4 ? 16 : 19);
        } else if (strain == NOTRUMP) {
            AtLeast(m.m_HCP, 15);
            if (m_openerSuit <= SPADES) m.m_stoppers[m_openerSuit].m_min = STOPPER_FULL;
            // Two cards in every suit rule out a singleton or void for the notrump contract.
            for (int suit = CLUBS; suit <= SPADES; ++suit) AtLeast(m.m_length[suit], 2);
            m.m_strainShown[NOTRUMP] = true;
        } else {
            AtLeast(m.m_TP, 16);
            AtLeast(m.m_length[strain], 4);
            m.m_strainShown[strain] = true;
        }
        Finish(info, {m});
        return;
    case TYPE_OVERCALL_SPLINTER:
        // Game in the agreed suit is the sign-off at thirteen TP or fewer. The notrump and control
        // bids below start at fourteen.
        if (call == Bid(4, mine)) {
            AtMost(m.m_TP, 13);
            Finish(info, {m});
        } else if (strain == NOTRUMP) {
            // A notrump bid names no suit to control: it shows the values
            // to go on and a natural notrump contract.
            AtLeast(m.m_TP, 14);
            m.m_strainShown[NOTRUMP] = true;
            Finish(info, {m}, TYPE_NOTRUMP);
        } else {
            AtLeast(m.m_TP, 14);
            // The two copies exclude each other: a hand with first-round control fits only the
            // first, and a hand with second-round control alone fits only the second.
            CMeaning ace = m, king = m;
            ace.m_firstRoundControl[strain] = KNOWLEDGE_YES;
            king.m_firstRoundControl[strain] = KNOWLEDGE_NO;
            king.m_secondRoundControl[strain] = KNOWLEDGE_YES;
            Finish(info, {ace, king}, TYPE_CONTROL_CUEBID, kConvControlCuebid);
        }
        return;
    case TYPE_OVERCALL_CUEBID_RAISE:
        if (strain == mine) {
            // The cheapest return to the suit is the minimum. Above it the slower bid is the
            // stronger: after a 1S overcall and a 2H cue bid, 2S shows at most 12 TP, 3S at least
            // 17 because it lies below 4D, and 4S at least 14.
            if (cheapest)
                AtMost(m.m_TP, 12);
            else
                AtLeast(m.m_TP, call <= FOUR_DIAMONDS ? 17 : 14);
            Finish(info, {m});
        } else if (strain <= SPADES && cheapest) {
            AtLeast(m.m_TP, 14);
            AtLeast(m.m_length[strain], 4);
            m.m_strainShown[strain] = true;
            Finish(info, {m}, TYPE_NEW_SUIT);
        } else {
            // Notrump bids and jumps in other suits get one meaning without limits, not an empty
            // list.
            Finish(info, {m});
        }
        return;
    default:
        break;
    }

    // After partner's forcing new suit.
    const bool partnerMajor = IsMajor(m_partnerSuit), myMajor = IsMajor(mine);
    int resultType = TYPE_NONE;
    // The order of these tests matters: own suit, notrump, the opener's suit and partner's suit
    // are taken in turn, so the last branch is left with a suit nobody has bid.
    if (strain == mine) {
        if (cheapest) {
            AtMost(m.m_TP, 12);
            if (partnerMajor) AtMost(m.m_length[m_partnerSuit], 3);
        } else {
            AtLeast(m.m_TP, 13);
            // GameForcing is false for a call that is itself 3NT or a major-suit game: a jump to
            // 3S sets the flag, a jump to 4S does not.
            info.m_gameForcing = GameForcing(call);
            AtLeast(m.m_length[mine], 6);
        }
    } else if (strain == NOTRUMP) {
        resultType = TYPE_NOTRUMP;
        m.m_strainShown[NOTRUMP] = true;
        if (m_openerSuit <= SPADES) m.m_stoppers[m_openerSuit].m_min = STOPPER_FULL;
        // When the cheapest notrump is already 3NT, the call goes to the stronger branch even
        // though it is no jump.
        if (cheapest && call <= TWO_NOTRUMPS) {
            // The minimum rebid bids notrump from ten HCP with the opener's suit stopped.
            m.m_HCP = sRange{10, 12};
            // A sixth card would rebid the suit, and a third card in partner's suit would raise
            // it, so notrump denies both.
            if (mine <= SPADES) AtMost(m.m_length[mine], 5);
            if (m_partnerSuit <= SPADES) AtMost(m.m_length[m_partnerSuit], 2);
        } else {
            info.m_gameForcing = GameForcing(call);
            AtLeast(m.m_HCP, 13);
            if (myMajor) AtMost(m.m_length[mine], 5);
            if (partnerMajor) AtMost(m.m_length[m_partnerSuit], 2);
            // The maximum rebid bids its notrump on the values that go past
            // the minimum: thirteen TP (fifteen after a two-level overcall),
            // or ten HCP (twelve) with a good six-card suit.
            const int k = s.m_callBack4 > ONE_SPADE ? 2 : 0;
            CMeaning points = m, suit = m;
            // The copy carries the floor of thirteen HCP. Resetting the range lets this
            // alternative rest on total points alone.
            points.m_HCP = sRange{0, CMeaning::m_maxPossibleHCP};
            AtLeast(points.m_TP, 13 + k);
            suit.m_HCP.m_min = 10 + k;
            AtLeast(suit.m_length[mine], 6);
            // For a major the copied maximum of five would contradict the new minimum of six and
            // leave a range no hand can meet, so the ceiling is lifted to thirteen.
            if (myMajor) AtMost(suit.m_length[mine], 13);
            Finish(info, {m, points, suit}, resultType);
            return;
        }
    } else if (strain == m_openerSuit) {
        AtLeast(m.m_TP, 14);
        info.m_gameForcing = GameForcing(call);
        if (mine <= SPADES) AtMost(m.m_length[mine], 5);
        if (partnerMajor) AtMost(m.m_length[m_partnerSuit], 2);
    } else if (strain == m_partnerSuit) {
        AtLeast(m.m_length[strain], 3);
        m.m_strainShown[strain] = true;
        if (cheapest) {
            AtMost(m.m_TP, 12);
        } else {
            // A jump raise starts one point above the ceiling of the cheapest raise, so the two do
            // not overlap.
            AtLeast(m.m_TP, 13);
            info.m_gameForcing = GameForcing(call);
        }
    } else {
        AtLeast(m.m_length[strain], 4);
        m.m_strainShown[strain] = true;
        AtLeast(m.m_TP, 12);
        // A higher-ranking suit or the three level takes the auction past two of the overcaller's
        // suit. With hearts overcalled, 2C keeps the floor of twelve, while 2S or 3C replaces it
        // with thirteen.
        if (strain > mine || LevelOf(call) >= 3) {
            AtLeast(m.m_TP, 13);
            info.m_gameForcing = GameForcing(call);
        }
        if (myMajor) AtMost(m.m_length[mine], 5);
        if (partnerMajor) AtMost(m.m_length[m_partnerSuit], 2);
    }
    Finish(info, {m}, resultType);
}

// Explains the responder's call to partner's overcall. Past the second block below, the call is a
// bid and the overcall lies below two clubs, and the helpers depend on both.
void CRespOverInterpSituation::mResponse(int const& call, CCallInfo& info, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    const int overcall = s.m_callBack2, rho = s.m_callBack1;
    const eSuit P = m_partnerSuit;
    // Everything below indexes arrays by partner's suit, so an overcall that names no suit stops
    // here with one open meaning.
    if (P > SPADES) {
        Finish(info, {CMeaning()});
        return;
    }
    // This must come before the next block, which takes every redouble.
    if (mCardOn(ROSENKRANZ) && overcall >= ONE_DIAMOND && overcall <= ONE_SPADE && call == REDOUBLE) {
        CMeaning m;
        AtLeast(m.m_HCP, 6);
        Exactly(m.m_length[P], 2);
        // In a doubleton, two HCP on the usual 4-3-2-1 count mean the queen or better.
        AtLeast(m.m_suitHCP[P], 2);
        Finish(info, {m}, TYPE_ROSENKRANZ, kConvRosenkranz);
        info.m_alert = true;
        return;
    }
    if (overcall >= TWO_CLUBS || call == PASS || call == DBL || call == REDOUBLE) {
        const int fourth = mFourthSuit();
        if (mCardOn(SNAPDRAGON_DOUBLES) && call == DBL && rho > ONE_CLUB && fourth != NO_SUIT &&
            overcall != TWO_HEARTS && rho != TWO_SPADES) {
            CMeaning m;
            // A two-level overcall asks two more TP for the double, since the side may have to
            // play a level higher.
            AtLeast(m.m_TP, overcall <= ONE_SPADE ? 8 : 10);
            AtLeast(m.m_length[fourth], 5);
            m.m_strainShown[fourth] = true;
            // With a major exactly two cards are shown, because a third would be enough to raise.
            // A minor allows two or three.
            m.m_length[P] = sRange{2, IsMajor(P) ? 2 : 3};
            Finish(info, {m}, TYPE_SNAPDRAGON, kConvSnapdragon);
            info.m_alert = true;
            return;
        }
        // This assignment replaces all of info, so the additions below have to follow it.
        info = CConstr1InterpSituation(s).mInterpret(call, marks);
        const eSuit strain = StrainOf(call);
        // The test against spades comes before the m_unbid lookup to keep the index in range.
        // Partner's own suit is left to the next block.
        if (overcall >= TWO_CLUBS && mIsBid(call) && strain <= SPADES && strain != P && s.m_unbid[strain] &&
            call == mCheapestBid(strain)) {
            // Eight cards of a suit are a fit of their own: the constructive
            // chart bids them at the cheapest level from five TP.
            CMeaning own;
            own.m_strainShown[strain] = true;
            AtLeast(own.m_length[strain], 8);
            AtLeast(own.m_TP, 5);
            info.m_alternatives.push_back(own);
        }
        // Only alternatives with at least three-card support and a floor above four and up to six
        // are lowered: six becomes four, while a floor of ten stays.
        if (overcall >= TWO_CLUBS && P <= DIAMONDS && call == mCheapestBid(P)) {
            // Constr1's minor sign-off competes in the fit from four total points.
            for (CMeaning& m : info.m_alternatives)
                if (m.m_length[P].m_min >= 3 && m.m_TP.m_min > 4 && m.m_TP.m_min <= 6) m.m_TP.m_min = 4;
        }
        return;
    }
    // The first helper to return true has filled info and ends the chain, so the order decides
    // overlaps. The raise helper claims every bid in partner's suit, which keeps the jump and
    // new-suit helpers from reading one as a side suit.
    if (mNotrumpResponse(call, info) || mRaiseResponse(call, info) || mCuebidResponse(call, info) ||
        mJumpResponse(call, info) || mNewSuitResponse(call, info))
        return;
    // Reached by bids no helper claims, such as a jump shift when the card has neither the weak
    // nor the fit-showing agreement.
    Finish(info, {CMeaning()});
}

bool CRespOverInterpSituation::mNotrumpResponse(int const& call, CCallInfo& info) const
{
    if (StrainOf(call) != NOTRUMP) return false;
    CInterpSituation const& s = m_situation;
    const eSuit P = m_partnerSuit, opener = m_openerSuit;
    CMeaning m;
    if (call == FOUR_NOTRUMPS) {
        AtLeast(m.m_TP, 19);
        AtLeast(m.m_length[P], 3);
        Finish(info, {m}, TYPE_ACE_ASK, kConvBlackwood);
        return true;
    }
    // Besides giving 5NT and higher an open meaning, this keeps the level between one and three
    // for the table lookup below.
    if (call < ONE_NOTRUMP || call > THREE_NOTRUMPS) {
        Finish(info, {m});
        return true;
    }
    const int level = LevelOf(call);
    // Indexed by level, with entry zero as filler. The ranges adjoin: 7 to 11 for 1NT, 12 to 14
    // for 2NT and 15 to 17 for 3NT.
    static constexpr sRange kHCP[4] = {{0, 0}, {7, 11}, {12, 14}, {15, 17}};
    // The chart bids notrump on high cards alone: the TP go with them.
    m.m_HCP = kHCP[level];
    m.m_stoppers[opener].m_min = level == 3 ? STOPPER_DOUBLE : STOPPER_FULL;
    m.m_length[P] = sRange{1, IsMajor(P) ? 2 : 3};
    m.m_strainShown[NOTRUMP] = true;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (!s.m_unbid[suit]) continue;
        // A suit too poor to bid is bid as 1NT, whatever its length; higher
        // up a five-card minor and a four-card major.
        const bool major = IsMajor(static_cast<eSuit>(suit));
        m.m_length[suit] = sRange{2, level == 1 ? 13 : major ? 4 : 5};
    }
    // 2NT on a single full stopper asks for three cards in the opener's suit. The double-stopper
    // alternative below relaxes that to two.
    AtLeast(m.m_length[opener], level == 2 ? 3 : 2);
    // The last resort bids 2NT and 3NT by its high cards whatever the
    // shape, with the opener's suit half stopped and no unbid suit of five.
    CMeaning keep;
    keep.m_strainShown[NOTRUMP] = true;
    // At 3NT the ceiling of 17 is dropped, so stronger hands fit this alternative. At 2NT it stays
    // 12 to 14.
    keep.m_HCP = sRange{kHCP[level].m_min, level == 3 ? CMeaning::m_maxPossibleHCP : kHCP[level].m_max};
    keep.m_stoppers[opener].m_min = STOPPER_HALF;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (s.m_unbid[suit]) AtMost(keep.m_length[suit], 4);
    if (level == 2) {
        CMeaning doubleStop = m;
        doubleStop.m_length[opener].m_min = 2;
        doubleStop.m_stoppers[opener].m_min = STOPPER_DOUBLE;
        Finish(info, {m, doubleStop, keep}, TYPE_NOTRUMP);
    } else if (level == 3) {
        Finish(info, {m, keep}, TYPE_NOTRUMP);
    } else {
        Finish(info, {m}, TYPE_NOTRUMP);
    }
    return true;
}

// Appends to the list, so callers must have run Finish first. It does nothing unless the
// right-hand opponent bid 1NT.
void CRespOverInterpSituation::mCompetingGame(CCallInfo& info) const
{
    // Over the right-hand opponent's 1NT game in the fit is bid on five
    // trumps and a shortness from ten TP.
    if (m_situation.m_callBack1 != ONE_NOTRUMP) return;
    CMeaning five;
    five.m_strainShown[m_partnerSuit] = true;
    AtLeast(five.m_length[m_partnerSuit], 5);
    AtLeast(five.m_TP, 10);
    info.m_alternatives.push_back(five);
}

// Reads every bid in partner's suit by its level and by whether the card plays limit and mixed cue
// bids, since those take hands away from the direct raises. It returns true for the whole strain.
bool CRespOverInterpSituation::mRaiseResponse(int const& call, CCallInfo& info) const
{
    const eSuit P = m_partnerSuit;
    if (StrainOf(call) != P) return false;
    const bool limit = mCard(CUE_BID_RESPONSE_TO_OVERCALL) == LIMIT_RAISE_OR_BETTER;
    const bool mixed = mCard(JUMP_CUE_RESPONSE_TO_OVERCALL) == MIXED_RAISE;
    const int level = LevelOf(call);
    CMeaning m;
    m.m_strainShown[P] = true;
    if (level == 2) {
        // From four total points, or two with four trumps.
        m.m_TP = sRange{4, 10};
        AtLeast(m.m_length[P], 3);
        // Copied before the length is narrowed to exactly three. A later copy would get a minimum
        // of four over a maximum of three.
        CMeaning weakFour = m;
        AtLeast(weakFour.m_length[P], 4);
        weakFour.m_TP = sRange{2, 3};
        if (limit && mixed) {
            CMeaning four = m;
            Exactly(m.m_length[P], 3);
            // With both cue bids in use, other four-card hands have the jump raise or the mixed
            // raise. The simple raise keeps the flat 4-3-3-3 shape, whose lengths add up to
            // thirteen.
            for (int suit = CLUBS; suit <= SPADES; ++suit) Exactly(four.m_length[suit], suit == P ? 4 : 3);
            Finish(info, {m, four, weakFour}, TYPE_RAISE);
        } else {
            Finish(info, {m, weakFour}, TYPE_RAISE);
        }
        if (m_situation.m_callBack1 == ONE_NOTRUMP) {
            // Over the right-hand opponent's 1NT the raise competes from seven
            // total points, and holds the hands short of the jump's honours.
            CMeaning compete;
            compete.m_strainShown[P] = true;
            AtLeast(compete.m_length[P], 3);
            compete.m_TP = sRange{7, 12};
            info.m_alternatives.push_back(compete);
        }
    } else if (level == 3 && call == mCheapestBid(P)) {
        // The two level is gone, so this is a competitive raise and no jump. It is tested before
        // the branches below so that it is never read as preemptive.
        AtLeast(m.m_length[P], 3);
        AtLeast(m.m_TP, 6);
        Finish(info, {m}, TYPE_RAISE);
    } else if (level == 3 && limit) {
        CMeaning five = m;
        Exactly(m.m_length[P], 4);
        m.m_TP = sRange{3, 7};
        five.m_TP = sRange{3, 6};
        // The loop sets a minimum of two in every suit, trumps included, so the exact five for
        // trumps must come after it.
        for (int suit = CLUBS; suit <= SPADES; ++suit) AtLeast(five.m_length[suit], 2);
        Exactly(five.m_length[P], 5);
        Finish(info, {m, five}, TYPE_RAISE, kConvPreemptiveRaise);
    } else if (level == 3) {
        // Without the limit cue bid the jump itself is the limit raise, starting one point above
        // the two-level ceiling of ten.
        m.m_TP = sRange{11, 13};
        AtLeast(m.m_length[P], 3);
        Finish(info, {m}, TYPE_RAISE);
    } else if (call == FOUR_DIAMONDS) {
        // Four diamonds is short of game, so it is caught ahead of the general level-four
        // branches.
        AtLeast(m.m_length[P], 5);
        m.m_TP = sRange{5, 10};
        Finish(info, {m}, TYPE_RAISE, kConvPreemptiveRaise);
    } else if ((level == 4 && limit) || call == FIVE_DIAMONDS) {
        AtLeast(m.m_length[P], 5);
        m.m_TP = sRange{5, 9};
        AtLeast(m.m_HCP, 3);
        CMeaning strong;
        AtLeast(strong.m_length[P], 4);
        AtLeast(strong.m_TP, 13);
        strong.m_strainShown[P] = true;
        // Without the limit cue bid, game in the fit from fourteen TP on three trumps.
        CMeaning three = strong;
        // Lowers the four trumps copied from the strong hand to three, in exchange for one more
        // total point.
        AtLeast(three.m_length[P], 3);
        AtLeast(three.m_TP, 14);
        Finish(info, {m, strong, three}, TYPE_RAISE, kConvPreemptiveRaise);
        mCompetingGame(info);
    } else if (level == 4) {
        AtLeast(m.m_length[P], 3);
        // With the three-level raise gone, the limit raise bids game.
        AtLeast(m.m_TP, mCheapestBid(P) > TWO_NOTRUMPS ? 11 : 13);
        Finish(info, {m}, TYPE_RAISE);
        mCompetingGame(info);
    } else {
        Finish(info, {CMeaning()});
    }
    return true;
}

bool CRespOverInterpSituation::mCuebidResponse(int const& call, CCallInfo& info) const
{
    const int opener = m_openerSuit, P = m_partnerSuit;
    if (StrainOf(call) != opener) return false;
    CMeaning m;
    // The cheapest cue bid is taken before the mixed raise even at the three level. After 1D, 1S
    // and 2H, the bid of 3D is the cheapest in diamonds and reads as the strong cue bid.
    if (LevelOf(call) == 2 || call == mCheapestBid(opener)) {
        if (mCard(CUE_BID_RESPONSE_TO_OVERCALL) == LIMIT_RAISE_OR_BETTER) {
            AtLeast(m.m_length[P], 3);
            AtLeast(m.m_TP, 11);
            m.m_strainShown[P] = true;
            // The overcaller's rebid switches on this type at the next turn, so type and meaning
            // have to stay in step. The mixed raise and the splinter work the same way.
            Finish(info, {m}, TYPE_OVERCALL_CUEBID_RAISE, kConvCuebidLimitRaise);
        } else {
            AtLeast(m.m_TP, 14);
            Finish(info, {m}, TYPE_STRENGTH_CUEBID, kConvStrengthCuebid);
        }
        info.m_forcing = true;
        return true;
    }
    if (LevelOf(call) == 3 && mCard(JUMP_CUE_RESPONSE_TO_OVERCALL) == MIXED_RAISE) {
        // Eight to ten fills the gap between the preemptive raise, which ends at seven, and the
        // limit cue bid, which starts at eleven.
        m.m_TP = sRange{8, 10};
        m.m_strainShown[P] = true;
        CMeaning five = m;
        Exactly(m.m_length[P], 4);
        for (int suit = CLUBS; suit <= SPADES; ++suit) AtLeast(five.m_length[suit], 2);
        Exactly(five.m_length[P], 5);
        Finish(info, {m, five}, TYPE_OVERCALL_MIXED_RAISE, kConvMixedRaise);
        info.m_forcing = true;
        info.m_alert = true;
        return true;
    }
    return false;
}

bool CRespOverInterpSituation::mJumpResponse(int const& call, CCallInfo& info) const
{
    const eSuit strain = StrainOf(call), P = m_partnerSuit;
    // A zero from mCheapestBid means there is no bid in that strain, and the level arithmetic
    // below would then start from nothing.
    if (strain > SPADES || !mCheapestBid(strain)) return false;
    CMeaning m;
    // One level is sixteen call numbers, so adding 32 is a double jump and adding 16 a single one.
    // If 2C is the cheapest club bid, 4C is the splinter and 3C the jump shift.
    if (call == mCheapestBid(strain) + 32 && mCardOn(SPLINTERS)) {
        AtLeast(m.m_TP, 14);
        AtLeast(m.m_length[P], 4);
        m.m_strainShown[P] = true;
        AtMost(m.m_length[strain], 1);
        Finish(info, {m}, TYPE_OVERCALL_SPLINTER, kConvSplinter);
        info.m_gameForcing = GameForcing(call);
        return true;
    }
    if (call != mCheapestBid(strain) + 16) return false;
    const eBiddingConventionCardValue way = mCard(JUMP_SHIFT_RESPONSE_TO_OVERCALL);
    if (way == WEAK_JUMP_SHIFTS) {
        AtLeast(m.m_length[strain], 6);
        m.m_HCP = sRange{3, 7};
        AtMost(m.m_TP, 8);
        AtLeast(m.m_suitHCP[strain], 3);
        AtLeast(m.m_suitHonors[strain], 2);
        AtMost(m.m_length[P], 2);
        m.m_strainShown[strain] = true;
        Finish(info, {m}, TYPE_NONE, kConvWeakJumpShift);
        return true;
    }
    if (way == FIT_SHOWING_JUMP_SHIFT) {
        m.m_TP = sRange{8, 11};
        m.m_strainShown[P] = true;
        m.m_strainShown[strain] = true;
        if (P == DIAMONDS) {
            // Over diamonds the hand may hold three or four trumps beside exactly five cards in
            // the bid suit. Over a major it has exactly three trumps and at least six.
            m.m_length[DIAMONDS] = sRange{3, 4};
            Exactly(m.m_length[strain], 5);
        } else {
            Exactly(m.m_length[P], 3);
            AtLeast(m.m_length[strain], 6);
        }
        Finish(info, {m}, TYPE_NONE, kConvFitJump);
        return true;
    }
    return false;
}

bool CRespOverInterpSituation::mNewSuitResponse(int const& call, CCallInfo& info) const
{
    const eSuit strain = StrainOf(call), P = m_partnerSuit;
    // Jumps that mJumpResponse turned down are refused here too and end up with the open meaning
    // in mResponse.
    if (strain > SPADES || call != mCheapestBid(strain)) return false;
    const int n = LevelOf(call);
    const eBiddingConventionCardValue way = mCard(NEW_SUIT_RESPONSE_TO_OVERCALL);
    const int rho = m_situation.m_callBack1;
    CMeaning m;
    m.m_strainShown[strain] = true;
    // Three cards in partner's major would raise. The last-resort hand is copied after this limit
    // and shares it, but is copied before the two-honour rule and is free of that.
    if (IsMajor(P)) AtMost(m.m_length[P], 2);
    // The last resort of the hands with opening values and no other call: four
    // cards with five HCP in them.
    CMeaning lastResort = m;
    AtLeast(lastResort.m_length[strain], 4);
    AtLeast(lastResort.m_suitHCP[strain], 5);
    AtLeast(lastResort.m_HCP, 11);
    AtLeast(lastResort.m_TP, 11);
    // Every accepted new suit goes through this lambda, so the last-resort hand is added after
    // Finish has replaced the list.
    auto finish = [&](std::initializer_list<CMeaning> alternatives, int type, int label) {
        Finish(info, alternatives, type, label);
        info.m_alternatives.push_back(lastResort);
    };
    AtLeast(m.m_suitHonors[strain], 2);
    if (rho == ONE_NOTRUMP && IsMajor(P)) {
        // Over the right-hand opponent's 1NT: a six-card suit whose length and
        // honours count eight, from eight total points.
        CMeaning six = m, seven = m;
        six.m_suitHonors[strain].m_min = 2;
        // Seven cards and one honour make eight, as six cards and two honours do, so the inherited
        // minimum of two honours is lowered.
        seven.m_suitHonors[strain].m_min = 1;
        AtLeast(six.m_length[strain], 6);
        AtLeast(seven.m_length[strain], 7);
        AtLeast(six.m_TP, 8);
        AtLeast(seven.m_TP, 8);
        finish({six, seven}, TYPE_NEW_SUIT, 0);
        return true;
    }
    if (way == NEW_SUIT_FORCING || way == NEW_SUIT_NON_FORCING_CONSTRUCTIVE) {
        // The forcing agreement holds only after a pass on the right and by an unpassed hand.
        // Otherwise the same card setting uses the constructive ranges.
        const bool forcing = way == NEW_SUIT_FORCING && rho == PASS && !mPassedHand();
        // After a bid on the right, the constructive new suit asks the two-level
        // values at the three level too.
        const int k = rho == PASS ? n : std::min(n, 2);
        AtLeast(m.m_length[strain], forcing || rho != ONE_NOTRUMP ? 5 : 6);
        AtLeast(m.m_TP, k + (forcing ? 10 : 8));
        AtLeast(m.m_HCP, k + (forcing ? 7 : 6));
        AtLeast(m.m_suitHCP[strain], 2);
        if (forcing) {
            finish({m}, TYPE_OVERCALL_NEW_SUIT_FORCING, kConvForcing);
            info.m_forcing = true;
        } else {
            finish({m}, TYPE_NEW_SUIT, 0);
        }
        return true;
    }
    m.m_TP = sRange{6, 12};
    AtLeast(m.m_HCP, 5);
    // Taken before the five-card limits are set. At the one level a five-card suit needs five HCP
    // in it and a longer one three; higher up only the six-card hand is offered.
    CMeaning six = m;
    AtLeast(six.m_length[strain], 6);
    AtLeast(six.m_suitHCP[strain], 3);
    if (n == 1) {
        Exactly(m.m_length[strain], 5);
        AtLeast(m.m_suitHCP[strain], 5);
        finish({m, six}, TYPE_NEW_SUIT, kConvNonForcing);
    } else {
        finish({six}, TYPE_NEW_SUIT, kConvNonForcing);
    }
    return true;
}
