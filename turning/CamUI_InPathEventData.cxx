/*
 * Runs one event row: its fields edit an in-path event builder, and its button opens the events
 * editor. InitCreate stores the builder and the seed flag before init, since the later steps read
 * both; the configuration then fills the fields, without values for a seed. EditEvents fetches the
 * event set by a journalled call, has EditInPathEvents run the editor under an undo mark, and
 * enters a newly made path in the builder. The builder outlives an ordinary row, but goes with a
 * seed or unfinished one.
 */
#include "turning/CamUI_InPathEventData.hxx"

#include <algorithm>
#include <string>
#include <vector>

#include "artisan/InPathEventBuilders.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/Ude.hxx"
#include "blocks/Selectors.hxx"
#include "forma/Commands.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_EditUndoMark.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/System.hxx"
#include "machina/WedmGeometry.hxx"
#include "operations/CamUI_DisplayLabel.hxx"
#include "register/Undo.hxx"

namespace Velkor::CamUI {

namespace {

// Must match the number of fields listed in ask_dialog_items, which ask_num_dialog_items
// announces.
constexpr int InPathEventDialogItems = 5;
constexpr int InPathEventSelectionScope = 3;
constexpr const char* InPathEventInterface = "CAM.InPathEventDataBuilder";
constexpr int AskEventSetOperation = 11;
// The host's in-path event catalogue.
constexpr int InPathEventKind = 4;
constexpr int InPathEventType = 6;
constexpr const char* InPathEditMarkName = "Edit In Path Events";
constexpr const char* InPathNoEventSet = "This event has no user-defined events to edit.";

// "All", then the passes 1 to `passes`; a stored pass beyond them is offered
// as well, alone, so that it shows and stays until the user picks another.
void InPathShowPasses(Velkor::UICOMP_enum* option, int passes, int stored)
{
    passes = std::clamp(passes, 0, InPathEventData::MaxPassChoices);
    // With 3 passes and 5 stored, last is 5: the choices are "All" and 1 to 5, and the loop at the
    // end hides 4. Hiding rather than omitting keeps each choice's index equal to its pass number.
    // A stored 1200 is over the limit and adds nothing.
    const int last = stored > passes && stored <= InPathEventData::MaxPassChoices ? stored : passes;
    std::vector<std::string> texts{"All"};
    for (int pass = 1; pass <= last; ++pass)
        texts.push_back(std::to_string(pass));
    // The pointers are taken once texts is complete, because a growing vector moves its strings
    // and would leave earlier pointers dangling.
    std::vector<const char*> choices;
    for (const std::string& text : texts)
        choices.push_back(text.c_str());
    option->set_choices(static_cast<int>(choices.size()), choices.data());
    for (int pass = passes + 1; pass < last; ++pass)
        option->set_option_visibility(pass, false);
}

} // namespace

void InPathEventData::InitCreate(Velkor::CamBuilder::InPathEventDataBuilder* builder, bool seed)
{
    // Has to come before init, as implement_init creates no widgets unless the object it gets is
    // this very builder.
    set_m_builder(builder);
    set_m_seed(seed);
    init(builder);
    post_init();
}

// A row without an event builder has no widgets.
void InPathEventData::implement_init(Velkor::OM::MethodicObject* data)
{
    if (!m_builder || data != static_cast<Velkor::OM::MethodicObject*>(m_builder))
        return;
    // The label starts empty at the origin; SetLabel gives it a text and a position once the row
    // has a point.
    set_m_udeLabel(DisplayLabelFactory::Create("", 0.0, 0.0, 0.0));
    create_tree(data, true);
    set_m_isNewItem(false);
    // The row list enters the row's builder into its journal list; the
    // boundary builder, not the row, keeps it.
    set_delete_builder_on_destroy(false);
    SetBuilder(m_builder);
}

// A seed row's builder, and that of a row that never became a complete
// event, go with the row.
void InPathEventData::implement_destroy()
{
    // Since the automatic deletion was switched off at init, this is where the row disposes of its
    // builder. A row that is neither seed nor new leaves it alone.
    if ((m_seed || m_isNewItem) && m_builder)
        UPDATE_log_object_to_delete(m_builder);
}

void InPathEventData::ClearParentBuilders() {}

void InPathEventData::MarkNew(bool isNew)
{
    // Setting the mark is logged, so an unchanged one is not written again.
    if (m_isNewItem != isNew)
        set_m_isNewItem(isNew);
}

void InPathEventData::GetPassAndPoint(int& pass, Velkor::OM::tag_t& point)
{
    // A missing field reads as 0, which for the pass is the "All" choice and for the point means
    // none.
    pass = m_pass ? m_pass->ask_value() : 0;
    point = m_point ? m_point->ask_point_tag() : 0;
}

void InPathEventData::SetLabel(const char* name)
{
    const char* text = name ? name : "";
    // Without a point there is no position to use, so the label stays as it was and just the
    // field's title changes.
    if (m_point && m_point->ask_point_tag() != 0) {
        double position[3] = {0.0, 0.0, 0.0};
        m_point->ask_point(position);
        if (m_udeLabel) {
            m_udeLabel->SetText(text, position);
            // For an event placed by distance the label's text and position are renewed, but its
            // window is not brought up.
            if (m_builder && m_builder->GetMethod() == AtPoint)
                if (Velkor::UIFW_gwif_dialog* window = m_udeLabel->GetLabelDialog())
                    window->set_visibility(true);
        } else {
            set_m_udeLabel(DisplayLabelFactory::Create(text, position[0], position[1], position[2]));
        }
    }
    if (m_point)
        m_point->set_title(text);
}

void InPathEventData::ShowMethodFields(int method)
{
    // Exactly one of the two fields shows: the point for AtPoint, the distance for any other
    // value.
    if (m_distance)
        m_distance->set_visibility(method != AtPoint);
    if (m_point)
        m_point->set_visibility(method == AtPoint);
}

void InPathEventData::set_default_configuration()
{
    CamListItem::set_default_configuration();
    Velkor::CamBuilder::InPathEventDataBuilder* builder = m_builder;
    if (!builder || !m_method)
        return;
    // A seed still gets titles, choices and visibility, but no field takes a value from its
    // builder.
    const bool fromBuilder = !m_seed;
    if (m_point) {
        m_point->set_label("Specify Point");
        m_point->set_title("Event Point");
        m_point->set_scope(InPathEventSelectionScope);
        // The host made the fields on the builder, bound: showing them what it holds writes nothing.
        if (fromBuilder && builder->GetPoint())
            ShowHeldUnwritten(m_point, builder, m_pointAttId, [&] { m_point->set_point_tag(builder->GetPoint()); });
        m_point->SetAllowApparentIntersection(true);
    }
    if (m_pass) {
        Velkor::PARAM* param = builder->GetParamObject();
        // Without a parameter object the pass count is 0, leaving "All" and possibly the stored
        // pass.
        const int passes = param ? WEOP__ask_num_passes(param) : 0;
        const int stored = builder->GetPass();
        InPathShowPasses(m_pass, passes, fromBuilder ? stored : 0);
        m_pass->set_title("##01Pass");
        m_pass->set_label("##01Pass");
        // Tested against the choices just set: with 3 passes a stored 5 fits, as there are 6
        // choices, while a stored 1200 does not and is not shown.
        if (fromBuilder && stored >= 0 && stored < static_cast<int>(m_pass->ask_choices().size()))
            ShowHeldUnwritten(m_pass, builder, m_passAttId, [&] { m_pass->set_value(stored); });
    }
    // The order must follow AtPoint, DistanceFromStart and DistanceFromEnd, because the choice's
    // index is the method itself.
    const char* const methods[] = {"Specify", "Distance From Start", "Distance From End"};
    m_method->set_title("Method");
    m_method->set_label("Method");
    m_method->set_choices(3, methods);
    if (fromBuilder)
        ShowHeldUnwritten(m_method, builder, m_methodAttId, [&] { m_method->set_value(builder->GetMethod()); });
    if (m_distance) {
        m_distance->set_title("Distance");
        m_distance->set_label("Distance");
        if (fromBuilder)
            ShowHeldUnwritten(m_distance, builder, m_distanceAttId,
                              [&] { m_distance->set_value(builder->GetDistance()); });
    }
    if (m_udeSet) {
        m_udeSet->set_title("In Path Events");
        m_udeSet->set_label("In Path Events");
        m_udeSet->set_icon("edit");
    }
    // A seed goes by the choice its own field shows, as its builder's method was never put there.
    ShowMethodFields(fromBuilder ? builder->GetMethod() : m_method->ask_value());
}

Velkor::OM::UpdateResult InPathEventData::update()
{
    if (!m_builder || !m_method)
        return Velkor::OM::UpdateNotHandled;
    if (m_method->ask_event()) {
        // The field is bound to the builder, so the method is read from there. Choosing AtPoint
        // moves the focus to the point field, ready for a pick.
        const int method = m_builder->GetMethod();
        ShowMethodFields(method);
        if (method == AtPoint && m_point)
            UIFW_ask_uifw()->SetFocus(m_point);
    }
    if (m_udeSet && m_udeSet->ask_event())
        EditEvents();
    return Velkor::OM::UpdateHandled;
}

// Without a set nothing opens and the event keeps its path.
void InPathEventData::EditEvents()
{
    // Read before the edit, as it decides twice below: whether the set must first be filled from
    // the path, and whether a path made by the editor has to be entered in the builder.
    const Velkor::OM::tag_t path = m_builder->GetUdeSet();
    Velkor::OM::tag_t setTag = 0;
    const int answer =
        Journalled(InPathEventInterface)->Call(AskEventSetOperation, {OM_ask_object_tag(m_builder), &setTag});
    if (RefusedAndReported(this, answer))
        return;
    // No object, or one of another class, ends in the message instead of an editor.
    auto* set = dynamic_cast<Velkor::CamBuilder::UdeSet*>(OM_ask_object_of_tag(setTag));
    if (!set) {
        ReportOnDialog(this, 0, InPathNoEventSet, 0);
        return;
    }
    // The event has a path that the set does not know yet, so the set takes it over before the
    // editor shows it.
    if (path != 0 && !set->GetUdePath())
        set->SyncBuiderToPath(path);
    Velkor::CamBuilder::UdeSet::ReinitAvailableSet(set, InPathEventKind, InPathEventType);
    // A cancelled edit keeps nothing, or the set would show it, and write it, the next time.
    const int edited = EditInPathEvents(this, set);
    // An editor the host could not open changed nothing.
    if (!DialogShown(edited))
        return;
    // Comes before GetUdePath is asked below, so that an accepted edit is synced by the time its
    // path is entered.
    if (edited == OkResult)
        set->SyncPathToBuilder();
    // For an event that had no path and now has events in its set: OK enters the path made, a
    // cancelled edit enters 0. An event that already had one keeps its tag.
    if (path == 0 && set->GetUdeJaList()->Size() > 0) {
        Velkor::CamBuilder::UdePath* made = edited == OkResult ? set->GetUdePath() : nullptr;
        m_builder->SetUdeSet(made ? OM_ask_object_tag(made) : 0);
    }
}

int EditInPathEvents(const Velkor::UICOMP* row, Velkor::OM::Object* events)
{
    EditUndoMark mark(InPathEditMarkName);
    int edited = 0;
    mark.Guard([&] {
        UIFW_ask_uifw()->PrepareNestedDialog(NestedByClassName);
        edited = UIFW_edit_command("Velkor::CamUI::UdeSet", events, nullptr);
        // Goes back to the mark on a cancelled edit alone; an accepted one stays, and an editor
        // that never opened has nothing to take back.
        if (DialogShown(edited) && edited != OkResult)
            mark.ReturnToMark(row);
    });
    // Removed after the guarded part, since a cancelled edit still needs the mark to return to.
    mark.Remove();
    return edited;
}

int InPathEventData::ask_num_dialog_items() { return m_method ? InPathEventDialogItems : 0; }

void InPathEventData::ask_dialog_items(MT_item_s* items)
{
    // Matches the count of 0 answered without a method field, so nothing is written to an array
    // announced as empty.
    if (!m_method)
        return;
    Velkor::UICOMP* const fields[InPathEventDialogItems] = {m_pass, m_method, m_distance, m_point, m_udeSet};
    FillChildItems(items, fields, InPathEventDialogItems);
}

} // namespace Velkor::CamUI
