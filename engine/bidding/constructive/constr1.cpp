#include "engine/bidding/constructive/constr1.h"

#include <algorithm>
#include <initializer_list>

#include "engine/bidding/constructive/constr2.h"
#include "engine/bidding/constructive/slam.h"

namespace {

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The suit (not notrump) of a suit bid; NO_SUIT for anything else, so that no
// rule reads the strain of a pass, double or redouble.
eSuit SuitOf(int call)
{
    return mIsBid(call) && call % 16 <= SPADES ? static_cast<eSuit>(call % 16) : NO_SUIT;
}

int Bid(int level, int strain) { return level * 16 + strain; }
int LevelOf(int call) { return call / 16; }

// The settings a rule writes into a meaning.
void AtLeast(sRange& range, int value) { range.m_min = value; }
void AtMost(sRange& range, int value) { range.m_max = value; }
void Between(sRange& range, int low, int high) { range = sRange{low, high}; }

// The rebid rule of a long suit counts each card beyond six as two points:
// the six-card meaning again with seven and with eight cards, each from two
// TP fewer (the meaning is taken as a copy: it may be one of the
// alternatives, which grow).
void AddLongerSuits(CMeaning const six, int suit, int sixCardFloor, CCallInfo& info)
{
    for (int length = 7; length <= 8; ++length) {
        CMeaning longer = six;
        AtLeast(longer.m_length[suit], length);
        longer.m_TP.m_min = std::max(0, sixCardFloor - 2 * (length - 6));
        info.m_alternatives.push_back(longer);
    }
}

// Convention codes of the explanation panel.
enum : int {
    kConvForPenalty = 8,
    kConvFourthSuitOneRound = 14,
    kConvFourthSuitGame = 15,
    kConvGerber = 16,
    kConvPreference = 17,
    kConvStrengthCuebid = 18,
    kConvBlackwood = 27,
    kConvSplinter = 52,
    kConvNegative = 54,
    kConvStopperShowing = 81,
    kConvCheckbackStayman = 97,
    kConvStopperAsking = 107,
    kConvNewMinorForcing = 115,
    kConvMathe = 122,
    kConvRelayTransfer = 203,
    kConvFourthSuitForcingOneRound = 209,
    kConvFourthSuitForcingGame = 210,
    kConvCrowhurst = 211,
    kConvWolffRelay = 226,
};

}  // namespace

CConstr1InterpChart::CConstr1InterpChart() : CInterpChart(36000) {}

bool CConstr1InterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CConstr1InterpSituation(situation).mSuitable(marks);
}

CCallInfo CConstr1InterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    CConstr1InterpSituation view(situation);
    return view.mInterpret(call, marks);
}

CConstr1InterpSituation::CConstr1InterpSituation(CInterpSituation const& s)
    : m_situation(s),
      m_player(s.m_player),
      m_partner(s.m_partner),
      m_dealer(s.m_dealer),
      m_numCalls(s.m_numCalls),
      m_auction(s.m_auction),
      m_callInfos(s.m_callInfos),
      m_callMeanings(s.m_callMeanings),
      m_lowestBid(s.m_lowestBid),
      m_highestBid(s.m_highestBid),
      m_openingBid(s.m_openingBid),
      m_opener(s.m_opener),
      m_unbid(s.m_unbid),
      m_opponentSuits(s.m_opponentSuits),
      m_cheapestBid(s.m_cheapestBid),
      m_partnerTP(s.m_partnerTP),
      m_partnerHCP(s.m_partnerHCP),
      m_partnerLength(s.m_partnerLength),
      m_ownTP(s.m_ownTP),
      m_ownHCP(s.m_ownHCP),
      m_ownLength(s.m_ownLength),
      m_jointLength(s.m_jointLength),
      m_ourCard(s.m_ourCard),
      m_typeBack1(s.m_typeBack1),
      m_typeBack2(s.m_typeBack2),
      m_typeBack3(s.m_typeBack3),
      m_typeBack4(s.m_typeBack4),
      m_typeBack5(s.m_typeBack5),
      m_typeBack6(s.m_typeBack6),
      m_callBack1(s.m_callBack1),
      m_callBack2(s.m_callBack2),
      m_callBack3(s.m_callBack3),
      m_callBack4(s.m_callBack4),
      m_callBack5(s.m_callBack5),
      m_callBack6(s.m_callBack6),
      m_callBack7(s.m_callBack7),
      m_callBack8(s.m_callBack8),
      m_callBack9(s.m_callBack9),
      m_callBack10(s.m_callBack10),
      m_weHoldContract(s.m_weHoldContract),
      m_partnerBestFit(s.m_partnerBestFit),
      m_declarer(s.m_declarer)
{
}

eSuit CConstr1InterpSituation::mSuitShown(int i) const
{
    const eSuit shown = m_callMeanings[i].mGetWhichStrainShown();
    return shown <= SPADES ? shown : NO_SUIT;
}

bool CConstr1InterpSituation::mCardIsOn(int slot) const { return m_ourCard[slot] == IS_ON; }

bool CConstr1InterpSituation::mLaMajeure() const { return m_ourCard[BIDDING_SYSTEM] == LA_MAJEURE; }

bool CConstr1InterpSituation::mSideShowedLowerStrain(int strain, bool oneLevel) const
{
    for (int i = m_numCalls % 2; i < m_numCalls; i += 2) {
        const int call = m_auction[i];
        if (!mIsBid(call) || (oneLevel && LevelOf(call) != 1)) continue;
        if (!oneLevel && call % 16 == NOTRUMP) continue;
        const eSuit shown = m_callMeanings[i].mGetWhichStrainShown();
        if (shown < strain) return true;
    }
    return false;
}

bool CConstr1InterpSituation::mSideGameForcing() const
{
    for (int i = m_numCalls % 2; i < m_numCalls; i += 2)
        if (m_callInfos[i].m_gameForcing) return true;
    return false;
}

bool CConstr1InterpSituation::mSuitable(CTestMarks&) const
{
    const int n = m_numCalls;
    const int t = m_typeBack2;
    if (n < 2) return false;
    if (IsOneOf(t, {12, 14, 16, 18, 19, 32, 33, 35, 36, 38, 39, 92, 93, 95, 97, 103, 104, 225}) || (t >= 59 && t <= 66))
        return false;
    if ((t == 13 || t == 90) && n >= 4 && m_callBack4 == TWO_CLUBS) return false;
    if (IsOneOf(t, {41, 42, 44, 45, 47, 48, 73, 76, 77, 78, 89})) return m_callBack1 >= REDOUBLE;
    if (t >= 84 && t <= 88) return m_callBack1 >= 3;
    if (n > 4 && m_typeBack4 == 24) return false;
    for (int i = (n + 2) % 4; i < n; i += 4)
        if (m_auction[i] != PASS) return true;
    return false;
}

CCallInfo CConstr1InterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

void CConstr1InterpSituation::mInterpIntro(CTestMarks&)
{
    const int n = m_numCalls;
    const int L = m_lowestBid;
    const int H = m_highestBid;
    CFixedLenVecCall<eType>& T = m_callTypes;
    auto cheapest = [this](int strain) { return m_cheapestBid[strain]; };
    auto slot = [this](int s) { return m_ourCard[s]; };

    // 1. Silent opponents.
    m_opponentsSilent = true;
    for (int i = (n + 1) % 2; i < n; i += 2)
        if (m_auction[i] != PASS) m_opponentsSilent = false;

    // 2. Every call starts as "any other call".
    T[PASS] = TYPE_OTHER;
    T[DBL] = TYPE_OTHER;
    T[REDOUBLE] = TYPE_OTHER;
    for (int level = 1; level <= 7; ++level)
        for (int strain = CLUBS; strain <= NOTRUMP; ++strain) T[Bid(level, strain)] = TYPE_OTHER;

    // 3. Partner's suits: raises, and preference for the first suit after
    // partner has shown a second one.
    m_partnerFirstSuit = NO_SUIT;
    m_partnerSecondSuit = NO_SUIT;
    const eSuit partnersLastSuit = n >= 2 ? mSuitShown(n - 2) : NO_SUIT;
    for (int i = (n + 2) % 4; i < n; i += 4) {
        const eSuit s = mSuitShown(i);
        if (s == NO_SUIT) continue;
        if (m_partnerFirstSuit == NO_SUIT)
            m_partnerFirstSuit = s;
        else if (s != m_partnerFirstSuit && m_partnerSecondSuit == NO_SUIT)
            m_partnerSecondSuit = s;
        if (cheapest(s) == 0) continue;
        int level = LevelOf(cheapest(s));
        if (s == m_partnerFirstSuit && partnersLastSuit != NO_SUIT && partnersLastSuit != s &&
            (m_typeBack2 == TYPE_NEW_SUIT || m_typeBack2 == TYPE_REBID) && !mIsBid(m_callBack1)) {
            T[Bid(level, s)] = TYPE_PREFERENCE;
            ++level;
        }
        for (int k = level; k <= 7; ++k) T[Bid(k, s)] = TYPE_RAISE;
    }

    // 4. The player's own suits that partner has not supported.
    for (int i = n % 4; i < n; i += 4) {
        const eSuit s = mSuitShown(i);
        if (s == NO_SUIT || m_partnerLength[s].m_min > 2 || cheapest(s) == 0) continue;
        T[cheapest(s)] = TYPE_REBID;
        for (int k = LevelOf(cheapest(s)) + 1; k <= 7; ++k) T[Bid(k, s)] = TYPE_JUMP_REBID;
    }

    // 5. The opponents' suits.
    for (int i = (n + 1) % 2; i < n; i += 2) {
        const eSuit s = mSuitShown(i);
        if (s == NO_SUIT || cheapest(s) == 0) continue;
        for (int k = LevelOf(cheapest(s)); k <= 7; ++k) T[Bid(k, s)] = TYPE_OPPONENTS_SUIT;
    }

    // 6. Notrump.
    for (int k = LevelOf(L); k <= 7; ++k) T[Bid(k, NOTRUMP)] = TYPE_NOTRUMP;

    // 7. Ace asking: 4NT, or 5NT after the player's own 4NT asked for aces.
    const bool ownAceAsking = n > 3 && m_callBack4 == FOUR_NOTRUMPS && m_typeBack4 == TYPE_ACE_ASK;
    if (L <= FOUR_NOTRUMPS)
        T[FOUR_NOTRUMPS] = TYPE_ACE_ASK;
    else if (ownAceAsking)
        T[FIVE_NOTRUMPS] = TYPE_ACE_ASK;

    // 8. Voluntary five of a major.
    if (slot(VOLUNTARY_CONVENTION) == IS_ON) {
        if (L <= FOUR_HEARTS || H == FOUR_HEARTS) T[FIVE_HEARTS] = TYPE_VOLUNTARY_FIVE_MAJOR;
        if (L <= FOUR_SPADES || H == FOUR_SPADES) T[FIVE_SPADES] = TYPE_VOLUNTARY_FIVE_MAJOR;
    }

    // 9. Grand slam force.
    if (slot(GSF_CONVENTION) == IS_ON && L <= FIVE_NOTRUMPS && !ownAceAsking) T[FIVE_NOTRUMPS] = TYPE_GRAND_SLAM_FORCE;

    // 10. Control asking at the five level in an unbid suit.
    if (slot(CAB_CONVENTION) == IS_ON && m_opponentsSilent &&
        (m_callBack2 <= FOUR_HEARTS || (m_callBack2 == FOUR_SPADES && m_typeBack2 == TYPE_OPENING_BID))) {
        const bool afterMajorOpening =
            m_typeBack2 == TYPE_OPENING_BID && (m_callBack2 == FOUR_HEARTS || m_callBack2 == FOUR_SPADES);
        for (int s = CLUBS; s <= SPADES; ++s) {
            if (!m_unbid[s] || m_ownLength[s].m_min > 2 || cheapest(s) == 0) continue;
            if (cheapest(s) < Bid(5, s) || afterMajorOpening) T[Bid(5, s)] = TYPE_CONTROL_ASKING;
        }
    }

    // 11. Double and redouble.
    if (mIsBid(m_callBack1))
        T[DBL] = TYPE_PENALTY_DOUBLE;
    else if (m_callBack1 == DBL)
        T[REDOUBLE] = TYPE_REDOUBLE;

    // 12. New suits.
    int unbidCount = 0;
    int unbidSuit = NO_SUIT;
    bool opponentsShowedSuit = false;
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (m_unbid[s]) {
            ++unbidCount;
            unbidSuit = s;
        }
        if (m_opponentSuits[s]) opponentsShowedSuit = true;
    }
    if (!opponentsShowedSuit && unbidCount == 1) {
        const int c = cheapest(unbidSuit);
        if (c != 0 && c <= THREE_SPADES) T[c] = TYPE_FOURTH_SUIT;
        if (c != 0 && c + 16 <= THREE_SPADES) T[c + 16] = TYPE_FOURTH_SUIT;
    } else {
        for (int s = CLUBS; s <= SPADES; ++s) {
            const int c = cheapest(s);
            if (c == 0) continue;
            const bool support = m_partnerLength[s].m_min >= 4;
            for (int bid = c; bid <= Bid(7, s) && (bid == c || bid < L + 32); bid += 16) {
                if (T[bid] != TYPE_OTHER) continue;
                T[bid] = support ? TYPE_RAISE : bid == c ? TYPE_NEW_SUIT : TYPE_JUMP_SHIFT;
            }
        }
    }

    // 13. Checkback conventions after 1X - 1M - 1NT.
    if (n > 5 && m_typeBack6 == TYPE_OPENING_BID && (m_callBack4 == ONE_HEART || m_callBack4 == ONE_SPADE) &&
        m_callBack2 == ONE_NOTRUMP && m_callBack1 == PASS) {
        const bool quiet = m_callBack5 == PASS && m_callBack3 == PASS;
        const bool belowSpades = IsOneOf(m_callBack6, {ONE_CLUB, ONE_DIAMOND, ONE_HEART});
        switch (slot(AFTER_1X_1M_1NT)) {
        case CHECKBACK_STAYMAN:
            if (quiet && (m_callBack6 == ONE_CLUB || m_callBack6 == ONE_DIAMOND)) T[TWO_CLUBS] = TYPE_CHECKBACK_STAYMAN;
            break;
        case NEW_MINOR_FORCING_CONVENTION:
            if (quiet && belowSpades) {
                if (m_callBack6 != ONE_CLUB) T[TWO_CLUBS] = TYPE_NEW_MINOR_FORCING;
                if (m_callBack6 != ONE_DIAMOND) T[TWO_DIAMONDS] = TYPE_NEW_MINOR_FORCING;
            }
            break;
        case GERMAN_2C_RELAYS:
            if (belowSpades) T[TWO_CLUBS] = TYPE_RELAY_2C;
            break;
        case CROWHURST:
            if (belowSpades) T[TWO_CLUBS] = TYPE_CROWHURST;
            break;
        default:
            break;
        }
    }

    // 14. Raises of partner's answer to the player's own checkback.
    if (mIsBid(m_callBack2) && n > 7 && mIsBid(m_callBack8) && m_callBack2 % 16 == m_callBack8 % 16) {
        const int after = slot(AFTER_1X_1M_1NT);
        if ((after == CHECKBACK_STAYMAN && m_typeBack4 == TYPE_CHECKBACK_STAYMAN) ||
            (after == NEW_MINOR_FORCING_CONVENTION && m_typeBack4 == TYPE_NEW_MINOR_FORCING))
            for (int bid = m_callBack2 + 16; bid <= SEVEN_SPADES; bid += 16) T[bid] = TYPE_RAISE;
    }

    // 15. Fourth suit forcing: the side that opened has bid three different
    // suits, one call each, and the player's side opened.
    const int fsf = slot(FOURTH_SUIT_FORCING);
    if (n > 5 && IsOneOf(m_callBack6, {ONE_CLUB, ONE_DIAMOND, ONE_HEART}) && m_callBack4 >= ONE_CLUB &&
        m_callBack4 <= ONE_SPADE && (fsf == FOURTH_SUIT_FORCING_ONE_ROUND || fsf == FOURTH_SUIT_FORCING_GAME)) {
        int first = 0;
        while (first < n && m_auction[first] == PASS) ++first;
        CFixedLenVecSuit4<bool> met;
        int metCount = 0;
        bool walked = true;
        for (int i = first; i < n; i += 2) {
            const eSuit s = SuitOf(m_auction[i]);
            if (s == NO_SUIT || met[s]) {
                walked = false;
                break;
            }
            met[s] = true;
            ++metCount;
        }
        if (walked && first < n && m_opener != NO_PLAYER && mPartnershipOf(m_opener) == mPartnershipOf(m_player) &&
            metCount == 3) {
            int f = CLUBS;
            while (met[f]) ++f;
            const int c = cheapest(f);
            if (c != 0 && c <= THREE_SPADES) T[c == ONE_SPADE ? TWO_SPADES : c] = TYPE_FOURTH_SUIT_FORCING;
        }
    }

    // 16. Preference at the three level for partner's two-suiter.
    if ((m_typeBack2 == TYPE_GHESTEM || m_typeBack2 == TYPE_UNUSUAL_NOTRUMP) && !mIsBid(m_callBack1))
        for (int s = CLUBS; s <= SPADES; ++s)
            if (m_partnerLength[s].m_min >= 5 && cheapest(s) != 0) T[Bid(3, s)] = TYPE_PREFERENCE;

    // 17. The suits in which the player gave preference before.
    for (int s = CLUBS; s <= SPADES; ++s) m_preferenceSuits[s] = false;
    for (int i = n % 4; i < n; i += 4) {
        const eSuit s = SuitOf(m_auction[i]);
        if (s != NO_SUIT && m_callInfos[i].m_type == TYPE_PREFERENCE) m_preferenceSuits[s] = true;
    }

    // 18. Control cue bids once the side has a fit.
    const eSuit f = m_partnerBestFit;
    if (slot(CUEBIDS_CONVENTION) == IS_ON && f <= SPADES && m_jointLength[f].m_min >= 8) {
        for (int s = CLUBS; s <= SPADES; ++s) {
            const int c = cheapest(s);
            if (s == f || c == 0) continue;
            if (c >= Bid(3, f) && c < Bid(5, f) && (f >= HEARTS || c > THREE_SPADES) &&
                (m_unbid[s] || m_opponentSuits[s]) && !m_preferenceSuits[s])
                T[c] = TYPE_CONTROL_CUEBID;
        }
    }

    // 19. The other major after the player's own answer to Stayman.
    if (n > 3 && (m_typeBack4 == TYPE_STAYMAN_RESPONSE || m_typeBack4 == TYPE_EXTENDED_STAYMAN_RESPONSE) &&
        mIsBid(m_callBack2) && m_callBack2 % 16 == NOTRUMP) {
        if (m_callBack4 == TWO_HEARTS || m_callBack4 == THREE_HEARTS) T[FOUR_SPADES] = TYPE_RAISE;
        if (m_callBack4 == TWO_SPADES || m_callBack4 == THREE_SPADES) T[FOUR_HEARTS] = TYPE_RAISE;
    }
}

// ---------------------------------------------------------------------------
// The explanation

CCallInfo CConstr1InterpSituation::mSlamExplanation(int const& call, CTestMarks& marks) const
{
    CSlamInterpSituation slam(m_situation);
    return slam.mInterpret(call, marks);
}

// After partner's Snapdragon double: the pass and the cheapest bids in the
// player's own suit and in the left-hand opponent's suit.
bool CConstr1InterpSituation::mSnapdragon(int const& call, CCallInfo& info) const
{
    if (m_typeBack2 != TYPE_SNAPDRAGON || m_callBack1 != PASS) return false;
    const eSuit a = SuitOf(m_openingBid);
    const eSuit d = SuitOf(m_callBack4);
    const eSuit b = SuitOf(m_callBack3);
    if (call == PASS) {
        info.m_type = TYPE_NONE;
        // Without both suits the pass tells nothing.
        if (d == NO_SUIT || b == NO_SUIT) return true;
        int x = CLUBS;
        while (x == a || x == d || x == b) ++x;
        CMeaning fourth, long5, honors;
        AtLeast(fourth.m_TP, 14);
        AtLeast(fourth.m_length[b], 4);
        AtLeast(fourth.m_suitHCP[d], 5);
        AtMost(fourth.m_length[x], 1);
        AtLeast(long5.m_TP, 14);
        AtLeast(long5.m_length[b], 5);
        AtLeast(long5.m_suitHCP[b], 5);
        AtLeast(honors.m_TP, 14);
        AtLeast(honors.m_length[b], 5);
        AtLeast(honors.m_suitHonors[b], 3);
        info.m_alternatives = {fourth, long5, honors};
        return true;
    }
    for (eSuit s : {d, b})
        if (s != NO_SUIT && call == m_cheapestBid[s]) {
            CMeaning meaning;
            AtLeast(meaning.m_length[s], 2);
            info.m_alternatives = {meaning};
            info.m_type = TYPE_NONE;
            return true;
        }
    return false;
}

// The Wolff relay and its companions after 1m - 1M - 2NT.
bool CConstr1InterpSituation::mWolffRelay(int const& call, CCallInfo& info) const
{
    if (!mCardIsOn(WOLFF_RELAY_BIDS) || m_numCalls <= 5 || m_typeBack6 != TYPE_OPENING_BID) return false;
    if (m_callBack6 != ONE_CLUB && m_callBack6 != ONE_DIAMOND) return false;
    if (m_callBack4 != ONE_HEART && m_callBack4 != ONE_SPADE) return false;
    if (m_callBack3 != PASS || m_callBack2 != TWO_NOTRUMPS || m_callBack1 != PASS) return false;
    if (m_ourCard[BIDDING_SYSTEM] == PRECISION && m_callBack6 == ONE_CLUB) return false;
    const int m = m_callBack4 % 16;
    const bool hearts = m == HEARTS;
    const int x = SuitOf(call);
    CMeaning M;
    switch (call) {
    case THREE_CLUBS: {
        CMeaning major, diamonds;
        for (CMeaning* weak : {&major, &diamonds}) {
            AtMost(weak->m_TP, 7);
            AtMost(weak->m_HCP, 5);
        }
        AtLeast(major.m_length[m], 5);
        AtLeast(diamonds.m_length[DIAMONDS], m_partnerLength[DIAMONDS].m_min >= 3 ? 5 : 6);
        diamonds.m_strainShown[DIAMONDS] = true;
        info.m_alternatives = {major, diamonds};
        info.m_type = TYPE_WOLFF_RELAY;
        info.m_convention = kConvWolffRelay;
        info.m_alert = true;
        return true;
    }
    case THREE_DIAMONDS: {
        CMeaning fiveCards, twoSuits;
        AtLeast(fiveCards.m_TP, 8);
        Between(fiveCards.m_length[m], 5, 5);
        AtLeast(twoSuits.m_TP, 8);
        Between(twoSuits.m_length[HEARTS], 4, 4);
        Between(twoSuits.m_length[SPADES], hearts ? 4 : 5, hearts ? 4 : 5);
        twoSuits.m_strainShown[hearts ? SPADES : HEARTS] = true;
        info.m_alternatives = {fiveCards, twoSuits};
        info.m_type = TYPE_WOLFF_RELAY;
        info.m_convention = kConvWolffRelay;
        info.m_alert = true;
        info.m_gameForcing = true;
        return true;
    }
    case THREE_HEARTS:
    case THREE_SPADES: {
        const int other = x == HEARTS ? SPADES : HEARTS;
        if (x == m) {
            // Six cards in the major bid first.
            AtLeast(M.m_TP, 10);
            AtLeast(M.m_length[x], 6);
            AtMost(M.m_length[other], 3);
        } else {
            // Five-five, or five hearts and four spades.
            AtLeast(M.m_TP, 7);
            AtLeast(M.m_length[HEARTS], 5);
            AtLeast(M.m_length[SPADES], hearts ? 4 : 5);
        }
        M.m_strainShown[x] = true;
        info.m_gameForcing = true;
        break;
    }
    case FOUR_CLUBS:
    case FOUR_DIAMONDS:
        AtLeast(M.m_length[x], m_partnerLength[x].m_min < 3 ? 6 : 5);
        AtLeast(M.m_TP, 14);
        M.m_strainShown[x] = true;
        info.m_gameForcing = true;
        break;
    case FOUR_HEARTS:
    case FOUR_SPADES:
        if (x != m) return false;
        Between(M.m_TP, 6, 10);
        M.m_strainShown[x] = true;
        AtLeast(M.m_length[x], 6);
        AtMost(M.m_length[x == HEARTS ? SPADES : HEARTS], 3);
        break;
    default:
        return false;
    }
    info.m_alternatives = {M};
    return true;
}

// Competing in the partnership's fit once the opponents hold the contract,
// and the player's calls after partner has competed so.
bool CConstr1InterpSituation::mCompetitive(int const& call, CCallInfo& info) const
{
    const int H = m_highestBid;
    const eSuit f = m_partnerBestFit;
    const int pTPmin = m_partnerTP.m_min;
    const eSuit x = SuitOf(call);
    CMeaning M;

    if (!m_weHoldContract && f <= SPADES && m_jointLength[f].m_min >= 8 && (call == DBL || x == f)) {
        info.m_type = TYPE_COMPETITIVE;
        if (x == f) {
            M.m_strainShown[f] = true;
            if (call > H + 16) {
                // Game in the major fit comes from a combined 24 (the fit's
                // game rule), higher bids from 25.
                if (f >= HEARTS && call == Bid(4, f))
                    AtLeast(M.m_TP, 24 - pTPmin);
                else if (call >= FOUR_HEARTS && call <= FIVE_NOTRUMPS)
                    AtLeast(M.m_TP, 25 - pTPmin);
                else if (call >= SIX_CLUBS)
                    AtLeast(M.m_TP, 31 - pTPmin);
                else if (call >= THREE_HEARTS && call <= FOUR_DIAMONDS)
                    Between(M.m_TP, 22 - pTPmin, 24 - pTPmin);
            }
        } else {
            info.m_convention = kConvForPenalty;
        }
        const CMeaning base = M;
        if (H >= FOUR_HEARTS && call == m_cheapestBid[f]) {
            if (m_jointLength[f].m_min <= 8) AtLeast(M.m_length[f], 9 - m_partnerLength[f].m_min);
            const int pHCPmin = m_partnerHCP.m_min;
            if (pHCPmin + m_ownHCP.m_min <= 13 && m_ownHCP.m_max > 14 - pHCPmin)
                AtLeast(M.m_HCP, 14 - pHCPmin);
            else if (m_ownTP.m_min <= 5)
                AtLeast(M.m_TP, 6);
        }
        info.m_alternatives = {M};
        if (x == f && call >= FOUR_CLUBS && call == m_cheapestBid[f]) mFitBidsOverTheirBid(call, base, info);
        return true;
    }

    // A competitive raise at the four level or higher.
    if (!m_weHoldContract && x != NO_SUIT && call >= FOUR_CLUBS && m_partnerLength[x].m_min >= 3 &&
        call == m_cheapestBid[x]) {
        info.m_type = TYPE_COMPETITIVE;
        M.m_strainShown[x] = true;
        const CMeaning base = M;
        AtLeast(M.m_length[x], 9 - m_partnerLength[x].m_min);
        if (m_ownTP.m_min < 6) AtLeast(M.m_TP, 6);
        info.m_alternatives = {M};
        mFitBidsOverTheirBid(call, base, info);
        return true;
    }

    if (m_typeBack2 != TYPE_COMPETITIVE) return false;
    info.m_alternatives = {M};
    info.m_type = TYPE_COMPETITIVE;
    // A bid in the fit, or in a suit partner has shown four or more of (the
    // fit rules find the fit by the hand's own length), shows that suit.
    if (x != NO_SUIT && (x == f || m_partnerLength[x].m_min >= 4)) info.m_alternatives.front().m_strainShown[x] = true;
    if (call == DBL) {
        info.m_type = TYPE_PENALTY_DOUBLE;
        info.m_convention = kConvForPenalty;
    }
    if (call == FOUR_NOTRUMPS) {
        info.m_type = TYPE_ACE_ASK;
        info.m_convention = kConvBlackwood;
    }
    return true;
}

// The fit's cheapest bid at four or higher over their bid: besides the ninth
// trump the fit rules bid it with game values on eight trumps (a combined 24
// for four of a major, 25 otherwise; four of a major at any strength when
// partner asks for game), on the length that makes ten tricks likely (level
// + 6 trumps together) from four TP, short in their suit with level + 4
// together, and as a save in the passout seat with five trumps.
void CConstr1InterpSituation::mFitBidsOverTheirBid(int call, CMeaning const& base, CCallInfo& info) const
{
    const eSuit x = SuitOf(call);
    const int level = LevelOf(call);
    const int pLen = m_partnerLength[x].m_min;
    const eSuit theirs = SuitOf(m_highestBid);
    const bool majorGame = x >= HEARTS && level == 4;
    CMeaning game = base;
    AtLeast(game.m_length[x], 8 - pLen);
    if (!(majorGame && mPartnerAsksForMajorGame(x))) AtLeast(game.m_TP, (majorGame ? 24 : 25) - m_partnerTP.m_min);
    CMeaning tricks = base;
    AtLeast(tricks.m_length[x], level + 6 - pLen);
    AtLeast(tricks.m_TP, 4);
    info.m_alternatives.push_back(game);
    info.m_alternatives.push_back(tricks);
    if (theirs != NO_SUIT && theirs != x) {
        CMeaning shortness = base;
        AtLeast(shortness.m_length[x], level + 4 - pLen);
        AtMost(shortness.m_length[theirs], 1);
        info.m_alternatives.push_back(shortness);
    }
    if (m_highestBid >= FOUR_HEARTS) {
        CMeaning save = base;
        AtLeast(save.m_length[x], std::max(5, 8 - pLen));
        info.m_alternatives.push_back(save);
    }
}

// Partner's jump in a major after Stayman, or his bid above three of the
// major x: the fit rules bid four of x at any strength.
bool CConstr1InterpSituation::mPartnerAsksForMajorGame(int x) const
{
    return PartnersJumpAfterStayman(m_situation) || (mIsBid(m_callBack2) && m_callBack2 > Bid(3, x));
}

// The La Majeure negative double.
bool CConstr1InterpSituation::mNegativeDouble(int const& call, CCallInfo& info) const
{
    if (!mLaMajeure() || m_numCalls <= 2 || call != DBL) return false;
    int unbidCount = 0;
    eSuit u1 = NO_SUIT, u2 = NO_SUIT;
    for (int s = SPADES; s >= CLUBS; --s)
        if (m_unbid[s]) {
            ++unbidCount;
            if (u1 == NO_SUIT)
                u1 = static_cast<eSuit>(s);
            else if (u2 == NO_SUIT)
                u2 = static_cast<eSuit>(s);
        }
    CMeaning M;
    AtLeast(M.m_HCP, 9);
    if (m_typeBack3 == TYPE_OPENING_BID) {
        if (unbidCount == 1 && m_callBack1 <= TWO_SPADES) {
            M.m_strainShown[u1] = true;
            AtLeast(M.m_length[u1], 5);
        } else if (unbidCount == 2 && m_callBack1 <= TWO_SPADES && mIsBid(m_callBack2)) {
            AtLeast(M.m_length[u1], 4);
            AtLeast(M.m_length[u2], 4);
        } else {
            return false;
        }
    } else {
        const eSuit p = SuitOf(m_callBack2);
        if (!(m_numCalls > 4 && m_typeBack5 == TYPE_OPENING_BID && mIsBid(m_callBack1) &&
              m_callBack1 <= TWO_SPADES && p != NO_SUIT && mIsBid(m_callBack3) && mIsBid(m_callBack4) &&
              unbidCount == 0 && m_callBack2 != m_callBack4 + 16))
            return false;
        M.m_strainShown[p] = true;
        Between(M.m_length[p], 2, 2);
    }
    info.m_type = TYPE_NEGATIVE_DOUBLE;
    info.m_convention = kConvNegative;
    info.m_forcing = true;
    info.m_alternatives = {M};
    return true;
}

CCallInfo CConstr1InterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    CCallInfo info;
    info.m_call = call;
    const int n = m_numCalls;

    // 1. After partner's Snapdragon double.
    if (mSnapdragon(call, info)) return info;

    // 2. A pass shows nothing.
    CMeaning M;
    if (call == PASS) {
        info.m_alternatives = {M};
        return info;
    }

    // 3. The type from the intro's table.
    const eType T = m_callTypes[call];
    info.m_type = T;

    // 4. Wolff relay.
    if (mWolffRelay(call, info)) return info;

    const int pTPmin = m_partnerTP.m_min;
    const eSuit x = SuitOf(call);

    // 5. Mathe asking bid: 3S over partner's raise to 3H, 3NT over 3S.
    if (mCardIsOn(MATHE_CONVENTION) && n > 5 && m_typeBack6 == TYPE_OPENING_BID && mIsBid(m_callBack6) &&
        m_callBack6 <= ONE_HEART && (m_callBack4 == ONE_HEART || m_callBack4 == ONE_SPADE) &&
        m_callBack2 == m_callBack4 + 32 && m_callBack3 + 16 < m_callBack2 && !mIsBid(m_callBack1) &&
        call == m_callBack4 + 33) {
        info.m_type = TYPE_MATHE;
        info.m_convention = kConvMathe;
        info.m_alert = true;
        AtLeast(M.m_TP, 12);
        info.m_alternatives = {M};
        return info;
    }

    // 6. - 8. Competing in the fit.
    if (T == TYPE_CONTROL_CUEBID && m_typeBack2 == TYPE_COMPETITIVE && call != FOUR_NOTRUMPS &&
        (m_highestBid == FOUR_HEARTS || m_highestBid == FOUR_SPADES) && m_weHoldContract &&
        m_jointLength[m_highestBid % 16].m_min >= 8 && x != NO_SUIT && x != m_highestBid % 16 &&
        call == m_cheapestBid[x] && m_jointLength[x].m_min < 8)
        return mSlamExplanation(call, marks);
    if (mCompetitive(call, info)) return info;

    // 9. Fourth suit forcing.
    if (T == TYPE_FOURTH_SUIT_FORCING) {
        const int fsf = m_ourCard[FOURTH_SUIT_FORCING];
        if (fsf == FOURTH_SUIT_FORCING_GAME) {
            AtLeast(M.m_TP, 13);
            info.m_gameForcing = true;
            info.m_convention = kConvFourthSuitForcingGame;
        } else if (fsf == FOURTH_SUIT_FORCING_ONE_ROUND) {
            AtLeast(M.m_TP, 10);
            info.m_forcing = true;
            info.m_convention = kConvFourthSuitForcingOneRound;
        }
        if (x != NO_SUIT) M.m_strainShown[x] = false;
        info.m_alert = true;
        info.m_alternatives = {M};
        return info;
    }

    // 10. Slam conventions belong to the slam explanation.
    if (IsOneOf(T, {TYPE_CONTROL_CUEBID, TYPE_GRAND_SLAM_FORCE, TYPE_ACE_ASK, TYPE_VOLUNTARY_FIVE_MAJOR,
                    TYPE_CONTROL_ASKING})) {
        CCallInfo slam = mSlamExplanation(call, marks);
        if (slam.m_type == TYPE_NONE) slam.m_type = T;
        return slam;
    }

    // 11. Conventional 2C and 2D.
    if (IsOneOf(T, {TYPE_CHECKBACK_STAYMAN, TYPE_NEW_MINOR_FORCING, TYPE_RELAY_2C, TYPE_CROWHURST})) {
        static constexpr struct {
            eType type;
            int convention;
        } kConventions[] = {{TYPE_CHECKBACK_STAYMAN, kConvCheckbackStayman},
                            {TYPE_NEW_MINOR_FORCING, kConvNewMinorForcing},
                            {TYPE_RELAY_2C, kConvRelayTransfer},
                            {TYPE_CROWHURST, kConvCrowhurst}};
        for (const auto& c : kConventions)
            if (c.type == T) info.m_convention = c.convention;
        info.m_alert = true;
        AtLeast(M.m_HCP, 10);
        if (T == TYPE_CROWHURST) AtLeast(M.m_TP, 11);
        info.m_alternatives = {M};
        return info;
    }

    // 12. Natural calls and the La Majeure conventions.
    info.m_alternatives = {M};
    if (mNegativeDouble(call, info)) return info;
    if (mNaturalByType(call, info)) return info;

    // 12.14 Any other type.
    CMeaning& m = info.m_alternatives.front();
    if (x != NO_SUIT && call >= FOUR_HEARTS && m_unbid[x]) {
        m.m_strainShown[x] = true;
        AtLeast(m.m_length[x], 7);
        AtLeast(m.m_TP, 24 - pTPmin);
        AtLeast(m.m_suitHCP[x], 5);
        // Over partner's 3NT (or his 2NT over their double) a six-card major
        // goes to four at any strength.
        if ((call == FOUR_HEARTS || call == FOUR_SPADES) && m_typeBack2 != TYPE_UNUSUAL_NOTRUMP &&
            (m_callBack2 == THREE_NOTRUMPS || (m_callBack2 == TWO_NOTRUMPS && m_callBack1 == DBL))) {
            CMeaning longMajor;
            longMajor.m_strainShown[x] = true;
            AtLeast(longMajor.m_length[x], 6);
            info.m_alternatives.push_back(longMajor);
        }
    } else if (info.m_type == TYPE_PENALTY_DOUBLE) {
        // For penalty; nothing is known of the hand.
        info.m_convention = kConvForPenalty;
        info.m_alternatives.clear();
    }
    return info;
}

// The natural calls by their type, and the La Majeure stopper bids and
// splinters; false when the call is left to the last rule.
bool CConstr1InterpSituation::mNaturalByType(int const& call, CCallInfo& info) const
{
    const int n = m_numCalls;
    const eType T = m_callTypes[call];
    const eSuit x = SuitOf(call);
    const int level = LevelOf(call);
    const int pTPmin = m_partnerTP.m_min;
    const int pTPmax = m_partnerTP.m_max;
    const eSuit f = m_partnerBestFit;
    const bool LM = mLaMajeure();
    CMeaning& M = info.m_alternatives.front();
    auto pLen = [this](int s) { return m_partnerLength[s].m_min; };
    auto oLen = [this](int s) { return m_ownLength[s].m_min; };
    auto joint = [this](int s) { return m_jointLength[s].m_min; };

    // 12.2 La Majeure stopper bid after partner's raise to three.
    if (LM && f <= SPADES && m_callBack2 == Bid(3, f) && !mIsBid(m_callBack1) && joint(f) >= 8 && x != NO_SUIT &&
        call <= THREE_SPADES) {
        M.m_stoppers[x].m_min = STOPPER_FULL;
        M.m_strainShown[x] = true;
        AtLeast(M.m_length[x], 1);
        info.m_type = TYPE_STOPPER_SHOWING;
        info.m_convention = kConvStopperShowing;
        info.m_alert = true;
        return true;
    }

    // 12.3 La Majeure splinter.
    const eSuit partnersSuit = SuitOf(m_callBack2);
    if (LM && IsOneOf(call, {THREE_SPADES, FOUR_CLUBS, FOUR_DIAMONDS, FOUR_HEARTS}) && call > m_cheapestBid[x] &&
        m_unbid[x] && (partnersSuit == HEARTS || partnersSuit == SPADES) &&
        m_typeBack2 != TYPE_LA_MAJEURE_TWO_SUITER) {
        AtLeast(M.m_TP, 30 - pTPmin);
        AtLeast(M.m_length[partnersSuit], 8 - pLen(partnersSuit));
        AtMost(M.m_length[x], 1);
        info.m_type = TYPE_SPLINTER;
        info.m_convention = kConvSplinter;
        info.m_alert = true;
        return true;
    }

    // 12.4 La Majeure, after partner's rebid above his opening.
    if (LM && n > 5 && m_typeBack6 == TYPE_OPENING_BID && !mIsBid(m_callBack1) && !mIsBid(m_callBack3) &&
        !mIsBid(m_callBack5) && mIsBid(m_callBack4) && m_callBack2 <= TWO_SPADES && m_callBack6 < m_callBack2 - 16) {
        if (call == TWO_NOTRUMPS) {
            info.m_type = TYPE_NOTRUMP;
            info.m_forcing = true;
            Between(M.m_HCP, 5, 8);
            return true;
        }
        if (call == m_callBack6 + 32 && x != NO_SUIT) {
            info.m_forcing = true;
            M.m_strainShown[x] = true;
            AtLeast(M.m_HCP, 9);
            AtLeast(M.m_length[x], 3);
            return true;
        }
    }

    // 12.5 Notrump.
    if (T == TYPE_NOTRUMP) {
        if (n > 5 && call == THREE_NOTRUMPS && m_typeBack4 == TYPE_STAYMAN && m_callBack6 == TWO_NOTRUMPS) {
            // 3NT after Stayman found no fit: no four cards in partner's major.
            for (int s = CLUBS; s <= SPADES; ++s) {
                if (pLen(s) < 4) continue;
                AtMost(M.m_length[s], 3);
                if (s == HEARTS) AtLeast(M.m_length[SPADES], 4);
                if (s == SPADES) AtLeast(M.m_length[HEARTS], 4);
            }
            return true;
        }
        M.m_strainShown[NOTRUMP] = true;
        info.m_type = TYPE_NOTRUMP;
        const eSuit raised = SuitOf(m_callBack2);
        if (call == TWO_NOTRUMPS && (m_callBack2 == TWO_HEARTS || m_callBack2 == TWO_SPADES) &&
            !mIsBid(m_callBack1) && LM && joint(raised) >= 8) {
            Between(M.m_TP, std::max(22 - pTPmin, 27 - pTPmax), 26 - pTPmin);
            info.m_forcing = true;
            for (int s = CLUBS; s <= SPADES; ++s)
                if (s != raised) AtMost(M.m_length[s], 3);
        } else {
            // The notrump level the bidder chose from the side's high cards:
            // partner's least HCP, an opening partner counted at twelve, a
            // strong partner short of high cards at three fewer.
            const int q = PartnersNotrumpHighCards(m_situation);
            // With one suit left at the one level the bidder's 1NT goes by
            // his high cards alone: below 10 (or 10 without a stopper), and a
            // weak hand passes only with three cards in partner's last suit.
            const bool fourthSuit = m_cheapestBid[NOTRUMP] == ONE_NOTRUMP && OneSuitLeftUnbid(m_situation);
            if (call == ONE_NOTRUMP) {
                if (fourthSuit) {
                    Between(M.m_HCP, 0, std::max(10, 22 - q));
                    // The notrump rule bids it from five HCP, and on less
                    // where partner forced or showed more than 14 TP;
                    // below that the last resort passes with three cards of
                    // partner's last suit.
                    const eSuit last = SuitOf(m_callBack2);
                    const bool partnerForcing = n >= 2 && m_callInfos[n - 2].m_forcing;
                    if (last != NO_SUIT && !partnerForcing && pTPmin <= 14) {
                        M.m_HCP.m_min = 5;
                        CMeaning weak;
                        weak.m_strainShown[NOTRUMP] = true;
                        Between(weak.m_HCP, 0, 4);
                        CMeaning shorter = weak, longer = weak;
                        AtMost(shorter.m_length[last], 2);
                        AtLeast(longer.m_length[last], 4);
                        info.m_alternatives.push_back(shorter);
                        info.m_alternatives.push_back(longer);
                    }
                } else {
                    // The notrump rule bids 1NT with a singleton in partner's
                    // four-card or longer suit; only a void there stops it.
                    Between(M.m_HCP, 6, 22 - q);
                    for (int s = CLUBS; s <= SPADES; ++s)
                        if (pLen(s) >= 4) AtLeast(M.m_length[s], 1);
                }
            } else if (call == TWO_NOTRUMPS) {
                Between(M.m_HCP, 23 - q, 24 - q);
                if (fourthSuit) {
                    // With one suit left the fourth-suit rule bids 2NT on
                    // 11-12 HCP, and on ten with the last suit stopped.
                    CMeaning eleven, ten;
                    for (CMeaning* m : {&eleven, &ten}) m->m_strainShown[NOTRUMP] = true;
                    Between(eleven.m_HCP, 11, 12);
                    Between(ten.m_HCP, 10, 10);
                    for (int s = SPADES; s >= CLUBS; --s)
                        if (m_unbid[s]) {
                            ten.m_stoppers[s].m_min = STOPPER_HALF;
                            break;
                        }
                    info.m_alternatives = {M, eleven, ten};
                }
            } else if (call == THREE_NOTRUMPS) {
                // Game from the high cards; or the forced bidder's game: after
                // partner's forcing call (or his new suit or 2NT after the own
                // two-over-one, or his jump in a major after Stayman) any hand
                // bids on, and a combined 26 TP
                // sends a hand short of the high cards to 3NT as well.
                if (!PartnerForcesABid(m_situation) && !OwnTwoOverOneForcesABid(m_situation) &&
                    !(m_callBack1 == PASS && PartnersJumpAfterStayman(m_situation))) {
                    CMeaning byPoints = M;
                    AtLeast(byPoints.m_TP, 26 - pTPmin);
                    CMeaning byHighCards = M;
                    AtLeast(byHighCards.m_HCP, 25 - q);
                    info.m_alternatives = {byHighCards, byPoints};
                }
            } else if (call == SIX_NOTRUMPS) {
                // Over partner's 3NT (or his 2NT doubled) the bidder counts
                // his high cards with partner's least TP.
                const bool overGame = m_typeBack2 != TYPE_UNUSUAL_NOTRUMP &&
                                      (m_callBack2 == THREE_NOTRUMPS || (m_callBack2 == TWO_NOTRUMPS && m_callBack1 == DBL));
                AtLeast(M.m_HCP, 32 - (overGame ? std::max(q, pTPmin) : q));
            }
            // Partner's natural 2NT of a range of a few points is accepted
            // when his best hand makes the game's 25 HCP together.
            if (call == THREE_NOTRUMPS && m_callBack2 == TWO_NOTRUMPS && m_typeBack2 == TYPE_NOTRUMP &&
                m_callBack1 == PASS && m_partnerHCP.m_max - m_partnerHCP.m_min <= 3 && !info.m_alternatives.empty()) {
                CMeaning accept;
                accept.m_strainShown[NOTRUMP] = true;
                AtLeast(accept.m_HCP, 25 - m_partnerHCP.m_max);
                info.m_alternatives.push_back(accept);
            }
            // In a minor fit the three-level rule bids the cheapest notrump
            // with their suits stopped from a combined 23 TP, short of the 28
            // that bids game in the minor (2NT only with its high cards); with
            // the minor's cheapest bid at four the four-level rule bids 3NT
            // from a combined 25, short of the 28 (30 with fewer trumps).
            if (call == THREE_NOTRUMPS && call == m_cheapestBid[NOTRUMP] && !info.m_alternatives.empty()) {
                for (int s : {CLUBS, DIAMONDS}) {
                    if (pLen(s) < 2 || m_cheapestBid[s] == 0 || m_cheapestBid[s] > FOUR_NOTRUMPS) continue;
                    CMeaning minorFit;
                    minorFit.m_strainShown[NOTRUMP] = true;
                    AtLeast(minorFit.m_length[s], 8 - pLen(s));
                    if (m_cheapestBid[s] <= THREE_SPADES)
                        AtLeast(minorFit.m_TP, 23 - pTPmin);
                    else
                        Between(minorFit.m_TP, 25 - pTPmin, 29 - pTPmin);
                    info.m_alternatives.push_back(minorFit);
                }
            }
        }
        return true;
    }

    // 12.6 A bid in a known fit.
    if (x != NO_SUIT && joint(x) >= 8) {
        M.m_strainShown[x] = true;
        if (level == 3) {
            const bool cheapest = call == m_cheapestBid[x];
            if (x >= HEARTS && mIsBid(m_callBack1) && cheapest)
                AtLeast(M.m_TP, 20 - pTPmin);
            else if (cheapest)
                Between(M.m_TP, 22 - pTPmin, (x <= DIAMONDS ? 27 : 25) - pTPmin);
            else
                Between(M.m_TP, 24 - pTPmin, 25 - pTPmin);
            return true;
        }
        if (level == 4) {
            if (!mSideGameForcing()) AtLeast(M.m_TP, Bid(2, x) < m_highestBid ? 24 - pTPmin : 26 - pTPmin);
            return true;
        }
    }

    switch (T) {
    case TYPE_RAISE:
        mRaise(call, M, info);
        mPreferenceOverPartnersRaise(call, info);
        mForcedSupport(call, info);
        return true;
    case TYPE_REBID:
    case TYPE_JUMP_REBID:
        mOwnSuitRebid(call, M, info);
        return true;
    case TYPE_NEW_SUIT:
        mNewSuit(call, M, info);
        return true;
    case TYPE_PREFERENCE: {
        // 12.10 Preference for partner's first suit: the preference rule goes
        // back to it with at most one card more in his second suit, and
        // with at most three there opposite six of the first; a major shown
        // at least as long as his minor is preferred at any length.
        info.m_convention = kConvPreference;
        if (partnersSuit == NO_SUIT) {
            AtLeast(M.m_length[x], 7 - pLen(x));
            return true;
        }
        info.m_alternatives = mPreferenceAlternatives(x, partnersSuit, M, true);
        return true;
    }
    case TYPE_JUMP_SHIFT:
        // 12.11 A jump in a new suit.
        info.m_forcing = call <= FOUR_DIAMONDS && m_ownTP.m_max + pTPmin > 25;
        M.m_strainShown[x] = true;
        AtLeast(M.m_length[x], 4);
        // The jump in hearts beside spades shown as four: the five-four rule
        // jumps with the fifth spade.
        if (x == HEARTS && oLen(SPADES) == 4) AtLeast(M.m_length[SPADES], 5);
        if (m_opener == m_partner && n >= 4 && m_callBack4 == ONE_NOTRUMP) AtLeast(M.m_length[x], 5);
        AtLeast(M.m_TP, 25 - pTPmin);
        // The natural rules jump too: a five-card suit to three, and after
        // partner's 1NT rebid the five-four rule with twelve HCP.
        mFiveCardJumpToThree(call, info, true);
        if (n > 5 && m_typeBack6 == TYPE_OPENING_BID && m_callBack2 == ONE_NOTRUMP) mFiveFourAlternative(call, info, 12);
        // Game in a major fit (eight cards with partner's, or seven of its
        // own) goes by nineteen half playing tricks as well as by points.
        if (call == FOUR_HEARTS || call == FOUR_SPADES) {
            CMeaning tricks;
            tricks.m_strainShown[x] = true;
            AtLeast(tricks.m_length[x], std::min(7, 8 - pLen(x)));
            AtLeast(tricks.m_PTX2, 19);
            info.m_alternatives.push_back(tricks);
        }
        return true;
    case TYPE_OPPONENTS_SUIT: {
        // 12.12 A bid in the opponents' suit.
        if (LM && level < 4) {
            int shownByThem = 0;
            for (int s = CLUBS; s <= SPADES; ++s) {
                if (m_opponentSuits[s])
                    ++shownByThem;
                else
                    Between(M.m_length[s], 2, 6);
            }
            AtLeast(M.m_HCP, 24 - m_partnerHCP.m_min);
            if (shownByThem == 2) {
                M.m_strainShown[x] = true;
            } else {
                info.m_type = TYPE_STOPPER_ASKING;
                info.m_convention = kConvStopperAsking;
            }
            info.m_forcing = true;
        } else {
            info.m_forcing = pLen(x) == 0 && call <= FOUR_DIAMONDS;
            AtLeast(M.m_TP, m_ownTP.m_min + 3);
            info.m_convention = kConvStrengthCuebid;
            // At two, where partner has shown three or more cards in their
            // suit (his takeout double), the fit's sign-off bids it at any
            // strength with eight together.
            if (level == 2 && call == m_cheapestBid[x] && pLen(x) >= 3) {
                CMeaning signOff;
                signOff.m_strainShown[x] = true;
                AtLeast(signOff.m_length[x], 8 - pLen(x));
                info.m_alternatives.push_back(signOff);
            }
            // Where partner has shown their suit (his take-out double), the
            // fit rules bid it as they raise his suit; where the bidder has
            // shown four or more there (his penalty pass), the rebid rules
            // bid it as his own suit.
            if (pLen(x) >= 3) {
                CCallInfo raise;
                raise.m_alternatives = {CMeaning()};
                mRaise(call, raise.m_alternatives.front(), raise);
                for (CMeaning const& m : raise.m_alternatives) info.m_alternatives.push_back(m);
            }
            if (oLen(x) >= 4) {
                CCallInfo rebid;
                rebid.m_alternatives = {CMeaning()};
                mOwnSuitRebid(call, rebid.m_alternatives.front(), rebid);
                for (CMeaning const& m : rebid.m_alternatives) info.m_alternatives.push_back(m);
            }
        }
        return true;
    }
    case TYPE_FOURTH_SUIT:
        // 12.13 The fourth suit.
        if (call == ONE_SPADE) {
            M.m_strainShown[SPADES] = true;
            AtLeast(M.m_length[SPADES], 4);
            // Without Walsh 1S is also the natural rules' four-card suit at
            // the one level, at any strength.
            if (mCardIsOn(WALSH)) {
                AtLeast(M.m_length[DIAMONDS], 5);
                AtLeast(M.m_TP, 13);
                info.m_gameForcing = true;
            }
        } else {
            info.m_convention = kConvFourthSuitOneRound;
            info.m_forcing = true;
            info.m_alert = true;
            if (level == 2) AtLeast(M.m_TP, 25 - pTPmin);
            if (level == 3) {
                info.m_gameForcing = true;
                info.m_convention = kConvFourthSuitGame;
                AtLeast(M.m_TP, 27 - pTPmin);
            }
            mNaturalFourthSuit(call, info);
        }
        return true;
    default:
        return false;
    }
}

// Where the side plays the fourth suit naturally its bid comes from the
// natural new-suit rules too: at two a four-card suit from nine TP at a
// combined 19 (or at a combined 23), a five-card one at a combined 21 (or
// from nine TP at 19); its jump to three a five-card suit from twelve TP at
// a combined 21 (or from nine at 26); at three as its cheapest bid a
// five-card suit at a combined 25, a four-card one at 26.
void CConstr1InterpSituation::mNaturalFourthSuit(int const& call, CCallInfo& info) const
{
    const eSuit x = SuitOf(call);
    const int p = m_partnerTP.m_min;
    const bool cheapest = call == m_cheapestBid[x];
    auto natural = [&](int length, int tp) {
        CMeaning alternative;
        AtLeast(alternative.m_length[x], length);
        AtLeast(alternative.m_TP, std::max(tp, 0));
        info.m_alternatives.push_back(alternative);
    };
    if (cheapest && LevelOf(call) == 2) {
        natural(4, std::min(std::max(9, 19 - p), 23 - p));
        natural(5, std::min(std::max(9, 19 - p), 21 - p));
    } else if (cheapest && LevelOf(call) == 3) {
        natural(5, 25 - p);
        natural(4, 26 - p);
    } else {
        mFiveCardJumpToThree(call, info, false);
    }
}

// A five-card suit's jump to three: the two-level rule's from twelve TP at a
// combined 21, the reverse rule's from nine TP at a combined 26.
void CConstr1InterpSituation::mFiveCardJumpToThree(int const& call, CCallInfo& info, bool showsSuit) const
{
    const eSuit x = SuitOf(call);
    if (x == NO_SUIT || LevelOf(call) != 3 || call != m_cheapestBid[x] + 16) return;
    const int p = m_partnerTP.m_min;
    CMeaning jump;
    jump.m_strainShown[x] = showsSuit;
    AtLeast(jump.m_length[x], 5);
    AtLeast(jump.m_TP, std::min(std::max(12, 21 - p), std::max(9, 26 - p)));
    info.m_alternatives.push_back(jump);
}

// The five-four rule bids a four-card suit below the major shown as four once
// it holds the fifth card there, on two TP above what it showed (its jump
// after partner's 1NT rebid from twelve HCP).
void CConstr1InterpSituation::mFiveFourAlternative(int const& call, CCallInfo& info, int hcp) const
{
    const eSuit x = SuitOf(call);
    for (int major : {HEARTS, SPADES}) {
        if (major <= x || m_ownLength[major].m_min != 4) continue;
        CMeaning fiveFour;
        fiveFour.m_strainShown[x] = true;
        AtLeast(fiveFour.m_length[x], 4);
        AtLeast(fiveFour.m_length[major], 5);
        AtLeast(fiveFour.m_TP, m_ownTP.m_min + 2);
        if (hcp > 0) AtLeast(fiveFour.m_HCP, hcp);
        info.m_alternatives.push_back(fiveFour);
        return;
    }
}

// The preference rule prefers partner's major to his minor while its
// cheapest bid is at four or lower.
bool CConstr1InterpSituation::mMajorOverMinor(eSuit x, eSuit second) const
{
    return x >= HEARTS && second <= DIAMONDS && m_cheapestBid[x] != 0 && LevelOf(m_cheapestBid[x]) <= 4;
}

// The preference rule goes back to partner's first suit x from his second
// (with answer, after his bid in it with the right-hand opponent passing):
// with at most one card more in the second suit, with at most three there
// opposite six of the first; and to a major at any length when its cards
// together are at least the minor's (read from the shown ones when they
// settle it, else from the bidder's lengths as the rule counts them).
std::vector<CMeaning> CConstr1InterpSituation::mPreferenceAlternatives(eSuit x, eSuit second, CMeaning const& base,
                                                                       bool answer) const
{
    if (mMajorOverMinor(x, second) && m_jointLength[x].m_min >= m_jointLength[second].m_min) return {base};
    // Own cards in the major at least those in the minor less partner's
    // surplus there: with a surplus of two or more these hold the hands with
    // at most one card more in the minor as well.
    const int surplus = m_partnerLength[x].m_min - m_partnerLength[second].m_min;
    const bool byCards = mMajorOverMinor(x, second) && (!answer || surplus >= 2);
    std::vector<CMeaning> alternatives;
    if (answer && !byCards)
        for (int own = 0; own <= 4; ++own) {
            CMeaning alternative = base;
            AtLeast(alternative.m_length[x], own);
            AtMost(alternative.m_length[second], own + 1);
            alternatives.push_back(alternative);
        }
    if (answer && m_partnerLength[x].m_min >= 6) {
        CMeaning alternative = base;
        AtMost(alternative.m_length[second], 3);
        alternatives.push_back(alternative);
    }
    if (byCards)
        for (int own = std::max(0, -surplus); 2 * own + surplus <= 13; ++own) {
            CMeaning alternative = base;
            AtLeast(alternative.m_length[x], own);
            AtMost(alternative.m_length[second], own + surplus);
            alternatives.push_back(alternative);
        }
    return alternatives;
}

// Partner's last bid raised a suit of the player's own, and so is his second
// suit to the preference rule: the cheapest bid in his first suit is also
// that rule's preference (over the raise, or when forced on above it).
void CConstr1InterpSituation::mPreferenceOverPartnersRaise(int const& call, CCallInfo& info) const
{
    const eSuit x = SuitOf(call);
    const eSuit second = m_partnerSecondSuit;
    if (x == NO_SUIT || x != m_partnerFirstSuit || call != m_cheapestBid[x] ||
        !PreferenceAnswersSecondSuit(m_situation, second))
        return;
    const bool answer = !mIsBid(m_callBack1) && SuitOf(m_callBack2) == second;
    if (!answer && !mMajorOverMinor(x, second)) return;
    CMeaning base;
    base.m_strainShown[x] = true;
    for (CMeaning const& alternative : mPreferenceAlternatives(x, second, base, answer))
        info.m_alternatives.push_back(alternative);
}

// 12.7 Raises of partner's suit.
void CConstr1InterpSituation::mRaise(int const& call, CMeaning& M, CCallInfo& info) const
{
    const int n = m_numCalls;
    const eSuit x = SuitOf(call);
    const int level = LevelOf(call);
    const int pLen = m_partnerLength[x].m_min;
    M.m_strainShown[x] = true;

    // 1. A raise of partner's weak jump overcall: weak, or (high and with a
    // bidder who may be strong) strong as well; and as the fit rules raise
    // any suit of partner's, by the length together and the points.
    if (mCardIsOn(WEAK_JUMP_OVERCALLS) && m_typeBack2 == TYPE_WEAK_JUMP_OVERCALL && SuitOf(m_callBack2) != NO_SUIT &&
        n > 2 && m_callBack3 == m_openingBid && SuitOf(m_callBack3) != NO_SUIT && LevelOf(m_callBack3) == 1) {
        CMeaning weak = M;
        AtMost(weak.m_TP, 10);
        int least = 3;
        if (level >= 3 && level <= 5) least = std::max(least, 6 + level - pLen);
        AtLeast(weak.m_length[x], least);
        CMeaning strong = M;
        AtLeast(strong.m_length[x], 9 - pLen);
        AtLeast(strong.m_TP, 16);
        CCallInfo byFit;
        byFit.m_alternatives = {M};
        mFitRaise(call, byFit.m_alternatives.front(), byFit);
        info.m_alternatives.clear();
        if (call >= FOUR_HEARTS && m_ownTP.m_max >= 16) info.m_alternatives.push_back(strong);
        info.m_alternatives.push_back(weak);
        for (CMeaning const& m : byFit.m_alternatives) info.m_alternatives.push_back(m);
        return;
    }
    mFitRaise(call, M, info);
}

// Rules 2 to 5 of the raises: partner's suit raised by the fit rules.
void CConstr1InterpSituation::mFitRaise(int const& call, CMeaning& M, CCallInfo& info) const
{
    const int H = m_highestBid;
    const eSuit x = SuitOf(call);
    const int level = LevelOf(call);
    const int pTPmin = m_partnerTP.m_min;
    const int pTPmax = m_partnerTP.m_max;
    const int pLen = m_partnerLength[x].m_min;
    // 2. A forcing raise of partner's 2NT with four-card support shown: the
    // delayed three-card support bids it on high cards that make a combined 24.
    if ((call == THREE_HEARTS || call == THREE_SPADES) && m_callBack2 == TWO_NOTRUMPS && pLen == 4) {
        AtLeast(M.m_length[x], 3);
        AtLeast(M.m_HCP, 24 - pTPmin);
        AtLeast(M.m_TP, 24 - pTPmin);
        info.m_forcing = true;
        return;
    }
    // 3. A competitive raise to three of a major in a known fit.
    if ((call == THREE_HEARTS || call == THREE_SPADES) && mIsBid(m_callBack1) && m_jointLength[x].m_min >= 8) {
        AtLeast(M.m_length[x], 9 - pLen);
        return;
    }
    // 4. A major raise without an eight-card fit yet.
    if (x >= HEARTS && m_ownLength[x].m_max + pLen < 8) {
        AtLeast(M.m_length[x], 7 - pLen);
        if (call < THREE_CLUBS || call > FOUR_DIAMONDS) {
            AtLeast(M.m_TP, 24 - pTPmax);
        } else if (m_callBack1 != PASS || m_callBack2 != PASS) {
            info.m_forcing = true;
            if (call > m_callBack2 + 16)
                AtLeast(M.m_TP, 27 - pTPmin);
            else
                AtLeast(M.m_HCP, 22 - pTPmin);
        }
        // Delayed three-card support of partner's four at the three level
        // goes by high cards making a combined 24.
        if (pLen == 4 && m_ownLength[x].m_max <= 3 && m_ownLength[x].m_min != 3 && call == m_cheapestBid[x] &&
            call >= THREE_CLUBS && call <= THREE_SPADES) {
            CMeaning delayed;
            delayed.m_strainShown[x] = true;
            AtLeast(delayed.m_length[x], 3);
            AtLeast(delayed.m_HCP, 24 - pTPmin);
            AtLeast(delayed.m_TP, 24 - pTPmin);
            info.m_alternatives.push_back(delayed);
        }
        return;
    }
    // 5. Other raises, by level.
    AtLeast(M.m_length[x], pLen < 6 ? 8 - pLen : 2);
    if (level == 3 && x <= DIAMONDS) {
        // The minor fit is raised to three from a combined 22 up to the 28
        // that bids game in it.
        if (call > H + 16 || (call == H + 16 && m_weHoldContract))
            Between(M.m_TP, 22 - pTPmin, 27 - pTPmin);
        else if (m_ownTP.m_min > 6)
            AtMost(M.m_TP, 27 - pTPmin);
        else if (!m_weHoldContract)
            AtLeast(M.m_TP, 4);  // the minor sign-off passes on three TP over their bid
    } else if (level == 3 && call < H + 16) {
        // Over their bid the fit is raised to three short of the combined 24
        // where game is bid; above 2S with three trumps, or a ninth one.
        int least = 8 - pLen;
        if (H > TWO_SPADES) least = std::max(least, std::min(3, 9 - pLen));
        AtLeast(M.m_length[x], least);
        int most = pTPmin > 10 ? 24 - pTPmin : std::max(14, 23 - pTPmin);
        // With the contract ours the major fit signs off at its cheapest
        // level while partner's best hand leaves the side short of 26.
        if (m_weHoldContract && x >= HEARTS && call == m_cheapestBid[x]) most = std::max(most, 25 - pTPmax);
        AtMost(M.m_TP, most);
        // With the contract ours the fit is bid at three at any strength.
        if (!m_weHoldContract) AtLeast(M.m_TP, 5);
    } else if (level == 3) {
        // The jump raise invites from a combined 22 to 25 (ThreeLevelRaiseA):
        // opposite a response of five the opener jumps on up to 20.
        if (pTPmin <= 6)
            Between(M.m_TP, 16, std::max(19, 25 - pTPmin));
        else if (pTPmin <= 8)
            Between(M.m_TP, 15, 18);
        else
            Between(M.m_TP, 22 - pTPmin, 25 - pTPmin);
        AtLeast(M.m_length[x], 8 - pLen);
    } else if (level == 4) {
        // Game in the major at any strength when the side is forced to
        // game, after partner's jump after Stayman or his bid above three of
        // the suit.
        const bool anyStrength = mSideGameForcing() || (x >= HEARTS && mPartnerAsksForMajorGame(x));
        if (!anyStrength) AtLeast(M.m_TP, Bid(2, x) < H ? 24 - pTPmin : 26 - pTPmin);
        // With the contract ours in another strain the minor's sign-off bids
        // the fit's cheapest bid at any strength, short of three cards shown.
        if (x <= DIAMONDS && m_weHoldContract && call == m_cheapestBid[x] && SuitOf(H) != x &&
            m_ownLength[x].m_min < 3) {
            CMeaning signOff;
            signOff.m_strainShown[x] = true;
            AtLeast(signOff.m_length[x], 8 - pLen);
            info.m_alternatives.push_back(signOff);
        }
    } else if (level == 2) {
        // A minor not shown before is supported at two with four cards, seven
        // together, on fewer than ten HCP.
        const bool delayed = x <= DIAMONDS && call <= TWO_DIAMONDS && m_ownLength[x].m_min == 0;
        if (m_opener == m_player) {
            // The opener's raise to two stops short of the combined 22 that
            // invites with three.
            if (m_ownTP.m_min < 14) AtMost(M.m_TP, std::max(14, 21 - pTPmin));
            // A suit partner has shown but nobody has bid (his negative
            // double's major) is the invitation's cheapest bid too, from a
            // combined 22 up to the 26 that bids game.
            if (m_unbid[x] && call == m_cheapestBid[x] && x >= HEARTS) {
                CMeaning invitation;
                invitation.m_strainShown[x] = true;
                AtLeast(invitation.m_length[x], 8 - pLen);
                Between(invitation.m_TP, 22 - pTPmin, 25 - pTPmin);
                info.m_alternatives.push_back(invitation);
            }
        } else {
            // The sign-off raises from four TP, and a major with four
            // trumps at any strength. A minor is raised at two short of the
            // combined 24 where the three-level rule jumps, and with the
            // contract ours while partner's best leaves the side short of 28.
            int most = 21 - pTPmin;
            if (x <= DIAMONDS) {
                most = 23 - pTPmin;
                if (m_weHoldContract) most = std::max(most, 27 - pTPmax);
            }
            AtMost(M.m_TP, most);
            if (x >= HEARTS && pTPmin <= 12) {
                CMeaning fourTrumps = M;
                AtLeast(fourTrumps.m_length[x], 4);
                info.m_alternatives.push_back(fourTrumps);
            }
            AtLeast(info.m_alternatives.front().m_TP, pTPmin > 12 ? 18 - pTPmin : 4);
        }
        if (delayed) {
            CMeaning support;
            support.m_strainShown[x] = true;
            AtLeast(support.m_length[x], std::max(4, 7 - pLen));
            AtMost(support.m_HCP, 9);
            info.m_alternatives.push_back(support);
        }
    } else if (level == 5 && x <= DIAMONDS && mIsBid(m_callBack2) && SuitOf(m_callBack2) == x &&
               call == m_cheapestBid[x]) {
        // Forced to bid on below game, the forced rule with no suit of its
        // own goes on in partner's minor from a combined 27, whatever it holds there.
        CMeaning forced;
        forced.m_strainShown[x] = true;
        AtLeast(forced.m_TP, 27 - pTPmin);
        info.m_alternatives.push_back(forced);
    }
}

// Where the auction forces a bid at any strength, the forced rule supports
// partner's four-card suit with three cards: a major at its cheapest level
// below 3NT, before a suit of its own; a minor at three, where the one suit
// left unbid is not fully stopped (else it bids 3NT).
void CConstr1InterpSituation::mForcedSupport(int const& call, CCallInfo& info) const
{
    const eSuit x = SuitOf(call);
    if (x == NO_SUIT || m_partnerLength[x].m_min < 4 || m_ownLength[x].m_min > 2 ||
        !ForcedToBidOnAtAnyStrength(m_situation))
        return;
    CMeaning three;
    three.m_strainShown[x] = true;
    AtLeast(three.m_length[x], 3);
    if (x >= HEARTS) {
        if (call != m_cheapestBid[x] || call > THREE_SPADES) return;
    } else {
        if (call != Bid(3, x) || !m_opponentsSilent) return;
        int unbid = NO_SUIT, count = 0;
        for (int s = CLUBS; s <= SPADES; ++s)
            if (m_unbid[s]) {
                unbid = s;
                ++count;
            }
        if (count != 1 || PartnerShowedNotrump(m_situation, false)) return;
        three.m_stoppers[unbid].m_max = STOPPER_HALF;
    }
    info.m_alternatives.push_back(three);
}

// 12.8 Rebids of the player's own suit.
void CConstr1InterpSituation::mOwnSuitRebid(int const& call, CMeaning& M, CCallInfo& info) const
{
    const eSuit x = SuitOf(call);
    const int level = LevelOf(call);
    const int pTPmin = m_partnerTP.m_min;
    const int pLen = m_partnerLength[x].m_min;
    const int oLen = m_ownLength[x].m_min;
    const bool checkback = IsOneOf(m_callTypes[TWO_CLUBS], {TYPE_CHECKBACK_STAYMAN, TYPE_NEW_MINOR_FORCING}) ||
                           m_callTypes[TWO_DIAMONDS] == TYPE_NEW_MINOR_FORCING;
    M.m_strainShown[x] = true;
    if (level == 2) {
        if (checkback)
            AtLeast(M.m_length[x], 6);
        else
            AtLeast(M.m_length[x], oLen > 4 && x >= HEARTS ? oLen + 1 : 5);  // a minor rebids on five
        AtMost(M.m_TP, 24 - pTPmin);
    } else if (level == 3) {
        const CMeaning shown = M;
        if (mIsBid(m_callBack1) && m_callBack1 > TWO_SPADES && m_openingBid == ONE_NOTRUMP && m_opener == m_partner &&
            oLen >= 3) {
            // Competing over partner's notrump: the top of what was shown.
            int g = m_ownTP.m_max;
            if (g == CMeaning::m_maxPossibleTP)
                g = m_ownHCP.m_max == CMeaning::m_maxPossibleHCP ? 8 : m_ownHCP.m_max + 1;
            if (g - m_ownTP.m_min > 1) Between(M.m_TP, g - 2, g);
        } else if (m_callTypes[call] == TYPE_JUMP_REBID) {
            // The jump rebid of a six-card suit: from a combined 24, and on
            // above it when no other bid suits the hand.
            AtLeast(M.m_length[x], 6);
            AtLeast(M.m_TP, 24 - pTPmin);
            // M is the first alternative: copied before the list grows.
            const CMeaning six = M;
            // A major fit (partner's shown cards making eight) invites from a
            // combined 22.
            if (x >= HEARTS && pLen >= 2) {
                CMeaning fit = M;
                AtLeast(fit.m_length[x], 8 - pLen);
                fit.m_TP.m_min = std::max(0, 22 - pTPmin);
                info.m_alternatives.push_back(fit);
            }
            // The major's rebid rule counts each card beyond six as two
            // points (a seven-card suit jumps from a combined 22, an
            // eight-card one from 20), and the fit rules take a seven-card
            // major of its own for a fit that invites from a combined 22.
            if (x >= HEARTS) AddLongerSuits(six, x, 24 - pTPmin, info);
        } else {
            AtLeast(M.m_length[x], 6);
            Between(M.m_TP, 24 - pTPmin, 26 - pTPmin);
            // With the two level gone the rebid rule counts each card beyond
            // six as two points, and a seven-card suit on seven HCP or fewer
            // bids at the cheapest level whatever the points.
            const CMeaning six = M;
            AddLongerSuits(six, x, 24 - pTPmin, info);
            CMeaning weak = six;
            AtLeast(weak.m_length[x], 7);
            weak.m_TP = CMeaning().m_TP;
            AtMost(weak.m_HCP, 7);
            info.m_alternatives.push_back(weak);
            // A seven-card minor of its own is the fit: the fit's three-level
            // rule bids its cheapest bid from a combined 23, short of the 28
            // that bids game.
            if (x <= DIAMONDS && call == m_cheapestBid[x]) {
                CMeaning fit = six;
                AtLeast(fit.m_length[x], 7);
                Between(fit.m_TP, 23 - pTPmin, 27 - pTPmin);
                info.m_alternatives.push_back(fit);
            }
        }
        // Forced to bid on (from a combined 26 below game, or by the
        // auction at any strength), a suit shown as three or more is bid
        // again with a card more, five at least: at its cheapest level up to
        // 3S, or at three from the two level.
        const int cheapest = m_cheapestBid[x];
        if (oLen >= 3 && cheapest != 0 &&
            ((call == cheapest && call <= THREE_SPADES) || (call == Bid(3, x) && cheapest <= TWO_SPADES))) {
            CMeaning forced;
            forced.m_strainShown[x] = true;
            AtLeast(forced.m_length[x], std::max(5, oLen + 1));
            if (!ForcedToBidOnAtAnyStrength(m_situation)) AtLeast(forced.m_TP, 26 - pTPmin);
            info.m_alternatives.push_back(forced);
        }
        // Over their bid the major fit (eight cards together, or a suit of
        // seven) is bid again at its cheapest level from five TP, short of the
        // combined 24 where game is bid, on a card more than was shown.
        if (x >= HEARTS && !m_weHoldContract && call == m_cheapestBid[x]) {
            CMeaning fit = shown;
            AtLeast(fit.m_length[x], std::max(oLen + 1, std::min(7, 8 - pLen)));
            Between(fit.m_TP, 5, 23 - pTPmin);
            info.m_alternatives.push_back(fit);
        }
    } else if (level == 4) {
        int suitsOfThree = 0;
        for (int s = CLUBS; s <= SPADES; ++s)
            if (m_ownLength[s].m_min >= 3) ++suitsOfThree;
        if (m_callBack2 == THREE_NOTRUMPS && (call == FOUR_HEARTS || call == FOUR_SPADES)) {
            AtLeast(M.m_length[x], 6);
        } else if (suitsOfThree >= 2 && mIsBid(m_callBack4) && m_callBack4 % 16 == x) {
            AtLeast(M.m_length[x], 5);
            AtLeast(M.m_TP, 26 - pTPmin);
        } else {
            // Game in the bidder's own suit: a six-card suit will do, and
            // in a major fit (opposite two cards, or a suit of seven) the
            // fit's game rule bids it at a combined 24.
            AtLeast(M.m_length[x], 6);
            const bool majorFit = x >= HEARTS && pLen >= 2;
            if (!mSideGameForcing()) {
                const CMeaning six = M;
                AtLeast(M.m_TP, (majorFit ? 24 : 26) - pTPmin);
                if (x >= HEARTS && !majorFit) {
                    CMeaning seven = six;
                    AtLeast(seven.m_length[x], 7);
                    AtLeast(seven.m_TP, 24 - pTPmin);
                    info.m_alternatives.push_back(seven);
                }
                // A seven-card suit of its own is the fit. A minor's cheapest
                // bid at four goes on from a combined 25, short of the 28
                // that bids game; with the contract ours and no game in view
                // (a combined 25 at most) a major's is the fit's sign-off.
                if (call == m_cheapestBid[x]) {
                    CMeaning fit = six;
                    AtLeast(fit.m_length[x], 7);
                    if (x <= DIAMONDS) {
                        Between(fit.m_TP, 25 - pTPmin, 27 - pTPmin);
                        info.m_alternatives.push_back(fit);
                    } else if (m_weHoldContract && 25 - m_partnerTP.m_max >= 0) {
                        AtMost(fit.m_TP, 25 - m_partnerTP.m_max);
                        info.m_alternatives.push_back(fit);
                    }
                }
            }
        }
    } else if (level == 5 && x <= DIAMONDS) {
        AtLeast(M.m_length[x], pLen > 0 ? 8 - pLen : 7);
        const bool partnerAtGame = m_callBack2 == THREE_NOTRUMPS || (mIsBid(m_callBack2) && m_callBack2 >= FOUR_HEARTS);
        const bool forced = m_numCalls >= 2 && (m_callInfos[m_numCalls - 2].m_forcing || mSideGameForcing());
        if (partnerAtGame || !forced) {
            const CMeaning shown = M;
            if (25 - pTPmin > 20 && m_ownTP.m_min >= 18)
                AtLeast(M.m_TP, m_ownTP.m_min);
            else
                AtLeast(M.m_TP, 25 - pTPmin);
            // With the contract ours the fit's sign-off bids five of a
            // seven-card minor of its own over partner's call in another
            // strain, whatever the points.
            if (m_weHoldContract && call == m_cheapestBid[x]) {
                CMeaning signOff = shown;
                AtLeast(signOff.m_length[x], 7);
                info.m_alternatives.push_back(signOff);
            }
        }
    }
}

bool CConstr1InterpSituation::mPassedHandsFirstBid() const
{
    const int n = m_numCalls;
    int first = n % 4;
    if (first >= n) return false;
    for (int i = 0; i < first; ++i)
        if (m_auction[i] != PASS) return false;
    if (m_auction[first] != PASS) return false;
    // A double or redouble since is no bid: the new suit is still the first.
    for (int i = first + 4; i < n; i += 4)
        if (mIsBid(m_auction[i])) return false;
    return true;
}

// 12.9 New suits.
void CConstr1InterpSituation::mNewSuit(int const& call, CMeaning& M, CCallInfo& info) const
{
    const int n = m_numCalls;
    const eSuit x = SuitOf(call);
    const int level = LevelOf(call);
    const int pTPmin = m_partnerTP.m_min;
    const int pTPmax = m_partnerTP.m_max;
    const int oTPmax = m_ownTP.m_max;
    const bool partnerOpened = m_opener == m_partner;
    bool forcing = false;

    // 1. Forcing at first sight.
    if (m_ownLength[x].m_min <= 2 && partnerOpened)
        forcing = call > TWO_NOTRUMPS || (n > 3 && !mIsBid(m_callBack4)) ||
                  (n > 3 && mIsBid(m_callBack4) && m_callBack4 % 16 < x);

    // 2. La Majeure game try after partner's raise to two of a major.
    const eSuit raised = SuitOf(m_callBack2);
    if ((m_callBack2 == TWO_HEARTS || m_callBack2 == TWO_SPADES) && !mIsBid(m_callBack1) && mLaMajeure() &&
        m_jointLength[raised].m_min >= 8) {
        M.m_strainShown[x] = true;
        Between(M.m_TP, std::max(22 - pTPmin, 27 - pTPmax), 26 - pTPmin);
        AtLeast(M.m_length[x], 4);
        for (int s = CLUBS; s < x; ++s)
            if (s != raised) AtMost(M.m_length[s], 3);
        info.m_forcing = true;
        return;
    }

    // 3. Gerber.
    if (call == FOUR_CLUBS &&
        (m_typeBack4 == TYPE_STAYMAN || (m_callBack2 == TWO_NOTRUMPS && !mIsBid(m_callBack1)))) {
        info.m_type = TYPE_GERBER;
        info.m_convention = kConvGerber;
        info.m_forcing = forcing;
        return;
    }

    // 4. Forcing, refined by partner's calls.
    bool walk = false;
    if (call >= THREE_CLUBS && call <= FOUR_DIAMONDS)
        walk = true;
    else if (oTPmax == CMeaning::m_maxPossibleTP || call > FOUR_DIAMONDS)
        forcing = forcing && call <= FOUR_DIAMONDS;
    else if (oTPmax + pTPmin >= 26)
        walk = true;
    if (walk) {
        int limited = -1;
        for (int i = (n + 2) % 4; i < n && limited < 0; i += 4)
            if (m_callInfos[i].m_type == 24) limited = i;
        if (limited >= 0) {
            forcing = false;
            for (int i = limited + 2; i < n; i += 4)
                if (mIsBid(m_auction[i])) forcing = true;
        } else {
            forcing = call >= THREE_CLUBS || n <= 3 || mSideShowedLowerStrain(x, false);
        }
        if (call > FOUR_DIAMONDS) forcing = false;
    }

    // 5. The suit.
    M.m_strainShown[x] = true;
    AtLeast(M.m_length[x], 4);
    if (x == HEARTS && m_ownLength[SPADES].m_min == 4) AtLeast(M.m_length[SPADES], 5);
    if (partnerOpened && n > 3 && m_callBack4 == ONE_NOTRUMP) AtLeast(M.m_length[x], 5);

    // 6. Not forcing when game is out of reach, nor as the first bid of a passed
    // hand (the bidder passed before anyone opened and has made no bid since).
    if (oTPmax + pTPmin <= 25) forcing = false;
    if (mPassedHandsFirstBid()) forcing = false;

    // 7. Strength by level.
    bool someSuitOfThree = false;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (m_ownLength[s].m_min >= 3) someSuitOfThree = true;
    if (level == 1) {
        AtLeast(M.m_TP, 6);
    } else if (level == 3) {
        AtLeast(M.m_TP, 23 - pTPmin);
        if (!someSuitOfThree) AtLeast(M.m_length[x], 5);
    } else if (level == 4) {
        if (pTPmin > 8) {
            AtLeast(M.m_TP, 25 - pTPmin);
            AtLeast(M.m_length[x], 5);
        } else if (call <= FOUR_DIAMONDS) {
            AtLeast(M.m_TP, 23 - pTPmin);
        }
    } else {
        const bool checkback = IsOneOf(m_callTypes[TWO_CLUBS], {TYPE_CHECKBACK_STAYMAN, TYPE_NEW_MINOR_FORCING}) ||
                               m_callTypes[TWO_DIAMONDS] == TYPE_NEW_MINOR_FORCING;
        if (checkback && (call == TWO_HEARTS || call == TWO_SPADES)) {
            AtLeast(M.m_length[x], 5);
            const eSuit own = SuitOf(m_callBack4);
            if (n > 3 && own != NO_SUIT) AtLeast(M.m_length[own], 5);
        }
        if (mSideShowedLowerStrain(x, true)) {
            // A five-card suit bid at a combined 21, a four-card one from nine
            // TP at a combined 19.
            AtLeast(M.m_TP, std::min(21 - pTPmin, std::max(9, 19 - pTPmin)));
        } else {
            M.m_TP.m_min = std::max(M.m_TP.m_min, 19 - pTPmin);
            if (!someSuitOfThree) AtLeast(M.m_length[x], 5);
        }
    }
    info.m_forcing = forcing;

    // The fit's sign-off bids a new suit at its cheapest level where the
    // hand makes eight cards with the length partner has shown (his takeout
    // double): at any strength at two, from four TP (five in a major) at three.
    const int pLen = m_partnerLength[x].m_min;
    if (call == m_cheapestBid[x] && ((level == 2 && pLen >= 3) || level == 3)) {
        CMeaning signOff;
        signOff.m_strainShown[x] = true;
        AtLeast(signOff.m_length[x], std::min(7, 8 - pLen));
        if (level == 3) AtLeast(signOff.m_TP, x >= HEARTS ? 5 : 4);
        if (signOff.m_TP.m_min < M.m_TP.m_min || signOff.m_length[x].m_min < M.m_length[x].m_min)
            info.m_alternatives.push_back(signOff);
    }
    if (level >= 2) mFiveFourAlternative(call, info, 0);
}

int PartnersNotrumpHighCards(CInterpSituation const& s)
{
    int q = s.m_partnerHCP.m_min;
    if (s.m_partnerTP.m_min > 20 && q <= 18) q -= 3;
    if (q <= 11 && s.m_opener == s.m_partner) q = 12;
    return q;
}
