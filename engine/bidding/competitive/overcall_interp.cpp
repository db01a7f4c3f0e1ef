// The explanations of the Overcall chart: every call made directly over an
// opening bid on the right.
#include <algorithm>
#include <vector>

#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/competitive/overcall.h"

namespace {

using M = sMeaningBuilder;


// The two lowest suits other than the opening suit: over a minor the two of
// clubs, diamonds and hearts that are not opened, otherwise clubs and diamonds.
void TwoLowestSuits(int openingStrain, int& first, int& second)
{
    // These defaults stand for a major and also for notrump, which is what mOtherTwo passes after
    // a 2NT or 3NT opening.
    first = CLUBS;
    second = DIAMONDS;
    // The comma operator puts both assignments under the one condition, so a club opening gives
    // diamonds and hearts.
    if (openingStrain == CLUBS) first = DIAMONDS, second = HEARTS;
    if (openingStrain == DIAMONDS) second = HEARTS;
}

}  // namespace

// Holds for either card value of the convention. The two differ in the strength and suit quality
// they promise, which mSuitCueBid tests separately for the cue-bid of a major.
bool COvercallInterpSituation::mGhestem() const
{
    const eBiddingConventionCardValue value = mCard(COMPREHENSIVE_TWO_SUITER_CONVENTION);
    return value == GHESTEM_TWO_SUITERS || value == JACK_GHESTEM_TWO_SUITERS;
}

// Stores the strain of the opening before anything is interpreted. The const methods below read
// m_openingStrain instead of working it out again, so calling mDoInterp without this step would
// leave them with a stale suit.
CCallInfo COvercallInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    m_openingStrain = static_cast<eSuit>(BID_STRAIN(m_situation.m_openingBid));
    return mDoInterp(call, marks);
}

// Picks the handler by call first and by height of opening second. Pass and 1NT are taken out
// early, so the handlers for the different openings never have to deal with them.
CCallInfo COvercallInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    const int opening = m_situation.m_openingBid;
    CCallInfo info;
    if (call == PASS)
        info = mPass();
    else if (call == ONE_NOTRUMP)
        info = mOneNotrump();
    else if (opening <= ONE_SPADE)
        info = mOverSuit(call);
    else if (opening == ONE_NOTRUMP)
        info = mOverNotrump(call);
    else
        info = mOverHigher(call);
    // Written after the dispatch because the chosen handler's result replaces the whole of info,
    // so a call stored earlier would be lost.
    info.m_call = call;
    return info;
}

// ---- Pass and 1NT -----------------------------------------------------------------

CCallInfo COvercallInterpSituation::mPass() const
{
    // A pass is described by subtraction: info starts as a wide range of hands, and each "-="
    // takes out a kind of hand that would have acted. A change to what a bid shows may therefore
    // need a matching change here.
    CCallInfo info;
    const int opening = m_situation.m_openingBid;
    const int o = m_openingStrain;
    // Over openings above 1NT nothing is subtracted, so the pass carries no inference about the
    // hand.
    if (opening > ONE_NOTRUMP) {
        SetAlternatives(info, {CMeaning()});
        return info;
    }
    if (opening == ONE_NOTRUMP) {
        SetAlternatives(info, {CMeaning()});
        // What can be ruled out over 1NT depends on the defence played, since a hand counts as one
        // that would have bid only if the defence has a call for it.
        const eBiddingConventionCardValue defence = mCard(DEFENSE_TO_1NT);
        auto isOneOf = [defence](std::initializer_list<eBiddingConventionCardValue> values) {
            return std::find(values.begin(), values.end(), defence) != values.end();
        };
        // Under these defences a sound hand with five cards in both majors would have acted: 12
        // TP, 10 HCP and at least two points in each major.
        if (isOneOf({LANDY, CAPPELLETTI, DONT, MULTI_LANDY, HELLO, ASTRO, ROBINSON, BROZEL, MECKWELL}))
            info -= M().mLen(HEARTS, 5).mLen(SPADES, 5).mPts(HEARTS, 2).mPts(SPADES, 2).mTP(12).mHCP(10);
        // A good one-suiter: six cards with two honours and three points in the suit, 14 TP and 11
        // HCP. The majors are ruled out under whatever defence is played, the minors only under
        // some.
        auto longSuit = [](int suit) { return M().mLen(suit, 6).mPts(suit, 3).mHon(suit, 2).mTP(14).mHCP(11); };
        info -= longSuit(HEARTS);
        info -= longSuit(SPADES);
        // These three defences have calls for a major with a minor, so the four five-five
        // combinations are ruled out too.
        if (isOneOf({CAPPELLETTI, MULTI_LANDY, ROBINSON}))
            for (int major : {HEARTS, SPADES})
                for (int minor : {CLUBS, DIAMONDS})
                    info -= M().mTP(14).mHCP(11).mLen(major, 5).mLen(minor, 5).mPts(major, 2).mPts(minor, 2);
        if (defence == LANDY) {
            // Clubs are left out on purpose under Landy: there 2C shows the majors, so a passed
            // hand may still hold long clubs.
            info -= longSuit(DIAMONDS);
        } else if (!isOneOf({CAPPELLETTI, ASTRO, MULTI_LANDY, BROZEL, HELLO, ROBINSON})) {
            // Reached by DONT, Meckwell and any card value not named in the two tests, where a
            // long minor of either kind is taken as a hand that would have bid.
            info -= longSuit(DIAMONDS);
            info -= longSuit(CLUBS);
        }
        return info;
    }
    // Over one of a suit the pass is capped at 18 HCP before the hands with a suitable action are
    // taken out.
    SetAlternatives(info, {M().mHCP(0, 18)});
    // Take-out shapes.
    auto takeout = [o](int most, int least) {
        // The parameters come as most, then least, the reverse of what mLen takes: takeout(1, 0)
        // means none or one card in the opened suit.
        M m;
        m.mLen(o, least, most);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != o) m.mLen(suit, 3, 5);
        return m;
    };
    // The longer the opened suit, the more strength a double needs. With a doubleton the other
    // suits can be 5-3-3 or 4-4-3; with three cards, ten remain for three suits of at least three,
    // so the shape is 4-3-3-3 and 13 HCP are asked as well.
    info -= takeout(1, 0).mTP(11);
    info -= takeout(2, 2).mTP(13);
    info -= takeout(3, 3).mTP(13).mHCP(13);
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // Keeps the suits that can be overcalled at the one level. Over 1H that is spades alone,
        // because the cheapest bid in the other suits, hearts included, is at the two level.
        if (m_situation.m_cheapestBid[suit] >= ONE_NOTRUMP) continue;
        // Eleven HCP are enough with any five-card suit. With 8 to 10 the suit itself must be
        // good, which the next two meanings express as two honours with five points or three
        // honours with three.
        info -= M().mLen(suit, 5).mHCP(11);
        info -= M().mHCP(8).mLen(suit, 5).mPts(suit, 5).mHon(suit, 2);
        info -= M().mHCP(8).mLen(suit, 5).mPts(suit, 3).mHon(suit, 3);
    }
    // The range here is narrower than the 0 to 11 HCP that mSuitJump reads into the jump itself,
    // so a six-card suit with, say, 3 HCP is not ruled out by this step.
    if (mIsOn(WEAK_JUMP_OVERCALLS))
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (suit == o) continue;
            info -= M().mLen(suit, 6, 7).mHCP(4, 9).mPts(suit, 5).mHon(suit, 2);
            info -= M().mLen(suit, 6, 7).mHCP(4, 9).mPts(suit, 3).mHon(suit, 3);
        }
    // An eight-card suit is expected to be bid on very little: 7 TP and one point in the suit.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != o) info -= M().mLen(suit, 8).mTP(7).mPts(suit, 1);
    // Suits ranking below the opened one need a two-level overcall, hence the higher demands.
    // Either 13 HCP with five points in the suit, or 11 HCP with a stronger five-card suit or a
    // good six-card one. After a club opening the loop does not run.
    for (int suit = CLUBS; suit < o; ++suit) {
        info -= M().mHCP(13).mLen(suit, 5).mPts(suit, 5);
        info -= M().mHCP(11).mLen(suit, 5, 5).mHon(suit, 3).mPts(suit, 6);
        info -= M().mLen(suit, 6).mHCP(11).mHon(suit, 2).mPts(suit, 5);
    }
    // The balanced hand that would have bid 1NT, from 15 HCP with a full stopper. Five cards are
    // allowed in their suit but at most four in the others.
    M balanced = M().mHCP(15).mStop(o, STOPPER_FULL);
    for (int suit = CLUBS; suit <= SPADES; ++suit) balanced.mLen(suit, 2, suit == o ? 5 : 4);
    info -= balanced;
    return info;
}

// Builds the ordinary 1NT overcall first and then widens it with "|=". Each extra form is made
// from a copy, so limits added for one do not leak into the next.
CCallInfo COvercallInterpSituation::mOneNotrump() const
{
    CCallInfo info;
    M m = NotrumpShape(m_openingStrain, true).mShows({NOTRUMP}).mHCP(16, 18);
    // Stoppers and lengths are indexed by suit, so they are set only when the opening strain is a
    // real suit.
    if (m_openingStrain < NOTRUMP) m.mStop(m_openingStrain, STOPPER_FULL);
    SetAlternatives(info, {m});
    if (m_openingStrain < NOTRUMP) {
        // Also fifteen HCP with a good guard in the opened suit.
        M fifteen = m;
        // Fifteen is let in as its own alternative rather than by lowering the range to 15-18,
        // since only that count has to show two points in their suit.
        fifteen.mHCP(15, 15).mPts(m_openingStrain, 2);
        info |= fifteen;
        // And a singleton honour outside their suit, with five points in
        // three of it (or five cards of an opened minor).
        const int o = m_openingStrain;
        // Tries each suit outside theirs as the singleton. After a heart opening that gives clubs,
        // diamonds and spades, each adding one alternative, or two if a minor was opened.
        for (int single = CLUBS; single <= SPADES; ++single) {
            if (single == o) continue;
            // Starts from a fresh notrump shape instead of copying m, because the range here is
            // 15-18 from the start.
            M one = NotrumpShape(o, true).mShows({NOTRUMP}).mHCP(15, 18).mStop(o, STOPPER_FULL);
            one.mLen(single, 1, 1).mPts(single, 2);
            // With a singleton major the two remaining suits are held to four cards. Their own
            // suit is not capped here.
            if (IsMajorSuit(single))
                for (int suit = CLUBS; suit <= SPADES; ++suit)
                    if (suit != o && suit != single) one.mLenAtMost(suit, 4);
            // M(one) copies the builder, so the three-card and the five-card version both start
            // from the same singleton hand.
            info |= M(one).mLen(o, 3).mPts(o, 5).m_meaning;
            if (IsMinorSuit(o)) info |= M(one).mLen(o, 5).m_meaning;
        }
    }
    info.m_type = TYPE_NOTRUMP;
    return info;
}

// ---- Over one of a suit -------------------------------------------------------------

CCallInfo COvercallInterpSituation::mOverSuit(int const& call) const
{
    const int opening = m_situation.m_openingBid;
    // The order of tests settles the kind of call. Adding 16 to a bid gives the same strain one
    // level higher, so over 1H the value is 2H: 1S, 2C and 2D lie below it and are simple
    // overcalls, 2H is the cue-bid, and 2S, 2NT or 3C lie above it and are jumps.
    if (call == DBL) return mSuitDouble();
    if (call == REDOUBLE) return CCallInfo();
    if (call == opening + 16) return mSuitCueBid(call);
    if (call > opening + 16) return mSuitJump(call);
    // A simple overcall.
    CCallInfo info;
    // The strain is a real suit here: 1NT was handled in mDoInterp and 2NT lies above any cue-bid,
    // so suit can safely index the suit tables.
    const int level = BID_LEVEL(call), suit = BID_STRAIN(call);
    const int r = m_situation.m_ourProfile.m_overcallingRiskiness;
    // The least the overcall strength rules accept: ten TP for a one-level
    // overcall from a riskiness of -1 to 0.
    const int extra = r == -2 ? 10 : r < 1 ? 9 : 8;
    // With a riskiness of 0 the floor is 10 TP at the one level and 11 at the two level; at -2 it
    // is 11 and 12, and from 1 upwards 9 and 10. The two-level overcall must also have a second
    // honour in the suit.
    SetAlternatives(info, {M().mShows({suit}).mLen(suit, 5).mHon(suit, level == 1 ? 1 : 2).mTP(level + extra)});
    info.m_type = TYPE_SIMPLE_OVERCALL;
    return info;
}

// Joins several kinds of hand that double: strong of any shape, balanced and too good for 1NT,
// take-out shapes of differing strength, and a long suit too strong to overcall. Shape is measured
// against the suit the opening showed, which need not be the one that was bid.
CCallInfo COvercallInterpSituation::mSuitDouble() const
{
    CInterpSituation const& s = m_situation;
    // The last call recorded is the opening on the right, so at least one call must be on record
    // here.
    CMeaning const& opening = s.m_callMeanings[s.m_numCalls - 1];
    int t = opening.mGetWhichStrainShown();
    // If the opening's meaning names no strain, the bid suit is used, but only when that meaning
    // promises at least one card in it.
    if (t == NO_SUIT && m_openingStrain < NOTRUMP && opening.m_length[m_openingStrain].m_min > 0) t = m_openingStrain;
    CCallInfo info;
    SetCodes(info, TYPE_TAKEOUT_DOUBLE, CONVENTION_FOR_TAKEOUT);
    // This hand needs no particular shape, so it is the part of the double that remains when the
    // opening points to no suit.
    SetAlternatives(info, {M().mHCP(16).mTP(18)});
    if (t <= SPADES) {
        // Starts at 19 HCP because the 1NT overcall ends at 18. Two to four cards are asked in
        // both majors, whichever suit was opened.
        M strong = NotrumpShape(t, false).mHCP(19).mStop(t, STOPPER_FULL);
        for (int major : {HEARTS, SPADES}) strong.mLen(major, 2, 4);
        // The usual take-out hand: at most three cards in their suit and three to five in each
        // other suit, which the loop below fills in.
        M shape = M().mHCP(10).mTP(13).mLenAtMost(t, 3);
        // Ten points of double strength do with four cards in every other
        // suit, whatever the total points.
        M fourCards = M().mHCP(10).mTP(10).mLenAtMost(t, 1);
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (suit == t) continue;
            shape.mLen(suit, 3, 5).mShows({suit});
            // With at most one card in their suit and four or five in each of the others, thirteen
            // cards leave two patterns, 4-4-4-1 and 5-4-4-0.
            fourCards.mLen(suit, 4, 5).mShows({suit});
        }
        info |= strong;
        info |= shape;
        // Twelve points of double strength take any three-card suit beside
        // four cards in the other major, or at most one other suit of three.
        info |= M(shape).mHCP(12).mTP(12);
        info |= fourCards;
        // A five-card suit too strong for a simple overcall (seven playing
        // tricks; with weak jump overcalls nine, on 18 TP) doubles first.
        const bool weakJumps = mIsOn(WEAK_JUMP_OVERCALLS);
        // mPTX2 counts half tricks: 14 is seven playing tricks and 18 is nine. Each suit other
        // than theirs adds an alternative of its own, since the double does not tell which suit is
        // held.
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != t) info |= M().mLen(suit, 5).mPTX2(weakJumps ? 18 : 14).mTP(weakJumps ? 18 : 13).mHCP(10);
    }
    return info;
}

// What bidding their suit means depends on the agreements, tried in a fixed order: natural 2C, La
// Majeure two-suiter, plain strong cue-bid, Michaels, Ghestem. The later branches rely on the
// earlier returns, so moving one changes which calls reach the rest.
CCallInfo COvercallInterpSituation::mSuitCueBid(int const& call) const
{
    CCallInfo info;
    info.m_type = TYPE_OPPONENTS_SUIT;
    const bool michaels = mIsOn(MICHAELS_CONVENTION);
    const bool laMajeure = mCard(BIDDING_SYSTEM) == LA_MAJEURE;
    // La Majeure two-suiters need 15 TP vulnerable and 12 otherwise.
    const int twoSuiterTP = m_situation.m_weVulnerable ? 15 : 12;
    // 2C arrives here only over a 1C opening. Under Ghestem, or La Majeure without Michaels, it is
    // a natural overcall, so the branches for those two below no longer have to consider it.
    if (call == TWO_CLUBS && (mGhestem() || (laMajeure && !michaels))) {
        SetAlternatives(info, {M().mShows({CLUBS}).mLen(CLUBS, 5).mTP(13)});
        info.m_type = TYPE_SIMPLE_OVERCALL;
        return info;
    }
    if (laMajeure && !mGhestem() && !michaels) {
        // With 2C already gone, three calls remain: 2D shows hearts and spades, 2H clubs and
        // spades, 2S clubs and hearts.
        const int first = call == TWO_DIAMONDS ? HEARTS : CLUBS;
        const int second = call == TWO_SPADES ? HEARTS : SPADES;
        SetAlternatives(info, {M().mTP(twoSuiterTP).mLen(first, 5).mLen(second, 5)});
        SetCodes(info, TYPE_LA_MAJEURE_TWO_SUITER, CONVENTION_LA_MAJEURE_TWO_SUITER, true);
        return info;
    }
    if (!mGhestem() && !michaels) {
        // Both limits sit in one meaning, so the hand needs nine playing tricks as well as 18 TP.
        // No suit is shown.
        SetAlternatives(info, {M().mPTX2(18).mTP(18)});
        info.m_gameForcing = true;
        return info;
    }
    if (!mGhestem()) {
        // Michaels: a weak or a strong two-suiter; the weak one is every
        // hand short of the strong one's 16 HCP that no other overcall takes.
        auto pair = [](int a, int b, bool strong) {
            M m = M().mLen(a, 5).mLen(b, 5).mShows({a, b});
            return strong ? m.mHCP(16) : m.mHCP(3, 15).mTP(5);
        };
        // A cue-bid in a minor shows both majors, so two alternatives, weak and strong, are
        // enough.
        if (call <= TWO_DIAMONDS) {
            SetAlternatives(info, {pair(HEARTS, SPADES, false), pair(HEARTS, SPADES, true)});
        } else {
            // A cue-bid in a major shows the other major and a minor that is not named. Each minor
            // is listed weak and strong, which makes four alternatives.
            const int major = call == TWO_HEARTS ? SPADES : HEARTS;
            SetAlternatives(info, {pair(major, DIAMONDS, false), pair(major, CLUBS, false),
                                   pair(major, DIAMONDS, true), pair(major, CLUBS, true)});
        }
        SetCodes(info, TYPE_MICHAELS, CONVENTION_MICHAELS);
        info.m_forcing = true;
        return info;
    }
    // Ghestem.
    SetCodes(info, TYPE_GHESTEM, CONVENTION_GHESTEM, true);
    // The three suits outside theirs form three pairs, one for each two-suited call. Over 1D this
    // cue-bid has clubs and spades, while mSuitJump gives 2NT clubs and hearts and 3C hearts and
    // spades. Changing a pair here without the others would leave one shown twice or not at all.
    if (call == TWO_DIAMONDS) {
        SetAlternatives(info, {M().mHCP(5, 11).mLen(CLUBS, 5).mLen(SPADES, 5)});
        return info;
    }
    // Only the majors are left, and the cue-bid shows clubs with the other major.
    const int other = call == TWO_HEARTS ? SPADES : HEARTS;
    M m = M().mLen(CLUBS, 5).mLen(other, 5).mShows({CLUBS, other});
    // This variant sets a floor of 8 HCP without a ceiling, and asks two honours and three points
    // in both suits. The other form is limited to 5-11 HCP with no demand on the suits.
    if (mCard(COMPREHENSIVE_TWO_SUITER_CONVENTION) == JACK_GHESTEM_TWO_SUITERS)
        m.mHCP(8).mHon(CLUBS, 2).mPts(CLUBS, 3).mHon(other, 2).mPts(other, 3);
    else
        m.mHCP(5, 11);
    SetAlternatives(info, {m});
    return info;
}

// Sorts calls above the cue-bid level. The convention branches return for the calls they own, and
// the rest fall through to the ace ask and then to natural jumps, which are weak or strong by
// agreement.
CCallInfo COvercallInterpSituation::mSuitJump(int const& call) const
{
    CCallInfo info;
    const int o = m_openingStrain;
    const bool michaels = mIsOn(MICHAELS_CONVENTION);
    const bool laMajeure = mCard(BIDDING_SYSTEM) == LA_MAJEURE;
    const int twoSuiterTP = m_situation.m_weVulnerable ? 15 : 12;
    int first = CLUBS, second = DIAMONDS;
    TwoLowestSuits(o, first, second);
    // This chain must agree with mSuitCueBid on which two-suiter system applies: La Majeure only
    // if neither Ghestem nor Michaels is played, and Ghestem ahead of the Unusual 2NT.
    if (laMajeure && !mGhestem() && !michaels) {
        if (call == TWO_NOTRUMPS) {
            SetAlternatives(info, {M().mTP(twoSuiterTP).mLen(first, 5).mLen(second, 5)});
            SetCodes(info, TYPE_LA_MAJEURE_TWO_SUITER, CONVENTION_LA_MAJEURE_TWO_SUITER);
            return info;
        }
        if (call == TWO_DIAMONDS && o == CLUBS) {
            SetAlternatives(info, {M().mTP(twoSuiterTP).mLen(HEARTS, 5).mLen(SPADES, 5)});
            SetCodes(info, TYPE_LA_MAJEURE_TWO_SUITER, CONVENTION_LA_MAJEURE_TWO_SUITER);
            return info;
        }
    } else if (!mGhestem()) {
        // Uses the same split as Michaels, 3-15 HCP with 5 TP or at least 16 HCP. If the
        // convention is off, 2NT falls through and leaves with an unfilled info.
        if (mIsOn(UNUSUAL_NT_CONVENTION) && call == TWO_NOTRUMPS) {
            M suits = M().mLen(first, 5).mLen(second, 5).mShows({first, second});
            SetAlternatives(info, {M(suits).mHCP(3, 15).mTP(5), M(suits).mHCP(16)});
            SetCodes(info, TYPE_UNUSUAL_NOTRUMP, CONVENTION_UNUSUAL);
            info.m_forcing = true;
            return info;
        }
    } else {
        // NO_SUIT marks that the call is not one of the two fixed two-suiters, so the test below
        // lets other jumps pass on.
        int a = NO_SUIT, b = NO_SUIT;
        if (call == TWO_NOTRUMPS) {
            a = first;
            b = second;
        } else if (call == THREE_CLUBS) {
            // 3C shows diamonds and hearts over 1S, hearts and spades over 1D, and diamonds and
            // spades over 1C or 1H.
            a = o == SPADES ? DIAMONDS : o == DIAMONDS ? HEARTS : DIAMONDS;
            b = o == SPADES ? HEARTS : SPADES;
        }
        if (a != NO_SUIT) {
            SetAlternatives(info, {M().mLen(a, 5).mLen(b, 5).mShows({a, b}).mHCP(5, 11)});
            SetCodes(info, TYPE_GHESTEM, CONVENTION_GHESTEM);
            return info;
        }
        // Over 1C the cue-bid is natural, so this jump carries the major pair that would otherwise
        // have no call.
        if (call == TWO_DIAMONDS && o == CLUBS) {
            M m = M().mLen(HEARTS, 5).mLen(SPADES, 5).mShows({HEARTS, SPADES});
            // With the La Majeure system the range is 8-16 HCP with two honours and three points
            // in each major; otherwise it is 7-14 with one honour and two points.
            if (laMajeure)
                m.mHCP(8, 16).mHon(HEARTS, 2).mPts(HEARTS, 3).mHon(SPADES, 2).mPts(SPADES, 3);
            else
                m.mHCP(7, 14).mHon(HEARTS, 1).mPts(HEARTS, 2).mHon(SPADES, 1).mPts(SPADES, 2);
            SetAlternatives(info, {m});
            SetCodes(info, TYPE_GHESTEM, CONVENTION_GHESTEM);
            return info;
        }
    }
    if (call == FOUR_NOTRUMPS) {
        // The hand must make the partnership total 31 TP. If partner has promised at least 6, that
        // means 25.
        SetAlternatives(info, {M().mTP(31 - m_situation.m_partnerTP.m_min)});
        SetCodes(info, TYPE_ACE_ASK, CONVENTION_BLACKWOOD);
        return info;
    }
    const int suit = BID_STRAIN(call);
    // A remaining notrump jump leaves before the suit code below, with neither type nor meaning
    // set.
    if (suit == NOTRUMP) return info;
    info.m_type = TYPE_WEAK_JUMP_OVERCALL;
    if (!mIsOn(WEAK_JUMP_OVERCALLS)) {
        info.m_convention = CONVENTION_STRONG_JUMP_OVERCALL;
        // The jump is chosen on seven playing tricks in a six-card suit with
        // no total-point floor; ten TP hold all such hands.
        SetAlternatives(info, {M().mShows({suit}).mLen(suit, 6).mPTX2(14, 17).mTP(10)});
        return info;
    }
    info.m_convention = CONVENTION_WEAK_JUMP_OVERCALL;
    // Weak jumps are chosen up to eleven HCP with no floor of points.
    CCallInfo weak = mWeakJump(call, M().mShows({suit}).mLen(suit, 6).mHCP(0, 11));
    // Copies just the interpretation part of the result. Assigning the whole object would
    // overwrite the type and convention set above with those of weak, which mWeakJump leaves
    // unset.
    static_cast<CInterpretation&>(info) = static_cast<CInterpretation const&>(weak);
    return info;
}

// Turns the common base into alternatives for one jump. The two level asks six or seven cards, the
// three level depends on whether the jump skips one level or more, and from the four level length
// takes the place of suit quality.
CCallInfo COvercallInterpSituation::mWeakJump(int const& call, CMeaning const& base) const
{
    CInterpSituation const& s = m_situation;
    const int level = BID_LEVEL(call), suit = BID_STRAIN(call);
    const int r = s.m_ourProfile.m_preemptingRiskiness;
    const bool vul = s.m_weVulnerable;
    CCallInfo info;
    // The base with the suit's length, honours and points.
    auto q = [&](int least, int most, int hon, int pts) {
        return M(base).mLen(suit, least, most).mHon(suit, hon).mPts(suit, pts);
    };
    if (level == 2) {
        // Column 0 is vulnerable against not, 1 is equal vulnerability, and 2 is not vulnerable
        // against vulnerable.
        const int column = s.m_weVulnerable == s.m_theyVulnerable ? 1 : s.m_weVulnerable ? 0 : 2;
        // Rows are riskiness -2 to 2, columns as above, and each cell holds the honours and then
        // the points needed in the suit. At -2 and vulnerable against not the cell is {3, 6}. The
        // two {0, 0} cells in the row for riskiness 1 are never read, because those cases are
        // handled before the lookup.
        static constexpr int kQuality[5][3][2] = {{{3, 6}, {3, 4}, {2, 3}},
                                                  {{3, 4}, {2, 3}, {2, 3}},
                                                  {{2, 3}, {2, 3}, {2, 2}},
                                                  {{0, 0}, {2, 2}, {0, 0}},
                                                  {{2, 2}, {1, 1}, {1, 1}}};
        // At unequal vulnerability riskiness 1 accepts more than one kind of suit, which a single
        // table cell cannot hold. Here a six-card suit needs three honours with three points or
        // two with four, and a weak seven-card suit is accepted as well.
        if (r == 1 && column == 0) {
            SetAlternatives(info, {q(6, 6, 3, 3), q(6, 6, 2, 4), M(base).mLen(suit, 7, 7).mPts(suit, 1, 4).mHon(suit, 1, 1),
                                   M(base).mLen(suit, 7, 7).mPts(suit, 1, 2).mHon(suit, 2, 2)});
        } else if (r == 1 && column == 2) {
            SetAlternatives(info, {q(6, 6, 1, 3), q(6, 6, 2, 1)});
        } else if (r >= -2 && r <= 2) {
            // Adding 2 maps riskiness -2 to 2 onto rows 0 to 4. The range test above keeps any
            // other value away from the table.
            int const* cell = kQuality[r + 2][column];
            SetAlternatives(info, {q(6, 6, cell[0], cell[1])});
        } else {
            // With a riskiness outside the known range just the six-card length is shown.
            SetAlternatives(info, {M(base).mLen(suit, 6, 6)});
        }
        return info;
    }
    if (level >= 4) {
        SetAlternatives(info, {M(base).mLen(suit, 8)});
        // Seven cards of a major with eight and a half playing tricks jump
        // to game on up to twelve HCP.
        if (level == 4 && IsMajorSuit(suit)) info |= M(base).mLen(suit, 7).mPTX2(17).mHCP(0, 12);
        return info;
    }
    // At the three level a suit below theirs is a single jump, as in 1S-3C, and six cards can be
    // enough. A suit above theirs, as in 1C-3H, could have jumped to the two level, so the listed
    // cases then start at seven cards.
    const bool single = suit < m_openingStrain;
    std::vector<CMeaning> alternatives;
    auto add = [&](CMeaning const& m) { alternatives.push_back(m); };
    // Demands fall as riskiness rises. For seven or eight cards vulnerable, -2 wants three honours
    // and six points, 0 wants two and three, and 2 wants two and two. Every case adds at least one
    // alternative, so the list is never empty.
    switch (r) {
    case -2: add(vul ? q(7, 8, 3, 6) : q(7, 8, 2, 5)); break;
    case -1:
        if (single) add(q(6, 6, 3, 6));
        add(q(7, 8, 2, vul ? 5 : 3));
        break;
    case 0:
        if (single) add(vul ? q(6, 6, 3, 6) : q(6, 6, 2, 3));
        add(q(7, 8, 2, 3));
        break;
    case 1:
        if (!vul) {
            if (single) add(q(6, 6, 2, 5)), add(q(6, 6, 3, 3));
            add(q(7, 7, 2, 2));
            // Eight cards may be poor here, since honours and points carry upper limits instead of
            // floors. When vulnerable, the limits are looser for a minor than for a major.
            add(M(base).mLen(suit, 8, 8).mHon(suit, 0, 2).mPts(suit, 0, 1));
        } else {
            if (single) add(q(6, 6, 3, 5));
            add(q(7, 7, 2, 3));
            if (IsMinorSuit(suit))
                add(M(base).mLen(suit, 8, 8).mHon(suit, 0, 3).mPts(suit, 0, 4));
            else
                add(M(base).mLen(suit, 8, 8).mHon(suit, 0, 2).mPts(suit, 0, 1));
        }
        break;
    case 2:
        if (single) add(q(6, 6, 2, vul ? 3 : 1));
        add(vul ? q(7, 8, 2, 2) : q(7, 8, 1, 1));
        break;
    default: add(M(base).mLen(suit, single ? 6 : 7, 8)); break;
    }
    for (size_t i = 0; i < alternatives.size(); ++i) {
        // The first alternative is assigned and the others are joined to it. Joining the first as
        // well would make the untouched interpretation in info one of the alternatives.
        if (i == 0)
            static_cast<CInterpretation&>(info) = alternatives[i];
        else
            info |= alternatives[i];
    }
    return info;
}

// ---- Over 1NT ------------------------------------------------------------------------

CCallInfo COvercallInterpSituation::mOverNotrump(int const& call) const
{
    // Landy, Cappelletti, Hello, Astro and natural methods share the default branch, where
    // mNotrumpGeneral tells them apart.
    switch (mCard(DEFENSE_TO_1NT)) {
    case BROZEL: return mBrozel(call);
    case ROBINSON: return mRobinson(call);
    case MECKWELL: return mMeckwell(call);
    case MULTI_LANDY: return mMultiLandy(call);
    case DONT: return mDONT(call);
    default: return mNotrumpGeneral(call);
    }
}

CCallInfo COvercallInterpSituation::mBrozel(int const& call) const
{
    CCallInfo info;
    SetCodes(info, TYPE_BROZEL, CONVENTION_BROZEL, true);
    // The playing tricks asked are four at unfavourable vulnerability and three otherwise, in
    // half-trick units.
    const int pt = mUnfavourable() ? 8 : 6;
    auto pair = [pt](int a, int b) { return M().mLen(a, 5).mLen(b, 5).mPTX2(pt).mHCP(6).mTP(9); };
    switch (call) {
    // The double shows strength alone, so no suit is set.
    case DBL: SetAlternatives(info, {M().mTP(13)}); break;
    case TWO_CLUBS: SetAlternatives(info, {pair(CLUBS, HEARTS)}); break;
    case TWO_DIAMONDS: SetAlternatives(info, {pair(DIAMONDS, HEARTS)}); break;
    case TWO_HEARTS: SetAlternatives(info, {pair(HEARTS, SPADES)}); break;
    case TWO_SPADES: SetAlternatives(info, {M().mLen(SPADES, 5).mPTX2(pt).mHCP(6).mTP(9)}); break;
    case TWO_NOTRUMPS: SetAlternatives(info, {pair(CLUBS, DIAMONDS)}); break;
    case THREE_CLUBS:
    case THREE_DIAMONDS:
    case THREE_HEARTS:
    // A jump in a suit shows shortness there: at most one card, and four or more in each of the
    // others. That makes the shape 4-4-4-1 or 5-4-4-0.
    case THREE_SPADES: {
        const int suit = BID_STRAIN(call);
        M m = M().mTP(16);
        for (int other = CLUBS; other <= SPADES; ++other)
            if (other == suit)
                m.mLen(other, 0, 1);
            else
                m.mLen(other, 4);
        SetAlternatives(info, {m});
        break;
    }
    default: SetAlternatives(info, {CMeaning()}); break;
    }
    return info;
}

CCallInfo COvercallInterpSituation::mRobinson(int const& call) const
{
    CCallInfo info;
    const M base = M().mHCP(8).mTP(10);
    // The four-card suit is exactly four cards long, while the other may be longer than five.
    auto fiveFour = [&](int five, int four) {
        return M(base).mLen(five, 5).mLen(four, 4, 4).mShows({five, four});
    };
    auto majorMinor = [](int major) {
        const M m = M().mLen(major, 5).mShows({major});
        // Diamonds come first and clubs second, the order on which the structured binding in the
        // two-of-a-major case relies.
        return std::pair<M, M>{M(m).mLen(DIAMONDS, 4).mShows({DIAMONDS}), M(m).mLen(CLUBS, 4).mShows({CLUBS})};
    };
    switch (call) {
    // The double shows a five-card minor with a four-card major. Which pair it is stays open, so
    // the four combinations are listed.
    case DBL:
        SetAlternatives(info, {fiveFour(DIAMONDS, SPADES), fiveFour(CLUBS, HEARTS), fiveFour(CLUBS, SPADES),
                               fiveFour(DIAMONDS, HEARTS)});
        break;
    case TWO_CLUBS: {
        const M majors = M(base).mLen(HEARTS, 4).mLen(SPADES, 4).mShows({HEARTS, SPADES});
        // At least four cards in both majors with five in one of them; two alternatives leave open
        // which is longer.
        SetAlternatives(info, {M(majors).mLen(SPADES, 5), M(majors).mLen(HEARTS, 5)});
        break;
    }
    case TWO_DIAMONDS:
        // One long major, not yet named, so there is one alternative for each.
        SetAlternatives(info, {M(base).mLen(SPADES, 6).mShows({SPADES}), M(base).mLen(HEARTS, 6).mShows({HEARTS})});
        break;
    case TWO_HEARTS:
    case TWO_SPADES: {
        const auto [diamonds, clubs] = majorMinor(BID_STRAIN(call));
        SetAlternatives(info, {diamonds, clubs});
        break;
    }
    case TWO_NOTRUMPS:
        SetAlternatives(info, {M().mTP(13).mLen(CLUBS, 5).mLen(DIAMONDS, 5).mShows({CLUBS, DIAMONDS})});
        break;
    // Returns before the codes are set, so calls outside the scheme are not labelled as Robinson.
    default: SetAlternatives(info, {CMeaning()}); return info;
    }
    SetCodes(info, TYPE_ROBINSON, CONVENTION_ROBINSON, true);
    return info;
}

CCallInfo COvercallInterpSituation::mMeckwell(int const& call) const
{
    CCallInfo info;
    const M start = M().mTP(11).mHCP(9);
    // The double has two quite different meanings: a single long minor, or both majors. The majors
    // are divided into 5-4, 4-5 and at least 5-5, which do not overlap.
    if (call == DBL) {
        auto minor = [&](int suit) {
            const int other = suit == CLUBS ? DIAMONDS : CLUBS;
            // The limits on the other suits keep this a true one-suiter and apart from the hands
            // with both majors.
            return M(start).mLen(suit, 6).mHon(suit, 2).mLenAtMost(other, 4).mLenAtMost(HEARTS, 3).mLenAtMost(SPADES, 3)
                .mShows({suit});
        };
        const M majors = M(start).mHon(HEARTS, 2).mHon(SPADES, 2).mShows({HEARTS, SPADES});
        SetAlternatives(info, {minor(CLUBS), minor(DIAMONDS), M(majors).mLen(HEARTS, 5, 5).mLen(SPADES, 4, 4),
                               M(majors).mLen(HEARTS, 4, 4).mLen(SPADES, 5, 5),
                               M(majors).mLen(HEARTS, 5).mLen(SPADES, 5)});
        SetCodes(info, TYPE_MECKWELL_DOUBLE, CONVENTION_ONE_MINOR_OR_BOTH_MAJORS, true);
        return info;
    }
    // The minor is bid and known, the major is not, so one alternative is given for each major.
    if (call == TWO_CLUBS || call == TWO_DIAMONDS) {
        const int minor = BID_STRAIN(call);
        const M m = M(start).mLen(minor, 5).mHon(minor, 2).mShows({minor});
        SetAlternatives(info, {M(m).mLen(SPADES, 4).mHon(SPADES, 2).mShows({SPADES}),
                               M(m).mLen(HEARTS, 4).mHon(HEARTS, 2).mShows({HEARTS})});
        SetCodes(info, TYPE_MECKWELL_MINOR_AND_MAJOR,
                 minor == CLUBS ? CONVENTION_CLUBS_AND_A_MAJOR : CONVENTION_DIAMONDS_AND_A_MAJOR, true);
        return info;
    }
    if (call == TWO_HEARTS || call == TWO_SPADES) {
        const int major = BID_STRAIN(call), other = major == HEARTS ? SPADES : HEARTS;
        const M m = M(start).mShows({major}).mHon(major, 2);
        // A natural bid without convention codes: six cards, or exactly five if the suit has three
        // honours and three points. The other suits are limited more tightly in the five-card
        // case.
        SetAlternatives(info, {M(m).mLen(major, 6).mLenAtMost(CLUBS, 5).mLenAtMost(DIAMONDS, 5).mLenAtMost(other, 4),
                               M(m).mLen(major, 5, 5)
                                   .mHon(major, 3)
                                   .mPts(major, 3)
                                   .mLenAtMost(CLUBS, 4)
                                   .mLenAtMost(DIAMONDS, 4)
                                   .mLenAtMost(other, 3)});
        return info;
    }
    if (call == TWO_NOTRUMPS) {
        SetAlternatives(info, {M(start).mTP(13).mLen(CLUBS, 5).mLen(DIAMONDS, 5).mHon(CLUBS, 2).mHon(DIAMONDS, 2).mShows(
                                  {CLUBS, DIAMONDS})});
        SetCodes(info, TYPE_MECKWELL_MINORS, CONVENTION_BOTH_MINORS, true);
        return info;
    }
    // Must come before the code below, which reads the call as a bid in a real suit.
    if (!mIsBid(call) || BID_STRAIN(call) == NOTRUMP) {
        SetAlternatives(info, {start});
        return info;
    }
    const int level = BID_LEVEL(call), suit = BID_STRAIN(call);
    // Length and total points grow with the level: six cards and 10 TP at three, seven cards and
    // 13 TP at four. The two-level calls have returned by now.
    const M m = M(start).mShows({suit}).mLen(suit, level + 3).mTP(3 * level + 1).mHon(suit, 3).mPts(suit, 3);
    // A six-card suit at the three level must have five points in it; a seventh card replaces that
    // demand.
    if (level == 3)
        SetAlternatives(info, {M(m).mLen(suit, 6, 6).mPts(suit, 5), M(m).mLen(suit, 7)});
    else
        SetAlternatives(info, {m});
    return info;
}

CCallInfo COvercallInterpSituation::mMultiLandy(int const& call) const
{
    CCallInfo info;
    const bool vul = m_situation.m_weVulnerable;
    // Two strength steps, each one point higher when vulnerable: s1 for the two-level suit bids,
    // and s2, two points more, for 2NT and the three level.
    const M s1 = vul ? M().mTP(11).mHCP(9) : M().mTP(10).mHCP(8);
    const M s2 = vul ? M().mTP(13).mHCP(11) : M().mTP(12).mHCP(10);
    switch (call) {
    case DBL:
        // One point more than the least they can hold: against a notrump from 15 HCP the double
        // needs 16.
        SetAlternatives(info, {M().mHCP(mTheirLower1NT() + 1)});
        SetCodes(info, TYPE_TAKEOUT_DOUBLE, CONVENTION_FOR_PENALTY);
        break;
    case TWO_CLUBS: {
        const M majors = M(s1).mLen(HEARTS, 4).mLen(SPADES, 4).mShows({HEARTS, SPADES});
        SetAlternatives(info, {M(majors).mLen(HEARTS, 5), M(majors).mLen(SPADES, 5)});
        SetCodes(info, TYPE_BOTH_MAJORS, CONVENTION_BOTH_MAJORS, true);
        break;
    }
    case TWO_DIAMONDS:
        SetAlternatives(info, {M(s1).mLen(SPADES, 6).mShows({SPADES}), M(s1).mLen(HEARTS, 6).mShows({HEARTS})});
        SetCodes(info, TYPE_ROBINSON, CONVENTION_SINGLE_SUITED_MAJOR, true);
        break;
    case TWO_HEARTS:
    case TWO_SPADES: {
        const int major = BID_STRAIN(call);
        const M m = M(s1).mLen(major, 5).mShows({major});
        SetAlternatives(info, {M(m).mLen(CLUBS, 4).mShows({CLUBS}), M(m).mLen(DIAMONDS, 4).mShows({DIAMONDS})});
        // The type is shared with 2NT below; the convention code is what tells a heart, a spade
        // and a minor two-suiter apart.
        SetCodes(info, TYPE_CAPPELLETTI,
                 major == HEARTS ? CONVENTION_HEARTS_AND_A_MINOR : CONVENTION_SPADES_AND_A_MINOR, true);
        break;
    }
    case TWO_NOTRUMPS:
        SetAlternatives(info, {M(s2).mLen(CLUBS, 5).mLen(DIAMONDS, 5).mShows({CLUBS, DIAMONDS})});
        SetCodes(info, TYPE_CAPPELLETTI, CONVENTION_BOTH_MINORS, true);
        break;
    case THREE_CLUBS:
    case THREE_DIAMONDS:
    case THREE_HEARTS:
    case THREE_SPADES: {
        const int suit = BID_STRAIN(call);
        // A major needs one card more than a minor, seven against six.
        SetAlternatives(info, {M(s2).mLen(suit, IsMinorSuit(suit) ? 6 : 7).mShows({suit})});
        break;
    }
    default: SetAlternatives(info, {CMeaning()}); break;
    }
    return info;
}

CCallInfo COvercallInterpSituation::mDONT(int const& call) const
{
    CCallInfo info;
    const M base = M().mHCP(8).mTP(10);
    switch (call) {
    case DBL: SetAlternatives(info, {base}); break;
    // Clubs are certain and the second suit is any higher one, so there are three alternatives on
    // four cards in each suit.
    case TWO_CLUBS: {
        const M m = M(base).mLen(CLUBS, 4).mShows({CLUBS});
        SetAlternatives(info, {M(m).mLen(HEARTS, 4).mShows({HEARTS}), M(m).mLen(SPADES, 4).mShows({SPADES}),
                               M(m).mLen(DIAMONDS, 4).mShows({DIAMONDS})});
        break;
    }
    case TWO_DIAMONDS: {
        const M m = M(base).mLen(DIAMONDS, 4).mShows({DIAMONDS});
        // The alternatives cover exactly four diamonds with a five-card major, and five or more
        // diamonds with a four-card major.
        SetAlternatives(info, {M(m).mLen(DIAMONDS, 4, 4).mLen(SPADES, 5, 5).mShows({SPADES}),
                               M(m).mLen(DIAMONDS, 4, 4).mLen(HEARTS, 5, 5).mShows({HEARTS}),
                               M(m).mLen(DIAMONDS, 5).mLen(SPADES, 4).mShows({SPADES}),
                               M(m).mLen(DIAMONDS, 5).mLen(HEARTS, 4).mShows({HEARTS})});
        break;
    }
    case TWO_HEARTS: {
        const M m = M(base).mLen(HEARTS, 4).mLen(SPADES, 4).mShows({HEARTS, SPADES});
        SetAlternatives(info, {M(m).mLen(HEARTS, 5), M(m).mLen(SPADES, 5)});
        break;
    }
    case TWO_SPADES:
        // The natural calls return early, so the DONT codes at the end of the method do not
        // overwrite their type.
        SetAlternatives(info, {M().mHCP(8, 11).mTP(10, 14).mLen(SPADES, 5).mShows({SPADES})});
        info.m_type = TYPE_SIMPLE_OVERCALL;
        return info;
    case THREE_CLUBS:
    case THREE_DIAMONDS:
    case THREE_HEARTS:
    case THREE_SPADES: {
        const int suit = BID_STRAIN(call);
        SetAlternatives(info, {M().mHCP(6, 14).mTP(8, 17).mLen(suit, 6).mShows({suit})});
        info.m_type = TYPE_WEAK_JUMP_OVERCALL;
        return info;
    }
    default:
        // A higher bid shows its strain, with five cards if it is a suit. Anything that is not a
        // bid leaves with an unfilled info.
        if (mIsBid(call)) {
            const int strain = BID_STRAIN(call);
            M m = M().mShows({strain});
            if (strain != NOTRUMP) m.mLen(strain, 5);
            SetAlternatives(info, {m});
        }
        return info;
    }
    SetCodes(info, TYPE_DONT, CONVENTION_DONT, true);
    return info;
}

// Serves the defences that have no method of their own. The double comes first and is common to
// them, then each defence claims its range of calls, and what is left is read as natural. The
// range tests rely on calls being ordered by rank.
CCallInfo COvercallInterpSituation::mNotrumpGeneral(int const& call) const
{
    CCallInfo info;
    const eBiddingConventionCardValue defence = mCard(DEFENSE_TO_1NT);
    const int lower = mTheirLower1NT();
    const bool vul = m_situation.m_weVulnerable;
    if (call == DBL) {
        // For penalty: the values, or two points fewer with a six-card suit
        // of three honours to run.
        const int values = (lower + 16) / 2;
        std::vector<CMeaning> alternatives{M().mHCP(values)};
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            alternatives.push_back(M().mHCP(values - 2).mLen(suit, 6).mHon(suit, 3));
        SetAlternatives(info, alternatives);
        SetCodes(info, TYPE_TAKEOUT_DOUBLE, CONVENTION_FOR_PENALTY);
        return info;
    }
    if (defence == HELLO && call >= TWO_CLUBS && call <= THREE_CLUBS) {
        // Shared floor for the scheme; 2NT and 3C ask for more, 13 and 14 TP.
        const M m = M().mTP(12);
        SetCodes(info, TYPE_HELLO, CONVENTION_HELLO, true);
        switch (call) {
        case TWO_CLUBS: SetAlternatives(info, {m}); break;
        case TWO_DIAMONDS: SetAlternatives(info, {M(m).mLen(HEARTS, 5).mShows({HEARTS})}); break;
        case TWO_HEARTS: SetAlternatives(info, {M(m).mLen(HEARTS, 4).mLen(SPADES, 4)}); break;
        case TWO_SPADES:
            SetAlternatives(info, {M(m).mLen(SPADES, 5).mShows({SPADES})});
            // 2S is natural, so the Hello codes set above the switch are replaced.
            SetCodes(info, TYPE_SIMPLE_OVERCALL, 0);
            break;
        case TWO_NOTRUMPS: SetAlternatives(info, {M(m).mTP(13).mLen(CLUBS, 6).mShows({CLUBS})}); break;
        // Given the range test, the default can only be 3C, which shows both minors.
        default: SetAlternatives(info, {M(m).mTP(14).mLen(CLUBS, 5).mLen(DIAMONDS, 5)}); break;
        }
        return info;
    }
    if (defence == CAPPELLETTI && call >= TWO_CLUBS && call <= TWO_NOTRUMPS) {
        // Against a notrump that starts above 13 HCP the calls need 13 TP, otherwise 12.
        const M m = M().mTP(lower > 13 ? 13 : 12);
        SetCodes(info, TYPE_CAPPELLETTI, CONVENTION_CAPPELLETTI, true);
        switch (call) {
        case TWO_CLUBS: SetAlternatives(info, {m}); break;
        case TWO_DIAMONDS: {
            const M majors = M(m).mLen(HEARTS, 4).mLen(SPADES, 4).mShows({HEARTS, SPADES});
            SetAlternatives(info, {M(majors).mLen(SPADES, 5), M(majors).mLen(HEARTS, 5)});
            break;
        }
        case TWO_HEARTS:
        case TWO_SPADES: {
            const int major = BID_STRAIN(call);
            const M withMajor = M(m).mLen(major, 5).mShows({major});
            SetAlternatives(info, {M(withMajor).mLen(DIAMONDS, 4).mShows({DIAMONDS}),
                                   M(withMajor).mLen(CLUBS, 4).mShows({CLUBS})});
            break;
        }
        // The one call left in the range is 2NT, for the minors.
        default: SetAlternatives(info, {M(m).mLen(CLUBS, 5).mLen(DIAMONDS, 5)}); break;
        }
        return info;
    }
    if (defence == CAPPELLETTI && call >= THREE_CLUBS && call <= THREE_SPADES) {
        const int suit = BID_STRAIN(call);
        // A limited jump on a seven-card suit that must also take six tricks vulnerable or five
        // otherwise.
        SetAlternatives(info, {M().mShows({suit}).mLen(suit, 7).mTP(7, 12).mHCP(6).mPTX2(vul ? 12 : 10)});
        SetCodes(info, TYPE_WEAK_JUMP_OVERCALL, CONVENTION_WEAK_JUMP_OVERCALL);
        return info;
    }
    // From here on the call is a bid in a suit, so BID_STRAIN may index the suits. Doubles and the
    // conventional 2NT bids have been dealt with above.
    if (!mIsBid(call) || BID_STRAIN(call) == NOTRUMP) {
        SetAlternatives(info, {CMeaning()});
        return info;
    }
    if (defence == LANDY && call == TWO_CLUBS) {
        SetAlternatives(info, {M().mLen(HEARTS, 4).mLen(SPADES, 4).mShows({HEARTS, SPADES}).mTP(13)});
        SetCodes(info, TYPE_BOTH_MAJORS, CONVENTION_LANDY, true);
        return info;
    }
    const int level = BID_LEVEL(call), suit = BID_STRAIN(call);
    auto natural = [&]() {
        // A weaker notrump lowers the tricks required, by one half trick for a minimum of 15 and
        // two for 12. At the two level, vulnerable against 15, the sum is 4 - 1 + 10 = 13, six and
        // a half tricks; not vulnerable it is 11, five and a half.
        const int k = (17 - lower) / 2;
        return M().mShows({suit}).mLen(suit, 5).mPTX2(2 * level - k + (vul ? 10 : 8));
    };
    // Besides natural methods, this ends the calls that Landy, Hello and Cappelletti did not claim
    // above.
    if (defence != ASTRO) {
        SetAlternatives(info, {natural()});
        return info;
    }
    const int pt = mUnfavourable() ? 8 : 6;
    if (call == TWO_CLUBS || call == TWO_DIAMONDS) {
        // Under Astro the minor bid stands for a major: 2C shows hearts, 2D spades. The other suit
        // is not recorded.
        const int major = call == TWO_CLUBS ? HEARTS : SPADES;
        SetAlternatives(info, {M().mHCP(6).mTP(8).mPTX2(pt).mLen(major, 4).mShows({major})});
        SetCodes(info, TYPE_ASTRO, CONVENTION_ASTRO, true);
    } else if (call == TWO_HEARTS || call == TWO_SPADES) {
        // A natural major asks one playing trick more than the Astro minor bids, and the three
        // level below asks one more again along with a sixth card.
        SetAlternatives(info, {M().mHCP(6).mTP(8).mPTX2(pt + 2).mLen(suit, 5).mShows({suit})});
        info.m_type = TYPE_SIMPLE_OVERCALL;
    } else if (level == 3) {
        SetAlternatives(info, {M().mHCP(6).mTP(8).mPTX2(pt + 4).mLen(suit, 6).mShows({suit})});
        info.m_type = TYPE_WEAK_JUMP_OVERCALL;
    } else {
        SetAlternatives(info, {natural()});
    }
    return info;
}

// ---- Over higher openings --------------------------------------------------------------

CCallInfo COvercallInterpSituation::mOverHigher(int const& call) const
{
    const int opening = m_situation.m_openingBid;
    // Read from the opponents' card, because the defence depends on what their opening means and
    // not on our agreements.
    const eBiddingConventionCardValue twos = m_situation.m_theirCard[TWO_LEVEL_OPENINGS];
    // Tested first, since a Flannery 2D would otherwise be taken for a weak two or an ordinary
    // two-level opening.
    if (opening == TWO_DIAMONDS && m_situation.m_theirCard[ARTIFICIAL_TWO_LEVEL_OPENINGS] == FLANNERY_CONVENTION)
        return mFlannery(call);
    // With weak twos 2C is excluded, and with Benjamin 2D as well; those openings go on to
    // mOtherTwo.
    if ((twos == WEAK_TWOS && opening >= TWO_DIAMONDS && opening <= TWO_SPADES) ||
        (twos == BENJAMIN && (opening == TWO_HEARTS || opening == TWO_SPADES)))
        return mWeakTwo(call);
    // 3NT is handled with the two-level openings because mThreeLevel needs an opened suit.
    // Whatever passes the next test too is 4C or higher.
    if ((opening >= TWO_CLUBS && opening <= TWO_NOTRUMPS) || opening == THREE_NOTRUMPS) return mOtherTwo(call);
    if (opening >= THREE_CLUBS && opening <= THREE_SPADES) return mThreeLevel(call);
    return mHigh(call);
}

CCallInfo COvercallInterpSituation::mFlannery(int const& call) const
{
    CCallInfo info;
    const M start = M().mTP(13).mHCP(11);
    // These codes are the default for the switch; the natural cases and unlisted calls replace or
    // clear them.
    SetCodes(info, TYPE_FLANNERY_DEFENCE, CONVENTION_DEFENSE_TO_FLANNERY);
    switch (call) {
    case DBL: SetAlternatives(info, {M(start).mLen(DIAMONDS, 5).mShows({DIAMONDS})}); break;
    case TWO_HEARTS:
        // Four cards in each of three suits leave room for at most one heart.
        SetAlternatives(info, {M(start)
                                   .mLen(SPADES, 4)
                                   .mLen(CLUBS, 4)
                                   .mLen(DIAMONDS, 4)
                                   .mShows({SPADES, CLUBS, DIAMONDS})});
        info.m_forcing = true;
        break;
    case TWO_SPADES:
        SetAlternatives(info, {M(start).mLen(CLUBS, 4).mLen(DIAMONDS, 4).mShows({CLUBS, DIAMONDS})});
        info.m_forcing = true;
        break;
    case TWO_NOTRUMPS:
    case THREE_NOTRUMPS: {
        M m = NotrumpShape(NOTRUMP, false).mShows({NOTRUMP});
        // 2NT is limited to 16-19 and promises a heart stopper; 3NT starts at 20 and states no
        // stopper.
        if (call == TWO_NOTRUMPS)
            m.mHCP(16, 19).mTP(16, 19).mStop(HEARTS, STOPPER_FULL);
        else
            m.mHCP(20).mTP(20);
        SetAlternatives(info, {m});
        SetCodes(info, TYPE_NOTRUMP, 0);
        break;
    }
    case THREE_CLUBS:
        SetAlternatives(info, {M(start).mLen(CLUBS, 5).mShows({CLUBS})});
        info.m_convention = 0;
        break;
    case THREE_DIAMONDS:
        SetAlternatives(info, {M(start).mTP(5, 10).mHCP(3).mLen(DIAMONDS, 6).mShows({DIAMONDS})});
        break;
    default:
        SetAlternatives(info, {start});
        SetCodes(info, TYPE_NONE, 0);
        break;
    }
    return info;
}

CCallInfo COvercallInterpSituation::mLeapingMichaelsMinor(int const& call) const
{
    CCallInfo info;
    // The major is the one they did not open, so this needs a major opening, which mWeakTwo checks
    // before calling.
    const int minor = BID_STRAIN(call), major = m_openingStrain == HEARTS ? SPADES : HEARTS;
    const M base = M().mLen(minor, 5).mLen(major, 5, 5).mShows({minor, major}).mTP(17);
    // Each suit must be good in one of two ways, by five points or by three honours. Two ways for
    // two suits give four alternatives.
    SetAlternatives(info, {M(base).mPts(minor, 5).mPts(major, 5), M(base).mHon(minor, 3).mPts(major, 5),
                           M(base).mHon(minor, 3).mHon(major, 3), M(base).mPts(minor, 5).mHon(major, 3)});
    SetCodes(info, TYPE_LEAPING_MICHAELS, CONVENTION_LEAPING_MICHAELS, true);
    return info;
}

CCallInfo COvercallInterpSituation::mWeakTwo(int const& call) const
{
    CCallInfo info;
    CInterpSituation const& s = m_situation;
    const int opening = s.m_openingBid, o = m_openingStrain;
    const bool leaping = mIsOn(LEAPING_MICHAELS);
    // The jump to four of a minor is taken here, before the general code for higher jumps would
    // read it as a strong one-suiter.
    if (leaping && (opening == TWO_HEARTS || opening == TWO_SPADES) &&
        (call == FOUR_CLUBS || call == FOUR_DIAMONDS))
        return mLeapingMichaelsMinor(call);
    if (leaping && call == opening + 16) {
        // A strong hand with a long minor, short of a full stopper in their suit and with seven
        // and a half tricks. As this returns first, the strong cue-bid further down applies only
        // when Leaping Michaels is off.
        const M base = M().mPTX2(15).mTP(15).mStop(o, STOPPER_NONE, STOPPER_HALF);
        SetAlternatives(info, {M(base).mLen(CLUBS, 6).mLenAtMost(DIAMONDS, 5).mPts(CLUBS, 8),
                               M(base).mLen(DIAMONDS, 6).mLenAtMost(CLUBS, 5).mPts(DIAMONDS, 8)});
        SetCodes(info, TYPE_LEAPING_MICHAELS, CONVENTION_LEAPING_MICHAELS, true);
        return info;
    }
    if (call == DBL) {
        SetAlternatives(info, {M().mHCP(12).mTP(14)});
        SetCodes(info, TYPE_TAKEOUT_DOUBLE, CONVENTION_FOR_TAKEOUT);
        return info;
    }
    if (call == TWO_NOTRUMPS || call == THREE_NOTRUMPS) {
        // 2NT covers 16-19 HCP and requires a stopper; 3NT goes on from 20 to 22.
        M m = NotrumpShape(o, true).mShows({NOTRUMP});
        if (call == TWO_NOTRUMPS)
            m.mHCP(16, 19).mTP(16).mStop(o, STOPPER_FULL);
        else
            m.mHCP(20, 22);
        SetAlternatives(info, {m});
        info.m_type = TYPE_NOTRUMP;
        return info;
    }
    if (!mIsBid(call)) return info;
    const int suit = BID_STRAIN(call), level = BID_LEVEL(call);
    if (call == opening + 16) {
        // The strong cuebid: twenty TP or nine playing tricks, either.
        SetAlternatives(info, {M().mTP(20), M().mPTX2(18)});
        SetCodes(info, TYPE_OPPONENTS_SUIT, CONVENTION_GAME_FORCING_CUEBID);
        info.m_gameForcing = true;
        return info;
    }
    // Above the cue-bid lie the jumps, such as 3S over 2H. A notrump bid other than 4NT leaves
    // with an unfilled info.
    if (call > opening + 16) {
        if (call == FOUR_NOTRUMPS) {
            SetAlternatives(info, {M().mTP(31 - s.m_partnerTP.m_min)});
            SetCodes(info, TYPE_ACE_ASK, CONVENTION_BLACKWOOD);
        } else if (suit != NOTRUMP) {
            // Chosen, as over a one-level opening, on seven playing tricks.
            SetAlternatives(info, {M().mShows({suit}).mLen(suit, 6).mPTX2(14, 17).mTP(10)});
            SetCodes(info, TYPE_WEAK_JUMP_OVERCALL, CONVENTION_STRONG_JUMP_OVERCALL);
        }
        return info;
    }
    const int r = s.m_ourProfile.m_overcallingRiskiness;
    // Riskiness lowers the requirement: nothing at -2, two points at 2, one point otherwise.
    const int step = r == 2 ? -2 : r == -2 ? 0 : -1;
    // With the usual step of -1 the two level needs 11 HCP and 13 TP, and the three level 13 HCP
    // or 15 TP.
    const int hcp = (level == 2 ? 12 : 14) + step, tp = (level == 2 ? 14 : 16) + step;
    M m = M().mShows({suit}).mLen(suit, 5).mHCP(hcp).mTP(tp);
    // At the two level both floors apply at once, being parts of one meaning.
    if (level == 2)
        SetAlternatives(info, {m});
    else
        // At the three level the high cards or the total points will do.
        SetAlternatives(info, {M().mShows({suit}).mLen(suit, 5).mHCP(hcp), M().mShows({suit}).mLen(suit, 5).mTP(tp)});
    info.m_type = TYPE_SIMPLE_OVERCALL;
    return info;
}

CCallInfo COvercallInterpSituation::mOtherTwo(int const& call) const
{
    CCallInfo info;
    CInterpSituation const& s = m_situation;
    const int opening = s.m_openingBid, o = m_openingStrain;
    if (call == DBL) {
        if (opening == TWO_NOTRUMPS || opening == THREE_NOTRUMPS) {
            // The tricks asked are just enough to beat the contract: six against 2NT, where
            // declarer needs eight, and five against 3NT, where nine are needed.
            SetAlternatives(info, {M().mPTX2(opening == TWO_NOTRUMPS ? 12 : 10)});
            SetCodes(info, TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY);
        } else {
            // Four cards in each of the other suits leave at most one in theirs.
            M m = M().mHCP(15);
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (suit != o) m.mLen(suit, 4);
            SetAlternatives(info, {m});
            SetCodes(info, TYPE_TAKEOUT_DOUBLE, CONVENTION_FOR_TAKEOUT);
        }
        return info;
    }
    if (!mIsBid(call)) return info;
    const int suit = BID_STRAIN(call), level = BID_LEVEL(call);
    if (mIsOn(UNUSUAL_NT_CONVENTION) && suit == NOTRUMP) {
        int first = CLUBS, second = DIAMONDS;
        TwoLowestSuits(o, first, second);
        // At the two level this is five tricks, or six when vulnerable, and each further level
        // asks one more.
        SetAlternatives(info, {M().mShows({NOTRUMP}).mLen(first, 5).mLen(second, 5).mPTX2(
                                  2 * level + (s.m_weVulnerable ? 8 : 6))});
        SetCodes(info, TYPE_NONE, CONVENTION_UNUSUAL);
        return info;
    }
    // A six-card suit is also bid at the level of its playing tricks,
    // whatever the points: four (five vulnerable) below the level.
    const M tricks = M().mShows({suit}).mLen(suit, 6).mPTX2(2 * (level + (s.m_weVulnerable ? 5 : 4)));
    if (call == s.m_cheapestBid[suit] || suit == NOTRUMP) {
        M m = M().mTP(15);
        // Bidding the strain they opened does not count as showing it, and the playing-trick
        // alternative is left out for it below.
        if (suit != o) m.mShows({suit});
        if (suit != NOTRUMP) m.mLen(suit, 6);
        SetAlternatives(info, {m});
        if (suit != NOTRUMP && suit != o) info |= tricks;
        info.m_type = TYPE_SIMPLE_OVERCALL;
        return info;
    }
    // Below 3NT a weak jump is a seven-card suit on 5-11 TP, or the six-card hand with the tricks
    // for its level.
    if (mIsOn(WEAK_JUMP_OVERCALLS) && call < THREE_NOTRUMPS) {
        SetAlternatives(info, {M().mShows({suit}).mLen(suit, 7).mTP(5, 11), tricks});
        SetCodes(info, TYPE_WEAK_JUMP_OVERCALL, CONVENTION_WEAK_JUMP_OVERCALL);
        return info;
    }
    const M m = M().mShows({suit}).mLen(suit, 6).mTP(17);
    // Without that agreement a jump is strong: 17 TP with either three honours and six points in
    // the suit or a seventh card.
    SetAlternatives(info, {M(m).mHon(suit, 3).mPts(suit, 6), M(m).mLen(suit, 7), tricks});
    return info;
}

CCallInfo COvercallInterpSituation::mThreeLevel(int const& call) const
{
    CCallInfo info;
    CInterpSituation const& s = m_situation;
    const int opening = s.m_openingBid, o = m_openingStrain;
    if (call == THREE_NOTRUMPS) {
        SetAlternatives(info, {NotrumpShape(o, false).mShows({NOTRUMP}).mHCP(19)});
        info.m_type = TYPE_NOTRUMP;
        return info;
    }
    if (call == FOUR_NOTRUMPS) {
        SetAlternatives(info, {M().mTP(25)});
        SetCodes(info, TYPE_ACE_ASK, CONVENTION_BLACKWOOD);
        return info;
    }
    if (call == DBL) {
        // Above the take-out limit the double is for penalty and shows length and honours in their
        // suit; up to the limit it asks partner to choose.
        if (opening > mTakeoutLimit()) {
            SetAlternatives(info, {M().mHCP(14).mLen(o, 4).mHon(o, 2).mPts(o, 4)});
            SetCodes(info, TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY);
        } else {
            M m = M().mTP(15).mLenAtMost(o, 2);
            // Over a major the other major needs four cards, while minors need three. Over 3H that
            // means spades 4-5, clubs and diamonds 3-5.
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (suit != o) m.mLen(suit, IsMajorSuit(suit) && IsMajorSuit(o) ? 4 : 3, 5);
            // Short of fifteen TP with at most one card in their suit, from
            // the points any action over the preempt needs.
            M singleton = m;
            // A single recorded call means the preempt was the first call of the auction. Then 14
            // TP suffice with shortness; otherwise it stays at 15.
            singleton.mTP(s.m_numCalls == 1 ? 14 : 15).mLenAtMost(o, 1);
            SetAlternatives(info, {m, singleton});
            SetCodes(info, TYPE_TAKEOUT_DOUBLE, CONVENTION_FOR_TAKEOUT);
        }
        // Eighteen HCP double when nothing else suits them, any shape.
        info |= M().mHCP(18);
        return info;
    }
    if (!mIsBid(call)) return info;
    const int suit = BID_STRAIN(call), level = BID_LEVEL(call);
    if (suit == o && mIsOn(MICHAELS_CONVENTION)) {
        // Over a minor both majors are shown. Over a major just the other major is recorded, and
        // the second suit stays unstated.
        M m = M().mTP(13).mHCP(10);
        if (o == CLUBS || o == DIAMONDS) m.mLen(HEARTS, 5).mLen(SPADES, 5);
        if (o == HEARTS) m.mLen(SPADES, 5);
        if (o == SPADES) m.mLen(HEARTS, 5);
        SetAlternatives(info, {m});
        SetCodes(info, TYPE_MICHAELS, CONVENTION_MICHAELS);
        info.m_forcing = true;
        return info;
    }
    // Chosen on total points alone: thirteen with six cards (seven at the
    // four level), else fourteen straight over the preempt and fifteen later.
    const int tp = s.m_numCalls == 1 ? 14 : 15;
    const M m = M().mShows({suit});
    // 3NT and 4NT have returned above, so a three-level bid is always in a suit and the notrump
    // branch concerns the five level and up.
    if (level == 3)
        SetAlternatives(info, {M(m).mLen(suit, 5).mTP(tp), M(m).mLen(suit, 6).mTP(13)});
    else if (suit == NOTRUMP)
        SetAlternatives(info, {M(m).mTP(16).mHCP(12)});
    else
        SetAlternatives(info, {M(m).mLen(suit, 6).mTP(15), M(m).mLen(suit, 7).mTP(13)});
    info.m_type = TYPE_NEW_SUIT;
    return info;
}

CCallInfo COvercallInterpSituation::mHigh(int const& call) const
{
    CCallInfo info;
    CInterpSituation const& s = m_situation;
    const int opening = s.m_openingBid, o = m_openingStrain;
    if (call == DBL) {
        if (opening > mTakeoutLimit()) {
            SetCodes(info, TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY);
            // Over notrump there is no suit to hold, so points decide: 15 HCP up to 5NT and no
            // floor above it.
            if (o == NOTRUMP)
                SetAlternatives(info, {opening <= FIVE_NOTRUMPS ? M().mHCP(15) : M()});
            else
                // Four honours-and-length in their suit, or the quick tricks
                // beyond the level (A K Q and an ace over four of a suit).
                SetAlternatives(info, {M().mHCP(13).mLen(o, 4).mHon(o, 2),
                                       M().mHCP(QuickTricksLeastHCP(2 * (8 - BID_LEVEL(opening))))});
        } else {
            M m = M().mHCP(14);
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (suit != o) m.mLen(suit, 3);
            // The limit on their suit applies only if they opened one, as notrump has no length to
            // set.
            if (o != NOTRUMP) m.mLenAtMost(o, 2);
            SetAlternatives(info, {m});
            SetCodes(info, TYPE_TAKEOUT_DOUBLE, CONVENTION_FOR_TAKEOUT);
        }
        return info;
    }
    if (!mIsBid(call)) return info;
    const int suit = BID_STRAIN(call), level = BID_LEVEL(call);
    if (call == FOUR_NOTRUMPS) {
        SetAlternatives(info, {M().mTP(25)});
        SetCodes(info, TYPE_ACE_ASK, CONVENTION_BLACKWOOD);
        return info;
    }
    if (suit == NOTRUMP) {
        SetAlternatives(info, {M().mShows({NOTRUMP})});
        return info;
    }
    // At the four level the least is 14, seven tricks, or 16 when vulnerable. The range is half a
    // trick wide, so 14 stands for seven to seven and a half.
    const int least = 2 * level + (s.m_weVulnerable ? 8 : 6);
    SetAlternatives(info, {M().mShows({suit}).mLen(suit, 5).mPTX2(least, least + 1)});
    info.m_type = TYPE_SIMPLE_OVERCALL;
    return info;
}
