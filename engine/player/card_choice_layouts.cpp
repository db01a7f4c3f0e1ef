// The layout list of the sampled card choice and the three checks that
// weight each layout: the signals seen, the way the hidden players played,
// and what the auction showed of their hands.
#include <bit>

#include "engine/bidding/core/interpretation.h"
#include "engine/play/signal_choices.h"
#include "engine/player/card_choice.h"
#include "engine/player/rule_card_hooks.h"
#include "engine/profiles/convention_card_enums.h"

namespace {

// A holding is a bit mask with the deuce as bit 0, so the ten is 1 << 8 = 256 and the ace 1 << 12
// = 4096. Comparing two masks as integers therefore compares their highest cards first, and the
// thresholds and "holding > rank" tests below depend on that.
constexpr int kAce = 4096, kKing = 2048, kQueen = 1024, kJack = 512, kTen = 256;

// True when the mask holds every rank in ranks, however many there are; TwoSuiterBonus also passes
// three honours at once.
bool Has2(int mask, int ranks) { return (mask & ranks) == ranks; }
int Count(int mask) { return std::popcount(static_cast<unsigned>(mask)); }
int LowestRank(int mask) { return mask & -mask; }
// The empty mask is handled apart because countl_zero would give 32 and the shift count would
// become -1.
int HighestRank(int mask) { return mask ? 1 << (31 - std::countl_zero(static_cast<unsigned>(mask))) : 0; }

// For F free cards, the largest share of the smaller side that is listed
// exactly rather than drawn at random.
constexpr int kMaxOneHandExactness[27] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6,
                                          7, 7, 6, 5, 5, 4, 4, 4, 4, 4, 3, 3, 3};

// Weight factors of the three passes by violation level, for the declarer's
// side and for the defenders.
constexpr float kSignalFactors[2][3] = {{0.8f, 0.2f, 0.0f}, {0.9f, 0.1f, 0.0f}};
constexpr float kLikelyPlayFactors[3] = {0.65f, 0.3f, 0.05f};
constexpr float kAuctionFactors[3] = {0.7f, 0.25f, 0.05f};

// The length goes up even if the card is already held, so callers must add a card once only;
// RemoveCard, by contrast, leaves the length alone when the card is absent.
void AddCard(tHand& hand, int suit, int rank)
{
    hand.m_holdings[suit] |= rank;
    ++hand.m_lengths[suit];
}

void RemoveCard(tHand& hand, int suit, int rank)
{
    if (hand.m_holdings[suit] & rank) {
        hand.m_holdings[suit] &= ~rank;
        --hand.m_lengths[suit];
    }
}

// The winner of a trick so far, updated card by card.
struct sTrickWinner {
    ePlayer m_seat = NO_PLAYER;
    eSuit m_suit = NO_SUIT;
    int m_rank = 0;
    void mPlay(ePlayer seat, sCard const& card, eSuit trump)
    {
        // The first card takes the trick whatever it is. After that a card wins by beating the
        // rank in the winning suit, or by being a trump on a trick no trump holds yet; a discard
        // changes nothing.
        if (m_seat == NO_PLAYER || (card.suit == m_suit && card.rank > m_rank) ||
            (card.suit == trump && m_suit != trump)) {
            m_seat = seat;
            m_suit = card.suit;
            m_rank = card.rank;
        }
    }
};

// Stopper value of a holding of n cards, 0 to 3.
int StopperValue(int h, int n)
{
    if (n == 1 && h == kAce) return 1;
    if (n <= 1) return 0;
    // The thresholds read the mask as a number. With two cards, 5119 is just below ace-queen (4096
    // + 1024), so AQ and AK give 3, while AJ, Ax and Kx give 2 and Qx gives 1.
    if (n == 2) return h > 5119 ? 3 : h > 2047 ? 2 : h > 1023 ? 1 : 0;
    if (n == 3) return h > 4863 ? 3 : h > 1023 ? 2 : h > 511 ? 1 : 0;
    // The order of the tests matters because the value does not rise steadily with the mask. An
    // ace without the jack gives 2 and must be caught before the KQT test (2048 + 1024 + 256 =
    // 3328), which gives 3 to a smaller number. JT, at 768, gives 2 and anything lower 1.
    return h > 4607 ? 3 : h > 4095 ? 2 : h > 3327 ? 3 : h > 767 ? 2 : 1;
}

int SuitPoints(int h)
{
    return ((h & kAce) ? 4 : 0) + ((h & kKing) ? 3 : 0) + ((h & kQueen) ? 2 : 0) + ((h & kJack) ? 1 : 0);
}

int DistributionPoints(int h, int n, bool laMajeure)
{
    if (n == 0) return 3;
    // A singleton king or queen loses part of its shortness value because SuitPoints has already
    // counted the honour; the queen-jack doubleton below is treated the same way outside La
    // Majeure.
    if (n == 1) return (h == kKing || h == kQueen) ? (laMajeure ? 0 : 1) : 2;
    if (n == 2) return (!laMajeure && h == (kQueen | kJack)) ? 0 : 1;
    if (n <= 5) return 0;
    // Length counts only in La Majeure: a seven-card suit adds 2 there and 0 elsewhere.
    return laMajeure ? n - 5 : 0;
}

// Figures for one hand, kept per suit where a meaning can speak of a suit. The graders compare two
// of these: v for the whole layout hand and c for the part of it known for certain. m_first and
// m_second also count shortness: a void gives both controls, a singleton the second.
struct sHandStats {
    int m_hcp = 0, m_aces = 0, m_kings = 0, m_doubletons = 0, m_distribution = 0, m_tp = 0;
    CFixedLenVecSuit4<int> m_length, m_holding, m_top3, m_top2, m_suitPoints, m_honours, m_stopper;
    CFixedLenVecSuit4<bool> m_first, m_second;
};

// The statistics of a layout hand, or (settled given) of its certain part,
// whose distribution points are the layout hand's in settled suits.
sHandStats Stats(tHand const& hand, bool laMajeure, CFixedLenVecSuit4<bool> const* settled, tHand const* layout)
{
    sHandStats st;
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int h = hand.m_holdings[s], n = hand.m_lengths[s];
        st.m_holding[s] = h;
        st.m_length[s] = n;
        st.m_hcp += SuitPoints(h);
        st.m_aces += (h & kAce) ? 1 : 0;
        st.m_kings += (h & kKing) ? 1 : 0;
        st.m_top3[s] = Count(h & (kAce | kKing | kQueen));
        st.m_top2[s] = Count(h & (kAce | kKing));
        st.m_suitPoints[s] = SuitPoints(h);
        st.m_honours[s] = Count(h & (kAce | kKing | kQueen | kJack | kTen));
        st.m_stopper[s] = StopperValue(h, n);
        if (!settled) {
            st.m_first[s] = (h & kAce) || n == 0;
            st.m_second[s] = (h & kKing) || n <= 1;
            st.m_doubletons += n == 2 ? 1 : 0;
            st.m_distribution += DistributionPoints(h, n, laMajeure);
        } else {
            // In a suit that is not settled, the certain part may be missing cards the seat really
            // holds, so a low count there proves no void, singleton or doubleton. Shortness is
            // credited only where the suit's division is settled.
            const bool isSettled = (*settled)[s];
            st.m_first[s] = (h & kAce) || (isSettled && n == 0);
            st.m_second[s] = (h & kKing) || (isSettled && n <= 1);
            st.m_doubletons += isSettled && n == 2 ? 1 : 0;
            if (isSettled)
                st.m_distribution += DistributionPoints(layout->m_holdings[s], layout->m_lengths[s], laMajeure);
        }
    }
    // In a settled suit the distribution points came from the full layout hand, so v and c agree
    // there and Above does not charge the layout for points it shares with the others. A caller
    // that passes settled must pass layout too.
    st.m_tp = st.m_hcp + st.m_distribution;
    return st;
}

// Extra total points for two suits of five or more cards, each headed by AK, AQ or KQJ: 1 when
// both have exactly five cards, 2 when at least one is longer.
int TwoSuiterBonus(tHand const& hand)
{
    int suits = 0, longer = 0;
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int h = hand.m_holdings[s], n = hand.m_lengths[s];
        if (n >= 5 && (Has2(h, kAce | kKing) || Has2(h, kAce | kQueen) || Has2(h, kKing | kQueen | kJack))) {
            ++suits;
            if (n > 5) ++longer;
        }
    }
    if (suits < 2) return 0;
    return longer == 0 ? 1 : 2;
}

// A value above the range [.., hi] by more than margin a (slight) or b
// (serious), not counted where the certain part c already shows the excess.
int Above(int v, int c, int hi, int a, int b)
{
    // With hi 17, a 1 and b 3, a value of 21 is serious when c is 10. When c is 19 the certain
    // cards already exceed 18, so the same 21 is only slight. A value of 20 with c at 19 costs
    // nothing, because both lie in the same band.
    if (v > hi + b && c <= hi + a) return 2;
    if (v > hi + b && c <= hi + b) return 1;
    if (v > hi + a && c <= hi + a) return 1;
    return 0;
}

// A value below lo by more than a (slight) or b (serious).
int Below(int v, int lo, int a, int b) { return v < lo - b ? 2 : v < lo - a ? 1 : 0; }

// Whether a hand fits a shown or denied item: shown means held.
bool KnowledgeFits(eKnowledge k, bool held) { return k == KNOWLEDGE_UNKNOWN || (k == KNOWLEDGE_YES) == held; }

bool Within(int v, sRange const& r) { return v >= r.m_min && v <= r.m_max; }

// Aces plus the king of the agreed suit. Without a real suit as fit only the aces count, and the
// range check keeps fit from being used as an index. The trump queen is graded separately.
int Keycards(sHandStats const& st, eSuit fit)
{
    return st.m_aces + (fit >= CLUBS && fit <= SPADES && (st.m_holding[fit] & kKing) ? 1 : 0);
}

// The grade of one alternative meaning: 0 fits, 1 a slight miss, 2 a serious one.
int GradeAlternative(CMeaning const& m, sHandStats const& v, sHandStats const& c)
{
    int grade = 0;
    // Raises the grade and never lowers it, and returns true once the miss is serious so that the
    // caller can stop at once.
    auto note = [&grade](int g) {
        if (g > grade) grade = g;
        return g >= 2;
    };
    // Points have some tolerance: against a minimum of 15, a hand of 14 passes, 13 is slight and
    // 11 serious. Total points use the wider margins 2 and 5.
    if (note(Below(v.m_hcp, m.m_HCP.m_min, 1, 3)) || note(Above(v.m_hcp, c.m_hcp, m.m_HCP.m_max, 1, 3))) return 2;
    if (note(Below(v.m_tp, m.m_TP.m_min, 2, 5)) || note(Above(v.m_tp, c.m_tp, m.m_TP.m_max, 2, 5))) return 2;
    // Aces have no tolerance. One too few is serious at once, while one too many is excused if the
    // certain cards alone already exceed the maximum; keycards follow the same rule.
    if (v.m_aces < m.m_aces.m_min || (v.m_aces > m.m_aces.m_max && c.m_aces <= m.m_aces.m_max)) return 2;
    if (note(Below(v.m_kings, m.m_kings.m_min, 0, 1)) || note(Above(v.m_kings, c.m_kings, m.m_kings.m_max, 0, 1)))
        return 2;
    const eSuit fit = m.m_bestFit;
    const int vKeys = Keycards(v, fit), cKeys = Keycards(c, fit);
    if (vKeys < m.m_keycards.m_min || (vKeys > m.m_keycards.m_max && cKeys <= m.m_keycards.m_max)) return 2;
    if (fit >= CLUBS && fit <= SPADES) {
        if (m.m_twoOfTopThreeTrumps == KNOWLEDGE_YES && v.m_top3[fit] < 2) return 2;
        // A denied holding is held against the layout only if its free cards create it. When the
        // certain cards already contain two of the top three, the other layouts contain them as
        // well, so the finding says nothing about this one.
        if (m.m_twoOfTopThreeTrumps == KNOWLEDGE_NO && v.m_top3[fit] >= 2 && c.m_top3[fit] < 2) return 2;
        if (m.m_oneOfTopTwoTrumps == KNOWLEDGE_YES && v.m_top2[fit] == 0) return 2;
        if (m.m_oneOfTopTwoTrumps == KNOWLEDGE_NO && v.m_top2[fit] >= 1 && c.m_top2[fit] == 0) return 2;
        const bool queen = v.m_holding[fit] & kQueen;
        // Extra length can stand in for a shown queen. With a minimum of four trumps, five without
        // the queen is a serious miss, but six passes.
        if (m.m_trumpQueen == KNOWLEDGE_YES && !queen && v.m_length[fit] <= m.m_length[fit].m_min + 1) return 2;
        if (m.m_trumpQueen == KNOWLEDGE_NO && queen && !(c.m_holding[fit] & kQueen)) return 2;
    }
    const bool balanced = m.m_balanced == KNOWLEDGE_YES;
    if (balanced && v.m_doubletons >= 2 && c.m_doubletons < 2) note(1);
    return grade;
}

// The per-suit part of an alternative's grade.
int GradeSuits(CMeaning const& m, sHandStats const& v, sHandStats const& c, CFixedLenVecSuit4<bool> const& skip,
               int grade)
{
    auto note = [&grade](int g) {
        if (g > grade) grade = g;
        return g >= 2;
    };
    const bool balanced = m.m_balanced == KNOWLEDGE_YES;
    for (int s = CLUBS; s <= SPADES; ++s) {
        // A skipped suit is divided the same way in every layout and the seat has at most one
        // alternative, so grading it could not favour one layout over another.
        if (skip[s]) continue;
        const int n = v.m_length[s];
        if (note(Below(n, m.m_length[s].m_min, 0, 1)) || note(Above(n, c.m_length[s], m.m_length[s].m_max, 0, 1)))
            return 2;
        if (balanced) {
            // A balanced hand with a void or singleton is refused outright, whereas a suit of six
            // or more is a slight miss and is excused if the certain cards already number six.
            if (n < 2) return 2;
            if (n > 5 && c.m_length[s] <= 5) note(1);
        }
        const bool first = v.m_first[s], second = v.m_second[s];
        // "New" means the control comes from cards or shortness that the certain part does not
        // show; only these controls count against a denial.
        const bool firstNew = first && !c.m_first[s], secondNew = second && !c.m_second[s];
        if (m.m_firstRoundControl[s] == KNOWLEDGE_YES) {
            // Showing one kind of control while holding the other is a slight miss; holding
            // neither is serious. A shown first-round control with king and small is thus slight,
            // with two small cards serious.
            if (!first && !second) return 2;
            if (!first) note(1);
        } else if (m.m_firstRoundControl[s] == KNOWLEDGE_NO && firstNew) {
            // A layout that newly gives both controls in the suit, such as a bare ace or a void,
            // is a serious miss; an ace with small cards gives one and is slight.
            if (note(secondNew ? 2 : 1)) return 2;
        }
        if (m.m_secondRoundControl[s] == KNOWLEDGE_YES) {
            if (!first && !second) return 2;
            if (!second) note(1);
        } else if (m.m_secondRoundControl[s] == KNOWLEDGE_NO && secondNew) {
            if (note(firstNew ? 2 : 1)) return 2;
        }
        const bool ace = v.m_holding[s] & kAce, king = v.m_holding[s] & kKing;
        if (m.m_ace[s] == KNOWLEDGE_YES && !ace) return 2;
        if (m.m_ace[s] == KNOWLEDGE_NO && ace && !(c.m_holding[s] & kAce)) return 2;
        if (m.m_king[s] == KNOWLEDGE_YES && !king) return 2;
        if (m.m_king[s] == KNOWLEDGE_NO && king && !(c.m_holding[s] & kKing)) return 2;
        if (note(Below(v.m_stopper[s], m.m_stoppers[s].m_min, 0, 1)) ||
            note(Above(v.m_stopper[s], c.m_stopper[s], m.m_stoppers[s].m_max, 0, 1)))
            return 2;
        if (note(Below(v.m_suitPoints[s], m.m_suitHCP[s].m_min, 1, 2)) ||
            note(Above(v.m_suitPoints[s], c.m_suitPoints[s], m.m_suitHCP[s].m_max, 1, 2)))
            return 2;
        if (note(Below(v.m_honours[s], m.m_suitHonors[s].m_min, 0, 1)) ||
            note(Above(v.m_honours[s], c.m_honours[s], m.m_suitHonors[s].m_max, 0, 1)))
            return 2;
    }
    return grade;
}

// 0 when the hand does not fit a denied meaning, else 2, or 1 at an edge.
int GradeExclusion(CMeaning const& m, sHandStats const& v)
{
    // A denied meaning describes a hand the player does not have, so a single feature outside it
    // clears the hand and ends the test with 0. Unlike GradeAlternative, this takes no account of
    // which cards are certain.
    if (!Within(v.m_hcp, m.m_HCP) || !Within(v.m_tp, m.m_TP) || !Within(v.m_aces, m.m_aces) ||
        !Within(v.m_kings, m.m_kings) || !Within(Keycards(v, m.m_bestFit), m.m_keycards))
        return 0;
    const eSuit fit = m.m_bestFit;
    if (fit >= CLUBS && fit <= SPADES) {
        if (!KnowledgeFits(m.m_twoOfTopThreeTrumps, v.m_top3[fit] >= 2)) return 0;
        if (!KnowledgeFits(m.m_oneOfTopTwoTrumps, v.m_top2[fit] >= 1)) return 0;
        const bool queen = (v.m_holding[fit] & kQueen) != 0;
        if (m.m_trumpQueen == KNOWLEDGE_YES && !queen && v.m_length[fit] <= m.m_length[fit].m_min + 1) return 0;
        if (m.m_trumpQueen == KNOWLEDGE_NO && queen) return 0;
    }
    const bool balanced = m.m_balanced == KNOWLEDGE_YES;
    if (balanced && v.m_doubletons >= 2) return 0;
    bool edge = false;
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int n = v.m_length[s];
        if (!Within(n, m.m_length[s]) || (balanced && n < 2)) return 0;
        if (!KnowledgeFits(m.m_firstRoundControl[s], v.m_first[s]) ||
            !KnowledgeFits(m.m_secondRoundControl[s], v.m_second[s]) ||
            !KnowledgeFits(m.m_ace[s], v.m_holding[s] & kAce) || !KnowledgeFits(m.m_king[s], v.m_holding[s] & kKing))
            return 0;
        if (v.m_stopper[s] < m.m_stoppers[s].m_min || v.m_stopper[s] > m.m_stoppers[s].m_max) return 0;
        if (!Within(v.m_suitPoints[s], m.m_suitHCP[s]) || !Within(v.m_honours[s], m.m_suitHonors[s])) return 0;
        if (balanced && n >= 6) edge = true;
        const sRange sp = m.m_suitHCP[s];
        // The hand is at an edge when its suit points sit at an end of a range spanning more than
        // two points. In 3-6 both 3 and 6 are edges, in 3-5 neither is. A minimum of 0 is no edge,
        // since nothing lies below it.
        if (((v.m_suitPoints[s] == sp.m_min && sp.m_min != 0) || v.m_suitPoints[s] == sp.m_max) &&
            sp.m_max > sp.m_min + 2)
            edge = true;
    }
    const sRange hcp = m.m_HCP, tp = m.m_TP;
    // The same idea for the whole hand: with 10-13 denied, 10 and 13 are edges and grade 1, while
    // with 10-12 denied all three values grade 2. Total points need a range spanning more than
    // three.
    if ((v.m_hcp == hcp.m_min && hcp.m_min != 0 && hcp.m_max > v.m_hcp + 2) ||
        (v.m_hcp == hcp.m_max && v.m_hcp > hcp.m_min + 2))
        edge = true;
    if ((v.m_tp == tp.m_min && tp.m_min != 0 && tp.m_max > v.m_tp + 3) || (v.m_tp == tp.m_max && v.m_tp > tp.m_min + 3))
        edge = true;
    return edge ? 1 : 2;
}

// Combined points of declarer and dummy, indexed by contract level. Below the "somewhat" entry the
// layout is a serious miss, below the "likely" entry a slight one; an entry of 0 asks nothing at
// that level. mAuctionGrade lowers both when the declarer has shown too few points to reach them.
constexpr int kSuitLikely[8] = {0, 0, 0, 0, 24, 28, 31, 36};
constexpr int kSuitSomewhat[8] = {0, 0, 0, 0, 22, 26, 29, 34};
constexpr int kNotrumpLikely[8] = {0, 0, 0, 23, 26, 28, 30, 35};
constexpr int kNotrumpSomewhat[8] = {0, 0, 0, 21, 25, 27, 28, 33};

}  // namespace

// Rebuilds the four original hands for one layout: the visible hands as dealt, and the hidden ones
// as cards played plus cards the layout gives them. It must run again before each check, because
// the signal and play checks take cards out of the deal as they replay it.
void CCardChoice::mDealtLayout(int layout, tHand const& firstPlayed, tHand const& secondPlayed,
                               CFixedLenVec4<tHand>& deal) const
{
    const CAfterOpeningLeadSituation& s = mS();
    const sSearchableDeal& d = m_aSearchableDeals[layout];
    deal[s.m_player] = s.m_ownOriginalHand;
    deal[m_otherVisibleSeat] = s.m_otherVisibleOriginalHand;
    deal[m_firstHiddenSeat] = firstPlayed;
    deal[m_secondHiddenSeat] = secondPlayed;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        deal[m_firstHiddenSeat].m_holdings[suit] |= d.m_hiddenHands[0].m_holdings[suit];
        // Adding lengths agrees with joining the masks only because a played card is never also
        // among the unseen ones.
        deal[m_firstHiddenSeat].m_lengths[suit] += d.m_hiddenHands[0].m_lengths[suit];
        deal[m_secondHiddenSeat].m_holdings[suit] |= d.m_hiddenHands[1].m_holdings[suit];
        deal[m_secondHiddenSeat].m_lengths[suit] += d.m_hiddenHands[1].m_lengths[suit];
    }
}

void CCardChoice::mCreateDealList(CTestMarks& marks)
{
    CAfterOpeningLeadSituation& s = mS();
    const ePlayer hidden[2] = {m_firstHiddenSeat, m_secondHiddenSeat};

    // Cards fixed to a seat because the other has shown out, and the free ones.
    CFixedLenVec2<tHand> fixed;
    // Marks suits whose division is the same in every layout, either because one hidden seat is
    // void or because no card of the suit is unseen. The signal and play checks pass over them,
    // since a finding there would hit every layout alike.
    CFixedLenVecSuit4<bool> inviolable;
    CFixedLenVec2<CFixedLenVecSuit4<bool>> orInterpretationInviolable;
    CFixedLenVec26<sCard> freeCards;
    int freeCount = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int unseen = m_unseenCards.m_holdings[suit];
        int owner = -1;
        if (s.m_knownVoid[hidden[0]][suit])
            owner = 1;
        else if (s.m_knownVoid[hidden[1]][suit])
            owner = 0;
        if (owner >= 0) {
            fixed[owner].m_holdings[suit] = unseen;
            fixed[owner].m_lengths[suit] = Count(unseen);
        } else {
            for (int rank = LowestRank(unseen), rest = unseen; rank; rest &= ~rank, rank = LowestRank(rest))
                freeCards[freeCount++] = sCard(static_cast<eSuit>(suit), rank);
        }
        inviolable[suit] = owner >= 0 || unseen == 0;
        for (int h = 0; h < 2; ++h)
            orInterpretationInviolable[h][suit] =
                inviolable[suit] && s.m_interpretations[hidden[h]].m_alternatives.size() <= 1;
    }

    // What each hidden seat still needs from the free cards once its fixed ones are counted. A
    // layout is described by the k free cards that go to the seat needing fewer, and the rest go
    // to the other.
    const int need1 = m_firstHiddenCount - fixed[0].mCountTotalLength();
    const int need2 = m_secondHiddenCount - fixed[1].mCountTotalLength();
    const int smaller = need2 < need1 ? 1 : 0;
    const int k = smaller ? need2 : need1;
    // The results are reset before the early returns below, so a position that yields no list
    // leaves a count and a weight of zero instead of the previous position's figures.
    m_layoutCount = 0;
    m_totalWeight = 0;
    m_searchedWeight = 0;
    m_walkDraw = false;
    m_drawDepth = 1;
    // A position the counts cannot come from (a revoke) has no layout.
    if (need1 < 0 || need2 < 0 || need1 + need2 != freeCount) return;
    // At level 0 a list is made only if the smaller side needs at most four cards: nine free cards
    // split 4-5 give 126 layouts, ten split 5-5 give none.
    if (mLevelValue() == 0 && k >= 5) return;

    CFixedLenVec26<int> chosen;
    auto store = [&]() {
        sSearchableDeal& layout = m_aSearchableDeals[m_layoutCount];
        layout.m_hiddenHands[0] = fixed[0];
        layout.m_hiddenHands[1] = fixed[1];
        int picked = 0;
        for (int o = 0; o < k; ++o) picked |= 1 << chosen[o];
        for (int f = 0; f < freeCount; ++f) {
            const int side = (picked >> f) & 1 ? smaller : 1 - smaller;
            AddCard(layout.m_hiddenHands[side], freeCards[f].suit, freeCards[f].rank);
        }
        layout.m_searched = false;
        layout.m_violationLevel = 0;
        ++m_layoutCount;
    };
    // Small cases are listed in full: nine free cards with k = 4 give 126 layouts, ten with k = 5
    // give 252. Twenty with k = 10 exceed the table's 4, so kMaxLayouts layouts are drawn instead,
    // and the same one may come up more than once.
    if (k > kMaxOneHandExactness[freeCount] || k > 7) {
        for (int i = 0; i < kMaxLayouts; ++i) {
            // Each draw is a position among the free cards not yet taken, so the range shrinks by
            // one each time. The loop below turns these into distinct indexes, working from the
            // last card back: draws 0, 0, 0 become 0, 0, 1 and then 0, 1, 2.
            for (int o = 0; o < k; ++o) chosen[o] = m_layoutRandom.mDraw() % (freeCount - o);
            for (int o = 1; o < k; ++o) {
                const int p = k - o - 1;
                for (int q = p + 1; q < k; ++q)
                    if (chosen[q] >= chosen[p]) ++chosen[q];
            }
            store();
        }
    } else {
        for (int o = 0; o < k; ++o) chosen[o] = o;
        while (m_layoutCount < kMaxLayouts) {
            store();
            // Steps to the next combination in ascending order: find the rightmost index not yet
            // at its last place, advance it and pack the later ones right behind it. With five
            // cards and k = 3, 0 1 4 is followed by 0 2 3. When k is 0 the single layout is stored
            // and the loop ends at once.
            int o = k - 1;
            while (o >= 0 && chosen[o] == freeCount - k + o) --o;
            if (o < 0) break;
            ++chosen[o];
            for (int q = o + 1; q < k; ++q) chosen[q] = chosen[q - 1] + 1;
        }
    }

    // The cards each hidden seat has played, this trick included.
    CFixedLenVec2<tHand> played;
    for (int t = 0; t <= s.m_trickIndex; ++t)
        for (int p = 0; p < 4; ++p) {
            if (t == s.m_trickIndex && p >= s.m_cardsInTrick) break;
            const ePlayer seat = static_cast<ePlayer>((s.m_trickLeaders[t] + p) & 3);
            const sCard card = s.m_playRecord(t, p);
            for (int h = 0; h < 2; ++h)
                if (seat == hidden[h]) AddCard(played[h], card.suit, card.rank);
        }

    const int side = mDeclarerSide(s.m_player) ? 0 : 1;
    const float initial = 1.0f / static_cast<float>(m_layoutCount);
    for (int i = 0; i < m_layoutCount; ++i) m_aSearchableDeals[i].m_weight = initial;
    for (int pass = 0; pass < 3; ++pass) {
        const float* factors = pass == 0 ? kSignalFactors[side] : pass == 1 ? kLikelyPlayFactors : kAuctionFactors;
        // The total weight at each violation level has to be known before any weight changes, so
        // each pass grades every layout first and rescales in a second loop.
        float mass[3] = {0, 0, 0};
        CFixedLenVec4<tHand> deal;
        for (int i = 0; i < m_layoutCount; ++i) {
            sSearchableDeal& layout = m_aSearchableDeals[i];
            mDealtLayout(i, played[0], played[1], deal);
            int level = 0;
            if (pass == 0)
                level = mCheckSignalViolation(deal, inviolable, marks);
            else if (pass == 1)
                level = mCheckLikelyPlayViolation(deal, inviolable, marks);
            else
                level = mNewerCheckAuctionViolation(deal, played[0], played[1], fixed[0], fixed[1], inviolable, marks,
                                                    orInterpretationInviolable);
            // Each pass overwrites this, so after the last one it holds the auction grade alone;
            // the effect of the earlier passes survives only in the weight.
            layout.m_violationLevel = level;
            mass[level] += layout.m_weight;
        }
        for (int i = 0; i < m_layoutCount; ++i) {
            sSearchableDeal& layout = m_aSearchableDeals[i];
            const int v = layout.m_violationLevel;
            const float w = layout.m_weight * factors[v] / mass[v];
            // Dividing by the group's mass gives the group the share named by its factor. A
            // violating group is only ever lowered: if slight violators hold 0.1 of the weight and
            // their factor is 0.3, they keep 0.1. The weights therefore need not add up to 1, and
            // the total is summed afterwards.
            if (v == 0 || w < layout.m_weight) layout.m_weight = w;
        }
    }
    for (int i = 0; i < m_layoutCount; ++i) {
        sSearchableDeal& layout = m_aSearchableDeals[i];
        m_totalWeight += layout.m_weight;
        // A running sum in list order, so the last layout's value equals m_totalWeight.
        layout.m_cumulativeWeight = m_totalWeight;
        layout.m_searched = false;
    }
    while (m_drawDepth < 14 && (1 << m_drawDepth) < m_layoutCount) ++m_drawDepth;
}

// Replays the play card by card, taking cards out of deal so that a hidden defender's hand is
// judged as it stood at that moment. Returns 1 at the first card the signalling agreements do not
// allow, otherwise 0; level 2 is not used here.
int CCardChoice::mCheckSignalViolation(CFixedLenVec4<tHand>& deal, CFixedLenVecSuit4<bool> const& inviolable,
                                       CTestMarks& marks)
{
    const CAfterOpeningLeadSituation& s = mS();
    for (int t = 0; t <= s.m_trickIndex; ++t)
        for (int p = 0; p < 4; ++p) {
            if (t == s.m_trickIndex && p >= s.m_cardsInTrick) return 0;
            const ePlayer seat = static_cast<ePlayer>((s.m_trickLeaders[t] + p) & 3);
            const sCard card = s.m_playRecord(t, p);
            if ((seat == m_firstHiddenSeat || seat == m_secondHiddenSeat) && !inviolable[card.suit] &&
                !mDeclarerSide(seat)) {
                int allowed = 0;
                if (t == 0 && p == 0) {
                    const sPairProfile& pr = s.m_profiles[mPartnershipOf(seat)];
                    // The minimum length shown in the suit led, by seat counted from the leader: 0
                    // is the leader, 2 the partner.
                    auto shown = [&](int offset) {
                        return s.m_meanings[(seat + offset) & 3].m_length[card.suit].m_min;
                    };
                    allowed = CSignalChoices::mNewSignalingCardsOpeningLead(
                        marks, false, card.suit, deal[seat], pr.m_aChosenUnbidOpeningLeadsAgainstNotrump,
                        pr.m_aChosenPdSuitOpeningLeadsAgainstNotrump, pr.m_aChosenBothSuitOpeningLeadsAgainstNotrump,
                        pr.m_aChosenOppSuitOpeningLeadsAgainstNotrump, pr.m_aChosenUnbidOpeningLeadsAgainstSuit,
                        pr.m_aChosenPdSuitOpeningLeadsAgainstSuit, pr.m_aChosenBothSuitOpeningLeadsAgainstSuit,
                        pr.m_aSpecialOpeningLeads, pr.m_aSuitPreferenceAgreements,
                        pr.m_generalCaseEnumerationAgreements, shown(0), shown(1), shown(2), shown(3), s.m_contract,
                        CAfterOpeningLeadSituation::mHasOddHandForVinje(deal[seat]), pr.m_testKind,
                        pr.m_testSwitch);
                } else {
                    allowed = SignalingCardsAfterOpeningLead(s, marks, false, card.suit, t, p, seat, deal[seat],
                                                             deal[s.m_dummy]);
                }
                if (!(allowed & card.rank)) return 1;
            }
            // Visible seats and skipped suits lose their cards too, because later checks read the
            // remaining hands, dummy's included.
            RemoveCard(deal[seat], card.suit, card.rank);
        }
    return 0;
}

// Replays the play and grades cards a sensible player would hardly have chosen with the hand this
// layout gives. It uses up deal like the signal check, but goes on after a slight finding, since a
// later card may still prove serious.
int CCardChoice::mCheckLikelyPlayViolation(CFixedLenVec4<tHand>& deal, CFixedLenVecSuit4<bool> const& inviolable,
                                           CTestMarks& marks)
{
    const CAfterOpeningLeadSituation& s = mS();
    const bool computerDefends = !mDeclarerSide(s.m_player);
    int found = 0;
    for (int t = 0; t <= s.m_trickIndex; ++t) {
        sTrickWinner winner;
        int playedToTrick = 0;  // ranks of the suit led played to this trick
        for (int p = 0; p < 4; ++p) {
            if (t == s.m_trickIndex && p >= s.m_cardsInTrick) return found;
            const ePlayer seat = static_cast<ePlayer>((s.m_trickLeaders[t] + p) & 3);
            const sCard c = s.m_playRecord(t, p);
            const eSuit S = c.suit;
            const eSuit led = s.m_playRecord(t, 0).suit;
            // The state before this card is kept because the fourth-hand test needs the rank that
            // had to be beaten, which mPlay overwrites.
            const sTrickWinner before = winner;
            winner.mPlay(seat, c, s.m_trump);
            const bool wins = winner.m_seat == seat;
            const int holding = deal[seat].m_holdings[S];
            // A rank less one is a mask of everything below it: for the eight, 64 - 1 = 63 keeps
            // the seven and lower.
            const int low = holding & (c.rank - 1);
            const ePlayer partner = static_cast<ePlayer>((seat + 2) & 3);
            const bool open = !inviolable[S] && !s.m_knownVoid[m_firstHiddenSeat][S] &&
                              !s.m_knownVoid[m_secondHiddenSeat][S];
            const bool hiddenSeat = seat == m_firstHiddenSeat || seat == m_secondHiddenSeat;
            // The cards of the suit around c: the seat's own without c, the
            // seats that played before it whole, the rest without their
            // lowest card. Returns the cards above c; `below` gets those
            // under it, the partner's left out when asked.
            auto around = [&](bool withoutPartner, int& below) {
                int u = holding & ~c.rank;
                for (int q = 1; q < 4; ++q) {
                    const ePlayer other = static_cast<ePlayer>((seat + q) & 3);
                    const int h = deal[other].m_holdings[S];
                    u |= q + p >= 4 ? h : h & ~LowestRank(h);
                }
                below = u & (c.rank - 1);
                if (withoutPartner) below &= ~deal[partner].m_holdings[S];
                return u & ~(2 * c.rank - 1);
            };
            // A card played high while another hand's card lies between it
            // and the seat's next lower one.
            auto needlesslyHigh = [&](bool withoutPartner) {
                int below = 0;
                const int above = around(withoutPartner, below);
                // No finding if the seat had no lower card, if more than two higher cards are
                // still out, or if nothing lies between. A single rank exceeds the mask low only
                // when it is above every card in it: after the jack from J5 with the ten
                // elsewhere, 256 > 8, so the jack was a waste.
                if (!low || Count(above) > 2 || HighestRank(below) <= low) return 0;
                if (S != led) return 1;
                return above == 0 || Count(holding) > 3 || (Count(holding) > 2 && Count(above) == 1) ? 2 : 1;
            };
            int level = 0;
            if (hiddenSeat && open && !mDeclarerSide(seat)) {
                const int mask = p > 0 ? SignalingCardsAfterOpeningLead(s, marks, false, S, t, p, seat, deal[seat],
                                                                        deal[s.m_dummy])
                                       : 0;
                // The agreements allow the whole holding here, so no signal explains the choice
                // and the card can be judged on its merits.
                if (p > 0 && mask == holding) {
                    if (wins) {
                        const bool afterDummy = static_cast<ePlayer>((seat + 3) & 3) == s.m_dummy;
                        // Winning right after dummy with a queen or higher is slight if a cheaper
                        // card would have won as well. Say dummy played low and still holds the
                        // queen: taking the king from KJ is caught, because the walk down passes
                        // dummy's queen and ends at the seat's own jack.
                        if (afterDummy && S == s.m_playRecord(t, p - 1).suit && c.rank > 1023) {
                            auto holder = [&](int x) {
                                for (int q = 0; q < 4; ++q)
                                    if (deal[q].m_holdings[S] & x) return q;
                                return -1;
                            };
                            int x = c.rank;
                            while (x && (holder(x) == seat || holder(x) == -1)) x >>= 1;
                            if (x && holder(x) == s.m_dummy && playedToTrick <= x) {
                                while (x && !(playedToTrick & x) && (holder(x) == s.m_dummy || holder(x) == -1))
                                    x >>= 1;
                                if (x && holder(x) == seat) level = 1;
                            }
                        }
                    } else {
                        level = needlesslyHigh(false);
                    }
                }
                // Fourth in hand, losing to an opponent's card that a held card of the same suit
                // would beat. With Q98765 under a winning jack, 1024 alone exceeds 512, so the
                // grade is 2. Holding back an ace without king or queen beside it is only slight.
                if (p == 3 && winner.m_seat != seat && winner.m_seat != partner && S == winner.m_suit &&
                    holding > winner.m_rank) {
                    const int a3 = (holding & kAce) && !(holding & (kKing | kQueen)) ? 1 : 2;
                    if (a3 > level) level = a3;
                }
            } else if (hiddenSeat && open && computerDefends && seat == s.m_declarer && p > 0) {
                if (wins && p == 3) {
                    // A winner of another suit leaves nothing to beat in this one, so the
                    // threshold is 0. The declarer is then marked slightly if a lower card would
                    // also have won and a defender's card lies between the two.
                    const int threshold = before.m_suit == S ? before.m_rank : 0;
                    int below = 0;
                    const int above = around(true, below);
                    if (low > threshold && Count(above) < 3 && HighestRank(below) > low) level = 1;
                } else if (!wins) {
                    level = needlesslyHigh(true);
                }
            } else if (seat == s.m_dummy && computerDefends && open && p == 1 && !wins && S == led &&
                       s.m_playRecord(t, 0).rank == kQueen && (holding & kKing) &&
                       (deal[s.m_declarer].m_holdings[S] & kJack) && deal[s.m_declarer].m_lengths[S] > 1) {
                // Dummy, second to a queen led, did not win although it holds the king; a layout
                // that gives declarer the jack with at least one more card of the suit counts as a
                // serious miss.
                level = 2;
            }
            if (level == 2) return 2;
            if (level == 1) found = 1;
            if (S == led) playedToTrick |= c.rank;
            // The card leaves the hand only after grading, since holding must include it; the
            // seats that follow then see this hand without it.
            RemoveCard(deal[seat], S, c.rank);
        }
    }
    return found;
}

int CCardChoice::mAuctionGrade(ePlayer const& seat, tHand const& hand, tHand const& certain, tHand const& dummy,
                               CFixedLenVecSuit4<bool> const& skip) const
{
    const CAfterOpeningLeadSituation& s = mS();
    const CInterpretation& interpretation = s.m_interpretations[seat];
    const bool laMajeure =
        s.m_profiles[mPartnershipOf(seat)].m_conventionCard.mValue(BIDDING_SYSTEM) == LA_MAJEURE;
    const bool dummyLaMajeure =
        s.m_profiles[mPartnershipOf(s.m_dummy)].m_conventionCard.mValue(BIDDING_SYSTEM) == LA_MAJEURE;
    sHandStats v = Stats(hand, laMajeure, nullptr, nullptr);
    if (laMajeure) v.m_tp += TwoSuiterBonus(hand);
    CFixedLenVecSuit4<bool> settled;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        settled[suit] = s.m_knownVoid[m_firstHiddenSeat][suit] || s.m_knownVoid[m_secondHiddenSeat][suit] ||
                        m_settledByCounts[suit];
    const sHandStats c = Stats(certain, laMajeure, &settled, &hand);
    const sHandStats d = Stats(dummy, dummyLaMajeure, nullptr, nullptr);

    // Starts at serious, and the best-fitting alternative decides, so a hand need match only one
    // of the meanings. An empty list stays at 2.
    int alternative = 2;
    for (const CMeaning& m : interpretation.m_alternatives) {
        int grade = GradeAlternative(m, v, c);
        if (grade < 2 && seat == s.m_declarer) {
            // Any level outside 1 to 7 is read as 1, which keeps the table index in range.
            const int level = s.m_contractLevel >= 1 && s.m_contractLevel <= 7 ? s.m_contractLevel : 1;
            const CMeaning& shown = s.m_meanings[s.m_declarer];
            int likely, somewhat, combined;
            if (s.m_trump == NOTRUMP) {
                likely = kNotrumpLikely[level];
                somewhat = kNotrumpSomewhat[level];
                // Lowers the demand when declarer's shown maximum and dummy's points cannot meet
                // it. At 3NT with a shown maximum of 12 and 10 in dummy, likely drops from 23 to
                // 12 + 10 - 1 = 21 and somewhat from 21 to 19; a combined 20 is then slight and 18
                // serious.
                if (shown.m_HCP.m_max + d.m_hcp - 1 < likely) likely = shown.m_HCP.m_max + d.m_hcp - 1;
                const int gap = kNotrumpLikely[level] - kNotrumpSomewhat[level];
                if (likely - gap < somewhat) somewhat = likely - gap;
                combined = v.m_hcp + d.m_hcp;
            } else {
                likely = kSuitLikely[level];
                somewhat = kSuitSomewhat[level];
                if (shown.m_TP.m_max + d.m_tp - 1 < likely) likely = shown.m_TP.m_max + d.m_tp - 1;
                if (likely - 2 < somewhat) somewhat = likely - 2;
                combined = v.m_tp + d.m_tp;
            }
            if (combined < somewhat)
                grade = 2;
            else if (combined < likely && grade < 1)
                grade = 1;
        }
        if (grade < 2) grade = GradeSuits(m, v, c, skip, grade);
        if (grade < alternative) alternative = grade;
        if (alternative == 0) break;
    }
    if (alternative >= 2) return 2;
    int result = alternative;
    // Denied meanings can only worsen the grade: one that the hand fits squarely makes it serious,
    // and one fitted at an edge raises it to at least slight.
    for (const CMeaning& m : interpretation.m_denied) {
        const int grade = GradeExclusion(m, v);
        if (grade == 2) return 2;
        if (grade > result) result = grade;
    }
    return result;
}

int CCardChoice::mNewerCheckAuctionViolation(CFixedLenVec4<tHand> const& deal, tHand const& firstPlayed,
                                             tHand const& secondPlayed, tHand const& firstFixed,
                                             tHand const& secondFixed, CFixedLenVecSuit4<bool> const&, CTestMarks&,
                                             CFixedLenVec2<CFixedLenVecSuit4<bool>> const& orInterpretationInviolable)
{
    const CAfterOpeningLeadSituation& s = mS();
    tHand certain[2];
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        certain[0].m_holdings[suit] = firstPlayed.m_holdings[suit] | firstFixed.m_holdings[suit];
        certain[1].m_holdings[suit] = secondPlayed.m_holdings[suit] | secondFixed.m_holdings[suit];
        for (int h = 0; h < 2; ++h) certain[h].m_lengths[suit] = Count(certain[h].m_holdings[suit]);
        const ePlayer a = m_firstHiddenSeat, b = m_secondHiddenSeat;
        // The suit is settled when the certain cards of the two hidden seats already account for
        // every card they hold in it. This has to be filled in for all suits before mAuctionGrade
        // reads it.
        m_settledByCounts[suit] = certain[0].m_lengths[suit] + certain[1].m_lengths[suit] ==
                                  deal[a].m_lengths[suit] + deal[b].m_lengths[suit];
    }
    int result = 0;
    const ePlayer hidden[2] = {m_firstHiddenSeat, m_secondHiddenSeat};
    for (int h = 0; h < 2; ++h) {
        const int grade = mAuctionGrade(hidden[h], deal[hidden[h]], certain[h], deal[s.m_dummy],
                                        orInterpretationInviolable[h]);
        // The layout takes the worse grade of its two hidden hands, so one hand that contradicts
        // its bidding is enough to mark it.
        if (grade > result) result = grade;
        if (result == 2) break;
    }
    return result;
}
