/*
 * Adds two choices, thread form method and holder type, to the drill dialog. Init fills them from
 * the tap builder, and update sends a choice back when its widget reports an event before the
 * drill's own update runs.
 */
#include "tools/CamUI_DrillTapTool.hxx"

#include "artisan/DrillToolBuilders.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* TapInterface = "CAM.DrillTapToolBuilder";
constexpr int WriteThreadFormMethod = 2;
constexpr int WriteHolderType = 4;
using TapBuilder = Velkor::CamBuilder::DrillTapToolBuilder;

} // namespace

void DrillTapTool::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DrillTapToolBuilder* builder =
        InitDrillKind() ? GetKindBuilder<TapBuilder>(Velkor::CamBuilder::DrillTapToolBuilderClassId) : nullptr;
    if (!builder)
        return;
    // A name's position is the value exchanged with the builder: 0 is Cutting, 1 is Roll.
    // Reordering the names would change what a stored value shows, and the count passed to Create
    // must match the array.
    const char* methods[] = {"Cutting", "Roll"};
    set_m_tlThreadFormMethod(Velkor::UICOMP_enumFactory::Create("Thread Form Method", 2, methods));
    m_tlThreadFormMethod->set_value(builder->GetThreadFormMethod());
    const char* holders[] = {"Rigid", "##01Floating"};
    set_m_tlTapHolderType(Velkor::UICOMP_enumFactory::Create("Holder Type", 2, holders));
    m_tlTapHolderType->set_value(builder->GetHolderType());
    m_tlThreadFormMethod->set_visibility(true);
    m_tlTapHolderType->set_visibility(true);
    SetInitialized(true);
}

std::vector<DrillTool::ItemPlacement> DrillTapTool::OwnItems() const
{
    return {{8049, m_tlThreadFormMethod}, {8094, m_tlTapHolderType}};
}

int DrillTapTool::GetComponentCount(int code) { return KindComponentCount(code, OwnItems()); }

void DrillTapTool::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    KindComponents(code, itemIndex, components, count, OwnItems());
}

Velkor::OM::UpdateResult DrillTapTool::update()
{
    // The builder is fetched anew on each update, as the dialog keeps no pointer to it here.
    // Without one nothing is written, but the drill's update still runs.
    if (Velkor::CamBuilder::DrillTapToolBuilder* builder =
            GetKindBuilder<TapBuilder>(Velkor::CamBuilder::DrillTapToolBuilderClassId)) {
        // Each widget is tested separately, so an event on one does not write the other.
        if (m_tlThreadFormMethod && m_tlThreadFormMethod->ask_event())
            WriteKindChoice(TapInterface, WriteThreadFormMethod, m_tlThreadFormMethod, builder->GetThreadFormMethod());
        if (m_tlTapHolderType && m_tlTapHolderType->ask_event())
            WriteKindChoice(TapInterface, WriteHolderType, m_tlTapHolderType, builder->GetHolderType());
    }
    return DrillTool::update();
}

} // namespace Velkor::CamUI
