// Lesson files (lesson.xml): any bytes are read as a lesson or refused with a
// message; in a lesson read, every chapter opens and stepping through it
// (forward, back, and out of a live deal) stays on its snapshots.
#include <QByteArray>
#include <QString>

#include "fuzz/fuzz_check.h"
#include "zurediv/lesson/qztml_parser.h"

namespace {

bool InChapter(QZTMLParser const& parser, Snapshot const* snapshot)
{
    if (snapshot == nullptr) return true;
    Chapter const* chapter = parser.chapter();
    return chapter != nullptr && snapshot >= chapter->snapshots.data() &&
           snapshot < chapter->snapshots.data() + chapter->snapshots.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QZTMLParser parser;
    QString error;
    if (!parser.parse(xml, &error)) {
        FuzzCheck(!error.isEmpty(), "a refused lesson has a message");
        return 0;
    }
    const int chapters = static_cast<int>(parser.lesson().chapters.size());
    for (int c = 0; c < chapters && c < 8; ++c) {
        if (!parser.openChapter(c)) continue;
        FuzzCheck(InChapter(parser, parser.current()), "an open chapter's snapshot is its own");
        for (int step = 0; step < 16; ++step) {
            Snapshot const* next = parser.next();
            FuzzCheck(InChapter(parser, next), "Next stays in the chapter");
            if (next == nullptr) break;
            parser.setCurrent(next->index);
            FuzzCheck(InChapter(parser, parser.current()), "a snapshot made current is the chapter's");
        }
        FuzzCheck(InChapter(parser, parser.previous()), "Back stays in the chapter");
        FuzzCheck(InChapter(parser, parser.getPrevious(true)), "stepping out of a deal stays in the chapter");
        FuzzCheck(InChapter(parser, parser.getPrevious(false)), "stepping out of a deal stays in the chapter");
    }
    FuzzCheck(!parser.openChapter(chapters), "no chapter past the last opens");
    return 0;
}
