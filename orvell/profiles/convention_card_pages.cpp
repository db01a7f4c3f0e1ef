/*
 * Builds the table of the editor's pages once, on first use, and hands it out by const reference.
 * Small maker functions fill in one kind of control each, so that a row in MakePanels gives little
 * more than widget name, command signature, card slot, caption and choices; a control that needs
 * other fields is written out in braces. Nothing here reads or changes a card: the table only says
 * which value belongs to which button, item or box. uOffValue adds the one value the rows leave
 * out, that of a cleared check box.
 */
#include "orvell/profiles/convention_card_pages.h"

namespace OrvellCardPages {

namespace {

using enum eControl;

// The single choice carries the on value, and its title stays empty because the caption already
// holds the text. The on value is fixed at IS_ON, so a box that stores something else cannot be
// made here; jumpCueMixed is written out in braces for that reason.
sControl Box(char const* name, char const* signature, eBiddingConventionCardSlot slot, char const* title,
             char const* companion = nullptr) {
    return {kCheckBox, name, signature, slot, title, {{IS_ON, ""}}, companion};
}

// The order of the choices is the mapping from buttons to values. In 1NTRange, button 0 stores
// ONE_NT_10_12 and button 5 stores ONE_NT_15_17, so moving a choice without moving its button
// changes what the button sets.
sControl Group(char const* name, char const* signature, eBiddingConventionCardSlot slot, char const* title,
               std::vector<sChoice> choices, char const* companion = nullptr) {
    return {kRadioGroup, name, signature, slot, title, std::move(choices), companion};
}

// Takes no companion, so that field keeps its null default. As with a group, the position in the
// list decides which value an item stores.
sControl Popup(char const* name, char const* signature, eBiddingConventionCardSlot slot, char const* title,
               std::vector<sChoice> choices) {
    return {kPopup, name, signature, slot, title, std::move(choices)};
}

// Has no slot and no choices, so a label never sets a value. Its name matters all the same:
// another control names it as companion to have it shown and enabled together with itself.
sControl Label(char const* name, char const* signature, char const* title) {
    return {kLabel, name, signature, -1, title, {}};
}

// The slot is -1 because the value is not one of the card's settings. Code that walks the controls
// must test for this before it uses the slot as an index.
sControl Slider(char const* name, char const* signature, char const* title) {
    return {kSlider, name, signature, -1, title, {}};
}

// The order of the calls gives each page its number, which the header's constants and
// uPanelCommand rely on. Slam Bidding comes ninth, so it is page 8 and its command is 'pp08'. A
// page inserted before the end shifts the numbers of those after it, and kTwoSuitedPanel and
// kPrecisionPanel would have to move too. The text fields are bare pointers, so they must point to
// strings that live as long as the table, as literals do.
std::vector<sPanel> MakePanels() {
    std::vector<sPanel> panels;
    // Mixes card settings with controls that have none: the three sliders and the button carry
    // slot -1. The popup stores the value of the item, not its position, so item 5 gives SAYC
    // whatever number that enumerator has. The button is written in braces because no maker covers
    // its kind.
    panels.push_back({"Pair Profile", "Pair Profile", {
        Popup("BiddingSystemPopup", "BSys", BIDDING_SYSTEM, "Bidding system:",
              {{STANDARD_AMERICAN, "Standard American"}, {TWO_OVER_ONE, "2 over 1 Game Forcing"}, {ACOL, "Acol"},
               {LA_MAJEURE, "French 5-Card Majors"}, {PRECISION, "Precision"}, {SAYC, "SAYC"},
               {FORUM_D, "Forum D"}, {MOSCITO, "Moscito"}}),
        Group("TwoLevelOpeningsRG", "2LOp", TWO_LEVEL_OPENINGS, "Two-level openings",
              {{STRONG_TWOS, "Strong twos"}, {WEAK_TWOS, "Weak twos"}, {BENJAMIN, "Benjamin twos"}}),
        Slider("AgrOvercallSlider", "AgOv", "Overcalling"),
        Slider("AgrPreemptSlider", "AgPr", "Preempting"),
        Slider("AgrOpeningSlider", "AgOp", "Opening"),
        {kButton, "PlaySignalsButton", "Sigs", -1, "Leads and Signals...", {}},
    }});
    // The jacobySA box names SAWD1 as its companion, and the label of that name follows it; the
    // two strings must stay equal or the label loses its box. Both send the same signature, SAcD.
    // The value for no agreement differs by slot: the stayman group uses NATURAL_MEANING, the
    // minor group NO_CONVENTION.
    panels.push_back({"1NT Openings 1", "1NT Openings", {
        Group("1NTRange", "1NTR", ONE_NT_OPENING_RANGE, "1NT opening range",
              {{ONE_NT_10_12, "10-12 HCP"}, {ONE_NT_11_13, "11-13 HCP"}, {ONE_NT_12_14, "12-14 HCP"},
               {ONE_NT_13_15, "13-15 HCP"}, {ONE_NT_14_16, "14-16 HCP"}, {ONE_NT_15_17, "15-17 HCP"},
               {ONE_NT_16_18, "16-18 HCP"}}),
        Box("allow5422", "5422", ALLOW_FIVE_FOUR_TWO_TWO_NT, "Allow 5-4-2-2 1NT"),
        Box("allow5cardMajor", "5cMj", ALLOW_FIVE_CARD_MAJOR_1NT, "Allow a 5-card major"),
        Box("allow6cardMinor", "6cMn", ONE_NT_WITH_SIX_CARD_MINOR, "Allow a 6-card minor"),
        Box("allowStiffAK", "SAoK", ONE_NT_WITH_STIFF_HONOR, "Allow a singleton A or K"),
        Group("stayman", "2CRs", RESPONSE_OF_2C_TO_1NT, "2C response",
              {{NATURAL_MEANING, "Natural"}, {STAYMAN_CONVENTION, "Stayman"}, {EXTENDED_STAYMAN, "Extended Stayman"},
               {PUPPET_STAYMAN_OVER_1NT, "Puppet Stayman"}}),
        Box("smolen", "Smol", SMOLEN, "Smolen"),
        Box("garbageStayman", "GrSt", GARBAGE_STAYMAN, "Garbage Stayman"),
        Box("jacobyTransfers", "TrJa", JACOBY_TRANSFERS, "Jacoby transfers"),
        Box("jacobySA", "SAcD", JACOBY_SUPER_ACCEPTS, "Super-accepts", "SAWD1"),
        Label("SAWD1", "SAcD", "of Jacoby transfers"),
        Box("texas", "TrTx", TEXAS_TRANSFERS, "Texas transfers"),
        Group("minor", "CvMn", ONE_NT_MINOR_RESPONSES, "Minor-suit responses",
              {{NO_CONVENTION, "None"}, {MINOR_SUIT_STAYMAN_CONVENTION, "Minor-suit Stayman"},
               {TWO_SPADES_RELAY_TO_3C, "2S relay to 3C"},
               {MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE, "Transfers with super-accepts"},
               {MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE, "Transfers, no super-accepts"}}),
        Box("ntOvercallSystems", "SO1O", SYSTEMS_AFTER_1NT_OVERCALL, "Systems on over a 1NT overcall"),
        Box("lebensohlOverOvercallOf1NT", "Lebn", LEBENSOHL_RESPONSES_TO_1NT, "Lebensohl after an overcall"),
    }});
    // The title "Natural" stands for NATURAL_MEANING in the first two groups and for NO_CONVENTION
    // in the last two, so the title does not tell which value is stored. A slot holds one value at
    // a time, which is why playing both 3C and 3D conventions needs a choice of its own in 3lmin.
    panels.push_back({"1NT Openings 2", "1NT Openings (Advanced)", {
        Group("defenseTo1NT", "DA1N", DEFENSE_TO_1NT, "Defense to 1NT",
              {{NATURAL_MEANING, "Natural"}, {CAPPELLETTI, "Cappelletti"}, {DONT, "DONT"}, {ASTRO, "Astro"},
               {BROZEL, "Brozel"}, {LANDY, "Landy"}, {HELLO, "Hello"}, {ROBINSON, "Robinson"},
               {MULTI_LANDY, "Multi-Landy"}, {MECKWELL, "Meckwell"}}),
        Box("ntDefenseInBalancingSeat", "DfBS", NT_DEFENSE_IN_BALANCING_SEAT, "Also in the balancing seat"),
        Group("notrumpRunouts", "RBPD", NOTRUMP_RUNOUTS, "Runouts after 1NT doubled",
              {{NATURAL_MEANING, "Natural"}, {REDOUBLE_MINOR_RUNOUTS, "Redouble for the minors"},
               {DONT_RUNOUTS, "DONT runouts"}, {HELVIC_RUNOUTS, "Helvic"}, {EXIT_TRANSFERS, "Exit transfers"}}),
        Group("3lmin", "3MnR", THREE_LEVEL_MINOR_BIDS, "3C and 3D responses",
              {{NO_CONVENTION, "Natural"}, {PUPPET_STAYMAN_3C_OVER_1NT, "3C Puppet Stayman"},
               {FIVE_FIVE_MINOR_BIDS, "5-5 in the minors"},
               {BOTH_PUPPET_STAYMAN_AND_FIVE_FIVE_MINOR_BIDS, "Puppet Stayman and 5-5 minors"}}),
        Group("3lmaj", "3MjR", THREE_LEVEL_MAJOR_BIDS, "3H and 3S responses",
              {{NO_CONVENTION, "Natural"}, {FIVE_FIVE_MAJOR_BIDS, "5-5 in the majors"},
               {MAJOR_SUIT_SPLINTER_BIDS, "Splinters"}}),
    }});
    // The signature 1NTR on the 1NT response also serves the opening range on page 1, so a command
    // identifies a control only together with its page. Case counts as well: J2NT and RMSO here
    // differ from j2NT and RmSO on the next page in nothing but the case of a letter.
    panels.push_back({"Major Suit Openings", "Major Suit Openings", {
        Group("gameTries", "GmTr", GAME_TRIES, "Game tries",
              {{NO_CONVENTION, "Natural"}, {LONG_SUIT_GAME_TRIES, "Long-suit"}, {SHORT_SUIT_GAME_TRIES, "Short-suit"},
               {BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES, "Long- and short-suit"}}),
        Group("respToMajorRaise", "RMSO", ONE_MAJOR_THREE_MAJOR, "Jump raise",
              {{STANDARD_RAISES, "Standard"}, {BERGEN_RAISES, "Bergen raises"}, {LIMIT_RAISES, "Limit raises"},
               {INVERTED_BERGEN_RAISES, "Inverted Bergen raises"}}),
        Box("jacoby2NT", "J2NT", JACOBY_2NT_CONVENTION, "Jacoby 2NT"),
        Box("splinters", "Spln", SPLINTERS, "Splinters"),
        Box("delayedSplinters", "SplD", DELAYED_SPLINTERS, "Delayed splinters"),
        Box("invitational3LJumpShifts", "I3lJ", INVITATIONAL_THREE_LEVEL_JUMPS, "Invitational 3-level jumps"),
        Box("artificial2C2DafterX", "AmRD", ARTIFICIAL_MINORS_AFTER_DOUBLE, "2C and 2D artificial after a double"),
        Box("truscott2NT", "T2NT", TRUSCOTT_2NT_CONVENTION, "Truscott 2NT"),
        Box("preemptiveReraises", "PrRr", PREEMPTIVE_RERAISES, "Preemptive reraises"),
        Box("bart", "Bart", BART, "Bart"),
        Group("forcingOneNotrump", "1NTR", ONE_MAJOR_ONE_NOTRUMP, "1NT response",
              {{NATURAL_MEANING, "Natural"}, {FORCING_1NT, "Forcing"}, {SEMIFORCING_1NT, "Semi-forcing"}}),
        Group("drury", "CR3O", PASSED_HAND_RESPONSES, "2C by a passed hand",
              {{NO_CONVENTION, "Natural"}, {DRURY_CONVENTION, "Drury"}, {REVERSE_DRURY_CONVENTION, "Reverse Drury"},
               {TWO_WAY_REVERSE_DRURY, "Two-way reverse Drury"}}),
    }});
    // Some values are shared between slots and mean something only together with the slot.
    // STANDARD_RAISES is a choice both for major raises and for minorResp here, and
    // WEAK_JUMP_SHIFTS is button 1 of jumpShifts but button 0 of jumpShiftResponse on the overcall
    // page.
    panels.push_back({"Minor Suit Openings", "Minor Suit Openings", {
        Group("minorSuitOpenings", "MnSO", MINOR_SUIT_OPENINGS, "Minor-suit openings",
              {{BEST_MINOR, "Better minor"}, {SHORT_CLUB, "Short club"}}),
        Group("minorResp", "RmSO", ONE_MINOR_THREE_MINOR, "Raises",
              {{STANDARD_RAISES, "Standard"}, {INVERTED_RAISES, "Inverted"}}),
        Group("jump2NT", "j2NT", ONE_MINOR_TWO_NOTRUMP, "2NT response",
              {{NATURAL_MEANING, "Natural"}, {INVITATIONAL_JUMP_TO_2NT, "Invitational"}}),
        Group("afterReverse", "aRVS", REVERSES, "After a reverse",
              {{NATURAL_MEANING, "Natural"}, {LEBENSOHL_AFTER_REVERSE, "Lebensohl"},
               {FOURTH_SUIT_AFTER_REVERSE, "Fourth suit"}}),
        Group("checkback", "Chek", AFTER_1X_1M_1NT, "After 1x-1M-1NT",
              {{NO_CONVENTION, "Natural"}, {NEW_MINOR_FORCING_CONVENTION, "New minor forcing"},
               {CROWHURST, "Crowhurst"}, {CHECKBACK_STAYMAN, "Checkback Stayman"},
               {GERMAN_2C_RELAYS, "2C relay"}}),
        Group("jumpShifts", "JmpR", JUMP_SHIFTS, "Jump shifts",
              {{STRONG_JUMP_SHIFTS, "Strong"}, {WEAK_JUMP_SHIFTS, "Weak"}, {SOLOWAY_JUMP_SHIFTS, "Soloway"}}),
        Group("fourthSuitForcing", "Weak", FOURTH_SUIT_FORCING, "Fourth suit",
              {{NATURAL_MEANING, "Natural"}, {FOURTH_SUIT_FORCING_GAME, "Forcing to game"},
               {FOURTH_SUIT_FORCING_ONE_ROUND, "Forcing one round"}}),
        Box("walsh", "Wlsh", WALSH, "Walsh"),
        Box("wolffSignoff", "Wolf", WOLFF_RELAY_BIDS, "Wolff sign-off"),
        Box("passedHandWJS", "PHwJ", PASSED_HAND_WEAK_JUMP_SHIFTS, "Weak jump shifts by a passed hand"),
    }});
    // The 2C response group has a companion label that goes with the group as a whole, not with
    // one of its buttons. The takeout double popup lists limits in rising order but with gaps:
    // item 0 is 2S, item 1 is 3H and item 3 is 4D. A level can therefore not be worked out from an
    // item's position.
    panels.push_back({"High Level Openings", "High Level Openings", {
        Group("artTwoLevelOpening", "A2LO", ARTIFICIAL_TWO_LEVEL_OPENINGS, "Artificial two-level openings",
              {{NO_CONVENTION, "None"}, {FLANNERY_CONVENTION, "Flannery"}, {MULTI, "Multi"}, {MINI_MULTI, "Mini Multi"},
               {MULTI_ROMAN, "Multi Roman"}, {MINI_ROMAN, "Mini Roman"}}),
        Group("strong2CResponse", "S2CR", RESPONSE_TO_STRONG_TWO_CLUBS, "Responses to 2C",
              {{TWO_DIAMONDS_WAITING, "2D waiting"}, {DOUBLE_NEGATIVE_CONVENTION, "Double negative"},
               {CONTROL_RESPONSES, "Controls"}, {STEP_RESPONSES, "Steps"}},
              "strong2CResponseLabel"),
        Label("strong2CResponseLabel", "S2CR", "the strong artificial 2C opening"),
        Group("weakTwoConvResponse", "W2CR", WEAK_TWO_TWO_NOTRUMPS, "2NT over a weak two",
              {{WEAK_TWO_FEATURE_ASK, "Feature ask"}, {OGUST, "Ogust"}, {GRADED_OGUST, "Graded Ogust"}}),
        Box("lebensohlAfterDblOfWeakTwo", "LDW2", LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED,
            "Lebensohl after a weak two doubled"),
        Box("namyats", "Namy", NAMYATS_BIDS, "Namyats"),
        Box("kokish", "Koks", KOKISH, "Kokish relay"),
        Box("mccabe", "McCb", MCCABE, "McCabe"),
        Box("lmichaels", "LMic", LEAPING_MICHAELS, "Leaping Michaels"),
        Popup("defenseAgainstHLOpenings", "DhlO", TAKEOUT_DOUBLES_LEVEL, "Takeout doubles of preempts up to:",
              {{TAKEOUT_DOUBLE_LIMIT_2S, "2S"}, {TAKEOUT_DOUBLE_LIMIT_3H, "3H"}, {TAKEOUT_DOUBLE_LIMIT_3S, "3S"},
               {TAKEOUT_DOUBLE_LIMIT_4D, "4D"}, {TAKEOUT_DOUBLE_LIMIT_4H, "4H"}, {TAKEOUT_DOUBLE_LIMIT_4S, "4S"},
               {TAKEOUT_DOUBLE_LIMIT_5D, "5D"}}),
    }});
    // The nine ranges overlap, as 19-20 and 19-21 do, so a point count does not lead to one
    // button; the card has to hold the exact range. Puppet Stayman over 2NT has its own
    // enumerator, apart from PUPPET_STAYMAN_OVER_1NT on page 1, although both show the same title.
    // The 3NT opening has no neutral choice: one of its two meanings applies.
    panels.push_back({"Higher NT Openings", "Higher NT Openings", {
        Group("2NTRange", "2NTO", TWO_NT_OPENING_RANGE, "2NT opening range",
              {{TWO_NT_19_20, "19-20 HCP"}, {TWO_NT_19_21, "19-21 HCP"}, {TWO_NT_20_21, "20-21 HCP"},
               {TWO_NT_20_22, "20-22 HCP"}, {TWO_NT_21_22, "21-22 HCP"}, {TWO_NT_21_23, "21-23 HCP"},
               {TWO_NT_22_23, "22-23 HCP"}, {TWO_NT_22_24, "22-24 HCP"}, {TWO_NT_23_24, "23-24 HCP"}}),
        Group("3CResponse", "3CRs", RESPONSE_OF_3C_TO_2NT, "3C response",
              {{NATURAL_MEANING, "Natural"}, {STAYMAN_CONVENTION, "Stayman"}, {PUPPET_STAYMAN, "Puppet Stayman"}}),
        Group("3SResponse", "3SRs", TWO_NOTRUMP_THREE_SPADES_BIDS, "3S response",
              {{NATURAL_MEANING, "Natural"}, {TWO_NOTRUMP_THREE_SPADES_MSS, "Minor-suit Stayman"},
               {TWO_NOTRUMP_THREE_SPADES_RELAY, "Relay"}}),
        Group("3NTOpening", "3NTO", THREE_NT_OPENING, "3NT opening",
              {{BALANCED_25_PLUS_HCP, "Balanced, 25+ HCP"}, {GAMBLING_3NT_CONVENTION, "Gambling"}}),
    }});
    // The mixed raise box stores MIXED_RAISE when checked. Its slot takes a named value, not
    // IS_ON, so clearing it gives uOffValue(MIXED_RAISE), which is NO_CONVENTION and not IS_OFF.
    // Code that reads the box must compare with the value in its choice rather than with IS_ON.
    panels.push_back({"Responses to Partner's Overcalls", "Responses to Partner's Overcalls", {
        Group("newSuit", "NwSt", NEW_SUIT_RESPONSE_TO_OVERCALL, "New suit",
              {{NEW_SUIT_FORCING, "Forcing"}, {NEW_SUIT_NON_FORCING, "Not forcing"},
               {NEW_SUIT_NON_FORCING_CONSTRUCTIVE, "Not forcing, constructive"}}),
        Group("cueBid", "CueB", CUE_BID_RESPONSE_TO_OVERCALL, "Cue-bid",
              {{LIMIT_RAISE_OR_BETTER, "Limit raise or better"}, {GENERIC_FORCE, "Any strong hand"}}),
        Group("jumpRaise", "JRai", JUMP_RAISE_RESPONSE_TO_OVERCALL, "Jump raise",
              {{JUMP_RAISE_INV, "Invitational"}, {JUMP_RAISE_PREEMPTIVE, "Preemptive"}}),
        Group("jumpShiftResponse", "JShf", JUMP_SHIFT_RESPONSE_TO_OVERCALL, "Jump shift",
              {{WEAK_JUMP_SHIFTS, "Weak"}, {FIT_SHOWING_JUMP_SHIFT, "Fit-showing"},
               {FORCING_JUMP_SHIFT, "Forcing"}}),
        {kCheckBox, "jumpCueMixed", "M4CR", JUMP_CUE_RESPONSE_TO_OVERCALL, "Jump cue-bid: mixed raise",
         {{MIXED_RAISE, ""}}},
    }});
    // Neither group offers a choice for none, so this page can change the kind of ace or king ask
    // but not switch it off. The six boxes below them are independent of the groups and of each
    // other, each with a slot of its own.
    panels.push_back({"Slam Bidding", "Slam Bidding", {
        Group("rkc", "AABd", BLACKWOOD_TYPE, "Blackwood",
              {{STANDARD_BLACKWOOD, "Standard"}, {RKC1430_BLACKWOOD, "Roman Key Card 1430"},
               {RKC_BLACKWOOD, "Roman Key Card 3014"}}),
        Group("king", "KABd", KING_ASK, "King ask",
              {{STANDARD_KING_ASK, "Number of kings"}, {SPECIFIC_KING_ASK, "Specific kings"}}),
        Box("dopi", "DOPI", DOPI_CONVENTION, "DOPI"),
        Box("voluntaryFiveMajorBid", "V5MB", VOLUNTARY_CONVENTION, "Voluntary 5-major bid"),
        Box("matheAskingBids", "Mthe", MATHE_CONVENTION, "Mathe asking bids"),
        Box("grandSlamForce", "GSFc", GSF_CONVENTION, "Grand slam force"),
        Box("controlShowingCuebids", "CSCb", CUEBIDS_CONVENTION, "Control-showing cue-bids"),
        Box("controlAskingBids", "CABd", CAB_CONVENTION, "Control-asking bids"),
    }});
    // The label oppSuitLabel3 belongs to button 3 of oppSuit, the limit raise, and completes its
    // text. It is written in braces because Label cannot set followsGroup and followsButton.
    // Counting from 0 the choices are strength, Western, Eastern and limit raise, so the 3 must
    // change if they are reordered. The limit popup and the negativeDoubles box fill separate
    // slots: one holds how high the doubles go, the other whether they are played.
    panels.push_back({"Competitive Bidding", "Competitive Bidding", {
        Popup("negXLim", "NgDL", NEGATIVE_DOUBLE_LIMIT, "Negative doubles up to:",
              {{NEGATIVE_DOUBLE_LIMIT_2S, "2S"}, {NEGATIVE_DOUBLE_LIMIT_3D, "3D"}, {NEGATIVE_DOUBLE_LIMIT_3H, "3H"},
               {NEGATIVE_DOUBLE_LIMIT_3S, "3S"}, {NEGATIVE_DOUBLE_LIMIT_4D, "4D"}, {NEGATIVE_DOUBLE_LIMIT_4H, "4H"},
               {NEGATIVE_DOUBLE_LIMIT_4S, "4S"}}),
        Group("oppSuit", "OpSQ", OPPONENTS_SUIT_CUEBIDDING, "Cue-bid of the opponents' suit",
              {{STRENGTH_SHOWING, "Strength-showing"}, {WESTERN_CUEBIDS, "Western"},
               {EASTERN_CUEBIDS, "Eastern (Michaels)"}, {LIMIT_RAISE_PLUS, "Limit raise or better"}}),
        {kLabel, "oppSuitLabel3", "OpSL", -1, "of partner's suit", {}, nullptr, "oppSuit", 3},
        Box("weakJumpOvercalls", "WkJO", WEAK_JUMP_OVERCALLS, "Weak jump overcalls"),
        Box("sandwichNotrump", "SwNT", SANDWICH_NOTRUMP, "Sandwich notrump"),
        Box("negativeDoubles", "NegD", NEGATIVE_DOUBLES, "Negative doubles"),
        Box("responsiveDoubles", "ResD", RESPONSIVE_DOUBLES, "Responsive doubles"),
        Box("supportDouble", "SupD", SUPPORT_DOUBLES, "Support doubles"),
        Box("maximalOvercallDoubles", "MxOD", MAXIMAL_OVERCALL_DOUBLES, "Maximal overcall doubles"),
        Box("leadDirectDoubles", "LdDD", LEAD_DIRECTING_DOUBLES, "Lead-directing doubles"),
        Box("snapdragon", "Snap", SNAPDRAGON_DOUBLES, "Snapdragon doubles"),
        Box("rosenkranz", "Rkrz", ROSENKRANZ, "Rosenkranz doubles"),
    }});
    // The last choice of ghestem has an empty title, which keeps its button hidden. The entry
    // still ties JACK_GHESTEM_TWO_SUITERS to index 3, so a card that holds this value finds a
    // match in the table.
    panels.push_back({"Two-Suited Bidding", "Two-Suited Bidding", {
        Box("unusualNoTrump", "UnNT", UNUSUAL_NT_CONVENTION, "Unusual notrump"),
        Box("michaelsCueBid", "MicQ", MICHAELS_CONVENTION, "Michaels cue-bid"),
        Group("ghestem", "Ghes", COMPREHENSIVE_TWO_SUITER_CONVENTION, "Two-suited overcalls",
              {{NO_CONVENTION, "Natural"}, {GHESTEM_TWO_SUITERS, "Ghestem"}, {LA_MAJEURE_TWO_SUITERS, "French style"},
               {JACK_GHESTEM_TWO_SUITERS, ""}}),
        Group("delayedTwoSuiter", "Dl2S", DELAYED_TWO_SUITER, "Delayed two-suiters",
              {{NO_CONVENTION, "None"}, {STANDARD_DELAYED_TWO_SUITERS, "Standard"},
               {FORUM_D_TWO_SUITERS, "Forum D"}}),
        Group("twoSuiterDef", "Df2S", TWO_SUITER_DEFENSE, "Defense to two-suiters",
              {{NATURAL_MEANING, "Natural"}, {UNUSUAL_OVER_UNUSUAL_CONVENTION, "Unusual over unusual"},
               {INVISIBLE_CUEBIDS, "Invisible cue-bids"}}),
    }});
    // Must stay at index 11, which kPrecisionPanel names. In the group called 4441 the widget name
    // and the signature happen to be the same text; they remain separate fields with separate
    // uses.
    panels.push_back({"Precision", "Precision", {
        Box("gammaAsk", "GamA", GAMMA_TRUMP_ASK, "Gamma trump asks"),
        Box("epsilonAsk", "EpsA", EPSILON_CONTROL_ASK, "Epsilon control asks"),
        Group("4441", "4441", FOUR_FOUR_FOUR_ONE, "4-4-4-1 hands after 1C",
              {{STANDARD_4441, "Standard"}, {UNUSUAL_POSITIVE, "Unusual positive"},
               {IMPOSSIBLE_NEGATIVE_TWO_NT, "Impossible negative 2NT"}}),
        Box("transferStayman", "TrSt", TRANSFER_STAYMAN, "Transfer Stayman"),
        Box("precisionTwoOverOne", "P2O1", PRECISION_TWO_OVER_ONE, "Precision 2 over 1"),
        Box("orvell", "Orve", ORVELL, "Orvell relays"),
    }});
    return panels;
}

}  // namespace

// The static local is built by the first call, and the language makes that safe when threads
// arrive together. The vector is const and never rebuilt, so references and pointers to its pages
// and controls stay valid between calls.
std::vector<sPanel> const& uPanels() {
    static std::vector<sPanel> const panels = MakePanels();
    return panels;
}

// A plain on/off slot goes back to IS_OFF, while a slot with a named on value goes back to
// NO_CONVENTION. The function fits check boxes only: a radio group or popup lists its neutral
// value, if it has one, among its choices.
eBiddingConventionCardValue uOffValue(eBiddingConventionCardValue on) { return on == IS_ON ? IS_OFF : NO_CONVENTION; }

}  // namespace OrvellCardPages
