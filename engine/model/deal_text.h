// Deals written as PBN deal strings: "N:AKQ2.K4.J32.Q32 ..." (first seat, then
// four hands in clockwise order, each as spades.hearts.diamonds.clubs with the
// ranks AKQJT98765432, "-" or nothing for a void).
#pragma once

#include <string>
#include <string_view>

#include "engine/model/deal.h"

// Reads one hand ("J75.AJ964.5.JT72"); false on a bad rank, a repeated card or
// a wrong number of suits.
bool ParsePbnHand(std::string_view text, tHand& hand);

// Reads a whole deal string, optionally in double quotes; hands may be partial,
// but no card may be held twice, and nothing but blanks may follow the fourth
// hand. False (and the deal untouched) on any fault.
bool ParsePbnDeal(std::string_view text, CDeal& deal);

// The deal as a PBN deal string beginning with North.
std::string FormatPbnDeal(CDeal const& deal);
