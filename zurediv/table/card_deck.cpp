#include "zurediv/table/card_deck.h"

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
    // The face is drawn once at the deck's size; the button scales it.
    // Cards of a fan stand 19 % of a card's width apart: the index keeps inside that.
    QImage const face = NCardArt::DrawFace(QSize(kCardWidth, kCardHeight), 12 - index, suit, QStringLiteral("ENG"),
                                           NCardArt::sIndexPlace{0.095, 0.15});
    auto* made = new oCard(QRect(0, 0, kCardWidth, kCardHeight), face, m_view);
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
    const int rank = number % 8192;
    for (int index = 0; index < 13; ++index)
        if (suit >= 0 && suit < 4 && RankBit(index) == rank) return card(suit, index);
    return nullptr;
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
