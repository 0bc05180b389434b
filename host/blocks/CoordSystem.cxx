/*
 * Holds one coordinate system tag that changes from two sides. The program's route, set_csys_tag,
 * passes the tag on to the bound builder, while the user's routes ask the holding component's
 * filter first. A pick is user_makes followed by the delivered event.
 */
#include "blocks/CoordSystem.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

void UI_XFORM_init_options(UI_XFORM_options_s* options)
{
    standin::record("UI_XFORM_init_options");
    if (options)
        *options = UI_XFORM_options_s{true, true, false};
}

namespace Velkor {

namespace {

const int coordSystemClass =
    OM::registry::add_host_class_of<UICOMP_coord_system>("Velkor::UICOMP_coord_system", "Velkor::UICOMP");

} // namespace

void UICOMP_coord_system::set_csys_tag(OM::tag_t csys)
{
    m_tag = csys;
    // The call takes no tag, so m_tag has to be stored before it.
    move_value_to_builder();
}

void UICOMP_coord_system::SetText(const char* text)
{
    standin::record("UICOMP_coord_system::SetText", standin::args(this, text));
    m_text = text ? text : "";
}

void UICOMP_coord_system::SetOption(bool on)
{
    standin::record("UICOMP_coord_system::SetOption", standin::args(this, on));
    m_option = on;
}

void UICOMP_coord_system::set_dynamic_axis_labels(const char* x, const char* y, const char* z)
{
    standin::record("UICOMP_coord_system::set_dynamic_axis_labels", standin::args(this, x, y, z));
    const char* const labels[3] = {x, y, z};
    // A null label becomes an empty text and does not bring back the default: (null, "B", "C")
    // shows "", "B", "C".
    for (int axis = 0; axis < 3; ++axis)
        m_axisLabels[axis] = labels[axis] ? labels[axis] : "";
}

bool UICOMP_coord_system::user_picks(OM::tag_t csys)
{
    if (!user_makes(csys))
        return false;
    UIFW_events::Deliver(this);
    return true;
}

bool UICOMP_coord_system::user_makes(OM::tag_t csys)
{
    UICOMP* holder = ask_parent();
    // A block without a parent has no filter to ask. On refusal the tag held before stays.
    if (holder && !holder->filter(this, &csys))
        return false;
    m_tag = csys;
    return true;
}

UICOMP_coord_system* UICOMP_coord_systemFactory::Create(const char* label, OM::tag_t csys,
                                                        const UI_XFORM_options_s* options, int updateOption)
{
    auto* block = static_cast<UICOMP_coord_system*>(OM::registry::create(coordSystemClass, 1, nullptr));
    block->assign_label(label);
    block->m_tag = csys;
    block->m_updateOption = updateOption;
    // Copied, so the caller's struct may go away afterwards. Null leaves all three options false,
    // unlike UI_XFORM_init_options, which turns the first two on.
    if (options)
        block->m_options = *options;
    standin::record("UICOMP_coord_systemFactory::Create", standin::args(label, csys, updateOption),
                    standin::describe(block));
    return block;
}

} // namespace Velkor
