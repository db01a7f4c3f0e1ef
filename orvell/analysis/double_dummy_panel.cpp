/*
 * Runs up to three double-dummy searches of growing depth on the session's table and shows their
 * findings as one text, which can also be printed. A button's command reaches mSearch, which hands
 * the work to CAnalysisWorker; a deeper search first runs the shallower ones, and each appends to
 * the same text. The work touches no widget: it leaves its text in m_result for mSearchDone and
 * its stage in the atomic m_runningSearch, which a timer reads to show the right progress bar.
 * That stage is 0 to 2 for the search under way, -1 when none runs and -2 when the panel is being
 * destroyed.
 */
#include "orvell/analysis/double_dummy_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QTextEdit>
#include <QTimer>

#include "engine/model/thread_communicator.h"
#include "engine/supervisor/table_supervisor.h"
#include "orvell/analysis/analysis_forms.h"
#include "orvell/analysis/analysis_worker.h"
#include "orvell/base/orvell_commands.h"
#include "orvell/base/orvell_services.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "ui_double_dummy_panel.h"

namespace {

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

// The index of a one-bit rank mask (0 the two .. 12 the ace).
int RankIndex(int rank) {
    // Counts the shifts down to 1: 256 gives 8 (the ten) and 4096 gives 12. A mask of 0 also gives
    // 0, the same as the two, so callers must sort out "no card" beforehand.
    int index = 0;
    while (rank > 1) {
        rank >>= 1;
        ++index;
    }
    return index;
}

// "A of Spades": the card's rank and suit, as the searches name them. The
// texts " of" and " for" end without a blank: one is put after each.
QString CardName(sCard const& card, CDoubleDummyPanel::sTexts const& texts) {
    return CDoubleDummyPanel::GetRank(RankIndex(card.rank), texts) + texts.of + ' ' + texts.suitNames[card.suit];
}

// The order matters: a search's place here is also the number of its button and progress bar, its
// depth in mSearch and its stage in m_runningSearch.
constexpr tFourCharCode kSearches[] = {CDoubleDummyPanel::kQuickSearch, CDoubleDummyPanel::kElaborateSearch,
                                       CDoubleDummyPanel::kFullSearch};

}  // namespace

// Looks up every text the searches need beforehand; mSearch gives the work its own copy, so the
// searches themselves do not go to the string table.
CDoubleDummyPanel::sTexts CDoubleDummyPanel::sTexts::uFor(eGuiLang language) {
    sTexts texts;
    texts.rankLetters = Text(8156);
    // French names the suit in the singular.
    int const base = language == GUI_LANG_FRENCH ? 8063 : 8053;
    for (int suit = CLUBS; suit <= SPADES; ++suit) texts.suitNames[suit] = Text(base + suit);
    texts.singleBestCard = Text(2622);
    texts.of = Text(3077);
    texts.forTricks = Text(3078);
    texts.moreTricks = Text(3079);
    texts.youCanMake = Text(3080);
    return texts;
}

CDoubleDummyPanel* CDoubleDummyPanel::GetInstance(QWidget* parent) { return uInstance(parent); }

CDoubleDummyPanel::CDoubleDummyPanel(QWidget* parent)
    : CFormWindow(parent, Qt::Window), m_communicator(std::make_unique<CThreadCommunicator>()) {
    setAttribute(Qt::WA_DeleteOnClose);
}

CDoubleDummyPanel::~CDoubleDummyPanel() {
    // A search still running stops at its next check; the worker is waited for.
    m_runningSearch = -2;
    // Set after the -2 above: a search that ends because of this flag then finds the stage
    // changed, and next() refuses to start a deeper one.
    m_communicator->m_stopThinking = true;
    // Done here and not left to the members' own destruction, because the work still uses
    // m_communicator, m_result and m_runningSearch through this panel.
    m_worker.reset();
}

void CDoubleDummyPanel::RegisterControls() {
    Register(m_textView, "Text0");
    for (int i = 0; i < 3; ++i) {
        Register(m_buttons[i], (FourCharCodeText(kSearches[i]) + "0").c_str());
        Register(m_progress[i], ("Prog" + std::to_string(i)).c_str());
        if (m_buttons[i] != nullptr) {
            // A copy for the lambda, which runs long after the loop has ended.
            tFourCharCode const code = kSearches[i];
            QObject::connect(m_buttons[i], &QAbstractButton::clicked, this,
                             [this, code] { DoEventCommandProcess(NCommand{code, true}); });
        }
    }
    Register(m_printButton, "prnt0");
    if (m_printButton != nullptr) {
        QObject::connect(m_printButton, &QAbstractButton::clicked, this,
                         [this] { DoEventCommandProcess(NCommand{OrvellCommands::kPrint, true}); });
    }
}

void CDoubleDummyPanel::InitializeSelf() {
    LocalizeForm();
    COrvellOptions const* options = COrvellServices::GetOrvellOptions();
    m_texts = sTexts::uFor(options != nullptr ? options->GetLanguage() : GUI_LANG_ENGLISH);
    for (QProgressBar* progress : m_progress) {
        // A hidden bar keeps its place, so that the panel does not widen (and
        // move its buttons) when a search shows one.
        QSizePolicy policy = progress->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        progress->setSizePolicy(policy);
        progress->hide();
    }
    // The best cards stand indented under their line.
    m_textView->setTabStopDistance(m_textView->fontMetrics().horizontalAdvance(QStringLiteral("    ")));
    // Polls the stage 20 times a second, as the work itself must not touch the progress bars.
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(50);
    QObject::connect(m_progressTimer, &QTimer::timeout, this, [this] { mShowProgress(); });
}

QString CDoubleDummyPanel::GetRank(int index, sTexts const& texts) {
    // The ten needs two characters, and rankLetters has one for each rank. Its place 8 must still
    // be filled there, because the higher ranks are looked up at their own index, up to 12.
    if (index == 8) return QStringLiteral("10");
    return index >= 0 && index < texts.rankLetters.size() ? QString(texts.rankLetters.at(index)) : QString();
}

QString CDoubleDummyPanel::GetText() const { return m_textView->toPlainText(); }

// The worker is kept after its first search, so its existence alone does not mean that one is
// running.
bool CDoubleDummyPanel::IsSearching() const { return m_worker != nullptr && m_worker->mRunning(); }

int CDoubleDummyPanel::DoEventCommandProcess(NCommand const& command) {
    for (tFourCharCode const search : kSearches) {
        if (command.code == search) {
            mSearch(search);
            return kCommandHandled;
        }
    }
    if (command.code == OrvellCommands::kPrint) return uPrintWindow(*this);
    return kEventNotHandled;
}

void CDoubleDummyPanel::mSearch(tFourCharCode command) {
    COrvellState* session = COrvellServices::GetOrvellState();
    // One search at a time, and none while the computer thinks or another analysis runs.
    if (session == nullptr || IsSearching() || !CAnalysisWorker::uTableFree(*session)) {
        QApplication::beep();
        return;
    }
    int const depth = command == kQuickSearch ? 0 : command == kElaborateSearch ? 1 : 2;
    if (!m_worker) m_worker = std::make_unique<CAnalysisWorker>(*session);
    CTableSupervisor const* table = session->m_tableSupervisor.get();
    // Set before mStart, because the work may begin at once and next(0) succeeds only from 0.
    m_runningSearch = 0;
    m_result.clear();
    bool const started = m_worker->mStart(
        [this, table, depth, texts = m_texts] {
            QString text;
            CThreadCommunicator& communicator = *m_communicator;
            // The next search, unless the panel is closing.
            auto next = [this](int from) { return m_runningSearch.compare_exchange_strong(from, from + 1); };
            OnQuickSearch(text, *table, communicator, texts);
            // next() moves the stage on only if it is still the expected one. A full search goes
            // 0, 1, 2 and then -1; once the destructor has stored -2, both exchanges fail and no
            // deeper search starts.
            if (depth >= 1 && next(0)) OnElaborateSearch(text, *table, communicator, texts);
            if (depth >= 2 && next(1)) OnFullSearch(text, *table, communicator, texts);
            // The text is stored whole, after the last search, so m_result never holds a partial
            // answer.
            m_result = text;
            m_runningSearch = -1;
        },
        [this] { mSearchDone(); });
    if (!started) {
        m_runningSearch = -1;
        QApplication::beep();
        return;
    }
    m_textView->setPlainText(Text(2621));
    for (int i = 0; i <= depth; ++i) m_buttons[i]->setEnabled(false);
    // Shows the first bar at once instead of after the timer's first 50 ms.
    mShowProgress();
    m_progressTimer->start();
}

void CDoubleDummyPanel::mShowProgress() {
    // Read once, since the work may change the stage during the loop and two bars could then show
    // together. A negative stage matches no bar and hides all three.
    int const running = m_runningSearch;
    for (int i = 0; i < 3; ++i) m_progress[i]->setVisible(i == running);
}

void CDoubleDummyPanel::mSearchDone() {
    m_progressTimer->stop();
    for (QProgressBar* progress : m_progress) progress->hide();
    m_textView->setPlainText(m_result);
}

void CDoubleDummyPanel::OnQuickSearch(QString& text, CTableSupervisor const& table, CThreadCommunicator& communicator,
                                      sTexts const& texts) {
    sCardInt const best = table.mComputeDoubleDummySingleBestCard(communicator);
    text += texts.singleBestCard;
    // Rank 0 means that no card was found; the text then ends after its opening words, and
    // RankIndex is not asked about an empty mask.
    if (best.rank == 0) return;
    text += CardName(sCard(best.suit, best.rank), texts) + texts.forTricks + ' ' + QString::number(best.value) +
            texts.moreTricks;
}

void CDoubleDummyPanel::OnElaborateSearch(QString& text, CTableSupervisor const& table,
                                          CThreadCommunicator& communicator, sTexts const& texts) {
    sHandInt const best = table.mComputeDoubleDummyAllBestCards(communicator);
    // The blank and line break end the quick search's line. The replacement is made on a copy, as
    // the texts are shared by all the searches and constant here.
    text += QStringLiteral(" \n") + QString(texts.youCanMake).replace(QStringLiteral("%d"), QString::number(best.m_value));
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        for (int index = 12; index >= 0; --index) {
            int const rank = 1 << index;
            // A holding has one bit for each rank, and the loop goes from the highest down: 4100
            // (4096 + 4) lists the ace and then the four, each on its own tabbed line.
            if (best.m_hand.m_holdings[suit] & rank) {
                text += QStringLiteral("\t") + CardName(sCard(static_cast<eSuit>(suit), rank), texts) + QStringLiteral("\n");
            }
        }
    }
}

void CDoubleDummyPanel::OnFullSearch(QString& text, CTableSupervisor const& table, CThreadCommunicator& communicator,
                                     sTexts const& texts) {
    CFixedLenVec13<sCardInt> const results = table.mComputeDoubleDummyAllCardResults(communicator);
    text += QStringLiteral(" \n");
    for (sCardInt const& entry : results) {
        // The result has 13 places whatever the hand still holds; unused ones have rank 0.
        if (entry.rank == 0) continue;
        text += CardName(sCard(entry.suit, entry.rank), texts) + texts.forTricks + ' ' + QString::number(entry.value) +
                texts.moreTricks;
    }
}

int CDoubleDummyPanel::UpdatePrintDialog(PrintDialogKind, QPrinter&) { return 0; }

int CDoubleDummyPanel::PrintSelf(QPainter& painter, QPrinter& printer, int) {
    QFont const font = QApplication::font();
    // Measured for the printer and not the screen, whose resolution differs; otherwise the line
    // frames would not fit the printed text.
    QFontMetricsF const metrics(font, &printer);
    painter.save();
    painter.setFont(font);
    QStringList const lines = GetText().split(QLatin1Char('\n'));
    double y = 0;
    for (QString const& line : lines) {
        // The extra unit of width keeps rounding from cutting off the end of the line.
        QRectF const frame(0, y, metrics.horizontalAdvance(line) + 1, metrics.height());
        painter.drawText(frame, Qt::AlignLeft | Qt::AlignTop, line);
        // Leaves a fifth of the height between lines: with a height of 50 they start at 0, 60 and
        // 120.
        y += metrics.height() * 1.2;
    }
    painter.restore();
    return 0;
}
