// Test main of the tests that bid or explain calls with the real chart
// modules: the registry, which links every module's charts into the chart
// lists, is built before any test runs.
#include <gtest/gtest.h>

#include "engine/bidding/registry/chart_registry.h"

int main(int argc, char** argv)
{
    CChartRegistry::mInstance();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
