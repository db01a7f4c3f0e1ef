// The OpenRbd explanation: one ordered chain over the auction that explains
// the opener's second call, handing the calls of other modules' conventions
// over to them.
#include <algorithm>

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/constructive/slam.h"
#include "engine/bidding/core/chart_registry.h"
#include "engine/bidding/rebids/open_rbd.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"

using namespace open_rbd;

namespace {

// Explanation texts of the chain.
constexpr int kBlackwood = 27;
constexpr int kSplinterBid = 52;
constexpr int kMaximalOvercallDouble = 121;
constexpr int kSupportDouble = 149;
constexpr int kSupportRedouble = 150;

void AtLeast(sRange& range, int n) { range.m_min = std::max(range.m_min, n); }
void AtMost(sRange& range, int n) { range.m_max = std::min(range.m_max, n); }
void Between(sRange& range, int low, int high)
{
    AtLeast(range, low);
    AtMost(range, high);
}

CCallInfo Only(int call, CMeaning const& meaning, int type = TYPE_NONE)
{
    CCallInfo info;
    info.m_call = call;
    info.m_type = static_cast<eType>(type);
    info.m_alternatives = {meaning};
    return info;
}

}  // namespace

CCallInfo COpenRbdInterpSituation::mSlamExplanation(int const& call, CTestMarks& marks) const
{
    return CSlamInterpSituation(m_situation).mInterpret(call, marks);
}

CCallInfo COpenRbdInterpSituation::mConstr1Explanation(int const& call, CTestMarks& marks) const
{
    return CConstr1InterpSituation(m_situation).mInterpret(call, marks);
}

CCallInfo COpenRbdInterpSituation::mForcedExplanation(int const& call, CTestMarks& marks) const
{
    return ExplainThroughModule(CChartRegistry::mInstance().m_forced.m_interp, m_situation, call, marks);
}

CCallInfo COpenRbdInterpSituation::mSoloExplanation(int const& call, CTestMarks& marks) const
{
    return ExplainThroughModule(CChartRegistry::mInstance().m_solo.m_interp, m_situation, call, marks);
}

CCallInfo COpenRbdInterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    CBiddingConventionCard::tValues const& card = s.m_ourCard;
    const int opening = s.m_callBack4, response = s.m_callBack2, lho = s.m_callBack3;
    const int lowest = s.m_lowestBid;
    CCallInfo info;
    info.m_call = call;
    // 1. and 2. The grand slam force and the voluntary five of a major.
    if (card[GSF_CONVENTION] == IS_ON && call == FIVE_NOTRUMPS) return mSlamExplanation(call, marks);
    if (card[VOLUNTARY_CONVENTION] == IS_ON &&
        ((call == FIVE_HEARTS && (lowest <= FOUR_HEARTS || s.m_highestBid == FOUR_HEARTS)) ||
         (call == FIVE_SPADES && (lowest <= FOUR_SPADES || s.m_highestBid == FOUR_SPADES))))
        return mSlamExplanation(call, marks);
    // 3. Blackwood.
    if ((call == FOUR_NOTRUMPS || call == FIVE_NOTRUMPS) && !(opening == TWO_CLUBS && response == TWO_NOTRUMPS)) {
        CMeaning m;
        AtLeast(m.m_TP, 31 - s.m_partnerTP.m_min);
        info = Only(call, m, TYPE_ACE_ASK);
        info.m_convention = kBlackwood;
        return info;
    }
    // 4. and 5.
    if (mSupportDouble(call, info) || mMaximalOvercallDouble(call, info)) return info;
    // 6. to 26. The branches not explained here yet are Constr1's reading.
    const int partnerType = s.m_typeBack2;
    const bool conventionalResponse = partnerType == TYPE_SPLINTER || partnerType == 228 || partnerType == 91;
    const bool competition = lho != PASS || s.m_callBack1 != PASS;
    if (!competition && !conventionalResponse && opening <= ONE_SPADE && mIsBid(response) &&
        StrainOf(response) != StrainOf(opening)) {
        // 27. After a one-level suit response.
        if (response >= ONE_DIAMOND && response <= ONE_SPADE) {
            mAfterOneOverOne(call, info);
            return info;
        }
        // 28. After a jump response.
        const bool invitationalJump = card[INVITATIONAL_THREE_LEVEL_JUMPS] == IS_ON && LevelOf(response) == 3;
        if (response > opening + 16 && response != TWO_NOTRUMPS && response != THREE_NOTRUMPS &&
            response <= FOUR_DIAMONDS && !invitationalJump) {
            mAfterJumpResponse(call, info);
            return info;
        }
    }
    return mConstr1Explanation(call, marks);
}

bool COpenRbdInterpSituation::mSupportDouble(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int rho = s.m_callBack1, response = s.m_callBack2;
    if (s.m_ourCard[SUPPORT_DOUBLES] != IS_ON || rho < DBL || rho > TWO_HEARTS) return false;
    if (!(response == ONE_HEART || response == ONE_SPADE) || s.m_partnerLength[response % 16].m_min != 4) return false;
    if (call != DBL && call != REDOUBLE) return false;
    CMeaning m;
    Between(m.m_length[response % 16], 3, 3);
    info = Only(call, m, TYPE_SUPPORT_DOUBLE);
    info.m_alert = true;
    info.m_forcing = true;
    info.m_convention = call == DBL ? kSupportDouble : kSupportRedouble;
    return true;
}

bool COpenRbdInterpSituation::mMaximalOvercallDouble(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int opening = s.m_callBack4;
    if (s.m_ourCard[MAXIMAL_OVERCALL_DOUBLES] != IS_ON) return false;
    if (!(opening == ONE_HEART || opening == ONE_SPADE) || s.m_callBack3 == PASS || s.m_callBack2 != opening + 16 ||
        s.m_callBack1 != opening + 31)
        return false;
    CMeaning m;
    if (call == DBL) {
        Between(m.m_TP, 17, 18);
        info = Only(call, m, TYPE_MAXIMAL_OVERCALL_DOUBLE);
        info.m_convention = kMaximalOvercallDouble;
        info.m_alert = true;
        return true;
    }
    if (call == opening + 32) {
        Between(m.m_TP, 15, 16);
        m.m_strainShown[opening % 16] = true;
        info = Only(call, m);
        return true;
    }
    return false;
}

void COpenRbdInterpSituation::mAfterJumpResponse(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int response = s.m_callBack2, p = StrainOf(response), o = StrainOf(s.m_callBack4);
    CMeaning m;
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
    AtMost(m.m_length[p], 2);
    if (!mIsBid(call) || StrainOf(call) == NOTRUMP) {
        if (mIsBid(call)) m.m_strainShown[NOTRUMP] = true;
        info = Only(call, m, TYPE_NOTRUMP);
        return;
    }
    const int c = StrainOf(call);
    m.m_strainShown[c] = true;
    if (c == o) {
        AtLeast(m.m_length[o], o == SPADES ? 6 : 5);
        info = Only(call, m, TYPE_REBID);
        return;
    }
    AtLeast(m.m_length[c], 4);
    info = Only(call, m, TYPE_NEW_SUIT);
}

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
    if (card[BIDDING_SYSTEM] == LA_MAJEURE) {
        mAfterOneOverOneLaMajeure(call, m, info);
        return;
    }
    const int level = LevelOf(call);
    const int lower = nt.mLower1NTLimit(), upper = nt.mUpper1NTLimit();
    const bool weakNotrumpAcol = card[BIDDING_SYSTEM] == ACOL && lower == 12 && card[AFTER_1X_1M_1NT] != CROWHURST;
    auto done = [&](int type) { info = Only(call, m, type); };
    // 1. Splinter.
    if (IsMajor(p) && call > THREE_HEARTS && mIsBid(call) && c != p && c != o && c != NOTRUMP &&
        card[SPLINTERS] == IS_ON && card[DELAYED_SPLINTERS] != IS_ON && cheapest(c) <= THREE_HEARTS) {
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
        if (call == ONE_SPADE && lowest <= ONE_HEART) AtMost(m.m_length[HEARTS], 3);
        AtMost(m.m_TP, 19);
        if (card[WALSH] == IS_ON) AtLeast(m.m_length[o], 5);
        return done(TYPE_NEW_SUIT);
    }
    // 5. A jump shift in a major.
    if ((call == TWO_HEARTS || call == TWO_SPADES || call == THREE_HEARTS || call == THREE_SPADES) &&
        call >= lowest + 16 && s.m_unbid[c]) {
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[c], 4);
        if (s.m_unbid[HEARTS] && ((call == TWO_SPADES && lowest <= ONE_HEART) ||
                                  (call == THREE_SPADES && lowest <= TWO_HEARTS)))
            AtMost(m.m_length[HEARTS], 3);
        AtLeast(m.m_length[o], 5);
        AtLeast(m.m_TP, 19);
        AtLeast(m.m_HCP, 17);
        done(TYPE_JUMP_SHIFT);
        info.m_gameForcing = true;
        return;
    }
    // 6. A reverse into a major.
    if (((call == TWO_SPADES && lowest > ONE_SPADE) || (call == TWO_HEARTS && lowest > ONE_HEART)) && s.m_unbid[c] &&
        o < c) {
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[c], 4);
        if (call == TWO_SPADES && s.m_unbid[HEARTS] && lowest <= TWO_HEARTS) AtMost(m.m_length[HEARTS], 3);
        AtLeast(m.m_length[o], 5);
        AtLeast(m.m_TP, 17);
        AtLeast(m.m_HCP, 15);
        done(TYPE_REVERSE);
        info.m_forcing = true;
        return;
    }
    // 7. The own major again.
    if (IsMajor(o) && c == o && level >= 2 && level <= 4) {
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[o], 6);
        if (level == 2) AtMost(m.m_TP, 16);
        if (level >= 3) {
            AtLeast(m.m_HCP, 15);
            AtLeast(m.m_TP, level == 3 ? 17 : 20);
        }
        return done(level == 2 ? TYPE_REBID : TYPE_JUMP_REBID);
    }
    // 8. and 9.
    if (IsMajor(o) && Bid(2, o) >= lowest) AtMost(m.m_length[o], 5);
    for (int suit : {HEARTS, SPADES})
        if (cheapest(suit) != 0 && cheapest(suit) <= ONE_NOTRUMP) AtMost(m.m_length[suit], 3);
    // 10. A raise of partner's minor.
    if (IsMinor(p) && c == p && (level == 2 || level == 3)) {
        m.m_strainShown[c] = true;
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
        AtLeast(m.m_length[c], 4);
        AtLeast(m.m_TP, 20);
        AtLeast(m.m_HCP, 17);
        done(TYPE_JUMP_SHIFT);
        info.m_gameForcing = true;
        return;
    }
    // 13. A lower minor.
    if ((call == TWO_CLUBS || call == TWO_DIAMONDS) && c < o && s.m_unbid[c]) {
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[c], 4);
        AtMost(m.m_TP, 19);
        if (opening == ONE_DIAMOND && call == TWO_CLUBS)
            AtLeast(m.m_length[DIAMONDS], 4);
        else
            AtLeast(m.m_length[o], 5);
        return done(TYPE_NEW_SUIT);
    }
    // 14. 1C then 2D.
    if (opening == ONE_CLUB && call == TWO_DIAMONDS && s.m_unbid[DIAMONDS]) {
        m.m_strainShown[DIAMONDS] = true;
        AtLeast(m.m_length[DIAMONDS], 4);
        AtLeast(m.m_TP, 17);
        AtLeast(m.m_HCP, 15);
        done(TYPE_REVERSE);
        info.m_forcing = true;
        return;
    }
    // 15. and 16. The own minor again.
    if (IsMinor(o) && c == o && (level == 2 || level == 3)) {
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[o], 5);
        if (level == 2) AtMost(m.m_TP, 16);
        if (level == 3) {
            AtLeast(m.m_TP, 17);
            AtLeast(m.m_HCP, 15);
        }
        return done(level == 2 ? TYPE_REBID : TYPE_JUMP_REBID);
    }
    if (IsMinor(o) && Bid(2, o) >= lowest) AtMost(m.m_length[o], 5);
    // 17. to 19. Notrump.
    auto walshLimits = [&] {
        if (card[WALSH] != IS_ON) return;
        if (cheapest(HEARTS) == ONE_HEART) AtMost(m.m_length[HEARTS], 4);
        if (cheapest(SPADES) == ONE_SPADE) AtMost(m.m_length[SPADES], 4);
    };
    if (call == ONE_NOTRUMP) {
        m.m_strainShown[NOTRUMP] = true;
        walshLimits();
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != o) AtLeast(m.m_length[suit], suit == p ? 1 : 2);
        if (lower > 12) {
            AtMost(m.m_TP, lower);
            AtMost(m.m_HCP, lower - 1);
        } else {
            Between(m.m_HCP, upper + 1, upper + 3);
        }
        if (weakNotrumpAcol) {
            Between(m.m_HCP, 15, 16);
            AtMost(m.m_TP, 17);
        }
        return done(TYPE_NOTRUMP);
    }
    if (call == TWO_NOTRUMPS) {
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            AtLeast(m.m_length[suit], 2);
            AtMost(m.m_length[suit], 5);
        }
        walshLimits();
        m.m_balanced = KNOWLEDGE_YES;
        m.m_strainShown[NOTRUMP] = true;
        const int lower2 = nt.mLower2NTLimit();
        Between(m.m_HCP, lower > 12 ? upper + 1 : upper + 4, lower2 - 1);
        AtMost(m.m_TP, lower2);
        AtLeast(m.m_TP, m.m_HCP.m_min);
        if (weakNotrumpAcol) {
            Between(m.m_HCP, 17, 18);
            AtMost(m.m_TP, 19);
        }
        return done(TYPE_NOTRUMP);
    }
    if (call == THREE_NOTRUMPS) {
        m.m_strainShown[NOTRUMP] = true;
        if (lower == 12) {
            Between(m.m_HCP, 19, 20);
        } else if (lower < 15) {
            Between(m.m_HCP, upper + 1, 20);
        } else {
            AtLeast(m.m_length[o], 6);
            AtLeast(m.m_HCP, 18);
            AtLeast(m.m_suitHCP[o], 6);
            AtLeast(m.m_suitHonors[o], 3);
            for (int suit = CLUBS; suit <= SPADES; ++suit) {
                if (suit == o || suit == p) continue;
                if (s.m_opponentSuits[suit]) {
                    m.m_stoppers[suit].m_min = STOPPER_DOUBLE;
                } else {
                    m.m_stoppers[suit].m_min = std::max(m.m_stoppers[suit].m_min, STOPPER_HALF);
                    AtLeast(m.m_length[suit], 2);
                }
            }
        }
        if (weakNotrumpAcol) {
            Between(m.m_HCP, 19, 19);
            AtMost(m.m_TP, 20);
        }
        return done(TYPE_NONE);
    }
    // 20. Pass.
    if (call == PASS) {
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
    done(TYPE_NONE);
}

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
    auto reverseRule = [&] {
        if (o < c) {
            AtLeast(m.m_TP, 18);
            AtLeast(m.m_HCP, 16);
        } else if (level == 2) {
            AtMost(m.m_TP, 19);
        } else if (level == 3) {
            AtLeast(m.m_TP, 20);
            AtLeast(m.m_HCP, 18);
        }
    };
    if ((response == ONE_HEART || response == ONE_SPADE) && mIsBid(call) && c == p) {
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[c], 4);
        if (level == 2) AtMost(m.m_TP, 16);
        if (level == 3) Between(m.m_TP, 17, 19);
        if (level == 4) Between(m.m_TP, 20, 22);
        return done(TYPE_RAISE);
    }
    if (call > THREE_HEARTS && mIsBid(call) && c != NOTRUMP && c != p && c != o && cheapest(c) < THREE_SPADES) {
        m.m_strainShown[c] = true;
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
        if (level == 1) {
            AtMost(m.m_TP, 18);
            if (s.m_callBack1 > ONE_DIAMOND) AtLeast(m.m_length[o], 5);
            if (c == SPADES && cheapest(HEARTS) <= ONE_SPADE) AtMost(m.m_length[HEARTS], 3);
        } else if (level == 2) {
            AtLeast(m.m_TP, 20);
            AtLeast(m.m_HCP, 17);
        }
        return done(TYPE_NEW_SUIT);
    }
    for (int suit : {HEARTS, SPADES})
        if (cheapest(suit) != 0 && cheapest(suit) <= ONE_NOTRUMP) AtMost(m.m_length[suit], 3);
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
            AtMost(m.m_TP, m.m_HCP.m_max + 1);
        }
        done(TYPE_NOTRUMP);
        info.m_alert = lower <= 12;
        return;
    }
    if (call == THREE_NOTRUMPS) {
        m.m_strainShown[NOTRUMP] = true;
        AtLeast(m.m_HCP, 25 - s.m_partnerHCP.m_min);
        return done(TYPE_NOTRUMP);
    }
    if (!mIsBid(call) || c == NOTRUMP) {
        info.m_call = call;
        return;
    }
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
    for (int suit : {CLUBS, DIAMONDS})
        if (suit < o && cheapest(suit) != 0 && cheapest(suit) <= TWO_NOTRUMPS) AtMost(m.m_length[suit], 3);
    if (level == 2 && c == o) {
        m.m_strainShown[c] = true;
        AtLeast(m.m_length[o], 5);
        Between(m.m_TP, 14, 17);
        return done(TYPE_REBID);
    }
    m.m_strainShown[c] = true;
    done(TYPE_NONE);
}
