// The card play: legality of a card, tricks and their winners, take-backs,
// kept plays, claims and revokes of hidden hands.
#include "engine/supervisor/table_supervisor.h"

#include <algorithm>

namespace {

bool WellFormedCard(sCard const& card)
{
    // A rank is one bit, so rank & (rank - 1) must be zero: 8 & 7 is 0 and passes, 12 & 11 is 8
    // and fails.
    return card.suit >= CLUBS && card.suit <= SPADES && card.rank >= 1 && card.rank <= ACE &&
           (card.rank & (card.rank - 1)) == 0;
}

// Does the card beat the one winning so far?
bool Beats(sCard const& card, sCard const& winning, eSuit trump)
{
    if (card.suit == winning.suit) return card.rank > winning.rank;
    // A card of another suit wins only as a trump; at notrump no card's suit matches, so a discard
    // never wins.
    return card.suit == trump;
}

}  // namespace

bool CTableSupervisor::mIsHiddenSeat(int seat) const
{
    // For a hidden seat m_hands holds no usable cards; mStepPlay builds its hand in m_deal from
    // the cards it plays.
    return m_playerSupervisor && !m_knownSeats[seat] && seat != m_dummy;
}

ePlayer CTableSupervisor::mWinnerSoFar(int trick, int count) const
{
    // Positions count from the leader: leader 3 with best position 2 gives seat (3 + 2) % 4 = 1.
    int best = 0;
    for (int i = 1; i < count; ++i)
        if (Beats(m_plays(trick, i), m_plays(trick, best), m_trump)) best = i;
    return static_cast<ePlayer>((m_leaders[trick] + best) % 4);
}

bool CTableSupervisor::mBeforeSavedEnd(int trick, int position) const
{
    // The saved end is exclusive. With the end at trick 3, position 2 (14), place 13 is still kept
    // and place 14 is not.
    return trick * 4 + position < m_savedTrick * 4 + m_savedCardsInTrick;
}

void CTableSupervisor::mMakeSavedCardTheHint(int trick, int position)
{
    // A kept card is offered again only if it was a hint when played. Trick 13 is the place after
    // the last card and holds no plays.
    if (trick < 13 && mBeforeSavedEnd(trick, position) && m_playWasHint[trick][position]) {
        m_hintCardReady = true;
        m_hintCardInterrupted = false;
        m_hintCard = m_plays(trick, position);
    } else {
        m_hintCardReady = false;
    }
}

bool CTableSupervisor::mValidPlay(sCard const& card) const
{
    if (!WellFormedCard(card)) return false;
    // A play needs a seat to play it; outside the play there is none.
    if (!m_playInProgress || static_cast<unsigned>(m_playerToAct) > 3u) return false;
    const ePlayer p = m_playerToAct;
    const bool hidden = mIsHiddenSeat(p);
    // A hidden seat passes on the card's form alone, as its holding is unknown;
    // mAnalyzeRevealedRevokes looks for its revokes afterwards.
    if (!hidden && !(m_hands.m_hands[p].m_holdings[card.suit] & card.rank)) return false;
    if (m_cardsInTrick == 0) return true;
    const eSuit led = m_plays(m_trick, 0).suit;
    if (card.suit == led || hidden) return true;
    return m_hands.m_hands[p].m_lengths[led] == 0;
}

void CTableSupervisor::mStepPlay(sCard const& card)
{
    // Does not check legality itself. The place and player are copied first because the members
    // move on below.
    const int t = m_trick;
    const int c = m_cardsInTrick;
    const ePlayer p = m_playerToAct;

    // Must be noted before mMakeSavedCardTheHint replaces the hint at the end of this method.
    m_playWasHint[t][c] = m_hintCardReady && !m_hintCardInterrupted && m_hintCard == card;
    // A card other than the kept one invalidates the whole kept line; the end is then raised again
    // to the current place below.
    if (mBeforeSavedEnd(t, c) && !(m_plays(t, c) == card)) m_savedTrick = m_savedCardsInTrick = 0;

    if (mIsHiddenSeat(p))
        m_deal.mPutBackCard(p, card);
    else
        m_hands.mDeleteCard(p, card);
    m_plays(t, c) = card;
    m_cardsInTrick = c + 1;

    if (m_cardsInTrick == 4) {
        const ePlayer winner = mWinnerSoFar(t, 4);
        m_playerToAct = winner;
        // The winner of the last trick goes to m_leaders[13], so that array needs 14 entries.
        // mRewindPlay reads the entry to find who won the trick it takes back.
        m_leaders[t + 1] = winner;
        m_trickWinner = winner;
        m_tricksWon[mPartnershipOf(winner)] += 1;
        m_trick = t + 1;
        m_cardsInTrick = 0;
        if (m_trick == 13) {
            m_playInProgress = false;
            m_playerToAct = NO_PLAYER;
        }
    } else {
        m_trickWinner = c == 0 ? p : mWinnerSoFar(t, m_cardsInTrick);
        m_playerToAct = mNextPlayer(p);
    }

    if (m_savedTrick < m_trick) {
        m_savedTrick = m_trick;
        m_savedCardsInTrick = m_cardsInTrick;
    } else if (m_savedTrick == m_trick && m_savedCardsInTrick < m_cardsInTrick) {
        m_savedCardsInTrick = m_cardsInTrick;
    }
    mMakeSavedCardTheHint(m_trick, m_cardsInTrick);
    if (m_playerSupervisor) mAnalyzeRevealedRevokes();
}

bool CTableSupervisor::mIsCardEquivalentToSavedCard(sCard const& card) const
{
    if (!m_playInProgress || !mBeforeSavedEnd(m_trick, m_cardsInTrick)) return false;
    const sCard saved = m_plays(m_trick, m_cardsInTrick);
    if (saved.suit != card.suit) return false;
    if (saved.rank == card.rank) return true;
    if (!WellFormedCard(card) || static_cast<unsigned>(m_playerToAct) > 3u) return false;
    const int low = std::min(saved.rank, card.rank);
    const int high = std::max(saved.rank, card.rank);
    // The rank bits strictly between the two cards: low 4 and high 32 give 31 & ~7 = 24, the bits
    // 8 and 16.
    const int between = (high - 1) & ~(low | (low - 1));
    int known = m_hands.m_hands[m_playerToAct].m_holdings[card.suit];
    // Only completed tricks count as known, so an intermediate card lying in the current trick
    // keeps the two cards apart.
    for (int t = 0; t < m_trick; ++t)
        for (int position = 0; position < 4; ++position)
            if (m_plays(t, position).suit == card.suit) known |= m_plays(t, position).rank;
    return (between & ~known) == 0;
}

void CTableSupervisor::mStepPlayAndKeepSavedPlaysIfPossible(sCard const& card)
{
    const sCard saved = mBeforeSavedEnd(m_trick, m_cardsInTrick) ? m_plays(m_trick, m_cardsInTrick) : sCard();
    if (mIsCardEquivalentToSavedCard(card) && !(saved == card)) {
        // Writing the new card into the kept line first makes mStepPlay find a match there and
        // keep the later plays.
        m_plays(m_trick, m_cardsInTrick) = card;
        // The player's own later play of this card becomes the kept card instead.
        bool swapped = false;
        for (int t = m_trick + 1; t < 13 && !swapped; ++t) {
            for (int position = 0; position < 4; ++position) {
                if (!mBeforeSavedEnd(t, position)) {
                    // The end of the kept plays was reached without finding the card; the flag
                    // here just stops both loops.
                    swapped = true;
                    break;
                }
                if (m_plays(t, position) == card) {
                    m_plays(t, position) = saved;
                    swapped = true;
                    break;
                }
            }
        }
    }
    mStepPlay(card);
}

void CTableSupervisor::mRewindPlay()
{
    // A claim shows as 13 tricks won with fewer than 13 played. Undoing it returns no card,
    // whereas otherwise the last card is taken back. One of the two must exist, or m_trick would
    // fall below zero.
    const bool claimed = m_tricksWon[0] + m_tricksWon[1] == 13 && m_trick < 13;
    if (claimed) {
        m_tricksWon[0] = m_tricksWon[1] = 0;
        // The leader of trick j won trick j - 1, so leaders N, S, E of tricks 1 to 3 give
        // North-South 2 and East-West 1.
        for (int j = 1; j <= m_trick; ++j) m_tricksWon[mPartnershipOf(m_leaders[j])] += 1;
        m_playInProgress = true;
    } else {
        if (m_cardsInTrick > 0) {
            --m_cardsInTrick;
        } else {
            // Read before m_trick is lowered: the leader of the current trick is the winner of the
            // one being reopened.
            m_tricksWon[mPartnershipOf(m_leaders[m_trick])] -= 1;
            --m_trick;
            m_cardsInTrick = 3;
        }
        m_playInProgress = true;
    }
    m_playerToAct = static_cast<ePlayer>((m_leaders[m_trick] + m_cardsInTrick) % 4);
    m_trickWinner = m_cardsInTrick > 1 ? mWinnerSoFar(m_trick, m_cardsInTrick) : m_leaders[m_trick];
    if (!claimed) {
        // The card stays in m_plays and the saved end is not lowered, so the play can be repeated
        // from there.
        const sCard card = m_plays(m_trick, m_cardsInTrick);
        if (mIsHiddenSeat(m_playerToAct))
            m_deal.mDeleteCard(m_playerToAct, card);
        else
            m_hands.mPutBackCard(m_playerToAct, card);
        mMakeSavedCardTheHint(m_trick, m_cardsInTrick);
    }
    if (m_playerSupervisor) mAnalyzeRevealedRevokes();
}

void CTableSupervisor::mProcessClaim(int const& tricks, ePartnership const& side)
{
    m_playInProgress = false;
    m_playerToAct = NO_PLAYER;
    m_tricksWon[side] += tricks;
    // A trick in progress counts as unplayed: after 8 full tricks a claim of 3 leaves the other
    // side 2. The total of 13 is what mRewindPlay recognises.
    m_tricksWon[1 - side] += 13 - m_trick - tricks;
}

ePlayer CTableSupervisor::mFirstKnownNonDummy() const
{
    for (int seat = NORTH; seat <= WEST; ++seat)
        if (m_knownSeats[seat] && seat != m_dummy) return static_cast<ePlayer>(seat);
    return NO_PLAYER;
}

void CTableSupervisor::mAnalyzeRevealedRevokes()
{
    // Everything is rebuilt from the first trick on each call, so a take-back also removes revokes
    // that are no longer shown.
    m_revokeRevealed = false;
    m_revealedRevokes.clear();
    if (m_trick * 4 + m_cardsInTrick <= 1) return;
    const ePlayer known = mFirstKnownNonDummy();
    if (known == NO_PLAYER || m_dummy == NO_PLAYER) return;
    int hidden[2];
    // The hidden pair is both defenders when the known seat is declarer, otherwise its partner and
    // declarer.
    if (known == m_declarer) {
        hidden[0] = mNextPlayer(known);
        hidden[1] = (known + 3) % 4;
    } else {
        hidden[0] = mPartnerOf(known);
        hidden[1] = m_declarer;
    }

    int outstanding[4];
    // Cards of each suit the hidden pair was dealt together. m_deal is used because m_hands
    // shrinks during play; known lengths 4 and 3 leave 6.
    for (int suit = 0; suit < 4; ++suit)
        outstanding[suit] = 13 - m_deal.m_hands[known].m_lengths[suit] - m_deal.m_hands[m_dummy].m_lengths[suit];
    bool shownOut[4][4] = {};

    // Every earlier trick led in `suit` in which `seat`, not leading, played another suit.
    auto addRecords = [&](int trick, int position, int revoker, int seat, int suit) {
        for (int t = 0; t < trick; ++t) {
            if (m_plays(t, 0).suit != suit) continue;
            const int seatPosition = (seat - m_leaders[t] + 4) % 4;
            if (seatPosition == 0 || m_plays(t, seatPosition).suit == suit) continue;
            m_revealedRevokes.push_back({trick, position, revoker, suit, t, seatPosition});
        }
    };

    for (int t = 0; t <= m_trick && t < 13; ++t) {
        const int count = t < m_trick ? 4 : m_cardsInTrick;
        for (int position = 0; position < count; ++position) {
            const int seat = (m_leaders[t] + position) % 4;
            if (seat != hidden[0] && seat != hidden[1]) continue;
            const int other = seat == hidden[0] ? hidden[1] : hidden[0];
            const sCard card = m_plays(t, position);
            const int led = m_plays(t, 0).suit;
            outstanding[card.suit] -= 1;
            // The seat plays a suit it failed to follow earlier, so that earlier discard was a
            // revoke.
            if (shownOut[seat][card.suit]) {
                m_revokeRevealed = true;
                addRecords(t, position, seat, seat, card.suit);
            }
            if (card.suit == led || shownOut[seat][led]) continue;
            shownOut[seat][led] = true;
            // Both hidden hands have now failed to follow although cards of the suit remain
            // between them. One of them revoked, but which is not known, hence NO_PLAYER.
            if (shownOut[other][led] && outstanding[led] > 0) {
                m_revokeRevealed = true;
                addRecords(t, position, NO_PLAYER, other, led);
            }
        }
    }
}
