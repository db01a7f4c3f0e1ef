/*
 * Turns the ranges and calls set in the window into patterns for the deal search. mMakePatterns
 * checks each seat's ranges, makes constraint objects for those that restrict something, adds the
 * fixed start of the auction, and gives out one pattern for a chosen first caller or four when any
 * seat may call first. The window owns the constraints and the patterns only point to them. The
 * caller's patterns and deal count are written after the checks have passed, so a refusal leaves
 * both as they were.
 */
#include "orvell/practice/deal_gen_window.h"

#include <QComboBox>
#include <QSpinBox>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/dealing/card_menu_item_view.h"
#include "ui_deal_gen_window.h"

CDealGenWindow* CDealGenWindow::Create(COrvellState& session, QWidget* parent) {
    std::unique_ptr<CDealGenWindow> window(new CDealGenWindow(session, parent));
    Ui::DealGen form;
    form.setupUi(window.get());
    if (!window->Initialize(window.get())) return nullptr;
    return window.release();
}

CDealGenWindow::CDealGenWindow(COrvellState& session, QWidget* parent)
    : CDealSearchWindow(QStringLiteral("Deal Generator"), session, QStringLiteral("DealGeneratorDeals.dlg"), parent) {}

CDealGenWindow::~CDealGenWindow() = default;

void CDealGenWindow::RegisterControls() {
    CDealSearchWindow::RegisterControls();
    // The control names are built from the enum values and must match the form: suit 2 and seat 1
    // give "Length2Min1" and "Length2Max1". The temporary byte arrays live until each Register
    // call returns.
    for (int seat = NORTH; seat <= WEST; ++seat) {
        Register(m_pointsMin[seat], QByteArray("HcpMin" + QByteArray::number(seat)).constData());
        Register(m_pointsMax[seat], QByteArray("HcpMax" + QByteArray::number(seat)).constData());
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            QByteArray const key = "Length" + QByteArray::number(suit);
            Register(m_lengthMin[seat][suit], QByteArray(key + "Min" + QByteArray::number(seat)).constData());
            Register(m_lengthMax[seat][suit], QByteArray(key + "Max" + QByteArray::number(seat)).constData());
        }
    }
    Register(FirstCaller, "FirstCaller");
    Register(LeadingPasses, "LeadingPasses");
    for (int i = 0; i < 4; ++i) Register(m_calls[i], QByteArray("Call" + QByteArray::number(i)).constData());
    Register(DealCount, "DealCount");
}

void CDealGenWindow::InitializeSelf() {
    CDealSearchWindow::InitializeSelf();
    // The bids with their suit symbols, hearts and diamonds red.
    for (QComboBox* popup : m_calls) {
        // Items 0 to 3 are not bids and keep the form's text.
        for (int item = 4; item < popup->count(); ++item) {
            popup->setItemText(item, OrvellUtils::CallToString(uCallOfItem(item), true, false).ToQString());
        }
        popup->setItemDelegate(new CCardMenuItemView(popup, true));
    }
}

QSpinBox* CDealGenWindow::GetPointsBox(ePlayer seat, bool maximum) const {
    return maximum ? m_pointsMax[seat] : m_pointsMin[seat];
}

QSpinBox* CDealGenWindow::GetLengthBox(ePlayer seat, eSuit suit, bool maximum) const {
    return maximum ? m_lengthMax[seat][suit] : m_lengthMin[seat][suit];
}

int CDealGenWindow::uCallOfItem(int item) {
    if (item <= 0) return INVALID_BID;
    if (item == 1) return PASS;
    if (item == 2) return DBL;
    if (item == 3) return REDOUBLE;
    // Five items make one level. Item 4 gives bid 0, level 1 in suit value 0; item 12 gives bid 8,
    // level 8 / 5 + 1 = 2 in suit value 8 % 5 = 3.
    int const bid = item - 4;
    return BID(bid / 5 + 1, static_cast<eSuit>(bid % 5));
}

bool CDealGenWindow::mMakePatterns(std::vector<sDealPattern>& patterns, CFixedLenVecPartnership2<sPairProfile>&,
                                   short& wanted) {
    // Frees the constraints of the last search, and those left by a refused attempt. Patterns made
    // earlier point to them and must be out of use by now.
    m_constraints.clear();
    sDealPattern pattern;
    pattern.m_dealType = kGeneratedDealType;
    // Only the ranges that rule something out become constraints.
    int most = 0;
    for (int s = NORTH; s <= WEST; ++s) {
        ePlayer const seat = static_cast<ePlayer>(s);
        int const low = m_pointsMin[seat]->value();
        int const high = m_pointsMax[seat]->value();
        if (low > high) {
            NMessageBox::Show(NBundleString(QStringLiteral("A range of the hands runs from a higher number to a lower one.")),
                              kMessageBoxOK);
            return false;
        }
        // One hand holds at most 37 points (four aces, four kings, four queens and a jack), so 0
        // to 37 excludes no hand.
        if (low > 0 || high < 37) m_constraints.push_back(std::make_unique<CHighCardPointsHC>(seat, low, high));
        int shortest = 0;
        int longest = 0;
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            int const min = m_lengthMin[seat][suit]->value();
            int const max = m_lengthMax[seat][suit]->value();
            if (min > max) {
                NMessageBox::Show(
                    NBundleString(QStringLiteral("A range of the hands runs from a higher number to a lower one.")),
                    kMessageBoxOK);
                return false;
            }
            shortest += min;
            longest += max;
            if (min > 0 || max < 13) {
                m_constraints.push_back(std::make_unique<CSuitLengthHC>(seat, static_cast<eSuit>(suit), min, max));
            }
        }
        // Minimums of 4, 4, 4 and 2 already need 14 cards, while maximums of 3 in each suit leave
        // room for only 12; neither can be a hand.
        if (shortest > 13 || longest < 13) {
            NMessageBox::Show(NBundleString(QStringLiteral("The suit lengths of a hand must allow thirteen cards.")),
                              kMessageBoxOK);
            return false;
        }
        // Adds up the lower bounds of the four seats: 12, 12, 10 and 8 make 42, which the check
        // below refuses.
        most += low;
    }
    if (most > 40) {
        NMessageBox::Show(NBundleString(QStringLiteral("The hands cannot hold more than 40 points together.")),
                          kMessageBoxOK);
        return false;
    }
    // Plain pointers, shared by each copy of the pattern pushed below; m_constraints must stay
    // unchanged while a search uses them.
    for (auto const& constraint : m_constraints) pattern.m_constraints.push_back(constraint.get());
    // The calls up to the last one fixed.
    int last = -1;
    // An open call before a fixed one is kept as INVALID_BID, and open calls after it are dropped.
    // Any, pass, any, any gives last = 1 and two calls; four open popups give last = -1 and no
    // calls.
    for (int i = 0; i < 4; ++i) {
        if (m_calls[i]->currentIndex() > 0) last = i;
    }
    for (int i = 0; i <= last; ++i) pattern.m_calls.push_back(uCallOfItem(m_calls[i]->currentIndex()));
    wanted = static_cast<short>(DealCount->value());
    // The popup's first item gives -1, which is no seat and leads to the branch for any caller.
    int const firstCaller = FirstCaller->currentIndex() - 1;
    if (firstCaller >= NORTH && firstCaller <= WEST) {
        pattern.m_firstCaller = static_cast<ePlayer>(firstCaller);
        pattern.m_maxLeadingPasses = LeadingPasses->value();
        patterns.push_back(pattern);
    } else {
        // Any seat may call first: one pattern for each dealer.
        for (int seat = NORTH; seat <= WEST; ++seat) {
            pattern.m_firstCaller = static_cast<ePlayer>(seat);
            // The LeadingPasses box has no effect here. The four patterns share one deal type, so
            // CDealSearch counts the wanted number once, not four times.
            pattern.m_maxLeadingPasses = 0;
            patterns.push_back(pattern);
        }
    }
    return true;
}
