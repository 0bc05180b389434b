/*
 * Presents one parent group of an operation as a list of candidates with buttons to create or edit
 * one, and turns an event on any of them into a host group-edit call. Setup stores the parent type
 * and the operation first, because building the widgets and filling the list read both. UpdateMenu
 * fills the list and m_parentNames from the same sorted choices, so a list index is also a name
 * index. On an event, update() commits the builder, hands the host a record made from the panel's
 * state, and then brings feeds, inherited values and the owning dialog up to date.
 */
#include "framework/CamUI_ParentEditCi.hxx"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "artisan/MillOperationBuilder.hxx"
#include "artisan/OperationBuilder.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Property.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_FittedText.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "kernos/Memory.hxx"
#include "kernos/NameString.hxx"
#include "kernos/System.hxx"
#include "machina/Groups.hxx"
#include "machina/Operation.hxx"
#include "machina/Preferences.hxx"
#include "machina/Setup.hxx"
#include "navis/GroupEdit.hxx"
#include "navis/Wizard.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* TypeProperty = "Type";
constexpr int NameSize = 133;

// "CAM.FeedsBuilder" (feeds builder tag): sets the machining data from the table.
constexpr int FeedsSetMachiningDataOperation = 19;

// One row per parent type, in type order.
struct ParentKind {
    // Held by address, so the id is read when UpdateMenu asks for the class root, not when the
    // table is built.
    const int* groupClassId;
    const char* newIcon;
    const char* listLabel;
    const char* editLabel;
    const char* editIcon;
    // The kind the builder's parent-change notifier is told (none for the reference tool).
    int changeCode;
};

// KindOf indexes this table by type, so the rows must keep the order of ParentEditType. The change
// code is a numbering of its own: type 2 (tool) is told to the builder as 3, type 0 (method) as 4.
const ParentKind Kinds[] = {
    {&Velkor::NCMTHDClassId, "cam_new_method", "Method", "Edit", "edit", 4},
    {&Velkor::NCGEOMClassId, "cam_new_geometry", "Geometry", "Edit", "edit", 1},
    {&Velkor::NCMCTClassId, "cam_new_tool", "##08Tool", "Edit/Display", "edit_display", 3},
    {&Velkor::NCMCTClassId, "cam_new_tool", "Reference Tool", "Edit/Display", "edit_display", 0},
    {&Velkor::NCTASKClassId, "cam_new_program", "Program", "Edit", "edit", 2},
};

// A type outside 0 to 4 gets the program row: both -1 and 5 give row 4, in line with the default
// case of UpdateMenu.
const ParentKind& KindOf(int type) { return Kinds[type >= 0 && type <= ParentEditProgram ? type : ParentEditProgram]; }

// A zero tag is not looked up, and an object that is not a PARAM gives null rather than a wrong
// downcast, so callers have one test for "no such parent".
Velkor::PARAM* ParamOfTag(Velkor::OM::tag_t tag)
{
    Velkor::OM::Object* object = tag ? OM_ask_object_of_tag(tag) : nullptr;
    return IsA(object, Velkor::PARAMClassId) ? static_cast<Velkor::PARAM*>(object) : nullptr;
}

// The name of a group as the group-edit record carries it.
void CopyName(char* out, const char* name)
{
    // The buffer behind `out` must hold NameSize (133) characters, as each name buffer made in
    // InitGroupEditData does.
    CopyFittedText(out, NameSize, name);
}

// A possible parent: the text the list shows and the name that identifies it.
struct ParentChoice {
    std::string shown;
    std::string name;
};

// Tool descriptions: each shown description keeps its own tool's name, so
// that picking a description can only choose that tool.
std::vector<ParentChoice> ToolChoices(Velkor::PARAM* root, Velkor::PARAM* operation)
{
    int count = 0;
    Velkor::PARAM** objects = nullptr;
    UI_PARAM_get_valid_parents_pointer(root, operation, &count, &objects);
    std::vector<ParentChoice> choices;
    for (int i = 0; i < count; ++i) {
        // A tool without a description still gets a row, with empty text, so it stays selectable
        // by its name. The description is copied into the choice before it is freed here.
        char* description = nullptr;
        UI_PARAM_get_tool_description(objects[i], &description);
        choices.push_back({description ? description : "", objects[i] ? objects[i]->AskName() : ""});
        SM_free(description);
    }
    // Only the array is released; the tools in it are not this function's to free.
    SM_free(objects);
    // Equal descriptions are ordered by name, which keeps their rows in a fixed order: two tools
    // shown as "Drill 10" and named D10_A and D10_B always come out with D10_A first.
    std::sort(choices.begin(), choices.end(), [](const ParentChoice& a, const ParentChoice& b) {
        return a.shown != b.shown ? a.shown < b.shown : a.name < b.name;
    });
    return choices;
}

// Text and name are the same here, so sorting by name also sorts what the list shows. Each string
// is freed once copied, and the array after them.
std::vector<ParentChoice> NameChoices(Velkor::PARAM* root, Velkor::PARAM* operation)
{
    int count = 0;
    char** names = nullptr;
    UI_PARAM_get_valid_parents(root, operation, &count, &names);
    std::vector<ParentChoice> choices;
    for (int i = 0; i < count; ++i) {
        choices.push_back({names[i] ? names[i] : "", names[i] ? names[i] : ""});
        SM_free(names[i]);
    }
    SM_free(names);
    std::sort(choices.begin(), choices.end(),
              [](const ParentChoice& a, const ParentChoice& b) { return a.name < b.name; });
    return choices;
}

// The five name buffers of a group-edit record are the panel's own.
void ReleaseGroupEditData(UI_OPER_ci_group_edit_data_s& record)
{
    // A record that was never filled has no buffers to free. Resetting the pointer afterwards
    // makes a second call do nothing.
    if (!record.parentNames)
        return;
    for (int i = 0; i <= ParentEditProgram; ++i)
        SM_free(record.parentNames[i]);
    SM_free(record.parentNames);
    record.parentNames = nullptr;
}

// Ties the name buffers to a scope, so every way out of an event branch in update() frees them.
// The record starts zeroed, which lets the destructor run even if nothing was filled. Don't copy
// it: both copies would own the same buffers.
struct GroupEditData {
    UI_OPER_ci_group_edit_data_s record{};
    ~GroupEditData() { ReleaseGroupEditData(record); }
};

} // namespace

void ParentEditCi::InitCreate(Velkor::PARAM* operation, int parentType)
{
    set_m_parentType(parentType);
    set_m_paramObject(operation);
    CreateComponents();
    post_init();
}

void ParentEditCi::InitCreate(Velkor::PARAM* operation, int parentType,
                              Velkor::CamBuilder::MillOperationBuilder* builder)
{
    set_m_parentType(parentType);
    // Kept for the host calls in update() that change a parent or create a group; like the other
    // two members it is set before the widgets are built.
    set_m_millOperationBuilder(builder);
    set_m_paramObject(operation);
    CreateComponents();
    post_init();
}

// Created by the host by class name: the data object is the operation.
void ParentEditCi::implement_init(Velkor::OM::MethodicObject* data)
{
    // Data of another class leaves the operation null: UpdateMenu then lists nothing and update()
    // answers not handled. The type starts as program and can be changed afterwards through the
    // "Type" property.
    set_m_paramObject(IsA(data, Velkor::PARAMClassId) ? static_cast<Velkor::PARAM*>(data) : nullptr);
    set_m_parentType(ParentEditProgram);
    CreateComponents();
}

void ParentEditCi::CreateComponents()
{
    // A type above 4 builds no widgets, which is one reason the other methods test the widget
    // pointers before use.
    if (m_parentType > ParentEditProgram)
        return;
    // The labels and icons given at creation are provisional; SetParentType below replaces them
    // with those of the parent's kind.
    set_m_newButton(UICOMP_buttonFactory::ActionIcon(nat110("Create new"), ""));
    m_newButton->set_option(true);
    set_m_editButton(UICOMP_buttonFactory::ActionIcon("Edit", "edit"));
    m_editButton->set_option(true);
    set_m_parent(UICOMP_enumFactory::Create(nat110("Program"), 0, nullptr));
    m_parent->set_style_option(10);
    // The entries are object names.
    m_parent->SetTranslated(false);

    // Both calls skip widgets that don't exist yet, so they must follow the creation above.
    SetParentType(m_parentType);
    UpdateMenu();

    UICOMP* members[] = {m_parent, m_editButton, m_newButton};
    set_m_group(UICOMP_groupFactory::Create("", 3, members));

    bool toolKind = m_parentType == ParentEditTool || m_parentType == ParentEditReferenceTool;
    // The query is asked only of an OPR object and only for the two tool kinds. update() uses the
    // answer to decide whether a new tool is first sought in the library.
    set_m_toolQueryPresent(toolKind && IsA(m_paramObject, Velkor::OPRClassId) && OPR_ask_tool_query(m_paramObject));
}

// Changes only labels and icons. The caller stores m_parentType, and the list keeps its entries
// until the next UpdateMenu.
void ParentEditCi::SetParentType(int type)
{
    const ParentKind& kind = KindOf(type);
    if (m_newButton)
        m_newButton->set_icon(kind.newIcon);
    if (m_parent)
        m_parent->set_label(nat110(kind.listLabel));
    if (m_editButton) {
        m_editButton->set_label(nat110(kind.editLabel));
        m_editButton->set_icon(kind.editIcon);
    }
}

void ParentEditCi::SetAttachments()
{
    if (!m_parent || !m_newButton || !m_editButton)
        return;
    UIFW_dialog_layout& list = m_parent->ask_dialog_layout();
    list.set_top_attachment(nullptr);
    list.set_bottom_attachment(nullptr);
    list.set_left_attachment(nullptr);
    // The right attachments chain list to new button to edit button, so the row reads in that
    // order although the group's member array names the edit button second.
    list.set_right_attachment(m_newButton);
    UIFW_dialog_layout& create = m_newButton->ask_dialog_layout();
    create.set_top_attachment(nullptr);
    create.set_bottom_attachment(nullptr);
    create.set_right_attachment(m_editButton);
    UIFW_dialog_layout& edit = m_editButton->ask_dialog_layout();
    edit.set_top_attachment(nullptr);
    edit.set_bottom_attachment(nullptr);
    edit.set_right_attachment(nullptr);
}

void ParentEditCi::UpdateMenu()
{
    if (!m_paramObject)
        return;

    Velkor::PARAM* parent = nullptr;
    switch (m_parentType) {
    case ParentEditMethod:
        parent = ParamOfTag(m_paramObject->AskMethodGroup());
        break;
    case ParentEditGeometry:
        parent = ParamOfTag(m_paramObject->AskGeometryGroup());
        break;
    case ParentEditTool:
        parent = ParamOfTag(m_paramObject->AskToolGroup());
        break;
    case ParentEditReferenceTool:
        parent = ParamOfTag(m_paramObject->AskReferenceTool());
        // Only the reference tool has a fallback. For the other kinds a missing group leaves
        // `parent` null, so no row is selected and the edit button is insensitive.
        if (!parent)
            parent = SETUP_ask_mct_null();
        break;
    default:
        parent = ParamOfTag(m_paramObject->AskProgramGroup());
        break;
    }
    // Stored even when null, so that an edit event and the group-edit record work on the parent
    // found just now, not on an earlier one.
    set_m_parentObject(parent);

    if (m_parent) {
        Velkor::PARAM* root = UI_PARAM_ask_class_root(*KindOf(m_parentType).groupClassId);
        bool toolKind = m_parentType == ParentEditTool || m_parentType == ParentEditReferenceTool;
        // Descriptions are shown only for the two tool kinds and only while the preference asks
        // for them; otherwise the rows show names.
        std::vector<ParentChoice> choices = toolKind && CCD_ask_show_tool_description()
                                                ? ToolChoices(root, m_paramObject)
                                                : NameChoices(root, m_paramObject);
        // These pointers lead into the strings of `choices`, which must stay alive and unchanged
        // until set_choices returns.
        std::vector<const char*> shown;
        for (const ParentChoice& choice : choices)
            shown.push_back(choice.shown.c_str());
        m_parent->set_choices(static_cast<int>(shown.size()), shown.data());

        // Names go in at the same index as the shown texts. If rows 0 and 1 both read "Drill 10",
        // picking row 1 still finds D10_B here.
        set_m_parentNames_length(static_cast<int>(choices.size()));
        for (std::size_t i = 0; i < choices.size(); ++i)
            set_m_parentNames(static_cast<int>(i), choices[i].name.c_str());

        if (parent) {
            // The current parent is matched by name, not by shown text, so the right row is found
            // when the list shows descriptions. Without a match no row is set here.
            Velkor::TemporaryNameUString current(parent->AskName());
            for (int i = 0; i < m_parentNames.size(); ++i)
                if (Velkor::TemporaryNameUString(m_parentNames[i]) == current) {
                    m_parent->set_value(i);
                    break;
                }
        }
    }

    // Editing needs a real group: neither a missing parent nor a null group can be opened.
    if (m_editButton)
        m_editButton->set_sensitivity(parent && !parent->AskIsNullGroup());
}

const char* ParentEditCi::GetParentName(int index) const
{
    // Any index outside the names, such as the -1 that InitGroupEditData uses when there is no
    // list, gives null.
    return index >= 0 && index < m_parentNames.size() ? m_parentNames[index] : nullptr;
}

void ParentEditCi::InitGroupEditData(UI_OPER_ci_group_edit_data_s* record)
{
    if (!record)
        return;
    // The record must arrive without name buffers, because parentNames is overwritten below
    // without being freed. selectedName is the row picked in the list, while parentNames holds the
    // parent the operation has now. For a tool (type 2) at row 1, selectedName is
    // m_parentNames[1], parentNames[2] is the present tool's name and the other four stay empty.
    record->parentType = m_parentType;
    int selected = m_parent ? m_parent->ask_value() : -1;
    CopyName(record->selectedName, GetParentName(selected));

    char currentName[NameSize] = "";
    if (m_parentObject)
        CopyName(currentName, Velkor::TemporaryNameString(m_parentObject->AskName()).GetText());
    // The caller owns these buffers; ReleaseGroupEditData frees the same five and then the array.
    record->parentNames = static_cast<char**>(SM_alloc((ParentEditProgram + 1) * sizeof(char*)));
    for (int i = 0; i <= ParentEditProgram; ++i) {
        record->parentNames[i] = static_cast<char*>(SM_alloc(NameSize));
        std::memset(record->parentNames[i], 0, NameSize);
    }
    if (m_parentType >= 0 && m_parentType <= ParentEditProgram)
        CopyName(record->parentNames[m_parentType], currentName);

    for (int i = 0; i <= ParentEditProgram; ++i)
        record->objects[i] = nullptr;
    if (m_parentType >= 0 && m_parentType <= ParentEditProgram)
        record->objects[m_parentType] = m_parentObject;
    record->objects[8] = m_paramObject;
    record->word460 = 0;
    record->word524 = 1;
}

void ParentEditCi::UpdateFeedsFromTable(Velkor::OM::tag_t feedsBuilder)
{
    // The host answers the number of values it could not set from the tables.
    const int failures = Velkor::JAM::ClassInitializer::GetJournalledInterface("CAM.FeedsBuilder")
                             ->Call(FeedsSetMachiningDataOperation, {feedsBuilder});
    // The failure is reported even if the feeds object can't be had; the report then gets null for
    // the operation.
    if (failures > 0) {
        auto* feeds = ObjectAs<Velkor::CamBuilder::FeedsBaseBuilder>(OM_ask_object_of_tag(feedsBuilder),
                                                                     Velkor::CamBuilder::FeedsBaseBuilderClassId);
        OPR_report_set_mach_data_error(feeds ? feeds->GetParamObject() : nullptr, failures);
    }
}

Velkor::OM::UpdateResult ParentEditCi::update()
{
    if (!m_paramObject)
        return Velkor::OM::UpdateNotHandled;
    // The builder to commit comes from the owning component. m_millOperationBuilder is only passed
    // on to the host calls.
    UICOMP* owner = ask_parent();
    Velkor::JAX_BUILDER* builder = owner ? owner->GetBuilder() : nullptr;
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    Cstd* dialog = IsA(owner, Velkor::CamUI::CstdClassId) ? static_cast<Cstd*>(owner) : nullptr;

    // The change works on the operation as the dialog shows it.
    if (!AcceptedOrReported(this, CommitWithoutValidation(builder)))
        return Velkor::OM::UpdateHandled;

    bool handled = false;
    if (m_parent && m_parent->ask_event()) {
        GroupEditData data;
        InitGroupEditData(&data.record);
        // A parent the host does not take leaves the operation's parents as they
        // were: the rebuilt list shows them, and only a real change marks the path.
        static_cast<void>(UI_OPER_group_edit_change_parent(m_paramObject, m_millOperationBuilder, &data.record));
        handled = true;
    } else if (m_newButton && m_newButton->ask_event()) {
        UI_PARAM_s* ui = UI_CAM_create_ui_obj(m_paramObject, nullptr);
        GroupEditData data;
        InitGroupEditData(&data.record);
        // A library tool is tried first, for the tool kind only and not for the reference tool. If
        // the library call answers false, the ordinary dialog opens with the same record, and only
        // its result -2 counts as handled.
        if (m_parentType == ParentEditTool && m_toolQueryPresent && UI_OPER_library_tool(m_paramObject, &data.record))
            handled = true;
        else
            handled = UI_OPER_group_edit_new_dialog(ui, m_millOperationBuilder, &data.record, false) == -2;
    } else if (m_editButton && m_editButton->ask_event()) {
        if (dialog)
            dialog->EnableJournalling(true);
        int result = UI_OPER_edit_from_group_edit(m_parentObject, false);
        if (dialog)
            dialog->EnableJournalling(true);
        handled = result == -2;
    }
    // When a dialog ends with another result, the refresh below is skipped; the commit above has
    // been made all the same.
    if (!handled)
        return Velkor::OM::UpdateNotHandled;

    // Runs after any handled event, an edit included, but only if the preference answers 1 and the
    // builder is an operation builder that has a feeds builder.
    if (CP_ask_autoset_machining_data() == 1 && IsA(builder, Velkor::CamBuilder::OperationBuilderClassId))
        if (auto* feeds = static_cast<Velkor::CamBuilder::OperationBuilder*>(builder)->GetFeedsBuilder())
            UpdateFeedsFromTable(OM_ask_object_tag(feeds));
    UI_CAM_session_refresh_all_ont();
    // The reference tool takes no part in inheritance. For the other kinds the new values are
    // inherited before the path is marked, and unchanged parents leave its status alone.
    if (m_parentType != ParentEditReferenceTool && m_paramObject->AskParentsChanged()) {
        m_paramObject->InheritFromParents();
        m_paramObject->MarkPathOutOfDate();
    }

    if (dialog) {
        // The builder learns of the parent change before the dialog is rebuilt, so the rebuild
        // doesn't read a builder still unaware of it. The reference tool has no change code and is
        // not announced.
        if (m_parentType != ParentEditReferenceTool && IsA(builder, Velkor::CamBuilder::ParamBuilderClassId)) {
            auto* paramBuilder = static_cast<Velkor::CamBuilder::ParamBuilder*>(builder);
            paramBuilder->NotifyParentChange(KindOf(m_parentType).changeCode);
            paramBuilder->NotifyChange();
        }
        dialog->RebuildAfterHostDialog();
    } else if (UIFW_framework* framework = owner->ask_framework()) {
        framework->PerformApply(owner);
    }
    return Velkor::OM::UpdateHandled;
}

void ParentEditCi::on_hijack()
{
    // The list is read again each time, so groups created or renamed in the meantime appear in it.
    UICOMP::on_hijack();
    UpdateMenu();
}

int ParentEditCi::ask_num_dialog_items() { return OneDialogItem(); }

void ParentEditCi::ask_dialog_items(MT_item_s* items)
{
    // The layouts are set whenever the items are asked for, not once at creation.
    FillSingleChildItem(items, m_group);
    SetAttachments();
}

const char* ParentEditCi::AskBlockName()
{
    // The exact class is tested, so a derived panel keeps the block name UICOMP gives it.
    return GetClassId() == ParentEditCiClassId ? "Group Edit" : UICOMP::AskBlockName();
}

void ParentEditCi::implement_ask_properties(Velkor::Property::List* list)
{
    if (!list)
        return;
    list->Add("Group Edit Options", TypeProperty,
              Velkor::Property::Value::Enum(TypeProperty, m_parentType,
                                            {{"Method", ParentEditMethod},
                                             {"Geometry", ParentEditGeometry},
                                             {"Tool", ParentEditTool},
                                             {"Reference Tool", ParentEditReferenceTool},
                                             {"Program", ParentEditProgram}}));
}

void ParentEditCi::implement_set_property(const Velkor::Property::Value* value)
{
    // The length includes the terminator, so five characters are compared: "Type" matches, while
    // "TypeX" differs at the fifth.
    if (!value || std::strncmp(value->GetPrivateName(), TypeProperty, std::strlen(TypeProperty) + 1) != 0)
        return;
    // Only the row's appearance and the stored type change here; the entries follow at the next
    // UpdateMenu.
    SetParentType(value->AskInteger());
    set_m_parentType(value->AskInteger());
}

} // namespace Velkor::CamUI
