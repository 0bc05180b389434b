/*
 * Ties a row's curve section, feed toggle and feed field to one item builder. Initialisation binds
 * the widgets present to builder members, and update then carries toggle and feed events to the
 * builder and shows the feed only while the toggle is on. Focus given to the row is passed to its
 * section, and focus notices go up with the row as their source.
 */
#include "drive/CamUI_DriveChainItem.hxx"

#include "artisan/DriveChainBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "blocks/Section.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "machina/ToolDisplay.hxx"

namespace Velkor::CamUI {

namespace {

// The section's activation setting.
constexpr int DriveSetActivation = 13;

} // namespace

void DriveChainItem::InitCreate(Velkor::CamBuilder::DriveChainItemBuilder* builder, Velkor::UICOMP_section* section,
                                Velkor::UICOMP_toggle* toggle, InheritableFeed* feed)
{
    if (!builder)
        return;
    // The builder and widgets are stored before init because implement_init binds what it finds in
    // these fields and returns early without a builder. A null widget leaves its field as it was.
    set_m_builder(builder);
    if (section)
        set_m_section(section);
    if (toggle)
        set_m_feedRateFlag(toggle);
    if (feed) {
        set_m_feedCut(feed);
        feed->set_visibility(builder->GetFeedRateFlag());
    }
    init(builder);
    post_init();
}

void DriveChainItem::implement_init(Velkor::OM::MethodicObject* data)
{
    if (!data || !m_builder)
        return;
    if (m_section) {
        m_section->SetText("select_curve");
        m_section->SetSetting(DriveSetActivation);
        m_section->set_parent_builder(m_builder, "curve_item");
    }
    if (m_feedRateFlag)
        m_feedRateFlag->set_parent_builder(m_builder, "feedrate_flag");
    if (m_feedCut) {
        m_feedCut->set_parent_builder(m_builder, "feed_cut_builder");
        m_feedCut->set_visibility(m_builder->GetFeedRateFlag());
    }
}

// A row without a section counts as empty too.
bool DriveChainItem::IsEmpty() { return !m_section || m_section->IsEmpty(); }

Velkor::OM::UpdateResult DriveChainItem::update()
{
    // The builder's flag and the feed's visibility change together, so a hidden feed goes with a
    // flag that is off.
    if (m_feedRateFlag && m_feedRateFlag->ask_event() && m_builder) {
        const bool on = m_feedRateFlag->ask_value();
        m_builder->SetFeedRateFlag(on);
        if (m_feedCut)
            m_feedCut->set_visibility(on);
    }
    if (m_feedCut && m_feedCut->ask_event() && m_builder)
        m_builder->FeedChanged();
    return Velkor::OM::UpdateHandled;
}

// An occurrence stands for its prototype: the section takes what it holds itself.
bool DriveChainItem::filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate)
{
    bool taken = false;
    if (candidate && m_section) {
        Velkor::OM::tag_t object = *candidate;
        if (OCC_is_occurrence(object))
            object = OCC_ask_prototype_of_occ(object);
        for (Velkor::OM::tag_t curve : m_section->AskCurves())
            taken = taken || curve == object;
    }
    // The base filter runs even when the section already holds the object; either answer is enough
    // to accept it. Without a section or candidate the base alone decides.
    const bool host = UICOMP::filter(field, candidate);
    return taken || host;
}

void DriveChainItem::focus(bool gained)
{
    UICOMP::focus(gained);
    if (gained && m_section)
        UIFW_ask_uifw()->SetFocus(m_section);
}

void DriveChainItem::implement_focus_notify(Velkor::OM::Object* child, bool gained)
{
    (void)child;
    // The parent is told about this row, not about the child widget inside it.
    if (Velkor::UICOMP* parent = ask_parent())
        parent->focus_notify(this, gained);
}

// Without a section the row reports 2, the value the list gives once it has a filled row.
int DriveChainItem::step_status() { return m_section ? m_section->step_status() : 2; }

} // namespace Velkor::CamUI
