/*
 * Fills one list of call records in the constructor and answers lookups by name or code with a
 * linear search over it. The list is not changed afterwards, so the pointers handed out stay good
 * and other code can hold them. Changes such as a border colour belong on a copy of a record.
 * Building the records draws text into images, so the first use must come after the
 * QGuiApplication exists.
 */
#include "zurediv/table/call_stack.h"

#include <QFontMetricsF>
#include <QPainter>

#include "engine/model/calls.h"
#include "kit/card_art.h"

namespace {

// Indexed by strain code, so the order must stay that of the suits, with notrump last.
constexpr char kStrainLetters[5] = {'c', 'd', 'h', 's', 'n'};
// The character references of the suit symbols (clubs, diamonds, hearts, spades).
constexpr int kSymbolReferences[4] = {9827, 9830, 9829, 9824};

bool RedStrain(int strain) { return strain == DIAMONDS || strain == HEARTS; }

// The call's picture: its title, the suit symbol in its colour.
QImage CallPicture(oCall const& call)
{
    QImage image(QSize(40, 24), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setPixelSize(15);
    painter.setFont(font);
    QFontMetricsF const metrics(font);
    // Centred by the full title's width, which for a bid is the level and the strain together; the
    // strain is then drawn where the level ends.
    double x = (image.width() - metrics.horizontalAdvance(call.title())) / 2;
    double const y = (image.height() + metrics.ascent() - metrics.descent()) / 2;
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x, y), call.ltitle().isEmpty() ? call.title() : call.ltitle());
    if (!call.ltitle().isEmpty()) {
        x += metrics.horizontalAdvance(call.ltitle());
        painter.setPen(call.textColor());
        painter.drawText(QPointF(x, y), call.stitle());
    }
    return image;
}

oCall MakeCall(int code, QString const& title, QString const& name, QString const& stitle, QString const& html,
               QString const& ltitle, QColor const& color)
{
    // No border colour is set here, and an invalid one is what makes the auction list draw no
    // frame.
    oCall call;
    call.setIntValue(code);
    call.setTitle(title);
    call.setName(name);
    call.setStitle(stitle);
    call.setHtmlStitle(html);
    call.setLtitle(ltitle);
    call.setTextColor(color);
    return call;
}

}  // namespace

CallStack& CallStack::callStack()
{
    static CallStack table;
    return table;
}

CallStack::CallStack()
{
    m_calls.push_back(MakeCall(PASS, "Pass", "p", "", "Passed out", "", Qt::black));
    m_calls.push_back(MakeCall(DBL, "Dbl", "x", "", "Double", "", Qt::black));
    m_calls.push_back(MakeCall(REDOUBLE, "Rdbl", "r", "", "Re-double", "", Qt::black));
    for (int level = 1; level <= 7; ++level) {
        for (int strain = CLUBS; strain <= NOTRUMP; ++strain) {
            QString const ltitle = QString::number(level);
            QString stitle, html;
            if (strain == NOTRUMP) {
                stitle = html = QStringLiteral("NT");
            } else {
                // For 5 diamonds the title is "5" and the symbol, the name "5d", and the HTML form
                // holds reference 9830 in red.
                stitle = NCardArt::SuitSymbol(strain);
                html = QStringLiteral("<font color='%1'>&#%2;</font>")
                           .arg(RedStrain(strain) ? QStringLiteral("Red") : QStringLiteral("Black"))
                           .arg(kSymbolReferences[strain]);
            }
            m_calls.push_back(MakeCall(BID(level, static_cast<eSuit>(strain)), ltitle + stitle,
                                       ltitle + QChar::fromLatin1(kStrainLetters[strain]), stitle, html, ltitle,
                                       RedStrain(strain) ? NCardArt::RedInk() : QColor(Qt::black)));
        }
    }
    // Runs before the last two records are added, so the filler and the awaited call's place
    // holder get no picture.
    for (oCall& call : m_calls) call.setImage(CallPicture(call));
    m_calls.push_back(MakeCall(INVALID_BID, "Invalid", "", "", "", "", Qt::black));
    m_calls.push_back(MakeCall(kAwaitedCall, "", "", "", "", "", Qt::black));
}

oCall const* CallStack::getCallByName(QString const& name) const
{
    // The filler and the place holder have empty names; without this test an empty name would find
    // the filler.
    if (name.isEmpty()) return nullptr;
    for (oCall const& call : m_calls)
        if (call.name() == name) return &call;
    return nullptr;
}

oCall const* CallStack::getCallByValue(int code) const
{
    // Codes are unique in the list, so the first match is the only one.
    for (oCall const& call : m_calls)
        if (call.intValue() == code) return &call;
    return nullptr;
}

int CallStack::getValueByName(QString const& name) const
{
    oCall const* call = getCallByName(name);
    // The result may be INVALID_BID, which getCallByValue does find, as the filler's record; a
    // caller has to compare the code itself to notice an unknown name.
    return call ? call->intValue() : INVALID_BID;
}

QString CallStack::getShortName(int code) const
{
    oCall const* call = getCallByValue(code);
    // The filler and the place holder also give an empty name, so an empty result does not prove
    // that the code has no record.
    return call ? call->name() : QString();
}
