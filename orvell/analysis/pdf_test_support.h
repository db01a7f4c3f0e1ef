// Printed pages read back in the windows' tests: a PDF's pages as text, laid
// out as printed (poppler's pdftotext), and as pictures under the screenshots
// folder (pdftoppm), so that a person can look at them.
#pragma once

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include "kit/screenshot.h"

// The pages in order; none (and a failure) when the text cannot be read.
inline QStringList PdfPages(QString const& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << pdf.toStdString();
        return {};
    }
    QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// Every page as the picture "<name>-<page>.png".
inline void PdfPictures(QString const& pdf, QString const& name) {
    QString const stem = NScreenshot::GetFolder() + QLatin1Char('/') + name;
    EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"), pdf, stem}), 0);
}
