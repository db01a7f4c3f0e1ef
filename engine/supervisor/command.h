// What callers hand to the table supervisor: a contract, a deal source and
// one command.
#pragma once

#include <deque>

#include "engine/bidding/core/interpretation.h"
#include "engine/model/calls.h"
#include "engine/model/card.h"
#include "engine/model/deal.h"
#include "engine/model/vector_of_digits.h"
#include "engine/profiles/pair_profile.h"
#include "engine/scoring/duplicate_score.h"
#include "engine/scoring/rubber_score.h"
#include "engine/supervisor/supervisor_codes.h"

// A contract as the supervisor takes it; a call of 0 is a passed-out deal.
struct sContract {
    ePlayer m_declarerSeat = NO_PLAYER;
    int m_contractCall = 0;
    eContractDoubling m_contractDoubling = UNDOUBLED;

    bool operator==(const sContract&) const = default;
};

// A first-in first-out list of deal numbers.
template <typename T>
class CQueue {
public:
    void mEnqueue(T const& value) { m_items.push_back(value); }
    // The front value, removed; the queue must not be empty.
    T mDequeue()
    {
        if (m_items.empty()) throw "CQueue::mDequeue()";
        T front = m_items.front();
        m_items.pop_front();
        return front;
    }
    bool mIsEmpty() const { return m_items.empty(); }
    int mCount() const { return static_cast<int>(m_items.size()); }

private:
    std::deque<T> m_items;
};

// Where the deals come from: 0 given one by one; 1-5 consecutive 32-bit numbers
// (all, 21-25, 26-32, 33+ total points for a side, notrump deals); 6 a queue of
// 32-bit numbers; 7-11 as 1-5 with 29-digit numbers; 12 a queue of 29-digit numbers.
enum eDealSourceType : int {
    DS_SPECIFIED = 0,
    DS_CONSECUTIVE = 1,
    DS_POINTS_21_25 = 2,
    DS_POINTS_26_32 = 3,
    DS_POINTS_33_PLUS = 4,
    DS_NOTRUMP = 5,
    DS_QUEUE = 6,
    DS_NEW_CONSECUTIVE = 7,
    DS_NEW_POINTS_21_25 = 8,
    DS_NEW_POINTS_26_32 = 9,
    DS_NEW_POINTS_33_PLUS = 10,
    DS_NEW_NOTRUMP = 11,
    DS_NEW_QUEUE = 12,
};

struct sDealSourceSpecification {
    eDealSourceType m_sourceType;
    long m_firstDealNumber = 0;
    CVectorOfDigits m_firstNewDealNumber;
    CQueue<long> m_dealNumberQueue;
    CQueue<CVectorOfDigits> m_newDealNumberQueue;

    explicit sDealSourceSpecification(eDealSourceType const& type) : m_sourceType(type) {}
};

// One command to the supervisor; callers set only the fields their variety reads.
struct sCommand {
    eCommandVariety m_variety = CV_SPECIFY_DUMMY;
    int m_call = PASS;
    sCard m_card;
    sContract m_contract;
    ePlayer m_player = NO_PLAYER;
    ePartnership m_partnership = NORTH_SOUTH;
    CDeal m_deal;
    long m_dealNumber = 0;
    CVectorOfDigits m_newDealNumber;
    bool m_nsVulnerable = false;
    bool m_ewVulnerable = false;
    sPairProfile m_profile;
    int m_claimTricks = 0;
    bool m_explained = false;
    CInterpretation m_meaning;
    int m_playingLevel = 0;
    int m_nsPartScore = 0;
    int m_ewPartScore = 0;
    int m_scoreMethod = 0;
    CRubberScore m_rubberScore;
    CDuplicateScore m_duplicateScore;
};
