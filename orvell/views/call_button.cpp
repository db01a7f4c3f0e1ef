/*
 * Paints the call buttons and runs the bidding box that holds them. The constructor fills a map
 * from call code to button, and scaling, lookup and enabling all go through that map afterwards.
 * mUpdate also settles whether the doubling button means double or redouble; a click reads that
 * choice and hands the resulting call to the handler.
 */
#include "orvell/views/call_button.h"

#include <QGridLayout>
#include <QPainter>

#include "kit/localization.h"
#include "orvell/shell/orvell_draw_utils.h"
#include "orvell/base/orvell_string_table.h"

void CCallButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (m_image.isNull() && m_call == INVALID_BID) return;
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(0.5);
    // A call set with SetCall wins over the picture. The painter is scaled, so the rectangle is
    // divided by the same factor to fill the button exactly: a 60 by 42 button at 1.5 gives 40 by
    // 28.
    if (m_call != INVALID_BID) {
        painter.scale(m_imageScale, m_imageScale);
        OrvellDrawUtils::DrawCallText(painter, m_call, QRectF(QPointF(0, 0), QSizeF(size()) / m_imageScale), false);
        return;
    }
    QSizeF const size = m_image.deviceIndependentSize() * m_imageScale;
    QPointF const at((width() - size.width()) / 2, (height() - size.height()) / 2);
    painter.drawImage(QRectF(at, size), m_image);
}

namespace {

constexpr int kPassText = 8045;
constexpr int kDoubleText = 7095;
constexpr int kRedoubleText = 7096;
// The least size of a bid's button, and the least height of Pass and Double, before the scale.
constexpr QSize kBidButton(40, 28);

}  // namespace

CCallButtonBox::CCallButtonBox(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int level = 1; level <= 7; ++level) {
        for (int strain = CLUBS; strain <= NOTRUMP; ++strain) {
            int const call = BID(level, static_cast<eSuit>(strain));
            auto* button = new CCallButton(this);
            button->setObjectName(QStringLiteral("Call_%1").arg(call));
            button->SetImage(OrvellDrawUtils::CreateCallImage(call));
            button->SetCall(call);
            button->setMinimumSize(kBidButton);
            button->setFocusPolicy(Qt::NoFocus);
            grid->addWidget(button, level - 1, strain);
            m_buttons[call] = button;
        }
    }
    auto* pass = new QPushButton(OrvellStringTable::GetString(kPassText).ToQString(), this);
    auto* doubling = new QPushButton(OrvellStringTable::GetString(kDoubleText).ToQString(), this);
    pass->setObjectName(QStringLiteral("Call_0"));
    doubling->setObjectName(QStringLiteral("Call_1"));
    for (QPushButton* button : {pass, doubling}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumHeight(kBidButton.height());
    }
    grid->addWidget(pass, 7, 0, 1, 3);
    grid->addWidget(doubling, 7, 3, 1, 2);
    m_buttons[0] = pass;
    m_buttons[1] = doubling;
    for (auto const& [id, button] : m_buttons) {
        // The click handler outlives the loop, so it keeps its own copy of the key.
        int const code = id;
        QObject::connect(button, &QAbstractButton::clicked, this, [this, code] {
            // Key 1 becomes a call only at the click, from what the last mUpdate stored; the other
            // keys are calls already.
            int const call = code == 1 ? (m_redouble ? REDOUBLE : DBL) : code;
            if (m_handler) m_handler(call);
        });
    }
}

void CCallButtonBox::SetScale(double scale) {
    QSize const least(static_cast<int>(kBidButton.width() * scale + 0.5), static_cast<int>(kBidButton.height() * scale + 0.5));
    for (auto const& [id, button] : m_buttons) {
        // Pass and doubling are plain push buttons and fail the cast, so only their height is
        // scaled. At 1.25 a bid's least size is 50 by 35.
        if (auto* bid = dynamic_cast<CCallButton*>(button)) {
            bid->setMinimumSize(least);
            bid->SetImageScale(scale);
        } else {
            button->setMinimumHeight(least.height());
        }
    }
    layout()->setSpacing(static_cast<int>(2 * scale + 0.5));
    // The panel holding the box asks for its new size at once.
    updateGeometry();
}

QAbstractButton* CCallButtonBox::GetButton(int id) const {
    auto const found = m_buttons.find(id);
    return found == m_buttons.end() ? nullptr : found->second;
}

void CCallButtonBox::mUpdate(sCallLegality const& legal, bool open) {
    for (auto const& [id, button] : m_buttons) {
        // Pass and doubling have keys below ONE_CLUB and are handled apart from the bids.
        if (id >= ONE_CLUB) button->setEnabled(open && legal.mBidLegal(id));
    }
    m_buttons[0]->setEnabled(open);
    // Double goes before redouble if both are legal. A closed box clears the flag, and the flag
    // must be settled before the text is chosen from it.
    m_redouble = open && !legal.doubleLegal && legal.redoubleLegal;
    m_buttons[1]->setText(OrvellStringTable::GetString(m_redouble ? kRedoubleText : kDoubleText).ToQString());
    m_buttons[1]->setEnabled(open && (legal.doubleLegal || legal.redoubleLegal));
}
