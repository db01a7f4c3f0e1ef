#!/usr/bin/env python3
"""Writes engine/profiles/lead_convention_tables.cpp: the nine lead-convention
tables, each row given below as its holding text and, for exact-card rows, the
ranks it considers ("AT9xx+/AKQJT9"); and engine/profiles/profile_default_leads.h:
the lead cards a new pair profile chooses, one ordinal bitmap per row (4096 the
highest card of the holding). Run from the repository root:

    python3 tools/gen_pair_profile_lead_tables.py

The output is committed; regenerate it whenever the rows below change."""

import re
import sys

ROWS = """
kUnbidOpeningLeadsAgainstNotrump 92
0 KQT9+/AKQJT9; 1 AKT9+/AKQJT9; 2 AQT9+/AKQJT9; 3 AKQT+/AKQJT; 4 AKJT+/AKQJT; 5 AKJ9+/AKQJT9; 6 AQJT+/AKQJT; 7 AQJ9+/AKQJT9;
8 AJT9+/AKQJT9; 9 KQJ/AKQJ; 10 QJT/AKQJT; 11 JT9/AKQJT9; 12 AKQ+/AKQ; 13 KQJx+/AKQJ; 14 QJTx+/AKQJT; 15 JT9x+/AKQJT9;
16 T98+/AKQJT98; 17 AKJx+/AKQJ; 18 KQTx+/AKQJT; 19 QJ9x+/AKQJT9; 20 JT8x+/AKQJT98; 21 T97x+/AKQJT987; 22 AT9xx+/AKQJT9; 23 KT9xx+/AKQJT9;
24 AQJx+/AKQJ; 25 AJTx+/AKQJT; 26 KJTx+/AKQJT; 27 AT9x/AKQJT9; 28 KT9x/AKQJT9; 29 QT9x+/AKQJT9; 30 A98xx+/AKQJT98; 31 K98xx+/AKQJT98;
32 A98x/AKQJT98; 33 K98x/AKQJT98; 34 T9xxx+/AKQJT987; 35 98xxx+/AKQJT98; 36 Txxxx+/AKQJT9; 37 9xxxx+/AKQJT98; 38 T9xx/AKQJT987; 39 98xx/AKQJT98;
40 Txxx/AKQJT9; 41 9xxx/AKQJT98; 42 AKxxx+/AKQJ; 43 KQxxx+/AKQJT; 44 QJxxx+/AKQJT9; 45 JTxxx+/AKQJT98; 46 AKxx/AKQJ; 47 KQxx/AKQJT;
48 QJxx/AKQJT9; 49 JTxx/AKQJT98; 50 xxxx/AKQJT9; 51 xxxxx+/AKQJT9; 52 Hxxxx+; 53 HHxxx+; 54 HHHxx+; 55 Hxxx;
56 HHxx; 57 HHHx; 58 AKJ/AKQJ; 59 KQT/AKQJT; 60 QJ9/AKQJT9; 61 JT8/AKQJT98; 62 T97/AKQJT987; 63 AJT/AKQJT;
64 KJT/AKQJT; 65 AT9/AKQJT9; 66 KT9/AKQJT9; 67 QT9/AKQJT9; 68 A98/AKQJT98; 69 K98/AKQJT98; 70 T9x/AKQJT987; 71 98x/AKQJT98;
72 Txx/AKQJT9; 73 9xx/AKQJT98; 74 AKx/AKQJ; 75 KQx/AKQJT; 76 QJx/AKQJT9; 77 JTx/AKQJT98; 78 ATx/AKQJT9; 79 KTx/AKQJT9;
80 QTx/AKQJT9; 81 AJx/AKQJT; 82 KJx/AKQJT; 83 AQJ/AKQJ; 84 AQx/AKQ; 85 xxx/AKQJT; 86 Hxx; 87 AK/AK;
88 JT/JT; 89 xx/AKQJT; 90 Hx; 91 HH.
kPdSuitOpeningLeadsAgainstNotrump 7
0 xxx/AKQJT; 1 Hxx; 2 AK/AK; 3 JT/JT; 4 xx/AKQJT; 5 Hx; 6 HH.
kBothSuitOpeningLeadsAgainstNotrump 4
0 xxx/AKQJT9; 1 xxxx/AKQJT9; 2 Hxx; 3 Hxxx+.
kOppSuitOpeningLeadsAgainstNotrump 28
0 KQJT+/AKQJT; 1 KQJ9+/AKQJT9; 2 KQT9+/AKQJT9; 3 QJT9+/AKQJT9; 4 QJT8+/AKQJT98; 5 QJ98+/AKQJT98; 6 KJT9+/AKQJT9; 7 KJT8+/AKQJT98;
8 AJT9+/AKQJT9; 9 AJT8+/AKQJT98; 10 AT98+/AKQJT98; 11 AT97+/AKQJT987; 12 KT98+/AKQJT98; 13 KT97+/AKQJT987; 14 QT98+/AKQJT98; 15 QT97+/AKQJT987;
16 KQJx+/AKQJ; 17 KQTx+/AKQJT; 18 QJTx+/AKQJT; 19 QJ9x+/AKQJT9; 20 AJTx+/AKQJT; 21 KJTx+/AKQJT; 22 AT9x+/AKQJT9; 23 KT9x+/AKQJT9;
24 QT9x+/AKQJT9; 25 AKQJ+/AKQJ; 26 AKQT+/AKQJT; 27 AKQx+/AKQJT.
kUnbidOpeningLeadsAgainstSuit 66
0 KQT9+/AKQJT9; 1 JT9/AKQJT9; 2 JT9x+/AKQJT9; 3 KQT/AKQJT; 4 KQTx+/AKQJT; 5 QJ9/AKQJT9; 6 QJ9x+/AKQJT9; 7 JT8/AKQJT98;
8 JT8x+/AKQJT98; 9 AK/AK; 10 KQ/KQ; 11 QJ/QJ; 12 JT/JT; 13 T9/T9; 14 xx/AKQJT; 15 Hx;
16 HH; 17 AKQxx+/AKQ; 18 AKQx/AKQ; 19 AKQ/AKQ; 20 AKxxx+/AK; 21 AKxx/AK; 22 AKx/AK; 23 KQx+/AKQ;
24 QJx+/AKQJ; 25 JTxxx+/AKQJT; 26 T9xxx+/AKQJT9; 27 98xxx+/AKQJT98; 28 JTxx/AKQJT; 29 T9xx/AKQJT9; 30 98xx/AKQJT98; 31 JTx/AKQJT;
32 T9x/AKQJT9; 33 98x/AKQJT98; 34 KJTx+/AKQJT; 35 QT9x+/AKQJT9; 36 KT9x+/AKQJT9; 37 KJT/AKQJT; 38 QT9/AKQJT9; 39 KT9/AKQJT9;
40 A98xx+/AKQJT98; 41 K98xx+/AKQJT98; 42 A98x/AKQJT98; 43 K98x/AKQJT98; 44 Txxxx+/AKQJT9; 45 Txxx/AKQJT9; 46 Txx/AKQJT9; 47 9xx/AKQJT98;
48 9xxx/AKQJT98; 49 9xxxx+/AKQJT98; 50 AQJ+/AKQJ; 51 AJT+/AKQJT; 52 AT9+/AKQJT9; 53 A98/AKQJT98; 54 K98/AKQJT98; 55 Axx/AK;
56 Hxx; 57 xxx/AKQJT; 58 xxxx/AKQJT; 59 xxxxx+/AKQJT; 60 Axxx+/AK; 61 Hxxxx+; 62 HHxxx+; 63 Hxxx;
64 HHxx; 65 HHx.
kPdSuitOpeningLeadsAgainstSuit 5
0 xxx/AKQJT; 1 xxxx/AKQJT; 2 xxxxx+/AKQJT; 3 AKQ+/AKQ; 4 AKx+/AKQ.
kBothSuitOpeningLeadsAgainstSuit 5
0 xxx/AKQJT; 1 xxxx/AKQJT; 2 xxxxx+/AKQJT; 3 AKQ+/AKQ; 4 AKx+/AK.
kUnbidLaterLeadsAgainstNotrump 10
0 AJTx+/AKQJT; 1 KJTx+/AKQJT; 2 AT9x+/AKQJT9; 3 KT9x+/AKQJT9; 4 QT9x+/AKQJT9; 5 AJT/AKQJT; 6 KJT/AKQJT; 7 AT9/AKQJT9;
8 KT9/AKQJT9; 9 QT9/AKQJT9.
kUnbidLaterLeadsAgainstSuit 3
0 AKQ+/AKQ; 1 AKx+/AKQ; 2 KQ/AKQ.
"""

RANKS = "AKQJT98765432"

# The chosen leads of a new profile, per table, in row order.
DEFAULT_LEADS = {
    "kUnbidOpeningLeadsAgainstNotrump": [int(v) for v in """
        2048, 4608, 2560, 4096, 4096, 4096, 6144, 2048, 1024, 4096; 4096, 4096, 2048, 4096, 4096, 4096, 4096, 2048, 4096, 4096; 4096, 4096, 1024, 1024, 512, 1024, 1024, 1024, 1024, 1024; 512, 512, 512, 512, 512, 2048, 512, 2048, 512, 2048; 512, 2048, 512, 512, 512, 512, 512, 512, 512, 512; 4096, 4096, 512, 512, 512, 512, 512, 512, 2048, 4096; 4096, 4096, 4096, 1024, 1024, 1024, 1024, 1024, 1024, 1024; 4096, 4096, 1024, 4096, 2048, 4096, 4096, 4096, 1024, 1024; 1024, 2048, 2048, 2048, 2048, 4096, 1024, 2048, 4096, 4096; 4096, 4096""".replace(";", ",").split(",")],
    "kPdSuitOpeningLeadsAgainstNotrump": [1024, 1024, 2048, 4096, 4096, 4096, 4096],
    "kBothSuitOpeningLeadsAgainstNotrump": [4096, 4096, 1024, 512],
    "kOppSuitOpeningLeadsAgainstNotrump":
        [4096, 4096, 2048, 4096, 4096, 4096] + [1024] * 10 + [512] * 9 + [4096, 4096, 2560],
    "kUnbidOpeningLeadsAgainstSuit":
        [4096] * 9 + [2048] + [4096] * 7 + [1024] * 3 + [4096] * 14 + [1024] * 6
        + [4096, 512, 4096, 512, 512, 512, 1024, 1024, 2048, 2048]
        + [4096, 4096, 4096, 4096, 1024, 4096, 1024, 1024, 4096, 4096]
        + [4096, 512, 512, 512, 512, 1024],
    "kPdSuitOpeningLeadsAgainstSuit": [1024, 512, 512, 1024, 2048],
    "kBothSuitOpeningLeadsAgainstSuit": [4096, 4096, 4096, 1024, 2048],
    "kUnbidLaterLeadsAgainstNotrump": [1024] * 10,
    "kUnbidLaterLeadsAgainstSuit": [1024, 2048, 2048],
}


def rank_mask(letters):
    mask = 0
    for c in letters:
        mask |= 4096 >> RANKS.index(c)
    return mask


def parse_row(text):
    """Six fields of one row: type, held, considered, honours, min, max."""
    if "/" in text:
        holding, considered = text.split("/")
    else:
        holding, considered = text, ""
    longer = holding.endswith("+")
    symbols = holding.rstrip("+")
    min_length = len(symbols)
    max_length = 13 if longer else min_length
    if symbols.startswith("H"):
        if considered:
            sys.exit("counted-honour row with considered ranks: " + text)
        honours = len(symbols) - len(symbols.lstrip("H"))
        if set(symbols[honours:]) - {"x"}:
            sys.exit("bad counted-honour row: " + text)
        return ("kCountedHonors", 0, 0, honours, min_length, max_length)
    named = symbols.split("x")[0]
    if set(symbols[len(named):]) - {"x"}:
        sys.exit("named card after a small card: " + text)
    held = rank_mask(named)
    considered_mask = rank_mask(considered)
    if held & ~considered_mask:
        sys.exit("held card outside the considered ranks: " + text)
    return ("kExactCards", held, considered_mask, 0, min_length, max_length)


def holding_text(fields):
    """The holding text the engine prints for a row, to check the parse."""
    kind, held, _, honours, min_length, max_length = fields
    if kind == "kCountedHonors":
        text = "H" * honours
    else:
        text = "".join(r for i, r in enumerate(RANKS) if held & (4096 >> i))
    text += "x" * (min_length - len(text))
    return text + ("+" if min_length < max_length else "")


def parse_tables():
    tables = []
    for line in ROWS.strip().splitlines():
        header = re.fullmatch(r"(k\w+) (\d+)", line)
        if header:
            tables.append((header.group(1), int(header.group(2)), []))
            continue
        for item in line.strip().rstrip(".").split(";"):
            item = item.strip()
            if not item:
                continue
            number, text = item.split(" ")
            rows = tables[-1][2]
            if int(number) != len(rows):
                sys.exit("row %s out of order in %s" % (number, tables[-1][0]))
            rows.append((text, parse_row(text)))
    for name, count, rows in tables:
        if len(rows) != count:
            sys.exit("%s has %d rows, expected %d" % (name, len(rows), count))
        fields = [f for _, f in rows]
        texts = [holding_text(f) for f in fields]
        if len(set(fields)) != count or len(set(texts)) != count:
            sys.exit("%s has two equal rows" % name)
        for (text, _), printed in zip(rows, texts):
            if printed != text.split("/")[0]:
                sys.exit("%s: row %s prints as %s" % (name, text, printed))
    return tables


def main():
    tables = parse_tables()
    out = []
    out.append("// Generated by tools/gen_pair_profile_lead_tables.py; do not edit.")
    out.append("// The nine lead-convention tables, one row per holding the partnership")
    out.append("// chooses a lead card for, in the order the lead rules search them.")
    out.append('#include "engine/profiles/lead_convention.h"')
    out.append("")
    out.append("namespace {")
    out.append("constexpr sLeadConvention R(eLeadConventionType type, int held, int considered,")
    out.append("                            int honors, int minLength, int maxLength)")
    out.append("{")
    out.append("    return sLeadConvention{type, held, considered, honors, minLength, maxLength};")
    out.append("}")
    out.append("}  // namespace")
    for name, count, rows in tables:
        out.append("")
        out.append("constexpr CFixedLenVec%d<sLeadConvention> %s{" % (count, name))
        for i, (text, f) in enumerate(rows):
            sep = "," if i + 1 < count else ""
            out.append("    R(%s, %d, %d, %d, %d, %d)%s  // %d %s"
                       % (f[0], f[1], f[2], f[3], f[4], f[5], sep, i, text))
        out.append("};")
    path = "engine/profiles/lead_convention_tables.cpp"
    with open(path, "w") as stream:
        stream.write("\n".join(out) + "\n")
    write_defaults(tables)


def write_defaults(tables):
    out = ["// Generated by tools/gen_pair_profile_lead_tables.py; do not edit.",
           "// The lead cards a new pair profile chooses, parallel to the lead-convention",
           "// tables: per row an ordinal bitmap (4096 the highest card of the holding).",
           "#pragma once", "",
           '#include "engine/model/fixed_len_vec.h"']
    for name, count, rows in tables:
        values = DEFAULT_LEADS[name]
        if len(values) != count:
            sys.exit("%s: %d default leads for %d rows" % (name, len(values), count))
        for value, (text, fields) in zip(values, rows):
            min_length = fields[4]
            if value < 0 or value > 8191 or value & ((4096 >> (min_length - 1)) - 1):
                sys.exit("%s: default %d names no card of %s" % (name, value, text))
        out.append("")
        out.append("inline constexpr CFixedLenVec%d<int> kDefaultChosen%s{" % (count, name[1:]))
        for i in range(0, count, 10):
            chunk = values[i:i + 10]
            sep = "," if i + 10 < count else ""
            out.append("    " + ", ".join(str(v) for v in chunk) + sep)
        out.append("};")
    with open("engine/profiles/profile_default_leads.h", "w") as stream:
        stream.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
