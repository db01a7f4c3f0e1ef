// The simulation judge of calls as the chart framework asks it: two candidate
// contracts are played out on deals that agree with a bidding situation, and
// the better one is returned. Twins (the same call with different doubling
// assumptions) come back as Pass, Double or Redouble.
//
// The compute critic asks through CCallJudge::mCurrent(). The judge it asks
// unless another is installed is the simulation judge of the situation
// (CBiddingSituation::mJudgeTwoCall); tests install scripted judges.
#pragma once

#include "engine/bidding/core/meaning.h"
#include "engine/model/seats.h"

class CBiddingSituation;
class CTestMarks;

// One candidate: a call, the seat that would declare it, and whether the
// contract is to be taken as doubled and redoubled (yes, no, or the judge's
// own choice).
struct sJudgedContract {
    int m_call;
    ePlayer m_declarer;
    eKnowledge m_doubled;
    eKnowledge m_redoubled;
};

class CCallJudge {
public:
    virtual ~CCallJudge() = default;

    // The better of the two candidates, or defaultCall when nothing was
    // judged (bidding level 0, no deal found).
    virtual int mJudgeTwoCall(CBiddingSituation const& situation, CTestMarks& marks, sJudgedContract const& first,
                              sJudgedContract const& second, int const& defaultCall) const;

    // The judge the engine asks.
    static CCallJudge const& mCurrent();
    // Makes judge the one the engine asks (nullptr: back to the simulation
    // judge). Not while a call is being computed.
    static void mInstall(CCallJudge const* judge);
};
