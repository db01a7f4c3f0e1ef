// Four-character codes: the 32-bit names of commands and broadcast messages
// ('UVis', 'TDun'), built at compile time from a four-letter string.
#pragma once

#include <cstdint>
#include <string>

using tFourCharCode = std::uint32_t;

consteval tFourCharCode FourCharCode(const char (&text)[5]) {
    return (static_cast<tFourCharCode>(static_cast<unsigned char>(text[0])) << 24) |
           (static_cast<tFourCharCode>(static_cast<unsigned char>(text[1])) << 16) |
           (static_cast<tFourCharCode>(static_cast<unsigned char>(text[2])) << 8) |
           static_cast<tFourCharCode>(static_cast<unsigned char>(text[3]));
}

// The four letters of a code, for messages and tracing.
inline std::string FourCharCodeText(tFourCharCode code) {
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i) {
        text[i] = static_cast<char>((code >> (24 - 8 * i)) & 0xFF);
    }
    return text;
}
