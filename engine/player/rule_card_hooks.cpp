// The computer player's questions to the card-play rules (see the header).
#include "engine/player/rule_card_hooks.h"

#include "engine/player/bridge_ai.h"
#include "engine/search/after_opening_lead_situation.h"

namespace {

sCard LowestCardOf(tHand const& hand, int suit)
{
    const int holding = hand.m_holdings[suit];
    return holding ? sCard(static_cast<eSuit>(suit), holding & -holding) : sCard();
}

// The card of a side's rules: a random legal card for a partnership that
// plays at random, else the fallback card.
sCard RuleCard(CAfterOpeningLeadSituation& situation, bool& fallback)
{
    fallback = false;
    if (situation.m_profiles[mPartnershipOf(situation.m_player)].m_randomPlay) return situation.mRandomPlay();
    fallback = true;
    const int suitLed = situation.m_cardsInTrick > 0 ? situation.m_playRecord(situation.m_trickIndex, 0).suit
                                                     : static_cast<int>(NO_SUIT);
    return FallbackCard(situation.m_hand, suitLed);
}

}  // namespace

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

sCard DeclarerRuleCard(CAfterOpeningLeadSituation& situation, CBridgeAI&, CTestMarks&, bool& fallback)
{
    return RuleCard(situation, fallback);
}

sCard DefenderRuleCard(CAfterOpeningLeadSituation& situation, CBridgeAI&, CTestMarks&, bool& fallback)
{
    return RuleCard(situation, fallback);
}

int SignalingCardsAfterOpeningLead(CAfterOpeningLeadSituation const&, CTestMarks&, bool const&, eSuit const& suit,
                                   int const&, int const&, ePlayer const&, tHand const& hand, tHand const&)
{
    return hand.m_holdings[suit];
}
