/*
 * Turns one tracking point of a tool into a list row. The factory makes the row and runs
 * InitCreate on it, which obtains the builder; implement_init then adds the offsets group when
 * that builder is a generic tracking builder. The dialog items show this group in place of three
 * separate offset fields.
 */
#include "tools/CamUI_GenericTracking.hxx"

#include "artisan/TrackingBuilders.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "kernos/System.hxx"
#include "machina/Cutter.hxx"
#include "tools/CamUI_TrackingRowCreation.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.Tool" 2: (tool tag, tracking-point tag or 0, out builder tag).
constexpr int GenericTrackingBuilderOperation = 2;

} // namespace

bool GenericTracking::InitCreate(Velkor::TRACKPOINT* point, Velkor::OM::tag_t tool)
{
    return InitCreateTrackingRow(this, "CAM.Tool", GenericTrackingBuilderOperation, point, tool);
}

void GenericTracking::implement_init(Velkor::OM::MethodicObject*)
{
    // A row with another kind of builder, or none, gets no offsets group.
    if (!IsA(GetBuilder(), Velkor::CamBuilder::GenericTrackingBuilderClassId))
        return;
    Velkor::UICOMP* offsets[] = {m_trackingXOff, m_trackingYOff, m_trackingZOff};
    set_m_offsetGroup(Velkor::UICOMP_groupFactory::Create(nat110("Offsets"), 3, offsets));
    m_offsetGroup->set_expanded(false);
}

void GenericTracking::ClearParentBuilders() { SolidTracking::ClearParentBuilders(); }

// Must equal the number of entries ask_dialog_items writes, because the items array arrives there
// without its size.
int GenericTracking::ask_num_dialog_items() { return 5; }

void GenericTracking::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* const shown[] = {m_name, m_location, m_tlAdjReg, m_tlCutcomReg, m_offsetGroup};
    FillChildItems(items, shown, 5);
}

GenericTracking* GenericTrackingFactory::Create(Velkor::TRACKPOINT* point, Velkor::OM::tag_t tool)
{
    return CreateTrackingRow<GenericTracking>(
        GenericTrackingClassId, point, tool,
        [](GenericTracking& row, Velkor::TRACKPOINT* at, Velkor::OM::tag_t of) { return row.InitCreate(at, of); });
}

} // namespace Velkor::CamUI
