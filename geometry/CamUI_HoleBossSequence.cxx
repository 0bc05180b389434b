/*
 * Shows how the positions are to be ordered and reorders them when the button is pressed. The
 * optimization menu is bound to the builder, so choosing an entry does not itself reorder anything
 * here; update reacts to the button alone. The reordering runs as a journalled call on the
 * builder, after which the listeners and the enclosing hole/boss geometry dialog are refreshed to
 * show the builder's order.
 */
#include "geometry/CamUI_HoleBossSequence.hxx"

#include "artisan/HoleBoss.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "geometry/CamUI_HoleBossGeometry.hxx"
#include "geometry/CamUI_HoleBossListeners.hxx"
#include "geometry/CamUI_HolePositionJournal.hxx"
#include "geometry/CamUI_IHoleBossListener.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

const char* const SequenceOptimizations[] = {"Closest", "Shortest Path"};

} // namespace

void HoleBossSequence::InitCreate(Velkor::CamBuilder::HoleBossGeom* builder)
{
    // The builder has to be stored before the set-up, because set_default_configuration binds the
    // menu to the stored one.
    if (builder)
        SetCompBuilder(builder);
    init(builder);
    post_init();
}

void HoleBossSequence::implement_init(Velkor::OM::MethodicObject* data)
{
    create_tree(data, true);
    set_label("Sequence");
    set_with_group(true);
}

void HoleBossSequence::set_default_configuration()
{
    CamCiBaseComp::set_default_configuration();
    if (m_optimization) {
        m_optimization->set_label(nat110("Optimization"));
        m_optimization->set_choices(2, SequenceOptimizations);
        // Without a builder the menu still gets its label and its two choices but stays unbound.
        if (GetCompBuilder())
            BindShowingHeld(m_optimization, GetCompBuilder(), "optimization");
    }
    if (m_reorderList) {
        m_reorderList->set_label(nat110("Reorder List"));
        m_reorderList->set_icon("update_arrow_blue");
    }
}

void HoleBossSequence::SetDisplayListeners(const std::vector<Velkor::UICOMP*>& listeners)
{
    FillHoleBossListeners(this, listeners);
}

Velkor::UICOMP* HoleBossSequence::GetDisplayListener(int index) const
{
    return HoleBossListenerAt(m_displayListeners, index);
}

Velkor::OM::UpdateResult HoleBossSequence::update()
{
    if (!m_reorderList || !m_reorderList->ask_event() || !GetCompBuilder())
        return Velkor::OM::UpdateNotHandled;
    // Refused, the order stays; the rows below show it either way.
    if (const int refused = Journalled(HolePositionJournal::HoleBossGeom)
                                ->Call(HolePositionJournal::Reorder, {OM_ask_object_tag(GetCompBuilder())}))
        ReportOnDialog(this, refused);
    // Listeners that are not hole/boss listeners are skipped, so the list may hold other blocks or
    // null entries' neighbours without stopping the loop.
    for (int i = 0; i < m_displayListeners.length; ++i)
        if (IHoleBossListener* listener = AsHoleBossListener(GetDisplayListener(i)))
            listener->RefreshDialog();
    Velkor::UICOMP* parent = ask_parent();
    // The class test limits the refresh to the hole/boss geometry dialog; a parent of another
    // class is left alone.
    if (parent && IsA(parent, Velkor::CamUI::HoleBossGeometryClassId))
        parent->refresh_dialog();
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
