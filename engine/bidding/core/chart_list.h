// The singly linked chart lists, kept in ascending order of a key.
#pragma once

namespace orvell_chart_list {

// Inserts chart before the first chart whose key is at least its own, so
// that among equal keys the chart linked last comes first.
template <class Chart, class Key, class Next>
void Link(Chart*& head, Chart* chart, Key key, Next next)
{
    Chart** place = &head;
    while (*place && key(**place) < key(*chart)) place = &next(**place);
    next(*chart) = *place;
    *place = chart;
}

// Splices chart out; false when it is not in the list.
template <class Chart, class Next>
bool Unlink(Chart*& head, Chart const* chart, Next next)
{
    for (Chart** place = &head; *place; place = &next(**place))
        if (*place == chart) {
            *place = next(**place);
            return true;
        }
    return false;
}

}  // namespace orvell_chart_list
