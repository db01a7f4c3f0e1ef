// The game window's toolbar: take back, forward, hint, auto-play, next deal,
// back to the opening screen, statistics and claim, with separators and
// spaces, in a fixed default order. Each button posts its four-character
// command, and is enabled by that command's status.
#pragma once

#include <QString>
#include <QToolBar>
#include <vector>

#include "kit/four_char_code.h"

class QMainWindow;
class QTimer;

// One item of the toolbar.
struct HIToolbarItemInfo {
    QString identifier;
    tFourCharCode command = 0;
    QString image;     // picture name ("back.png"); empty for the system items
    QString labelKey;  // key of the label in the localisation table
    QString helpKey;
    QString extendedHelpKey;
    unsigned lists = 0;
    unsigned attributes = 0;
    friend bool operator==(HIToolbarItemInfo const&, HIToolbarItemInfo const&) = default;
};

class CToolbarDocument {
public:
    static inline const QString kIdentifier = QStringLiteral("com.bridgeorvell.borvell22.toolbar.document");
    static inline const QString kSeparator = QStringLiteral("com.apple.hitoolbox.toolbar.separator");
    static inline const QString kSpace = QStringLiteral("com.apple.hitoolbox.toolbar.space");
    static inline const QString kFlexibleSpace = QStringLiteral("com.apple.hitoolbox.toolbar.flexiblespace");
    static inline const QString kUnifiedInset = QStringLiteral("com.vudu.hitoolbar.unifiedinset");
    static constexpr unsigned kAttributes = 3;  // saves its configuration; the user may configure it

    CToolbarDocument() = default;
    virtual ~CToolbarDocument() = default;

    // The items in their default order; a fresh list at every call.
    virtual std::vector<HIToolbarItemInfo> GetToolbarContents() const;

    // Builds the toolbar of the list in the window; the toolbar's buttons post
    // their commands, and their enabled state follows the command status.
    QToolBar* Attach(QMainWindow* window);
    QToolBar* GetToolBar() const { return m_toolBar; }
    // Asks the status of every button's command now.
    void UpdateStatus();

    // The picture of an item, drawn by our own code.
    static QImage uItemPicture(QString const& image, int size);

private:
    QToolBar* m_toolBar = nullptr;
};
