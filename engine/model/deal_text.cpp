#include "engine/model/deal_text.h"

#include <cctype>

namespace {

const char kRankChars[] = "23456789TJQKA";

int RankBit(char c)
{
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int i = 0; i < 13; ++i)
        if (kRankChars[i] == c) return 1 << i;
    return 0;
}

int SeatOf(char c)
{
    switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'N': return NORTH;
    case 'E': return EAST;
    case 'S': return SOUTH;
    case 'W': return WEST;
    default: return -1;
    }
}

}  // namespace

bool ParsePbnHand(std::string_view text, tHand& hand)
{
    tHand result;
    int suit = SPADES;
    for (char c : text) {
        if (c == '.') {
            if (--suit < CLUBS) return false;
            continue;
        }
        if (c == '-') continue;
        const int bit = RankBit(c);
        if (bit == 0 || (result.m_holdings[suit] & bit)) return false;
        result.m_holdings[suit] |= bit;
        result.m_lengths[suit] += 1;
    }
    if (suit != CLUBS) return false;
    hand = result;
    return true;
}

bool ParsePbnDeal(std::string_view text, CDeal& deal)
{
    auto skipBlanks = [&text] {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    };
    skipBlanks();
    const bool quoted = !text.empty() && text.front() == '"';
    if (quoted) text.remove_prefix(1);
    if (text.size() < 2 || text[1] != ':' || SeatOf(text[0]) < 0) return false;
    int seat = SeatOf(text[0]);
    text.remove_prefix(2);

    CDeal result;
    CFixedLenVecSuit4<int> seen;
    for (int n = 0; n < 4; ++n) {
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        std::size_t end = 0;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != '"') ++end;
        if (end == 0) return false;
        tHand hand;
        if (!ParsePbnHand(text.substr(0, end), hand)) return false;
        for (int suit = 0; suit < 4; ++suit) {
            if (seen[suit] & hand.m_holdings[suit]) return false;
            seen[suit] |= hand.m_holdings[suit];
        }
        result.m_hands[seat] = hand;
        seat = mNextPlayer(seat);
        text.remove_prefix(end);
    }
    // Only blanks may follow the fourth hand (and the closing quote of a quoted deal).
    skipBlanks();
    if (quoted && !text.empty() && text.front() == '"') {
        text.remove_prefix(1);
        skipBlanks();
    }
    if (!text.empty()) return false;
    deal = result;
    return true;
}

std::string FormatPbnDeal(CDeal const& deal)
{
    std::string text = "N:";
    for (int seat = NORTH; seat <= WEST; ++seat) {
        if (seat != NORTH) text += ' ';
        for (int suit = SPADES; suit >= CLUBS; --suit) {
            for (int i = 12; i >= 0; --i)
                if (deal.m_hands[seat].m_holdings[suit] & (1 << i)) text += kRankChars[i];
            if (suit != CLUBS) text += '.';
        }
    }
    return text;
}
