// The par contract from the double-dummy tricks of every declarer in every
// strain: each side's highest and best-scoring contracts, and the contract
// reached when the side that can make the highest contract bids it (or a
// better-scoring lower one) and the other side sacrifices, doubled, whenever
// that loses less.
#pragma once

#include "engine/supervisor/analysis_records.h"

class CParSearch {
public:
    // Fills every field of the analysis but its tricks table, which it reads.
    static void mComplete(sParContractAnalysis& analysis, ePlayer dealer,
                          CFixedLenVecPartnership2<bool> const& vulnerable);
};
