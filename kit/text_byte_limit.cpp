#include "kit/text_byte_limit.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

namespace {

// The bytes a text takes in a field of the encoding.
using tByteCount = qsizetype (*)(QStringView);
qsizetype Utf8Bytes(QStringView text) { return text.toUtf8().size(); }
qsizetype Latin1Bytes(QStringView text) { return text.size(); }

// Where the part of the text from start to end is to be cut, from its end and
// in whole characters (a surrogate pair stays whole), for the whole text to
// take no more than maxBytes; start when even that is not enough.
qsizetype FittingEnd(QStringView text, qsizetype start, qsizetype end, int maxBytes, tByteCount bytes = Utf8Bytes) {
    qsizetype total = bytes(text);
    while (total > maxBytes && end > start) {
        qsizetype const n = end - start >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? 2 : 1;
        total -= bytes(text.mid(end - n, n));
        end -= n;
    }
    return end;
}

// The characters of code page 1252 at 0x80-0x9F; U+FFFD where it has none.
constexpr char16_t kWindowsLatin1High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                            0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// The byte of the character in code page 1252; -1 when it has none.
int WindowsLatin1Byte(QChar c) {
    char16_t const u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    if (u == 0xFFFD) return -1;
    for (int i = 0; i < 32; ++i) {
        if (kWindowsLatin1High[i] == u) return 0x80 + i;
    }
    return -1;
}

// A line box's validator: what was put in before the cursor is cut back to fit.
class CUtf8ByteValidator : public QValidator {
public:
    CUtf8ByteValidator(int maxBytes, QObject* parent) : QValidator(parent), m_maxBytes(maxBytes) {}

    State validate(QString& input, int& position) const override {
        qsizetype const end = FittingEnd(input, 0, position, m_maxBytes);
        input.remove(end, position - end);
        position = static_cast<int>(end);
        return input.toUtf8().size() <= m_maxBytes ? Acceptable : Invalid;
    }
    void fixup(QString& input) const override { input = input.left(FittingEnd(input, 0, input.size(), m_maxBytes)); }

private:
    int m_maxBytes;
};

// A text area held to maxBytes of its encoding: once the document has finished
// a change, what was just put in loses the characters the encoding cannot
// hold (held null: it holds every one) and is cut to fit.
void LimitArea(QPlainTextEdit* area, int maxBytes, tByteCount bytes, bool (*held)(QChar)) {
    if (area == nullptr) return;
    auto added = std::make_shared<std::pair<int, int>>(0, 0);
    QTextDocument* document = area->document();
    QObject::connect(document, &QTextDocument::contentsChange, area,
                     [added](int at, int, int length) { *added = {at, length}; });
    QObject::connect(document, &QTextDocument::contentsChanged, area, [area, added, maxBytes, bytes, held] {
        auto const [at, length] = std::exchange(*added, {0, 0});
        QString const text = area->toPlainText();
        qsizetype const end = std::clamp<qsizetype>(at + length, 0, text.size());
        qsizetype const start = std::clamp<qsizetype>(at, 0, end);
        QString const put = text.mid(start, end - start);
        QString kept = put;
        if (held != nullptr) kept.removeIf([held](QChar c) { return !held(c); });
        QString const whole = text.left(start) + kept + text.mid(end);
        kept.truncate(FittingEnd(whole, start, start + kept.size(), maxBytes, bytes) - start);
        if (kept == put) return;
        QTextCursor cursor(area->document());
        cursor.setPosition(static_cast<int>(start));
        cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
        cursor.insertText(kept);
    });
}

}  // namespace

QString CutToUtf8Bytes(QString const& text, int maxBytes) { return text.left(FittingEnd(text, 0, text.size(), maxBytes)); }

void LimitToUtf8Bytes(QLineEdit* box, int maxBytes) {
    if (box == nullptr) return;
    // Every character takes at least one byte; the box may hold no more than 32767.
    box->setMaxLength(std::min(maxBytes, 32767));
    box->setValidator(new CUtf8ByteValidator(maxBytes, box));
    box->setText(CutToUtf8Bytes(box->text(), maxBytes));
}

void LimitToUtf8Bytes(QPlainTextEdit* area, int maxBytes) { LimitArea(area, maxBytes, Utf8Bytes, nullptr); }

QString FromWindowsLatin1(std::string const& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char c : bytes) {
        text.append(c >= 0x80 && c < 0xA0 ? QChar(kWindowsLatin1High[c - 0x80]) : QChar(c));
    }
    return text;
}

bool IsWindowsLatin1(QChar c) { return WindowsLatin1Byte(c) >= 0; }

std::string ToWindowsLatin1(QString const& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        int const byte = WindowsLatin1Byte(c);
        bytes += byte >= 0 ? static_cast<char>(byte) : '?';
    }
    return bytes;
}

QString CutToWindowsLatin1Bytes(QString const& text, int maxBytes) {
    QString held = text;
    held.removeIf([](QChar c) { return !IsWindowsLatin1(c); });
    return held.left(std::max(maxBytes, 0));
}

void LimitToWindowsLatin1Bytes(QPlainTextEdit* area, int maxBytes) {
    if (area == nullptr) return;
    LimitArea(area, maxBytes, Latin1Bytes, IsWindowsLatin1);
    QString const text = area->toPlainText();
    if (CutToWindowsLatin1Bytes(text, maxBytes) != text) area->setPlainText(CutToWindowsLatin1Bytes(text, maxBytes));
}
