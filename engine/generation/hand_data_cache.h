// The hand figures that hand constraints test, for one seat or partnership of
// a deal named by its 32-bit deal number: each figure is computed once per
// deal number and served from the cache while the number stays the same, so
// the many constraints tried on one deal share the work. The cheapest figures
// (length, single honours, suit points and honours) are read directly.
//
// The figures that depend on the partnership's bidding system (distribution
// and total points) are stored under the deal number and the system, so a
// later run under another system never reads points counted the other way.
#pragma once

#include "engine/bidding/core/meaning.h"
#include "engine/model/deal.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/profiles/pair_profile.h"

class CHandDataCache {
public:
    CHandDataCache();

    // Read figures.
    int mGetSuitLength(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number);
    int mGetSuitAce(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number);
    int mGetSuitKing(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number);
    int mGetSuitQueen(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number);
    int mGetSuitHCP(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number);
    int mGetSuitHonors(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number);

    // Stored per seat.
    int mGetAces(ePlayer const& seat, CDeal const& deal, long const& number);
    int mGetKings(ePlayer const& seat, CDeal const& deal, long const& number);
    int mGetHCP(ePlayer const& seat, CDeal const& deal, long const& number);
    int mGetQuickTricksX2(ePlayer const& seat, CDeal const& deal, long const& number);
    int mGetPTX2(ePlayer const& seat, CDeal const& deal, long const& number);
    bool mGetIsBalanced(ePlayer const& seat, CDeal const& deal, long const& number);
    // Ties go to the higher-ranking suit.
    eSuit mGetLongestSuit(ePlayer const& seat, CDeal const& deal, long const& number);
    int mGetLongestSuitLength(ePlayer const& seat, CDeal const& deal, long const& number);
    eSuit mGetShortestSuit(ePlayer const& seat, CDeal const& deal, long const& number);
    int mGetShortestSuitLength(ePlayer const& seat, CDeal const& deal, long const& number);
    // Spades unless hearts are longer.
    eSuit mGetLongestMajorSuit(ePlayer const& seat, CDeal const& deal, long const& number);
    int mGetLongestMajorSuitLength(ePlayer const& seat, CDeal const& deal, long const& number);

    // Stored per seat and suit.
    bool mGetSuitFRC(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number);
    bool mGetSuitSRC(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number);
    bool mGetSuit12(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number);
    bool mGetSuit23(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number);
    int mGetKeycardsGivenSuit(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number);
    eStopper mGetSuitStopper(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number);
    int mGetSuitQuickTricksX2(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number);
    int mGetSuitPTX2(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number);

    // Stored per partnership (and suit).
    int mGetJointHCP(ePartnership const& side, CDeal const& deal, long const& number);
    int mGetJointSuitLength(ePartnership const& side, eSuit const& suit, CDeal const& deal, long const& number);

    // Points by the bidding system on the profile's convention card.
    int mGetSuitDP(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number,
                   sPairProfile const& profile);
    int mGetDP(ePlayer const& seat, CDeal const& deal, long const& number, sPairProfile const& profile);
    int mGetTP(ePlayer const& seat, CDeal const& deal, long const& number, sPairProfile const& profile);
    int mGetJointTP(ePartnership const& side, CDeal const& deal, long const& number, sPairProfile const& profile);

private:
    // A stored value and the deal number it was computed for (-1: none); the
    // system-dependent figures also keep the system they were counted under.
    template <typename T>
    struct sStored {
        long m_stamp = -1;
        int m_system = -1;
        T m_value{};
    };
    // A suit figure and its length, computed together.
    struct sSuitAndLength {
        eSuit m_suit = NO_SUIT;
        int m_length = 0;
    };
    template <typename T>
    using tPerSeat = CFixedLenVecPlayer4<sStored<T>>;
    template <typename T>
    using tPerSeatSuit = CFixedLenVecPlayer4<CFixedLenVecSuit4<sStored<T>>>;

    // The stored value when it was computed for this number (and system),
    // else computes, stores and returns it. A computation that throws stores
    // nothing.
    template <typename T, typename F>
    static T mServe(sStored<T>& stored, long const& number, int system, F&& compute);

    // Copies the seat's hand when the number differs from the one last seen.
    void mCheckDealNumber(ePlayer const& seat, CDeal const& deal, long const& number);
    int mHolding(ePlayer const& seat, eSuit const& suit, CDeal const& deal, long const& number);

    CDeal m_deal;
    CFixedLenVecPlayer4<long> m_dealNumber;

    tPerSeat<int> m_aces, m_kings, m_HCP, m_quickTricksX2, m_PTX2, m_DP, m_TP;
    tPerSeat<bool> m_balanced;
    tPerSeat<sSuitAndLength> m_longest, m_shortest, m_longestMajor;
    tPerSeatSuit<bool> m_FRC, m_SRC, m_suit12, m_suit23;
    tPerSeatSuit<int> m_keycards, m_suitQuickTricksX2, m_suitPTX2, m_suitDP;
    tPerSeatSuit<eStopper> m_stopper;
    CFixedLenVecPartnership2<sStored<int>> m_jointHCP, m_jointTP;
    CFixedLenVecPartnership2<CFixedLenVecSuit4<sStored<int>>> m_jointSuitLength;
};
