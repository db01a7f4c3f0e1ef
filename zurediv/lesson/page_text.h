// The text page of a snapshot as a document. A page's HTML is set out only
// when it keeps within what a page may hold, for the text view lays some
// markup out in time that grows beyond all bounds (tables in tables, deep
// nesting, many floats); and the only files it reads are the images it
// names, plain file names of the lesson's data folder, read whole within a
// bound from regular files only. Anything else stops the page with its fault.
#pragma once

#include <QHash>
#include <QImage>
#include <QTextDocument>
#include <QUrl>

#include "zurediv/lesson/qztml_parser.h"

class PageTextDocument : public QTextDocument {
public:
    // What a page's text may hold.
    static constexpr int kMaxDepth = 8000;       // elements open at once
    static constexpr int kMaxStyledDepth = 2000;  // the same after a style sheet, which is matched up every one
    static constexpr int kMaxStyleSheets = 1;
    static constexpr int kMaxTableDepth = 4;     // tables inside one another
    // Cells of all tables, each cell a span covers counted, and each cell of
    // a table inside others counted twice for every table around it.
    static constexpr int kMaxTableCells = 2000;
    static constexpr int kMaxFloats = 100;       // images and tables beside the text (float)
    static constexpr int kMaxImages = 500;
    static constexpr int kMaxMarks = 32;  // accents and other marks on one character
    static constexpr int kMaxImageBytes = 8 << 20;
    static constexpr int kMaxImageSide = 4096;  // pixels across or down
    static constexpr qint64 kMaxPagePixels = qint64(kMaxImageSide) * kMaxImageSide;  // of all its pictures

    PageTextDocument(LessonFolder const& lesson, QObject* parent = nullptr);

    // Takes a page's text, whose first line is `firstLine` of the lesson
    // file. False, the document empty, with the fault and the line it stands
    // on ("line 12: ...") when the text holds more than a page may or names
    // an image that cannot be shown.
    bool setPage(QString const& html, int firstLine, QString* fault);

protected:
    // Only the page's images, read by the rule; never a file of any other name.
    QVariant loadResource(int type, QUrl const& name) override;

private:
    // The image of a name the page gives, read by the rule; null, with the
    // first fault kept, when it cannot be shown.
    QImage image(QUrl const& url);
    // The line of the lesson file a place of the page's text stands on.
    int lineAt(qsizetype offset) const;
    void setFault(qsizetype offset, QString const& message);
    // What the markup holds of nesting and images, before it is parsed.
    void scan();
    // What the parsed document holds of tables, floats and images.
    void check();

    LessonFolder m_lesson;
    QString m_html;
    int m_firstLine = 1;
    bool m_loading = false;
    QString m_fault;
    QHash<QUrl, QImage> m_images;
    qint64 m_pixels = 0;
};
