/*
 * Computes where the hands, seat names, turn arrow, trick and message go, paints them, and turns a
 * mouse press into a seat and a card. A paint or a press first runs mLayoutAll, which goes through
 * CalculateCardData to refill the stored layouts, centre rectangle and metrics. The name, arrow
 * and message rectangles and the hit test read those stored values, so they are only as fresh as
 * the last layout. The cards come from the session's table supervisor, and positions on screen
 * follow the session's rotation.
 */
#include "orvell/table/orvell_view.h"

#include <algorithm>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "engine/model/calls.h"
#include "orvell/shell/orvell_draw_utils.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"

namespace {

// The turn arrow: drawn by the view itself, this size.
constexpr QSize kArrowSize(24, 24);

// The seat is added to the first string index, so the four names must stand together in the string
// table in seat order.
QString SeatName(ePlayer seat) { return OrvellStringTable::GetString(OrvellUtils::kSeatNames + seat).ToQString(); }

QFont NameFont(QFont font) {
    font.setBold(true);
    return font;
}

// The size is taken in logical pixels, so a 120 x 168 picture with a device pixel ratio of 2
// counts as 60 x 84. The same 60 x 84 serves when there is no picture.
QSize CardSize() {
    QImage const back = OrvellDrawUtils::GetCardImage(kNoCard);
    QSizeF const size = back.isNull() ? QSizeF(60, 84) : back.deviceIndependentSize();
    return QSize(qRound(size.width()), qRound(size.height()));
}

}  // namespace

// The metrics get a starting value because GetMessageRect uses the card height even before a hand
// has been laid out; CalculateCardData replaces them.
COrvellView::COrvellView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    m_metrics = uCardMetrics(1, CARD_FACES_ENGLISH_SMALL, QSize(60, 88));
}

// The first test compares by number, so it relies on the table states being numbered in the order
// of play. At the end of the card play the hands switch to the full deal only once the click has
// come, so the last trick is not covered by a change of picture.
COrvellView::eHandType COrvellView::GetHandType(int state, bool waitingForClick) {
    if (state <= DURING_CARDPLAY) return HANDS_CURRENT;
    if (state == END_OF_CARDPLAY) return waitingForClick ? HANDS_CURRENT : HANDS_AS_DEALT;
    if (state == END_OF_DEAL) return HANDS_AS_DEALT;
    return HANDS_NONE;
}

// A single seat that already lies the right way is left alone, while NO_PLAYER sets all four and
// redraws even if nothing changed. The flag is stored before CalculateCardData because the layout
// depends on it, and laying out here keeps GetHandLayout and HitTest right before the next paint.
void COrvellView::SetHandVisible(ePlayer seat, bool faceUp) {
    bool turned = false;
    for (int s = NORTH; s <= WEST; ++s) {
        if (seat != NO_PLAYER && seat != s) continue;
        ePlayer const p = static_cast<ePlayer>(s);
        if (seat != NO_PLAYER && m_faceUp[p] == faceUp) continue;
        turned = true;
        m_faceUp[p] = faceUp;
        if (m_session != nullptr && GetHandType(m_session->m_tableState, m_windowFacts.waitingForClick) != HANDS_NONE) {
            CalculateCardData(p, GetHandType(m_session->m_tableState, m_windowFacts.waitingForClick));
        }
    }
    // A hand turned takes another shape: the seats' names and the room between
    // the hands move with it, so the whole table is drawn again.
    if (turned) update();
}

// Passing false does not cancel a repaint already asked for. One seat repaints just its hand's
// rectangle from the last layout, which leaves out the name beside it.
void COrvellView::SetHandNeedsDisplay(ePlayer seat, bool needs) {
    if (!needs) return;
    if (seat == NO_PLAYER) {
        update();
    } else {
        update(m_layouts[seat].handRect);
    }
}

void COrvellView::SetCenterNeedsDisplay(bool needs) {
    if (needs) update(m_centreRect.isNull() ? rect() : m_centreRect);
}

// Uses the same suit order for the contract as the layout does, so stepping through suits follows
// the order on screen. Without a table or a real seat the suit comes back unchanged.
eSuit COrvellView::mGetNextSuit(COrvellState const& session, eSuit suit, ePlayer seat, unsigned short key) {
    CTableSupervisor const* table = session.m_tableSupervisor.get();
    if (table == nullptr || seat < NORTH || seat > WEST) return suit;
    return uNextSuit(suit, key, uSuitOrderRow(table->m_contract), table->m_cardsInTrick > 0,
                     OrvellUtils::uSuitLed(session), table->m_hands.m_hands[seat]);
}

void COrvellView::CalculateCardData(ePlayer seat, eHandType handType) {
    CTableSupervisor const* table = m_session ? m_session->m_tableSupervisor.get() : nullptr;
    if (table == nullptr) return;
    COrvellOptions const& options = m_session->GetOptions();
    QSize const cardSize = CardSize();
    m_metrics = uCardMetrics(options.GetCardScale(), options.GetCardFaces(), cardSize);
    m_metrics.index = OrvellDrawUtils::uCardIndexSize(cardSize);
    // The deal keeps all thirteen cards of a seat; the other source holds what is left after the
    // cards played.
    tHand const hand = handType == HANDS_AS_DEALT ? table->m_deal.m_hands[seat] : table->m_hands.m_hands[seat];
    int const rotation = m_session->m_handRotation;
    int const position = uPositionOf(seat, rotation);
    // Only the top hand can be laid out as dummy, and only while the declarer sits at the bottom.
    // The NO_PLAYER test must come before the declarer's position is worked out.
    bool const dummy = position == POSITION_TOP && options.GetNorthIsDummy() &&
                       m_session->m_tableState == DURING_CARDPLAY && table->m_declarer != NO_PLAYER &&
                       uPositionOf(table->m_declarer, rotation) == POSITION_BOTTOM;
    m_layouts[seat] = uLayoutHand(hand, position, m_faceUp[seat], dummy, uSuitOrderRow(table->m_contract), m_metrics,
                                  QRect(QPoint(0, 0), size()));
    // The centre depends on all four hands, so within mLayoutAll it is final only after the last
    // seat; until then it mixes new rectangles with earlier ones.
    CFixedLenVecPlayer4<QRect> rects;
    for (int s = NORTH; s <= WEST; ++s) rects[static_cast<ePlayer>(s)] = m_layouts[static_cast<ePlayer>(s)].handRect;
    m_centreRect = uCentreRect(rects);
}

// With no hands to show the layouts are emptied, which also makes GetSeatNameRect return null.
// With a session but no supervisor, the earlier layouts stay as they were.
void COrvellView::mLayoutAll() {
    if (m_session == nullptr) return;
    eHandType const type = GetHandType(m_session->m_tableState, m_windowFacts.waitingForClick);
    for (int s = NORTH; s <= WEST; ++s) {
        ePlayer const p = static_cast<ePlayer>(s);
        if (type == HANDS_NONE) {
            m_layouts[p] = sHandLayout();
        } else {
            CalculateCardData(p, type);
        }
    }
}

// The counts come from the cards still held, even when the full deal is what the layouts show.
int COrvellView::HitTest(QPoint point) const {
    CTableSupervisor const* table = m_session ? m_session->m_tableSupervisor.get() : nullptr;
    if (table == nullptr) return 0;
    CFixedLenVecPlayer4<int> held(0, 0, 0, 0);
    for (int s = NORTH; s <= WEST; ++s) {
        held[static_cast<ePlayer>(s)] = table->m_hands.m_hands[static_cast<ePlayer>(s)].mCountTotalLength();
    }
    return uHitTest(m_layouts, m_faceUp, held, point);
}

// Reads the session without a null check, so callers must have one.
bool COrvellView::mHandsHidden() const {
    COrvellOptions const& options = m_session->GetOptions();
    return options.GetDRInvisible() && OrvellUtils::uInDuplicateReplay(*m_session);
}

std::vector<COrvellView::sTrickCard> COrvellView::mTrickCards() const {
    std::vector<sTrickCard> cards;
    CTableSupervisor const* table = m_session ? m_session->m_tableSupervisor.get() : nullptr;
    if (table == nullptr) return cards;
    int t = table->m_trick;
    int c = table->m_cardsInTrick;
    if (t == 0 && c == 0) return cards;
    // By now m_trick has moved on: after the fifth trick it is 5 with no cards, and stepping back
    // gives index 4 with four cards. A marked card ends this early, leaving the centre empty.
    if (c == 0 && t > 0 && m_windowFacts.waitingForClick && !m_windowFacts.hintShown) {
        // The trick just completed stays until the click.
        t -= 1;
        c = 4;
    }
    // After the last trick m_trick is 13, one past the last leader, unless the step back above
    // made it 12.
    if (t > 12) return cards;
    ePlayer const leader = table->m_leaders[t];
    if (leader == NO_PLAYER) return cards;
    for (int i = 0; i < c && i < 4; ++i) {
        sTrickCard card;
        // The mask wraps round the table: with leader 3 (West) the seats are 3, 0, 1, 2.
        card.seat = static_cast<ePlayer>((leader + i) & 3);
        card.card = table->mGetPlayArray(t, i);
        // The test reads the table's own count, not c, so a lone lead is not marked, nor is a
        // finished trick waiting for its click.
        card.highlighted = card.seat == table->m_trickWinner && table->m_cardsInTrick > 1;
        cards.push_back(card);
    }
    return cards;
}

void COrvellView::DrawCenter(QPainter& painter) {
    if (mHandsHidden()) return;
    QSize const card = CardSize();
    eCardFaces const faces = m_session->GetOptions().GetCardFaces();
    for (sTrickCard const& trick : mTrickCards()) {
        QPoint const at = uTrickCardOrigin(uPositionOf(trick.seat, m_session->m_handRotation), size(), card, faces);
        OrvellDrawUtils::DrawOneCard(painter, trick.card, at.x(), at.y(), trick.highlighted);
    }
}

// The arrow starts from the usual place for its position, is moved clear of the hand, and then
// clear of the trick's cards.
QRect COrvellView::GetArrowRect() const {
    CTableSupervisor const* table = m_session != nullptr ? m_session->m_tableSupervisor.get() : nullptr;
    if (table == nullptr || table->m_playerToAct < NORTH || table->m_playerToAct > WEST) return QRect();
    int const q = uPositionOf(table->m_playerToAct, m_session->m_handRotation);
    eCardFaces const faces = m_session->GetOptions().GetCardFaces();
    QPoint const at = uArrowOrigin(q, size(), CardSize(), kArrowSize, faces);
    QRect const hand = m_layouts[table->m_playerToAct].handRect;
    return uArrowClearOfTrick(uArrowClearOf(QRect(at, kArrowSize), q, hand), q, uTrickLayout(size(), CardSize(), faces),
                              hand);
}

void COrvellView::DrawArrow(QPainter& painter) {
    CTableSupervisor const* table = m_session->m_tableSupervisor.get();
    if (table->m_playerToAct == NO_PLAYER) return;
    if (mHandsHidden() && m_session->m_tableState <= DURING_CARDPLAY) return;
    int const q = uPositionOf(table->m_playerToAct, m_session->m_handRotation);
    QRectF const box(GetArrowRect());
    // A triangle pointing at the position: up, right, down, left.
    QPointF const c = box.center();
    // For a box centred on (100, 100) and 24 wide, h is 12, and the top arrow has its tip at (100,
    // 88) and its base from (88, 112) to (112, 112).
    double const h = box.width() / 2;
    QPointF tip, a, b;
    switch (q) {
        case POSITION_TOP: tip = {c.x(), c.y() - h}, a = {c.x() - h, c.y() + h}, b = {c.x() + h, c.y() + h}; break;
        case POSITION_RIGHT: tip = {c.x() + h, c.y()}, a = {c.x() - h, c.y() - h}, b = {c.x() - h, c.y() + h}; break;
        case POSITION_BOTTOM: tip = {c.x(), c.y() + h}, a = {c.x() - h, c.y() - h}, b = {c.x() + h, c.y() - h}; break;
        default: tip = {c.x() - h, c.y()}, a = {c.x() + h, c.y() - h}, b = {c.x() + h, c.y() + h}; break;
    }
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(a);
    path.lineTo(b);
    path.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, QColor(255, 215, 0));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPath(path);
    painter.restore();
}

void COrvellView::SetMessage(QString const& text) {
    if (text == m_message) return;
    m_message = text;
    update();
}

QRect COrvellView::GetMessageRect() const {
    QFont bold = font();
    bold.setBold(true);
    int const line = QFontMetrics(bold).lineSpacing();
    int const cardHeight = m_metrics.height;
    // Above the bottom hand's turn arrow, below the trick's bottom card.
    int const bottomHandTop = height() - cardHeight - kHandMargin;
    // The gaps and the arrow add up to 53, so a bottom hand starting at 500 puts the line's lower
    // edge at 447.
    int const bottom = bottomHandTop - 25 - kArrowSize.height() - 4;
    eCardFaces const faces = m_session != nullptr ? m_session->GetOptions().GetCardFaces() : CARD_FACES_DEFAULT;
    int const trickBottom = uTrickLayout(size(), CardSize(), faces).area.bottom() + 1;
    // Two lines are wanted, but the trick has priority. With a line of 16 and that edge at 447,
    // top is 415; if the trick ends at 440 it becomes 442, and the height below is held at one
    // full line, reaching past the edge.
    int const top = std::max(trickBottom + 2, bottom - 2 * line);
    QRect const across = m_centreRect.isValid() && m_centreRect.width() > 0 ? m_centreRect : rect();
    return QRect(across.left() + 4, top, std::max(0, across.width() - 8), std::max(line, bottom - top));
}

QRect COrvellView::GetSeatNameRect(ePlayer seat) const {
    if (m_session == nullptr || seat < NORTH || seat > WEST) return QRect();
    QRect const hand = m_layouts[seat].handRect;
    if (hand.isNull()) return QRect();
    QFontMetrics const metrics(NameFont(font()));
    QString const name = SeatName(seat);
    QSize const size(metrics.horizontalAdvance(name) + 4, metrics.height());
    constexpr int kGap = 8;
    QPoint at;
    // The 1 added to right() is there because QRect counts its last pixel as inside. A hand at top
    // 10 with cards 88 high and a name 16 high puts the name at 10 + 36 = 46.
    switch (uPositionOf(seat, m_session->m_handRotation)) {
        case POSITION_TOP:
        case POSITION_BOTTOM:
            // Beside the first row of cards, on the right; on the left when the right has no room.
            at = QPoint(hand.right() + 1 + kGap, hand.top() + (std::min(hand.height(), m_metrics.height) - size.height()) / 2);
            if (at.x() + size.width() > width()) at.setX(hand.left() - kGap - size.width());
            break;
        case POSITION_LEFT: at = QPoint(hand.left(), hand.top() - kGap / 2 - size.height()); break;
        default: at = QPoint(hand.right() + 1 - size.width(), hand.top() - kGap / 2 - size.height()); break;
    }
    return QRect(at, size);
}

void COrvellView::DrawSeatNames(QPainter& painter) {
    painter.save();
    painter.setFont(NameFont(font()));
    painter.setPen(palette().color(QPalette::WindowText));
    for (int s = NORTH; s <= WEST; ++s) {
        ePlayer const seat = static_cast<ePlayer>(s);
        QRect const where = GetSeatNameRect(seat);
        if (!where.isNull()) painter.drawText(where, Qt::AlignCenter, SeatName(seat));
    }
    painter.restore();
}

// The frozen picture is tried before anything of the session is read, since a worker may be
// changing it. Layout comes before drawing, and later items lie over earlier ones: hands, names,
// trick, arrow, message.
void COrvellView::paintEvent(QPaintEvent*) {
    if (m_frozen.mDraw(*this)) return;
    if (m_session == nullptr || m_session->m_tableState == NEVER_CORRECTLY_CONSTRUCTED ||
        !m_session->m_tableSupervisor) {
        return;
    }
    QPainter painter(this);
    int const state = m_session->m_tableState;
    eHandType const type = GetHandType(state, m_windowFacts.waitingForClick);
    // Hiding ends with the card play, so the hands can be seen once the deal is over.
    bool const hidden = mHandsHidden() && state <= DURING_CARDPLAY;
    mLayoutAll();
    if (type != HANDS_NONE && !hidden) {
        for (int s = NORTH; s <= WEST; ++s) {
            ePlayer const p = static_cast<ePlayer>(s);
            sHandLayout const& layout = m_layouts[p];
            for (int j = 0; j < layout.count; ++j) {
                sCard const card = m_faceUp[p] ? layout.cards[j] : kNoCard;
                // The mark needs a face-up hand, so it cannot give away where a hidden card lies.
                bool const highlighted = m_windowFacts.hintShown && m_windowFacts.hintBlink && m_faceUp[p] &&
                                         card == m_windowFacts.hintCard;
                OrvellDrawUtils::DrawOneCard(painter, card, layout.rects[j].x(), layout.rects[j].y(), highlighted);
            }
        }
        DrawSeatNames(painter);
    }
    if (state == DURING_CARDPLAY || (state == END_OF_CARDPLAY && m_windowFacts.waitingForClick)) DrawCenter(painter);
    if ((state == START_OF_CARDPLAY || state == DURING_CARDPLAY) && m_session->GetOptions().GetDisplayArrow()) {
        DrawArrow(painter);
    }
    if (!m_message.isEmpty()) {
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(GetMessageRect(), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, m_message);
    }
}

void COrvellView::mousePressEvent(QMouseEvent* event) {
    if (m_frozen.mIsFrozen()) return;
    // The session may have moved on since the last paint, so the press is tested against fresh
    // positions.
    mLayoutAll();
    int const part = HitTest(event->position().toPoint());
    if (part == 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Undoes the part code: part 30 gives 29 / 13 = 2, South, and 29 % 13 = 3, the fourth card in
    // that layout.
    ePlayer const seat = static_cast<ePlayer>((part - 1) / 13);
    int const slot = (part - 1) % 13;
    if (m_cardClicked) m_cardClicked(seat, m_layouts[seat].cards[slot]);
}
