// The line of play of a claim of every remaining trick, one sentence a step.
// The declarer's claim test and the table supervisor's claim write it; the
// playing program puts it into words.
#pragma once

#include <cstdint>

#include "engine/model/card.h"
#include "engine/model/fixed_len_vec.h"

// What one sentence of a claim says; the program prints kind k with its
// string number 9082 + k (first form) or 9093 + k (continuation form).
enum eClaimSentenceKind : int32_t {
    CS_CASH = 0,                // "Cashing %s."
    CS_CASH_DISCARDING = 1,     // "Cashing %s, discarding %s."
    CS_TRUMPS_KNOWN_DRAWN = 2,  // "Trumps are known to be drawn."
    CS_LEAD_TO = 3,             // "Leading %s to %s."
    CS_RUFF = 4,                // "Ruffing %s with %s."
    CS_TRUMPS_DRAWN = 5,        // "Trumps are drawn."
    CS_DECLARER_ALL_TRUMP = 6,  // "Declarer's hand is all trump."
    CS_DUMMY_ALL_TRUMP = 7,     // "Dummy's hand is all trump."
    CS_CROSSRUFF = 8,           // "Crossruffing, as follows."
    CS_CASH_SUIT_DOWN = 9,      // "Cashing %s, from highest to lowest." (only the suit is set)
    CS_HAND_GOOD = 10,          // "My hand is good."
};

struct sClaimSentence {
    int32_t m_kind = CS_CASH;
    // The card led from the hand on lead.
    sCard m_card;
    // The card its partner plays: the follow of a trick already in progress,
    // the card led to, the ruffing trump or the discard (kinds 1, 3 and 4).
    sCard m_otherCard;
};

// The line of play of a claim: m_numSentences sentences in use.
struct sClaimDescription {
    CFixedLenVec<sClaimSentence, 17> m_sentences;
    int m_numSentences = 0;
};
