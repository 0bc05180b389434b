/*
 * Shows a set of direction arrows and a reverse button, and leaves the reaction to a press to the
 * holder. SetVectors reuses the arrows in the array, makes new ones when it runs out and hides the
 * surplus. m_vectorCount is therefore the number in use, while the array's length can be larger.
 */
#include "geometry/CamUI_MaterialSide.hxx"

#include "frameset/Handles.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* ReverseTitle = "Reverse Material Side";
constexpr const char* ReverseIcon = "reverse_direction";
// The host's display setting of every arrow the block makes.
constexpr int ArrowSetting = 0;

Velkor::UIFW_vector_handle* NewMaterialArrow(const Velkor::Point3* origin, const Velkor::Vector3* direction)
{
    Velkor::UIFW_vector_handle* arrow = Velkor::UIFW_vector_handleFactory::Create(origin, direction);
    arrow->SetHandleSetting(ArrowSetting);
    return arrow;
}

} // namespace

// Puts one hidden arrow in slot 0, at the origin along X; the first call of SetVectors that has a
// vector moves this arrow instead of making another.
void MaterialSide::implement_init(Velkor::OM::MethodicObject* data)
{
    const Velkor::Point3 origin{};
    const Velkor::Vector3 alongX{1.0, 0.0, 0.0};
    Velkor::UIFW_vector_handle* arrow = NewMaterialArrow(&origin, &alongX);
    arrow->SetReversable(true);
    arrow->set_visibility(false);
    set_m_vectorHandles(0, arrow);
    create_tree(data, data != nullptr);
}

void MaterialSide::set_default_configuration()
{
    UICOMP::set_default_configuration();
    if (!m_reverse)
        return;
    m_reverse->set_label(ReverseTitle);
    m_reverse->set_icon(ReverseIcon);
}

// Gives null for an index outside the array, which SetVectors takes as the sign to make a new
// arrow.
Velkor::UIFW_vector_handle* MaterialSide::GetHandle(int index) const
{
    return index >= 0 && index < m_vectorHandles.length ? m_vectorHandles.data[index] : nullptr;
}

void MaterialSide::SetVectors(int count, const Velkor::Point3* origins, const Velkor::Vector3* directions)
{
    // A negative count or a missing array counts as no vectors: the loop is skipped and the
    // existing arrows are hidden.
    if (count < 0 || !origins || !directions)
        count = 0;
    // Read before new arrows are stored. With 5 arrows and a count of 2, arrows 0 and 1 are moved
    // and 2 to 4 hidden.
    const int previous = m_vectorHandles.length;
    for (int index = 0; index < count; ++index) {
        Velkor::UIFW_vector_handle* arrow = GetHandle(index);
        if (arrow) {
            arrow->SetOrigin(&origins[index]);
            arrow->SetDirection(&directions[index]);
        } else {
            arrow = NewMaterialArrow(&origins[index], &directions[index]);
            set_m_vectorHandles(index, arrow);
        }
        // Needed for reused arrows too, since SetHandlesReversable does not reach those beyond the
        // count in use.
        arrow->SetReversable(m_reversable);
        arrow->set_visibility(true);
    }
    set_m_vectorCount(count);
    for (int index = count; index < previous; ++index)
        if (Velkor::UIFW_vector_handle* arrow = GetHandle(index))
            arrow->set_visibility(false);
}

void MaterialSide::SetHandlesReversable(bool reversable)
{
    if (m_reversable == reversable)
        return;
    set_m_reversable(reversable);
    for (int index = 0; index < m_vectorCount; ++index)
        if (Velkor::UIFW_vector_handle* arrow = GetHandle(index))
            arrow->SetReversable(reversable);
}

void MaterialSide::SetReverseVisibility(bool visible)
{
    if (m_reverse)
        m_reverse->set_visibility(visible);
}

Velkor::OM::UpdateResult MaterialSide::update()
{
    // The holder reacts to the press; the block only claims it.
    return m_reverse && m_reverse->ask_event() ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

void MaterialSide::default_action()
{
    if (m_reversable && m_reverse)
        Velkor::UIFW_events::Notify(m_reverse, 2);
}

} // namespace Velkor::CamUI
