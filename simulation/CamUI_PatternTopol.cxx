/*
 * Builds a debugging dialog over a PatternDebug object and forwards the user's clicks to it.
 * Set-up creates toggles, buttons and topology views according to what the object has, and counts
 * each top-level item in m_totalItems. The host then asks for that count and for the items, so the
 * count and the widgets created must agree. From then on update polls the widgets and calls the
 * matching setter or drawing method. The dialog stores the object's pointer but does not delete
 * it.
 */
#include "simulation/CamUI_PatternTopol.hxx"

#include <vector>

#include "framework/CamUI_DialogItems.hxx"
#include "frameset/RegionListPreviewPlanes.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI::Debug {

namespace {

using PatternDebugObject = Velkor::Cam::PatternDebug;

constexpr int PatternRegionButtonCount = 8;
constexpr int PatternPassButtonCount = 4;
// Room for the full dialog: 5 basic toggles, 3 items for the raw topology, 5 for the trim topology
// and 1 group for the traverse passes make 14. A new item needs this number and the candidate list
// raised together.
constexpr int PatternTopolItemCapacity = 14;

// The order is fixed by the code that uses the index: buttons 0 and 1 have their own drawing
// calls, and 2 to 7 look up their region at index - 2.
const char* const patternRegionLabels[PatternRegionButtonCount] = {
    "Cut Region (regionDef)", "Pattern Region (Blank Contact)", "Pattern Region 2D Box", "Pattern Region 2D Expanded Box",
    "Tool Overhang Region",   "Tool Run On Region",             "Tool Run Off Region",   "Trim Region"};
const char* const patternPassLabels[PatternPassButtonCount] = {"Display Motion Path", "List Motion Path",
                                                                "Display Current Topol Pass",
                                                                "Display Current Output Pass"};
// The region each of the buttons 2 to 7 draws.
constexpr PatternDebugObject::Region patternButtonRegions[] = {
    PatternDebugObject::Box2d,     PatternDebugObject::ExpandedBox2d, PatternDebugObject::ToolOverhang,
    PatternDebugObject::ToolRunOn, PatternDebugObject::ToolRunOff,    PatternDebugObject::Trim};

int PatternColour(int colour) { return COLOR_ask_closest_color_in_displayed_part(colour); }

} // namespace

Velkor::Cam::PatternDebug* PatternTopol::Debugging() const { return m_debugging; }

// Creating a toggle also counts it as a dialog item, so callers must not add to the total
// themselves. Its first state comes from the debug object, which keeps opening the dialog from
// changing any setting.
Velkor::UICOMP_toggle* PatternTopol::MakeToggle(const char* label, PatternDebugObject::Toggle toggle)
{
    set_m_totalItems(m_totalItems + 1);
    return Velkor::UICOMP_toggleFactory::Create(label, Debugging()->GetToggle(toggle));
}

Velkor::UICOMP_group* PatternTopol::MakeButtonGroup(const char* title, const char* const* labels, int count, bool pass)
{
    std::vector<Velkor::UICOMP*> members;
    for (int i = 0; i < count; ++i) {
        Velkor::UICOMP_button* button = Velkor::UICOMP_buttonFactory::ActionIcon(labels[i], nullptr);
        // Buttons are kept by index in one of two arrays, which update later polls to learn which
        // was pressed.
        if (pass)
            set_m_passActionGroup(i, button);
        else
            set_m_actionGroup(i, button);
        members.push_back(button);
    }
    // The group counts as a single item however many buttons it holds, since the buttons are
    // members of the group and not of the dialog.
    set_m_totalItems(m_totalItems + 1);
    return Velkor::UICOMP_groupFactory::Create(title, count, members.data());
}

void PatternTopol::implement_init(Velkor::OM::MethodicObject* data)
{
    // Data of another type leaves the dialog without content and without a debug object; update
    // then reports the event as not handled.
    auto* debugging = dynamic_cast<PatternDebugObject*>(data);
    if (!debugging)
        return;
    m_debugging = debugging;
    const char* title = debugging->GetDialogTitle();
    set_title(title && *title ? title : "Pattern Topology Debug");
    // Must precede the first MakeToggle, which adds to this total.
    set_m_totalItems(0);
    set_m_stopAtComposePattern(MakeToggle("Stop at Compose Pattern", PatternDebugObject::StopAtComposePattern));
    set_m_stopAtComposePatternAvail(true);
    set_m_stopAtPreOutputPass(MakeToggle("Stop at PreOutput Contour Pass", PatternDebugObject::StopAtPreOutputPass));
    set_m_stopAtPreOutputPassAvail(true);
    set_m_stopAtOutputPass(MakeToggle("Stop at Output Contour Pass", PatternDebugObject::StopAtOutputPass));
    set_m_stopAtOutputPassAvail(true);
    set_m_stopAtPostOutputPass(MakeToggle("Stop at PostOutput Contour Pass", PatternDebugObject::StopAtPostOutputPass));
    set_m_stopAtPostOutputPassAvail(true);
    set_m_refreshDisplay(MakeToggle("Refresh Display", PatternDebugObject::RefreshDisplay));
    set_m_refreshDisplayAvail(true);
    // A raw topology adds three items: the button group, the topology view and the display button.
    // With nothing else present the total is 5 + 3 = 8.
    if (Velkor::Cam::PatternTopology* raw = debugging->GetRawTopology()) {
        set_m_groupAction(MakeButtonGroup("Pattern Topology Action Group", patternRegionLabels, PatternRegionButtonCount, false));
        set_m_groupActionAvail(true);
        set_m_patternTopol(TPTopolFactory::Create(raw, "Raw Pattern Topology"));
        set_m_totalItems(m_totalItems + 1);
        set_m_patternTopolAvail(true);
        set_m_displayPatternTopol(Velkor::UICOMP_buttonFactory::ActionIcon("Display Raw Pattern Topology", nullptr));
        set_m_totalItems(m_totalItems + 1);
        set_m_displayPatternTopolAvail(true);
    }
    // A trim topology adds five items: its view, three relationship toggles and a display button.
    // The toggles count themselves; the other two are counted here.
    if (Velkor::Cam::PatternTopology* trim = debugging->GetTrimTopology()) {
        set_m_trimPatternTopol(TPTopolFactory::Create(trim, "Trim Pattern Topology"));
        set_m_totalItems(m_totalItems + 1);
        set_m_trimPatternTopolAvail(true);
        set_m_showParentPassRel(MakeToggle("Show Parent-Pass Relationship", PatternDebugObject::ShowParentPassRel));
        set_m_showParentPassRelAvail(true);
        set_m_showChildrenPassRel(MakeToggle("Show Children-Pass Relationship", PatternDebugObject::ShowChildrenPassRel));
        set_m_showChildrenPassRelAvail(true);
        set_m_showSiblingPassRel(MakeToggle("Show Sibling-Pass Relationship", PatternDebugObject::ShowSiblingPassRel));
        set_m_showSiblingPassRelAvail(true);
        set_m_displayTrimPatternTopol(Velkor::UICOMP_buttonFactory::ActionIcon("Display Trim Pattern Topology", nullptr));
        set_m_totalItems(m_totalItems + 1);
        set_m_displayTrimPatternTopolAvail(true);
    }
    if (debugging->HasTraversePasses()) {
        set_m_passGroupAction(MakeButtonGroup("Traverse Passes Action Group", patternPassLabels, PatternPassButtonCount, true));
        set_m_passGroupActionAvail(true);
    }
}

int PatternTopol::ask_num_dialog_items() { return m_totalItems; }

void PatternTopol::ask_dialog_items(MT_item_s* items)
{
    // This order is the order in the dialog. Widgets that were not created are null and are
    // skipped, so the rest move up without gaps: with the raw topology alone, the first eight
    // entries are used.
    Velkor::UICOMP* const candidates[PatternTopolItemCapacity] = {
        m_stopAtComposePattern, m_stopAtPreOutputPass, m_stopAtOutputPass,  m_stopAtPostOutputPass, m_refreshDisplay,
        m_groupAction,          m_patternTopol,        m_displayPatternTopol, m_trimPatternTopol,   m_showParentPassRel,
        m_showChildrenPassRel,  m_showSiblingPassRel,  m_displayTrimPatternTopol, m_passGroupAction};
    Velkor::UICOMP* present[PatternTopolItemCapacity] = {};
    int count = 0;
    // The bound on m_totalItems keeps the number of filled entries within the count the host was
    // given.
    for (Velkor::UICOMP* candidate : candidates)
        if (candidate && count < m_totalItems)
            present[count++] = candidate;
    FillChildItems(items, present, count);
}

void PatternTopol::dialog_post_constructor(DLG_cb_data_s* shown)
{
    PatternDebugObject* debugging = Debugging();
    if (m_groupAction && m_actionGroup.length == PatternRegionButtonCount) {
        // The first two buttons are shown regardless. The rest appear when the debug object has
        // their region: button 2 depends on Box2d, button 7 on Trim.
        m_actionGroup[0]->set_visibility(true);
        m_actionGroup[1]->set_visibility(true);
        for (int i = 2; i < PatternRegionButtonCount; ++i)
            m_actionGroup[i]->set_visibility(debugging && debugging->GetRegion(patternButtonRegions[i - 2]));
    }
    UICOMP::dialog_post_constructor(shown);
}

Velkor::OM::UpdateResult PatternTopol::update()
{
    PatternDebugObject* debugging = Debugging();
    if (!debugging)
        return Velkor::OM::UpdateNotHandled;
    // Pairs a toggle with the member function that stores its value, so a further toggle needs one
    // more row and no new branch.
    struct ToggleSetter {
        Velkor::UICOMP_toggle* toggle;
        void (PatternDebugObject::*set)(bool);
    };
    const ToggleSetter setters[] = {
        {m_stopAtComposePattern, &PatternDebugObject::SetStopAtComposePatternToggle},
        {m_stopAtPreOutputPass, &PatternDebugObject::SetStopAtPreOutputPassToggle},
        {m_stopAtOutputPass, &PatternDebugObject::SetStopAtOutputPassToggle},
        {m_stopAtPostOutputPass, &PatternDebugObject::SetStopAtPostOutputPassToggle},
        {m_refreshDisplay, &PatternDebugObject::SetRefreshDisplayToggle},
        {m_showParentPassRel, &PatternDebugObject::SetShowParentPassRelToggle},
        {m_showChildrenPassRel, &PatternDebugObject::SetShowChildrenPassRelToggle},
        {m_showSiblingPassRel, &PatternDebugObject::SetShowSiblingPassRelToggle},
    };
    // Toggles of a missing trim topology are null and are skipped. The first one with an event is
    // stored and ends the call.
    for (const ToggleSetter& setter : setters)
        if (setter.toggle && setter.toggle->ask_event()) {
            (debugging->*setter.set)(setter.toggle->ask_value());
            return Velkor::OM::UpdateHandled;
        }
    // Colours for buttons 4 to 7, hence the index i - 4: button 4, the tool overhang region, gets
    // 127 and button 7, the trim region, gets 148.
    static constexpr int regionColours[] = {127, 78, 39, 148};
    for (int i = 0; i < m_actionGroup.length; ++i) {
        if (!m_actionGroup[i] || !m_actionGroup[i]->ask_event())
            continue;
        // Buttons 2 and 3 are the two box regions, drawn by a call of their own that takes no
        // colour. From 4 on, the region and its colour both come from tables.
        if (i == 0)
            debugging->DrawCutRegion(PatternColour(146));
        else if (i == 1)
            debugging->DrawBlankContactRegion();
        else if (i < 4)
            debugging->Draw2dBoxRegion(debugging->GetRegion(patternButtonRegions[i - 2]));
        else
            debugging->DrawRegion(debugging->GetRegion(patternButtonRegions[i - 2]), PatternColour(regionColours[i - 4]));
        return Velkor::OM::UpdateHandled;
    }
    if (m_displayPatternTopol && m_displayPatternTopol->ask_event())
        debugging->DrawTopology(debugging->GetRawTopology(), PatternColour(39));
    else if (m_displayTrimPatternTopol && m_displayTrimPatternTopol->ask_event())
        debugging->DrawTopology(debugging->GetTrimTopology(), PatternColour(95));
    // The branches follow the order of the pass labels, with the last one serving button 3. The
    // array is empty when there were no traverse passes, and the loop then does nothing.
    for (int i = 0; i < m_passActionGroup.length; ++i) {
        if (!m_passActionGroup[i] || !m_passActionGroup[i]->ask_event())
            continue;
        if (i == 0)
            debugging->DrawMotionPath();
        else if (i == 1)
            debugging->ListMotionPath();
        else if (i == 2)
            debugging->DrawCurrentTopolPass(PatternColour(146));
        else
            debugging->DrawCurrentOutputPass(PatternColour(127));
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI::Debug
