// The Convresp explanation of the answers to partner's asks: Blackwood in
// its forms and the king ask after it, Gerber, the grand slam force, the
// voluntary five of a major, Mathe, the control ask, the Bergen short-suit
// ask and the trump-queen ask.
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

namespace {

// Both ends become n and the earlier range is discarded, so the last Exactly on a field decides
// its value.
void Exactly(sRange& range, int n) { range = sRange{n, n}; }

}  // namespace

// Reads a pass over RHO's bid as a keycard count, picking among the possible counts by the minimum
// of the player's own total points. Only the PASS case of mAceAsk uses it, and -1 tells that
// caller to leave the keycard range open.
int CConvrespInterpSituation::mKeycardsOverInterference(bool r1430) const
{
    const int tp = m_situation.m_ownTP.m_min;
    const int rho = mRhoCall();
    // From 5S up the points alone fix the count, in bands of four. A minimum of 12 fails the tests
    // above 18 and above 14, passes the one above 10, and gives 3.
    if (rho >= FIVE_SPADES) {
        // A fifth keycard exists only when there is a trump king to count, so without an agreed
        // suit the strongest band stops at 4.
        if (tp > 18) return mAgreed() != NO_SUIT ? 5 : 4;
        return tp > 14 ? 4 : tp > 10 ? 3 : tp > 6 ? 2 : tp > 2 ? 1 : 0;
    }
    // The pass carries the same split as the 5C answer in mAceAsk: 1 or 4 under 1430, 0 or 3
    // otherwise. Keep the two expressions in step.
    if (rho == FIVE_DIAMONDS) return r1430 ? (tp > 14 ? 4 : 1) : (tp > 10 ? 3 : 0);
    // Here the pass can stand for 0, 1, 3 or 4 but never 2. A minimum of 8 gives 1, and a minimum
    // of 11 gives 3.
    if (rho == FIVE_HEARTS) return tp > 14 ? 4 : tp > 10 ? 3 : tp > 2 ? 1 : 0;
    return -1;
}

// Answers to Blackwood, keycard Blackwood and the king ask after them. A
// Double of RHO's bid reads as the answer that bid took.
void CConvrespInterpSituation::mAceAsk(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int tp = s.m_ownTP.m_min;
    const int ask = mPartnerCall();
    // If RHO bid 5D and this player doubled, the code below treats the answer as 5D. The DOPI
    // branch looks at call instead, because there a double has a meaning of its own.
    const int answer = call == DBL ? mRhoCall() : call;
    const eSuit agreed = mAgreed();
    CMeaning m;

    // Interference up to 5S is settled here and returns, so the step tables further down see no
    // such bid unless the card lacks DOPI.
    if (mRhoBid() && mRhoCall() <= FIVE_SPADES && mCardOn(DOPI_CONVENTION)) {
        if (mKeycards() && ask == FOUR_NOTRUMPS) {
            // Each call covers two counts three apart, and the points choose between them. A
            // double with a minimum of 12 reads as 3 keycards, with a minimum of 8 as none.
            if (call == DBL) Exactly(m.m_keycards, tp > 10 ? 3 : 0);
            else if (call == PASS) Exactly(m.m_keycards, tp > 14 ? 4 : 1);
            else if (call == s.m_lowestBid) Exactly(m.m_keycards, tp > 18 ? 5 : 2);
        } else {
            const eSuit rho = StrainOf(mRhoCall());
            // For aces the pass shows one and the double none, the reverse of the low counts in
            // the keycard branch above. Bids then climb from the cheapest: over 5D, 5H shows two,
            // 5S three and 5NT four.
            if (call == PASS) Exactly(m.m_aces, 1);
            else if (call == DBL) Exactly(m.m_aces, 0);
            else if (call == s.m_lowestBid) Exactly(m.m_aces, 2);
            else if (call == s.m_lowestBid + 1) Exactly(m.m_aces, 3);
            else if (call == s.m_lowestBid + 2) Exactly(m.m_aces, 4);
            else if (mIsBid(call) && rho == SPADES) Exactly(m.m_aces, StrainOf(call) == CLUBS ? 3 : 4);
            else if (mIsBid(call) && rho == HEARTS && StrainOf(call) == CLUBS) Exactly(m.m_aces, 4);
        }
        // A call that matched no step still gets the DOPI label, with an empty meaning.
        Explain(info, {m}, 0, kConvDOPI);
        return;
    }

    constexpr int kAnswer = 15;
    if (mKeycards() && ask == FOUR_NOTRUMPS) {
        const bool r1430 = mCardIs(BLACKWOOD_TYPE, RKC1430_BLACKWOOD);
        const int label = r1430 ? kConv1430Response : kConvKeycardResponse;
        // The 5H and 5S answers read as five keycards only above this minimum. With 20 points they
        // mean five under 1430 but two under the other scheme.
        const int fiveWithQueen = r1430 ? 18 : 21;
        switch (answer) {
        case FIVE_CLUBS:
            // The 5C and 5D answers swap their meanings between the two schemes. With a minimum of
            // 12, 5C shows 1 keycard under 1430 and 3 otherwise, while 5D shows 3 under 1430 and 1
            // otherwise.
            Exactly(m.m_keycards, r1430 ? (tp > 14 ? 4 : 1) : (tp > 10 ? 3 : 0));
            break;
        case FIVE_DIAMONDS:
            Exactly(m.m_keycards, r1430 ? (tp > 10 ? 3 : 0) : (tp > 14 ? 4 : 1));
            break;
        case FIVE_HEARTS:
        case FIVE_SPADES:
            // The two answers share one keycard count and differ only in the trump queen, which 5H
            // denies and 5S shows.
            m.m_trumpQueen = answer == FIVE_SPADES ? KNOWLEDGE_YES : KNOWLEDGE_NO;
            Exactly(m.m_keycards, agreed != NO_SUIT && tp > fiveWithQueen ? 5 : 2);
            break;
        case PASS: {
            const int keycards = mKeycardsOverInterference(r1430);
            // The test keeps -1 out of the range; a pass that cannot be read then leaves the
            // keycards unknown.
            if (keycards >= 0) Exactly(m.m_keycards, keycards);
            break;
        }
        default:
            break;
        }
        Explain(info, {m}, kAnswer, label);
        return;
    }

    if (ask == FIVE_NOTRUMPS) {
        if (mCardIs(KING_ASK, SPECIFIC_KING_ASK)) {
            // A double has already been replaced by RHO's call, so this catches passes, redoubles
            // and doubles of something other than a bid.
            if (!mIsBid(answer)) return Nothing(info, kAnswer);
            const eSuit strain = StrainOf(answer);
            // 6NT is handled before the strain tests because it gives a number of kings and names
            // no suit.
            if (answer == SIX_NOTRUMPS) {
                Exactly(m.m_kings, 3);
                return Explain(info, {m}, 150, kConvKingShowing);
            }
            // Going back to the agreed suit denies the kings that could have been shown more
            // cheaply. With hearts agreed, 6H denies the club and diamond kings and says nothing
            // about spades.
            if (strain == agreed) {
                Shows(m, strain);
                for (int suit = CLUBS; suit < strain && suit <= SPADES; ++suit) m.m_king[suit] = KNOWLEDGE_NO;
                return Explain(info, {m}, TYPE_REBID, kConvKingShowing);
            }
            if (IsSuit(strain)) {
                m.m_king[strain] = KNOWLEDGE_YES;
                // Kings are shown from the bottom up, so a suit that was passed over has none: 6D
                // shows the diamond king and denies the club king.
                for (int suit = CLUBS; suit < strain; ++suit) m.m_king[suit] = KNOWLEDGE_NO;
            }
            return Explain(info, {m}, 150, kConvKingShowing);
        }
        // The answer counts kings in steps from 6C, but the trump king was already told as a
        // keycard. Two alternative readings are therefore built: 6D is one king outside trumps, or
        // two kings with the trump king among them.
        if (mKeycards() && answer >= SIX_CLUBS && answer <= SIX_SPADES) {
            const int kings = answer - SIX_CLUBS;
            Exactly(m.m_kings, kings);
            // With no agreed suit there is no trump king to allow for, so the plain count is the
            // single reading. This return also protects the m_king[agreed] indexing below.
            if (!IsSuit(agreed)) return Explain(info, {m}, kAnswer, kConvKingShowingBlackwood);
            CMeaning withTrumpKing;
            if (answer == SIX_SPADES) {
                // Four kings necessarily include the trump king, so the number says enough.
                Exactly(withTrumpKing.m_kings, 4);
            } else {
                Exactly(withTrumpKing.m_kings, kings + 1);
                withTrumpKing.m_king[agreed] = KNOWLEDGE_YES;
            }
            // After 6C this reading already has zero kings, which rules out the trump king without
            // a separate mark.
            if (kings > 0) m.m_king[agreed] = KNOWLEDGE_NO;
            return Explain(info, {m, withTrumpKing}, kAnswer, kConvKingShowingBlackwood);
        }
        if (answer >= SIX_CLUBS && answer <= SIX_SPADES) {
            const int kings = answer - SIX_CLUBS;
            // 6C covers both none and four, and a minimum above 11 selects four. The other steps
            // stand for themselves, for example 6H for two.
            Exactly(m.m_kings, kings == 0 && tp > 11 ? 4 : kings);
            return Explain(info, {m}, kAnswer, kConvKingShowingBlackwood);
        }
        return Nothing(info, kAnswer);
    }

    if (answer >= FIVE_CLUBS && answer <= FIVE_SPADES) {
        const int aces = answer - FIVE_CLUBS;
        // 5C is none or four, and four needs a minimum above 15. The later steps give one to
        // three, so 5S reads as three.
        Exactly(m.m_aces, aces == 0 && tp > 15 ? 4 : aces);
        return Explain(info, {m}, kAnswer, kConvAceShowing);
    }
    Nothing(info, kAnswer);
}

// Tells an ace answer from a king answer by the range the bid falls in: steps from 4D count aces,
// steps from 5D count kings. The bid between them, 5C, belongs to neither and explains nothing. A
// double is read as the bid RHO made.
void CConvrespInterpSituation::mGerber(int const& call, CCallInfo& info) const
{
    const int tp = m_situation.m_ownTP.m_min;
    const int answer = call == DBL ? mRhoCall() : call;
    constexpr int kAnswer = 17;
    CMeaning m;
    if (answer >= FOUR_DIAMONDS && answer <= FOUR_NOTRUMPS) {
        const int aces = answer - FOUR_DIAMONDS;
        // 4D is none, or four when the minimum exceeds 15; 4S is two and 4NT three.
        Exactly(m.m_aces, aces == 0 && tp > 15 ? 4 : aces);
        return Explain(info, {m}, kAnswer, kConvGerberAces);
    }
    if (answer >= FIVE_DIAMONDS && answer <= FIVE_NOTRUMPS) {
        const int kings = answer - FIVE_DIAMONDS;
        Exactly(m.m_kings, kings == 0 && tp > 15 ? 4 : kings);
        return Explain(info, {m}, kAnswer, kConvGerberKings);
    }
    Nothing(info, kAnswer);
}

// The steps over partner's grand slam force show the trump honours.
void CConvrespInterpSituation::mGrandSlamForce(int const& call, CCallInfo& info) const
{
    constexpr int kAnswer = 19;
    const eSuit agreed = mAgreed();
    // All the steps are measured against six and seven of the agreed suit, so without one there is
    // nothing to compare.
    if (!IsSuit(agreed)) return Nothing(info, kAnswer, 0, kAlert);
    // After 5NT with hearts agreed, the first step is 6C, the second 6D and the sign-off 6H. After
    // another ask the first step is the next bid up.
    const int first = mPartnerCall() == FIVE_NOTRUMPS ? SIX_CLUBS : mPartnerCall() + 1;
    const int second = first + 1;
    const int six = Bid(6, agreed), seven = Bid(7, agreed);
    CMeaning m;
    int label = 0;
    if (call == seven) {
        m.m_twoOfTopThreeTrumps = KNOWLEDGE_YES;
        // A step counts only if it lies below six of the agreed suit. With clubs agreed after 5NT
        // the first step is 6C itself, and the call is then read as the sign-off.
        label = kConvTrumpControl;
    } else if (call == first && first < six) {
        m.m_twoOfTopThreeTrumps = KNOWLEDGE_NO;
        m.m_oneOfTopTwoTrumps = KNOWLEDGE_YES;
        label = kConvTrumpControl;
    } else if (call == second && second < six) {
        m.m_twoOfTopThreeTrumps = KNOWLEDGE_NO;
        m.m_oneOfTopTwoTrumps = KNOWLEDGE_NO;
        m.m_trumpQueen = KNOWLEDGE_YES;
        label = kConvTrumpQueen;
    } else if (call == six) {
        m.m_twoOfTopThreeTrumps = KNOWLEDGE_NO;
        // The sign-off denies just those holdings that had a step of their own. With diamonds
        // agreed after 5NT, 6C was free but the second step is 6D, so 6D denies the ace or king
        // and leaves the queen open.
        if (first < six) m.m_oneOfTopTwoTrumps = KNOWLEDGE_NO;
        if (second < six) m.m_trumpQueen = KNOWLEDGE_NO;
        label = kConvTrumpHonorDenying;
    }
    Explain(info, {m}, kAnswer, label, kAlert);
}

// ---------------------------------------------------------------------------
// The voluntary five of a major: the answers about the open control suit.

void CConvrespInterpSituation::mVoluntary(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const eSuit c = m_openControlSuit, agreed = mAgreed();
    if (!IsSuit(c) || !IsSuit(agreed)) return Nothing(info);
    const int six = Bid(6, agreed);
    // Passing or doubling tells something only if six of the agreed suit could still have been
    // bid; otherwise the control stays unknown.
    const bool sixLegal = six >= s.m_lowestBid;
    CMeaning m;
    auto deny = [&](int suit) {
        m.m_firstRoundControl[suit] = KNOWLEDGE_NO;
        m.m_secondRoundControl[suit] = KNOWLEDGE_NO;
    };

    // Here the question is about trumps themselves, so there is no side suit to cue and 5NT takes
    // the stronger meaning. This branch returns on all its paths.
    if (c == agreed) {
        if (call == PASS || call == DBL) {
            if (sixLegal) deny(agreed);
            return Explain(info, {m}, 0);
        }
        if (call == FIVE_NOTRUMPS) {
            m.m_firstRoundControl[agreed] = KNOWLEDGE_YES;
            m.m_secondRoundControl[agreed] = KNOWLEDGE_YES;
            return Explain(info, {m}, TYPE_CONTROL_CUEBID, kConvControlShowingCuebid);
        }
        if (call == SIX_HEARTS || call == SIX_SPADES) {
            m.m_secondRoundControl[agreed] = KNOWLEDGE_YES;
            // If 5NT was still available it would have shown first-round control, so choosing six
            // denies it. When RHO has taken that room, first-round control stays open.
            if (s.m_lowestBid <= FIVE_NOTRUMPS) m.m_firstRoundControl[agreed] = KNOWLEDGE_NO;
            return Explain(info, {m}, 0);
        }
        return Nothing(info);
    }

    if (call == PASS || call == DBL) {
        if (sixLegal) deny(c);
        return Explain(info, {m}, 0);
    }
    if (call == FIVE_NOTRUMPS) {
        m.m_firstRoundControl[c] = KNOWLEDGE_NO;
        m.m_secondRoundControl[c] = KNOWLEDGE_YES;
        // Second-round control with 5NT is not a singleton: the hand holds at least two cards in
        // each suit, unlike the direct six below, which leaves the shape open.
        for (int suit = CLUBS; suit <= SPADES; ++suit) AtLeast(m.m_length[suit], 2);
        return Explain(info, {m}, 66, kConvControlShowingCuebid);
    }
    if (call == six) {
        m.m_firstRoundControl[c] = KNOWLEDGE_NO;
        m.m_secondRoundControl[c] = KNOWLEDGE_YES;
        return Explain(info, {m}, 0);
    }
    // The cheapest bid in the asked suit shows its ace even when RHO's bid has
    // pushed it above six of the agreed suit; any other bid from there up is
    // no cue bid.
    const bool inAskedSuit = call == s.m_cheapestBid[c];
    if (!inAskedSuit && (call == REDOUBLE || call >= six || !IsSuitBid(call))) return Nothing(info);

    // A cue bid: the suits skipped on the way deny first-round control. The
    // walk starts at the strain of the lowest legal bid.
    const eSuit cue = StrainOf(call);
    // If the player's control in this suit was already known, bidding the suit again is no news,
    // and the walk below may go on past it.
    const bool cueKnown = mOwnMeaning().m_firstRoundControl[cue] != KNOWLEDGE_UNKNOWN;
    int start = StrainOf(s.m_lowestBid);
    // A lowest bid in notrump has no suit to start from, and the next suit bid above it is clubs.
    if (!IsSuit(static_cast<eSuit>(start))) start = CLUBS;
    for (int k = 0; k < 4; ++k) {
        const int suit = (start + k) % 4;
        // With hearts agreed, diamonds asked and 5S the lowest bid, a cue of 6C visits spades
        // first and denies that ace or void, then stops at clubs. A bid in the asked suit walks
        // through all four suits.
        if (!inAskedSuit && !cueKnown && suit == cue) break;
        if (!inAskedSuit && suit == cue) continue;
        const int cheapest = s.m_cheapestBid[suit];
        // A suit is denied only if it is not the asked one, nothing was known about it, and it
        // could have been cued below six of the agreed suit.
        if (suit != c && mOwnMeaning().m_firstRoundControl[suit] == KNOWLEDGE_UNKNOWN && cheapest != 0 &&
            cheapest < six)
            m.m_firstRoundControl[suit] = KNOWLEDGE_NO;
    }
    if (!inAskedSuit) m.m_firstRoundControl[cue] = KNOWLEDGE_YES;
    // Any cue that reaches this point also promises the asked control, even when made in another
    // suit.
    m.m_firstRoundControl[c] = KNOWLEDGE_YES;
    Explain(info, {m}, TYPE_CONTROL_CUEBID, kConvControlShowingCuebid);
}

// ---------------------------------------------------------------------------
// Mathe, the control ask, the Bergen ask and the trump-queen ask

void CConvrespInterpSituation::mMathe(int const& call, CCallInfo& info) const
{
    CMeaning m;
    auto splinter = [&](int suit) {
        AtMost(m.m_length[suit], 1);
        Explain(info, {m}, TYPE_SPLINTER, kConvSplinter, kAlert);
    };
    // The calls are tested as a ladder: each shortage that was not shown adds a two-card minimum
    // before the next test. Spades must come first, since the minimum below would contradict the
    // splinter.
    if (call == THREE_NOTRUMPS) return splinter(SPADES);
    AtLeast(m.m_length[SPADES], 2);
    const bool openedMinor = m_situation.m_numCalls >= 6 && mPartnerPreviousType() == TYPE_OPENING_BID;
    if (call == FOUR_CLUBS) {
        // 4C is natural, with five cards or more, when partner opened 1C; in other auctions it
        // shows the club shortage.
        if (!openedMinor || mPartnerPreviousCall() != ONE_CLUB) return splinter(CLUBS);
        Shows(m, CLUBS);
        AtLeast(m.m_length[CLUBS], 5);
        AtLeast(m.m_length[DIAMONDS], 2);
        AtLeast(m.m_length[HEARTS], 2);
        return Explain(info, {m}, TYPE_REBID);
    }
    AtLeast(m.m_length[CLUBS], 2);
    if (call == FOUR_DIAMONDS) {
        if (!openedMinor || mPartnerPreviousCall() != ONE_DIAMOND) return splinter(DIAMONDS);
        Shows(m, DIAMONDS);
        AtLeast(m.m_length[DIAMONDS], 5);
        AtLeast(m.m_length[HEARTS], 2);
        return Explain(info, {m}, TYPE_REBID);
    }
    AtLeast(m.m_length[DIAMONDS], 2);
    if (call == FOUR_HEARTS) {
        // 4H goes back to a heart suit the player has bid at the three level; without that it is
        // the shortage.
        if (mOwnCall() != THREE_HEARTS) return splinter(HEARTS);
        Shows(m, HEARTS);
        return Explain(info, {m}, TYPE_REBID);
    }
    AtLeast(m.m_length[HEARTS], 2);
    // A call that is not a bid comes here with all four minimums set, so it denies any singleton.
    if (!mIsBid(call)) return Explain(info, {m}, 0);
    Shows(m, StrainOf(call));
    Explain(info, {m}, TYPE_REBID);
}

// Steps over the ask: the first denies both controls, the second shows the
// king or a singleton, the third the ace or a void.
void CConvrespInterpSituation::mControlAsk(int const& call, CCallInfo& info) const
{
    constexpr int kAnswer = 98;
    const eSuit asked = StrainOf(mPartnerCall());
    CMeaning m;
    if (IsSuit(asked)) {
        auto stepOf = [&](int c) {
            const int d = c - mPartnerCall();
            // Distances 12 to 14 above the ask count as the same three steps as 1 to 3. Other
            // distances give 0, the value also used for calls that are not bids.
            return d == 1 || d == 12 ? 1 : d == 2 || d == 13 ? 2 : d == 3 || d == 14 ? 3 : 0;
        };
        const int step = mIsBid(call) ? stepOf(call) : 0;
        const int rhoStep = mIsBid(mRhoCall()) ? stepOf(mRhoCall()) : 0;
        // When RHO's bid took the first step, a call that makes no step itself is read as that
        // denial.
        if (step == 1 || (step == 0 && rhoStep == 1)) {
            m.m_firstRoundControl[asked] = KNOWLEDGE_NO;
            m.m_secondRoundControl[asked] = KNOWLEDGE_NO;
        } else if (step == 2) {
            m.m_secondRoundControl[asked] = KNOWLEDGE_YES;
            m.m_firstRoundControl[asked] = KNOWLEDGE_NO;
        } else if (step == 3) {
            // Second-round control is left open here, as the step speaks of the first round alone.
            m.m_firstRoundControl[asked] = KNOWLEDGE_YES;
        } else if (step == 0 && rhoStep == 2) {
            // RHO used up the bid that would have shown the king or singleton, so the silence
            // denies only the ace or void.
            m.m_firstRoundControl[asked] = KNOWLEDGE_NO;
        }
    }
    Explain(info, {m}, kAnswer, kConvControlAskingResponse, kAlert);
}

// Turns the step over partner's ask into the short suit. After 3NT, 4C is clubs, 4D is diamonds
// and other bids mean spades; after another ask, 3NT is clubs, 4C is diamonds and other bids mean
// hearts.
void CConvrespInterpSituation::mBergenAsk(int const& call, CCallInfo& info) const
{
    if (!mIsBid(call)) return Nothing(info);
    CMeaning m;
    int shortSuit = 0;
    if (mPartnerCall() == THREE_NOTRUMPS)
        shortSuit = call == FOUR_CLUBS ? CLUBS : call == FOUR_DIAMONDS ? DIAMONDS : SPADES;
    else
        shortSuit = call == THREE_NOTRUMPS ? CLUBS : call == FOUR_CLUBS ? DIAMONDS : HEARTS;
    AtMost(m.m_length[shortSuit], 1);
    Explain(info, {m}, TYPE_SPLINTER, kConvSplinter, kAlert);
}

// Five of the agreed suit denies the queen, the next strain shows it.
void CConvrespInterpSituation::mQueenAsk(int const& call, CCallInfo& info) const
{
    const eSuit agreed = mAgreed();
    if (!IsSuit(agreed)) return Nothing(info);
    // With hearts agreed, 5H denies the queen and 5S shows it.
    const int five = Bid(5, agreed);
    CMeaning m;
    if (call == five) {
        m.m_trumpQueen = KNOWLEDGE_NO;
        Shows(m, agreed);
        return Explain(info, {m}, TYPE_REBID);
    }
    if (call == five + 1) {
        m.m_trumpQueen = KNOWLEDGE_YES;
        return Explain(info, {m}, 15);
    }
    Nothing(info);
}

// ---------------------------------------------------------------------------
// The specific-king ask after the answer

// The asker's bid in a side suit after partner's king-showing answer asks
// again.
void CConvrespInterpSituation::mKingShown(int const& call, CCallInfo& info) const
{
    // The bid promises nothing about the asker's hand, but carries a type and label that set it
    // apart from an ordinary call.
    if (IsSuitBid(call) && StrainOf(call) != mAgreed()) return Nothing(info, 159, kConvSpecificKingFollowUp);
    Nothing(info);
}

// The answer to the follow-up: six of a suit denies another king, anything
// else shows one.
void CConvrespInterpSituation::mKingFollowUpAnswer(int const& call, CCallInfo& info) const
{
    sRange const& shown = mOwnMeaning().m_kings;
    CMeaning m;
    if (mIsBid(call) && LevelOf(call) == 6) AtMost(m.m_kings, shown.m_max);
    else AtLeast(m.m_kings, shown.m_min + 1);
    Explain(info, {m}, 0);
}
