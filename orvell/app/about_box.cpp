/*
 * Shows the texts its caller supplies and hands the web address to the caller's opener when the
 * site button is pressed. Create lays out the form before Initialize, which must succeed for a box
 * to be returned.
 */
#include "orvell/app/about_box.h"

#include <memory>

#include <QAbstractButton>
#include <QLabel>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "ui_about_box.h"

CAboutBox* CAboutBox::Create(sTexts texts, tOpener opener, QWidget* parent) {
    std::unique_ptr<CAboutBox> box(new CAboutBox(std::move(texts), std::move(opener), parent));
    Ui::AboutBox form;
    form.setupUi(box.get());
    // On failure the unique_ptr deletes the box, so the caller gets null and nothing to free.
    if (!box->Initialize(box.get())) return nullptr;
    return box.release();
}

CAboutBox::CAboutBox(sTexts texts, tOpener opener, QWidget* parent)
    : NCommandDialog(QStringLiteral("About Box"), parent), m_texts(std::move(texts)), m_opener(std::move(opener)) {}

void CAboutBox::RegisterControls() {
    Register(m_title, "Titl0");
    Register(m_version, "Vers0");
    Register(m_description, "Desc0");
    RegisterDialogButton(m_webSite, "WebS0", kWebSite);
    RegisterDialogButton(m_ok, "ok0", kCommandOK);
}

void CAboutBox::InitializeSelf() {
    LocalizeForm();
    setWindowTitle(m_texts.title);
    QFont bold = m_title->font();
    bold.setBold(true);
    // A title of 10 points becomes 13. The font must be sized in points, since pointSizeF gives -1
    // for one sized in pixels.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    m_title->setFont(bold);
    m_title->setText(m_texts.title);
    m_version->setText(m_texts.version);
    m_description->setText(m_texts.description);
    m_webSite->setText(m_texts.buttonTitle);
    m_webSite->setToolTip(m_texts.address);
}

int CAboutBox::DoEventCommandProcess(NCommand const& command) {
    if (command.code != kWebSite) return NCommandDialog::DoEventCommandProcess(command);
    // An empty opener counts as a failure without being called; the message then shows the
    // address.
    if (!m_opener || !m_opener(m_texts.address)) {
        NMessageBox::Show(NBundleString(QStringLiteral("No application of the desktop could open the page %1.")).arg(m_texts.address),
                          kMessageBoxOK | kMessageBoxIconCaution);
    }
    return kCommandHandled;
}
