// The game window's toolbar: take back, forward, hint, auto-play, next deal,
// back to the opening screen, statistics and claim, with separators and
// spaces, in a default order. Each button posts its four-character command,
// and is enabled by that command's status. The person may choose which items
// show and in what order (from the toolbar's context menu or the Window
// menu); the choice is kept in the preferences at once and comes back at
// the next start.
#pragma once

#include <QString>
#include <QToolBar>
#include <vector>

#include "kit/four_char_code.h"

class NPreferences;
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

    // The preference that keeps the items shown: their identifiers, in order.
    static inline const QString kConfigurationKey = kIdentifier;

    // The items in their default order; a fresh list at every call.
    virtual std::vector<HIToolbarItemInfo> GetToolbarContents() const;

    // Builds the toolbar in the window, of the items kept in the preferences
    // (the default list when none are kept); the toolbar's buttons post
    // their commands, and their enabled state follows the command status.
    QToolBar* Attach(QMainWindow* window, NPreferences* preferences = nullptr);
    QToolBar* GetToolBar() const { return m_toolBar; }

    // The items the toolbar shows, in order: those kept (identifiers not of
    // the default items are passed over, and none of them more often than the
    // default list holds it), else the default list.
    std::vector<HIToolbarItemInfo> GetConfiguration() const;
    // Shows these items, in this order, and keeps them for the next start.
    void SetConfiguration(std::vector<HIToolbarItemInfo> const& items);
    // The customizing sheet over the window; OK there changes the toolbar.
    void Customize();
    // Asks the status of every button's command now.
    void UpdateStatus();

    // The picture of an item, drawn by our own code.
    static QImage uItemPicture(QString const& image, int size);

private:
    // The toolbar's items made again from the configuration.
    void mBuild();

    QToolBar* m_toolBar = nullptr;
    QMainWindow* m_window = nullptr;
    NPreferences* m_preferences = nullptr;
};
