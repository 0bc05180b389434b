#include "blocks/Selection.hxx"

#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"

namespace {
const int selectionClass [[maybe_unused]] =
    Velkor::OM::registry::add_host_class_of<Velkor::UICOMP_selection>("Velkor::UICOMP_selection", "Velkor::UICOMP");
// The snap mask a new block starts with.
constexpr int DefaultSnapMask = 0x1FFF;
} // namespace

void SEL_enable_all_faces(SEL_filter_s* filter)
{
    standin::record("SEL_enable_all_faces");
    if (filter)
        filter->allFaces = true;
}

void SEL_enable_rm_types(SEL_filter_s* filter, int count, const int* types)
{
    standin::record("SEL_enable_rm_types", standin::args(count));
    for (int i = 0; filter && types && i < count; ++i)
        filter->types.insert(types[i]);
}

void SEL_highlight_single(Velkor::OM::tag_t object, bool on)
{
    standin::record("SEL_highlight_single", standin::args(object, on));
}

namespace Velkor {

void UICOMP_selection::set_scope(int scope)
{
    standin::record("UICOMP_selection::set_scope", standin::args(this, scope));
    m_scope = scope;
}

void UICOMP_selection::SetUpdateOption(int option)
{
    standin::record("UICOMP_selection::SetUpdateOption", standin::args(this, option));
    m_updateOption = option;
}

void UICOMP_selection::set_many(bool many)
{
    standin::record("UICOMP_selection::set_many", standin::args(this, many));
    m_many = many;
}

void UICOMP_selection::SetDisplayTemporaryPoint(bool display)
{
    standin::record("UICOMP_selection::SetDisplayTemporaryPoint", standin::args(this, display));
    m_temporaryPoint = display;
}

void UICOMP_selection::SetStepStatus(int status)
{
    standin::record("UICOMP_selection::SetStepStatus", standin::args(this, status));
    m_stepStatus = status;
}

void UICOMP_selection::set_mask(int mask)
{
    standin::record("UICOMP_selection::set_mask", standin::args(this, mask));
    m_mask = mask;
}

void UICOMP_selection::allow_point_snaping(int first, int second)
{
    standin::record("UICOMP_selection::allow_point_snaping", standin::args(this, first, second));
    if (!m_snapMask)
        m_snapMask = DefaultSnapMask;
}

void UICOMP_selection::set_snap_mask(int mask)
{
    standin::record("UICOMP_selection::set_snap_mask", standin::args(this, mask));
    m_snapMask = mask;
}

void UICOMP_selection::insert(OM::tag_t object)
{
    standin::record("UICOMP_selection::insert", standin::args(this, object));
    if (!object)
        return;
    if (!m_many)
        m_objects.clear();
    m_objects.push_back(object);
}

void UICOMP_selection::remove_all()
{
    standin::record("UICOMP_selection::remove_all", standin::args(this));
    m_objects.clear();
}

OM::tag_t UICOMP_selection::ask_object(int index) const
{
    return index >= 0 && index < ask_count() ? m_objects[static_cast<std::size_t>(index)] : 0;
}

bool UICOMP_selection::accepts(OM::tag_t object) const
{
    int type = 0;
    RM_ask_entity_type_and_subtype(object, &type, nullptr);
    return (type == RM_FACE_TYPE && m_filter.allFaces) || (type != 0 && m_filter.types.contains(type));
}

bool UICOMP_selection::user_select(OM::tag_t object, std::string& problem)
{
    if (object && !accepts(object)) {
        problem = "the selection does not take that object";
        return false;
    }
    if (!m_many || !object)
        m_objects.clear();
    if (object)
        m_objects.push_back(object);
    UIFW_events::Deliver(this);
    return true;
}

} // namespace Velkor
