/*
 * Shows the opening screen and turns clicks on its buttons into commands. One table in design
 * coordinates, 1632 by 1020, gives the drawn faces, the click areas and the dimmed shapes, so they
 * move together. Painting lays out the view for the current size class and records the scale and
 * the origin, which hit testing then uses to map a mouse point back onto the picture. A click
 * counts when press and release fall on the same button; Hit then records the game mode and posts
 * the button's command.
 */
#include "orvell/shell/start_view.h"

#include <QApplication>
#include <QLinearGradient>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "kit/localization.h"
#include "kit/window_controller.h"
#include "orvell/base/orvell_services.h"
#include "orvell/shell/orvell_draw_utils.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/preference_keys.h"

namespace {

// The felt of the opening screen, from the top of the picture to its bottom.
QColor const kFeltTop(18, 96, 54);
QColor const kFeltBottom(8, 60, 32);

// Past the given height the gradient keeps its last color, so a view taller than the picture goes
// on in kFeltBottom.
QLinearGradient Felt(double height) {
    QLinearGradient felt(0, 0, 0, height);
    felt.setColorAt(0, kFeltTop);
    felt.setColorAt(1, kFeltBottom);
    return felt;
}

}  // namespace

// The numbers are the left, right, top and bottom edges in design coordinates. A button's part
// number is its place here plus one, leaving 0 for no button, so reordering the rows renumbers the
// parts. Hit writes the game mode of the row into the state.
std::array<CStartView::sButton, CStartView::kButtons> const& CStartView::uButtons() {
    static std::array<sButton, kButtons> const buttons{{
        {FourCharCode("PBri"), GAME_MODE_PLAY_BRIDGE, 414, 710, 228, 272, "Play Bridge"},
        {FourCharCode("POnl"), GAME_MODE_PLAY_BRIDGE, 414, 710, 282, 328, "Play Online"},
        {FourCharCode("DGen"), GAME_MODE_DEAL_GENERATOR, 368, 548, 344, 388, "Deal Generator"},
        {FourCharCode("DLib"), GAME_MODE_DEAL_LIBRARY, 578, 756, 344, 390, "Deal Library"},
        {FourCharCode("LCon"), GAME_MODE_CONVENTIONS_PRACTICE, 316, 552, 498, 542, "Conventions Practice"},
        {FourCharCode("LCha"), GAME_MODE_CHALLENGES, 566, 802, 498, 542, "Challenges"},
        {FourCharCode("CTrn"), GAME_MODE_TOURNAMENT, 316, 553, 606, 650, "Tournament"},
        {FourCharCode("CMat"), GAME_MODE_BRIDGE_MATCH, 566, 803, 606, 650, "Bridge Match"},
        {FourCharCode("PPlV"), GAME_MODE_NONE, 942, 1238, 344, 386, "Playing Levels"},
        {FourCharCode("PpNS"), GAME_MODE_NONE, 864, 1070, 232, 266, "N-S Convention Card"},
        {FourCharCode("PpEW"), GAME_MODE_NONE, 1106, 1312, 232, 266, "E-W Convention Card"},
        {FourCharCode("ppNS"), GAME_MODE_NONE, 864, 1070, 494, 538, "N-S Profile"},
        {FourCharCode("ppEW"), GAME_MODE_NONE, 1104, 1310, 494, 538, "E-W Profile"},
        {FourCharCode("PlSt"), GAME_MODE_NONE, 936, 1230, 610, 652, "Statistics"},
        {FourCharCode("WebS"), GAME_MODE_NONE, 668, 962, 690, 732, "Bridge Orvell on the Web"},
        {FourCharCode("WebS"), GAME_MODE_NONE, 1040, 1300, 690, 732, "News"},
        {FourCharCode("WebS"), GAME_MODE_NONE, 590, 1046, 750, 820, "www.bridgeorvell.com"},
    }};
    return buttons;
}

CStartView::CStartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("startView"));
    setMouseTracking(false);
    setMinimumSize(640, 400);
}

void CStartView::Layout(int sizeClass) {
    // Every paint calls this, so the picture is loaded or drawn again only when the size class
    // changes.
    if (sizeClass == m_sizeClass) {
        return;
    }
    // These values serve class 2 and any class not named below.
    int width = 1228;
    QString folder = QStringLiteral("Intro/1024");
    if (sizeClass == 1) {
        width = 960;
        folder = QStringLiteral("Intro/0800");
    } else if (sizeClass == 3) {
        width = 1632;
        folder = QStringLiteral("Intro/1280");
    } else if (sizeClass == 4) {
        width = 1920;
        folder = QStringLiteral("Intro/1600");
    }
    int const height = width * 5 / 8;
    for (int i = 0; i < kButtons; ++i) {
        sButton const& button = uButtons()[static_cast<std::size_t>(i)];
        // Multiplying before dividing keeps the integer result exact to a pixel. At width 960 Play
        // Bridge gets x = 960 * 414 / 1632 = 243 and right = 417, so its area starts at 243 - 174
        // / 10 = 226.
        int const x = width * button.x / 1632;
        int const right = width * button.r / 1632;
        // Each area reaches a tenth of its width further left than its design edge.
        sArea& area = m_buttonRects[static_cast<std::size_t>(i)];
        area.left = x - (right - x) / 10;
        area.right = right;
        area.top = height * button.t / 1020;
        area.bottom = height * button.b / 1020;
    }
    m_designWidth = width;
    m_pictureFolder = folder;
    m_background = OrvellDrawUtils::CreateBitmapImage(uOpeningScreen(folder, width, height));
    m_sizeClass = sizeClass;
}

// Returns the first picture that loads, at its own size; width and height matter only for the
// screen drawn when there is none. Both spellings of the name are tried because some file systems
// tell upper and lower case apart.
QImage CStartView::uOpeningScreen(QString const& folder, int width, int height) {
    for (char const* name : {"OpeningScreen", "openingscreen"}) {
        NFile const file = NFileUtilities::FindResource(NString(folder), name, "png");
        if (file.IsValid()) {
            QImage const image(QString::fromStdString(file.GetPath().string()));
            if (!image.isNull()) return image;
        }
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(image.rect(), Felt(height));
    // Factors from design coordinates to pixels: width 960 and height 600 give about 0.588 for
    // both.
    double const sx = width / 1632.0;
    double const sy = height / 1020.0;

    QFont title = painter.font();
    title.setPixelSize(static_cast<int>(96 * sy));
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(245, 230, 170));
    painter.drawText(QRectF(0, 40 * sy, width, 130 * sy), Qt::AlignCenter, QStringLiteral("Bridge Orvell"));

    // The four suits under the title.
    QFont suits = title;
    suits.setPixelSize(static_cast<int>(44 * sy));
    painter.setFont(suits);
    static char16_t const symbols[4] = {u'\u2660', u'\u2665', u'\u2666', u'\u2663'};
    for (int i = 0; i < 4; ++i) {
        painter.setPen(i == 1 || i == 2 ? QColor(230, 60, 60) : QColor(20, 20, 20));
        // Four cells of 70 design units stand side by side around the middle, from 140 units left
        // of it to 140 right.
        painter.drawText(QRectF(width / 2.0 + (i - 2) * 70 * sx, 160 * sy, 70 * sx, 50 * sy), Qt::AlignCenter,
                         QString(QChar(symbols[i])));
    }

    // Section headings over the button groups.
    QFont heading = title;
    heading.setPixelSize(static_cast<int>(26 * sy));
    painter.setFont(heading);
    painter.setPen(QColor(245, 230, 170));
    auto headingAt = [&](char const* text, double x, double r, double y) {
        painter.drawText(QRectF(x * sx, y * sy, (r - x) * sx, 40 * sy), Qt::AlignCenter, NBundleString(QString::fromLatin1(text)));
    };
    headingAt("Practice", 316, 803, 450);
    headingAt("Competitions", 316, 803, 560);
    headingAt("Settings", 864, 1312, 184);
    headingAt("Profiles", 864, 1312, 446);

    QFont label = title;
    label.setPixelSize(static_cast<int>(22 * sy));
    label.setBold(true);
    for (sButton const& button : uButtons()) {
        // The face is drawn at the design edges; only the click area reaches further left.
        QRectF const rect(button.x * sx, button.t * sy, (button.r - button.x) * sx, (button.b - button.t) * sy);
        QPainterPath path;
        path.addRoundedRect(rect, rect.height() / 4, rect.height() / 4);
        QLinearGradient face(rect.topLeft(), rect.bottomLeft());
        face.setColorAt(0, QColor(250, 244, 220));
        face.setColorAt(1, QColor(214, 196, 140));
        painter.fillPath(path, face);
        painter.setPen(QPen(QColor(90, 70, 20), 1.5));
        painter.drawPath(path);
        // The label's size fits its button.
        QFont fitted = label;
        // The translated text is measured, since its length differs by language. Shrinking stops
        // at 8 pixels, even if the label is still too wide then.
        while (fitted.pixelSize() > 8 && QFontMetricsF(fitted).horizontalAdvance(NBundleString(QString::fromLatin1(button.label))) >
                                             rect.width() * 0.9) {
            fitted.setPixelSize(fitted.pixelSize() - 1);
        }
        painter.setFont(fitted);
        painter.setPen(QColor(40, 30, 10));
        painter.drawText(rect, Qt::AlignCenter, NBundleString(QString::fromLatin1(button.label)));
    }
    return image;
}

// Layout has to come first, as the scale is taken from the picture it sets. The m_scale and
// m_originX left here are what HitTest works with until the next paint.
void CStartView::paintEvent(QPaintEvent*) {
    COrvellOptions const* options = COrvellServices::GetOrvellOptions();
    Layout(options ? options->GetWindowScale() : 2);
    QPainter painter(this);
    // A view smaller than the layout shows all of it, made smaller.
    m_scale = std::min({1.0, width() / static_cast<double>(m_background.width()),
                        height() / static_cast<double>(m_background.height())});
    // Where the picture does not reach (a view of another shape than the
    // picture's), the felt goes on: no bands beside or below it.
    painter.fillRect(rect(), Felt(m_background.height() * m_scale));
    if (m_scale < 1) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // From here on coordinates are picture pixels; the felt above was filled in view pixels,
    // before the scaling.
    painter.scale(m_scale, m_scale);
    // The view's width in picture pixels. A 960 by 600 picture in a 960 by 300 view has scale 0.5,
    // so shown is 1920 and the picture starts at x = 480.
    double const shown = width() / m_scale;
    double const x = (shown - m_background.width()) / 2.0;
    // The clip leaves out the last two pixel columns of the picture, where the felt shows instead.
    painter.setClipRect(QRectF(x, 0, m_background.width() - 2, m_background.height()));
    painter.drawImage(QPointF(x, 0), m_background);
    m_originX = static_cast<int>(shown - m_designWidth) / 2;
    // The buttons that cannot be chosen now, dimmed.
    for (int part = 1; part <= kButtons; ++part) {
        if (IsButtonEnabled(part)) continue;
        sArea const& area = m_buttonRects[static_cast<std::size_t>(part - 1)];
        sButton const& button = uButtons()[static_cast<std::size_t>(part - 1)];
        double const design = m_designWidth / 1632.0;
        // The sides come from the design edges, because area.left is widened for clicks and would
        // dim a strip beside the button.
        QRectF const face(m_originX + button.x * design, area.top, (button.r - button.x) * design, area.bottom - area.top);
        QPainterPath path;
        path.addRoundedRect(face, face.height() / 4, face.height() / 4);
        painter.fillPath(path, QColor(40, 40, 40, 150));
    }
}

// Asks the dispatcher anew each time, so the dimming in paintEvent and the refusal in Hit follow
// the same rule. A part outside 1 to kButtons counts as disabled.
bool CStartView::IsButtonEnabled(int part) const {
    if (part < 1 || part > kButtons) return false;
    tFourCharCode const code = uButtons()[static_cast<std::size_t>(part - 1)].command;
    return NCommands::GetDispatcher().GetState(NCommand{code, true}).enabled;
}

int CStartView::HitTest(QPoint point) const {
    if (!m_ready) {
        return 0;
    }
    // Undoes the painting: first the scale, then the origin. With scale 0.5 and origin 480, a
    // click at x = 360 becomes 720 - 480 = 240.
    int const x = static_cast<int>(point.x() / m_scale) - m_originX;
    int const y = static_cast<int>(point.y() / m_scale);
    for (int i = 0; i < kButtons; ++i) {
        sArea const& area = m_buttonRects[static_cast<std::size_t>(i)];
        // The edges themselves do not count as inside.
        if (area.left < x && x < area.right && area.top < y && y < area.bottom) {
            return i + 1;
        }
    }
    return 0;
}

// Returns 0 when the part is out of range or its button is disabled, and otherwise what
// PostCommand returns.
int CStartView::Hit(int part) {
    if (part < 1 || part > kButtons) {
        return 0;
    }
    m_ready = true;
    sButton const& button = uButtons()[static_cast<std::size_t>(part - 1)];
    // A button whose window the program does not have is drawn dimmed and refuses the click.
    if (!IsButtonEnabled(part)) {
        QApplication::beep();
        return 0;
    }
    COrvellState* const state = COrvellServices::GetOrvellState();
    if (state != nullptr) {
        // Mode and preference are set before the command is posted, so its handler finds them in
        // place. A button with GAME_MODE_NONE clears both.
        state->m_gameMode = static_cast<eGameMode>(button.gameMode);
    }
    if (COrvellServices* app = COrvellServices::Get()) {
        app->GetPreferences().SetValue(kSUBridgeOrvellKey, state != nullptr && state->m_gameMode != GAME_MODE_NONE);
    }
    update();
    return NWindowController::PostCommand(button.command, true);
}

void CStartView::mousePressEvent(QMouseEvent* event) {
    m_pressedPart = HitTest(event->position().toPoint());
}

void CStartView::mouseReleaseEvent(QMouseEvent* event) {
    int const part = HitTest(event->position().toPoint());
    // The pressed part is used up here, so a second release without a press does nothing.
    int const pressed = std::exchange(m_pressedPart, 0);
    // Without the test for 0, a press and a release that both miss the buttons would match.
    if (part != 0 && part == pressed) {
        Hit(part);
    }
}
