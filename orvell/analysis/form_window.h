// The windows of this folder: each one of a kind, a window controller over a
// widget of its own, built from its Qt Designer form with its controls bound
// by name (InitializeSelf puts the form's texts into the interface language
// first). The instance is forgotten when its window is destroyed.
#pragma once

#include <QWidget>

#include "kit/window_controller.h"

template <class Window, class Form>
class CFormWindow : public QWidget, public NWindowController {
public:
    // The window, or null when there is none.
    static Window* GetExisting() { return sInstance; }

protected:
    CFormWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}
    ~CFormWindow() override {
        if (sInstance == this) sInstance = nullptr;
    }

    // The one window: made on first use from its form; null when a control is
    // missing or InitializeSelf gave a non-zero result (no window is left).
    static Window* uInstance(QWidget* parent) {
        if (sInstance != nullptr) return sInstance;
        auto* window = new Window(parent);
        Form form;
        form.setupUi(window);
        if (!window->Initialize(window) || window->m_initializeResult != 0) {
            delete window;
            return nullptr;
        }
        sInstance = window;
        return window;
    }

    // Set by InitializeSelf: non-zero when the window is not to be made.
    int m_initializeResult = 0;

private:
    static inline Window* sInstance = nullptr;
};
