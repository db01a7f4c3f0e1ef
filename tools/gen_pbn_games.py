#!/usr/bin/env python3
"""Writes PBN files of games in the shapes that club and online exporters
produce, for the PBN import measuring program (bench/orvell_pbn).

The deals are those of the engine's 32-bit deal numbers (the same generator
as CDeal(long)); auctions and play are random but legal, with the contract,
declarer, result and score that follow from them. The files differ the way
real exports do: tag sets and orders, notes, comments, escape lines, CR LF
line ends, a byte-order mark, passed-out boards, "AP", claimed play.

    tools/gen_pbn_games.py OUTPUT_FOLDER
    tools/gen_pbn_games.py --games N FILE

Writes club-session.pbn, online-tables.pbn, minimal-export.pbn,
hand-records.pbn (deals alone, as hand records and dealing programs write
them: no auction, no contract, often no Board, Dealer or Vulnerable tag) and
refused-games.pbn (games every reader must refuse). With --games, one file
of N club games that also copy tag values of the game before with "#" and
leave out Contract and Declarer tags that the auction gives (for measuring
the import over large files). Fixed seeds: the output never changes.
"""
import os
import random
import sys

SEATS = "NESW"
SUITS = "CDHS"
RANKS = "23456789TJQKA"
STRAINS = ["C", "D", "H", "S", "NT"]
PASS, DBL, RDBL = 0, 1, 2


def deal_of_number(number):
    """The deal of a 32-bit deal number: hands[seat][suit] = set of rank indexes."""
    state = (number + 32) & 0xFFFFFFFF
    pool = [list(range(13)) for _ in range(4)]  # clubs first, each from the two up
    hands = [[set() for _ in range(4)] for _ in range(4)]
    cards_left = 52
    for seat in range(3):
        for _ in range(13):
            state = (state * 214013 + 2531011) & 0xFFFFFFFF
            r = ((state >> 16) & 0x7FFF) % cards_left
            cards_left -= 1
            suit = 0
            while r >= len(pool[suit]):
                r -= len(pool[suit])
                suit += 1
            hands[seat][suit].add(pool[suit].pop(r))
    for suit in range(4):
        hands[3][suit] = set(pool[suit])
    return hands


def hand_text(hand):
    return ".".join("".join(RANKS[r] for r in sorted(hand[s], reverse=True)) for s in (3, 2, 1, 0))


def deal_text(hands, first):
    return SEATS[first] + ":" + " ".join(hand_text(hands[(first + i) % 4]) for i in range(4))


def call_text(call):
    if call == PASS:
        return "Pass"
    if call == DBL:
        return "X"
    if call == RDBL:
        return "XX"
    return str(call // 16) + STRAINS[call % 16]


def random_auction(rng, dealer):
    """A legal, complete auction: calls, contract code, doubling, declarer."""
    if rng.random() < 0.06:
        return [PASS] * 4, 0, 0, None
    calls, last_bid, last_bidder, doubling, passes = [], 0, None, 0, 0
    first_to_name = {}
    while True:
        seat = (dealer + len(calls)) % 4
        if last_bid and passes == 3:
            break
        opponents_hold = last_bidder is not None and last_bidder % 2 != seat % 2
        steps_left = 116 - last_bid if last_bid else 116
        roll = rng.random()
        call = PASS
        if not last_bid:
            if passes == 3 or roll < 0.45:
                call = 16 + rng.randint(0, 4) + 16 * rng.choice([0, 0, 0, 1, 1, 2])
        elif roll < 0.07 and opponents_hold and doubling == 0:
            call = DBL
        elif roll < 0.09 and not opponents_hold and doubling == 1:
            call = RDBL
        elif roll < 0.38 and steps_left > 0:
            index = (last_bid // 16 - 1) * 5 + last_bid % 16 + rng.choice([1, 1, 2, 3, 5])
            index = min(index, 34)
            call = 16 * (index // 5 + 1) + index % 5
        if call == PASS:
            passes += 1
        else:
            passes = 0
            if call == DBL:
                doubling = 1
            elif call == RDBL:
                doubling = 2
            else:
                last_bid, last_bidder, doubling = call, seat, 0
                first_to_name.setdefault((seat % 2, call % 16), seat)
        calls.append(call)
    declarer = first_to_name[(last_bidder % 2, last_bid % 16)]
    return calls, last_bid, doubling, declarer


def random_play(rng, hands, declarer, trump, tricks_to_play):
    """Random legal play of some tricks: list of tricks, each a list of (seat, suit, rank)."""
    remaining = [[set(s) for s in hand] for hand in hands]
    leader = (declarer + 1) % 4
    tricks = []
    for _ in range(tricks_to_play):
        trick = []
        for k in range(4):
            seat = (leader + k) % 4
            held = remaining[seat]
            led = trick[0][1] if trick else None
            suits = [led] if led is not None and held[led] else [s for s in range(4) if held[s]]
            suit = rng.choice(suits)
            rank = rng.choice(sorted(held[suit]))
            held[suit].discard(rank)
            trick.append((seat, suit, rank))
        best = 0
        for k in range(1, 4):
            _, suit, rank = trick[k]
            _, best_suit, best_rank = trick[best]
            if (suit == trump and best_suit != trump) or (suit == best_suit and rank > best_rank):
                best = k
        tricks.append(trick)
        leader = trick[best][0]
    return tricks, remaining


def trick_winner(trick, trump):
    best = 0
    for k in range(1, 4):
        if (trick[k][1] == trump and trick[best][1] != trump) or (
                trick[k][1] == trick[best][1] and trick[k][2] > trick[best][2]):
            best = k
    return trick[best][0]


def raw_score(level, strain, doubling, vulnerable, tricks):
    """Duplicate score of the declaring side."""
    needed = level + 6
    if tricks < needed:
        down = needed - tricks
        if doubling == 0:
            return -(100 if vulnerable else 50) * down
        table = []
        for i in range(1, down + 1):
            if vulnerable:
                table.append(200 if i == 1 else 300)
            else:
                table.append(100 if i == 1 else 200 if i <= 3 else 300)
        return -sum(table) * (2 if doubling == 2 else 1)
    per_trick = 20 if strain < 2 else 30
    trick_score = per_trick * level + (10 if strain == 4 else 0)
    multiplier = 1 if doubling == 0 else 2 if doubling == 1 else 4
    trick_score *= multiplier
    score = trick_score
    score += (500 if vulnerable else 300) if trick_score >= 100 else 50
    if level == 6:
        score += 750 if vulnerable else 500
    if level == 7:
        score += 1500 if vulnerable else 1000
    if doubling:
        score += 50 * doubling
    over = tricks - needed
    if doubling == 0:
        score += over * per_trick
    else:
        score += over * (100 if not vulnerable else 200) * doubling
    return score


VULNERABILITY = ["None", "NS", "EW", "All", "NS", "EW", "All", "None",
                 "EW", "All", "None", "NS", "All", "None", "NS", "EW"]
NAMES = ["Anders", "Birgit", "Carla", "Dmitri", "Elif", "Femi", "Greta", "Hiro", "Ines", "Jonas",
         "Kofi", "Lena", "Marek", "Nadia", "Oskar", "Priya", "Quentin", "Rosa", "Sven", "Tamar"]


class Game:
    """One game's values, and its tags in the shape of one exporter."""

    def __init__(self, rng, board, number):
        self.board = board
        self.hands = deal_of_number(number)
        self.dealer = (board - 1) % 4
        self.vulnerable = VULNERABILITY[(board - 1) % 16]
        self.calls, self.contract, self.doubling, self.declarer = random_auction(rng, self.dealer)
        self.names = rng.sample(NAMES, 4)
        self.tricks, self.play_stop = [], "none"
        self.result = None
        self.score = "NS 0"
        if self.contract:
            trump = self.contract % 16 if self.contract % 16 < 4 else None
            shape = rng.random()
            if shape < 0.6:
                count, self.play_stop = 13, "full"
            elif shape < 0.85:
                count, self.play_stop = rng.randint(0, 12), "claim"
            else:
                count, self.play_stop = 0, "none"
            self.tricks, _ = random_play(rng, self.hands, self.declarer, trump, count)
            won = sum(1 for t in self.tricks if trick_winner(t, trump) % 2 == self.declarer % 2)
            self.result = won if count == 13 else won + rng.randint(0, 13 - count)
            self.partial = rng.randint(1, 3) if self.play_stop == "claim" and rng.random() < 0.3 else 0
            side_vulnerable = self.vulnerable == "All" or self.vulnerable == ("NS" if self.declarer % 2 == 0 else "EW")
            points = raw_score(self.contract // 16, self.contract % 16, self.doubling, side_vulnerable, self.result)
            side = "NS" if self.declarer % 2 == 0 else "EW"
            self.score = side + " " + str(points)

    def contract_text(self):
        if not self.contract:
            return "Pass"
        return call_text(self.contract) + ["", "X", "XX"][self.doubling]

    def auction_lines(self, rng, use_ap, notes):
        tokens = [call_text(c) for c in self.calls]
        if use_ap:
            if self.contract and tokens[-3:] == ["Pass"] * 3:
                tokens = tokens[:-3] + ["AP"]
            elif not self.contract:
                tokens = ["AP"]
        note_tags = []
        if notes and len(tokens) > 1 and rng.random() < 0.3:
            tokens[0] += "!"
        if notes:
            bids = [i for i, c in enumerate(self.calls[:len(tokens)]) if c >= 16 and tokens[i] != "AP"]
            for n, i in enumerate(rng.sample(bids, min(len(bids), rng.randint(1, 2))), start=1):
                tokens[i] += " =%d=" % n
                note_tags.append('[Note "%d:%s"]' % (n, rng.choice(["natural", "forcing", "transfer", "weak", "asks for aces"])))
        lines = [" ".join(tokens[i:i + 4]) for i in range(0, len(tokens), 4)]
        return lines, note_tags

    def play_lines(self):
        leader = (self.declarer + 1) % 4
        lines = []
        for trick in self.tricks:
            columns = ["-"] * 4
            for seat, suit, rank in trick:
                columns[(seat - leader) % 4] = SUITS[suit] + RANKS[rank]
            lines.append(" ".join(columns))
        if self.play_stop == "claim":
            if self.partial and len(self.tricks) < 13:
                # A trick left half played before the claim: its cards, then "-".
                trump = self.contract % 16 if self.contract % 16 < 4 else None
                next_leader = trick_winner(self.tricks[-1], trump) if self.tricks else leader
                _, remaining = random_play(random.Random(self.board), self.hands, self.declarer, trump, 0)
                for trick in self.tricks:
                    for seat, suit, rank in trick:
                        remaining[seat][suit].discard(rank)
                columns = ["-"] * 4
                led = None
                for k in range(self.partial):
                    seat = (next_leader + k) % 4
                    held = remaining[seat]
                    suit = led if led is not None and held[led] else min(s for s in range(4) if held[s])
                    led = suit if led is None else led
                    rank = min(held[suit])
                    held[suit].discard(rank)
                    columns[(seat - leader) % 4] = SUITS[suit] + RANKS[rank]
                lines.append(" ".join(columns))
            lines.append("*")
        return lines, SEATS[leader]


def write_game(out, rng, game, style, extras=None):
    tags = []
    deal_first = {"club": game.dealer, "online": rng.randint(0, 3), "minimal": 0}[style]
    declarer = SEATS[game.declarer] if game.contract else ""
    result = str(game.result) if game.result is not None else ""
    if style == "club":
        tags = [("Event", "Thursday pairs"), ("Site", "Riverside Bridge Club"), ("Date", "2024.05.16"),
                ("Board", str(game.board)), ("West", game.names[3]), ("North", game.names[0]),
                ("East", game.names[1]), ("South", game.names[2]), ("Dealer", SEATS[game.dealer]),
                ("Vulnerable", game.vulnerable), ("Deal", deal_text(game.hands, deal_first)),
                ("Scoring", "MP"), ("Declarer", declarer), ("Contract", game.contract_text()),
                ("Result", result)]
    elif style == "online":
        tags = [("Event", "Online teams"), ("Site", "Table %d" % (game.board % 7 + 1)), ("Date", "2025.01.0%d" % (game.board % 9 + 1)),
                ("Board", str(game.board)), ("Room", rng.choice(["Open", "Closed"])),
                ("North", game.names[0]), ("East", game.names[1]), ("South", game.names[2]), ("West", game.names[3]),
                ("Dealer", SEATS[game.dealer]), ("Vulnerable", rng.choice([game.vulnerable, {"None": "Love", "All": "Both"}.get(game.vulnerable, game.vulnerable)])),
                ("Deal", deal_text(game.hands, deal_first)), ("Declarer", declarer),
                ("Contract", game.contract_text()), ("Result", result), ("Score", game.score),
                ("Scoring", "IMP;Cross")]
        head, rest = tags[:1], tags[1:]
        rng.shuffle(rest)
        tags = head + rest
    else:
        tags = [("Board", str(game.board)), ("Dealer", SEATS[game.dealer]), ("Vulnerable", game.vulnerable),
                ("Deal", deal_text(game.hands, deal_first)), ("Contract", game.contract_text()),
                ("Declarer", declarer)]
        rng.shuffle(tags)
        tags = [("Event", "")] + tags

    if extras is not None:
        copied = {"Event", "Site", "Date", "Scoring"} if game.board > 1 else set()
        tags = [(name, "#" if name in copied and extras.random() < 0.5 else value) for name, value in tags]
        if extras.random() < 0.05:
            tags = [(name, value) for name, value in tags if name not in ("Contract", "Declarer")]
        elif not game.contract and extras.random() < 0.5:
            tags = [(name, value) for name, value in tags if name != "Declarer"]

    lines = []
    if rng.random() < 0.1:
        lines.append("{ Board %d: %s }" % (game.board, rng.choice(["a hard lead", "the field was in game", "one for the bulletin"])))
    for name, value in tags:
        line = '[%s "%s"]' % (name, value)
        if style != "minimal" and rng.random() < 0.03:
            line += " ; checked"
        lines.append(line)
    auction, notes = game.auction_lines(rng, rng.random() < 0.4, style != "minimal" and rng.random() < 0.3)
    lines.append('[Auction "%s"]' % SEATS[game.dealer])
    lines.extend(auction)
    lines.extend(notes)
    if game.contract and game.play_stop != "none" and style != "minimal":
        play, leader = game.play_lines()
        lines.append('[Play "%s"]' % leader)
        if rng.random() < 0.1:
            lines.append("{ The opening lead was found at the table. }")
        lines.extend(play)
    if style == "online" and rng.random() < 0.2:
        lines.append("{ Commentary:\n\n  the play went quickly. }")
    out.append("\n".join(lines))


def write_file(path, rng, style, boards, first_number, crlf, bom, header, extras=None):
    games = []
    for board in range(1, boards + 1):
        games.append(Game(rng, board, first_number + 7919 * board))
    chunks = []
    for game in games:
        write_game(chunks, rng, game, style, extras)
        if style == "online" and rng.random() < 0.05:
            chunks.append("% next section")
    text = "\n".join(header) + "\n\n" + "\n\n".join(chunks) + "\n"
    if crlf:
        text = text.replace("\n", "\r\n")
    data = text.encode("utf-8")
    if bom:
        data = b"\xef\xbb\xbf" + data
    with open(path, "wb") as f:
        f.write(data)


REFUSED = [
    ("a hand of 14 cards", "N:AKQJ.T98.765.5432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.76", "4S", "N", "", ""),
    ("a card held twice", "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.764", "4S", "N", "", ""),
    ("five hands", "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765 A...", "4S", "N", "", ""),
    ("an insufficient bid", None, "4S", "N", "1S Pass 1H Pass", ""),
    ("a double of partner", None, "4S", "N", "1S Pass X", ""),
    ("an auction longer than 319 calls", None, "7NTXX", "W",
     "Pass Pass Pass\n" + "\n".join(b + " Pass Pass X Pass Pass XX Pass Pass"
                                    for b in [str(l) + s for l in range(1, 8) for s in STRAINS]) + "\nPass Pass", ""),
    ("a card not held", None, "4S", "N", "", "SA C2 C3 C4"),
    ("a revoke", None, "4S", "N", "", "CJ S5 C5 C2"),
]


def write_refused(path):
    good = "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765"
    chunks = []
    for board, (why, deal, contract, declarer, auction, play) in enumerate(REFUSED, start=1):
        lines = ["{ refused: %s }" % why, '[Event "Refusals"]', '[Board "%d"]' % board, '[Dealer "N"]',
                 '[Vulnerable "None"]', '[Deal "%s"]' % (deal or good), '[Contract "%s"]' % contract,
                 '[Declarer "%s"]' % declarer]
        if auction:
            lines += ['[Auction "N"]'] + auction.split("\n")
        if play:
            lines += ['[Play "E"]', play]
        chunks.append("\n".join(lines))
    with open(path, "w", newline="\n") as f:
        f.write("% PBN 2.1\n% EXPORT\n\n" + "\n\n".join(chunks) + "\n")


def write_hand_records(path, rng, boards, first_number):
    """Deals alone: a club's hand records (Board, Dealer, Vulnerable, Deal),
    a dealing program's output (Dealer, Vulnerable and Deal) and single deals
    saved by another program (the Deal tag only). Board n is the n-th game of
    the file, so a reader that takes missing values from the game's place
    gets the board's own."""
    chunks = []
    for board in range(1, boards + 1):
        hands = deal_of_number(first_number + 7919 * board)
        dealer = (board - 1) % 4
        shape = rng.choice(["hand record", "dealer program", "deal only"])
        tags = []
        if shape == "hand record":
            tags = [("Event", "Hand records"), ("Board", str(board))]
        if shape != "deal only":
            tags += [("Dealer", SEATS[dealer]), ("Vulnerable", VULNERABILITY[(board - 1) % 16])]
        tags.append(("Deal", deal_text(hands, rng.randint(0, 3) if shape == "dealer program" else dealer)))
        if shape == "hand record" and rng.random() < 0.3:
            tags.append(("DoubleDummyTricks", "".join(rng.choice("0123456789abcd") for _ in range(20))))
        chunks.append("\n".join('[%s "%s"]' % tag for tag in tags))
    with open(path, "w", newline="\n") as f:
        f.write("% PBN 2.1\n% EXPORT\n\n" + "\n\n".join(chunks) + "\n")


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--games" and sys.argv[2].isdigit() and 1 <= int(sys.argv[2]) <= 1000000:
        # Deal numbers stay 32-bit: 7919 x N above 1 fits for any N allowed.
        write_file(sys.argv[3], random.Random(1704), "club", int(sys.argv[2]), 1, crlf=False, bom=False,
                   header=["% PBN 2.1", "% EXPORT"], extras=random.Random(1705))
        return
    if len(sys.argv) != 2:
        sys.exit("usage: gen_pbn_games.py OUTPUT_FOLDER | gen_pbn_games.py --games N FILE (N from 1 to 1000000)")
    folder = sys.argv[1]
    write_file(os.path.join(folder, "club-session.pbn"), random.Random(1701), "club", 240, 1000,
               crlf=False, bom=False, header=["% PBN 2.1", "% EXPORT", "%Content-type: text/x-pbn; charset=UTF-8"])
    write_file(os.path.join(folder, "online-tables.pbn"), random.Random(1702), "online", 220, 500000,
               crlf=True, bom=True, header=["% PBN 2.1", "% EXPORT", "% Creator: online tables"])
    write_file(os.path.join(folder, "minimal-export.pbn"), random.Random(1703), "minimal", 120, 90000,
               crlf=False, bom=False, header=["% PBN 1.0", "% EXPORT"])
    write_hand_records(os.path.join(folder, "hand-records.pbn"), random.Random(1706), 48, 300000)
    write_refused(os.path.join(folder, "refused-games.pbn"))


if __name__ == "__main__":
    main()
