// The programs' string: UTF-8 text with conversions to and from Qt's QString,
// and pattern functions (Perl-compatible regular expressions through PCRE2).
#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

// One match of a pattern: byte offsets into the UTF-8 text of the whole
// match (group 0) and of each capture group (-1 for a group that took no part).
struct NPatternMatch {
    struct Range {
        std::ptrdiff_t offset = -1;
        std::ptrdiff_t length = 0;
    };
    std::vector<Range> groups;
};

enum ePatternFlags : unsigned { kPatternDefault = 0, kPatternNoCase = 1 };

class NString {
public:
    NString() = default;
    NString(const char* utf8) : m_text(utf8 ? utf8 : "") {}
    NString(std::string utf8) : m_text(std::move(utf8)) {}
    NString(std::string_view utf8) : m_text(utf8) {}
    NString(QString const& text) : m_text(text.toStdString()) {}

    std::string const& GetUTF8() const { return m_text; }
    QString ToQString() const { return QString::fromStdString(m_text); }
    bool IsEmpty() const { return m_text.empty(); }
    std::size_t GetSizeBytes() const { return m_text.size(); }

    NString& operator+=(NString const& other) { m_text += other.m_text; return *this; }
    friend NString operator+(NString a, NString const& b) { return a += b; }
    friend bool operator==(NString const&, NString const&) = default;
    friend std::strong_ordering operator<=>(NString const& a, NString const& b) { return a.m_text <=> b.m_text; }

    NString GetLower() const;  // Unicode lower case

    // Pattern functions. An invalid pattern matches nothing.
    bool IsMatch(std::string_view pattern, unsigned flags = kPatternDefault) const;
    // The first match at or after the byte offset, or an empty match list.
    std::vector<NPatternMatch> Find(std::string_view pattern, unsigned flags = kPatternDefault, std::size_t from = 0) const;
    std::vector<NPatternMatch> FindAll(std::string_view pattern, unsigned flags = kPatternDefault) const;
    // The text of a group of a match ("" for a group that took no part).
    std::string GetGroup(NPatternMatch const& match, std::size_t group) const;
    // Replaces every match; $1..$9 in the replacement name capture groups, $$ is a dollar.
    // Returns the number of replacements.
    std::size_t ReplaceAll(std::string_view pattern, std::string_view replacement, unsigned flags = kPatternDefault);

private:
    std::string m_text;
};
