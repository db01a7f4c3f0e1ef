// The cards a defender may lead at a trick after the first: the styles'
// own leads, surround plays, the partnership's later-lead tables and the
// opening-lead rules for a fresh suit, returning partner's suit, continuing
// one's own, and the suit-preference leads.
#include "engine/model/calls.h"
#include "engine/play/signal_choices.h"
#include "engine/play/signal_holdings.h"
#include "engine/profiles/lead_convention.h"
#include "engine/situations/signaling_arguments.h"

using namespace signal_holdings;

namespace {

// When m_testKind has this value, FirstLeadSuit starts its later-lead table at the third row.
constexpr int kAlternativeLeadRules = 1749;

// The first row of a later-lead table the holding matches, -1 for none.
template <typename Table>
int FirstRow(Table const& table, int h, int n, int firstRow = 0)
{
    // The first match wins, so row order is priority. Within m_considered the holding must equal
    // m_held exactly; ranks outside it are ignored, and both length limits are inclusive.
    for (int row = firstRow; row < Table::mSize(); ++row)
        if ((h & table[row].m_considered) == table[row].m_held && n >= table[row].m_minLength &&
            n <= table[row].m_maxLength)
            return row;
    return -1;
}

bool AllUnbid(sSignalingArguments const& a)
{
    // Looks at the other three players; the leader's own bidding does not count.
    return a.m_lhoMinShown < 3 && a.m_rhoMinShown < 3 && a.m_partnerMinShown < 3;
}

// The result may refer to local, so the caller must keep that object alive for as long as it uses
// the marks.
CTestMarks& Marks(sSignalingArguments const& a, CTestMarks& local) { return a.m_marks ? *a.m_marks : local; }

// Shared by FirstLeadNotrump and FirstLeadSuit for the generic styles, which is why the notrump
// and suit tables are both passed along with the contract.
int OpeningLeadRulesCards(sSignalingArguments const& a)
{
    CTestMarks local;
    CTestMarks& marks = Marks(a, local);
    return CSignalChoices::mNewSignalingCardsOpeningLead(
        marks, a.m_flag, a.m_suit, a.m_hand, a.m_aChosenUnbidOpeningLeadsAgainstNotrump,
        a.m_aChosenPdSuitOpeningLeadsAgainstNotrump, a.m_aChosenBothSuitOpeningLeadsAgainstNotrump,
        a.m_aChosenOppSuitOpeningLeadsAgainstNotrump, a.m_aChosenUnbidOpeningLeadsAgainstSuit,
        a.m_aChosenPdSuitOpeningLeadsAgainstSuit, a.m_aChosenBothSuitOpeningLeadsAgainstSuit, a.m_aSpecialOpeningLeads,
        a.m_aSuitPreferenceAgreements, a.m_general, a.m_playerMinShown, a.m_lhoMinShown, a.m_partnerMinShown,
        a.m_rhoMinShown, a.m_contract, a.m_oddHandForVinje, a.m_testKind, a.m_testFlag);
}

// The first lead of a suit at notrump.
int FirstLeadNotrump(sSignalingArguments const& a)
{
    const int h = a.mH();
    const int n = a.mN();
    // The later-lead table has first say. If no row fits, the opening-lead rules decide.
    if (AllUnbid(a)) {
        const int row = FirstRow(kUnbidLaterLeadsAgainstNotrump, h, n);
        if (row >= 0) return CSignalChoices::mOrdinalToCards(a.m_aChosenUnbidLaterLeadsAgainstNotrump[row], h, n);
    }
    if (a.mGenericStyle()) return OpeningLeadRulesCards(a);
    CTestMarks local;
    CTestMarks& marks = Marks(a, local);
    const int trick = a.m_trickIndex;
    // From here the choice depends on who has shown three or more cards: nobody else, partner
    // alone, partner and the leader, or an opponent, tried in that order.
    if (a.m_lhoMinShown < 3 && a.m_rhoMinShown < 3) {
        if (a.m_partnerMinShown < 3)
            return CSignalChoices::mUnbidOpeningLeadsAgainstNotrump(
                marks, a.m_flag, a.m_suit, a.m_hand, a.m_aChosenUnbidOpeningLeadsAgainstNotrump,
                a.m_aSpecialOpeningLeads, a.m_contract, trick, a.m_testKind, a.m_testFlag);
        if (a.m_playerMinShown < 3)
            return CSignalChoices::mPdSuitOpeningLeadsAgainstNotrump(
                marks, a.m_flag, a.m_suit, a.m_hand, a.m_aChosenUnbidOpeningLeadsAgainstNotrump,
                a.m_aChosenPdSuitOpeningLeadsAgainstNotrump, a.m_aSpecialOpeningLeads, a.m_contract, trick,
                a.m_testKind, a.m_testFlag);
        return CSignalChoices::mBothSuitOpeningLeadsAgainstNotrump(
            marks, a.m_flag, a.m_suit, a.m_hand, a.m_aChosenUnbidOpeningLeadsAgainstNotrump,
            a.m_aChosenBothSuitOpeningLeadsAgainstNotrump, a.m_aSpecialOpeningLeads, a.m_contract, trick, a.m_testKind,
            a.m_testFlag);
    }
    return CSignalChoices::mOppSuitOpeningLeadsAgainstNotrump(
        marks, a.m_flag, a.m_suit, a.m_hand, a.m_aChosenUnbidOpeningLeadsAgainstNotrump,
        a.m_aChosenOppSuitOpeningLeadsAgainstNotrump, a.m_aSpecialOpeningLeads, a.m_contract, trick, a.m_testKind,
        a.m_testFlag);
}

// The first lead of a suit against a suit contract.
int FirstLeadSuit(sSignalingArguments const& a)
{
    const int h = a.mH();
    const int n = a.mN();
    // -1 means that no rule has answered yet, which keeps it apart from an empty answer of 0.
    int r = -1;
    if (AllUnbid(a)) {
        const int row = FirstRow(kUnbidLaterLeadsAgainstSuit, h, n, a.m_testKind == kAlternativeLeadRules ? 2 : 0);
        if (row >= 0) r = CSignalChoices::mOrdinalToCards(a.m_aChosenUnbidLaterLeadsAgainstSuit[row], h, n);
    }
    if (r < 0) {
        if (a.mGenericStyle()) {
            r = OpeningLeadRulesCards(a);
        } else {
            CTestMarks local;
            CTestMarks& marks = Marks(a, local);
            // Unlike at notrump, an opponent's length does not pick a selector here; partner's and
            // the leader's do.
            if (a.m_partnerMinShown < 3)
                r = CSignalChoices::mUnbidOpeningLeadsAgainstSuit(
                    marks, a.m_flag, a.m_suit, a.m_hand, a.m_aChosenUnbidOpeningLeadsAgainstNotrump,
                    a.m_aChosenUnbidOpeningLeadsAgainstSuit, a.m_aSpecialOpeningLeads, a.m_aSuitPreferenceAgreements,
                    a.m_general, a.m_playerMinShown, a.m_lhoMinShown, a.m_partnerMinShown, a.m_rhoMinShown,
                    a.m_contract, a.m_trickIndex, a.m_oddHandForVinje, a.m_testKind, a.m_testFlag);
            else {
                // The player's own suit, or a suit both sides bid: one selector each, alike in shape.
                const bool ownSuit = a.m_playerMinShown < 3;
                // Both selectors must keep the same signature, since one call serves either.
                const auto select = ownSuit ? &CSignalChoices::mPdSuitOpeningLeadsAgainstSuit
                                            : &CSignalChoices::mBothSuitOpeningLeadsAgainstSuit;
                r = select(marks, a.m_flag, a.m_suit, a.m_hand, a.m_aChosenUnbidOpeningLeadsAgainstNotrump,
                           a.m_aChosenUnbidOpeningLeadsAgainstSuit,
                           ownSuit ? a.m_aChosenPdSuitOpeningLeadsAgainstSuit : a.m_aChosenBothSuitOpeningLeadsAgainstSuit,
                           a.m_aSpecialOpeningLeads, a.m_aSuitPreferenceAgreements, a.m_general, a.m_playerMinShown,
                           a.m_lhoMinShown, a.m_partnerMinShown, a.m_rhoMinShown, a.m_contract, a.m_trickIndex,
                           a.m_oddHandForVinje, a.m_testKind, a.m_testFlag);
            }
        }
    }
    // Low to cross: from a solid top the lead may also be a low card, so
    // that partner can win and give a ruff.
    if (a.m_aSpecialLaterLeads[kSpecialLaterLeadAgainstSuitConsiderLowToCross] && r > 0 &&
        Holds(h, RanksFromTo(Lowest(r), ACE)) && a.m_hand.m_lengths[a.mStrain()] > 0 &&
        !Holds(h, RanksFromTo(Lowest(h), ACE))) {
        // The low card is worth offering when the leader has a void to ruff in, and the condition
        // above has made sure he still holds a trump.
        bool void_ = false;
        for (int suit = CLUBS; suit <= SPADES; ++suit) void_ = void_ || a.m_hand.m_lengths[suit] == 0;
        if (void_) {
            // Nth counts from the top. A K 5 2 adds the 2, being shorter than five; A K Q 7 4 2
            // adds the 7. A K Q J 3 adds the 3, because its fourth card still belongs to the solid
            // top.
            const int fourth = Nth(4, h);
            r |= n < 5 || Holds(h, RanksFromTo(fourth, ACE)) ? Lowest(h) : fourth;
        }
    }
    // 0 tells mLaterLeadCards that there is no recommendation, and it then allows the whole
    // holding unless another rule steps in.
    return r < 0 ? 0 : r;
}

// The second lead of a suit: returning partner's suit, or continuing one's
// own lead from an honour sequence.
int SecondLead(sSignalingArguments const& a, bool notrump)
{
    const int h = a.mH();
    const int n = a.mN();
    const int d = a.mD();
    const CFixedLenVec26<bool>& third = a.m_aThirdHandAgreements;
    const CFixedLenVec6<bool>& later = a.m_aSpecialLaterLeads;
    const int played = a.m_suitPlayedBefore;
    // A card is boss when each higher rank has already been played.
    auto topIsBoss = [&](int card) { return !(AtOrAbove(kFullSuit, card << 1) & ~played); };

    if (a.m_ledBeforeByPlayer == 1 && a.m_playedBefore == 1) {
        const int first = a.m_playerFirstCard;
        if (later[kSpecialLaterLeadTenFromOriginalQJ10PdEncourage] && first == QUEEN && Holds(h, JACK | TEN) &&
            !(h & (ACE | KING))) {
            // Judges whether partner's spot was encouraging from the small cards the leader cannot
            // see. Two lower ones missing is enough, or one lower with at most one higher. If
            // partner played the 7 and 8 4 3 are unseen, the 4 and 3 are missing below it, so the
            // ten is led.
            const int unseen = kNineDown & ~played & ~h & ~d;
            const int below = Below(unseen, a.m_partnerFirstCard);
            if (Count(below) >= 2 || (Count(below) == 1 && Count(unseen) - 1 < 2)) return TEN;
        }
        // The remaining continuations from a sequence apply at notrump alone.
        if (!notrump) return 0;
        if (later[kSpecialLaterLeadAgainstNTJackFromOriginalKQJ9] && first == KING) {
            // Ranks are matched exactly after the king has gone: Q J 9 without ace or ten
            // continues with the jack, while Q J without the nine continues with the queen, so the
            // two holdings look different to partner.
            const int among = h & (ACE | QUEEN | JACK | TEN | NINE);
            if (among == (QUEEN | JACK | NINE)) return JACK;
            if (among == QJ) return QUEEN;
        }
        if (later[kSpecialLaterLeadAgainstNTTenFromOriginalQJ108] && first == QUEEN) {
            // The same idea after the queen: J 10 8 continues with the ten, J 10 without the eight
            // with the jack.
            const int among = h & (ACE | KING | JACK | TEN | NINE | EIGHT);
            if (among == (JACK | TEN | EIGHT)) return TEN;
            if (among == (JACK | TEN)) return JACK;
        }
        return 0;
    }
    // The return rules need a suit partner has led exactly once and which was also the opening
    // lead.
    if (a.m_ledBeforeByPartner != 1 || a.m_suit != a.m_play(0, 0).suit) return 0;
    // Later rules overwrite earlier ones, so their order sets precedence: from Q J 4 the sequence
    // rule picks the queen, then the three-card rule, if agreed, replaces it with the 4.
    int r = 0;
    if (third[kThirdHandLaterTricksReturnHigherOfTwo] && n == 2) r = Highest(h);
    if (third[kThirdHandLaterTricksReturnTopOfHonorSequence] &&
        (Holds(h, AK) || ExactlyAmong(h, KQ, QUEEN) || ExactlyAmong(h, QJ, JACK) || ExactlyAmong(h, JACK | TEN, TEN)))
        r = Highest(h);
    if (third[kThirdHandLaterTricksReturnLowestOfThree] && n == 3)
        r = Lowest(h) | (topIsBoss(Highest(h)) ? Highest(h) : 0);
    // One card of the suit has gone already, so the third highest now stands for the original
    // fourth. From K J 8 5 3 with the jack played, K 8 5 3 gives the 5; the king is allowed too
    // once the ace has been played.
    if (third[kThirdHandLaterTricksReturnOriginalFourthOfFourOrMore] && n > 3)
        r = Nth(3, h) | (topIsBoss(Highest(h)) ? Highest(h) : 0);
    return r;
}

// A lead whose low, middle and high cards ask for the lowest, middle and
// highest of three other suits: clearing a long suit at notrump.
int ClearingSuitCard(sSignalingArguments const& a)
{
    const int h = a.mH();
    const int n = a.mN();
    const bool right = !a.mLeft();
    eSuit others[3];
    int count = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != a.m_suit) others[count++] = static_cast<eSuit>(suit);
    auto own = [&](int i) { return a.m_hand.m_holdings[others[i]]; };
    auto dummy = [&](int i) { return a.m_visibleHand.m_holdings[others[i]]; };
    // The cards line up with others, lowest suit first. ClearingSuit has already required more
    // than two cards, so the three differ. Five cards give the third as the middle one, four give
    // the second.
    const int cards[3] = {Lowest(h), Nth((n + 1) / 2, h), Highest(h)};
    // An ace is the surest entry, and with two aces the lower suit is asked for.
    for (int i = 0; i < 3; ++i)
        if (own(i) & ACE) return cards[i];
    // A king counts at once where dummy lacks the ace.
    for (int i = 0; i < 3; ++i)
        if ((own(i) & KING) && !(dummy(i) & ACE)) return cards[i];
    // Kings still left face dummy's ace. One in the lowest suit needs no answer here, because the
    // low card returned at the end already asks for that suit.
    if (right && !(own(0) & KING))
        for (int i = 1; i < 3; ++i)
            if (own(i) & KING) return cards[i];
    // A useful queen in the lowest suit blocks the search for the same reason: the low card should
    // ask for that suit rather than a higher one.
    const bool queenRule = (!(own(0) & QUEEN) || (right ? Holds(dummy(0), AK) : (dummy(0) & AK) != 0)) &&
                           (!right || !(own(0) & KING));
    if (queenRule)
        for (int i = 1; i < 3; ++i)
            if ((own(i) & QUEEN) && (right ? dummy(i) < AK : !(dummy(i) & AK))) return cards[i];
    return Lowest(h);
}

bool ClearingSuit(sSignalingArguments const& a)
{
    const int h = a.mH();
    const int played = a.m_suitPlayedBefore;
    const int top = Highest(kFullSuit & ~played);
    // m_ledBefore equals the trick index just when every earlier trick was led in this suit.
    // Holding the top unplayed card means there is nothing left to drive out.
    if (a.m_ledBefore != a.m_trickIndex || (h & top)) return false;
    int outstanding = kFullSuit & ~played & ~top & ~h;
    const int d = a.mD();
    // When another hand holds the top card, dummy must follow to the lead, and its lowest card is
    // taken as gone.
    if (!(d & top)) outstanding &= ~Lowest(d);
    // More than two cards must stand above what remains outside. With Q 5 4 3 played, K J 10 9
    // held and 7 2 in dummy, the ace is driven out and the 2 falls. The 8 is then the best left,
    // and four cards beat it.
    return Count(AtOrAbove(h, Highest(outstanding) << 1)) > 2;
}

// The two side suits other than the suit led, the lower-ranking first; false
// when the suit led is trumps.
bool SideSuits(sSignalingArguments const& a, eSuit& s1, eSuit& s2)
{
    // Both callers run at suit contracts alone. At notrump three suits would pass the loop and the
    // last would overwrite s2.
    if (a.m_suit == a.mStrain()) return false;
    s1 = s2 = NO_SUIT;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == a.m_suit || suit == a.mStrain()) continue;
        (s1 == NO_SUIT ? s1 : s2) = static_cast<eSuit>(suit);
    }
    return true;
}

// Leading a suit partner will ruff: the low card asks for the lower side
// suit, the high card for the higher.
bool LeadForRuff(sSignalingArguments const& a, int& card)
{
    const int h = a.mH();
    const int n = a.mN();
    // Declarer is the right-hand opponent of a player on his left, and the left-hand opponent
    // otherwise.
    const int declarerShown = a.mLeft() ? a.m_rhoMinShown : a.m_lhoMinShown;
    eSuit s1, s2;
    // Own length, dummy's length and declarer's shown length reaching 13 leave partner none, as
    // with 5, 4 and 4. The sum holds just while no card of the suit has been played. Holdings with
    // a jack or better are not used for this signal.
    if (!a.m_aSuitPreferenceAgreements[kSuitPreferenceLeadingSuitToLikelyPdRuff] || a.m_suitPlayedBefore != 0 ||
        n + a.mND() + declarerShown < 13 || h >= JACK || !SideSuits(a, s1, s2))
        return false;
    const tHand& hand = a.m_hand;
    // A void is an entry just while the player can still ruff, so without trumps the aces and
    // kings decide.
    const bool trumps = hand.m_lengths[a.mStrain()] > 0;
    const int low = Lowest(h), high = Highest(h);
    const int h1 = hand.m_holdings[s1], h2 = hand.m_holdings[s2];
    // The first match wins: own voids, then aces, then kings, with the lower suit ahead at each
    // stage. From 8 5 3, the ace of the lower suit gives the 3 and the ace of the higher suit
    // alone gives the 8.
    if (trumps && !h1) card = low;
    else if (trumps && !h2) card = high;
    else if (h1 & ACE) card = low;
    else if (h2 & ACE) card = high;
    else if (h1 & KING) card = low;
    else if (h2 & KING) card = high;
    else if (a.m_aSuitPreferenceAgreements[kSuitPreferenceMiddleCardWhenApplicableWithNoPreference]) card = Nth((n + 1) / 2, h);
    else card = h1 < h2 ? high : low;
    return true;
}

// Suit preference when leading: partner has shown out, partner's singleton
// comes back, or the second trick after cashing a top honour.
bool PreferenceLead(sSignalingArguments const& a, int& card)
{
    const int h = a.mH();
    const int n = a.mN();
    const CFixedLenVec14<bool>& sp = a.m_aSuitPreferenceAgreements;
    const int top = Highest(h);
    // A top card below the jack counts as a plain spot while any higher rank is unplayed.
    const bool topNotBoss = top < JACK && (AtOrAbove(kFullSuit, top << 1) & ~a.m_suitPlayedBefore);
    // u is the top card when it is an honour or boss. It stays allowed beside the signal, so
    // cashing it remains possible.
    const int u = topNotBoss ? 0 : top;
    const bool noTrumpLeads = a.m_trumpLeadsBefore == 0;
    const sCard opening = a.m_play(0, 0);
    // Three occasions qualify: partner has shown out, partner's deduced singleton is being
    // returned, or the opening leader goes on at trick two after the ace or king. The length
    // conditions leave spots to signal with once u is set aside.
    const bool due =
        (sp[kSuitPreferenceWhenPartnerHasShownOut] && a.m_shownOut[mPartnerOf(a.m_player)][a.m_suit] && noTrumpLeads &&
         (!u || n >= 3)) ||
        (a.m_ledBefore == 1 && a.m_ledBeforeByPartner == 1 && sp[kSuitPreferenceWhenReturningPdDeducedSingletonLead] &&
         noTrumpLeads && a.m_partnerMinShown < 2 &&
         !(a.m_partnerMaxShown > 1 && (h & AKQJ) && Count(h & ~AKQJ) < 4) && (!u || n > 2)) ||
        (a.m_trickIndex == 1 && sp[kSuitPreferenceOpeningLeaderSecondTrickAfterWinningFirstTrickAK] &&
         a.m_leaders[0] == a.m_player && opening.suit == a.m_suit && (opening.rank == ACE || opening.rank == KING) &&
         (h & AK) && n > 2);
    eSuit s1, s2;
    // s1 and s2 are filled just when SideSuits succeeds, so they must not be read before this
    // test.
    if (!due || !SideSuits(a, s1, s2)) return false;
    const tHand& hand = a.m_hand;
    const int h1 = hand.m_holdings[s1], h2 = hand.m_holdings[s2];
    const int d1 = a.m_visibleHand.m_holdings[s1], d2 = a.m_visibleHand.m_holdings[s2];
    const bool trumps = hand.m_lengths[a.mStrain()] > 0;
    const bool right = !a.mLeft();
    // Own voids, aces and well-placed kings decide in that order. A king is well placed opposite
    // dummy's ace when right is true, and without that ace otherwise. The last branch compares the
    // remaining honours and then dummy's strength, leaning to the lower suit when neither stands
    // out.
    bool low = false;
    if (trumps && !h1) low = true;
    else if (trumps && !h2) low = false;
    else if (h1 & ACE) low = true;
    else if (h2 & ACE) low = false;
    else if ((h1 & KING) && (right == ((d1 & ACE) != 0))) low = true;
    else if ((h2 & KING) && (right == ((d2 & ACE) != 0))) low = false;
    else
        low = (h1 & KING) ||
              (!(h2 & KING) && (h1 >= (QUEEN | JACK | TEN) ||
                                (h2 < (QUEEN | JACK | TEN) &&
                                 (h1 >= QJ || (h2 < QJ && (d1 >= AKQ || d2 < AKQ))))));
    if (low) {
        // From K 9 4 this allows the king or the 4.
        card = Lowest(h) | u;
        return true;
    }
    // Asking for the higher suit, K 9 4 allows the king or the 9. K Q 4 has a lone spot, so the
    // queen serves as the high card.
    const int spots = h & ~AKQJ;
    card = (Count(spots) >= 2 ? Highest(spots) : Highest(h & ~u)) | u;
    return true;
}

// The styles' own leads from a suit led for the first time; 0 when none.
int StyleLead(sSignalingArguments const& a)
{
    const int h = a.mH();
    const int n = a.mN();
    const int style = a.mStyle();
    const bool trumps = a.m_suit == a.mStrain();
    const int lowest = Lowest(h);
    const int honours = Count(h & AKQJ);
    // A nine-eight under one unsupported queen or jack, with the ten missing, for which style 5
    // leads the nine.
    const bool nineEight = Holds(h, NINE | EIGHT) && !(h & TEN) && !Holds(h, AK) && !Holds(h, KQ) &&
                           Count(h & QJ) == 1;
    // The notrump leads end in their own return, so the rules below deal with suit contracts
    // alone.
    if (a.mStrain() == NOTRUMP) {
        if (ExactlyAmong(h, KQ, TEN) && ((style == 5 && n > 5) || (style == 6 && n > 4))) return KING | Nth(4, h);
        if (style == 5) {
            if (ExactlyAmong(h, QJ, NINE) && n == 3) return QUEEN | lowest;
            if (nineEight) return NINE | (h & ACE);
        }
        // From 9 6 3 either the 9 or the 6 is allowed.
        if (style == 2 && ((h < TEN && (h & NINE) && !(h & EIGHT) && n > 2) || (h < NINE && n == 3)))
            return Highest(h) | Nth(2, h);
        return 0;
    }
    if (style == 6 && trumps && (h & kTenUp)) return lowest | (h & ACE);
    // Must come before the sequence rules: under these styles an ace without the king is led at
    // once, so it does not reach the rules about lower honours.
    if ((style == 2 || style == 5) && (h & ACE) && !(h & KING)) return ACE;
    if (style == 2 && n > 2 &&
        (ExactlyAmong(h, KQJ10, TEN) || ExactlyAmong(h, KQ | JACK, TEN) || ExactlyAmong(h, KQ, TEN)))
        return KING | (n > 4 ? Nth(5, h) : lowest);
    // Q J 9 without the ten is left to the general rules.
    if (style == 2 && Holds(h, QJ) && !(h & AK) && (h & (QUEEN | JACK | TEN | NINE)) != (QUEEN | JACK | NINE) && n > 2)
        return QUEEN | (n > 4 ? Nth(5, h) : lowest);
    if (style == 5 && ExactlyAmong(h, JACK | TEN, EIGHT) && n > 5) return JACK | Nth(3, h);
    if (style == 2 && ExactlyAmong(h, TEN | NINE, EIGHT) && n > 2) return TEN | (n == 3 ? lowest : Nth(4, h));
    if (style == 5 && ExactlyAmong(h, TEN, NINE) && n > 5) return Nth(3, h);
    if (style == 11 && ExactlyAmong(h, TEN, NINE) && n > 2) return n == 3 ? lowest : n == 4 ? Nth(2, h) : Nth(5, h);
    if (style == 5) {
        if (nineEight) return NINE | (h & ACE);
        // Sorts out holdings whose honours form none of the listed sequences; from six cards or
        // more, those lead the third highest.
        const bool oneHonour = honours == 1 && !ExactlyAmong(h, KING | TEN | NINE, NINE) &&
                               !ExactlyAmong(h, KING | NINE | EIGHT, EIGHT) &&
                               !ExactlyAmong(h, QUEEN | TEN | NINE, NINE) && !ExactlyAmong(h, JACK | TEN, TEN);
        const bool twoHonours = honours >= 2 && !Holds(h, AK) && !ExactlyAmong(h, ACE | QUEEN | JACK, JACK) &&
                                !ExactlyAmong(h, ACE | JACK | TEN, TEN) && !ExactlyAmong(h, KING | JACK | TEN, TEN) &&
                                !Holds(h, KQ) && !Holds(h, QJ);
        if ((oneHonour || twoHonours) && n > 5) return Nth(3, h);
        if (trumps && (h < NINE || (h < JACK && n == 2 && h != (TEN | NINE) && h != (NINE | EIGHT)))) return lowest;
    }
    if (style == 2) {
        const int top = Highest(h);
        if ((top == NINE || top == TEN) && n == 2 && h != (TEN | NINE) && trumps) return lowest;
        // One rank up doubles the mask, so a factor of four means the top three cards touch: 8 7 6
        // leads the 8. Sequences containing 9 8 are excluded.
        if (h < JACK && !Holds(h, NINE | EIGHT) && n > 2 && Nth(3, h) * 4 == top) return top;
    }
    return 0;
}

}  // namespace

int CSignalChoices::mLaterLeadCards(sSignalingArguments const& a)
{
    const int h = a.mH();
    const int n = a.mN();
    const int style = a.mStyle();
    const bool firstLead = a.m_ledBefore == 0;
    const bool notrump = a.mStrain() == NOTRUMP;
    const bool oldCode = a.mOldCodeMode();

    // No lead yet but cards already played means the player has discarded from the suit, and the
    // old code then sets no limit.
    if (oldCode && firstLead && a.m_playedBefore > 0) return h;
    if (style == 9 && firstLead && a.m_playedBefore == 0 && (h & TEN) && !(h & AKQJ)) return h;
    if (firstLead) {
        // A style's own lead is final and bypasses the surround plays, the tables and the
        // suit-preference leads.
        const int styleLead = StyleLead(a);
        if (styleLead) return styleLead;
    }

    // r stays 0 when no rule speaks, for instance on the third lead of a suit.
    int r = 0;
    bool surround = false;
    // A surround play depends on the original holdings, so it is tried just while the suit is
    // untouched. If one is found, the tables and preference leads are skipped.
    if (a.m_suitPlayedBefore == 0 && !oldCode && a.mGenericStyle()) {
        CTestMarks local;
        r = mSurroundingPlayCardsAfterOpeningLead(Marks(a, local), a.mLeft(), h, n, a.mD(), a.mND());
        surround = r != 0;
    }
    if (!surround) {
        if (notrump) {
            if (firstLead)
                r = FirstLeadNotrump(a);
            else if (a.m_ledBefore == 1)
                r = SecondLead(a, true);
            // Clearing a long suit overrides whatever the tables chose.
            if (a.m_aSuitPreferenceAgreements[kSuitPreferenceClearingSuitAgainstNT] && ClearingSuit(a))
                return ClearingSuitCard(a);
        } else {
            int card = 0;
            // Giving partner a ruff comes before the tables.
            if (LeadForRuff(a, card)) return card;
            if (firstLead)
                r = FirstLeadSuit(a);
            else if (a.m_ledBefore == 1)
                r = SecondLead(a, false);
            // The other preference leads come after the tables and replace their choice in r.
            if (PreferenceLead(a, card)) return card;
        }
    }

    if (style == 4 && firstLead && a.m_playedBefore == 0) {
        // With the ace of trumps neither chosen nor played, this style leads its lowest trump.
        if (a.m_suit == a.mStrain() && !(r & ACE) && !(a.m_suitPlayedBefore & ACE)) return Lowest(h);
        if (!(h & AKQJ)) {
            // Without a jack or better, 10 9 keeps whichever of the two the tables chose, or the
            // whole holding if they chose neither. 8 7 gives the 8, and 9 6 3 gives the 6.
            if (Holds(h, TEN | NINE)) return (r & (TEN | NINE)) ? r & (TEN | NINE) : h;
            if (Holds(h, EIGHT | SEVEN)) return EIGHT;
            return (h & kSevenDown) ? Highest(h & kSevenDown) : h;
        }
        // Honours chosen by the tables are kept, and the lowest card joins them unless two top
        // cards touch: K J 5 2 with the 5 chosen becomes the 2.
        int x = r & AKQJ;
        if (!Holds(h, AK) && !Holds(h, KQ) && !Holds(h, QJ) && !Holds(h, JACK | TEN)) x |= Lowest(h);
        return x ? x : h;
    }
    int cards = 0;
    // An earlier pattern in the suit takes precedence over r.
    if (mLeadPatternContinuation(a, cards)) return cards;
    // The rules may name a card that is not held, so r is cut down to the holding. If that leaves
    // nothing, any held card is allowed, which keeps the result from being empty while the player
    // has the suit.
    return (r & h) ? r & h : h;
}
