// The PGF charts, the view's facts and suitability, and the explanations.
#include "engine/bidding/precision/pgf.h"

#include "engine/bidding/precision/precision_common.h"

using namespace resp;

// Decides when the game-forcing continuations apply and explains what a call in them shows. Each
// chart method builds a fresh view of the situation and forwards to it, so the charts keep nothing
// between calls. Explaining takes two steps: the intro stores the opponents' latest suit, then the
// interpretation reads it together with the lengths and points shown so far.
CPGFComputeChart::CPGFComputeChart()
    : CComputeChart(20000, 41000, CPGFInterpChart::m_name, "Continuations in Game Forcing Precision Auctions")
{
}

bool CPGFComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CPGFInterpSituation(situation).mSuitable(marks);
}

int CPGFComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                               std::string& path) const
{
    mTraceFlowchart(situation);
    return CPGFComputeSituation(situation).mCompute(marks, recordPath, path);
}

CPGFInterpChart::CPGFInterpChart() : CInterpChart(20000) {}

bool CPGFInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CPGFInterpSituation(situation).mSuitable(marks);
}

CCallInfo CPGFInterpChart::mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const
{
    return CPGFInterpSituation(situation).mInterpret(call, marks);
}

bool CPGFInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    const int n = s.m_numCalls;
    if (!mSystem(PRECISION) || n <= 2 || precision::GameOrHigher(m_callBack[1])) return false;
    for (int i = 0; i < n; ++i) {
        CEngineCallInfo const& info = s.m_callInfos[i];
        const int call = s.m_auction[i];
        if (info.m_type == TYPE_OPENING_BID) {
            if (call != ONE_CLUB) return false;
            // The strong opener's notrump rebid leaves the auction to the notrump charts.
            if (i + 4 < n && StrainOf(s.m_auction[i + 4]) == NOTRUMP) return false;
        }
        // The player to call would be at index n, so an even distance back means a call by his own
        // side; an opponent's forcing call does not count.
        if (info.m_gameForcing && (n - i) % 2 == 0) return true;
    }
    return false;
}

void CPGFInterpSituation::mInterpIntro(CTestMarks&)
{
    CInterpSituation const& s = m_situation;
    m_opponentsStrain = NO_SUIT;
    // The last call belongs to the right-hand opponent, and steps of two stay with that side.
    // Passes, doubles and notrump bids are skipped.
    for (int i = s.m_numCalls - 1; i >= 0; i -= 2) {
        const eSuit strain = StrainOf(s.m_auction[i]);
        if (IsSuit(strain)) {
            m_opponentsStrain = strain;
            return;
        }
    }
}

CCallInfo CPGFInterpSituation::mInterpret(int const& call, CTestMarks& marks)
{
    // Must come first, as the interpretation below reads the strain it sets.
    mInterpIntro(marks);
    return mDoInterp(call, marks);
}

CCallInfo CPGFInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    CCallInfo info;
    info.m_call = call;
    CMeaning m;
    eSuit fitSuit = NO_SUIT;
    // Going down from spades makes a major fit win over a minor one when both reach eight cards.
    for (int suit = SPADES; fitSuit == NO_SUIT && suit >= CLUBS; --suit)
        if (mShownFit(suit) >= 8) fitSuit = static_cast<eSuit>(suit);
    const eSuit strain = StrainOf(call);
    if (call == FOUR_NOTRUMPS && fitSuit != NO_SUIT) {
        info.m_type = TYPE_ACE_ASK;
        AtLeast(m.m_TP, s.m_ownTP.m_min + 3);
        Shows(m, NOTRUMP);
    } else if (IsSuit(strain) && call > THREE_NOTRUMPS && fitSuit != NO_SUIT && strain != fitSuit) {
        info.m_type = TYPE_STRENGTH_CUEBID;
        info.m_convention = 66;
        // The two hands together promise 30: opposite a shown 8, the cue bid needs 22.
        AtLeast(m.m_TP, 30 - s.m_partnerTP.m_min);
        m.m_firstRoundControl[strain] = KNOWLEDGE_YES;
        Shows(m, strain);
    } else if (strain == NOTRUMP) {
        Shows(m, NOTRUMP);
    } else if (IsSuit(strain)) {
        // A pass, double or redouble shows no suit.
        Shows(m, strain);
        // Support completes an eight-card fit: if partner has shown five, three are enough. This
        // comes before the rebid cases. A first bid in the opponents' suit promises no length.
        if (mPartnerShown(strain) >= 3)
            AtLeast(m.m_length[strain], 8 - mPartnerShown(strain));
        else if (mOwnShown(strain) == 4)
            AtLeast(m.m_length[strain], 5);
        else if (mOwnShown(strain) == 5)
            AtLeast(m.m_length[strain], 6);
        else if (strain != m_opponentsStrain)
            AtLeast(m.m_length[strain], 4);
    }
    info &= m;
    return info;
}
