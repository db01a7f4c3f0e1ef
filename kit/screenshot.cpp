/*
 * Renders widgets or images to PNG files in one build-defined folder, creating it on demand.
 */
#include "kit/screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace NScreenshot {

QString GetFolder() {
    QString const folder = QStringLiteral(ORVELL_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    return folder;
}

QString Save(QImage const& image, QString const& name) {
    QString const path = GetFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
    return image.save(path, "PNG") ? path : QString();
}

QString Save(QWidget& widget, QString const& name) {
    // Applies the style even to a widget that was never shown, so the picture has its final look.
    widget.ensurePolished();
    return Save(widget.grab().toImage(), name);
}

}  // namespace NScreenshot
