#include "turning/CamUI_FinishTurning.hxx"

#include "artisan/FinishTurningBuilder.hxx"
#include "cutting/CamUI_TurnRoughFinishMachiningSequence.hxx"
#include "cutting/CamUI_TurnRoughFinishStopAt.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.OperationCollection" operation that hands out a finish turning builder.
constexpr int FinishTurningBuilderOperation = 23;

constexpr int OwnFinishTurningItems[] = {
    RoughFinishTurning::StopAtItem,
    RoughFinishTurning::CustomBoundaryItem,
    RoughFinishTurning::MachiningSequenceItem,
};

// Tab pages keep their titles as they are; group titles are translated.
void FinishTurningTab(ItemListWriter& list, const char* title)
{
    list.Add(1010, title);
    list.Add(1020);
}

void FinishTurningGroup(ItemListWriter& list, int code, const char* title, std::initializer_list<int> items)
{
    list.Add(code, nat110(title));
    for (int item : items)
        list.Add(item);
    list.Add(1018);
}

void FinishTurningEndTab(ItemListWriter& list)
{
    list.Add(1015);
    list.Add(1011);
}

// The finish strategies that stop short of a corner: all but away from corner and finish all.
bool FinishTurningStops(int strategy) { return strategy >= 0 && strategy <= 6 && strategy != 5; }
bool FinishTurningSequenced(int strategy) { return strategy == 2 || strategy == 3; }

} // namespace

Velkor::CamBuilder::FinishTurningBuilder* FinishTurning::GetFinishTurningBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::FinishTurningBuilder>(GetBuilder(), "Velkor::CamBuilder::FinishTurningBuilder");
}

bool FinishTurning::CreateBuilder() { return CreateBuilderFromCollection(FinishTurningBuilderOperation); }

// The base made every widget; the finish dialog only records itself.
void FinishTurning::implement_init(Velkor::OM::MethodicObject*)
{
    if (!GetBuilder())
        return;
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

ItemListWriter FinishTurning::CuttingItems()
{
    ItemListWriter list;
    FinishTurningTab(list, "Strategy");
    FinishTurningGroup(list, 1017, "Cutting", {134, 146});
    FinishTurningGroup(list, 1017, "Cut Constraints", {131, 132});
    FinishTurningGroup(list, 1019, "Cutter Clearance Angles", {141});
    FinishTurningEndTab(list);
    FinishTurningTab(list, "Stock");
    FinishTurningGroup(list, 1017, "Finish Stock", {133});
    FinishTurningGroup(list, 1019, "Blank Stock", {126});
    FinishTurningGroup(list, 1017, "Tolerances ", {4037});
    FinishTurningEndTab(list);
    FinishTurningTab(list, "Corners");
    FinishTurningGroup(list, 1017, "Path Shape in Corners", {129, 130, 142});
    FinishTurningEndTab(list);
    FinishTurningTab(list, "Contour Types");
    FinishTurningGroup(list, 1017, "Face and Diameter Range", {128, 127});
    FinishTurningEndTab(list);
    FinishTurningTab(list, "Test Cut");
    list.Add(147);
    FinishTurningEndTab(list);
    return list;
}

ItemListWriter FinishTurning::NonCuttingItems()
{
    ItemListWriter list;
    FinishTurningTab(list, "Engage");
    list.Add(135);
    FinishTurningEndTab(list);
    FinishTurningTab(list, "Retract");
    list.Add(136);
    FinishTurningEndTab(list);
    FinishTurningTab(list, "##01Clearance");
    FinishTurningGroup(list, 1017, "Clearance Planes", {5013});
    FinishTurningGroup(list, 1017, "Workpiece Clearance", {137});
    FinishTurningEndTab(list);
    FinishTurningTab(list, "Approach");
    FinishTurningGroup(list, 1017, "##03From Point", {5001});
    FinishTurningGroup(list, 1017, "Motion to Start Point", {5002});
    FinishTurningGroup(list, 1017, "Approach Path", {5003});
    FinishTurningGroup(list, 1017, "Motion to Start of Engage", {5004});
    FinishTurningEndTab(list);
    FinishTurningTab(list, "Departure");
    FinishTurningGroup(list, 1017, "Departure Path", {5005});
    FinishTurningGroup(list, 1017, "Motion to Return Point / Clearance Plane", {5006});
    FinishTurningGroup(list, 1017, "Motion to Gohome Point", {5007});
    FinishTurningEndTab(list);
    FinishTurningTab(list, "Local Return");
    FinishTurningGroup(list, 1017, "Local Return for Profile ", {138});
    FinishTurningEndTab(list);
    FinishTurningTab(list, "More");
    FinishTurningGroup(list, 1017, "Prefer Direct Motion", {5019});
    FinishTurningGroup(list, 1017, "Additional Checking", {5020});
    FinishTurningGroup(list, 1017, "Cutter Compensation", {4246});
    FinishTurningEndTab(list);
    return list;
}

int FinishTurning::RunFinishSubDialog(const ItemListWriter& items, const char* poolName, const char* title,
                                      const char* cue, const char* helpContext)
{
    if (!m_paramObject || !GetBuilder())
        return -3;
    return items.RunSubDialog(*this, poolName, title, cue, helpContext);
}

int FinishTurning::CuttingDialog()
{
    return RunFinishSubDialog(CuttingItems(), "Finish Turning Cutting dialog pool", "Cutting Parameters",
                              "Specify cutting parameters", "UI_CAM_TURN_FINISH_CUTTING");
}

int FinishTurning::NonCuttingDialog()
{
    return RunFinishSubDialog(NonCuttingItems(), "Finish Turning Non Cutting dialog pool", "Non Cutting Moves",
                              "Specify non cutting parameters", "UI_CAM_TURN_FINISH_NON_CUT");
}

void FinishTurning::SetItemSensitivity(int code)
{
    if (!IsOneOf(code, OwnFinishTurningItems)) {
        RoughFinishTurning::SetItemSensitivity(code);
        return;
    }
    if (!IsItemPresent(code) || !m_paramObject)
        return;
    Velkor::CamBuilder::FinishTurningBuilder* builder = GetFinishTurningBuilder();
    if (!builder) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity:FinishTurning builder does not exist!");
        return;
    }
    const int finish = FinishStrategy(-1);
    switch (code) {
    case StopAtItem:
        RoughFinishTurning::SetItemSensitivity(code);
        if (m_stopAt)
            m_stopAt->set_visibility(FinishTurningStops(finish));
        break;
    case CustomBoundaryItem: {
        const bool editable = builder->AskCustomBoundaryEditable();
        for (Velkor::UICOMP_button* button : {m_customBoundaryDataSettingsButton, m_customBoundaryDataDisplay})
            if (button)
                button->set_sensitivity(editable);
        break;
    }
    default:
        if (!m_machiningSequence)
            break;
        if (FinishTurningSequenced(finish)) {
            m_machiningSequence->set_visibility(true);
            m_machiningSequence->SetSequenceLabels(finish);
        } else {
            m_machiningSequence->set_visibility(false);
        }
        break;
    }
}

Velkor::OM::UpdateResult FinishTurning::update()
{
    bool handled = false;
    if (CustomBoundaryButtons(UI_TFOPR__edit_inherited_geom, UI_TFOPR__display_inherited_geom))
        handled = true;
    if (Velkor::UICOMP_button* cutting = GetCuttingButton(); cutting && cutting->ask_event()) {
        CuttingDialog();
        handled = true;
    }
    if (Velkor::UICOMP_button* nonCutting = GetNonCuttingButton(); nonCutting && nonCutting->ask_event()) {
        NonCuttingDialog();
        handled = true;
    }
    return FinishSubclassUpdate(handled);
}

void FinishTurning::on_hijack()
{
    RoughFinishTurning::on_hijack();
    SyncAvoidancePathPoints();
}

} // namespace Velkor::CamUI
