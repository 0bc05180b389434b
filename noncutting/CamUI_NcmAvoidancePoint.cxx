/*
 * Edits one avoidance point through a status choice, a point block and, if the builder permits, a
 * tool axis choice with its vector block. InitCreate stores the label, word and flags, and
 * implement_init then makes the widgets from the builder's values and binds each to a named
 * builder property. From then on update only has to react to the two choices, by refreshing what
 * shows and moving the focus to the block the user needs next.
 */
#include "noncutting/CamUI_NcmAvoidancePoint.hxx"

#include <iterator>

#include "artisan/NcmAvoidancePointBuilder.hxx"
#include "blocks/Selectors.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

namespace {

using AvoidanceBuilder = Velkor::CamBuilder::NcmAvoidancePointBuilder;

// The choice is the builder's value.
constexpr const char* PointOptions[] = {"##161None", "Same as From", "GOHOME - No Point", "Specify"};
// Runs parallel to PointOptions: the status value indexes both, so a new option needs an entry at
// the same place in each. Option 1 with the word "gohome" gives the key
// "ncm_avoidance_point_status_gohome_same".
constexpr const char* PointOptionKeys[] = {
    "ncm_avoidance_point_status_%s_none", "ncm_avoidance_point_status_%s_same",
    "ncm_avoidance_point_status_%s_no_point", "ncm_avoidance_point_status_%s_point"};
constexpr int PointOptionCount = static_cast<int>(std::size(PointOptions));
// The index of "Specify" in PointOptions, and also the value the builder holds for it.
constexpr int SpecifyPoint = 3;
constexpr const char* ToolAxisUsages[] = {"##162None", "Specify"};
constexpr int SpecifyToolAxis = 1;
// The host's settings of the point and vector blocks.
constexpr int AvoidancePointScope = 3;
constexpr int AvoidancePointFollowScope = 1;
constexpr int AvoidanceVectorOption = 3;

AvoidanceBuilder* AvoidanceBuilderOf(const NcmComp* panel)
{
    // The panel keeps its builder under a general type, so the class is checked before the cast.
    // Another class, like no builder, gives null.
    return IsA(panel->GetCompBuilder(), Velkor::CamBuilder::NcmAvoidancePointBuilderClassId)
               ? static_cast<AvoidanceBuilder*>(panel->GetCompBuilder())
               : nullptr;
}

} // namespace

void NcmAvoidancePoint::InitCreate(Velkor::CamBuilder::NcmAvoidancePointBuilder* builder, const char* label,
                                   const char* word, bool gohome)
{
    // The pool, title, word and flags are all set before init, because implement_init reads the
    // title and the flags, and Key needs the pool and the word.
    set_m_memoryPool(CreateKeyPool("NcmAvoidancePoint", __LINE__, __FILE__));
    set_title(label);
    set_with_group(true);
    set_group_expanded_state(false);
    set_m_imageToken(word);
    set_m_isGohomepoint(gohome);
    // Read once and kept. implement_init and Widgets both go by this flag, so changing it later
    // alters the item list but does not make the tool axis widgets.
    set_m_allowToolAxis(builder && builder->GetAllowToolAxis());
    init(builder);
    post_init();
}

// Without an avoidance-point builder the panel makes no widgets.
void NcmAvoidancePoint::implement_init(Velkor::OM::MethodicObject*)
{
    AvoidanceBuilder* builder = AvoidanceBuilderOf(this);
    if (!builder)
        return;
    set_m_pointStatus(Velkor::UICOMP_enumFactory::Create("Point Option", PointOptionCount, PointOptions));
    // Only the go-home point can be the from point again, or no point at all.
    for (int option : {1, 2})
        m_pointStatus->set_option_visibility(option, m_isGohomepoint);
    // A held option the point does not offer, or none of the options, still
    // shows; the builder keeps it until the user picks another.
    m_pointStatus->set_value(builder->GetPointStatus());
    m_pointStatus->set_parent_builder(builder, "point_status");

    set_m_point(Velkor::UICOMP_pointFactory::Create(nullptr, builder->GetPoint(), 2, false));
    m_point->set_parent_builder(builder, "point");
    m_point->set_scope(AvoidancePointScope);
    m_point->set_scope(AvoidancePointFollowScope);
    // The point block carries the panel's own label, set in InitCreate.
    m_point->set_title(ask_title());

    // Leaves both tool axis members unset, which CurrentToolAxisUsage reports as -1.
    if (!m_allowToolAxis)
        return;
    set_m_toolAxisUsage(Velkor::UICOMP_enumFactory::Create("Tool Axis", 2, ToolAxisUsages));
    m_toolAxisUsage->set_value(builder->GetToolAxisUsage());
    m_toolAxisUsage->set_parent_builder(builder, "tool_axis_usage");
    set_m_toolAxis(Velkor::UICOMP_vectorFactory::Create("Select Tool Axis", builder->GetToolAxis(), 2));
    m_toolAxis->set_option(AvoidanceVectorOption);
    m_toolAxis->set_cue("Select Tool Axis");
    m_toolAxis->set_parent_builder(builder, "tool_axis");
    m_toolAxis->set_visibility(builder->GetToolAxisUsage() != 0);
}

void NcmAvoidancePoint::implement_destroy()
{
    if (!m_memoryPool)
        return;
    // Key hands this pool to PooledKey, so no picture key may be asked for once it is gone.
    // Clearing the member makes a second call do nothing.
    CMEM_private_delete_pool(m_memoryPool);
    set_m_memoryPool(nullptr);
}

int NcmAvoidancePoint::CurrentToolAxisUsage() const { return m_toolAxisUsage ? m_toolAxisUsage->ask_value() : -1; }

// The -1 for a missing widget matches no option, so comparisons with SpecifyPoint fail and the
// range test in AskImageForActiveChild turns it away.
int NcmAvoidancePoint::CurrentPointStatus() const { return m_pointStatus ? m_pointStatus->ask_value() : -1; }

void NcmAvoidancePoint::UpdateVisibility()
{
    ShowIfPresent(m_point, CurrentPointStatus() == SpecifyPoint);
    // The test is needed because a missing usage widget reads as -1, which is not 0 and would
    // otherwise count as an axis in use.
    if (m_toolAxisUsage)
        ShowIfPresent(m_toolAxis, CurrentToolAxisUsage() != 0);
}

const char* NcmAvoidancePoint::Key(const char* format)
{
    return PooledKey(m_memoryPool, format, m_imageToken ? m_imageToken : "", nullptr);
}

const char* NcmAvoidancePoint::AskImageForActiveChild(Velkor::OM::Object* child)
{
    if (!child)
        return NcmNoPicture;
    if (child == m_pointStatus) {
        const int option = CurrentPointStatus();
        // The builder may hold a value outside the table, and such a value must not index the key
        // array.
        return option >= 0 && option < PointOptionCount ? Key(PointOptionKeys[option]) : NcmNoPicture;
    }
    if (child == m_point)
        return Key("ncm_avoidance_point_%s_point");
    if (child == m_toolAxisUsage || child == m_toolAxis)
        return Key("ncm_avoidance_point_%s_tool_axis");
    return NcmNoPicture;
}

Velkor::OM::UpdateResult NcmAvoidancePoint::update()
{
    if (m_pointStatus && m_pointStatus->ask_event()) {
        // Visibility is refreshed before the focus moves, so that the block about to get the focus
        // is already showing. With both choices on "Specify", a change of the status leads to the
        // point, while a change of the axis usage below leads to the axis.
        UpdateVisibility();
        if (CurrentPointStatus() == SpecifyPoint)
            UIFW_ask_uifw()->SetFocus(m_point);
        else if (CurrentToolAxisUsage() == SpecifyToolAxis)
            UIFW_ask_uifw()->SetFocus(m_toolAxis);
        keyboard_focus_notify(m_pointStatus, true);
    }
    // Not an else branch: both choices can be handled in the same call, and the focus set here
    // then comes last.
    if (m_toolAxisUsage && m_toolAxisUsage->ask_event()) {
        UpdateVisibility();
        if (CurrentToolAxisUsage() == SpecifyToolAxis)
            UIFW_ask_uifw()->SetFocus(m_toolAxis);
        else if (CurrentPointStatus() == SpecifyPoint)
            UIFW_ask_uifw()->SetFocus(m_point);
        keyboard_focus_notify(m_toolAxisUsage, true);
    }
    return Velkor::OM::UpdateNotHandled;
}

// Clicking into the point or the tool axis gives that block the keyboard focus.
void NcmAvoidancePoint::implement_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (!gained || !child)
        return;
    if (child == m_point)
        m_point->keyboard_focus(true);
    else if (child == m_toolAxis)
        m_toolAxis->keyboard_focus(true);
}

// The tool axis only where the builder allows one.
std::vector<Velkor::UICOMP*> NcmAvoidancePoint::Widgets() const
{
    // The order here is the order of the dialog items. The count and the fill both use this list,
    // so they cannot disagree.
    if (!m_allowToolAxis)
        return {m_pointStatus, m_point};
    return {m_pointStatus, m_point, m_toolAxisUsage, m_toolAxis};
}

int NcmAvoidancePoint::ask_num_dialog_items() { return CountMadeWidgets(Widgets()); }

void NcmAvoidancePoint::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, Widgets());
    // The blocks are shown or hidden again each time the items are asked for, which also sets the
    // point's first visibility, as implement_init does not.
    UpdateVisibility();
}

int NcmAvoidancePoint::step_status() { return 1; }

void NcmAvoidancePoint::set_handle_visibility(bool visible, bool active)
{
    PassHandleVisibility({m_point, m_toolAxis}, visible, active);
}

} // namespace Velkor::CamUI
