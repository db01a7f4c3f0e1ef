// The table's rules and geometry without any widget: card layout and hit
// test, the enable rules, the visibility rules, the deal text, the auction
// grid and keyboard entry.
#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/model/deal_text.h"
#include "orvell/views/call_grid.h"
#include "orvell/views/card_table_layout.h"
#include "orvell/table/deal_text.h"
#include "orvell/table/hand_visibility.h"
#include "orvell/views/keyboard_entry.h"
#include "orvell/shell/table_command_rules.h"

namespace {

tHand Hand(std::string_view pbn) {
    tHand hand;
    EXPECT_TRUE(ParsePbnHand(pbn, hand)) << pbn;
    return hand;
}

// A hand of n cards: spades from the ace down, then hearts, diamonds, clubs.
tHand HandOf(int n) {
    tHand hand;
    int const order[4] = {SPADES, HEARTS, DIAMONDS, CLUBS};
    for (int i = 0; i < n; ++i) {
        eSuit const suit = static_cast<eSuit>(order[i % 4]);
        int const rank = ACE >> (i / 4);
        hand.m_holdings[suit] |= rank;
        ++hand.m_lengths[suit];
    }
    return hand;
}

const QRect kBounds(0, 0, 800, 600);
const sCardMetrics kMetrics = uCardMetrics(1, CARD_FACES_ENGLISH_SMALL, QSize(60, 84));

// The centre of the part of slot j that no later slot covers.
QPoint VisiblePoint(sHandLayout const& layout, int j) {
    QRect const r = layout.rects[j];
    for (int x = r.left(); x <= r.right(); ++x) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            bool covered = false;
            for (int k = j + 1; k < layout.count && !covered; ++k) covered = layout.rects[k].contains(x, y);
            if (!covered) return QPoint(x + 1, y + 1);
        }
    }
    return QPoint(-1, -1);
}

}  // namespace

// ---------------------------------------------------------------- card table

TEST(CardTableLayout, MetricsFollowCardScaleAndFaces) {
    struct Case {
        int scale;
        eCardFaces faces;
        int stepV, stepH, overlap, gap;
    } const cases[] = {
        {1, CARD_FACES_FRENCH, 16, 13, 70, 10},  {2, CARD_FACES_ENGLISH, 22, 16, 108, 10},
        {3, CARD_FACES_GERMAN, 25, 20, 130, 14}, {4, CARD_FACES_ENGLISH, 25, 20, 130, 18},
        {9, CARD_FACES_FRENCH, 16, 13, 70, 10},  {1, CARD_FACES_ENGLISH, 15, 12, 60, 8},
        {4, CARD_FACES_ENGLISH_SMALL, 15, 12, 60, 8}, {1, CARD_FACES_SYMBOLS, 20, 36, 1, 16},
        {2, CARD_FACES_SYMBOLS, 25, 44, 1, 20},  {3, CARD_FACES_SYMBOLS, 32, 55, 1, 25},
        {4, CARD_FACES_SYMBOLS, 25, 44, 1, 20},
    };
    for (Case const& c : cases) {
        sCardMetrics const m = uCardMetrics(c.scale, c.faces, QSize(70, 98));
        EXPECT_EQ((std::vector<int>{m.width, m.height, m.stepV, m.stepH, m.suitOverlap, m.suitGap}),
                  (std::vector<int>{70, 98, c.stepV, c.stepH, c.overlap, c.gap}))
            << "scale " << c.scale << " faces " << c.faces;
    }
}

// Every position and hand size: the hand stays inside the view, every card
// drawn can be clicked where it shows, and a face-down hand gives nothing.
TEST(CardTableLayout, EveryPositionAndHandSizeHitsWhatIsDrawn) {
    for (int position = 0; position < 4; ++position) {
        for (int n = 0; n <= 13; ++n) {
            tHand const hand = HandOf(n);
            for (bool faceUp : {true, false}) {
                sHandLayout const layout = uLayoutHand(hand, position, faceUp, false, 5, kMetrics, kBounds);
                SCOPED_TRACE(testing::Message() << "position " << position << " cards " << n << " up " << faceUp);
                ASSERT_EQ(layout.count, n);
                if (n == 0) {
                    EXPECT_TRUE(layout.handRect.isNull());
                    continue;
                }
                EXPECT_TRUE(kBounds.contains(layout.handRect));
                // The seat sitting at this position with rotation 0 is the position itself.
                CFixedLenVecPlayer4<sHandLayout> hands;
                CFixedLenVecPlayer4<bool> up(false, false, false, false);
                CFixedLenVecPlayer4<int> held(0, 0, 0, 0);
                ePlayer const seat = static_cast<ePlayer>(position);
                hands[seat] = layout;
                up[seat] = faceUp;
                held[seat] = n;
                for (int j = 0; j < n; ++j) {
                    QPoint const p = VisiblePoint(layout, j);
                    ASSERT_NE(p, QPoint(-1, -1)) << "slot " << j << " entirely covered";
                    EXPECT_EQ(uHitTest(hands, up, held, p), faceUp ? seat * 13 + j + 1 : 0) << "slot " << j;
                    if (!faceUp) {
                        EXPECT_EQ(layout.cards[j], kNoCard);
                    }
                }
                // A click outside the hand hits nothing.
                EXPECT_EQ(uHitTest(hands, up, held, layout.handRect.bottomRight() + QPoint(2, 2)), 0);
            }
        }
    }
}

TEST(CardTableLayout, FaceUpHandsRunInTheStrainOrderFromTheAceDown) {
    tHand const hand = Hand("AK.Q2.J.T98");  // spades, hearts, diamonds, clubs
    auto order = [&](int row) {
        sHandLayout const layout = uLayoutHand(hand, POSITION_BOTTOM, true, false, row, kMetrics, kBounds);
        std::string text;
        for (int j = 0; j < layout.count; ++j) text += sCard::mGetRankStr(layout.cards[j].rank) + sCard::mGetStrainStr(layout.cards[j].suit) + " ";
        return text;
    };
    EXPECT_EQ(order(5), "AS KS QH 2H JD 10C 9C 8C ");
    EXPECT_EQ(order(HEARTS), "QH 2H AS KS JD 10C 9C 8C ");
    EXPECT_EQ(order(CLUBS), "10C 9C 8C QH 2H AS KS JD ");
    EXPECT_EQ(uSuitOrderRow(FOUR_HEARTS), HEARTS);
    EXPECT_EQ(uSuitOrderRow(THREE_NOTRUMPS), NOTRUMP);
    EXPECT_EQ(uSuitOrderRow(PASS), 5);
}

TEST(CardTableLayout, ShapesOfTheHands) {
    tHand const hand = Hand("AKQ2.J93.T8.765");
    int const W = kMetrics.width, H = kMetrics.height;
    // Face-down side hand: one column n - 1 steps high.
    sHandLayout const down = uLayoutHand(hand, POSITION_LEFT, false, false, 5, kMetrics, kBounds);
    EXPECT_EQ(down.handRect.size(), QSize(W, 11 * kMetrics.stepV + H));
    EXPECT_EQ(down.handRect.x(), kHandMargin);
    // Face-up side hand: four overlapping suit rows, the right one moved in by its longest suit.
    sHandLayout const right = uLayoutHand(hand, POSITION_RIGHT, true, false, 5, kMetrics, kBounds);
    EXPECT_EQ(right.handRect.height(), 4 * H - 3 * kMetrics.suitOverlap);
    EXPECT_EQ(right.handRect.right() + 1, kBounds.width() - kHandMargin);
    // Bottom: one row with a gap between suits.
    sHandLayout const bottom = uLayoutHand(hand, POSITION_BOTTOM, true, false, 5, kMetrics, kBounds);
    EXPECT_EQ(bottom.handRect.width(), 4 * W + 8 * kMetrics.stepH + 3 * kMetrics.suitGap);
    EXPECT_EQ(bottom.handRect.bottom() + 1, kBounds.height() - kHandMargin);
    // The dummy at the top: the suits as columns.
    sHandLayout const dummy = uLayoutHand(hand, POSITION_TOP, true, true, 5, kMetrics, kBounds);
    EXPECT_EQ(dummy.handRect.width(), 4 * W + 3 * kMetrics.suitGap);
    EXPECT_EQ(dummy.rects[1].x(), dummy.rects[0].x());
    EXPECT_EQ(dummy.rects[1].y() - dummy.rects[0].y(), (H - kMetrics.suitOverlap) / 2 + 1);
    EXPECT_EQ(dummy.rects[4].x() - dummy.rects[0].x(), W + kMetrics.suitGap);
    // With large cards each dummy card's corner index stays in sight: the columns step down by its height.
    sCardMetrics large = uCardMetrics(4, CARD_FACES_ENGLISH, QSize(108, 151));
    large.index = QSize(24, 34);
    sHandLayout const tall = uLayoutHand(hand, POSITION_TOP, true, true, 5, large, kBounds);
    EXPECT_EQ(tall.rects[1].y() - tall.rects[0].y(), 34);
    EXPECT_EQ(tall.handRect.height(), 3 * 34 + 151);
    // The dummy layout is only for the top position.
    EXPECT_EQ(uLayoutHand(hand, POSITION_BOTTOM, true, true, 5, kMetrics, kBounds).handRect, bottom.handRect);

    CFixedLenVecPlayer4<QRect> rects;
    rects[NORTH] = QRect(300, 12, 200, 84);
    rects[SOUTH] = QRect(300, 500, 200, 84);
    rects[WEST] = QRect(12, 200, 60, 200);
    rects[EAST] = QRect(700, 200, 60, 200);
    EXPECT_EQ(uCentreRect(rects), QRect(72, 96, 628, 404));
}

TEST(CardTableLayout, OverlappedCardsHitTheCardDrawnAbove) {
    tHand const hand = Hand("AKQ...");
    sHandLayout const layout = uLayoutHand(hand, POSITION_BOTTOM, true, false, 5, kMetrics, kBounds);
    CFixedLenVecPlayer4<sHandLayout> hands;
    hands[SOUTH] = layout;
    CFixedLenVecPlayer4<bool> up(false, false, true, false);
    CFixedLenVecPlayer4<int> held(0, 0, 3, 0);
    // Inside the ace's rectangle but under the king.
    QPoint const underKing = layout.rects[1].topLeft() + QPoint(2, 40);
    ASSERT_TRUE(layout.rects[0].contains(underKing));
    EXPECT_EQ(uHitTest(hands, up, held, underKing), SOUTH * 13 + 1 + 1);
    // With fewer cards held than drawn (the deal as dealt after the play) the extra slots are dead.
    held[SOUTH] = 0;
    EXPECT_EQ(uHitTest(hands, up, held, underKing), 0);
}

// The trick's cards at the tables people have, from the smallest window's
// table with its small cards to a large screen's with large ones: each card's
// corner index shows whichever was played last (none lies over another), the trick stays between the
// hands and round the centre, and it spreads out on a larger table; the turn
// arrow covers neither a trick card nor a hand.
TEST(CardTableLayout, TheTrickIsLaidOutByTheTablesSize) {
    struct sCase {
        QSize view, card;
        int cardScale;
    } const cases[] = {{QSize(800, 452), QSize(60, 88), 1},   {QSize(1024, 552), QSize(60, 88), 1},
                       {QSize(1024, 552), QSize(71, 104), 2}, {QSize(1920, 932), QSize(60, 88), 1},
                       {QSize(1920, 932), QSize(108, 151), 4}};
    tHand const hand = Hand("AKQ2.J93.T8.765");
    QSize const arrowSize(24, 24);
    int widest = 0;
    for (sCase const& c : cases) {
        SCOPED_TRACE(std::to_string(c.view.width()) + " card " + std::to_string(c.card.width()));
        sTrickLayout const trick = uTrickLayout(c.view, c.card, CARD_FACES_ENGLISH);
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(trick.cards[p].size(), c.card);
            EXPECT_EQ(uTrickCardOrigin(p, c.view, c.card, CARD_FACES_ENGLISH), trick.cards[p].topLeft());
            // No card lies over another, so every corner index shows.
            for (int q = p + 1; q < 4; ++q) EXPECT_FALSE(trick.cards[q].intersects(trick.cards[p])) << p << " and " << q;
        }
        EXPECT_LE(std::abs(trick.area.center().x() - c.view.width() / 2), 1);
        EXPECT_LE(std::abs(trick.area.center().y() - c.view.height() / 2), 1);
        if (c.card.width() == 60) {
            EXPECT_GE(trick.area.width(), widest);
            widest = trick.area.width();
        }
        sCardMetrics const metrics = uCardMetrics(c.cardScale, CARD_FACES_ENGLISH, c.card);
        QRect const bounds(QPoint(), c.view);
        CFixedLenVecPlayer4<QRect> hands;
        for (int p = 0; p < 4; ++p) {
            hands[static_cast<ePlayer>(p)] = uLayoutHand(hand, p, true, false, 5, metrics, bounds).handRect;
        }
        QRect const centre = uCentreRect(hands);
        EXPECT_TRUE(centre.contains(trick.area)) << "centre " << centre.width() << "x" << centre.height();
        for (int p = 0; p < 4; ++p) {
            QRect const hand = hands[static_cast<ePlayer>(p)];
            QRect const arrow = uArrowClearOfTrick(
                uArrowClearOf(QRect(uArrowOrigin(p, c.view, c.card, arrowSize, CARD_FACES_ENGLISH), arrowSize), p, hand), p,
                trick, hand);
            EXPECT_TRUE(bounds.contains(arrow)) << p;
            for (int q = 0; q < 4; ++q) {
                EXPECT_FALSE(arrow.intersects(trick.cards[q])) << "arrow " << p << " over trick card " << q;
                EXPECT_FALSE(arrow.intersects(hands[static_cast<ePlayer>(q)])) << "arrow " << p << " over hand " << q;
            }
        }
    }
    // The suit-symbol faces keep their cards at least 40 points from the centre.
    sTrickLayout const tiny = uTrickLayout(QSize(800, 600), QSize(20, 30), CARD_FACES_SYMBOLS);
    EXPECT_EQ(tiny.cards[POSITION_LEFT].x(), (800 - 20) / 2 - 40);
}

TEST(CardTableLayout, TheArrowAroundTheCentre) {
    QSize const view(800, 600), card(60, 84);
    EXPECT_EQ(uArrowOrigin(POSITION_BOTTOM, view, card, QSize(20, 30), CARD_FACES_ENGLISH), QPoint(400, 461));
    EXPECT_EQ(uArrowOrigin(POSITION_LEFT, view, card, QSize(20, 30), CARD_FACES_ENGLISH), QPoint(185, 300));
    // The arrow keeps off the hand it points at: a dummy's columns reaching down, a long side hand.
    struct Clear {
        int position;
        QRect arrow, hand, expected;
    } const clears[] = {
        {POSITION_TOP, QRect(400, 109, 24, 24), QRect(300, 12, 270, 204), QRect(400, 222, 24, 24)},
        {POSITION_TOP, QRect(400, 109, 24, 24), QRect(300, 12, 270, 84), QRect(400, 109, 24, 24)},  // clear already
        {POSITION_RIGHT, QRect(500, 300, 24, 24), QRect(510, 200, 200, 150), QRect(480, 300, 24, 24)},
        {POSITION_LEFT, QRect(185, 300, 24, 24), QRect(12, 200, 180, 150), QRect(198, 300, 24, 24)},
        {POSITION_BOTTOM, QRect(400, 470, 24, 24), QRect(300, 480, 200, 84), QRect(400, 450, 24, 24)},
        {POSITION_LEFT, QRect(185, 300, 24, 24), QRect(), QRect(185, 300, 24, 24)},
    };
    for (Clear const& c : clears) {
        QRect const moved = uArrowClearOf(c.arrow, c.position, c.hand);
        EXPECT_EQ(moved, c.expected) << c.position;
        EXPECT_FALSE(moved.intersects(c.hand)) << c.position;
    }
}

// A panel goes where it is wanted when that is free, else to the nearest free
// place, else (nowhere free) to the wanted place moved into the area.
TEST(CardTableLayout, PanelsGoToTheNearestFreePlace) {
    QRect const area(0, 0, 100, 100);
    QSize const panel(20, 20);
    EXPECT_EQ(uNearestFreePlace(panel, QPoint(10, 10), area, {}), QPoint(10, 10));
    // Only one hole, right of a covered column and above a covered floor.
    std::vector<QRect> const covered = {QRect(0, 0, 60, 100), QRect(0, 20, 100, 80), QRect(80, 0, 20, 20)};
    EXPECT_EQ(uNearestFreePlace(panel, QPoint(10, 10), area, covered), QPoint(60, 0));
    // Half outside the area: moved in when nothing nearer is free.
    EXPECT_EQ(uNearestFreePlace(panel, QPoint(95, 95), area, {area}), QPoint(80, 80));
    EXPECT_EQ(uNearestFreePlace(panel, QPoint(95, 95), area, {}), QPoint(80, 80));
}

TEST(CardTableLayout, NextSuitForKeyboardSelection) {
    tHand const hand = Hand("A.K.Q.J");
    // No contract: spades, hearts, diamonds, clubs.
    EXPECT_EQ(uNextSuit(SPADES, kKeyRightArrow, 5, false, CLUBS, hand), HEARTS);
    EXPECT_EQ(uNextSuit(CLUBS, kKeyRightArrow, 5, false, CLUBS, hand), SPADES);
    EXPECT_EQ(uNextSuit(SPADES, kKeyLeftArrow, 5, false, CLUBS, hand), CLUBS);
    EXPECT_EQ(uNextSuit(NO_SUIT, kKeyLeftArrow, 5, false, CLUBS, hand), CLUBS);
    EXPECT_EQ(uNextSuit(NO_SUIT, kKeyRightArrow, 5, false, CLUBS, hand), SPADES);
    // Clubs contract: clubs, hearts, spades, diamonds.
    EXPECT_EQ(uNextSuit(HEARTS, kKeyRightArrow, CLUBS, false, CLUBS, hand), SPADES);
    // Following suit is compulsory: the suit led, whatever the key.
    EXPECT_EQ(uNextSuit(SPADES, kKeyRightArrow, 5, true, DIAMONDS, hand), DIAMONDS);
    EXPECT_EQ(uNextSuit(SPADES, kKeyRightArrow, 5, true, DIAMONDS, Hand("A.K..J")), HEARTS);
}

// ---------------------------------------------------------------- enable rules

namespace {

sTableFacts Facts(int state, eGameMode mode) {
    sTableFacts f;
    f.state = state;
    f.gameMode = mode;
    f.hasTable = state != 0;
    f.gamePhase = mode == GAME_MODE_NONE ? 0 : 3;
    f.personToAct = true;
    f.permanentHumans = 1;
    return f;
}

std::string Enabled(sTableFacts const& f) {
    static char const* const commands[] = {"AAtB", "AAtP", "AInt", "AVis", "Back", "CPVs", "ChBd", "ChPl", "ClAm",
                                           "Copy", "DblD", "Deal", "DsSc", "EWVs", "Eval", "Flow", "Frwd", "Hint",
                                           "LScr", "LTrk", "NSVs", "ParC", "RCom", "RtMM", "RvBd", "RvPl", "prSD",
                                           "prnt"};
    std::string text;
    for (char const* c : commands) {
        tFourCharCode const code = (tFourCharCode(c[0]) << 24) | (tFourCharCode(c[1]) << 16) |
                                   (tFourCharCode(c[2]) << 8) | tFourCharCode(c[3]);
        if (uCommandStatus(code, f) == kCommandEnabled) text += std::string(c) + " ";
    }
    return text;
}

// The commands of windows that join the table, registered for the rules'
// tests; unregistered again at the end.
class WindowsRegistered {
public:
    WindowsRegistered() {
        for (tFourCharCode code : kCodes) uRegisterWindowCommand(code, [](CTableWindow&) { return 0; });
    }
    ~WindowsRegistered() {
        for (tFourCharCode code : kCodes) uRegisterWindowCommand(code, nullptr);
    }
    static constexpr tFourCharCode kCodes[] = {FourCharCode("Copy"), FourCharCode("LScr"), FourCharCode("prSD"),
                                               FourCharCode("DblD"), FourCharCode("Eval"), FourCharCode("ParC"),
                                               FourCharCode("AInt"), FourCharCode("Flow")};
};

}  // namespace

// (table state, game mode) -> the commands enabled, with a person to act and nothing running.
TEST(CommandRules, EnabledCommandsByStateAndMode) {
    WindowsRegistered const windows;
    struct Case {
        int state;
        eGameMode mode;
        char const* enabled;
    } const cases[] = {
        {0, GAME_MODE_NONE, "LScr prSD "},
        {3, GAME_MODE_PLAY_BRIDGE, "AAtB AAtP AVis ChBd Copy Deal DsSc EWVs Eval Flow Hint NSVs ParC RtMM prnt "},
        {4, GAME_MODE_PLAY_BRIDGE,
         "AAtB AAtP AInt AVis Back ChBd Copy Deal DsSc EWVs Eval Flow Hint NSVs ParC RtMM RvBd prnt "},
        {4, GAME_MODE_CONVENTIONS_PRACTICE, "AInt AVis Back Copy Deal DsSc EWVs Eval Flow Hint NSVs ParC RtMM RvBd prnt "},
        {6, GAME_MODE_PLAY_BRIDGE,
         "AAtP AInt AVis Back ClAm Copy DblD Deal DsSc EWVs Hint NSVs ParC RtMM RvBd RvPl prnt "},
        {7, GAME_MODE_PLAY_BRIDGE,
         "AAtP AInt AVis Back ChPl ClAm Copy DblD Deal DsSc EWVs Hint LTrk NSVs ParC RtMM RvBd RvPl prnt "},
        {7, GAME_MODE_CHALLENGES, "AAtP AInt AVis Back Copy DblD Deal DsSc EWVs Hint LTrk NSVs ParC RtMM RvBd RvPl prnt "},
        {7, GAME_MODE_TOURNAMENT,
         "AAtP AInt AVis Back ChPl ClAm Copy DblD DsSc EWVs Hint LTrk NSVs ParC RtMM RvBd RvPl prnt "},
        {8, GAME_MODE_PLAY_BRIDGE, "AInt AVis Back ChPl Copy Deal DsSc EWVs LTrk NSVs ParC RtMM RvBd RvPl prnt "},
        {11, GAME_MODE_BRIDGE_MATCH, "LTrk RtMM prnt "},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(Enabled(Facts(c.state, c.mode)), c.enabled) << "state " << c.state << " mode " << c.mode;
    }
}

TEST(CommandRules, WorkersPanelsAndSituations) {
    WindowsRegistered const windows;
    sTableFacts f = Facts(7, GAME_MODE_PLAY_BRIDGE);
    f.playNowPanel = true;
    f.busy = true;
    // With the play-now panel on show only what never waits for the computer stays.
    EXPECT_EQ(Enabled(f), "AVis ChPl Copy EWVs Hint LTrk NSVs prnt ");
    f.playThreadRunning = true;
    EXPECT_FALSE(uCommandEnabled(FourCharCode("ChPl"), f));
    EXPECT_EQ(uCommandStatus(FourCharCode("clos"), f), kCommandDisabled);
    EXPECT_EQ(uCommandStatus(FourCharCode("quit"), f), kCommandDisabled);
    f = Facts(7, GAME_MODE_PLAY_BRIDGE);
    EXPECT_EQ(uCommandStatus(FourCharCode("clos"), f), kCommandDefault);
    EXPECT_EQ(uCommandStatus(FourCharCode("quit"), f), kCommandEnabled);
    EXPECT_EQ(uCommandStatus(FourCharCode("PBri"), f), kCommandDefault);

    // A four-deal game in progress holds the next deal back.
    f.chicagoDeal = 2;
    EXPECT_FALSE(uCommandEnabled(FourCharCode("Deal"), f));
    // The forward command needs something stored ahead.
    f.storedAhead = true;
    EXPECT_TRUE(uCommandEnabled(FourCharCode("Frwd"), f));
    f.state = 8;
    EXPECT_FALSE(uCommandEnabled(FourCharCode("Frwd"), f));
    // The current player's hand needs more than one permanent person.
    f.permanentHumans = 1;
    EXPECT_FALSE(uCommandEnabled(FourCharCode("CPVs"), f));
    f.permanentHumans = 2;
    EXPECT_TRUE(uCommandEnabled(FourCharCode("CPVs"), f));
    // Printing waits for a sheet to close; the commentary for a text.
    f.showingSheet = true;
    EXPECT_FALSE(uCommandEnabled(FourCharCode("prnt"), f));
    EXPECT_FALSE(uCommandEnabled(FourCharCode("RCom"), f));
    f.hasCommentary = true;
    EXPECT_TRUE(uCommandEnabled(FourCharCode("RCom"), f));
    // Editing a library deal.
    f = Facts(4, GAME_MODE_DEAL_LIBRARY);
    f.pplStage = 3;
    EXPECT_FALSE(uCommandEnabled(FourCharCode("AAtB"), f));
    EXPECT_FALSE(uCommandEnabled(FourCharCode("Deal"), f));
    // Automatic play.
    f = Facts(7, GAME_MODE_PLAY_BRIDGE);
    f.autoPlay = true;
    EXPECT_EQ(Enabled(f), "AVis Copy Deal EWVs LTrk NSVs RtMM prnt ");
}

// A command whose window is not part of the program is disabled whatever its
// rule says, and its window's registration alone brings the rule back.
TEST(CommandRules, CommandsAwaitingTheirWindowsAreDisabled) {
    sTableFacts const f = Facts(4, GAME_MODE_PLAY_BRIDGE);
    EXPECT_EQ(Enabled(f), "AAtB AAtP AVis Back ChBd Deal DsSc EWVs Hint NSVs RtMM RvBd prnt ");
    for (tFourCharCode code : WindowsRegistered::kCodes) {
        EXPECT_TRUE(uAwaitsWindow(code)) << FourCharCodeText(code);
        EXPECT_FALSE(uCommandEnabled(code, f)) << FourCharCodeText(code);
    }
    // The game modes of the opening screen, which have no rule of their own.
    sTableFacts const opening = Facts(0, GAME_MODE_NONE);
    for (tFourCharCode code : {FourCharCode("DGen"), FourCharCode("LCon"), FourCharCode("CMat")}) {
        EXPECT_EQ(uCommandStatus(code, opening), kCommandDisabled) << FourCharCodeText(code);
        uRegisterWindowCommand(code, [](CTableWindow&) { return 0; });
        EXPECT_EQ(uCommandStatus(code, opening), kCommandDefault) << FourCharCodeText(code);
        EXPECT_NE(uFindWindowCommand(code), nullptr);
        uRegisterWindowCommand(code, nullptr);
        EXPECT_TRUE(uAwaitsWindow(code));
    }
    // Commands that are no window's wait for nothing.
    EXPECT_FALSE(uAwaitsWindow(FourCharCode("Hint")));
    EXPECT_FALSE(uAwaitsWindow(FourCharCode("PBri")));
}

TEST(CommandRules, ShowHandsCheckMarks) {
    sTableFacts f = Facts(4, GAME_MODE_PLAY_BRIDGE);
    struct Case {
        bool n, e, s, w;
        bool all, ns, ew;
    } const cases[] = {
        {true, true, true, true, true, false, false},   {true, false, true, false, false, true, false},
        {false, true, false, true, false, false, true}, {true, false, false, false, false, false, false},
    };
    for (Case const& c : cases) {
        f.userShowsHand = CFixedLenVecPlayer4<bool>(c.n, c.e, c.s, c.w);
        NCommandState all, ns, ew;
        uCommandStatus(FourCharCode("AVis"), f, &all);
        uCommandStatus(FourCharCode("NSVs"), f, &ns);
        uCommandStatus(FourCharCode("EWVs"), f, &ew);
        EXPECT_EQ(all.checked, c.all);
        EXPECT_EQ(ns.checked, c.ns);
        EXPECT_EQ(ew.checked, c.ew);
    }
}

// ---------------------------------------------------------------- visibility

namespace {

std::string Shown(CFixedLenVecPlayer4<bool> const& shown) {
    std::string text;
    for (int s = NORTH; s <= WEST; ++s) text += shown[static_cast<ePlayer>(s)] ? "NESW"[s] : '-';
    return text;
}

sVisibilityFacts SouthAlone(int state, ePlayer declarer, int rotation) {
    sVisibilityFacts f;
    f.state = state;
    f.hasTable = true;
    f.declarer = declarer;
    f.rotation = rotation;
    f.permanentHuman = CFixedLenVecPlayer4<bool>(false, false, true, false);
    return f;
}

}  // namespace

TEST(HandVisibility, OnePersonAtSouth) {
    struct Case {
        int state;
        ePlayer declarer;
        int rotation;
        char const* shown;
    } const cases[] = {
        {3, NO_PLAYER, 0, "--S-"},
        {6, SOUTH, 0, "--S-"},
        {7, SOUTH, 0, "N-S-"},  // the dummy once the lead is made
        {6, EAST, 0, "--S-"},
        {7, EAST, 0, "--SW"},
        // North declares, South is dummy, the table not turned: North hidden before the lead.
        {6, NORTH, 0, "--S-"},
        {7, NORTH, 0, "N-S-"},
        // The table turned: North's hand (at the bottom) shown, South's (the dummy at the top) hidden until the lead.
        {6, NORTH, 2, "N---"},
        {7, NORTH, 2, "N-S-"},
        {8, SOUTH, 0, "NESW"},
        {11, WEST, 0, "NESW"},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(Shown(uHandsShown(SouthAlone(c.state, c.declarer, c.rotation))), c.shown)
            << "state " << c.state << " declarer " << c.declarer << " rotation " << c.rotation;
    }
}

TEST(HandVisibility, FlagsAndSpecialSituations) {
    sVisibilityFacts f = SouthAlone(8, SOUTH, 0);
    f.waitingForClick = true;  // the last trick still on show
    EXPECT_EQ(Shown(uHandsShown(f)), "--S-");
    f = SouthAlone(4, NO_PLAYER, 0);
    f.userShowsHand = CFixedLenVecPlayer4<bool>(false, true, false, false);
    EXPECT_EQ(Shown(uHandsShown(f)), "-ES-");
    f.duplicateReplay = true;
    EXPECT_EQ(Shown(uHandsShown(f)), "NESW");
    // In conventions practice the declarer's hand stays shown before the lead.
    f = SouthAlone(6, NORTH, 0);
    f.conventionsPractice = true;
    EXPECT_EQ(Shown(uHandsShown(f)), "N-S-");
    // Two persons in one partnership: only the declarer's hand, from the lead on.
    f = SouthAlone(6, NORTH, 0);
    f.permanentHuman = CFixedLenVecPlayer4<bool>(true, false, true, false);
    EXPECT_EQ(Shown(uHandsShown(f)), "N---");
    f.state = 4;
    EXPECT_EQ(Shown(uHandsShown(f)), "----");
    // Three persons: nothing of their own.
    f.permanentHuman = CFixedLenVecPlayer4<bool>(true, true, true, false);
    EXPECT_EQ(Shown(uHandsShown(f)), "----");
    // Without a table nothing but the user's own flags.
    f = sVisibilityFacts();
    f.permanentHuman = CFixedLenVecPlayer4<bool>(false, false, true, false);
    EXPECT_EQ(Shown(uHandsShown(f)), "----");
}

TEST(HandVisibility, CurrentPlayersHandToggles) {
    sVisibilityFacts f = SouthAlone(4, NO_PLAYER, 0);
    CFixedLenVecPlayer4<bool> shown(true, false, true, true);
    EXPECT_EQ(Shown(uCurrentPlayerHandShown(f, SOUTH, true, shown)), "----");
    shown = CFixedLenVecPlayer4<bool>(false, false, false, false);
    EXPECT_EQ(Shown(uCurrentPlayerHandShown(f, SOUTH, true, shown)), "--S-");
    // After the lead the dummy stays; with the dummy to act the declarer shows too.
    f = SouthAlone(7, SOUTH, 0);
    EXPECT_EQ(Shown(uCurrentPlayerHandShown(f, NORTH, true, shown)), "N-S-");
    EXPECT_EQ(Shown(uCurrentPlayerHandShown(f, WEST, false, shown)), "N---");
}

// ---------------------------------------------------------------- deal text

TEST(DealText, NumbersDealerVulnerabilityAndContract) {
    sDealTextFacts f;
    EXPECT_EQ(uBuildDealText(f).text, "New Style Deal #:\nn/a\n\nOld Style Deal #:\nn/a");

    f.hasTable = true;
    f.newDealNumber = CVectorOfDigits(std::string("123456789012"));
    f.oldDealNumber = 77;
    f.dealer = EAST;
    f.nsVulnerable = true;
    f.state = 7;
    f.contract = FOUR_HEARTS;
    f.declarer = SOUTH;
    f.doubling = DOUBLED;
    f.tricksNS = 3;
    f.tricksEW = 1;
    f.rotation = 2;
    sDealText const text = uBuildDealText(f);
    EXPECT_EQ(text.text.toStdString(),
              "New Style Deal #:\nN0012-\n34567-89012\n\nOld Style Deal #:\n77\n\nDealer: East\nVul: North/South"
              "\n\nContract:\n4\u2665 (Dbld) by South\n\nTricks NS: 3\nTricks EW: 1\n\nHands are rotated\n180 degrees\n");
    ASSERT_EQ(text.runs.size(), 1u);
    EXPECT_EQ(text.text.mid(text.runs[0].start, text.runs[0].end - text.runs[0].start), QString::fromUtf8("\u2665"));
    EXPECT_EQ(text.runs[0].color, kColorRunRed);

    // Spades, clubs and notrump stay black; a tournament shows its own board line; a library deal its mark.
    for (int call : {FOUR_SPADES, THREE_NOTRUMPS, FIVE_CLUBS}) {
        f.contract = call;
        EXPECT_TRUE(uBuildDealText(f).runs.empty()) << call;
    }
    f.tournament = true;
    f.tournamentNumberText = "Board 3 of 12";
    EXPECT_TRUE(uBuildDealText(f).text.contains("Old Style Deal #:\nBoard 3 of 12\n"));
    f.tournament = false;
    f.pplStage = 4;
    EXPECT_TRUE(uBuildDealText(f).text.contains("Old Style Deal #:\nPPL Deal\n"));
}

TEST(DealText, ThinkingListsWithDroppedCandidatesInGrey) {
    sDealTextFacts f;
    f.hasTable = true;
    f.state = 7;
    f.dealer = NORTH;
    f.contract = THREE_NOTRUMPS;
    f.declarer = SOUTH;
    f.displayThinking = 1;
    f.toAct = WEST;
    f.play.m_player = WEST;
    f.play.m_dealsConsidered = 20;
    f.play.m_count = 2;
    f.play.m_cards[0] = sCard(SPADES, QUEEN);
    f.play.m_inTheRunning[0] = true;
    f.play.m_dealsScored[0] = 20;
    f.play.m_averageScore[0] = 8.5;
    f.play.m_cards[1] = sCard(HEARTS, TEN);
    f.play.m_inTheRunning[1] = false;
    f.play.m_dealsScored[1] = 12;
    f.play.m_averageScore[1] = 7.25;

    // West's hand is not shown: the header only.
    sDealText text = uBuildDealText(f);
    EXPECT_TRUE(text.text.endsWith("\n\nNumber of deals\nconsidered: 20\n")) << text.text.toStdString();
    f.handShown[WEST] = true;
    text = uBuildDealText(f);
    EXPECT_TRUE(text.text.endsWith("considered: 20\n\nQS(20): 8.50\nTH(12): 7.25")) << text.text.toStdString();
    ASSERT_EQ(text.runs.size(), 1u);
    EXPECT_EQ(text.runs[0].color, kColorRunGray);
    EXPECT_EQ(text.text.mid(text.runs[0].start, text.runs[0].end - text.runs[0].start), "TH(12): 7.25");

    // During the auction: the calls, always with "DisplayThinking" 2.
    f.state = 4;
    f.displayThinking = 2;
    f.bidding.m_player = NORTH;
    f.bidding.m_count = 2;
    f.bidding.m_calls[0] = PASS;
    f.bidding.m_dealsScored[0] = 5;
    f.bidding.m_averageScore[0] = 1;
    f.bidding.m_calls[1] = TWO_NOTRUMPS;
    f.bidding.m_dealsScored[1] = 3;
    f.bidding.m_averageScore[1] = -0.5;
    EXPECT_TRUE(uBuildDealText(f).text.endsWith("Vul: None\n\n\nPass(5): 1.00\n2NT(3): -0.50"))
        << uBuildDealText(f).text.toStdString();
    f.thinkingHidden = true;
    EXPECT_TRUE(uBuildDealText(f).text.endsWith("Vul: None"));
}

// ---------------------------------------------------------------- auction grid

TEST(CallGrid, FirstCallShownAndScrolledRows) {
    struct Case {
        int dealer, length, first, scrolled;
    } const cases[] = {
        {SOUTH, 25, 0, 0}, {SOUTH, 26, 1, 1}, {SOUTH, 30, 5, 2}, {WEST, 28, 0, 0},
        {WEST, 29, 4, 1},  {NORTH, 27, 0, 0}, {NORTH, 28, 3, 1}, {EAST, 26, 0, 0},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(uFirstCallShown(c.dealer, c.length), c.first) << c.dealer << " " << c.length;
        EXPECT_EQ(uRowsScrolled(c.dealer, c.length), c.scrolled) << c.dealer << " " << c.length;
        // The first call shown is always in the top row; West's column when scrolled.
        QRect const r = uCallRect(c.first, c.dealer, c.length, 50);
        EXPECT_EQ(r.y(), 0);
        if (c.scrolled > 0) {
            EXPECT_EQ(r.x(), 0);
        }
    }
    // Dealer South with 26 calls: call 0 is scrolled away; the last call lies in the seventh row.
    EXPECT_TRUE(uCallRect(0, SOUTH, 26, 50).isNull());
    EXPECT_EQ(uCallRect(25, SOUTH, 26, 50), QRect(0, 120, 50, 20));
    EXPECT_TRUE(uCallRect(26, SOUTH, 26, 50).isNull());
}

TEST(CallGrid, ClickNumbersCountTheFullGrid) {
    // Top-left of an unscrolled grid with dealer North: 0, one below the dealer's first call.
    EXPECT_EQ(uCellNumberAt(QPoint(3, 3), NORTH, 4, 50), 0);
    EXPECT_EQ(uCellNumberAt(QPoint(55, 3), NORTH, 4, 50), 1);
    EXPECT_EQ(uCellNumberAt(QPoint(160, 45), NORTH, 10, 50), 11);
    // Scrolled by one row: the top row counts from 4.
    EXPECT_EQ(uCellNumberAt(QPoint(3, 3), SOUTH, 26, 50), 4);
    // The cell of call k has number k + the dealer's column.
    for (int k = 1; k < 26; ++k) {
        QRect const r = uCallRect(k, SOUTH, 26, 50);
        EXPECT_EQ(uCellNumberAt(r.center(), SOUTH, 26, 50), k + uGridColumn(SOUTH)) << k;
    }
}

// ---------------------------------------------------------------- keyboard

namespace {

std::string CallText(int call) {
    if (call == INVALID_BID) return "-";
    if (call == PASS) return "P";
    if (call == DBL) return "X";
    if (call == REDOUBLE) return "XX";
    return std::to_string(BID_LEVEL(call)) + "CDHSN"[call & 15];
}

// Types the keys in turn and reports the typed call after each.
std::string Type(std::u16string const& keys, sCallLegality const& legal) {
    CKeyboardCallEntry entry;
    std::string text;
    for (char16_t key : keys) {
        eKeyUse const use = entry.mKey(key, legal);
        text += use == KEY_NOT_USED ? "." : use == KEY_SUBMIT ? "!" : use == KEY_CLEAR ? "~" : "";
        text += CallText(entry.m_typedCall) + " ";
    }
    return text;
}

}  // namespace

TEST(KeyboardCalls, LevelsStrainsAndArrows) {
    sCallLegality opening;  // nothing bid yet
    sCallLegality overTwoHearts{TWO_SPADES, true, false};
    sCallLegality doubled{THREE_CLUBS, false, true};
    sCallLegality none{SEVEN_NOTRUMPS + 1, true, false};
    struct Case {
        std::u16string keys;
        sCallLegality legal;
        char const* typed;
    } const cases[] = {
        {u"1h4s", opening, "1C 1H 4H 4S "},
        {u"2h", overTwoHearts, "2S .2S "},    // 2H is below the lowest bid
        {u"1", overTwoHearts, ".- "},         // so is any one-level bid
        {u"3dN", overTwoHearts, "3S 3D 3N "},
        {u"dpRd", overTwoHearts, "X P .P X "},
        {u"r", doubled, "XX "},
        {u"\x1f\x1f\x1f\x1f", overTwoHearts, "P X 7N 7S "},
        {u"\x1e\x1e\x1e", overTwoHearts, "P 2S 2N "},
        {u"2s\x1f\x1e", overTwoHearts, "2S 2S P 2S "},
        {u"7n\x1e\x1e", doubled, "7C 7N XX P "},
        {u"3c\x1f", doubled, "3C 3C P "},
        {u"4c\x1f", doubled, "4C 4C 3N "},
        {u"\x1e\x1f\x1f", none, "P X P "},
        {u"z\r\x1b", opening, ".- !- ~- "},
        // X is the doubling call that is legal, whatever level is typed.
        {u"x", overTwoHearts, "X "},
        {u"2x", overTwoHearts, "2S X "},
        {u"X", doubled, "XX "},
        {u"x", opening, ".- "},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(Type(c.keys, c.legal), c.typed) << std::string(c.keys.begin(), c.keys.end());
    }
}

namespace {

std::string Mark(std::u16string const& keys, sCardEntryFacts const& facts) {
    CKeyboardCardEntry entry;
    std::string text;
    for (char16_t key : keys) {
        entry.mKey(key, facts);
        text += entry.mMarked() ? sCard::mGetRankStr(entry.mCard().rank) + sCard::mGetStrainStr(entry.mCard().suit) : "-";
        text += " ";
    }
    return text;
}

sCardEntryFacts Playing(std::string_view hand, eSuit led = NO_SUIT, eSuit home = CLUBS) {
    sCardEntryFacts f;
    f.hand = Hand(hand);
    f.trickBegun = led != NO_SUIT;
    f.suitLed = led == NO_SUIT ? CLUBS : led;
    f.home = home;
    f.suitOrderRow = home == CLUBS ? NOTRUMP : home;
    return f;
}

}  // namespace

TEST(KeyboardCards, RanksSuitsAndArrows) {
    struct Case {
        std::u16string keys;
        sCardEntryFacts facts;
        char const* marked;
    } const cases[] = {
        // Leading at notrump: a suit key marks its top card; a rank moves within the suit or looks for it elsewhere.
        {u"hqT3", Playing("KQ3.AQ7.T.852"), "AH QH 10D 3S "},
        {u"5h", Playing("KQ3.AQ7.T.852"), "5C 5C "},  // 5 is held only in clubs; H has no 5: the mark stays
        {u"9", Playing("KQ3.AQ7.T.852"), "- "},
        // Following suit is compulsory: keys only move within the suit led.
        {u"qsak", Playing("KQ3.AQ7.T.852", HEARTS), "QH QH AH AH "},
        {u"s", Playing("KQ3.AQ7.T.852", HEARTS), "- "},
        {u"h", Playing("KQ3.AQ7.T.852", HEARTS), "AH "},
        // Up and down arrows: the suit led, else trumps, else the first suit held from clubs.
        {u"\x1e\x1f", Playing("KQ3.AQ7.T.852", DIAMONDS), "10D 10D "},
        {u"\x1e", Playing("KQ3.AQ7..", NO_SUIT, HEARTS), "AH "},
        {u"\x1f", Playing("KQ3.AQ7.T.852"), "2C "},
        // Across: higher with left, lower with right, on into the next suit of the order (spades, hearts, clubs, diamonds at notrump).
        {u"\x1dk\x1d\x1d\x1d", Playing("KQ3.AQ7.T.852"), "2C KS QS 3S AH "},
        {u"s\x1c\x1c", Playing("KQ3.AQ7.T.852"), "KS 10D 2C "},
        {u"h\x1c", Playing("KQ3.AQ7.T.852", HEARTS), "AH 7H "},
        {u"q\x1b", Playing("KQ3.AQ7.T.852"), "QH - "},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(Mark(c.keys, c.facts), c.marked) << std::string(c.keys.begin(), c.keys.end());
    }
    // Keys that name a card the hand cannot play are refused: not held, or not following suit.
    struct Refusal {
        std::u16string keys;
        sCardEntryFacts facts;
        char const* uses;  // u used, r refused, per key
    } const refusals[] = {
        {u"5h", Playing("KQ3.AQ7.T.852"), "ur"},          // no five of hearts
        {u"9", Playing("KQ3.AQ7.T.852"), "r"},            // no nine at all
        {u"qsak", Playing("KQ3.AQ7.T.852", HEARTS), "urur"},  // the queen of spades would revoke; no king of hearts
        {u"dh", Playing("KQ3.AQ7.T.852", HEARTS), "ru"},  // with hearts led, a diamond is refused
        {u"hqT3", Playing("KQ3.AQ7.T.852"), "uuuu"},
        {u"qq\x1f", Playing("KQ3.AQ7.T.852"), "uuu"},    // the same key again changes nothing and refuses nothing
    };
    for (Refusal const& r : refusals) {
        CKeyboardCardEntry entry;
        std::string uses;
        for (char16_t key : r.keys) uses += entry.mKey(key, r.facts) == KEY_REFUSED ? 'r' : 'u';
        EXPECT_EQ(uses, r.uses) << std::string(r.keys.begin(), r.keys.end());
    }
    CKeyboardCardEntry entry;
    EXPECT_EQ(entry.mKey(kKeyReturn, Playing("A...")), KEY_SUBMIT);
    EXPECT_EQ(entry.mKey(u'x', Playing("A...")), KEY_NOT_USED);
}
