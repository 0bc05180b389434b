/*
 * Lets the user switch between automatic and custom start points, and pick, replace or display the
 * custom ones. The work on the points is done by shared start-point functions, to which this panel
 * passes one descriptor of the area-milling drive method. A change of the choice only sets the
 * buttons again, while each button runs its own action under DropUncodedHostError. Adding and
 * reselecting end in the same pick and rebuild, but reselecting asks the user first.
 */
#include "drive/CamUI_DmAmCutRegionStartCi.hxx"

#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/DriveMethod.hxx"
#include "drive/CamUI_AreaMilling.hxx"
#include "drive/CamUI_CutRegionStartPoints.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "machina/Geometry.hxx"

namespace Velkor::CamUI {

namespace {

// The drive-method code, the class id and the function that returns the list travel together, so
// that testing, picking, displaying and replacing all work on the same start points.
constexpr StartPointDrive<Velkor::DPMAM> AreaMillingStartPoints = {AreaMillingDriveMethod, &Velkor::DPMAMClassId,
                                                                   &DPMAM_ask_start_list};

constexpr const char* AreaStartProperty = "am_cut_region_start_enum";

// Custom start points show only while area milling is active.
int AreaStartChoice(Velkor::CamBuilder::DmAmBuilder* builder)
{
    // The result is also the index of a label in implement_init: a set flag with active area
    // milling gives 0, and every other case gives 1.
    return ActiveAreaMilling(builder) && builder->GetCustomStartPoints() ? CustomStartPoints : AutomaticStartPoints;
}

} // namespace

void DmAmCutRegionStartCi::InitCreate(Velkor::CamBuilder::DmAmBuilder* builder)
{
    InitCreateOnCompBuilder(this, builder);
}

void DmAmCutRegionStartCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    if (!builder)
        return;
    set_m_amCutRegionStartLabel(Velkor::UICOMP_labelFactory::Create("Cut Region Start Points", nullptr));
    // The order of these labels must follow the CutRegionStart values, custom at 0 and automatic
    // at 1, because the value is set by number.
    const char* const starts[] = {"##23Custom", "Automatic"};
    set_m_amCutRegionStartEnum(Velkor::UICOMP_enumFactory::Create(nullptr, 2, starts));
    m_amCutRegionStartEnum->set_value(AreaStartChoice(builder));
    m_amCutRegionStartEnum->set_parent_builder(builder, AreaStartProperty);
    set_m_amCutRegionStartAdd(Velkor::UICOMP_buttonFactory::ActionIcon("Add", "add_new"));
    set_m_amCutRegionStartSelect(Velkor::UICOMP_buttonFactory::ActionIcon("Reselect", "reselect"));
    set_m_amCutRegionStartDisplay(Velkor::UICOMP_buttonFactory::ActionIcon("Display", "flashlight"));
    // The buttons are attached to the choice, so this call has to come after all four widgets have
    // been created.
    AttachStartPointButtons(m_amCutRegionStartEnum,
                            {m_amCutRegionStartAdd, m_amCutRegionStartSelect, m_amCutRegionStartDisplay});
}

void DmAmCutRegionStartCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    if (!builder || !m_amCutRegionStartEnum)
        return;
    const bool active = ActiveAreaMilling(builder) != nullptr;
    // The last argument tells whether points exist already. HasStartPoints is not called while
    // area milling is inactive, because the && stops before it.
    ShowStartPointButtons({m_amCutRegionStartAdd, m_amCutRegionStartSelect, m_amCutRegionStartDisplay}, active,
                          builder->GetCustomStartPoints(),
                          active && HasStartPoints(ActiveAreaMillingObject(builder), AreaMillingStartPoints));
}

// Makes no LegacyAction of its own: Add and Select each hold one, which stays alive through the
// picking and the rebuild. A new caller has to do the same.
void DmAmCutRegionStartCi::PickAndRebuild(Velkor::CamBuilder::DmAmBuilder* builder)
{
    PickStartPoints(builder->GetParamObject(), AreaMillingStartPoints);
    // The points are picked even when the panel has no owning dialog; only the rebuild is skipped.
    if (Cstd* dialog = OwningDialog(this))
        dialog->RebuildAfterHostDialog();
}

void DmAmCutRegionStartCi::Add(Velkor::CamBuilder::DmAmBuilder* builder)
{
    LegacyAction action(builder->GetOperationBuilder());
    PickAndRebuild(builder);
}

void DmAmCutRegionStartCi::Select(Velkor::CamBuilder::DmAmBuilder* builder)
{
    // The action is opened before the question, so it spans the confirmation as well as the
    // picking.
    LegacyAction action(builder->GetOperationBuilder());
    // Any other answer leaves the start points as they are, including the 0 that comes back when
    // area milling is not active.
    if (ConfirmReplacement(builder) == OkResult)
        PickAndRebuild(builder);
}

void DmAmCutRegionStartCi::Display(Velkor::CamBuilder::DmAmBuilder* builder)
{
    LegacyAction action(builder->GetOperationBuilder());
    DisplayStartPoints(builder->GetParamObject(), AreaMillingStartPoints);
}

int DmAmCutRegionStartCi::ConfirmReplacement(Velkor::CamBuilder::DmAmBuilder* builder)
{
    return ConfirmStartPointReplacement(ActiveAreaMilling(builder) != nullptr, ActiveAreaMillingObject(builder),
                                        AreaMillingStartPoints);
}

Velkor::OM::UpdateResult DmAmCutRegionStartCi::update()
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    // The choice stands for all the widgets here: implement_init creates the three buttons along
    // with it, so they are used below without a test of their own.
    if (!builder || !m_amCutRegionStartEnum)
        return Velkor::OM::UpdateNotHandled;
    // One call handles one event, and the choice is asked first. The three button actions are
    // wrapped because they call into the host, while the change of visibility is not.
    if (m_amCutRegionStartEnum->ask_event())
        SetCompSensitivity();
    else if (m_amCutRegionStartAdd->ask_event())
        DropUncodedHostError([&] { Add(builder); });
    else if (m_amCutRegionStartSelect->ask_event())
        DropUncodedHostError([&] { Select(builder); });
    else if (m_amCutRegionStartDisplay->ask_event())
        DropUncodedHostError([&] { Display(builder); });
    else
        return Velkor::OM::UpdateNotHandled;
    return Velkor::OM::UpdateHandled;
}

// This count must match the array in ask_dialog_items and the number given to FillChildItems; a
// new widget changes all three.
int DmAmCutRegionStartCi::ask_num_dialog_items() { return 5; }

void DmAmCutRegionStartCi::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* widgets[] = {m_amCutRegionStartLabel, m_amCutRegionStartEnum, m_amCutRegionStartAdd,
                                 m_amCutRegionStartSelect, m_amCutRegionStartDisplay};
    FillChildItems(items, widgets, 5);
}

} // namespace Velkor::CamUI
