/*
 * Turns ranks, strains, holdings and seats into text. BitNumber counts from the two upward, and
 * the rank functions subtract it from 12 to get an index that counts from the ace down.
 */
#include "engine/model/card.h"

#include <ostream>


namespace {

// Number of halvings that bring the rank down to 1 or less.
int BitNumber(int rank)
{
    int bit = 0;
    while (rank > 1) {
        rank >>= 1;
        ++bit;
    }
    return bit;
}

const CFixedLenVecPlayer4<const char*>& SeatNames()
{
    static constexpr CFixedLenVecPlayer4<const char*> names{"North", "East", "South", "West"};
    return names;
}

}  // namespace

int sCard::mRanksBelowAce(int const& rank) { return 12 - BitNumber(rank); }

std::string sCard::mGetRankStr(int const& rank)
{
    // These bounds keep the index in 0..12: rank 4096 gives 12 - 12 = 0, rank 1 gives 12 - 0 = 12.
    if (rank < 1 || rank > 4096) return "?";
    return indexedRankStr[12 - BitNumber(rank)];
}

std::string sCard::mGetStrainStr(eSuit const& strain)
{
    if (static_cast<unsigned>(strain) > 4u) return "?";
    return strainStr[strain];
}

std::ostream& operator<<(std::ostream& out, COutDenom const& holding)
{
    // An empty holding writes nothing, so callers that want a dash must print it themselves.
    for (int rank = ACE; rank >= 1; rank >>= 1)
        if (holding.m_holding & rank) out << sCard::mGetRankStr(rank);
    return out;
}

std::ostream& operator<<(std::ostream& out, COutPlayer const& player)
{
    return out << SeatNames()[player.m_player];
}

std::ostream& operator<<(std::ostream& out, sCard const& card)
{
    return out << sCard::mGetRankStr(card.rank) << sCard::mGetStrainStr(card.suit);
}
