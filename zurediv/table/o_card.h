// The card button of the lesson table: one per card of the pack, made once by
// the card deck and moved between views, never copied (putting it into a view
// takes it out of the one that held it). It shows the card's picture at its
// size, and the picture darkened while it is pressed or marked.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QString>

#include <functional>

// A copy of the image with the colour laid at half strength over its opaque
// pixels (transparent pixels stay transparent); the image itself when the
// colour is invalid.
QImage tintWithColor(QImage const& image, QColor const& color);

class oCard : public QAbstractButton {
public:
    // A card button of that frame showing the image.
    oCard(QRect const& frame, QImage const& image, QWidget* parent = nullptr);

    // Makes the face for a size, the suit symbol of its index beside the rank
    // or below it. With a drawer the card shows a face made for the size it is
    // shown at, so that its index reads however small the table is; without
    // one it shows its image scaled.
    using tFaceDrawer = std::function<QImage(QSize size, bool suitBeside)>;
    void setFaceDrawer(tFaceDrawer drawer);
    // Whether the suit symbol stands beside the rank: in a column (a placer
    // taller than wide) only the top strip of a card is seen.
    bool showsSuitBeside() const;

    // The rank bit: two 1 ... ace 4096.
    int rank() const { return m_rank; }
    void setRank(int rank) { m_rank = rank; }
    // clubs 0, diamonds 1, hearts 2, spades 3.
    int suit() const { return m_suit; }
    void setSuit(int suit) { m_suit = suit; }
    // "A♠", "10♥".
    QString const& cardTitle() const { return m_cardTitle; }
    void setCardTitle(QString const& title) { m_cardTitle = title; }
    // Suit letter then rank letter: "sa", "h7", "dt".
    QString const& cardName() const { return m_cardName; }
    void setCardName(QString const& name) { m_cardName = name; }
    // The card for HTML text: the suit symbol in a font element of its colour, then the rank.
    QString const& cardHTMLName() const { return m_cardHTMLName; }
    void setCardHTMLName(QString const& name) { m_cardHTMLName = name; }
    QColor const& cardColor() const { return m_cardColor; }
    void setCardColor(QColor const& color) { m_cardColor = color; }
    // The card number: rank bit + suit × 8192.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    QImage const& image() const { return m_image; }
    QImage const& alternateImage() const { return m_alternateImage; }
    // The mark (the cell's highlight): a marked card shows the darkened image.
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_rank = 0;
    int m_suit = 0;
    QString m_cardTitle;
    QString m_cardName;
    QString m_cardHTMLName;
    QColor m_cardColor;
    int m_tag = 0;
    QImage m_image;
    QImage m_alternateImage;
    bool m_highlighted = false;
    tFaceDrawer m_faceDrawer;
    // The faces drawn for the size and index shown last, plain and darkened.
    QSize m_drawnSize;
    bool m_drawnBeside = false;
    QImage m_drawn;
    QImage m_drawnDark;
};
