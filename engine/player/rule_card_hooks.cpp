// The computer player's questions to the card-play rules (see the header).
#include "engine/player/rule_card_hooks.h"

#include "engine/play/declarer_play_situation.h"
#include "engine/play/defender_play_situation.h"
#include "engine/play/signal_choices.h"
#include "engine/player/bridge_ai.h"
#include "engine/situations/after_opening_lead_situation.h"

namespace {

// The rank is a single bit of the suit's mask, and `holding & -holding` keeps just the lowest bit
// set: a holding of 20 (bits 16 and 4) gives 4. A void suit gives a default card, whose rank
// FallbackCard tests.
sCard LowestCardOf(tHand const& hand, int suit)
{
    const int holding = hand.m_holdings[suit];
    return holding ? sCard(static_cast<eSuit>(suit), holding & -holding) : sCard();
}

}  // namespace

// A player void in the suit led drops through to the loop, as does a `suitLed` outside the four
// suits. An empty hand gives a default card.
sCard FallbackCard(tHand const& hand, int const& suitLed)
{
    if (suitLed >= CLUBS && suitLed <= SPADES) {
        const sCard following = LowestCardOf(hand, suitLed);
        if (following.rank) return following;
    }
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (hand.m_holdings[suit]) return LowestCardOf(hand, suit);
    return sCard();
}

sCard DeclarerRuleCard(CAfterOpeningLeadSituation& situation, CBridgeAI& ai, CTestMarks& marks, bool& fallback)
{
    fallback = false;
    CDeclarerPlaySituation declarer(situation);
    const sCard card = declarer.mHintPlay(ai.m_tactics, marks);
    // A card of rank 0 means that the rules found nothing. It leaves here as a thrown string
    // literal, so a caller has to catch `const char*` to go on.
    if (card.rank == 0) throw "CBridgeAI::mHintPlay()";
    return card;
}

sCard DefenderRuleCard(CAfterOpeningLeadSituation& situation, CBridgeAI& ai, CTestMarks& marks, bool& fallback)
{
    fallback = false;
    CAfterOpeningLeadSituation& s = situation;
    // The defender's situation is built field by field from the analysed one, so the order of
    // these arguments has to follow the constructor's.
    CDefenderPlaySituation defender(
        s.m_player, s.m_dealer, s.m_vulnerability, s.m_partScores, s.m_auction, s.m_numCalls, s.m_highestBidder,
        s.m_doubling, s.m_scoreType, s.m_profiles, s.m_hand, s.m_interpretations, s.m_meanings, s.m_callInfos,
        s.m_communicator, s.m_contractFromAuction, s.m_contract, s.m_trump, s.m_declarer, s.m_dummy,
        s.m_playRecord, s.m_trickIndex, s.m_cardsInTrick, s.m_trickLeaders, s.m_tricksWon, s.m_otherVisibleHand,
        s.m_ownOriginalHand, s.m_otherVisibleOriginalHand);
    const sCard card = defender.mHintPlay(ai.m_signalHistory, ai.m_signalHistoryTrick, ai.m_signalHistoryOwnHand,
                                          ai.m_signalHistoryDummyHand, ai.m_signalHistoryTricksWon, marks);
    if (card.rank == 0) throw "CBridgeAI::mHintPlay()";
    return card;
}

int SignalingCardsAfterOpeningLead(CAfterOpeningLeadSituation const& situation, CTestMarks& marks, bool const& flag,
                                   eSuit const& suit, int const& trick, int const& position, ePlayer const&,
                                   tHand const& hand, tHand const& dummyHand)
{
    sSignalingArguments arguments;
    situation.mFillSignalingArguments(arguments, suit, trick, position, hand, dummyHand, flag);
    // The marks are not among the arguments of mFillSignalingArguments, so they are attached here,
    // before the signalling rules get the structure.
    arguments.m_marks = &marks;
    return CSignalChoices::mNewSignalingCardsAfterOpeningLead(arguments);
}
