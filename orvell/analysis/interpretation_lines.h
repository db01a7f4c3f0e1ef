// What the auction has shown, as text: one meaning turned into short lines,
// the convention each seat's latest call was explained by, and the pages of
// one seat's alternatives and denials. Both auction-interpretation panels
// show these; the rules hold no bridge knowledge beyond the meaning itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/bidding/core/interpretation.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/seats.h"

// The half sign of the basic panel's playing-trick lines, and the advanced panel's.
inline constexpr std::string_view kHalfSign = "\u00BD";
inline constexpr std::string_view kAdvancedHalfSign = " 1/2";

// The first string-table text of the convention names; code c is text kConventionText + c.
inline constexpr int kConventionText = 2759;
// "No interp for this seat": shown wherever a description would be empty.
inline constexpr int kNoInterpText = 3051;

// The lines of one meaning, one per item it shows, joined by line feeds
// (no final line feed); empty when every range covers its whole scale and
// nothing is known.
std::string uMeaningDescription(CMeaning const& meaning, std::string_view halfSign);

// The description, or "No interp for this seat" when it would be empty, so
// a seat whose calls showed nothing (a pass that means anything, a call
// without an explanation) says so instead of standing blank.
std::string uMeaningDescriptionOrNone(CMeaning const& meaning, std::string_view halfSign);

// For each seat, the convention code of its latest call among the last four
// calls of the auction, or -1 when it made none of them (its field is left
// as it is). conventionOf(i) gives the code of call i.
CFixedLenVecPlayer4<int> uLatestConventions(ePlayer dealer, int numCalls, std::function<int(int)> const& conventionOf);

// The convention name of a code ("" for a code the string table lacks).
std::string uConventionName(int code);

// One page of a seat's interpretation: pages 0 to A-1 are its alternatives,
// A to A+D-1 its denials.
struct sInterpPage {
    std::string header;
    std::string description;
    bool prevEnabled = false;
    bool nextEnabled = false;
    int page = 0;  // the page shown: the asked one, kept inside the seat's pages
};

// The page of seat's interpretation. A page beyond the last (the auction
// changed under the panel) shows the last page, one before the first shows
// the first. french: the seat-known header is a format taking the seat name.
sInterpPage uInterpretationPage(CInterpretation const& interp, ePlayer seat, int page, bool french);
