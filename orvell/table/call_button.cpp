/*
 * Builds the 35 bids, pass and one shared double/redouble button, and keeps them in a map by id:
 * the bid's own number, 0 for pass and 1 for the shared button. A click turns the id into a call
 * and passes it to the handler. mUpdate sets which buttons can be clicked and what the shared one
 * means, so it has to run whenever the legality changes.
 */
#include "orvell/table/call_button.h"

#include <QGridLayout>
#include <QPainter>

#include "kit/localization.h"
#include "orvell/app/orvell_draw_utils.h"
#include "orvell/app/orvell_string_table.h"

void CCallButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (m_image.isNull()) return;
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(0.5);
    // The size in logical pixels, so an image made for a dense screen is centred and drawn at its
    // intended size: 20 wide on a 40 wide button starts at x = 10.
    QSizeF const size = m_image.deviceIndependentSize();
    QPointF const at((width() - size.width()) / 2, (height() - size.height()) / 2);
    painter.drawImage(QRectF(at, size), m_image);
}

namespace {

constexpr int kPassText = 8045;
constexpr int kDoubleText = 8046;
constexpr int kRedoubleText = 8047;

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
            button->setMinimumSize(40, 28);
            // The keyboard focus stays where it was when a button is clicked, so typed calls still
            // reach the panel.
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
        button->setMinimumHeight(28);
    }
    // Pass takes three columns and double two, together the width of the five strains above.
    grid->addWidget(pass, 7, 0, 1, 3);
    grid->addWidget(doubling, 7, 3, 1, 2);
    m_buttons[0] = pass;
    m_buttons[1] = doubling;
    for (auto const& [id, button] : m_buttons) {
        int const code = id;
        QObject::connect(button, &QAbstractButton::clicked, this, [this, code] {
            // m_redouble is read at the click, not when connecting, so the button makes the call
            // its text last showed.
            int const call = code == 1 ? (m_redouble ? REDOUBLE : DBL) : code;
            if (m_handler) m_handler(call);
        });
    }
}

QAbstractButton* CCallButtonBox::GetButton(int id) const {
    auto const found = m_buttons.find(id);
    return found == m_buttons.end() ? nullptr : found->second;
}

void CCallButtonBox::mUpdate(sCallLegality const& legal) {
    for (auto const& [id, button] : m_buttons) {
        // Ids 0 and 1 lie below the bids and are handled separately below.
        if (id >= ONE_CLUB) button->setEnabled(legal.mBidLegal(id));
    }
    m_buttons[0]->setEnabled(true);
    m_redouble = legal.redoubleLegal;
    m_buttons[1]->setText(OrvellStringTable::GetString(m_redouble ? kRedoubleText : kDoubleText).ToQString());
    m_buttons[1]->setEnabled(legal.doubleLegal || legal.redoubleLegal);
}
