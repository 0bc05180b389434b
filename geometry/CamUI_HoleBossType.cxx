/*
 * Offers the four hole/boss types in a menu, narrowed by the kind of operation that owns the
 * builder, and carries a new choice through to the sibling blocks. The builder holds the valid
 * type: after a refused or failed change the menu is set back from it. A user's choice is first
 * confirmed by the first listener, then set by a journalled call, and only after that are the
 * listeners updated. The first listener answers for the positions, the second for the thread form,
 * so their order in the listener list matters.
 */
#include "geometry/CamUI_HoleBossType.hxx"

#include "artisan/HoleBoss.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "geometry/CamUI_HoleBossListeners.hxx"
#include "geometry/CamUI_HolePositionJournal.hxx"
#include "machina/HoleMilling.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// The index of an entry is also the type value passed to and read from the builder, so both arrays
// must keep the order of the kinds and the same length of four.
const char* const HoleBossTypeChoices[] = {"Hole", "Boss", "Threaded Hole", "Threaded Boss"};
const char* const HoleBossTypeIcons[] = {"hole_simple", "geom_boss", "hole_screw_threaded", "geom_threaded_boss"};

void ForceHoleBossType(CB::HoleBossGeom* builder, Velkor::UICOMP_enum* menu, int type)
{
    int refused = 0;
    try {
        refused = Journalled(HolePositionJournal::HoleBossGeom)
                      ->Call(HolePositionJournal::SetType, {OM_ask_object_tag(builder), type});
    } catch (...) {
        // The menu is set from the builder before the exception goes on, so it does not show a
        // type the builder never took.
        menu->set_value(builder->GetType());
        throw;
    }
    if (refused)
        ReportOnDialog(menu, refused);
    // Reading the type back covers both outcomes: the forced type after success, the former one
    // after a refusal.
    menu->set_value(builder->GetType());
}

} // namespace

void HoleBossType::InitCreate(Velkor::CamBuilder::HoleBossGeom* builder)
{
    if (builder)
        SetCompBuilder(builder);
    init(builder);
    post_init();
}

Velkor::CamBuilder::HoleBossGeom* HoleBossType::HoleBossBuilder() const
{
    return ObjectAs<CB::HoleBossGeom>(GetCompBuilder(), Velkor::CamBuilder::HoleBossGeomClassId);
}

void HoleBossType::implement_init(Velkor::OM::MethodicObject*)
{
    CB::HoleBossGeom* builder = HoleBossBuilder();
    Velkor::OM::Object* owner = builder ? builder->GetOwner() : nullptr;
    // Without an owner no menu is created, and update then reports every event as not handled.
    if (!owner)
        return;
    set_m_holeBossOptions(Velkor::UICOMP_enumFactory::Create("", 4, HoleBossTypeChoices));
    m_holeBossOptions->set_bitmaps(4, HoleBossTypeIcons);
    m_holeBossOptions->SetShowShortcutsAllowed(false);
    const int type = builder->GetType();
    m_holeBossOptions->set_value(type);
    const bool threaded = type == CB::HoleBossKind::ThreadedHole || type == CB::HoleBossKind::ThreadedBoss;
    // For example, a thread milling builder of type Hole loses the two plain choices and is forced
    // to ThreadedHole, while one of type ThreadedBoss keeps its type. An owner of neither class
    // keeps all four choices.
    if (IsA(owner, Velkor::Cam::ThreadMillingClassId)) {
        m_holeBossOptions->set_option_visibility(CB::HoleBossKind::Hole, false);
        m_holeBossOptions->set_option_visibility(CB::HoleBossKind::Boss, false);
        if (!threaded)
            ForceHoleBossType(builder, m_holeBossOptions, CB::HoleBossKind::ThreadedHole);
    } else if (IsA(owner, Velkor::Cam::CylinderMillingClassId)) {
        m_holeBossOptions->set_option_visibility(CB::HoleBossKind::ThreadedHole, false);
        m_holeBossOptions->set_option_visibility(CB::HoleBossKind::ThreadedBoss, false);
        if (type != CB::HoleBossKind::Hole && type != CB::HoleBossKind::Boss)
            ForceHoleBossType(builder, m_holeBossOptions, CB::HoleBossKind::Hole);
    }
    set_label("##78Type");
    set_with_group(true);
}

void HoleBossType::SetDisplayListeners(const std::vector<Velkor::UICOMP*>& listeners)
{
    FillHoleBossListeners(this, listeners);
}

Velkor::UICOMP* HoleBossType::GetDisplayListener(int index) const { return HoleBossListenerAt(m_displayListeners, index); }

int HoleBossType::ConfirmTypeChange()
{
    IHoleBossListener* first = AsHoleBossListener(GetDisplayListener(0));
    // Without a first listener there is no agreement to be had, so the answer is HoleBossNoAnswer.
    return first ? first->DisplayWarning() : HoleBossNoAnswer;
}

Velkor::OM::UpdateResult HoleBossType::update()
{
    CB::HoleBossGeom* builder = HoleBossBuilder();
    if (!m_holeBossOptions || !m_holeBossOptions->ask_event() || !builder)
        return Velkor::OM::UpdateNotHandled;
    // The menu already shows the new choice while the builder still has the old type, so declining
    // means setting the menu back.
    if (ConfirmTypeChange() != HoleBossAgreed) {
        m_holeBossOptions->set_value(builder->GetType());
        return Velkor::OM::UpdateHandled;
    }
    int refused = 0;
    try {
        refused = Journalled(HolePositionJournal::HoleBossGeom)
                      ->Call(HolePositionJournal::SetType, {OM_ask_object_tag(builder), m_holeBossOptions->ask_value()});
    } catch (...) {
        // Raised, the menu shows the type the builder kept.
        m_holeBossOptions->set_value(builder->GetType());
        throw;
    }
    if (refused) {
        // The lists stay those of the type the builder kept.
        ReportOnDialog(this, refused);
        m_holeBossOptions->set_value(builder->GetType());
        return Velkor::OM::UpdateHandled;
    }
    IHoleBossListener* first = AsHoleBossListener(GetDisplayListener(0));
    // From here on the builder has its new type, so the position block's calls below reach the
    // list of that type. The thread form options are renewed before the sizes and thread values.
    if (IHoleBossListener* second = AsHoleBossListener(GetDisplayListener(1))) {
        second->SetThreadFormOptions();
        second->RefreshDialog();
    }
    if (first) {
        first->UpdateThreadSizeRadialOptions();
        first->UpdateThreadParamFromTable();
    }
    // Visibility and sensitivity are settled before ResetDialog, which puts the focus into the
    // list that has just been shown.
    for (int i = 0; i < m_displayListeners.length; ++i)
        if (IHoleBossListener* listener = AsHoleBossListener(GetDisplayListener(i))) {
            listener->SetItemVisibility();
            listener->SetItemSensitivity();
        }
    if (first)
        first->ResetDialog();
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
