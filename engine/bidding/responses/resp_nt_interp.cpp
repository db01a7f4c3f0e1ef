// The RespNT interpretation: the conventional responses first, then the
// responses to partner's 1NT (hand-over to Lebensohl, competition, runouts,
// Forum D after an overcall, the uncontested responses), 2NT and 3NT.
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/bidding/core/pending_chart.h"
#include "engine/bidding/responses/resp_nt.h"

namespace {

// Relies on the encoding of a bid: the strain sits in the low four bits and the level above them,
// so strains up to SPADES are suits and notrump is excluded. The test for a bid comes first
// because pass, double and redouble are not level-and-strain values.
bool IsSuitBid(int call) { return mIsBid(call) && call % 16 <= SPADES; }

// Convention labels of the explanation panel.
constexpr int kConvForPenalty = 8;
constexpr int kConvForTakeout = 5;
constexpr int kConvGerber = 16;
constexpr int kConvStrong = 43;
constexpr int kConvTexas = 47;
constexpr int kConvJacoby = 48;
constexpr int kConvStayman = 49;
constexpr int kConvBothMajorsCuebid = 50;
constexpr int kConvMinorSuitStayman = 84;
constexpr int kConvMinorSignOff = 152;
constexpr int kConvPuppetStayman = 153;
constexpr int kConvRescueRedouble = 158;
constexpr int kConvTransferToClubs = 163;
constexpr int kConvTransferToDiamonds = 164;
constexpr int kConvBothMajors = 179;
constexpr int kConvTwoSuitedRunout = 218;
constexpr int kConvPassForcingRedouble = 220;
constexpr int kConvExitTransferRunout = 221;
constexpr int kConvSingleSuitedRunout = 222;
constexpr int kConvMinorsForcing = 231;
constexpr int kConvMajorsInvitational = 232;
constexpr int kConvMajorsForcing = 233;
constexpr int kConvMajorSplinter = 234;
constexpr int kConvMinorsWeak = 235;
constexpr int kConvRelayTo3NT = 257;

// Stored in m_announcement when an explanation carries kTransfer; every other explanation stores 0
// there.
constexpr int kAnnounceTransfer = 2;

// Flags of an explanation.
constexpr unsigned kForcing = 1, kGameForcing = 2, kAlert = 4, kTransfer = 8;

// Moves the lower bound only, so a cap set earlier survives. Pairing it with AtMost narrows a
// range from both sides in either order.
void AtLeast(sRange& range, int n) { range.m_min = n; }
void AtMost(sRange& range, int n) { range.m_max = n; }
// Replaces both bounds, discarding whatever was set before, unlike AtLeast and AtMost.
void Between(sRange& range, int low, int high) { range = sRange{low, high}; }
// Marks the strain the call promises, which need not be the strain that was bid: a transfer marks
// the suit above. It sets no length, so callers add that separately.
void Shows(CMeaning& meaning, int strain) { meaning.m_strainShown[strain] = true; }

// The quantitative notrump raises, base being 30 less partner's least HCP:
// from a combined 28 the raise asks how each half of partner's range would
// play, bidding the slam both halves make or inviting (4NT, 5NT) where they
// differ; without that judgement 31-32 invite, 33-34 bid six, 35-36 invite
// seven and 37 bid it. False for other calls.
bool QuantitativeRaise(int call, int base, CMeaning& meaning)
{
    // With a partner minimum of 15 the base is 15: 4NT shows 13-17, 6NT 13-21, 5NT 18-21 and 7NT
    // 18 or more. The ranges overlap because the choice between them depends on partner's whole
    // range, not on the combined minimum alone.
    switch (call) {
    case FOUR_NOTRUMPS:
        Between(meaning.m_HCP, base - 2, base + 2);
        return true;
    case SIX_NOTRUMPS:
        Between(meaning.m_HCP, base - 2, base + 6);
        return true;
    case FIVE_NOTRUMPS:
        Between(meaning.m_HCP, base + 3, base + 6);
        return true;
    // Only the floor is set here, so an upper bound already in the meaning stays in force, whereas
    // the other three raises replace both bounds.
    case SEVEN_NOTRUMPS:
        AtLeast(meaning.m_HCP, base + 3);
        return true;
    default:
        return false;
    }
}

// The alternatives, type, label and flags of an explanation.
void Explain(CCallInfo& info, std::vector<CMeaning> alternatives, eType type, int label, unsigned flags)
{
    // The alternatives are read as "one of these hands", and they replace whatever list the
    // explanation held. m_call is left alone; mDoInterp has already filled it.
    info.m_alternatives = std::move(alternatives);
    info.m_type = type;
    info.m_convention = label;
    info.m_forcing = flags & kForcing;
    // Independent of the forcing flag: a call given only kGameForcing does not get m_forcing as
    // well.
    info.m_gameForcing = flags & kGameForcing;
    info.m_alert = flags & kAlert;
    info.m_announcement = flags & kTransfer ? kAnnounceTransfer : 0;
}

// Lets the rules write their meanings as a braced list and omit the label and flags. A ready-made
// vector, such as the one from mPlainStayman, goes to the overload above, which has no defaults.
void Explain(CCallInfo& info, std::initializer_list<CMeaning> alternatives, eType type, int label = 0,
             unsigned flags = 0)
{
    // The explicit vector is what selects the other overload; passing the list on unchanged would
    // call this one again.
    Explain(info, std::vector<CMeaning>(alternatives), type, label, flags);
}

// A suit of at least n cards, the other suits at most three.
CMeaning OneSuiter(int suit, int n, int hcpMax)
{
    CMeaning m;
    // Caps all four suits first, then the next line overwrites the long one. In the reverse order
    // the long suit would end up with a minimum of five and a maximum of three, which no hand can
    // meet.
    for (int other = CLUBS; other <= SPADES; ++other) AtMost(m.m_length[other], 3);
    Between(m.m_length[suit], n, 13);
    AtMost(m.m_HCP, hcpMax);
    return m;
}

// Two suits of four or more cards.
CMeaning TwoSuiter(int a, int b, int hcpMax)
{
    // The other two suits stay unrestricted, so a 4-4-4-1 hand fits several of these pairs at
    // once.
    CMeaning m;
    AtLeast(m.m_length[a], 4);
    AtLeast(m.m_length[b], 4);
    AtMost(m.m_HCP, hcpMax);
    return m;
}

// The single-suited runout redouble: spades, clubs, diamonds or hearts.
void SingleSuitedRedouble(CCallInfo& info, int hcpMax)
{
    // One alternative for each suit, since the redouble does not say which suit is held. Helvic
    // and DONT share it.
    Explain(info,
            {OneSuiter(SPADES, 5, hcpMax), OneSuiter(CLUBS, 5, hcpMax), OneSuiter(DIAMONDS, 5, hcpMax),
             OneSuiter(HEARTS, 5, hcpMax)},
            TYPE_SINGLE_SUITED_RUNOUT, kConvSingleSuitedRunout, kAlert);
}

}  // namespace

// The one non-const step comes first: partner's balancing state has to be settled before
// mDoInterp, because everything from there on is const and mAfterOneNotrump reads
// m_partnerBalanced for the 2NT range.
CCallInfo CRespNTInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    mSetPartnerBalanced();
    return mDoInterp(call, marks);
}

// Tries the conventions, then branches on partner's last call, m_callBack2. The helpers returning
// bool use true for "explained, stop" and false for "not mine, info untouched", and that is what
// makes the fall-through from one rule set to the next work.
CCallInfo CRespNTInterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    CCallInfo info;
    info.m_call = call;
    // Starts with one unrestricted meaning, so a call that no rule explains still has an
    // alternative to read, one that promises nothing.
    info.m_alternatives = {CMeaning()};
    if (mConventions(call, info)) return info;
    switch (m_situation.m_callBack2) {
    case ONE_NOTRUMP:
        // mUncontested is the last resort for 1NT, even after RHO has acted, so it receives the
        // competitive calls that the earlier rules declined.
        if (!mAfterOneNotrump(call, info, marks)) mUncontested(call, info);
        break;
    case TWO_NOTRUMPS:
        mAfterTwoNotrump(call, info);
        break;
    case THREE_NOTRUMPS:
        mAfterThreeNotrump(call, info);
        break;
    default:
        break;
    }
    return info;
}

// The conventional rules that come before the natural ones.
bool CRespNTInterpSituation::mConventions(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int partnerCall = s.m_callBack2;
    const int rho = s.m_callBack1;
    // The minimum of partner's range serves for the values needed to reach a target, the maximum
    // for hands that must stay short of it even opposite the best partner can hold.
    const int ptp = s.m_partnerTP.m_min, ptpx = s.m_partnerTP.m_max, phcp = s.m_partnerHCP.m_min;
    const bool rhoPassedOrDoubled = rho == PASS || rho == DBL;
    CMeaning m;

    // Gerber is taken here whatever RHO did, ahead of every natural or competitive reading of 4C.
    // The exception leaves 4C over 3NT to mAfterThreeNotrump, where Acol and La Majeure use it as
    // an escape.
    if (call == FOUR_CLUBS && !((mSystem(ACOL) || mSystem(LA_MAJEURE)) && partnerCall == THREE_NOTRUMPS)) {
        Explain(info, {m}, TYPE_GERBER, kConvGerber);
        return true;
    }
    // Needs Texas off, as otherwise 4D is the transfer to hearts.
    if (mSystem(FORUM_D) && mCardOn(JACOBY_TRANSFERS) && !mCardOn(TEXAS_TRANSFERS) && call == FOUR_DIAMONDS) {
        AtLeast(m.m_length[HEARTS], 5);
        AtLeast(m.m_length[SPADES], 5);
        // A fixed floor, not worked out from partner's range.
        AtLeast(m.m_TP, 10);
        Explain(info, {m}, TYPE_BOTH_MAJORS_4D, kConvBothMajors, kGameForcing | kAlert);
        return true;
    }

    CBiddingConventionCard const& card = mOurCard();
    const eBiddingConventionCardValue majors = mCard(THREE_LEVEL_MAJOR_BIDS);
    const eBiddingConventionCardValue minors = mCard(ONE_NT_MINOR_RESPONSES);
    // These three-level meanings hold only while RHO has not bid; after an overcall the same calls
    // go on to the competitive rules.
    if (partnerCall == ONE_NOTRUMP && rhoPassedOrDoubled) {
        if (call == THREE_DIAMONDS && card.mThreeLevelMinors()) {
            AtLeast(m.m_length[DIAMONDS], 5);
            AtLeast(m.m_length[CLUBS], 5);
            // Aims at a combined 26 total points: opposite a minimum of 15 the hand has 11 or
            // more.
            AtLeast(m.m_TP, 26 - ptp);
            Explain(info, {m}, TYPE_MINORS_FORCING_3D, kConvMinorsForcing, kGameForcing | kAlert);
            return true;
        }
        if ((call == THREE_HEARTS || call == THREE_SPADES) && majors == FIVE_FIVE_MAJOR_BIDS) {
            AtLeast(m.m_length[HEARTS], 5);
            AtLeast(m.m_length[SPADES], 5);
            // Both calls show the same shape and differ in strength. With a partner minimum of 15,
            // 3H shows 8-10 and 3S shows 10 or more, so a 10-count fits either.
            if (call == THREE_HEARTS) {
                Between(m.m_TP, 23 - ptp, 25 - ptp);
                Explain(info, {m}, TYPE_MAJORS_INVITATIONAL_3H, kConvMajorsInvitational, kAlert);
            } else {
                AtLeast(m.m_TP, 25 - ptp);
                Explain(info, {m}, TYPE_MAJORS_FORCING_3S, kConvMajorsForcing, kGameForcing | kAlert);
            }
            return true;
        }
        if ((call == THREE_HEARTS || call == THREE_SPADES) && majors == MAJOR_SUIT_SPLINTER_BIDS) {
            // The bid names the short major, not a suit to play in; the other major is held in
            // exactly three cards.
            const int shortMajor = StrainOf(call), otherMajor = shortMajor == HEARTS ? SPADES : HEARTS;
            AtLeast(m.m_TP, 26 - ptp);
            Between(m.m_length[shortMajor], 1, 1);
            Between(m.m_length[otherMajor], 3, 3);
            // Copied once the shared bounds are in place, so both hands inherit the strength, the
            // singleton and the three-card major. The minors then complete 13 cards either way:
            // 1+3+5+4 or 1+3+4+5.
            CMeaning fiveDiamonds = m, fiveClubs = m;
            Between(fiveDiamonds.m_length[DIAMONDS], 5, 5);
            Between(fiveDiamonds.m_length[CLUBS], 4, 4);
            Between(fiveClubs.m_length[DIAMONDS], 4, 4);
            Between(fiveClubs.m_length[CLUBS], 5, 5);
            Explain(info, {fiveDiamonds, fiveClubs}, TYPE_MAJOR_SPLINTER_1NT, kConvMajorSplinter,
                    kGameForcing | kAlert);
            return true;
        }
        // Checked before the weak minor two-suiter, so Puppet Stayman wins when the card has both
        // meanings for 3C. Opposite 15 it takes 10 or more HCP, with no five-card major and no
        // six-card minor.
        if (call == THREE_CLUBS && card.mPuppetStayman3C()) {
            AtLeast(m.m_HCP, 25 - phcp);
            AtMost(m.m_length[HEARTS], 4);
            AtMost(m.m_length[SPADES], 4);
            AtMost(m.m_length[DIAMONDS], 5);
            AtMost(m.m_length[CLUBS], 5);
            Explain(info, {m}, TYPE_PUPPET_STAYMAN_3C, kConvPuppetStayman, kGameForcing | kAlert);
            return true;
        }
        // The transfer scheme without superacceptance is excluded because there 3C is the transfer
        // to diamonds, explained further down.
        if (call == THREE_CLUBS && card.mThreeLevelMinors() && minors != MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE) {
            AtLeast(m.m_length[DIAMONDS], 5);
            AtLeast(m.m_length[CLUBS], 5);
            // Measured against partner's maximum: opposite at most 17 the hand has no more than 8,
            // so even the best case stays at 25.
            AtMost(m.m_TP, 25 - ptpx);
            Explain(info, {m}, TYPE_MINORS_WEAK_3C, kConvMinorsWeak, kAlert);
            return true;
        }
    }

    // Over 1NT a double that asks for a runout leaves these conventions on
    // only against the defences whose double shows a one-suiter.
    const eBiddingConventionCardValue defence = s.m_theirCard[DEFENSE_TO_1NT];
    const bool conventionsOn =
        partnerCall == ONE_NOTRUMP && mCardOn(JACOBY_TRANSFERS) && mSystemsOn() &&
        (rho == PASS || (rho == DBL && (defence == DONT || defence == BROZEL)));
    // Reaches for a combined 24 total points, so 9 or more opposite a minimum of 15.
    if (conventionsOn && minors == MINOR_SUIT_STAYMAN_CONVENTION && call == TWO_SPADES) {
        AtLeast(m.m_length[CLUBS], 4);
        AtLeast(m.m_length[DIAMONDS], 4);
        AtLeast(m.m_TP, 24 - ptp);
        Explain(info, {m}, TYPE_MINOR_SUIT_STAYMAN, kConvMinorSuitStayman, kForcing | kAlert);
        return true;
    }
    if (partnerCall == TWO_NOTRUMPS && rhoPassedOrDoubled && call == THREE_SPADES) {
        // The relay is tested first and therefore decides 3S when the card also plays Minor Suit
        // Stayman.
        if (mCard(TWO_NOTRUMP_THREE_SPADES_BIDS) == TWO_NOTRUMP_THREE_SPADES_RELAY) {
            AtMost(m.m_length[SPADES], 3);
            AtMost(m.m_length[HEARTS], 3);
            AtLeast(m.m_TP, 25 - ptp);
            Explain(info, {m}, TYPE_RELAY_3NT, kConvRelayTo3NT, kForcing | kAlert);
            return true;
        }
        if (minors == MINOR_SUIT_STAYMAN_CONVENTION && mCardOn(JACOBY_TRANSFERS)) {
            AtLeast(m.m_length[CLUBS], 4);
            AtLeast(m.m_length[DIAMONDS], 4);
            // A much higher target than the 24 used over 1NT: opposite a 2NT minimum of 20 the
            // hand needs 11 or more.
            AtLeast(m.m_TP, 31 - ptp);
            Explain(info, {m}, TYPE_MINOR_SUIT_STAYMAN, kConvMinorSuitStayman, kForcing | kAlert);
            return true;
        }
    }
    if (conventionsOn && (minors == MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE ||
                          minors == MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE)) {
        // Clubs are shown by 2S in both schemes; only the diamond transfer moves. Using 2NT leaves
        // partner 3C as a spare step below 3D, while over 3C there is no step between.
        const int diamondTransfer = minors == MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE ? TWO_NOTRUMPS : THREE_CLUBS;
        if (call == TWO_SPADES || call == diamondTransfer) {
            const int suit = call == TWO_SPADES ? CLUBS : DIAMONDS;
            // Length is the only promise. With no point range, weak and strong hands alike are
            // covered.
            AtLeast(m.m_length[suit], 6);
            Shows(m, suit);
            Explain(info, {m}, TYPE_MINOR_TRANSFER, suit == CLUBS ? kConvTransferToClubs : kConvTransferToDiamonds,
                    kForcing | kAlert);
            return true;
        }
    }
    // The sign-off needs a pass from RHO, not just the absence of a bid. Over 2NT the mSystemsOn
    // test is waived.
    if (((call == TWO_SPADES && partnerCall == ONE_NOTRUMP) || (call == THREE_SPADES && partnerCall == TWO_NOTRUMPS)) &&
        minors == TWO_SPADES_RELAY_TO_3C && mCardOn(JACOBY_TRANSFERS) &&
        (mSystemsOn() || partnerCall == TWO_NOTRUMPS) && rho == PASS) {
        if (partnerCall == ONE_NOTRUMP) {
            // A long weak minor: HCP short of a combined 23, TP of 26, at the top and bottom of partner's range.
            AtMost(m.m_HCP, 22 - s.m_partnerHCP.m_max);
            AtMost(m.m_TP, 25 - ptp);
        } else {
            // Uses partner's maximum: opposite at most 21 the hand has 3 or fewer, which keeps the
            // combined total at 24.
            AtMost(m.m_TP, 24 - ptpx);
        }
        Explain(info, {m}, TYPE_MINOR_SIGN_OFF, kConvMinorSignOff, kForcing | kAlert);
        return true;
    }
    // The bounds collected in m are dropped and info has not been touched, so the natural rules
    // start afresh.
    return false;
}

// Shared by the 1NT and 2NT rules; floor is the combined strength wanted opposite partner's
// minimum. The call must be 4D or 4H, since the suit is found by adding one to its strain: 4D
// gives hearts, 4H gives spades.
void CRespNTInterpSituation::mTexas(int const& call, int const& floor, CCallInfo& info) const
{
    const int phcp = m_situation.m_partnerHCP.m_min;
    const int suit = StrainOf(call) + 1;
    CMeaning m;
    Shows(m, suit);
    AtLeast(m.m_length[suit], 6);
    AtLeast(m.m_TP, floor - phcp);
    // With floor 24 and a partner minimum of 15 the hand shows 9-14 total points. The cap applies
    // only when Jacoby is on as well, as that transfer carries no point limit here and remains
    // open to stronger hands.
    if (mCardOn(JACOBY_TRANSFERS)) AtMost(m.m_TP, 29 - phcp);
    Explain(info, {m}, TYPE_TEXAS_TRANSFER, kConvTexas, kForcing | kTransfer);
}

// After partner's 1NT: every rule before the uncontested responses. False
// when the call falls through to them.
bool CRespNTInterpSituation::mAfterOneNotrump(int const& call, CCallInfo& info, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    const int rho = s.m_callBack1;
    const int phcp = s.m_partnerHCP.m_min;
    // Worked out once for the overcalled and the doubled auctions; mUncontested makes its own
    // test.
    const bool texasCall = (call == FOUR_DIAMONDS || call == FOUR_HEARTS) && mCardOn(TEXAS_TRANSFERS) && mSystemsOn();

    // Only overcalls from 2C up to just below 3NT are handed over. This comes before the double
    // below, so once the Lebensohl chart is in use it explains doubles of those overcalls too.
    if (mCardOn(LEBENSOHL_RESPONSES_TO_1NT) && mIsBid(rho) && rho > ONE_NOTRUMP && rho < THREE_NOTRUMPS) {
        // The lookup happens once, the first time control gets here, and the reference is kept for
        // later calls. The chart registered under this name at that moment is the one that stays
        // in use.
        static CInterpChart const& leben = CInterpChart::mRegistered("Leben");
        // While the Lebensohl chart is not built, the rules below explain the call.
        if (!dynamic_cast<CPendingInterpChart const*>(&leben)) {
            // Replaces the whole explanation, including the call and the blank meaning set by
            // mDoInterp.
            info = leben.mInterpret(s, call, marks);
            return true;
        }
    }
    if (call == DBL) {
        Explain(info, {CMeaning()}, TYPE_PENALTY_DOUBLE, kConvForPenalty);
        return true;
    }
    if (mIsBid(rho)) {
        if (texasCall && rho < THREE_DIAMONDS) {
            mTexas(call, 24, info);
            return true;
        }
        CMeaning m;
        switch (call) {
        case PASS:
            // Opposite a minimum of 15 a pass shows at most 7 HCP.
            AtMost(m.m_HCP, 22 - phcp);
            break;
        case TWO_DIAMONDS:
        case TWO_HEARTS:
        case TWO_SPADES:
            // Short of a combined 24 HCP, where the chart looks for more.
            Shows(m, StrainOf(call));
            AtLeast(m.m_length[StrainOf(call)], 5);
            AtMost(m.m_HCP, 23 - phcp);
            break;
        case TWO_NOTRUMPS:
            // Invites on a combined 24-25; opposite a balancing 1NT from ten HCP.
            Between(m.m_HCP, 23 - phcp, 25 - phcp);
            // The extra alternative lowers only the bottom of the range. With a balancing minimum
            // of 11 the plain invitation is 12-14, and the second meaning widens it to 10-14.
            if (m_partnerBalanced) {
                CMeaning balancing = m;
                Between(balancing.m_HCP, 10, 25 - phcp);
                Explain(info, {m, balancing}, TYPE_NONE);
                return true;
            }
            break;
        case THREE_NOTRUMPS:
            AtLeast(m.m_HCP, 25 - phcp);
            break;
        // The target is a combined 23 HCP, 8 or more opposite 15. Diamonds need a sixth card, the
        // majors only five.
        case THREE_DIAMONDS:
        case THREE_HEARTS:
        case THREE_SPADES:
            Shows(m, StrainOf(call));
            AtLeast(m.m_length[StrainOf(call)], call == THREE_DIAMONDS ? 6 : 5);
            AtLeast(m.m_HCP, 23 - phcp);
            break;
        // Calls not listed, such as 2C or a cue-bid, get their chance as Forum D Stayman. A false
        // from there sends them on to mUncontested.
        default:
            return mForumDOvercall(call, info);
        }
        Explain(info, {m}, TYPE_NONE);
        return true;
    }
    if (rho == DBL) {
        if (texasCall) {
            mTexas(call, 24, info);
            return true;
        }
        // The agreed runouts come before the natural readings, since they give the same two-level
        // bids other suits. Every redouble is settled in mRunouts, so mLeftoverOverDouble never
        // has to explain one.
        if (mRunouts(call, info)) return true;
        return mLeftoverOverDouble(call, info);
    }
    // Reached when RHO neither bid nor doubled. Forum D has to look first because its cue-bids
    // after an overcall use calls that mUncontested would read as Jacoby transfers.
    return mForumDOvercall(call, info);
}

// The runout systems after a penalty double of partner's 1NT, and the
// redouble when none of them explains it.
bool CRespNTInterpSituation::mRunouts(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    // Taken from the opponents' card: the runout systems apply only when their double is for
    // penalties.
    const bool penalty = s.m_theirProfile.m_conventionCard.mNTDoubleIsPenalty();
    const eBiddingConventionCardValue runouts = mCard(NOTRUMP_RUNOUTS);
    const int ptp = s.m_partnerTP.m_min;
    // With a partner minimum of 15 a runout hand has at most 7 HCP, and the strong pass starts at
    // 6.
    const int weak = 22 - ptp;
    CMeaning strong;
    AtLeast(strong.m_HCP, 21 - ptp);

    if (penalty && runouts == EXIT_TRANSFERS) {
        // The pass is ambiguous by design: either strength, or one of the six possible
        // two-suiters. Listing every pair is necessary because redouble and the two-level bids
        // below show one-suiters only.
        if (call == PASS) {
            Explain(info,
                    {strong, TwoSuiter(HEARTS, SPADES, weak), TwoSuiter(CLUBS, DIAMONDS, weak),
                     TwoSuiter(CLUBS, HEARTS, weak), TwoSuiter(CLUBS, SPADES, weak), TwoSuiter(DIAMONDS, HEARTS, weak),
                     TwoSuiter(DIAMONDS, SPADES, weak)},
                    TYPE_PASS_FORCING_REDOUBLE, kConvPassForcingRedouble, kAlert);
            return true;
        }
        // Redouble shows clubs; 2C, 2D and 2H the suit above.
        const int suit = call == REDOUBLE ? CLUBS : call >= TWO_CLUBS && call <= TWO_HEARTS ? StrainOf(call) + 1 : -1;
        // The value -1 marks calls without a meaning in this system, such as 2S or 2NT, and leaves
        // them to mLeftoverOverDouble.
        if (suit < 0) return false;
        Explain(info, {OneSuiter(suit, 5, weak)}, TYPE_EXIT_TRANSFER, kConvExitTransferRunout, kAlert);
        return true;
    }
    if (penalty && runouts == HELVIC_RUNOUTS) {
        // Indexed by the strain bid: each bid shows its own suit and the next one up, with spades
        // wrapping round to clubs. That covers four of the six pairs; the two non-adjacent ones,
        // clubs with hearts and diamonds with spades, go through the pass.
        static constexpr int kPairs[4][2] = {{CLUBS, DIAMONDS}, {DIAMONDS, HEARTS}, {HEARTS, SPADES}, {SPADES, CLUBS}};
        if (call == REDOUBLE) {
            SingleSuitedRedouble(info, weak);
        } else if (call >= TWO_CLUBS && call <= TWO_SPADES) {
            auto const& pair = kPairs[StrainOf(call)];
            Explain(info, {TwoSuiter(pair[0], pair[1], weak)}, TYPE_HELVIC_TWO_SUITED, kConvTwoSuitedRunout, kAlert);
        } else if (call == PASS) {
            Explain(info, {strong, TwoSuiter(CLUBS, HEARTS, weak), TwoSuiter(DIAMONDS, SPADES, weak)},
                    TYPE_PASS_FORCING_REDOUBLE, kConvPassForcingRedouble, kAlert);
        } else {
            return false;
        }
        return true;
    }
    if (penalty && runouts == DONT_RUNOUTS) {
        switch (call) {
        case PASS: {
            CMeaning m;
            // Here the pass carries strength alone, 6 or more total points opposite 15, because
            // DONT has a direct call for every two-suiter.
            AtLeast(m.m_TP, 21 - ptp);
            Explain(info, {m}, TYPE_NONE);
            break;
        }
        case REDOUBLE:
            SingleSuitedRedouble(info, weak);
            break;
        // A two-level bid shows the suit named and a higher one, so the list of possible partners
        // shrinks from three over 2C to two over 2D and one over 2H. Nothing ranks above spades,
        // which makes 2S a one-suiter.
        case TWO_CLUBS:
            Explain(info,
                    {TwoSuiter(CLUBS, SPADES, weak), TwoSuiter(CLUBS, DIAMONDS, weak), TwoSuiter(CLUBS, HEARTS, weak)},
                    TYPE_DONT_TWO_SUITED, kConvTwoSuitedRunout, kAlert);
            break;
        case TWO_DIAMONDS:
            Explain(info, {TwoSuiter(DIAMONDS, SPADES, weak), TwoSuiter(DIAMONDS, HEARTS, weak)}, TYPE_DONT_TWO_SUITED,
                    kConvTwoSuitedRunout, kAlert);
            break;
        case TWO_HEARTS:
            Explain(info, {TwoSuiter(HEARTS, SPADES, weak)}, TYPE_DONT_TWO_SUITED, kConvTwoSuitedRunout, kAlert);
            break;
        case TWO_SPADES:
            Explain(info, {OneSuiter(SPADES, 5, weak)}, TYPE_NONE);
            break;
        default:
            return false;
        }
        return true;
    }
    // With none of the three systems in force, only the redouble is explained here; all other
    // calls move on.
    if (call != REDOUBLE) return false;
    CMeaning m;
    // The same call has opposite meanings. As a rescue it shows at most 5 total points opposite
    // 15; otherwise it is strong, with 8 or more HCP.
    if (penalty && runouts == REDOUBLE_MINOR_RUNOUTS) {
        AtMost(m.m_TP, 20 - ptp);
        Explain(info, {m}, TYPE_RESCUE_REDOUBLE, kConvRescueRedouble, kAlert);
    } else {
        AtLeast(m.m_HCP, 23 - s.m_partnerHCP.m_min);
        Explain(info, {m}, TYPE_REDOUBLE, kConvStrong);
    }
    return true;
}

// Sees only what mRunouts declined, so the order of the two calls in mAfterOneNotrump matters.
bool CRespNTInterpSituation::mLeftoverOverDouble(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const bool penalty = s.m_theirProfile.m_conventionCard.mNTDoubleIsPenalty();
    const bool minorRunouts = mCard(NOTRUMP_RUNOUTS) == REDOUBLE_MINOR_RUNOUTS;
    CMeaning m;
    // The pass denies a five-card major and sets no limit on strength.
    if (call == PASS && minorRunouts && penalty) {
        AtMost(m.m_length[HEARTS], 4);
        AtMost(m.m_length[SPADES], 4);
        Explain(info, {m}, TYPE_RESCUE_REDOUBLE);
        return true;
    }
    // Helvic and DONT have already claimed all these bids, and Exit Transfers all but 2S. What
    // arrives is mainly the natural runout of pairs who play no such system.
    if (call >= TWO_CLUBS && call <= TWO_SPADES && !minorRunouts && penalty) {
        Shows(m, StrainOf(call));
        // A six-card suit is bid whatever the points.
        CMeaning six = m;
        AtLeast(six.m_length[StrainOf(call)], 6);
        // Set after the copy was taken, so the two hands stay separate: five cards with at most 7
        // HCP opposite 15, or six cards with no limit.
        AtLeast(m.m_length[StrainOf(call)], 5);
        AtMost(m.m_HCP, 22 - s.m_partnerHCP.m_min);
        Explain(info, {m, six}, TYPE_NONE);
        return true;
    }
    return mForumDOvercall(call, info);
}

// Forum D after partner's 1NT overcall: the diamond transfer and the
// Stayman cue-bids. False when the call is not one of them.
bool CRespNTInterpSituation::mForumDOvercall(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int opening = StrainOf(s.m_openingBid);
    // Everything below depends on partner's notrump being an overcall of a suit opening: with a
    // notrump opening there would be no opened suit to cue-bid and no "other major".
    if (!mSystem(FORUM_D) || !mStaymanPlayed() || mPartnerOpened() || opening > SPADES || !mIsBid(call)) return false;
    const int phcp = s.m_partnerHCP.m_min;
    const int otherMajor = opening == HEARTS ? SPADES : HEARTS;
    CMeaning m;
    if (mCardOn(SYSTEMS_AFTER_1NT_OVERCALL)) {
        // With systems on, the special meanings exist only from a 1H opening upwards; over a minor
        // opening the ordinary transfers are left in place.
        if (s.m_openingBid < ONE_HEART) return false;
        // Tested ahead of the cue-bid because 2C no longer asks for a major here; that question
        // moves to the transfer into the opened suit.
        if (call == TWO_CLUBS) {
            Shows(m, DIAMONDS);
            AtLeast(m.m_length[DIAMONDS], 6);
            Explain(info, {m}, TYPE_FORUM_D_DIAMOND_TRANSFER, kConvTransferToDiamonds, kForcing);
            return true;
        }
        // Stayman is the bid just below the opened suit. After a 1H opening that is 2D, which
        // shows exactly four spades and, opposite 15, at least 8 HCP; after 1S it is 2H with four
        // hearts.
        if (StrainOf(call) != opening - 1) return false;
        AtLeast(m.m_HCP, 23 - phcp);
        Between(m.m_length[otherMajor], 4, 4);
    } else {
        // With systems off, Stayman is the direct cue-bid of the opened suit. After a minor
        // opening no major length is recorded, as the hand may hold either one.
        if (StrainOf(call) != opening) return false;
        AtLeast(m.m_HCP, 23 - phcp);
        if (opening >= HEARTS) Between(m.m_length[otherMajor], 4, 4);
    }
    Explain(info, {m}, TYPE_STAYMAN, kConvStayman, kForcing);
    return true;
}

// Plain Stayman: the hands the responses bid it with. Invitational values
// or more (with or without a major: the game and invitational walks, the
// minor-suit hands of the transfer schemes), game on total points with a
// four-card major, and the weak escapes of Garbage Stayman.
std::vector<CMeaning> CRespNTInterpSituation::mPlainStayman() const
{
    CInterpSituation const& s = m_situation;
    const int phcp = s.m_partnerHCP.m_min, ptp = s.m_partnerTP.m_min;
    // The first alternative carries only HCP, 8 or more opposite 15, so Stayman does not by itself
    // promise a major.
    std::vector<CMeaning> alternatives(1);
    AtLeast(alternatives[0].m_HCP, 23 - phcp);
    for (int major : {HEARTS, SPADES}) {
        CMeaning m;
        // Total points let in distributional hands below the HCP floor: opposite 15, a hand with 9
        // total points and a four-card major qualifies even with 7 HCP.
        AtLeast(m.m_TP, 24 - ptp);
        AtLeast(m.m_length[major], 4);
        alternatives.push_back(m);
    }
    // When partner did not open, the escapes also require the call before partner's to be no
    // higher than 1D. They set no point range, so any strength fits the shape.
    if (mCardOn(GARBAGE_STAYMAN) && (mPartnerOpened() || s.m_callBack3 <= ONE_DIAMOND)) {
        CMeaning majors, diamonds, shortClubs;
        AtLeast(majors.m_length[HEARTS], 4);
        AtLeast(majors.m_length[SPADES], 4);
        AtLeast(diamonds.m_length[DIAMONDS], 5);
        AtLeast(diamonds.m_length[HEARTS], 3);
        AtLeast(diamonds.m_length[SPADES], 3);
        // Exactly four cards in each of three suits leaves a singleton club.
        for (int suit : {DIAMONDS, HEARTS, SPADES}) Between(shortClubs.m_length[suit], 4, 4);
        alternatives.insert(alternatives.end(), {majors, diamonds});
        // Only opposite an opening. The list thus has three entries without the escapes, five
        // after an overcall and six here.
        if (mPartnerOpened()) alternatives.push_back(shortClubs);
    }
    return alternatives;
}

// Must always leave an explanation, as nothing follows it. The transfers are dealt with before the
// switch, since 2D and 2H would otherwise be read there as natural weak bids.
void CRespNTInterpSituation::mUncontested(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int phcp = s.m_partnerHCP.m_min, ptp = s.m_partnerTP.m_min;
    // 2D shows hearts and 2H spades, with five or more cards and no point range, because the
    // transfer is made on hands of any strength.
    if (mCardOn(JACOBY_TRANSFERS) && (call == TWO_DIAMONDS || call == TWO_HEARTS) && mSystemsOn()) {
        CMeaning m;
        const int suit = StrainOf(call) + 1;
        Shows(m, suit);
        AtLeast(m.m_length[suit], 5);
        Explain(info, {m}, TYPE_JACOBY_TRANSFER, kConvJacoby, kForcing | kTransfer);
        return;
    }
    if (mCardOn(TEXAS_TRANSFERS) && (call == FOUR_DIAMONDS || call == FOUR_HEARTS) && mSystemsOn()) {
        mTexas(call, 24, info);
        return;
    }
    CMeaning m;
    // 2C is left out because it may be Stayman; the natural reading marks clubs in its own case.
    if (mIsBid(call) && call != TWO_CLUBS) Shows(m, StrainOf(call));
    eType type = TYPE_NOTRUMP;
    int label = 0;
    unsigned flags = 0;
    const int suit = StrainOf(call);
    switch (call) {
    case PASS:
        type = TYPE_NONE;
        // This method also sees auctions in which RHO acted, and there a pass has no bounds
        // attached. After a pass by RHO it shows at most 7 HCP and 9 total points opposite 15.
        if (s.m_callBack1 == PASS) {
            AtMost(m.m_HCP, 22 - phcp);
            AtMost(m.m_TP, 24 - phcp);
            // A sixth card in an unbid major would have been worth a bid, so the pass denies it.
            for (int major : {HEARTS, SPADES})
                if (s.m_unbid[major]) AtMost(m.m_length[major], 5);
        }
        break;
    case TWO_CLUBS:
        if (!mStaymanPlayed()) {
            Shows(m, CLUBS);
            AtLeast(m.m_length[CLUBS], 5);
            AtMost(m.m_TP, 22 - phcp);
        } else {
            const bool puppet = mCard(RESPONSE_OF_2C_TO_1NT) == PUPPET_STAYMAN_OVER_1NT;
            flags = kForcing | (puppet ? kAlert : 0);
            // These three styles promise invitational values only, 8 or more HCP opposite 15.
            // Plain Stayman needs its list of alternative hands and so returns directly.
            if (puppet || mCard(RESPONSE_OF_2C_TO_1NT) == EXTENDED_STAYMAN || mSystem(FORUM_D)) {
                AtLeast(m.m_HCP, 23 - phcp);
            } else {
                Explain(info, mPlainStayman(), TYPE_STAYMAN, kConvStayman, flags);
                return;
            }
            type = TYPE_STAYMAN;
            label = puppet ? kConvPuppetStayman : kConvStayman;
        }
        break;
    // Natural weak bids; 2D and 2H get this far only when the Jacoby test above did not take them.
    case TWO_DIAMONDS:
    case TWO_HEARTS:
    case TWO_SPADES:
        // Short of an invitation in high cards.
        AtMost(m.m_HCP, 22 - phcp);
        // Game in a five-card major needs a combined 26 total points; the
        // diamonds have only the high-card bound.
        if (call != TWO_DIAMONDS) AtMost(m.m_TP, 25 - ptp);
        AtLeast(m.m_length[suit], 5);
        type = TYPE_NEW_SUIT;
        break;
    case TWO_NOTRUMPS: {
        // The game values short of a combined 26 total points invite too.
        CMeaning game = m;
        // With partner minimums of 15 in both counts the invitation is 8-9 HCP, or exactly 10 HCP
        // with no more than 10 total points. The second hand was copied before these bounds, so it
        // keeps only the strain shown.
        Between(m.m_HCP, 23 - phcp, 24 - phcp);
        Between(game.m_HCP, 25 - phcp, 25 - phcp);
        AtMost(game.m_TP, 25 - ptp);
        Explain(info, {m, game}, type, label, flags);
        return;
    }
    case THREE_CLUBS:
    case THREE_DIAMONDS:
        AtLeast(m.m_length[suit], 6);
        // La Majeure and Forum D treat the jump as a slam try, 17 or more total points opposite
        // 15, where the other systems start at 10.
        AtLeast(m.m_TP, mSystem(LA_MAJEURE) || mSystem(FORUM_D) ? 32 - ptp : 25 - phcp);
        type = TYPE_NEW_SUIT;
        flags = kGameForcing;
        break;
    case THREE_HEARTS:
    case THREE_SPADES:
        // Forum D promises exactly five cards, and its floor depends on the transfers: 17 opposite
        // 15 when Jacoby is on, 10 when it is off. The remaining systems allow a longer suit, from
        // 17 in La Majeure and from 8 elsewhere.
        if (mSystem(FORUM_D)) {
            Between(m.m_length[suit], 5, 5);
            AtLeast(m.m_TP, mCardOn(JACOBY_TRANSFERS) ? 32 - phcp : 25 - phcp);
        } else {
            AtLeast(m.m_length[suit], 5);
            AtLeast(m.m_TP, mSystem(LA_MAJEURE) ? 32 - phcp : 23 - phcp);
        }
        type = TYPE_NEW_SUIT;
        flags = kGameForcing;
        break;
    case THREE_NOTRUMPS:
        // Up to a combined 30, and to 32 where both halves of partner's range stay out of slam.
        Between(m.m_HCP, 25 - phcp, 32 - phcp);
        break;
    case FOUR_HEARTS:
    case FOUR_SPADES:
        // Opposite 15 this is 8-14 total points. The top, a combined 29, is the same as the cap in
        // mTexas.
        Between(m.m_TP, 23 - phcp, 29 - phcp);
        AtLeast(m.m_length[suit], 6);
        type = TYPE_NEW_SUIT;
        break;
    default:
        if (!mIsBid(call)) type = TYPE_NONE;
        // The result is ignored on purpose: for a call that is not a notrump raise the meaning
        // stays as it is, with at most its strain shown.
        QuantitativeRaise(call, 30 - phcp, m);
        if (call == FIVE_NOTRUMPS) flags = kForcing;
        break;
    }
    Explain(info, {m}, type, label, flags);
}

// Used where RHO neither bid nor doubled, so it makes no mSystemsOn test of its own. The two
// callers differ only in the Texas floor, 23 or 24 combined.
bool CRespNTInterpSituation::mTwoNotrumpTransfer(int const& call, int const& texasFloor, CCallInfo& info) const
{
    if (mCardOn(TEXAS_TRANSFERS) && (call == FOUR_DIAMONDS || call == FOUR_HEARTS)) {
        mTexas(call, texasFloor, info);
        return true;
    }
    if (mCardOn(JACOBY_TRANSFERS) && (call == THREE_DIAMONDS || call == THREE_HEARTS)) {
        CMeaning m;
        const int suit = StrainOf(call) + 1;
        // As over 1NT, the suit is the one above the bid and no strength is promised.
        Shows(m, suit);
        AtLeast(m.m_length[suit], 5);
        Explain(info, {m}, TYPE_JACOBY_TRANSFER, kConvJacoby, kForcing | kTransfer);
        return true;
    }
    return false;
}

void CRespNTInterpSituation::mAfterTwoNotrump(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int n = s.m_numCalls;
    const int rho = s.m_callBack1;
    const int phcp = s.m_partnerHCP.m_min, ptp = s.m_partnerTP.m_min;
    // Looks at the opponents' calls before 2NT: m_callBack3 is the one just before partner's,
    // m_callBack5 the one a round earlier. RHO's latest call is left out here because both halves
    // below branch on it. The call count guards against asking for calls that were not made.
    const bool uncontested = n <= 2 || ((n == 3 || n == 4) && s.m_callBack3 == PASS) ||
                             (n > 4 && s.m_callBack3 == PASS && s.m_callBack5 == PASS);
    const int suit = StrainOf(call);
    // The cue-bid in RHO's suit one level up.
    const bool cuebid = IsSuitBid(rho) && call == rho + 16;
    CMeaning m;
    eType type = TYPE_NONE;
    int label = 0;
    unsigned flags = 0;

    if (uncontested) {
        if (call == DBL) {
            Explain(info, {m}, TYPE_PENALTY_DOUBLE, kConvForPenalty);
            return;
        }
        // The floors in this part are mostly fixed numbers, not worked out from partner's minimum.
        if (rho == DBL) {
            switch (call) {
            case REDOUBLE:
                AtLeast(m.m_HCP, 3);
                type = TYPE_REDOUBLE;
                label = kConvStrong;
                break;
            case THREE_NOTRUMPS:
                AtLeast(m.m_HCP, 25 - phcp);
                break;
            default:
                // A successful raise must leave the case at once; the weak limit below would
                // otherwise cut its range down to 2 HCP. Other calls, including pass, show at most
                // 2, and suit bids are natural with five cards, as transfers are not played over
                // the double.
                if (QuantitativeRaise(call, 30 - phcp, m)) break;
                AtMost(m.m_HCP, 2);
                if (IsSuitBid(call)) AtLeast(m.m_length[suit], 5);
                break;
            }
            if (suit == NOTRUMP) Shows(m, NOTRUMP);
        } else if (mIsBid(rho)) {
            // The split lies between 4 and 5 HCP: pass below it, 3NT or a natural three-level suit
            // above it.
            if (call == PASS) {
                AtMost(m.m_HCP, 4);
            } else if (call == THREE_NOTRUMPS) {
                AtLeast(m.m_HCP, 5);
            } else if (call == THREE_DIAMONDS || call == THREE_HEARTS || call == THREE_SPADES) {
                Shows(m, suit);
                AtLeast(m.m_length[suit], call == THREE_DIAMONDS ? 6 : 5);
                AtLeast(m.m_HCP, 5);
            } else if (cuebid) {
                AtLeast(m.m_HCP, 3);
                AtLeast(m.m_length[HEARTS], 4);
                AtLeast(m.m_length[SPADES], 4);
                label = kConvBothMajorsCuebid;
                flags = kForcing;
            }
        } else {
            // Has to run before the switch, where 3D and 3H are natural.
            if (mTwoNotrumpTransfer(call, 23, info)) return;
            if (mIsBid(call) && call != THREE_CLUBS) Shows(m, suit);
            type = mIsBid(call) ? TYPE_NOTRUMP : TYPE_NONE;
            switch (call) {
            case PASS:
                AtMost(m.m_HCP, 2);
                AtMost(m.m_length[HEARTS], 5);
                AtMost(m.m_length[SPADES], 5);
                break;
            case THREE_CLUBS: {
                const eBiddingConventionCardValue oneNT = mCard(RESPONSE_OF_2C_TO_1NT);
                // Puppet Stayman takes priority. Without it the 1NT response setting decides:
                // Stayman there means Stayman here, and any other setting makes 3C natural.
                if (mCard(RESPONSE_OF_3C_TO_2NT) == PUPPET_STAYMAN) {
                    AtLeast(m.m_HCP, 3);
                    type = TYPE_PUPPET_STAYMAN_2NT;
                    label = kConvPuppetStayman;
                    flags = kGameForcing | kAlert;
                } else if (oneNT != STAYMAN_CONVENTION && oneNT != EXTENDED_STAYMAN) {
                    Shows(m, CLUBS);
                    AtLeast(m.m_length[CLUBS], 5);
                    AtLeast(m.m_TP, 24 - phcp);
                    type = TYPE_NEW_SUIT;
                    flags = kGameForcing;
                } else {
                    AtLeast(m.m_TP, 24 - phcp);
                    type = TYPE_STAYMAN;
                    label = kConvStayman;
                    flags = kGameForcing;
                }
                break;
            }
            case THREE_DIAMONDS:
            case THREE_HEARTS:
            case THREE_SPADES:
                AtLeast(m.m_TP, 24 - phcp);
                // Forum D fixes the majors at exactly five cards; diamonds and the other systems
                // leave the length open upwards.
                if (mSystem(FORUM_D) && suit >= HEARTS)
                    Between(m.m_length[suit], 5, 5);
                else
                    AtLeast(m.m_length[suit], 5);
                type = TYPE_NEW_SUIT;
                flags = kGameForcing;
                break;
            case THREE_NOTRUMPS:
                // The minimum never rises above 3 and drops for a stronger partner: 3 opposite 20
                // and 2 opposite 22. The top keeps the combined count at 32, so 12 opposite 20.
                Between(m.m_HCP, std::min(3, 24 - phcp), 32 - phcp);
                break;
            case FOUR_HEARTS:
            case FOUR_SPADES:
                AtLeast(m.m_TP, 3);
                AtLeast(m.m_length[suit], 6);
                type = TYPE_NEW_SUIT;
                break;
            default:
                QuantitativeRaise(call, 30 - phcp, m);
                if (call == FIVE_NOTRUMPS) flags = kForcing;
                break;
            }
        }
        Explain(info, {m}, type, label, flags);
        return;
    }

    // Partner's 2NT was an overcall or came after an opposing call.
    if (mIsBid(rho)) {
        if (call == DBL) {
            type = TYPE_PENALTY_DOUBLE;
            label = kConvForPenalty;
        } else if (call == PASS) {
            // Over an overcall of 3NT or higher the pass says nothing about strength, because 3NT
            // is no longer available to bid.
            if (rho < THREE_NOTRUMPS) AtMost(m.m_HCP, 25 - phcp);
        } else if (call == THREE_DIAMONDS || call == THREE_HEARTS || call == THREE_SPADES) {
            Shows(m, suit);
            AtLeast(m.m_length[suit], 5);
            AtLeast(m.m_TP, 22 - ptp);
        } else if (cuebid && rho < THREE_HEARTS) {
            AtLeast(m.m_HCP, 24 - phcp);
            AtLeast(m.m_length[HEARTS], 4);
            AtLeast(m.m_length[SPADES], 4);
            label = kConvBothMajorsCuebid;
            flags = kForcing;
        } else if (call == THREE_NOTRUMPS) {
            Shows(m, NOTRUMP);
            AtLeast(m.m_HCP, 25 - phcp);
        }
    } else if (rho == DBL) {
        if (call == REDOUBLE) {
            AtLeast(m.m_HCP, 24 - phcp);
            type = TYPE_REDOUBLE;
            label = kConvStrong;
        } else {
            // Every call but the redouble denies a combined 24 HCP: at most 3 opposite 20.
            AtMost(m.m_HCP, 23 - phcp);
            if (call == PASS)
                for (int other = CLUBS; other <= SPADES; ++other) AtMost(m.m_length[other], 5);
            if (mIsBid(call)) Shows(m, suit);
            if (IsSuitBid(call)) AtLeast(m.m_length[suit], 6);
            if (suit == NOTRUMP) type = TYPE_NOTRUMP;
        }
    } else {
        if (mTwoNotrumpTransfer(call, 24, info)) return;
        if (call == PASS) {
            AtMost(m.m_HCP, 23 - phcp);
        } else {
            // The floor goes on before the individual calls are sorted out, so it holds for all of
            // them unless a later range replaces it.
            AtLeast(m.m_HCP, 24 - phcp);
            const eBiddingConventionCardValue oneNT = mCard(RESPONSE_OF_2C_TO_1NT);
            // Only the 1NT response setting is consulted in this part of the auction, so 3C is
            // either plain Stayman or natural.
            if (call == THREE_CLUBS && (oneNT == STAYMAN_CONVENTION || oneNT == EXTENDED_STAYMAN)) {
                type = TYPE_STAYMAN;
                label = kConvStayman;
                flags = kForcing;
            } else if (call == THREE_CLUBS) {
                Shows(m, CLUBS);
                AtLeast(m.m_length[CLUBS], 5);
                type = TYPE_NEW_SUIT;
            } else if (mIsBid(call)) {
                Shows(m, suit);
                type = TYPE_NOTRUMP;
                switch (call) {
                case THREE_DIAMONDS:
                case THREE_HEARTS:
                case THREE_SPADES:
                    AtLeast(m.m_length[suit], 5);
                    type = TYPE_NEW_SUIT;
                    break;
                case THREE_NOTRUMPS:
                    AtMost(m.m_HCP, 32 - phcp);
                    break;
                default:
                    // The ranges of 4NT, 5NT and 6NT replace the floor set above: opposite 20, 4NT
                    // moves from "4 or more" to 8-12. Other bids keep the floor.
                    QuantitativeRaise(call, 30 - phcp, m);
                    break;
                }
            }
        }
    }
    Explain(info, {m}, type, label, flags);
}

void CRespNTInterpSituation::mAfterThreeNotrump(int const& call, CCallInfo& info) const
{
    const int phcp = m_situation.m_partnerHCP.m_min;
    CMeaning m;
    const int suit = StrainOf(call);
    // These systems use fixed limits because a gambling 3NT rests on a long suit, not on a
    // high-card range to add to. Calls not treated in this block drop through to the general
    // rules.
    if (mSystem(ACOL) || mSystem(LA_MAJEURE)) {
        // Over a gambling 3NT.
        if (call == PASS) {
            AtLeast(m.m_HCP, 10);
            Explain(info, {m}, TYPE_NONE);
            return;
        }
        // Available as an escape only because mConventions exempts these two systems from Gerber
        // over 3NT. It divides the hands with the pass: 9 HCP or fewer run, 10 or more stay.
        if (call == FOUR_CLUBS) {
            AtMost(m.m_HCP, 9);
            Explain(info, {m}, TYPE_GAMBLING_3NT_ESCAPE, kConvForTakeout);
            return;
        }
        if (call == FOUR_HEARTS || call == FOUR_SPADES) {
            AtLeast(m.m_HCP, 10);
            Shows(m, suit);
            AtLeast(m.m_length[suit], 6);
            Explain(info, {m}, TYPE_NEW_SUIT);
            return;
        }
    }
    eType type = TYPE_NONE;
    switch (call) {
    case FOUR_HEARTS:
    case FOUR_SPADES:
        Shows(m, suit);
        AtLeast(m.m_length[suit], 6);
        type = TYPE_NEW_SUIT;
        break;
    // With a partner minimum of 25 the base is 5, so 4NT shows 3-7 and 6NT 3-11. A pass or any
    // unlisted call keeps the unrestricted meaning.
    default:
        QuantitativeRaise(call, 30 - phcp, m);
        break;
    }
    Explain(info, {m}, type);
}
