/*
 * Connects the general customisation editor, Customize, to a builder that also knows user-defined
 * move types. The overrides ask this builder about rows and item codes, and EditSubDialog opens a
 * nested editor on the parameter list of one move type. okay() checks the items and their names;
 * on_apply() commits the move types before the base applies the rest.
 */
#include "framework/CamUI_CustomizeSubops.hxx"
#include "framework/CamUI_ErrorReport.hxx"

#include <string>

#include "artisan/CustomizeSubopsBuilder.hxx"
#include "forma/Commands.hxx"
#include "forma/DialogItemCopies.hxx"
#include "framework/CamUI_CustomizeItems.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogCodes.hxx"

namespace Velkor::CamUI {

namespace Items = CustomizeItems;

namespace {
// The same value as Cancelled in the shared dialog codes, so to a caller a sub dialog that was not
// opened looks like one left with Cancel.
constexpr int NotOpened = -3;
// The host framework's nested-dialog preparation value for a dialog opened by class name.
} // namespace

Velkor::CamBuilder::CustomizeSubops* CustomizeSubops::SubopBuilder() const
{
    return static_cast<Velkor::CamBuilder::CustomizeSubops*>(Builder());
}

void CustomizeSubops::AddUserDefinedMoveType()
{
    const std::string name = m_label->ask_value();
    if (!Items::CheckMoveTypeName(this, name.c_str()))
        return;
    const int position = InsertPosition(m_treeAppUsed);
    if (!SubopBuilder()->AddSubop(position, name.c_str())) {
        ReportOnDialog(this, 0, "The item cannot be added at this position.", 0);
        return;
    }
    if (!Validate())
        return;
    Accept({position}, false);
}

bool CustomizeSubops::ShowSubopItemSelection(int row)
{
    Velkor::CamBuilder::CustomizeSubops* builder = SubopBuilder();
    // For a row of another kind nothing is changed here and the answer is false.
    if (!builder->IsSubopItem(builder->GetItemTag(row)))
        return false;
    m_treeAvailItems->set_visibility(false);
    m_grpState->set_visibility(false);
    m_label->set_visibility(true);
    ShowLabelOf(row, "Label", true);
    m_dialogItemType->set_value(Items::UserMoveType);
    return true;
}

bool CustomizeSubops::CanEditItemLabel(int code, int type)
{
    Velkor::CamBuilder::CustomizeSubops* builder = SubopBuilder();
    const bool subop = builder->IsSubopItem(code);
    // Whether the move type is custom is asked only for a subop item; for other codes the flag is
    // false.
    return Items::CanEditSubopLabel(code, type, subop, subop && builder->IsCustomMoveType(code));
}

int CustomizeSubops::EditSubDialog()
{
    const std::vector<int> rows = Selected(m_treeAppUsed);
    if (rows.size() != 1)
        return NotOpened;
    Velkor::CamBuilder::CustomizeSubops* builder = SubopBuilder();
    Velkor::JAX_BUILDER* parameters = builder->GetSubopBuilder(builder->GetItemTag(rows.front()));
    if (!parameters)
        return NotOpened;
    return EditNamedDialog(this, "Velkor::CamUI::CustomizeSubopParameter", parameters);
}

bool CustomizeSubops::okay()
{
    Velkor::CamBuilder::CustomizeSubops* builder = SubopBuilder();
    CAM_items_list_s* list = builder->AskTemporaryCustomList();
    // Both checks run so that the user hears of every fault at once.
    const bool valid = builder->CheckItems(list ? list->items : nullptr, list ? list->count : 0);
    const bool unique = builder->AreAllNamesUnique();
    // The list is released only after CheckItems has read its items.
    UI_CSTD_delete_dialog_items(list);
    return Items::AcceptSubopGroup(this, valid, unique);
}

int CustomizeSubops::on_apply()
{
    Velkor::CamBuilder::CustomizeSubops* builder = SubopBuilder();
    // The item list is cleaned up before the move types are committed, and the base applies last;
    // its result is the answer.
    builder->CleanupItemList();
    builder->CommitSubopTypes();
    return Customize::on_apply();
}

} // namespace Velkor::CamUI
