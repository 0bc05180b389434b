/*
 * Opens a selection filter to curves and edges, by type and by both all-flags; `flag` is only
 * recorded.
 */
#include "blocks/WireSelect.hxx"

#include "standin/Standin.hxx"

void SEL_enable_all_wires_and_edges(SEL_filter_s* filter, bool flag)
{
    standin::record("SEL_enable_all_wires_and_edges", standin::args(flag));
    if (!filter)
        return;
    filter->types.insert(RM_CURVE_TYPE);
    filter->types.insert(RM_EDGE_TYPE);
    filter->allWires = true;
    filter->allEdges = true;
}
