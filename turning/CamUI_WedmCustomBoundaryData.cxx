#include "turning/CamUI_WedmCustomBoundaryData.hxx"

#include "artisan/InPathEventBuilders.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/WedmBoundaryBuilders.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Framework.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ObjectListJournal.hxx"
#include "kernos/System.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "turning/CamUI_InPathEventList.hxx"
#include "turning/CamUI_TabPointData.hxx"
#include "turning/CamUI_TabPointList.hxx"
#include "turning/CamUI_WedmGeometryActions.hxx"
#include "turning/CamUI_WedmPointDefinition.hxx"

namespace Velkor::CamUI {

namespace {

using Velkor::CamBuilder::WedmCustomBoundaryDataBuilder;

// Cut type 2 cuts a pattern: no tabs and no lead points.
constexpr int WedmBoundaryPatternCutType = 2;
// The event methods: 0 at a picked point, else at a distance along the path.
constexpr int WedmBoundaryEventAtPoint = 0;

Velkor::JAM::Interface* WedmBoundaryObjectList()
{
    return Velkor::JAM::ClassInitializer::GetUnjournalledInterface(ObjectListInterface);
}

// The object at `index` of the list; a refused read is reported on the
// dialog of `panel` and gives none.
Velkor::OM::Object* WedmBoundaryEntry(const Velkor::UICOMP* panel, Velkor::UICOMPJA_list* list, int index)
{
    Velkor::OM::tag_t tag = 0;
    const int answer = WedmBoundaryObjectList()->Call(AskListEntryOperation, {OM_ask_object_tag(list), index, &tag});
    return AcceptedOrReported(panel, answer) && tag ? OM_ask_object_of_tag(tag) : nullptr;
}

// A point the builder no longer uses goes with the next update, and the
// builder forgets it; true when there was one.
template <class Forget>
bool WedmBoundaryDropPoint(Velkor::OM::tag_t point, Forget forget)
{
    if (!point)
        return false;
    UPDATE_log_entity_to_delete(point);
    forget();
    return true;
}

// Examines every entry of the list once; `keeps` clears what the entry does
// not use and answers whether it stays. An entry taken out moves the next one
// to its place, so the walk stays there; one the host keeps (a refusal,
// reported) is passed. True when an entry left.
template <class Keeps>
bool WedmBoundaryCleanList(const Velkor::UICOMP* panel, Velkor::UICOMPJA_list* list, Keeps keeps)
{
    bool removed = false;
    if (!list)
        return removed;
    int index = 0;
    while (index < list->Size()) {
        Velkor::OM::Object* entry = WedmBoundaryEntry(panel, list, index);
        if (entry && !keeps(entry)) {
            const int before = list->Size();
            const int answer =
                WedmBoundaryObjectList()->Call(RemoveListEntryOperation, {OM_ask_object_tag(list), index});
            if (AcceptedOrReported(panel, answer) && list->Size() < before) {
                removed = true;
                continue;
            }
        }
        ++index;
    }
    return removed;
}

// A point panel on `builder` (its factory gives it a group titled `label`),
// collapsed and named.
WedmPointDefinition* WedmBoundaryPoint(const char* label, const char* name,
                                       Velkor::CamBuilder::WedmPointDefinitionBuilder* builder)
{
    WedmPointDefinition* point = WedmPointDefinitionFactory::Create(label, builder);
    if (!point)
        return nullptr;
    point->set_group_expanded_state(false);
    point->SetName(nat110(name));
    point->UpdateLabel();
    return point;
}

} // namespace

void WedmCustomBoundaryData::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder =
        ObjectAs<WedmCustomBoundaryDataBuilder>(data, Velkor::CamBuilder::WedmCustomBoundaryDataBuilderClassId);
    if (!builder)
        return;
    set_title("Control Points");
    set_m_builder(builder);
    set_m_paramObject(builder->GetParamObject());
    set_m_retractPoint(WedmBoundaryPoint("Retract Point", "Retract", builder->GetRetractPointBuilder()));
    set_m_threadHolePoint(WedmBoundaryPoint("Thread Hole Point", "Thread", builder->GetThreadHolePointBuilder()));
    set_m_leadInPoint(WedmBoundaryPoint("Lead In Point", "Lead In", builder->GetLeadInPointBuilder()));
    set_m_leadOutPoint(WedmBoundaryPoint("Lead Out Point", "Lead Out", builder->GetLeadOutPointBuilder()));
    if (CutType() != WedmBoundaryPatternCutType) {
        set_m_tabPointList(TabPointListFactory::Create(builder));
        if (m_tabPointList)
            m_tabPointList->set_group_expanded_state(false);
    }
    set_m_inPathEventList(InPathEventListFactory::Create(builder));
    if (m_inPathEventList)
        m_inPathEventList->set_group_expanded_state(false);
    // The builder is the boundary's owner's.
    set_delete_builder_on_destroy(false);
    UpdateVisibility();
}

int WedmCustomBoundaryData::CutType() const { return WedmCutType(m_paramObject); }

void WedmCustomBoundaryData::UpdateVisibility()
{
    const int cutType = CutType();
    if (m_leadOutPoint)
        m_leadOutPoint->set_visibility(cutType < 0 || cutType > WedmBoundaryPatternCutType);
    if (m_leadInPoint)
        m_leadInPoint->set_visibility(cutType != WedmBoundaryPatternCutType);
}

// What exists, in the panel's order; the tab list exists only where the cut
// type has tabs, and nothing exists on a builder of another class.
int WedmCustomBoundaryData::ask_num_dialog_items()
{
    int count = 0;
    for (Velkor::UICOMP* member : {static_cast<Velkor::UICOMP*>(m_threadHolePoint), static_cast<Velkor::UICOMP*>(m_leadInPoint),
                                   static_cast<Velkor::UICOMP*>(m_leadOutPoint), static_cast<Velkor::UICOMP*>(m_retractPoint),
                                   static_cast<Velkor::UICOMP*>(m_tabPointList), static_cast<Velkor::UICOMP*>(m_inPathEventList)})
        count += member ? 1 : 0;
    return count;
}

void WedmCustomBoundaryData::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* const members[] = {m_threadHolePoint, m_leadInPoint,  m_leadOutPoint,
                                       m_retractPoint,    m_tabPointList, m_inPathEventList};
    int placed = 0;
    for (Velkor::UICOMP* member : members)
        if (member && items)
            FillSingleChildItem(&items[placed++], member);
    if (placed > 0)
        set_properties_from_memory(true);
}

int WedmCustomBoundaryData::on_apply()
{
    if (!m_builder)
        return 0;
    bool changed = CutType() != WedmBoundaryPatternCutType && CleanUpTabPoints();
    changed = CleanUpInPathEvents() || changed;
    // The rows still show what the lists held before: the panel is built
    // again on what the boundary holds now, so that no row stands for an
    // entry that left.
    if (changed)
        if (Velkor::UIFW_framework* framework = ask_framework())
            framework->RebuildDialog(this);
    return 0;
}

bool WedmCustomBoundaryData::CleanUpTabPoints()
{
    bool cleared = false;
    const bool removed =
        WedmBoundaryCleanList(this, m_builder->GetTabPointList(), [&cleared](Velkor::OM::Object* entry) {
            auto* tab = dynamic_cast<Velkor::CamBuilder::TabPointDataBuilder*>(entry);
            if (!tab)
                return true;
            if (tab->GetTabMethod() == TabPointData::PointAndTabWidth)
                cleared = WedmBoundaryDropPoint(tab->GetEndPoint(), [tab] { tab->SetEndPoint(0); }) || cleared;
            if (tab->GetTabThreadMethod() != TabPointData::UserDefinedThread)
                cleared =
                    WedmBoundaryDropPoint(tab->GetTabThreadPoint(), [tab] { tab->SetTabThreadPoint(0); }) || cleared;
            return tab->CheckValidity() == 0;
        });
    return removed || cleared;
}

bool WedmCustomBoundaryData::CleanUpInPathEvents()
{
    bool cleared = false;
    const bool removed =
        WedmBoundaryCleanList(this, m_builder->GetInPathEventList(), [&cleared](Velkor::OM::Object* entry) {
            auto* event = dynamic_cast<Velkor::CamBuilder::InPathEventDataBuilder*>(entry);
            if (!event)
                return true;
            if (event->GetMethod() != WedmBoundaryEventAtPoint)
                cleared = WedmBoundaryDropPoint(event->GetPoint(), [event] { event->SetPoint(0); }) || cleared;
            return event->CheckValidity() == 0;
        });
    return removed || cleared;
}

} // namespace Velkor::CamUI
