/*
 * Asks for a player's name and hands it back only when the dialog ends with OK. Both public askers
 * go through uAsk, which builds the dialog, limits its name box to the bytes the caller's file
 * keeps, waits for the ending command and reads the name before the dialog is destroyed. A pointer
 * shared by the functions here marks the living dialog, and the destructor clears it.
 */
#include "orvell/match/player_name.h"

#include <memory>

#include <QAbstractButton>
#include <QLineEdit>

#include "engine/scoring/bridge_match.h"
#include "engine/scoring/tournament_session.h"
#include "kit/text_byte_limit.h"
#include "orvell/base/orvell_string_table.h"
#include "ui_player_name.h"

namespace {
CPlayerName* gPlayerName = nullptr;
constexpr int kHumanPlayer = 2612;  // "Human Player"
constexpr tFourCharCode kCommandClose = FourCharCode("clos");
}  // namespace

CPlayerName* CPlayerName::GetExisting() { return gPlayerName; }

CPlayerName* CPlayerName::GetInstance(QWidget* parent) {
    if (gPlayerName != nullptr) return gPlayerName;
    std::unique_ptr<CPlayerName> dialog(new CPlayerName(parent));
    Ui::PlayerName form;
    form.setupUi(dialog.get());
    if (!dialog->Initialize(dialog.get())) return nullptr;
    gPlayerName = dialog.release();
    return gPlayerName;
}

CPlayerName::CPlayerName(QWidget* parent) : NCommandDialog(QStringLiteral("Player Name"), parent) {}

CPlayerName::~CPlayerName() {
    // A dialog whose Initialize failed was not yet stored in the pointer, so its destruction must
    // leave the pointer alone.
    if (gPlayerName == this) gPlayerName = nullptr;
}

void CPlayerName::RegisterControls() {
    Register(NameField, "Name0");
    RegisterDialogButton(OKButton, "ok0", kCommandOK);
    RegisterDialogButton(CancelButton, "not0", kCommandCancel);
}

void CPlayerName::InitializeSelf() {
    LocalizeForm();
    // The default name, selected, so that typing replaces it.
    NameField->setText(OrvellStringTable::GetString(kHumanPlayer).ToQString());
    NameField->selectAll();
    NameField->setFocus();
}

int CPlayerName::DoEventCommandProcess(NCommand const& command) {
    if (command.code == kCommandOK) {
        // Stored before the dialog ends, because uAsk reads it once WaitForCommand returns.
        m_playerName = NameField->text();
        EndWithCommand(kCommandOK);
    } else if (command.code == kCommandCancel || command.code == kCommandClose) {
        EndWithCommand(command.code);
    }
    return kCommandHandled;
}

void CPlayerName::reject() {
    // Ending with 'not!' comes here through the kit; the close box has no command yet.
    if (GetEndingCommand() == 0) {
        EndWithCommand(kCommandClose);
    } else {
        NCommandDialog::reject();
    }
}

bool CPlayerName::uAskPlayerName(QWidget* over, QString& name) { return uAsk(over, name, CBridgeMatch::kNameBytes); }

bool CPlayerName::uAskTournamentPlayerName(QWidget* over, QString& name) {
    return uAsk(over, name, CTournamentSession::kMostPairNameBytes);
}

bool CPlayerName::uAsk(QWidget* over, QString& name, std::size_t maxBytes) {
    // Ownership passes to this scope: each return below deletes the dialog, which clears
    // gPlayerName, so the next question starts with a new form and the default name.
    std::unique_ptr<CPlayerName> dialog(GetInstance(over));
    if (!dialog) return false;
    LimitToUtf8Bytes(dialog->NameField, static_cast<int>(maxBytes));
    dialog->adjustSize();
    dialog->CenterOn(over);
    // On any ending but OK the caller's name keeps its old value.
    if (dialog->WaitForCommand() != kCommandOK) return false;
    name = dialog->GetPlayerName();
    return true;
}
