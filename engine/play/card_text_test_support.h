// A holding written as text for the card-play tests: "KQ863"; a single card
// ("SK") comes from the play-situation tests' Card.
#pragma once

#include <string>

#include "engine/model/card.h"

inline int Cards(std::string const& text)
{
    static const std::string kRanks = "23456789TJQKA";
    int holding = 0;
    for (char c : text) holding |= 1 << kRanks.find(c);
    return holding;
}
