// Card rules that also carry constraints: on lead, discarding, and second,
// third and fourth to a trick. Each applies only when its card search finds a
// card and every one of its constraints holds. A rule owns its constraints.
#pragma once

#include <vector>

#include "zurediv/rules/constraint.h"
#include "zurediv/rules/rule.h"

// What the five rules share: the seat, the chosen card, the cards and the
// constraints, which it deletes with itself.
class CConstrainedRule : public CRule {
public:
    CConstrainedRule(ePlayer const& player, std::vector<sCard> const& cards,
                     std::vector<CConstraint*> const& constraints);
    ~CConstrainedRule() override;
    CConstrainedRule(const CConstrainedRule&) = delete;
    CConstrainedRule& operator=(const CConstrainedRule&) = delete;
    sCard mGetCard() override { return m_chosenCard; }

    ePlayer m_player;
    sCard m_chosenCard;
    std::vector<sCard> m_cards;
    std::vector<CConstraint*> m_constraints;

protected:
    bool mConstraintsHold(CTableSupervisor const& supervisor) const;
    // The trick rules: the card search of the plain rules, then the constraints.
    bool mCheckTrick(CTableSupervisor const& supervisor, std::vector<sCard> const& patterns);
};

class COnLeadWithConstraintsRule : public CConstrainedRule {
public:
    COnLeadWithConstraintsRule(ePlayer const& player, std::vector<sCard> const& cards,
                               std::vector<CConstraint*> const& constraints);
    bool mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state) override;
};

class CSecondHandPlayWithConstraintsRule : public CConstrainedRule {
public:
    CSecondHandPlayWithConstraintsRule(ePlayer const& player, sCard const& ledCard, std::vector<sCard> const& cards,
                                       std::vector<CConstraint*> const& constraints);
    bool mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state) override;

    sCard m_ledCard;
};

class CThirdHandPlayWithConstraintsRule : public CConstrainedRule {
public:
    CThirdHandPlayWithConstraintsRule(ePlayer const& player, sCard const& ledCard, sCard const& secondCard,
                                      std::vector<sCard> const& cards, std::vector<CConstraint*> const& constraints);
    bool mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state) override;

    sCard m_ledCard;
    sCard m_secondCard;
};

class CFourthHandPlayWithConstraintsRule : public CConstrainedRule {
public:
    CFourthHandPlayWithConstraintsRule(ePlayer const& player, sCard const& ledCard, sCard const& secondCard,
                                       sCard const& thirdCard, std::vector<sCard> const& cards,
                                       std::vector<CConstraint*> const& constraints);
    bool mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state) override;

    sCard m_ledCard;
    sCard m_secondCard;
    sCard m_thirdCard;
};

// When the seat cannot follow suit: the constraints first, then the first
// listed card held.
class CDiscardWithConstraintsRule : public CConstrainedRule {
public:
    CDiscardWithConstraintsRule(ePlayer const& player, std::vector<sCard> const& cards,
                                std::vector<CConstraint*> const& constraints);
    bool mCheck(CTableSupervisor const& supervisor, sSeatPlayState& state) override;
};
