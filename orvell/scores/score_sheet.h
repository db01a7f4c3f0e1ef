// What the duplicate and the rubber score sheets share: a modal command
// dialog over the session's running score that holds no score of its own
// (every refresh reads the session's figures), its Save Score (a score file
// of the session's method, written through a temporary file so that a
// failed save is said and the old file stays whole), its Clear (the score
// zeroed through the session, without broadcasts) and its printing (the
// sheet as it shows, down to the top of its Clear button).
#pragma once

#include <QString>

#include "engine/scoring/score_file.h"
#include "kit/window_controller.h"
#include "orvell/base/printable.h"

class COrvellState;
class QAbstractButton;

class CScoreSheet : public NCommandDialog, public CPrintable {
public:
    static constexpr tFourCharCode kSave = FourCharCode("save");
    static constexpr tFourCharCode kClear = FourCharCode("clea");

    // Every text the sheet shows, cell by cell in the form's order, one a line.
    QString GetSheetText() const;
    QAbstractButton* GetClearButton() const { return m_clearButton; }

    // 'save' saves, 'clea' clears and refreshes, 'prnt' prints: the sheet
    // stays open. Any other command ends the sheet's wait with it.
    int DoEventCommandProcess(NCommand const& command) override;
    int UpdatePrintDialog(PrintDialogKind kind, QPrinter& printer) override;
    int PrintSelf(QPainter& painter, QPrinter& printer, int page) override;

    // The sheet filled anew from the session's score.
    virtual void mUpdateScore() = 0;

protected:
    CScoreSheet(QString const& name, COrvellState& session, QWidget* parent);
    // Binds the buttons the two sheets share: Clear, Save Score, Print and OK.
    void RegisterSheetButtons(char const* saveButton);

    // Saves the score through the save panel; refused when the session does
    // not score by the sheet's method ("Error saving score!", the chosen file
    // untouched); a file that cannot be written says "Error saving file!".
    void OnSave();
    // The sheet's scoring method, the name its save panel proposes, and its
    // score written to a file.
    virtual eDealScoreType mMethod() const = 0;
    virtual QString mProposedName() const = 0;
    virtual eScoreFileError mWriteScore(std::string const& path) const = 0;

    COrvellState& m_session;
    QAbstractButton* m_clearButton = nullptr;
    QAbstractButton* m_saveButton = nullptr;
    QAbstractButton* m_printButton = nullptr;
    QAbstractButton* m_okButton = nullptr;
};
