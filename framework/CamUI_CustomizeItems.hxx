// The item-list rules of the dialog customisation editors: row texts, where a
// new item goes, which items may be renamed, and whether the host's checks
// accept an edited list. Rows and positions are 1-based list positions.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"
#include "navis/ItemList.hxx"

namespace Velkor {
class PARAM;
class UICOMP;
}

namespace Velkor::CamUI::CustomizeItems {

// Choices of "Dialog Item Type".
enum Type {
    Customizable = 0, Group = 1, TabPage = 2, ScrolledArea = 3, GroupArea = 4, Label = 5,
    Separator = 6, StartEvents = 7, EndEvents = 8, AllOther = 9, Picture = 10, UserMoveType = 11
};

// Error code of a label that the list already uses.
constexpr int DuplicateNameCode = 3780000;

// Shows an error through the UI framework on the dialog of `editor`, as
// every customisation editor does.
void Report(const Velkor::UICOMP* editor, const char* text, int code = 0);

// Statuses of CheckItemList that refuse a change.
bool IsRefusingStatus(int status);

bool IsClosingCode(int code);
// Text of an "Items Used" row; empty for closing codes, which have no row.
std::string UsedRowText(const CAM_item_id_s& item);
std::string AvailableRowText(const CAM_item_id_s& item);

// Position of the closing code of the container at `row`; 0 when the list ends first.
int ClosingPosition(const CAM_item_id_s* items, int count, int row);
// Where a new item of `type` goes, with `lastSelected` the last selected row (0: none).
int InsertPosition(const CAM_item_id_s* items, int count, int lastSelected, int type);
// Where an "Items to Add" row goes back: after the last selected row, or first.
inline int AvailableInsertPosition(int lastSelected) { return lastSelected > 0 ? lastSelected + 1 : 1; }

bool CanEditItemLabel(int code, int type);
// The first failing status of the host checks, in their fixed order.
int CheckItemList(const CAM_item_id_s* items, int count);
// Whether an edited list may replace the current one.
bool IsListAccepted(const CAM_item_id_s* items, int count);

// A label the user typed for a type that needs one; reports the empty-label message.
bool CheckLabelNotEmpty(const Velkor::UICOMP* editor, const char* label);

// "Update from Template" of the editor: updates `object` from the template
// part files; false (reported) when the setup refuses.
bool UpdateObjectFromTemplate(const Velkor::UICOMP* editor, OM::tag_t object);

// Runs the component dialog `className` of `object` on `items` in preview
// mode, titled `title` (translated); the data object goes with the run, also
// when the host raises.
void RunComponentPreview(const char* className, PARAM* object, CAM_items_list_s* items, const char* title);

// One object of the work part chosen as a target of "Update Customization".
struct Target {
    OM::tag_t tag = 0;
    std::string name;
};
// The update of "Update Customization": from the template part files, or a
// copy of `source`'s customisation. False when refused for want of a
// selection; objects that failed are reported and listed in `failed`.
bool UpdateTargets(const Velkor::UICOMP* editor, const std::vector<Target>& targets, bool fromTemplate,
                   OM::tag_t source, std::vector<std::string>* failed = nullptr);

// Sub-operation move types: a user-defined move type's name must not be
// empty (the one-line message of that editor).
bool CheckMoveTypeName(const Velkor::UICOMP* editor, const char* name);
// A sub-operation item takes a new label only when it is a user-defined move
// type and that type is chosen; any other item follows CanEditItemLabel.
bool CanEditSubopLabel(int code, int type, bool isSubopItem, bool isCustomMoveType);
// OK of the sub-operation editor with the builder's two answers on the
// pending list: both are reported when both fail; false refuses OK.
bool AcceptSubopGroup(const Velkor::UICOMP* editor, bool itemsValid, bool namesUnique);

// Choices of "Objects in": "Template", "Work Part", the other loaded parts, "Browse...".
std::vector<std::string> SourceChoices();
// "Browse...": asks for a part file and loads it quietly through the host.
// 1 loaded, 0 cancelled or no name, -1 not loadable (reported).
int BrowseForPart(const Velkor::UICOMP* editor);
// The choice to select after a load: the first that differs from the
// choices before it; 0 ("Template") when none differs.
int NewChoice(const std::vector<std::string>& before, const std::vector<std::string>& after);

} // namespace Velkor::CamUI::CustomizeItems
