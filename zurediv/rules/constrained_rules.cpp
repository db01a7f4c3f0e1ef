/*
 * Picks a card for a seat when both a card search and a list of table constraints agree. A rule's
 * mCheck does the work and leaves the card in m_chosenCard, which mGetCard hands back, so mCheck
 * must have answered true before the card is used. The lead and discard rules search the hand
 * themselves, while the second, third and fourth hand rules share mCheckTrick and differ in how
 * many earlier cards they pass.
 */
#include "zurediv/rules/constrained_rules.h"

#include "engine/supervisor/table_supervisor.h"

using namespace rule_table;

// Copies the pointers, not the constraints. From here on the rule owns them, so the caller must
// not delete them or give them to another rule.
CConstrainedRule::CConstrainedRule(ePlayer const& player, std::vector<sCard> const& cards,
                                   std::vector<CConstraint*> const& constraints)
    : m_player(player), m_cards(cards), m_constraints(constraints)
{
}

CConstrainedRule::~CConstrainedRule()
{
    // Each constraint must come from new and appear once in the list, or it would be deleted
    // twice. Null entries are harmless here.
    for (CConstraint* constraint : m_constraints) delete constraint;
}

bool CConstrainedRule::mConstraintsHold(CTableSupervisor const& supervisor) const
{
    // Null entries are skipped, and an empty list holds.
    for (CConstraint const* constraint : m_constraints)
        if (constraint && !constraint->mCheck(supervisor)) return false;
    return true;
}

bool CConstrainedRule::mCheckTrick(CTableSupervisor const& supervisor, std::vector<sCard> const& patterns)
{
    // The search runs first and writes m_chosenCard, so the card may have changed even when a
    // constraint then makes the answer false.
    return TrickCardSearch(supervisor, m_player, patterns, m_cards, m_chosenCard) && mConstraintsHold(supervisor);
}

COnLeadWithConstraintsRule::COnLeadWithConstraintsRule(ePlayer const& player, std::vector<sCard> const& cards,
                                                       std::vector<CConstraint*> const& constraints)
    : CConstrainedRule(player, cards, constraints)
{
}

bool COnLeadWithConstraintsRule::mCheck(CTableSupervisor const& supervisor, sSeatPlayState&)
{
    const sTurn turn(supervisor);
    // Position 0 means nobody has played to the trick yet.
    return turn.m_player == m_player && turn.m_position == 0 && FirstHeld(turn.m_hand, m_cards, m_chosenCard) &&
           mConstraintsHold(supervisor);
}

CSecondHandPlayWithConstraintsRule::CSecondHandPlayWithConstraintsRule(ePlayer const& player, sCard const& ledCard,
                                                                       std::vector<sCard> const& cards,
                                                                       std::vector<CConstraint*> const& constraints)
    : CConstrainedRule(player, cards, constraints), m_ledCard(ledCard)
{
}

bool CSecondHandPlayWithConstraintsRule::mCheck(CTableSupervisor const& supervisor, sSeatPlayState&)
{
    // The patterns stand in playing order, starting with the lead: one for second hand, two for
    // third, three for fourth.
    return mCheckTrick(supervisor, {m_ledCard});
}

CThirdHandPlayWithConstraintsRule::CThirdHandPlayWithConstraintsRule(ePlayer const& player, sCard const& ledCard,
                                                                     sCard const& secondCard,
                                                                     std::vector<sCard> const& cards,
                                                                     std::vector<CConstraint*> const& constraints)
    : CConstrainedRule(player, cards, constraints), m_ledCard(ledCard), m_secondCard(secondCard)
{
}

bool CThirdHandPlayWithConstraintsRule::mCheck(CTableSupervisor const& supervisor, sSeatPlayState&)
{
    return mCheckTrick(supervisor, {m_ledCard, m_secondCard});
}

CFourthHandPlayWithConstraintsRule::CFourthHandPlayWithConstraintsRule(
    ePlayer const& player, sCard const& ledCard, sCard const& secondCard, sCard const& thirdCard,
    std::vector<sCard> const& cards, std::vector<CConstraint*> const& constraints)
    : CConstrainedRule(player, cards, constraints), m_ledCard(ledCard), m_secondCard(secondCard), m_thirdCard(thirdCard)
{
}

bool CFourthHandPlayWithConstraintsRule::mCheck(CTableSupervisor const& supervisor, sSeatPlayState&)
{
    return mCheckTrick(supervisor, {m_ledCard, m_secondCard, m_thirdCard});
}

CDiscardWithConstraintsRule::CDiscardWithConstraintsRule(ePlayer const& player, std::vector<sCard> const& cards,
                                                         std::vector<CConstraint*> const& constraints)
    : CConstrainedRule(player, cards, constraints)
{
}

bool CDiscardWithConstraintsRule::mCheck(CTableSupervisor const& supervisor, sSeatPlayState&)
{
    const sTurn turn(supervisor);
    // Being unable to follow suit is what makes the play a discard; a seat that still holds the
    // suit led gets no card from this rule.
    if (turn.m_player != m_player || !turn.mVoidInSuitLed(supervisor)) return false;
    // Unlike in the other rules, the constraints come before the search, so a failing one leaves
    // m_chosenCard as it was.
    if (!mConstraintsHold(supervisor)) return false;
    return FirstHeld(turn.m_hand, m_cards, m_chosenCard);
}
