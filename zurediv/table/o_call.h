// The call record of the lesson player's call table: one call's engine code
// with every form in which the lesson player shows it. The auction list shows
// copies of the table's records, which may carry a border colour of their own.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class oCall {
public:
    int intValue() const { return m_intValue; }
    void setIntValue(int value) { m_intValue = value; }
    // The display title: "4♠", "3NT", "Pass", "Dbl", "Rdbl".
    QString const& title() const { return m_title; }
    void setTitle(QString const& title) { m_title = title; }
    // The short name by which lessons name the call: "4s", "3n", "p", "x", "r".
    QString const& name() const { return m_name; }
    void setName(QString const& name) { m_name = name; }
    QColor const& textColor() const { return m_textColor; }
    void setTextColor(QColor const& color) { m_textColor = color; }
    // The border of the call's cell in the auction list; invalid for none.
    QColor const& borderColor() const { return m_borderColor; }
    void setBorderColor(QColor const& color) { m_borderColor = color; }
    // The strain: the suit symbol or "NT"; empty for pass, double, redouble.
    QString const& stitle() const { return m_stitle; }
    void setStitle(QString const& stitle) { m_stitle = stitle; }
    // The strain for text pages: the suit symbol's character reference in a
    // font element of the suit's colour, "NT"; "Passed out", "Double" and
    // "Re-double" for pass, double and redouble.
    QString const& htmlStitle() const { return m_htmlStitle; }
    void setHtmlStitle(QString const& html) { m_htmlStitle = html; }
    // The level "1" to "7"; empty for pass, double and redouble.
    QString const& ltitle() const { return m_ltitle; }
    void setLtitle(QString const& ltitle) { m_ltitle = ltitle; }
    // The call's picture in the auction list.
    QImage const& image() const { return m_image; }
    void setImage(QImage const& image) { m_image = image; }

    // An independent record with the same nine fields.
    oCall copy() const { return *this; }
    bool operator==(oCall const& other) const = default;

private:
    int m_intValue = 0;
    QString m_title;
    QString m_name;
    QColor m_textColor;
    QColor m_borderColor;
    QString m_stitle;
    QString m_htmlStitle;
    QString m_ltitle;
    QImage m_image;
};
