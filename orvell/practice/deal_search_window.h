// What the practice and generator windows share: a search for deals with its
// progress bar and status line, Find ('Srch'), Stop ('Stop'), saving the
// deals found to a deal-list file ('Save'), and OK, which hands the deals
// found (shuffled) to the session's list. OK is refused while searching and
// while nothing has been found; Cancel stops a search first.
#pragma once

#include <memory>
#include <vector>

#include "engine/generation/deal_generator.h"
#include "kit/message_box.h"
#include "kit/window_controller.h"
#include "orvell/practice/deal_search.h"

class COrvellState;
class QAbstractButton;
class QLabel;
class QProgressBar;

// The save or open panel of a deal-list file.
NFileDialogRequest uDealListFileRequest(bool save);

class CDealSearchWindow : public NCommandDialog {
public:
    static constexpr tFourCharCode kFind = FourCharCode("Srch");
    static constexpr tFourCharCode kStop = FourCharCode("Stop");
    static constexpr tFourCharCode kSave = FourCharCode("Save");

    ~CDealSearchWindow() override;
    int DoEventCommandProcess(NCommand const& command) override;

    // Starts the search of the window's patterns; false (and said why) when
    // the window's choices give none.
    bool mFind();
    // The search, run to its end at once (for tests and callers without an event loop).
    void mFinishSearch();
    bool IsSearching() const { return m_search && m_search->IsRunning(); }
    std::vector<sDGResult> const& GetResults() const { return m_results; }
    QProgressBar* GetProgress() const { return SearchProgress; }
    QLabel* GetStatus() const { return SearchStatus; }

protected:
    CDealSearchWindow(QString const& name, COrvellState& session, QString const& suggestedFileName, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;

    // The patterns of the window's choices and the profiles to bid them with;
    // false, with the reason shown, when there are none.
    virtual bool mMakePatterns(std::vector<sDealPattern>& patterns, CFixedLenVecPartnership2<sPairProfile>& profiles,
                               short& wanted) = 0;

    COrvellState& m_session;

private:
    void mShowProgress();
    void mSearchEnded();
    void mSave();
    void mUpdateButtons();

    QString m_suggestedFileName;
    std::unique_ptr<CDealSearch> m_search;
    std::vector<sDGResult> m_results;
    QProgressBar* SearchProgress = nullptr;
    QLabel* SearchStatus = nullptr;
    QAbstractButton* m_findButton = nullptr;
    QAbstractButton* m_stopButton = nullptr;
    QAbstractButton* m_saveButton = nullptr;
    QAbstractButton* m_okButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
};
