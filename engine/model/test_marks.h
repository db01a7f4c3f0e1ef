// The numbers marked during one deal by reasoning that runs under a test kind.
#pragma once

#include <vector>

class CTestMarks {
public:
    void mReset() { m_marks.clear(); }
    // Appends the mark unless it is already there.
    void mMark(int const& mark);
    const std::vector<int>& mMarks() const { return m_marks; }

private:
    std::vector<int> m_marks;
};
