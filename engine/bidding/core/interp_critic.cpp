// The interpretation critic: completes every explanation an interpretation
// chart gives.
#include <algorithm>
#include <initializer_list>

#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/core/interp_situation.h"

namespace {

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool AsksForControls(int call, int type) { return call == FOUR_NOTRUMPS || type == 52 || type == 97; }

// The strain of the side's latest suit bid before call `from`, scanning back
// every second call; NO_SUIT when there is none.
eSuit LatestSuitBefore(CInterpSituation const& s, int from)
{
    for (int i = from - 2; i >= 0; i -= 2)
        if (mIsBid(s.m_auction[i]) && s.m_auction[i] % 16 != NOTRUMP) return static_cast<eSuit>(s.m_auction[i] % 16);
    return NO_SUIT;
}

// The best fit the explanation gives the side, NO_SUIT when none.
eSuit BestFit(CInterpSituation const& s, int call, eType type, CFixedLenVecSuit4<int> const& joint)
{
    if (joint[HEARTS] >= 8 && joint[HEARTS] > joint[SPADES]) return HEARTS;
    if (joint[SPADES] >= 8) return SPADES;
    if (joint[CLUBS] >= 8 && joint[CLUBS] > joint[DIAMONDS]) return CLUBS;
    if (joint[DIAMONDS] >= 8) return DIAMONDS;
    // After a slam or control ask, the suit the side bid last is the fit.
    for (int i = s.m_numCalls - 2; i >= 0; i -= 2)
        if (AsksForControls(s.m_auction[i], s.m_callInfos[i].m_type)) return LatestSuitBefore(s, i);
    if (AsksForControls(call, type)) return LatestSuitBefore(s, s.m_numCalls);
    return NO_SUIT;
}

// The opponents' last bid was not an opening bid.
bool OpponentsBidOn(CInterpSituation const& s)
{
    return mIsBid(s.m_callBack1) ? s.m_typeBack1 != TYPE_OPENING_BID : s.m_typeBack3 != TYPE_OPENING_BID;
}

CMeaning AtMostCards(int suit, int cards)
{
    CMeaning meaning;
    meaning.m_length[suit] = sRange{0, cards};
    return meaning;
}

}  // namespace

CCallInfo CInterpChart::mInterpCritic(CInterpSituation const& situation, int const& call, CCallInfo& info,
                                      CTestMarks&)
{
    CInterpSituation const& s = situation;
    info.mResolveContradictions();
    CMeaning shown = info.mCombineMeanings();
    // Each inference joins the explanation and the combined meaning alike.
    auto add = [&info, &shown](CMeaning const& meaning) {
        info &= meaning;
        shown &= meaning;
    };

    // What the side holds now, counting what the call shows within what the
    // player had shown before.
    CFixedLenVecSuit4<int> joint;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const sRange own = s.m_ownLength[suit];
        const int least = std::max(own.m_min, std::min(shown.m_length[suit].m_min, own.m_max));
        joint[suit] = least + s.m_partnerLength[suit].m_min;
    }

    const eSuit fit = BestFit(s, call, info.m_type, joint);
    if (fit != NO_SUIT) {
        CMeaning fitMeaning;
        fitMeaning.m_bestFit = fit;
        add(fitMeaning);
    }

    if (info.m_gameForcing) info.m_forcing = true;

    // A non-forcing bid that does not raise partner's major denies support;
    // not the negative response (type 23), a relay that says only that the
    // hand is weak, nor the asks and answers about aces and kings
    // (Blackwood's answers, Gerber and its steps).
    const eSuit strainShown = shown.mGetWhichStrainShown();
    const bool bidsMajor = strainShown == HEARTS || strainShown == SPADES;
    const bool raisesMajor = bidsMajor && joint[strainShown] >= 8;
    // Choosing one of two majors partner has shown says nothing against the other.
    const bool choosesPartnersMajor = bidsMajor && s.m_partnerLength[strainShown].m_min >= 4;
    const bool laMajeureMinorAfterStayman = s.m_numCalls > 3 && s.m_ourCard[BIDDING_SYSTEM] == LA_MAJEURE &&
                                            s.m_typeBack4 == 12 && (call == THREE_CLUBS || call == THREE_DIAMONDS);
    if (mIsBid(call) && !info.m_forcing &&
        !IsOneOf(info.m_type, {14, 15, 16, 17, 18, 19, 23, 33, 39, 42, 44, 45, 46, 47, 48, 49, 50, 52, 56, 226}) &&
        !laMajeureMinorAfterStayman && !raisesMajor && !choosesPartnersMajor) {
        for (int major : {HEARTS, SPADES}) {
            if (shown.m_strainShown[major]) continue;
            // A preference for partner's major says nothing against that major.
            if (info.m_type == TYPE_PREFERENCE && call % 16 == major) continue;
            // Nor where one of its alternatives shows the major: that
            // alternative would be left with no hand at all.
            if (std::any_of(info.m_alternatives.begin(), info.m_alternatives.end(),
                            [major](CMeaning const& m) { return m.m_strainShown[major]; }))
                continue;
            // Nor a major the opponents have bid: a bid there is no raise.
            if (s.m_opponentSuits[major]) continue;
            const int partners = s.m_partnerLength[major].m_min;
            const int jointShown = s.m_jointLength[major].m_min;
            const int least = shown.m_length[major].m_min;
            if ((partners == 4 && jointShown <= 7 && least <= 3) || (partners == 5 && jointShown <= 7 && least <= 2))
                add(AtMostCards(major, 3));
        }
    }

    // An opener who does not support-double partner's major has at most two cards in it.
    if (s.m_typeBack4 == TYPE_OPENING_BID && s.m_ourCard[SUPPORT_DOUBLES] == IS_ON &&
        (s.m_callBack1 == DBL || (mIsBid(s.m_callBack1) && s.m_callBack1 <= TWO_HEARTS))) {
        for (int major : {HEARTS, SPADES})
            if (s.m_callBack2 == BID(1, static_cast<eSuit>(major)) && s.m_partnerLength[major].m_min == 4 &&
                shown.m_length[major].m_min <= 2)
                add(AtMostCards(major, 2));
    }

    // Aces and kings shown are first- and second-round controls.
    CMeaning controls;
    bool anyControl = false;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (shown.m_ace[suit] == KNOWLEDGE_YES) {
            controls.m_firstRoundControl[suit] = KNOWLEDGE_YES;
            anyControl = true;
        }
        if (shown.m_king[suit] == KNOWLEDGE_YES) {
            controls.m_secondRoundControl[suit] = KNOWLEDGE_YES;
            anyControl = true;
        }
    }
    if (anyControl) add(controls);

    // A double of a contract the opponents bid on to, at the three level or
    // higher, is for penalty.
    if (call == DBL && info.m_type != 119 && s.m_highestBid > 47 && !IsOneOf(info.m_type, {24, 26, 67, 94, 122, 181}) &&
        OpponentsBidOn(s))
        info.m_type = TYPE_PENALTY_DOUBLE;

    // An early pass denies an opening hand, unless partner or the right-hand
    // opponent has just opened at the one level.
    if (call == PASS && s.m_numCalls <= 3 && shown.m_TP.m_min <= 13 && s.m_lowestBid <= 47) {
        const bool oneLevelOpening = s.m_openingBid >= ONE_CLUB && s.m_openingBid <= ONE_NOTRUMP;
        const bool justOpened = (s.m_opener == s.m_partner && s.m_callBack2 == s.m_openingBid) ||
                                (s.m_opener == s.m_rho && s.m_callBack1 == s.m_openingBid);
        if (!(oneLevelOpening && justOpened)) {
            CMeaning limited;
            limited.m_TP = sRange{0, 14};
            info &= limited;
        }
    }

    return info;
}
