/*
 * Manages where cutting of each region starts: automatically, or at points the user picks. The
 * choice is bound to the boundary builder, while the points themselves belong to the drive-method
 * object and are reached through shared start-point helpers. Adding and reselecting both end in
 * PickAndRebuild, which runs the picking and then rebuilds the owning dialog. Button visibility is
 * recomputed from the builder after a change of the choice or through ShowHeldStart.
 */
#include "drive/CamUI_DmBndCutRegionStartCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "contora/BoundaryDrive.hxx"
#include "drive/CamUI_BoundaryDrive.hxx"
#include "drive/CamUI_CutRegionStartPoints.hxx"
#include "drive/CamUI_DmAmCutRegionStartCi.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "machina/Geometry.hxx"

namespace Velkor::CamUI {

namespace {

// Tells the shared start-point helpers which drive type to expect, which class the object must
// have and how to get its list of points. The class id is given by address, so its value is read
// when used and not copied here.
constexpr StartPointDrive<Velkor::DPMBD> BoundaryStartPoints = {BoundaryDriveMethod, &Velkor::DPMBDClassId,
                                                                &DPMBD_ask_start_list};

// The drive-method object while the operation builder drives the boundary.
Velkor::DPMBD* BoundaryStartObject(Velkor::CamBuilder::DmBndBuilder* builder)
{
    // Checked first, so that an object left from another drive method is not taken for the
    // boundary's. The result can be null, and callers pass it on to the helpers as it is.
    if (!OperationDrivesBoundary(builder))
        return nullptr;
    return ObjectAs<Velkor::DPMBD>(DriveMethodObject(builder->GetParamObject()), Velkor::DPMBDClassId);
}

bool StartPointsActive(Velkor::CamBuilder::DmBndBuilder* builder)
{
    // Unlike BoundaryStartObject, this accepts a drive-method object of any class; it answers only
    // whether start points apply at all.
    return OperationDrivesBoundary(builder) && DriveMethodObject(builder->GetParamObject());
}

constexpr const char* BoundaryStartProperty = "bnd_custom_start";

// Custom start points show only while boundary driving is active.
int BoundaryStartChoice(Velkor::CamBuilder::DmBndBuilder* builder)
{
    // Both conditions must hold for the custom choice. A builder with its custom flag set but no
    // drive-method object yet still shows as automatic.
    return StartPointsActive(builder) && builder->GetCustomStart() ? CustomStartPoints : AutomaticStartPoints;
}

} // namespace

void DmBndCutRegionStartCi::InitCreate(Velkor::CamBuilder::DmBndBuilder* builder)
{
    InitCreateOnRequiredBuilderParam(this, builder);
}

void DmBndCutRegionStartCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder)
        return;
    set_m_bndCutRegionStartLabel(Velkor::UICOMP_labelFactory::Create("Cut Region Start Points", nullptr));
    const char* const starts[] = {"##24Custom", "Automatic"};
    set_m_bndCutRegionStartEnum(Velkor::UICOMP_enumFactory::Create(nullptr, 2, starts));
    // The value comes from BoundaryStartChoice and not straight from the flag, so an inactive
    // drive starts as automatic even if the flag is set.
    m_bndCutRegionStartEnum->set_value(BoundaryStartChoice(builder));
    m_bndCutRegionStartEnum->set_parent_builder(builder, BoundaryStartProperty);
    set_m_bndCutRegionStartAdd(Velkor::UICOMP_buttonFactory::ActionIcon("Add", "add_new"));
    set_m_bndCutRegionStartSelect(Velkor::UICOMP_buttonFactory::ActionIcon("Reselect", "reselect"));
    set_m_bndCutRegionStartDisplay(Velkor::UICOMP_buttonFactory::ActionIcon("Display", "flashlight"));
    // Needs the enum and all three buttons to exist already, so it stays last.
    AttachStartPointButtons(m_bndCutRegionStartEnum,
                            {m_bndCutRegionStartAdd, m_bndCutRegionStartSelect, m_bndCutRegionStartDisplay});
}

void DmBndCutRegionStartCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder || !m_bndCutRegionStartEnum)
        return;
    const bool active = StartPointsActive(builder);
    // The helper gets three facts: whether the drive is active, whether custom start is set, and
    // whether points exist. The list of points is consulted only if the drive is active, because
    // the && stops early otherwise.
    ShowStartPointButtons({m_bndCutRegionStartAdd, m_bndCutRegionStartSelect, m_bndCutRegionStartDisplay}, active,
                          builder->GetCustomStart(),
                          active && HasStartPoints(BoundaryStartObject(builder), BoundaryStartPoints));
}

void DmBndCutRegionStartCi::ShowHeldStart()
{
    // The enum is refreshed from the builder, so the flag must be set there before this is called,
    // as DmBndCutRegionParmsCi::RunOptions does. SetCompSensitivity makes its own check for a
    // missing enum.
    if (m_bndCutRegionStartEnum)
        m_bndCutRegionStartEnum->refresh_dialog();
    SetCompSensitivity();
}

void DmBndCutRegionStartCi::PickAndRebuild(Velkor::CamBuilder::DmBndBuilder* builder)
{
    // The rebuild follows whatever the outcome of the picking, since no result is examined. A
    // panel without an owning dialog skips it.
    PickStartPoints(builder->GetParamObject(), BoundaryStartPoints);
    if (Cstd* dialog = OwningDialog(this))
        dialog->RebuildAfterHostDialog();
}

void DmBndCutRegionStartCi::Add(Velkor::CamBuilder::DmBndBuilder* builder)
{
    // Constructed before the picking and destroyed after the rebuild, so the whole action runs
    // within its lifetime.
    LegacyAction action(builder->GetOperationBuilder());
    PickAndRebuild(builder);
}

void DmBndCutRegionStartCi::Select(Velkor::CamBuilder::DmBndBuilder* builder)
{
    LegacyAction action(builder->GetOperationBuilder());
    // Reselecting asks first, because existing points would be replaced. Any answer other than
    // OkResult leaves them alone and skips the rebuild.
    const int answer =
        ConfirmStartPointReplacement(StartPointsActive(builder), BoundaryStartObject(builder), BoundaryStartPoints);
    if (answer == OkResult)
        PickAndRebuild(builder);
}

void DmBndCutRegionStartCi::Display(Velkor::CamBuilder::DmBndBuilder* builder)
{
    LegacyAction action(builder->GetOperationBuilder());
    DisplayStartPoints(builder->GetParamObject(), BoundaryStartPoints);
}

Velkor::OM::UpdateResult DmBndCutRegionStartCi::update()
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    // The enum stands for all the widgets here, since implement_init creates them together.
    if (!builder || !m_bndCutRegionStartEnum)
        return Velkor::OM::UpdateNotHandled;
    // The first widget with an event is served and the rest are skipped. A changed choice only
    // alters which buttons show; the three button actions call host code and therefore run inside
    // DropUncodedHostError.
    if (m_bndCutRegionStartEnum->ask_event())
        SetCompSensitivity();
    else if (m_bndCutRegionStartAdd->ask_event())
        DropUncodedHostError([&] { Add(builder); });
    else if (m_bndCutRegionStartSelect->ask_event())
        DropUncodedHostError([&] { Select(builder); });
    else if (m_bndCutRegionStartDisplay->ask_event())
        DropUncodedHostError([&] { Display(builder); });
    else
        return Velkor::OM::UpdateNotHandled;
    return Velkor::OM::UpdateHandled;
}

// Counts the label, the enum and three buttons; keep it equal to the array and the count passed in
// ask_dialog_items.
int DmBndCutRegionStartCi::ask_num_dialog_items() { return 5; }

void DmBndCutRegionStartCi::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* widgets[] = {m_bndCutRegionStartLabel, m_bndCutRegionStartEnum, m_bndCutRegionStartAdd,
                                 m_bndCutRegionStartSelect, m_bndCutRegionStartDisplay};
    FillChildItems(items, widgets, 5);
}

} // namespace Velkor::CamUI
