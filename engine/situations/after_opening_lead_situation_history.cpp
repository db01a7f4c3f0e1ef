// The history of the play before every card of the deal, and the opening-lead
// agreements of both partnerships, as the signal reading and the layout
// checks of the play search look them up.
#include "engine/profiles/lead_convention.h"
#include "engine/situations/after_opening_lead_situation.h"

namespace {

using tFinder = int (*)(eLeadConventionType const&, int const&, int const&, int const&, int const&, int const&);

// The chosen card of one lead-convention row, found by its holding, the
// cards it considers and its lengths; a row missing from its table throws.
template <typename tChosen>
int ChosenLead(tFinder find, tChosen const& chosen, int held, int considered, int minLength, int maxLength)
{
    // The key has to agree with the row in every part, holding, considered cards and both length
    // limits, so the callers below differ in these values even where two agreements look alike.
    const int row = find(kExactCards, held, considered, 0, minLength, maxLength);
    // Row 0 is a valid index, so the test is for a negative result. Throwing here keeps such a row
    // from indexing the chosen cards. The thrown object is a string literal, so a handler has to
    // catch const char*, not std::exception.
    if (row < 0) throw "CDefenderPlaySituation::mComputeDefendersPlay()";
    return chosen[row];
}

}  // namespace

// Reduces the lead tables of each partnership to yes-or-no flags, which mFillSignalingArguments
// later hands out for the side of the player concerned. The chosen card is a position within the
// holding, not a face rank: ACE stands for the highest card held and KING for the second highest.
// So ACE for K Q x means that the king is led, and KING for K Q 10 9 means the queen.
void CAfterOpeningLeadSituation::mSetUpLeadAgreements()
{
    for (int side = NORTH_SOUTH; side <= EAST_WEST; ++side) {
        const sPairProfile& profile = m_profiles[side];
        const auto unbidNT = [&](int held, int considered, int minLength, int maxLength) {
            return ChosenLead(&CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstNotrump,
                              profile.m_aChosenUnbidOpeningLeadsAgainstNotrump, held, considered, minLength,
                              maxLength);
        };
        const auto unbidSuit = [&](int held, int considered, int minLength, int maxLength) {
            return ChosenLead(&CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstSuit,
                              profile.m_aChosenUnbidOpeningLeadsAgainstSuit, held, considered, minLength, maxLength);
        };
        m_aInAceFromAKJTAgainstNTToDropQueen[side] = unbidNT(AKJ10, AKQJ10, 4, 13) == ACE;
        m_aInAceFromAKQTAgainstNTToDropJack[side] = unbidNT(AKQ10, AKQJ10, 4, 13) == ACE;
        m_aInQueenFromKQT9AgainstNTToDropJack[side] = unbidNT(KQ109, AKQJ109, 4, 13) == KING;
        // This row is tested by bit, so a chosen value that holds the ace bit together with others
        // counts as well. The tests by equality need the one card alone.
        m_aInAceFromAKxAgainstNT[side] = (unbidNT(AK, AKQJ, 3, 3) & ACE) != 0;
        m_aInKingFromKQxAgainstNT[side] = unbidNT(KQ, AKQJ10, 3, 3) == ACE;
        m_aInQueenFromQJxAgainstNT[side] = unbidNT(QJ, AKQJ109, 3, 3) == ACE;
        m_aInThirdFifthLeadsAgainstNT[side] = profile.mThirdFifthLeadsAreOnVsNT();
        // A holding of 0 means that none of the considered cards is held, here three cards below
        // the ten. The second highest of three is the middle one: from 8 5 2 that is the 5.
        m_aInMUDLeadsAgainstNT[side] = unbidNT(0, AKQJ10, 3, 3) == KING;
        // Against notrump this row considers the nine too, while the matching row against a suit
        // stops at the ten, so the two lookups cannot share one key.
        m_aInSecondFromxxxxLeadsAgainstNT[side] = unbidNT(0, AKQJ109, 4, 4) == KING;
        m_aInUnbidAceFromAKxAgainstSuit[side] = unbidSuit(AK, AK, 3, 3) == ACE;
        m_aInPdSuitAceFromAKxAgainstSuit[side] =
            ChosenLead(&CLeadIndexUtility::mFindChosenPdSuitOpeningLeadAgainstSuit,
                       profile.m_aChosenPdSuitOpeningLeadsAgainstSuit, AK, AKQ, 3, 13) == ACE;
        m_aInBothSuitAceFromAKxAgainstSuit[side] =
            ChosenLead(&CLeadIndexUtility::mFindChosenBothSuitOpeningLeadAgainstSuit,
                       profile.m_aChosenBothSuitOpeningLeadsAgainstSuit, AK, AK, 3, 13) == ACE;
        m_aInKingFromKQxAgainstSuit[side] = unbidSuit(KQ, AKQ, 3, 13) == ACE;
        m_aInQueenFromQJxAgainstSuit[side] = unbidSuit(QJ, AKQJ, 3, 13) == ACE;
        m_aInThirdFifthLeadsAgainstSuit[side] = profile.mThirdFifthLeadsVsSuitAreOn();
        m_aInMUDLeadsAgainstSuit[side] = unbidSuit(0, AKQJ10, 3, 3) == KING;
        m_aInSecondFromxxxxLeadsAgainstSuit[side] = unbidSuit(0, AKQJ10, 4, 4) == KING;
    }
}

// Starts entry (t, p) as a copy of the entry one card earlier, so that mSetUpPlayHistory has to
// apply just the change made by that card. A new table indexed by trick and position must be added
// here too, or its later entries lose what came before. The count of declaring-side leads is not
// copied because it is kept per trick.
void CAfterOpeningLeadSituation::mCopyPlayHistory(int t, int p, int fromT, int fromP)
{
    m_aTricksToSetContract[t][p] = m_aTricksToSetContract[fromT][fromP];
    m_aTimesTrumpLed[t][p] = m_aTimesTrumpLed[fromT][fromP];
    m_aWinningRank[t][p] = m_aWinningRank[fromT][fromP];
    m_aWinningSuit[t][p] = m_aWinningSuit[fromT][fromP];
    m_aWinningSeat[t][p] = m_aWinningSeat[fromT][fromP];
    m_aShownOut[t][p] = m_aShownOut[fromT][fromP];
    m_aCardsInThisSuitPreviousTricks[t][p] = m_aCardsInThisSuitPreviousTricks[fromT][fromP];
    m_aTimesSuitLed[t][p] = m_aTimesSuitLed[fromT][fromP];
    m_aSecondRankPlayed[t][p] = m_aSecondRankPlayed[fromT][fromP];
    m_aFirstRankPlayed[t][p] = m_aFirstRankPlayed[fromT][fromP];
    m_aTimesSuitPlayed[t][p] = m_aTimesSuitPlayed[fromT][fromP];
    m_aTimesSuitLedByPlayer[t][p] = m_aTimesSuitLedByPlayer[fromT][fromP];
    m_aTimesPlayerDiscardedPreviously[t][p] = m_aTimesPlayerDiscardedPreviously[fromT][fromP];
}

void CAfterOpeningLeadSituation::mRecordCardPlayed(int t, int p, ePlayer seat, sCard const& card)
{
    ++m_aTimesSuitPlayed[t][p][seat][card.suit];
    int& first = m_aFirstRankPlayed[t][p][seat][card.suit];
    int& second = m_aSecondRankPlayed[t][p][seat][card.suit];
    // Rank 0 marks an empty slot, since a rank is a non-zero bit. The slots follow the order of
    // play, not height: after the 4, ace and 5 of a suit, first is the 4 and second the ace, while
    // the 5 raises just the count.
    if (first == 0)
        first = card.rank;
    else if (second == 0)
        second = card.rank;
}

// Builds the tables in playing order, each entry from the one before. Entry (t, p) gives the state
// just before the card at position p of trick t, so that card is not in it. The play record and
// the trick leaders must be filled first, including the leader of the current trick, which tells
// who won the last one.
void CAfterOpeningLeadSituation::mSetUpPlayHistory()
{
    m_aTimesTrumpLed[0][0] = 0;
    m_aWinningSeat[0][0] = NO_PLAYER;
    m_aWinningSuit[0][0] = NO_SUIT;
    m_aWinningRank[0][0] = 0;
    // Declarer needs 6 + level tricks, so the defenders need 13 - (6 + level) + 1 = 8 - level:
    // four at the four level, one at the seven level.
    m_aTricksToSetContract[0][0] = 8 - m_contractLevel;
    m_aTimesSuitLed[0][0] = CFixedLenVecSuit4<int>(0);
    m_aCardsInThisSuitPreviousTricks[0][0] = CFixedLenVecSuit4<int>(0);
    m_aTimesSuitLedByPlayer[0][0] = tBySeatAndSuit{};
    m_aTimesSuitPlayed[0][0] = tBySeatAndSuit{};
    m_aFirstRankPlayed[0][0] = tBySeatAndSuit{};
    m_aSecondRankPlayed[0][0] = tBySeatAndSuit{};
    m_aShownOut[0][0] = CFixedLenVecPlayer4<CFixedLenVecSuit4<bool>>{};
    m_aTimesPlayerDiscardedPreviously[0][0] = CFixedLenVecPlayer4<int>{};
    m_aTimesDeclarerOrDummyLedAnySuitPreviously[0] = 0;

    const ePartnership declaringSide = mPartnershipOf(m_declarer);
    for (int t = 0; t <= m_trickIndex; ++t) {
        for (int p = 0; p < 4; ++p) {
            // The position equal to m_cardsInTrick still gets its entry, as that is the card about
            // to be played. With three cards on the table in trick 4, entry (4, 3) is the last one
            // filled.
            if (t == m_trickIndex && p > m_cardsInTrick) return;
            if (t == 0 && p == 0) continue;
            // The card just before this entry: its trick, position and seat.
            const int ct = p > 0 ? t : t - 1;
            // A lead looks back to the fourth card of the previous trick: entry (3, 0) is built
            // from (2, 3).
            const int cp = p > 0 ? p - 1 : 3;
            const ePlayer leader = m_trickLeaders[ct];
            // Seats are numbered in playing order and the mask wraps round the table: leader 3 and
            // position 2 give (3 + 2) & 3 = 1.
            const ePlayer seat = static_cast<ePlayer>((leader + cp) & 3);
            const sCard& card = m_playRecord(ct, cp);
            const eSuit led = m_playRecord(ct, 0).suit;

            mCopyPlayHistory(t, p, ct, cp);
            mRecordCardPlayed(t, p, seat, card);
            // The leader sets the suit and so cannot fail to follow. A ruff is counted here just
            // like a discard.
            if (cp > 0 && card.suit != led) {
                m_aShownOut[t][p][seat][led] = true;
                ++m_aTimesPlayerDiscardedPreviously[t][p][seat];
            }

            if (p > 0) {
                // The card just recorded is the lead, which wins until something beats it.
                if (p == 1) {
                    m_aWinningSeat[t][p] = seat;
                    m_aWinningSuit[t][p] = card.suit;
                    m_aWinningRank[t][p] = card.rank;
                } else if ((card.suit == m_aWinningSuit[t][p] && card.rank > m_aWinningRank[t][p]) ||
                           (card.suit == m_trump && m_aWinningSuit[t][p] != card.suit)) {
                    // A higher card of the winning suit gets here, or a trump on a plain-suit
                    // winner. Once a trump is winning, it takes a higher trump to beat it. With
                    // spades as trumps, H5, HJ, S8 moves the winner from the five to the jack to
                    // the eight.
                    m_aWinningSeat[t][p] = seat;
                    m_aWinningSuit[t][p] = card.suit;
                    m_aWinningRank[t][p] = card.rank;
                }
                // Within a trick the lead counts and the cards of previous tricks stay as copied;
                // they move on when the trick is complete.
                continue;
            }

            // The first card of trick t: trick t - 1 is complete.
            m_aWinningSeat[t][0] = NO_PLAYER;
            // The copy brought along the winner after three cards, which must not stand for an
            // empty trick. The fourth card is not compared at all.
            m_aWinningSuit[t][0] = NO_SUIT;
            m_aWinningRank[t][0] = 0;
            m_aTimesDeclarerOrDummyLedAnySuitPreviously[t] =
                m_aTimesDeclarerOrDummyLedAnySuitPreviously[t - 1] + (mPartnershipOf(leader) == declaringSide ? 1 : 0);
            // Both leader and led still belong to trick t - 1, the one being closed.
            ++m_aTimesSuitLed[t][0][led];
            ++m_aTimesSuitLedByPlayer[t][0][leader][led];
            if (led == m_trump) ++m_aTimesTrumpLed[t][0];
            // Each card goes under its own suit, so a ruff is added to the trumps and not to the
            // suit led.
            for (int q = 0; q < 4; ++q) m_aCardsInThisSuitPreviousTricks[t][0][m_playRecord(ct, q).suit] |= m_playRecord(ct, q).rank;
            // The winner of a trick leads to the next, so a defender leading trick t means that
            // the defence won trick t - 1. The count is not held at zero: further defensive tricks
            // after the contract is set take it negative.
            if (mPartnershipOf(m_trickLeaders[t]) != declaringSide) --m_aTricksToSetContract[t][0];
        }
    }
}

// Gathers what a signal reader needs about the card at (t, p), seen from the player whose turn it
// is there. The history tables must already reach that entry and the lead flags must be set. The
// hand passed in has to be the one held just before that card.
void CAfterOpeningLeadSituation::mFillSignalingArguments(sSignalingArguments& a, eSuit const& suit, int const& t,
                                                         int const& p, tHand const& hand, tHand const& visibleHand,
                                                         bool const& flag) const
{
    const ePlayer player = static_cast<ePlayer>((m_trickLeaders[t] + p) & 3);
    const ePlayer partner = mPartnerOf(player);
    const ePlayer lho = mNextPlayer(player);
    const ePlayer rho = mPartnerOf(lho);
    const ePartnership side = mPartnershipOf(player);
    const sPairProfile& profile = m_profiles[side];

    // The marks pointer leaves here null, so a caller that wants marks has to set it after this
    // call.
    a.m_marks = nullptr;
    a.m_flag = flag;
    a.m_suit = suit;
    a.m_play = m_playRecord;
    a.m_leaders = m_trickLeaders;
    a.m_trickIndex = t;
    a.m_position = p;
    a.m_hand = hand;
    a.m_visibleHand = visibleHand;
    a.m_aChosenUnbidOpeningLeadsAgainstNotrump = profile.m_aChosenUnbidOpeningLeadsAgainstNotrump;
    a.m_aChosenPdSuitOpeningLeadsAgainstNotrump = profile.m_aChosenPdSuitOpeningLeadsAgainstNotrump;
    a.m_aChosenBothSuitOpeningLeadsAgainstNotrump = profile.m_aChosenBothSuitOpeningLeadsAgainstNotrump;
    a.m_aChosenOppSuitOpeningLeadsAgainstNotrump = profile.m_aChosenOppSuitOpeningLeadsAgainstNotrump;
    a.m_aChosenUnbidOpeningLeadsAgainstSuit = profile.m_aChosenUnbidOpeningLeadsAgainstSuit;
    a.m_aChosenPdSuitOpeningLeadsAgainstSuit = profile.m_aChosenPdSuitOpeningLeadsAgainstSuit;
    a.m_aChosenBothSuitOpeningLeadsAgainstSuit = profile.m_aChosenBothSuitOpeningLeadsAgainstSuit;
    a.m_aSpecialOpeningLeads = profile.m_aSpecialOpeningLeads;
    a.m_aChosenUnbidLaterLeadsAgainstNotrump = profile.m_aChosenUnbidLaterLeadsAgainstNotrump;
    a.m_aChosenUnbidLaterLeadsAgainstSuit = profile.m_aChosenUnbidLaterLeadsAgainstSuit;
    a.m_aSpecialLaterLeads = profile.m_aSpecialLaterLeads;
    a.m_aThirdHandAgreements = profile.m_aThirdHandAgreements;
    a.m_aSuitPreferenceAgreements = profile.m_aSuitPreferenceAgreements;
    a.m_aDiscardingAgreements = profile.m_aDiscardingAgreements;
    a.m_aGeneralCaseAgreements = profile.m_aGeneralCaseAgreements;
    a.m_general = profile.m_generalCaseEnumerationAgreements;
    a.m_player = player;
    a.m_declarer = m_declarer;
    a.m_contract = m_contract;

    // These ranges do not depend on t, so an earlier point of the play is read with the lengths
    // known now.
    const auto& length = [&](ePlayer seat) -> const sRange& { return m_meanings[seat].m_length[suit]; };
    a.m_playerMinShown = length(player).m_min;
    a.m_lhoMinShown = length(lho).m_min;
    a.m_partnerMinShown = length(partner).m_min;
    a.m_rhoMinShown = length(rho).m_min;
    a.m_declarerMinShown = length(m_declarer).m_min;
    a.m_playerMaxShown = length(player).m_max;
    a.m_partnerMaxShown = length(partner).m_max;
    a.m_declarerMaxShown = length(m_declarer).m_max;
    // One exact range is enough, either declarer's or the player's, for example 5 to 5.
    a.m_lengthKnown = length(m_declarer).m_min == length(m_declarer).m_max ||
                      length(player).m_min == length(player).m_max;

    a.m_ledBefore = m_aTimesSuitLed[t][p][suit];
    a.m_ledBeforeByPlayer = m_aTimesSuitLedByPlayer[t][p][player][suit];
    a.m_ledBeforeByPartner = m_aTimesSuitLedByPlayer[t][p][partner][suit];
    a.m_playedBefore = m_aTimesSuitPlayed[t][p][player][suit];
    a.m_trumpLeadsBefore = m_aTimesTrumpLed[t][p];
    // A first card of 0 means none played yet. These tables include the current trick, so an
    // opponent who has already played to it is covered, whereas m_suitPlayedBefore below stops at
    // completed tricks.
    a.m_playerFirstCard = m_aFirstRankPlayed[t][p][player][suit];
    a.m_lhoFirstCard = m_aFirstRankPlayed[t][p][lho][suit];
    a.m_partnerFirstCard = m_aFirstRankPlayed[t][p][partner][suit];
    a.m_rhoFirstCard = m_aFirstRankPlayed[t][p][rho][suit];
    a.m_partnerSecondCard = m_aSecondRankPlayed[t][p][partner][suit];
    a.m_suitPlayedBefore = m_aCardsInThisSuitPreviousTricks[t][p][suit];
    a.m_shownOut = m_aShownOut[t][p];
    a.m_winner = m_aWinningSeat[t][p];
    a.m_winningSuit = m_aWinningSuit[t][p];
    a.m_winningRank = m_aWinningRank[t][p];
    a.m_needed = m_aTricksToSetContract[t][p];
    a.m_declarerSideLeads = m_aTimesDeclarerOrDummyLedAnySuitPreviously[t];
    a.m_discards = m_aTimesPlayerDiscardedPreviously[t][p][player];
    a.m_openingLeadSuitPlayed = m_aCardsInThisSuitPreviousTricks[t][p][m_playRecord(0, 0).suit];

    // The Vinje test reads the hand as dealt: the hand now with the
    // player's earlier cards put back.
    tHand dealt = hand;
    for (int trick = 0; trick < t; ++trick) {
        // This turns the seat computation round to find the player's place in an earlier trick:
        // player 1 with leader 3 gives (1 - 3 + 4) & 3 = 2, the third card. Adding 4 keeps the sum
        // from going negative.
        const sCard& card = m_playRecord(trick, (player - m_trickLeaders[trick] + 4) & 3);
        dealt.m_holdings[card.suit] |= card.rank;
        ++dealt.m_lengths[card.suit];
    }
    a.m_oddHandForVinje = mHasOddHandForVinje(dealt);

    a.m_aceFromAKJTAgainstNT = m_aInAceFromAKJTAgainstNTToDropQueen[side];
    a.m_aceFromAKQTAgainstNT = m_aInAceFromAKQTAgainstNTToDropJack[side];
    a.m_queenFromKQT9AgainstNT = m_aInQueenFromKQT9AgainstNTToDropJack[side];
    a.m_aceFromAKxAgainstNT = m_aInAceFromAKxAgainstNT[side];
    a.m_kingFromKQxAgainstNT = m_aInKingFromKQxAgainstNT[side];
    a.m_queenFromQJxAgainstNT = m_aInQueenFromQJxAgainstNT[side];
    a.m_thirdFifthAgainstNT = m_aInThirdFifthLeadsAgainstNT[side];
    a.m_middleFromThreeSmallAgainstNT = m_aInMUDLeadsAgainstNT[side];
    a.m_secondFromFourSmallAgainstNT = m_aInSecondFromxxxxLeadsAgainstNT[side];
    a.m_aceFromAKxUnbidAgainstSuit = m_aInUnbidAceFromAKxAgainstSuit[side];
    a.m_aceFromAKPdSuitAgainstSuit = m_aInPdSuitAceFromAKxAgainstSuit[side];
    a.m_aceFromAKBothSuitAgainstSuit = m_aInBothSuitAceFromAKxAgainstSuit[side];
    a.m_kingFromKQxAgainstSuit = m_aInKingFromKQxAgainstSuit[side];
    a.m_queenFromQJxAgainstSuit = m_aInQueenFromQJxAgainstSuit[side];
    a.m_thirdFifthAgainstSuit = m_aInThirdFifthLeadsAgainstSuit[side];
    a.m_middleFromThreeSmallAgainstSuit = m_aInMUDLeadsAgainstSuit[side];
    a.m_secondFromFourSmallAgainstSuit = m_aInSecondFromxxxxLeadsAgainstSuit[side];
    a.m_testKind = profile.m_testKind;
    a.m_testFlag = profile.m_testSwitch;
}

void CAfterOpeningLeadSituation::mFillSignalingArguments(sSignalingArguments& arguments, eSuit const& suit,
                                                         bool const& flag) const
{
    // The short form asks about the card to be played now, so the current hand fits the current
    // trick and position.
    mFillSignalingArguments(arguments, suit, m_trickIndex, m_cardsInTrick, m_hand, m_otherVisibleHand, flag);
}
