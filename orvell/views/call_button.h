// The bidding box: one button per call. A bid's button draws the picture of
// its call over the ordinary button face (at half strength while disabled);
// Pass and the Double/Redouble button carry their words. Only the legal
// calls are enabled.
#pragma once

#include <functional>
#include <map>

#include <QImage>
#include <QPushButton>
#include <QWidget>

#include "orvell/views/keyboard_entry.h"

class CCallButton : public QPushButton {
public:
    explicit CCallButton(QWidget* parent = nullptr) : QPushButton(parent) {}
    // Stores the picture; the panel sets it once before it is shown.
    void SetImage(QImage const& image) { m_image = image; }
    QImage const& GetImage() const { return m_image; }
    // The picture drawn larger (or smaller) by this factor.
    void SetImageScale(double scale) {
        m_imageScale = scale;
        update();
    }
    // The call's words drawn in place of the picture, sharp at every scale (133: the picture).
    void SetCall(int call) {
        m_call = call;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    double m_imageScale = 1;
    int m_call = INVALID_BID;
};

// The 37 call buttons: the bids one to seven in rows of five, then Pass and
// Double/Redouble. Object names are "Call_<id>": 0 Pass, 1 Double or
// Redouble, 16 to 116 the bid's call code.
class CCallButtonBox : public QWidget {
public:
    explicit CCallButtonBox(QWidget* parent = nullptr);

    // Enables the legal calls and titles the doubling button: "Double", or
    // "Redouble" where that is legal; while the box is closed "Double" and
    // disabled.
    void mUpdate(sCallLegality const& legal, bool open);
    // Called with the call of a button pressed.
    void SetCallHandler(std::function<void(int)> handler) { m_handler = std::move(handler); }
    QAbstractButton* GetButton(int id) const;
    int GetButtonCount() const { return static_cast<int>(m_buttons.size()); }
    // Buttons and pictures larger (or smaller) by this factor; the words follow the font.
    void SetScale(double scale);

private:
    std::map<int, QAbstractButton*> m_buttons;
    bool m_redouble = false;
    std::function<void(int)> m_handler;
};
