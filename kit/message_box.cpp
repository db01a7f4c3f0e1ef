/*
 * Routes message boxes, modal dialogs and file panels to one replaceable service, with a fallback
 * that writes to the error output when none is installed. The free functions add the thread rules
 * and then call whichever service is current. The scripted service installs itself on
 * construction, records what it is asked and replays prepared answers.
 */
#include "kit/message_box.h"

#include <atomic>
#include <cstdio>

#include "kit/main_thread.h"

namespace {

// Overrides only Show. Dialogs and file panels keep the base class behaviour: a dialog runs its
// own loop, and a file panel counts as dismissed.
class CErrorOutputMessageBoxes : public NMessageBoxService {
public:
    int Show(NMessageBoxRequest const& request) override {
        QByteArray const text = request.text.toUtf8();
        QByteArray const explanation = request.explanation.toUtf8();
        std::fprintf(stderr, "%s%s%s\n", text.constData(), explanation.isEmpty() ? "" : "\n",
                     explanation.constData());
        return kMessageBoxFirstButton;
    }
};

CErrorOutputMessageBoxes gErrorOutput;
// Set and read on the main thread; atomic so that a stray read elsewhere is still defined.
std::atomic<NMessageBoxService*> gService{nullptr};

}  // namespace

namespace NMessageBox {

NMessageBoxService* SetService(NMessageBoxService* service) {
    // The exchange hands back the old service, which lets a caller restore it later.
    return gService.exchange(service);
}

int Show(NMessageBoxRequest const& request) {
    if (!NMainThread::IsMainThread()) {
        std::fprintf(stderr, "A message box was asked for off the main thread: %s\n", request.text.toUtf8().constData());
        // Zero is neither button value (1 or 2), so a caller can tell that nothing was asked.
        return 0;
    }
    NMessageBoxService* const service = gService.load();
    return (service != nullptr ? service : &gErrorOutput)->Show(request);
}

int Show(QString const& text, tMessageBoxType type, QString const& explanation) {
    return Show(NMessageBoxRequest{text, explanation, type});
}

int ShowOver(QWidget* parent, QString const& text, tMessageBoxType type, QString const& explanation) {
    return Show(NMessageBoxRequest{text, explanation, type, parent});
}

void Notify(QString const& text, tMessageBoxType type, QString const& explanation) {
    // The posted task captures this by value, because the caller's strings may be gone by the time
    // it runs.
    NMessageBoxRequest const request{text, explanation, type};
    if (NMainThread::IsMainThread()) {
        Show(request);
    } else if (!NMainThread::Post([request] { Show(request); })) {
        gErrorOutput.Show(request);  // no event loop to show it: at least it is not lost
    }
}

void RunDialog(NModalDialog& dialog) {
    NMessageBoxService* const service = gService.load();
    (service != nullptr ? service : &gErrorOutput)->RunDialog(dialog);
}

QString ChooseFile(NFileDialogRequest const& request) {
    if (!NMainThread::IsMainThread()) {
        return QString();
    }
    NMessageBoxService* const service = gService.load();
    QString path = (service != nullptr ? service : &gErrorOutput)->ChooseFile(request);
    QString const ending = QLatin1Char('.') + request.extension;
    // With the extension "txt", "notes" becomes "notes.txt" while "Notes.TXT" stays as it is. An
    // empty path means the panel was dismissed and must stay empty, and an empty extension would
    // otherwise add a lone dot.
    if (request.save && !path.isEmpty() && !request.extension.isEmpty() && !path.endsWith(ending, Qt::CaseInsensitive)) {
        path += ending;
    }
    return path;
}

}  // namespace NMessageBox

// Remembers the service it replaces and the destructor puts that one back, so nested scripts must
// be destroyed in reverse order of creation.
NScriptedMessageBoxes::NScriptedMessageBoxes() : m_previous(NMessageBox::SetService(this)) {}

NScriptedMessageBoxes::~NScriptedMessageBoxes() { NMessageBox::SetService(m_previous); }

int NScriptedMessageBoxes::Show(NMessageBoxRequest const& request) {
    // Recorded before the answer is picked, so requests made after the script runs out are kept as
    // well.
    m_shown.push_back({request, std::this_thread::get_id()});
    if (m_answers.empty()) {
        return kMessageBoxFirstButton;
    }
    int const answer = m_answers.front();
    // Each answer serves one request.
    m_answers.erase(m_answers.begin());
    return answer;
}

std::vector<QString> NScriptedMessageBoxes::GetTexts() const {
    std::vector<QString> texts;
    for (Shown const& shown : m_shown) texts.push_back(shown.request.text);
    return texts;
}

void NScriptedMessageBoxes::RunDialog(NModalDialog& dialog) {
    m_dialogs.push_back(dialog.GetDialogName());
    if (m_dialogScript) {
        m_dialogScript(dialog);
    } else {
        // Ends the dialog without ever running its modal loop, so an unscripted test does not wait
        // for input.
        dialog.EndWithCommand(FourCharCode("ok  "));
    }
}

QString NScriptedMessageBoxes::ChooseFile(NFileDialogRequest const& request) {
    m_fileRequests.push_back(request);
    if (m_files.empty()) {
        // The same result as a dismissed panel; the request has been recorded all the same.
        return QString();
    }
    QString const path = m_files.front();
    m_files.erase(m_files.begin());
    return path;
}
