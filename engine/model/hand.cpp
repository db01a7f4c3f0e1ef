#include "engine/model/hand.h"

#include "engine/model/card.h"
#include "engine/model/ut.h"

int tHand::mCountHighCardPoints() const
{
    int points = 0;
    for (int holding : m_holdings) points += CUt::m_highCardPoints[static_cast<size_t>((holding & kFullSuit) >> 9)];
    return points;
}

int tHand::mCountTotalPoints() const
{
    int points = mCountHighCardPoints();
    for (int suit = 0; suit < 4; ++suit) {
        const int holding = m_holdings[suit];
        switch (m_lengths[suit]) {
        case 0:
            points += 3;
            break;
        case 1:
            // A singleton king, queen or jack is worth less as shortness.
            points += (holding == KING || holding == QUEEN || holding == JACK) ? 1 : 2;
            break;
        case 2:
            // Nothing from the jack up, or the ace or king on top: 1; queen or jack on top: 0.
            points += (holding < JACK || holding >= KING) ? 1 : 0;
            break;
        default:
            break;
        }
    }
    return points;
}

int tHand::mCountTotalLength() const
{
    int total = 0;
    for (int length : m_lengths) total += length;
    return total;
}
