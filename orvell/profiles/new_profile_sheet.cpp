/*
 * Asks for the name of a new profile and hands it back through the caller's own string.
 * SetProfileNameRef puts a proposed name in the field, and from then on every edit runs
 * DoTextDidChange, which sets the two warnings and the OK button. OK depends on that button's
 * state, so the check has to run before the sheet waits for a command.
 */
#include "orvell/profiles/new_profile_sheet.h"

#include <memory>

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include "kit/message_box.h"
#include "kit/nfile.h"
#include "kit/text_byte_limit.h"
#include "orvell/shell/orvell_file_utils.h"
#include "ui_new_profile_sheet.h"

// The unique_ptr owns the sheet until Initialize has succeeded, so a failed form frees it; after
// release the caller owns it.
CNewProfileSheet* CNewProfileSheet::Create(QWidget* parent) {
    std::unique_ptr<CNewProfileSheet> sheet(new CNewProfileSheet(parent));
    Ui::NewProfileName form;
    form.setupUi(sheet.get());
    if (!sheet->Initialize(sheet.get())) return nullptr;
    return sheet.release();
}

CNewProfileSheet::CNewProfileSheet(QWidget* parent) : NCommandDialog(QStringLiteral("New Profile Name"), parent) {}

CNewProfileSheet::~CNewProfileSheet() = default;

void CNewProfileSheet::RegisterControls() {
    Register(m_nameField, "ProfileNameEditText");
    LimitToUtf8Bytes(m_nameField, OrvellFileUtils::kMostProfileNameBytes);
    Register(m_warning, "WarningText");
    Register(m_badName, "BadNameText");
    RegisterDialogButton(m_okButton, "OKButton", kCommandOK);
    RegisterDialogButton(m_cancelButton, "CancelButton", kCommandCancel);
}

void CNewProfileSheet::InitializeSelf() {
    LocalizeForm();
    m_nameField->setFocus();
    QObject::connect(m_nameField, &QLineEdit::textChanged, this, [this] { DoTextDidChange(); });
}

// The sheet keeps a pointer to name, so the string must outlive it.
void CNewProfileSheet::SetProfileNameRef(NString& name) {
    m_profileName = &name;
    name = OrvellFileUtils::ProposeNewProfileName(name);
    m_nameField->setText(name.ToQString());
    m_nameField->selectAll();
    // setText sends no signal when the text stays the same, so the check is also run by hand.
    DoTextDidChange();
}

void CNewProfileSheet::DoTextDidChange() {
    NString const name(m_nameField->text());
    // No path is made of a name its files cannot have (too long a file name,
    // a "/" or ".." in it).
    bool const plain = OrvellFileUtils::IsPairProfileName(name);
    bool const taken = plain && OrvellFileUtils::GetPairProfileFile(name, false).Exists();
    m_badName->setVisible(!plain);
    m_warning->setVisible(taken);
    m_okButton->setEnabled(plain && !taken);
    // A warning that appears while the sheet is up makes room for all its lines.
    if (isVisible() && layout() != nullptr) {
        // Activating the layout first makes heightForWidth count the label that has just appeared.
        layout()->activate();
        int const needed = heightForWidth(width());
        if (needed > height()) resize(width(), needed);
    }
}

int CNewProfileSheet::DoEventCommandProcess(NCommand const& command) {
    if (command.code == kCommandOK) {
        // A refused name never leaves the sheet, whoever sends OK.
        if (!m_okButton->isEnabled()) return kCommandHandled;
        if (m_profileName != nullptr) *m_profileName = NString(m_nameField->text());
    }
    return NCommandDialog::DoEventCommandProcess(command);
}

// After a cancel, name already holds the proposal and not the name passed in.
bool CNewProfileSheet::uRun(QWidget* parent, NString& name) {
    std::unique_ptr<CNewProfileSheet> sheet(Create(parent));
    if (!sheet) return false;
    sheet->SetProfileNameRef(name);
    return sheet->WaitForCommand() == kCommandOK;
}
