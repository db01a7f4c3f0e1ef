/*
 * Shows one partnership's profile as a tree of convention categories, prints it, and leads on to
 * the card editor. The window is a single instance: GetInstance builds it once, uOpen shows it on
 * a partnership, and closing destroys it and clears the global pointer. The base class owns the
 * profile, the list and the saving; this class adds the tree, the Edit button and the menu. Button
 * and menu clicks become commands that DoEventCommandProcess either handles or hands to the base.
 */
#include "orvell/profiles/pair_profile_chooser.h"

#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QTreeWidget>

#include "kit/localization.h"
#include "orvell/base/orvell_commands.h"
#include "orvell/base/orvell_services.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/profiles/profile_text.h"
#include "ui_pair_profile_chooser.h"

namespace {
// Does not own the window: it is set once Initialize has succeeded and cleared by the destructor.
CPairProfileChooser* gChooser = nullptr;
}  // namespace

CPairProfileChooser* CPairProfileChooser::GetExisting() { return gChooser; }

// The unique_ptr holds the window until Initialize succeeds, so a failed build is destroyed,
// gChooser stays null and the next call tries again.
CPairProfileChooser* CPairProfileChooser::GetInstance() {
    if (gChooser != nullptr) return gChooser;
    std::unique_ptr<CPairProfileChooser> window(new CPairProfileChooser);
    Ui::PairProfileTop form;
    form.setupUi(window.get());
    if (!window->Initialize(window.get())) return nullptr;
    // Closing deletes the window, so code that wants it back later has to hide it instead.
    window->setAttribute(Qt::WA_DeleteOnClose);
    gChooser = window.release();
    return gChooser;
}

int CPairProfileChooser::uOpen(int partnership) {
    CPairProfileChooser* const window = GetInstance();
    return window != nullptr ? window->ShowProfileOf(partnership) : kCommandNoWindow;
}

CPairProfileChooser::CPairProfileChooser() = default;

CPairProfileChooser::~CPairProfileChooser() {
    // A window that failed in GetInstance was never stored here, hence the comparison.
    if (gChooser == this) gChooser = nullptr;
    // The application keeps the pointer given to it by the print command, so it must be taken back
    // before the window dies. Another window's registration is left alone.
    if (COrvellServices* const app = COrvellServices::Get(); app != nullptr && app->GetPrintable() == this) {
        app->SetPrintable(nullptr);
    }
}

void CPairProfileChooser::RegisterControls() {
    CPairProfileBase::RegisterControls();
    Register(m_browser, "ConventionDataBrowser");
    Register(m_editButton, "EditProfileButton");
}

void CPairProfileChooser::InitializeSelf() {
    CPairProfileBase::InitializeSelf();
    UpdateProfileList();
    m_browser->setHeaderHidden(true);
    m_browser->setRootIsDecorated(true);
    QObject::connect(m_editButton, &QAbstractButton::clicked, this,
                     [this] { DoEventCommandProcess(NCommand{kEditProfile, true}); });
    // The rows of a category are built again each time it is opened.
    QObject::connect(m_browser, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        // Only top-level items are categories; a row inside one has a parent and is ignored.
        // Category numbers start at 1, so the item at index 0 is category 1, which relies on
        // PopulateConventions adding the categories in order.
        if (GetProfile() == nullptr || item->parent() != nullptr) return;
        int const category = m_browser->indexOfTopLevelItem(item) + 1;
        // takeChildren hands the rows over to the caller, which must delete them.
        qDeleteAll(item->takeChildren());
        for (QString const& row : OrvellProfileText::uCategoryRows(*GetProfile(), category)) {
            item->addChild(new QTreeWidgetItem(QStringList{row.trimmed()}));
        }
    });
    // The application's menu while the chooser is up: the profile is printed
    // from it, or with Ctrl+P, and the window closed.
    auto* const bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("ChooserMenuBar"));
    QMenu* const file = bar->addMenu(NBundleString(QStringLiteral("File")));
    // The text is empty here because updateMenu fills it from GetCommandStatus.
    m_printAction = file->addAction(QString());
    m_printAction->setObjectName(QStringLiteral("PrintProfileAction"));
    m_printAction->setShortcut(QKeySequence::Print);
    QObject::connect(m_printAction, &QAction::triggered, this,
                     [this] { DoEventCommandProcess(NCommand{OrvellCommands::kPrint, false}); });
    QAction* const closing = file->addAction(NBundleString(QStringLiteral("Close")));
    closing->setShortcut(QKeySequence::Close);
    QObject::connect(closing, &QAction::triggered, this, [this] { close(); });
    addActions(file->actions());  // the shortcuts work wherever the focus is in the window
    auto updateMenu = [this] {
        NCommandState state;
        m_printAction->setEnabled(GetCommandStatus(NCommand{OrvellCommands::kPrint, false}, state) != kCommandDisabled);
        if (state.text) m_printAction->setText(*state.text);
    };
    QObject::connect(file, &QMenu::aboutToShow, this, updateMenu);
    // Run once now so that the action has its text and state before the menu is first opened.
    updateMenu();
    if (QLayout* const frame = layout()) frame->setMenuBar(bar);
}

eCommandStatus CPairProfileChooser::GetCommandStatus(NCommand const& command, NCommandState& state) {
    if (command.code == OrvellCommands::kPrint) {
        state.text = NBundleString(QStringLiteral("Print Profile..."));
        return kCommandEnabled;
    }
    return CPairProfileBase::GetCommandStatus(command, state);
}

void CPairProfileChooser::PopulateConventions() {
    m_browser->clear();
    // With no profile the tree stays empty, already cleared of the previous one's rows.
    if (GetProfile() == nullptr) return;
    // Every category is listed, Precision's whatever the system.
    for (int category = 1; category <= OrvellProfileText::kCategories; ++category) {
        auto* item = new QTreeWidgetItem(QStringList{OrvellProfileText::uCategoryName(category)});
        for (QString const& row : OrvellProfileText::uCategoryRows(*GetProfile(), category)) {
            item->addChild(new QTreeWidgetItem(QStringList{row.trimmed()}));
        }
        m_browser->addTopLevelItem(item);
    }
    m_browser->expandAll();
}

void CPairProfileChooser::SetProfileEditable(bool editable) {
    // The editor opens only for a profile of the user's, and only once the program has one.
    tFourCharCode const edit = GetVisiblePartnership() == NORTH_SOUTH ? OrvellCommands::kEditCardNS : OrvellCommands::kEditCardEW;
    // The state is asked for the partnership shown, because each side has its own edit command.
    bool const editorThere = NCommands::GetDispatcher().GetState(NCommand{edit}).enabled;
    m_editButton->setEnabled(editable && GetWindowMayEdit() && editorThere);
    CPairProfileBase::SetProfileEditable(editable);
}

int CPairProfileChooser::DoEventCommandProcess(NCommand const& command) {
    if (command.code == kEditProfile) {
        // The convention-card editor: the application's edit-card command of the partnership shown.
        NCommands::GetDispatcher().Process(NCommand{
            GetVisiblePartnership() == NORTH_SOUTH ? OrvellCommands::kEditCardNS : OrvellCommands::kEditCardEW, true});
        return kCommandHandled;
    }
    if (command.code == OrvellCommands::kPrint) {
        if (COrvellServices* const app = COrvellServices::Get()) {
            // The window must be the printable before CommandPrint runs, so that this profile is
            // the one printed. It stays registered afterwards, until replaced or destroyed.
            app->SetPrintable(this);
            return app->CommandPrint();
        }
        return kCommandHandled;
    }
    return CPairProfileBase::DoEventCommandProcess(command);
}

// The name comes from the options, not from the selection in the list, and is empty when there are
// no options.
QString CPairProfileChooser::PrintedName() const {
    COrvellOptions const* const options = COrvellServices::GetOrvellOptions();
    return options != nullptr ? options->GetPairProfileName(GetVisiblePartnership()).ToQString() : QString();
}

int CPairProfileChooser::UpdatePrintDialog(PrintDialogKind, QPrinter& printer) {
    // A profile named Club gives the document name "Profile - Club" where the text is not
    // translated.
    printer.setDocName(OrvellUtils::uFillFormat(NBundleString(QStringLiteral("Profile - %@")), {PrintedName()}));
    return 0;
}

int CPairProfileChooser::PrintSelf(QPainter& painter, QPrinter& printer, int) {
    if (GetProfile() == nullptr) return 0;
    QRect const page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Only the size of the paint rectangle is used, because the painter's origin already lies at
    // its corner: an area of 4760 by 6800 pixels at (100, 100) is drawn as (0, 0, 4760, 6800).
    OrvellProfileText::uDrawProfilePage(painter, QRect(QPoint(0, 0), page.size()), PrintedName(), *GetProfile());
    return 0;
}

void CPairProfileChooser::closeEvent(QCloseEvent* event) {
    CPairProfileBase::closeEvent(event);
    // The pointer is a QPointer, so a window destroyed in the meantime reads as null and is
    // skipped.
    if (m_parentWindow) m_parentWindow->show();
}
