/*
 * Runs the panel of one optional point: an option menu, a point field and, if the builder allows
 * it, a wire axis menu with a vector field. implement_init creates them from the builder and binds
 * each to its property. Afterwards update turns events of the menus and the point into new
 * visibility, a moved or hidden name label and a new focus. The option menu doubles as the sign
 * that init succeeded: without it the panel counts no items.
 */
#include "turning/CamUI_WedmPointDefinition.hxx"

#include "artisan/WedmPanelBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "operations/CamUI_DisplayLabel.hxx"

namespace Velkor::CamUI {

namespace {

using Velkor::CamBuilder::WedmPointDefinitionBuilder;

// The host's settings of the two fields; their meaning is the host's.
constexpr int WedmPointUpdateOption = 2;
constexpr int WedmPointSelectionScope = 3;
constexpr int WedmAxisUpdateOption = 2;
constexpr int WedmAxisFieldSetting = 3;

} // namespace

void WedmPointDefinition::InitCreate(const char* label, Velkor::CamBuilder::WedmPointDefinitionBuilder* builder)
{
    // Group and title are set after init and also when there was no builder.
    InitCreateOnBuilder(this, builder);
    set_with_group(true);
    set_title(label);
}

void WedmPointDefinition::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = ObjectAs<WedmPointDefinitionBuilder>(data, Velkor::CamBuilder::WedmPointDefinitionBuilderClassId);
    // Leaves before the first widget is made, so m_pointOption stays unset and the methods that
    // test it do nothing.
    if (!builder)
        return;
    SetCompBuilder(builder);
    // The position in the list is the stored value: "None" is NoPoint (0), "Specify" is
    // SpecifyPoint (1). Reordering the texts would break the comparisons in UpdateVisibility and
    // update.
    const char* const options[] = {"##265None", "Specify"};
    set_m_pointOption(Velkor::UICOMP_enumFactory::Create("Point Option", 2, options));
    m_pointOption->set_value(builder->GetPointOption());
    m_pointOption->set_parent_builder(builder, WedmPointDefinitionBuilder::PointOptionProperty);
    set_m_point(Velkor::UICOMP_pointFactory::Create("Point", builder->GetPoint(), WedmPointUpdateOption, false));
    m_point->set_parent_builder(builder, WedmPointDefinitionBuilder::PointProperty);
    m_point->set_scope(WedmPointSelectionScope);
    // The flag also decides the item count, so it is settled before the builder is asked and
    // raised only together with the two axis widgets.
    set_m_allowWireAxis(false);
    if (builder->GetWireAxisSetting() > 0) {
        set_m_allowWireAxis(true);
        const char* const axes[] = {"+ZM", "Specify Vector"};
        set_m_wireAxisOption(Velkor::UICOMP_enumFactory::Create("Wire Axis", 2, axes));
        m_wireAxisOption->set_value(builder->GetAxisOption());
        m_wireAxisOption->set_parent_builder(builder, WedmPointDefinitionBuilder::AxisOptionProperty);
        set_m_wireAxis(Velkor::UICOMP_vectorFactory::Create("Select Axis", builder->GetAxis(), WedmAxisUpdateOption));
        m_wireAxis->set_parent_builder(builder, WedmPointDefinitionBuilder::AxisProperty);
        m_wireAxis->set_option(WedmAxisFieldSetting);
    }
    // An empty label at the origin is a placeholder; UpdateLabel later gives it the name and the
    // position of the point.
    set_m_label(DisplayLabelFactory::Create("", 0.0, 0.0, 0.0));
    UpdateVisibility();
}

void WedmPointDefinition::UpdateVisibility()
{
    if (!m_pointOption)
        return;
    const bool specified = m_pointOption->ask_value() != NoPoint;
    m_point->set_visibility(specified);
    if (!m_allowWireAxis || !m_wireAxisOption)
        return;
    m_wireAxisOption->set_visibility(specified);
    // Needs both choices: with "Specify Vector" selected but the point set to "None", the vector
    // field is hidden along with its menu.
    m_wireAxis->set_visibility(specified && m_wireAxisOption->ask_value() == WireAxisVector);
}

void WedmPointDefinition::UpdateLabel()
{
    // Without a point in the field there is no position to use, so label and title stay as they
    // were.
    if (!m_point || !m_point->ask_point_tag())
        return;
    double at[3] = {0.0, 0.0, 0.0};
    m_point->ask_point(at);
    if (!m_label)
        set_m_label(DisplayLabelFactory::Create(m_name, at[0], at[1], at[2]));
    else
        m_label->SetText(m_name, at);
    // SetText leaves the label switched off; a new label starts so too.
    if (Velkor::UIFW_gwif_dialog* shown = m_label->GetLabelDialog())
        shown->set_visibility(m_pointOption && m_pointOption->ask_value() != NoPoint);
    // Reached even when the option is "None", as long as the field still holds a point; the label
    // is then hidden but the title is kept current.
    m_point->set_title(m_name);
}

void WedmPointDefinition::SetName(const char* name) { set_m_name(name); }

const char* WedmPointDefinition::GetName() const { return m_name; }

Velkor::OM::UpdateResult WedmPointDefinition::update()
{
    // One source is handled per call, the point option first. Visibility is updated before the
    // focus moves, so the field that receives it is already shown.
    if (ReportsAnyEvent(m_pointOption)) {
        UpdateVisibility();
        UpdateLabel();
        if (m_pointOption->ask_value() == SpecifyPoint)
            UIFW_ask_uifw()->SetFocus(m_point);
    } else if (ReportsAnyEvent(m_point)) {
        // Picking a point changes no option, so only the label has to follow.
        UpdateLabel();
    } else if (ReportsAnyEvent(m_wireAxisOption)) {
        UpdateVisibility();
        UpdateLabel();
        // A chosen vector sends the user to the axis field; going back to "+ZM" returns the focus
        // to the point if one is specified.
        if (m_wireAxisOption->ask_value() == WireAxisVector)
            UIFW_ask_uifw()->SetFocus(m_wireAxis);
        else if (m_pointOption->ask_value() == SpecifyPoint)
            UIFW_ask_uifw()->SetFocus(m_point);
    }
    return CamCiBaseComp::update();
}

int WedmPointDefinition::ask_num_dialog_items()
{
    if (!m_pointOption)
        return 0;
    // Hidden widgets are counted too: visibility does not change the number of items.
    return m_allowWireAxis ? 4 : 2;
}

void WedmPointDefinition::ask_dialog_items(MT_item_s* items)
{
    // The axis widgets must stay last. With a count of 2 only the first two entries are used, and
    // the unset axis pointers are not reached.
    Velkor::UICOMP* widgets[] = {m_pointOption, m_point, m_wireAxisOption, m_wireAxis};
    FillChildItems(items, widgets, ask_num_dialog_items());
}

} // namespace Velkor::CamUI
