// orvell_par: the par contract of deals read from standard input.
//
// Input: one deal per line, "<dealer> <vulnerability> <deal>": the dealer N,
// E, S or W; the vulnerability None, NS, EW or Both; a PBN deal string such as
// "N:AKQ2.K4.J32.Q632 ...". Output: per deal one line with North-South's par
// score (negative when East-West gain) and the par contract as level, strain
// (C D H S N), X when doubled, a dash and the declarer ("4SX-E"), or "Pass"
// when neither side makes anything. A bad line is reported on standard error
// with its number and skipped, and the exit status is then 1. At the end the
// processor seconds go to standard error.
#include <iostream>
#include <string>
#include <string_view>

#include "engine/model/calls.h"
#include "engine/model/clock.h"
#include "engine/model/deal_text.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

// Longest line taken; a deal string has 69 characters.
constexpr size_t kMaxLine = 200;

// One line without its end; false at the end of the input. A longer line is
// read to its end but only its first kMaxLine + 1 characters are kept.
bool ReadLine(std::istream& in, std::string& line)
{
    line.clear();
    int c = in.get();
    if (c == std::char_traits<char>::eof()) return false;
    while (c != std::char_traits<char>::eof() && c != '\n') {
        if (line.size() <= kMaxLine) line.push_back(static_cast<char>(c));
        c = in.get();
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool ParseLine(std::string_view line, ePlayer& dealer, CFixedLenVecPartnership2<bool>& vulnerable, CDeal& deal)
{
    if (line.size() > kMaxLine) return false;
    const size_t first = line.find(' ');
    if (first == std::string_view::npos) return false;
    const size_t second = line.find(' ', first + 1);
    if (second == std::string_view::npos) return false;
    const std::string_view seat = line.substr(0, first);
    const std::string_view vul = line.substr(first + 1, second - first - 1);
    const std::string_view dealText = line.substr(second + 1);
    static constexpr std::string_view kSeats[4] = {"N", "E", "S", "W"};
    dealer = NO_PLAYER;
    for (int p = 0; p < 4; ++p)
        if (seat == kSeats[p]) dealer = static_cast<ePlayer>(p);
    if (dealer == NO_PLAYER) return false;
    if (vul == "None") {
        vulnerable = CFixedLenVecPartnership2<bool>(false, false);
    } else if (vul == "NS") {
        vulnerable = CFixedLenVecPartnership2<bool>(true, false);
    } else if (vul == "EW") {
        vulnerable = CFixedLenVecPartnership2<bool>(false, true);
    } else if (vul == "Both") {
        vulnerable = CFixedLenVecPartnership2<bool>(true, true);
    } else {
        return false;
    }
    // The deal string exactly: four hands separated by single blanks.
    if (dealText.empty() || dealText.front() == ' ' || dealText.back() == ' ' ||
        dealText.find("  ") != std::string_view::npos || dealText.find('\t') != std::string_view::npos)
        return false;
    CDeal parsed;
    if (!ParsePbnDeal(dealText, parsed) || !parsed.mValidFullDeal()) return false;
    deal = parsed;
    return true;
}

std::string ParText(sParContractAnalysis const& par)
{
    if (par.m_parContract == 0) return "0 Pass";
    const int ns = mPartnershipOf(par.m_parDeclarer) == NORTH_SOUTH ? par.m_parScore : -par.m_parScore;
    std::string text = std::to_string(ns) + ' ' + std::to_string(BID_LEVEL(par.m_parContract));
    text += "CDHSN"[BID_STRAIN(par.m_parContract)];
    if (par.m_parDoubling == DOUBLED) text += 'X';
    text += '-';
    text += "NESW"[par.m_parDeclarer];
    return text;
}

}  // namespace

int main(int argc, char**)
{
    if (argc != 1) {
        std::cerr << "usage: orvell_par < deals.txt\n";
        return 2;
    }
    const CFixedLenVecPlayer4<bool> none(false, false, false, false);
    CTableSupervisor table(sDealSourceSpecification(DS_SPECIFIED), static_cast<eDealScoreType>(4), none,
                           CFixedLenVecPartnership2<sPairProfile>(), static_cast<eDealerType>(0),
                           static_cast<eBestHandType>(0), false, none, false, CTableSupervisor::m_unkeptStatistics);
    CThreadCommunicator communicator;
    std::string line;
    int lineNumber = 0;
    long deals = 0;
    bool faults = false;
    const int64_t start = ClockTicks();
    while (ReadLine(std::cin, line)) {
        ++lineNumber;
        if (line.empty()) continue;
        ePlayer dealer;
        CFixedLenVecPartnership2<bool> vulnerable;
        CDeal deal;
        if (!ParseLine(line, dealer, vulnerable, deal)) {
            std::cerr << "line " << lineNumber << ": not \"<dealer> <vulnerability> <deal>\"\n";
            faults = true;
            continue;
        }
        table.m_deal = deal;
        table.m_dealer = dealer;
        table.m_vulnerable = vulnerable;
        const sParContractAnalysis par = table.mComputeParContract(communicator);
        if (par.m_parContract == sParContractAnalysis::kNoAnalysis) {
            std::cerr << "line " << lineNumber << ": no analysis\n";
            faults = true;
            continue;
        }
        std::cout << ParText(par) << '\n';
        ++deals;
    }
    std::cout.flush();
    std::cerr << deals << " deals, " << static_cast<double>(ClockTicks() - start) / 100.0
              << " processor seconds\n";
    return faults ? 1 : 0;
}
