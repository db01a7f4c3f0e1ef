/*
 * Chooses the card for the seat to play. A request goes first to the rules in file order, and the
 * first one whose check succeeds gives the card; if none does, the engine's hint or the set's own
 * choice is used, depending on an option of the rule file. The own choice copies the hand and the
 * trick into a helper, picks by position in the trick, and replaces a card that could not be
 * played. The count of leads is kept for each seat across requests, so a request on lead can
 * affect later ones.
 */
#include "zurediv/rules/guided_play_rule_set.h"

#include "engine/model/ut.h"
#include "engine/supervisor/table_supervisor.h"

using rule_table::Lowest;
using rule_table::RanksAbove;
using rule_table::RanksBelow;

namespace {

// The table as the set's own card choice sees it: the seat to play, its
// hand, the trick so far and the strain.
struct sOwnChoice {
    // Still read for the holdings of the other seats, so a choice object serves one decision and
    // must not outlive the table.
    CTableSupervisor const& m_table;
    ePlayer m_player;
    // Initialised from m_player, so it must stay declared after it.
    tHand m_hand;
    int m_position;
    eSuit m_trump;  // NOTRUMP for none
    // Three at most, as the fourth hand acts last; only the first m_position entries are filled.
    sCard m_plays[3];
    eSuit m_led = NO_SUIT;
    int m_r0 = 0;

    explicit sOwnChoice(CTableSupervisor const& table)
        : m_table(table),
          m_player(table.mGetPlayer()),
          m_hand(table.mGetDeal().mGetHand(m_player)),
          m_position(table.mGetPositionInTrick()),
          m_trump(table.mGetTrumpSuit())
    {
        for (int p = 0; p < m_position; ++p) m_plays[p] = table.mGetPlayArray(table.mGetTrickNumber(), p);
        if (m_position > 0) {
            m_led = m_plays[0].suit;
            m_r0 = m_plays[0].rank;
        }
    }

    bool mSuitContract() const { return m_trump >= CLUBS && m_trump <= SPADES; }
    bool mIsTrump(sCard const& card) const { return mSuitContract() && card.suit == m_trump; }
    // A seat's holding of a suit; empty for notrump or no suit.
    int mHolding(ePlayer seat, int suit) const
    {
        // Returning 0 lets callers pass a strain of NOTRUMP without a test; it would otherwise
        // index past the four suits.
        if (suit < CLUBS || suit > SPADES || seat < NORTH || seat > WEST) return 0;
        return seat == m_player ? m_hand.m_holdings[suit] : m_table.mGetDeal().mGetHand(seat).m_holdings[suit];
    }
    int mOwn(int suit) const { return mHolding(m_player, suit); }
    bool mHolds(int suit) const { return mOwn(suit) != 0; }
    int mHigh(int suit) const { return CUt::mHighestCard(mOwn(suit)); }
    sCard mLow(eSuit suit) const { return sCard(suit, Lowest(mOwn(suit))); }
    // Useful only when a card above rank is held; callers compare mHigh first or ignore the
    // result.
    sCard mLowAbove(eSuit suit, int rank) const { return sCard(suit, Lowest(mOwn(suit) & RanksAbove(rank))); }
    // The lowest card of the first suit held, clubs to spades, the strain
    // skipped when asked (and held elsewhere).
    sCard mFirstSuitCard(bool skipTrump = false) const
    {
        for (int s = CLUBS; s <= SPADES; ++s)
            if (mHolds(s) && !(skipTrump && s == m_trump)) return mLow(static_cast<eSuit>(s));
        // A hand of trumps only finds nothing in the first search, so it is repeated with trumps
        // allowed. An empty hand gives a default card.
        return skipTrump ? mFirstSuitCard(false) : sCard();
    }
    sCard mLowTrump() const { return mLow(m_trump); }
    bool mHoldsTrump() const { return mSuitContract() && mHolds(m_trump); }

    sCard mLead() const
    {
        int longest = CLUBS;
        // Only a longer suit replaces the choice, so ties go to the lower suit: lengths 3, 4, 4, 2
        // from clubs up give diamonds.
        for (int s = DIAMONDS; s <= SPADES; ++s)
            if (m_hand.m_lengths[s] > m_hand.m_lengths[longest]) longest = s;
        return mLow(static_cast<eSuit>(longest));
    }

    sCard mSecondHand() const { return mHolds(m_led) ? mLow(m_led) : mFirstSuitCard(); }

    // Third hand after partner's lead, for every seat but West.
    sCard mThirdHand() const
    {
        const sCard second = m_plays[1];
        if (second.suit == m_led) {
            if (!mHolds(m_led))
                return m_led == m_trump || !mHoldsTrump() ? mFirstSuitCard(true) : mLowTrump();
            // When second hand has beaten partner, the highest card is played if it wins, not the
            // cheapest winner: after 5 and J, a holding of K and Q gives the K.
            if (second.rank > m_r0) return mHigh(m_led) > second.rank ? sCard(m_led, mHigh(m_led)) : mLow(m_led);
            return mLow(m_led);  // partner's card is winning
        }
        if (!mHolds(m_led)) return mFirstSuitCard();
        if (mIsTrump(second)) return mLow(m_led);
        const int high = mHigh(m_led);
        if (high <= m_r0) return mLow(m_led);
        // Play high only when someone else holds a card that the high card would beat.
        const int between = RanksAbove(m_r0) & RanksBelow(high);
        // With a ten led and the K as own highest card, between is J and Q; the K is played only
        // if another seat holds one of them in the suit.
        int others = 0;
        for (int seat = NORTH; seat <= WEST; ++seat)
            if (seat != m_player) others |= mHolding(static_cast<ePlayer>(seat), m_led);
        return (others & between) ? sCard(m_led, high) : mLow(m_led);
    }

    // West third after East's lead, reading the hands of dummy and declarer.
    sCard mWestThirdHand() const
    {
        // The branches below treat the second card as declarer's and dummy as the hand still to
        // play, so dummy's best card is weighed as well as the cards on the table.
        const int r1 = m_plays[1].rank;
        const ePlayer dummy = m_table.mGetDummy();
        const ePlayer declarer = m_table.mGetDeclarer();
        const bool declarerFollows = mHolding(declarer, m_led) != 0;
        const bool dummyFollows = mHolding(dummy, m_led) != 0;
        const int dummyHighTrump = mSuitContract() ? CUt::mHighestCard(mHolding(dummy, m_trump)) : 0;
        const int dummyHighLed = CUt::mHighestCard(mHolding(dummy, m_led));
        const int highTrump = mSuitContract() ? mHigh(m_trump) : 0;
        const int highLed = mHigh(m_led);

        if (m_led == m_trump) {
            if (!mHolds(m_led)) return mFirstSuitCard();
            if (!declarerFollows || r1 < m_r0) {
                if (!dummyFollows || r1 > dummyHighTrump) return mLowTrump();
                // The cheapest trump above dummy's best, or else the highest trump: against
                // dummy's J, a holding of K, Q, 4 gives the Q, and T, 4 gives the T.
                return highTrump > dummyHighTrump ? mLowAbove(m_trump, dummyHighTrump) : sCard(m_trump, highTrump);
            }
            if (highTrump < r1) return mLowTrump();
            const sCard over = mLowAbove(m_trump, r1);
            // With 9 from declarer, Q in dummy and T and K held, over is the T, which dummy could
            // beat, so the K is played.
            return !dummyFollows || over.rank > dummyHighTrump ? over : sCard(m_trump, highTrump);
        }
        if (declarerFollows) {
            if (mHolds(m_led)) {
                if (m_r0 > r1) {
                    if (!dummyFollows || m_r0 > dummyHighLed) return mLow(m_led);
                    return highLed > dummyHighLed ? mLowAbove(m_led, dummyHighLed) : sCard(m_led, highLed);
                }
                if (highLed < r1) return mLow(m_led);
                // The card must clear both hands: with 9 from declarer and Q in dummy, a holding
                // of T, K, A gives the K.
                if (highLed > dummyHighLed) return mLowAbove(m_led, dummyHighLed > r1 ? dummyHighLed : r1);
                return sCard(m_led, Lowest(mOwn(m_led) & RanksBelow(dummyHighLed) & RanksAbove(r1)));
            }
            if (!mHoldsTrump()) return mFirstSuitCard();
            if (m_r0 > r1) return !dummyFollows || m_r0 > dummyHighLed ? mFirstSuitCard() : mLowTrump();
            return mLowTrump();
        }
        if (mIsTrump(m_plays[1])) {
            if (mHolds(m_led)) return mLow(m_led);
            if (!mHoldsTrump() || highTrump < r1) return mFirstSuitCard();
            const sCard over = mLowAbove(m_trump, r1);
            // Dummy threatens the overruff only when it is out of the suit led and has a higher
            // trump; otherwise the cheapest overruff stands.
            if (dummyFollows || mHolding(dummy, m_trump) == 0 || over.rank > dummyHighTrump) return over;
            if (highTrump > dummyHighTrump) return mLowAbove(m_trump, dummyHighTrump);
            return sCard(m_trump, Lowest(mOwn(m_trump) & RanksBelow(dummyHighTrump) & RanksAbove(r1)));
        }
        // Declarer neither followed nor ruffed, so from here only partner's card and dummy's best
        // are compared.
        if (mHolds(m_led)) {
            if (m_r0 > dummyHighLed) return mLow(m_led);
            if (highLed > dummyHighLed) return mLowAbove(m_led, dummyHighLed);
            return sCard(m_led, Lowest(mOwn(m_led) & RanksBelow(dummyHighLed)));
        }
        return m_r0 > dummyHighLed || !mHoldsTrump() ? mFirstSuitCard() : mLowTrump();
    }

    sCard mFourthHand() const
    {
        const sCard second = m_plays[1];
        const sCard third = m_plays[2];
        // Compares cards of the suit led only; ruffs are weighed separately in canWin and
        // partnerWins.
        sCard winner = m_plays[0];
        if (second.suit == m_led && second.rank > winner.rank) winner = second;
        if (third.suit == m_led && third.rank > winner.rank) winner = third;
        const bool canWin = mHolds(m_led) && mHigh(m_led) > winner.rank &&
                            (!mSuitContract() || m_led == m_trump || (!mIsTrump(second) && !mIsTrump(third)));
        // Worked out before such a card is known to exist; followOrWin takes it only when canWin
        // holds.
        const sCard winning = mLowAbove(m_led, winner.rank);
        const sCard followOrWin = canWin ? winning : mLow(m_led);
        const sCard partnerWinsAnswer = mHolds(m_led) ? mLow(m_led) : mFirstSuitCard();

        if (m_led == m_trump) {
            if (mIsTrump(second) && second.rank > m_r0 && (!mIsTrump(third) || third.rank < second.rank))
                return partnerWinsAnswer;
            return mHolds(m_led) ? followOrWin : mFirstSuitCard();
        }
        // Second hand is partner here. It wins with the best card of the suit led when third hand
        // has not ruffed, with the only ruff, or with the higher of two ruffs.
        const bool partnerWins = (winner == second && !mIsTrump(third)) || (mIsTrump(second) && !mIsTrump(third)) ||
                                 (mIsTrump(second) && mIsTrump(third) && second.rank > third.rank);
        if (partnerWins) return partnerWinsAnswer;
        if (mHolds(m_led)) return followOrWin;
        if (!mHoldsTrump()) return mFirstSuitCard();
        // Partner is not winning, so a ruff by second hand alone is ruled out by now; if third
        // hand has not ruffed either, the lowest trump wins.
        if (!mIsTrump(third)) return mLowTrump();
        return mHigh(m_trump) > third.rank ? mLowAbove(m_trump, third.rank) : mFirstSuitCard();
    }

    // A card the seat may play: the choice itself, or when a step found no
    // card of the seat, its lowest card of the suit led or of its first suit.
    sCard mPlayable(sCard const& card) const
    {
        // Ranks are bits, so this mask tells whether the card is in the hand; a rank of 0 never
        // is.
        const bool held = (mOwn(card.suit) & card.rank) != 0;
        const bool legal = m_position == 0 || card.suit == m_led || !mHolds(m_led);
        if (held && legal) return card;
        return m_position > 0 && mHolds(m_led) ? mLow(m_led) : mFirstSuitCard();
    }
};

}  // namespace

// A refused file leaves no rules and both options off, so mGetCard then falls back on mOwnCard.
// The caller's table may be replaced here.
CGuidedPlayRuleSet::CGuidedPlayRuleSet(std::string const& path, std::unique_ptr<CTableSupervisor>& supervisor,
                                       CThreadCommunicator& communicator)
{
    mReadRuleFile(path, supervisor, communicator);
}

CGuidedPlayRuleSet::~CGuidedPlayRuleSet() { mClear(); }

// South has no state, so mGetCard consults no rule for it. The pointers lead into the set itself.
sSeatPlayState* CGuidedPlayRuleSet::mStateOf(ePlayer const& player)
{
    switch (player) {
    case WEST: return &m_westState;
    case EAST: return &m_eastState;
    case NORTH: return &m_northState;
    default: return nullptr;
    }
}

sCard CGuidedPlayRuleSet::mGetCard(CTableSupervisor& supervisor, CThreadCommunicator& communicator)
{
    const eTableSupervisorState state = supervisor.mGetState();
    const ePlayer player = supervisor.mGetPlayer();
    if ((state != START_OF_CARDPLAY && state != DURING_CARDPLAY) || player < NORTH || player > WEST) return sCard();
    sSeatPlayState* seatState = mStateOf(player);
    if (seatState) {
        for (CRule* rule : m_rules) {
            if (!rule || !rule->mCheck(supervisor, *seatState)) continue;
            // Counted after mCheck, so a rule sees the number of leads before this one. Asking
            // twice for the same lead would count it twice.
            if (supervisor.mGetPositionInTrick() == 0) ++seatState->m_timesOnLead;
            return rule->mGetCard();
        }
    }
    if (m_useLevelZeroPlay) return mEngineCard(supervisor, communicator);
    return mOwnCard(supervisor);
}

sCard CGuidedPlayRuleSet::mEngineCard(CTableSupervisor& supervisor, CThreadCommunicator& communicator) const
{
    sCommand hint;
    hint.m_variety = CV_HINT_PLAY;
    supervisor.mStep(hint, communicator);
    sCard card = supervisor.mGetHintCard();
    const int position = supervisor.mGetPositionInTrick();
    if (!m_noLevelZeroSignals || position == 0) return card;

    // Without signals: a card that cannot matter is the lowest of its suit.
    const sOwnChoice table(supervisor);
    // The position is above 0 here, so m_led has been set from the first card and can index the
    // lengths.
    const eSuit led = table.m_led;
    bool replace = false;
    // The hint loses if a played card of the suit is higher or the trick has been ruffed: with K
    // led and 7 hinted from 7, 4, 2, the 2 is played.
    if (table.m_hand.m_lengths[led] >= 2) {
        for (int p = 0; p < position; ++p) {
            sCard const& played = table.m_plays[p];
            if ((played.suit == led && played.rank > card.rank) || (led != table.m_trump && table.mIsTrump(played)))
                replace = true;
        }
    } else if (!table.mIsTrump(card) && card.suit >= CLUBS && card.suit <= SPADES) {
        // For a discard the suit of the hint is kept and only its rank is lowered. A ruff stays as
        // hinted.
        replace = table.m_hand.m_lengths[card.suit] > 1;
    }
    if (replace) card.rank = Lowest(table.mOwn(card.suit));
    return card;
}

sCard CGuidedPlayRuleSet::mOwnCard(CTableSupervisor const& supervisor)
{
    const sOwnChoice table(supervisor);
    sCard card;
    switch (table.m_position) {
    case 0:
        card = table.mLead();
        // mGetCard counts a lead itself only when a rule matched, so this path has to count its
        // own.
        if (sSeatPlayState* state = mStateOf(table.m_player)) ++state->m_timesOnLead;
        break;
    case 1: card = table.mSecondHand(); break;
    case 2: card = table.m_player == WEST ? table.mWestThirdHand() : table.mThirdHand(); break;
    default: card = table.mFourthHand(); break;
    }
    return table.mPlayable(card);
}
