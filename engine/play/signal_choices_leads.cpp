// The lead side of the carding agreements: which cards of a suit the
// partnership leads at the opening lead. The holding is matched against the
// lead-convention tables (first matching row wins), the partnership's chosen
// entry for that row names the cards, and a few rules around the tables
// adjust the answer: special leads, suit-preference and trump-parity spots,
// a cash-out card against notrump, and the computer-opponent styles.
#include "engine/model/calls.h"
#include "engine/model/ut.h"
#include "engine/play/signal_choices.h"
#include "engine/profiles/lead_convention.h"
#include "engine/profiles/signal_flag_names.h"

namespace {

// A holding is one int with a bit per card, the ace at 4096 down to the deuce at 1, so comparing
// two holdings as numbers compares their highest cards first. Wider masks below add spots to the
// honours: 8064 reaches down to the nine, 8128 to the eight and 8160 to the seven.
constexpr int kHonours = ACE | KING | QUEEN | JACK | TEN;  // 7936
constexpr int kSpots = 255;                                // the nine and below
// Places in an ordinal bitmap: the third, fourth and fifth highest card.
constexpr int kThirdCard = 4096 >> 2;
// In an ordinal bitmap 4096 means the highest card held, 2048 the second highest, and so on down,
// whatever the cards' ranks are. These bits must not be mixed with card bits until mOrdinalToCards
// has translated them.
constexpr int kFourthCard = 4096 >> 3;
constexpr int kFifthCard = 4096 >> 4;

// Negation in two's complement leaves the lowest set bit as the common one, so this gives the
// lowest card, and 0 for an empty holding.
int Lowest(int holding) { return holding & -holding; }
int Highest(int holding) { return CUt::mHighestCard(holding); }
int Nth(int n, int holding) { return CUt::mNthHighest(n, holding); }
int Count(int holding) { return CUt::mCardsHeld(holding); }
// Clearing the lowest bit first makes the next one the lowest. With fewer than two cards the
// result is 0.
int SecondLowest(int holding) { return Lowest(holding & (holding - 1)); }

// The cards of the unbroken run from the holding's highest card down.
int TopSequence(int holding)
{
    // The walk stops at the first gap: A K Q 9 gives A K Q, and K J 5 gives the king alone.
    int run = 0;
    for (int card = Highest(holding); card && (holding & card); card >>= 1) run |= card;
    return run;
}

// The test kind that switches the alternative lead rules on.
constexpr int kAlternativeLeadRules = 1749;

// Which rows a lookup may take: under the alternative rules honours are
// counted without the ten, a ten doubleton counts as small, and some
// selectors skip rows.
enum eRowSkip { kSkipNone, kSkipOneHonourRows, kSkipHxx, kSkipSmallWithNine };

// Length is tested first. A counted row then wants an exact number of honours, while an exact row
// wants the considered ranks to hold precisely m_held; cards outside m_considered don't matter.
bool RowMatches(sLeadConvention const& row, int holding, int length, bool alternative)
{
    if (length < row.m_minLength || length > row.m_maxLength) return false;
    // The ten drops out of the count under the alternative rules, so K T 5 counts as two honours
    // normally but as one there.
    if (row.m_type == kCountedHonors) return Count(holding & (alternative ? AKQJ : kHonours)) == row.m_honors;
    if ((holding & row.m_considered) == row.m_held) return true;
    // Lets a ten doubleton such as T 4 match the row for holdings without honours, which the exact
    // test above refuses because the ten is among the considered cards.
    return alternative && row.m_held == 0 && row.m_considered == kHonours && length == 2 &&
           (holding & kHonours) == TEN;
}

// Applied after a row has matched, so a skipped row doesn't end the search: the lookup goes on to
// later rows and may still find one.
bool Skipped(sLeadConvention const& row, int holding, eRowSkip skip)
{
    switch (skip) {
    case kSkipOneHonourRows: return row.m_type == kCountedHonors && row.m_honors == 1;
    case kSkipHxx: return row.m_type == kCountedHonors && row.m_honors == 1 && row.m_minLength == 3 && row.m_maxLength == 3;
    // The row for small cards is passed over just when the holding contains the nine; other small
    // holdings still take it.
    case kSkipSmallWithNine: return row.m_type == kExactCards && row.m_held == 0 && row.m_considered == kHonours && (holding & NINE);
    default: return false;
    }
}

// The order of the table decides between rows that both match, so a specific row must stand ahead
// of a general one. The index returned also selects the partnership's entry in the parallel chosen
// vector, so both must keep the same order and size. -1 means that no row fits.
template <typename Table>
int FirstRow(Table const& table, int holding, int length, bool alternative = false, eRowSkip skip = kSkipNone)
{
    for (int row = 0; row < Table::mSize(); ++row)
        if (RowMatches(table[row], holding, length, alternative) && !Skipped(table[row], holding, skip)) return row;
    return -1;
}

// The chosen entry of a fixed row of an unbid table; the rows the
// alternative rules name are always there, so a missing one is a fault.
template <typename Chosen>
int FixedRowEntry(Chosen const& chosen, bool notrump, eLeadConventionType type, int held, int considered, int honours,
                  int minLength, int maxLength)
{
    // The notrump flag picks the table that is searched, and the index found is then used on the
    // chosen vector. The caller must therefore pass the vector that belongs to the same kind of
    // contract.
    const int row = notrump ? CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstNotrump(type, held, considered, honours,
                                                                                          minLength, maxLength)
                            : CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstSuit(type, held, considered, honours,
                                                                                       minLength, maxLength);
    if (row < 0)
        throw notrump ? "CSignalChoices::mUnbidOpeningLeadsAgainstNotrump" : "CSignalChoices::mUnbidOpeningLeadsAgainstSuit";
    return chosen[row];
}

// The alternative short-suit rules: touching doubletons and, against notrump
// slams, four or more headed by two touching honours, lead the card the
// three-card row names; three cards with two scattered honours lead low.
// -1 when none applies.
template <typename Chosen>
int AlternativeShortLead(Chosen const& chosen, bool notrump, int h, int n, int level, bool tenNineRow)
{
    // An entry of exactly 2048 names the second highest card, so K Q doubleton then leads the
    // queen. With another entry, including one that names several cards, the highest card is led.
    const auto byRow = [&](int held, int considered) {
        return FixedRowEntry(chosen, notrump, kExactCards, held, considered, 0, 3, 3) == 2048 ? CUt::mNthHighest(2, h)
                                                                                             : Highest(h);
    };
    // The holding must be headed by precisely these two honours: K Q excludes the ace, jack and
    // ten, while the other two pairs exclude the nine as well. K Q 7 4 qualifies against a notrump
    // slam, K Q T 4 does not.
    if (notrump && level >= 6 && n >= 4) {
        if ((h & kHonours) == KQ) return byRow(KQ, kHonours);
        if ((h & 8064) == QJ) return byRow(QJ, 8064);
        if ((h & 8064) == (JACK | TEN)) return byRow(JACK | TEN, 8128);
    }
    // Here the comparison is with the whole holding, which is enough because there are just two
    // cards. Against a suit contract 9 8 is the one doubleton handled; others go on to the tables.
    if (n == 2) {
        if (notrump && h == KQ) return byRow(KQ, kHonours);
        if (notrump && h == QJ) return byRow(QJ, 8064);
        if (notrump && tenNineRow && h == (TEN | NINE)) return byRow(TEN | NINE, 8160);
        if (h == (NINE | EIGHT)) return byRow(NINE | EIGHT, 8128);
    }
    if (n == 3 && Count(h & AKQJ) >= 2) {
        const auto exactly = [h](int cards, int considered) { return (h & considered) == cards; };
        // Three-card holdings with a sequence or an inner sequence are left to the tables: A K, A
        // Q J, A J T, K Q, K J T and Q J without a higher honour. What remains leads low, so K J 5
        // gives the five, and A Q 4 gives both the ace and the four.
        if (!((h & AK) == AK) && !exactly(ACE | QUEEN | JACK, AKQJ) && !exactly(ACE | JACK | TEN, kHonours) &&
            !exactly(KQ, AKQ) && !exactly(KING | JACK | TEN, kHonours) && !exactly(QJ, AKQJ))
            return Lowest(h) | (Highest(h) == ACE ? ACE : 0);
    }
    return -1;
}

// The alternative cash-out holding: not A K, A J T or A T 9, and not both
// the ten and the nine.
bool AlternativeCashOut(int h)
{
    // The ace itself is not tested here. Callers check for it before they add a cash-out card.
    const int top6 = h & 8064;
    return (h & AK) != AK && top6 != (ACE | JACK | TEN) && top6 != (ACE | TEN | NINE) && (h & (TEN | NINE)) != (TEN | NINE);
}

// Notrump, opening lead only: the top tricks of the hand's suits headed by
// the ace are more than the contract leaves the defence.
bool CashOut(tHand const& hand, int level)
{
    // Length in a suit is ignored and just the unbroken run from the ace counts. Against level 3
    // more than four tricks are needed: A K Q in one suit and A K in another make five, so the
    // hand cashes out. At level 7 a single ace is enough.
    int tricks = 0;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (hand.m_holdings[s] & ACE) tricks += Count(TopSequence(hand.m_holdings[s]));
    return tricks > 7 - level;
}

// True when the highest of the cards lies in the run down from the ace.
bool InRunFromAce(int cards, int holding)
{
    // Only the highest of the named cards is examined. From A K 7 5 the choice K 5 counts as
    // cashing, whereas 5 alone does not.
    return (holding & ACE) && (Highest(cards) & TopSequence(holding)) != 0;
}

// The five-level king: the king from A K and more at level 5 or higher.
bool FiveLevelKing(int holding, int level, CFixedLenVec4<bool> const& special)
{
    // Once both A and K are known to be held, a number above AK means at least one further card,
    // so the bare doubleton A K is excluded.
    return level >= 5 && (holding & AK) == AK && holding > AK &&
           special[kSpecialOpeningLeadAgainstSuitKingFromAKxAtFiveLevelPlus];
}

// A suit-preference spot that asks for a suit: high for the higher suit.
int HighPreference(int holding)
{
    // With two or more spots the highest spot is the signal, but from exactly two spots with an
    // honour the lowest honour is used instead, since the spots are too few to show a clear high
    // one. The result can therefore be an honour.
    const int spots = holding & kSpots;
    int card;
    if (Count(spots) >= 2) {
        card = Highest(spots);
        if (Count(spots) == 2 && (holding & kHonours)) card = Lowest(holding & kHonours);
    } else {
        card = Highest(holding);
    }
    while ((card << 1) <= ACE && (holding & (card << 1))) card <<= 1;
    // The loop has climbed to the top of touching cards, which are equals: Q J 5 3 starts from the
    // jack and returns the queen.
    return card;
}

// A card that is neither high nor low. Two spots give the higher one; three or four give the
// second highest spot and five the third, by (n + 1) / 2. With fewer than two spots it is the
// second lowest card of the whole holding, honours included.
int MiddlePreference(int holding)
{
    const int spots = holding & kSpots;
    const int n = Count(spots);
    if (n == 2) return Highest(spots);
    if (n >= 3) return Nth((n + 1) / 2, spots);
    return SecondLowest(holding);
}

// The two suits that are neither trumps nor the suit led, lower first.
void OtherSuits(eSuit suit, int strain, int& x, int& y)
{
    // Exactly two suits remain when the contract has a trump suit and another suit is led, which
    // both callers check before the call. The -1 values are then replaced, and the callers index
    // the hand with x and y directly.
    x = y = -1;
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (s == suit || s == strain) continue;
        (x < 0 ? x : y) = s;
    }
}

// The agreements of the computer opponents the partnership imitates; -1
// when none of them speaks.
int ComputerOpponentLead(eSuit suit, int h, int n, int strain, int style)
{
    // The tests run in order and the first that applies wins, so later ones rely on earlier ones
    // having returned. A result may hold several cards, each of them acceptable. -1 passes the
    // holding on to the partnership's own tables.
    const bool nt = strain == NOTRUMP;
    const bool trumps = suit == strain;
    const auto has = [h](int cards) { return (h & cards) == cards; };
    const auto fifthOrLowest = [&] { return n >= 5 ? Nth(5, h) : Lowest(h); };
    // The nine from 9 8 without the ten, with one of the queen and jack.
    const auto nineEight = [&]() -> int {
        // Both A K and K Q are ruled out, but a lone king is allowed, so K J 9 8 still gives the
        // nine. The next test wants exactly one of queen and jack: holding both or neither gives
        // -1.
        if ((h & (TEN | NINE | EIGHT)) != (NINE | EIGHT) || has(AK) || has(KQ)) return -1;
        if (((h & QUEEN) != 0) == ((h & JACK) != 0)) return -1;
        // The ace is added when held. That matters at notrump, because against a suit contract
        // style 5 has already led an ace without the king.
        return NINE | (h & ACE);
    };
    if (nt) {
        // K Q here must be without the ace, jack and ten. Both the fourth highest and the king are
        // returned, so either card fits the style.
        if ((h & kHonours) == KQ && ((style == 5 && n >= 6) || (style == 6 && n >= 5))) return Nth(4, h) | KING;
        if (style == 5) return nineEight();
        return -1;
    }
    if (style == 6 && trumps && (h & kHonours)) return Lowest(h) | (h & ACE);
    // From here on a holding of style 2 or 5 that contains the ace also contains the king.
    if ((style == 2 || style == 5) && (h & AK) == ACE) return ACE;
    if (style == 2 && n >= 3) {
        const int top = h & kHonours;
        if (top == KQJ10 || top == (KING | QUEEN | JACK) || top == KQ)
            return fifthOrLowest() | KING;
        // The last test refuses Q J 9 without the ten, while Q J T and Q J 8 pass.
        if (!(h & AK) && has(QJ) && (h & (TEN | NINE)) != NINE) return fifthOrLowest() | QUEEN;
    }
    if (style == 5 && n >= 6 && (h & (AKQ | JACK | TEN | NINE | EIGHT)) == (JACK | TEN)) return Nth(3, h) | JACK;
    // The ten and nine must stand without higher honours and without the eight. T 9 6 4 gives the
    // ten and the four, the fourth highest.
    if (style == 2 && n >= 3 && (h & (kHonours | NINE | EIGHT)) == (TEN | NINE))
        return (n == 3 ? Lowest(h) : Nth(4, h)) | TEN;
    const bool tenOnly = (h & (kHonours | NINE)) == TEN;
    if (style == 5 && n >= 6 && tenOnly) return Nth(3, h);
    if (style == 11 && n >= 3 && tenOnly) return n == 3 ? Lowest(h) : n == 4 ? Nth(2, h) : Nth(5, h);
    if (style == 5) {
        const int nine = nineEight();
        if (nine >= 0) return nine;
        if (n >= 6) {
            const int honours = Count(h & AKQJ);
            const auto exactly = [h](int cards, int considered) { return (h & considered) == cards; };
            // One honour among A K Q J normally leads the third highest, but K T 9, K 9 8, Q T 9
            // and J T are inner or outer sequences and fall through to the later tests and then
            // the tables.
            if (honours == 1 && !exactly(KING | TEN | NINE, 8064) && !exactly(KING | NINE | EIGHT, 8128) &&
                !exactly(QUEEN | TEN | NINE, 8064) && !exactly(JACK | TEN, kHonours))
                return Nth(3, h);
            // The exceptions are the same sequences that the alternative three-card rule leaves to
            // the tables.
            if (honours >= 2 && !has(AK) && !exactly(ACE | QUEEN | JACK, AKQJ) &&
                !exactly(ACE | JACK | TEN, kHonours) && !exactly(KQ, AKQ) && !exactly(KING | JACK | TEN, kHonours) &&
                !exactly(QJ, AKQJ))
                return Nth(3, h);
        }
        // Below JACK means that the highest card is the ten or lower. Touching T 9 and 9 8 are
        // excluded, so T 4 in trumps leads the four while T 9 is left to the tables.
        const bool smallDoubleton = n == 2 && h < JACK && h != (TEN | NINE) && h != (NINE | EIGHT);
        if (trumps && (h < NINE || smallDoubleton)) return Lowest(h);
        return -1;
    }
    if (style == 2) {
        const bool smallDoubleton = n == 2 && h < JACK && h != (TEN | NINE);
        if (trumps && (h < NINE || smallDoubleton)) return Lowest(h);
        // Shifting the third highest card up two places reaches the highest only if the three
        // cards touch. From 8 7 6 2 the six is 16, and 16 << 2 is 64, the eight, so the eight is
        // led.
        if (n >= 3 && h < JACK && !has(NINE | EIGHT) && Highest(h) == Nth(3, h) << 2) return Highest(h);
    }
    return -1;
}

}  // namespace

// Turns places into cards. The shift drops the places the holding is too short for and puts the
// place of its lowest card at bit 0, after which both bitmaps are walked upwards together. For
// five cards the fourth place, 512 >> 8, is 2, which selects the second lowest card. The result is
// 0 when the entry names no place within the length, and several callers use that as the signal to
// fall back.
int CSignalChoices::mOrdinalToCards(int const& chosen, int const& holding, int const& length)
{
    int bits = length >= 13 ? chosen : chosen >> (13 - length);
    int cards = 0;
    for (int rest = holding; rest && bits; rest &= rest - 1, bits >>= 1)
        if (bits & 1) cards |= Lowest(rest);
    return cards;
}

int CSignalChoices::mNewSignalingCardsOpeningLead(
    CTestMarks& marks, bool const& flag, eSuit const& suit, tHand const& hand, CFixedLenVec92<int> const& unbidNT,
    CFixedLenVec7<int> const& pdSuitNT, CFixedLenVec4<int> const& bothSuitNT, CFixedLenVec28<int> const& oppSuitNT,
    CFixedLenVec66<int> const& unbidSuit, CFixedLenVec5<int> const& pdSuitSuit, CFixedLenVec5<int> const& bothSuitSuit,
    CFixedLenVec4<bool> const& special, CFixedLenVec14<bool> const& suitPreference,
    sGeneralCaseEnumerationAgreements const& general, int const& leaderShown, int const& lhoShown,
    int const& partnerShown, int const& rhoShown, int const& contract, bool const& oddLength, int testKind,
    bool testFlag)
{
    // Picks the selector by who has shown more than two cards in the suit. A singleton or void
    // returns the holding as it is, and the computer-opponent styles come next, so they override
    // the agreements below, the five-level king and preference spots included.
    const int h = hand.m_holdings[suit];
    const int n = hand.m_lengths[suit];
    if (n <= 1) return h;
    const int strain = BID_STRAIN(contract);
    const int style = ComputerOpponentLead(suit, h, n, strain, general.m_computerOpponent);
    if (style >= 0) return style;

    const int later = 0;
    if (strain == NOTRUMP) {
        // Length shown by either opponent is tested first and so outranks length shown by partner
        // or leader. Against a suit contract there is no such test, and the opponents' lengths are
        // just passed along.
        if (lhoShown > 2 || rhoShown > 2)
            return mOppSuitOpeningLeadsAgainstNotrump(marks, flag, suit, hand, unbidNT, oppSuitNT, special, contract,
                                                      later, testKind, testFlag);
        if (partnerShown <= 2)
            return mUnbidOpeningLeadsAgainstNotrump(marks, flag, suit, hand, unbidNT, special, contract, later,
                                                    testKind, testFlag);
        if (leaderShown <= 2)
            return mPdSuitOpeningLeadsAgainstNotrump(marks, flag, suit, hand, unbidNT, pdSuitNT, special, contract,
                                                     later, testKind, testFlag);
        return mBothSuitOpeningLeadsAgainstNotrump(marks, flag, suit, hand, unbidNT, bothSuitNT, special, contract,
                                                   later, testKind, testFlag);
    }
    if (partnerShown <= 2)
        return mUnbidOpeningLeadsAgainstSuit(marks, flag, suit, hand, unbidNT, unbidSuit, special, suitPreference,
                                             general, leaderShown, lhoShown, partnerShown, rhoShown, contract, later,
                                             oddLength, testKind, testFlag);
    if (leaderShown <= 2)
        return mPdSuitOpeningLeadsAgainstSuit(marks, flag, suit, hand, unbidNT, unbidSuit, pdSuitSuit, special,
                                              suitPreference, general, leaderShown, lhoShown, partnerShown, rhoShown,
                                              contract, later, oddLength, testKind, testFlag);
    return mBothSuitOpeningLeadsAgainstSuit(marks, flag, suit, hand, unbidNT, unbidSuit, bothSuitSuit, special,
                                            suitPreference, general, leaderShown, lhoShown, partnerShown, rhoShown,
                                            contract, later, oddLength, testKind, testFlag);
}

int CSignalChoices::mUnbidOpeningLeadsAgainstNotrump(CTestMarks&, bool const&, eSuit const& suit, tHand const& hand,
                                                     CFixedLenVec92<int> const& unbidNT,
                                                     CFixedLenVec4<bool> const& special, int const& contract,
                                                     int const& laterLead, int testKind, bool)
{
    // Also reached as the last resort from the suit-contract selector, with a trump strain in the
    // contract. The nt tests then switch off the special leads, the short-suit rules,
    // lowest-when-low and the cash-out.
    const int h = hand.m_holdings[suit];
    const int n = hand.m_lengths[suit];
    const bool nt = BID_STRAIN(contract) == NOTRUMP;
    const bool openingNT = nt && laterLead == 0;
    // Needs a ten without higher honours or the nine, plus a suit of four or more with A Q but no
    // king, which must be another suit. From T 6 5 2 the six is led. This returns before the
    // tables and the cash-out.
    if (openingNT && special[kSpecialOpeningLeadAgainstNTSecondFrom10xxxForSwitch] && (h & 8064) == TEN && n >= 4) {
        for (int s = CLUBS; s <= SPADES; ++s)
            if (hand.m_lengths[s] >= 4 && (hand.m_holdings[s] & AKQ) == (ACE | QUEEN)) return Nth(2, h);
    }
    // An ace or king elsewhere counts as the entry. The led suit can't supply it because it has no
    // honour.
    if (openingNT && special[kSpecialOpeningLeadAgainstNTFourthFromxxxxxWithEntries] && !(h & kHonours) && n >= 5) {
        for (int s = CLUBS; s <= SPADES; ++s)
            if (hand.m_holdings[s] & AK) return Nth(4, h);
    }
    const bool alternative = testKind == kAlternativeLeadRules;
    if (alternative) {
        // These rules return at once, so a hit skips the cash-out and lowest-when-low adjustments
        // further down.
        const int shortLead = nt ? AlternativeShortLead(unbidNT, true, h, n, BID_LEVEL(contract), true) : -1;
        if (shortLead >= 0) return shortLead;
    }
    // Under the alternative rules the shape of this suit decides; otherwise the top tricks of the
    // whole hand do.
    const bool cashOut = openingNT && (alternative ? AlternativeCashOut(h) : CashOut(hand, BID_LEVEL(contract)));

    const int row = FirstRow(kUnbidOpeningLeadsAgainstNotrump, h, n, alternative);
    // Without a matching row the whole holding is returned, which leaves every card of the suit
    // acceptable.
    if (row < 0) return h;
    const sLeadConvention& convention = kUnbidOpeningLeadsAgainstNotrump[row];
    int chosen = unbidNT[row];
    if (alternative && (chosen & kThirdCard)) {
        // A chosen third card becomes the fifth or the fourth from these holdings.
        if (n >= 5 && ((h & 8064) == (AK | TEN | NINE) || (h & 8160) == (TEN | NINE | SEVEN))) {
            chosen = (chosen & ~kThirdCard) | kFifthCard;
        } else if (n >= 4 && ((h & AKQJ) == AKQ || (h & 8128) == (TEN | NINE | EIGHT))) {
            int place = kFourthCard;
            if (!special[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger]) {
                const int hxxxx = FixedRowEntry(unbidNT, true, kCountedHonors, 0, 0, 1, 5, 13);
                // The length of the spot follows the agreement for one honour in five or more
                // cards. Fourth is used if that entry names it or if there are just four cards,
                // otherwise fifth; if the entry names neither, the third place stays. When
                // lowest-when-low is agreed, fourth is set here and replaced further down for five
                // or more cards.
                place = (hxxxx & kFourthCard) || n < 5 ? kFourthCard : (hxxxx & kFifthCard) ? kFifthCard : kThirdCard;
            }
            chosen = (chosen & ~kThirdCard) | place;
        }
    }
    int cards = mOrdinalToCards(chosen, h, n);

    // Lowest when low: the agreed fourth or fifth card becomes the lowest.
    const int top6 = h & 8064;
    // An exact row that fixes four or more cards is taken to name its card on purpose and is
    // exempt from lowest-when-low, except for A K T 9.
    const bool namesFewCards =
        convention.m_type == kCountedHonors || Count(convention.m_held) <= 3 || convention.m_held == (AK | TEN | NINE);
    // Suits headed by J T 9 (896), Q T 9 (1408), K T 9 (2432) or K Q T (3328) keep their agreed
    // card. Elsewhere the lowest named card gives way to the lowest held: Q 8 6 5 3 with fourth
    // agreed names the five and ends with the three. The test on cards keeps an empty choice from
    // turning into a low card.
    if (nt && special[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger] && (chosen & (kFourthCard | kFifthCard)) &&
        n >= 5 && top6 != 896 && top6 != 1408 && top6 != 2432 && (h & kHonours) != 3328 && namesFewCards && cards)
        cards = (cards & ~Lowest(cards)) | Lowest(h);

    // Nothing is added when the highest named card already comes from the run below the ace, since
    // that lead cashes anyway.
    if (cashOut && (h & ACE) && !InRunFromAce(cards, h)) {
        if ((h & AK) == AK && !alternative) {
            // Which top card to cash is read from the agreement for a short suit: A K 7 5 3 is
            // looked up as A K 2. The highest card that entry names is added if it belongs to the
            // real run; otherwise the ace is added below. The ordinary choice is kept beside it in
            // both cases.
            const int shortHolding = TopSequence(h) | DEUCE;
            const int shortLength = Count(shortHolding);
            const int shortRow = FirstRow(kUnbidOpeningLeadsAgainstNotrump, shortHolding, shortLength);
            if (shortRow >= 0) {
                const int card = Highest(mOrdinalToCards(unbidNT[shortRow], shortHolding, shortLength));
                if (card & TopSequence(h)) return cards | card;
            }
        }
        cards |= ACE;
    }
    return cards;
}

namespace {

// The notrump selectors for a suit someone has bid: their own table first,
// the unbid table when it has no row for the holding.
template <typename Table, typename Chosen>
int BidSuitAgainstNotrump(Table const& table, Chosen const& chosen, eRowSkip skip, CTestMarks& marks,
                          bool const& flag, eSuit const& suit, tHand const& hand, CFixedLenVec92<int> const& unbidNT,
                          CFixedLenVec4<bool> const& special, int const& contract, int const& laterLead, int testKind,
                          bool testFlag)
{
    // The chosen vector must be the one for the table passed in. The fallback runs the whole unbid
    // selector with the same laterLead, so special leads and the cash-out are worked out afresh
    // there.
    const int h = hand.m_holdings[suit];
    const int n = hand.m_lengths[suit];
    const bool nt = BID_STRAIN(contract) == NOTRUMP;
    const bool alternative = testKind == kAlternativeLeadRules;
    // Just doubletons are handled here. The three-card and slam rules apply if the holding later
    // falls back to the unbid selector.
    if (alternative && nt && n == 2) {
        const int shortLead = AlternativeShortLead(unbidNT, true, h, n, BID_LEVEL(contract), true);
        if (shortLead >= 0) return shortLead;
    }
    // Either test is enough under the alternative rules, unlike in the unbid selector, where the
    // shape test replaces the count of tricks.
    const bool cashOut = nt && laterLead == 0 &&
                         (CashOut(hand, BID_LEVEL(contract)) || (alternative && AlternativeCashOut(h)));
    // A number above AKQ means A K Q with at least one more card; such holdings go to the unbid
    // table. The row skips too apply under the alternative rules alone.
    const int row = alternative && h > AKQ ? -1 : FirstRow(table, h, n, alternative, alternative ? skip : kSkipNone);
    if (row < 0)
        return CSignalChoices::mUnbidOpeningLeadsAgainstNotrump(marks, flag, suit, hand, unbidNT, special, contract,
                                                               laterLead, testKind, testFlag);
    int cards = CSignalChoices::mOrdinalToCards(chosen[row], h, n);
    if (cashOut && (h & ACE) && !InRunFromAce(cards, h)) cards |= ACE;
    return cards;
}

}  // namespace

int CSignalChoices::mOppSuitOpeningLeadsAgainstNotrump(CTestMarks& marks, bool const& flag, eSuit const& suit,
                                                       tHand const& hand, CFixedLenVec92<int> const& unbidNT,
                                                       CFixedLenVec28<int> const& oppSuitNT,
                                                       CFixedLenVec4<bool> const& special, int const& contract,
                                                       int const& laterLead, int testKind, bool testFlag)
{
    return BidSuitAgainstNotrump(kOppSuitOpeningLeadsAgainstNotrump, oppSuitNT, kSkipNone, marks, flag, suit, hand, unbidNT,
                                 special, contract, laterLead, testKind, testFlag);
}

int CSignalChoices::mBothSuitOpeningLeadsAgainstNotrump(CTestMarks& marks, bool const& flag, eSuit const& suit,
                                                        tHand const& hand, CFixedLenVec92<int> const& unbidNT,
                                                        CFixedLenVec4<int> const& bothSuitNT,
                                                        CFixedLenVec4<bool> const& special, int const& contract,
                                                        int const& laterLead, int testKind, bool testFlag)
{
    // The one-honour rows are skipped here under the alternative rules, so those holdings try
    // later rows and then the unbid table.
    return BidSuitAgainstNotrump(kBothSuitOpeningLeadsAgainstNotrump, bothSuitNT, kSkipOneHonourRows, marks, flag, suit, hand, unbidNT,
                                 special, contract, laterLead, testKind, testFlag);
}

int CSignalChoices::mPdSuitOpeningLeadsAgainstNotrump(CTestMarks& marks, bool const& flag, eSuit const& suit,
                                                      tHand const& hand, CFixedLenVec92<int> const& unbidNT,
                                                      CFixedLenVec7<int> const& pdSuitNT,
                                                      CFixedLenVec4<bool> const& special, int const& contract,
                                                      int const& laterLead, int testKind, bool testFlag)
{
    // For partner's suit the skip is narrower: just the row for one honour in exactly three cards.
    return BidSuitAgainstNotrump(kPdSuitOpeningLeadsAgainstNotrump, pdSuitNT, kSkipHxx, marks, flag, suit, hand, unbidNT,
                                 special, contract, laterLead, testKind, testFlag);
}

int CSignalChoices::mUnbidOpeningLeadsAgainstSuit(
    CTestMarks& marks, bool const& flag, eSuit const& suit, tHand const& hand, CFixedLenVec92<int> const& unbidNT,
    CFixedLenVec66<int> const& unbidSuit, CFixedLenVec4<bool> const& special,
    CFixedLenVec14<bool> const& suitPreference, sGeneralCaseEnumerationAgreements const& general,
    int const& leaderShown, int const& lhoShown, int const& partnerShown, int const& rhoShown, int const& contract,
    int const& laterLead, bool const& oddLength, int testKind, bool testFlag)
{
    const int h = hand.m_holdings[suit];
    const int n = hand.m_lengths[suit];
    const int strain = BID_STRAIN(contract);
    // Returned before the preference and parity rules, so neither can add a spot to the king.
    if (FiveLevelKing(h, BID_LEVEL(contract), special)) return KING;

    int preference = 0;
    const bool holdsTrumps = strain != NOTRUMP && hand.m_lengths[strain] > 0;
    // More than eleven cards placed leaves partner at most one: four shown by each opponent and
    // four held here make twelve. The two tests for 2 or fewer keep this to suits our side has not
    // shown.
    if (laterLead == 0 && suit != strain && leaderShown <= 2 && partnerShown <= 2 && lhoShown + rhoShown + n > 11 &&
        suitPreference[kSuitPreferenceOpeningLeadWithLikelyRuff]) {
        int x, y;
        OtherSuits(suit, strain, x, y);
        const int hx = hand.m_holdings[x], hy = hand.m_holdings[y];
        // The tests go from strongest to weakest reason: a void that can be ruffed, then an ace,
        // then a king, with the lower suit asked for first at each step. A low card asks for x and
        // a high card for y. Without any of these the middle card is used if agreed; otherwise hx
        // < hy compares the suits by their highest cards, and equal holdings give low.
        if (!hx && holdsTrumps) preference = Lowest(h);
        else if (!hy && holdsTrumps) preference = HighPreference(h);
        else if (hx & ACE) preference = Lowest(h);
        else if (hy & ACE) preference = HighPreference(h);
        else if (hx & KING) preference = Lowest(h);
        else if (hy & KING) preference = HighPreference(h);
        else if (suitPreference[kSuitPreferenceMiddleCardWhenApplicableWithNoPreference]) preference = MiddlePreference(h);
        else preference = hx < hy ? HighPreference(h) : Lowest(h);
    }
    const int parity = general.m_trumpParityWhenLeading;
    // Two spots are required so that both the lowest and the second lowest card are spots and no
    // honour is spent on the signal. This can't clash with the suit preference above, which
    // excludes trumps.
    if (suit == strain && parity != 0 && Count(h & kSpots) >= 2) {
        bool lowest = true;
        switch (parity) {
        case 1: lowest = n <= 2; break;
        case 2: lowest = n % 2 == 0; break;
        case 3: lowest = n % 2 == 1; break;
        case 4: lowest = !oddLength; break;
        default: break;
        }
        // With parity 2, trumps 8 5 3 are an odd number, so the second lowest, the five, is led;
        // from 8 3 it would be the three. The count n includes honours, and setting 4 uses
        // oddLength instead of n.
        preference = lowest ? Lowest(h) : SecondLowest(h);
    }

    const bool alternative = testKind == kAlternativeLeadRules;
    int cards = -1;
    if (alternative) {
        const int style = general.m_computerOpponent;
        // For styles 2 and 5 a longer suit with the ace skips the short-suit rules, but a
        // doubleton still goes through them.
        if (n == 2 || !((h & ACE) && (style == 2 || style == 5)))
            cards = AlternativeShortLead(unbidSuit, false, h, n, BID_LEVEL(contract), false);
        if ((h & 8064) == (ACE | QUEEN | TEN | NINE) && n >= 4) {
            // A Q T 9 leads as Q T 9 would, one card further down, or the ace.
            const int entry = FixedRowEntry(unbidSuit, false, kExactCards, QUEEN | TEN | NINE, 8064, 0,
                                            n >= 5 ? 4 : 3, n >= 5 ? 13 : 3);
            // Moving the entry down one place makes room for the ace. If Q T 9 5 leads the third
            // card, 1024 becomes 512, and from A Q T 9 5 that is the fourth card, the same nine.
            // The ace is added, and this replaces a result of the short-suit rules.
            cards = mOrdinalToCards(entry >> 1, h, n) | ACE;
        }
    }
    if (cards < 0) {
        // cards is still -1 only when no alternative rule has spoken. A missing row gives an entry
        // of 0, hence no cards, which leads to the notrump fallback below.
        const int row = FirstRow(kUnbidOpeningLeadsAgainstSuit, h, n, alternative);
        int chosen = row < 0 ? 0 : unbidSuit[row];
        // Applies to five or more cards with the ace and no touching pair from K Q down to 9 8.
        // From A J 8 6 3 an agreed third card, the eight, becomes the fifth, the three.
        if (alternative && (chosen & kThirdCard) && n >= 5 && (h & ACE) && (h & KQ) != KQ && (h & QJ) != QJ &&
            (h & (JACK | TEN)) != (JACK | TEN) && (h & (TEN | NINE)) != (TEN | NINE) &&
            !((h & (NINE | EIGHT)) == (NINE | EIGHT) && (h & QJ) != QJ))
            chosen = (chosen & ~kThirdCard) | kFifthCard;
        cards = mOrdinalToCards(chosen, h, n);
    }
    // The notrump table serves as the general fallback. It sees the trump strain in the contract,
    // so its notrump-only adjustments stay off.
    if (cards == 0)
        cards = mUnbidOpeningLeadsAgainstNotrump(marks, flag, suit, hand, unbidNT, special, contract, 0, testKind,
                                                 testFlag);
    // Honours named by the agreement survive and the spots are replaced by the preference card: K
    // 5 with a preference for the three becomes K 3. Without a preference the cards pass
    // unchanged.
    return preference ? (cards & kHonours) | preference : cards;
}

int CSignalChoices::mBothSuitOpeningLeadsAgainstSuit(
    CTestMarks& marks, bool const& flag, eSuit const& suit, tHand const& hand, CFixedLenVec92<int> const& unbidNT,
    CFixedLenVec66<int> const& unbidSuit, CFixedLenVec5<int> const& bothSuitSuit, CFixedLenVec4<bool> const& special,
    CFixedLenVec14<bool> const& suitPreference, sGeneralCaseEnumerationAgreements const& general,
    int const& leaderShown, int const& lhoShown, int const& partnerShown, int const& rhoShown, int const& contract,
    int const& laterLead, bool const& oddLength, int testKind, bool testFlag)
{
    const int h = hand.m_holdings[suit];
    const int n = hand.m_lengths[suit];
    const int strain = BID_STRAIN(contract);
    if (FiveLevelKing(h, BID_LEVEL(contract), special)) return KING;

    int preference = 0;
    const bool holdsTrumps = strain != NOTRUMP && hand.m_lengths[strain] > 0;
    // Seven or more shown by the leader makes a ruff likely to be what the spot should announce,
    // so just a void counts here, and it needs a trump in hand. Without a void the preference
    // stays 0 and the agreed cards stand.
    if (laterLead == 0 && suit != strain && leaderShown >= 7 && holdsTrumps &&
        suitPreference[kSuitPreferenceOpeningLeadSpotFromKnownSevenOrMore]) {
        int x, y;
        OtherSuits(suit, strain, x, y);
        if (!hand.m_holdings[x]) preference = Lowest(h);
        else if (!hand.m_holdings[y]) preference = HighPreference(h);
    }
    // Trumps skip the table and go straight to the unbid selector, which holds the trump-parity
    // rule. Zero cards also leads there, whether no row matched or the entry named no place the
    // holding has.
    int cards = 0;
    if (suit != strain) {
        const bool alternative = testKind == kAlternativeLeadRules;
        // Under the alternative rules A K holdings leave this table untried and take the unbid
        // agreements, as do small holdings with the nine unless another row fits them.
        const int row = alternative && (h & AK) == AK
                            ? -1
                            : FirstRow(kBothSuitOpeningLeadsAgainstSuit, h, n, alternative,
                                       alternative ? kSkipSmallWithNine : kSkipNone);
        if (row >= 0) cards = mOrdinalToCards(bothSuitSuit[row], h, n);
    }
    if (cards == 0)
        cards = mUnbidOpeningLeadsAgainstSuit(marks, flag, suit, hand, unbidNT, unbidSuit, special, suitPreference,
                                              general, leaderShown, lhoShown, partnerShown, rhoShown, contract, 0,
                                              oddLength, testKind, testFlag);
    // The fallback's own suit preference requires 2 or fewer shown by the leader, so it can't have
    // acted when a preference was set here.
    return preference ? (cards & kHonours) | preference : cards;
}

int CSignalChoices::mPdSuitOpeningLeadsAgainstSuit(
    CTestMarks& marks, bool const& flag, eSuit const& suit, tHand const& hand, CFixedLenVec92<int> const& unbidNT,
    CFixedLenVec66<int> const& unbidSuit, CFixedLenVec5<int> const& pdSuitSuit, CFixedLenVec4<bool> const& special,
    CFixedLenVec14<bool> const& suitPreference, sGeneralCaseEnumerationAgreements const& general,
    int const& leaderShown, int const& lhoShown, int const& partnerShown, int const& rhoShown, int const& contract,
    int const& /*laterLead: the fallback always leads as at trick one*/, bool const& oddLength, int testKind, bool testFlag)
{
    // Works like the selector for a suit both have shown, but without a suit preference of its
    // own. Trumps, A K under the alternative rules, a missing row and an entry that yields no card
    // all end in the unbid selector.
    const int h = hand.m_holdings[suit];
    const int n = hand.m_lengths[suit];
    if (FiveLevelKing(h, BID_LEVEL(contract), special)) return KING;
    if (suit != BID_STRAIN(contract)) {
        const bool alternative = testKind == kAlternativeLeadRules;
        const int row = alternative && (h & AK) == AK
                            ? -1
                            : FirstRow(kPdSuitOpeningLeadsAgainstSuit, h, n, alternative,
                                       alternative ? kSkipSmallWithNine : kSkipNone);
        if (row >= 0) {
            const int cards = mOrdinalToCards(pdSuitSuit[row], h, n);
            if (cards) return cards;
        }
    }
    return mUnbidOpeningLeadsAgainstSuit(marks, flag, suit, hand, unbidNT, unbidSuit, special, suitPreference, general,
                                         leaderShown, lhoShown, partnerShown, rhoShown, contract, 0, oddLength,
                                         testKind, testFlag);
}
