// The double-dummy panel: during the play it tells the player to move which
// card is best with all four hands known, at three depths chosen by three
// buttons: the quick search (the single best card and its tricks), the
// elaborate search (every card that reaches the best result) and the full
// search (the tricks after each legal card). Each button runs the searches of
// its depth and those before it, and is disabled for the life of the panel
// with the buttons before it. The searches run on a worker thread while the
// panel and the table stay responsive; the table takes no step meanwhile. The
// result is plain text. Printable. One of a kind.
#pragma once

#include <array>
#include <atomic>
#include <memory>

#include <QString>
#include <QWidget>

#include "orvell/analysis/form_window.h"
#include "orvell/base/orvell_options.h"
#include "orvell/base/printable.h"

class CAnalysisWorker;
class CTableSupervisor;
class CThreadCommunicator;
class QAbstractButton;
class QProgressBar;
class QTextEdit;
class QTimer;

namespace Ui {
class DoubleDummy;
}

class CDoubleDummyPanel : public CFormWindow<CDoubleDummyPanel, Ui::DoubleDummy>, public CPrintable {
public:
    // The command codes of the three searches.
    static constexpr tFourCharCode kQuickSearch = FourCharCode("Quik");
    static constexpr tFourCharCode kElaborateSearch = FourCharCode("Elab");
    static constexpr tFourCharCode kFullSearch = FourCharCode("Full");

    // The texts the searches are written with, in the interface language.
    struct sTexts {
        QString rankLetters;               // text 8156, "23456789TJQKA"
        std::array<QString, 4> suitNames;  // plural (8053-8056), singular in French (8063-8066)
        QString singleBestCard;            // 2622
        QString of, forTricks, moreTricks;  // 3077, 3078, 3079
        QString youCanMake;                 // 3080, with its %d
        static sTexts uFor(eGuiLang language);
    };

    static CDoubleDummyPanel* GetInstance(QWidget* parent = nullptr);
    // A search still running is stopped and waited for.
    ~CDoubleDummyPanel() override;

    // 'Quik', 'Elab' and 'Full' start their searches (refused, with a beep,
    // while a search runs or the table is busy); 'prnt' prints the text.
    int DoEventCommandProcess(NCommand const& command) override;
    int UpdatePrintDialog(PrintDialogKind kind, QPrinter& printer) override;
    // The text, line by line, left-aligned in the application font.
    int PrintSelf(QPainter& painter, QPrinter& printer, int page) override;

    // The searches' texts appended to text, for the position on the table.
    static void OnQuickSearch(QString& text, CTableSupervisor const& table, CThreadCommunicator& communicator,
                              sTexts const& texts);
    static void OnElaborateSearch(QString& text, CTableSupervisor const& table, CThreadCommunicator& communicator,
                                  sTexts const& texts);
    static void OnFullSearch(QString& text, CTableSupervisor const& table, CThreadCommunicator& communicator,
                             sTexts const& texts);
    // The text of a rank by the index of its bit (0 the two .. 12 the ace): "10" for the ten.
    static QString GetRank(int index, sTexts const& texts);

    QString GetText() const;
    bool IsSearching() const;

private:
    friend class CFormWindow<CDoubleDummyPanel, Ui::DoubleDummy>;
    explicit CDoubleDummyPanel(QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    void mSearch(tFourCharCode command);
    void mShowProgress();
    void mSearchDone();

    QTextEdit* m_textView = nullptr;
    std::array<QAbstractButton*, 3> m_buttons{};
    std::array<QProgressBar*, 3> m_progress{};
    QAbstractButton* m_printButton = nullptr;
    QTimer* m_progressTimer = nullptr;

    sTexts m_texts;
    std::unique_ptr<CThreadCommunicator> m_communicator;
    // Written by the worker: the search running (0 quick .. 2 full, -1 none) and the result.
    std::atomic<int> m_runningSearch{-1};
    QString m_result;
    std::unique_ptr<CAnalysisWorker> m_worker;
};
