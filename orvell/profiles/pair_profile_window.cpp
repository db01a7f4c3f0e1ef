/*
 * Edits a partnership's convention card, riskiness and signals on a private copy, in pages built
 * from the table in OrvellCardPages. uOpen takes the profile and its file from the chooser, and
 * SetProfile copies the profile twice: one copy to edit, one to remember how it was opened. Each
 * control sends its row's four-character command to DoEventCommandProcess, which changes the copy
 * and, for card slots, redraws the page from it. Nothing reaches the file until Save passes both
 * copies to uSaveEditedAgreements. Closing by command or by the window frame first settles unsaved
 * changes, then brings the chooser back.
 */
#include "orvell/profiles/pair_profile_window.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "orvell/base/orvell_services.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/profiles/convention_card_pages.h"
#include "orvell/profiles/pair_profile_base.h"
#include "orvell/profiles/pair_profile_chooser.h"
#include "ui_pair_profile_window.h"

using OrvellCardPages::eControl;
using OrvellCardPages::sControl;

// A control of a page as built from its row of the table.
struct CPairProfileWindow::sBuiltControl {
    // Points into the panel table, which therefore has to stay in place as long as the window
    // lives.
    sControl const* row = nullptr;
    tFourCharCode command = 0;
    QWidget* widget = nullptr;   // the check box, group box, popup, label, slider or button
    QWidget* shown = nullptr;    // what is hidden when the slot does not apply (the popup's row)
    QButtonGroup* group = nullptr;
    std::vector<QAbstractButton*> buttons;  // a radio group's buttons, in the order of its values
    // The control named by the row's companion entry, shown and enabled along with this one; null
    // when the row names none.
    QWidget* companion = nullptr;
};

namespace {

// Does not own the window: set after a successful Initialize, cleared by the destructor.
CPairProfileWindow* gEditor = nullptr;
// Said when the card is to be edited while a game is under way.
constexpr int kNotDuringAGame = 9461;
// Asked before the card being edited gives way to another.
constexpr int kSaveBeforeAnother = 9462;
// Shared by the whole program and empty until SetSignalsEditor is called; while it is empty the
// signals button is disabled.
CPairProfileWindow::tSignalsEditor gSignalsEditor;

QString Title(char const* text) { return NBundleString(QString::fromUtf8(text)); }

// Packs the first four characters with the first in the highest byte, so "AgOv" becomes
// 0x41674F76. The cast keeps a character above 127 from spreading its sign bit over the others.
// The signature must have at least four characters.
tFourCharCode Code(char const* signature) {
    tFourCharCode code = 0;
    for (int i = 0; i < 4; ++i) code = (code << 8) | static_cast<unsigned char>(signature[i]);
    return code;
}

// How tall a control stands, in rows of text, for spreading a page over columns.
double Rows(sControl const& row) {
    // A group with four titled choices counts 5.5 rows. Choices without a title are left out
    // because their buttons are never shown.
    switch (row.kind) {
        case eControl::kRadioGroup:
            return 1.5 + static_cast<double>(std::count_if(row.choices.begin(), row.choices.end(),
                                                          [](auto const& choice) { return *choice.title != 0; }));
        case eControl::kCheckBox:
        case eControl::kLabel: return 1.0;
        default: return 1.5;
    }
}

void SetItemEnabled(QComboBox* popup, int index, bool enabled) {
    // QComboBox has no call to disable a single entry, so it is done in its standard item model;
    // with another kind of model nothing happens.
    if (auto* model = qobject_cast<QStandardItemModel*>(popup->model())) {
        if (QStandardItem* item = model->item(index)) item->setEnabled(enabled);
    }
}

}  // namespace

void CPairProfileWindow::SetSignalsEditor(tSignalsEditor editor) {
    gSignalsEditor = std::move(editor);
    // An open editor is redrawn at once so that its signals button follows the new setting.
    if (gEditor != nullptr) gEditor->DrawPanel();
}

CPairProfileWindow* CPairProfileWindow::GetExisting() { return gEditor; }

CPairProfileWindow* CPairProfileWindow::GetInstance() {
    if (gEditor != nullptr) return gEditor;
    // As long as Initialize has not succeeded the unique_ptr owns the window, so a failure leaves
    // no half-built editor behind in gEditor.
    std::unique_ptr<CPairProfileWindow> window(new CPairProfileWindow);
    Ui::PairProfileCont form;
    form.setupUi(window.get());
    if (!window->Initialize(window.get())) return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    gEditor = window.release();
    return gEditor;
}

// Needs an open chooser with a profile, since both the profile and its file are taken from there.
// The order matters: refuse during a game, turn the chooser to the side, check the file, settle
// the changes of an editor already open, and only then load the new profile.
int CPairProfileWindow::uOpen(int partnership) {
    CPairProfileChooser* const chooser = CPairProfileChooser::GetExisting();
    if (chooser == nullptr || chooser->GetProfile() == nullptr) return kCommandNoWindow;
    if (!CPairProfileBase::uMayEditNow()) {
        // The profile being played is not edited during a game: the chooser shows it as it stands.
        NMessageBox::Show(OrvellStringTable::GetString(kNotDuringAGame).ToQString(), kMessageBoxOK | kMessageBoxIconCaution);
        return kCommandHandled;
    }
    // Any number other than NORTH_SOUTH means East-West.
    ePartnership const side = partnership == NORTH_SOUTH ? NORTH_SOUTH : EAST_WEST;
    // Must come before GetSelectedFile and GetProfile, which answer for the side the chooser
    // shows. It also saves what was changed in the chooser, so editing starts from the saved
    // state.
    chooser->SetVisibleProfile(side);
    // The file of the profile the partnership plays, as the chooser found it; none, no editor.
    NFile const file = chooser->GetSelectedFile();
    COrvellOptions const* const played = COrvellServices::GetOrvellOptions();
    // The selected file's name without its extension must be the name in the options: for a
    // profile called Club the stem has to be Club. Otherwise the editor would later write to a
    // file other than that of the profile in use.
    if (!file.IsValid() || played == nullptr ||
        NString(file.GetPath().stem().string()) != played->GetPairProfileName(side)) {
        return kCommandNoWindow;
    }
    if (CPairProfileWindow* const open = GetExisting(); open != nullptr && open->m_profileSet) {
        // The card being edited stays with its changes, unless the person lets them go.
        if ((open->m_side == side && open->m_file == file) ||
            !open->SettleChanges(OrvellStringTable::GetString(kSaveBeforeAnother).ToQString())) {
            // Reached when the same side and file are asked for again, which puts no question, or
            // when the user did not let the changes go. Either way the editor comes forward with
            // its edits intact.
            open->Select();
            chooser->hide();
            return kCommandHandled;
        }
    }
    CPairProfileWindow* const window = GetInstance();
    if (window == nullptr) return kCommandNoWindow;
    // An editor already open is reused, so this replaces the card it held. The profile is copied,
    // and later edits do not touch the chooser's.
    window->SetProfile(chooser->GetProfile(), side, file);
    COrvellOptions const* const options = COrvellServices::GetOrvellOptions();
    // Qt shows the "[*]" mark as an asterisk while the window is flagged as modified, and hides it
    // otherwise.
    window->setWindowTitle((options != nullptr ? options->GetPairProfileName(side).ToQString() : QString()) +
                           QStringLiteral("[*]"));
    window->adjustSize();
    window->CenterOn(chooser);
    window->Select();
    // Hidden rather than closed, because closing would delete the chooser; ShowChooser brings it
    // back.
    chooser->hide();
    return kCommandHandled;
}

CPairProfileWindow::CPairProfileWindow() = default;

CPairProfileWindow::~CPairProfileWindow() {
    // A window that failed to initialize was never stored, hence the comparison.
    if (gEditor == this) gEditor = nullptr;
}

void CPairProfileWindow::RegisterControls() {
    Register(m_popup, "Popup");
    Register(m_stack, "PanelStack");
    RegisterCommandButton(m_nextButton, "NextButton", kNext);
    RegisterCommandButton(m_prevButton, "PrevButton", kPrev);
}

void CPairProfileWindow::InitializeSelf() {
    LocalizeForm();
    setWindowTitle(windowTitle() + QStringLiteral("[*]"));
    // The buttons send their commands to this window, whichever window is in front.
    for (QAbstractButton* button : {m_nextButton, m_prevButton}) {
        // Drops every receiver of the click, so that the connections below are the only ones and
        // one press turns one page.
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
    }
    QObject::connect(m_nextButton, &QAbstractButton::clicked, this, [this] { DoEventCommandProcess(NCommand{kNext, true}); });
    QObject::connect(m_prevButton, &QAbstractButton::clicked, this, [this] { DoEventCommandProcess(NCommand{kPrev, true}); });
    BuildPages();
    // The activated signal comes only from a choice by the user, so DrawPanel can set the popup's
    // index without sending a command.
    QObject::connect(m_popup, &QComboBox::activated, this, [this](int index) {
        DoEventCommandProcess(NCommand{OrvellCardPages::uPanelCommand(index), true});
    });
    // The window is never smaller than its fullest page with every control shown.
    setMinimumSize(minimumSizeHint());
    // No profile is set yet, so this first drawing settles only the page popup and the Next and
    // Prev buttons; the controls follow when SetProfile draws again.
    m_stack->setCurrentIndex(0);
    DrawPanel();
}

// Runs once. The same index stands for a page in the popup, in m_controls and in the stack, so the
// three must be filled in the same order.
void CPairProfileWindow::BuildPages() {
    auto const& panels = OrvellCardPages::uPanels();
    m_controls.resize(panels.size());
    for (std::size_t p = 0; p < panels.size(); ++p) {
        OrvellCardPages::sPanel const& panel = panels[p];
        m_popup->addItem(Title(panel.title));
        auto* page = new QWidget;
        page->setObjectName(QString::fromUtf8(panel.name));
        auto* columns = new QHBoxLayout(page);
        columns->setAlignment(Qt::AlignTop);
        double total = 0;
        for (sControl const& row : panel.controls) total += Rows(row);
        // Aims at about 11 rows a column, with two columns at least and three at most: 28 rows
        // give ceil(2.55) = 3 columns of 9.33 rows, while 9 rows still give 2 columns of 4.5.
        int const columnCount = std::clamp(static_cast<int>(std::ceil(total / 11.0)), 2, 3);
        double const perColumn = total / columnCount;
        QVBoxLayout* column = nullptr;
        double height = 0;
        int made = 0;
        for (sControl const& row : panel.controls) {
            // A label stays with the control before it.
            bool const startColumn = column == nullptr || (row.kind != eControl::kLabel && made < columnCount &&
                                                           height > 0 && height + Rows(row) > perColumn * 1.1);
            // A column may run a tenth over its share. With a share of 9.33 the limit is 10.27: at
            // height 9 a check box (1.0) still fits, while a popup (1.5) opens the next column. An
            // oversized control may stand first in a column, and the last column takes whatever is
            // left.
            if (startColumn) {
                if (column != nullptr) column->addStretch(1);
                column = new QVBoxLayout;
                columns->addLayout(column, 1);
                height = 0;
                ++made;
            }
            height += Rows(row);
            sBuiltControl built;
            built.row = &row;
            built.command = Code(row.signature);
            QString const name = QString::fromUtf8(row.name);
            switch (row.kind) {
                case eControl::kCheckBox: {
                    auto* box = new QCheckBox(Title(row.title));
                    // The clicked signal is not sent by setChecked, so redrawing the box sends no
                    // command.
                    QObject::connect(box, &QCheckBox::clicked, this,
                                     [this, code = built.command] { DoEventCommandProcess(NCommand{code, true}); });
                    built.widget = box;
                    break;
                }
                case eControl::kRadioGroup: {
                    auto* groupBox = new QGroupBox(Title(row.title));
                    auto* layout = new QVBoxLayout(groupBox);
                    layout->setSpacing(2);
                    built.group = new QButtonGroup(groupBox);
                    // A button is made even for a choice without a title, so that a button's id is
                    // always its index in row.choices; DrawControl keeps such buttons hidden.
                    for (std::size_t i = 0; i < row.choices.size(); ++i) {
                        auto* button = new QRadioButton(*row.choices[i].title ? Title(row.choices[i].title) : QString());
                        button->setObjectName(name + QStringLiteral("_%1").arg(i + 1));
                        layout->addWidget(button);
                        built.group->addButton(button, static_cast<int>(i));
                        built.buttons.push_back(button);
                    }
                    QObject::connect(built.group, &QButtonGroup::idClicked, this,
                                     [this, code = built.command] { DoEventCommandProcess(NCommand{code, true}); });
                    built.widget = groupBox;
                    break;
                }
                case eControl::kPopup: {
                    auto* rowWidget = new QWidget;
                    rowWidget->setObjectName(name + QStringLiteral("Row"));
                    auto* layout = new QHBoxLayout(rowWidget);
                    layout->setContentsMargins(0, 0, 0, 0);
                    auto* popup = new QComboBox;
                    for (auto const& choice : row.choices) popup->addItem(Title(choice.title));
                    layout->addWidget(new QLabel(Title(row.title)));
                    layout->addWidget(popup);
                    layout->addStretch(1);
                    QObject::connect(popup, &QComboBox::activated, this,
                                     [this, code = built.command] { DoEventCommandProcess(NCommand{code, true}); });
                    built.widget = popup;
                    // The whole row is hidden, so that the title goes away together with the
                    // popup.
                    built.shown = rowWidget;
                    break;
                }
                case eControl::kLabel: {
                    auto* label = new QLabel(Title(row.title));
                    label->setContentsMargins(22, 0, 0, 0);
                    built.widget = label;
                    break;
                }
                case eControl::kSlider: {
                    auto* rowWidget = new QWidget;
                    auto* layout = new QGridLayout(rowWidget);
                    layout->setContentsMargins(0, 0, 0, 0);
                    auto* slider = new QSlider(Qt::Horizontal);
                    slider->setRange(-2, 2);
                    slider->setPageStep(1);
                    slider->setTickPosition(QSlider::TicksBelow);
                    slider->setMinimumWidth(120);
                    layout->addWidget(new QLabel(Title(row.title)), 0, 0, 1, 3);
                    layout->addWidget(new QLabel(Title("Conservative")), 1, 0);
                    layout->addWidget(slider, 1, 1);
                    layout->addWidget(new QLabel(Title("Aggressive")), 1, 2);
                    // Every value is stored as the slider moves, and again where it is let go.
                    QObject::connect(slider, &QSlider::valueChanged, this, [this, &row](int) {
                        // setValue in DrawControl sends valueChanged as well; without the
                        // m_drawing check a redraw would come back as an edit.
                        if (!m_drawing) DoEventCommandProcess(NCommand{Code(row.signature), true});
                    });
                    // When the last value is already stored, this second command finds no
                    // difference and changes nothing.
                    QObject::connect(slider, &QSlider::sliderReleased, this,
                                     [this, &row] { DoEventCommandProcess(NCommand{Code(row.signature), true}); });
                    built.widget = slider;
                    built.shown = rowWidget;
                    break;
                }
                case eControl::kButton: {
                    auto* button = new QPushButton(Title(row.title));
                    QObject::connect(button, &QPushButton::clicked, this,
                                     [this, code = built.command] { DoEventCommandProcess(NCommand{code, true}); });
                    auto* rowWidget = new QWidget;
                    auto* layout = new QHBoxLayout(rowWidget);
                    layout->setContentsMargins(0, 6, 0, 0);
                    layout->addWidget(button);
                    layout->addStretch(1);
                    built.widget = button;
                    built.shown = rowWidget;
                    break;
                }
            }
            // The object name is what findChild looks up below, so a group has to stand in the
            // table before the labels that follow its buttons.
            built.widget->setObjectName(name);
            if (built.shown == nullptr) built.shown = built.widget;
            // A label that follows a radio button stands under it, inside its group.
            QGroupBox* const group =
                row.followsGroup != nullptr ? page->findChild<QGroupBox*>(QString::fromUtf8(row.followsGroup)) : nullptr;
            if (auto* layout = group != nullptr ? qobject_cast<QVBoxLayout*>(group->layout()) : nullptr) {
                // A layout position, not a button id: a label following button 2 goes to position
                // 3, directly under the third button.
                layout->insertWidget(row.followsButton + 1, built.shown);
            } else {
                column->addWidget(built.shown);
            }
            m_controls[p].push_back(built);
        }
        if (column != nullptr) column->addStretch(1);
        // Companions, found once every control of the page exists.
        for (sBuiltControl& built : m_controls[p]) {
            if (built.row->companion == nullptr) continue;
            for (sBuiltControl const& other : m_controls[p]) {
                // Compared as text, since the two names may be different pointers. A companion may
                // stand before or after its owner in the table.
                if (other.row->name == std::string_view(built.row->companion)) built.companion = other.widget;
            }
        }
        m_stack->addWidget(page);
    }
}

QWidget* CPairProfileWindow::GetPage(int panel) const { return m_stack->widget(panel); }

// Null for a page out of range or an unknown name. For a popup, slider or button this is the
// control itself, not the row around it.
QWidget* CPairProfileWindow::GetControl(int panel, char const* name) const {
    if (panel < 0 || panel >= static_cast<int>(m_controls.size())) return nullptr;
    for (sBuiltControl const& built : m_controls[static_cast<std::size_t>(panel)]) {
        if (built.row->name == std::string_view(name)) return built.widget;
    }
    return nullptr;
}

// Empty for an unknown name, and also for a control that is not a radio group.
std::vector<QAbstractButton*> CPairProfileWindow::GetRadioButtons(int panel, char const* name) const {
    if (panel < 0 || panel >= static_cast<int>(m_controls.size())) return {};
    for (sBuiltControl const& built : m_controls[static_cast<std::size_t>(panel)]) {
        if (built.row->name == std::string_view(name)) return built.buttons;
    }
    return {};
}

// m_profile takes the edits and m_opened keeps the starting point that Save compares against. A
// null profile leaves the window as it was; otherwise earlier edits are replaced without a
// question, so callers settle them first.
void CPairProfileWindow::SetProfile(sPairProfile const* profile, ePartnership side, NFile const& file) {
    if (profile == nullptr) return;
    m_profile = *profile;
    m_opened = *profile;
    m_file = file;
    m_side = side;
    m_profileSet = true;
    m_modified = false;
    setWindowModified(false);
    DrawPanel();
}

// Reads the card being edited, so a change of system opens or bars the Precision page at the next
// redraw, before anything is saved.
bool CPairProfileWindow::IsPrecision() const { return m_profile.m_conventionCard.mValue(BIDDING_SYSTEM) == PRECISION; }

void CPairProfileWindow::ShowPanel(int panel) {
    int const last = static_cast<int>(m_controls.size()) - 1;
    // The page on view is not drawn again; the Precision page is the Precision system's alone.
    if (panel < 0 || panel > last || panel == m_panel || (panel == OrvellCardPages::kPrecisionPanel && !IsPrecision())) {
        // The user's choice has already moved the popup, so a refused page has to set it back to
        // the one on view.
        m_popup->setCurrentIndex(m_panel);
        return;
    }
    m_panel = panel;
    m_stack->setCurrentIndex(panel);
    DrawPanel();
}

// Sets the page on view from the profile copy. Other pages may be out of date until ShowPanel
// draws them, which is why it ends with this call.
void CPairProfileWindow::DrawPanel() {
    m_drawing = true;
    int const last = static_cast<int>(m_controls.size()) - 1;
    m_popup->setCurrentIndex(m_panel);
    SetItemEnabled(m_popup, OrvellCardPages::kPrecisionPanel, IsPrecision());
    m_prevButton->setEnabled(m_panel != 0);
    // Next is off on the last page, and on kTwoSuitedPanel unless the system is Precision.
    m_nextButton->setEnabled(m_panel != last && (m_panel != OrvellCardPages::kTwoSuitedPanel || IsPrecision()));
    if (m_profileSet) {
        for (sBuiltControl const& built : m_controls[static_cast<std::size_t>(m_panel)]) DrawControl(built);
    }
    m_drawing = false;
}

void CPairProfileWindow::DrawControl(sBuiltControl const& built) {
    CBiddingConventionCard const& card = m_profile.m_conventionCard;
    sControl const& row = *built.row;
    // A negative slot marks a control without a place on the card; the test comes first so that
    // the card is not asked for it.
    bool const applies = row.slot >= 0 && card.mValue(row.slot) != NOT_APPLICABLE;
    auto const showCompanion = [&built](bool visible, bool enabled) {
        if (built.companion == nullptr) return;
        built.companion->setVisible(visible);
        built.companion->setEnabled(enabled);
    };
    switch (row.kind) {
        case eControl::kCheckBox: {
            auto* box = static_cast<QCheckBox*>(built.widget);
            box->setVisible(applies);
            if (!applies) {
                showCompanion(false, false);
                break;
            }
            box->setChecked(card.mValue(row.slot) == row.choices.front().value);
            // A slot locked by the card's rules still shows its value but cannot be changed, and
            // the companion is disabled with it.
            box->setEnabled(!card.mIsSlotLocked(row.slot));
            showCompanion(true, box->isEnabled());
            break;
        }
        case eControl::kRadioGroup: {
            built.widget->setVisible(applies);
            showCompanion(applies, true);
            // Without a held value among the buttons none is checked.
            built.group->setExclusive(false);
            // An exclusive group does not let its checked button be unchecked, so exclusivity is
            // off during the loop. It goes back on afterwards, so that a click again leaves a
            // single button checked.
            for (std::size_t i = 0; i < built.buttons.size(); ++i) {
                QAbstractButton* const button = built.buttons[i];
                button->setVisible(applies && *row.choices[i].title != 0);
                button->setEnabled(applies && card.mIsSlotValueSelectable(row.slot, row.choices[i].value));
                button->setChecked(applies && card.mValue(row.slot) == row.choices[i].value);
            }
            built.group->setExclusive(true);
            break;
        }
        case eControl::kPopup: {
            auto* popup = static_cast<QComboBox*>(built.widget);
            built.shown->setVisible(applies);
            if (!applies) break;
            // Stays -1 when the card holds a value the popup does not list, which leaves the popup
            // blank.
            int held = -1;
            for (std::size_t i = 0; i < row.choices.size(); ++i) {
                SetItemEnabled(popup, static_cast<int>(i), card.mIsSlotValueSelectable(row.slot, row.choices[i].value));
                if (card.mValue(row.slot) == row.choices[i].value) held = static_cast<int>(i);
            }
            popup->setCurrentIndex(held);
            break;
        }
        case eControl::kLabel:
            // A label that follows one button of a radio group.
            if (row.followsGroup == nullptr) break;
            // Copies the state of the button the label belongs to, so the group must be drawn
            // first, as the table order provides. isHidden is asked because isVisible would also
            // be false while the window itself is not on screen.
            for (sBuiltControl const& other : m_controls[static_cast<std::size_t>(m_panel)]) {
                if (other.row->name != std::string_view(row.followsGroup)) continue;
                QAbstractButton const* const button = other.buttons.at(static_cast<std::size_t>(row.followsButton));
                built.widget->setVisible(!button->isHidden());
                built.widget->setEnabled(button->isEnabled());
            }
            break;
        case eControl::kSlider: {
            auto* slider = static_cast<QSlider*>(built.widget);
            switch (built.command) {
                case FourCharCode("AgOv"): slider->setValue(m_profile.m_overcallingRiskiness); break;
                case FourCharCode("AgPr"): slider->setValue(m_profile.m_preemptingRiskiness); break;
                // Any other slider stands for the opening riskiness; DoEventCommandProcess makes
                // the same choice when storing.
                default: slider->setValue(m_profile.m_openingRiskiness); break;
            }
            break;
        }
        case eControl::kButton: built.widget->setEnabled(static_cast<bool>(gSignalsEditor)); break;
    }
}

// Reads the new value from the control, then tries it on the card. uChangeCard works on a copy, so
// a refused change leaves the card alone and the redraw puts the control back.
void CPairProfileWindow::ChangeSlot(sBuiltControl const& built) {
    sControl const& row = *built.row;
    // Stays -1 when no button or entry is chosen; the card is then not touched.
    int choice = -1;
    eBiddingConventionCardValue value = NOT_APPLICABLE;
    switch (row.kind) {
        case eControl::kCheckBox:
            // The box has only its ticked value in the table; the unticked one is derived from it
            // by uOffValue.
            value = static_cast<QCheckBox*>(built.widget)->isChecked() ? row.choices.front().value
                                                                        : OrvellCardPages::uOffValue(row.choices.front().value);
            choice = 0;
            break;
        case eControl::kRadioGroup: choice = built.group->checkedId(); break;
        case eControl::kPopup: choice = static_cast<QComboBox*>(built.widget)->currentIndex(); break;
        default: break;
    }
    // The id or index leads straight to the table: the third button has id 2 and takes choices[2].
    if (row.kind != eControl::kCheckBox && choice >= 0 && choice < static_cast<int>(row.choices.size())) {
        value = row.choices[static_cast<std::size_t>(choice)].value;
    }
    if (choice >= 0 && CPairProfileBase::uChangeCard(m_profile.m_conventionCard, [&](CBiddingConventionCard& card) {
            card.mSet(static_cast<eBiddingConventionCardSlot>(row.slot), value, false);
        })) {
        SetModified();
    }
    // The whole page from the card: what the rules forced, or the control back at what the card holds.
    DrawPanel();
}

// Page commands are tried first, then the controls of the page on view, then Next and Prev, then
// OK and Cancel. A command that matches none is returned as not handled.
int CPairProfileWindow::DoEventCommandProcess(NCommand const& command) {
    tFourCharCode const code = command.code;
    int const panels = static_cast<int>(m_controls.size());
    // The page commands are consecutive numbers, so the difference from the first is the page
    // index: the first plus 3 shows page 3, counted from 0.
    if (code >= OrvellCardPages::uPanelCommand(0) && code < OrvellCardPages::uPanelCommand(panels)) {
        ShowPanel(static_cast<int>(code - OrvellCardPages::uPanelCommand(0)));
        return kCommandHandled;
    }
    // A control's command means the control of that signature on the page on view.
    if (m_profileSet) {
        for (sBuiltControl const& built : m_controls[static_cast<std::size_t>(m_panel)]) {
            if (built.command != code || built.row->kind == eControl::kLabel) continue;
            switch (built.row->kind) {
                case eControl::kSlider: {
                    int const value = std::clamp(static_cast<QSlider*>(built.widget)->value(), -2, 2);
                    // A reference into the profile copy, so the assignment below stores the value
                    // directly.
                    int32_t& riskiness = code == FourCharCode("AgOv")   ? m_profile.m_overcallingRiskiness
                                         : code == FourCharCode("AgPr") ? m_profile.m_preemptingRiskiness
                                                                        : m_profile.m_openingRiskiness;
                    // Moving and releasing the slider can both report the same value; only a real
                    // difference marks the profile as modified.
                    if (riskiness != value) {
                        riskiness = value;
                        SetModified();
                    }
                    break;
                }
                case eControl::kButton:
                    // The signals editor is given the profile copy itself, and a true result
                    // counts as a change. Like the rest it reaches the file only through Save.
                    if (gSignalsEditor && gSignalsEditor(m_profile, m_side, this)) SetModified();
                    DrawPanel();
                    break;
                default: ChangeSlot(built); break;
            }
            return kCommandHandled;
        }
    }
    if (code == kNext) {
        // No range check is needed here, as ShowPanel refuses an index outside the pages.
        ShowPanel(m_panel + 1);
        return kCommandHandled;
    }
    if (code == kPrev) {
        ShowPanel(m_panel - 1);
        return kCommandHandled;
    }
    if (code == kCommandOK || code == kCommandCancel) {
        // OK saves without asking (a save that fails keeps the window); Cancel
        // asks before dropping changes.
        if (code == kCommandOK ? m_modified && !Save() : m_modified && !ConfirmDrop()) return kCommandHandled;
        // Set before close(), so that closeEvent accepts without asking a second time about
        // changes already settled.
        m_closing = true;
        ShowChooser();
        close();
        return kCommandHandled;
    }
    return kEventNotHandled;
}

// True when there is nothing left to save, including when no profile was set. After a failure the
// edits and the modified mark stay, so the user can try again.
bool CPairProfileWindow::Save() {
    if (!m_profileSet) return true;
    // The file the editor was opened on, whatever the chooser shows now or whether it is open.
    if (!CPairProfileBase::uSaveEditedAgreements(m_file, m_profile, m_opened)) return false;
    // The saved state becomes the new starting point, so a later save counts only what is changed
    // from here on.
    m_opened = m_profile;
    m_modified = false;
    setWindowModified(false);
    return true;
}

// True means the changes may be thrown away; the caller does the dropping by closing the window or
// loading another profile.
bool CPairProfileWindow::ConfirmDrop() {
    return NMessageBox::Show(Title("Close without saving? The changes made to this profile will be lost."),
                             kMessageBoxButtonsOKCancel | kMessageBoxIconCaution) == kMessageBoxFirstButton;
}

// True when the caller may go on: nothing was changed, the user said Yes and the save worked, or
// the loss was confirmed. Both No and a failed save lead to the second question, so no single
// answer loses the edits.
bool CPairProfileWindow::SettleChanges(QString const& question) {
    if (!m_modified) return true;
    if (NMessageBox::Show(question, kMessageBoxButtonsYesNo | kMessageBoxIconCaution) == kMessageBoxFirstButton && Save()) {
        return true;
    }
    // Not saved (not wanted, or it could not be): dropped only when the person confirms it.
    return ConfirmDrop();
}

void CPairProfileWindow::ShowChooser() {
    // The chooser may have been closed since the editor opened; then there is nothing to bring
    // back.
    if (CPairProfileChooser* const chooser = CPairProfileChooser::GetExisting()) chooser->Select();
}

void CPairProfileWindow::closeEvent(QCloseEvent* event) {
    // Entered when the window is closed other than by the OK and Cancel commands, which have
    // settled the changes already.
    if (!m_closing) {
        if (!SettleChanges(Title("Save changes to profile before closing?"))) {
            // The user keeps the window and the changes.
            event->ignore();
            return;
        }
        m_closing = true;
        ShowChooser();
    }
    event->accept();
}
