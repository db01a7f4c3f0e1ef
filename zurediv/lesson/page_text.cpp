/*
 * Builds a text document from a page's HTML, provided the page keeps within fixed limits on
 * nesting, marks, tables and pictures. setPage first scans the raw markup, then lets setHtml build
 * the document, then measures the result. During the build loadResource is asked for pictures,
 * which image reads from the lesson's data folder and keeps in m_images. These steps report
 * through setFault, which holds on to the first fault, and a fault leaves the document cleared.
 * m_loading separates requests made during the build from later ones.
 */
#include "zurediv/lesson/page_text.h"

#include <QBuffer>
#include <QImageReader>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

#include <functional>
#include <vector>

#include "kit/nfile.h"

namespace {

// The markup read as the text view reads it: tags, their names and
// attributes, comments, character references. Only what bounds nesting is
// taken from it; the document the view builds is checked again once parsed.
class CMarkupScan {
public:
    // Keeps a reference to the text, which must outlive the scan. The position is never set back,
    // so an object serves for one run.
    explicit CMarkupScan(QString const& html) : m_text(html), m_length(html.size()) {}

    enum class eTag { OPEN, CLOSE, EMPTY };
    // Calls `tag` for each tag, with its name (lower case), the place of its
    // "<" and whether it opens an element, closes one or stands alone (an
    // element that holds nothing); false from it ends the scan.
    bool run(std::function<bool(QString const&, qsizetype, eTag)> const& tag)
    {
        while (m_at < m_length) {
            if (m_text[m_at++] != QLatin1Char('<')) continue;
            qsizetype const start = m_at - 1;
            // Blanks after "<" are skipped, so "< table>" counts as a table too.
            eatSpace();
            if (has(u'!')) {
                ++m_at;
                if (has(u'-') && m_at + 2 < m_length) {
                    // m_at is on the first dash. In "<!--x-->" the search starts at index 5 and
                    // finds the end there. A comment without an end takes in the rest of the text.
                    qsizetype const end = m_text.indexOf(QLatin1String("-->"), m_at + 3);
                    m_at = end >= 0 ? end + 3 : m_length;
                } else {
                    skipPast(u'>');
                }
                continue;
            }
            if (has(u'/')) {
                ++m_at;
                QString const name = word().toLower().trimmed();
                skipPast(u'>');
                if (!tag(name, start, eTag::CLOSE)) return false;
                continue;
            }
            QString const name = word().toLower();
            if (m_at < m_length && m_text[m_at].isSpace()) attributes();
            // In "<table/>" word() stops before the slash, because ">" follows it, and the loop
            // below then sees the slash and marks the element as closed.
            bool closed = false;
            while (m_at < m_length && m_text[m_at] != QLatin1Char('>')) {
                if (m_text[m_at] == QLatin1Char('/')) closed = true;
                ++m_at;
            }
            // At the end of the text this goes one beyond m_length, which is harmless because
            // positions are tested with "<" before a character is read.
            ++m_at;
            bool const empty = name == QLatin1String("img") || name == QLatin1String("br") ||
                               name == QLatin1String("hr") || name == QLatin1String("meta");
            if (!tag(name, start, closed || empty ? eTag::EMPTY : eTag::OPEN)) return false;
        }
        return true;
    }

private:
    // False at the end of the text, so callers need no test of their own.
    bool has(char16_t c) const { return m_at < m_length && m_text[m_at] == QChar(c); }
    void eatSpace()
    {
        while (m_at < m_length && m_text[m_at].isSpace() && m_text[m_at] != QChar::ParagraphSeparator) ++m_at;
    }
    void skipPast(char16_t c)
    {
        while (m_at < m_length && m_text[m_at++] != QChar(c)) {
        }
    }
    // Names and values are thrown away; they are read so that a ">" inside quotes, as in <p
    // title="a>b">, does not end the tag.
    void attributes()
    {
        while (m_at < m_length) {
            eatSpace();
            if (has(u'>') || has(u'/')) break;
            // An empty word may mean that nothing was read, for instance before a stray "=", and
            // going on would then loop forever.
            if (word().isEmpty()) break;
            eatSpace();
            if (has(u'=')) {
                ++m_at;
                eatSpace();
                word();
            }
        }
    }
    // A character reference after "&": its character, or "&" (and nothing
    // read) when it is none.
    QString entity()
    {
        qsizetype const recover = m_at;
        QString name;
        while (m_at < m_length) {
            QChar const c = m_text[m_at++];
            // The semicolon has to come within nine characters. Otherwise the position goes back
            // to just after the "&", and what follows is read as ordinary text.
            if (c.isSpace() || m_at - recover > 9) {
                m_at = recover;
                return QStringLiteral("&");
            }
            if (c == QLatin1Char(';')) break;
            name += c;
        }
        if (name.size() > 1 && name[0] == QLatin1Char('#')) {
            bool ok = false;
            // "#x70" and "#112" both give "p", so a tag name spelled with such references is still
            // recognised.
            uint const code = name[1].toLower() == QLatin1Char('x') ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
            if (ok) return code < 0x80 ? QString(QChar(code)) : QStringLiteral("\uFFFD");
        }
        // A named reference is never a letter of a tag name.
        return QStringLiteral("\uFFFD");
    }
    // Reads a quoted string with its closing quote, or a bare run whose end mark is left for the
    // caller. A slash ends a bare run only right before ">", so "a/b" is one word.
    QString word()
    {
        QString result;
        if (has(u'"') || has(u'\'')) {
            QChar const quote = m_text[m_at++];
            while (m_at < m_length) {
                QChar const c = m_text[m_at++];
                if (c == quote) break;
                result += c == QLatin1Char('&') && quote == QLatin1Char('"') ? entity() : QString(c);
            }
            return result;
        }
        while (m_at < m_length) {
            QChar const c = m_text[m_at++];
            if (c == QLatin1Char('>') || (c == QLatin1Char('/') && has(u'>')) || c == QLatin1Char('<') ||
                c == QLatin1Char('=') || c.isSpace()) {
                --m_at;
                break;
            }
            result += c == QLatin1Char('&') ? entity() : QString(c);
        }
        return result;
    }

    QString const& m_text;
    qsizetype const m_length;
    qsizetype m_at = 0;
};

// A frame's tables, inside one another, and its floats.
struct sFrames {
    int depth = 0;
    int cells = 0;
    int floats = 0;
};

// tables is the number of tables around the frame; frames of other kinds pass it on unchanged, so
// they add nothing to the depth.
void Measure(QTextFrame* frame, int tables, sFrames& found)
{
    for (QTextFrame* child : frame->childFrames()) {
        int inside = tables;
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            ++inside;
            // Laid out once more for each table around it.
            found.cells += (table->rows() * table->columns()) << std::min(tables, 30);
        }
        if (child->frameFormat().position() != QTextFrameFormat::InFlow) ++found.floats;
        found.depth = std::max(found.depth, inside);
        Measure(child, inside, found);
    }
}

}  // namespace

PageTextDocument::PageTextDocument(LessonFolder const& lesson, QObject* parent) : QTextDocument(parent), m_lesson(lesson) {}

int PageTextDocument::lineAt(qsizetype offset) const
{
    // With a first line of 12 and two line breaks before the offset, the result is 14. A negative
    // offset counts as the start.
    return m_firstLine + static_cast<int>(QStringView(m_html).left(std::max<qsizetype>(offset, 0)).count(u'\n'));
}

void PageTextDocument::setFault(qsizetype offset, QString const& message)
{
    // Later faults are dropped, so the message names the first one found and callers may carry on
    // after it.
    if (m_fault.isEmpty()) m_fault = QStringLiteral("line %1: %2").arg(lineAt(offset)).arg(message);
}

bool PageTextDocument::setPage(QString const& html, int firstLine, QString* fault)
{
    m_html = html;
    m_firstLine = firstLine;
    m_fault.clear();
    m_images.clear();
    m_pixels = 0;
    // The scan must come before setHtml, so that markup nested too deeply never reaches Qt's
    // parser.
    scan();
    if (m_fault.isEmpty()) {
        m_loading = true;
        setHtml(html);
        m_loading = false;
        // Calls image itself for pictures, so it runs before the resources are registered below.
        if (m_fault.isEmpty()) check();
    }
    if (!m_fault.isEmpty()) {
        clear();
        m_images.clear();
        if (fault) *fault = m_fault;
        return false;
    }
    for (auto it = m_images.cbegin(); it != m_images.cend(); ++it) addResource(ImageResource, it.key(), it.value());
    return true;
}

void PageTextDocument::scan()
{
    // A character with a long run of marks on it is shaped in time that
    // grows with the square of the run.
    int marks = 0;
    for (qsizetype at = 0; at < m_html.size(); ++at) {
        char32_t code = m_html[at].unicode();
        if (QChar::isHighSurrogate(code) && at + 1 < m_html.size() && m_html[at + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(m_html[at], m_html[at + 1]);
        marks = QChar::isMark(code) ? marks + 1 : 0;
        if (marks > kMaxMarks) {
            setFault(at, QStringLiteral("a character of the page's text carries more than %1 accents or other marks")
                             .arg(kMaxMarks));
            return;
        }
        // Steps over the second half of a surrogate pair. Taken by itself it is no mark and would
        // reset the count, so a run of marks above U+FFFF would never be noticed.
        if (code > 0xFFFF) ++at;
    }
    // open is the stack of elements not yet closed and counts holds how often each name is in it;
    // the two must change together.
    std::vector<QString> open;
    QHash<QString, int> counts;
    int images = 0;
    int sheets = 0;
    using eTag = CMarkupScan::eTag;
    CMarkupScan(m_html).run([&](QString const& name, qsizetype at, eTag kind) {
        if (kind == eTag::CLOSE) {
            // A closing tag with nothing to close is ignored. This also guarantees that the loop
            // below meets the name before the stack is empty: with div, p, b open, "</div>" takes
            // off all three.
            if (counts.value(name) == 0) return true;
            // The nearest element of that name is closed with all inside it.
            for (bool done = false; !done;) {
                done = open.back() == name;
                --counts[open.back()];
                open.pop_back();
            }
            return true;
        }
        // Counted before empty elements are let go below, since an image is one of them.
        if (name == QLatin1String("img") && ++images > kMaxImages) {
            setFault(at, QStringLiteral("the page's text holds more than %1 images").arg(kMaxImages));
            return false;
        }
        if (name == QLatin1String("style") && ++sheets > kMaxStyleSheets) {
            setFault(at, QStringLiteral("the page's text holds more than one style sheet (<style>)"));
            return false;
        }
        if (kind == eTag::EMPTY) return true;
        // A paragraph or list item opened in one of its kind stands beside it.
        if (!open.empty() && open.back() == name && (name == QLatin1String("p") || name == QLatin1String("li"))) {
            // "<p>a<p>b" thus stays at depth 1, and a long page of unclosed paragraphs is not
            // refused as deeply nested.
            --counts[name];
            open.pop_back();
        }
        open.push_back(name);
        // Elements opened before the style sheet are still on the stack and count against the
        // limit that applies after it.
        int const depth = sheets > 0 ? kMaxStyledDepth : kMaxDepth;
        if (static_cast<int>(open.size()) > depth) {
            setFault(at, QStringLiteral("the page's text nests its elements more than %1 deep%2")
                             .arg(depth)
                             .arg(sheets > 0 ? QStringLiteral(" after its style sheet") : QString()));
            return false;
        }
        // The increment has to stand first in the condition: it must run for every element, or
        // closing tags of other names would find a count of 0 and be ignored.
        if (++counts[name] > kMaxTableDepth && name == QLatin1String("table")) {
            setFault(at, QStringLiteral("the page's text nests tables more than %1 deep").arg(kMaxTableDepth));
            return false;
        }
        return true;
    });
}

// Cells and floats are known only from the finished document, so they are measured here and not in
// the scan.
void PageTextDocument::check()
{
    sFrames frames;
    Measure(rootFrame(), 0, frames);
    if (frames.depth > kMaxTableDepth)
        setFault(0, QStringLiteral("the page's text nests tables more than %1 deep").arg(kMaxTableDepth));
    if (frames.cells > kMaxTableCells)
        setFault(0, QStringLiteral("the page's tables hold more than %1 cells, each cell of a table inside others "
                                   "counted twice for every table around it")
                        .arg(kMaxTableCells));
    if (frames.floats > kMaxFloats)
        setFault(0, QStringLiteral("the page's text sets more than %1 images or tables beside the text").arg(kMaxFloats));
    int images = 0;
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            QTextCharFormat const format = it.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            // Equal images side by side share one fragment with one character for each, so three
            // of them count as 3.
            images += it.fragment().length();
            image(QUrl(format.toImageFormat().name()));
        }
    }
    if (images > kMaxImages) setFault(0, QStringLiteral("the page's text holds more than %1 images").arg(kMaxImages));
    // Background pictures belong to formats and not to the text, so the walk over the blocks does
    // not meet them.
    for (QTextFormat const& format : allFormats())
        if (format.hasProperty(QTextFormat::BackgroundImageUrl))
            image(QUrl(format.property(QTextFormat::BackgroundImageUrl).toString()));
}

QImage PageTextDocument::image(QUrl const& url)
{
    auto known = m_images.constFind(url);
    // A picture used again is neither read again nor added to the pixel total a second time.
    if (known != m_images.cend()) return known.value();
    QString const shown = url.toString();
    // Used for the line in the message; a name not found in the markup as written falls back to
    // the page's first line.
    qsizetype const at = std::max<qsizetype>(m_html.indexOf(shown), 0);
    auto refuse = [&](QString const& why) {
        setFault(at, QStringLiteral("the image \"%1\" cannot be shown: %2").arg(shown, why));
        return QImage();
    };
    // Only a plain name of a file of the data folder: no scheme, host, query or fragment.
    if (!url.scheme().isEmpty() || !url.host().isEmpty() || url.hasQuery() || url.hasFragment() || url.isEmpty())
        return refuse(QStringLiteral("\"%1\" is not a file name of the lesson's data folder").arg(shown));
    QString why;
    QString const path = m_lesson.dataFile(url.path(), &why);
    if (path.isEmpty()) return refuse(why);
    QByteArray bytes;
    if (!NFileUtilities::ReadFile(NFile(path), bytes, &why, kMaxImageBytes)) return refuse(why);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format comes from the file's content, so a drawing renamed to .png is still refused.
    QByteArray const format = QImageReader::imageFormat(&buffer);
    // Pictures only: formats that may name further files (drawings) are not read.
    if (format != "png" && format != "jpeg" && format != "gif" && format != "bmp")
        return refuse(QStringLiteral("it is not a PNG, JPEG, GIF or BMP picture"));
    QImageReader reader(&buffer, format);
    // The size is asked for before the picture is decoded, so one that is too large is turned away
    // without being unpacked.
    QSize const size = reader.size();
    if (!size.isValid() || size.width() > kMaxImageSide || size.height() > kMaxImageSide)
        return refuse(QStringLiteral("it is larger than %1 by %1 pixels").arg(kMaxImageSide));
    // Widened before multiplying, so the product is not computed as an int. The total runs over
    // the page's pictures until setPage sets it back to 0.
    m_pixels += qint64(size.width()) * size.height();
    if (m_pixels > kMaxPagePixels)
        return refuse(QStringLiteral("the page's pictures hold more than %1 pixels in all").arg(kMaxPagePixels));
    QImage const picture = reader.read();
    if (picture.isNull()) return refuse(QStringLiteral("it cannot be read as a picture (%1)").arg(reader.errorString()));
    m_images.insert(url, picture);
    return picture;
}

QVariant PageTextDocument::loadResource(int type, QUrl const& name)
{
    if (type == ImageResource) {
        // Once the page is loaded, only pictures already accepted are handed out and no file is
        // opened.
        QImage const found = m_loading ? image(name) : m_images.value(name);
        if (!found.isNull()) return found;
        // Never empty: the view would then read the name as a file of its own.
        QImage none(1, 1, QImage::Format_ARGB32);
        none.fill(Qt::transparent);
        return none;
    }
    // Any other kind of file, such as a linked style sheet, makes the page fail while it loads;
    // afterwards the request just gets an empty answer.
    if (m_loading)
        setFault(std::max<qsizetype>(m_html.indexOf(name.toString()), 0),
                 QStringLiteral("the page's text asks for the file \"%1\", but a page reads no file except its images")
                     .arg(name.toString()));
    return QVariant();
}
