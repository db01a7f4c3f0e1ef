// The duplicate scoring table: the score of one result of one deal, and the
// reverse look-up of every result that gives a stated score.
#pragma once

#include <vector>

#include "engine/model/calls.h"
#include "engine/model/seats.h"

// The scoring kind of a deal.
enum eDealScoreType : int {
    NO_SCORING = 0,
    RUBBER_SCORING = 1,
    DUPLICATE_SCORING = 2,
    MATCHPOINT_SCORING = 3,
    RAW_SCORING = 4,
    BUTLER_IMP_SCORING = 5,
    CROSS_IMP_SCORING = 6
};

// One way to reach a given score.
struct sPossibleContract {
    ePartnership partnership = NORTH_SOUTH;
    // True when made (or passed out), false when defeated.
    bool made = true;
    // Call code of the contract; PASS when passed out, INVALID_BID when defeated
    // (a penalty tells neither level nor strain).
    int contract = 0;
    eContractDoubling doubling = UNDOUBLED;
    // Tricks of the declaring side when made; -1 when defeated.
    int tricks = 0;
    // Undertricks when defeated; -1 when made.
    int undertricks = -1;

    bool operator==(const sPossibleContract&) const = default;
};

// One row of the table of every distinct result.
struct sPossibleResult {
    int score;  // magnitude, never negative
    bool vulnerable;
    bool made;
    int contract;
    int doubling;
    int tricks;
    int undertricks;

    bool operator==(const sPossibleResult&) const = default;
};

// A guess of the result behind a recorded score.
struct sGuessedContract {
    // The declarer; NO_PLAYER when there is none.
    int declarer = NO_PLAYER;
    // Call code of the contract; PASS when passed out, INVALID_BID when no result gives the score.
    int contract = INVALID_BID;
    int doubling = UNDOUBLED;
    // Tricks of the declaring side.
    int tricks = 0;

    bool operator==(const sGuessedContract&) const = default;
};

class CDeal;

class CRawScore {
public:
    // Score from North-South's side; the trick, over/undertrick and bonus
    // components (declaring side's view) go to the last three arguments.
    static int mRawScoreWithComponents(ePlayer const& declarer, int const& level, eSuit const& strain,
                                       int const& tricks, eContractDoubling const& doubling,
                                       bool const& nsVulnerable, bool const& ewVulnerable, int& trickScore,
                                       int& overUnderScore, int& bonusScore);
    static int mRawScore(ePlayer const& declarer, int const& level, eSuit const& strain, int const& tricks,
                         eContractDoubling const& doubling, bool const& nsVulnerable, bool const& ewVulnerable);
    // The same amount from the declaring side's view; 0 for a passed-out deal.
    static int mRawScoreForDeclarer(ePlayer const& declarer, int const& level, eSuit const& strain,
                                    int const& tricks, eContractDoubling const& doubling,
                                    bool const& nsVulnerable, bool const& ewVulnerable);

    // Penalty (a positive number) of a defeated contract.
    static int mPenalty(int const& undertricks, eContractDoubling const& doubling, bool const& vulnerable);
    // Trick points after doubling, and the worth of each overtrick, of a made contract.
    static int mTrickPoints(int const& level, eSuit const& strain, eContractDoubling const& doubling);
    static int mOvertrickValue(eSuit const& strain, eContractDoubling const& doubling, bool const& vulnerable);

    // Every result that gives exactly this score from North-South's side, in
    // the order of the table of possible results. A magnitude above 7600
    // throws "CRawScore::mListPossibleContracts()".
    static std::vector<sPossibleContract> mListPossibleContracts(int const& score, bool const& nsVulnerable,
                                                                 bool const& ewVulnerable);

    // The 920 distinct results, sorted by score (built once, never changed).
    static const std::vector<sPossibleResult>& mPossibleResults();

    // The contract, declarer, doubling and tricks that most likely gave this
    // score (North-South's side) on this deal: among the results that give it,
    // the one that agrees with the engine's own bidding and play of the deal,
    // else the one the hands make most likely. Never fails: a score no result
    // gives is INVALID_BID, a passed-out score PASS. A magnitude above 7600
    // throws as mListPossibleContracts does. It plays the deal on an
    // all-computer table, so it lives with the table supervisor (library
    // orvell_contract_guess).
    static sGuessedContract mGuessActualContract(int const& score, bool const& nsVulnerable, bool const& ewVulnerable,
                                                 CDeal const& deal, ePlayer const& dealer);
};
