/*
 * Draws the rows of a card pop-up by hand. paint fills the background, draws the title through
 * OrvellDrawUtils, then adds the check mark to the row that is the menu's current one. The title's
 * left edge is chosen once and shared by sizeHint, GetTitleBounds and the mark's rectangle, so
 * that row width, title and mark stay aligned.
 */
#include "orvell/dealing/card_menu_item_view.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include "orvell/shell/orvell_draw_utils.h"

namespace {

// The widths of the mark column and of the margin a menu without it keeps.
constexpr double kMarkColumnWidth = 20;
constexpr double kExcludedMarkColumnWidth = 6;

constexpr double kTitleRightOfLeftEdge = 92;
constexpr int kItemHeight = 20;

QFont MenuFont(QFont font) {
    // The point size is derived from the row height, so measured titles and the check mark use the
    // size that suits a 20-high row.
    font.setPointSizeF(OrvellDrawUtils::uTextStyle(OrvellDrawUtils::kTextMenu, kItemHeight).pointSize);
    return font;
}

}  // namespace

CCardMenuItemView::CCardMenuItemView(QComboBox* menu, bool excludesMarkColumn)
    : QStyledItemDelegate(menu), m_menu(menu), m_excludesMarkColumn(excludesMarkColumn) {}

double CCardMenuItemView::GetTitleLeft() const {
    // Zero means "not chosen yet"; this works because neither width is 0. The field is mutable so
    // that const callers can fill it.
    if (m_titleLeft == 0) m_titleLeft = m_excludesMarkColumn ? kExcludedMarkColumnWidth : kMarkColumnWidth;
    return m_titleLeft;
}

double CCardMenuItemView::GetTitleHeight(QString const& title, double* width) const {
    QFontMetricsF const metrics(MenuFont(m_menu != nullptr ? m_menu->font() : QFont()));
    QString const measured = title.isEmpty() ? QStringLiteral("Sample") : title;
    if (width != nullptr) *width = metrics.horizontalAdvance(measured);
    return metrics.height();
}

QRectF CCardMenuItemView::GetTitleBounds(QRectF const& bounds, QString const& title) const {
    double const left = GetTitleLeft();
    double const height = GetTitleHeight(title);
    // Centred vertically: a title 16 high in a 20-high row starts 2 below its top. The width runs
    // to the row's right edge, whatever the title's length.
    return QRectF(bounds.x() + left, bounds.y() + (bounds.height() - height) / 2, bounds.width() - left, height);
}

QSize CCardMenuItemView::sizeHint(QStyleOptionViewItem const&, QModelIndex const&) const {
    // Gives 112 with the mark column and 98 without it.
    return QSize(static_cast<int>(kTitleRightOfLeftEdge + GetTitleLeft()), kItemHeight);
}

void CCardMenuItemView::paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const {
    QRectF const bounds = option.rect;
    bool const enabled = (option.state & QStyle::State_Enabled) != 0 && (index.flags() & Qt::ItemIsEnabled);
    // A disabled row is not highlighted even under the mouse, so white text and gray text exclude
    // each other below.
    bool const selected = enabled && (option.state & (QStyle::State_Selected | QStyle::State_MouseOver));
    painter->save();
    if (selected) {
        QLinearGradient shading(bounds.topLeft() + QPointF(0, 1), bounds.bottomLeft() - QPointF(0, 1));
        shading.setColorAt(0, QColor(81, 112, 246));
        shading.setColorAt(1, QColor(26, 67, 243));
        painter->fillRect(bounds, shading);
    } else {
        painter->fillRect(bounds, option.palette.base());
    }
    QString const title = index.data(Qt::DisplayRole).toString();
    unsigned flags = OrvellDrawUtils::kTextMenu | OrvellDrawUtils::kTextLeft;
    if (selected) {
        flags |= OrvellDrawUtils::kTextWhite;
    } else if (!enabled) {
        flags |= OrvellDrawUtils::kTextGray;
    }
    OrvellDrawUtils::DrawTextAndSuitString(*painter, title, GetTitleBounds(bounds, title), flags);
    // The item the pop-up shows carries the check mark.
    if (m_menu != nullptr && index.row() == m_menu->currentIndex() && !m_excludesMarkColumn) {
        // The mark takes the title's state: white on the highlight, black when enabled, gray when
        // disabled.
        painter->setPen(selected ? QColor(Qt::white) : enabled ? QColor(Qt::black) : QColor(192, 192, 192));
        painter->setFont(MenuFont(painter->font()));
        painter->drawText(QRectF(bounds.left(), bounds.top(), GetTitleLeft(), bounds.height()), Qt::AlignCenter,
                          QString(QChar(0x2713)));
    }
    painter->restore();
}
