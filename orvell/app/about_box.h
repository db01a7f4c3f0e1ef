// The about box: the program's name and version, what it does, and a button
// that opens the maker's web site. OK (or Escape) closes it.
#pragma once

#include <functional>

#include "kit/window_controller.h"

class QAbstractButton;
class QLabel;

class CAboutBox : public NCommandDialog {
public:
    static constexpr tFourCharCode kWebSite = FourCharCode("WebS");

    // The texts of the box; the address is what its first button opens.
    struct sTexts {
        QString title, version, description, buttonTitle, address;
    };
    // Opens an address; false when nothing could open it.
    using tOpener = std::function<bool(QString const& address)>;

    // Null when the form cannot be built.
    static CAboutBox* Create(sTexts texts, tOpener opener, QWidget* parent);

    // 'WebS' opens the address and the box stays; any other command ends it.
    int DoEventCommandProcess(NCommand const& command) override;
    QAbstractButton* GetWebSiteButton() const { return m_webSite; }

private:
    CAboutBox(sTexts texts, tOpener opener, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;

    sTexts m_texts;
    tOpener m_opener;
    QLabel* m_title = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_description = nullptr;
    QAbstractButton* m_webSite = nullptr;
    QAbstractButton* m_ok = nullptr;
};
