#include "drive/CamUI_DmAmCutRegionStartCi.hxx"

#include <initializer_list>
#include <vector>

#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/DriveMethod.hxx"
#include "drive/CamUI_AreaMilling.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "kernos/Error.hxx"
#include "machina/Geometry.hxx"
#include "navis/ScopDialogs.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

// The answers of the host's point prompt that go on: a point, a clearing of
// the points, the drive method's own step.
enum StartPointAnswer : int { PointPicked = -2, PointsCleared = -3, StartPointStep = -4 };

bool HasStartPoints(Velkor::DPMAM* driveMethod)
{
    const std::vector<Velkor::DPM_point_s>* points = driveMethod ? DPMAM_ask_start_list(driveMethod) : nullptr;
    return points && !points->empty();
}

// The user picks start points, one prompt after another, for as long as the
// drive method asks for more; nothing unless the operation mills areas.
void PickStartPoints(Velkor::PARAM* param)
{
    Velkor::SCOPR* operation = SurfaceContourOperation(param);
    if (!operation || SCOPR_ask_dpm_type(operation) != AreaMillingDriveMethod)
        return;
    Velkor::DPM* driveMethod = SCOPR_ask_dpm(operation);
    if (!IsA(driveMethod, "Velkor::DPMAM"))
        return;
    auto* areaMilling = static_cast<Velkor::DPMAM*>(driveMethod);
    double point[3] = {0.0, 0.0, 0.0};
    for (bool more = true; more;) {
        switch (UI_CAM_get_point(point, "Specify a starting point")) {
        case PointPicked:
            more = areaMilling->AddStartPoint(point) != 0;
            break;
        case PointsCleared:
            areaMilling->ClearStartPoints();
            more = false;
            break;
        case StartPointStep:
            more = areaMilling->ResumeStartPoints() != 0;
            break;
        default:
            more = false;
            break;
        }
    }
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
    const char* const starts[] = {"##23Custom", "Automatic"};
    set_m_amCutRegionStartEnum(Velkor::UICOMP_enumFactory::Create(nullptr, 2, starts));
    const bool custom = ActiveAreaMilling(builder) && builder->GetCustomStartPoints();
    m_amCutRegionStartEnum->set_value(custom ? CustomStartPoints : AutomaticStartPoints);
    m_amCutRegionStartEnum->set_parent_builder(builder, "am_cut_region_start_enum");
    set_m_amCutRegionStartAdd(Velkor::UICOMP_buttonFactory::ActionIcon("Add", "add_new"));
    set_m_amCutRegionStartSelect(Velkor::UICOMP_buttonFactory::ActionIcon("Reselect", "reselect"));
    set_m_amCutRegionStartDisplay(Velkor::UICOMP_buttonFactory::ActionIcon("Display", "flashlight"));
    Velkor::UICOMP* row[] = {m_amCutRegionStartAdd, m_amCutRegionStartSelect, m_amCutRegionStartDisplay, nullptr};
    for (int i = 0; i < 3; ++i) {
        Velkor::UIFW_layout& layout = row[i]->ask_dialog_layout();
        layout.AttachTo(Velkor::Side::Top, m_amCutRegionStartEnum);
        layout.AttachTo(Velkor::Side::Right, row[i + 1]);
    }
}

void DmAmCutRegionStartCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    if (!builder || !m_amCutRegionStartEnum)
        return;
    Velkor::DPMAM* areaMilling = ActiveAreaMillingObject(builder);
    const bool shown = ActiveAreaMilling(builder) && builder->GetCustomStartPoints();
    for (Velkor::UICOMP* button :
         {static_cast<Velkor::UICOMP*>(m_amCutRegionStartAdd), static_cast<Velkor::UICOMP*>(m_amCutRegionStartSelect),
          static_cast<Velkor::UICOMP*>(m_amCutRegionStartDisplay)})
        button->set_visibility(shown);
    if (!ActiveAreaMilling(builder))
        return;
    const bool points = HasStartPoints(areaMilling);
    m_amCutRegionStartSelect->set_label(points ? "Reselect" : "Select");
    if (!shown)
        return;
    m_amCutRegionStartAdd->set_sensitivity(points);
    m_amCutRegionStartSelect->set_sensitivity(true);
    m_amCutRegionStartDisplay->set_sensitivity(points);
}

void DmAmCutRegionStartCi::PickAndRebuild(Velkor::CamBuilder::DmAmBuilder* builder)
{
    PickStartPoints(builder->GetParamObject());
    if (Cstd* dialog = OwningDialog(this)) {
        dialog->SetCommitBuilderOnApply(false);
        dialog->RebuildDialog();
    }
}

void DmAmCutRegionStartCi::Add(Velkor::CamBuilder::DmAmBuilder* builder)
{
    LegacyAction action(builder->GetOperationBuilder());
    PickAndRebuild(builder);
}

void DmAmCutRegionStartCi::Select(Velkor::CamBuilder::DmAmBuilder* builder)
{
    LegacyAction action(builder->GetOperationBuilder());
    if (ConfirmReplacement(builder) == OkResult)
        PickAndRebuild(builder);
}

void DmAmCutRegionStartCi::Display(Velkor::CamBuilder::DmAmBuilder* builder)
{
    LegacyAction action(builder->GetOperationBuilder());
    Velkor::SCOPR* operation = SurfaceContourOperation(builder->GetParamObject());
    if (!operation || SCOPR_ask_dpm_type(operation) != AreaMillingDriveMethod)
        return;
    Velkor::DPM* driveMethod = SCOPR_ask_dpm(operation);
    if (IsA(driveMethod, "Velkor::DPMAM"))
        static_cast<Velkor::DPMAM*>(driveMethod)->DisplayStartPoints();
}

int DmAmCutRegionStartCi::ConfirmReplacement(Velkor::CamBuilder::DmAmBuilder* builder)
{
    if (!ActiveAreaMilling(builder))
        return 0;
    Velkor::DPMAM* areaMilling = ActiveAreaMillingObject(builder);
    if (!HasStartPoints(areaMilling))
        return OkResult;
    const char* line = "You are about to delete existing geometry!";
    const char buttons[2] = {1, 1};
    const int answer = mtWarningDialog("Drive Geometry Selection Warning", &line, 1, 1, buttons);
    if (answer == OkResult && areaMilling)
        areaMilling->ClearStartPoints();
    return answer;
}

Velkor::OM::UpdateResult DmAmCutRegionStartCi::update()
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    if (!builder || !m_amCutRegionStartEnum)
        return Velkor::OM::UpdateNotHandled;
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

int DmAmCutRegionStartCi::ask_num_dialog_items() { return 5; }

void DmAmCutRegionStartCi::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* widgets[] = {m_amCutRegionStartLabel, m_amCutRegionStartEnum, m_amCutRegionStartAdd,
                                 m_amCutRegionStartSelect, m_amCutRegionStartDisplay};
    FillChildItems(items, widgets, 5);
}

} // namespace Velkor::CamUI
