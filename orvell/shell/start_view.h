// The opening screen: one large picture, shown in the main window whenever no
// game mode is active, with painted buttons to play bridge, go online, open
// the deal generator or library, practise conventions, play challenges, a
// tournament or a match, set the playing levels, edit either partnership's
// profile, see the statistics or open the web page. A click sets the
// session's game mode and posts the button's command like any other command.
#pragma once

#include <array>

#include <QImage>
#include <QRect>
#include <QWidget>

#include "kit/four_char_code.h"

class CStartView : public QWidget {
public:
    static constexpr int kButtons = 17;

    struct sButton {
        tFourCharCode command;
        int gameMode;
        int x, r, t, b;  // design rectangle in a 1632 x 1020 layout
        char const* label;
    };
    static std::array<sButton, kButtons> const& uButtons();

    // Click areas in layout coordinates: left, right, top, bottom.
    struct sArea {
        int left = 0, right = 0, top = 0, bottom = 0;
    };

    explicit CStartView(QWidget* parent = nullptr);

    // Makes the view ready again (after a deal was abandoned).
    void ResetState() { m_ready = true; }

    // Lays the view out for the window size class when it changed.
    void Layout(int sizeClass);
    int GetSizeClass() const { return m_sizeClass; }
    int GetDesignWidth() const { return m_designWidth; }
    int GetOriginX() const { return m_originX; }
    // The factor the layout is drawn at: 1, or less when the view is smaller than the layout.
    double GetScale() const { return m_scale; }
    sArea GetArea(int part) const { return m_buttonRects[static_cast<std::size_t>(part - 1)]; }
    QString GetPictureFolder() const { return m_pictureFolder; }

    // The button (1-17) under a point of the view, or 0.
    int HitTest(QPoint point) const;
    // Carries out a click on a button: game mode, update-check mark, command.
    // A button whose command cannot be chosen now (its window is not part of
    // the program, or the command is disabled) is drawn dimmed and refuses.
    int Hit(int part);
    bool IsButtonEnabled(int part) const;

    // The opening-screen picture of a size: the shipped one when there is one,
    // else the one our own code paints (the buttons at their click areas).
    static QImage uOpeningScreen(QString const& folder, int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_sizeClass = 0;
    QImage m_background;
    int m_designWidth = 0;
    int m_originX = 0;
    double m_scale = 1;
    std::array<sArea, kButtons> m_buttonRects{};
    QString m_pictureFolder;
    bool m_ready = true;
    int m_pressedPart = 0;
};
