/*
 * Builds the one chart registry on first request and returns it.
 */
#include "engine/bidding/registry/chart_registry.h"

CChartRegistry const& CChartRegistry::mInstance()
{
    static const CChartRegistry registry;
    return registry;
}
