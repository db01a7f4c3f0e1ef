// Prints deals as hand diagrams, each followed by its 29-digit deal number,
// always written with all 29 digits (leading zeros included), so that a
// printed number read back is the same deal and never a 32-bit number.
//
// Reads one entry per line from standard input:
//   - a 32-bit deal number, 1 to 2147483647 (up to ten digits);
//   - a 29-digit deal number, 1 to 53644737765488792839237440000: any number
//     above 2147483647, or any number written with more than ten digits
//     (so 00000000000000000000000000001 is the 29-digit number 1); blanks and
//     dashes between the digits are allowed;
//   - a PBN deal string with four full hands, "N:AKQ2.K4.J32.Q32 ...".
// Blank lines are skipped. A bad line, or one longer than 4000 characters,
// is reported on standard error and the program goes on; the exit status is
// 1 when any line was bad.
#include <cctype>
#include <iostream>
#include <string>

#include "bench/input_lines.h"
#include "engine/model/deal.h"
#include "engine/model/deal_text.h"
#include "engine/model/vector_of_digits.h"

namespace {

// Longer lines are refused rather than read on.
constexpr std::size_t kMaxLineLength = 4000;

std::string Trimmed(const std::string& line)
{
    const auto first = line.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = line.find_last_not_of(" \t\r\n");
    return line.substr(first, last - first + 1);
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Digits, with blanks or dashes only between them.
bool IsNumberText(const std::string& text)
{
    if (text.empty() || !IsDigit(text.front()) || !IsDigit(text.back())) return false;
    for (char c : text)
        if (!IsDigit(c) && c != ' ' && c != '\t' && c != '-') return false;
    return true;
}

// The deal an entry stands for, or the reason it stands for none.
bool ReadDeal(const std::string& text, CDeal& deal, std::string& error)
{
    if (IsNumberText(text)) {
        const CVectorOfDigits number(text);
        std::string digits;
        for (char c : text)
            if (IsDigit(c)) digits += c;
        if (digits.size() <= 10 && !CVectorOfDigits(2147483647L).mLessThan(number) && number.mNonZero()) {
            deal = CDeal(std::stol(digits));
            return true;
        }
        if (!number.mIsValidBridgeDealNumber()) {
            error = "not a deal number (32-bit numbers run from 1 to 2147483647, 29-digit numbers from 1 to "
                    "53644737765488792839237440000)";
            return false;
        }
        deal = CDeal(number);
        return true;
    }
    if (text.find(':') != std::string::npos) {
        if (!ParsePbnDeal(text, deal)) {
            error = "not a PBN deal string";
            return false;
        }
        if (!deal.mValidFullDeal()) {
            error = "the PBN deal does not give all four hands of 13 cards";
            return false;
        }
        return true;
    }
    error = "neither a deal number nor a PBN deal string";
    return false;
}

}  // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    bool anyBad = false;
    std::string line;
    for (int lineNumber = 1;; ++lineNumber) {
        const eLineRead read = ReadInputLine(std::cin, line, kMaxLineLength);
        if (read == eLineRead::END_OF_INPUT) break;
        if (read == eLineRead::TOO_LONG) {
            std::cout.flush();
            std::cerr << "line " << lineNumber << ": longer than " << kMaxLineLength << " characters" << std::endl;
            anyBad = true;
            continue;
        }
        const std::string text = Trimmed(line);
        if (text.empty()) continue;
        CDeal deal;
        std::string error;
        bool good = false;
        try {
            good = ReadDeal(text, deal, error);
        } catch (const char* failure) {
            error = std::string("internal failure in ") + failure;
        }
        if (!good) {
            std::cout.flush();
            std::cerr << "line " << lineNumber << ": " << error << ": " << text << std::endl;
            anyBad = true;
            continue;
        }
        CVectorOfDigits number;
        deal.mComputeNewDealNumber(number);
        const std::string digits = number.mGetString();
        std::cout << deal << std::string(digits.size() < 29 ? 29 - digits.size() : 0, '0') << digits << "\n\n";
    }
    std::cout.flush();
    return anyBad ? 1 : 0;
}
