// Where the computer player asks the card-play rules for a card, and the
// layout checks and the card choice ask the signalling rules which cards
// the partnership's agreements allow after the opening lead.
//
// Each hook is the one place its rule is asked. DeclarerRuleCard asks the
// declaring side's rules, DefenderRuleCard the defenders' rules and
// SignalingCardsAfterOpeningLead the signalling rules. FallbackCard is what
// the table supervisor plays when no rule chose a card (the lowest card of
// the suit led, else the lowest card of the first suit held); `fallback`
// tells the caller that no rule chose the card.
#pragma once

#include "engine/model/card.h"
#include "engine/model/hand.h"
#include "engine/model/test_marks.h"

class CAfterOpeningLeadSituation;
class CBridgeAI;

// The table supervisor's card when nobody chose one: the lowest card of
// `suitLed` (NO_SUIT when leading), else the lowest of the first suit held.
sCard FallbackCard(tHand const& hand, int const& suitLed);

// The card of declarer's rules for declarer or dummy; reads and updates the
// player's per-suit plan.
sCard DeclarerRuleCard(CAfterOpeningLeadSituation& situation, CBridgeAI& ai, CTestMarks& marks, bool& fallback);
// The card of the defenders' rules; reads and advances the player's record
// of the signals seen.
sCard DefenderRuleCard(CAfterOpeningLeadSituation& situation, CBridgeAI& ai, CTestMarks& marks, bool& fallback);

// The cards of `suit` that the agreements of `seat`'s partnership allow it
// to play as card `position` of trick `trick`, holding `hand` while the
// dummy holds `dummyHand` (both as they are before the card). `flag` is the
// signal choices' first flag. The situation's structures for the signals
// must be set up (mSetUpStructuresForNewSignals).
int SignalingCardsAfterOpeningLead(CAfterOpeningLeadSituation const& situation, CTestMarks& marks, bool const& flag,
                                   eSuit const& suit, int const& trick, int const& position, ePlayer const& seat,
                                   tHand const& hand, tHand const& dummyHand);
