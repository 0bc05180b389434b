/*
 * Reads the latest pick from the back of the selection list, which is kept in pick order, and
 * leaves the list unchanged.
 */
#include "blocks/SelectionTail.hxx"

#include "blocks/Selection.hxx"
#include "standin/Standin.hxx"

Velkor::OM::tag_t SEL_find_tail_of_list(Velkor::UICOMP_selection* selection)
{
    Velkor::OM::tag_t tail = 0;
    if (selection && !selection->ask_selection_list().empty())
        tail = selection->ask_selection_list().back().tag;
    standin::record("SEL_find_tail_of_list", standin::args(selection), std::to_string(tail));
    return tail;
}
