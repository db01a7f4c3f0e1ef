// Convresp's explanation of the continuations of conventional calls made in
// competition: the opener after a limit-raise cuebid or a Truscott 2NT, the
// advancer of a sandwich 1NT.
#include "engine/bidding/constructive/slam.h"
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

// Three of the opened suit signs off, four accepts; anything else is a slam
// try with 20 or more.
void CConvrespInterpSituation::mLimitRaiseCuebidAnswer(int const& call, CCallInfo& info, CTestMarks& marks) const
{
    CInterpSituation const& s = m_situation;
    // The major or minor that was opened comes from the player's own earlier call; the IsSuit
    // tests below keep it from being used as an index when it is no suit.
    const eSuit o = StrainOf(mOwnCall());
    CMeaning m;
    if (call == PASS) {
        AtMost(m.m_TP, 14);
        // With a sixth card the player could have bid three of the suit over RHO's bid, so passing
        // while that bid was legal denies it.
        if (IsSuit(o) && Bid(3, o) >= s.m_lowestBid) AtMost(m.m_length[o], 5);
        return Explain(info, {m}, 0);
    }
    if (IsSuit(o) && call == Bid(3, o)) {
        Shows(m, o);
        AtMost(m.m_TP, 14);
        // After a bid by RHO a pass was possible, so competing to three promises extra length as
        // well as the minimum values.
        if (mRhoBid()) AtLeast(m.m_length[o], 6);
        return Explain(info, {m}, TYPE_REBID);
    }
    if (IsSuit(o) && call == Bid(4, o)) {
        // The accepting range begins just above the 14 that ends the sign-off, and has no upper
        // limit here.
        AtLeast(m.m_TP, 15);
        return Explain(info, {m}, TYPE_REBID);
    }
    // The slam code supplies the whole explanation first, and the 20-point minimum is then merged
    // into it. The order matters, because the assignment replaces whatever info held before.
    info = CSlamInterpSituation(s).mInterpret(call, marks);
    AtLeast(m.m_TP, 20);
    info &= m;
}

// The opener after partner's Truscott raise: three of the major signs off,
// four bids game, new suits below three of it are game tries.
void CConvrespInterpSituation::mTruscottAnswer(int const& call, CCallInfo& info) const
{
    const eSuit o = StrainOf(mOwnCall());
    if (!mIsBid(call)) return Nothing(info);
    const eSuit strain = StrainOf(call);
    CMeaning m;
    if (IsSuit(o) && (call == Bid(3, o) || call == Bid(4, o))) {
        Shows(m, o);
        // The ranges for three, four and 4NT meet without a gap: up to 13, 14 to 20, and from 21.
        if (call == Bid(3, o)) AtMost(m.m_TP, 13);
        else Between(m.m_TP, 14, 20);
        return Explain(info, {m}, 0);
    }
    if (call == FOUR_NOTRUMPS) {
        AtLeast(m.m_TP, 21);
        return Explain(info, {m}, TYPE_ACE_ASK, kConvBlackwood, kForcing);
    }
    Shows(m, strain);
    // With hearts opened the tries are 3C and 3D; with spades 3H joins them. They show four cards
    // and the bottom of the game range, 14 to 15.
    if (IsSuit(o) && IsSuit(strain) && call >= THREE_CLUBS && call < Bid(3, o)) {
        AtLeast(m.m_length[strain], 4);
        Between(m.m_TP, 14, 15);
        return Explain(info, {m}, TYPE_NEW_SUIT);
    }
    // Other bids show their strain without a length or a point range.
    Explain(info, {m}, 0);
}

// The advancer of partner's sandwich 1NT (four cards in each of two suits):
// preference at the two level, a jump with values and four cards.
void CConvrespInterpSituation::mSandwichAdvance(int const& call, CCallInfo& info) const
{
    const auto [lower, higher] = mPartnersTwoSuits();
    // The lower and higher suits index the length ranges below, so the code leaves before using
    // them if partner's two suits are not known.
    if (higher == NO_SUIT) return Nothing(info);
    CMeaning m;
    if (call == PASS) {
        AtMost(m.m_length[lower], 2);
        AtMost(m.m_length[higher], 2);
        // Passing 1NT denies three cards in both of partner's suits and needs some strength to
        // play there. A double by RHO raises that from 8 to 10 high-card points.
        AtLeast(m.m_HCP, mRhoDoubled() ? 10 : 8);
        return Explain(info, {m}, 0);
    }
    if (!mIsBid(call)) return Nothing(info);
    const eSuit strain = StrainOf(call);
    Shows(m, strain);
    if (strain == lower || strain == higher) {
        // The level separates the weak choice from the strong one: at two, three cards and at most
        // 14 points; at any other level, four cards and 15 or more.
        if (LevelOf(call) == 2) {
            AtLeast(m.m_length[strain], 3);
            AtMost(m.m_TP, 14);
            return Explain(info, {m}, TYPE_PREFERENCE, kConvPreference);
        }
        AtLeast(m.m_length[strain], 4);
        AtLeast(m.m_TP, 15);
    }
    Explain(info, {m}, 0);
}

// The advancer after partner's action over the opponents' Flannery 2D.
void CConvrespInterpSituation::mFlanneryDefenceAnswer(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int partner = mPartnerCall();
    const eSuit strain = StrainOf(call);
    const int level = LevelOf(call);
    CMeaning m;
    // The cue-bid of the opener's hearts, and the redouble, force to game.
    if (call == REDOUBLE || strain == HEARTS) {
        // Hearts are tested before anything partner did, so no later branch has to deal with a
        // heart bid.
        AtLeast(m.m_TP, 13);
        return Explain(info, {m}, 0, 0, kGameForcing);
    }
    if (call == FOUR_NOTRUMPS) {
        // The ace ask is taken out before the general notrump handling below, which would
        // otherwise read 4NT as a natural bid.
        AtLeast(m.m_TP, 19);
        return Explain(info, {m}, TYPE_ACE_ASK, kConvBlackwood);
    }
    // Every call over 3D is settled inside this branch, which returns on each path; the shared
    // type, flags and label further down do not serve it.
    if (partner == THREE_DIAMONDS) {
        if (call == DBL || strain == DIAMONDS) {
            Shows(m, DIAMONDS);
            AtLeast(m.m_length[DIAMONDS], 4);
            return Explain(info, {m}, TYPE_RAISE);
        }
        if (call == THREE_NOTRUMPS) {
            Shows(m, NOTRUMP);
            for (int suit : {CLUBS, HEARTS, SPADES}) Between(m.m_length[suit], 2, 5);
            // A fourth diamond would make the hand a raise, so 3NT stops at three cards there
            // while the other suits may hold five.
            Between(m.m_length[DIAMONDS], 2, 3);
            AtLeast(m.m_TP, 17);
            AtLeast(m.m_HCP, 16);
            return Explain(info, {m}, TYPE_NOTRUMP);
        }
        if (call == PASS) {
            // The pass is read as clubs, with at most three diamonds because four would have
            // raised.
            Shows(m, CLUBS);
            AtMost(m.m_length[DIAMONDS], 3);
            return Explain(info, {m}, 0);
        }
        if (!mIsBid(call)) return Nothing(info);
        Shows(m, strain);
        if (IsSuit(strain)) AtLeast(m.m_length[strain], 5);
        AtMost(m.m_length[DIAMONDS], 3);
        // A new suit over 3D takes the partnership past a simple raise, so it asks for 17 points,
        // five cards in a suit, and is forcing.
        AtLeast(m.m_TP, 17);
        return Explain(info, {m}, TYPE_NEW_SUIT, 0, kForcing);
    }
    int type = 0;
    if (IsNotrumpBid(call)) {
        Shows(m, NOTRUMP);
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            const int shown = s.m_partnerLength[suit].m_min;
            const bool minor = IsMinor(static_cast<eSuit>(suit));
            const int threshold = minor ? 4 : 3, ceiling = minor ? 9 : 8;
            // The upper limit keeps the hand from hiding a long fit. With two spades shown by
            // partner it is 8 - 2 = 6; once partner has shown three in a major or four in a minor
            // it is 5.
            Between(m.m_length[suit], 2, shown < threshold ? ceiling - shown : 5);
        }
        // 2NT is the invitation and 3NT the game bid, and the two ranges meet at 12 and 13.
        // Notrump at other levels gets no points.
        if (level == 2) {
            Between(m.m_HCP, 10, 12);
            Between(m.m_TP, 10, 12);
        } else if (level == 3) {
            AtLeast(m.m_HCP, 13);
            AtLeast(m.m_TP, 13);
        }
        type = TYPE_NOTRUMP;
    }
    unsigned flags = 0;
    int label = 0;
    auto suit = [&](int length) {
        // The helper indexes by the strain of the call, so it must be used for suit bids only; a
        // double sets its suit by hand.
        Shows(m, strain);
        AtLeast(m.m_length[strain], length);
    };
    if (partner == DBL) {
        // This must precede the general suit arm, which would read 3S as five natural spades. With
        // the splinters card off, 3S goes to the empty arm after it and shows nothing.
        if (call == THREE_SPADES && mCardOn(SPLINTERS)) {
            AtLeast(m.m_length[DIAMONDS], 4);
            AtMost(m.m_length[SPADES], 1);
            AtLeast(m.m_TP, 13);
            type = TYPE_SPLINTER;
            label = kConvSplinter;
            flags = kGameForcing | kAlert;
        } else if (call == THREE_SPADES || IsNotrumpBid(call)) {
        } else if (call == THREE_DIAMONDS || call == FIVE_DIAMONDS) {
            // 3D is the invitation with three cards and 10 to 12 points, 5D the game raise with
            // four cards and at least 13.
            suit(call == THREE_DIAMONDS ? 3 : 4);
            if (call == THREE_DIAMONDS) Between(m.m_TP, 10, 12);
            else AtLeast(m.m_TP, 13);
            type = TYPE_RAISE;
        } else if (call == PASS) {
            AtMost(m.m_TP, 10);
        } else if (call == DBL) {
            // The double is read as a diamond suit of five cards, with the same 10-point minimum
            // as the other new suits.
            Shows(m, DIAMONDS);
            AtLeast(m.m_length[DIAMONDS], 5);
            AtLeast(m.m_TP, 10);
            type = TYPE_NEW_SUIT;
        } else if (IsSuitBid(call)) {
            suit(5);
            AtLeast(m.m_TP, 10);
            type = TYPE_NEW_SUIT;
        }
    } else if (partner == TWO_HEARTS || partner == TWO_SPADES) {
        if (partner == TWO_HEARTS && strain == SPADES) {
            suit(4);
            // The level of the spade bid gives the strength: up to 9 at two, 10 to 12 at three, 13
            // or more above. All of them promise four cards.
            if (level == 2) AtMost(m.m_TP, 9);
            else if (level == 3) Between(m.m_TP, 10, 12);
            else AtLeast(m.m_TP, 13);
        } else if (call == PASS) {
            // Pass and double name the two minors, clubs and diamonds, with three cards each and
            // no point range.
            Shows(m, CLUBS);
            AtLeast(m.m_length[CLUBS], 3);
        } else if (call == DBL) {
            Shows(m, DIAMONDS);
            AtLeast(m.m_length[DIAMONDS], 3);
        } else if (strain == CLUBS || strain == DIAMONDS) {
            // Three cards are enough up to the three level and four are needed above it, while the
            // points rise with the level in the same bands as the spades above.
            suit(level <= 3 ? 3 : 4);
            if (level == 3) AtMost(m.m_TP, 9);
            else if (level == 4) Between(m.m_TP, 10, 12);
            else if (level >= 5) AtLeast(m.m_TP, 13);
        } else if (mIsBid(call)) {
            Shows(m, strain);
        }
    } else if (partner == THREE_CLUBS) {
        if (call == PASS) {
            AtMost(m.m_TP, 12);
        } else {
            AtLeast(m.m_TP, 13);
            if (call == FOUR_CLUBS) {
                suit(4);
                Between(m.m_TP, 11, 12);
                type = TYPE_RAISE;
            } else if (call == THREE_NOTRUMPS) {
                type = TYPE_NOTRUMP;
            } else if (call == FIVE_CLUBS) {
                suit(3);
                type = TYPE_RAISE;
            } else if (call == THREE_DIAMONDS) {
                // A new diamond suit needs five cards where 3S is content with four; both force to
                // game.
                suit(5);
                type = TYPE_NEW_SUIT;
                flags = kGameForcing;
            } else if (call == THREE_SPADES) {
                suit(4);
                flags = kGameForcing;
            }
        }
    }
    Explain(info, {m}, type, label, flags);
}
