/*
 * Builds the game window's toolbar from a fixed default list, filtered and ordered by the
 * identifiers kept in the preferences. Attach must come first: it sets the window, preferences and
 * toolbar the other methods use. A customized choice goes from the sheet to the preferences, and
 * the toolbar is then rebuilt by reading it back from there. A timer keeps the buttons' enabled
 * state in step with their commands, and the pictures are drawn in code at the size asked for.
 */
#include "orvell/shell/toolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "kit/localization.h"
#include "kit/preferences.h"
#include "kit/window_controller.h"
#include "orvell/base/orvell_services.h"
#include "orvell/shell/toolbar_customize.h"

namespace {

// Makes a button item. The array type char[5] admits just literals of four characters and the
// closing null, so a command of the wrong length does not compile.
HIToolbarItemInfo Item(char const* ending, char const (&command)[5], char const* image, char const* labelKey) {
    HIToolbarItemInfo info;
    info.identifier = CToolbarDocument::kIdentifier + QLatin1Char('.') + QLatin1String(ending);
    // The first character goes into the highest byte: "Back" gives 0x4261636B. The casts through
    // unsigned char keep a character above 127 from spreading its sign bit over the other bytes.
    info.command = (static_cast<tFourCharCode>(static_cast<unsigned char>(command[0])) << 24) |
                   (static_cast<tFourCharCode>(static_cast<unsigned char>(command[1])) << 16) |
                   (static_cast<tFourCharCode>(static_cast<unsigned char>(command[2])) << 8) |
                   static_cast<tFourCharCode>(static_cast<unsigned char>(command[3]));
    info.image = QLatin1String(image);
    info.labelKey = QLatin1String(labelKey);
    return info;
}

// A system item keeps command 0 and has no picture or label; uItemName in the customizing sheet
// tells buttons from system items by that zero.
HIToolbarItemInfo SystemItem(QString const& identifier) {
    HIToolbarItemInfo info;
    info.identifier = identifier;
    return info;
}

}  // namespace

std::vector<HIToolbarItemInfo> CToolbarDocument::GetToolbarContents() const {
    static HIToolbarItemInfo const kItemTakeBack = Item("rotate.left", "Back", "back.png", "ToolbarDocTakeBack");
    static HIToolbarItemInfo const kItemRotateRight = Item("rotate.right", "Frwd", "forward.png", "ToolbarDocRotateRight");
    static HIToolbarItemInfo const kItemActualSize = Item("actualsize", "Hint", "hint.png", "ToolbarDocActualSize");
    static HIToolbarItemInfo const kItemZoomToFit = Item("zoom.fit", "AAtP", "autoplay.png", "ToolbarDocZoomToFit");
    static HIToolbarItemInfo const kItemZoomIn = Item("zoom.in", "Deal", "next.png", "ToolbarDocZoomIn");
    static HIToolbarItemInfo const kItemZoomOut = Item("zoom.out", "RtMM", "mainmenu.png", "ToolbarDocZoomOut");
    static HIToolbarItemInfo const kItemStatistics = Item("statistics", "PlSt", "stats.png", "ToolbarDocStatistics");
    static HIToolbarItemInfo const kItemClaim = Item("claim", "ClAm", "claim.png", "ToolbarDocClaim");
    static HIToolbarItemInfo const kItemSeparator = SystemItem(kSeparator);
    static HIToolbarItemInfo const kItemSpace = SystemItem(kSpace);
    static HIToolbarItemInfo const kItemFlexibleSpace = SystemItem(kFlexibleSpace);
    static HIToolbarItemInfo const kItemUnifiedInset = SystemItem(kUnifiedInset);
    // Fifteen entries, with the separator three times and the inset twice. These repeats set how
    // many of each a configuration can hold, because GetConfiguration uses up one default entry
    // for each item it returns.
    return {kItemUnifiedInset, kItemTakeBack, kItemRotateRight, kItemSeparator,      kItemActualSize,
            kItemZoomToFit,    kItemSeparator, kItemZoomIn,     kItemZoomOut,        kItemStatistics,
            kItemSeparator,    kItemClaim,     kItemFlexibleSpace, kItemSpace,       kItemUnifiedInset};
}

// Coordinates are fractions of the size, so the drawing scales. A name that matches no branch
// gives a fully transparent picture, not a null one.
QImage CToolbarDocument::uItemPicture(QString const& image, int size) {
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is painted.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    double const s = size;
    QColor const ink(40, 70, 140);
    painter.setPen(QPen(ink, s / 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ink);
    // Draws a triangular head from the tip to the middle and a shaft from there to the far side.
    // At size 64 the left arrow has its tip at x = 9.6, its base at 32 and the end of its shaft at
    // 54.4; the right arrow mirrors this.
    auto arrow = [&](bool left) {
        QPainterPath path;
        double const tip = left ? s * 0.15 : s * 0.85;
        double const base = left ? s * 0.5 : s * 0.5;
        path.moveTo(tip, s / 2);
        path.lineTo(base, s * 0.2);
        path.lineTo(base, s * 0.8);
        path.closeSubpath();
        painter.drawPath(path);
        painter.drawLine(QPointF(base, s / 2), QPointF(left ? s * 0.85 : s * 0.15, s / 2));
    };
    if (image == QLatin1String("back.png")) {
        arrow(true);
    } else if (image == QLatin1String("forward.png")) {
        arrow(false);
    } else if (image == QLatin1String("hint.png")) {
        painter.setBrush(QColor(250, 220, 80));
        painter.drawEllipse(QRectF(s * 0.25, s * 0.1, s * 0.5, s * 0.5));
        painter.drawRect(QRectF(s * 0.4, s * 0.62, s * 0.2, s * 0.2));
    } else if (image == QLatin1String("autoplay.png")) {
        // Two triangles, each 0.35 wide: the first runs from 0.15 to 0.5 and the second from 0.5
        // to 0.85, so the second starts at the tip of the first.
        for (double x : {0.15, 0.5}) {
            QPainterPath path;
            path.moveTo(s * x, s * 0.2);
            path.lineTo(s * (x + 0.35), s * 0.5);
            path.lineTo(s * x, s * 0.8);
            path.closeSubpath();
            painter.drawPath(path);
        }
    } else if (image == QLatin1String("next.png")) {
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(s * 0.15, s * 0.1, s * 0.45, s * 0.65), s / 12, s / 12);
        // Back to ink after the white card, or the arrow head would be filled white too.
        painter.setBrush(ink);
        QPainterPath path;
        path.moveTo(s * 0.9, s * 0.7);
        path.lineTo(s * 0.6, s * 0.5);
        path.lineTo(s * 0.6, s * 0.9);
        path.closeSubpath();
        painter.drawPath(path);
    } else if (image == QLatin1String("mainmenu.png")) {
        QPainterPath roof;
        roof.moveTo(s * 0.1, s * 0.5);
        roof.lineTo(s * 0.5, s * 0.12);
        roof.lineTo(s * 0.9, s * 0.5);
        roof.closeSubpath();
        painter.drawPath(roof);
        painter.drawRect(QRectF(s * 0.22, s * 0.5, s * 0.56, s * 0.38));
    } else if (image == QLatin1String("stats.png")) {
        // The three bars share a foot at 0.88 of the height: 0.55 + 0.33, 0.3 + 0.58 and 0.12 +
        // 0.76.
        painter.drawRect(QRectF(s * 0.15, s * 0.55, s * 0.18, s * 0.33));
        painter.drawRect(QRectF(s * 0.41, s * 0.3, s * 0.18, s * 0.58));
        painter.drawRect(QRectF(s * 0.67, s * 0.12, s * 0.18, s * 0.76));
    } else if (image == QLatin1String("claim.png")) {
        painter.drawLine(QPointF(s * 0.25, s * 0.1), QPointF(s * 0.25, s * 0.9));
        painter.setBrush(QColor(200, 40, 40));
        // The pole above is a line and needs the pen, so the pen is switched off only now, for a
        // flag without an outline.
        painter.setPen(Qt::NoPen);
        painter.drawRect(QRectF(s * 0.28, s * 0.12, s * 0.55, s * 0.35));
    }
    return picture;
}

// The window owns the toolbar through Qt's parent link. The connections below capture this object
// and end with the toolbar, so the document must live at least as long as the toolbar does.
QToolBar* CToolbarDocument::Attach(QMainWindow* window, NPreferences* preferences) {
    m_window = window;
    m_preferences = preferences;
    // Settled before mBuild, which reads the kept items through m_preferences. Without services it
    // stays null and the default list is shown.
    if (m_preferences == nullptr) {
        if (COrvellServices* services = COrvellServices::Get()) m_preferences = &services->GetPreferences();
    }
    m_toolBar = new QToolBar(window);
    m_toolBar->setObjectName(kIdentifier);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setMovable(false);
    mBuild();
    window->addToolBar(Qt::TopToolBarArea, m_toolBar);
    // Customized from the toolbar's own context menu, and from the Window menu.
    m_toolBar->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(m_toolBar, &QWidget::customContextMenuRequested, m_toolBar, [this](QPoint const& at) {
        QMenu menu(m_toolBar);
        QAction* customize = menu.addAction(NBundleString(QStringLiteral("Customize Toolbar...")));
        customize->setObjectName(QStringLiteral("actionCustomizeToolbarHere"));
        // exec returns null when the menu is dismissed, so nothing opens then.
        if (menu.exec(m_toolBar->mapToGlobal(at)) == customize) Customize();
    });
    // Looked up once, here: the window's menu action must already exist when Attach is called, or
    // it stays unconnected.
    if (auto* fromMenu = window->findChild<QAction*>(QStringLiteral("actionCustomizeToolbar"))) {
        QObject::connect(fromMenu, &QAction::triggered, m_toolBar, [this] { Customize(); });
    }
    // The buttons follow their commands' status as the session changes.
    auto* timer = new QTimer(m_toolBar);
    QObject::connect(timer, &QTimer::timeout, m_toolBar, [this] { UpdateStatus(); });
    timer->start(250);
    UpdateStatus();
    // Once the window has joined the command chain.
    QTimer::singleShot(0, m_toolBar, [this] { UpdateStatus(); });
    return m_toolBar;
}

// Empties the toolbar and fills it from GetConfiguration, so a new choice must be in the
// preferences before this is called. The new buttons start enabled until UpdateStatus asks about
// their commands.
void CToolbarDocument::mBuild() {
    // The old items go with their spacers.
    for (QAction* action : m_toolBar->actions()) {
        m_toolBar->removeAction(action);
        delete action;
    }
    for (HIToolbarItemInfo const& item : GetConfiguration()) {
        if (item.identifier == kSeparator) {
            m_toolBar->addSeparator();
        } else if (item.identifier == kFlexibleSpace) {
            auto* spacer = new QWidget(m_toolBar);
            // The expanding policy lets this widget take the free width and push the items after
            // it to the right.
            spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            m_toolBar->addWidget(spacer);
        } else if (item.identifier == kSpace) {
            auto* spacer = new QWidget(m_toolBar);
            spacer->setFixedWidth(16);
            m_toolBar->addWidget(spacer);
        } else if (item.identifier == kUnifiedInset) {
            continue;  // the platform's spacer of the unified title bar: nothing here
        } else {
            QAction* action = m_toolBar->addAction(QIcon(QPixmap::fromImage(uItemPicture(item.image, 64))),
                                                   NBundleString(item.labelKey));
            action->setObjectName(item.identifier);
            // The binding gives the action the command code that UpdateStatus later reads back
            // with GetCode.
            NMenuCommands::Bind(action, item.command);
        }
    }
}

// Looks up each kept identifier among the defaults, so pictures, labels and commands come from the
// code and just the choice and order come from the preferences.
std::vector<HIToolbarItemInfo> CToolbarDocument::GetConfiguration() const {
    std::vector<HIToolbarItemInfo> const defaults = GetToolbarContents();
    QVariant const kept = m_preferences != nullptr ? m_preferences->GetValue(kConfigurationKey) : QVariant();
    // No kept value means the defaults; a kept list that is empty is still valid and gives an
    // empty toolbar.
    if (!kept.isValid()) return defaults;
    std::vector<bool> used(defaults.size(), false);
    std::vector<HIToolbarItemInfo> items;
    for (QString const& identifier : kept.toStringList()) {
        for (std::size_t i = 0; i < defaults.size(); ++i) {
            // An entry serves once, so repeated identifiers take successive entries: with three
            // default separators, a fourth kept one finds none free and is dropped.
            if (!used[i] && defaults[i].identifier == identifier) {
                used[i] = true;
                items.push_back(defaults[i]);
                break;
            }
        }
    }
    return items;
}

// Stores the identifiers first, because mBuild reads them back from the preferences instead of
// taking the items given here. Before Attach has made a toolbar, the method ends after the storing
// step.
void CToolbarDocument::SetConfiguration(std::vector<HIToolbarItemInfo> const& items) {
    QStringList identifiers;
    for (HIToolbarItemInfo const& item : items) identifiers.append(item.identifier);
    if (m_preferences != nullptr) m_preferences->SetValue(kConfigurationKey, identifiers);
    if (m_toolBar == nullptr) return;
    mBuild();
    UpdateStatus();
}

void CToolbarDocument::Customize() {
    // Holding the sheet here destroys it on return, rather than leaving it to its parent window.
    // It must still exist when its configuration is read after OK.
    std::unique_ptr<CToolbarCustomize> sheet(CToolbarCustomize::Create(GetToolbarContents(), GetConfiguration(), m_window));
    if (!sheet) return;
    sheet->adjustSize();
    sheet->CenterOn(m_window);
    if (sheet->WaitForCommand() == kCommandOK) SetConfiguration(sheet->GetConfiguration());
}

void CToolbarDocument::UpdateStatus() {
    if (m_toolBar == nullptr) return;
    for (QAction* action : m_toolBar->actions()) {
        tFourCharCode const code = NMenuCommands::GetCode(action);
        // Actions without a command code, such as separators and spacers, are left as they are.
        if (code != 0) {
            action->setEnabled(NCommands::GetDispatcher().GetState(NCommand{code, true}).enabled);
        }
    }
}
