/*
 * Lets the user choose a score file and starts a game that continues from it. The file is read
 * into local objects first, and only a successful read goes on to replace the table supervisor and
 * hand the scores over in the session's command. The same file request serves saving, and the
 * failure texts can be used apart from loading.
 */
#include "orvell/scores/load_score_file.h"

#include "engine/scoring/score_file.h"
#include "kit/localization.h"
#include "kit/message_box.h"
#include "orvell/base/orvell_state.h"
#include "orvell/shell/table_window.h"

NFileDialogRequest uScoreFileRequest(bool save) {
    NFileDialogRequest request;
    request.save = save;
    request.prompt = NBundleString(save ? QStringLiteral("Save") : QStringLiteral("Load"));
    request.fileType = QStringLiteral("com.bridgeorvell.borvell.score");
    request.extension = QStringLiteral("borvellscore");
    request.typeName = NBundleString(QStringLiteral("Bridge Orvell score files"));
    return request;
}

// Codes without a case of their own get the text about a damaged score sheet, so a new error code
// would be reported that way too.
QString uScoreFileReadFailure(int error, QString const& path) {
    switch (error) {
        case SCORE_FILE_CANNOT_OPEN: return NBundleString(QStringLiteral("The file %1 cannot be opened.")).arg(path);
        case SCORE_FILE_BAD_METHOD:
            return NBundleString(QStringLiteral("The file %1 is not a score file: its first line names no scoring with a score sheet."))
                .arg(path);
        default:
            return NBundleString(QStringLiteral("The score sheet in the file %1 is cut short, malformed or holds values no play can produce."))
                .arg(path);
    }
}

int uLoadScoreFile(CTableWindow& window) {
    QString const path = NMessageBox::ChooseFile(uScoreFileRequest(false));
    // An empty path means that no file was chosen, and the command ends without a message.
    if (path.isEmpty()) return kCommandHandled;
    // Read whole before anything changes: a bad file leaves the session as it is.
    eDealScoreType method = NO_SCORING;
    CRubberScore rubber;
    CDuplicateScore duplicate;
    if (eScoreFileError const error = CScoreFile::mRead(path.toStdString(), method, rubber, duplicate);
        error != SCORE_FILE_OK) {
        CTableWindow::MessageBox(2558, kMessageBoxOK, uScoreFileReadFailure(error, path));
        return kCommandHandled;
    }
    COrvellState& session = window.GetSession();
    session.GetOptions().SetPreferredScoringMethod(method);
    // The scoring method is set before this point, so the new supervisor is created with the
    // file's method already in the options.
    session.mKillTS();
    if (!session.mCreateTS()) return kCommandHandled;
    session.m_sessionStage = 2;
    session.m_gameMode = GAME_MODE_PLAY_BRIDGE;
    // Both scores are handed over whatever the method is. They and the variety must be in the
    // command before mStep acts on it, and the deal is started only after that step.
    session.m_command.m_rubberScore = rubber;
    session.m_command.m_duplicateScore = duplicate;
    session.m_command.m_variety = CV_LOAD_SCORE;
    session.mStep(false);
    window.PostCustomEvent(TableEvents::kStartDeal);
    return kCommandHandled;
}
