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

// Where the part of the text from start to end is to be cut, from its end and
// in whole characters (a surrogate pair stays whole), for the whole text to
// take no more than maxBytes as UTF-8; start when even that is not enough.
qsizetype FittingEnd(QStringView text, qsizetype start, qsizetype end, int maxBytes) {
    qsizetype total = text.toUtf8().size();
    while (total > maxBytes && end > start) {
        qsizetype const n = end - start >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? 2 : 1;
        total -= text.mid(end - n, n).toUtf8().size();
        end -= n;
    }
    return end;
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

}  // namespace

QString CutToUtf8Bytes(QString const& text, int maxBytes) { return text.left(FittingEnd(text, 0, text.size(), maxBytes)); }

void LimitToUtf8Bytes(QLineEdit* box, int maxBytes) {
    if (box == nullptr) return;
    // Every character takes at least one byte; the box may hold no more than 32767.
    box->setMaxLength(std::min(maxBytes, 32767));
    box->setValidator(new CUtf8ByteValidator(maxBytes, box));
    box->setText(CutToUtf8Bytes(box->text(), maxBytes));
}

void LimitToUtf8Bytes(QPlainTextEdit* area, int maxBytes) {
    if (area == nullptr) return;
    auto added = std::make_shared<std::pair<int, int>>(0, 0);
    QTextDocument* document = area->document();
    QObject::connect(document, &QTextDocument::contentsChange, area,
                     [added](int at, int, int length) { *added = {at, length}; });
    QObject::connect(document, &QTextDocument::contentsChanged, area, [area, added, maxBytes] {
        auto const [at, length] = std::exchange(*added, {0, 0});
        QString const text = area->toPlainText();
        if (text.toUtf8().size() <= maxBytes) return;
        qsizetype const end = std::clamp<qsizetype>(at + length, 0, text.size());
        qsizetype const start = std::clamp<qsizetype>(at, 0, end);
        qsizetype const cut = FittingEnd(text, start, end, maxBytes);
        QTextCursor cursor(area->document());
        cursor.setPosition(static_cast<int>(cut));
        cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
}
