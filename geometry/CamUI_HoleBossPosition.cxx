/*
 * Builds four position lists on one hole/boss builder and passes requests from the sibling blocks
 * on to the list of the builder's current type. That type is read from the builder at each request
 * and not stored here, so a request made right after a type change already reaches the new list.
 * Thread requests go one step further, to the active row of a threaded list. In the other
 * direction, update picks up events of the two threaded lists and has the first display listener
 * refresh, so the listeners must be set before a list change can reach it.
 */
#include "geometry/CamUI_HoleBossPosition.hxx"

#include "artisan/HoleBoss.hxx"
#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "geometry/CamUI_BossPositionList.hxx"
#include "geometry/CamUI_HoleBossListeners.hxx"
#include "geometry/CamUI_HolePositionList.hxx"
#include "geometry/CamUI_ThreadedBossPosition.hxx"
#include "geometry/CamUI_ThreadedBossPositionList.hxx"
#include "geometry/CamUI_ThreadedHolePosition.hxx"
#include "geometry/CamUI_ThreadedHolePositionList.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// Both values lead to the same refresh in update; an event with another value is not reset there.
constexpr int ThreadedListRowsAdded = 2;
constexpr int ThreadedListRowChanged = 1;

} // namespace

void HoleBossPosition::InitCreate(Velkor::CamBuilder::HoleBossGeom* builder)
{
    // implement_init ignores its argument and reads the stored builder, so storing it has to come
    // before init.
    if (builder)
        SetCompBuilder(builder);
    init(builder);
    post_init();
}

Velkor::CamBuilder::HoleBossGeom* HoleBossPosition::HoleBossBuilder() const
{
    return ObjectAs<CB::HoleBossGeom>(GetCompBuilder(), Velkor::CamBuilder::HoleBossGeomClassId);
}

void HoleBossPosition::implement_init(Velkor::OM::MethodicObject*)
{
    CB::HoleBossGeom* builder = HoleBossBuilder();
    // Without an owner the four lists stay null and the block gets no label, which is why the
    // methods below test a list before using it.
    if (!builder || !builder->GetOwner())
        return;
    set_m_holePositionList(HolePositionListFactory::Create(builder));
    set_m_bossPositionList(BossPositionListFactory::Create(builder));
    set_m_threadBossPositionList(ThreadedBossPositionListFactory::Create(builder));
    set_m_threadHolePositionList(ThreadedHolePositionListFactory::Create(builder));
    set_with_group(true);
    set_label("##07Position");
}

void HoleBossPosition::SetDisplayListeners(const std::vector<Velkor::UICOMP*>& listeners)
{
    FillHoleBossListeners(this, listeners);
}

Velkor::UICOMP* HoleBossPosition::GetDisplayListener(int index) const
{
    return HoleBossListenerAt(m_displayListeners, index);
}

BasePositionList* HoleBossPosition::GetActivePositionList() const
{
    CB::HoleBossGeom* builder = HoleBossBuilder();
    // A missing builder gives -1 and ends in the default branch, like a type without a list.
    switch (builder ? builder->GetType() : -1) {
    case CB::HoleBossKind::Hole:
        return m_holePositionList;
    case CB::HoleBossKind::Boss:
        return m_bossPositionList;
    case CB::HoleBossKind::ThreadedHole:
        return m_threadHolePositionList;
    case CB::HoleBossKind::ThreadedBoss:
        return m_threadBossPositionList;
    default:
        return nullptr;
    }
}

BasePosition* HoleBossPosition::ActiveThreadedRow() const
{
    CB::HoleBossGeom* builder = HoleBossBuilder();
    const int type = builder ? builder->GetType() : -1;
    // A row returned from here implies a builder, since a missing one gives type -1 and leaves at
    // this test. SetItemSensitivity relies on that when it uses the builder unchecked.
    if (type != CB::HoleBossKind::ThreadedHole && type != CB::HoleBossKind::ThreadedBoss)
        return nullptr;
    BasePositionList* list = GetActivePositionList();
    return list ? list->GetActiveRow() : nullptr;
}

bool HoleBossPosition::IsThreadedFromTable() const
{
    CB::HoleBossGeom* builder = HoleBossBuilder();
    // True also means there is an active row, so UpdateThreadParamFromTable uses the row without
    // testing it again.
    return builder && builder->GetFormPitchSource() == CB::FormPitchSource::FromTable && ActiveThreadedRow();
}

// ---- IHoleBossListener ---------------------------------------------------------

void HoleBossPosition::SetItemVisibility()
{
    BasePositionList* active = GetActivePositionList();
    // With no list for the type, the visibilities stay as they were; the lists are not all hidden.
    if (!active)
        return;
    // The casts give the four pointers one common type, which the braced list needs. For a Boss
    // builder the boss list is shown and the other three are hidden.
    for (BasePositionList* list : {static_cast<BasePositionList*>(m_holePositionList),
                                   static_cast<BasePositionList*>(m_bossPositionList),
                                   static_cast<BasePositionList*>(m_threadHolePositionList),
                                   static_cast<BasePositionList*>(m_threadBossPositionList)})
        if (list)
            list->set_visibility(list == active);
    if (BasePosition* row = active->GetActiveRow())
        row->UpdateVisibility();
}

void HoleBossPosition::RefreshDialog()
{
    if (BasePositionList* list = GetActivePositionList())
        list->refresh_dialog();
}

int HoleBossPosition::DisplayWarning()
{
    BasePositionList* list = GetActivePositionList();
    // HoleBossType::update changes the builder's type only on HoleBossAgreed, so this answer
    // decides whether the change goes ahead.
    return list ? list->ConfirmHoleBossTypeChange() : HoleBossNoAnswer;
}

void HoleBossPosition::SetItemSensitivity()
{
    CB::HoleBossGeom* builder = HoleBossBuilder();
    if (BasePosition* row = ActiveThreadedRow())
        row->SetSensitivityForSource(builder->GetFormPitchSource());
}

void HoleBossPosition::UpdateThreadSizeRadialOptions()
{
    if (!IsThreadedFromTable())
        return;
    BasePosition* row = ActiveThreadedRow();
    // The size choices are filled before the size index is set, since the index picks one of them.
    // Radial engagement comes after the size and has no counterpart in the boss branch.
    if (auto* hole = dynamic_cast<ThreadedHolePosition*>(row)) {
        hole->FillStandardChoices();
        hole->FillSizeTable();
        hole->FillSizeChoices();
        if (hole->GetSet() && hole->GetSizeOptions())
            hole->GetSizeOptions()->set_value(hole->GetSet()->GetSizeIndex());
        hole->FillRadialEngageTable();
        hole->FillRadialEngageChoices();
    } else if (auto* boss = dynamic_cast<ThreadedBossPosition*>(row)) {
        boss->FillBossSizeTable();
        boss->FillSizeChoices();
        if (boss->GetSet() && boss->GetSizeOptions())
            boss->GetSizeOptions()->set_value(boss->GetSet()->GetSizeIndex());
    }
}

void HoleBossPosition::UpdateThreadParamFromTable()
{
    if (IsThreadedFromTable())
        ActiveThreadedRow()->UpdateFromThreadTable();
}

void HoleBossPosition::ResetDialog()
{
    BasePositionList* list = GetActivePositionList();
    if (!list)
        return;
    // HoleBossType::update calls this last, when the builder already has its new type, so the
    // focus goes to the selector of the new list.
    if (Velkor::UICOMP_selection* selector = list->GetSelector())
        selector->focus(true);
    list->SetDefaultSelectionFilter();
}

int HoleBossPosition::RaiseInformation()
{
    BasePositionList* list = GetActivePositionList();
    return list ? list->ConfirmPitchFormTypeChange() : HoleBossNoAnswer;
}

void HoleBossPosition::UpdateAllItemsText()
{
    if (BasePositionList* list = GetActivePositionList())
        list->ApplyFormPitchChanges();
}

void HoleBossPosition::ClearList()
{
    if (BasePositionList* list = GetActivePositionList())
        list->ClearPositions();
}

// ---- events --------------------------------------------------------------------

Velkor::OM::UpdateResult HoleBossPosition::update()
{
    // The plain hole and boss lists are not polled here. At most one list is served in a call:
    // when the threaded hole list has an event, the threaded boss list is not looked at.
    for (BasePositionList* list : {static_cast<BasePositionList*>(m_threadHolePositionList),
                                   static_cast<BasePositionList*>(m_threadBossPositionList)}) {
        if (!list || !list->ask_event())
            continue;
        SetItemVisibility();
        SetItemSensitivity();
        auto* holes = dynamic_cast<ThreadedHolePositionList*>(list);
        auto* bosses = dynamic_cast<ThreadedBossPositionList*>(list);
        // The loop holds just these two list classes, so when the first cast fails the second one
        // succeeds and bosses is not null.
        const int event = holes ? holes->GetEvent() : bosses->GetEvent();
        if (event == ThreadedListRowChanged || event == ThreadedListRowsAdded) {
            if (IHoleBossListener* first = AsHoleBossListener(GetDisplayListener(0)))
                first->RefreshDialog();
            // Without the reset to 0, the same change would refresh the listener again the next
            // time this list has an event.
            if (holes)
                holes->SetEvent(0);
            else
                bosses->SetEvent(0);
        }
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
