// Pictures of windows for people to look at: a widget (or an image) saved as
// a PNG under the build folder's screenshots/, never compared pixel by pixel.
#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace NScreenshot {
// The folder the pictures go to (created when missing).
QString GetFolder();
// Renders the widget at its current size and saves it as <name>.png; returns the path, empty on failure.
QString Save(QWidget& widget, QString const& name);
QString Save(QImage const& image, QString const& name);
}  // namespace NScreenshot
