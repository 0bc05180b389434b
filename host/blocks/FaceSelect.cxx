/*
 * Makes face selection blocks and stores how they choose faces. A caller can prepare a filter with
 * SEL_enable_all_faces and then hand it to SetSelectionOptions, which copies it, so the order
 * matters: changing the caller's filter afterwards has no effect on the block.
 */
#include "blocks/FaceSelect.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {
// The id returned here is what Create passes to the registry to make a block.
const int faceSelectClass =
    OM::registry::add_host_class_of<UICOMP_face_select>("Velkor::UICOMP_face_select", "Velkor::UICOMP_selection");
} // namespace

void UICOMP_face_select::SetSelectionOptions(int scope, const SEL_filter_s* filter, int mode, int first, int second,
                                             int third, int fourth)
{
    // The filter is tested before it is read, since null is allowed.
    standin::record("UICOMP_face_select::SetSelectionOptions",
                    standin::args(this, scope, filter && filter->allFaces, mode, first, second, third, fourth));
    set_scope(scope);
    // Null keeps the filter set earlier, while scope and mode are still replaced.
    if (filter)
        m_filter = *filter;
    m_mode = mode;
}

void UICOMP_face_select::set_face_method(int rule, int mask, int bits)
{
    standin::record("UICOMP_face_select::set_face_method", standin::args(this, rule, mask, bits));
    m_faceRule = rule;
}

UICOMP_face_select* UICOMP_face_selectFactory::Create(const char* label, const char* cue)
{
    auto* block = static_cast<UICOMP_face_select*>(OM::registry::create(faceSelectClass, 1, nullptr));
    block->assign_label(label);
    block->set_cue(cue);
    standin::record("UICOMP_face_selectFactory::Create", standin::args(label, cue), standin::describe(block));
    return block;
}

} // namespace Velkor

void SEL_enable_all_faces(Velkor::SEL_filter_s* filter, int option)
{
    standin::record("SEL_enable_all_faces", standin::args(option));
    if (!filter)
        return;
    filter->allFaces = true;
    filter->faceOption = option;
}
