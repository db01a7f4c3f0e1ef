/*
 * Runs a deal search for a dialog and passes its results on. Commands arrive at
 * DoEventCommandProcess; Find has the derived window supply patterns and starts a CDealSearch,
 * which reports back through two callbacks, one for progress and one for the end. The end callback
 * copies the deals into m_results, the list that Save writes and OK copies to the session.
 * IsSearching and m_results together decide which buttons are enabled, so mUpdateButtons has to
 * follow a change to either.
 */
#include "orvell/practice/deal_search_window.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "orvell/base/orvell_state.h"
#include "orvell/practice/deal_list_file.h"

namespace {

// Fills by plain replacement, so a text without %2 simply ignores b. Fill("%1 of the %2", 3, 10)
// gives "3 of the 10".
QString Fill(QString text, int a, int b = 0) {
    return text.replace(QStringLiteral("%1"), QString::number(a)).replace(QStringLiteral("%2"), QString::number(b));
}

}  // namespace

CDealSearchWindow::CDealSearchWindow(QString const& name, COrvellState& session, QString const& suggestedFileName,
                                     QWidget* parent)
    : NCommandDialog(name, parent), m_session(session), m_suggestedFileName(suggestedFileName) {}

CDealSearchWindow::~CDealSearchWindow() = default;

void CDealSearchWindow::RegisterControls() {
    Register(SearchProgress, "SearchProgress");
    Register(SearchStatus, "SearchStatus");
    RegisterDialogButton(m_findButton, "findButton", kFind);
    RegisterDialogButton(m_stopButton, "stopButton", kStop);
    RegisterDialogButton(m_saveButton, "saveButton", kSave);
    RegisterDialogButton(m_okButton, "okButton", kCommandOK);
    RegisterDialogButton(m_cancelButton, "cancelButton", kCommandCancel);
}

void CDealSearchWindow::InitializeSelf() {
    LocalizeForm();
    // The range is 0 to 1 because Qt draws a bar with both ends at 0 as a moving busy indicator.
    SearchProgress->setRange(0, 1);
    SearchProgress->setValue(0);
    mUpdateButtons();
}

int CDealSearchWindow::DoEventCommandProcess(NCommand const& command) {
    switch (command.code) {
        case kFind: mFind(); return kCommandHandled;
        case kStop:
            if (m_search) m_search->Stop();
            return kCommandHandled;
        case kSave: mSave(); return kCommandHandled;
        case kCommandOK:
            // The deals go to the session once the search is over and found some.
            if (IsSearching() || m_results.empty()) return kCommandHandled;
            // The session gets a copy and only that copy is shuffled; m_results keeps the order in
            // which the search returned the deals, which is also the order mSave writes.
            m_session.m_dgResults = m_results;
            sDGResult::mRandomlyOrder(m_session.m_dgResults, ran0(&m_session.m_randomSeed));
            m_session.m_dgListFresh = true;
            return NCommandDialog::DoEventCommandProcess(command);
        case kCommandCancel:
            if (m_search) m_search->Stop();
            return NCommandDialog::DoEventCommandProcess(command);
        default: return NCommandDialog::DoEventCommandProcess(command);
    }
}

bool CDealSearchWindow::mFind() {
    if (IsSearching()) return false;
    std::vector<sDealPattern> patterns;
    // A local that mMakePatterns may change for this search; the search below is given the result.
    CFixedLenVecPartnership2<sPairProfile> profiles = m_session.m_pairProfiles;
    short wanted = 1;
    if (!mMakePatterns(patterns, profiles, wanted)) return false;
    // Cleared only once there are patterns, so a refused Find leaves the earlier deals available
    // to Save and OK.
    m_results.clear();
    // From a number of the session's generator, so that each search finds other deals.
    int32_t first = ran0(&m_session.m_randomSeed) % 100000000;
    // The remainder can be 0, which is raised to 1: a draw of 250000000 starts at 50000000, a draw
    // of 200000000 at 1.
    if (first < 1) first = 1;
    // This destroys the previous search object, which the check at the top has shown is not
    // running.
    m_search = std::make_unique<CDealSearch>(patterns, first, wanted, profiles);
    SearchProgress->setRange(0, std::max(1, m_search->GetWanted()));
    SearchProgress->setValue(0);
    m_search->Start([this] { mShowProgress(); }, [this] { mSearchEnded(); });
    mUpdateButtons();
    return true;
}

void CDealSearchWindow::mFinishSearch() {
    if (!IsSearching()) return;
    m_search->RunToEnd();
    mShowProgress();
    QCoreApplication::processEvents();
}

void CDealSearchWindow::mShowProgress() {
    if (!m_search) return;
    // QProgressBar ignores a value outside its range, so the count is capped at the maximum to
    // keep the bar full.
    SearchProgress->setValue(std::min(m_search->GetFound(), SearchProgress->maximum()));
    SearchStatus->setText(Fill(NBundleString(QStringLiteral("%1 deals found, %2 deals searched")), m_search->GetFound(),
                               m_search->GetSearched()));
}

void CDealSearchWindow::mSearchEnded() {
    m_results = m_search->GetResults();
    // Writes the general count first; the branches below replace it when nothing was found or
    // fewer deals than wanted, and otherwise it stays.
    mShowProgress();
    if (m_results.empty()) {
        SearchStatus->setText(m_search->WasStopped()
                                  ? NBundleString(QStringLiteral("Stopped before a deal was found."))
                                  : Fill(NBundleString(QStringLiteral("No deal found in %1 deals searched.")),
                                         m_search->GetSearched()));
    } else if (static_cast<int>(m_results.size()) < m_search->GetWanted()) {
        SearchStatus->setText(Fill(NBundleString(QStringLiteral("%1 of the %2 deals wanted were found.")),
                                   static_cast<int>(m_results.size()), m_search->GetWanted()));
    }
    // Must come after m_results is filled, since Save and OK are enabled from it.
    mUpdateButtons();
}

NFileDialogRequest uDealListFileRequest(bool save) {
    NFileDialogRequest request;
    request.save = save;
    request.prompt = NBundleString(save ? QStringLiteral("Save") : QStringLiteral("Load"));
    request.fileType = QStringLiteral("com.bridgeorvell.borvell.gendeals");
    request.extension = QStringLiteral("dlg");
    request.typeName = NBundleString(QStringLiteral("Bridge Orvell deal lists"));
    return request;
}

void CDealSearchWindow::mSave() {
    if (IsSearching() || m_results.empty()) return;
    NFileDialogRequest request = uDealListFileRequest(true);
    request.suggestedName = m_suggestedFileName;
    QString const path = NMessageBox::ChooseFile(request);
    // With no path chosen, nothing is written and no message appears.
    if (path.isEmpty()) return;
    if (!uWriteDealList(path.toStdString(), m_results)) {
        NMessageBox::Show(NBundleString(QStringLiteral("The deals could not be saved to %1.")).replace(QStringLiteral("%1"), path),
                          kMessageBoxButtonsOK | kMessageBoxIconCaution);
    }
}

void CDealSearchWindow::mUpdateButtons() {
    bool const searching = IsSearching();
    m_findButton->setEnabled(!searching);
    m_stopButton->setEnabled(searching);
    m_saveButton->setEnabled(!searching && !m_results.empty());
    m_okButton->setEnabled(!searching && !m_results.empty());
}
