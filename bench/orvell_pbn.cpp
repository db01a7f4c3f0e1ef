// Imports every game of PBN files through the deal records' PBN reader.
//
//   orvell_pbn FILE...
//
// Prints one line per game, games counted from 0 in each file:
//   <index> ok <deal from North> <dealer N/E/S/W> <None|NS|EW|Both> <calls> <contract>-<declarer> <cards played>
//   <index> refused <code> <why>
// The contract is written like 4SX or 3NTXX; a passed-out game shows Pass,
// a deal with neither auction nor contract (a hand record) shows -.
// Standard error gets a count of the games read and refused, and for each
// file that cannot be opened a line "<file>: cannot be opened", with the
// reason after a colon where the reader gives one (a file larger than it
// takes); a file read that ends in a comment never closed gets a line
// "<file>: <reason>" naming the comment's line. The exit status is 0 when
// every game was read or cleanly refused, 1 when a file cannot be opened, 2
// on a wrong command line.
#include <iostream>
#include <string>

#include "engine/model/card.h"
#include "engine/model/deal_text.h"
#include "engine/scoring/deal_record.h"

namespace {

const char kSeatLetters[] = "NESW";

std::string ContractText(sDealRecord const& record)
{
    if (record.m_contract == 0) return record.m_numberOfCalls == 0 ? "-" : "Pass";
    std::string text = std::to_string(record.m_contract / 16) + sCard::mGetStrainStr(record.m_trumpSuit);
    if (record.m_doubling == DOUBLED) text += "X";
    if (record.m_doubling == REDOUBLED) text += "XX";
    return text + "-" + kSeatLetters[record.m_declarer];
}

std::string VulnerabilityText(sDealRecord const& record)
{
    static const char* const names[2][2] = {{"None", "EW"}, {"NS", "Both"}};
    return names[record.m_vulnerability[0] ? 1 : 0][record.m_vulnerability[1] ? 1 : 0];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: orvell_pbn FILE...\n";
        return 2;
    }
    int status = 0;
    long read = 0;
    long refused = 0;
    for (int a = 1; a < argc; ++a) {
        const std::string fileName = argv[a];
        // The file is read once for all its games, so the time grows with the games.
        std::string why;
        const int opened = sDealRecord::mReadAllFromPBN1Point0ExportFile(
            fileName, [&](int const& i, int const& result, std::string const& why, sDealRecord const& record) {
                if (result != DEAL_RECORD_OK) {
                    std::cout << i << " refused " << result << ' ' << why << '\n';
                    ++refused;
                    return;
                }
                std::cout << i << " ok " << FormatPbnDeal(record) << ' ' << kSeatLetters[record.m_dealer] << ' '
                          << VulnerabilityText(record) << ' ' << record.m_numberOfCalls << ' ' << ContractText(record)
                          << ' ' << 4 * record.m_currentTrick + record.m_cardsInCurrentTrick << '\n';
                ++read;
            },
            why);
        if (opened != DEAL_RECORD_OK) {
            std::cerr << fileName << ": cannot be opened" << (why.empty() ? "" : ": " + why) << '\n';
            status = 1;
        } else if (!why.empty()) {
            std::cerr << fileName << ": " << why << '\n';
        }
    }
    std::cerr << read << " games read, " << refused << " refused\n";
    return status;
}
