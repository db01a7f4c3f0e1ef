// The Leben explanations: every call of the two families of Lebensohl
// auctions, with the type codes (53 to 57) that keep the next decision in the
// chart.
#include <algorithm>

#include "engine/bidding/competitive/leben.h"
#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/constructive/slam.h"

namespace {

using M = sMeaningBuilder;

// Also applied to calls that are not bids. The callers tell suits from the rest with "<= SPADES",
// so notrump and NO_SUIT must stay above the four suits in the order of strains.
eSuit Strain(int call) { return CResponseInterpView::StrainOf(call); }
bool IsMajor(int strain) { return strain == HEARTS || strain == SPADES; }
bool IsMinor(int strain) { return strain == CLUBS || strain == DIAMONDS; }
// A bound relative to partner's points never goes below zero.
int Pts(int n) { return std::max(0, n); }

// The explanation under construction: the record, its one meaning, and
// whether the meaning is given at all ("no meaning" leaves the record without
// alternatives).
struct sExplanation {
    CCallInfo m_info;
    M m_meaning;
    // Starts true and is cleared by mNoMeaning; nothing sets it back, so the order in which a
    // chain calls it does not matter.
    bool m_withMeaning = true;

    explicit sExplanation(int call) { m_info.m_call = call; }
    sExplanation& mCodes(eType type, int convention = CCallInfo::kNaturalConvention, bool alert = false)
    {
        SetCodes(m_info, type, convention, alert);
        return *this;
    }
    sExplanation& mForcing(bool forcing = true)
    {
        // The flag is or-ed in, so mForcing(false) leaves an earlier forcing mark alone. Callers
        // can therefore pass a condition such as "call < THREE_NOTRUMPS" directly.
        m_info.m_forcing = m_info.m_forcing || forcing;
        return *this;
    }
    sExplanation& mNoMeaning()
    {
        m_withMeaning = false;
        return *this;
    }
    CCallInfo mDone()
    {
        // The meaning is attached here and not earlier, so bounds and codes can be added in any
        // order until this call. Whatever is added to m_meaning after mDone does not reach the
        // returned record.
        if (m_withMeaning) SetAlternatives(m_info, {m_meaning});
        return m_info;
    }
};

// High-card points of a notrump bid by its level, partner's shown minimum p
// taken off.
void NotrumpTable(M& m, int call, int p)
{
    // Five notrump is stronger than six: small slam needs 33-34 joint points, while 35-36 goes
    // through five. With p = 15 the ranges are 10-15 for 3NT, 16-17 for 4NT, 18-19 for 6NT, 20-21
    // for 5NT and 22 up for 7NT. Lower levels add no bound.
    switch (BID_LEVEL(call)) {
    case 3: m.mHCP(Pts(25 - p), Pts(30 - p)); break;
    case 4: m.mHCP(Pts(31 - p), Pts(32 - p)); break;
    case 5: m.mHCP(Pts(35 - p), Pts(36 - p)); break;
    case 6: m.mHCP(Pts(33 - p), Pts(34 - p)); break;
    case 7: m.mHCP(Pts(37 - p)); break;
    default: break;
    }
}

// Shows the strain of a bid (nothing for other calls).
void ShowStrain(M& m, int call)
{
    if (mIsBid(call)) m.mShows({Strain(call)});
}

}  // namespace

CCallInfo CLebenInterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    const int n = s.m_numCalls;
    // An even distance back is a call of the bidder's own side, so the place of the 1NT opening
    // tells which turn this is. Each count check comes before the look-back it guards. The members
    // read by the handlers must already be filled by mInterpIntro, because this method only reads
    // them.
    if (n >= 2 && s.m_callBack2 == ONE_NOTRUMP) return mResponderFirstCall(call);
    if (n >= 4 && s.m_callBack4 == ONE_NOTRUMP) return mOpenerRebid(call);
    if (n >= 6 && s.m_callBack6 == ONE_NOTRUMP) return mResponderRebid(call);
    if (n >= 8 && s.m_callBack8 == ONE_NOTRUMP) return mOpenerSecondRebid(call);
    // The double tests come after all the notrump tests. When responder has doubled the
    // interference, partner's last call is also DBL, but 1NT stands four calls back, so the call
    // goes to mOpenerRebid and not here.
    if (n >= 2 && s.m_callBack2 == DBL) return mAdvance(call);
    if (n >= 4 && s.m_callBack4 == DBL) return mDoublerRebid(call);
    if (n >= 6 && s.m_callBack6 == DBL) return mAdvancerRebid(call, marks);
    return sExplanation(call).mNoMeaning().mDone();
}

// ---- The notrump family ----------------------------------------------------------------

namespace {

// Responder's forcing three-level suit bid: five cards where the interferer
// showed fewer than four there, else six; game values.
void ForcingThreeLevel(sExplanation& e, CLebenInterpSituation const& v, int call, int p)
{
    const eSuit suit = Strain(call);
    // A suit in which the interferer has shown four cards needs one card more to be worth playing
    // in. Minors are measured in high-card points and majors in total points: with p = 15 that is
    // 10 HCP or 11 TP. The caller still has to add the type code.
    e.m_meaning.mShows({suit}).mLen(suit, v.mInterfererMin(suit) < 4 ? 5 : 6);
    if (IsMinor(suit))
        e.m_meaning.mHCP(Pts(25 - p));
    else
        e.m_meaning.mTP(Pts(26 - p));
    e.mForcing();
}

}  // namespace

CCallInfo CLebenInterpSituation::mResponderFirstCall(int const& call) const
{
    CInterpSituation const& s = m_situation;
    sExplanation e(call);
    M& m = e.m_meaning;
    const int p = s.m_partnerHCP.m_min;
    const int interference = m_interference;
    const bool bid = mIsBid(call);
    const eSuit strain = Strain(call);
    // The bid names the suit below the real one: 4D shows hearts, 4H shows spades. This test has
    // to come first, or 4H would be read as natural hearts further down; with the card off, that
    // natural reading applies. With p = 15 it promises six cards and 9 total points.
    if ((call == FOUR_DIAMONDS || call == FOUR_HEARTS) && s.m_ourCard[TEXAS_TRANSFERS] == IS_ON &&
        interference <= THREE_NOTRUMPS) {
        const int next = strain + 1;
        m.mLen(next, 6).mShows({next}).mTP(Pts(24 - p));
        e.mCodes(TYPE_TEXAS_TRANSFER, CONVENTION_TEXAS_TRANSFER).mForcing();
        e.m_info.m_announcement = 2;
        return e.mDone();
    }
    // Taken before the split by interference, so the notrump branches below deal with 3NT and 2NT.
    if (bid && strain == NOTRUMP && call >= FOUR_NOTRUMPS) {
        NotrumpTable(m, call, p);
        return e.mCodes(TYPE_NOTRUMP).mDone();
    }
    const eSuit cheap = mCyclicShown(0);
    // The cue bids are read only over a bid with a shown suit at or above the
    // strain of the lowest bid.
    const int lowest = s.m_lowestBid;
    const eSuit lowestStrain = Strain(lowest);
    bool cues = mIsBid(m_rhoCall) && lowestStrain != NO_SUIT;
    if (cues) {
        bool above = false;
        // Say 2C showed both majors: the lowest bid is 2D, and hearts lie above it, so cue bids
        // are read. After a natural 2D the lowest bid is 2H and neither major is shown, so both
        // cue flags stay false and 3D is handled by the one-suited branch.
        for (int suit = lowestStrain; suit <= SPADES; ++suit) above = above || m_interfererSuits[suit];
        cues = above;
    }
    const bool cheapCue = cues && cheap != NO_SUIT && call == s.m_cheapestBid[cheap];
    bool higherCue = false;
    if (cues && bid && strain <= SPADES && m_interfererSuits[strain] && call == s.m_cheapestBid[strain]) {
        // Walks the suits from the lowest bid's strain and stops at the bid one, so the flag is
        // set when a shown suit was passed on the way. With both majors shown over 2C, 2H is the
        // cheap cue and 2S the higher one. The two flags are never set together.
        for (int i = 0; i < 4; ++i) {
            const int suit = mCyclicSuit(i);
            if (suit == strain) break;
            higherCue = higherCue || m_interfererSuits[suit];
        }
    }
    // Takeout shape for the two-suited cue bids: four cards in each suit the interferer has not
    // shown.
    auto unmarkedFour = [&]() {
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (!m_interfererSuits[suit]) m.mLen(suit, 4);
    };
    const eSuit theirs = m_interfererSuit;

    if (interference <= TWO_SPADES) {
        if (m_interfererOneSuited) {
            // A direct 3NT denies a full stopper in their suit. A hand that has one goes through
            // the 2NT relay first and bids notrump at its next turn, where mResponderRebid reads a
            // full stopper. The two readings must stay opposite.
            if (call == THREE_NOTRUMPS) {
                m.mStop(theirs, STOPPER_NONE, STOPPER_HALF).mHCP(Pts(25 - p));
                return e.mCodes(TYPE_LEBENSOHL, CONVENTION_STOPPER_DENYING, true).mDone();
            }
            // The direct cue denies a full stopper, and the same cue after the relay promises one.
            // Over a major it shows four cards in the other major; over a minor it shows four in
            // both, with no single suit named. Over clubs nothing is said about a stopper.
            if (bid && call == BID(3, theirs)) {
                for (int major : {HEARTS, SPADES})
                    if (major != theirs) m.mLen(major, 4);
                if (IsMajor(theirs)) m.mShows({theirs == HEARTS ? SPADES : HEARTS});
                m.mHCP(Pts(25 - p));
                if (theirs != CLUBS) m.mStop(theirs, STOPPER_NONE, STOPPER_HALF);
                return e.mCodes(TYPE_LEBENSOHL, CONVENTION_SHOWING_MAJOR_BUT_DENYING_STOPPER, true).mDone();
            }
            // Penalty double with length behind it: with p = 15 it shows 4-9 points and three of
            // their cards. When the interferer is not one-suited, the double below is a plain
            // strength bid of 8-9.
            if (call == DBL) {
                m.mLen(theirs, 3).mHCP(Pts(19 - p), Pts(24 - p));
                return e.mCodes(TYPE_LEBENSOHL, CONVENTION_FOR_PENALTY).mDone();
            }
        } else if (call == DBL) {
            m.mHCP(Pts(23 - p), Pts(24 - p));
            return e.mCodes(TYPE_LEBENSOHL, CONVENTION_SHOWING_MEDIUM_STRENGTH).mDone();
        }
        // Both cue tests must come before the three-level suit test. If 2D showed spades and
        // clubs, 2S is the cheap cue and 3C the higher one; without this order 3C would be read as
        // a real club suit. The cheap cue is invitational (7 TP up, at most 9 HCP with p = 15),
        // the higher one has game values.
        if (m_interfererTwoSuited && cheapCue) {
            unmarkedFour();
            m.mTP(Pts(22 - p)).mHCP(0, Pts(24 - p));
            return e.mCodes(TYPE_LEBENSOHL, CONVENTION_FOR_TAKEOUT, true).mDone();
        }
        if (m_interfererTwoSuited && higherCue) {
            unmarkedFour();
            m.mHCP(Pts(25 - p), Pts(30 - p));
            return e.mCodes(TYPE_LEBENSOHL, CONVENTION_FOR_TAKEOUT, true).mDone();
        }
        if (call >= THREE_CLUBS && call <= THREE_SPADES) {
            ForcingThreeLevel(e, *this, call, p);
            return e.mCodes(TYPE_LEBENSOHL).mDone();
        }
        if (call == FOUR_HEARTS || call == FOUR_SPADES) {
            // A fixed range, not reduced by partner's points as the others are. When Texas is on,
            // 4H never gets here and just 4S does.
            m.mShows({strain}).mLen(strain, 5).mTP(12, 17);
            return e.mCodes(TYPE_NEW_SUIT).mDone();
        }
        // The relay sets a floor of 21 joint points and names no suit or upper limit; the hand is
        // described by responder's next call.
        if (call == TWO_NOTRUMPS) {
            m.mTP(Pts(21 - p));
            return e.mCodes(TYPE_LEBENSOHL, CONVENTION_LEBENSOHL, true).mDone();
        }
        if (call == PASS) {
            m.mHCP(0, Pts(22 - p));
            return e.mDone();
        }
        if (call == THREE_NOTRUMPS && !m_interfererOneSuited) {
            m.mHCP(Pts(25 - p), Pts(30 - p));
            return e.mCodes(TYPE_NOTRUMP).mDone();
        }
        const bool inMarked = bid && strain <= SPADES && m_interfererSuits[strain];
        // Keeps a bid in a shown suit, and the high bids left over, away from the natural
        // two-level reading below. Such a bid gets a takeout meaning if it is the cheapest cue,
        // otherwise a record whose meaning sets no bounds.
        if (bid && (call > TWO_NOTRUMPS || inMarked)) {
            if ((m_interfererFourCardSuit || m_interfererOneSuited) && cheapCue) {
                for (int suit = CLUBS; suit <= SPADES; ++suit)
                    if (!m_interfererSuits[suit]) m.mLen(suit, IsMajor(suit) ? 4 : 3);
                m.mTP(Pts(22 - p)).mHCP(0, Pts(24 - p));
                return e.mCodes(TYPE_LEBENSOHL, CONVENTION_FOR_TAKEOUT).mDone();
            }
            return e.mDone();
        }
        if (bid && BID_LEVEL(call) == 2 && strain <= SPADES) {
            // A narrow range: with p = 15 it shows 6-7 total points. Stronger hands with the suit
            // start with 2NT or bid it at the three level.
            m.mShows({strain}).mLen(strain, 5).mTP(Pts(21 - p), Pts(22 - p));
            return e.mCodes(TYPE_NEW_SUIT).mDone();
        }
        return e.mDone();
    }

    if (interference == TWO_NOTRUMPS) {
        const bool minors = m_interfererTwoSuited && m_interfererSuits[CLUBS] && m_interfererSuits[DIAMONDS] &&
                            !m_interfererSuits[HEARTS] && !m_interfererSuits[SPADES];
        // When 2NT showed the minors, 3C and 3D are takeout for the majors, so this has to come
        // before the natural three-level reading. With p = 15, 3C needs 7 total points and may
        // hold up to 15 HCP, while 3D shows 10-15 HCP.
        if (minors && (cheapCue || higherCue)) {
            m.mLen(HEARTS, 4).mLen(SPADES, 4);
            if (cheapCue)
                m.mTP(Pts(22 - p)).mHCP(0, Pts(30 - p));
            else
                m.mHCP(Pts(25 - p), Pts(30 - p));
            return e.mCodes(TYPE_LEBENSOHL, CONVENTION_FOR_TAKEOUT, true).mDone();
        }
        if (call >= THREE_CLUBS && call <= THREE_SPADES) {
            ForcingThreeLevel(e, *this, call, p);
            return e.mCodes(TYPE_LEBENSOHL).mDone();
        }
        if (call == THREE_NOTRUMPS) {
            m.mHCP(Pts(25 - p), Pts(30 - p));
            return e.mCodes(TYPE_NOTRUMP).mDone();
        }
        if (call == DBL) {
            m.mHCP(Pts(23 - p), Pts(24 - p));
            return e.mCodes(TYPE_LEBENSOHL, CONVENTION_SHOWING_MEDIUM_STRENGTH).mDone();
        }
        if (call == PASS) m.mHCP(0, Pts(22 - p));
        return e.mDone();
    }

    if (interference >= THREE_CLUBS && interference <= THREE_SPADES) {
        const bool natural = mNaturalInterference();
        if (call >= THREE_CLUBS && call <= THREE_SPADES) {
            ForcingThreeLevel(e, *this, call, p);
            return e.mCodes(TYPE_NEW_SUIT).mDone();
        }
        if (call == FOUR_HEARTS || call == FOUR_SPADES) {
            m.mShows({strain}).mLen(strain, 6).mTP(Pts(24 - p));
            return e.mCodes(TYPE_NEW_SUIT).mDone();
        }
        if (call == THREE_NOTRUMPS) {
            m.mHCP(Pts(25 - p), Pts(30 - p));
            // With no 2NT relay left at this level, 3NT cannot be split into two readings, so over
            // a natural bid it promises a full stopper, unlike 3NT over a two-level bid.
            if (natural) m.mStop(Strain(interference), STOPPER_FULL);
            return e.mCodes(TYPE_NOTRUMP).mDone();
        }
        if (call == DBL) {
            // Over a natural bid the double is takeout and forcing. Over an artificial one there
            // is no known suit to take out, so it shows game strength instead: 10-15 HCP with p =
            // 15.
            if (natural) {
                m.mTP(Pts(24 - p)).mHCP(0, Pts(30 - p));
                return e.mCodes(TYPE_TAKEOUT_DOUBLE, CONVENTION_FOR_TAKEOUT).mForcing().mDone();
            }
            m.mHCP(Pts(25 - p), Pts(30 - p));
            return e.mCodes(TYPE_LEBENSOHL).mDone();
        }
        if (call == PASS) m.mHCP(0, Pts(24 - p));
        return e.mDone();
    }
    return e.mDone();
}

CCallInfo CLebenInterpSituation::mOpenerRebid(int const& call) const
{
    CInterpSituation const& s = m_situation;
    sExplanation e(call);
    M& m = e.m_meaning;
    const int partner = s.m_callBack2;
    const int p = s.m_partnerHCP.m_min, pt = s.m_partnerTP.m_min;
    const eSuit strain = Strain(call);
    if (call == DBL) return e.mCodes(TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY).mNoMeaning().mDone();
    // After the relay the opener's bid carries no meaning: 3C is just the requested reply and must
    // not be taken for a club suit.
    if (partner == TWO_NOTRUMPS) {
        if (call == THREE_CLUBS)
            e.mCodes(TYPE_LEBENSOHL_RELAY_COMPLETION, CONVENTION_LEBENSOHL_PUPPET_RESPONSE, true).mForcing();
        return e.mNoMeaning().mDone();
    }
    if (!mIsBid(call)) return e.mNoMeaning().mDone();
    ShowStrain(m, call);
    if (partner == THREE_NOTRUMPS) {
        // Taking out partner's 3NT needs three cards, not a long suit. Over a one-suited two-level
        // bid that 3NT denied a full stopper.
        if (call >= FOUR_CLUBS && call <= FOUR_SPADES) {
            m.mLen(strain, 3);
            e.mCodes(TYPE_PREFERENCE);
        }
        return e.mDone();
    }
    if (mIsBid(m_interference) && m_interference > TWO_NOTRUMPS) return e.mDone();
    const bool partnerSuitThree = partner >= THREE_CLUBS && partner <= THREE_SPADES;
    // Partner's three-level bid in their suit is a cue. This must come before the raise test
    // below, which would read the opener's bid as support for a suit partner does not hold. A
    // cheapest major bid is forcing below 3NT, so 3S forces and 4H does not.
    if (m_interfererOneSuited && partner == BID(3, m_interfererSuit)) {
        const bool cheapest = call == s.m_cheapestBid[strain];
        if (cheapest && IsMinor(strain)) {
            m.mLen(strain, 3);
            return e.mCodes(TYPE_PREFERENCE).mDone();
        }
        if (cheapest && IsMajor(strain)) {
            m.mLen(strain, 4);
            return e.mCodes(TYPE_NEW_SUIT).mForcing(call < THREE_NOTRUMPS).mDone();
        }
        return e.mCodes(strain == NOTRUMP ? TYPE_NOTRUMP : TYPE_NONE).mDone();
    }
    if (m_interfererOneSuited && !partnerSuitThree) return e.mDone();
    if (partnerSuitThree) {
        const eSuit d = Strain(partner);
        if (strain == d && call == s.m_cheapestBid[d]) {
            m.mLen(d, 3);
            if (IsMinor(d)) {
                // A minor raise looks for 28 joint total points, so partner's 10 leaves 18 for the
                // opener. A major raise promises the three cards alone.
                m.mTP(Pts(28 - pt));
                e.mForcing(call < FOUR_HEARTS);
            }
            return e.mCodes(TYPE_RAISE).mDone();
        }
        if (call == THREE_NOTRUMPS) {
            m.mLenAtMost(d, 2);
            return e.mCodes(TYPE_NOTRUMP).mDone();
        }
        return e.mDone();
    }
    if (partner == DBL) {
        if (call == THREE_NOTRUMPS) {
            // Partner's double already counts in p: if it showed 8, the opener's 3NT shows at
            // least 16 HCP.
            m.mHCP(Pts(24 - p));
            return e.mCodes(TYPE_NOTRUMP).mDone();
        }
        // Starts a fresh record on purpose: ShowStrain has already marked the strain in e, and
        // other bids over the double are to show none.
        return sExplanation(call).mDone();
    }
    return e.mDone();
}

CCallInfo CLebenInterpSituation::mResponderRebid(int const& call) const
{
    CInterpSituation const& s = m_situation;
    sExplanation e(call);
    M& m = e.m_meaning;
    const int p = s.m_partnerHCP.m_min;
    const eSuit strain = Strain(call);
    if (mIsBid(m_rhoCall)) {
        if (call == DBL) return e.mCodes(TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY).mDone();
        if (strain == NOTRUMP && call >= THREE_NOTRUMPS) {
            NotrumpTable(m, call, p);
            return e.mCodes(TYPE_NOTRUMP).mDone();
        }
        ShowStrain(m, call);
        return e.mDone();
    }
    // The opener's 3C was a forced reply, so passing it is a positive message: five clubs and,
    // with p = 15, at least 6 total points.
    if (call == PASS) {
        m.mShows({CLUBS}).mLen(CLUBS, 5).mTP(Pts(21 - p));
        return e.mCodes(TYPE_NEW_SUIT, CONVENTION_CLUB_SUIT_SHOWING).mDone();
    }
    if (!mIsBid(call)) return e.mNoMeaning().mDone();
    const eSuit theirs = m_interfererSuit;
    // The relay followed by the cue is the counterpart of the direct cue: same majors and
    // strength, but with a full stopper in their suit.
    if (mNaturalInterference() && strain == theirs) {
        for (int major : {HEARTS, SPADES})
            if (major != theirs) m.mLen(major, 4);
        if (IsMajor(theirs)) m.mShows({theirs == HEARTS ? SPADES : HEARTS});
        m.mHCP(Pts(25 - p));
        if (theirs != CLUBS) m.mStop(theirs, STOPPER_FULL);
        return e.mCodes(TYPE_LEBENSOHL_STOPPER_CUEBID, CONVENTION_SHOWING_STOPPER_AND_MAJOR, true).mDone();
    }
    if (strain == NOTRUMP && call >= THREE_NOTRUMPS) {
        // Asks for a stopper in each suit the opponents have shown, which can be more than the
        // interferer's own.
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_opponentSuits[suit]) m.mStop(suit, STOPPER_FULL);
        NotrumpTable(m, call, p);
        return e.mCodes(TYPE_NOTRUMP, CONVENTION_STOPPER_SHOWING, true).mDone();
    }
    ShowStrain(m, call);
    if (call >= THREE_CLUBS && call <= THREE_SPADES) {
        const eSuit interferenceStrain = Strain(m_interference);
        // A suit above the interference could have been bid at the two level with 21-22 joint
        // points, so taking the relay first shows 23. Over 2H with p = 15, 3S shows 8 total points
        // and 3D shows 6. Interference without a strain counts as below every suit.
        const bool above = interferenceStrain == NO_SUIT || strain > interferenceStrain;
        m.mLen(strain, 5).mTP(Pts((above ? 23 : 21) - p));
        return e.mCodes(TYPE_NEW_SUIT).mDone();
    }
    return e.mDone();
}

CCallInfo CLebenInterpSituation::mOpenerSecondRebid(int const& call) const
{
    CInterpSituation const& s = m_situation;
    sExplanation e(call);
    M& m = e.m_meaning;
    // This turn is explained when partner has just cue-bid their single suit at the three level;
    // after anything else even a double stays without a code.
    if (!m_interfererOneSuited || s.m_callBack2 != BID(3, m_interfererSuit)) return e.mDone();
    if (call == DBL) return e.mCodes(TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY).mDone();
    if (!mIsBid(call)) return e.mNoMeaning().mDone();
    const eSuit strain = Strain(call);
    ShowStrain(m, call);
    if (IsMajor(strain) && call == s.m_cheapestBid[strain]) {
        m.mLen(strain, 4);
        return e.mCodes(TYPE_NEW_SUIT).mForcing(call < THREE_NOTRUMPS).mDone();
    }
    return e.mCodes(strain == NOTRUMP ? TYPE_NOTRUMP : TYPE_NONE).mDone();
}

// ---- The weak-two family --------------------------------------------------------------------

CCallInfo CLebenInterpSituation::mAdvance(int const& call) const
{
    CInterpSituation const& s = m_situation;
    sExplanation e(call);
    M& m = e.m_meaning;
    const int weak = s.m_callBack3;
    const eSuit w = Strain(weak);
    const eSuit strain = Strain(call);
    const int cue = mIsBid(weak) ? weak + 16 : INVALID_BID;
    // Passing the double converts it: length and strength in their suit.
    if (call == PASS) {
        if (w <= SPADES) m.mLen(w, 5);
        return e.mDone();
    }
    if (!mIsBid(call)) return e.mDone();
    if (call <= TWO_SPADES && strain <= SPADES) {
        m.mShows({strain}).mLen(strain, 4).mTP(0, 5);
        return e.mCodes(TYPE_NEW_SUIT).mDone();
    }
    if (call == TWO_NOTRUMPS) return e.mCodes(TYPE_LEBENSOHL_ADVANCE, CONVENTION_LEBENSOHL, true).mDone();
    // The cue lies among the three-level bids, so it is tested before them. Over a weak major it
    // promises four cards in the other major; over a weak minor it names no suit. Hands of 16 and
    // more take the relay first and cue later.
    if (call == cue) {
        m.mTP(12, 15);
        if (weak < TWO_HEARTS) {
            e.mCodes(TYPE_OPPONENTS_SUIT, CONVENTION_LEBENSOHL);
        } else {
            const int major = call == THREE_HEARTS ? SPADES : HEARTS;
            m.mShows({major}).mLen(major, 4);
            e.mCodes(TYPE_OPPONENTS_SUIT);
        }
        return e.mForcing().mDone();
    }
    if (call >= THREE_CLUBS && call <= THREE_SPADES) {
        // Over 2H, 3S passes the cue and shows 10-11 points, since 2S was there for weak hands and
        // the relay for those between. 3C lies below the cue and shows 8-13; weaker hands with
        // clubs start with 2NT.
        m.mShows({strain}).mLen(strain, 4).mTP(call > cue ? 10 : 8, IsMinor(strain) ? 13 : 11);
        return e.mCodes(TYPE_NEW_SUIT).mDone();
    }
    if (call == FOUR_CLUBS || call == FOUR_DIAMONDS) {
        m.mShows({strain}).mLen(strain, 4).mTP(12, 15);
        return e.mCodes(TYPE_NEW_SUIT).mDone();
    }
    return e.mDone();
}

CCallInfo CLebenInterpSituation::mDoublerRebid(int const& call) const
{
    CInterpSituation const& s = m_situation;
    sExplanation e(call);
    M& m = e.m_meaning;
    const int partner = s.m_callBack2, weak = s.m_callBack5;
    const eSuit strain = Strain(call);
    if (call == DBL) return e.mCodes(TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY).mDone();
    if (partner == TWO_NOTRUMPS) {
        if (call == THREE_CLUBS)
            return e.mCodes(TYPE_LEBENSOHL_DOUBLER_REBID, CONVENTION_LEBENSOHL_PUPPET_RESPONSE, true).mForcing().mDone();
        if (call == THREE_NOTRUMPS) {
            m.mShows({NOTRUMP});
            return e.mCodes(TYPE_NOTRUMP).mDone();
        }
        if (call >= THREE_DIAMONDS && call <= FOUR_DIAMONDS && strain <= SPADES) {
            // Refusing the 3C reply needs six cards and a strong hand: 24 total points with a
            // minor, 22 with a major, and 20 when the weak two was 2S, as in 3H over it.
            m.mShows({strain}).mLen(strain, 6).mTP(IsMinor(strain) ? 24 : weak == TWO_SPADES ? 20 : 22);
            return e.mCodes(TYPE_LEBENSOHL_DOUBLER_REBID, CONVENTION_BYPASSING_PUPPET_RESPONSE).mDone();
        }
        return e.mDone();
    }
    if (!mIsBid(weak) || partner != weak + 16) return e.mDone();
    const bool rhoDoubled = s.m_callBack1 == DBL;
    switch (call) {
    case FOUR_DIAMONDS:
        m.mLen(HEARTS, 4).mLen(SPADES, 4).mTP(18);
        return e.mCodes(TYPE_LEBENSOHL_DOUBLER_REBID, CONVENTION_CUEBID_SHOWING_BOTH_MAJORS).mForcing().mDone();
    case PASS:
        // A pass carries a meaning here if the right-hand opponent doubled the cue. It then shows
        // both majors with up to 17 points, and 4D shows the same shape from 18.
        if (!rhoDoubled) break;
        m.mLen(HEARTS, 4).mLen(SPADES, 4).mTP(0, 17);
        return e.mCodes(TYPE_LEBENSOHL_DOUBLER_REBID, CONVENTION_CUEBID_SHOWING_BOTH_MAJORS).mForcing().mDone();
    case THREE_HEARTS:
        m.mShows({HEARTS}).mLen(HEARTS, 4);
        // After the double, a hand with both majors would have passed, so 3H denies four spades.
        // Without the double that pass was not available and spades stay open.
        if (rhoDoubled) m.mLenAtMost(SPADES, 3);
        return e.mCodes(TYPE_LEBENSOHL_DOUBLER_REBID).mForcing().mDone();
    case THREE_SPADES: {
        m.mShows({SPADES}).mLen(SPADES, 4);
        const int hearts = s.m_cheapestBid[HEARTS];
        // Spades deny four hearts when 3H could still have been bid. If the opponents took 3H
        // away, nothing is said about hearts. The 3NT case below applies the same rule to each
        // major.
        if (hearts != 0 && hearts <= THREE_HEARTS) m.mLenAtMost(HEARTS, 3);
        return e.mCodes(TYPE_LEBENSOHL_DOUBLER_REBID).mForcing().mDone();
    }
    case THREE_NOTRUMPS: {
        m.mShows({NOTRUMP});
        const int hearts = s.m_cheapestBid[HEARTS], spades = s.m_cheapestBid[SPADES];
        if (hearts != 0 && hearts <= THREE_HEARTS) m.mLenAtMost(HEARTS, 3);
        if (spades != 0 && spades <= THREE_SPADES) m.mLenAtMost(SPADES, 3);
        return e.mCodes(TYPE_NOTRUMP).mDone();
    }
    case FOUR_CLUBS:
        m.mShows({CLUBS}).mLen(CLUBS, 4).mLenAtMost(HEARTS, 3).mLenAtMost(SPADES, 3);
        return e.mCodes(TYPE_LEBENSOHL_DOUBLER_REBID).mDone();
    case FOUR_HEARTS: {
        m.mLen(HEARTS, 4).mLen(SPADES, 4);
        const int diamonds = s.m_cheapestBid[DIAMONDS];
        // The upper limit holds while a diamond bid was available below 4H, since 4D would have
        // shown 18 or more. With that bid gone, 4H has to cover the strong hands too.
        if (diamonds != 0 && diamonds < FOUR_HEARTS) m.mTP(0, 17);
        return e.mCodes(TYPE_LEBENSOHL_DOUBLER_REBID, CONVENTION_SHOWING_BOTH_MAJORS).mForcing().mDone();
    }
    default: break;
    }
    return e.mDone();
}

CCallInfo CLebenInterpSituation::mAdvancerRebid(int const& call, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    sExplanation e(call);
    M& m = e.m_meaning;
    const int own = s.m_callBack4, partner = s.m_callBack2, weak = s.m_callBack7;
    const eSuit w = Strain(weak) <= SPADES ? Strain(weak) : NO_SUIT;
    const eSuit strain = Strain(call);
    // Zero means that no bid is left in their suit, hence the checks for zero before each
    // comparison with a call.
    const int cheapestW = w == NO_SUIT ? 0 : s.m_cheapestBid[w];
    const int pt = s.m_partnerTP.m_min;
    if (call == PASS || call == REDOUBLE) return e.mDone();
    if (call == DBL) return e.mCodes(TYPE_PENALTY_DOUBLE, CONVENTION_FOR_PENALTY).mDone();
    if (own == TWO_NOTRUMPS && partner == THREE_CLUBS) {
        const bool cueBid = cheapestW != 0 && call == cheapestW;
        if (mIsBid(s.m_callBack1)) {
            // Once the opponents have bid over the 3C reply, the advancer need not speak with a
            // weak hand, so a further bid shows 16 points.
            m.mTP(16);
            if (call == THREE_NOTRUMPS) {
                m.mShows({NOTRUMP});
                return e.mCodes(TYPE_NOTRUMP).mDone();
            }
            if (cueBid && call <= THREE_NOTRUMPS) {
                // The cue denies four cards in each higher suit the opponents have not shown,
                // because such a suit would have been bid naturally.
                for (int suit = strain + 1; suit <= SPADES; ++suit)
                    if (!s.m_opponentSuits[suit]) m.mLenAtMost(suit, 3);
                e.m_info.m_gameForcing = true;
                return e.mCodes(TYPE_OPPONENTS_SUIT, CONVENTION_GAME_FORCING_CUEBID).mForcing().mDone();
            }
            if (call <= THREE_SPADES && strain <= SPADES) {
                m.mShows({strain}).mLen(strain, 4);
                const int hearts = s.m_cheapestBid[HEARTS];
                if (hearts != 0 && hearts < call) m.mLenAtMost(HEARTS, 3);
                return e.mCodes(TYPE_NEW_SUIT).mDone();
            }
            return e.mDone();
        }
        if (cueBid) {
            // Continues the scale of the first advance: the direct cue shows 12-15, the relay
            // followed by the cue shows 16 and forces to game.
            m.mTP(16);
            e.m_info.m_gameForcing = true;
            return e.mCodes(TYPE_OPPONENTS_SUIT, CONVENTION_GAME_FORCING_CUEBID).mForcing().mDone();
        }
        if (call == THREE_NOTRUMPS) {
            m.mShows({NOTRUMP});
            return e.mCodes(TYPE_NOTRUMP).mDone();
        }
        if (call >= THREE_DIAMONDS && strain <= SPADES && w != NO_SUIT) {
            m.mShows({strain}).mLen(strain, 4);
            // The ranges fill the gaps left by mAdvance. Over 2H, spades are 0-5 by 2S, 6-9 by the
            // relay and 3S, and 10-11 by a direct 3S; diamonds are 0-7 by the relay and 8-13 by a
            // direct 3D. Over 2D, a delayed 3S also denies four hearts, which lie between.
            if (strain > w) {
                for (int suit = w + 1; suit < strain; ++suit) m.mLenAtMost(suit, 3);
                m.mTP(6, 9);
            } else {
                m.mTP(0, 7);
            }
            return e.mCodes(TYPE_NEW_SUIT).mDone();
        }
        return e.mDone();
    }
    const eSuit d = Strain(partner);
    if (own == TWO_NOTRUMPS && d <= SPADES) {
        const int cheapestD = s.m_cheapestBid[d];
        if (cheapestD != 0 && call == cheapestD && call <= FOUR_SPADES) {
            // Two cards are enough, as the doubler has shown six. With pt = 22 the raise shows 4-9
            // points. With pt = 24 a minor raise to four needs 2, while the raise to five below
            // needs 4, since it looks for 28 joint points.
            m.mShows({d}).mLen(d, 2).mTP(Pts(26 - pt), 9);
            return e.mCodes(TYPE_RAISE).mDone();
        }
        if (cheapestD != 0 && call == cheapestD && call == BID(5, d)) {
            m.mShows({d}).mLen(d, 2).mTP(Pts(28 - pt), 9);
            return e.mCodes(TYPE_RAISE).mDone();
        }
        if (call == THREE_NOTRUMPS) {
            m.mShows({NOTRUMP}).mTP(Pts(26 - pt), 9);
            return e.mCodes(TYPE_NOTRUMP).mDone();
        }
        if (cheapestW != 0 && call == cheapestW) {
            // A bid in their suit agrees the doubler's suit, not the one named, so it is d that is
            // shown.
            m.mShows({d}).mLen(d, 2).mTP(16);
            return e.mCodes(TYPE_RAISE).mDone();
        }
        m.mTP(16);
        if (call >= THREE_CLUBS && call <= FOUR_SPADES && strain <= SPADES) {
            m.mShows({strain}).mLen(strain, 4);
            return e.mCodes(TYPE_NEW_SUIT).mDone();
        }
        return e.mDone();
    }
    if (mIsBid(weak) && own == weak + 16) {
        // From 4NT upwards the auction is about slam, so the Slam module explains the call over
        // the same situation; this is the one path that uses marks.
        if (call >= FOUR_NOTRUMPS) return CSlamInterpSituation(s).mInterpret(call, marks);
        if (IsMajor(strain)) {
            m.mShows({strain});
            // If the doubler has not shown four cards in the major, it is a new suit: 3S needs
            // four, the other bids five. If he has, the same bid is a raise.
            if (s.m_partnerLength[strain].m_min < 4) {
                m.mLen(strain, call == THREE_SPADES ? 4 : 5);
                return e.mCodes(TYPE_NEW_SUIT).mDone();
            }
            m.mLen(strain, 4);
            return e.mCodes(TYPE_RAISE).mDone();
        }
        if (call == THREE_NOTRUMPS) {
            m.mShows({NOTRUMP});
            return e.mCodes(TYPE_NOTRUMP).mDone();
        }
    }
    return e.mDone();
}
