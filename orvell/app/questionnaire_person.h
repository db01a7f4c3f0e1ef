// The first-run questionnaire answered as a person answers it: a click on the
// radio button of the chosen answer, then on the page's Continue button.
#pragma once

#include <map>

#include <QAbstractButton>
#include <QRadioButton>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include "orvell/app/first_run.h"

// The person's answer to the page, by the page's name; a page without one
// keeps the answer it shows.
inline void ClickTheAnswer(CQDPage& page, std::map<QString, int> const& answers) {
    auto const it = answers.find(page.GetDialogName());
    if (it == answers.end()) return;
    auto* radio = page.findChild<QRadioButton*>(
        QStringLiteral("answer_%1_%2").arg(page.GetPage(), 2, 10, QLatin1Char('0')).arg(it->second));
    ASSERT_NE(radio, nullptr) << page.GetDialogName().toStdString();
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    EXPECT_EQ(page.GetAnswer(), it->second);
}

inline void ClickContinue(CQDPage& page) {
    auto* ok = page.findChild<QAbstractButton*>("okButton");
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
}
