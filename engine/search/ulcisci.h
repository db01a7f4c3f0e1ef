// The double-dummy solver: with all four hands known, how many of the
// remaining tricks the side to move takes with best play, and a card that
// achieves it. A bisection of null-window searches over a transposition table
// whose entries cover whole classes of positions (same lengths, same leader,
// same owners of the cards that mattered, compared by relative rank).
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/model/card.h"
#include "engine/model/seats.h"

class CThreadCommunicator;

// The solver's large tables are read at scattered places on nearly every
// trick start: they live in memory aligned to and advised for the processor's
// large pages, so that those reads seldom miss the address translation cache
// as well as the data cache.
struct sLargePagesFree {
    void operator()(void* p) const;
};
template <typename T>
using tLargePagesArray = std::unique_ptr<T[], sLargePagesFree>;

// One hand as the solver sees it: a 13-bit holding per suit (ace 4096 down
// to two 1) and the lengths. The solver recomputes the lengths it needs.
struct tUlcisciHand {
    int32_t m_cards[4] = {0, 0, 0, 0};
    int32_t m_lengths[4] = {0, 0, 0, 0};
};

struct sUlcisciResult {
    sCard m_card;                          // the card to play
    int m_tricks = 0;                      // tricks of the side to move (0/1 for one null-window search)
    uint16_t m_lowestRelevant[4] = {0, 0, 0, 0};  // per suit the lowest card whose owner mattered
    bool m_interrupted = false;            // stopped by the budget or a stop request
};

class CUlcisci {
public:
    CUlcisci();
    ~CUlcisci();
    CUlcisci(const CUlcisci&) = delete;
    CUlcisci& operator=(const CUlcisci&) = delete;

    // Solves the position: `h` the four hands without the cards on the table,
    // `gone` the cards of completed tricks, `which_hand` cards of the current
    // trick in `trick` (led by the player `which_hand` seats before `to_play`).
    // The answer is sought in [min_tricks, max_tricks] (13 meaning all the
    // remaining tricks); outside that range the nearer bound is reported.
    // `limit` is the budget in clock ticks; the budget and the communicator's
    // stop flag are polled every 10,000 passes through the move loop.
    sUlcisciResult mDoubleDummyCard(long limit, tUlcisciHand const* h, tUlcisciHand gone, ePlayer to_play,
                                    eSuit trump, int completed, int which_hand, sCard const* trick,
                                    CThreadCommunicator& communicator, int min_tricks, int max_tricks);

    // Forgets every stored position and what the move order learnt; with
    // `keepSuitMemories` the lead and follow memories stay, as what they hold
    // (the card that settled a suit's whole layout) serves other deals too.
    void mClearHashTable(bool keepSuitMemories = false);

    // The window of the next bisection step in (min, max].
    static int mGetWindow(int min, int max);

    // Recomputes the lengths of every hand from its holdings.
    static void mSetThirteenLengths(tUlcisciHand* hands);

    // Search effort since construction, for the measuring programs.
    struct sStats {
        uint64_t m_nodes = 0;      // passes through the move loop
        uint64_t m_probes = 0;     // table look-ups at trick starts
        uint64_t m_hits = 0;       // look-ups that settled the position
        uint64_t m_stores = 0;
        uint64_t m_quickTricks = 0;  // trick starts settled by sure tricks
    };
    sStats const& mGetStats() const { return m_stats; }

private:
    struct alignas(8) sMove {
        int8_t m_suit;
        int16_t m_rank;
        int16_t m_equal;  // the rank with the cards folded into it
    };
    // One class of positions with a known bound: the owners of the top cards
    // of each suit (masked owner strings) and the bounds of the leader's side.
    // The owner strings of clubs and diamonds share one word, those of hearts
    // and spades the other, so that a look-up compares an entry in two words.
    // An entry keeps the complement of its masks (the bits it leaves free),
    // as a look-up masks a position's strings with it in one instruction all
    // the same. An owner string leaves the five lowest bits of its suit's 32
    // clear, so the entry carries its other fields there, where they change
    // no compare: the lower bound in clubs', the upper in diamonds', the place
    // of the card that proved it (cards of its suit not yet played above it)
    // in hearts' and its suit plus one (0: none) in spades'. Thus two entries
    // share a cache line.
    struct alignas(32) sEntry {
        uint64_t m_free[2];   // the owner-string bits of the cards not fixed, and the fields
        uint64_t m_value[2];  // the owners of the fixed top cards
        static constexpr uint64_t kFields = 0x0000001f0000001full;
        int mLow() const { return static_cast<int>(m_free[0] & 31); }
        int mHigh() const { return static_cast<int>((m_free[0] >> 32) & 31); }
        bool mHasCard() const { return (m_free[1] >> 32 & 7) != 0; }
        // The proving card in a byte: the suit plus one above its place (0
        // for none, whose place is 0 too).
        uint8_t mCardCode() const { return static_cast<uint8_t>((m_free[1] >> 28 & 0x70) | (m_free[1] & 15)); }
        // Suit s's word of the free bits.
        uint32_t mFreeOf(int s) const { return static_cast<uint32_t>(m_free[s >> 1] >> (32 * (s & 1))); }
    };
    // All entries of one key (lengths, leader, trump), newest or last hit
    // last, side by side in one block of the pool after a sentinel that ends
    // a look-up, which reads them in sequence from the end; a slot of the
    // open-addressed key table (key 0: a free slot).
    // A block grows by one entry at a time and is never cut, so its size
    // follows from the entries in use: none for none, else the least power of
    // two that holds them and the sentinel.
    struct sKeyNode {
        uint64_t m_key;
        int32_t m_first;   // the block's first entry in the pool
        uint16_t m_count;  // entries in use
        // The card that proved the newest entry that has one, as mCardCode
        // writes it (0: none), kept so that a look-up that settles nothing
        // need not search for it.
        uint8_t m_hint;
    };
    // What a look-up found: the card that proved a stored result (suit -1:
    // none; set by a look-up that settles nothing), and for the store after
    // the search the key's slot (-1: none yet) and the entries that matched
    // without settling the position (m_matchCount -1: not known), valid while
    // the table has not been cleared since.
    struct sHint {
        int m_suit;
        int m_above;
        int32_t m_slot;
        uint32_t m_clears;
        int m_matchCount;
        int32_t m_matches[2];
    };
    struct sRel {
        uint16_t m[4] = {0, 0, 0, 0};
        void mOr(sRel const& o)
        {
            uint64_t a, b;
            std::memcpy(&a, m, sizeof a);
            std::memcpy(&b, o.m, sizeof b);
            a |= b;
            std::memcpy(m, &a, sizeof a);
        }
    };

    // The search from a player about to play the card `pos` of a trick:
    // one version per place in the trick, so that each does only its own work,
    // and apart for the root, which the first form enters.
    bool mSearchNode(int player, int pos, sRel& rel);
    template <int pos, bool isRoot = false> bool mSearchNode(int player, sRel& rel);
    bool mLastTrick(int leader, sRel& rel);
    [[gnu::always_inline]] inline bool mSecondHandSure(int player, sRel& rel);
    bool mSecondHandCounts(int player, int winSuit, int winCard, int needAfter, sRel& rel);
    template <bool lookUp>
    [[gnu::always_inline]] inline bool mThirdHandCounts(int third, unsigned thirdSuits, int winner, int needAfter,
                                                        sRel& counted, uint64_t lengthFields);
    [[gnu::always_inline]] static inline sRel FixedMarks(sEntry const& entry, uint16_t const (&inPlay)[4]);
    bool mTableSucceedsAfterTrick(int leader, int need, uint64_t lengthFields, sRel& rel);
    [[gnu::always_inline]] inline void mWidenThirdHandFolds(int third, unsigned thirdSuits, sRel& counted) const;
    [[gnu::always_inline]] inline bool mFourthHandSure(int player, sRel& rel);
    bool mFourthHandCounts(int player, int winSuit, int winCard, int needAfter, sRel& rel);
    // Whether the sure tricks of `leader`'s side in the position were last
    // counted short of `need` in the middle of the trick before.
    // (The position first, all of it before one test: it differs nearly
    // always, where the leader's and need's tests alone, or a part of the
    // position, branch unpredictably.)
    bool mKnownShort(int leader, int need) const
    {
        uint64_t held = 0;
        for (int p = 0; p < 4; ++p) {
            uint64_t now, then;
            std::memcpy(&now, m_hold[p], sizeof now);
            std::memcpy(&then, m_shortHold[p], sizeof then);
            held |= now ^ then;
        }
        return held == 0 && leader == m_shortLeader && need == m_shortNeed && m_trump == m_shortTrump;
    }
    // The leads of the player's cards but those of `skip` (16 bits a suit).
    inline int mGenerateMoves(int player, sMove* moves, uint64_t skip = 0);
    bool mLeadMoveOf(int player, int suit, int card, sMove& move) const;
    int mOtherLeads(int player, sMove* moves);
    void mOrderLead(int player, sMove* moves, int count, uint64_t const* leadKeys, int hintSuit = -1);
    [[gnu::always_inline]] inline int mFollowMoves(int player, int pos, sMove* moves, int* weights, bool& sortLater);
    [[gnu::always_inline]] inline bool mOneFollow(int player) const;
    template <typename Weigh>
    static inline int mAddMovesUpward(sMove* moves, int count, int s, int h, int others, Weigh weigh);
    static inline int mAddMovesUpward(sMove* moves, int count, int s, int h, int others);
    int mQuickTricks(int leader, int need, sRel& rel) const;
    int mCashTricks(uint16_t const (&hold)[4][4], int leader, int need, sRel& rel) const;
    int mCashAlone(int leader, int kept, int need, sRel& rel) const;
    bool mPoll();
    void mRecordCutoff(int player, sMove const* moves, uint32_t tried, int cut, int remaining);
    [[gnu::always_inline]] inline uint64_t mFollowKey(int player, int pos) const;
    // Every hand's cards of one suit, 13 bits each, North's lowest.
    uint64_t mSuitLayout(int suit) const
    {
        return uint64_t(m_hold[0][suit]) | uint64_t(m_hold[1][suit]) << 13 | uint64_t(m_hold[2][suit]) << 26 |
               uint64_t(m_hold[3][suit]) << 39;
    }
    uint64_t mLeadKey(int player, int suit) const;
    [[gnu::always_inline]] inline void mFetchLeadKeys(int player, uint64_t* keys) const;
    void mClearPositions();

    // The cards of a suit not yet played (nor on the table).
    int mInPlay(int suit) const { return m_hold[0][suit] | m_hold[1][suit] | m_hold[2][suit] | m_hold[3][suit]; }
    uint64_t mKey(int leader) const;
    static uint64_t KeyOf(uint64_t lengthFields, int leader, int trump, uint16_t const (&inPlay)[4]);
    [[gnu::always_inline]] inline uint32_t mOwnerString(int suit) const;
    [[gnu::always_inline]] inline void mOwnerStrings(uint32_t* owners, uint64_t live) const;
    // The entry of the key's slot `slot` (-1: none) that settles the position,
    // with `moveHit` moved to its block's end.
    template <bool moveHit>
    [[gnu::always_inline]] inline const sEntry* mProbe(int32_t slot, uint32_t const* owners, int need, sHint& hint);
    int32_t mFindKey(uint64_t key, bool create);
    inline void mPrefetchKey(uint64_t key) const;
    [[gnu::noinline]] int32_t mAddKey(uint32_t slot, uint64_t key);
    [[gnu::always_inline]] inline void mAppendEntry(int32_t slot, uint64_t key, sEntry const& entry);
    [[gnu::noinline]] void mAppendToNewBlock(int32_t slot, uint64_t key, sEntry const& entry);
    void mStore(uint64_t key, uint32_t const* owners, sRel const& rel, int remaining, int need, bool success,
                sMove const* best, sHint const& probed);
    int mOpponentsTopTrumps(int leader, int wanted, int surplus, sRel& rel) const;
    int mTopTrumpTricks(int player, int wanted, sRel& rel) const;
    int mTopTrumpTricks(int player, int wanted, int longer, sRel& rel) const;
    bool mCanWinLead(int leader, sRel& rel) const;
    bool mLeadsLost(int leader, sRel& rel) const;
    bool mTopsKept(int leader, sRel& rel) const;
    unsigned mTwoLost(int leader, sRel& rel) const;
    void mLosingLeads(int leader, int* prunedBelow, sRel& rel) const;
    void mLosingSeconds(int player, int* prunedBelow, sRel& rel) const;
    void mLosingFollows(int player, int* prunedBelow, sRel& rel) const;
    int mGuardedTrump(int holder, sRel& rel) const;
    [[gnu::always_inline]] inline int mCrossruffTricks(int leader, int wanted, sRel& rel) const;
    [[gnu::always_inline]] inline int mTrumpRunTricks(int player, int wanted, sRel& rel) const;
    [[gnu::always_inline]] inline int mTrumpSurplus(int player) const;

    // The position during a search.
    uint16_t m_hold[4][4];  // [player][suit]
    // The number of cards of each holding of m_hold, kept with it, so that
    // the sure-trick bounds read the lengths rather than count them.
    uint16_t m_lengths[4][4] = {};
    // The last position whose sure tricks were counted short of a need in the
    // middle of a trick, with the side on lead after it and the trumps.
    uint16_t m_shortHold[4][4] = {};
    int m_shortLeader = -1;
    int m_shortNeed = 0;
    int m_shortTrump = 0;
    uint16_t m_live[4] = {0, 0, 0, 0};  // per suit the cards not in completed tricks (held or on the table)
    // The owner strings of the trick start whose trick is being played and
    // per suit the cards they cover (those held at that trick start).
    uint32_t m_owners[4] = {0, 0, 0, 0};
    uint16_t m_ownedCards[4] = {0, 0, 0, 0};
    uint64_t m_lengthFields = 0;  // every hand's length in every suit, four bits each
    int m_trump = NOTRUMP;
    uint64_t m_trumpLane = 0;  // fifteen in the trump suit's 16 bits of a word of four suits
    uint64_t m_nextKey = 0;  // the table key of the trick start the fourth hand's card leads to
    int m_remaining = 13;  // the tricks not yet completed (the one being played among them)
    sCard m_table[4];
    int m_winning[4] = {0, 0, 0, 0};  // per number of cards on the table, which of them wins so far (0 with one or none)
    int m_counted = 0;       // side whose success the search decides
    int m_need[2] = {0, 0};  // tricks each side still needs to win the question (less those it has won)
    sCard m_rootBest;        // the root's move that settled it

    // Budget.
    int64_t m_startTicks = 0;
    int64_t m_tickLimit = 0;
    // The passes through the move loop left before the next poll: the loop
    // counts them down alone, and the node count takes them in at each poll
    // and at the end of a search.
    static constexpr uint64_t kPollNodes = 10000;
    uint64_t m_pollIn = kPollNodes;
    bool m_interrupted = false;
    CThreadCommunicator* m_communicator = nullptr;

    // Transposition table: an open-addressed table of keys, each key with
    // its block of entries in a pool; a full block moves to a block twice its
    // size, one given up before or one at the end of the pool. All is cleared
    // when the pool or the key table fills up.
    static constexpr int kKeyBits = 17;
    static constexpr size_t kMaxKeys = (size_t{1} << kKeyBits) / 10 * 7;
    static constexpr size_t kMaxEntries = size_t{1} << 21;
    tLargePagesArray<sKeyNode> m_keys;
    tLargePagesArray<sEntry> m_entries;  // the pool, kMaxEntries long, left unset until used
    size_t m_entryCount = 0;              // the entries of the pool given to blocks
    std::vector<int32_t> m_usedKeys;
    std::vector<int32_t> m_freeBlocks[16];  // per size 2^i the blocks given up
    uint32_t m_clears = 0;  // times the table was cleared

    sStats m_stats;

    // Per player, suit and place of the card among the suit's cards in play
    // (the number of them above it, 0 for the top one; rows of 16, so that a
    // row is found by a shift): how often and how deep a lead refuted a position
    // after other leads had failed, less how often it failed before another
    // refuted it; orders later leads. Kept apart for the leads with seven
    // tricks or more left and those with fewer (players 4-7), as the leads
    // that work early in the play are not those that work late. (By place, not
    // rank: the suit's top card is the same lead whichever cards have gone.)
    int32_t m_history[8][4][16] = {};
    auto& mHistory(int player, int remaining) { return m_history[player + (remaining >= 7 ? 4 : 0)]; }
    int mLeadPlace(sMove const& move) const;

    // Per layout met by a player following suit (every hand's cards of the
    // suit led, which hands hold trumps, the card winning the trick so far
    // and whose side played it): the card that last settled it, in the low
    // 13 bits, the rest of the key in the bits above.
    static constexpr int kFollowBits = 20;
    tLargePagesArray<uint32_t> m_followCut;

    // Per suit as every hand holds it, with the leader: the card of that
    // suit that last settled a position as a lead, kept as in the follow
    // memory.
    static constexpr int kLeadBits = 18;
    tLargePagesArray<uint32_t> m_leadCut;
};
