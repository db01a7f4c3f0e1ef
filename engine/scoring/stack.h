// A last-in-first-out list that owns copies of its elements.
#pragma once

#include <vector>

template <typename T>
class CStack {
public:
    void mPush(T const& element) { m_elements.push_back(element); }
    void mClear() { m_elements.clear(); }
    int mCount() const { return static_cast<int>(m_elements.size()); }
    // Element i counted from the top (0 the newest); i must be below mCount().
    T const& mFromTop(int const& i) const
    {
        if (i < 0 || i >= mCount()) throw "CStack::mFromTop()";
        return m_elements[m_elements.size() - 1 - static_cast<std::size_t>(i)];
    }

    bool operator==(const CStack&) const = default;

private:
    // Oldest first; the top is the back.
    std::vector<T> m_elements;
};
