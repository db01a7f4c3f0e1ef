// A page's text as its document: markup the text view would take beyond all
// bounds to lay out is refused with its line, and images come only from the
// lesson's data folder, read by the rule.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "zurediv/lesson/page_text.h"

namespace {

QString Repeat(QString const& text, int n)
{
    QString result;
    for (int i = 0; i < n; ++i) result += text;
    return result;
}

class PageText : public ::testing::Test {
protected:
    // The folder outside is a sibling of test.lesson, so from the data folder the path
    // ../../outside/secret.png does lead to a real file. Without that, a case naming it could pass
    // just because nothing stood there.
    PageText()
    {
        QDir(dir.path()).mkpath("test.lesson/data");
        QDir(dir.path()).mkpath("outside");
        lesson = LessonFolder(QDir(dir.path()).filePath("test.lesson"));
    }
    QString data(QString const& name) const { return QDir(lesson.dataFolder()).filePath(name); }
    // The page's fault; empty when it is accepted.
    QString fault(QString const& html, int firstLine = 10)
    {
        // A new document for each call, so pictures and faults of one case cannot count against
        // the next.
        PageTextDocument page(lesson);
        QString why;
        bool const shown = page.setPage(html, firstLine, &why);
        // Checks on each call that setPage keeps its two answers in step: true comes with no
        // message, false comes with one. Callers may therefore look at the returned text alone.
        EXPECT_EQ(shown, why.isEmpty());
        return why;
    }

    QTemporaryDir dir;
    LessonFolder lesson;
};

TEST_F(PageText, MarkupBeyondWhatAPageMayHoldIsRefusedWithItsLine)
{
    struct sCase {
        const char* what;
        QString html;
        const char* fault;  // empty: accepted
    };
    // The cells are weighted by depth, doubled for each table around them: 1 + 2 + 4 + 8 = 15.
    // Sixty of these side by side make 900, which stays under the 2000 a page may hold.
    QString const nested4 = Repeat("<table><tr><td>", 4) + "w" + Repeat("</td></tr></table>", 4);  // 15 cells counted
    const sCase cases[] = {
        {"tables four deep", "<p>One</p>\n" + nested4, ""},
        {"tables five deep", "<p>One</p>\n" + Repeat("<table><tr><td>\n", 5) + "w", "line 15: the page's text nests tables more than 4 deep"},
        {"tables a hundred deep", Repeat("<table><tr><td>", 100) + "w" + Repeat("</td></tr></table>", 100),
         "line 10: the page's text nests tables more than 4 deep"},
        {"tables side by side", Repeat(nested4, 60), ""},
        {"table tags written in upper case, with spaces and a character reference",
         Repeat("< TABLE border=1><tr><td>", 3) + "<t&#97;ble><tr><td><table><tr><td>w", "nests tables more than 4 deep"},
        {"closing tags the view does not read as such",
         Repeat("<table title=\"</table>\"><tr><td><!-- </table> -->", 5) + "w", "nests tables more than 4 deep"},
        {"seven thousand nested bold", Repeat("<b>", 7000) + "word" + Repeat("</b>", 7000), ""},
        {"elements nested too deep", Repeat("<b>", 8001) + "word", "line 10: the page's text nests its elements more than 8000 deep"},
        {"a style sheet and elements nested too deep after it",
         "<style>b b { color: red }</style>\n" + Repeat("<b>", 2001) + "word", "line 11: the page's text nests its elements more than 2000 deep after its style sheet"},
        {"a style sheet and elements nested as deep as they may be", "<style>b b { color: red }</style>" + Repeat("<b>", 2000) + "w", ""},
        {"two style sheets", "<style>b { color: red }</style><p>x</p>\n<STYLE>i { color: blue }</STYLE>", "line 11: the page's text holds more than one style sheet"},
        {"paragraphs and items that stand side by side", "<ul>" + Repeat("<li>x", 9000) + "</ul>" + Repeat("<p>y", 9000), ""},
        {"a cell spanning a million columns", "<table><tr><td colspan=\"1000000\">x</td></tr></table>",
         "line 10: the page's tables hold more than 2000 cells"},
        {"a grid of too many cells", "<table>" + Repeat("<tr>" + Repeat("<td>x</td>", 50) + "</tr>", 41) + "</table>",
         "the page's tables hold more than 2000 cells"},
        {"a grid inside three tables", Repeat("<table><tr><td>", 3) + "<table>" + Repeat("<tr>" + Repeat("<td>x</td>", 16) + "</tr>", 16) + "</table>",
         "the page's tables hold more than 2000 cells"},
        {"a smaller grid inside three tables", Repeat("<table><tr><td>", 3) + "<table>" + Repeat("<tr>" + Repeat("<td>x</td>", 15) + "</tr>", 15) + "</table>", ""},
        {"a letter with many accents", QStringLiteral("<p>Caf\u00e9, na\u0131\u0308ve</p>\nA") + QString(33, QChar(0x0301)),
         "line 11: a character of the page's text carries more than 32 accents or other marks"},
        {"letters with a few accents each", Repeat(QStringLiteral("a") + QString(32, QChar(0x0301)), 1000), ""},
        {"too many floats", Repeat("<table style=\"float:left\"><tr><td>x</td></tr></table>", 101),
         "the page's text sets more than 100 images or tables beside the text"},
    };
    // The expected text need only be contained in the fault, so a case may leave out the line
    // number where it is not the point. An empty expectation demands that there is no fault.
    for (sCase const& c : cases) {
        QString const why = fault(c.html);
        if (*c.fault == 0) {
            EXPECT_TRUE(why.isEmpty()) << c.what << ": " << why.toStdString();
        } else {
            EXPECT_TRUE(why.contains(QString::fromUtf8(c.fault))) << c.what << ": " << why.toStdString();
        }
    }
    // The accepted page holds its text; a refused one nothing.
    PageTextDocument page(lesson);
    // Passing no place for the fault must work for an accepted page as well as for a refused one.
    // The same document takes both pages in turn, which shows that a refusal also clears what the
    // page before it had left.
    ASSERT_TRUE(page.setPage(Repeat("<b>", 7000) + "word" + Repeat("</b>", 7000), 1, nullptr));
    EXPECT_EQ(page.toPlainText(), "word");
    EXPECT_FALSE(page.setPage(Repeat("<table><tr><td>", 30) + "word", 1, nullptr));
    EXPECT_TRUE(page.toPlainText().isEmpty());
}

TEST_F(PageText, ImagesComeOnlyFromTheLessonsDataFolderAndNothingElseIsOpened)
{
    QImage picture(20, 10, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(data("hand.png")));
    ASSERT_TRUE(picture.save(QDir(dir.path()).filePath("outside/secret.png")));
    // Few pixels in total but 5000 across, so it is the limit on a side that refuses it and not
    // the one on the sum.
    ASSERT_TRUE(QImage(5000, 1, QImage::Format_Mono).save(data("wide.png")));
    // Each picture holds 4096 * 3000 = 12,288,000 pixels and fits the page's 16,777,216 alone; the
    // two together make 24,576,000. The fault must therefore name the second picture. One bit a
    // pixel keeps the files small.
    for (const char* name : {"big1.png", "big2.png"}) ASSERT_TRUE(QImage(4096, 3000, QImage::Format_Mono).save(data(name)));
    {
        QFile svg(data("drawing.svg"));
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><image href='/etc/passwd'/></svg>");
    }
    // Opening a pipe that has no writer blocks, so code that opened the file before looking at its
    // kind would hang the test here instead of failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(data("block.png")).constData(), 0600), 0);
    QString const secret = QDir(dir.path()).filePath("outside/secret.png");
    // The name is plain and stands in the data folder, yet it leads outside. A check of the name
    // alone would let it through.
    ASSERT_TRUE(QFile::link(secret, data("link.png")));
    // A file of the name in the working folder is never looked at.
    QString const cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QDir(dir.path()).filePath("outside")));
    ASSERT_TRUE(picture.save("missing.png"));
    // Whatever the page names, the file outside the lesson is not opened.
    int const watch = inotify_init1(IN_NONBLOCK);
    // Without blocking, the read at the end comes back at once when no event has arrived.
    ASSERT_GE(watch, 0);
    // The watch starts after the picture has been written, so the events of the set-up are not
    // counted. Looking up the link's target raises neither of the two events; opening or reading
    // the file does.
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(secret).constData(), IN_OPEN | IN_ACCESS), 0);

    struct sCase {
        QString html;
        const char* fault;
    };
    const sCase cases[] = {
        {"<p>A hand:</p><img src=\"hand.png\"> and again <img src='hand.png' width=40>", ""},
        {"<img src=\"" + secret + "\">", "is not a file name of the lesson's data folder"},
        {"<img src=\"file://" + secret + "\">", "is not a file name of the lesson's data folder"},
        {"<img src=\"../../outside/secret.png\">", "is not a file name of the lesson's data folder"},
        {"<img src=\"/proc/self/environ\">", "is not a file name of the lesson's data folder"},
        {"<img src=\"missing.png\">", "The lesson has no file \"missing.png\" in its data folder"},
        {"<img src=\"block.png\">", "\"block.png\" in the lesson's data folder: it is not a regular file"},
        {"<img src=\"link.png\">", "lies outside the lesson's data folder"},
        {"<img src=\"drawing.svg\">", "it is not a PNG, JPEG, GIF or BMP picture"},
        {"<img src=\"wide.png\">", "it is larger than 4096 by 4096 pixels"},
        {"<img src=\"big1.png\"><img src=\"big2.png\">", "\"big2.png\" cannot be shown: the page's pictures hold more than"},
        {"<table background=\"" + secret + "\"><tr><td>x</td></tr></table>", "is not a file name"},
        {"<p style=\"background-image: url(" + secret + ")\">x</p>", "is not a file name"},
        {"<link rel=\"stylesheet\" type=\"text/css\" href=\"" + secret + "\">x", "asks for the file"},
        {"<img src=\"data:image/png;base64,iVBORw0KGgo=\">", "is not a file name"},
    };
    for (sCase const& c : cases) {
        QString const why = fault("\n\n" + c.html, 3);
        if (*c.fault == 0) {
            EXPECT_TRUE(why.isEmpty()) << c.html.toStdString() << ": " << why.toStdString();
        } else {
            EXPECT_TRUE(why.startsWith("line 5: ")) << c.html.toStdString() << ": " << why.toStdString();
            EXPECT_TRUE(why.contains(QString::fromUtf8(c.fault))) << c.html.toStdString() << ": " << why.toStdString();
        }
    }
    // With no event waiting, read gives -1. A single opening of the file, even one whose result
    // was thrown away, makes it return a positive count.
    char events[4096];
    EXPECT_LT(read(watch, events, sizeof events), 0) << "the file outside the lesson was opened";
    close(watch);
    // The working folder belongs to the process, not to this test, and the present one goes away
    // with the temporary folder.
    QDir::setCurrent(cwd);
    // The image shown is the data folder's.
    PageTextDocument page(lesson);
    ASSERT_TRUE(page.setPage("<img src=\"hand.png\">", 1, nullptr));
    EXPECT_EQ(page.resource(QTextDocument::ImageResource, QUrl("hand.png")).value<QImage>().size(), QSize(20, 10));
}

}  // namespace
