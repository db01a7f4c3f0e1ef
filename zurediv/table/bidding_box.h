// The auction list of the table page, and the delegate that draws its cells:
// call records four to a row in the column order West, North, East, South,
// the title's suit symbol in its colour and a highlighted call framed in its
// border colour. Before the first call of a deal one empty filler cell stands
// for each seat before the dealer in that order.
#pragma once

#include <vector>

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include "zurediv/table/o_call.h"

class BiddingBox : public QAbstractTableModel {
public:
    explicit BiddingBox(QObject* parent = nullptr);

    // Empties the list, adds the dealer's fillers, then the calls of the text:
    // blank-separated short names (a longer word cut to two characters), "!"
    // before a name framing it in black, "!=" and y, r, g or b in yellow, red,
    // green or blue (a word with another letter is skipped).
    void loadAuction(QString const& text, int dealer);
    // Adds one call; the dealer's fillers first when the list is empty.
    void addCall(int call, QColor const& border, int dealer);
    void clearCalls();

    std::vector<oCall> const& calls() const { return m_calls; }

    int rowCount(QModelIndex const& parent = QModelIndex()) const override;
    int columnCount(QModelIndex const& parent = QModelIndex()) const override;
    QVariant data(QModelIndex const& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The record of a cell; nullptr for an empty one.
    oCall const* callAt(QModelIndex const& index) const;

private:
    void append(oCall const& call);
    void addFillers(int dealer);
    std::vector<oCall> m_calls;
};

class BiddingBoxDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;
};
