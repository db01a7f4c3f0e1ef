// The items of a pop-up menu of cards (the opening-lead menu of the
// specify-contract window) drawn so that a heart or diamond symbol in a
// card's title is red, in the program's own text styles. The menu still owns
// its items; this only draws them: the selection, the title, and the check
// mark of the item the pop-up shows.
#pragma once

#include <QStyledItemDelegate>

class QComboBox;

class CCardMenuItemView : public QStyledItemDelegate {
public:
    // The pop-up whose items are drawn; excludesMarkColumn: the titles start
    // at the narrow left margin instead of after the mark column.
    explicit CCardMenuItemView(QComboBox* menu, bool excludesMarkColumn = false);

    // The left edge of the titles: the width of the mark column (or of the
    // margin that replaces it), measured once.
    double GetTitleLeft() const;
    // The height of a title in the menu's text style; an empty title is
    // measured as "Sample" so that every item gets a sensible height. The
    // width goes through width when it is given.
    double GetTitleHeight(QString const& title, double* width = nullptr) const;
    // Where a title is drawn in an item's bounds.
    QRectF GetTitleBounds(QRectF const& bounds, QString const& title) const;

    // Every item: 92 points beyond the title's left edge, 20 high.
    QSize sizeHint(QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;

private:
    QComboBox* m_menu;
    bool m_excludesMarkColumn;
    mutable double m_titleLeft = 0;
};
