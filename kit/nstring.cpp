/*
 * Runs PCRE2 patterns over UTF-8 text and builds searching and replacing on the results. Find,
 * FindAll and IsMatch all go through Matches, which compiles the pattern on each call and repeats
 * MatchAt from a moving byte offset. ReplaceAll collects its matches first and then assembles a
 * new text from them. Compiled code and match data are owned by smart pointers, so every return
 * path frees them.
 */
#include "kit/nstring.h"

// Must come before the include: it maps the unsuffixed pcre2 names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

namespace {

struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
using tCode = std::unique_ptr<pcre2_code, CodeDeleter>;
using tMatchData = std::unique_ptr<pcre2_match_data, MatchDataDeleter>;

// Returns null for a pattern that does not compile; Matches turns that into an empty list.
tCode Compile(std::string_view pattern, unsigned flags) {
    // With the second option, malformed UTF-8 in the text does not make the match fail with an
    // error; the valid stretches are still searched.
    uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    if (flags & kPatternNoCase) {
        options |= PCRE2_CASELESS;
    }
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    return tCode(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &error,
                               &errorOffset, nullptr));
}

// Matches from the byte offset; fills match and returns true when found.
bool MatchAt(pcre2_code* code, std::string const& text, std::size_t from, NPatternMatch& match) {
    if (from > text.size()) {
        return false;
    }
    tMatchData data(pcre2_match_data_create_from_pattern(code, nullptr));
    int const rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), from, 0, data.get(), nullptr);
    // Negative covers both "no match" and a matching error; match is left unchanged in either
    // case.
    if (rc < 0) {
        return false;
    }
    uint32_t const count = pcre2_get_ovector_count(data.get());
    PCRE2_SIZE const* vector = pcre2_get_ovector_pointer(data.get());
    match.groups.assign(count, {});
    // rc is one more than the highest group that was set. For (a)|(b)|(c) on "b", count is 4 and
    // rc is 3: group 1 is unset, group 2 is filled, and group 3 is never reached. Groups 1 and 3
    // keep offset -1.
    for (uint32_t i = 0; i < count && static_cast<int>(i) < rc; ++i) {
        if (vector[2 * i] != PCRE2_UNSET) {
            match.groups[i] = {static_cast<std::ptrdiff_t>(vector[2 * i]),
                               static_cast<std::ptrdiff_t>(vector[2 * i + 1] - vector[2 * i])};
        }
    }
    return true;
}

std::vector<NPatternMatch> Matches(std::string const& text, std::string_view pattern, unsigned flags, std::size_t from,
                                   bool all) {
    std::vector<NPatternMatch> result;
    tCode code = Compile(pattern, flags);
    if (!code) {
        return result;
    }
    NPatternMatch match;
    while (MatchAt(code.get(), text, from, match)) {
        result.push_back(match);
        if (!all) {
            break;
        }
        auto const& whole = match.groups[0];
        std::size_t next = static_cast<std::size_t>(whole.offset + whole.length);
        // Without this step an empty match would be found at the same offset for ever. With x* on
        // "é" (two bytes), matches come at 0 and 2; then from is 3, past the end, and MatchAt
        // stops the loop.
        if (whole.length == 0) {
            // Step over one whole UTF-8 character after an empty match.
            ++next;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) {
                ++next;
            }
        }
        from = next;
    }
    return result;
}

}  // namespace

NString NString::GetLower() const { return NString(ToQString().toLower()); }

bool NString::IsMatch(std::string_view pattern, unsigned flags) const { return !Find(pattern, flags).empty(); }

std::vector<NPatternMatch> NString::Find(std::string_view pattern, unsigned flags, std::size_t from) const {
    return Matches(m_text, pattern, flags, from, false);
}

std::vector<NPatternMatch> NString::FindAll(std::string_view pattern, unsigned flags) const {
    return Matches(m_text, pattern, flags, 0, true);
}

std::string NString::GetGroup(NPatternMatch const& match, std::size_t group) const {
    if (group >= match.groups.size() || match.groups[group].offset < 0) {
        return {};
    }
    return m_text.substr(static_cast<std::size_t>(match.groups[group].offset),
                         static_cast<std::size_t>(match.groups[group].length));
}

std::size_t NString::ReplaceAll(std::string_view pattern, std::string_view replacement, unsigned flags) {
    auto const matches = FindAll(pattern, flags);
    if (matches.empty()) {
        return 0;
    }
    // Built apart from m_text, because the match offsets and GetGroup refer to the old text until
    // the loop ends.
    std::string result;
    std::size_t copied = 0;
    for (auto const& match : matches) {
        auto const& whole = match.groups[0];
        result.append(m_text, copied, static_cast<std::size_t>(whole.offset) - copied);
        for (std::size_t i = 0; i < replacement.size(); ++i) {
            char const c = replacement[i];
            // One digit is read, so "$12" is group 1 followed by "2", and "$0" is the whole match.
            // A "$" at the end or before any other character is copied as it is.
            if (c == '$' && i + 1 < replacement.size()) {
                char const next = replacement[i + 1];
                if (next == '$') {
                    result += '$';
                    ++i;
                    continue;
                }
                if (next >= '0' && next <= '9') {
                    result += GetGroup(match, static_cast<std::size_t>(next - '0'));
                    ++i;
                    continue;
                }
            }
            result += c;
        }
        // Marks the end of this match; the next round copies the untouched text from here, and the
        // final append adds the tail.
        copied = static_cast<std::size_t>(whole.offset + whole.length);
    }
    result.append(m_text, copied, std::string::npos);
    m_text = std::move(result);
    return matches.size();
}
