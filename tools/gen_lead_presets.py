#!/usr/bin/env python3
"""Writes engine/profiles/lead_preset_tables.cpp: the entries of the named lead
agreements (Journalist, Rusinow, zero-or-two-higher, MUD, third-and-fifth,
fourth-best and lowest) over a pair profile's chosen-lead tables. The lists
below are the agreements' published tables; every row they name is checked
against the lead-convention tables of tools/gen_pair_profile_lead_tables.py
(its holding text and, where given, its considered ranks), and every value
against the positions its text names. Run from the repository root:

    python3 tools/gen_lead_presets.py

The output is committed; regenerate it whenever the lists below change."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_pair_profile_lead_tables as lead_tables  # noqa: E402

JOURNALIST_VS_SUIT = """
`m_aChosenUnbidOpeningLeadsAgainstSuit` (rows of `kUnbidOpeningLeadsAgainstSuit`, 58 of 66 rows):

| Row | Holding | Considered | Led | Value |
|---|---|---|---|---|
| 0 | KQT9+ | A-9 | Q (2nd) | 2048 |
| 1 | JT9 | A-9 | T (2nd) | 2048 |
| 2 | JT9x+ | A-9 | T (2nd) | 2048 |
| 3 | KQT | A-T | Q (2nd) | 2048 |
| 4 | KQTx+ | A-T | Q (2nd) | 2048 |
| 5 | QJ9 | A-9 | J (2nd) | 2048 |
| 6 | QJ9x+ | A-9 | J (2nd) | 2048 |
| 7 | JT8 | A-8 | T (2nd) | 2048 |
| 8 | JT8x+ | A-8 | T (2nd) | 2048 |
| 14 | xx | A-T | x (1st) | 4096 |
| 17 | AKQxx+ | A-Q | K (2nd) | 2048 |
| 18 | AKQx | A-Q | K (2nd) | 2048 |
| 19 | AKQ | A-Q | K (2nd) | 2048 |
| 20 | AKxxx+ | AK | K (2nd) | 2048 |
| 21 | AKxx | AK | K (2nd) | 2048 |
| 22 | AKx | AK | K (2nd) | 2048 |
| 23 | KQx+ | A-Q | Q (2nd) | 2048 |
| 24 | QJx+ | A-J | J (2nd) | 2048 |
| 25 | JTxxx+ | A-T | T (2nd) | 2048 |
| 26 | T9xxx+ | A-9 | 9 (2nd) | 2048 |
| 27 | 98xxx+ | A-8 | 8 (2nd) | 2048 |
| 28 | JTxx | A-T | T (2nd) | 2048 |
| 29 | T9xx | A-9 | 9 (2nd) | 2048 |
| 30 | 98xx | A-8 | 8 (2nd) | 2048 |
| 31 | JTx | A-T | T (2nd) | 2048 |
| 32 | T9x | A-9 | 9 (2nd) | 2048 |
| 33 | 98x | A-8 | 8 (2nd) | 2048 |
| 34 | KJTx+ | A-T | T (3rd) | 1024 |
| 35 | QT9x+ | A-9 | 9 (3rd) | 1024 |
| 36 | KT9x+ | A-9 | 9 (3rd) | 1024 |
| 37 | KJT | A-T | T (3rd) | 1024 |
| 38 | QT9 | A-9 | 9 (3rd) | 1024 |
| 39 | KT9 | A-9 | 9 (3rd) | 1024 |
| 40 | A98xx+ | A-8 | not 9 (2nd) or 8 (3rd) or x (4th) | see below |
| 41 | K98xx+ | A-8 | x (5th) | 256 |
| 42 | A98x | A-8 | not 9 (2nd) or x (4th) | see below |
| 43 | K98x | A-8 | 8 (3rd) | 1024 |
| 44 | Txxxx+ | A-9 | x (5th) | 256 |
| 45 | Txxx | A-9 | x (3rd) | 1024 |
| 46 | Txx | A-9 | x (3rd) | 1024 |
| 47 | 9xx | A-8 | x (2nd) | 2048 |
| 48 | 9xxx | A-8 | x (2nd) | 2048 |
| 49 | 9xxxx+ | A-8 | x (2nd) | 2048 |
| 50 | AQJ+ | A-J | not Q (2nd) | see below |
| 51 | AJT+ | A-T | not J (2nd) | see below |
| 52 | AT9+ | A-9 | not T (2nd) | see below |
| 53 | A98 | A-8 | not 9 (2nd) | see below |
| 54 | K98 | A-8 | 8 (3rd) | 1024 |
| 55 | Axx | AK | not x (2nd) | see below |
| 56 | Hxx | - | x (3rd) | 1024 |
| 57 | xxx | A-T | x (1st) | 4096 |
| 58 | xxxx | A-T | x (1st) | 4096 |
| 59 | xxxxx+ | A-T | x (1st) | 4096 |
| 60 | Axxx+ | AK | not x (2nd) or x (4th) | see below |
| 61 | Hxxxx+ | - | x (5th) | 256 |
| 62 | HHxxx+ | - | x (5th) | 256 |
| 63 | Hxxx | - | x (3rd) | 1024 |
| 64 | HHxx | - | x (3rd) | 1024 |

`m_aChosenPdSuitOpeningLeadsAgainstSuit` (rows of `kPdSuitOpeningLeadsAgainstSuit`, 5 of 5 rows):

| Row | Holding | Considered | Led | Value |
|---|---|---|---|---|
| 0 | xxx | A-T | x (1st) | 4096 |
| 1 | xxxx | A-T | x (1st) | 4096 |
| 2 | xxxxx+ | A-T | x (1st) | 4096 |
| 3 | AKQ+ | A-Q | K (2nd) | 2048 |
| 4 | AKx+ | A-Q | K (2nd) | 2048 |

`m_aChosenBothSuitOpeningLeadsAgainstSuit` (rows of `kBothSuitOpeningLeadsAgainstSuit`, 5 of 5 rows):

| Row | Holding | Considered | Led | Value |
|---|---|---|---|---|
| 0 | xxx | A-T | x (1st) | 4096 |
| 1 | xxxx | A-T | x (1st) | 4096 |
| 2 | xxxxx+ | A-T | x (1st) | 4096 |
| 3 | AKQ+ | A-Q | K (2nd) | 2048 |
| 4 | AKx+ | AK | K (2nd) | 2048 |

`m_aChosenUnbidLaterLeadsAgainstSuit` (rows of `kUnbidLaterLeadsAgainstSuit`, 2 of 3 rows):

| Row | Holding | Considered | Led | Value |
|---|---|---|---|---|
| 0 | AKQ+ | A-Q | K (2nd) | 2048 |
| 1 | AKx+ | A-Q | K (2nd) | 2048 |

Conditional entries of the suit preset (all in `m_aChosenUnbidOpeningLeadsAgainstSuit`):

| Row | Holding | Considered | Forbidden positions: mask | Replacement | Replacement value |
|---|---|---|---|---|---|
| 40 | A98xx+ | A-8 | 9, 8, x (2nd, 3rd, 4th): 3584 | x (5th) | 256 |
| 42 | A98x | A-8 | 9, x (2nd, 4th): 2560 | 8 (3rd) | 1024 |
| 50 | AQJ+ | A-J | Q (2nd): 2048 | J (3rd) | 1024 |
| 51 | AJT+ | A-T | J (2nd): 2048 | T (3rd) | 1024 |
| 52 | AT9+ | A-9 | T (2nd): 2048 | 9 (3rd) | 1024 |
| 53 | A98 | A-8 | 9 (2nd): 2048 | 8 (3rd) | 1024 |
| 55 | Axx | AK | x (2nd): 2048 | x (3rd) | 1024 |
| 60 | Axxx+ | AK | x, x (2nd, 4th): 2560 | x (3rd) | 1024 |
"""

JOURNALIST_VS_NT = """
`m_aChosenUnbidOpeningLeadsAgainstNotrump` (rows of `kUnbidOpeningLeadsAgainstNotrump`, 90 of 92 rows):

| Row | Holding | Considered | Led | Value |
|---|---|---|---|---|
| 0 | KQT9+ | A-9 | Q (2nd) | 2048 |
| 1 | AKT9+ | A-9 | K (2nd) | 2048 |
| 2 | AQT9+ | A-9 | not 9 (4th) | see below |
| 3 | AKQT+ | A-T | A (1st) | 4096 |
| 4 | AKJT+ | A-T | A (1st) | 4096 |
| 5 | AKJ9+ | A-9 | A (1st) | 4096 |
| 6 | AQJT+ | A-T | Q (2nd) | 2048 |
| 7 | AQJ9+ | A-9 | Q (2nd) | 2048 |
| 8 | AJT9+ | A-9 | T (3rd) | 1024 |
| 9 | KQJ | A-J | K (1st) | 4096 |
| 10 | QJT | A-T | Q (1st) | 4096 |
| 11 | JT9 | A-9 | J (1st) | 4096 |
| 12 | AKQ+ | A-Q | K (2nd) | 2048 |
| 13 | KQJx+ | A-J | K (1st) | 4096 |
| 14 | QJTx+ | A-T | Q (1st) | 4096 |
| 15 | JT9x+ | A-9 | J (1st) | 4096 |
| 16 | T98+ | A-8 | 9 (2nd) | 2048 |
| 17 | AKJx+ | A-J | A (1st) | 4096 |
| 18 | KQTx+ | A-T | K (1st) | 4096 |
| 19 | QJ9x+ | A-9 | Q (1st) | 4096 |
| 20 | JT8x+ | A-8 | J (1st) | 4096 |
| 21 | T97x+ | A-7 | 9 (2nd) | 2048 |
| 22 | AT9xx+ | A-9 | T (2nd) | 2048 |
| 23 | KT9xx+ | A-9 | T (2nd) | 2048 |
| 24 | AQJx+ | A-J | Q (2nd) | 2048 |
| 25 | AJTx+ | A-T | T (3rd) | 1024 |
| 26 | KJTx+ | A-T | T (3rd) | 1024 |
| 27 | AT9x | A-9 | T (2nd) | 2048 |
| 28 | KT9x | A-9 | T (2nd) | 2048 |
| 29 | QT9x+ | A-9 | T (2nd) | 2048 |
| 30 | A98xx+ | A-8 | x (5th) | 256 |
| 31 | K98xx+ | A-8 | x (5th) | 256 |
| 32 | A98x | A-8 | x (4th) | 512 |
| 33 | K98x | A-8 | x (4th) | 512 |
| 34 | T9xxx+ | A-7 | 9 (2nd) | 2048 |
| 35 | 98xxx+ | A-8 | 8 (2nd) | 2048 |
| 36 | Txxxx+ | A-9 | x (5th) | 256 |
| 37 | 9xxxx+ | A-8 | x (5th) | 256 |
| 38 | T9xx | A-7 | 9 (2nd) | 2048 |
| 39 | 98xx | A-8 | 8 (2nd) | 2048 |
| 40 | Txxx | A-9 | x (4th) | 512 |
| 41 | 9xxx | A-8 | x (4th) | 512 |
| 42 | AKxxx+ | A-J | K (2nd) or x (5th) | 2304 |
| 43 | KQxxx+ | A-T | K (1st) or x (5th) | 4352 |
| 44 | QJxxx+ | A-9 | Q (1st) or x (5th) | 4352 |
| 45 | JTxxx+ | A-8 | J (1st) or x (5th) | 4352 |
| 46 | AKxx | A-J | K (2nd) or x (4th) | 2560 |
| 47 | KQxx | A-T | K (1st) or x (4th) | 4608 |
| 48 | QJxx | A-9 | Q (1st) or x (4th) | 4608 |
| 49 | JTxx | A-8 | J (1st) or x (4th) | 4608 |
| 50 | xxxx | A-9 | x (4th) | 512 |
| 51 | xxxxx+ | A-9 | x (5th) | 256 |
| 52 | Hxxxx+ | - | x (5th) | 256 |
| 53 | HHxxx+ | - | x (5th) | 256 |
| 54 | HHHxx+ | - | x (5th) | 256 |
| 55 | Hxxx | - | x (4th) | 512 |
| 56 | HHxx | - | x (4th) | 512 |
| 57 | HHHx | - | x (4th) | 512 |
| 58 | AKJ | A-J | K (2nd) | 2048 |
| 59 | KQT | A-T | K (1st) | 4096 |
| 60 | QJ9 | A-9 | Q (1st) | 4096 |
| 61 | JT8 | A-8 | J (1st) | 4096 |
| 62 | T97 | A-7 | 9 (2nd) | 2048 |
| 63 | AJT | A-T | T (3rd) | 1024 |
| 64 | KJT | A-T | T (3rd) | 1024 |
| 65 | AT9 | A-9 | T (2nd) | 2048 |
| 66 | KT9 | A-9 | T (2nd) | 2048 |
| 67 | QT9 | A-9 | T (2nd) | 2048 |
| 68 | A98 | A-8 | 8 (3rd) | 1024 |
| 69 | K98 | A-8 | 8 (3rd) | 1024 |
| 70 | T9x | A-7 | 9 (2nd) | 2048 |
| 71 | 98x | A-8 | 8 (2nd) | 2048 |
| 72 | Txx | A-9 | x (3rd) | 1024 |
| 73 | 9xx | A-8 | x (3rd) | 1024 |
| 74 | AKx | A-J | K (2nd) | 2048 |
| 75 | KQx | A-T | K (1st) | 4096 |
| 76 | QJx | A-9 | Q (1st) | 4096 |
| 77 | JTx | A-8 | J (1st) | 4096 |
| 78 | ATx | A-9 | A (1st) or x (3rd) | 5120 |
| 79 | KTx | A-9 | x (3rd) | 1024 |
| 80 | QTx | A-9 | x (3rd) | 1024 |
| 81 | AJx | A-T | A (1st) or x (3rd) | 5120 |
| 82 | KJx | A-T | x (3rd) | 1024 |
| 83 | AQJ | A-J | Q (2nd) | 2048 |
| 84 | AQx | A-Q | A (1st) or x (3rd) | 5120 |
| 85 | xxx | A-T | x (1st) | 4096 |
| 86 | Hxx | - | x (3rd) | 1024 |
| 87 | AK | AK | K (2nd) | 2048 |
| 88 | JT | JT | J (1st) | 4096 |
| 89 | xx | A-T | x (1st) | 4096 |

`m_aChosenPdSuitOpeningLeadsAgainstNotrump` (rows of `kPdSuitOpeningLeadsAgainstNotrump`, 5 of 7 rows):

| Row | Holding | Considered | Led | Value |
|---|---|---|---|---|
| 0 | xxx | A-T | x (1st) | 4096 |
| 1 | Hxx | - | x (3rd) | 1024 |
| 2 | AK | AK | K (2nd) | 2048 |
| 3 | JT | JT | J (1st) | 4096 |
| 4 | xx | A-T | x (1st) | 4096 |

`m_aChosenBothSuitOpeningLeadsAgainstNotrump` (rows of `kBothSuitOpeningLeadsAgainstNotrump`, 4 of 4 rows):

| Row | Holding | Considered | Led | Value |
|---|---|---|---|---|
| 0 | xxx | A-9 | x (1st) | 4096 |
| 1 | xxxx | A-9 | x (4th) | 512 |
| 2 | Hxx | - | x (3rd) | 1024 |
| 3 | Hxxx+ | - | x (4th) | 512 |

`m_aChosenOppSuitOpeningLeadsAgainstNotrump` (rows of `kOppSuitOpeningLeadsAgainstNotrump`, 28 of 28 rows):

| Row | Holding | Considered | Led | Value |
|---|---|---|---|---|
| 0 | KQJT+ | A-T | K (1st) | 4096 |
| 1 | KQJ9+ | A-9 | K (1st) | 4096 |
| 2 | KQT9+ | A-9 | K (1st) | 4096 |
| 3 | QJT9+ | A-9 | Q (1st) | 4096 |
| 4 | QJT8+ | A-8 | Q (1st) | 4096 |
| 5 | QJ98+ | A-8 | Q (1st) | 4096 |
| 6 | KJT9+ | A-9 | T (3rd) | 1024 |
| 7 | KJT8+ | A-8 | T (3rd) | 1024 |
| 8 | AJT9+ | A-9 | T (3rd) | 1024 |
| 9 | AJT8+ | A-8 | T (3rd) | 1024 |
| 10 | AT98+ | A-8 | T (2nd) | 2048 |
| 11 | AT97+ | A-7 | T (2nd) | 2048 |
| 12 | KT98+ | A-8 | T (2nd) | 2048 |
| 13 | KT97+ | A-7 | T (2nd) | 2048 |
| 14 | QT98+ | A-8 | T (2nd) | 2048 |
| 15 | QT97+ | A-7 | T (2nd) | 2048 |
| 16 | KQJx+ | A-J | K (1st) | 4096 |
| 17 | KQTx+ | A-T | K (1st) | 4096 |
| 18 | QJTx+ | A-T | Q (1st) | 4096 |
| 19 | QJ9x+ | A-9 | Q (1st) | 4096 |
| 20 | AJTx+ | A-T | T (3rd) | 1024 |
| 21 | KJTx+ | A-T | T (3rd) | 1024 |
| 22 | AT9x+ | A-9 | T (2nd) | 2048 |
| 23 | KT9x+ | A-9 | T (2nd) | 2048 |
| 24 | QT9x+ | A-9 | T (2nd) | 2048 |
| 25 | AKQJ+ | A-J | A (1st) | 4096 |
| 26 | AKQT+ | A-T | A (1st) | 4096 |
| 27 | AKQx+ | A-T | K (2nd) | 2048 |

`m_aChosenUnbidLaterLeadsAgainstNotrump` (rows of `kUnbidLaterLeadsAgainstNotrump`, 10 of 10 rows):

| Row | Holding | Considered | Led | Value |
|---|---|---|---|---|
| 0 | AJTx+ | A-T | T (3rd) | 1024 |
| 1 | KJTx+ | A-T | T (3rd) | 1024 |
| 2 | AT9x+ | A-9 | T (2nd) | 2048 |
| 3 | KT9x+ | A-9 | T (2nd) | 2048 |
| 4 | QT9x+ | A-9 | T (2nd) | 2048 |
| 5 | AJT | A-T | T (3rd) | 1024 |
| 6 | KJT | A-T | T (3rd) | 1024 |
| 7 | AT9 | A-9 | T (2nd) | 2048 |
| 8 | KT9 | A-9 | T (2nd) | 2048 |
| 9 | QT9 | A-9 | T (2nd) | 2048 |

Conditional entry of the notrump preset (in `m_aChosenUnbidOpeningLeadsAgainstNotrump`):

| Row | Holding | Considered | Forbidden positions: mask | Replacement | Replacement value |
|---|---|---|---|---|---|
| 2 | AQT9+ | A-9 | 9 (4th): 512 | T (3rd) | 1024 |
"""

RUSINOW_VS_SUIT = """
| table | entry | rows |
|---|---|---|
| unbid | = 2nd | KQT9+ (0), JT9 (1), JT9x+ (2), KQT (3), KQTx+ (4), QJ9 (5), QJ9x+ (6), JT8 (7), JT8x+ (8), AKQxx+ (17), AKQx (18), AKQ (19), AKxxx+ (20), AKxx (21), AKx (22), KQx+ (23), QJx+ (24), JTxxx+ (25), T9xxx+ (26), 98xxx+ (27), JTxx (28), T9xx (29), 98xx (30), JTx (31), T9x (32), 98x (33) |
| unbid | = 1st | AK (9), KQ (10), QJ (11), JT (12), T9 (13) |
| unbid | = 3rd | KJTx+ (34), QT9x+ (35), KT9x+ (36), KJT (37), QT9 (38), KT9 (39) |
| unbid | 2nd → as Hxxxx+ | A98xx+ (40), K98xx+ (41) |
| unbid | 2nd → as Hxxx | A98x (42), K98x (43) |
| unbid | 1st → 2nd | 9xxxx+ (49), 9xxx (48), 9xx (47) |
| unbid | 2nd → 3rd | AQJ+ (50), AJT+ (51), AT9+ (52), A98 (53), K98 (54) |
| partner's suit | = 2nd | AKQ+ (3), AKx+ (4) |
| both bid | = 2nd | AKQ+ (3), AKx+ (4) |
| later | = 2nd | AKQ+ (0), AKx+ (1) |
| later | = 1st | KQ (2) |
"""

ZERO_OR_TWO_HIGHER_VS_SUIT = """
| table | entry | rows |
|---|---|---|
| unbid | 4th → 3rd | KQT9+ (0) |
| unbid | = 1st | JT9 (1), JT9x+ (2), QJ9 (5), QJ9x+ (6), JT8 (7), JT8x+ (8), QJ (11), JT (12), T9 (13), QJx+ (24), JTxxx+ (25), T9xxx+ (26), JTxx (28), T9xx (29), JTx (31), T9x (32) |
| unbid | = 3rd | KJTx+ (34), QT9x+ (35), KT9x+ (36), KJT (37), QT9 (38), KT9 (39), K98 (54) |
| unbid | 2nd → as Hxxxx+ | A98xx+ (40), K98xx+ (41) |
| unbid | 2nd → as Hxxx | A98x (42), K98x (43) |
| unbid | 3rd → 2nd | AQJ+ (50) |
| unbid | 2nd → 3rd | AJT+ (51), AT9+ (52), A98 (53) |
"""

ZERO_OR_TWO_HIGHER_VS_NT = """
| table | entry | rows |
|---|---|---|
| unbid | 4th → 3rd | KQT9+ (0), AKT9+ (1), AQT9+ (2) |
| unbid | 3rd, 4th → 2nd | AKQT+ (3), AKJT+ (4), AKJ9+ (5) |
| unbid | = 2nd | AQJT+ (6), AQJ9+ (7), AQJx+ (24) |
| unbid | = 3rd | AJT9+ (8), AT9xx+ (22), KT9xx+ (23), AJTx+ (25), KJTx+ (26), AT9x (27), KT9x (28), QT9x+ (29), AJT (63), KJT (64), AT9 (65), KT9 (66), QT9 (67) |
| unbid | = 1st | KQJ (9), QJT (10), JT9 (11), KQJx+ (13), QJTx+ (14), JT9x+ (15), T98+ (16), KQTx+ (18), QJ9x+ (19), JT8x+ (20), T97x+ (21), JTxxx+ (45), JTxx (49), KQT (59), QJ9 (60), JT8 (61), T97 (62), JTx (77), JT (88) |
| unbid | 2nd → as Hxxxx+ | A98xx+ (30), K98xx+ (31) |
| unbid | 2nd → as Hxxx | A98x (32), K98x (33) |
| unbid | 2nd → 1st | T9xxx+ (34), T9xx (38), QJxxx+ (44), QJxx (48), T9x (70), QJx (76) |
| unbid | 2nd → 3rd | A98 (68), K98 (69), ATx (78), KTx (79), QTx (80), AJx (81), KJx (82) |
| unbid | 3rd → 2nd | AQJ (83) |
| partner's suit | = 1st | JT (3) |
| opponents' suit | = 1st | KQJT+ (0), KQJ9+ (1), QJT9+ (3), QJT8+ (4), QJ98+ (5), KQJx+ (16), KQTx+ (17), QJTx+ (18), QJ9x+ (19) |
| opponents' suit | 4th → 3rd | KQT9+ (2) |
| opponents' suit | = 3rd | KJT9+ (6), KJT8+ (7), AJT9+ (8), AJT8+ (9), AT98+ (10), AT97+ (11), KT98+ (12), KT97+ (13), QT98+ (14), QT97+ (15), AJTx+ (20), KJTx+ (21), AT9x+ (22), KT9x+ (23), QT9x+ (24) |
| opponents' suit | 3rd, 4th → 2nd | AKQT+ (26) |
| later | = 3rd | AJTx+ (0), KJTx+ (1), AT9x+ (2), KT9x+ (3), QT9x+ (4), AJT (5), KJT (6), AT9 (7), KT9 (8), QT9 (9) |
"""

MUD = """
| # | table | holding | row against suit contracts | row against notrump |
|---|---|---|---|---|
| 1 | unbid | 98x | 33 | 71 |
| 2 | unbid | 9xx | 47 | 73 |
| 3 | unbid | xxx | 57 | 85 |
| 4 | partner's suit | xxx | 0 | 0 |
| 5 | both bid | xxx | 0 | 0 |
"""

LENGTH_LEADS_VS_SUIT = """
| # | table | row | holding | third-and-fifth | fourth-best |
|---|---|---|---|---|---|
| 1 | unbid | 17 | AKQxx+ | 4th → 5th | 5th → 4th |
| 2 | unbid | 20 | AKxxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th |
| 3 | unbid | 21 | AKxx | 4th → 3rd | 3rd → 4th |
| 4 | unbid | 25 | JTxxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th |
| 5 | unbid | 26 | T9xxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th |
| 6 | unbid | 27 | 98xxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th |
| 7 | unbid | 28 | JTxx | 4th → 3rd | 3rd → 4th |
| 8 | unbid | 29 | T9xx | 4th → 3rd | 3rd → 4th |
| 9 | unbid | 30 | 98xx | 4th → 3rd | 3rd → 4th |
| 10 | unbid | 40 | A98xx+ | 4th → 5th | 5th → 4th |
| 11 | unbid | 41 | K98xx+ | 4th → 5th | 5th → 4th |
| 12 | unbid | 42 | A98x | 4th → 3rd | 3rd → 4th |
| 13 | unbid | 43 | K98x | 4th → 3rd | 3rd → 4th |
| 14 | unbid | 44 | Txxxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th |
| 15 | unbid | 45 | Txxx | 4th → 3rd | 3rd → 4th |
| 16 | unbid | 49 | 9xxxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th |
| 17 | unbid | 48 | 9xxx | 4th → 3rd | 3rd → 4th |
| 18 | unbid | 58 | xxxx | 4th → 3rd | 3rd → 4th |
| 19 | unbid | 59 | xxxxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th |
| 20 | unbid | 60 | Axxx+ | 2nd, 4th → 3rd | 2nd, 3rd → 4th |
| 21 | unbid | 61 | Hxxxx+ | = 5th | = 4th |
| 22 | unbid | 62 | HHxxx+ | = 5th | = 4th |
| 23 | unbid | 63 | Hxxx | = 3rd | = 4th |
| 24 | unbid | 64 | HHxx | = 3rd | = 4th |
| 25 | partner's suit | 1 | xxxx | 4th → 3rd | 3rd → 4th |
| 26 | partner's suit | 2 | xxxxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th |
| 27 | both bid | 1 | xxxx | 4th → 3rd | 3rd → 4th |
| 28 | both bid | 2 | xxxxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th |
"""

LENGTH_LEADS_VS_NT = """
| # | table | row | holding | third-and-fifth | fourth-best | lowest |
|---|---|---|---|---|---|---|
| 1 | unbid | 22 | AT9xx+ | 4th → 5th | 5th → 4th | 4th → 5th |
| 2 | unbid | 23 | KT9xx+ | 4th → 5th | 5th → 4th | 4th → 5th |
| 3 | unbid | 30 | A98xx+ | 4th → 5th | 5th → 4th | 4th → 5th |
| 4 | unbid | 31 | K98xx+ | 4th → 5th | 5th → 4th | 4th → 5th |
| 5 | unbid | 32 | A98x | 4th → 3rd | 3rd → 4th | 3rd → 4th |
| 6 | unbid | 33 | K98x | 4th → 3rd | 3rd → 4th | 3rd → 4th |
| 7 | unbid | 34 | T9xxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th | 3rd, 4th → 5th |
| 8 | unbid | 35 | 98xxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th | 3rd, 4th → 5th |
| 9 | unbid | 36 | Txxxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th | 3rd, 4th → 5th |
| 10 | unbid | 37 | 9xxxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th | 3rd, 4th → 5th |
| 11 | unbid | 38 | T9xx | 4th → 3rd | 3rd → 4th | 3rd → 4th |
| 12 | unbid | 39 | 98xx | 4th → 3rd | 3rd → 4th | 3rd → 4th |
| 13 | unbid | 40 | Txxx | 4th → 3rd | 3rd → 4th | 3rd → 4th |
| 14 | unbid | 41 | 9xxx | 4th → 3rd | 3rd → 4th | 3rd → 4th |
| 15 | unbid | 42 | AKxxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th | 3rd, 4th → 5th |
| 16 | unbid | 43 | KQxxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th | 3rd, 4th → 5th |
| 17 | unbid | 44 | QJxxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th | 3rd, 4th → 5th |
| 18 | unbid | 45 | JTxxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th | 3rd, 4th → 5th |
| 19 | unbid | 46 | AKxx | 4th → 3rd | 3rd → 4th | 3rd → 4th |
| 20 | unbid | 47 | KQxx | 4th → 3rd | 3rd → 4th | 3rd → 4th |
| 21 | unbid | 48 | QJxx | 4th → 3rd | 3rd → 4th | 3rd → 4th |
| 22 | unbid | 49 | JTxx | 4th → 3rd | 3rd → 4th | 3rd → 4th |
| 23 | unbid | 50 | xxxx | 4th → 3rd | 3rd → 4th | 3rd → 4th |
| 24 | unbid | 51 | xxxxx+ | 3rd, 4th → 5th | 3rd, 5th → 4th | 3rd, 4th → 5th |
| 25 | unbid | 52 | Hxxxx+ | = 5th | = 4th | = 5th |
| 26 | unbid | 53 | HHxxx+ | = 5th | = 4th | = 5th |
| 27 | unbid | 54 | HHHxx+ | = 5th | = 4th | = 5th |
| 28 | unbid | 55 | Hxxx | = 3rd | = 4th | = 4th |
| 29 | unbid | 56 | HHxx | = 3rd | = 4th | = 4th |
| 30 | both bid | 1 | xxxx | 4th → 3rd | 3rd → 4th | 3rd → 4th |
| 31 | both bid | 3 | Hxxx+ | = 3rd | = 4th | = 4th |
"""

# The table of each situation, by the member that parallels it and by the
# names the lists use, and the enumerator the engine knows it by.
TABLE_ENUM = {
    "kUnbidOpeningLeadsAgainstNotrump": "kChosenUnbidOpeningVsNT",
    "kPdSuitOpeningLeadsAgainstNotrump": "kChosenPdSuitOpeningVsNT",
    "kBothSuitOpeningLeadsAgainstNotrump": "kChosenBothSuitOpeningVsNT",
    "kOppSuitOpeningLeadsAgainstNotrump": "kChosenOppSuitOpeningVsNT",
    "kUnbidOpeningLeadsAgainstSuit": "kChosenUnbidOpeningVsSuit",
    "kPdSuitOpeningLeadsAgainstSuit": "kChosenPdSuitOpeningVsSuit",
    "kBothSuitOpeningLeadsAgainstSuit": "kChosenBothSuitOpeningVsSuit",
    "kUnbidLaterLeadsAgainstNotrump": "kChosenUnbidLaterVsNT",
    "kUnbidLaterLeadsAgainstSuit": "kChosenUnbidLaterVsSuit",
}
SITUATIONS = {
    ("unbid", "suit"): "kUnbidOpeningLeadsAgainstSuit",
    ("partner's suit", "suit"): "kPdSuitOpeningLeadsAgainstSuit",
    ("both bid", "suit"): "kBothSuitOpeningLeadsAgainstSuit",
    ("later", "suit"): "kUnbidLaterLeadsAgainstSuit",
    ("unbid", "nt"): "kUnbidOpeningLeadsAgainstNotrump",
    ("partner's suit", "nt"): "kPdSuitOpeningLeadsAgainstNotrump",
    ("both bid", "nt"): "kBothSuitOpeningLeadsAgainstNotrump",
    ("opponents' suit", "nt"): "kOppSuitOpeningLeadsAgainstNotrump",
    ("later", "nt"): "kUnbidLaterLeadsAgainstNotrump",
}

# Where a list walks a table's rows out of ascending order.
ORDER_EXCEPTIONS = {"RusinowLeadsVsSuit": ("kUnbidOpeningLeadsAgainstSuit", [49, 48, 47])}

TABLES = {name: rows for name, _, rows in lead_tables.parse_tables()}


def fail(message):
    sys.exit("gen_lead_presets: " + message)


def position_bit(ordinal):
    """'2nd' -> 2048: the ordinal bitmap of one place in the holding."""
    match = re.fullmatch(r"(\d+)(st|nd|rd|th)", ordinal.strip())
    if not match:
        fail("not a position: " + ordinal)
    return 4096 >> (int(match.group(1)) - 1)


def positions_in(text):
    """The positions that a text such as 'K (2nd) or x (5th)' names."""
    bits = 0
    for ordinal in re.findall(r"\d+(?:st|nd|rd|th)", text):
        bits |= position_bit(ordinal)
    return bits


def considered_mask(text):
    """'A-9' -> every rank from the ace to the nine; 'AK' -> those ranks; '-' -> 0."""
    text = text.strip()
    if text == "-":
        return 0
    if "-" in text:
        high, low = text.split("-")
        ranks = lead_tables.RANKS
        return lead_tables.rank_mask(ranks[ranks.index(high):ranks.index(low) + 1])
    return lead_tables.rank_mask(text)


def table_row(table, index, holding, considered=None):
    """The six values of a row, after checking the list names it rightly."""
    rows = TABLES[table]
    if not 0 <= index < len(rows):
        fail("%s has no row %d" % (table, index))
    text, fields = rows[index]
    if text.split("/")[0] != holding:
        fail("%s row %d is %s, not %s" % (table, index, text, holding))
    if considered is not None and considered_mask(considered) != fields[2]:
        fail("%s row %d %s considers %s" % (table, index, holding, considered))
    return fields


def row_by_text(table, holding):
    for index, (text, fields) in enumerate(TABLES[table]):
        if text.split("/")[0] == holding:
            return index, fields
    fail("%s has no row %s" % (table, holding))


def cells(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def table_lines(block):
    """The body rows of the markdown tables of a block, as lists of cells."""
    for line in block.strip().splitlines():
        if line.startswith("| ") and re.match(r"\d", cells(line)[0]):
            yield line, cells(line)


# An entry: (table, index, fields, rule, positions, replacement, length row).
def exact(table, index, fields, value):
    return (table, index, fields, "kPresetExact", value, 0, None)


def replacing(table, index, fields, forbidden, replacement):
    return (table, index, fields, "kPresetReplacing", forbidden, replacement, None)


def parse_rule(table, index, fields, rule):
    """One entry from its written rule: '= 2nd', '3rd, 4th -> 5th', '2nd -> as Hxxx'."""
    rule = rule.strip()
    if rule.startswith("="):
        return exact(table, index, fields, position_bit(rule[1:]))
    before, after = [part.strip() for part in rule.split("→")]
    forbidden = 0
    for ordinal in before.split(","):
        forbidden |= position_bit(ordinal)
    if after.startswith("as "):
        if forbidden != 2048:
            fail("a length lead replaces the 2nd card only: " + rule)
        _, length_fields = row_by_text(table, after[3:])
        if length_fields[0] != "kCountedHonors" or length_fields[3] != 1:
            fail("the length lead must come from a one-honour row: " + rule)
        return (table, index, fields, "kPresetLengthLead", forbidden, 0, length_fields)
    return replacing(table, index, fields, forbidden, position_bit(after))


def parse_journalist(block):
    """Per table the rows with their led card and value; rows whose led card
    reads 'not ...' take their rule from the conditional table that follows."""
    entries = []
    conditional = {}
    table = None
    in_conditional = False
    for line in block.strip().splitlines():
        member = re.search(r"`m_aChosen(\w+)`", line)
        if member and not line.startswith("|"):
            table = "k" + member.group(1)
            in_conditional = line.startswith("Conditional")
            continue
        if not (line.startswith("| ") and re.match(r"\d", cells(line)[0])):
            continue
        row = cells(line)
        index = int(row[0])
        if in_conditional:
            fields = table_row(table, index, row[1], row[2])
            forbidden_text, mask = row[3].rsplit(":", 1)
            forbidden = int(mask)
            replacement = int(row[5])
            if positions_in(forbidden_text) != forbidden:
                fail("row %d: forbidden positions %s" % (index, row[3]))
            if positions_in(row[4]) != replacement:
                fail("row %d: replacement %s" % (index, row[4]))
            conditional[(table, index)] = (fields, forbidden, replacement)
            continue
        fields = table_row(table, index, row[1], row[2])
        if row[4] == "see below":
            if not row[3].startswith("not "):
                fail("row %d: a conditional entry must say what it forbids" % index)
            entries.append((table, index, fields, positions_in(row[3])))
        else:
            value = int(row[4])
            if positions_in(row[3]) != value:
                fail("row %d: %s is not %d" % (index, row[3], value))
            entries.append(exact(table, index, fields, value))
    resolved = []
    for entry in entries:
        if len(entry) == 4:
            table, index, fields, forbidden = entry
            if (table, index) not in conditional:
                fail("row %d has no conditional rule" % index)
            _, mask, replacement = conditional.pop((table, index))
            if mask != forbidden:
                fail("row %d: the two tables forbid different positions" % index)
            entry = replacing(table, index, fields, forbidden, replacement)
        resolved.append(entry)
    if conditional:
        fail("conditional rules for rows no list names: %s" % sorted(conditional))
    return resolved


def table_lines_any(block):
    """Body rows of a list whose first cell names a situation."""
    for line in block.strip().splitlines():
        row = cells(line)
        if line.startswith("| ") and ((row[0], "suit") in SITUATIONS or (row[0], "nt") in SITUATIONS):
            yield line, row


def parse_lists(block, side, name):
    """'| table | entry | rows |' lists: the tables in the order they first
    appear, within a table ascending row index unless ORDER_EXCEPTIONS says."""
    by_table = {}
    for _, (situation, rule, rows) in table_lines_any(block):
        table = SITUATIONS[(situation, side)]
        for holding, index in re.findall(r"(\S+) \((\d+)\)", rows):
            index = int(index)
            fields = table_row(table, index, holding)
            by_table.setdefault(table, []).append(parse_rule(table, index, fields, rule))
    entries = []
    for table, listed in by_table.items():
        listed.sort(key=lambda entry: entry[1])
        exception_table, order = ORDER_EXCEPTIONS.get(name, (None, None))
        if table == exception_table:
            places = [i for i, entry in enumerate(listed) if entry[1] in order]
            chosen = {entry[1]: entry for entry in listed}
            for place, index in zip(places, order):
                listed[place] = chosen[index]
        entries.extend(listed)
    return entries


def parse_mud(block, side):
    entries = []
    for _, row in table_lines(block):
        table = SITUATIONS[(row[1], side)]
        index = int(row[3] if side == "suit" else row[4])
        fields = table_row(table, index, row[2])
        entries.append(parse_rule(table, index, fields, "= 2nd"))
    return entries


def parse_length_leads(block, side, column):
    """The third-and-fifth, fourth-best and lowest lists: one column each."""
    entries = []
    for _, row in table_lines(block):
        table = SITUATIONS[(row[1], side)]
        index = int(row[2])
        fields = table_row(table, index, row[3])
        entries.append(parse_rule(table, index, fields, row[4 + column]))
    return entries


# name, test member, turn-on member, entries, special opening-lead flag, count
PRESETS = [
    ("JournalistLeadsVsSuit", "mJournalistLeadsVsSuitAreOn", "mTurnOnJournalistLeadsVsSuit",
     lambda: parse_journalist(JOURNALIST_VS_SUIT), None, 70),
    ("JournalistLeadsVsNT", "mJournalistLeadsAreOnVsNT", "mTurnOnJournalistLeadsVsNT",
     lambda: parse_journalist(JOURNALIST_VS_NT), None, 137),
    ("RusinowLeadsVsSuit", "mRusinowLeadsAreOnVsSuit", "mTurnOnRusinowLeadsVsSuit",
     lambda: parse_lists(RUSINOW_VS_SUIT, "suit", "RusinowLeadsVsSuit"), None, 56),
    ("ZeroOrTwoHigherLeadsVsSuit", "mZeroOrTwoHigherLeadsVsSuitAreOn",
     "mTurnOnZeroOrTwoHigherLeadsVsSuit",
     lambda: parse_lists(ZERO_OR_TWO_HIGHER_VS_SUIT, "suit", "ZeroOrTwoHigherLeadsVsSuit"), None, 32),
    ("ZeroOrTwoHigherLeadsVsNT", "mZeroOrTwoHigherLeadsAreOnVsNT",
     "mTurnOnZeroOrTwoHigherLeadsVsNT",
     lambda: parse_lists(ZERO_OR_TWO_HIGHER_VS_NT, "nt", "ZeroOrTwoHigherLeadsVsNT"), None, 96),
    ("MUDLeadsVsSuit", "mMUDLeadsVsSuitAreOn", "mTurnOnMUDLeadsVsSuit",
     lambda: parse_mud(MUD, "suit"), None, 5),
    ("MUDLeadsVsNT", "mMUDLeadsAreOnVsNT", "mTurnOnMUDLeadsVsNT",
     lambda: parse_mud(MUD, "nt"), None, 5),
    ("ThirdFifthLeadsVsSuit", "mThirdFifthLeadsVsSuitAreOn", "mTurnOnThirdFifthLeadsVsSuit",
     lambda: parse_length_leads(LENGTH_LEADS_VS_SUIT, "suit", 0), None, 28),
    ("ThirdFifthLeadsVsNT", "mThirdFifthLeadsAreOnVsNT", "mTurnOnThirdFifthLeadsVsNT",
     lambda: parse_length_leads(LENGTH_LEADS_VS_NT, "nt", 0), None, 31),
    ("FourthBestLeadsVsSuit", "mFourthBestLeadsVsSuitAreOn", "mTurnOnFourthBestLeadsVsSuit",
     lambda: parse_length_leads(LENGTH_LEADS_VS_SUIT, "suit", 1), None, 28),
    ("FourthBestLeadsVsNT", "mFourthBestLeadsAreOnVsNT", "mTurnOnFourthBestLeadsVsNT",
     lambda: parse_length_leads(LENGTH_LEADS_VS_NT, "nt", 1), None, 31),
    ("LowestLeadsVsNT", "mLowestLeadsAreOnVsNT", "mTurnOnLowestLeadsVsNT",
     lambda: parse_length_leads(LENGTH_LEADS_VS_NT, "nt", 2),
     "kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger", 31),
]


def check(name, entries, count):
    if len(entries) != count:
        fail("%s has %d entries, expected %d" % (name, len(entries), count))
    seen = set()
    for table, index, fields, rule, positions, replacement, _ in entries:
        if (table, index) in seen:
            fail("%s names %s row %d twice" % (name, table, index))
        seen.add((table, index))
        min_length = fields[4]
        for value in (positions, replacement):
            if value & ((4096 >> (min_length - 1)) - 1):
                fail("%s: %s row %d names a card past the holding" % (name, table, index))


def row_expr(fields):
    return "R(%s, %d, %d, %d, %d, %d)" % tuple(fields)


def entry_line(entry):
    table, index, fields, rule, positions, replacement, length_fields = entry
    enum = TABLE_ENUM[table]
    text = lead_tables.holding_text(fields)
    if rule == "kPresetExact":
        code = "Exact(%s, %s, %d)" % (enum, row_expr(fields), positions)
    elif rule == "kPresetReplacing":
        code = "Replacing(%s, %s, %d, %d)" % (enum, row_expr(fields), positions, replacement)
    else:
        code = "LengthLead(%s, %s, %s)" % (enum, row_expr(fields), row_expr(length_fields))
        text += " as " + lead_tables.holding_text(length_fields)
    return "    %s,  // %d %s" % (code, index, text)


def main():
    out = ["// Generated by tools/gen_lead_presets.py; do not edit.",
           "// The entries of the named lead agreements, in the order each one walks",
           "// them. Rows are given by their six values; the comment names the row",
           "// index and holding.",
           '#include "engine/profiles/lead_presets.h"',
           "",
           '#include "engine/profiles/signal_flag_names.h"',
           "",
           "namespace {",
           "",
           "constexpr sLeadConvention R(eLeadConventionType type, int held, int considered,",
           "                            int honors, int minLength, int maxLength)",
           "{",
           "    return sLeadConvention{type, held, considered, honors, minLength, maxLength};",
           "}",
           "",
           "constexpr sLeadPresetEntry Exact(eChosenLeadTable table, sLeadConvention row, int value)",
           "{",
           "    return sLeadPresetEntry{table, row, kPresetExact, value, 0, {}};",
           "}",
           "",
           "constexpr sLeadPresetEntry Replacing(eChosenLeadTable table, sLeadConvention row,",
           "                                     int forbidden, int replacement)",
           "{",
           "    return sLeadPresetEntry{table, row, kPresetReplacing, forbidden, replacement, {}};",
           "}",
           "",
           "constexpr sLeadPresetEntry LengthLead(eChosenLeadTable table, sLeadConvention row,",
           "                                      sLeadConvention lengthRow)",
           "{",
           "    return sLeadPresetEntry{table, row, kPresetLengthLead, 2048, 0, lengthRow};",
           "}"]
    definitions = []
    for name, test, turn_on, parse, flag, count in PRESETS:
        entries = parse()
        check(name, entries, count)
        out.append("")
        out.append("constexpr sLeadPresetEntry k%sEntries[] = {" % name)
        out.extend(entry_line(entry) for entry in entries)
        out.append("};")
        definitions.append("")
        definitions.append("constexpr sLeadPreset k%s{" % name)
        definitions.append("    k%sEntries," % name)
        definitions.append('    "sPairProfile::%s()",' % test)
        definitions.append('    "sPairProfile::%s()",' % turn_on)
        definitions.append("    %s," % (flag if flag else "sLeadPreset::kNoFlag"))
        definitions.append("};")
    out.append("")
    out.append("}  // namespace")
    out.extend(definitions)
    with open("engine/profiles/lead_preset_tables.cpp", "w") as stream:
        stream.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
