/*
 * Carries out what the two score sheets have in common: binding buttons, reading the form back as
 * text, and saving, clearing and printing. Button commands arrive in DoEventCommandProcess, which
 * handles three of them here and passes the rest to the base dialog. The derived sheet supplies
 * the method, the proposed name and the file writer that OnSave combines.
 */
#include "orvell/scores/score_sheet.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTextEdit>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "orvell/analysis/analysis_forms.h"
#include "orvell/scores/load_score_file.h"
#include "orvell/base/orvell_commands.h"
#include "orvell/base/orvell_services.h"
#include "orvell/base/orvell_state.h"
#include "orvell/views/contract_view.h"

CScoreSheet::CScoreSheet(QString const& name, COrvellState& session, QWidget* parent)
    : NCommandDialog(name, parent), m_session(session) {}

// The form must have buttons named clea0, prnt0 and ok0; the save button's name is left to the
// caller.
void CScoreSheet::RegisterSheetButtons(char const* saveButton) {
    RegisterDialogButton(m_clearButton, "clea0", kClear);
    RegisterDialogButton(m_saveButton, saveButton, kSave);
    RegisterDialogButton(m_printButton, "prnt0", OrvellCommands::kPrint);
    RegisterDialogButton(m_okButton, "ok0", kCommandOK);
}

QString CScoreSheet::GetSheetText() const {
    QStringList lines;
    for (QWidget const* cell : findChildren<QWidget*>()) {
        if (auto const* label = qobject_cast<QLabel const*>(cell)) {
            // isVisibleTo answers as if the sheet itself were shown, so the text can be read
            // before the sheet opens.
            if (label->isVisibleTo(this)) lines << label->text();
        } else if (auto const* text = qobject_cast<QTextEdit const*>(cell)) {
            lines << text->toPlainText();
        } else if (auto const* contract = dynamic_cast<CContractView const*>(cell)) {
            lines << contract->GetTextValue();
        }
    }
    return lines.join('\n');
}

int CScoreSheet::DoEventCommandProcess(NCommand const& command) {
    switch (command.code) {
        case kSave: OnSave(); return kCommandHandled;
        case kClear:
            m_session.m_command.m_variety = CV_ZERO_SCORE;
            // The step changes the session only; the cells keep the old figures until mUpdateScore
            // rereads them.
            m_session.mStep(false);
            mUpdateScore();
            return kCommandHandled;
        case OrvellCommands::kPrint: return uPrintWindow(*this);
        default: return NCommandDialog::DoEventCommandProcess(command);
    }
}

void CScoreSheet::OnSave() {
    NFileDialogRequest request = uScoreFileRequest(true);
    request.suggestedName = mProposedName();
    QString const path = NMessageBox::ChooseFile(request);
    // An empty path means nothing was chosen, so it ends without a message.
    if (path.isEmpty()) return;
    if (m_session.m_scoreType != mMethod() || m_session.m_tableSupervisor == nullptr) {
        NMessageBox::Show(NBundleString(QStringLiteral("Error saving score!")), kMessageBoxOK);
        return;
    }
    if (mWriteScore(path.toStdString()) != SCORE_FILE_OK) {
        NMessageBox::Show(NBundleString(QStringLiteral("Error saving file!")), kMessageBoxOK);
    }
}

int CScoreSheet::UpdatePrintDialog(PrintDialogKind, QPrinter&) { return 0; }

int CScoreSheet::PrintSelf(QPainter& painter, QPrinter& printer, int) {
    // RegisterSheetButtons must have run first, since m_clearButton starts null and is
    // dereferenced here.
    return uPrintWindowAbove(painter, printer, *this, *m_clearButton);
}
