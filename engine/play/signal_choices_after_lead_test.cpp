// The cards a defender may play after the opening lead: tables of (hand,
// play so far, agreements) -> allowed cards. South declares throughout, so
// West sits on declarer's left (the opening leader) and East on the right;
// North is the dummy, the visible hand.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/model/calls.h"
#include "engine/model/deal_text.h"
#include "engine/play/card_text_test_support.h"
#include "engine/play/signal_choices.h"
#include "engine/profiles/pair_profile.h"
#include "engine/situations/play_situation_test_support.h"
#include "engine/situations/signaling_arguments.h"

namespace {

tHand Hand(std::string const& pbn)
{
    tHand hand;
    EXPECT_TRUE(ParsePbnHand(pbn, hand)) << pbn;
    return hand;
}

// The player's hand, the dummy's hand, the cards already in trick `trick`
// ("S5 S2"), the suit asked about and the contract; South declares.
sSignalingArguments Args(ePlayer player, std::string const& hand, std::string const& dummy, std::string const& played,
                         eSuit suit, int contract = FOUR_HEARTS, int trick = 0)
{
    sSignalingArguments a;
    a.m_player = player;
    a.m_declarer = SOUTH;
    a.m_contract = contract;
    a.m_suit = suit;
    a.m_hand = Hand(hand);
    a.m_visibleHand = Hand(dummy);
    a.m_trickIndex = trick;
    std::istringstream cards(played);
    std::string text;
    int position = 0;
    const int trump = BID_STRAIN(contract);
    while (cards >> text) {
        const sCard card = Card(text);
        a.m_play(trick, position) = card;
        const bool wins = position == 0 || (card.suit == a.m_winningSuit ? card.rank > a.m_winningRank
                                                                          : card.suit == trump);
        if (wins) {
            a.m_winningSuit = card.suit;
            a.m_winningRank = card.rank;
            a.m_winner = static_cast<ePlayer>((player + 4 - a.m_position + position) & 3);
        }
        ++position;
    }
    a.m_position = position;
    a.m_leaders[trick] = static_cast<ePlayer>((player + 4 - position) & 3);
    // The winner was worked out before the position was known.
    if (position > 0) {
        ePlayer seat = a.m_leaders[trick];
        for (int p = 0; p < position; ++p, seat = mNextPlayer(seat))
            if (a.m_play(trick, p).suit == a.m_winningSuit && a.m_play(trick, p).rank == a.m_winningRank)
                a.m_winner = seat;
    }
    a.m_needed = 8 - BID_LEVEL(contract);
    return a;
}

int Allowed(sSignalingArguments const& a) { return CSignalChoices::mNewSignalingCardsAfterOpeningLead(a); }

// A dummy with nothing that matters in spades.
constexpr const char* kDummy = "853.AK3.Q52.KJ43";

TEST(SignalsAfterOpeningLead, DispatchAndFollowing)
{
    struct Case {
        const char* name;
        ePlayer player;
        const char* hand;
        const char* played;
        int style;
        int trick;
        const char* allowed;
    } cases[] = {
        {"a singleton needs no agreement", EAST, "K.Q52.J9843.7652", "S2", 0, 0, "K"},
        // Second hand after the dummy's lead: count with four cards.
        {"count, four cards", EAST, "8643.Q52.J98.765", "S2", 0, 0, "6"},
        {"count, three cards", EAST, "864.Q52.J98.7652", "S2", 0, 0, "4"},
        {"style 11 still signals at the seventh trick", EAST, "8643.Q52.J98.765", "S2", 11, 6, "6"},
        {"style 11 stops at the eighth", EAST, "8643.Q52.J98.765", "S2", 11, 7, "8643"},
        {"style 9 still signals at the sixth trick", EAST, "8643.Q52.J98.765", "S2", 9, 5, "6"},
        {"style 9 stops at the seventh", EAST, "8643.Q52.J98.765", "S2", 9, 6, "8643"},
        // One spot and no touching honours: nothing to signal with.
        {"a single spot signals nothing", EAST, "K95.Q52.J98.7652", "S2", 0, 0, "K95"},
    };
    for (const Case& c : cases) {
        sSignalingArguments a = Args(c.player, c.hand, "QJ2.AK3.Q52.KJ43", c.played, SPADES, FOUR_HEARTS, c.trick);
        a.m_general.m_computerOpponent = c.style;
        EXPECT_EQ(Allowed(a), Cards(c.allowed)) << c.name;
    }
}

TEST(SignalsAfterOpeningLead, LaterRoundsAndTheQueenNineSevenCount)
{
    // West led the 5 from 8 5 2 with middle-from-three-small agreed: the
    // 8 must follow on the second round.
    sSignalingArguments a = Args(WEST, "82.Q52.J984.7652", kDummy, "SA", SPADES, FOUR_HEARTS, 2);
    a.m_ledBefore = 1;
    a.m_ledBeforeByPlayer = 1;
    a.m_playedBefore = 1;
    a.m_playerFirstCard = FIVE;
    a.m_middleFromThreeSmallAgainstSuit = true;
    EXPECT_EQ(Allowed(a), Cards("8"));
    a.m_middleFromThreeSmallAgainstSuit = false;
    EXPECT_EQ(Allowed(a), Cards("82")) << "no agreement constrains a later round";

    // Fourth hand on declarer's left with Q 9 7 x: the dummy leads the ten,
    // partner covers with the king and declarer wins the ace.
    const char* hand = "Q973.Q52.J98.765";
    EXPECT_EQ(Allowed(Args(WEST, hand, "T42.AK3.Q52.KJ4", "ST SK SA", SPADES)), Cards("3"));
    // Partner plays low instead: the normal count from four cards.
    EXPECT_EQ(Allowed(Args(WEST, hand, "T42.AK3.Q52.KJ4", "ST S2 SA", SPADES)), Cards("7"));
}

TEST(SignalsAfterOpeningLead, OpponentsLeadTrumpEchoAndSmith)
{
    struct Case {
        const char* name;
        int parity;
        bool known;
        const char* allowed;
    } trumps[] = {
        {"odd-number echo with three trumps", 2, false, "5"},
        {"even-number echo with three trumps: low", 3, false, "3"},
        {"length known: no echo", 2, true, "3"},
    };
    for (const Case& c : trumps) {
        sSignalingArguments a = Args(EAST, "KQ2.853.J984.765", kDummy, "H2", HEARTS);
        a.m_general.m_trumpParityToOpponentLead = c.parity;
        a.m_lengthKnown = c.known;
        EXPECT_EQ(Allowed(a), Cards(c.allowed)) << c.name;
    }

    // Smith echo by the opening leader's partner at notrump: West led a
    // spade, East played the queen; now declarer leads diamonds and East,
    // fourth, still holds a spade above the queen (high) or not (low).
    struct Smith {
        const char* name;
        const char* hand;
        const char* allowed;
    } smiths[] = {
        {"a spade above the queen: high", "K83.Q52.9642.765", "6"},
        {"none: low", "83.Q52.9642.7653", "2"},
    };
    for (const Smith& c : smiths) {
        sSignalingArguments a = Args(EAST, c.hand, "J52.AK3.KQ5.KJ43", "D3 D7 DK", DIAMONDS, THREE_NOTRUMPS, 1);
        a.m_play(0, 0) = Card("S4");
        a.m_play(0, 1) = Card("S2");
        a.m_play(0, 2) = Card("SQ");
        a.m_play(0, 3) = Card("SA");
        a.m_leaders[0] = WEST;
        a.m_general.m_smithSignalByLeadersPartner = 2;
        EXPECT_EQ(Allowed(a), Cards(c.allowed)) << c.name;
    }
}

TEST(ThirdHandToPartnersLead, FixedPlaysAndTheUnblockTable)
{
    // At notrump West leads an honour, the dummy wins it and East holds a
    // doubleton honour: the unblock depends on the led card, East's top
    // card, whether the defence needs exactly one or two more tricks, and
    // the dummy's cards.
    struct Case {
        const char* name;
        const char* played;  // West's lead and the dummy's card
        const char* dummy;   // the dummy after its card
        const char* hand;
        int needed;
        const char* allowed;
    } unblocks[] = {
        {"queen led, king on top, needing one trick", "SQ SA", "43.AK3.Q52.KJ432", "K5.Q52.J984.7652", 1, "K"},
        {"queen led, ten on top, needing one trick", "SQ SA", "43.AK3.Q52.KJ432", "T5.Q52.J984.7652", 1, "T5"},
        {"queen led, ten on top, free", "SQ SA", "43.AK3.Q52.KJ432", "T5.Q52.J984.7652", 3, "T"},
        {"queen led, king on top, the dummy holds the jack", "SQ SA", "J3.AK3.Q52.KJ432", "K5.Q52.J984.7652", 3,
         "K5"},
        {"nine led, jack on top", "S9 SA", "43.AK3.Q52.KJ432", "J5.Q52.J984.7652", 3, "J"},
        {"nine led, jack on top, the dummy keeps K Q", "S9 SA", "KQ3.AK3.Q52.KJ43", "J5.Q52.J984.7652", 3, "J5"},
        {"king led, jack on top", "SK SA", "43.AK3.Q52.KJ432", "J5.Q52.J984.7652", 0, "J"},
    };
    for (const Case& c : unblocks) {
        sSignalingArguments a = Args(EAST, c.hand, c.dummy, c.played, SPADES, THREE_NOTRUMPS);
        a.m_aThirdHandAgreements[kThirdHandUnblockAgainstNTWithDoubletonHonorOnHonorLead] = true;
        a.m_needed = c.needed;
        EXPECT_EQ(Allowed(a), Cards(c.allowed)) << c.name;
    }

    // A K bare under partner's spot: the ace with the agreement; A K x
    // follows the signal rules (equal honours, the lower one).
    struct Bare {
        const char* hand;
        bool agreed;
        const char* allowed;
    } bare[] = {
        {"AK.Q52.J984.76532", true, "A"},
        {"AK.Q52.J984.76532", false, "K"},
        {"AK3.Q52.J984.7652", true, "K3"},
    };
    for (const Bare& c : bare) {
        sSignalingArguments a = Args(EAST, c.hand, kDummy, "S5 S3", SPADES);
        a.m_aThirdHandAgreements[kThirdHandAceThenKingFromAKBare] = c.agreed;
        EXPECT_EQ(Allowed(a), Cards(c.allowed)) << c.hand;
    }
}

TEST(ThirdHandToPartnersLead, AttitudeCountAndTheDoubletonForARuff)
{
    struct Case {
        const char* name;
        const char* played;  // West's lead and the dummy's card
        const char* dummy;
        const char* hand;
        int primary;      // 1 attitude, 2 count
        int carding;      // 0 high encourages, 1 low encourages, 2 odd/even
        int countCarding; // 0 high-low even
        int flag;         // a third-hand flag to set, -1 for none
        const char* allowed;
    } cases[] = {
        {"king under the ace encourages high", "SA S3", kDummy, "K82.Q52.J984.765", 1, 0, 0, -1, "8"},
        {"... or low", "SA S3", kDummy, "K82.Q52.J984.765", 1, 1, 0, -1, "2"},
        {"... or odd", "SA S3", kDummy, "K83.Q52.J984.765", 1, 2, 0, -1, "3"},
        {"queen under the ace discourages: even", "SA S2", kDummy, "Q83.Q52.J984.765", 1, 2, 0, -1, "8"},
        {"queen under the ace discourages: low", "SA S2", kDummy, "Q83.Q52.J984.765", 1, 0, 0, -1, "3"},
        {"a doubleton with trumps encourages for a ruff", "SK S3", "854.AK3.Q52.KJ43", "72.Q52.J9843.765", 1, 0, 0,
         -1, "7"},
        {"... without trumps it discourages", "SK S3", "854.AK3.Q52.KJ43", "72..J98432.76532", 1, 0, 0, -1, "2"},
        {"... unless partner's king may be from K Q with A J unseen", "SK S3", "854.AK3.Q52.KJ43",
         "72.Q52.J9843.765", 1, 0, 0, kThirdHandDiscourageAgainstSuitFromxxWhenPdKQUnknownAJ, "2"},
        {"count skips the doubleton rule", "SK S3", "854.AK3.Q52.KJ43", "72.Q52.J9843.765", 2, 0, 1, -1, "2"},
        {"count, three cards", "SK S3", "854.AK3.Q52.KJ43", "742.Q52.J983.765", 2, 0, 0, -1, "2"},
        // Queen from A K Q with the jack in the dummy: count from four cards.
        {"count asked by the queen lead", "SQ S3", "J53.AK3.Q52.KJ43", "8742.Q5.J983.765", 1, 0, 0,
         kThirdHandGiveCountAgainstSuitWhenPdQueenFromAKQ, "7"},
        {"without the agreement it discourages", "SQ S3", "J53.AK3.Q52.KJ43", "8742.Q5.J983.765", 1, 0, 0, -1, "2"},
        // Count and attitude both set: the doubleton for a ruff wins.
        {"count and attitude both set: attitude", "SQ S3", "J53.AK3.Q52.KJ43", "72.Q52.J9843.765", 1, 0, 1,
         kThirdHandGiveCountAgainstSuitWhenPdQueenFromAKQ, "7"},
    };
    for (const Case& c : cases) {
        sSignalingArguments a = Args(EAST, c.hand, c.dummy, c.played, SPADES);
        a.m_general.m_primaryPartnersLead = c.primary;
        a.m_general.m_cardingPartnersLead = c.carding;
        a.m_general.m_cardingCountPartnersLead = c.countCarding;
        if (c.flag >= 0) a.m_aThirdHandAgreements[c.flag] = true;
        EXPECT_EQ(Allowed(a), Cards(c.allowed)) << c.name;
    }
}

TEST(DiscardsAndRuffs, TrumpEchoWhenRuffing)
{
    struct Case {
        const char* trumps;
        int parity;
        const char* allowed;
    } cases[] = {
        {"95432", 2, "95"},  // the 2 goes, the run 5 4 3 keeps its top
        {"962", 2, "96"},
        {"982", 2, "9"},
        {"QJ54", 2, "J4"},   // no echo: each run by its lowest card
        {"9632", 1, "963"},  // three or more: the 2 goes, the 3 stands alone
        {"963", 0, "963"},
    };
    for (const Case& c : cases) {
        // East is void in hearts; the dummy leads one.
        sSignalingArguments a = Args(EAST, std::string(c.trumps) + "..KJ984.7652", kDummy, "HA", SPADES, FOUR_SPADES);
        a.m_general.m_trumpParityWhenRuffing = c.parity;
        EXPECT_EQ(Allowed(a), Cards(c.allowed)) << c.trumps;
    }
}

TEST(DiscardsAndRuffs, AttitudeCountOddEvenAndSuitPreference)
{
    struct Case {
        const char* name;
        const char* hand;  // East: void in hearts; the discard is from clubs
        int primary;
        int discards;      // East's earlier discards
        int style;
        const char* allowed;
    } cases[] = {
        {"K Q 5 3 is worth encouraging", "KQ92..J9842.KQ53", 1, 0, 0, "KQ5"},
        {"K J 5 3 is not", "KQ92..J9842.KJ53", 1, 0, 0, "KJ3"},
        {"K Q 3: one spot, no signal", "KQ95..J98742.KQ3", 1, 0, 0, "KQ3"},
        {"low encourages", "KQ92..J9842.KQ53", 2, 0, 0, "KQ3"},
        {"odd encourages", "KQ92..J9842.KQ53", 4, 0, 0, "KQ3"},
        {"even discourages", "KQ92..J9842.KJ53", 4, 0, 0, "KJ5"},
        {"only even spots encourage with the highest", "KQ9..J984.KQ8642", 4, 0, 0, "KQ8"},
        {"count: even length, the nine kept", "KQ9..J984.976532", 3, 0, 0, "7"},
        {"count: odd length, low", "KQ9..J9843.97652", 3, 0, 0, "2"},
        {"style 9's second discard: count from the seven down", "KQ9..J98432.9654", 1, 1, 9, "96"},
        {"the generic second discard: attitude again", "KQ9..J98432.9654", 1, 1, 0, "4"},
        {"style 4's second discard: the lowest", "KQ9..J98432.9654", 1, 1, 4, "4"},
    };
    for (const Case& c : cases) {
        sSignalingArguments a = Args(EAST, c.hand, kDummy, "HA", CLUBS, THREE_NOTRUMPS);
        a.m_general.m_primaryDiscard = c.primary;
        a.m_general.m_computerOpponent = c.style;
        a.m_discards = c.discards;
        EXPECT_EQ(Allowed(a), Cards(c.allowed)) << c.name;
    }

    // Lavinthal and revolving: a discard of clubs on a heart asks for
    // diamonds (the lower other suit) or spades (the higher).
    struct Preference {
        const char* name;
        const char* hand;
        int primary;
        const char* allowed;
    } preferences[] = {
        {"Lavinthal, diamonds wanted: low", "53..AK4.98765432", 5, "2"},
        {"Lavinthal, spades wanted: high", "AK4..53.98765432", 5, "9"},
        {"Lavinthal, equal suits: the lower, low", "643..643.9875432", 5, "2"},
        // Revolving: the suit above clubs is diamonds, asked for by a high card.
        {"revolving, diamonds wanted: high", "53..AK4.98765432", 6, "9"},
        {"revolving, spades wanted: low", "AK4..53.98765432", 6, "2"},
    };
    for (const Preference& c : preferences) {
        // The dummy's spades and diamonds alike, so that only East's decide.
        sSignalingArguments a = Args(EAST, c.hand, "853.AK32.853.KJ4", "HA", CLUBS, THREE_NOTRUMPS);
        a.m_general.m_primaryDiscard = c.primary;
        EXPECT_EQ(Allowed(a), Cards(c.allowed)) << c.name;
    }

    // A doubleton discarded for a ruff against a suit contract.
    sSignalingArguments a = Args(EAST, "K853..J98432.72", kDummy, "HA", CLUBS, FOUR_SPADES);
    a.m_aDiscardingAgreements[kDiscardingAgainstSuitEncourageWithDoubletonForRuff] = true;
    EXPECT_EQ(Allowed(a), Cards("7"));
    a.m_general.m_primaryDiscard = 2;
    EXPECT_EQ(Allowed(a), Cards("2"));
}

// West on lead at the second trick; the first was a heart won by West.
sSignalingArguments Leading(std::string const& hand, std::string const& dummy, eSuit suit, int contract)
{
    sSignalingArguments a = Args(WEST, hand, dummy, "", suit, contract, 1);
    a.m_play(0, 0) = Card("H4");
    a.m_play(0, 1) = Card("H2");
    a.m_play(0, 2) = Card("H3");
    a.m_play(0, 3) = Card("H5");
    a.m_leaders[0] = WEST;
    return a;
}

TEST(LaterLeads, TheLaterLeadTablesAndTheOpeningLeadRules)
{
    const sPairProfile profile;
    struct Case {
        const char* name;
        const char* hand;
        int contract;
        int row;     // the later-lead row whose choice is set, -1 for none
        int choice;  // an ordinal bitmap
        int testKind;
        const char* allowed;
    } cases[] = {
        {"A J T 4 at notrump: row 0", "AJT4.52.J984.765", THREE_NOTRUMPS, 0, 2048, 0, "J"},
        {"A J T alone at notrump: row 5", "AJT.Q52.J984.765", THREE_NOTRUMPS, 5, 1024, 0, "T"},
        {"A K 5 against a suit: row 1", "AK5.Q52.J984.765", FOUR_HEARTS, 1, 2048, 0, "K"},
        {"A K 5 under the alternative rules: the opening-lead rules", "AK5.Q52.J984.765", FOUR_HEARTS, 1, 2048, 1749,
         "A"},
    };
    for (const Case& c : cases) {
        sSignalingArguments a = Leading(c.hand, "853.AK3.Q52.KJ43", SPADES, c.contract);
        a.m_aChosenUnbidOpeningLeadsAgainstNotrump = profile.m_aChosenUnbidOpeningLeadsAgainstNotrump;
        a.m_aChosenUnbidOpeningLeadsAgainstSuit = profile.m_aChosenUnbidOpeningLeadsAgainstSuit;
        if (c.row >= 0) {
            if (c.contract == THREE_NOTRUMPS)
                a.m_aChosenUnbidLaterLeadsAgainstNotrump[c.row] = c.choice;
            else
                a.m_aChosenUnbidLaterLeadsAgainstSuit[c.row] = c.choice;
        }
        a.m_testKind = c.testKind;
        EXPECT_EQ(Allowed(a), Cards(c.allowed)) << c.name;
    }
}

TEST(LaterLeads, ReturnsContinuationsAndStyles)
{
    // East returns West's opening-lead suit at the second trick.
    struct Return {
        const char* name;
        const char* hand;
        const char* played;  // spades of the first trick
        const char* allowed;
    } returns[] = {
        {"the lowest of three", "Q73.Q52.J984.765", "S52A", "3"},
        {"with the top card left, the highest too", "K73.Q52.J984.765", "S52A", "K3"},
    };
    for (const Return& c : returns) {
        sSignalingArguments a = Args(EAST, c.hand, kDummy, "", SPADES, FOUR_HEARTS, 1);
        a.m_play(0, 0) = Card("S5");
        a.m_leaders[0] = WEST;
        a.m_ledBefore = 1;
        a.m_ledBeforeByPartner = 1;
        a.m_playedBefore = 1;
        a.m_suitPlayedBefore = Cards(std::string(c.played).substr(1));
        a.m_aThirdHandAgreements[kThirdHandLaterTricksReturnLowestOfThree] = true;
        EXPECT_EQ(Allowed(a), Cards(c.allowed)) << c.name;
    }

    // A style 4 opponent with T 9 4 in a fresh suit leads the ten or nine
    // only when the lead rules offered one of them.
    sSignalingArguments a = Leading("T94.Q52.J984.765", "853.AK3.Q52.KJ43", SPADES, THREE_NOTRUMPS);
    a.m_general.m_computerOpponent = 4;
    EXPECT_EQ(Allowed(a), Cards("T94")) << "nothing offered";
    const sPairProfile profile;
    a.m_aChosenUnbidOpeningLeadsAgainstNotrump = profile.m_aChosenUnbidOpeningLeadsAgainstNotrump;
    const int offered = Allowed(a);
    EXPECT_TRUE(offered == Cards("T") || offered == Cards("9") || offered == Cards("T9")) << offered;
}

TEST(LaterLeads, SuitPreferenceLeads)
{
    // The second trick after cashing the ace from A K x x: a suit-preference
    // card only with the agreement. Clubs and diamonds are the side suits
    // against four hearts; the diamond ace asks for the high card.
    sSignalingArguments a = Leading("K853.Q5.AJ98.765", kDummy, SPADES, FOUR_HEARTS);
    a.m_play(0, 0) = Card("SA");
    a.m_ledBefore = 1;
    a.m_ledBeforeByPlayer = 1;
    a.m_playedBefore = 1;
    a.m_playerFirstCard = ACE;
    a.m_suitPlayedBefore = Cards("A");
    EXPECT_EQ(Allowed(a), Cards("K853")) << "no agreement";
    a.m_aSuitPreferenceAgreements[kSuitPreferenceOpeningLeaderSecondTrickAfterWinningFirstTrickAK] = true;
    EXPECT_EQ(Allowed(a), Cards("K8"));
    a.m_hand = Hand("K853.Q5.J98.A765");
    EXPECT_EQ(Allowed(a), Cards("K3")) << "the club ace asks for the low card";

    // A fresh suit that partner will ruff: declarer showed five, the dummy
    // and West hold four each.
    struct Ruff {
        const char* hand;
        const char* allowed;
    } ruffs[] = {
        {"A95.Q5.8642.J765", "8"},  // the spade ace: high
        {"J95.Q5.8642.A765", "2"},  // the club ace: low
    };
    for (const Ruff& c : ruffs) {
        sSignalingArguments r = Leading(c.hand, "853.AK3.QJT5.K43", DIAMONDS, FOUR_HEARTS);
        r.m_aSuitPreferenceAgreements[kSuitPreferenceLeadingSuitToLikelyPdRuff] = true;
        r.m_rhoMinShown = 5;  // South, declarer, on West's right
        r.m_declarerMinShown = 5;
        EXPECT_EQ(Allowed(r), Cards(c.allowed)) << c.hand;
    }

    // Clearing a long suit at notrump after two rounds: the low, middle and
    // high cards ask for clubs, diamonds and hearts.
    struct Clearing {
        const char* hand;
        const char* allowed;
    } clearings[] = {
        {"JT98.Q52.J94.A76", "8"},
        {"JT98.Q52.A94.876", "T"},
        {"JT98.A52.J94.876", "J"},
    };
    for (const Clearing& c : clearings) {
        sSignalingArguments l = Leading(c.hand, ".K73.Q52.KJ86432", SPADES, THREE_NOTRUMPS);
        l.m_trickIndex = 2;
        l.m_leaders[2] = WEST;
        l.m_ledBefore = 2;
        l.m_suitPlayedBefore = Cards("AK765432");
        l.m_aSuitPreferenceAgreements[kSuitPreferenceClearingSuitAgainstNT] = true;
        EXPECT_EQ(Allowed(l), Cards(c.allowed)) << c.hand;
    }
}

}  // namespace
