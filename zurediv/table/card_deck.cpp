#include "zurediv/table/card_deck.h"

#include <QTransform>

#include "engine/model/card.h"
#include "kit/card_art.h"

namespace {

constexpr char kSuitLetters[4] = {'c', 'd', 'h', 's'};
// Rank letters by index, ace first.
constexpr char kRankLetters[13] = {'a', 'k', 'q', 'j', 't', '9', '8', '7', '6', '5', '4', '3', '2'};
char const* const kRankTitles[13] = {"A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"};
// The character references of the suit symbols.
constexpr int kSymbolReferences[4] = {9827, 9830, 9829, 9824};

int RankBit(int index) { return 1 << (12 - index); }

// Where a card's index stands. Cards of a fan or a dummy's row stand 19 % of
// a card's width apart and those of a column 22 % of its height: the index
// keeps inside that, and a narrow rank is widened so that it reads at the
// smallest table.
NCardArt::sIndexPlace IndexPlace(bool suitBeside) { return {0.09, 0.13, 0.13, 0.17, suitBeside}; }

QImage Face(QSize size, int suit, int index, bool suitBeside)
{
    return NCardArt::DrawFace(size, 12 - index, suit, QStringLiteral("ENG"), IndexPlace(suitBeside));
}

int IndexOf(int rankBit)
{
    for (int index = 0; index < 13; ++index)
        if (RankBit(index) == rankBit) return index;
    return -1;
}

}  // namespace

CardDeck& CardDeck::cardDeck()
{
    // The deck lives as long as the program; its view is in no window.
    static CardDeck* deck = new CardDeck();
    return *deck;
}

CardDeck::CardDeck() : m_view(new QWidget())
{
    m_view->resize(kCardWidth, kCardHeight);
    for (int suit = 0; suit < 4; ++suit)
        for (int index = 0; index < 13; ++index) card(suit, index);
}

oCard* CardDeck::card(int suit, int index)
{
    QPointer<oCard>& slot = m_cards[static_cast<std::size_t>(suit * 13 + index)];
    if (slot) return slot;
    auto* made = new oCard(QRect(0, 0, kCardWidth, kCardHeight), Face(QSize(kCardWidth, kCardHeight), suit, index, false),
                           m_view);
    // The button shows the face made anew for the size it is shown at: drawn
    // at the deck's size and shrunk by averaging, so that thin strokes (the
    // jack's) keep their ink where sampling the large picture lost them, and
    // the card's edge stays light beside the index of the card over it.
    made->setFaceDrawer([suit, index](QSize size, bool suitBeside) {
        return Face(QSize(kCardWidth, kCardHeight), suit, index, suitBeside)
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
    made->setRank(RankBit(index));
    made->setSuit(suit);
    made->setTag(RankBit(index) + suit * 8192);
    made->setCardName(QString(QChar::fromLatin1(kSuitLetters[suit])) + QChar::fromLatin1(kRankLetters[index]));
    QString const title = QString::fromLatin1(kRankTitles[index]);
    made->setCardTitle(title + NCardArt::SuitSymbol(suit));
    bool const red = suit == DIAMONDS || suit == HEARTS;
    // The sign in the text's own font, as the call titles are: the font named
    // Symbol on Linux has no suit signs.
    made->setCardHTMLName(QStringLiteral("<font color='%1'>&#%2;</font>%3")
                              .arg(red ? QStringLiteral("Red") : QStringLiteral("Black"))
                              .arg(kSymbolReferences[suit])
                              .arg(title));
    made->setCardColor(red ? NCardArt::RedInk() : QColor(Qt::black));
    made->hide();
    slot = made;
    return made;
}

oCard* CardDeck::getCardInSuit(int suit, int index)
{
    if (suit < 0 || suit > 3 || index < 0 || index > 12) return nullptr;
    return card(suit, index);
}

oCard* CardDeck::getCardWithName(QString const& name)
{
    if (name.size() != 2) return nullptr;
    for (int suit = 0; suit < 4; ++suit) {
        if (name[0] != QLatin1Char(kSuitLetters[suit])) continue;
        for (int index = 0; index < 13; ++index)
            if (name[1] == QLatin1Char(kRankLetters[index])) return card(suit, index);
    }
    return nullptr;
}

oCard* CardDeck::getCardWithReversedName(QString const& name)
{
    if (name.size() < 2) return nullptr;
    return getCardWithName(QString(name[1]) + name[0]);
}

oCard* CardDeck::getCardWithNumber(int number)
{
    const int suit = number / 8192;
    const int index = IndexOf(number % 8192);
    if (suit < 0 || suit > 3 || index < 0) return nullptr;
    return card(suit, index);
}

NCardArt::sIndexBoxes CardDeck::indexBoxes(oCard const& card)
{
    // Where the face of the deck's size has them, shrunk with the face.
    NCardArt::sIndexBoxes const boxes = NCardArt::IndexBoxes(QSize(kCardWidth, kCardHeight), 12 - IndexOf(card.rank()),
                                                             card.suit(), QStringLiteral("ENG"),
                                                             IndexPlace(card.showsSuitBeside()));
    QTransform const shrink = QTransform::fromScale(double(card.width()) / kCardWidth, double(card.height()) / kCardHeight);
    return {shrink.mapRect(boxes.rank), shrink.mapRect(boxes.suit)};
}

void CardDeck::putBack(oCard* card)
{
    if (card == nullptr) return;
    card->hide();
    card->setParent(m_view);
    card->setGeometry(0, 0, kCardWidth, kCardHeight);
}

void CardDeck::getAllCards()
{
    for (int suit = 0; suit < 4; ++suit) {
        for (int index = 0; index < 13; ++index) {
            oCard* c = card(suit, index);
            putBack(c);
            c->setHighlighted(false);
        }
    }
}

void CardDeck::highlightCards(QString const& names)
{
    for (QString const& name : names.split(QLatin1Char(',')))
        if (oCard* c = getCardWithName(name.trimmed())) c->setHighlighted(true);
}
