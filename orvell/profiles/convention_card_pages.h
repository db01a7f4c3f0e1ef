// The pages of the convention-card editor as one table: each page lists its
// controls in drawing order, each control bound to one slot of the card with
// the values its radio buttons, popup items or check box stand for. The
// editor builds its pages, draws them from a card and turns a control's
// change into a setting of the card, all from this table.
#pragma once

#include <vector>

#include "engine/profiles/convention_card_enums.h"
#include "kit/four_char_code.h"

namespace OrvellCardPages {

enum class eControl {
    kCheckBox,    // one "on" value; cleared stores IS_OFF (NO_CONVENTION when the on value is not IS_ON)
    kRadioGroup,  // button i stands for choice i
    kPopup,       // item i stands for choice i
    kLabel,       // text shown with another control (its companion)
    kSlider,      // one of the profile's three riskiness values, -2 to 2
    kButton,      // opens the signals editor
};

// A radio button or popup item: the value it stands for and its title (an
// empty title: the button is never shown).
struct sChoice {
    eBiddingConventionCardValue value;
    char const* title;
};

struct sControl {
    eControl kind;
    char const* name;       // the widget's object name
    char const* signature;  // the command the control sends; the same code may serve other pages
    int slot;               // the card's slot; -1 for labels, sliders and the button
    char const* title;      // check box text, group or popup caption, label text
    std::vector<sChoice> choices;  // radio buttons or popup items; a check box: its on value alone
    char const* companion = nullptr;  // the label shown, hidden and enabled with the control
    // A label that follows one button of a radio group (visible and enabled with it): the
    // group's name and the button's index.
    char const* followsGroup = nullptr;
    int followsButton = -1;
};

struct sPanel {
    char const* name;   // the page's object name
    char const* title;  // its item in the page popup
    std::vector<sControl> controls;
};

// The twelve pages in the editor's order.
std::vector<sPanel> const& uPanels();
inline constexpr int kPrecisionPanel = 11;
inline constexpr int kTwoSuitedPanel = 10;

// The page popup's command of a page: 'pp00' plus the page's number ('pp0:' and 'pp0;' for 10 and 11).
inline constexpr tFourCharCode uPanelCommand(int panel) { return FourCharCode("pp00") + static_cast<tFourCharCode>(panel); }

// The value a check box stores when cleared.
eBiddingConventionCardValue uOffValue(eBiddingConventionCardValue on);

}  // namespace OrvellCardPages
