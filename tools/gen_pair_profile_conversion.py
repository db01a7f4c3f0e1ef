#!/usr/bin/env python3
"""Writes engine/profiles/profile_conversion_rules.h: for every row of the nine
lead-convention tables, the rule by which the conversion of a profile's old
lead settings chooses the row's lead card, with the old setting it reads.

Each rule line below names a rule, then its entries: "E1, E2 from LABEL (i)"
reads old setting i (whose holding label is LABEL) of the table's side,
", else LABEL2 (j)" adds the second source of a "fourth to other" rule, and
"E1, E2: card 1" or ": cards 1 and 3" gives fixed cards. Every row of every
table must have exactly one rule. Run from the repository root:

    python3 tools/gen_pair_profile_conversion.py
"""

import re
import sys

import gen_pair_profile_lead_tables as lead_tables
import gen_pair_profile_signal_names as signal_names

RULES = """
TABLE m_aChosenUnbidOpeningLeadsAgainstNotrump kUnbidOpeningLeadsAgainstNotrump NT
copy | KQT9+ from KQT9 (17); AKQT+ from AKQT (20); AKJT+ from AKJT (19); AKJ9+, AKJx+ from AKJx (10); AQJT+, AQJ9+, AQJx+ from AQJx (15); AJT9+, AJTx+ from AJT9 (11); AKQ+, AKx from AKx+ (8); KQJx+ from KQJx (12); QJTx+ from QJTx (13); JT9x+ from JT9x (14); KQTx+ from KQTx (26); QJ9x+ from QJ9x (27); JT8x+ from JT8x (28); AT9xx+, AT9x from AT9x (16); KT9xx+, KT9x from KT9x (22); KJTx+ from KJTx (21); QT9x+ from QT9x (18); A98x, K98x, Hxxx, HHxx, HHHx from Hxxx (7); xxxx from xxxx (2); xxxxx+ from xxxxx (3); T97, T9x from T9x (5); A98, K98, KTx, QTx, KJx, Hxx from Hxx (6); 98x from 98x (30); Txx from Txx (4); 9xx from 9xx (29); KQx from KQx (23); QJx from QJx (24); JTx from JTx (25); xxx from xxx (1); AK from AK (9); xx from xx (0)
copy plus card 3 | AKT9+ from AKx+ (8)
shifted copy | AQT9+ from QT9x (18)
copy, fourth to first | KQJ from KQJx (12); QJT from QJTx (13); JT9 from JT9x (14)
copy, fourth to second | AJT from AJT9 (11); KJT from KJTx (21); AT9 from AT9x (16); KT9 from KT9x (22); QT9 from QT9x (18); AQJ from AQJx (15)
copy, third to first | T98+ from T9x (5); JT from JTx (25)
copy, fourth to other | AKJ from AKJx (10), else AKx+ (8); KQT from KQTx (26), else KQx (23); QJ9 from QJ9x (27), else QJx (24); JT8 from JT8x (28), else JTx (25)
copy, third to low card | T97x+ from T9x (5); Txxxx+, Txxx from Txx (4)
top and low card | T9xxx+, T9xx from T9x (5); AKxxx+, AKxx from AKx+ (8); KQxxx+, KQxx from KQx (23); QJxxx+, QJxx from QJx (24); JTxxx+, JTxx from JTx (25)
low card | A98xx+, K98xx+, Hxxxx+, HHxxx+, HHHxx+
98 rule | 98xxx+, 98xx
9 rule | 9xxxx+, 9xxx
fixed | ATx, AJx, AQx: cards 1 and 3; Hx, HH: card 1
TABLE m_aChosenPdSuitOpeningLeadsAgainstNotrump kPdSuitOpeningLeadsAgainstNotrump NT
copy | xxx from xxx (1); Hxx from Hxx (6); AK from AK (9); xx from xx (0)
copy, third to first | JT from JTx (25)
fixed | Hx, HH: card 1
TABLE m_aChosenBothSuitOpeningLeadsAgainstNotrump kBothSuitOpeningLeadsAgainstNotrump NT
copy | xxx from xxx (1); xxxx from xxxx (2); Hxx from Hxx (6); Hxxx+ from Hxxx (7)
TABLE m_aChosenOppSuitOpeningLeadsAgainstNotrump kOppSuitOpeningLeadsAgainstNotrump NT
copy | KQJT+, KQJ9+, KQJx+ from KQJx (12); KQT9+ from KQT9 (17); QJT9+, QJT8+, QJTx+ from QJTx (13); QJ98+, QJ9x+ from QJ9x (27); KJT9+, KJT8+, KJTx+ from KJTx (21); AJT9+, AJT8+, AJTx+ from AJT9 (11); AT98+, AT97+, AT9x+ from AT9x (16); KT98+, KT97+, KT9x+ from KT9x (22); QT98+, QT97+, QT9x+ from QT9x (18); KQTx+ from KQTx (26); AKQJ+, AKQx+ from AKx+ (8); AKQT+ from AKQT (20)
TABLE m_aChosenUnbidOpeningLeadsAgainstSuit kUnbidOpeningLeadsAgainstSuit SUIT
copy | KQT9+ from KQT9 (13); JT9, JT9x+ from JT9 (12); KQTx+ from KQTx (21); QJ9x+ from QJ9x (22); JT8x+ from JT8x (23); AK from AK (10); KQ from KQ (24); QJ from QJ (25); JT from JT (26); T9 from T9 (27); xx from xx (0); AKQ, AKx from AKx+ (9); KQx+ from KQx+ (8); QJx+ from QJx+ (11); JTx from JTx (20); T9x from T9x (5); 98x from 98x (29); KJTx+ from KJTx (14); QT9x+ from QT9x (16); KT9x+ from KT9x (15); Txx from Txx (4); 9xx from 9xx (28); Hxx from Hxx (6); xxx from xxx (1); xxxx from xxxx (2); xxxxx+ from xxxxx (3); Hxxx, HHxx from Hxxx (7)
copy plus card 1 | AQJ+ from AQJ (17); AJT+ from AJT (18); AT9+ from AT9 (19)
copy, fourth to second | KJT from KJTx (14); QT9 from QT9x (16); KT9 from KT9x (15)
copy, fourth to other | KQT from KQTx (21), else KQx+ (8); QJ9 from QJ9x (22), else QJx+ (11); JT8 from JT8x (23), else JTx (20)
copy, third to low card | AKQxx+, AKQx, AKxxx+, AKxx from AKx+ (9); JTxxx+, JTxx from JTx (20); T9xxx+, T9xx from T9x (5); 98xxx+, 98xx from 98x (29); Txxxx+, Txxx from Txx (4); 9xxx, 9xxxx+ from 9xx (28)
low card | K98xx+, K98x, Hxxxx+, HHxxx+
fixed | Hx, HH, A98xx+, A98x, A98, Axx, Axxx+: card 1; K98, HHx: card 3
TABLE m_aChosenPdSuitOpeningLeadsAgainstSuit kPdSuitOpeningLeadsAgainstSuit SUIT
copy | xxx from xxx (1); xxxx from xxxx (2); xxxxx+ from xxxxx (3); AKQ+, AKx+ from AKx+ (9)
TABLE m_aChosenBothSuitOpeningLeadsAgainstSuit kBothSuitOpeningLeadsAgainstSuit SUIT
copy | xxx from xxx (1); xxxx from xxxx (2); xxxxx+ from xxxxx (3); AKQ+, AKx+ from AKx+ (9)
TABLE m_aChosenUnbidLaterLeadsAgainstNotrump kUnbidLaterLeadsAgainstNotrump NT
copy | AJTx+ from AJT9 (11); KJTx+ from KJTx (21); AT9x+ from AT9x (16); KT9x+ from KT9x (22); QT9x+ from QT9x (18)
copy, fourth to second | AJT from AJT9 (11); KJT from KJTx (21); AT9 from AT9x (16); KT9 from KT9x (22); QT9 from QT9x (18)
TABLE m_aChosenUnbidLaterLeadsAgainstSuit kUnbidLaterLeadsAgainstSuit SUIT
copy | AKQ+, AKx+ from AKx+ (9); KQ from KQ (24)
"""

RULE_NAMES = {
    "copy": "kConvertCopy",
    "copy plus card 3": "kConvertCopyPlusCard3",
    "copy plus card 1": "kConvertCopyPlusCard1",
    "shifted copy": "kConvertShiftedCopy",
    "copy, fourth to first": "kConvertCopyFourthToFirst",
    "copy, fourth to second": "kConvertCopyFourthToSecond",
    "copy, third to first": "kConvertCopyThirdToFirst",
    "copy, fourth to other": "kConvertCopyFourthToOther",
    "copy, third to low card": "kConvertCopyThirdToLowCard",
    "top and low card": "kConvertTopAndLowCard",
    "low card": "kConvertLowCard",
    "98 rule": "kConvert98Rule",
    "9 rule": "kConvert9Rule",
    "fixed": "kConvertFixed",
}

# Old notrump settings the 98 and 9 rules read.
NT_XXXX, NT_XXXXX, NT_9XX, NT_98X = 2, 3, 29, 30


def source(text, labels):
    match = re.fullmatch(r"(\S+) \((\d+)\)", text.strip())
    if not match:
        sys.exit("bad source: " + text)
    label, index = match.group(1), int(match.group(2))
    if labels[index] != label:
        sys.exit("old setting %d is %s, not %s" % (index, labels[index], label))
    return index


def parse():
    tables = {name: rows for name, _, rows in lead_tables.parse_tables()}
    result = []
    for line in RULES.strip().splitlines():
        if line.startswith("TABLE "):
            _, member, table, side = line.split()
            labels = signal_names.AGAINST_NT if side == "NT" else signal_names.AGAINST_SUIT
            texts = [text.split("/")[0] for text, _ in tables[table]]
            rules = [None] * len(texts)
            result.append((member, table, side, texts, rules))
            continue
        rule_text, entries = [part.strip() for part in line.split("|")]
        rule = RULE_NAMES[rule_text]
        for item in entries.split(";"):
            first, second, fixed = -1, -1, 0
            if " from " in item:
                names, sources = item.split(" from ")
                parts = sources.split(", else ")
                first = source(parts[0], labels)
                if len(parts) > 1:
                    second = source(parts[1], labels)
            elif ":" in item:
                names, cards = item.split(":")
                for card in re.findall(r"\d+", cards):
                    fixed |= 4096 >> (int(card) - 1)
            else:
                names = item
            for name in names.split(","):
                name = name.strip()
                if name not in texts:
                    sys.exit("%s has no row %s" % (table, name))
                index = texts.index(name)
                if rules[index] is not None:
                    sys.exit("%s row %s has two rules" % (table, name))
                entry_first, entry_second = first, second
                if rule in ("kConvert98Rule", "kConvert9Rule"):
                    if side != "NT":
                        sys.exit("the 98 and 9 rules serve notrump only")
                    entry_first = NT_98X if rule == "kConvert98Rule" else NT_9XX
                    entry_second = NT_XXXXX if name.endswith("+") else NT_XXXX
                rules[index] = (rule, entry_first, entry_second, fixed)
    for member, table, side, texts, rules in result:
        for text, rule in zip(texts, rules):
            if rule is None:
                sys.exit("%s row %s has no rule" % (table, text))
    return result


def main():
    out = ["// Generated by tools/gen_pair_profile_conversion.py; do not edit.",
           "// How the conversion of old lead settings chooses the lead card of each",
           "// row of the lead-convention tables; parallel to the tables, row for row.",
           "#pragma once", "",
           '#include "engine/model/fixed_len_vec.h"',
           '#include "engine/profiles/profile_conversion.h"']
    for member, table, side, texts, rules in parse():
        out.append("")
        out.append("// %s, from the old settings against %s." % (member, "notrump" if side == "NT" else "suits"))
        out.append("inline constexpr CFixedLenVec%d<sConversionRule> kConversion%s{" % (len(rules), table[1:]))
        for i, (text, (rule, first, second, fixed)) in enumerate(zip(texts, rules)):
            sep = "," if i + 1 < len(rules) else ""
            out.append("    sConversionRule{%s, %d, %d, %d}%s  // %d %s"
                       % (rule, first, second, fixed, sep, i, text))
        out.append("};")
    with open("engine/profiles/profile_conversion_rules.h", "w") as stream:
        stream.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
