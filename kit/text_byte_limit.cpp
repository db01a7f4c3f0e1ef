#include "kit/text_byte_limit.h"

#include <algorithm>

#include <QLineEdit>
#include <QValidator>

namespace {

// The longest start of the text whose UTF-8 takes at most maxBytes bytes,
// never cutting a character (a surrogate pair stays whole).
QString CutToUtf8Bytes(QString const& text, int maxBytes) {
    qsizetype bytes = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        char32_t const unit = text.at(at).unicode();
        bool const pair = QChar::isHighSurrogate(unit) && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
        qsizetype const width = pair ? 4 : unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        if (bytes + width > maxBytes) break;
        bytes += width;
        at += pair ? 2 : 1;
    }
    return text.left(at);
}

class CUtf8ByteValidator : public QValidator {
public:
    CUtf8ByteValidator(int maxBytes, QObject* parent) : QValidator(parent), m_maxBytes(maxBytes) {}

    State validate(QString& input, int& position) const override {
        QString const cut = CutToUtf8Bytes(input, m_maxBytes);
        if (cut.size() != input.size()) {
            input = cut;
            position = static_cast<int>(std::min<qsizetype>(position, input.size()));
        }
        return Acceptable;
    }
    void fixup(QString& input) const override { input = CutToUtf8Bytes(input, m_maxBytes); }

private:
    int m_maxBytes;
};

}  // namespace

void LimitToUtf8Bytes(QLineEdit* box, int maxBytes) {
    // Every character takes at least one byte; the box may hold no more than 32767.
    box->setMaxLength(std::min(maxBytes, 32767));
    box->setValidator(new CUtf8ByteValidator(maxBytes, box));
    box->setText(CutToUtf8Bytes(box->text(), maxBytes));
}
