// Lessons of our own form: a lesson is a folder "<name>.lesson" holding the
// lesson file "lesson.xml" and a folder "data" with the files its pages name
// (the convention card IBL16.ovp, guided-play and guided-bidding rule files).
// The lesson file is XML: a lesson of chapters, a chapter of pages
// (snapshots), each page a text page in simple HTML and, where it has one, a
// table page. The parser reads one lesson and walks the snapshots of its open
// chapter; the lesson folder confines every file name of the lesson to its
// data folder.
#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "zurediv/lesson/table_page.h"

struct Snapshot {
    int index = 0;         // place in the chapter, from 0
    QString name;          // lower-cased; may be empty
    QString text;          // the text page's HTML
    int textLine = 1;      // the line of the lesson file the text begins on
    std::optional<TablePage> table;
    QString advanceonnext;  // the snapshot Next goes to, lower-cased; empty for the next one
    QString advanceonback;  // the snapshot Back goes to from a live deal; empty for none
    bool visible = true;    // shown when stepping through the chapter
};

struct Chapter {
    QString title;
    std::vector<Snapshot> snapshots;
};

struct Lesson {
    QString title;
    QString description;
    std::vector<Chapter> chapters;
};

// A lesson folder on the disk.
class LessonFolder {
public:
    LessonFolder() = default;
    explicit LessonFolder(QString const& path) : m_path(path) {}

    QString const& path() const { return m_path; }
    QString lessonFile() const;
    QString dataFolder() const;
    // The path of a file named by the lesson, inside the data folder: a plain
    // name (no "/", no "..", no control character) of a file whose real path
    // (links followed) lies inside the data folder. Empty, with the reason,
    // for any other name or a file that is not there; `missing` tells whether
    // the folder holds nothing of that name. The data folder itself must lie
    // inside the lesson folder (links followed).
    QString dataFile(QString const& name, QString* error, bool* missing = nullptr) const;

    // The lesson folders ("*.lesson") in a folder, by name.
    static std::vector<LessonFolder> inFolder(QString const& folder);

private:
    QString m_path;
};

class QZTMLParser {
public:
    // The most characters a page's text may hold: pages of a lesson are a
    // few screens of text, and a text view lays out much more only slowly.
    static constexpr int kMaxPageText = 50000;

    // Reads a lesson file; false, with a message naming the line, for a file
    // that cannot be read or is not a lesson of our form.
    bool parseFile(QString const& path, QString* error);
    bool parse(QByteArray const& xml, QString* error);

    Lesson const& lesson() const { return m_lesson; }
    // Opens a chapter (its first snapshot current); false for no such chapter.
    bool openChapter(int chapter);
    int chapterIndex() const { return m_chapter; }
    Chapter const* chapter() const;

    // The current snapshot; nullptr when there is none.
    Snapshot const* current() const;
    void setCurrent(int index);
    // The snapshot of a name in the open chapter (compared in lower case).
    Snapshot const* byName(QString const& name) const;
    // The snapshot Next goes to: the current one's advanceonnext target when
    // it has one, else the next visible one; nullptr at the end.
    Snapshot const* next() const;
    // The previous visible snapshot; nullptr at the start.
    Snapshot const* previous() const;
    // Stepping back out of a live deal: the current snapshot's advanceonback
    // target when it names one; otherwise the nearest visible snapshot, this
    // one or an earlier one, with a table page (marked killts when asked)
    // that is not marked showoriginaldeal, endbidding or endplay. It becomes
    // current; nullptr (nothing changes) when there is none.
    Snapshot const* getPrevious(bool requireKillTS);

private:
    Lesson m_lesson;
    int m_chapter = -1;
    int m_current = -1;
};
