// The fixed-length array family that every engine record is built from.
//
// Each kind holds a fixed number of elements inline and checks every index;
// a bad index throws the kind's constant text (a plain character string),
// for instance "CFixedLenVec13::operator[]". The kinds differ only in their
// length and in the type of their index. Elements of plain type start at zero.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/model/seats.h"

namespace orvell_detail {

// Builds "<prefix><digits of N>::operator[]" at compile time.
template <int N>
constexpr std::array<char, 40> MakeIndexedText()
{
    std::array<char, 40> text{};
    const char* prefix = "CFixedLenVec";
    const char* suffix = "::operator[]";
    std::size_t at = 0;
    for (const char* c = prefix; *c; ++c) text[at++] = *c;
    char digits[12] = {};
    int count = 0;
    for (int n = N; n > 0; n /= 10) digits[count++] = char('0' + n % 10);
    while (count > 0) text[at++] = digits[--count];
    for (const char* c = suffix; *c; ++c) text[at++] = *c;
    return text;
}

template <int N>
inline constexpr std::array<char, 40> kIndexedText = MakeIndexedText<N>();

// Every A converts to T. A table rather than a fold expression: the tables
// pass hundreds of values, more than a compiler need nest in one expression.
template <typename T, typename... A>
inline constexpr bool kAllConvertible = [] {
    const bool converts[] = {std::is_convertible_v<A, T>...};
    for (bool c : converts)
        if (!c) return false;
    return true;
}();

// Storage and checked access shared by every kind. Text is a function that
// returns the kind's failure text.
template <typename T, int N, const char* (*Text)()>
class CCheckedArray {
public:
    // Value-initialised, element by element through T's own constructor: braces here
    // would spell out the whole initialisation of every element inline, which for
    // large aggregate elements makes a huge function.
    constexpr CCheckedArray() : m_elements() {}

    // Value constructor: argument k goes to element k-1.
    template <typename... A>
        requires(sizeof...(A) == N && N > 1 && kAllConvertible<T, A...>)
    constexpr CCheckedArray(A&&... values) : m_elements{T(std::forward<A>(values))...}
    {
    }

    static constexpr int mSize() { return N; }

    T* begin() { return m_elements.data(); }
    T* end() { return m_elements.data() + N; }
    const T* begin() const { return m_elements.data(); }
    const T* end() const { return m_elements.data() + N; }

    bool operator==(const CCheckedArray& other) const { return m_elements == other.m_elements; }

protected:
    constexpr T& mAt(int index)
    {
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(N)) throw Text();
        return m_elements[static_cast<std::size_t>(index)];
    }
    constexpr const T& mAt(int index) const
    {
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(N)) throw Text();
        return m_elements[static_cast<std::size_t>(index)];
    }

private:
    std::array<T, static_cast<std::size_t>(N)> m_elements;
};

inline const char* GenericText() { return "CFixedLenVec::operator[]"; }
template <int N>
inline const char* IndexedText() { return kIndexedText<N>.data(); }
inline const char* PlayerText() { return "CFixedLenVecPlayer4::operator[]"; }
inline const char* Suit4Text() { return "CFixedLenVecSuit4::operator[]"; }
inline const char* Suit5Text() { return "CFixedLenVecSuit5::operator[]"; }
inline const char* PartnershipText() { return "CFixedLenVecPartnership2::operator[]"; }
inline const char* RelativeText() { return "CFixedLenVecRelativePosition4::operator[]"; }
inline const char* TrickText() { return "CFixedLenVec13By4::operator[]"; }

// An array indexed by a plain int (or by an enumeration of the engine, which
// converts to int).
template <typename T, int N, const char* (*Text)()>
class CIntIndexed : public CCheckedArray<T, N, Text> {
public:
    using CCheckedArray<T, N, Text>::CCheckedArray;
    constexpr T& operator[](int const& index) { return this->mAt(index); }
    constexpr const T& operator[](int const& index) const { return this->mAt(index); }
};

}  // namespace orvell_detail

// The general kind: any length, one failure text for all of them.
template <typename T, int N>
class CFixedLenVec : public orvell_detail::CIntIndexed<T, N, orvell_detail::GenericText> {
public:
    using orvell_detail::CIntIndexed<T, N, orvell_detail::GenericText>::CIntIndexed;
    int m_count = N;
};

// The numbered kinds: CFixedLenVec2<T> ... CFixedLenVec92<T>, each its own type
// with its own failure text.
#define ORVELL_FIXED_LEN_VEC(N)                                                                   \
    template <typename T>                                                                         \
    class CFixedLenVec##N : public orvell_detail::CIntIndexed<T, N, orvell_detail::IndexedText<N>> { \
    public:                                                                                       \
        using orvell_detail::CIntIndexed<T, N, orvell_detail::IndexedText<N>>::CIntIndexed;       \
    };

ORVELL_FIXED_LEN_VEC(2)
ORVELL_FIXED_LEN_VEC(3)
ORVELL_FIXED_LEN_VEC(4)
ORVELL_FIXED_LEN_VEC(5)
ORVELL_FIXED_LEN_VEC(6)
ORVELL_FIXED_LEN_VEC(7)
ORVELL_FIXED_LEN_VEC(9)
ORVELL_FIXED_LEN_VEC(10)
ORVELL_FIXED_LEN_VEC(13)
ORVELL_FIXED_LEN_VEC(14)
ORVELL_FIXED_LEN_VEC(15)
ORVELL_FIXED_LEN_VEC(20)
ORVELL_FIXED_LEN_VEC(25)
ORVELL_FIXED_LEN_VEC(26)
ORVELL_FIXED_LEN_VEC(27)
ORVELL_FIXED_LEN_VEC(28)
ORVELL_FIXED_LEN_VEC(33)
ORVELL_FIXED_LEN_VEC(44)
ORVELL_FIXED_LEN_VEC(66)
ORVELL_FIXED_LEN_VEC(92)
#undef ORVELL_FIXED_LEN_VEC

// Seat-, suit-, partnership- and position-indexed kinds. They take their
// enumeration or a plain int; either is checked against the kind's range.
template <typename T>
class CFixedLenVecPlayer4 : public orvell_detail::CIntIndexed<T, 4, orvell_detail::PlayerText> {
public:
    using orvell_detail::CIntIndexed<T, 4, orvell_detail::PlayerText>::CIntIndexed;
};

template <typename T>
class CFixedLenVecSuit4 : public orvell_detail::CIntIndexed<T, 4, orvell_detail::Suit4Text> {
public:
    using orvell_detail::CIntIndexed<T, 4, orvell_detail::Suit4Text>::CIntIndexed;
    CFixedLenVecSuit4() = default;
    // Fill constructor: every suit gets the same value.
    explicit CFixedLenVecSuit4(const T& value)
    {
        for (T& element : *this) element = value;
    }
};

template <typename T>
class CFixedLenVecSuit5 : public orvell_detail::CIntIndexed<T, 5, orvell_detail::Suit5Text> {
public:
    using orvell_detail::CIntIndexed<T, 5, orvell_detail::Suit5Text>::CIntIndexed;
};

template <typename T>
class CFixedLenVecPartnership2
    : public orvell_detail::CIntIndexed<T, 2, orvell_detail::PartnershipText> {
public:
    using orvell_detail::CIntIndexed<T, 2, orvell_detail::PartnershipText>::CIntIndexed;
};

template <typename T>
class CFixedLenVecRelativePosition4
    : public orvell_detail::CIntIndexed<T, 4, orvell_detail::RelativeText> {
public:
    using orvell_detail::CIntIndexed<T, 4, orvell_detail::RelativeText>::CIntIndexed;
};

// By trick 0..12 and position 0..3; element (t, p) is number 4t + p.
template <typename T>
class CFixedLenVec13By4 : public orvell_detail::CCheckedArray<T, 52, orvell_detail::TrickText> {
public:
    T& operator()(int const& trick, int const& position)
    {
        return this->mAt(mOffset(trick, position));
    }
    const T& operator()(int const& trick, int const& position) const
    {
        return this->mAt(mOffset(trick, position));
    }

private:
    static int mOffset(int trick, int position)
    {
        if (static_cast<unsigned>(trick) > 12u || static_cast<unsigned>(position) > 3u)
            throw orvell_detail::TrickText();
        return trick * 4 + position;
    }
};

// Indexed by a bid's call code (16 .. 116): level 1..7, then strain 0..4.
// A code that is no bid throws "BID_STRAIN"; a level-8 code throws
// "CFixedLenVec7::operator[]".
template <typename T>
class CFixedLenVecBid {
public:
    T& operator[](int const& code) { return mCell(m_levels, code); }
    const T& operator[](int const& code) const { return mCell(m_levels, code); }
    bool operator==(const CFixedLenVecBid&) const = default;

protected:
    template <typename Levels>
    static auto& mCell(Levels& levels, int code)
    {
        if (code < 16 || code > 132 || (code % 16) > 4) throw "BID_STRAIN";
        return levels[code / 16 - 1][code % 16];
    }

private:
    CFixedLenVec7<CFixedLenVecSuit5<T>> m_levels;
};

// Indexed by any call code: pass, double and redouble have their own elements,
// bids are looked up as in CFixedLenVecBid.
template <typename T>
class CFixedLenVecCall : private CFixedLenVecBid<T> {
public:
    T& operator[](int const& code)
    {
        if (code >= 0 && code <= 2) return m_special[code];
        return CFixedLenVecBid<T>::operator[](code);
    }
    const T& operator[](int const& code) const
    {
        if (code >= 0 && code <= 2) return m_special[code];
        return CFixedLenVecBid<T>::operator[](code);
    }
    bool operator==(const CFixedLenVecCall&) const = default;

private:
    std::array<T, 3> m_special{};
};
