// What the defenders' cards have shown: partner's leads, follows and first
// discards read from the whole play record, resolved into one signal per
// suit; and the defender's own signal history, kept by replaying the tricks
// it has not yet replayed, with the card it signals with.
#include "engine/model/ut.h"
#include "engine/play/defender_play_situation.h"

// Reads the whole play record afresh on each call, so no reading survives from an earlier one.
// Cards are taken in playing order, because each reading depends on what dummy still held, which
// cards had gone and whether the suit had been led in an earlier trick.
void CDefenderPlaySituation::mDefenderSignalAnalysis(CTestMarks&)
{
    for (int p = NORTH; p <= WEST; ++p)
        for (int s = CLUBS; s <= SPADES; ++s) {
            m_signalReading[p][s] = kNothingShown;
            m_discardSignal[p][s] = kNothingShown;
            m_signalCard[p][s] = 0;
        }
    // Loses its cards as the loop reaches them, so a lead is judged by what dummy held at that
    // moment, not by what is left now.
    tHand dummy = m_otherVisibleOriginalHand;
    CFixedLenVecSuit4<bool> ledBefore(false);
    CFixedLenVecSuit4<int> played(0);
    CFixedLenVecPlayer4<bool> failedToFollow;
    const ePartnership declaringSide = mPartnershipOf(m_declarer);

    for (int t = 0; t <= m_trickIndex && t < 13; ++t) {
        const bool completed = t < m_trickIndex;
        const int cards = completed ? 4 : m_cardsInTrick;
        // The current trick may have no card yet, so there is no lead to read.
        if (cards == 0) break;
        const sCard lead = m_playRecord(t, 0);
        const eSuit led = lead.suit;
        for (int i = 0; i < cards; ++i) {
            const ePlayer p = static_cast<ePlayer>((m_trickLeaders[t] + i) & 3);
            const sCard card = m_playRecord(t, i);
            const eSuit s = card.suit;
            const int r = card.rank;
            played[s] |= r;
            if (p == m_dummy) {
                dummy.m_holdings[s] &= ~r;
                --dummy.m_lengths[s];
            }
            const bool defender = mPartnershipOf(p) != declaringSide;
            int& reading = m_signalReading[p][s];
            int& signalCard = m_signalCard[p][s];

            if (i == 0) {
                if (!defender) continue;
                m_discardSignal[p][s] = kNothingShown;
                if (ledBefore[s]) {
                    if (mNotrump()) {
                        // The honour keeps its reading while the next lead is at least the
                        // touching card: after the king (2048) the limit is 1024, so the queen
                        // keeps it and the jack clears it.
                        const bool honour = signalCard == JACK || signalCard == QUEEN || signalCard == KING;
                        if (honour && r < signalCard / 2) reading = kNothingShown;
                    } else if (reading == SPECIAL_SIGNAL_LOW_ENCOURAGES || reading == SPECIAL_SIGNAL_HIGH_ENCOURAGES) {
                        // A lower second lead completes a high-low. After the ace this holds only
                        // during the current trick: ace, then two, reads as kHighLow while the
                        // trick runs and as kNothingShown once it is complete. A higher second
                        // lead leaves the reading pending.
                        if (r < signalCard) reading = completed && signalCard == ACE ? kNothingShown : kHighLow;
                    } else {
                        reading = kNothingShown;
                    }
                } else if (s == m_trump) {
                } else if (r < JACK) {
                    reading = SPECIAL_SIGNAL_LOW_ENCOURAGES;
                    signalCard = r;
                } else {
                    // In notrump a lead from a sequence whose next card is
                    // visible or gone shows nothing.
                    const int below = r >> 1;
                    bool known = false;
                    if (mNotrump()) {
                        // With the king led and the queen in dummy this is true, and the reading
                        // stays as it was.
                        known = (dummy.m_holdings[s] & below) || (played[s] & below);
                        if (completed)
                            for (int q = 1; q < 4; ++q)
                                if (m_playRecord(t, q) == sCard(s, below)) known = true;
                    }
                    if (!known) {
                        signalCard = r;
                        reading = r == ACE    ? SPECIAL_SIGNAL_LOW_ENCOURAGES
                                  : r == KING ? kKingLed
                                  : r == QUEEN ? kQueenLed
                                               : kJackLed;
                    }
                }
            } else if (s != led) {
                if (defender) {
                    m_signalReading[p][led] = kNothingShown;
                    // The limit is on the trick now being played, not on trick t. From index 7 on,
                    // even an early discard no longer counts as a signal.
                    if (m_trickIndex <= 6 && !failedToFollow[p] && s != m_trump) {
                        m_discardSignal[p][s] = SPECIAL_SIGNAL_HIGH_ENCOURAGES;
                        signalCard = r;
                    }
                }
                // A ruff sets this too, so a discard made after a ruff is never read as a first
                // discard.
                failedToFollow[p] = true;
            } else if (defender) {
                m_discardSignal[p][s] = kNothingShown;
                if (ledBefore[s]) {
                    const bool pending =
                        reading == SPECIAL_SIGNAL_LOW_ENCOURAGES || reading == SPECIAL_SIGNAL_HIGH_ENCOURAGES;
                    // On a later round only a card below the pending signal card completes a
                    // high-low; an equal reading does not last, and a higher card clears it.
                    reading = pending && r < signalCard ? kHighLow : kNothingShown;
                } else if (i == 2 && led != m_trump && r <= (completed ? JACK : TEN) && r < lead.rank) {
                    // Third hand follows below partner's lead, and second hand has neither beaten
                    // nor ruffed it. There was no need to play high, so the card is free to
                    // signal.
                    const sCard second = m_playRecord(t, 1);
                    const bool secondLower = second.suit == led && second.rank < lead.rank;
                    const bool secondDiscarded = second.suit != led && second.suit != m_trump;
                    if (secondLower || secondDiscarded) {
                        reading = SPECIAL_SIGNAL_HIGH_ENCOURAGES;
                        signalCard = r;
                    }
                }
            }
        }
        // Set after the inner loop, so that all four cards of a trick are judged by earlier tricks
        // only.
        if (completed) ledBefore[led] = true;
    }
}

// Works from m_signalReading and m_signalCard as they stand, and weighs a pending signal against
// the cards visible at this turn.
void CDefenderPlaySituation::mDefenderSpecificAnalysis(CTestMarks&)
{
    const ePlayer partner = mPartner();
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int reading = m_signalReading[partner][s];
        const int card = m_signalCard[partner][s];
        if (reading == SPECIAL_SIGNAL_LOW_ENCOURAGES || reading == SPECIAL_SIGNAL_HIGH_ENCOURAGES) {
            // The small cards partner could have played instead.
            const int small =
                511 & ~(m_playedCards[s] | m_hand.m_holdings[s] | m_otherVisibleHand.m_holdings[s]);
            // If the five is led, the four is played and the two visible hands hold K 8 3 2 and 7
            // 6, the small cards left are the ten and nine. Both lie above the five, and 2 reaches
            // the threshold (2 + 1) / 2 = 1, so the lead encourages. With no small card left the
            // threshold is 0 and is always met.
            const int above = small & ~((card << 1) - 1);
            const int below = small & (card - 1);
            const int count = CUt::mCardsHeld(reading == SPECIAL_SIGNAL_LOW_ENCOURAGES ? above : below);
            m_partnerSignal[s] = count >= (CUt::mCardsHeld(small) + 1) / 2 ? kEncouraged : kNothingShown;
        } else {
            m_partnerSignal[s] = reading;
            // A high-low from the jack down points to a ruff, which partner cannot make after
            // showing out of trumps.
            if (reading == kHighLow && card <= JACK && !mNotrump() && mShownOut(partner, m_trump))
                m_partnerSignal[s] = kNothingShown;
        }
    }

    // The leader of the second trick is the winner of the first, known only once a trick is
    // complete; hence the index test comes first.
    if (m_trickIndex > 0 && mNotrump() && mPartnershipOf(m_trickLeaders[1]) != mPartnershipOf(m_declarer)) {
        bool aceFell = false;
        for (int q = 0; q < 4; ++q)
            if (m_playRecord(0, q) == sCard(m_openingLeadSuit, ACE)) aceFell = true;
        if (!aceFell) m_holdUpSuit = m_openingLeadSuit;
    }

    m_dummyAllWinners = true;
    for (int s = CLUBS; s <= SPADES; ++s) {
        const int d = mD(s);
        // The lowest card of d is a single bit, so it is less than a mask without that bit exactly
        // when the mask holds a higher card. Empty suits are passed over.
        if (d && (d & -d) < (mH(s) | mU(s))) m_dummyAllWinners = false;
    }
}

// Brings the caller's records up to the current trick. The history, trick count, two hands and
// tricks won describe the same moment and must be kept together: a count set ahead of the others
// skips tricks, and their signals are never found.
int CDefenderPlaySituation::mGetSignalHistory(CFixedLenVecSuit4<ePrimitiveSignal>& history, int& replayedTricks,
                                              tHand& ownReplayHand, tHand& dummyReplayHand,
                                              CFixedLenVecPartnership2<int>& replayTricksWon, CTestMarks& marks)
{
    m_signalHistory = history;
    if (m_trickIndex > 0) {
        auto take = [](tHand& hand, sCard const& card) {
            if (hand.m_holdings[card.suit] & card.rank) {
                hand.m_holdings[card.suit] &= ~card.rank;
                --hand.m_lengths[card.suit];
            }
        };
        for (int t = replayedTricks; t < m_trickIndex; ++t) {
            const int leader = m_trickLeaders[t];
            // Places in the trick, counted from the leader. With West leading, East is at (1 - 3)
            // & 3 = 2 and a North dummy at 1, so dummy's card must leave its hand before East's
            // turn is rebuilt.
            const int p = (m_player - leader) & 3;
            const int q = (m_dummy - leader) & 3;
            if (q < p) take(dummyReplayHand, m_playRecord(t, q));
            const eSuit led = m_playRecord(t, 0).suit;
            const sCard card = m_playRecord(t, p);
            // The opening lead is made before dummy is seen, so it is judged from the dealt hand
            // alone, without a rebuilt position.
            if (t == 0 && p == 0) {
                m_signalHistory[led] = mOpeningLeadSignalHistory(led);
            } else if (card.suit == led) {
                // The position just before the card, as the player saw it then.
                CDefenderPlaySituation replay(
                    m_player, m_dealer, m_vulnerability, m_partScores, m_auction, m_numCalls, m_highestBidder,
                    m_doubling, m_scoreType, m_profiles, ownReplayHand, m_interpretations, m_meanings, m_callInfos,
                    m_communicator, m_contractFromAuction, m_contract, m_trump, m_declarer, m_dummy, m_playRecord, t,
                    p, m_trickLeaders, replayTricksWon, dummyReplayHand, m_ownOriginalHand,
                    m_otherVisibleOriginalHand);
                replay.mGeneralCaseAnalysis(marks);
                replay.mGeneralPlayAnalysis(marks);
                replay.mAfterOpeningLeadAnalysis(marks);
                replay.mDefenderSpecificAnalysis(marks);
                // The history methods called next read this member, so the signals found so far
                // must be in place first.
                replay.m_signalHistory = m_signalHistory;
                m_signalHistory[led] = p == 0 ? replay.mLeadSignalHistory(led) : replay.mFollowSignalHistory(led, marks);
            }
            take(ownReplayHand, card);
            if (q > p) take(dummyReplayHand, m_playRecord(t, q));
            // Counted after the replay, which must see the tricks won before this one.
            ++replayTricksWon[mPartnershipOf(m_trickLeaders[t + 1])];
        }
    }
    history = m_signalHistory;
    replayedTricks = m_trickIndex;
    return m_trickIndex;
}

ePrimitiveSignal CDefenderPlaySituation::mOpeningLeadSignalHistory(eSuit const& suit) const
{
    const int h = m_ownOriginalHand.m_holdings[suit];
    const bool tenNine = (h & TEN) && (h & NINE);
    if (m_ownOriginalHand.m_lengths[suit] == 3 && suit != m_trump && h < JACK && !tenNine)
        return THREE_SMALL_LEAD_SIGNAL;
    return LEAD_SIGNAL;
}

// A three-small lead stays on record for later leads of the suit. Otherwise the present holding
// decides, and only if the suit was not led before.
ePrimitiveSignal CDefenderPlaySituation::mLeadSignalHistory(eSuit const& suit) const
{
    if (m_signalHistory[suit] == THREE_SMALL_LEAD_SIGNAL) return THREE_SMALL_LEAD_SIGNAL;
    const int h = mH(suit);
    const bool tenNine = (h & 256) && (h & 128);
    if (mN(suit) == 3 && suit != m_trump && h < 512 && !tenNine && !m_suitLedBefore[suit])
        return THREE_SMALL_LEAD_SIGNAL;
    return LEAD_SIGNAL;
}

// A card chosen for another reason than signalling, shown by a preferred rank other than 0, leaves
// the history unchanged.
ePrimitiveSignal CDefenderPlaySituation::mFollowSignalHistory(eSuit const& suit, CTestMarks& marks) const
{
    if (mN(m_suitLed) < 2 || mComputePreferredFollowRank(marks) != 0) return m_signalHistory[suit];
    return mComputeSignalingSignal();
}

// The first signal recorded in a suit stands for its later rounds.
ePrimitiveSignal CDefenderPlaySituation::mComputeSignalingSignal() const
{
    const eSuit led = m_suitLed;
    if (m_signalHistory[led] != NO_PRIMITIVE_SIGNAL) return m_signalHistory[led];
    const int w = m_translatedWinningRank;
    const int dummy = mD(led);
    if (led == m_trump || mN(led) == 2 || dummy > 7167 || m_cardsInTrick != 2) return COUNT_SIGNAL;
    if (m_currentWinningSuit != led) return ATTITUDE_SIGNAL;
    // Above 7167 the top three bits are all set. With w at 2048 and dummy at 4096 + 1024, the
    // union is 7168, so count is given.
    if ((w | dummy) > 7167 || (w <= 1024 && !mPartnerWins())) return COUNT_SIGNAL;
    return w > 256 ? ATTITUDE_SIGNAL : COUNT_SIGNAL;
}

int CDefenderPlaySituation::mComputeSignalingRank() const
{
    const eSuit led = m_suitLed;
    const int h = mH(led);
    const int n = mN(led);
    const int lowest = h & -h;
    const int w = m_translatedWinningRank;
    const int dummy = mD(led);
    const ePrimitiveSignal history = m_signalHistory[led];
    if (history == THREE_SMALL_LEAD_SIGNAL) return CUt::mHighestCard(h);
    if (history != NO_PRIMITIVE_SIGNAL) return lowest;

    if (led == m_trump) {
        // From 2048 + 4 + 2 this plays the 4; a middle card of 256 or more is too high to spend,
        // and the lowest goes instead.
        const int middle = CUt::mNthHighest(2, h);
        return n == 3 && middle < 256 ? middle : lowest;
    }
    // Starts a high-low in a suit contract: 128 + 8 gives 128 in any seat, 512 + 8 gives 512 only
    // in third seat.
    if (n == 2) return !mNotrump() && h < 1024 && (m_cardsInTrick == 2 || h < 256) ? CUt::mHighestCard(h) : lowest;

    const bool winningInSuit = m_currentWinningSuit == led;
    // Mirrors the choice in mComputeSignalingSignal. The two must agree, or the recorded signal
    // differs from the one the card gives.
    const bool count = dummy > 7167 || m_cardsInTrick != 2 ||
                       (winningInSuit && ((w | dummy) > 7167 || (w <= 1024 && !mPartnerWins()) || w <= 256));
    if (count) {
        if (n % 2) return lowest;
        // The third card from the bottom: K 6 5 2 gives the 6. From K T 5 2 that would be the ten,
        // above the limit of 128, so the 5 is played.
        const int third = CUt::mNthHighest(n - 2, h);
        return third <= 128 ? third : CUt::mNthHighest(n - 1, h);
    }
    // The highest card below the ten, used to encourage; 0 when there is none.
    const int smallest = CUt::mHighestCard(h & 255);
    const bool queenLed = m_playRecord(m_trickIndex, 0).rank == QUEEN;
    // Lets a jack or ten encourage when the queen is led: J 8 3 plays the 8 here, but the 3 on a
    // king.
    if (m_cardsInTrick == 2 && winningInSuit && queenLed && h > 256 && n > 2 && smallest) return smallest;
    if (h < 1024) return lowest;
    return smallest ? smallest : lowest;
}
