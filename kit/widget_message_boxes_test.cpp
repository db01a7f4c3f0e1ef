/*
 * Drives real modal alerts from inside their own event loop: for each language and button set it
 * schedules a click, then calls Show, which blocks until that click closes the box. The titles
 * gathered in the callback and the answer Show returns are checked afterwards. The interface
 * language outlives each box, so it is set before every case and put back to English at the end.
 */
#include "kit/widget_message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "kit/localization.h"

namespace {

// The alert's buttons are titled in the interface language by the bundle's
// table; the first is the default, and the second clicked answers the second.
TEST(WidgetMessageBoxes, TheButtonsAreTitledInTheInterfaceLanguage) {
    // The order of titles matters: the front one must be the default button, and the back one is
    // clicked.
    struct Case {
        char const* language;
        int buttons;
        QStringList titles;
    } const cases[] = {
        {"de", kMessageBoxButtonsYesNo, {"Ja", "Nein"}},
        {"fr", kMessageBoxButtonsYesNo, {"Oui", "Non"}},
        {"en", kMessageBoxButtonsYesNo, {"Yes", "No"}},
        {"de", kMessageBoxButtonsOKCancel, {"OK", "Abbrechen"}},
        {"fr", kMessageBoxButtonsOKCancel, {"OK", "Annuler"}},
        {"de", kMessageBoxButtonsOK, {"OK"}},
    };
    NWidgetMessageBoxes boxes;
    for (Case const& c : cases) {
        NLocalization::SetLanguage(QString::fromLatin1(c.language));
        QStringList titles;
        // The person reads the buttons of the alert and clicks the last one named.
        QTimer::singleShot(0, [&] {
            // The timer fires only once an event loop runs, here the one inside Show, so the alert
            // is already up.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QList<QAbstractButton*> const buttons = box->buttons();
            for (QAbstractButton* button : buttons) titles << button->text();
            EXPECT_EQ(box->defaultButton()->text(), c.titles.front());
            QAbstractButton* last = nullptr;
            for (QAbstractButton* button : buttons) {
                if (button->text() == c.titles.back()) last = button;
            }
            EXPECT_NE(last, nullptr);
            // Some button is clicked even when the title was not found; otherwise Show would never
            // return and the test would hang.
            QTest::mouseClick(last != nullptr ? last : buttons.back(), Qt::LeftButton);
        });
        NMessageBoxRequest request;
        request.text = QStringLiteral("?");
        request.type = c.buttons;
        int const answer = boxes.Show(request);
        // The order in which the box lists its buttons is not under test, so both lists are
        // sorted.
        QStringList sorted = titles;
        QStringList expected = c.titles;
        sorted.sort();
        expected.sort();
        EXPECT_EQ(sorted, expected) << c.language;
        EXPECT_EQ(answer, c.titles.size() == 1 ? kMessageBoxFirstButton : kMessageBoxSecondButton) << c.language;
    }
    NLocalization::SetLanguage(QStringLiteral("en"));
}

}  // namespace
