// The Convresp explanation after a transfer to a major: the completion and
// the super-accepts of a Jacoby transfer, the transfer bidder's rebids, and
// the completion of a Texas transfer and the rebid after it.
#include <vector>

#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

// Reads opener's call over partner's transfer. The order of the tests decides the meaning: a pass
// after a double, then the super-accept card over our own 1NT, and last the plain jump or
// completion. The meaning m is narrowed before it is copied, so each copy inherits the limits set
// so far.
void CConvrespInterpSituation::mJacobyTransfer(int const& call, CCallInfo& info) const
{
    constexpr int kCompleted = 33;
    const int transfer = mPartnerCall();
    const eSuit target = StrainOf(transfer + 1);
    // Had partner bid 2S, one step up would be notrump; leaving here keeps target a valid suit
    // index below.
    if (!IsSuit(target)) return Nothing(info);
    CMeaning m;
    if (call == PASS && mRhoDoubled()) {
        AtMost(m.m_length[target], 2);
        return Explain(info, {m}, kCompleted);
    }
    if (!mIsBid(call)) return Nothing(info);

    const int upper = mUpper1NT();
    if (mCardOn(JACOBY_SUPER_ACCEPTS) && mOwnCall() == ONE_NOTRUMP) {
        // With four trumps and a maximum, opener would super-accept. So the completion means at
        // most three trumps at any strength, or four with less than a maximum: with upper at 17,
        // at most 16 TP. Once RHO has bid, any bid by opener gets this reading.
        if (call == transfer + 1 || mRhoBid()) {
            CMeaning longer;
            AtMost(m.m_length[target], 3);
            AtLeast(longer.m_length[target], 4);
            AtMost(longer.m_TP, upper - 1);
            return Explain(info, {m, longer}, kCompleted);
        }
        // A super-accept: maximum values and four trumps.
        AtLeast(m.m_TP, upper);
        AtLeast(m.m_HCP, upper);
        Shows(m, target);
        AtLeast(m.m_length[target], 4);
        if (call == TWO_NOTRUMPS) {
            // Flat, or one doubleton holding values.
            CMeaning flat = m;
            // Three cards in each side suit leave 13 - 9 = 4 for the target.
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (suit != target) Between(flat.m_length[suit], 3, 3);
            std::vector<CMeaning> alternatives{flat};
            // Each side suit adds two readings, so the list ends at 1 + 3 * 2 = 7. A doubleton
            // with the bare king (3) or bare ace (4) fits neither, as the suit bids below show
            // those.
            for (int suit = CLUBS; suit <= SPADES; ++suit) {
                if (suit == target) continue;
                CMeaning strong = m, guarded = m;
                Between(strong.m_length[suit], 2, 2);
                AtLeast(strong.m_suitHCP[suit], 5);
                Between(guarded.m_length[suit], 2, 2);
                AtLeast(guarded.m_suitHCP[suit], 2);
                guarded.m_ace[suit] = KNOWLEDGE_NO;
                guarded.m_king[suit] = KNOWLEDGE_NO;
                alternatives.push_back(strong);
                alternatives.push_back(guarded);
            }
            Explain(info, {}, kCompleted, kConvSuperAccept, kAlert);
            // Assigned after Explain, so this list stands whatever the call left in the field.
            info.m_alternatives = alternatives;
            return;
        }
        const eSuit bid = StrainOf(call);
        if (IsSuit(bid)) {
            // A weak doubleton: no values, the bare king or the bare ace.
            const int doubleton = bid == target ? StrainOf(transfer) : bid;
            AtMost(m.m_length[doubleton], 2);
            // A queen doubleton (2 points) matches none of the three; it belongs to the 2NT
            // readings above.
            CMeaning weak = m, king = m, ace = m;
            AtMost(weak.m_suitHCP[doubleton], 1);
            Between(king.m_suitHCP[doubleton], 3, 3);
            king.m_king[doubleton] = KNOWLEDGE_YES;
            Between(ace.m_suitHCP[doubleton], 4, 4);
            ace.m_ace[doubleton] = KNOWLEDGE_YES;
            return Explain(info, {weak, king, ace}, kCompleted, kConvSuperAccept, kAlert);
        }
        // Another notrump: the super-accept's values and trumps.
        return Explain(info, {m}, kCompleted, kConvSuperAccept, kAlert);
    }

    if (call == transfer + 17) {
        AtLeast(m.m_length[target], 4);
        // With a lower limit of 15 the jump needs 17 TP, or 18 in LA_MAJEURE.
        AtLeast(m.m_TP, mLower1NT() + (mSystem(LA_MAJEURE) ? 3 : 2));
        return Explain(info, {m}, kCompleted, kConvSuperAccept);
    }
    // Any other bid, the simple completion included, limits nothing but still carries the type and
    // label.
    Nothing(info, kCompleted, kConvJacobyPuppetResponse);
}

// The transfer bidder's rebid after partner completed the transfer.
void CConvrespInterpSituation::mJacobyCompleted(int const& call, CCallInfo& info) const
{
    constexpr int kRebid = 34;
    // The limits below are combined totals less partner's known minimum. With p at 15, 22 - p to
    // 25 - p run from 7 to 10.
    const int p = m_situation.m_partnerTP.m_min;
    const int opening = mPartnerPreviousCall();
    CMeaning m;
    auto blackwood = [&](int type, int label) { Nothing(info, type, label); };

    // Partner jumped in the target suit, so game needs one point less than the usual 25: with p at
    // 17, pass is at most 6 TP and game at least 7.
    if (opening == ONE_NOTRUMP && mPartnerCall() == mOwnCall() + 17) {
        if (call == PASS) AtMost(m.m_TP, 23 - p);
        else if (call == FOUR_HEARTS || call == FOUR_SPADES) AtLeast(m.m_TP, 24 - p);
        else if (call == FOUR_NOTRUMPS) return blackwood(TYPE_ACE_ASK, kConvBlackwood);
        return Explain(info, {m}, kRebid);
    }
    const bool texas = mCardOn(TEXAS_TRANSFERS);
    if (opening == ONE_NOTRUMP) {
        int type = kRebid, label = 0;
        switch (call) {
        case PASS: AtMost(m.m_HCP, 22 - p); break;
        case TWO_SPADES:
            AtLeast(m.m_HCP, 23 - p);
            AtLeast(m.m_length[SPADES], 5);
            break;
        // The rebids below game count total points, as the rule that bids them
        // does (a five-card suit adds its length); high cards stay within them.
        case TWO_NOTRUMPS:
            Between(m.m_TP, 23 - p, 24 - p);
            AtMost(m.m_HCP, 24 - p);
            break;
        case THREE_CLUBS:
        case THREE_DIAMONDS: {
            const eSuit minor = StrainOf(call);
            // With p at 15, LA_MAJEURE asks for 17 TP and four cards, the other systems for 10 HCP
            // and five cards. Only the first changes the type from kRebid.
            if (mSystem(LA_MAJEURE)) {
                Shows(m, minor);
                AtLeast(m.m_TP, 32 - p);
                AtLeast(m.m_length[minor], 4);
                type = TYPE_NEW_SUIT;
            } else {
                AtLeast(m.m_HCP, 25 - p);
                AtLeast(m.m_length[minor], 5);
            }
            break;
        }
        case THREE_HEARTS:
        case THREE_SPADES: {
            const eSuit major = StrainOf(call);
            // The other major after the transfer, or the transfer suit again.
            const bool otherMajor = (major == HEARTS && mOwnCall() == TWO_HEARTS) ||
                                    (major == SPADES && mOwnCall() == TWO_DIAMONDS);
            if (otherMajor) {
                AtLeast(m.m_HCP, 25 - p);
                AtLeast(m.m_length[major], 4);
            } else {
                Between(m.m_TP, 23 - p, 24 - p);
                AtLeast(m.m_length[major], 6);
            }
            break;
        }
        case THREE_NOTRUMPS: AtLeast(m.m_TP, 25 - p); break;
        case FOUR_CLUBS: return blackwood(TYPE_GERBER, kConvGerber);
        case FOUR_HEARTS:
        case FOUR_SPADES:
            AtLeast(m.m_length[StrainOf(call)], 6);
            // A hand that only wants game can use Texas when it is played, so this slower route
            // then shows more: with p at 15, 15 TP instead of 8.
            AtLeast(m.m_TP, (texas ? 30 : 23) - p);
            if (texas) label = kConvJacobySlamInterest;
            break;
        case FOUR_NOTRUMPS: return blackwood(TYPE_ACE_ASK, kConvBlackwood);
        default: break;
        }
        return Explain(info, {m}, type, label);
    }
    if (opening == TWO_NOTRUMPS) {
        // After 2NT the base is partner's minimum in high cards, not total points.
        const int q = m_situation.m_partnerHCP.m_min;
        switch (call) {
        case PASS: AtMost(m.m_HCP, 2); break;
        case THREE_SPADES:
            AtLeast(m.m_HCP, 3);
            AtLeast(m.m_length[SPADES], 5);
            break;
        case THREE_NOTRUMPS: AtLeast(m.m_HCP, 3); break;
        case FOUR_CLUBS: return blackwood(TYPE_GERBER, kConvGerber);
        case FOUR_HEARTS:
        case FOUR_SPADES:
            // Game in a six-card major by total points: the suit's length
            // counts where three notrump needs high cards.
            AtLeast(m.m_TP, 25 - q);
            AtLeast(m.m_length[StrainOf(call)], 6);
            // The higher floor governs: with q at 20, 10 TP instead of 5.
            if (texas) AtLeast(m.m_TP, 30 - q);
            break;
        default: break;
        }
        return Explain(info, {m}, kRebid);
    }
    Nothing(info, kRebid);
}

// None of the branches limits the hand; they differ only in type, label and forcing status.
void CConvrespInterpSituation::mTexasCompleted(int const& call, CCallInfo& info) const
{
    if (call == PASS) return Nothing(info, 40);
    if (call == FOUR_NOTRUMPS) return Nothing(info, TYPE_ACE_ASK, kConvBlackwood, kGameForcing);
    Nothing(info);
}
