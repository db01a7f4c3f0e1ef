// Convres2: the escapes after the opponents double the partnership's 1NT:
// the forced redouble and the runout after it, exit transfers, the
// single-suited runout, and the answers to Helvic and DONT-style two-suited
// runouts.
#include "engine/bidding/conventional/convres2.h"

using S = CConvres2ComputeSituation;

// ---------------------------------------------------------------------------
// The forced redouble: the opener redoubles partner's forcing pass, then
// partner plays 1NT redoubled or runs.

int S::mForcedRedoubleCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // The type tells the two seats apart: while partner's forcing pass is the call being answered
    // the opener is to act, otherwise it is the responder's turn after the redouble.
    static const std::string name = "ForcedRedouble";
    return mGo(name, mType() == TYPE_PASS_FORCING_REDOUBLE, &S::mForcedRedoubleOpenerCall,
               &S::mForcedRedoubleResponderCall, marks, recordPath, path);
}

int S::mForcedRedoubleOpenerCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ForcedRedoubleOpener";
    // If RHO bids over the forcing pass, a redouble is no longer a legal call, so the opener
    // passes.
    return mTerminal(name, mRhoPassed() ? REDOUBLE : PASS);
}

int S::mForcedRedoubleResponderCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "ForcedRedoubleResponder";
    // Any card setting other than EXIT_TRANSFERS falls to the Helvic branch.
    return mGo(name, mCardIs(NOTRUMP_RUNOUTS, EXIT_TRANSFERS), &S::mForcedRedoubleResponderExitTransferCall,
               &S::mForcedRedoubleResponderHelvicCall, marks, recordPath, path);
}

int S::mForcedRedoubleResponderExitTransferCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ForcedRedoubleResponderExitTransfer";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // The guaranteed combined minimum decides whether to sit for 1NT redoubled. Opposite a shown
    // 15, a hand with 7 makes 22 and passes; one with 5 makes 20 and runs.
    if (s.m_combinedHCP.m_min >= 22) return PASS;
    // The cheapest four-card suit wins, so four diamonds and four hearts bid 2D. A hand that
    // leaves the loop has at most nine cards in these suits, hence at least four spades, and bids
    // 2H.
    for (int suit : {CLUBS, DIAMONDS, HEARTS})
        if (s.m_length[suit] >= 4) return Bid(2, suit);
    return TWO_HEARTS;
}

int S::mForcedRedoubleResponderHelvicCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ForcedRedoubleResponderHelvic";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    if (s.m_combinedHCP.m_min >= 22) return PASS;
    return s.m_length[CLUBS] >= 4 ? TWO_CLUBS : TWO_DIAMONDS;
}

// ---------------------------------------------------------------------------
// Exit transfers: the opener completes partner's transfer to the suit above.

int S::mExitTransfersCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ExitTransfers";
    mEnterNode(name);
    // The transfer is completed when RHO passes; after a double or a bid the opener passes and
    // leaves the next move to partner.
    if (!mRhoPassed()) return PASS;
    switch (mPartnerCall()) {
    // The redouble is the lowest step of the ladder and stands for clubs; each later bid stands
    // for the suit above it.
    case REDOUBLE: return TWO_CLUBS;
    case TWO_CLUBS: return TWO_DIAMONDS;
    case TWO_DIAMONDS: return TWO_HEARTS;
    case TWO_HEARTS: return TWO_SPADES;
    default: return PASS;
    }
}

// ---------------------------------------------------------------------------
// The single-suited runout: the opener relays to 2C, partner passes it or
// names the suit.

int S::mSingleSuitedRunoutCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "SingleSuitedRunout";
    return mGo(name, mType() == TYPE_SINGLE_SUITED_RUNOUT, &S::mSingleSuitedRunoutOpenerCall,
               &S::mSingleSuitedRunoutResponderCall, marks, recordPath, path);
}

int S::mSingleSuitedRunoutOpenerCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "SingleSuitedRunoutOpener";
    return mTerminal(name, mRhoPassed() ? TWO_CLUBS : PASS);
}

int S::mSingleSuitedRunoutResponderCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "SingleSuitedRunoutResponder";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int longest = s.m_longestSuit;
    // Unless RHO has bid, the relay to 2C is still the contract, so a pass plays clubs and another
    // suit is bid at the two level.
    if (!mRhoBid()) return longest == CLUBS ? PASS : Bid(2, longest);
    const int cheapest = s.m_cheapestBid[longest];
    // Over RHO's bid, competing takes six cards and a call no higher than 2S.
    return s.m_longestLength >= 6 && cheapest <= TWO_SPADES ? cheapest : PASS;
}

// ---------------------------------------------------------------------------
// Helvic: partner's bid shows the suit and the one above it (after the own
// forcing pass, 2C clubs and hearts, 2D diamonds and spades).

int S::mHelvicRunoutCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "HelvicRunout";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    auto len = [&](int suit) { return s.m_length[suit]; };
    const int partner = mPartnerCall();
    const bool doubled = mRhoDoubled();

    // After the own forcing pass partner's suits are not adjacent, so this case must come before
    // the general ones, which compare neighbouring suits. With equal lengths an undoubled bid is
    // left in, while a double moves the hand to the higher suit.
    if (s.m_numCalls > 3 && mOwnType() == TYPE_PASS_FORCING_REDOUBLE) {
        const int low = partner == TWO_CLUBS ? CLUBS : DIAMONDS, high = partner == TWO_CLUBS ? HEARTS : SPADES;
        if (len(low) > len(high)) return PASS;
        if (len(high) > len(low) || doubled) return Bid(2, high);
        return PASS;
    }
    if (doubled) {
        // Move to the next suit up unless longer in partner's suit.
        switch (partner) {
        case TWO_CLUBS: return len(CLUBS) > len(DIAMONDS) ? PASS : TWO_DIAMONDS;
        case TWO_DIAMONDS: return len(DIAMONDS) > len(HEARTS) ? PASS : TWO_HEARTS;
        case TWO_HEARTS: return len(HEARTS) > len(SPADES) ? PASS : TWO_SPADES;
        // The next suit up is clubs at the three level, so it takes more to leave: two spades at
        // most, or five clubs. With 3-3 or 4-4 in the two suits the hand stays in 2S.
        case TWO_SPADES:
            if (len(SPADES) > len(CLUBS)) return PASS;
            return len(SPADES) <= 2 || len(CLUBS) >= 5 ? THREE_CLUBS : PASS;
        default: return PASS;
        }
    }
    if (!mRhoPassed()) {
        // RHO bid or redoubled: compete in a known fit.
        for (int suit = SPADES; suit >= CLUBS; --suit) {
            const int joint = s.m_combinedLength[suit].m_min, cheapest = s.m_cheapestBid[suit];
            if (joint >= 8 && cheapest != 0 && cheapest <= TWO_SPADES) return Bid(2, suit);
            if (joint >= 9 && cheapest != 0 && cheapest <= THREE_SPADES) return Bid(3, suit);
        }
        return PASS;
    }
    // With RHO silent a tie normally stays in partner's suit, the reverse of the doubled case.
    switch (partner) {
    case TWO_CLUBS: return len(DIAMONDS) > len(CLUBS) ? TWO_DIAMONDS : PASS;
    case TWO_DIAMONDS:
        if (len(HEARTS) != len(DIAMONDS)) return len(HEARTS) > len(DIAMONDS) ? TWO_HEARTS : PASS;
        // Equal red suits are split by length: four or more move to hearts, two or fewer stay.
        if (len(HEARTS) >= 4) return TWO_HEARTS;
        if (len(HEARTS) <= 2) return PASS;
        // With three cards in each, strength decides. If the own calls have shown at least 15, TP
        // 17 bids 2H and TP 16 passes.
        return s.m_TP >= s.m_ownHCP.m_min + 2 ? TWO_HEARTS : PASS;
    case TWO_HEARTS: return len(SPADES) > len(HEARTS) ? TWO_SPADES : PASS;
    case TWO_SPADES:
        if (len(SPADES) >= 3) return PASS;
        return len(CLUBS) > len(SPADES) ? THREE_CLUBS : PASS;
    default: return PASS;
    }
}

// ---------------------------------------------------------------------------
// DONT-style runouts: partner's suit and a higher one.

int S::mDONTRunoutCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "DONTRunout";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    auto len = [&](int suit) { return s.m_length[suit]; };
    const int partner = mPartnerCall();
    if (mRhoDoubled()) {
        switch (partner) {
        // Four cards sit for the double and two or fewer relay upwards to find partner's other
        // suit. Exactly three relay when every higher suit has three cards too, so that whichever
        // suit partner holds finds support.
        case TWO_CLUBS:
            if (len(CLUBS) >= 4) return PASS;
            if (len(CLUBS) <= 2) return TWO_DIAMONDS;
            return len(DIAMONDS) >= 3 && len(HEARTS) >= 3 && len(SPADES) >= 3 ? TWO_DIAMONDS : PASS;
        case TWO_DIAMONDS:
            if (len(DIAMONDS) >= 4) return PASS;
            if (len(DIAMONDS) <= 2) return TWO_HEARTS;
            return len(HEARTS) >= 3 && len(SPADES) >= 3 ? TWO_HEARTS : PASS;
        case TWO_HEARTS:
            if (len(HEARTS) >= 4) return PASS;
            if (len(HEARTS) <= 2) return TWO_SPADES;
            return len(SPADES) >= 3 ? TWO_SPADES : PASS;
        default: return PASS;
        }
    }
    if (!mRhoPassed()) {
        // RHO bid or redoubled: raise partner's suit with four cards.
        const int suit = StrainOf(partner);
        if (!IsSuit(static_cast<eSuit>(suit))) return PASS;
        const int cheapest = s.m_cheapestBid[suit];
        // The raise stops at 3D: four diamonds over RHO's 2S bid 3D, while a heart raise that
        // would need the three level is a pass.
        return len(suit) <= 3 || cheapest == 0 || cheapest >= THREE_HEARTS ? PASS : cheapest;
    }
    switch (partner) {
    // Without a double three clubs are enough to stay, whereas the doubled case above may still
    // relay with three.
    case TWO_CLUBS: return len(CLUBS) >= 3 ? PASS : TWO_DIAMONDS;
    case TWO_DIAMONDS:
        if (len(DIAMONDS) >= 4) return PASS;
        if (len(DIAMONDS) <= 2) return TWO_HEARTS;
        // Three diamonds are left only for four cards in both majors, so the hand has a fit for
        // either of them.
        return len(HEARTS) >= 4 && len(SPADES) >= 4 ? TWO_HEARTS : PASS;
    case TWO_HEARTS:
        if (len(HEARTS) >= 4) return PASS;
        return len(SPADES) > len(HEARTS) ? TWO_SPADES : PASS;
    default: return PASS;
    }
}
