// The Convresp explanation of the Landy, DONT, Astro and Brozel continuations: the
// advancer's answers, the defender's rebids and the advancer's rebids. A
// Pass or Redouble that chooses a suit is a preference; a Double that the
// sequence gives no meaning shows nothing.
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

namespace {

// These numbers are the labels passed to Explain next to a call's type. The penalty label serves
// both the DONT pass and the Brozel pass of partner's double.
constexpr int kConvForPenalty = 8;
constexpr int kConvLandyResponse = 100;
constexpr int kConvLandyRebid = 101;
constexpr int kConvSixClubs = 102;
constexpr int kConvDONTResponse = 111;
constexpr int kConvDONTRebid = 112;
constexpr int kConvAstroResponse = 114;
constexpr int kConvBrozelResponse = 120;
constexpr int kConvClubSuitShowing = 82;

}  // namespace

// Sets each limit by subtracting what partner has promised from a combined total, so the same call
// shows less when partner is stronger. High-card limits use q and total-point limits use p. With q
// at 10, a pass shows at most 10, 2NT 11 to 12 and 3NT at least 15.
void CConvrespInterpSituation::mLandy(int const& call, CCallInfo& info) const
{
    const int p = m_situation.m_partnerTP.m_min, q = m_situation.m_partnerHCP.m_min;
    const eSuit strain = StrainOf(call);
    CMeaning m;
    auto balanced = [&]() {
        Shows(m, NOTRUMP);
        // Notrump denies four cards in either major and a fifth diamond, hands that have bids of
        // their own. Clubs stay unlimited.
        AtMost(m.m_length[DIAMONDS], 4);
        AtMost(m.m_length[HEARTS], 3);
        AtMost(m.m_length[SPADES], 3);
    };
    switch (call) {
    case PASS:
        Shows(m, CLUBS);
        // Passing the artificial 2C means playing there, so it needs a real six-card suit and no
        // game values.
        AtLeast(m.m_length[CLUBS], 6);
        AtMost(m.m_HCP, 20 - q);
        return Explain(info, {m}, 0, kConvSixClubs);
    case TWO_DIAMONDS:
        Shows(m, DIAMONDS);
        AtLeast(m.m_length[DIAMONDS], 6);
        AtMost(m.m_HCP, 20 - q);
        return Explain(info, {m}, TYPE_NEW_SUIT);
    case TWO_HEARTS:
    case TWO_SPADES:
        Shows(m, strain);
        // Two cards are enough because partner has both majors and this is only a choice between
        // them.
        AtLeast(m.m_length[strain], 2);
        AtMost(m.m_HCP, 20 - q);
        return Explain(info, {m}, TYPE_PREFERENCE);
    case TWO_NOTRUMPS:
        balanced();
        Between(m.m_HCP, 21 - q, 22 - q);
        return Explain(info, {m}, TYPE_NOTRUMP);
    case THREE_CLUBS:
        // 3C says nothing about clubs: it shows tolerance for both majors with at least
        // invitational values, and mLandyRebid reads the replies.
        AtLeast(m.m_length[HEARTS], 2);
        AtLeast(m.m_length[SPADES], 2);
        AtLeast(m.m_TP, 22 - p);
        return Explain(info, {m}, 77, kConvLandyResponse, kAlert);
    case THREE_DIAMONDS:
        Shows(m, DIAMONDS);
        // Five cards suffice here where 2D needed six, because 3D promises values and 2D is
        // limited.
        AtLeast(m.m_length[DIAMONDS], 5);
        AtMost(m.m_length[HEARTS], 3);
        AtMost(m.m_length[SPADES], 3);
        AtLeast(m.m_TP, 22 - p);
        return Explain(info, {m}, TYPE_NEW_SUIT);
    case THREE_HEARTS:
    case THREE_SPADES:
        Shows(m, strain);
        AtLeast(m.m_length[strain], 4);
        // With p at 12 the three-level raise shows 10 to 13 points and the four-level raise 14 or
        // more, so the ranges meet without overlapping.
        Between(m.m_TP, 22 - p, 25 - p);
        return Explain(info, {m}, TYPE_RAISE);
    case THREE_NOTRUMPS:
        balanced();
        AtLeast(m.m_HCP, 25 - q);
        return Explain(info, {m}, TYPE_NOTRUMP);
    case FOUR_HEARTS:
    case FOUR_SPADES:
        Shows(m, strain);
        AtLeast(m.m_length[strain], 4);
        AtLeast(m.m_TP, 26 - p);
        return Explain(info, {m}, TYPE_RAISE);
    default: Nothing(info);
    }
}

// Reads the Landy bidder's description of his majors. 3D denies five cards in either, three of a
// major shows five, 4C shows five in both, and four of a major shows six. The last two also need
// the points for a combined 26.
void CConvrespInterpSituation::mLandyRebid(int const& call, CCallInfo& info) const
{
    const int p = m_situation.m_partnerTP.m_min, q = m_situation.m_partnerHCP.m_min;
    const eSuit strain = StrainOf(call);
    CMeaning m;
    switch (call) {
    case THREE_DIAMONDS:
        AtMost(m.m_length[HEARTS], 4);
        AtMost(m.m_length[SPADES], 4);
        return Explain(info, {m}, 78, kConvLandyRebid);
    case THREE_HEARTS:
    case THREE_SPADES:
        Shows(m, strain);
        AtLeast(m.m_length[strain], 5);
        return Explain(info, {m}, TYPE_REBID);
    case THREE_NOTRUMPS:
        Shows(m, NOTRUMP);
        AtLeast(m.m_HCP, 25 - q);
        // 3NT allows five-card majors but not six, since six would bid game in the suit.
        AtMost(m.m_length[HEARTS], 5);
        AtMost(m.m_length[SPADES], 5);
        return Explain(info, {m}, TYPE_NOTRUMP);
    case FOUR_CLUBS:
        Between(m.m_length[HEARTS], 5, 5);
        Between(m.m_length[SPADES], 5, 5);
        AtLeast(m.m_TP, 26 - p);
        return Explain(info, {m}, 78, kConvLandyRebid);
    case FOUR_HEARTS:
    case FOUR_SPADES:
        Shows(m, strain);
        AtLeast(m.m_length[strain], 6);
        AtLeast(m.m_TP, 26 - p);
        return Explain(info, {m}, TYPE_REBID);
    default: Nothing(info);
    }
}

// The advancer's choice after the Landy bidder described his majors.
void CConvrespInterpSituation::mLandyResponderRebid(int const& call, CCallInfo& info) const
{
    const int p = m_situation.m_partnerTP.m_min;
    const eSuit strain = StrainOf(call);
    CMeaning m;
    // Four of a major tells about strength only if three hearts was still available. Once that
    // room is gone the bid may be forced, so it falls through to the plain preference.
    if ((call == FOUR_HEARTS || call == FOUR_SPADES) && m_situation.m_cheapestBid[HEARTS] == THREE_HEARTS) {
        Shows(m, strain);
        AtLeast(m.m_length[strain], 4);
        AtLeast(m.m_TP, 26 - p);
        return Explain(info, {m}, TYPE_RAISE);
    }
    if (call == DBL) return Nothing(info);
    // Pass and redouble name no suit, so they are mapped to clubs and hearts before the common
    // code shows the choice.
    const int chosen = call == PASS ? CLUBS : call == REDOUBLE ? HEARTS : strain;
    Shows(m, chosen);
    // Three cards are promised for a major alone; a minor chosen here, as by the pass, gets no
    // length.
    if (IsMajor(static_cast<eSuit>(chosen))) AtLeast(m.m_length[chosen], 3);
    Explain(info, {m}, TYPE_PREFERENCE);
}

// Splits on what partner's DONT call showed. Over the double, partner's suit is still unknown, and
// the answer is a penalty pass, the 2C relay or a long suit of one's own. Over 2C, 2D or 2H, it is
// support for the suit bid, a request for the other one, or the strong 2NT.
void CConvrespInterpSituation::mDONT(int const& call, CCallInfo& info) const
{
    const eSuit strain = StrainOf(call);
    const int dont = mPartnerCall();
    CMeaning m;
    if (dont == DBL) {
        if (call == PASS) {
            // Leaving the double in starts at 14 high-card points and the relay ends at 13, so the
            // two calls divide the hands by strength.
            AtLeast(m.m_HCP, 14);
            return Explain(info, {m}, 0, kConvForPenalty);
        }
        // The relay has to be tested before natural bids, which would take it for seven clubs.
        if (call == TWO_CLUBS) {
            AtMost(m.m_HCP, 13);
            return Explain(info, {m}, 85, kConvDONTResponse, kAlert);
        }
        if (!mIsBid(call)) return Nothing(info);
        Shows(m, strain);
        // Ignoring the relay and overriding partner's hidden suit takes a seven-card suit.
        if (IsSuit(strain)) AtLeast(m.m_length[strain], 7);
        AtLeast(m.m_HCP, 5);
        return Explain(info, {m}, 85, kConvDONTResponse);
    }
    // Other calls by partner have no answers defined, and the code below relies on the strain of
    // one of these three.
    if (dont != TWO_CLUBS && dont != TWO_DIAMONDS && dont != TWO_HEARTS) return Nothing(info);
    if (call == TWO_NOTRUMPS) {
        AtLeast(m.m_HCP, 14);
        return Explain(info, {m}, 85, kConvDONTResponse);
    }
    const eSuit bid = StrainOf(dont);
    if (call == PASS) {
        Shows(m, bid);
        // Two hearts are enough because 2H also promises spades, and a hand with three of those
        // would bid 2S below.
        AtLeast(m.m_length[bid], bid == HEARTS ? 2 : 3);
        AtMost(m.m_HCP, 13);
        return Explain(info, {m}, TYPE_PREFERENCE);
    }
    // The next step up denies three cards in the suit partner bid and looks for his other one.
    // Over 2C that is 2D, and over 2D it is 2H. Over 2H the next bid is a true spade preference,
    // treated separately.
    if (call == dont + 1 && dont != TWO_HEARTS) {
        AtMost(m.m_length[bid], 2);
        AtMost(m.m_HCP, 13);
        return Explain(info, {m}, 85, kConvDONTResponse, kAlert);
    }
    if (dont == TWO_HEARTS && call == TWO_SPADES) {
        Shows(m, SPADES);
        AtLeast(m.m_length[SPADES], 3);
        AtMost(m.m_HCP, 13);
        return Explain(info, {m}, TYPE_PREFERENCE);
    }
    Nothing(info);
}

// The DONT bidder after partner's answer: the ask 2NT, the relay 2C, or a
// preference.
void CConvrespInterpSituation::mDONTRebid(int const& call, CCallInfo& info) const
{
    const eSuit strain = StrainOf(call);
    const int answer = mPartnerCall();
    CMeaning m;
    auto shown = [&](int length) {
        Shows(m, strain);
        if (IsSuit(strain)) AtLeast(m.m_length[strain], length);
    };
    auto values = [&](bool maximum) {
        // Minimum and maximum split at 12 and 13 total points, but a hand with exactly 10
        // high-card points is allowed in both.
        if (maximum) {
            AtLeast(m.m_TP, 13);
            AtLeast(m.m_HCP, 10);
        } else {
            AtMost(m.m_TP, 12);
            AtMost(m.m_HCP, 10);
        }
    };
    if (answer == TWO_NOTRUMPS) {
        if (!mIsBid(call) || call < THREE_CLUBS) return Nothing(info);
        // A DONT bid of 2D or 2H gives the two-suited replies. Own calls such as 2C skip these
        // arms and answer 2NT by the natural ones further down.
        const bool twoSuits = mOwnCall() == TWO_HEARTS || mOwnCall() == TWO_DIAMONDS;
        if (twoSuits && call <= THREE_DIAMONDS) {
            // The minor is two strains below the major it shows: 3C means hearts and 3D means
            // spades, in each case with a minimum.
            const int major = StrainOf(call + 2);
            values(false);
            Shows(m, major);
            AtLeast(m.m_length[major], 4);
            return Explain(info, {m}, 86, kConvDONTRebid);
        }
        if (twoSuits) {
            const bool hearts = mOwnCall() == TWO_HEARTS;
            // From 3H up the replies are natural and show a maximum. The 2H bidder promises five
            // cards in the suit bid, the 2D bidder four.
            shown(hearts ? 5 : 4);
            values(true);
            return Explain(info, {m}, hearts ? TYPE_PREFERENCE : TYPE_NEW_SUIT);
        }
        // Here 3C repeats the clubs with a minimum; higher replies show a second suit of four
        // cards and a maximum.
        if (call == THREE_CLUBS) {
            Shows(m, CLUBS);
            values(false);
            return Explain(info, {m}, TYPE_REBID);
        }
        shown(4);
        values(true);
        return Explain(info, {m}, TYPE_NEW_SUIT);
    }
    const int chosen = call == PASS ? CLUBS : call == REDOUBLE ? HEARTS : strain;
    if (answer == TWO_CLUBS) {
        // A bid at three over the relay is the strong single suit, starting at 16 high-card and 18
        // total points. The two-level choices below stop at 15 and 17, so the ranges do not
        // overlap.
        if (IsSuit(strain) && LevelOf(call) == 3) {
            shown(6);
            AtLeast(m.m_HCP, 16);
            AtLeast(m.m_TP, 18);
            return Explain(info, {m}, TYPE_NEW_SUIT);
        }
        if (call == PASS || call == REDOUBLE || (mIsBid(call) && call < TWO_NOTRUMPS)) {
            Shows(m, chosen);
            // Answering the relay reveals the long suit behind the double. Passing 2C shows six
            // clubs.
            AtLeast(m.m_length[chosen], 6);
            AtMost(m.m_HCP, 15);
            AtMost(m.m_TP, 17);
            return Explain(info, {m}, TYPE_PREFERENCE);
        }
        return Nothing(info);
    }
    if (answer == TWO_DIAMONDS || answer == TWO_HEARTS) {
        // Passing accepts the suit partner just bid, so 2D passed shows four diamonds rather than
        // the clubs that chosen holds for a pass.
        const int suit = call == PASS ? StrainOf(answer) : chosen;
        if (call == PASS || call == REDOUBLE || (mIsBid(call) && call < TWO_NOTRUMPS)) {
            Shows(m, suit);
            AtLeast(m.m_length[suit], 4);
            return Explain(info, {m}, TYPE_PREFERENCE);
        }
    }
    Nothing(info);
}

// The advancer after the DONT bidder's rebid: game raises, 3NT, a choice.
void CConvrespInterpSituation::mDONTResponderRebid(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const eSuit strain = StrainOf(call);
    CMeaning m;
    if (call == FOUR_HEARTS || call == FOUR_SPADES) {
        Shows(m, strain);
        // Game in a major needs seven trumps between the hands: if partner has shown four, three
        // are enough. The points are topped up to a combined 26 in the same way.
        AtLeast(m.m_length[strain], 7 - s.m_partnerLength[strain].m_min);
        AtLeast(m.m_TP, 26 - s.m_partnerTP.m_min);
        return Explain(info, {m}, TYPE_RAISE);
    }
    if (call == THREE_NOTRUMPS) {
        Shows(m, NOTRUMP);
        // Notrump game counts high-card points, and the two hands together must reach 25.
        AtLeast(m.m_HCP, 25 - s.m_partnerHCP.m_min);
        return Explain(info, {m}, TYPE_NOTRUMP);
    }
    if (call == DBL) return Nothing(info);
    // A choice carries no length or strength. The pass stands for clubs and the redouble for
    // hearts, as in mDONTRebid.
    Shows(m, call == PASS ? CLUBS : call == REDOUBLE ? HEARTS : strain);
    Explain(info, {m}, TYPE_PREFERENCE);
}

// ---------------------------------------------------------------------------
// Astro and Brozel

// Partner's Astro names a major two strains above it (2C hearts, 2D spades).
void CConvrespInterpSituation::mAstro(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int p = s.m_partnerTP.m_min, q = s.m_partnerHCP.m_min;
    const int astro = mPartnerCall();
    // After 2C the anchor is hearts, after 2D spades. The IsSuit test in shortAnchor matters
    // because two strains above other calls need not be a suit.
    const eSuit anchor = StrainOf(astro + 2);
    const eSuit strain = StrainOf(call);
    CMeaning m;
    auto shortAnchor = [&]() {
        if (IsSuit(anchor)) AtMost(m.m_length[anchor], 3);
    };
    // The fit with partner's major: eight cards between them.
    auto fit = [&](int total) {
        Shows(m, strain);
        // With four cards shown by partner and a total of 8, the player needs four. The returned
        // type calls the bid a raise if partner has shown at least four cards, and a new suit
        // otherwise.
        AtLeast(m.m_length[strain], total - s.m_partnerLength[strain].m_min);
        return s.m_partnerLength[strain].m_min >= 4 ? TYPE_RAISE : TYPE_NEW_SUIT;
    };
    if (call == FOUR_HEARTS || call == FOUR_SPADES) {
        const int type = fit(8);
        // With p at 13, game needs 13 points, the three-level invitation 10 to 12, and the
        // two-level raise at most 9.
        AtLeast(m.m_TP, 26 - p);
        return Explain(info, {m}, type);
    }
    if (call == THREE_HEARTS || call == THREE_SPADES) {
        const int type = fit(8);
        Between(m.m_TP, 23 - p, 25 - p);
        return Explain(info, {m}, type);
    }
    if ((call == TWO_HEARTS && astro == TWO_CLUBS) || (call == TWO_SPADES && astro == TWO_DIAMONDS)) {
        // At the two level a seven-card fit will do, so three cards suffice opposite four.
        fit(7);
        AtMost(m.m_TP, 22 - p);
        return Explain(info, {m}, TYPE_RAISE);
    }
    if (call == TWO_SPADES) {
        Shows(m, SPADES);
        // The spade raise over 2D has already returned, so a 2S bid here follows another call and
        // shows a suit of its own, with at most three cards in the anchor.
        AtLeast(m.m_length[SPADES], 6);
        shortAnchor();
        AtMost(m.m_TP, 22 - p);
        return Explain(info, {m}, TYPE_NEW_SUIT);
    }
    if (call == THREE_NOTRUMPS) {
        Shows(m, NOTRUMP);
        AtLeast(m.m_HCP, 25 - q);
        shortAnchor();
        return Explain(info, {m}, TYPE_NOTRUMP);
    }
    if (call == TWO_NOTRUMPS) {
        AtLeast(m.m_HCP, 11);
        AtLeast(m.m_length[CLUBS], 3);
        AtLeast(m.m_length[DIAMONDS], 3);
        // Over 2D the anchor is spades, which leaves hearts as another possible suit of partner's;
        // three cards there are promised beside the minors.
        if (astro == TWO_DIAMONDS) AtLeast(m.m_length[HEARTS], 3);
        shortAnchor();
        return Explain(info, {m}, 88, kConvAstroResponse, kAlert);
    }
    if (call <= TWO_HEARTS) {
        shortAnchor();
        // With hearts as the anchor, a sixth spade would have been bid as 2S above, so the cheap
        // answer denies it.
        if (anchor == HEARTS) AtMost(m.m_length[SPADES], 5);
        AtMost(m.m_HCP, 24 - q);
        return Explain(info, {m}, 88, kConvAstroResponse, kAlert);
    }
    Nothing(info);
}

void CConvrespInterpSituation::mAstroRebid(int const& call, CCallInfo& info) const
{
    const eSuit anchor = StrainOf(mOwnCall() + 2);
    CMeaning m;
    // A rebid of the anchor at its cheapest level shows a fifth card. This test comes first, or
    // the bid would be read below as a new four-card suit.
    if (IsSuit(anchor) && call == m_situation.m_cheapestBid[anchor]) {
        Shows(m, anchor);
        AtLeast(m.m_length[anchor], 5);
        return Explain(info, {m}, TYPE_REBID);
    }
    if (call == DBL) return Nothing(info);
    const eSuit strain = call == PASS ? StrainOf(mPartnerCall()) : call == REDOUBLE ? HEARTS : StrainOf(call);
    // Leaves before the strain is shown or used as an index when the call names none.
    if (strain == NO_SUIT) return Nothing(info);
    Shows(m, strain);
    // The pass promises four cards in the suit partner answered in, and other calls four in the
    // suit they name.
    if (IsSuit(strain)) AtLeast(m.m_length[strain], 4);
    Explain(info, {m}, call == PASS ? TYPE_PREFERENCE : TYPE_NEW_SUIT);
}

void CConvrespInterpSituation::mBrozel(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int p = s.m_partnerTP.m_min;
    const int brozel = mPartnerCall();
    const eSuit strain = StrainOf(call);
    CMeaning m;
    // A fit raise: eight cards between the two hands and the total points.
    auto raise = [&](int tp) {
        Shows(m, strain);
        // If partner has shown five cards, three are enough to reach eight. A target of 26 with p
        // at 12 asks for 14 points.
        AtLeast(m.m_length[strain], 8 - s.m_partnerLength[strain].m_min);
        AtLeast(m.m_TP, tp - p);
        Explain(info, {m}, TYPE_RAISE);
    };
    if (brozel == DBL) {
        // The relay and the penalty pass are defined only when RHO stayed silent over the double.
        if (!mRhoPassed()) return Nothing(info);
        if (call == PASS) {
            AtLeast(m.m_HCP, 10);
            return Explain(info, {m}, 0, kConvForPenalty);
        }
        // Any call other than the pass limits the hand to 9, just under the 10 needed to defend.
        AtMost(m.m_HCP, 9);
        return Explain(info, {m}, 93, kConvBrozelResponse, kAlert);
    }
    if (!mIsBid(brozel)) return Nothing(info);
    if (brozel > TWO_NOTRUMPS) {
        if (call == FIVE_CLUBS || call == FIVE_DIAMONDS) return raise(28);
        // Four of a major is a strong raise only if a lower bid in that suit was possible. When it
        // is the cheapest one it may be forced, and is left to the code below.
        if ((call == FOUR_HEARTS || call == FOUR_SPADES) && call != s.m_cheapestBid[strain]) return raise(26);
        // This holds while RHO has not bid above partner, so the call is a free choice between
        // partner's suits.
        if (brozel >= mRhoCall()) {
            if (call == PASS) {
                const eSuit own = StrainOf(brozel);
                Shows(m, own);
                // Leaving partner in the suit he named shows seven cards there, which makes it a
                // suit of one's own and not a preference.
                if (IsSuit(own)) AtLeast(m.m_length[own], 7);
                return Explain(info, {m}, TYPE_NEW_SUIT);
            }
            if (call == REDOUBLE) {
                Shows(m, HEARTS);
                AtLeast(m.m_length[HEARTS], 4);
                return Explain(info, {m}, TYPE_PREFERENCE);
            }
            if (!mIsBid(call)) return Nothing(info);
            Shows(m, strain);
            if (IsSuit(strain)) AtLeast(m.m_length[strain], 4);
            return Explain(info, {m}, TYPE_PREFERENCE);
        }
        // Once RHO has bid over partner a bid is voluntary and counts as a raise: four of a minor
        // needs a combined 26 points, three of a major 23.
        if (call == FOUR_CLUBS || call == FOUR_DIAMONDS) return raise(26);
        if (call == THREE_HEARTS || call == THREE_SPADES) return raise(23);
        return Nothing(info);
    }
    if (call >= FOUR_CLUBS && call <= FOUR_SPADES) return raise(26);
    if (call == FIVE_CLUBS || call == FIVE_DIAMONDS) return raise(28);
    // Over 2NT a minor at the three level is merely a choice between suits and needs two cards. It
    // must be tested ahead of the raises below, which would demand 26 points.
    if (brozel == TWO_NOTRUMPS && (call == THREE_CLUBS || call == THREE_DIAMONDS)) {
        Shows(m, strain);
        AtLeast(m.m_length[strain], 2);
        return Explain(info, {m}, TYPE_PREFERENCE);
    }
    if (call >= THREE_CLUBS && call <= THREE_SPADES) return raise(26);
    if (call == TWO_NOTRUMPS) {
        // 2NT asks partner to show his suits: it is short in spades and has three cards in each
        // minor, so hearts are the suit left unlimited.
        AtMost(m.m_length[SPADES], 2);
        AtLeast(m.m_length[CLUBS], 3);
        AtLeast(m.m_length[DIAMONDS], 3);
        return Explain(info, {m}, 93, kConvBrozelResponse);
    }
    // A preference among partner's suits.
    const eSuit chosen = call == PASS ? StrainOf(brozel) : call == DBL ? DIAMONDS : call == REDOUBLE ? HEARTS : strain;
    Shows(m, chosen);
    // Two cards suffice, since partner has the length and the call only picks the place to play.
    if (IsSuit(chosen) && !(call == PASS && brozel == TWO_NOTRUMPS)) AtLeast(m.m_length[chosen], 2);
    Explain(info, {m}, TYPE_PREFERENCE, kConvPreference);
}

// The Brozel bidder after partner's answer: the long suit.
void CConvrespInterpSituation::mBrozelRebid(int const& call, CCallInfo& info) const
{
    const eSuit strain = StrainOf(call);
    CMeaning m;
    auto suit = [&](int s, int length, int label = 0) {
        Shows(m, s);
        AtLeast(m.m_length[s], length);
        Explain(info, {m}, TYPE_NEW_SUIT, label);
    };
    // After an answer other than 2C the bidder shows a five-card minor. With no room for a bid,
    // the pass names clubs and the double diamonds.
    if (mPartnerCall() != TWO_CLUBS) {
        if (call == PASS) return suit(CLUBS, 5);
        if (call == DBL) return suit(DIAMONDS, 5);
        if (strain == CLUBS || strain == DIAMONDS) return suit(strain, 5);
        return Nothing(info);
    }
    if (call == PASS) {
        if (mRhoCall() > TWO_CLUBS && mIsBid(mRhoCall())) {
            CMeaning withoutMajor;
            // A pass over RHO's bid does not promise clubs. It denies five cards in each major
            // that could still be bid at the two level; over 2H that is spades alone.
            if (m_situation.m_cheapestBid[HEARTS] == TWO_HEARTS) AtMost(withoutMajor.m_length[HEARTS], 4);
            if (m_situation.m_cheapestBid[SPADES] == TWO_SPADES) AtMost(withoutMajor.m_length[SPADES], 4);
            return Explain(info, {withoutMajor}, 0);
        }
        // With no bid from RHO above 2C, passing the relay means clubs is the long suit behind the
        // double.
        return suit(CLUBS, 6, kConvClubSuitShowing);
    }
    // After the relay the long suit has six cards, one more than in the branch above, and double
    // and redouble stand in for diamonds and hearts.
    if (call == DBL) return suit(DIAMONDS, 6);
    if (call == REDOUBLE) return suit(HEARTS, 6);
    if (IsSuit(strain)) return suit(strain, 6);
    Nothing(info);
}
