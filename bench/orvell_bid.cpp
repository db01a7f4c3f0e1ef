// Asks the bidding engine for the call of one hand in one auction, and
// optionally for what every call of the auction means.
//
// Reads one case per line from standard input:
//   <hand> <dealer> <vulnerability> [calls...]
// the hand as spades.hearts.diamonds.clubs with the ranks AKQJT98765432 (an
// empty suit or "-" is a void), the dealer N, E, S or W, the vulnerability None, NS,
// EW or Both, and the calls made so far from the dealer on: P, X, XX, 1C .. 7N.
// The hand belongs to the seat now to act; the other cards are dealt from a
// fixed seed. Prints per case the computer's call, the chart that chose it and
// the y/n path of its walk ("-" for none).
//
// --system NAME   the partnerships' bidding system, a BIDDING_SYSTEM value of the
//                 convention card (SAYC by default); both play the default
//                 profile with that system.
// --explain       prints instead, per case, one line per call of the auction and
//                 then the computer's call: the call and what it shows.
//
// Blank lines are skipped. A bad line is reported on standard error with its
// line number and the next line is read; the exit status is then 1.
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/arguments.h"
#include "bench/input_lines.h"
#include "engine/supervisor/call_text.h"
#include "engine/model/card.h"
#include "engine/model/deal_text.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

// Longer lines are refused rather than read on.
constexpr size_t kMaxLineLength = 4000;
// The seed that deals the other three hands.
constexpr long kOtherHandsSeed = 1;

constexpr const char* kCallStrains = "CDHSN";

// A call as written on the line; false when the token is none.
bool ParseCall(std::string const& token, int& call)
{
    if (token == "P") call = PASS;
    else if (token == "X") call = DBL;
    else if (token == "XX") call = REDOUBLE;
    else if (token.size() == 2 && token[0] >= '1' && token[0] <= '7' && token[1] != '\0' &&
             std::strchr(kCallStrains, token[1]))
        call = (token[0] - '0') * 16 + static_cast<int>(std::strchr(kCallStrains, token[1]) - kCallStrains);
    else
        return false;
    return true;
}

// A hand of exactly thirteen different cards; false with the reason otherwise.
bool ParseHand(std::string const& text, tHand& hand, std::string& error)
{
    if (!ParsePbnHand(text, hand)) {
        error = "'" + text + "' is not a hand (spades.hearts.diamonds.clubs, ranks AKQJT98765432, each card once)";
        return false;
    }
    const int cards = hand.mCountTotalLength();
    if (cards != 13) {
        error = "the hand has " + std::to_string(cards) + " cards, not 13";
        return false;
    }
    return true;
}

bool ParseDealer(std::string const& token, ePlayer& dealer)
{
    static constexpr const char* kSeats[] = {"N", "E", "S", "W"};
    for (int seat = NORTH; seat <= WEST; ++seat)
        if (token == kSeats[seat]) {
            dealer = static_cast<ePlayer>(seat);
            return true;
        }
    return false;
}

bool ParseVulnerability(std::string const& token, bool& ns, bool& ew)
{
    if (token == "None") ns = ew = false;
    else if (token == "NS") ns = true, ew = false;
    else if (token == "EW") ns = false, ew = true;
    else if (token == "Both") ns = ew = true;
    else return false;
    return true;
}

// ---- One case -----------------------------------------------------------------------

struct sOptions {
    eBiddingConventionCardValue m_system = SAYC;
    bool m_explain = false;
};

uint64_t Step(CTableSupervisor& table, sCommand const& command)
{
    return table.mStep(command, CTableSupervisor::m_uncommunicativeCommunicator);
}

bool Failed(uint64_t result) { return (result >> 32) != 0; }

// Runs one case; on a bad case returns false with the reason.
bool RunCase(std::string const& line, sOptions const& options, std::string& output, std::string& error)
{
    std::istringstream tokens(line);
    std::string handText, dealerText, vulnerabilityText, token;
    tokens >> handText >> dealerText >> vulnerabilityText;
    tHand hand;
    if (!ParseHand(handText, hand, error)) return false;
    ePlayer dealer = NORTH;
    if (!ParseDealer(dealerText, dealer)) {
        error = dealerText.empty() ? "the dealer is missing" : "'" + dealerText + "' is not a dealer (N, E, S, W)";
        return false;
    }
    bool ns = false, ew = false;
    if (!ParseVulnerability(vulnerabilityText, ns, ew)) {
        error = vulnerabilityText.empty() ? "the vulnerability is missing"
                                          : "'" + vulnerabilityText + "' is not a vulnerability (None, NS, EW, Both)";
        return false;
    }
    std::vector<int> calls;
    while (tokens >> token) {
        int call = PASS;
        if (!ParseCall(token, call)) {
            error = "'" + token + "' is not a call (P, X, XX, 1C .. 7N)";
            return false;
        }
        if (calls.size() >= static_cast<size_t>(kMaxCalls)) {
            error = "too many calls";
            return false;
        }
        calls.push_back(call);
    }

    // The hand goes to the seat to act; the rest is dealt around it.
    const ePlayer toAct = static_cast<ePlayer>((dealer + calls.size()) % 4);
    CDeal deal;
    deal.mSetHand(toAct, hand);
    deal.mDealRestOfCards(kOtherHandsSeed);

    CFixedLenVecPartnership2<sPairProfile> profiles;
    for (sPairProfile& profile : profiles) profile.m_conventionCard.mSet(BIDDING_SYSTEM, options.m_system, false);
    auto table = std::make_unique<CTableSupervisor>(
        sDealSourceSpecification(DS_SPECIFIED), DUPLICATE_SCORING, CFixedLenVecPlayer4<bool>(true, true, true, true),
        profiles, DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT, false,
        CFixedLenVecPlayer4<bool>(false, false, false, false), true, CTableSupervisor::m_unkeptStatistics);
    sCommand command;
    command.m_variety = CV_NEXT_DEAL_SPECIFIED;
    command.m_deal = deal;
    command.m_player = dealer;
    command.m_nsVulnerable = ns;
    command.m_ewVulnerable = ew;
    if (Failed(Step(*table, command))) {
        error = "the deal was refused";
        return false;
    }
    auto auctionOpen = [&table] {
        return table->mGetState() == START_OF_AUCTION || table->mGetState() == DURING_AUCTION;
    };
    command = sCommand();
    command.m_variety = CV_CALL;
    for (size_t i = 0; i < calls.size(); ++i) {
        command.m_call = calls[i];
        if (!auctionOpen() || !table->mValidCall(calls[i])) {
            error = "call " + std::to_string(i + 1) + " (" + CallText(calls[i]) + ") cannot be made here";
            return false;
        }
        if (Failed(Step(*table, command))) {
            error = "call " + std::to_string(i + 1) + " (" + CallText(calls[i]) + ") was refused";
            return false;
        }
    }
    if (!auctionOpen()) {
        error = "the auction is over";
        return false;
    }

    command = sCommand();
    command.m_variety = CV_HINT_CALL;
    if (Failed(Step(*table, command))) {
        error = "no call was found";
        return false;
    }
    const int hint = table->mGetHintCall();
    if (!options.m_explain) {
        output = CallText(hint) + ' ' + (table->m_hintChartName.empty() ? "-" : table->m_hintChartName) + ' ' +
                 (table->m_hintPath.empty() ? "-" : table->m_hintPath) + '\n';
        return true;
    }
    command = sCommand();
    command.m_variety = CV_CALL;
    command.m_call = hint;
    if (Failed(Step(*table, command))) {
        error = "the computer's call was refused";
        return false;
    }
    output.clear();
    for (int i = 0; i < table->mGetNumCalls(); ++i) output += ExplanationText(table->mGetAuctionInterp(i)) + '\n';
    return true;
}


}  // namespace

int main(int argc, char** argv)
{
    sOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--explain") {
            options.m_explain = true;
        } else if (arg == "--system" && i + 1 < argc) {
            if (!ParseSystem(argv[++i], options.m_system)) {
                std::cerr << "orvell_bid: '" << argv[i] << "' is not a bidding system\n";
                return 2;
            }
        } else {
            std::cerr << "usage: orvell_bid [--system NAME] [--explain] < cases\n";
            return 2;
        }
    }

    bool anyBad = false;
    std::string line;
    for (long number = 1;; ++number) {
        const eLineRead read = ReadInputLine(std::cin, line, kMaxLineLength);
        if (read == eLineRead::END_OF_INPUT) break;
        if (read == eLineRead::TOO_LONG) {
            std::cerr << "line " << number << ": longer than " << kMaxLineLength << " characters\n";
            anyBad = true;
            continue;
        }
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string output, error;
        try {
            if (RunCase(line, options, output, error)) {
                std::cout << output << std::flush;
                continue;
            }
        } catch (const char* text) {
            error = text;
        }
        std::cerr << "line " << number << ": " << error << '\n';
        anyBad = true;
    }
    return anyBad ? 1 : 0;
}
