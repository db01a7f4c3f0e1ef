// The Reverse explanation: the opener's answer to the weak relay, the
// responder's call after the puppet bid and after an answer with extras, and
// the responder's call over the reverse.
#include <algorithm>

#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/rebids/open_rbd_nodes.h"
#include "engine/bidding/rebids/reverse.h"

using namespace open_rbd;

namespace {

constexpr int kBlackwood = 27;
constexpr int kLebensohlPuppet = 74;
constexpr int kFourthSuitForcing = 210;

// Takes its argument by value and hands back the marked copy, so a caller can wrap an explanation
// right in its return statement. It sets the game-forcing flag alone; m_forcing stays as it was.
CCallInfo GameForcing(CCallInfo info)
{
    info.m_gameForcing = true;
    return info;
}

}  // namespace

// Chooses the explanation from the types of our side's earlier calls: two calls back is partner's
// last call, four back is the bidder's own. The puppet test must come before the four-back test,
// because after a puppet bid the call four back is the relay as well, and the responder's sign-off
// would otherwise be read as a call over extras. With neither relay nor puppet behind it, the call
// is the responder's first over the reverse.
CCallInfo CReverseInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    if (s.m_typeBack2 == TYPE_REVERSE_RELAY) return mAnswerToRelay(call);
    if (s.m_typeBack2 == TYPE_RELAY_PUPPET) return mAfterPuppet(call);
    if (s.m_typeBack4 == TYPE_REVERSE_RELAY) return mAfterExtras(call);
    return mOverReverse(call);
}

// The opener's answer: the puppet bid without extras, else game forcing.
CCallInfo CReverseInterpSituation::mAnswerToRelay(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int opening = m_openingSuit, reverse = m_reverseSuit, answer = m_respondersSuit, strain = StrainOf(call);
    const bool suitAnswer = answer <= SPADES;
    auto puppet = [&] {
        // The puppet runs up to 19 points and the extras start at 19, so a hand of exactly 19 fits
        // either reading.
        CCallInfo info = ExplainedAs(call, sMeaningBuilder().mTP(0, 19), TYPE_RELAY_PUPPET, kLebensohlPuppet);
        info.m_alert = true;
        return info;
    };
    // The extras: 19 points, the opening suit at most five (not when it is
    // clubs) and the reverse at most four, the responder's suit short.
    auto extras = [&](sMeaningBuilder b, bool openingClubsFree) {
        b.mTP(19).mLenAtMost(reverse, 4);
        // In the 2NT branch three clubs is the puppet, so an opener with clubs and extras cannot
        // show long clubs there. The calls that pass true therefore put no cap on clubs as the
        // opening suit; a bid of another suit may still hide six of them.
        if (!(openingClubsFree && opening == CLUBS)) b.mLenAtMost(opening, 5);
        return b;
    };
    // The answer may have been no suit at all, as after 1NT, and then there is no suit to limit.
    auto shortAnswer = [&](sMeaningBuilder& b) {
        if (suitAnswer) b.mLenAtMost(answer, 2);
    };
    auto notrump = [&](bool openingClubsFree) {
        sMeaningBuilder b = extras(sMeaningBuilder().mHCP(18).mShows({NOTRUMP}), openingClubsFree);
        shortAnswer(b);
        // Each suit that neither partner has bid needs two cards and a full stopper, which
        // includes a suit the opponents may have bid.
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (suit != opening && suit != reverse && suit != answer) b.mLen(suit, 2).mStop(suit, STOPPER_FULL);
        return GameForcing(ExplainedAs(call, b, TYPE_NOTRUMP));
    };
    if (!mIsBid(call)) return mLebensohl() || s.m_callBack2 == TWO_NOTRUMPS ? ExplainedAs(call, CMeaning()) : Unexplained(call);
    // A fourth-suit relay that had to be made at 2NT is answered just as under Lebensohl, so this
    // branch looks at the relay bid itself as well as at the card.
    if (mLebensohl() || s.m_callBack2 == TWO_NOTRUMPS) {
        if (call == THREE_CLUBS) return puppet();
        if (call == THREE_NOTRUMPS) return notrump(true);
        // Five cards in the suit of the bid with the other unbid suits short
        // and not stopped.
        auto shortUnbid = [&](sMeaningBuilder b, bool everyLater) {
            shortAnswer(b);
            // Clubs are left out here: after a notrump answer they may be an unbid suit with three
            // cards or more. After a suit answer the loop below limits them too.
            for (int suit : {DIAMONDS, HEARTS, SPADES})
                if (s.m_unbid[suit]) b.mLenAtMost(suit, 2);
            bool first = true;
            for (int suit = CLUBS; suit <= SPADES; ++suit) {
                if (!s.m_unbid[suit]) continue;
                // After a suit answer each unbid suit is short and at best half stopped. Otherwise
                // the flag picks which suits lack the stopper: false takes the lowest unbid suit
                // alone, true takes those above it. After 1D-1NT-2H, false marks clubs and true
                // marks spades.
                if (suitAnswer) {
                    b.mLenAtMost(suit, 2).mStop(suit, STOPPER_NONE, STOPPER_HALF);
                } else if (first != everyLater) {
                    b.mStop(suit, STOPPER_NONE, STOPPER_HALF);
                }
                first = false;
            }
            return b;
        };
        auto shortAlternatives = [&](CCallInfo& info, sMeaningBuilder const& b) {
            info |= shortUnbid(b, false);
            // Without a suit answer one open suit is enough to keep the opener out of 3NT, so the
            // two readings are joined as alternatives: the lowest unbid suit is open, or the later
            // ones are.
            if (!suitAnswer) info |= shortUnbid(b, true);
        };
        if (strain == opening) {
            CCallInfo info = ExplainedAs(call, sMeaningBuilder().mTP(19).mLenAtMost(reverse, 4).mLen(opening, 6));
            // Exactly five cards, so that the shape limits bind the five-card hand and leave the
            // six-card hand above without them.
            shortAlternatives(info, sMeaningBuilder().mTP(19).mLenAtMost(reverse, 4).mLen(opening, 5, 5));
            return GameForcing(info);
        }
        if (strain == reverse) {
            CCallInfo info = ExplainedAs(call, sMeaningBuilder().mTP(19).mLen(reverse, 5).mLen(opening, 6));
            // With clubs opened, a plain four-card reverse suit may be bid again, as three clubs
            // is not free to show the opening suit. With another opening suit the bid promises
            // five cards and six in the opening suit.
            if (opening == CLUBS) shortAlternatives(info, sMeaningBuilder().mTP(19).mLen(reverse, 4, 4));
            return GameForcing(info);
        }
        if (suitAnswer && strain == answer)
            return GameForcing(ExplainedAs(call, extras(sMeaningBuilder().mLen(answer, 3).mShows({answer}), true)));
        // What gets here below 3NT is a suit neither partner has bid naturally. It shows three
        // cards and carries the plain forcing flag as well, which GameForcing does not set.
        if (call < THREE_NOTRUMPS && strain <= SPADES) {
            sMeaningBuilder b = extras(sMeaningBuilder().mLen(strain, 3).mShows({strain}), true);
            shortAnswer(b);
            CCallInfo info = GameForcing(ExplainedAs(call, b));
            info.m_forcing = true;
            return info;
        }
        return GameForcing(ExplainedAs(call, CMeaning()));
    }
    // This test has to come before those by strain, since the lowest bid can also be a natural
    // suit. After 1C-1S-2D and the 2H relay the puppet is 2S, the responder's own suit; tested
    // later, it would be read as three-card support with 19 points.
    if (call == s.m_lowestBid) return puppet();
    if (strain == NOTRUMP) return notrump(false);
    // Only the cheapest bid in the opening or the reverse suit has its own meaning. A higher one
    // drops to the last line, which promises just three cards in the strain.
    if (call == s.m_cheapestBid[opening]) return GameForcing(ExplainedAs(call, sMeaningBuilder().mTP(19).mLenAtMost(reverse, 4)));
    if (call == s.m_cheapestBid[reverse])
        return GameForcing(ExplainedAs(call, sMeaningBuilder().mTP(19).mLen(reverse, 5).mLen(opening, 6)));
    if (suitAnswer && strain == answer)
        return GameForcing(
            ExplainedAs(call, sMeaningBuilder().mTP(19).mLen(answer, 3).mShows({answer}).mLenAtMost(reverse, 4)));
    return GameForcing(ExplainedAs(call, sMeaningBuilder().mTP(19).mLen(strain, 3).mShows({strain})));
}

// The responder places the contract after the puppet bid.
CCallInfo CReverseInterpSituation::mAfterPuppet(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int opening = m_openingSuit, reverse = m_reverseSuit, answer = m_respondersSuit, strain = StrainOf(call);
    const int puppet = s.m_callBack2, puppetStrain = StrainOf(puppet);
    const bool suitAnswer = answer <= SPADES;
    auto partnerMin = [&](int suit) { return s.m_partnerLength[suit].m_min; };
    if (call == PASS) {
        // Passing the puppet plays in its strain: the suit, long, or notrump
        // with no suit worth bidding.
        sMeaningBuilder b;
        b.mTP(0, 8).mLenAtMost(reverse, 3);
        if (puppetStrain > SPADES) {
            b.mLenAtMost(opening, 2).mShows({NOTRUMP});
            for (int suit = CLUBS; suit <= SPADES; ++suit) b.mLenAtMost(suit, 5);
            return ExplainedAs(call, b);
        }
        const int least = puppet == THREE_CLUBS ? 6 : 5;
        // Once partner has shown four cards in the puppet's suit, the pass needs no more than
        // fills the fit to eight, and never more than the usual length. Over three clubs,
        // partner's four clubs give min(6, 4) = 4 and five give 3, while three shown leave the
        // demand at six.
        b.mLen(puppetStrain, partnerMin(puppetStrain) >= 4 ? std::min(least, 8 - partnerMin(puppetStrain)) : least);
        b.mShows({puppetStrain});
        if (opening != puppetStrain) b.mLenAtMost(opening, 2);
        if (suitAnswer && answer != puppetStrain) b.mLenAtMost(answer, 5);
        return ExplainedAs(call, b);
    }
    if (IsSuitBid(call) && s.m_unbid[strain])
        return ExplainedAs(call, sMeaningBuilder().mTP(0, 8).mLen(strain, 6).mShows({strain}).mLenAtMost(opening, 2).mLenAtMost(
                              reverse, 3));
    if (IsSuitBid(call) && strain == opening)
        return ExplainedAs(call, sMeaningBuilder().mTP(0, 8).mHCP(0, 7).mLen(opening, 3).mShows({opening}));
    if (IsSuitBid(call) && strain == reverse) {
        sMeaningBuilder b;
        b.mLen(reverse, 4).mShows({reverse}).mLenAtMost(opening, 2);
        // A major fit has a lower ceiling because mSuitBidWithRelay already gives it a direct jump
        // from 7 points, while the direct raise of a minor starts at 9. The relay followed by the
        // raise is left for hands below those, with one point of overlap for the major.
        if (IsMinor(reverse))
            b.mTP(0, 8).mHCP(0, 7);
        else
            b.mTP(0, 7).mHCP(0, 6);
        return ExplainedAs(call, b);
    }
    if (suitAnswer && IsSuitBid(call) && strain == answer)
        return ExplainedAs(call, sMeaningBuilder().mTP(0, 8).mHCP(0, 7).mLen(answer, 6).mShows({answer}).mLenAtMost(opening, 2).mLenAtMost(
                              reverse, 3));
    if (call == THREE_NOTRUMPS) {
        // No point range is given, only the lack of a fit: fewer than three cards in the opening
        // suit, fewer than four in the reverse and no six-card suit of the responder's own.
        sMeaningBuilder b;
        b.mLenAtMost(opening, 2).mLenAtMost(reverse, 3);
        if (suitAnswer) b.mLenAtMost(answer, 5);
        return ExplainedAs(call, b);
    }
    return ExplainedAs(call, CMeaning());
}

// The responder after the opener's answer with extras.
CCallInfo CReverseInterpSituation::mAfterExtras(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int opening = m_openingSuit, reverse = m_reverseSuit, answer = m_respondersSuit, strain = StrainOf(call);
    auto partnerMin = [&](int suit) { return s.m_partnerLength[suit].m_min; };
    if (!mIsBid(call)) {
        const int lastStrain = StrainOf(s.m_highestBid);
        // Leaving our own suit contract in shows three cards there and a weak hand. Notrump, or a
        // contract that is not ours, tells nothing.
        if (s.m_weHoldContract && lastStrain <= SPADES)
            return ExplainedAs(call, sMeaningBuilder().mLen(lastStrain, 3).mShows({lastStrain}).mTP(0, 8).mHCP(0, 7));
        return ExplainedAs(call, CMeaning());
    }
    if (strain == NOTRUMP) {
        sMeaningBuilder b;
        // Caps each of partner's suits at nine cards together for a minor and seven for a major,
        // so a major fit of eight is denied. Partner's six diamonds leave at most three here, and
        // five hearts at most two. The floor of zero covers a partner who has shown more than the
        // total.
        for (int suit : {opening, reverse}) b.mLenAtMost(suit, std::max(0, (IsMinor(suit) ? 9 : 7) - partnerMin(suit)));
        if (answer <= SPADES) b.mLenAtMost(answer, 6);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_unbid[suit]) b.mStop(suit, STOPPER_HALF);
        return ExplainedAs(call, b);
    }
    sMeaningBuilder b;
    b.mTP(0, 8).mHCP(0, 7).mShows({strain});
    // A bid in partner's suit needs seven cards together below four hearts and eight from there
    // up. Opposite six diamonds, 4D promises one card and 5D two.
    if (strain == opening || strain == reverse)
        b.mLen(strain, std::max(0, (call < FOUR_HEARTS ? 7 : 8) - partnerMin(strain)));
    else if (strain == answer)
        b.mLen(strain, 6);
    return ExplainedAs(call, b);
}

// The responder's call over the reverse.
CCallInfo CReverseInterpSituation::mOverReverse(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int opening = m_openingSuit, reverse = m_reverseSuit, answer = m_respondersSuit, fourth = m_fourthSuit;
    const int p = s.m_partnerTP.m_min;
    if (call < ONE_DIAMOND) return Unexplained(call);
    const bool relayMethod = mRelayMethod();
    int relay = mWeakRelay();
    // With no fourth suit the method's relay is the lowest legal bid. One above 2NT does not count
    // as the relay, so that call keeps its natural meaning below.
    if (mFourthSuitMethod() && fourth == NO_SUIT && relay > TWO_NOTRUMPS) relay = INVALID_BID;
    // The relay is taken out before the natural readings. When it is 2NT, that bid never reaches
    // the natural 2NT further down.
    if (call == relay) return WeakRelayAfterReverse(call);
    // The shape limits of the responder's notrump bids.
    auto notrumpShape = [&](sMeaningBuilder& b, eStopper stopper, bool minorFitAllowed = false) {
        // Four cards are allowed in a minor reverse but not in a major one, where they would make
        // eight together with the opener's four.
        b.mShows({NOTRUMP}).mLenAtMost(reverse, IsMinor(reverse) ? 4 : 3);
        if (!(minorFitAllowed && IsMinor(opening))) b.mLenAtMost(opening, 3);
        if (answer <= SPADES) b.mLenAtMost(answer, 5);
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (fourth != NO_SUIT ? suit == fourth : s.m_unbid[suit]) b.mLen(suit, 2).mStop(suit, stopper);
    };
    // The notrump rebids count high cards alone: 2NT up to nine, 3NT up to
    // thirteen.
    if (call == TWO_NOTRUMPS) {
        sMeaningBuilder b;
        // No floor of its own: the response showed the least.
        b.mHCP(0, 9);
        notrumpShape(b, STOPPER_HALF);
        // Short of a minor fit: up to seven cards together in the opened
        // minor, however many partner has shown.
        if (IsMinor(opening)) b.mLenAtMost(opening, std::max(3, 7 - s.m_partnerLength[opening].m_min));
        return ExplainedAs(call, b);
    }
    // Without the relay a fit in the opened minor keeps only the weaker
    // hands (up to eight HCP) from notrump.
    if (call == THREE_NOTRUMPS) {
        sMeaningBuilder b;
        b.mHCP(9, 13);
        notrumpShape(b, STOPPER_FULL, !relayMethod);
        return ExplainedAs(call, b);
    }
    if (call == FOUR_NOTRUMPS) {
        // Counts up to 31 points together: opposite a shown minimum of 17 the ask needs 14.
        const int least = std::max(0, 31 - p);
        if (!relayMethod) return ExplainedAs(call, sMeaningBuilder().mTP(least), TYPE_ACE_ASK, kBlackwood);
        sMeaningBuilder base;
        base.mTP(least);
        // Where the responder has not yet shown any length, the ask promises at least one card and
        // so denies a void.
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (s.m_ownLength[suit].m_min == 0) base.mLen(suit, 1);
        sMeaningBuilder fit = base;
        fit.mShows({reverse});
        // Four-card support is demanded only while the responder's earlier calls leave room for
        // it.
        if (s.m_ownLength[reverse].m_max > 3) fit.mLen(reverse, 4);
        CCallInfo info = ExplainedAs(call, fit, TYPE_ACE_ASK, kBlackwood);
        // Adding to base here is harmless to the other reading, because fit was copied from it
        // earlier. The ask therefore shows either the fit or 14 HCP, with no HCP floor on the fit.
        info |= base.mHCP(14);
        return info;
    }
    // The lower notrump bids have returned by now, so this is 5NT and up.
    if (StrainOf(call) == NOTRUMP) {
        sMeaningBuilder b;
        b.mHCP(15);
        notrumpShape(b, STOPPER_FULL);
        return ExplainedAs(call, b);
    }
    CCallInfo info = relayMethod ? mSuitBidWithRelay(call) : mSuitBidWithoutRelay(call);
    // Weak hands start with the relay, so a direct suit bid up to four diamonds is forcing to game
    // whatever the helper returned. Above that its own flags stand: over a 2H reverse, 4H with 7
    // to 9 points may be passed.
    if (relayMethod && call <= FOUR_DIAMONDS) {
        info.m_forcing = true;
        info.m_gameForcing = true;
    }
    return info;
}

// Explains a suit bid that is not the relay, mOverReverse having taken that one first. After
// 1D-1S-2H, for example, the weak hand bids 2NT and 3C here is the strong fourth suit.
CCallInfo CReverseInterpSituation::mSuitBidWithRelay(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int opening = m_openingSuit, reverse = m_reverseSuit, answer = m_respondersSuit, fourth = m_fourthSuit;
    const int strain = StrainOf(call);
    auto cheapest = [&](int suit) { return suit <= SPADES && call == s.m_cheapestBid[suit]; };
    if (strain == reverse) {
        sMeaningBuilder b;
        b.mLen(reverse, 4).mShows({reverse});
        // The two kinds of suit run opposite ways. In a minor the cheapest raise is the limited
        // one, 9 to 12, and the jump is 13 or more; in a major the cheapest raise is 10 or more
        // and the jump is the weaker 7 to 9.
        if (cheapest(reverse))
            IsMinor(reverse) ? b.mTP(9, 12) : b.mTP(10);
        else
            IsMinor(reverse) ? b.mTP(13) : b.mTP(7, 9);
        return ExplainedAs(call, b);
    }
    if (strain == opening) {
        if (!cheapest(opening)) return ExplainedAs(call, sMeaningBuilder().mLen(opening, 3).mShows({opening}).mTP(13));
        CCallInfo info = ExplainedAs(call, sMeaningBuilder().mLen(opening, 3).mShows({opening}).mTP(9, 12));
        // The cheapest bid has a gap in its range: 13 or 14 points match the jump alone, while 15
        // or more match either bid.
        info |= sMeaningBuilder().mLen(opening, 3).mShows({opening}).mTP(15);
        return info;
    }
    if (answer <= SPADES && strain == answer) {
        if (cheapest(answer))
            return ExplainedAs(call,
                        sMeaningBuilder().mHCP(7).mTP(8).mLen(answer, 5).mLenAtMost(opening, 3).mLenAtMost(reverse, 3));
        return ExplainedAs(call, sMeaningBuilder().mHCP(8).mLen(answer, 6).mHon(answer, 2).mPts(answer, 5));
    }
    if (fourth != NO_SUIT && strain == fourth) {
        sMeaningBuilder base;
        base.mHCP(9).mLenAtMost(reverse, 3).mLenAtMost(opening, 2);
        // Works on a copy of base, so the five-card reading added next does not inherit the
        // stopper range or the limit on the responder's suit.
        CCallInfo info = ExplainedAs(call, sMeaningBuilder(base).mStop(fourth, STOPPER_NONE, STOPPER_FULL).mLenAtMost(answer, 4),
                              TYPE_NONE, kFourthSuitForcing);
        info |= base.mLen(fourth, 5).mShows({fourth});
        return info;
    }
    // With two or more unbid suits the bid shows a stopper in the suit named. It promises four
    // cards only if the responder can still hold them, and three once an earlier call has denied
    // four.
    if (fourth == NO_SUIT && s.m_unbid[strain])
        return ExplainedAs(call, sMeaningBuilder()
                              .mShows({strain})
                              .mStop(strain, STOPPER_FULL)
                              .mLen(strain, s.m_ownLength[strain].m_max > 3 ? 4 : 3)
                              .mPts(strain, 3)
                              .mLenAtMost(opening, 2)
                              .mLenAtMost(reverse, 3)
                              .mHCP(9));
    if (s.m_opponentSuits[strain]) return GameForcing(ExplainedAs(call, sMeaningBuilder().mTP(10)));
    return ExplainedAs(call, CMeaning());
}

// Here there is no relay to take the weak hands, so cheap bids in known suits include them, and
// higher raises are measured by adding partner's shown minimum.
CCallInfo CReverseInterpSituation::mSuitBidWithoutRelay(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const int opening = m_openingSuit, reverse = m_reverseSuit, answer = m_respondersSuit, fourth = m_fourthSuit;
    const int strain = StrainOf(call), level = LevelOf(call), p = s.m_partnerTP.m_min;
    // The points still needed for a combined total: with 17 shown by partner, pts(26) is 9. It
    // stops at zero when partner alone has enough.
    auto pts = [&](int n) { return std::max(0, n - p); };
    if (fourth != NO_SUIT && strain == fourth) {
        sMeaningBuilder b;
        b.mHCP(9).mStop(fourth, STOPPER_NONE, STOPPER_HALF).mLenAtMost(reverse, 3).mLenAtMost(opening, 3);
        if (answer <= SPADES) b.mLenAtMost(answer, 5);
        CCallInfo info = ExplainedAs(call, b, TYPE_NONE, kFourthSuitForcing);
        // With eight cards together in a minor partner has bid, the fit's
        // rule asks with the fourth suit unstopped from a combined 26 TP and
        // 24 HCP.
        for (int minor : {opening, reverse}) {
            if (!IsMinor(minor)) continue;
            sMeaningBuilder fit;
            // Nine HCP stays the floor even when partner's strength makes less enough: 16 shown
            // gives max(9, 8) = 9, while 14 gives 10. The minor's length likewise fills up to
            // eight, so five shown by partner ask for three.
            fit.mHCP(std::max(9, 24 - s.m_partnerHCP.m_min))
                .mTP(pts(26))
                .mStop(fourth, STOPPER_NONE, STOPPER_HALF)
                .mLen(minor, std::max(0, 8 - s.m_partnerLength[minor].m_min));
            for (int other : {opening, reverse})
                if (other != minor) fit.mLenAtMost(other, 3);
            if (answer <= SPADES) fit.mLenAtMost(answer, 5);
            info |= fit;
        }
        // A six-card major in the fourth suit is rebid there too: at two on
        // a weak hand, at three on anything more.
        if (IsMajor(fourth) && (level == 2 || level == 3)) {
            sMeaningBuilder six;
            six.mLen(fourth, 6).mShows({fourth});
            if (level == 2)
                six.mTP(0, 9).mHCP(0, 8);
            else
                six.mTP(9);
            info |= six;
        }
        return GameForcing(info);
    }
    if (fourth == NO_SUIT && s.m_unbid[strain])
        return GameForcing(ExplainedAs(call, sMeaningBuilder()
                                          .mShows({strain})
                                          .mLen(strain, s.m_ownLength[strain].m_max > 3 ? 4 : 3)
                                          .mPts(strain, 3)
                                          .mStop(strain, STOPPER_FULL)
                                          .mLenAtMost(opening, 3)
                                          .mLenAtMost(reverse, 3)
                                          .mHCP(9)
                                          .mTP(9)));
    if (s.m_opponentSuits[strain]) return GameForcing(ExplainedAs(call, sMeaningBuilder().mTP(9)));
    // The cheapest bid in a minor fit: a weak hand, or any hand short of a
    // combined 26 TP or 24 HCP.
    auto weakOrShort = [&](sMeaningBuilder const& b, int suit) {
        CCallInfo info = ExplainedAs(call, sMeaningBuilder(b).mTP(0, 9).mHCP(0, 8));
        // The two caps lie one below the 26 TP and 24 HCP that send a minor fit through the fourth
        // suit, and failing either is enough. With 15 TP and 14 HCP shown, up to 10 TP or up to 9
        // HCP still bids here.
        if (level == 3 && IsMinor(suit)) {
            info |= sMeaningBuilder(b).mTP(0, std::max(0, 25 - p));
            info |= sMeaningBuilder(b).mHCP(0, std::max(0, 23 - s.m_partnerHCP.m_min));
        }
        return info;
    };
    if (strain == reverse) {
        sMeaningBuilder b;
        b.mLen(reverse, 4).mShows({reverse});
        if (level == 3) {
            CCallInfo info = weakOrShort(b, reverse);
            // With the fourth suit unstopped the last resort bids the
            // reverse's suit on three cards: on a weak hand, or under the
            // fourth-suit method on nine HCP with three in that suit.
            sMeaningBuilder three;
            three.mLen(reverse, 3).mShows({reverse});
            if (mFourthSuitMethod())
                three.mHCP(9).mPts(reverse, 3);
            else
                three.mHCP(0, 8);
            info |= three;
            return info;
        }
        // Opposite 17, four of a minor shows 8 to 9 points and four of a major 9 to 14. The upper
        // end for the major is the total of 31 at which 4NT begins.
        if (level == 4) IsMinor(reverse) ? b.mTP(pts(25), pts(26)) : b.mTP(9, pts(31));
        if (level == 5) b.mTP(pts(27));
        return ExplainedAs(call, b);
    }
    if (strain == opening) {
        sMeaningBuilder b;
        b.mLen(opening, 3).mShows({opening});
        // Three is the lowest level for the opening suit, since the reverse was made at two in a
        // higher suit. The four level invites with 25 to 26 together; anything higher shows 27.
        if (level == 3) return weakOrShort(b, opening);
        if (level == 4)
            b.mTP(pts(25), pts(26));
        else
            b.mTP(pts(27));
        return ExplainedAs(call, b);
    }
    if (answer <= SPADES && strain == answer) {
        sMeaningBuilder b;
        // The cheapest rebid is the weak one, on five cards, and is not forcing. A higher one
        // needs six cards and 10 points and forces to game.
        const bool cheapest = call == s.m_cheapestBid[answer];
        b.mLen(answer, cheapest ? 5 : 6);
        if (cheapest)
            b.mTP(0, 9).mHCP(0, 8);
        else
            b.mTP(10);
        if (!IsMinor(reverse)) b.mLenAtMost(reverse, 3);
        return cheapest ? ExplainedAs(call, b) : GameForcing(ExplainedAs(call, b));
    }
    return ExplainedAs(call, CMeaning());
}
