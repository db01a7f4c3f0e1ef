#!/usr/bin/env python3
"""Writes the convention card's vocabulary and rule tables as C++.

The tables live in the design notes (Markdown). This script reads them once
and writes two sources that are committed with the engine, so the build
never reads the notes:

  engine/profiles/convention_card_enums.h    slot and value enumerations
  engine/profiles/convention_card_tables.cpp names, defaults, legal pairs,
                                             daemons and super-daemons

Usage: tools/gen_convention_card.py NOTES.md [NOTES.md ...] [--out DIR]

The tables are found by their header lines, wherever they stand in the given
files. Every cross-reference the notes repeat is checked against the others
(names listed twice, pair numbers, deal-generator types and Macintosh
convention numbers listed both in the slot table and in their own lists), and
the script stops on the first disagreement instead of writing anything.
"""

import argparse
import os
import re
import sys

NUM_SLOTS = 103
NUM_VALUES = 155  # the last one has the empty name
NUM_PAIRS = 310
NUM_DEMONS = 126
NUM_SUPER_DEMONS = 16
NO_DG_TYPE = 114
NO_MAC_NUMBER = 139

ACTION_CODES = {"forbid": 0, "force and lock": 1, "set": 2}


def fail(message):
    sys.stderr.write("gen_convention_card: " + message + "\n")
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def table_rows(lines, header_prefix):
    """The data rows of the first Markdown table whose header starts so."""
    for i, line in enumerate(lines):
        if line.startswith(header_prefix):
            rows = []
            for row in lines[i + 2:]:
                if not row.startswith("|"):
                    break
                rows.append([c.strip() for c in row.strip().strip("|").split("|")])
            return rows
    fail("no table with header " + repr(header_prefix))


def line_starting(lines, prefix):
    for i, line in enumerate(lines):
        if line.startswith(prefix):
            return i
    fail("no line starting with " + repr(prefix))


def ticked(text):
    """The names in backticks, in order."""
    return re.findall(r"`([A-Z0-9_]+)`", text)


def one_name(text):
    names = ticked(text)
    check(len(names) == 1, "expected one name in " + repr(text))
    return names[0]


def numbered_backticked(text):
    """'0 `A`, 1 `B`, ...' -> list of names by number."""
    found = re.findall(r"(\d+) `([A-Z0-9_]+)`", text)
    names = {}
    for number, name in found:
        check(int(number) not in names, "number %s listed twice" % number)
        names[int(number)] = name
    return names


def numbered_plain(text):
    """'0 A; 1 B; ...' -> list of names by number."""
    names = {}
    for number, name in re.findall(r"(\d+) ([A-Z][A-Z0-9_]*)", text):
        check(int(number) not in names, "number %s listed twice" % number)
        names[int(number)] = name
    return names


def cross_reference_list(lines, prefix):
    """'n `SLOT` `VALUE`; ...' paragraphs -> {n: (slot, value)}."""
    i = line_starting(lines, prefix)
    text = ""
    for line in lines[i + 1:]:
        if line.strip() == "":
            if text:
                break
            continue
        text += line + " "
    entries = {}
    for number, slot, value in re.findall(r"(\d+) `([A-Z0-9_]+)` `([A-Z0-9_]+)`", text):
        check(int(number) not in entries, "cross-reference %s listed twice" % number)
        entries[int(number)] = (slot, value)
    return entries


def read_vocabulary(lines):
    # Value names with their numbers, as the card's own description lists them.
    i = line_starting(lines, "0 `IS_OFF`, 1 `IS_ON`")
    values = numbered_backticked(lines[i])
    check(sorted(values) == list(range(NUM_VALUES - 1)), "value numbers are not 0..153")
    value_names = [values[k] for k in range(NUM_VALUES - 1)] + [""]

    # The same vocabulary as the name tables list it.
    i = line_starting(lines, "Slot names, by index:")
    text = ""
    for line in lines[i + 1:]:
        if line.startswith("Value names"):
            break
        text += line + " "
    slot_list = numbered_plain(text)
    i = line_starting(lines, "Value names, by index")
    text = ""
    for line in lines[i + 1:]:
        if line.strip() == "" and text:
            break
        text += line + " "
    value_list = numbered_plain(text.replace("(154 is the empty string):", ""))
    check(sorted(slot_list) == list(range(NUM_SLOTS)), "slot name list is not 0..102")
    check(sorted(value_list) == list(range(NUM_VALUES - 1)), "value name list is not 0..153")
    for k in range(NUM_VALUES - 1):
        check(value_list[k] == value_names[k], "value %d named %s and %s" % (k, value_list[k], value_names[k]))
    slot_names = [slot_list[k] for k in range(NUM_SLOTS)]
    check(len(set(slot_names)) == NUM_SLOTS, "slot names repeat")
    check(len(set(value_names)) == NUM_VALUES, "value names repeat")
    check(not set(slot_names) & set(value_names), "a name is both a slot and a value")
    return slot_names, value_names


def read_slot_table(lines, slot_names, value_names):
    rows = table_rows(lines, "| # | Slot | Default | Legal values | Pairs |")
    check(len(rows) == NUM_SLOTS, "slot table has %d rows" % len(rows))
    value_number = {n: k for k, n in enumerate(value_names)}
    defaults = []
    pairs = [None] * NUM_PAIRS
    for row in rows:
        check(len(row) == 5, "slot row %r" % row)
        slot = int(row[0])
        check(slot == len(defaults), "slot rows out of order at %d" % slot)
        check(one_name(row[1]) == slot_names[slot], "slot %d is named %s" % (slot, row[1]))
        defaults.append(value_number[one_name(row[2])])
        first, last = (int(x) for x in row[4].split("-"))
        entries = [e.strip() for e in row[3].split(",")]
        check(len(entries) == last - first + 1, "slot %d lists %d values for pairs %s" % (slot, len(entries), row[4]))
        for offset, entry in enumerate(entries):
            m = re.fullmatch(r"`([A-Z0-9_]+)`(?: t(\d+))?(?: b(\d+))?", entry)
            check(m is not None, "legal value entry %r" % entry)
            pair = first + offset
            check(pairs[pair] is None, "pair %d given twice" % pair)
            dg = int(m.group(2)) if m.group(2) else NO_DG_TYPE
            mac = int(m.group(3)) if m.group(3) else NO_MAC_NUMBER
            pairs[pair] = (slot, value_number[m.group(1)], dg, mac)
        check(defaults[slot] in [v for (s, v, _, _) in pairs[first:last + 1]],
              "default of slot %d is not legal there" % slot)
    check(None not in pairs, "some pair numbers are missing")
    check(len(set((s, v) for s, v, _, _ in pairs)) == NUM_PAIRS, "a pair is listed twice")
    dg_types = sorted(p[2] for p in pairs if p[2] != NO_DG_TYPE)
    check(dg_types == list(range(NO_DG_TYPE)), "deal-generator types are not 0..113 once each")
    macs = [p[3] for p in pairs if p[3] != NO_MAC_NUMBER]
    check(len(macs) == len(set(macs)), "a Macintosh convention number repeats")
    check(116 not in macs and 119 not in macs, "numbers 116 and 119 must name no pair")
    for s, v, _, _ in pairs:
        check(v not in (5, NUM_VALUES - 1), "IGNORED or the empty value is legal in slot %d" % s)
    return defaults, pairs


def check_cross_references(lines, pairs, slot_names, value_names):
    named = [(slot_names[s], value_names[v]) for s, v, _, _ in pairs]
    mac = cross_reference_list(lines, "Macintosh convention numbers (number")
    dg = cross_reference_list(lines, "Deal-generator types (type")
    check(len(dg) == NO_DG_TYPE, "deal-generator list has %d entries" % len(dg))
    for k, (s, v, t, b) in enumerate(pairs):
        if t != NO_DG_TYPE:
            check(dg.get(t) == named[k], "deal-generator type %d disagrees" % t)
        if b != NO_MAC_NUMBER:
            check(mac.get(b) == named[k], "Macintosh number %d disagrees" % b)
    check(len(mac) == len([p for p in pairs if p[3] != NO_MAC_NUMBER]), "Macintosh list has extra entries")


def rule_values(action, cell, value_number, label):
    """First and second value of a rule from its value column; IGNORED (5)
    stands where the action reads no value."""
    names = ticked(cell)
    if action == 0:
        check(len(names) == 2 and "held value moves to" in cell, "%s value %r" % (label, cell))
        return value_number[names[0]], value_number[names[1]]
    check(len(names) == 1, "%s value %r" % (label, cell))
    if action == 1:
        return value_number[names[0]], 5
    return 5, value_number[names[0]]


def read_demons(lines, slot_names, value_names):
    slot_number = {n: k for k, n in enumerate(slot_names)}
    value_number = {n: k for k, n in enumerate(value_names)}
    rows = table_rows(lines, "| # | Trigger slot | Sense | Trigger value | Action | Target slot | Value |")
    check(len(rows) == NUM_DEMONS, "daemon table has %d rows" % len(rows))
    demons = []
    for k, row in enumerate(rows):
        check(int(row[0]) == k, "daemon rows out of order at %d" % k)
        sense = {"=": 0, "≠": 1}[row[2]]
        action = ACTION_CODES[row[4]]
        first, second = rule_values(action, row[6], value_number, "daemon %d" % k)
        # Two rows carry a value their action does not read; kept as stored.
        if k == 42:
            first = value_number["NATURAL_MEANING"]
        if k == 52:
            second = value_number["IS_OFF"]
        demons.append((slot_number[one_name(row[1])], sense, value_number[one_name(row[3])],
                       slot_number[one_name(row[5])], first, action, second))
    return demons


def read_super_demons(lines, slot_names, value_names):
    slot_number = {n: k for k, n in enumerate(slot_names)}
    value_number = {n: k for k, n in enumerate(value_names)}
    rows = table_rows(lines, "| # | Condition A | Condition B | Action | Target slot | Value |")
    check(len(rows) == NUM_SUPER_DEMONS, "super-daemon table has %d rows" % len(rows))
    result = []
    for k, row in enumerate(rows):
        check(int(row[0]) == k, "super-daemon rows out of order at %d" % k)
        conditions = []
        for cell in row[1:3]:
            m = re.fullmatch(r"`([A-Z0-9_]+)` (=|≠) `([A-Z0-9_]+)`", cell)
            check(m is not None, "super-daemon %d condition %r" % (k, cell))
            conditions += [slot_number[m.group(1)], 0 if m.group(2) == "=" else 1, value_number[m.group(3)]]
        action = ACTION_CODES[row[3]]
        first, second = rule_values(action, row[5], value_number, "super-daemon %d" % k)
        result.append(tuple(conditions) + (slot_number[one_name(row[4])], first, action, second))
    return result


def check_rule_targets(pairs, demons, super_demons):
    legal = set((s, v) for s, v, _, _ in pairs)
    for k, d in enumerate(demons):
        check(d[1] == 1 or (d[0], d[2]) in legal, "daemon %d triggers on an illegal pair" % k)
        wanted = d[4] if d[5] != 2 else d[6]
        check((d[3], wanted) in legal, "daemon %d targets an illegal pair" % k)
        if d[5] == 0:
            check((d[3], d[6]) in legal, "daemon %d moves to an illegal pair" % k)
    for k, d in enumerate(super_demons):
        wanted = d[7] if d[8] != 2 else d[9]
        check((d[6], wanted) in legal, "super-daemon %d targets an illegal pair" % k)


def c_list(items, per_line, indent="    "):
    out = []
    for i in range(0, len(items), per_line):
        out.append(indent + ", ".join(items[i:i + per_line]) + ",")
    return "\n".join(out)


HEADER_NOTE = "// Generated by tools/gen_convention_card.py from the design tables; do not edit.\n"


def write_enums(path, slot_names, value_names):
    slots = ["%s = %d" % (n, k) for k, n in enumerate(slot_names)]
    values = ["%s = %d" % (n, k) for k, n in enumerate(value_names[:-1])]
    text = HEADER_NOTE + """// The convention card's slots and the values they can hold. The numbers are
// part of the system's vocabulary (files and bidding modules use them), so
// every enumerator carries its number explicitly.
#pragma once

#include <cstdint>

enum eBiddingConventionCardSlot : int32_t {
%s
};

// Value %d has the empty name and is legal in no slot; IGNORED marks a slot
// not yet set while a card is being initialised.
enum eBiddingConventionCardValue : int32_t {
%s
};

constexpr int kConventionCardSlots = %d;
constexpr int kConventionCardValues = %d;
constexpr int kConventionCardLegalPairs = %d;
constexpr int kConventionCardDemons = %d;
constexpr int kConventionCardSuperDemons = %d;
// Deal-generator type and Macintosh convention number of a pair that has none.
constexpr int kNoDealGeneratorType = %d;
constexpr int kNoMacintoshConvention = %d;
""" % (c_list(slots, 3), NUM_VALUES - 1, c_list(values, 3), NUM_SLOTS, NUM_VALUES, NUM_PAIRS,
       NUM_DEMONS, NUM_SUPER_DEMONS, NO_DG_TYPE, NO_MAC_NUMBER)
    with open(path, "w") as f:
        f.write(text)


def write_tables(path, slot_names, value_names, defaults, pairs, demons, super_demons):
    slot_strings = ['"%s"' % n for n in slot_names]
    value_strings = ['"%s"' % n for n in value_names]
    default_items = [value_names[v] for v in defaults]
    pair_items = ["sLegalSlotValue{%s, %s, %d, %d}" % (slot_names[s], value_names[v], t, b) for s, v, t, b in pairs]

    def value_or_number(v):
        return value_names[v] if v < NUM_VALUES - 1 else str(v)

    demon_items = ["sDemon{%s, %d, %s, %s, %s, %d, %s}" % (slot_names[d[0]], d[1], value_or_number(d[2]),
                                                      slot_names[d[3]], value_or_number(d[4]), d[5],
                                                      value_or_number(d[6])) for d in demons]
    super_items = ["sSuperDemon{{%s, %d, %s}, {%s, %d, %s}, %s, %s, %d, %s}" % (
        slot_names[d[0]], d[1], value_names[d[2]], slot_names[d[3]], d[4], value_names[d[5]],
        slot_names[d[6]], value_names[d[7]], d[8], value_names[d[9]]) for d in super_demons]
    text = HEADER_NOTE + """// The convention card's static tables. All are constant-initialised, so no
// table depends on another file's start-up order.
#include "engine/profiles/bidding_convention_card.h"

constinit const CFixedLenVec<const char*, %d> CBiddingConventionCard::m_aSlotStrings{
%s
};

constinit const CFixedLenVec<const char*, %d> CBiddingConventionCard::m_aValueStrings{
%s
};

constinit const CFixedLenVec<eBiddingConventionCardValue, %d> CBiddingConventionCard::m_defaultSlotValues{
%s
};

// slot, value, deal-generator type, Macintosh convention number
constinit const CFixedLenVec<sLegalSlotValue, %d> CBiddingConventionCard::m_aLegalSlotValue{
%s
};

// trigger slot, sense, trigger value, target slot, first value, action, second value
constinit const CFixedLenVec<sDemon, %d> CBiddingConventionCard::m_aDemons{
%s
};

// condition A, condition B (slot, sense, value each), target slot, first value, action, second value
constinit const CFixedLenVec<sSuperDemon, %d> CBiddingConventionCard::m_aSuperDemons{
%s
};
""" % (NUM_SLOTS, c_list(slot_strings, 3), NUM_VALUES, c_list(value_strings, 3),
       NUM_SLOTS, c_list(default_items, 3), NUM_PAIRS, c_list(pair_items, 1),
       NUM_DEMONS, c_list(demon_items, 1), NUM_SUPER_DEMONS, c_list(super_items, 1))
    with open(path, "w") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("notes", nargs="+", help="Markdown files holding the tables")
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "engine", "profiles"))
    args = parser.parse_args()
    lines = []
    for name in args.notes:
        with open(name, encoding="utf-8") as f:
            lines += f.read().splitlines()
    slot_names, value_names = read_vocabulary(lines)
    defaults, pairs = read_slot_table(lines, slot_names, value_names)
    check_cross_references(lines, pairs, slot_names, value_names)
    demons = read_demons(lines, slot_names, value_names)
    super_demons = read_super_demons(lines, slot_names, value_names)
    check_rule_targets(pairs, demons, super_demons)
    write_enums(os.path.join(args.out, "convention_card_enums.h"), slot_names, value_names)
    write_tables(os.path.join(args.out, "convention_card_tables.cpp"), slot_names, value_names,
                 defaults, pairs, demons, super_demons)


if __name__ == "__main__":
    main()
