// Flowchart drawings (.fv): any file is read as a chart or refused for the
// placeholder; a chart read starts at (0, 0), and the cursor, moved every
// way and along a marked path, stays on an element of the current chart.
#include <filesystem>
#include <string>

#include "engine/bidding/core/flowchart_screen.h"
#include "fuzz/fuzz_check.h"

namespace {

bool OnAnElement(CFlowchartScreen const& screen)
{
    return screen.m_currentChart >= 0 && screen.m_currentChart < CFlowchartScreen::kNumberOfCharts &&
           screen.m_currentElement >= 0 &&
           static_cast<size_t>(screen.m_currentElement) < screen.m_elements.at(screen.m_currentChart).size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string folder = [] {
        const std::string path = FuzzRunPath("_flowcharts/");
        std::filesystem::create_directories(path);
        return path;
    }();
    FuzzWriteFile(folder + "Opening.fv", data, size);

    CFlowchartScreen screen(folder);
    screen.mStartNewPath(0, "yynynnyn");
    FuzzCheck(OnAnElement(screen), "marking a path leaves the cursor on an element");
    if (!screen.mIsRead(0)) {
        FuzzCheck(screen.m_elements.at(0).size() == 1, "a refused chart is the placeholder");
        return 0;
    }
    FuzzCheck(screen.m_elements.at(0).front().m_x == 0 && screen.m_elements.at(0).front().m_y == 0,
              "a chart read starts at (0, 0)");
    for (int step = 0; step < 24; ++step) {
        switch (step % 8) {
            case 0: screen.mMoveYes(); break;
            case 1: screen.mMoveNo(); break;
            case 2: screen.mMoveXPlus(); break;
            case 3: screen.mMoveYPlus(); break;
            case 4: screen.mMoveXMinus(); break;
            case 5: screen.mMoveYMinus(); break;
            default: screen.mMoveOnPath(); break;
        }
        FuzzCheck(OnAnElement(screen), "a move leaves the cursor on an element");
    }
    screen.mSetStartLocation(0);
    screen.mGetElementsInBoundaries(-3, 3, -3, 3);
    return 0;
}
