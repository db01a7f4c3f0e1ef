/*
 * Works out where hands, trick cards, arrows and other rectangles lie on the card table, without
 * keeping any state. uCardMetrics picks the steps between cards, uLayoutHand turns a hand and
 * those steps into rectangles, and uHitTest searches them in reverse order of placing. An arrow
 * starts at uArrowOrigin, and uArrowClearOf and uArrowClearOfTrick move it off the hand and the
 * trick. The row from uSuitOrderRow suits both uLayoutHand and uNextSuit; given the same row, the
 * arrow keys follow the order in which the suits are laid out.
 */
#include "orvell/views/card_table_layout.h"

#include <algorithm>
#include <iterator>

#include "engine/model/calls.h"

namespace {

// The steps are the distances between overlapping cards, down and across. suitOverlap is how much
// of a card's height the next suit's row covers, and suitGap is the free space between suits side
// by side.
struct sOffsets {
    int stepV, stepH, suitOverlap, suitGap;
};

// By card size class 1-4.
constexpr sOffsets kScaleOffsets[4] = {{16, 13, 70, 10}, {22, 16, 108, 10}, {25, 20, 130, 14}, {25, 20, 130, 18}};
// The suit-symbol faces: narrow cards side by side, by card size class 1-4.
constexpr sOffsets kSymbolOffsets[4] = {{20, 36, 1, 16}, {25, 44, 1, 20}, {32, 55, 1, 25}, {25, 44, 1, 20}};
constexpr sOffsets kSmallOffsets = {15, 12, 60, 8};

// The rank bits of a holding from the ace down.
template <class F>
void ForEachCardDown(int holding, F&& f) {
    // Each rank is a single bit, so shifting right walks from the ace to the deuce.
    for (int rank = ACE; rank >= DEUCE; rank >>= 1) {
        if (holding & rank) f(rank);
    }
}

}  // namespace

double uInterfaceScale(int windowScale) {
    switch (windowScale) {
        case 3: return 1.25;
        case 4: return 1.5;
        default: return 1.0;
    }
}

QFont uScaledFont(QFont base, double scale) {
    // A QFont sized in pixels reports a point size of -1, so the font is scaled in the unit it was
    // set in. A pixel size stays at 1 or more, as Qt does not accept zero.
    if (base.pointSizeF() > 0) {
        base.setPointSizeF(base.pointSizeF() * scale);
    } else if (base.pixelSize() > 0) {
        base.setPixelSize(std::max(1, static_cast<int>(base.pixelSize() * scale + 0.5)));
    }
    return base;
}

// The low four bits of a bid are its strain: 116, seven notrump, gives row 4. Row 5 serves when
// the contract is not a bid.
int uSuitOrderRow(int contractCall) { return mIsBid(contractCall) ? (contractCall & 15) : 5; }

sCardMetrics uCardMetrics(int cardScale, eCardFaces faces, QSize cardSize) {
    int const scale = cardScale >= 1 && cardScale <= 4 ? cardScale : 1;
    sOffsets offsets = kScaleOffsets[scale - 1];
    // Later choices override earlier ones, so symbol faces end with their own table. A scale
    // outside 1 to 4 has already become 1, which keeps the table index in range.
    if (faces == CARD_FACES_ENGLISH_SMALL || (faces == CARD_FACES_ENGLISH && scale == 1)) offsets = kSmallOffsets;
    if (faces == CARD_FACES_SYMBOLS) offsets = kSymbolOffsets[scale - 1];
    sCardMetrics metrics;
    metrics.width = cardSize.width();
    metrics.height = cardSize.height();
    metrics.stepV = offsets.stepV;
    metrics.stepH = offsets.stepH;
    metrics.suitOverlap = offsets.suitOverlap;
    metrics.suitGap = offsets.suitGap;
    return metrics;
}

sHandLayout uLayoutHand(tHand const& hand, int position, bool faceUp, bool dummyLayout, int suitOrderRow,
                        sCardMetrics const& m, QRect const& bounds) {
    sHandLayout layout;
    int const W = m.width, H = m.height;
    int const n = hand.mCountTotalLength();
    bool const side = uIsSidePosition(position);
    int const row = suitOrderRow >= 0 && suitOrderRow <= 5 ? suitOrderRow : 5;
    // The flag is narrowed once, here, so that the size worked out below and the placing loop
    // agree on when suits stand in columns.
    dummyLayout = dummyLayout && faceUp && position == POSITION_TOP;
    // Face up, the steps leave each card's corner index uncovered.
    int const stepH = faceUp ? std::max(m.stepH, m.index.width()) : m.stepH;
    int const rowStep = std::max(H - m.suitOverlap, m.index.height());
    // A dummy's column steps down far enough to show each card's corner index too.
    int const columnStep = std::max((H - m.suitOverlap) / 2 + 1, m.index.height());

    int width = side ? W : (n - 1) * m.stepH + W;
    int height = side ? (n - 1) * m.stepV + H : H;
    int suits = 0, longest = 0;
    if (faceUp) {
        for (int s = 0; s < 4; ++s) {
            int const length = hand.m_lengths[static_cast<eSuit>(s)];
            if (length > 0) ++suits;
            if (length > longest) longest = length;
        }
        if (side) {
            // Each suit a row of its own; the rows overlap.
            height = suits <= 1 ? H : H + (suits - 1) * rowStep;
            width = W + (longest - 1) * stepH;
        } else if (dummyLayout) {
            width = suits <= 1 ? W : suits * W + (suits - 1) * m.suitGap;
            height = (longest - 1) * columnStep + H;
        } else {
            // Each suit takes one whole card and a step for each further card: thirteen cards in
            // four suits, 70 wide with step 13 and gap 10, need 280 + 117 + 30 = 427.
            width = suits * W + (n - suits) * stepH + (suits >= 2 ? (suits - 1) * m.suitGap : 0);
        }
    }

    int x = 0, y = 0;
    switch (position) {
        case POSITION_TOP:
            x = bounds.x() + (bounds.width() - width) / 2;
            y = bounds.y() + kHandMargin;
            break;
        case POSITION_RIGHT:
            // The rows of a face-up hand share one left edge, set so that the longest row ends at
            // the margin; shorter rows stop before it.
            x = bounds.x() + bounds.width() - W - kHandMargin - (faceUp ? (longest - 1) * stepH : 0);
            y = bounds.y() + (bounds.height() - height) / 2;
            break;
        case POSITION_BOTTOM:
            x = bounds.x() + (bounds.width() - width) / 2;
            y = bounds.y() + bounds.height() - H - kHandMargin;
            break;
        default:
            x = bounds.x() + kHandMargin;
            y = bounds.y() + (bounds.height() - height) / 2;
            break;
    }

    QRect united;
    // The order of placing matters: uHitTest takes a later card as lying over an earlier one. An
    // empty hand places nothing and leaves handRect null.
    auto place = [&](QRect const& rect, sCard const& card) {
        layout.rects[layout.count] = rect;
        layout.cards[layout.count] = card;
        ++layout.count;
        united = united.isNull() ? rect : united.united(rect);
    };
    if (faceUp) {
        int const originX = x, originY = y;
        for (int k = 0; k < 4; ++k) {
            eSuit const suit = static_cast<eSuit>(kSuitOrders[row][k]);
            int const holding = hand.m_holdings[suit];
            // A void takes neither room nor gap, which matches the count of suits used for the
            // size.
            if (holding == 0) continue;
            ForEachCardDown(holding, [&](int rank) {
                place(QRect(x, y, W, H), sCard(suit, rank));
                if (dummyLayout) {
                    y += columnStep;
                } else {
                    x += stepH;
                }
            });
            if (side) {
                y += rowStep;
                x = originX;
            } else if (dummyLayout) {
                x += m.suitGap + W;
                y = originY;
            } else {
                // The loop has already stepped past the last card, so that step is taken back:
                // with the numbers above, a lone card at 0 leaves x at 13, and 10 + 70 - 13 brings
                // the next suit to 80.
                x += m.suitGap + W - stepH;
            }
        }
    } else {
        for (int i = 0; i < n && i < 13; ++i) {
            place(side ? QRect(x, y + i * m.stepV, W, H) : QRect(x + i * m.stepH, y, W, H), kNoCard);
        }
    }
    layout.handRect = united;
    return layout;
}

QRect uCentreRect(CFixedLenVecPlayer4<QRect> const& r) {
    int const left = r[WEST].isNull() ? 0 : r[WEST].x() + r[WEST].width();
    int const top = r[NORTH].isNull() ? 0 : r[NORTH].y() + r[NORTH].height();
    // A missing East or South hand falls back to the left or top edge, giving a rectangle of no
    // width or no height.
    int const right = r[EAST].isNull() ? left : r[EAST].x();
    int const bottom = r[SOUTH].isNull() ? top : r[SOUTH].y();
    return QRect(left, top, right - left, bottom - top);
}

int uHitTest(CFixedLenVecPlayer4<sHandLayout> const& hands, CFixedLenVecPlayer4<bool> const& faceUp,
             CFixedLenVecPlayer4<int> const& cardsHeld, QPoint point) {
    for (int seat = NORTH; seat <= WEST; ++seat) {
        ePlayer const p = static_cast<ePlayer>(seat);
        if (!faceUp[p]) continue;
        int const last = std::min(cardsHeld[p], hands[p].count) - 1;
        // The topmost card is tried first, since overlapping cards share points. The result
        // numbers thirteen places to a seat, from 1: East's fourth card is 1 x 13 + 3 + 1 = 17,
        // and 0 is left to mean a miss.
        for (int j = last; j >= 0; --j) {
            if (hands[p].rects[j].contains(point)) return seat * 13 + j + 1;
        }
    }
    return 0;
}

QPoint uNearestFreePlace(QSize size, QPoint wanted, QRect const& area, std::vector<QRect> const& keepClear) {
    auto fits = [&](QPoint at) {
        QRect const rect(at, size);
        if (!area.contains(rect)) return false;
        return std::none_of(keepClear.begin(), keepClear.end(), [&](QRect const& r) { return r.intersects(rect); });
    };
    if (fits(wanted)) return wanted;
    // Every place of the area on a fine grid, the nearest to the one wanted.
    constexpr int kStep = 4;
    QPoint best;
    long long bestDistance = -1;
    for (int y = area.top(); y + size.height() - 1 <= area.bottom(); y += kStep) {
        for (int x = area.left(); x + size.width() - 1 <= area.right(); x += kStep) {
            long long const dx = x - wanted.x(), dy = y - wanted.y();
            long long const distance = dx * dx + dy * dy;
            // Only a strictly nearer place replaces the best, so a tie goes to the higher one,
            // then to the one further left. The distance is tested first to spare the search
            // through keepClear.
            if ((bestDistance < 0 || distance < bestDistance) && fits(QPoint(x, y))) {
                best = QPoint(x, y);
                bestDistance = distance;
            }
        }
    }
    if (bestDistance >= 0) return best;
    // With no free place the rectangle is held to the area, even over something in keepClear. The
    // inner max matters when it is larger than the area: std::clamp needs an upper bound no lower
    // than the lower one.
    return QPoint(std::clamp(wanted.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
                  std::clamp(wanted.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
}

sTrickLayout uTrickLayout(QSize viewSize, QSize cardSize, eCardFaces faces) {
    int const W = cardSize.width(), H = cardSize.height();
    int const cx = (viewSize.width() - W) / 2;
    int const cy = (viewSize.height() - H) / 2;
    int const o = faces == CARD_FACES_SYMBOLS ? 40 : 30;
    sTrickLayout trick;
    trick.gap = std::max({4, W / 8, std::min(viewSize.width(), viewSize.height()) / 64});
    // The side cards stand a whole card and a gap from the centre, the top and bottom ones about
    // half that, as they only have to clear each other. For a 70 by 96 card and gap 9, dx is 79
    // and dy 53, which leaves 106 - 96 = 10 between top and bottom.
    int const dx = std::max(o, W + trick.gap);
    int const dy = std::max(o, (H + trick.gap + 1) / 2);
    trick.cards[POSITION_TOP] = QRect(cx, cy - dy, W, H);
    trick.cards[POSITION_RIGHT] = QRect(cx + dx, cy, W, H);
    trick.cards[POSITION_BOTTOM] = QRect(cx, cy + dy, W, H);
    trick.cards[POSITION_LEFT] = QRect(cx - dx, cy, W, H);
    for (QRect const& card : trick.cards) trick.area = trick.area.united(card);
    return trick;
}

QPoint uTrickCardOrigin(int position, QSize viewSize, QSize cardSize, eCardFaces faces) {
    return uTrickLayout(viewSize, cardSize, faces).cards[position & 3].topLeft();
}

// The result is the arrow's top left corner, set in from the position's edge by one card and a
// fixed distance: 25 at top and bottom, 125 at the sides.
QPoint uArrowOrigin(int position, QSize viewSize, QSize cardSize, QSize arrowSize, eCardFaces) {
    int const bw = viewSize.width(), bh = viewSize.height();
    int const W = cardSize.width(), H = cardSize.height();
    switch (position) {
        case POSITION_TOP: return QPoint(bw / 2, H + 25);
        case POSITION_RIGHT: return QPoint(bw - W - arrowSize.width() - 125, bh / 2);
        case POSITION_BOTTOM: return QPoint(bw / 2, bh - H - arrowSize.height() - 25);
        default: return QPoint(W + 125, bh / 2);
    }
}

QRect uArrowClearOf(QRect arrow, int position, QRect hand) {
    constexpr int kGap = 6;
    if (hand.isNull() || !arrow.intersects(hand.adjusted(-kGap, -kGap, kGap, kGap))) return arrow;
    switch (position) {
        // The arrow moves on one axis only, towards the middle. bottom() is the last pixel inside,
        // hence the extra 1: a hand ending at 99 puts the arrow at 106, with six pixels free
        // between them.
        case POSITION_TOP: arrow.moveTop(hand.bottom() + 1 + kGap); break;
        case POSITION_BOTTOM: arrow.moveBottom(hand.top() - 1 - kGap); break;
        case POSITION_LEFT: arrow.moveLeft(hand.right() + 1 + kGap); break;
        default: arrow.moveRight(hand.left() - 1 - kGap); break;
    }
    return arrow;
}

QRect uArrowClearOfTrick(QRect arrow, int position, sTrickLayout const& trick, QRect hand) {
    int const g = std::max(2, trick.gap / 2);
    auto overTrick = [&](QRect const& a) {
        // The cards are tested one by one rather than as trick.area, because the corners of that
        // area are empty and an arrow may stay there.
        return std::any_of(std::begin(trick.cards), std::end(trick.cards),
                           [&](QRect const& card) { return card.adjusted(-g, -g, g, g).intersects(a); });
    };
    if (!overTrick(arrow)) return arrow;
    // Out between the trick and the hand.
    QRect out = arrow;
    switch (position) {
        case POSITION_TOP: out.moveBottom(trick.area.top() - 1 - g); break;
        case POSITION_BOTTOM: out.moveTop(trick.area.bottom() + 1 + g); break;
        case POSITION_LEFT: out.moveRight(trick.area.left() - 1 - g); break;
        default: out.moveLeft(trick.area.right() + 1 + g); break;
    }
    if (hand.isNull() || !out.intersects(hand.adjusted(-g, -g, g, g))) return out;
    // Beside the position's own card, where the neighbouring cards leave room.
    QRect const card = trick.cards[position & 3];
    // These places use the empty corners of the cross: the top arrow goes to the right of the top
    // card, the left arrow below the left card. The result is returned without another test.
    QRect beside = arrow;
    switch (position) {
        case POSITION_TOP: beside.moveTopLeft(QPoint(card.right() + 1 + g, card.top())); break;
        case POSITION_BOTTOM: beside.moveBottomLeft(QPoint(card.right() + 1 + g, card.bottom())); break;
        case POSITION_LEFT: beside.moveTopLeft(QPoint(card.left(), card.bottom() + 1 + g)); break;
        default: beside.moveTopRight(QPoint(card.right(), card.bottom() + 1 + g)); break;
    }
    return beside;
}

eSuit uNextSuit(eSuit suit, unsigned short key, int suitOrderRow, bool trickBegun, eSuit suitLed, tHand const& hand) {
    // A hand that holds the suit led must follow it, so either key gives that suit. The range
    // check comes before the lookup because suitLed may name no suit.
    if (trickBegun && suitLed >= CLUBS && suitLed <= SPADES && hand.m_holdings[suitLed] != 0) return suitLed;
    int const row = suitOrderRow >= 0 && suitOrderRow <= 5 ? suitOrderRow : 5;
    // 4 means the suit is not in the row. Left then gives the last suit and right the first, just
    // as when stepping off an end. A key other than the left arrow counts as right.
    int g = 4;
    for (int k = 0; k < 4; ++k) {
        if (kSuitOrders[row][k] == suit) g = k;
    }
    if (key == kKeyLeftArrow) return static_cast<eSuit>(g > 0 ? kSuitOrders[row][g - 1] : kSuitOrders[row][3]);
    return static_cast<eSuit>(g <= 2 ? kSuitOrders[row][g + 1] : kSuitOrders[row][0]);
}
