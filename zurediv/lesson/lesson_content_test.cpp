// The lesson content: call maps, end-of-play lists, the lesson file of our
// own form, stepping back out of a live deal, and the confinement of the
// lesson's file names to its data folder.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "zurediv/lesson/qztml_parser.h"

namespace {

QString Or(std::optional<QString> const& name) { return name ? *name : QStringLiteral("<none>"); }

TEST(CallMap, TheFirstCallTextThatNamesTheCallGivesTheSnapshot)
{
    // The text mixes upper and lower case on purpose: the lookups below use "2h" and expect
    // "raise", so both call texts and targets must come out in lower case.
    CallMap const map(R"(2H "Raise" 3h "jump" 4h "next" default "other")");
    struct sCase {
        const char* call;
        const char* target;
    };
    // "4h" is listed with the target "next" and yields no name, not the default's "other": an
    // entry that matches ends the search even when it names no page. The default serves calls that
    // are not listed, the empty call included.
    const sCase cases[] = {{"2h", "raise"}, {"3h", "jump"}, {"4h", "<none>"}, {"1n", "other"}, {"", "other"}};
    for (sCase const& c : cases) EXPECT_EQ(Or(map.getNextSnapShot(c.call)), c.target) << c.call;
    // Without a default entry an unlisted call has no target, and neither has any call in an empty
    // map.
    EXPECT_EQ(Or(CallMap(R"(2h "raise")").getNextSnapShot("3h")), "<none>");
    EXPECT_EQ(Or(CallMap().getNextSnapShot("3h")), "<none>");
    // A text with an odd quote: the unpaired last call text has no target.
    EXPECT_EQ(Or(CallMap(R"(2h "raise" 3h)").getNextSnapShot("3h")), "<none>");
}

TEST(CallMap, TheEndOfAuctionMapAlsoMatchesTheDeclarersSeat)
{
    // The keys "n" and "s" stand for the declarer, whose seat is passed as a full word such as
    // "North". The blank at the start of the text must not disturb the reading.
    CallMap const map(R"( 4s "game" n "north plays" s "south plays" default "other")");
    struct sCase {
        const char* contract;
        const char* declarer;
        const char* target;
    };
    // 4s by South fits both the "4s" and the "s" entry, and the one listed first gives "game". 3n
    // by South must pass over the "n" entry, so that key may not match the end of the contract's
    // own text.
    const sCase cases[] = {
        {"4s", "South", "game"},           {"3n", "North", "north plays"}, {"3n", "South", "south plays"},
        {"3n", "East", "other"},           {"", "", "other"},
    };
    for (sCase const& c : cases) EXPECT_EQ(Or(map.getNextSnapShot(c.contract, c.declarer)), c.target) << c.contract;
    // An empty contract and declarer match no entry, so without a default there is no target.
    EXPECT_EQ(Or(CallMap(R"(4s "game")").getNextSnapShot("", "")), "<none>");
}

TEST(EndPlay, EntriesForExactlyAtLeastAndAtMost)
{
    struct sCase {
        const char* entry;
        int tricks;
        const char* target;
    };
    // The rows sit on both sides of each limit: g9 takes 9 and 10 but not 8, l8 takes 8 and 3 but
    // not 9. An unknown prefix, a missing number or a missing target gives an entry that matches
    // nothing, even where the trick count would fit.
    const sCase cases[] = {{"9=Made", 9, "made"},  {"9=made", 10, "<none>"}, {"g9=over", 10, "over"},
                           {"g9=over", 9, "over"}, {"g9=over", 8, "<none>"}, {"l8=down", 8, "down"},
                           {"l8=down", 3, "down"}, {"l8=down", 9, "<none>"}, {"x8=down", 8, "<none>"},
                           {"=down", 8, "<none>"}, {"9=", 9, "<none>"}};
    for (sCase const& c : cases) EXPECT_EQ(Or(EndPlay(c.entry).getNextSnapShot(c.tricks)), c.target) << c.entry;
}

// The text starts right after the opening parenthesis because an XML declaration must be the very
// first thing in a document. The tests below address the five pages by position, 0 for "Intro" to
// 4 for "end", so adding or moving a page shifts their expectations.
const char* const kLesson = R"(<?xml version="1.0" encoding="UTF-8"?>
<lesson title="A lesson">
  <description>What it teaches.</description>
  <chapter title="One">
    <page name="Intro"><text><![CDATA[<p>Welcome</p>]]></text></page>
    <page name="deal">
      <text>The deal.</text>
      <table killts="yes" showdealer="yes" rotate="90">
        <loaddeal guidedplay="deal.txt" dealer="w" vul="ew"/>
        <forcebid color="y">1H</forcebid>
        <forceplay>sa, HK</forceplay>
        <startplay single="yes" requiredplay="SA,SK"/>
      </table>
    </page>
    <page name="hidden" visible="no"><text>Only by name.</text></page>
    <page name="later">
      <table><hand seat="north" dummystyle="yes" highlight="SA">AK!Q..T9.2</hand>
        <contract doubling="x" declarer="South">4S</contract><endplay>g10=made l9=down</endplay></table>
    </page>
    <page name="end" advanceonback="intro"><table><startbidding single="yes">2h "raise"</startbidding></table></page>
  </chapter>
</lesson>
)";

TEST(LessonFile, ReadsChaptersPagesAndTablePages)
{
    QZTMLParser parser;
    QString error;
    // Asserted, not just expected: the lines below dereference the chapter and its tables, which a
    // failed parse would not supply.
    ASSERT_TRUE(parser.parse(kLesson, &error)) << error.toStdString();
    EXPECT_EQ(parser.lesson().title, "A lesson");
    Chapter const& chapter = *parser.chapter();
    ASSERT_EQ(chapter.snapshots.size(), 5u);
    // Names are folded to lower case, while the page's text keeps its case and the markup inside
    // its CDATA section.
    EXPECT_EQ(chapter.snapshots[0].name, "intro");
    EXPECT_EQ(chapter.snapshots[0].text, "<p>Welcome</p>");
    EXPECT_FALSE(chapter.snapshots[0].table);
    TablePage const& deal = *chapter.snapshots[1].table;
    EXPECT_TRUE(deal.killts);
    EXPECT_EQ(deal.guidedPlay, "deal.txt");
    EXPECT_EQ(deal.rotate, 90);
    // The single letter "w" is stored both as the number 3 and as the full name "West".
    EXPECT_EQ(deal.dealer, 3);
    EXPECT_EQ(deal.strDealer, "West");
    // vul="ew" sets the flag of that side alone.
    EXPECT_FALSE(deal.nsvul);
    EXPECT_TRUE(deal.ewvul);
    ASSERT_EQ(deal.forceBids.size(), 1u);
    EXPECT_EQ(deal.forceBids[0].name, "1h");
    EXPECT_EQ(deal.forceBids[0].color, QColor(Qt::yellow));
    // The list is split at the comma, the blank after it is dropped and "HK" is folded to "hk".
    EXPECT_EQ(deal.forcePlays, (std::vector<QString>{"sa", "hk"}));
    EXPECT_TRUE(deal.startplay && deal.singleplay);
    // This list, unlike the forced plays, stays one string, commas included.
    EXPECT_EQ(deal.requiredplay.value_or("<none>"), "sa,sk");
    TablePage const& later = *chapter.snapshots[3].table;
    // Only the case of the hand's text changes; the "!" and the dots remain in it.
    EXPECT_EQ(later.northhand, "ak!q..t9.2");
    EXPECT_EQ(later.northhandHighLight, "sa");
    EXPECT_TRUE(later.northdummystyle);
    EXPECT_EQ(later.contractStr, "4s");
    // The declarer is shortened from "South" to "s", whereas the dealer's letter was widened to a
    // full name.
    EXPECT_EQ(later.declarerStr, "s");
    // "g10=made l9=down" is split at the blank into two entries.
    EXPECT_EQ(later.endplay.size(), 2u);
    // This page has no startplay element, so the optional stays unset.
    EXPECT_FALSE(later.requiredplay);
    EXPECT_EQ(Or(chapter.snapshots[4].table->startCallMap.getNextSnapShot("2h")), "raise");

    // Next skips the page that is not always visible; names still find it.
    parser.setCurrent(2);
    EXPECT_EQ(parser.next()->name, "later");
    parser.setCurrent(1);
    EXPECT_EQ(parser.next()->name, "later");
    // The lookup ignores case: the page was stored as "hidden" and is found as "HIDDEN".
    EXPECT_EQ(parser.byName("HIDDEN")->index, 2);
    parser.setCurrent(4);
    // On the last page there is no next one; the chapter does not start again from its first page.
    EXPECT_EQ(parser.next(), nullptr);
}

TEST(LessonFile, RefusesWhatIsNotALessonOfOurFormNamingTheLine)
{
    struct sCase {
        const char* what;
        const char* xml;
        const char* message;
    };
    const sCase cases[] = {
        {"not XML", "hello", "line 1: The file is not a lesson"},
        {"no chapter", "<lesson title='x'/>", "The lesson has no chapter"},
        {"an unknown element", "<lesson><chapter><page>\n<picture/></page></chapter></lesson>",
         "line 2: unknown element <picture>"},
        {"an unknown attribute", "<lesson><chapter><page><table\nkilts='yes'/></page></chapter></lesson>",
         "<table> takes no attribute \"kilts\""},
        {"a bad flag", "<lesson><chapter><page><table killts='maybe'/></page></chapter></lesson>", "must be yes or no"},
        {"a bad seat", "<lesson><chapter><page><table><dealer>Northeast</dealer></table></page></chapter></lesson>",
         "\"Northeast\" is not a seat"},
        {"a character reference beyond Unicode", "<lesson>\n<description>x&#x110000;</description></lesson>",
         "line 2: \"&#x110000;\" is a character that XML does not allow"},
        {"a character reference to nothing in the lesson's title", "<lesson\ntitle='&#0;'></lesson>",
         "line 2: \"&#0;\" is a character that XML does not allow"},
        {"a control character", "<lesson><chapter>\n\n<page>\x01</page></chapter></lesson>",
         "line 3: the character U+0001 is one that XML does not allow"},
        {"a bad end of play", "<lesson><chapter><page><table><endplay>nine=made</endplay></table></page></chapter></lesson>",
         "\"nine=made\" is not an end-of-play entry"},
        {"cut short", "<lesson><chapter><page><text>abc", "line 1:"},
    };
    // One character over the limit here and exactly the limit below, which fixes the limit itself
    // as allowed.
    QByteArray const longText = "<lesson><chapter><page><text>" + QByteArray(QZTMLParser::kMaxPageText + 1, 'w') +
                                "</text></page></chapter></lesson>";
    QByteArray const longestText = "<lesson><chapter><page><text>" + QByteArray(QZTMLParser::kMaxPageText, 'w') +
                                   "</text></page></chapter></lesson>";
    {
        QZTMLParser parser;
        QString error;
        EXPECT_FALSE(parser.parse(longText, &error));
        // The number is written out, so a change of kMaxPageText needs a change here too.
        EXPECT_TRUE(error.contains("the page's text is longer than 50000 characters")) << error.toStdString();
        // The same parser takes a good lesson right after a refused one, so nothing of the failed
        // parse may linger.
        EXPECT_TRUE(parser.parse(longestText, &error)) << error.toStdString();
    }
    for (sCase const& c : cases) {
        QZTMLParser parser;
        QString error;
        EXPECT_FALSE(parser.parse(c.xml, &error)) << c.what;
        // Only a part of the message is compared, since some rows give just the middle or the
        // start of it.
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << c.what << ": " << error.toStdString();
    }
}

// A lesson file that is a named pipe (or anything but a regular file) is
// refused at once with a message naming it, instead of keeping the lesson
// player waiting for a writer.
TEST(LessonFile, ALessonFileThatIsNoRegularFileIsRefusedAtOnce)
{
    QTemporaryDir dir;
    QString const path = dir.path() + "/lesson.xml";
    // Asserted because a path with nothing at it could be refused as well, and the test would then
    // pass without a pipe. No writer ever opens this one, so a blocking open would hang the test.
    ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    QZTMLParser parser;
    QString error;
    EXPECT_FALSE(parser.parseFile(path, &error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
}

TEST(LessonFile, SteppingBackOutOfALiveDealFindsThePageThatLoadedIt)
{
    // The pages stand at positions 0 to 6 in the order a to g, and the cases start from those
    // positions.
    const char* const xml = R"(<lesson><chapter>
      <page name="a"><table killts="yes"><loaddeal dealnum="1"/></table></page>
      <page name="b"><table killts="yes" showoriginaldeal="yes"/></page>
      <page name="c" visible="no"><table killts="yes"><loaddeal dealnum="2"/></table></page>
      <page name="d"><table><startplay/></table></page>
      <page name="e"><table killts="yes"><loaddeal dealnum="3"/><endbidding>default "d"</endbidding></table></page>
      <page name="f" advanceonback="b"><table/></page>
      <page name="g"><table killts="yes"><loaddeal dealnum="4"/></table></page>
    </chapter></lesson>)";
    QZTMLParser parser;
    // A caller that does not want the message may pass null for it.
    ASSERT_TRUE(parser.parse(xml, nullptr));
    struct sCase {
        int from;
        const char* to;
    };
    // From d: c is not visible, b shows the original deal; a loaded the deal.
    // From e: e itself ends the bidding. From f: its own back target. From g: g.
    const sCase cases[] = {{3, "a"}, {4, "a"}, {5, "b"}, {6, "g"}, {0, "a"}};
    for (sCase const& c : cases) {
        parser.setCurrent(c.from);
        Snapshot const* back = parser.getPrevious(true);
        // The lines below dereference the result, so a null one has to end the test here.
        ASSERT_NE(back, nullptr) << c.from;
        EXPECT_EQ(back->name, c.to) << c.from;
        // Stepping back also makes the found page the current one, which is why each round sets
        // its starting page anew.
        EXPECT_EQ(parser.current(), back);
    }
    const char* const none = R"(<lesson><chapter><page name="a"><table/></page><page name="b"/></chapter></lesson>)";
    ASSERT_TRUE(parser.parse(none, nullptr));
    parser.setCurrent(1);
    // No page here loads a deal, so the step is refused and the current page stays where it was.
    // With false the step simply goes to the page before.
    EXPECT_EQ(parser.getPrevious(true), nullptr);
    EXPECT_EQ(parser.current()->name, "b");
    EXPECT_EQ(parser.getPrevious(false)->name, "a");
}

// Access rights are checked for the user the test runs as: run as root, who
// may read everything, the checks are made as the user "nobody" meets them.
class CAsUnprivilegedUser {
public:
    // Only the effective user changes, so the process keeps the right to become root again. The
    // flag stays false when the test was not started as root or the switch failed.
    CAsUnprivilegedUser() : m_switched(geteuid() == 0 && seteuid(65534) == 0) {}
    // Rights return at the end of the scope, before the next chmod, which needs the owner of the
    // files or root.
    ~CAsUnprivilegedUser()
    {
        if (m_switched) (void)seteuid(0);
    }
    // True also for a test started by an ordinary user; false when root could not step down.
    bool holds() const { return geteuid() != 0; }

private:
    bool m_switched;
};

TEST(LessonFolder, AFileThatCannotBeReadIsNamedForWhatItIs)
{
    QTemporaryDir dir;
    QDir root(dir.path());
    ASSERT_TRUE(root.mkpath("test.lesson/data"));
    for (const char* name : {"test.lesson/lesson.xml", "test.lesson/data/deal.txt", "test.lesson/data/locked.txt"}) {
        QFile file(root.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A complete small lesson, so that a later refusal of lesson.xml cannot come from its
        // content.
        file.write("<lesson><chapter><page/></chapter></lesson>");
    }
    ASSERT_EQ(mkfifo(QFile::encodeName(root.filePath("test.lesson/data/pipe.txt")).constData(), 0600), 0);
    // A temporary folder is made for its owner alone; without this the unprivileged user would
    // fail at the outer folder and not at the file under test.
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    chmod(QFile::encodeName(root.filePath("test.lesson/data/locked.txt")).constData(), 0);
    LessonFolder const lesson(root.filePath("test.lesson"));
    // Expects that no path is given and hands back the message for comparison.
    auto refusal = [&](const char* name) {
        QString error;
        EXPECT_TRUE(lesson.dataFile(name, &error).isEmpty()) << name;
        return error.toStdString();
    };
    EXPECT_EQ(refusal("pipe.txt"), "\"pipe.txt\" in the lesson's data folder: it is not a regular file");
    {
        CAsUnprivilegedUser user;
        // Root reads files whatever their mode, so the checks below would mean nothing if the
        // switch had failed.
        ASSERT_TRUE(user.holds());
        EXPECT_EQ(refusal("locked.txt"), "\"locked.txt\" in the lesson's data folder: it cannot be read (Permission denied)");
        QString error;
        // The file next to the locked one is still found, so the refusal above belongs to that
        // file and not to the folder.
        EXPECT_FALSE(lesson.dataFile("deal.txt", &error).isEmpty()) << error.toStdString();
    }
    // A data folder, and a lesson folder, that may not be read.
    chmod(QFile::encodeName(lesson.dataFolder()).constData(), 0);
    {
        CAsUnprivilegedUser user;
        // deal.txt itself is still readable; the message must name the folder, where the access
        // really fails.
        EXPECT_EQ(refusal("deal.txt"), "the lesson's data folder cannot be read (Permission denied)");
    }
    chmod(QFile::encodeName(lesson.path()).constData(), 0);
    {
        CAsUnprivilegedUser user;
        QZTMLParser parser;
        QString error;
        EXPECT_FALSE(parser.parseFile(lesson.lessonFile(), &error));
        EXPECT_TRUE(error.endsWith("cannot be used: it cannot be read (Permission denied)")) << error.toStdString();
    }
}

TEST(LessonFolder, NamesFromALessonStayInsideItsDataFolder)
{
    QTemporaryDir dir;
    QDir root(dir.path());
    ASSERT_TRUE(root.mkpath("finesse.lesson/data"));
    ASSERT_TRUE(root.mkpath("outside"));
    // The file outside really exists, so a refusal of "../../outside/secret.txt" cannot be
    // mistaken for a missing file.
    for (const char* name : {"finesse.lesson/data/deal1.txt", "finesse.lesson/lesson.xml", "outside/secret.txt"}) {
        QFile file(root.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // "link.txt" is a plain file name and passes any check of the name; only following the link
    // shows that it leads out.
    ASSERT_TRUE(QFile::link(root.filePath("outside/secret.txt"), root.filePath("finesse.lesson/data/link.txt")));
    ASSERT_TRUE(root.mkpath("Élève.lesson/data"));
    {
        QFile file(root.filePath("Élève.lesson/data/donne.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    LessonFolder const lesson(root.filePath("finesse.lesson"));
    struct sCase {
        const char* name;
        bool found;
        const char* reason;
    };
    const sCase cases[] = {
        {"deal1.txt", true, ""},
        {"missing.txt", false, "has no file"},
        {"../lesson.xml", false, "is not a file name"},
        {"../../outside/secret.txt", false, "is not a file name"},
        {"/etc/passwd", false, "is not a file name"},
        {"..", false, "is not a file name"},
        {"", false, "is not a file name"},
        {"link.txt", false, "lies outside"},
    };
    for (sCase const& c : cases) {
        QString error;
        QString const path = lesson.dataFile(c.name, &error);
        EXPECT_EQ(!path.isEmpty(), c.found) << c.name;
        if (!c.found) {
            EXPECT_TRUE(error.contains(c.reason)) << c.name << ": " << error.toStdString();
        } else {
            // Only the end is compared, as the temporary folder's own path may be given in another
            // form.
            EXPECT_TRUE(path.endsWith("/finesse.lesson/data/deal1.txt"));
        }
    }
    // Nothing of that name, and a name that is there but refused.
    bool missing = false;
    EXPECT_TRUE(lesson.dataFile("missing.txt", nullptr, &missing).isEmpty());
    EXPECT_TRUE(missing);
    EXPECT_TRUE(lesson.dataFile("link.txt", nullptr, &missing).isEmpty());
    // The flag was still true from the call before, so this shows that dataFile resets it and does
    // not merely leave it alone.
    EXPECT_FALSE(missing);
    // A data folder that is a link: out of the lesson refused for every name,
    // to a folder inside the lesson followed.
    ASSERT_TRUE(root.mkpath("linked.lesson"));
    ASSERT_TRUE(root.mkpath("inner.lesson/files"));
    ASSERT_TRUE(QFile::link(root.filePath("outside"), root.filePath("linked.lesson/data")));
    ASSERT_TRUE(QFile::link(root.filePath("inner.lesson/files"), root.filePath("inner.lesson/data")));
    {
        QFile file(root.filePath("inner.lesson/files/deal.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString error;
    EXPECT_TRUE(LessonFolder(root.filePath("linked.lesson")).dataFile("secret.txt", &error, &missing).isEmpty());
    EXPECT_TRUE(error.contains("the lesson's data folder lies outside the lesson")) << error.toStdString();
    EXPECT_FALSE(missing);
    // The outside folder has no file of this name, yet it is not reported as missing: the folder
    // is refused before the name counts.
    EXPECT_TRUE(LessonFolder(root.filePath("linked.lesson")).dataFile("IBL16.ovp", &error, &missing).isEmpty());
    EXPECT_FALSE(missing);
    EXPECT_FALSE(LessonFolder(root.filePath("inner.lesson")).dataFile("deal.txt", &error).isEmpty()) << error.toStdString();
    // A path with accented letters is kept as it is.
    EXPECT_TRUE(LessonFolder(root.filePath("Élève.lesson")).dataFile("donne.txt", nullptr).contains("Élève"));
    std::vector<LessonFolder> const found = LessonFolder::inFolder(dir.path());
    // The four are finesse, Élève, linked and inner. "outside" is not among them, while linked is,
    // although its data folder is refused; a lesson.xml is not needed either, as only finesse has
    // one.
    ASSERT_EQ(found.size(), 4u);
}

}  // namespace
