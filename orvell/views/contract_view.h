// A short text (a contract, a card, a call) drawn left-aligned at menu size
// with its heart or diamond symbol in red. An empty text draws nothing.
#pragma once

#include <QString>
#include <QWidget>

class CContractView : public QWidget {
public:
    explicit CContractView(QWidget* parent = nullptr);
    void SetTextValue(QString const& text);
    QString const& GetTextValue() const { return m_text; }
    // The text drawn larger (or smaller) by this factor.
    void SetScale(double scale) {
        m_scale = scale;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    double m_scale = 1;
};
