/*
 * Turns a lesson's XML into chapters of snapshots and keeps the place of the reader's user in
 * them. parseFile checks the path and reads the bytes, parse hands them to a CLessonReader, which
 * walks the elements once from top to bottom and throws at the first fault; parse turns that into
 * a message and a false result. After a successful parse the first page of the first chapter is
 * current, and the moves between pages work on the two indexes m_chapter and m_current.
 * LessonFolder stands apart from this: it finds lessons and resolves names of their data files,
 * refusing what leads out of the folder.
 */
#include "zurediv/lesson/qztml_parser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "kit/nfile.h"

QString LessonFolder::lessonFile() const { return QDir(m_path).filePath(QStringLiteral("lesson.xml")); }

QString LessonFolder::dataFolder() const { return QDir(m_path).filePath(QStringLiteral("data")); }

namespace {

// What stands at a path, links followed, found without opening it; empty
// for a regular file that may be read, else why it cannot be used.
// `missing` tells whether nothing at all stands there.
QString PathFault(QString const& path, bool* missing = nullptr)
{
    if (missing) *missing = false;
    QByteArray const native = QFile::encodeName(path);
    struct stat status;
    // stat follows links and opens nothing, which matters for a pipe, where opening could block.
    if (::stat(native.constData(), &status) != 0) {
        // Kept at once, because the lstat below may overwrite errno.
        int const error = errno;
        struct stat link;
        // A broken link is something, though it leads nowhere.
        if (error == ENOENT && missing) *missing = ::lstat(native.constData(), &link) != 0;
        // dataFile compares against this exact wording to recognise a broken link, so the two
        // strings must change together.
        if (error == ENOENT) return QStringLiteral("there is no such file");
        return QStringLiteral("it cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
    if (!S_ISREG(status.st_mode)) return QStringLiteral("it is not a regular file");
    // As the program's own user, the one that would open it.
    if (::faccessat(AT_FDCWD, native.constData(), R_OK, AT_EACCESS) != 0)
        return QStringLiteral("it cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return QString();
}

}  // namespace

// Checks in order the name, the data folder, the file itself and last where the file really lies;
// the first that fails gives the message and an empty result. `missing` becomes true only when
// nothing stands at the path. A broken link gets the same words as a missing file but leaves it
// false.
QString LessonFolder::dataFile(QString const& name, QString* error, bool* missing) const
{
    auto refuse = [error](QString const& why) {
        if (error) *error = why;
        return QString();
    };
    if (missing) *missing = false;
    if (!NFileUtilities::IsPlainFileName(NString(name.toStdString())))
        return refuse(QStringLiteral("\"%1\" is not a file name of the lesson's data folder").arg(name));
    // The data folder itself may be a link, but only to a folder inside the lesson.
    QString const lesson = QFileInfo(m_path).canonicalFilePath();
    // canonicalFilePath resolves links and is empty for a path that does not exist. An empty
    // folder passes the next check on purpose of order: the file is then reported below as
    // missing.
    QString const folder = QFileInfo(dataFolder()).canonicalFilePath();
    // The slash at the end keeps a neighbour from matching by its beginning: /a/x.lesson is a
    // prefix of /a/x.lesson2/data, but /a/x.lesson/ is not.
    if (!folder.isEmpty() && (lesson.isEmpty() || !folder.startsWith(lesson + QLatin1Char('/'))))
        return refuse(QStringLiteral("the lesson's data folder lies outside the lesson"));
    QString const path = QDir(dataFolder()).filePath(name);
    bool nothing = false;
    QString const fault = PathFault(path, &nothing);
    if (nothing) {
        if (missing) *missing = true;
        return refuse(QStringLiteral("The lesson has no file \"%1\" in its data folder").arg(name));
    }
    // When the folder may not be searched, the fault found for the file is really the folder's, so
    // the folder is asked before the file is blamed.
    if (!fault.isEmpty()) {
        // A data folder that may not be searched hides what it holds.
        if (::faccessat(AT_FDCWD, QFile::encodeName(dataFolder()).constData(), X_OK, AT_EACCESS) != 0)
            return refuse(QStringLiteral("the lesson's data folder cannot be read (%1)")
                              .arg(QString::fromLocal8Bit(std::strerror(errno))));
        if (fault == QLatin1String("there is no such file"))
            return refuse(QStringLiteral("The lesson has no file \"%1\" in its data folder").arg(name));
        return refuse(QStringLiteral("\"%1\" in the lesson's data folder: %2").arg(name, fault));
    }
    // The same test as for the folder, now on the file with its links resolved. A link to another
    // file of the data folder passes; one that leads elsewhere is refused.
    QString const real = QFileInfo(path).canonicalFilePath();
    if (folder.isEmpty() || real.isEmpty() || !real.startsWith(folder + QLatin1Char('/')))
        return refuse(QStringLiteral("\"%1\" lies outside the lesson's data folder").arg(name));
    // The resolved path is returned, not the one put together from the name, so the caller opens
    // the file that was checked and not the link to it.
    return real;
}

std::vector<LessonFolder> LessonFolder::inFolder(QString const& folder)
{
    std::vector<LessonFolder> found;
    QDir const dir(folder);
    // Sorted by name, folders only: a plain file called x.lesson is passed over. A folder that
    // does not exist yields an empty list.
    for (QString const& name : dir.entryList({QStringLiteral("*.lesson")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        found.emplace_back(dir.filePath(name));
    return found;
}

namespace {

// Reading ends at the first fault with its message.
struct sLessonFault {
    // Already begins with "line N: ", put there by fail(), so parse can hand it on as it is.
    QString message;
};

// Reads by descending: the method for an element starts with the stream on that element's start
// tag and returns once its end tag has been consumed. The loops over children rely on this, since
// readNextStartElement returns false at the next end tag, which must be the parent's. It also
// returns false on an XML error, so read() asks for one after its loop.
class CLessonReader {
public:
    explicit CLessonReader(QByteArray const& xml) : m_bytes(xml), m_xml(xml) {}

    Lesson read()
    {
        if (!m_xml.readNextStartElement() || m_xml.name() != QLatin1String("lesson")) {
            // A forbidden character ahead of the first element also ends up here, and naming it
            // helps more than saying that this is no lesson.
            QString const character = m_xml.hasError() ? disallowedCharacter(m_xml.lineNumber()) : QString();
            fail(character.isEmpty() ? QStringLiteral("The file is not a lesson: it must begin with <lesson>") : character);
        }
        Lesson lesson;
        attributes({"title"});
        lesson.title = m_xml.attributes().value(QLatin1String("title")).toString().trimmed();
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("description")) {
                attributes({});
                lesson.description = text();
            } else if (m_xml.name() == QLatin1String("chapter")) {
                lesson.chapters.push_back(chapter());
            } else {
                unknown();
            }
        }
        // Asked before the chapters are counted, so that broken XML is reported as such and not as
        // a lesson without chapters.
        if (m_xml.hasError()) failXml();
        if (lesson.chapters.empty()) fail(QStringLiteral("The lesson has no chapter"));
        return lesson;
    }

private:
    // The line is where the stream stands when the fault is noticed. For content already read by
    // text() that is the line of the end tag.
    [[noreturn]] void fail(QString const& message)
    {
        throw sLessonFault{QStringLiteral("line %1: %2").arg(m_xml.lineNumber()).arg(message)};
    }
    // The reader's fault; a character XML does not allow is named as such,
    // found on the line where the reader stopped.
    [[noreturn]] void failXml()
    {
        QString const character = disallowedCharacter(m_xml.lineNumber());
        if (!character.isEmpty()) fail(character);
        fail(m_xml.errorString());
    }
    // Searches the raw bytes of one line, counted from 1, and returns an empty string when it
    // finds nothing or the text has fewer lines. The stream cannot be asked for what it has
    // passed, which is why m_bytes is kept.
    QString disallowedCharacter(qint64 lineNumber) const
    {
        qsizetype start = 0;
        for (qint64 line = 1; line < lineNumber && start >= 0; ++line) {
            start = m_bytes.indexOf('\n', start);
            if (start >= 0) ++start;
        }
        if (start < 0) return QString();
        qsizetype end = m_bytes.indexOf('\n', start);
        QByteArray const text = m_bytes.mid(start, end < 0 ? -1 : end - start);
        static QRegularExpression const reference(QStringLiteral("&#(x[0-9a-fA-F]+|[0-9]+);"));
        // The character ranges of XML 1.0. Surrogates, U+FFFE, U+FFFF and control characters other
        // than tab, line feed and carriage return fall outside.
        auto allowed = [](char32_t c) {
            return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
                   (c >= 0x10000 && c <= 0x10FFFF);
        };
        QString const line = QString::fromUtf8(text);
        for (QRegularExpressionMatch const& match : reference.globalMatch(line)) {
            QString const digits = match.captured(1);
            bool ok = false;
            qulonglong const value = digits.startsWith(QLatin1Char('x')) ? digits.mid(1).toULongLong(&ok, 16)
                                                                         : digits.toULongLong(&ok, 10);
            // The range is checked before the cast, which would otherwise cut the value to 32
            // bits: &#x100000041; would pass as 0x41, the letter A. A number too long for 64 bits
            // is caught by `ok`.
            if (!ok || value > 0x10FFFF || !allowed(static_cast<char32_t>(value)))
                return QStringLiteral("\"%1\" is a character that XML does not allow").arg(match.captured(0));
        }
        // A raw control character (bytes from 0x80 up belong to characters of UTF-8).
        for (char const c : text)
            if (!allowed(static_cast<unsigned char>(c)))
                return QStringLiteral("the character U+%1 is one that XML does not allow")
                    .arg(QString::number(static_cast<unsigned char>(c), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        return QString();
    }
    [[noreturn]] void unknown() { fail(QStringLiteral("unknown element <%1>").arg(m_xml.name())); }

    // Refuses an attribute the element does not take.
    void attributes(std::initializer_list<const char*> allowed)
    {
        // An empty list refuses any attribute. The stream holds attributes only while it stands on
        // the start tag, so this and the reading of values must come before text() or the first
        // child.
        for (QXmlStreamAttribute const& attribute : m_xml.attributes()) {
            bool known = false;
            for (const char* name : allowed) known = known || attribute.name() == QLatin1String(name);
            if (!known)
                fail(QStringLiteral("<%1> takes no attribute \"%2\"").arg(m_xml.name(), attribute.name()));
        }
    }
    QString attribute(const char* name) const { return m_xml.attributes().value(QLatin1String(name)).toString(); }
    bool has(const char* name) const { return m_xml.attributes().hasAttribute(QLatin1String(name)); }

    // A missing or empty attribute counts as no. Capitals and surrounding spaces do not matter;
    // any word but yes and no stops the reading.
    bool flag(const char* name)
    {
        QString const value = attribute(name).trimmed().toLower();
        if (value.isEmpty() || value == QLatin1String("no")) return false;
        if (value == QLatin1String("yes")) return true;
        fail(QStringLiteral("\"%1\" must be yes or no").arg(QLatin1String(name)));
    }

    // Takes a whole decimal number with spaces around it. Empty text, trailing letters and values
    // beyond an int are faults.
    int number(QString const& text, const char* what)
    {
        bool ok = false;
        int const value = text.trimmed().toInt(&ok);
        if (!ok) fail(QStringLiteral("\"%1\" is not a number for %2").arg(text, QLatin1String(what)));
        return value;
    }

    // Gives 0 to 3 for north, east, south and west, from the full word or its first letter in
    // either case: "E" gives 1. kSeatNames and the pointer arrays in tableElement are laid out in
    // this order. Empty text is a fault, so an element that passes its seat attribute here cannot
    // go without it.
    int seat(QString const& text)
    {
        static const char* const names[4] = {"north", "east", "south", "west"};
        QString const word = text.trimmed().toLower();
        for (int s = 0; s < 4; ++s)
            if (!word.isEmpty() && (word == QLatin1String(names[s]) || word == QLatin1String(names[s]).left(1)))
                return s;
        fail(QStringLiteral("\"%1\" is not a seat").arg(text));
    }

    // Reads up to and including the end tag. A child element inside is an error, so markup within
    // the content must be escaped or stand in CDATA.
    QString text()
    {
        QString const content = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (m_xml.hasError()) failXml();
        return content;
    }

    Chapter chapter()
    {
        attributes({"title"});
        Chapter result;
        result.title = attribute("title").trimmed();
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("page")) unknown();
            Snapshot snapshot = page();
            // Taken before the page is added, so it equals the page's position in the vector.
            // next(), previous() and getPrevious() use it as an index, and it must stay so if
            // pages are ever inserted or sorted.
            snapshot.index = static_cast<int>(result.snapshots.size());
            result.snapshots.push_back(std::move(snapshot));
        }
        if (result.snapshots.empty()) fail(QStringLiteral("The chapter \"%1\" has no page").arg(result.title));
        return result;
    }

    Snapshot page()
    {
        attributes({"name", "advanceonnext", "advanceonback", "visible"});
        Snapshot snapshot;
        // Stored in lower case, as byName() lowers only the name it is asked for.
        snapshot.name = attribute("name").trimmed().toLower();
        snapshot.advanceonnext = attribute("advanceonnext").trimmed().toLower();
        snapshot.advanceonback = attribute("advanceonback").trimmed().toLower();
        // No attribute means visible, while an empty one goes through flag() and hides the page.
        snapshot.visible = !has("visible") || flag("visible");
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("text")) {
                attributes({});
                // Must be read before text(), which moves the stream to the end tag; a text of
                // twenty lines would otherwise be placed twenty lines too low.
                snapshot.textLine = static_cast<int>(m_xml.lineNumber());
                snapshot.text = text();
                if (snapshot.text.size() > QZTMLParser::kMaxPageText)
                    fail(QStringLiteral("the page's text is longer than %1 characters").arg(QZTMLParser::kMaxPageText));
            } else if (m_xml.name() == QLatin1String("table")) {
                // A page without this element keeps an empty table, and getPrevious() passes it
                // over.
                snapshot.table = table();
            } else {
                unknown();
            }
        }
        return snapshot;
    }

    TablePage table()
    {
        attributes({"killts", "rotate", "suitpattern", "showdealer", "showcontract", "showbiddingbox",
                    "showtrickswon", "showvulnerability", "showlargecompass", "showsmallcompass",
                    "showoriginaldeal", "pausewhileforcingplays"});
        TablePage page;
        page.killts = flag("killts");
        // Read only when given, so that the default of TablePage stands otherwise. A rotate on
        // <loaddeal> comes later in the file and replaces this one.
        if (has("rotate")) page.rotate = number(attribute("rotate"), "rotate");
        if (has("suitpattern")) page.setsuitpattern = number(attribute("suitpattern"), "suitpattern");
        page.showDealer = flag("showdealer");
        page.showContract = flag("showcontract");
        page.showBiddingBox = flag("showbiddingbox");
        page.showTricksWon = flag("showtrickswon");
        page.showVulnerability = flag("showvulnerability");
        page.showLargeDirectionalCompass = flag("showlargecompass");
        page.showSmallDirectionalCompass = flag("showsmallcompass");
        page.showoriginaldeal = flag("showoriginaldeal");
        page.pausewhileforcingplays = flag("pausewhileforcingplays");
        while (m_xml.readNextStartElement()) tableElement(page);
        return page;
    }

    // Takes one child of <table> into the page. Children are handled in file order: a repeated
    // single value such as the dealer is replaced by the later one, while forced bids, forced
    // cards and end-of-play entries add up. Attributes are read first in each branch because
    // text() leaves the start tag.
    void tableElement(TablePage& page)
    {
        QStringView const name = m_xml.name();
        if (name == QLatin1String("loaddeal")) {
            attributes({"dealnum", "guidedplay", "rotate", "dealer", "vul"});
            page.dealnum = attribute("dealnum").trimmed();
            page.guidedPlay = attribute("guidedplay").trimmed();
            if (has("rotate")) page.rotate = number(attribute("rotate"), "rotate");
            if (has("dealer")) {
                page.dealer = seat(attribute("dealer"));
                page.strDealer = kSeatNames[page.dealer];
            }
            if (has("vul")) {
                page.vul = attribute("vul").trimmed();
                // The lower-case copy serves the comparisons; page.vul keeps the spelling of the
                // file. "both" sets both flags below, "none" clears them.
                QString const vul = page.vul.toLower();
                if (vul != QLatin1String("none") && vul != QLatin1String("ns") && vul != QLatin1String("ew") &&
                    vul != QLatin1String("both"))
                    fail(QStringLiteral("\"%1\" is not a vulnerability (none, ns, ew, both)").arg(page.vul));
                page.nsvul = vul == QLatin1String("ns") || vul == QLatin1String("both");
                page.ewvul = vul == QLatin1String("ew") || vul == QLatin1String("both");
            }
            // One that names no deal is a fault of its page, which stops when it is shown.
            page.loaddeal = true;
            // The content is dropped, but the call is needed: it consumes the end tag, which the
            // loop in table() would otherwise take for the end of the table and so leave out the
            // rest. <tricks> and <startplay> do the same.
            text();
        } else if (name == QLatin1String("dealer")) {
            attributes({});
            page.dealer = seat(text());
            page.strDealer = kSeatNames[page.dealer];
        } else if (name == QLatin1String("vulnerability")) {
            attributes({});
            page.vul = text().trimmed();
        } else if (name == QLatin1String("hand")) {
            attributes({"seat", "visible", "dummystyle", "highlight"});
            int const s = seat(attribute("seat"));
            bool const visible = !has("visible") || flag("visible");
            bool const dummy = flag("dummystyle");
            QString const highlight = attribute("highlight").toLower();
            QString const cards = text().trimmed().toLower();
            // Pointers in the order of seat(), so that one index picks the matching field in each
            // of the three arrays. A new entry must keep that order.
            bool* visibles[4] = {&page.northhandVisible, &page.easthandVisible, &page.southhandVisible,
                                 &page.westhandVisible};
            QString* hands[4] = {&page.northhand, &page.easthand, &page.southhand, &page.westhand};
            QString* highlights[4] = {&page.northhandHighLight, &page.easthandHighLight, &page.southhandHighLight,
                                      &page.westhandHighLight};
            *visibles[s] = visible;
            *hands[s] = cards;
            *highlights[s] = highlight;
            // The attribute is checked on any seat but kept for north alone.
            if (s == 0) page.northdummystyle = dummy;
        } else if (name == QLatin1String("trick")) {
            attributes({"seat"});
            int const s = seat(attribute("seat"));
            QString* tricks[4] = {&page.northTrick, &page.eastTrick, &page.southTrick, &page.westTrick};
            *tricks[s] = text().trimmed().toLower();
        } else if (name == QLatin1String("auction")) {
            attributes({"dealer"});
            if (has("dealer")) page.dealer = seat(attribute("dealer"));
            page.auction = text().trimmed().toLower();
        } else if (name == QLatin1String("contract")) {
            attributes({"doubling", "declarer"});
            page.doublingStr = attribute("doubling").trimmed().toLower();
            // Shortened to a letter, so "South" and "s" both become "s". It does not go through
            // seat(), and an absent declarer stays empty.
            page.declarerStr = attribute("declarer").trimmed().toLower().left(1);
            page.contractStr = text().trimmed().toLower();
        } else if (name == QLatin1String("tricks")) {
            attributes({"ns", "ew"});
            page.nsTricksWan = attribute("ns").trimmed();
            page.ewTricksWan = attribute("ew").trimmed();
            text();
        } else if (name == QLatin1String("forcebid")) {
            attributes({"color"});
            QString const color = attribute("color").trimmed().toLower();
            page.forceBids.push_back({text().trimmed().toLower(), uBorderColor(color)});
        } else if (name == QLatin1String("forceplay")) {
            attributes({});
            // Spaces, line breaks and commas separate alike: "sa, hk d3" gives sa, hk and d3. The
            // cards are taken as written, without a check.
            for (QString const& card : text().toLower().split(QRegularExpression(QStringLiteral("[\\s,]+")),
                                                              Qt::SkipEmptyParts))
                page.forcePlays.push_back(card);
        } else if (name == QLatin1String("startbidding")) {
            attributes({"guidedbidding", "single"});
            page.startbidding = true;
            page.guidedBidding = attribute("guidedbidding").trimmed();
            page.singlebid = flag("single");
            page.startCallMap = CallMap(text());
        } else if (name == QLatin1String("startplay")) {
            attributes({"single", "requiredplay"});
            page.startplay = true;
            page.singleplay = flag("single");
            if (has("requiredplay")) page.requiredplay = attribute("requiredplay").toLower();
            text();
        } else if (name == QLatin1String("endbidding")) {
            attributes({});
            page.endbidding = true;
            page.endCallMap = CallMap(text());
        } else if (name == QLatin1String("endplay")) {
            attributes({});
            for (QString const& entry : text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                EndPlay const end(entry);
                // One bad entry stops the whole lesson, so entries reaching the page have passed
                // isValid().
                if (!end.isValid()) fail(QStringLiteral("\"%1\" is not an end-of-play entry such as g9=made").arg(entry));
                page.endplay.push_back(end);
            }
        } else {
            unknown();
        }
    }

    static inline const QString kSeatNames[4] = {QStringLiteral("North"), QStringLiteral("East"),
                                                 QStringLiteral("South"), QStringLiteral("West")};
    QByteArray m_bytes;
    QXmlStreamReader m_xml;
};

}  // namespace

// PathFault runs first, and ReadFile is called only if it found nothing, so a pipe or folder is
// never opened. "Cannot be used" tells of the path, "cannot be read" of the reading itself.
bool QZTMLParser::parseFile(QString const& path, QString* error)
{
    // A lesson file is text of a modest size, and only a regular file is opened.
    QByteArray xml;
    QString why = PathFault(path);
    if (why.isEmpty() && !NFileUtilities::ReadFile(NFile(path), xml, &why, 16 << 20)) {
        if (error) *error = QStringLiteral("The lesson file %1 cannot be read: %2").arg(path, why);
        return false;
    }
    if (!why.isEmpty()) {
        if (error) *error = QStringLiteral("The lesson file %1 cannot be used: %2").arg(path, why);
        return false;
    }
    return parse(xml, error);
}

bool QZTMLParser::parse(QByteArray const& xml, QString* error)
{
    try {
        CLessonReader reader(xml);
        // A fault is thrown before the assignment, so after a failed parse the former lesson and
        // place are still there. After a successful one, pointers given out by chapter(),
        // current() and the like are no longer valid.
        m_lesson = reader.read();
    } catch (sLessonFault const& fault) {
        if (error) *error = fault.message;
        return false;
    }
    m_chapter = -1;
    m_current = -1;
    // Succeeds, since read() refuses a lesson without chapters.
    return openChapter(0);
}

// A number out of range changes nothing. The page set is the first one, visible or not; it exists,
// because a chapter without pages is refused on reading.
bool QZTMLParser::openChapter(int chapter)
{
    if (chapter < 0 || chapter >= static_cast<int>(m_lesson.chapters.size())) return false;
    m_chapter = chapter;
    m_current = 0;
    return true;
}

Chapter const* QZTMLParser::chapter() const
{
    return m_chapter >= 0 ? &m_lesson.chapters[static_cast<std::size_t>(m_chapter)] : nullptr;
}

Snapshot const* QZTMLParser::current() const
{
    // The range is checked here because setCurrent() stores any number. With 99 set in a chapter
    // of five pages this gives null, and next() and previous() then do too.
    Chapter const* c = chapter();
    if (c == nullptr || m_current < 0 || m_current >= static_cast<int>(c->snapshots.size())) return nullptr;
    return &c->snapshots[static_cast<std::size_t>(m_current)];
}

void QZTMLParser::setCurrent(int index) { m_current = index; }

// Looks in the current chapter alone and ignores case. Hidden pages are found as well, which lets
// a page be reached by name only. Of two pages with one name the first is taken.
Snapshot const* QZTMLParser::byName(QString const& name) const
{
    Chapter const* c = chapter();
    if (c == nullptr || name.isEmpty()) return nullptr;
    QString const wanted = name.toLower();
    for (Snapshot const& snapshot : c->snapshots)
        if (snapshot.name == wanted) return &snapshot;
    return nullptr;
}

Snapshot const* QZTMLParser::next() const
{
    Snapshot const* now = current();
    Chapter const* c = chapter();
    if (now == nullptr) return nullptr;
    // A named target decides alone: if no page has the name, the result is null and the order of
    // the pages is not tried.
    if (!now->advanceonnext.isEmpty()) return byName(now->advanceonnext);
    // With page 2 current and page 3 hidden, this gives page 4. It returns the page without moving
    // there; that takes setCurrent().
    for (std::size_t i = static_cast<std::size_t>(now->index) + 1; i < c->snapshots.size(); ++i)
        if (c->snapshots[i].visible) return &c->snapshots[i];
    return nullptr;
}

Snapshot const* QZTMLParser::previous() const
{
    Snapshot const* now = current();
    Chapter const* c = chapter();
    if (now == nullptr) return nullptr;
    // Goes by order and visibility alone; advanceonback is looked at in getPrevious(). The index
    // is signed so that the loop can end below 0.
    for (int i = now->index - 1; i >= 0; --i)
        if (c->snapshots[static_cast<std::size_t>(i)].visible) return &c->snapshots[static_cast<std::size_t>(i)];
    return nullptr;
}

// Finds the page to go back to and, unlike next() and previous(), makes it current. A page named
// by advanceonback is taken without the tests in the loop. When nothing is found the place stays
// as it was.
Snapshot const* QZTMLParser::getPrevious(bool requireKillTS)
{
    Snapshot const* now = current();
    Chapter const* c = chapter();
    if (now == nullptr) return nullptr;
    Snapshot const* found = nullptr;
    if (!now->advanceonback.isEmpty()) {
        found = byName(now->advanceonback);
    } else {
        // From this snapshot back: the page that loaded the deal may be this one.
        for (int i = now->index; i >= 0 && found == nullptr; --i) {
            Snapshot const& s = c->snapshots[static_cast<std::size_t>(i)];
            if (!s.visible || !s.table) continue;
            TablePage const& t = *s.table;
            if (requireKillTS && !t.killts) continue;
            // Say page 3 is current and has end-of-play entries, page 2 has no table and page 1 is
            // visible with killts set and none of these three marks: the loop passes 3 and 2 and
            // stops at 1.
            if (t.showoriginaldeal || t.endbidding || !t.endplay.empty()) continue;
            found = &s;
        }
    }
    if (found) m_current = found->index;
    return found;
}
