/*
 * Builds four widgets from a builder's values and shows or hides three of them by the value of the
 * first. InitCreate creates and fills them, then calls SetCompSensitivity for the starting state;
 * update calls it again when the mode changes. The other methods return early or fall back to a
 * default while the mode widget is missing.
 */
#include "drive/CamUI_DriveMode.hxx"

#include "artisan/BladeBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

void DriveMode::InitCreate(Velkor::CamBuilder::DriveModeBuilder* builder)
{
    if (!builder || !builder->GetParamObject())
        return;
    // The order of the titles must match the Mode enum, since the widget's value is compared with
    // it: 0 is the blend edge, 1 the reference tool.
    const char* const modes[] = {"Lower Blend Edge", "Reference Tool"};
    set_m_driveMode(Velkor::UICOMP_enumFactory::Create("Drive Mode", 2, modes));
    m_driveMode->set_value(builder->GetDriveMode());
    m_driveMode->set_parent_builder(builder, "mode");
    set_m_refToolDiameter(
        Velkor::UICOMP_doubleFactory::Create("Reference Tool Diameter", builder->GetReferenceToolDiameter(), 0));
    m_refToolDiameter->set_parent_builder(builder, "reference_tool_diameter");
    set_m_floorOverlap(
        InheritableDoubleFactory::Create(const_cast<char*>("Overlap on Hub"), builder->GetFloorOverlap()));
    set_m_wallOverlap(
        InheritableDoubleFactory::Create(const_cast<char*>("Overlap on Blade"), builder->GetWallOverlap()));
    init(builder->GetParamObject());
    post_init();
    // Comes last because it reads the mode widget and shows or hides the three fields made above.
    SetCompSensitivity();
}

void DriveMode::SetCompSensitivity()
{
    if (!m_driveMode)
        return;
    const int mode = m_driveMode->ask_value();
    // A value other than 0 or 1 leaves the visibility as it was.
    if (mode != LowerBlendEdge && mode != ReferenceTool)
        return;
    for (Velkor::UICOMP* field :
         {static_cast<Velkor::UICOMP*>(m_refToolDiameter), static_cast<Velkor::UICOMP*>(m_floorOverlap),
          static_cast<Velkor::UICOMP*>(m_wallOverlap)})
        if (field)
            field->set_visibility(mode == ReferenceTool);
}

int DriveMode::AskDriveMode() { return m_driveMode ? m_driveMode->ask_value() : LowerBlendEdge; }

// The mode reaches the builder through the binding; the dialog's cut band
// follows at its next refresh.
Velkor::OM::UpdateResult DriveMode::update()
{
    // Only an event of the mode widget counts here; an edit of the diameter or an overlap is
    // reported as not handled.
    if (!m_driveMode || !m_driveMode->ask_event())
        return Velkor::OM::UpdateNotHandled;
    SetCompSensitivity();
    return Velkor::OM::UpdateHandled;
}

int DriveMode::ask_num_dialog_items() { return 4; }

void DriveMode::ask_dialog_items(MT_item_s* items)
{
    // The count passed on must stay equal to what ask_num_dialog_items returns.
    Velkor::UICOMP* widgets[] = {m_driveMode, m_refToolDiameter, m_floorOverlap, m_wallOverlap};
    FillChildItems(items, widgets, 4);
}

} // namespace Velkor::CamUI
