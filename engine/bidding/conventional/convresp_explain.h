// What the Convresp explanations share: the call-description labels they
// give, the flags of an explanation and the small steps of building its
// meanings.
#pragma once

#include <initializer_list>

#include "engine/bidding/core/call_info.h"
#include "engine/bidding/responses/resp_common.h"

namespace convresp {

using resp::AtLeast;
using resp::AtMost;
using resp::Between;

// Labels of the call-description table.
constexpr int kConvGerber = 16;
constexpr int kConvPreference = 17;
constexpr int kConvStaymanResponse = 19;
constexpr int kConvKeycardResponse = 20;
constexpr int kConvAceShowing = 21;
constexpr int kConvKingShowingBlackwood = 22;
constexpr int kConvGerberAces = 23;
constexpr int kConvGerberKings = 24;
constexpr int kConvJacobyPuppetResponse = 25;
constexpr int kConvJacobySlamInterest = 26;
constexpr int kConvBlackwood = 27;
constexpr int kConvStrongReverseDruryResponse = 30;
constexpr int kConvWeakReverseDruryResponse = 31;
constexpr int kConvTexasPuppetResponse = 32;
constexpr int kConvSplinter = 52;
constexpr int kConvMinorSuitsShowing = 65;
constexpr int kConvControlShowingCuebid = 66;
constexpr int kConvFitDenying = 67;
constexpr int kConvMinorSuitStaymanResponse = 68;
constexpr int kConvTrumpControl = 69;
constexpr int kConvTrumpQueen = 70;
constexpr int kConvTrumpHonorDenying = 71;
constexpr int kConvSuperAccept = 104;
constexpr int kConvRelayForRescue = 159;
constexpr int kConvExtendedStaymanResponse = 116;
constexpr int kConvControlAskingResponse = 125;
constexpr int kConvPuppetStaymanResponse = 154;
constexpr int kConvDOPI = 155;
constexpr int kConv1430Response = 172;
constexpr int kConvRelayTransferResponse = 178;
constexpr int kConvUnknownSuitAsk = 180;
constexpr int kConvKingShowing = 183;
constexpr int kConvLongSuitGameTry = 184;
constexpr int kConvShortSuitGameTry = 185;
constexpr int kConvSpecificKingFollowUp = 194;
constexpr int kConvCueBid = 195;
constexpr int kConvShortSuitAsk = 202;
constexpr int kConvConvertingRedouble = 217;
constexpr int kConvTwoSuitedRunout = 218;
constexpr int kConvHelvicRunout = 219;
constexpr int kConvForcedRelay = 212;
constexpr int kConvCompetingTransfer = 213;
constexpr int kConvRunoutPassOrCorrect = 214;
constexpr int kConvSlamInterest = 252;

// Flags of an explanation.
constexpr unsigned kForcing = 1, kGameForcing = 2, kAlert = 4;

// The alternatives, type, label and flags of an explanation.
inline void Explain(CCallInfo& info, std::initializer_list<CMeaning> alternatives, int type, int label = 0,
                    unsigned flags = 0)
{
    info.m_alternatives.assign(alternatives.begin(), alternatives.end());
    info.m_type = static_cast<eType>(type);
    info.m_convention = label;
    info.m_forcing = (flags & kForcing) != 0;
    info.m_gameForcing = (flags & kGameForcing) != 0;
    info.m_alert = (flags & kAlert) != 0;
}

// Nothing known: one alternative that shows nothing, with the type.
inline void Nothing(CCallInfo& info, int type = 0, int label = 0, unsigned flags = 0)
{
    Explain(info, {CMeaning()}, type, label, flags);
}

// The meaning shows the strain (also notrump).
inline void Shows(CMeaning& meaning, int strain) { meaning.m_strainShown[strain] = true; }

// A meaning that shows the suit with at least this many cards.
inline CMeaning ShownSuit(int suit, int length)
{
    CMeaning m;
    Shows(m, suit);
    AtLeast(m.m_length[suit], length);
    return m;
}

inline bool IsSuitBid(int call) { return mIsBid(call) && call % 16 <= SPADES; }
inline bool IsNotrumpBid(int call) { return mIsBid(call) && call % 16 == NOTRUMP; }

}  // namespace convresp
