/*
 * Runs the one window in which a pair's profile is edited through three riskiness sliders, two
 * notrump range popups and a checkable list of conventions. An edit goes from the control to the
 * profile, directly for a slider and through ChangeCard for a range or a convention, and marks the
 * profile modified. After a change to the card the display is filled again from the profile,
 * because one choice can alter which others are allowed. Filling must not look like an edit, so it
 * runs with the controls' signals blocked or with m_filling set.
 */
#include "orvell/profiles/simple_profile_window.h"

#include <algorithm>
#include <memory>

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeWidget>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "orvell/base/orvell_services.h"
#include "orvell/base/orvell_string_table.h"
#include "ui_simple_profile_window.h"

namespace {

// Set only once a window has been fully initialized, and cleared by that window's destructor.
// Closing the window deletes it, so a pointer taken from here must not be kept.
CSimpleProfileWindow* gSimple = nullptr;

// The conventions of the card's browser list, 0 to 138; their names are the
// numbered texts from 10001.
constexpr int kConventions = 139;
constexpr int kConventionNameBase = 10001;

// Convention 0 has text 10001 and convention 138 has text 10139.
QString ConventionName(int convention) {
    return NBundleString(OrvellStringTable::GetString(kConventionNameBase + convention).ToQString());
}

}  // namespace

CSimpleProfileWindow* CSimpleProfileWindow::GetExisting() { return gSimple; }

CSimpleProfileWindow* CSimpleProfileWindow::GetInstance() {
    if (gSimple != nullptr) return gSimple;
    // Owned here until initialization has succeeded. On failure the window is freed on return and
    // gSimple stays null, so the next call tries again.
    std::unique_ptr<CSimpleProfileWindow> window(new CSimpleProfileWindow);
    Ui::PairProfileAlt form;
    form.setupUi(window.get());
    if (!window->Initialize(window.get())) return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    gSimple = window.release();
    return gSimple;
}

int CSimpleProfileWindow::uOpen(int partnership) {
    CSimpleProfileWindow* const window = GetInstance();
    return window != nullptr ? window->ShowProfileOf(partnership) : kCommandNoWindow;
}

CSimpleProfileWindow::CSimpleProfileWindow() = default;

CSimpleProfileWindow::~CSimpleProfileWindow() {
    if (gSimple == this) gSimple = nullptr;
}

void CSimpleProfileWindow::RegisterControls() {
    CPairProfileBase::RegisterControls();
    Register(m_overcallSlider, "AgrOvercallSlider");
    Register(m_preemptSlider, "AgrPreemptSlider");
    Register(m_openingSlider, "AgrOpeningSlider");
    Register(m_range1NT, "Range1NTPopup");
    Register(m_range2NT, "Range2NTPopup");
    Register(m_range2NTLabel, "Range2NTLabel");
    Register(m_browser, "ConventionDataBrowser");
}

void CSimpleProfileWindow::InitializeSelf() {
    CPairProfileBase::InitializeSelf();
    UpdateProfileList();
    m_browser->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    int index = 0;
    for (QSlider* slider : {m_overcallSlider, m_preemptSlider, m_openingSlider}) {
        // The index is captured by value, so each slider keeps its own number: 0, 1 and 2 in the
        // order of the list. A reference would leave all three with the final 3. This order must
        // match GetRiskinessSlider and the array in UpdateDisplay.
        QObject::connect(slider, &QSlider::valueChanged, this, [this, index](int value) {
            if (GetProfile() == nullptr) return;
            int32_t& riskiness = index == 0   ? GetProfile()->m_overcallingRiskiness
                                 : index == 1 ? GetProfile()->m_preemptingRiskiness
                                              : GetProfile()->m_openingRiskiness;
            riskiness = value;
            SetModified(true);
        });
        ++index;
    }
    // Qt sends activated only when the user picks an entry, so setting the index from code doesn't
    // come back as a command. The new index is read from the popup when the command is handled.
    QObject::connect(m_range1NT, qOverload<int>(&QComboBox::activated), this,
                     [this](int) { DoEventCommandProcess(NCommand{kRange1NT, true}); });
    QObject::connect(m_range2NT, qOverload<int>(&QComboBox::activated), this,
                     [this](int) { DoEventCommandProcess(NCommand{kRange2NT, true}); });
    // This signal also comes when code changes a row, hence the check of m_filling. Column 0 holds
    // the check box and column 1 the name.
    QObject::connect(m_browser, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row, int column) {
        if (!m_filling && column == 0) DoConventionChecked(row);
    });
}

QSlider* CSimpleProfileWindow::GetRiskinessSlider(int which) const {
    return which == 0 ? m_overcallSlider : which == 1 ? m_preemptSlider : m_openingSlider;
}

void CSimpleProfileWindow::SetProfileEditable(bool editable) {
    CPairProfileBase::SetProfileEditable(editable);
    // A shipped profile can be changed here too: the change is kept as a
    // profile of the user's when it is saved.
    bool const enabled = GetWindowMayEdit();
    for (QSlider* slider : {m_overcallSlider, m_preemptSlider, m_openingSlider}) slider->setEnabled(enabled);
    m_range1NT->setEnabled(enabled);
    m_range2NT->setEnabled(enabled);
    m_browser->setEnabled(enabled);
}

void CSimpleProfileWindow::ShowRange(QComboBox* popup, eBiddingConventionCardSlot slot, eBiddingConventionCardValue first,
                                     int count) {
    CBiddingConventionCard const& card = GetProfile()->m_conventionCard;
    QSignalBlocker const quiet(popup);
    // The popup's entries must stand in the order of the card's values, without gaps: the value
    // first + 2 is shown as entry 2. DoEventCommandProcess does the reverse.
    popup->setCurrentIndex(card.mValue(slot) - first);
    // Only the ranges the card allows now can be chosen.
    auto* model = qobject_cast<QStandardItemModel*>(popup->model());
    // Stays false if no range can be chosen, or if the popup's model isn't a standard item model;
    // the popup is then disabled as a whole.
    bool any = false;
    for (int i = 0; i < count && model != nullptr; ++i) {
        bool const selectable = card.mIsSlotValueSelectable(slot, first + i);
        model->item(i)->setEnabled(selectable);
        any = any || selectable;
    }
    popup->setEnabled(any && GetWindowMayEdit());
}

void CSimpleProfileWindow::UpdateDisplay() {
    CPairProfileBase::UpdateDisplay();
    sPairProfile const* const profile = GetProfile();
    if (profile == nullptr) return;
    int const risk[3] = {profile->m_overcallingRiskiness, profile->m_preemptingRiskiness, profile->m_openingRiskiness};
    for (int i = 0; i < 3; ++i) {
        QSignalBlocker const quiet(GetRiskinessSlider(i));
        GetRiskinessSlider(i)->setValue(risk[i]);
    }
    ShowRange(m_range1NT, ONE_NT_OPENING_RANGE, ONE_NT_10_12, 7);
    // When the card has no such range, the popup and its label are hidden and ShowRange isn't
    // called, as NOT_APPLICABLE has no entry to show.
    bool const twoNT = profile->m_conventionCard.mValue(TWO_NT_OPENING_RANGE) != NOT_APPLICABLE;
    m_range2NT->setVisible(twoNT);
    m_range2NTLabel->setVisible(twoNT);
    if (twoNT) ShowRange(m_range2NT, TWO_NT_OPENING_RANGE, TWO_NT_19_20, 9);
}

void CSimpleProfileWindow::PopulateConventions() {
    m_filling = true;
    m_browser->clear();
    sPairProfile const* const profile = GetProfile();
    if (profile != nullptr) {
        CBiddingConventionCard const& card = profile->m_conventionCard;
        // The conventions on, then those that can be turned on, each group by name.
        std::vector<std::pair<bool, int>> rows;
        // A convention that is neither on nor selectable gets no row, so the list can grow or
        // shrink after each change.
        for (int convention = 0; convention < kConventions; ++convention) {
            if (card.mIsConventionTurnedOnOnMacintosh(convention)) rows.emplace_back(true, convention);
            else if (card.mIsSelectableOnMacintosh(convention)) rows.emplace_back(false, convention);
        }
        // A pair that is on sorts before one that is off; within a group the names decide.
        // Conventions with equal names keep the order of their numbers because the sort is stable.
        std::stable_sort(rows.begin(), rows.end(), [](auto const& a, auto const& b) {
            if (a.first != b.first) return a.first;
            return ConventionName(a.second) < ConventionName(b.second);
        });
        for (auto const& [on, convention] : rows) {
            auto* row = new QTreeWidgetItem(QStringList{QString(), ConventionName(convention)});
            // The number travels with the row, since its position after sorting says nothing about
            // which convention it is.
            row->setData(0, Qt::UserRole, convention);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
            row->setToolTip(1, ConventionName(convention));
            m_browser->addTopLevelItem(row);
        }
    }
    m_filling = false;
}

// Gives null for a convention that has no row at present, so the result must be checked.
QTreeWidgetItem* CSimpleProfileWindow::GetConventionRow(int convention) const {
    for (int i = 0; i < m_browser->topLevelItemCount(); ++i) {
        QTreeWidgetItem* const row = m_browser->topLevelItem(i);
        if (row->data(0, Qt::UserRole).toInt() == convention) return row;
    }
    return nullptr;
}

void CSimpleProfileWindow::DoConventionChecked(QTreeWidgetItem* row) {
    if (GetProfile() == nullptr) return;
    int const convention = row->data(0, Qt::UserRole).toInt();
    bool const on = row->checkState(0) == Qt::Checked;
    // The box has already been cleared on screen by the time this refuses. The card is left alone,
    // and the redisplay below checks the box again.
    if (!on && GetProfile()->m_conventionCard.mIsConventionRequiredOnMacintosh(convention)) {
        // Others need it: it stays on, and the person is told why.
        NMessageBox::Show(OrvellStringTable::GetString(9020).ToQString(), kMessageBoxOK | kMessageBoxIconCaution);
    } else {
        ChangeCard([on, convention](CBiddingConventionCard& card) {
            if (on) card.mTurnOnMacintoshConvention(convention);
            else card.mTurnOffMacintoshConvention(convention);
        });
    }
    SetModified(true);
    // The list is built again once the click has been handled (the row may go).
    QTimer::singleShot(0, this, [this] { UpdateDisplay(); });
}

int CSimpleProfileWindow::DoEventCommandProcess(NCommand const& command) {
    if (command.code == kRange1NT || command.code == kRange2NT) {
        bool const one = command.code == kRange1NT;
        // Adds the popup's index to the first value of its range, so entry 3 of the 1NT popup
        // gives ONE_NT_10_12 + 3.
        auto const value = static_cast<eBiddingConventionCardValue>(
            (one ? ONE_NT_10_12 : TWO_NT_19_20) + (one ? m_range1NT : m_range2NT)->currentIndex());
        eBiddingConventionCardSlot const slot = one ? ONE_NT_OPENING_RANGE : TWO_NT_OPENING_RANGE;
        // Only a change that ChangeCard reports marks the profile modified. The display is
        // refreshed either way, which puts the popup back if the card didn't take the value.
        if (ChangeCard([slot, value](CBiddingConventionCard& card) { card.mSet(slot, value, false); })) {
            SetModified(true);
        }
        UpdateDisplay();
        return kCommandHandled;
    }
    return CPairProfileBase::DoEventCommandProcess(command);
}
