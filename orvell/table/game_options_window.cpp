/*
 * Shows the game preferences in a window of tabs and writes a user's choice to the store as soon
 * as it is made. Most controls are bound by a row of widget, command code and preference key: a
 * click becomes a command, DoEventCommandProcess reads the widget and sets the key. The way back
 * is the store's change signal, which DoPrefChanged turns into widget states without setting off
 * another write. Colours take a detour through a modal panel, and their swatches are redrawn from
 * the store. Create makes the one window, and its controls must be registered before
 * InitializeSelf fills and connects them.
 */
#include "orvell/table/game_options_window.h"

#include <algorithm>
#include <memory>

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include "kit/localization.h"
#include "kit/preferences.h"
#include "orvell/base/orvell_commands.h"
#include "orvell/base/orvell_services.h"
#include "orvell/shell/main_window_base.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/preference_keys.h"
#include "ui_game_options_window.h"

namespace {

// The one options window, or null. The pointer does not own it: Create sets it, the window deletes
// itself on closing, and its destructor clears the pointer.
CGameOptionsWindow* gGameOptions = nullptr;

// Indexed by seat in the order North, East, South, West, the same order as the labels, the
// pictures and the offsets in SeatPicture.
constexpr char const* kPlayerTypeKeys[4] = {kPrefPlayerTypeNorthKey, kPrefPlayerTypeEastKey, kPrefPlayerTypeSouthKey,
                                            kPrefPlayerTypeWestKey};
constexpr tFourCharCode kTabCommand = FourCharCode("GOTV");
constexpr tFourCharCode kThinkingCommand = FourCharCode("DThk");
// Takes four codes in a row, one for each seat. No other control may use a code in that range,
// because DoEventCommandProcess recognises it by its bounds.
constexpr tFourCharCode kPlayerTypeCommand = FourCharCode("PTS0");  // + seat
// Both segments get this width whatever their translated titles, so the four rows look alike.
constexpr int kSegmentWidth = 84;

QColor ToQColor(NColor const& c) { return QColor::fromRgbF(c.red, c.green, c.blue, c.alpha); }
// The way through QColor is close but not exact, since a channel is held in 16 bits: 0.25 comes
// back as about 0.250004.
NColor ToNColor(QColor const& c) { return NColor{c.redF(), c.greenF(), c.blueF(), c.alphaF()}; }

// A small table with the seat's side marked: the picture beside a seat's name.
QPixmap SeatPicture(int seat, int size) {
    QPixmap picture(size, size);
    // A new pixmap has undefined contents, so the corners around the table must be cleared first.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(QColor(0, 128, 0));
    // The margin of 4.5 leaves room for the marker, which sits on the edge of the table and sticks
    // out by its radius of 4 and half a pen width.
    painter.drawRoundedRect(QRectF(4.5, 4.5, size - 9, size - 9), 3, 3);
    QPointF const centre(size / 2.0, size / 2.0);
    // At size 28 the centre is 14 and the reach 9.5, so East's marker is centred on (23.5, 14), on
    // the table's right edge.
    double const reach = size / 2.0 - 4.5;
    // In seat order from North. The y axis points down, so North has the negative offset.
    QPointF const sides[4] = {{0, -reach}, {reach, 0}, {0, reach}, {-reach, 0}};
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre + sides[seat], 4, 4);
    return picture;
}

}  // namespace

// Blocks until the desktop's panel is closed. A dismissed panel returns an invalid colour; m_color
// then keeps the value it was opened with and m_chosen is false, which tells the caller to store
// nothing.
void CColorPanel::RunModalLoop() {
    QColor const chosen = QColorDialog::getColor(m_color, m_parent, m_title, QColorDialog::ShowAlphaChannel);
    m_chosen = chosen.isValid();
    if (m_chosen) m_color = chosen;
}

// Null when no window is open; this one does not create it.
CGameOptionsWindow* CGameOptionsWindow::GetExisting() { return gGameOptions; }

// Returns the open window as it is, even if a game has started or ended since it was made, because
// the lock on the tabs is decided at creation. Null if there is no application to take the
// preferences from.
CGameOptionsWindow* CGameOptionsWindow::GetInstance() {
    if (gGameOptions != nullptr) return gGameOptions;
    COrvellServices* const app = COrvellServices::Get();
    if (app == nullptr) return nullptr;
    COrvellState const* const session = COrvellServices::GetOrvellState();
    // A missing session counts as no game, and so do the stages 0 and 1.
    return Create(app->GetPreferences(), session != nullptr && session->m_sessionStage >= 2);
}

// Builds the widgets from the form, then lets Initialize find them by name. If that fails, the
// unique_ptr deletes the half-made window and null is returned. No other options window may exist
// at this point, because the pointer is overwritten without a check.
CGameOptionsWindow* CGameOptionsWindow::Create(NPreferences& preferences, bool gameUnderWay) {
    std::unique_ptr<CGameOptionsWindow> window(new CGameOptionsWindow(preferences, gameUnderWay));
    Ui::GameOptions form;
    form.setupUi(window.get());
    if (!window->Initialize(window.get())) return nullptr;
    // From here the window owns itself: closing it deletes it, and pointers held elsewhere go
    // stale.
    window->setAttribute(Qt::WA_DeleteOnClose);
    gGameOptions = window.release();
    return gGameOptions;
}

// The store is kept by reference and must outlive the window.
CGameOptionsWindow::CGameOptionsWindow(NPreferences& preferences, bool gameUnderWay)
    : m_preferences(preferences), m_gameUnderWay(gameUnderWay) {}

CGameOptionsWindow::~CGameOptionsWindow() {
    // Compared first, because a window that failed in Create was not entered here and must not
    // clear another's entry.
    if (gGameOptions == this) gGameOptions = nullptr;
}

// Called with 0 it just shows the window; any other value is taken as the code of a colour picker.
// The window comes to the front before the picker is opened, since the modal panel has it as
// parent. With a picker the call does not return until the panel is closed.
int CGameOptionsWindow::uOpen(int command) {
    CGameOptionsWindow* const window = GetInstance();
    if (window == nullptr) return kCommandNoWindow;
    uShowOverMainWindow(*window);
    if (command != 0) window->OpenColorPicker(static_cast<tFourCharCode>(command));
    return kCommandHandled;
}

// ---------------------------------------------------------------- binding

void CGameOptionsWindow::RegisterCheckBox(QCheckBox*& box, char const* name, tFourCharCode code, char const* key) {
    Register(box, name);
    // A form without this control gets no binding, so the loops over the rows need no null checks.
    if (box == nullptr) return;
    m_checkBoxes.push_back({box, code, key});
    // clicked comes from the user and not from setChecked, so DoPrefChanged can set the box
    // without a write back. The code is captured by value because the parameter is gone by the
    // time of the click.
    QObject::connect(box, &QCheckBox::clicked, this, [this, code] { DoEventCommandProcess(NCommand{code, true}); });
}

void CGameOptionsWindow::RegisterPopup(QComboBox*& popup, char const* name, tFourCharCode code, char const* key) {
    Register(popup, name);
    if (popup == nullptr) return;
    m_popups.push_back({popup, code, key});
    // activated, unlike currentIndexChanged, is not emitted when code sets the index.
    QObject::connect(popup, &QComboBox::activated, this, [this, code] { DoEventCommandProcess(NCommand{code, true}); });
}

void CGameOptionsWindow::RegisterColorPicker(QPushButton*& picker, char const* name, tFourCharCode code, char const* key) {
    Register(picker, name);
    if (picker == nullptr) return;
    // The colour is invalid until DoPrefChanged first shows the stored one.
    m_pickers.push_back({picker, code, key, QColor()});
    // A click opens the desktop's colour panel on the picker's colour.
    QObject::connect(picker, &QPushButton::clicked, this, [this, code, picker] {
        // The panel's title is the text of the label named after the picker, such as
        // TableColorPickerLabel for TableColorPicker. Without such a label the title is empty.
        QLabel const* label = findChild<QLabel*>(picker->objectName() + QStringLiteral("Label"));
        CColorPanel panel(GetPickerColor(code), label != nullptr ? label->text() : QString(), this);
        NMessageBox::RunDialog(panel);
        // Writes to the store alone; the swatch changes when the store reports the new value.
        if (panel.IsChosen()) DoColorChanged(code, panel.GetColor());
    });
}

// The names must match the object names in the form, and the codes must differ from one another:
// DoEventCommandProcess stops at the first row with the code, looking through the check boxes
// before the popups.
void CGameOptionsWindow::RegisterControls() {
    Register(TabbedView, "TabbedView");
    // DoEventCommandProcess has no case for this code. The effect of a reset arrives here through
    // the store's change signal.
    RegisterCommandButton(ResetButton, "ResetButton", OrvellCommands::kResetOptions);
    RegisterPopup(DealSourcePopup, "DealSourcePopup", FourCharCode("DSrc"), kPrefDealSourceKey);
    RegisterPopup(DealBestHandPopup, "DealBestHandPopup", FourCharCode("DBHd"), kPrefPreferredBestHandKey);
    RegisterPopup(DealerPopup, "DealerPopup", FourCharCode("Delr"), kPrefPreferredDealerKey);
    RegisterCheckBox(NewStyleDealNumbersCB, "NewStyleDealNumbersCB", FourCharCode("Nsdn"), kPrefUsingNewDealNumbersKey);
    RegisterPopup(GameTypePopup, "GameTypePopup", FourCharCode("GTyp"), kPrefScoringTypeKey);
    RegisterCheckBox(DRInvisibleCB, "DRInvisibleCB", FourCharCode("DInv"), kPrefDRInvisibleKey);
    RegisterCheckBox(DRImmediateCB, "DRImmediateCB", FourCharCode("DImm"), kPrefDRImmediateKey);
    // Has no code and no row, because the slider writes its value straight from valueChanged.
    Register(DelaySlider, "DelaySlider");
    RegisterCheckBox(AAutoplayQuickCB, "AAutoplayQuickCB", FourCharCode("Aapq"), kPrefAAutoPlayQuickKey);
    RegisterCheckBox(ABidForContractCB, "ABidForContractCB", FourCharCode("Abfc"), kPrefABidForContractKey);
    RegisterCheckBox(ADoNotDisplayArrowCB, "ADoNotDisplayArrowCB", FourCharCode("Dsar"), kPrefADoNotDisplayArrowKey);
    RegisterCheckBox(ADoNotRotateHandsCB, "ADoNotRotateHandsCB", FourCharCode("Drha"), kPrefADoNotRotateHandsKey);
    RegisterCheckBox(AAutoplaySingletonsCB, "AAutoplaySingletonsCB", FourCharCode("Apss"), kPrefAAutoPlaySingletonsKey);
    RegisterPopup(HintDisplayPopup, "HintDisplayPopup", FourCharCode("HDis"), kPrefHintDisplayKey);
    RegisterCheckBox(PauseAfterTrickCB, "PauseAfterTrickCB", FourCharCode("PsAT"), kPrefPauseAfterTrickKey);
    RegisterCheckBox(LibDealDisplayAuctionCB, "LibDealDisplayAuctionCB", FourCharCode("LDDA"), kPrefPplDisplayAuctionKey);
    RegisterCheckBox(LibDealDisplayPlayCB, "LibDealDisplayPlayCB", FourCharCode("LDDP"), kPrefPplDisplayPlayKey);
    RegisterCheckBox(LibDealDisplayAllHandsCB, "LibDealDisplayAllHandsCB", FourCharCode("LDDH"), kPrefPplDisplayAllHandsKey);
    RegisterCheckBox(SoundAnnounceHintsCB, "SoundAnnounceHintsCB", FourCharCode("SndH"), kPrefSoundHintsKey);
    RegisterCheckBox(SoundAnnouncePlayCB, "SoundAnnouncePlayCB", FourCharCode("SndP"), kPrefSoundBidsAndPlaysKey);
    RegisterCheckBox(SoundGreetingsCB, "SoundGreetingsCB", FourCharCode("SndG"), kPrefSoundGreetingsKey);
    static constexpr char const* kSeatNames[4] = {"North", "East", "South", "West"};
    for (int seat = 0; seat < 4; ++seat) {
        // Seat 1 gives the names PTL1 and PlayerPictEastSV.
        Register(m_playerTypeLabels[seat], QStringLiteral("PTL%1").arg(seat).toLatin1().constData());
        Register(m_playerPictures[seat], QStringLiteral("PlayerPict%1SV").arg(QLatin1String(kSeatNames[seat])).toLatin1().constData());
    }
    RegisterColorPicker(CardColorPicker, "CardColorPicker", OrvellCommands::kCardBackColor, kPrefCardBackColorKey);
    RegisterColorPicker(TableColorPicker, "TableColorPicker", OrvellCommands::kTableColor, kPrefTableColorKey);
    RegisterColorPicker(TextColorPicker, "TextColorPicker", OrvellCommands::kTableTextColor, kPrefTableTextColorKey);
    RegisterColorPicker(HighlightColorPicker, "HighlightColorPicker", OrvellCommands::kHighlightColor, kPrefHighlightColorKey);
    // The radio group: its buttons in order are the values 1, 2, 3.
    QGroupBox* thinking = nullptr;
    Register(thinking, "DisplayThinkingRG");
    if (thinking != nullptr) {
        DisplayThinkingRG = new QButtonGroup(this);
        int id = 1;
        // Ids start at 1 and the stored value is the id less one, so the third button stores 2.
        // The numbers follow the order of the buttons in the form; reordering them there would
        // change the meaning of values already stored.
        for (QRadioButton* button : thinking->findChildren<QRadioButton*>()) DisplayThinkingRG->addButton(button, id++);
        QObject::connect(DisplayThinkingRG, &QButtonGroup::idClicked, this,
                         [this] { DoEventCommandProcess(NCommand{kThinkingCommand, true}); });
    }
    RegisterCheckBox(ShowAlertsCB, "ShowAlertsCB", FourCharCode("ShAl"), kPrefShowAlertsKey);
    RegisterCheckBox(ShowAnnouncementsCB, "ShowAnnouncementsCB", FourCharCode("ShAn"), kPrefShowAnnouncementsKey);
}

// Builds the Computer and Human pair for a seat in code and places it in the row of the seat's
// label, which must be registered already. It has to run before the first DoPrefChanged, which
// looks into m_playerTypes for the four seats.
void CGameOptionsWindow::CreatePlayerTypeControl(int seat) {
    QLabel* const label = m_playerTypeLabels[seat];
    auto* control = new QWidget(label->parentWidget());
    control->setObjectName(QStringLiteral("PlayerType%1").arg(seat));
    auto* row = new QHBoxLayout(control);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* group = new QButtonGroup(control);
    // Checking one segment releases the other, so the two act as a single choice.
    group->setExclusive(true);
    int id = 1;
    for (char const* title : {"Computer", "Human"}) {
        auto* segment = new QToolButton(control);
        segment->setText(NBundleString(QString::fromLatin1(title)));
        segment->setCheckable(true);
        segment->setFixedWidth(kSegmentWidth);
        segment->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Computer gets id 1 and Human id 2, one more than the values 0 and 1 in the store.
        group->addButton(segment, id++);
        row->addWidget(segment);
    }
    // The seat travels in the code: South, seat 2, sends the base code plus 2, and
    // DoEventCommandProcess subtracts the base to get it back.
    tFourCharCode const code = kPlayerTypeCommand + static_cast<tFourCharCode>(seat);
    QObject::connect(group, &QButtonGroup::idClicked, this, [this, code] { DoEventCommandProcess(NCommand{code, true}); });
    // Beside the label, 8 points apart; the row keeps the pair centred.
    for (QBoxLayout* layout : findChildren<QBoxLayout*>()) {
        int const at = layout->indexOf(label);
        if (at < 0) continue;
        layout->insertWidget(at + 1, control);
        layout->setSpacing(8);
        break;
    }
    m_playerTypes[seat] = group;
}

void CGameOptionsWindow::InitializeSelf() {
    // Comes before the measuring below, because the widths have to be those of the translated
    // names.
    LocalizeForm();
    // The seats' names as wide as the widest, so that the four rows line up.
    int widest = 0;
    for (QLabel* label : m_playerTypeLabels) widest = std::max(widest, label->sizeHint().width());
    for (QLabel* label : m_playerTypeLabels) {
        label->setMinimumWidth(widest);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int seat = 0; seat < 4; ++seat) {
        // The segments must exist before the first fill, which checks one of them for each seat.
        CreatePlayerTypeControl(seat);
        m_playerPictures[seat]->setPixmap(SeatPicture(seat, 28));
    }
    QObject::connect(DelaySlider, &QSlider::valueChanged, this, [this](int value) { DoDelayMoved(value); });
    // currentChanged is also emitted when code switches the tab. A switch that is not the user's
    // choice therefore needs a signal blocker, or it would be stored.
    QObject::connect(TabbedView, &QTabWidget::currentChanged, this,
                     [this] { DoEventCommandProcess(NCommand{kTabCommand, true}); });
    // The window is the receiver, so Qt ends the connection when the window is deleted and the
    // store can live on.
    QObject::connect(&m_preferences, &NPreferences::changed, this, [this](QString const& key) { DoPrefChanged(key); });
    // The first fill runs while the tabs are still enabled, so a stored tab that a game closes is
    // shown here for a moment and moved away from below.
    DoPrefChanged(NPreferences::kAllKeys);
    if (m_gameUnderWay) {
        // During a game only the colours and the display can change; the
        // stored tab stays as it was for the next time.
        QSignalBlocker const quiet(TabbedView);
        // Taken before the loop, because Qt leaves a current tab by itself once it is disabled,
        // and may stop at another one. With tab 2 stored this is true and the colours are shown;
        // with tab 5 or 6 stored that tab stays.
        bool const shownClosed = TabbedView->currentIndex() != kColorsTab && TabbedView->currentIndex() != kDisplayTab;
        for (int tab = 0; tab < TabbedView->count(); ++tab) {
            TabbedView->setTabEnabled(tab, tab == kColorsTab || tab == kDisplayTab);
        }
        if (shownClosed) TabbedView->setCurrentIndex(kColorsTab);
        // A reset would also change settings on the closed tabs.
        ResetButton->setEnabled(false);
    }
}

// ---------------------------------------------------------------- values

unsigned CGameOptionsWindow::StoredInteger(char const* key) const {
    return m_preferences.GetValueUInt32(QString::fromLatin1(key));
}

// Brings the controls in line with the store, for one key or, with kAllKeys, for the whole window.
// It serves the first fill, changes made elsewhere and the echo of the window's own writes alike.
void CGameOptionsWindow::DoPrefChanged(QString const& key) {
    bool const all = key == NPreferences::kAllKeys;
    auto wanted = [&](char const* own) { return all || key == QLatin1String(own); };
    // Every control is set quietly: showing a value writes nothing back.
    for (sBoundPopup const& p : m_popups) {
        if (wanted(p.key)) {
            QSignalBlocker const quiet(p.popup);
            unsigned const stored = StoredInteger(p.key);
            // A stored value with no item shows an empty popup: with 4 items a stored 3 is the
            // last one and a stored 4 gives -1. Such a value stays in the store until the user
            // picks an item.
            p.popup->setCurrentIndex(stored < static_cast<unsigned>(p.popup->count()) ? static_cast<int>(stored) : -1);
        }
        // Must follow the new index, which is what UpdateDuplicateSettings reads.
        if (p.popup == GameTypePopup && wanted(p.key)) UpdateDuplicateSettings();
    }
    for (sBoundCheckBox const& b : m_checkBoxes) {
        // Needs no blocker, as setChecked does not emit the clicked signal that writes.
        if (wanted(b.key)) b.box->setChecked(m_preferences.GetValueBoolean(QString::fromLatin1(b.key)));
    }
    if (wanted(kPrefDelayKey)) {
        // The slider forces a value into its range. Without the blocker the trimmed value would be
        // written back over the stored one.
        QSignalBlocker const quiet(DelaySlider);
        DelaySlider->setValue(static_cast<int>(StoredInteger(kPrefDelayKey)));
    }
    if (wanted(kPrefDisplayThinkingKey)) {
        // The id is the stored value plus one. If no button has that id, the choice on show stays
        // as it is.
        if (QAbstractButton* button = DisplayThinkingRG->button(static_cast<int>(StoredInteger(kPrefDisplayThinkingKey)) + 1)) {
            button->setChecked(true);
        }
    }
    for (int seat = 0; seat < 4; ++seat) {
        if (!wanted(kPlayerTypeKeys[seat])) continue;
        // A stored 1 checks segment 2, Human. Here too an unknown value leaves the control alone.
        if (QAbstractButton* segment = m_playerTypes[seat]->button(static_cast<int>(StoredInteger(kPlayerTypeKeys[seat])) + 1)) {
            segment->setChecked(true);
        }
    }
    for (std::size_t i = 0; i < m_pickers.size(); ++i) {
        if (!wanted(m_pickers[i].key)) continue;
        NColor color;
        // A value that cannot be read as a colour leaves the swatch as it was.
        if (NColor::FromVariant(m_preferences.GetValue(QString::fromLatin1(m_pickers[i].key)), color)) {
            ShowPickerColor(static_cast<int>(i), ToQColor(color));
        }
    }
    if (wanted(kPrefGameOptionsSelectedTabKey)) {
        int const tab = static_cast<int>(StoredInteger(kPrefGameOptionsSelectedTabKey));
        // A tab closed during a game is not opened by the store.
        if (tab < TabbedView->count() && TabbedView->isTabEnabled(tab)) {
            // Silences the tab widget's own signal; its inner tab bar still switches the page.
            QSignalBlocker const quiet(TabbedView);
            TabbedView->setCurrentIndex(tab);
        }
    }
}

// Takes the commands of the window's own controls and colour commands from outside. The value
// comes from the widget and not from the command, so the widget must already be in its new state
// when the command is sent. Codes not known here return kEventNotHandled.
int CGameOptionsWindow::DoEventCommandProcess(NCommand const& command) {
    tFourCharCode const code = command.code;
    for (sBoundCheckBox const& b : m_checkBoxes) {
        if (b.code == code) {
            m_preferences.SetValue(QString::fromLatin1(b.key), b.box->isChecked());
            return kCommandHandled;
        }
    }
    for (sBoundPopup const& p : m_popups) {
        if (p.code != code) continue;
        // An empty popup has index -1, which must not be stored: as an unsigned number it would
        // become huge.
        if (p.popup->currentIndex() >= 0) m_preferences.SetValue(QString::fromLatin1(p.key), static_cast<unsigned>(p.popup->currentIndex()));
        // Called directly, so the replay boxes follow the choice without depending on the store's
        // signal.
        if (p.popup == GameTypePopup) UpdateDuplicateSettings();
        return kCommandHandled;
    }
    if (code == kThinkingCommand) {
        // checkedId() is -1 when no button is checked, and nothing is written then.
        if (DisplayThinkingRG->checkedId() > 0) {
            m_preferences.SetValue(QString::fromLatin1(kPrefDisplayThinkingKey), static_cast<unsigned>(DisplayThinkingRG->checkedId() - 1));
        }
        return kCommandHandled;
    }
    if (code >= kPlayerTypeCommand && code < kPlayerTypeCommand + 4) {
        int const seat = static_cast<int>(code - kPlayerTypeCommand);
        int const segment = m_playerTypes[seat]->checkedId();
        if (segment > 0) m_preferences.SetValue(QString::fromLatin1(kPlayerTypeKeys[seat]), static_cast<unsigned>(segment - 1));
        return kCommandHandled;
    }
    switch (code) {
        case kTabCommand:
            // Tab indexes are stored as they are, without the shift by one used for the button
            // groups.
            m_preferences.SetValue(QString::fromLatin1(kPrefGameOptionsSelectedTabKey), static_cast<unsigned>(TabbedView->currentIndex()));
            return kCommandHandled;
        case OrvellCommands::kCardBackColor:
        case OrvellCommands::kHighlightColor:
        case OrvellCommands::kTableColor:
        case OrvellCommands::kTableTextColor: OpenColorPicker(code); return kCommandHandled;
        default: return kEventNotHandled;
    }
}

// Runs at each step of a drag or key press, so the store follows the slider. The store's echo sets
// the same value again and changes nothing.
void CGameOptionsWindow::DoDelayMoved(int value) {
    m_preferences.SetValue(QString::fromLatin1(kPrefDelayKey), static_cast<unsigned>(value));
}

// Enables the two replay boxes for the first and third scoring type and disables them for the
// others, also when the popup is empty at -1. Their checks and stored values are not touched, so
// they reappear unchanged when the type is switched back.
void CGameOptionsWindow::UpdateDuplicateSettings() {
    int const item = GameTypePopup->currentIndex();
    bool const duplicate = item == 0 || item == 2;
    DRInvisibleCB->setEnabled(duplicate);
    DRImmediateCB->setEnabled(duplicate);
}

// ---------------------------------------------------------------- colours

QPushButton* CGameOptionsWindow::GetColorPicker(tFourCharCode command) const {
    for (sBoundPicker const& p : m_pickers) {
        if (p.code == command) return p.picker;
    }
    return nullptr;
}

// Returns the colour last shown on the swatch and does not read the store. A command without a
// picker gives an invalid colour.
QColor CGameOptionsWindow::GetPickerColor(tFourCharCode command) const {
    for (sBoundPicker const& p : m_pickers) {
        if (p.code == command) return p.color;
    }
    return QColor();
}

void CGameOptionsWindow::ShowPickerColor(int index, QColor const& color) {
    sBoundPicker& p = m_pickers[static_cast<std::size_t>(index)];
    // Kept beside the swatch because GetPickerColor hands it to the panel as its starting colour.
    p.color = color;
    QPixmap swatch(60, 14);
    swatch.fill(color);
    // An outline drawn with a pen one pixel wide covers one pixel more than its rectangle each
    // way, so 59 by 13 just fills the 60 by 14 swatch. The temporary painter ends with this
    // statement, before the pixmap goes into the icon.
    QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    p.picker->setIcon(QIcon(swatch));
    p.picker->setIconSize(swatch.size());
}

void CGameOptionsWindow::DoColorChanged(tFourCharCode picker, QColor const& color) {
    for (sBoundPicker const& p : m_pickers) {
        // Storing is enough: the change signal leads to DoPrefChanged, which redraws the swatch.
        if (p.code == picker) m_preferences.SetValue(QString::fromLatin1(p.key), ToNColor(color).ToVariant());
    }
}

// Shows the colours tab and opens the panel of the picker with this code. An unknown code returns
// before the tab is touched.
void CGameOptionsWindow::OpenColorPicker(tFourCharCode command) {
    QPushButton* const picker = GetColorPicker(command);
    if (picker == nullptr) return;
    {
        // Shown, not chosen: the stored tab stays as it was.
        QSignalBlocker const quiet(TabbedView);
        TabbedView->setCurrentIndex(kColorsTab);
    }
    // Outside the block above, so the tab widget's signals are back on while the panel is open.
    // click() takes the same path as the user's own click and returns when the panel is closed.
    picker->click();
}

// Segment 1 is Computer and 2 is Human. Null for a seat outside 0 to 3 or an id that no segment
// has.
QAbstractButton* CGameOptionsWindow::GetPlayerTypeControl(int seat, int segment) const {
    return seat >= 0 && seat < 4 ? m_playerTypes[seat]->button(segment) : nullptr;
}
