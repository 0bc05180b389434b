#include "tools/CamUI_GenericTracking.hxx"

#include "artisan/TrackingBuilders.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Registry.hxx"
#include "kernos/System.hxx"
#include "machina/Cutter.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.Tool" 2: (tool tag, tracking-point tag or 0, out builder tag).
constexpr int GenericTrackingBuilderOperation = 2;

} // namespace

bool GenericTracking::InitCreate(Velkor::TRACKPOINT* point, Velkor::OM::tag_t tool)
{
    const Velkor::OM::tag_t pointTag = point ? OM_ask_object_tag(point) : 0;
    Velkor::OM::tag_t made = 0;
    if (RefusedAndReported(Journalled("CAM.Tool")->Call(GenericTrackingBuilderOperation, {tool, pointTag, &made})))
        return false;
    Velkor::OM::Object* object = made ? OM_ask_object_of_tag(made) : nullptr;
    if (!Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::TrackpointBuilder"))
        return false;
    auto* builder = static_cast<Velkor::CamBuilder::TrackpointBuilder*>(object);
    SetBuilder(builder);
    init(builder);
    return true;
}

void GenericTracking::implement_init(Velkor::OM::MethodicObject*)
{
    if (!Velkor::OM::registry::is_a(GetBuilder(), "Velkor::CamBuilder::GenericTrackingBuilder"))
        return;
    Velkor::UICOMP* offsets[] = {m_trackingXOff, m_trackingYOff, m_trackingZOff};
    set_m_offsetGroup(Velkor::UICOMP_groupFactory::Create(nat110("Offsets"), 3, offsets));
    m_offsetGroup->set_expanded(false);
}

void GenericTracking::ClearParentBuilders() { SolidTracking::ClearParentBuilders(); }

int GenericTracking::ask_num_dialog_items() { return 5; }

void GenericTracking::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* const shown[] = {m_name, m_location, m_tlAdjReg, m_tlCutcomReg, m_offsetGroup};
    FillChildItems(items, shown, 5);
}

// A row the host makes no builder for is no row: it goes at once.
GenericTracking* GenericTrackingFactory::Create(Velkor::TRACKPOINT* point, Velkor::OM::tag_t tool)
{
    auto* row = static_cast<GenericTracking*>(
        Velkor::OM::ObjectFactory::CreateObject(GenericTrackingClassId, 1, nullptr));
    if (!row)
        return nullptr;
    try {
        if (!row->InitCreate(point, tool)) {
            OM_delete_object(row);
            return nullptr;
        }
        row->post_init();
    } catch (...) {
        OM_delete_object(row);
        throw;
    }
    return row;
}

} // namespace Velkor::CamUI
