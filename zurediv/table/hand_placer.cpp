/*
 * Works out card frames as plain rectangles and applies them to the card buttons that are children
 * of a placer. The child list is the only record of the cards held, so adding a card means giving
 * it a new parent. Each layout call counts the cards, places them and sets the cover, and is
 * remembered so that a change of orientation can place the cards again. The cover is the placer's
 * child only while it is on; taken off it has no parent, and the placer has to delete it itself.
 */
#include "zurediv/table/hand_placer.h"


#include "zurediv/table/card_deck.h"
#include "zurediv/table/o_card.h"

namespace {

int Trunc(double v) { return static_cast<int>(v); }

// Down from the top: the first card's top edge at the placer's top.
std::vector<QRect> Column(QSize placer, QSize card, int n)
{
    std::vector<QRect> frames;
    int y = Trunc(placer.height() - card.height());
    for (int i = 0; i < n; ++i) {
        frames.emplace_back(0, y, card.width(), card.height());
        // The fraction is dropped at each step, not once at the end. With a placer 300 high and
        // cards 92 high, y runs 208, 187 (from 187.76), 166 (from 166.76).
        y = Trunc(y - 0.22 * card.height());
    }
    return frames;
}

std::vector<QRect> Row(int x, QSize card, int n)
{
    std::vector<QRect> frames;
    for (int i = 0; i < n; ++i) {
        frames.emplace_back(x, 0, card.width(), card.height());
        x = Trunc(x + 0.19 * card.width());
    }
    return frames;
}

}  // namespace

std::vector<QRect> uFanFrames(QSize placer, QSize card, int n, bool vertical)
{
    if (vertical) return Column(placer, card, n);
    // Thirteen cards 60 wide in a placer 400 wide: 60 + 0.19 * 12 * 60 = 196.8, so the span is 196
    // and the first x is 102. The limit below only keeps that x from going negative; the step
    // between cards does not shrink.
    int span = Trunc(card.width() + 0.19 * (n - 1) * card.width());
    if (span > placer.width()) span = Trunc(placer.width());
    return Row(Trunc((placer.width() - span) / 2.0), card, n);
}

std::vector<QRect> uDummyFrames(QSize placer, int originX, QSize card, int n, bool vertical, double scale)
{
    if (vertical) return Column(placer, card, n);
    // A form origin of 50 gives 5 for thirteen cards and 10 for fewer. From 100 on it is 1 for
    // thirteen, 10 for ten to twelve and 150 for fewer; at scale 1.5 that 150 becomes 225.
    int x = 0;
    if (originX < 100)
        x = n == 13 ? 5 : 10;
    else
        x = n == 13 ? 1 : (n >= 10 ? 10 : 150);
    return Row(Trunc(x * scale), card, n);
}

QRect uToQtFrame(QRect const& frame, int viewHeight)
{
    // A card 92 high at y 0 in a view 100 high gets Qt y 8, so its lower edge meets the bottom of
    // the view.
    return QRect(frame.x(), viewHeight - frame.y() - frame.height(), frame.width(), frame.height());
}

std::vector<oCard*> uCardsOf(QWidget const* view)
{
    std::vector<oCard*> cards;
    if (view == nullptr) return cards;
    for (QObject* child : view->children())
        if (auto* card = dynamic_cast<oCard*>(child)) cards.push_back(card);
    return cards;
}

void uEmptySlot(QWidget* slot)
{
    // Works on a copy of the list, so putBack may change the slot's children during the loop. A
    // null slot gives an empty list.
    std::vector<oCard*> cards = uCardsOf(slot);
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) CardDeck::cardDeck().putBack(*it);
}

handPlacer::handPlacer(QWidget* parent) : QWidget(parent) {}

handPlacer::~handPlacer()
{
    // Has to happen here: the QWidget destructor deletes the remaining children, and the deck's
    // buttons would go with them.
    uEmptySlot(this);
    if (m_screen && m_screen->parent() == nullptr) delete m_screen;
}

void handPlacer::setScreen(QWidget* screen)
{
    // Only a cover that is off is deleted here; one that is on is a child and goes with the
    // placer. Setting the same cover again keeps it.
    if (m_screen && m_screen != screen && m_screen->parent() == nullptr) delete m_screen;
    m_screen = screen;
}

QSize handPlacer::cardSize() const
{
    return m_scale ? m_scale->size() : QSize(CardDeck::kCardWidth, CardDeck::kCardHeight);
}

std::vector<oCard*> handPlacer::cards() const { return uCardsOf(this); }

void handPlacer::addCard(oCard* card)
{
    if (card == nullptr) return;
    card->setParent(this);
    card->show();
    card->raise();
    // The cover stays in front of every card.
    if (m_screen && m_screen->parent() == this && m_screen->isVisible()) m_screen->raise();
}

void handPlacer::clear()
{
    uEmptySlot(this);
    removeScreen();
}

void handPlacer::removeScreen()
{
    if (m_screen == nullptr) return;
    m_screen->hide();
    m_screen->setParent(nullptr);
}

void handPlacer::cover(bool enabled)
{
    if (m_screen == nullptr) return;
    if (enabled) {
        removeScreen();
        return;
    }
    m_screen->setParent(this);
    m_screen->setGeometry(rect());
    // Needed after setParent, which hides the widget.
    m_screen->show();
    m_screen->raise();
}

void handPlacer::place(std::vector<QRect> const& frames)
{
    std::vector<oCard*> const held = cards();
    // Frames go to cards in child order, so the first card added gets the first frame and later
    // ones overlap it.
    for (std::size_t i = 0; i < held.size() && i < frames.size(); ++i)
        held[i]->setGeometry(uToQtFrame(frames[i], height()));
}

void handPlacer::displayHand(bool enabled)
{
    m_lastLayout = eLayout::FAN;
    m_lastEnabled = enabled;
    place(uFanFrames(size(), cardSize(), static_cast<int>(cards().size()), m_vertical));
    cover(enabled);
}

void handPlacer::setDesign(int originX, double scale)
{
    m_designX = originX;
    m_tableScale = scale;
}

std::vector<QRect> handPlacer::dummyFrames() const
{
    // A negative m_designX means that setDesign gave no origin; the placer's own x then counts, at
    // scale 1.
    return uDummyFrames(size(), m_designX >= 0 ? m_designX : x(), cardSize(), static_cast<int>(cards().size()),
                        m_vertical, m_designX >= 0 ? m_tableScale : 1.0);
}

void handPlacer::displayDummyStyle(bool enabled)
{
    m_lastLayout = eLayout::DUMMY;
    m_lastEnabled = enabled;
    place(dummyFrames());
    cover(enabled);
}

void handPlacer::showEvent(QShowEvent*) { recordOrientation(); }

void handPlacer::resizeEvent(QResizeEvent*)
{
    // A resize while hidden can be passed over, because showEvent measures again.
    if (isVisible()) recordOrientation();
}

void handPlacer::recordOrientation()
{
    bool const vertical = height() > width();
    if (vertical == m_vertical) return;
    // Stored before the cards are placed, since dummyFrames reads it. A square placer counts as
    // across.
    m_vertical = vertical;
    // Laid out before it was shown: the cards again the right way, the cover as it is.
    int const n = static_cast<int>(cards().size());
    if (m_lastLayout == eLayout::FAN) place(uFanFrames(size(), cardSize(), n, m_vertical));
    if (m_lastLayout == eLayout::DUMMY) place(dummyFrames());
}

TrickPlacer::TrickPlacer(QWidget* parent) : QWidget(parent) {}

TrickPlacer::~TrickPlacer()
{
    // Empties the slots while they still exist, so that the card buttons are not deleted as their
    // children.
    for (QWidget* slot : {topTrick, bottomTrick, leftTrick, rightTrick}) uEmptySlot(slot);
}

void TrickPlacer::removeArrows()
{
    for (QWidget* arrow : {topArrow, bottomArrow, leftArrow, rightArrow})
        if (arrow) arrow->hide();
}

void TrickPlacer::clearTrick()
{
    removeArrows();
    for (QWidget* slot : {topTrick, bottomTrick, leftTrick, rightTrick}) uEmptySlot(slot);
}
