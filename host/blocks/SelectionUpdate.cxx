#include "blocks/SelectionUpdate.hxx"

#include "blocks/Selection.hxx"
#include "standin/Standin.hxx"

// The stand-in's picks land in the list at once: nothing is left to take.
void SEL_update_selection(Velkor::UICOMP_selection* selection, int mode)
{
    standin::record("SEL_update_selection", standin::args(selection, mode),
                    std::to_string(selection ? selection->ask_count() : 0));
}
