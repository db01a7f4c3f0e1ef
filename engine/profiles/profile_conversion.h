// The rules by which old lead settings become chosen lead cards. An old lead
// setting v names the card at place v of its holding label; "copy" leads card
// v + 1 of the new row's holding. The low card of a row depends on its
// minimum length and on the side's old lead style.
#pragma once

#include <cstdint>

enum eConversionRule : int8_t {
    kConvertCopy,                // card v + 1
    kConvertCopyPlusCard3,       // card v + 1 and card 3
    kConvertCopyPlusCard1,       // card v + 1 and card 1
    kConvertShiftedCopy,         // v = 0, 1, 2: card v + 2; v = 3: card 3
    kConvertCopyFourthToFirst,   // v = 3 leads card 1
    kConvertCopyFourthToSecond,  // v = 3 leads card 2
    kConvertCopyThirdToFirst,    // v = 2 leads card 1
    kConvertCopyFourthToOther,   // v = 3 copies the second source instead
    kConvertCopyThirdToLowCard,  // v = 2 leads the low card
    kConvertTopAndLowCard,       // v = 0: card 1 or low; v = 1: card 2 or low; v = 2: low
    kConvertLowCard,             // the low card whatever the settings say
    kConvert98Rule,              // 98 from a long suit against notrump
    kConvert9Rule,               // 9 from a long suit against notrump
    kConvertFixed,               // the fixed cards
};

// One row's rule: the old setting it reads (-1 none), the second source (the
// other setting of "fourth to other", the long-suit setting of the 98 and 9
// rules; -1 none) and the fixed cards as an ordinal bitmap.
struct sConversionRule {
    eConversionRule m_rule;
    int8_t m_source;
    int8_t m_secondSource;
    int16_t m_fixed;
};
