#!/usr/bin/env python3
"""Writes the name tables of the carding agreements:

  engine/profiles/signal_flag_names.h   the index constants of the profile's six
                                        flag groups and their names, which are the
                                        comments of the flag lines in a profile file;
  engine/play/signal_choices_labels.cpp the holding labels of the old lead settings
                                        and the titles and option labels of the old
                                        general settings.

Run from the repository root: python3 tools/gen_pair_profile_signal_names.py
The outputs are committed; regenerate them whenever the lists below change."""

import sys

# The six flag groups of a pair profile: member name, enumeration name, and
# the index constants in index order.
FLAG_GROUPS = [
    [
        "m_aSpecialOpeningLeads",
        [
            "kSpecialOpeningLeadAgainstNTSecondFrom10xxxForSwitch",
            "kSpecialOpeningLeadAgainstNTFourthFromxxxxxWithEntries",
            "kSpecialOpeningLeadAgainstSuitKingFromAKxAtFiveLevelPlus",
            "kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger"
        ]
    ],
    [
        "m_aSpecialLaterLeads",
        [
            "kSpecialLaterLeadAgainstSuitConsiderLowToCross",
            "kSpecialLaterLeadAgainstNTJackFromOriginalKQJ9",
            "kSpecialLaterLeadAgainstNTTenFromOriginalQJ108",
            "kSpecialLaterLeadTenFromOriginalQJ10PdEncourage",
            "kSpecialLaterLeadHighSpotToDiscourageReturn",
            "kSpecialLaterLeadAlmostAnyRankIfAnyoneBareHonor"
        ]
    ],
    [
        "m_aThirdHandAgreements",
        [
            "kThirdHandAceThenKingFromAKBare",
            "kThirdHandKingThenQueenFromKQBare",
            "kThirdHandLowestEqualFinessingAgainstDummy",
            "kThirdHandLowerThanDummyWinnerHighestAmongHonorSequence",
            "kThirdHandUnblockAgainstNTWithDoubletonHonorOnHonorLead",
            "kThirdHandDiscourageAgainstNTWithNoAKQJInEitherHand",
            "kThirdHandDiscourageWithThreeWorthlessCards",
            "kThirdHandEncourageAgainstSuitWithEntrylessAxxOnDoubletonLead",
            "kThirdHandLaterTricksReturnHigherOfTwo",
            "kThirdHandLaterTricksReturnTopOfHonorSequence",
            "kThirdHandLaterTricksReturnLowestOfThree",
            "kThirdHandLaterTricksReturnOriginalFourthOfFourOrMore",
            "kThirdHandBeforeDummyLowestEqualFinessingAgainstDeclarer",
            "kThirdHandLowerThanWinnerHighestAmongHonorSequence",
            "kThirdHandDropQueenAgainstSuitFromQJplusWhenPdAK",
            "kThirdHandDropQueenAgainstSuitFromQxWhenPdAKDummyJack",
            "kThirdHandDiscourageAgainstSuitFromQxxplusWhenPdAKDummyStrong",
            "kThirdHandDiscourageAgainstSuitFromxxWhenPdKQUnknownAJ",
            "kThirdHandDropJackAgainstSuitFromJ10plusWhenPdKQ",
            "kThirdHandGiveCountAgainstSuitWhenPdQueenFromAKQ",
            "kThirdHandDiscourageAgainstSuitFromXxWhenPdQJUnknownAK10",
            "kThirdHandDiscourageAgainstSuitFromXxWhenPdJ10UnknownAKQ",
            "kThirdHandCountToPdLeadWhenAttitudeKnown",
            "kThirdHandCountAgainstSuitWhenPdAKDummyQueenAtFiveLevelPlus",
            "kThirdHandJackFromKJxOrAJxAgainstSuitWhenPdAceOrKingDummyNoQueen",
            "kThirdHandPdAceAgainstNTCountIfNotHonorDrop"
        ]
    ],
    [
        "m_aSuitPreferenceAgreements",
        [
            "kSuitPreferenceOpeningLeadWithLikelyRuff",
            "kSuitPreferenceWhenPartnerHasShownOut",
            "kSuitPreferenceWhenReturningPdDeducedSingletonLead",
            "kSuitPreferenceWhenThirdLeadInSuitPdDeducedDoubleton",
            "kSuitPreferenceThirdHandToPdDeducedSingletonLead",
            "kSuitPreferenceThirdHandToPdLeadWhenAttitudeCountKnown",
            "kSuitPreferenceThirdHandToPdLeadWhenKnownSixOrMore",
            "kSuitPreferenceThirdHandWhenPdAKDummySingleton",
            "kSuitPreferenceTrumpWhenCountKnown",
            "kSuitPreferenceOpeningLeaderSecondTrickAfterWinningFirstTrickAK",
            "kSuitPreferenceClearingSuitAgainstNT",
            "kSuitPreferenceOpeningLeadSpotFromKnownSevenOrMore",
            "kSuitPreferenceLeadingSuitToLikelyPdRuff",
            "kSuitPreferenceMiddleCardWhenApplicableWithNoPreference"
        ]
    ],
    [
        "m_aDiscardingAgreements",
        [
            "kDiscardingOpeningLeadSuitAgainstNTDiscourages",
            "kDiscardingHighestEqualSpotCardToSignal",
            "kDiscardingHighestFromFourHonorSequence",
            "kDiscardingWithoutHonorInDummyStrongSuitGiveCount",
            "kDiscardingAgainstNTPreferSecondSuitIfFirstAmbiguous",
            "kDiscardingPreferPreviouslyDiscardedSuits",
            "kDiscardingSuitLedByPartnerGiveCount",
            "kDiscardingRuleOfElevenAgainstNTMissingHonorInPdSuit",
            "kDiscardingPreferUnledSuits",
            "kDiscardingPreferPartnerVoidSuits",
            "kDiscardingAvoidShortSuitsWithOpponentStrength",
            "kDiscardingAgainstSuitDiscourageForContinuationEvenWithEncouragement",
            "kDiscardingAlreadyDiscardedSuitIsPresentCount",
            "kDiscardingSuitYouAlreadyLedIsPresentCount",
            "kDiscardingSuitPdAlreadyLedIsPresentCount",
            "kDiscardingAgainstSuitEncourageWithDoubletonForRuff",
            "kDiscardingPreferFourHonorSequence",
            "kDiscardingAgainstNTPreferThreeSpotsInPartnerOpeningLeadSuit",
            "kDiscardingPreferSuitWithKnownLength",
            "kDiscardingPreferDiscouragingInDummyWeakerSuit"
        ]
    ],
    [
        "m_aGeneralCaseAgreements",
        [
            "kGeneralCaseDiscourageForSwitchEvenWithEncouragingHolding",
            "kGeneralCaseEncourageForContinuationEvenWithDiscouragingHolding",
            "kGeneralCaseHighestEqualSpotCardToSignal",
            "kGeneralCaseDeclarerVoidHighestOfEquivalentCards",
            "kGeneralCasePdVoidLowestOfWinners",
            "kGeneralCaseFourthLosingPdShownOutOthersNowVoidPlayHighest",
            "kGeneralCaseConsiderCountKnownIfDeclarerShownFourPlus",
            "kGeneralCaseAllowDeceptiveSignals",
            "kGeneralCaseForceConformationToOldSignalingCode"
        ]
    ]
]

ENUM_NAMES = {
    "m_aSpecialOpeningLeads": "eSpecialOpeningLead",
    "m_aSpecialLaterLeads": "eSpecialLaterLead",
    "m_aThirdHandAgreements": "eThirdHandAgreement",
    "m_aSuitPreferenceAgreements": "eSuitPreferenceAgreement",
    "m_aDiscardingAgreements": "eDiscardingAgreement",
    "m_aGeneralCaseAgreements": "eGeneralCaseAgreement",
}

TABLE_NAMES = {
    "m_aSpecialOpeningLeads": "kSpecialOpeningLeadNames",
    "m_aSpecialLaterLeads": "kSpecialLaterLeadNames",
    "m_aThirdHandAgreements": "kThirdHandAgreementNames",
    "m_aSuitPreferenceAgreements": "kSuitPreferenceAgreementNames",
    "m_aDiscardingAgreements": "kDiscardingAgreementNames",
    "m_aGeneralCaseAgreements": "kGeneralCaseAgreementNames",
}

# Old general settings: title, then the option labels; "?" fills the columns
# that hold no option.
GENERAL = [
    [
        "against NT",
        "third/fifth",
        "fourth",
        "lowest",
        "?",
        "?",
        "?",
        "?",
        "?"
    ],
    [
        "against suit",
        "third/fifth",
        "fourth",
        "?",
        "?",
        "?",
        "?",
        "?",
        "?"
    ],
    [
        "any signal to partner's lead",
        "yes",
        "no",
        "?",
        "?",
        "?",
        "?",
        "?",
        "?"
    ],
    [
        "primary signal to partner's lead",
        "count",
        "attitude",
        "odd/even",
        "?",
        "?",
        "?",
        "?",
        "?"
    ],
    [
        "first discard is relevant",
        "yes",
        "no",
        "?",
        "?",
        "?",
        "?",
        "?",
        "?"
    ],
    [
        "first discard is generally",
        "attitude",
        "count",
        "odd/even",
        "Lavinthal",
        "revolving (Attwood)",
        "?",
        "?",
        "?"
    ],
    [
        "attitude signal high card",
        "encourages",
        "discourages",
        "?",
        "?",
        "?",
        "?",
        "?",
        "?"
    ],
    [
        "count signal high-low shows",
        "even",
        "odd",
        "?",
        "?",
        "?",
        "?",
        "?",
        "?"
    ],
    [
        "trump signal",
        "Vinje",
        "none",
        "high-low with 3+",
        "?",
        "?",
        "?",
        "?",
        "?"
    ],
    [
        "count signal to opponent's lead",
        "yes",
        "no",
        "?",
        "?",
        "?",
        "?",
        "?",
        "?"
    ],
    [
        "Smith signal by leader's partner",
        "none",
        "high-low for shift",
        "low-high for shift",
        "?",
        "?",
        "?",
        "?",
        "?"
    ],
    [
        "Smith signal by leader",
        "none",
        "high-low for shift",
        "low-high for shift",
        "?",
        "?",
        "?",
        "?",
        "?"
    ],
    [
        "allow deceptive signals",
        "yes",
        "no",
        "?",
        "?",
        "?",
        "?",
        "?",
        "?"
    ],
    [
        "computer opponent",
        "generic",
        "Blue Chip Bridge",
        "Jack",
        "Micro Bridge",
        "Q-Plus Bridge",
        "Shark Bridge",
        "WBridge5",
        "RoboBridge"
    ]
]

AGAINST_NT = [
    "xx",
    "xxx",
    "xxxx",
    "xxxxx",
    "Txx",
    "T9x",
    "Hxx",
    "Hxxx",
    "AKx+",
    "AK",
    "AKJx",
    "AJT9",
    "KQJx",
    "QJTx",
    "JT9x",
    "AQJx",
    "AT9x",
    "KQT9",
    "QT9x",
    "AKJT",
    "AKQT",
    "KJTx",
    "KT9x",
    "KQx",
    "QJx",
    "JTx",
    "KQTx",
    "QJ9x",
    "JT8x",
    "9xx",
    "98x"
]

AGAINST_SUIT = [
    "xx",
    "xxx",
    "xxxx",
    "xxxxx",
    "Txx",
    "T9x",
    "Hxx",
    "Hxxx",
    "KQx+",
    "AKx+",
    "AK",
    "QJx+",
    "JT9",
    "KQT9",
    "KJTx",
    "KT9x",
    "QT9x",
    "AQJ",
    "AJT",
    "AT9",
    "JTx",
    "KQTx",
    "QJ9x",
    "JT8x",
    "KQ",
    "QJ",
    "JT",
    "T9",
    "9xx",
    "98x"
]


def cstr(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write(path, lines):
    with open(path, "w") as stream:
        stream.write("\n".join(lines) + "\n")


def flag_names():
    out = ["// Generated by tools/gen_pair_profile_signal_names.py; do not edit.",
           "// Index constants of the pair profile's yes/no carding agreements, and",
           "// their names as written beside each flag in a profile file.",
           "#pragma once", "",
           '#include "engine/model/fixed_len_vec.h"']
    for member, names in FLAG_GROUPS:
        if len(set(names)) != len(names):
            sys.exit("duplicate flag name in " + member)
        out.append("")
        out.append("// Elements of %s." % member)
        out.append("enum %s : int {" % ENUM_NAMES[member])
        for i, name in enumerate(names):
            out.append("    %s = %d," % (name, i))
        out.append("};")
        out.append("inline constexpr CFixedLenVec%d<const char*> %s{" % (len(names), TABLE_NAMES[member]))
        out.append(",\n".join("    " + cstr(n) for n in names))
        out.append("};")
    write("engine/profiles/signal_flag_names.h", out)


def labels():
    if len(GENERAL) != 14 or any(len(row) != 9 for row in GENERAL):
        sys.exit("the general table has 14 rows of 9 columns")
    if len(AGAINST_NT) != 31 or len(AGAINST_SUIT) != 30:
        sys.exit("31 notrump and 30 suit labels expected")
    out = ["// Generated by tools/gen_pair_profile_signal_names.py; do not edit.",
           "// Labels of the old carding settings.",
           '#include "engine/play/signal_choices.h"', "",
           "constinit const CFixedLenVec<CFixedLenVec<const char*, 9>, 14> CSignalChoices::m_aGeneral{"]
    rows = []
    for row in GENERAL:
        rows.append("    CFixedLenVec<const char*, 9>{" + ", ".join(cstr(c) for c in row) + "}")
    out.append(",\n".join(rows))
    out.append("};")
    out.append("")
    for name, items in (("m_aAgainstNT", AGAINST_NT), ("m_aAgainstSuit", AGAINST_SUIT)):
        out.append("constinit const CFixedLenVec<const char*, %d> CSignalChoices::%s{" % (len(items), name))
        out.append(",\n".join("    " + cstr(i) for i in items))
        out.append("};")
        out.append("")
    out.append('constinit const char* const CSignalChoices::m_errorString = "ERROR";')
    write("engine/play/signal_choices_labels.cpp", out)


if __name__ == "__main__":
    flag_names()
    labels()
