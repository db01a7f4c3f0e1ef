/*
 * Keeps marks unique, in first-marked order, by a linear search.
 */
#include "engine/model/test_marks.h"

#include <algorithm>

void CTestMarks::mMark(int const& mark)
{
    if (std::find(m_marks.begin(), m_marks.end(), mark) == m_marks.end()) m_marks.push_back(mark);
}
