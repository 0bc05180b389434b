/*
 * Works on item lists in which containers are flat runs of an opening code, contents and a
 * matching closing code, and carries out the customisation updates. Positions come from pairing
 * openers with closers, so placing a new item rests on the same table as finding a container's
 * end. An edited list passes a chain of host checks whose status is then sorted into refusing or
 * not. Updates go through one journalled setup interface, where zero counts as success, and
 * failures are shown on the dialog of the passed editor. No state is kept here between calls; the
 * current setup is asked for afresh.
 */
#include "framework/CamUI_CustomizeItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"

#include <memory>

#include "forma/CustomizeChecks.hxx"
#include "forma/PartFiles.hxx"
#include "framework/CamUI_FittedText.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_ScopedPool.hxx"
#include "kernos/System.hxx"
#include "machina/Setup.hxx"
#include "navis/DataObject.hxx"
#include "navis/ParamDialogs.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI::CustomizeItems {

namespace {

// Both codes open a group and share the closer 1018, so placement and renaming must treat them
// alike.
bool IsGroupCode(int code) { return code == 1017 || code == 1019; }

// The closing code of an opener, or 0 for an item that opens nothing.
int CloserOf(int code)
{
    // A new container code needs its pair here and its closer in IsClosingCode; without the pair,
    // ClosingPosition returns 0 for it.
    switch (code) {
    case 1002: return 1003;
    case 1004: return 1005;
    case 1010: return 1011;
    case 1012: return 1013;
    case 1017:
    case 1019: return 1018;
    default: return 0;
    }
}

std::string Translated(const char* text) { return nat110(text); }

// "CAM.CAMSetup" (setup tag, count, object tags): updates the objects'
// customisation from the template part files.
constexpr int SetupUpdateFromTemplateOperation = 31;
// "CAM.CAMSetup" (setup tag, target tag, source tag): copies the source's
// customisation to the target.
constexpr int SetupCopyCustomizationOperation = 32;

// Returns the setup's own result, which the callers compare with 0. The arguments must follow the
// order given at the operation's constant.
int SetupOperation(int number, std::vector<JAM::Argument> arguments)
{
    return JAM::ClassInitializer::GetJournalledInterface("CAM.CAMSetup")->Call(number, std::move(arguments));
}

OM::tag_t CurrentSetupTag() { return OM_ask_object_tag(SETUP_ask_current_setup()); }

} // namespace

void Report(const Velkor::UICOMP* editor, const char* text, int code) { ReportOnDialog(editor, code, text, 0); }

bool IsRefusingStatus(int status)
{
    // 8 and 11 are absent because CheckItemList does not stop at them but asks a further check. 9,
    // 10, 28 and 29 can reach this test only from its last two checks, since the earlier ones pass
    // on just the values they name.
    return IsOneOf(status, {1, 2, 5, 6, 9, 10, 13, 14, 17, 20, 21, 24, 28, 29});
}

bool IsClosingCode(int code) { return IsOneOf(code, {1003, 1005, 1011, 1013, 1018}); }

std::string UsedRowText(const CAM_item_id_s& item)
{
    // A picture's title is appended as it is, while the other titles shown here go through
    // translation. An event row with an empty title stands for all events.
    const char* title = item.title;
    switch (item.code) {
    case 1000: return "---------------";
    case 1001: return Translated("Label: ") + Translated(title);
    case 1002: return Translated("Scrolled Area");
    case 1004: return Translated("Group Area");
    case 1010: return Translated("Tab Page: ") + Translated(title);
    case 1012: return Translated("More/Less Group");
    case 1014: return Translated("All other Parameters");
    case 1016: return Translated("Picture: ") + title;
    case 1017:
    case 1019: return Translated("Group: ") + Translated(title);
    case 4118: return Translated("Start UDE:") + Translated(title[0] ? title : "All Events");
    case 4119: return Translated("End UDE:") + Translated(title[0] ? title : "All Events");
    default: return IsClosingCode(item.code) ? std::string() : Translated(title);
    }
}

std::string AvailableRowText(const CAM_item_id_s& item)
{
    if (item.code == 4118 || item.code == 4119)
        return item.title[0] ? item.title : Translated("All Events");
    return Translated(item.title);
}

// A row outside 1..count, or one that opens nothing, also gives 0, so callers can pass a row
// without testing it first.
int ClosingPosition(const CAM_item_id_s* items, int count, int row)
{
    if (row < 1 || row > count)
        return 0;
    const int closer = CloserOf(items[row - 1].code);
    if (closer == 0)
        return 0;
    // The scan starts on the opener itself, which raises depth to 1. Openers are compared by their
    // closer, so a 1019 inside a 1017 counts as nested: for 1017, 1001, 1019, 1018, 1018 and row
    // 1, depth runs 1, 1, 2, 1, 0 and the result is 5.
    int depth = 0;
    for (int position = row; position <= count; ++position) {
        const int code = items[position - 1].code;
        if (CloserOf(code) == closer)
            ++depth;
        else if (code == closer && --depth == 0)
            return position;
    }
    return 0;
}

// With nothing selected the item goes first. Returning the closer's position makes the new item
// the last one inside the container, because the closer moves down behind it.
int InsertPosition(const CAM_item_id_s* items, int count, int lastSelected, int type)
{
    if (lastSelected < 1 || lastSelected > count)
        return 1;
    const int code = items[lastSelected - 1].code;
    const int closing = ClosingPosition(items, count, lastSelected);
    if (code == 1002 || code == 1004 || code == 1012)
        return closing;
    // A page or group of the kind being added goes beside it, anything else inside it.
    if (code == 1010 || IsGroupCode(code)) {
        // For the list 1010, 1001, 1011 with row 1 selected, a new TabPage gets 4, behind the
        // closer, while a new Label gets 3, inside the page.
        const bool beside = code == 1010 ? type == TabPage : type == Group;
        return beside && closing > 0 ? closing + 1 : closing;
    }
    return lastSelected + 1;
}

// The chosen type must agree with the row's code: 1017 with Group passes, 1017 with Label does
// not. Scrolled areas, group areas and separators have no case here and so cannot be renamed.
bool CanEditItemLabel(int code, int type)
{
    return (code == 1010 && type == TabPage) || (IsGroupCode(code) && type == Group) ||
           (code == 1001 && type == Label) || (code == 1016 && type == Picture);
}

int CheckItemList(const CAM_item_id_s* items, int count)
{
    // Each check has its own status values, and only those named beside it end the chain; anything
    // else lets the next check run. The order decides which problem is reported when a list has
    // several.
    if (int status = UI_CSTD_check_scroll_items(items, count); status == 1 || status == 2)
        return status;
    if (int status = UI_CSTD_check_group_items(items, count); status == 5 || status == 6)
        return status;
    if (int status = UI_CSTD_check_more_less_items(items, count); status == 13 || status == 14)
        return status;
    if (int status = UI_CSTD_check_more_less_item_count(items, count); status == 17)
        return status;
    if (int status = UI_CSTD_check_all_para_item_count(items, count); status == 20)
        return status;
    if (int status = UI_CSTD_check_nested_items(items, count); status == 21)
        return status;
    if (int status = UI_CSTD_check_unallowed_item_on_page(items, count); status == 24)
        return status;
    // Page statuses 8 and 11 hand the verdict to the collapsible-group check, whose result is
    // returned unfiltered. Other page statuses are returned as they are, so the result need not be
    // a refusing one.
    const int page = UI_CSTD_check_page_items(items, count);
    if (page == 8 || page == 11)
        return UI_CSTD_check_collapsible_group_items(items, count);
    return page;
}

bool IsListAccepted(const CAM_item_id_s* items, int count)
{
    if (IsRefusingStatus(CheckItemList(items, count)))
        return false;
    // This check stands outside CheckItemList, so a caller that looks only at that status does not
    // learn of a refusal made here.
    return UI_CSTD_check_page_outside(items, count) != 1;
}

bool CheckLabelNotEmpty(const Velkor::UICOMP* editor, const char* label)
{
    if (label && label[0])
        return true;
    Report(editor,
           "The label specified does not contain\nany characters. Specify at least one\ncharacter for the label.");
    return false;
}

bool UpdateObjectFromTemplate(const Velkor::UICOMP* editor, OM::tag_t object)
{
    ScopedPool pool(8, "Customize - UI setup customize dialog");
    // The operation takes a count and an array even for one object, and the array has to stay
    // valid until the call returns.
    auto* tags = static_cast<OM::tag_t*>(CMEM_private_alloc_in_pool(pool.get(), sizeof(OM::tag_t)));
    tags[0] = object;
    if (SetupOperation(SetupUpdateFromTemplateOperation, {CurrentSetupTag(), 1, tags}) == 0)
        return true;
    Report(editor, "The object could not be updated\nfrom the template part files.");
    return false;
}

void RunComponentPreview(const char* className, PARAM* object, CAM_items_list_s* items, const char* title)
{
    // The deleter hands the object to OM_delete_object instead of using delete, and runs on a
    // normal return as well as when an exception passes through.
    std::unique_ptr<CstdDataObject, void (*)(CstdDataObject*)> data(
        CstdDataObjectFactory::Create(object, items, nat110(title)), [](CstdDataObject* d) { OM_delete_object(d); });
    data->SetDialogCue(nat110("Choose Cancel to close preview"));
    data->SetInPreviewMode(true);
    // A preview changes nothing: the user closes it with Cancel.
    static_cast<void>(UI_CAM_run_component_dialog(className, data.get()));
}

// True means the update was attempted, not that it succeeded: with targets A, B and C where B
// fails, C is still tried, the message names B, and the result is true. A refusal returns before
// `failed` is touched; otherwise its old content is replaced, with an empty list when all went
// well.
bool UpdateTargets(const Velkor::UICOMP* editor, const std::vector<Target>& targets, bool fromTemplate,
                   OM::tag_t source, std::vector<std::string>* failed)
{
    if (targets.empty()) {
        Report(editor, "Select an object in Work Part.");
        return false;
    }
    if (!fromTemplate && source == 0) {
        Report(editor, "Select an object in Copy Customization From list.");
        return false;
    }
    const OM::tag_t setup = CurrentSetupTag();
    std::vector<std::string> failures;
    for (const Target& target : targets) {
        // Objects are sent one at a time, so a nonzero result can be tied to one target's name.
        OM::tag_t tags[1] = {target.tag};
        const int result = fromTemplate ? SetupOperation(SetupUpdateFromTemplateOperation, {setup, 1, tags})
                                        : SetupOperation(SetupCopyCustomizationOperation, {setup, target.tag, source});
        if (result != 0)
            failures.push_back(target.name);
    }
    if (!failures.empty()) {
        // A failed copy is told like a failed template update, not passed over.
        std::string text = fromTemplate ? "The following objects could not be updated from\n the template part files:\n\n"
                                        : "The customization could not be copied to the following objects:\n\n";
        for (const std::string& name : failures)
            text += name + "\n";
        text += "\nIf required update the object(s) manually.";
        Report(editor, text.c_str());
    }
    // The move comes last because the message above still reads the names.
    if (failed)
        *failed = std::move(failures);
    return true;
}

bool CheckMoveTypeName(const Velkor::UICOMP* editor, const char* name)
{
    if (name && name[0])
        return true;
    Report(editor,
           "The label specified does not contain any characters. Specify at least one character for the label.");
    return false;
}

bool CanEditSubopLabel(int code, int type, bool isSubopItem, bool isCustomMoveType)
{
    // UserMoveType matches nothing in CanEditItemLabel, so this branch is the only way to a true
    // result for that type.
    if (isSubopItem && type == UserMoveType)
        return isCustomMoveType;
    return CanEditItemLabel(code, type);
}

// The two tests are separate ifs, not an else chain, so the user sees both problems in one
// attempt.
bool AcceptSubopGroup(const Velkor::UICOMP* editor, bool itemsValid, bool namesUnique)
{
    if (!itemsValid)
        Report(editor, "The Sub-Operation Manager group contains invalid items");
    if (!namesUnique)
        Report(editor, "The Sub-Operation Manager group contains duplicate move type names.");
    return itemsValid && namesUnique;
}

// The order is fixed: "Template" is 0, "Work Part" is 1, loaded parts start at 2 and "Browse..."
// is last, so its index shifts as parts are loaded.
std::vector<std::string> SourceChoices()
{
    std::vector<std::string> choices{"Template", "Work Part"};
    for (const std::string& part : BASE_ask_loaded_parts())
        choices.push_back(part);
    choices.push_back("Browse...");
    return choices;
}

int BrowseForPart(const Velkor::UICOMP* editor)
{
    // The buffer starts zeroed, so the test for an empty name is valid even if the file box writes
    // nothing.
    char name[1024] = {};
    if (UI_file_box("Enter Filename", "File Selection", "*.prt", name, sizeof name) != 0 || name[0] == '\0')
        return 0;
    if (BASE_open_part_quietly(name) == 0)
        return 1;
    std::string text = std::string("Error loading Part:\n Part-File: ") + name + " can not be loaded.";
    // The message is cut to the title size at a length from WholeCharactersLength. The fixed
    // heading comes first, so a long path loses its end and the closing words.
    if (text.size() > CAM_ITEM_TITLE_SIZE)
        text.resize(WholeCharactersLength(text.c_str(), CAM_ITEM_TITLE_SIZE));
    Report(editor, text.c_str());
    return -1;
}

// Lists are compared by position. Going from Template, Work Part, Browse... to Template, Work
// Part, a.prt, Browse... gives 2, the new part. Loading a part that was already listed leaves the
// lists equal and gives 0.
int NewChoice(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    for (std::size_t i = 0; i < after.size(); ++i)
        if (i >= before.size() || after[i] != before[i])
            return static_cast<int>(i);
    return 0;
}

} // namespace Velkor::CamUI::CustomizeItems
