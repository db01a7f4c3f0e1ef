/*
 * Converts between XML property lists and trees of QVariant, in memory or through a file. Reading
 * pulls tokens from one QXmlStreamReader whose position all the parsing steps share: each step
 * starts on an element's start tag and, when it succeeds, stops on the matching end tag, so the
 * next step can simply move on. Writing walks the tree in the same recursive way. Both directions
 * report failure by false and an optional message, and hand over a result only once the whole
 * document has gone through.
 */
#include "kit/property_list.h"

#include <QDateTime>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace NPropertyList {

namespace {

// Bounds the recursion in both directions, so deep nesting ends in an error rather than an
// exhausted stack. The outermost value has depth 0: a value inside 256 containers still passes,
// one inside 257 is refused.
constexpr int kMaxDepth = 256;

// Parses one document. Steps that fail leave their reason in m_message, and Run turns it into the
// caller's error text.
class Reader {
public:
    explicit Reader(QByteArray const& bytes) : m_xml(bytes) {}

    // Checks the plist element, reads its single value, then reads on to the end of the input. The
    // caller's value is assigned last, so it is unchanged after any failure.
    bool Run(QVariant& value, QString* error) {
        if (!NextStart() || m_xml.name() != QLatin1String("plist")) {
            // Only a refused document type keeps its own message here; whatever else stops the
            // search for the root element is reported as not being a property list.
            return Fail(error, m_foreignDtd ? m_message : QStringLiteral("not a property list"));
        }
        if (!NextStart()) {
            return Fail(error, QStringLiteral("the property list holds no value"));
        }
        QVariant result;
        if (!ReadValue(result, 0)) {
            return Fail(error, m_message);
        }
        // Nothing but the end of the plist element may follow.
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement()) {
                return Fail(error, QStringLiteral("more than one value in the property list"));
            }
            if (m_xml.isCharacters() && !m_xml.isWhitespace()) {
                return Fail(error, QStringLiteral("unexpected text"));
            }
        }
        // atEnd() is also true after an XML error, so the loop above ends on broken input too;
        // this check tells the two apart.
        if (m_xml.hasError()) {
            return Fail(error, m_xml.errorString());
        }
        value = result;
        return true;
    }

private:
    // Advances to the next start element; false at an end element, the end or an error.
    bool NextStart() {
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement()) {
                return true;
            }
            // An end tag here closes the container being read, because the end tag of the previous
            // child was already consumed. It is the normal way out of the loops in ReadValue and
            // leaves m_message empty.
            if (m_xml.isEndElement()) {
                return false;
            }
            if (m_xml.isCharacters() && !m_xml.isWhitespace()) {
                m_message = QStringLiteral("unexpected text");
                return false;
            }
            if (m_xml.isDTD() && !IsPlainPropertyListDtd()) {
                m_foreignDtd = true;
                m_message = QStringLiteral("a document type with declarations of its own (such as entities) is not accepted");
                return false;
            }
        }
        return false;
    }

    // The property list's own document type, naming no entity, notation or
    // other declaration: declared entities would put outside text (or
    // nothing) in place of a value.
    bool IsPlainPropertyListDtd() const {
        // The check for '[' refuses any internal subset, including one that declares only elements
        // or attributes, which the two lists would not show.
        return m_xml.dtdName() == QLatin1String("plist") && m_xml.entityDeclarations().isEmpty() &&
               m_xml.notationDeclarations().isEmpty() && !m_xml.text().contains(u'[');
    }

    // Returns false so that a failing step can record its reason and leave in one statement.
    bool Error(QString message) {
        m_message = std::move(message);
        return false;
    }

    bool ReadText(QString& text) {
        // A child element inside the text raises an XML error instead of being skipped or merged.
        // On success the reader stands on the element's end tag.
        text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        return !m_xml.hasError() || Error(m_xml.errorString());
    }

    // Expects the reader on the value's start tag. Containers call this again for each item with
    // depth + 1; the other elements are read as text first and then converted by element name.
    bool ReadValue(QVariant& value, int depth) {
        if (depth > kMaxDepth) {
            return Error(QStringLiteral("values nested too deeply"));
        }
        QStringView const name = m_xml.name();
        if (name == QLatin1String("dict")) {
            QVariantMap map;
            while (NextStart()) {
                if (m_xml.name() != QLatin1String("key")) {
                    return Error(QStringLiteral("a dictionary entry without a key"));
                }
                QString key;
                if (!ReadText(key)) {
                    return false;
                }
                // The key's end tag is already consumed, so in <dict><key>a</key></dict> the next
                // tag is the end of the dict, and key "a" is reported as having no value.
                if (!NextStart()) {
                    return Error(QStringLiteral("the key \"%1\" has no value").arg(key));
                }
                QVariant item;
                if (!ReadValue(item, depth + 1)) {
                    return false;
                }
                // A repeated key replaces the earlier value. The map sorts by key, so the order of
                // the entries in the document is not kept.
                map.insert(key, item);
            }
            // NextStart gives false for a proper end, for stray text and for cut-off input alike.
            // An empty message together with the dict's own end tag is the only combination that
            // means the dictionary is complete.
            if (!m_message.isEmpty() || !IsEndOf(u"dict")) {
                return Error(m_message.isEmpty() ? QStringLiteral("unfinished dictionary") : m_message);
            }
            value = map;
            return true;
        }
        if (name == QLatin1String("array")) {
            QVariantList list;
            while (NextStart()) {
                QVariant item;
                if (!ReadValue(item, depth + 1)) {
                    return false;
                }
                list.append(item);
            }
            if (!m_message.isEmpty() || !IsEndOf(u"array")) {
                return Error(m_message.isEmpty() ? QStringLiteral("unfinished array") : m_message);
            }
            value = list;
            return true;
        }
        if (name == QLatin1String("true") || name == QLatin1String("false")) {
            // Decided before ReadText moves the reader on, since name is only a view into the
            // reader's current token.
            bool const flag = name == QLatin1String("true");
            QString text;
            if (!ReadText(text)) {
                return false;
            }
            if (!text.trimmed().isEmpty()) {
                return Error(QStringLiteral("a boolean with text"));
            }
            value = flag;
            return true;
        }
        // Copied for the same reason: the comparisons below come after ReadText, when the view may
        // no longer hold.
        QString const element = name.toString();
        QString text;
        if (!ReadText(text)) {
            return false;
        }
        if (element == QLatin1String("string")) {
            value = text;
            return true;
        }
        if (element == QLatin1String("integer")) {
            bool ok = false;
            // Base 10 only, so "0x1F" is refused, as is a number outside the range of qlonglong.
            // Surrounding white space is allowed.
            qlonglong const number = text.trimmed().toLongLong(&ok, 10);
            if (!ok) {
                return Error(QStringLiteral("\"%1\" is not an integer").arg(text));
            }
            value = number;
            return true;
        }
        if (element == QLatin1String("real")) {
            bool ok = false;
            double const number = text.trimmed().toDouble(&ok);
            if (!ok) {
                return Error(QStringLiteral("\"%1\" is not a real number").arg(text));
            }
            value = number;
            return true;
        }
        if (element == QLatin1String("data")) {
            // Base64 is often broken into indented lines, and the strict decoder would stop at the
            // white space, so all of it is removed first: "SGVs", a line break and "bG8=" decode
            // to "Hello".
            auto const decoded = QByteArray::fromBase64Encoding(text.simplified().remove(u' ').toLatin1(),
                                                                QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded) {
                return Error(QStringLiteral("bad base64 data"));
            }
            value = *decoded;
            return true;
        }
        if (element == QLatin1String("date")) {
            QDateTime const date = QDateTime::fromString(text.trimmed(), Qt::ISODate);
            if (!date.isValid()) {
                return Error(QStringLiteral("\"%1\" is not a date").arg(text));
            }
            // Stored in UTC whatever offset the text gave: 12:00:00+02:00 becomes 10:00:00Z. A
            // text without an offset is taken as local time.
            value = date.toUTC();
            return true;
        }
        return Error(QStringLiteral("unknown element <%1>").arg(element));
    }

    bool IsEndOf(const char16_t* name) const {
        return m_xml.isEndElement() && m_xml.name() == QStringView(name);
    }

    // Fills the caller's error, if there is one, with the message and the line the reader has
    // reached, which may lie after the start of the faulty element. Falls back to the XML error
    // and then to a general text, so the message is not left blank.
    bool Fail(QString* error, QString message) const {
        if (m_xml.hasError() && message.isEmpty()) {
            message = m_xml.errorString();
        }
        if (message.isEmpty()) {
            message = QStringLiteral("the property list is incomplete");
        }
        if (error) {
            *error = QStringLiteral("line %1: %2").arg(m_xml.lineNumber()).arg(message);
        }
        return false;
    }

    QXmlStreamReader m_xml;
    // Set when NextStart refuses the document type, so that Run can report that reason.
    bool m_foreignDtd = false;
    // Doubles as the failure flag of the container loops, so it must stay empty as long as nothing
    // has gone wrong.
    QString m_message;
};

// Writes one value as the element its QVariant type calls for. On failure the elements already
// begun stay open in the output, so the caller must discard it.
bool WriteValue(QXmlStreamWriter& xml, QVariant const& value, QString* error, int depth) {
    if (depth > kMaxDepth) {
        if (error) *error = QStringLiteral("values nested too deeply");
        return false;
    }
    switch (value.typeId()) {
        case QMetaType::QVariantMap: {
            xml.writeStartElement(QStringLiteral("dict"));
            QVariantMap const map = value.toMap();
            // Entries come out in the sort order of the map, so equal maps give the same text.
            for (auto it = map.begin(); it != map.end(); ++it) {
                xml.writeTextElement(QStringLiteral("key"), it.key());
                if (!WriteValue(xml, it.value(), error, depth + 1)) {
                    return false;
                }
            }
            xml.writeEndElement();
            return true;
        }
        case QMetaType::QVariantList:
        // A string list is written as an array of strings and reads back as a QVariantList.
        case QMetaType::QStringList: {
            xml.writeStartElement(QStringLiteral("array"));
            for (QVariant const& item : value.toList()) {
                if (!WriteValue(xml, item, error, depth + 1)) {
                    return false;
                }
            }
            xml.writeEndElement();
            return true;
        }
        case QMetaType::QString:
            xml.writeTextElement(QStringLiteral("string"), value.toString());
            return true;
        case QMetaType::Bool:
            xml.writeEmptyElement(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
            return true;
        // The width is not recorded: an Int written here reads back as a LongLong.
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Long:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::ULong:
            xml.writeTextElement(QStringLiteral("integer"), QString::number(value.toLongLong()));
            return true;
        case QMetaType::ULongLong:
            xml.writeTextElement(QStringLiteral("integer"), QString::number(value.toULongLong()));
            return true;
        case QMetaType::Double:
        case QMetaType::Float:
            // 17 significant digits are enough for a finite double to read back exactly. A whole
            // number such as 2.0 is written as "2", and its <real> element keeps it from turning
            // into an integer.
            xml.writeTextElement(QStringLiteral("real"), QString::number(value.toDouble(), 'g', 17));
            return true;
        case QMetaType::QByteArray:
            xml.writeTextElement(QStringLiteral("data"), QString::fromLatin1(value.toByteArray().toBase64()));
            return true;
        case QMetaType::QDateTime:
            // This format has whole seconds only, so milliseconds are dropped.
            xml.writeTextElement(QStringLiteral("date"), value.toDateTime().toUTC().toString(Qt::ISODate));
            return true;
        // Also reached by an invalid QVariant, as no element here stands for a missing value. One
        // such item anywhere in the tree fails the whole write.
        default:
            if (error) *error = QStringLiteral("a value of type %1 cannot be written").arg(value.typeName());
            return false;
    }
}

}  // namespace

bool Read(QByteArray const& bytes, QVariant& value, QString* error) { return Reader(bytes).Run(value, error); }

bool Write(QVariant const& value, QByteArray& bytes, QString* error) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    // A negative indent means tabs: one per level.
    xml.setAutoFormattingIndent(-1);
    xml.writeStartDocument();
    // Names plist and has no internal subset, so it meets the reader's own check of the document
    // type.
    xml.writeDTD(QStringLiteral(
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    if (!WriteValue(xml, value, error, 0)) {
        return false;
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // The caller's bytes change only here, after the document is complete.
    bytes = out;
    return true;
}

bool ReadFile(NFile const& file, QVariant& value, QString* error) {
    QByteArray bytes;
    if (!NFileUtilities::ReadFile(file, bytes, error)) {
        return false;
    }
    QString message;
    if (!Read(bytes, value, &message)) {
        if (error) *error = QStringLiteral("%1: %2").arg(file.GetPathText().ToQString(), message);
        return false;
    }
    return true;
}

bool WriteFile(NFile const& file, QVariant const& value, QString* error) {
    QByteArray bytes;
    // The document is built in memory first, so a value that cannot be written fails before the
    // file is touched.
    return Write(value, bytes, error) && NFileUtilities::WriteFile(file, bytes, error);
}

}  // namespace NPropertyList
