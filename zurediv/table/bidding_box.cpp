/*
 * Keeps an auction as one flat list of call records and shows it as a table of four columns, the
 * record at position n in row n / 4, column n % 4. A whole text and a single call both put the
 * dealer's fillers first and then go through append, which tells the views what changed. The
 * delegate gets a cell's record from callAt and draws it itself.
 */
#include "zurediv/table/bidding_box.h"

#include <QPainter>

#include "engine/model/calls.h"
#include "zurediv/lesson/table_page.h"
#include "zurediv/table/call_stack.h"

namespace {

// The column of a seat: West 0, North 1, East 2, South 3.
int ColumnOf(int seat) { return (seat + 1) % 4; }

}  // namespace

BiddingBox::BiddingBox(QObject* parent) : QAbstractTableModel(parent) {}

void BiddingBox::append(oCall const& call)
{
    // A row starts at every fourth record and has to be announced before the list grows. With 5
    // records in the list the next one lands in row 1, column 1; that row is there already, so
    // only the cell is reported.
    const int count = static_cast<int>(m_calls.size());
    if (count % 4 == 0) {
        beginInsertRows(QModelIndex(), count / 4, count / 4);
        m_calls.push_back(call);
        endInsertRows();
    } else {
        m_calls.push_back(call);
        QModelIndex const cell = index(count / 4, count % 4);
        emit dataChanged(cell, cell);
    }
}

void BiddingBox::addFillers(int dealer)
{
    oCall const* filler = CallStack::callStack().getCallByValue(INVALID_BID);
    // Dealer 0 (North) gets one filler, 2 (South) three and 3 (West) none.
    for (int column = 0; column < ColumnOf(dealer & 3); ++column) append(*filler);
}

void BiddingBox::addCall(int call, QColor const& border, int dealer)
{
    oCall const* record = CallStack::callStack().getCallByValue(call);
    if (record == nullptr) return;
    // Fillers count as records, so a list that loadAuction left with fillers alone does not get
    // them a second time.
    if (m_calls.empty()) addFillers(dealer);
    // The border is set on a copy because the table's record is shared by all users of CallStack.
    oCall copy = record->copy();
    copy.setBorderColor(border);
    append(copy);
}

void BiddingBox::clearCalls()
{
    beginResetModel();
    m_calls.clear();
    endResetModel();
}

void BiddingBox::loadAuction(QString const& text, int dealer)
{
    clearCalls();
    addFillers(dealer);
    for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QColor border;
        // Tested before the plain "!", which such a word also starts with: "!=r4s" gives the
        // letter r and leaves "4s".
        if (word.startsWith(QLatin1String("!="))) {
            border = uBorderColor(word.mid(2, 1));
            if (!border.isValid()) continue;
            word = word.mid(3);
        } else if (word.startsWith(QLatin1Char('!'))) {
            border = Qt::black;
            word = word.mid(1);
        }
        oCall const* record = CallStack::callStack().getCallByName(word.left(2));
        // An unknown name takes no cell, so the next call moves into its column.
        if (record == nullptr) continue;
        oCall copy = record->copy();
        copy.setBorderColor(border);
        append(copy);
    }
}

int BiddingBox::rowCount(QModelIndex const& parent) const
{
    // Rounded up: 5 records need 2 rows.
    return parent.isValid() ? 0 : static_cast<int>((m_calls.size() + 3) / 4);
}

int BiddingBox::columnCount(QModelIndex const& parent) const { return parent.isValid() ? 0 : 4; }

oCall const* BiddingBox::callAt(QModelIndex const& index) const
{
    // An invalid index (row and column -1) gives -5, which the cast turns into a huge number; the
    // list is read only once both checks have passed. The pointer returned points into the list
    // and holds only until the list changes.
    const std::size_t at = static_cast<std::size_t>(index.row() * 4 + index.column());
    if (!index.isValid() || at >= m_calls.size() || m_calls[at].intValue() == INVALID_BID) return nullptr;
    return &m_calls[at];
}

QVariant BiddingBox::data(QModelIndex const& index, int role) const
{
    oCall const* call = callAt(index);
    if (call == nullptr) return QVariant();
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return call->title();
    if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignCenter);
    return QVariant();
}

QVariant BiddingBox::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const seats[4] = {"West", "North", "East", "South"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
        return QString::fromLatin1(seats[section]);
    return QVariant();
}

void BiddingBoxDelegate::paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const
{
    auto const* box = dynamic_cast<BiddingBox const*>(index.model());
    oCall const* call = box ? box->callAt(index) : nullptr;
    if (call == nullptr) return;
    painter->save();
    QRect const cell = option.rect.adjusted(2, 1, -2, -1);
    if (call->borderColor().isValid()) {
        painter->setPen(QPen(call->borderColor(), 2));
        painter->drawRect(cell);
    }
    QFontMetrics const metrics(option.font);
    QString const level = call->ltitle();
    // Pass, Dbl and Rdbl have no level, so their whole title is drawn as the second part.
    QString const strain = level.isEmpty() ? call->title() : call->stitle();
    int x = cell.center().x() - metrics.horizontalAdvance(level + strain) / 2;
    // Centres the text's height: with ascent 12 and descent 4 the baseline is 4 below the middle.
    int const y = cell.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    painter->setFont(option.font);
    painter->setPen(Qt::black);
    painter->drawText(x, y, level);
    x += metrics.horizontalAdvance(level);
    painter->setPen(level.isEmpty() ? QColor(Qt::black) : call->textColor());
    painter->drawText(x, y, strain);
    painter->restore();
}
