/*
 * Shows the settings of the split command and writes them to the host's builder through bound
 * fields. Opening takes the builder from the data object, creates the widgets, binds them and then
 * sets their visibility from the builder's split type. One process-wide switch decides whether
 * collisions are offered beside transfers; opening and update() both consult it, and because it is
 * remembered they agree for as long as the dialog lives.
 */
#include "pathedit/CamUI_ToolPathSplit.hxx"

#include <optional>

#include "artisan/Inheritable.hxx"
#include "artisan/ToolPathSplitBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "kernos/System.hxx"
#include "pathedit/CamUI_ToolPathCommandApply.hxx"
#include "framework/CamUI_BoundField.hxx"

namespace Velkor::CamUI {

namespace {

using SplitCommand = Velkor::CamBuilder::ToolPathSplitBuilder;

// The list is bound straight to the builder's split type, so the order matters: collisions are 0
// and transfers are 1.
const char* const SplitTypesByHolder[] = {"Collision", "Transfer"};
// Here "Transfer" sits at 0, which as a split type would mean collisions. A value from this list
// must therefore not be used as a split type.
const char* const SplitTypeTransferOnly[] = {"Transfer"};
const char* const SplitTransferUsing[] = {"##228None", "Ramp on Shape", "Lift and Plunge"};
const char* const SplitTransferAt[] = {"Direct", "##25Clearance", "Lowest Safe Z"};

// Read once, for the library's life.
ProcessWide<std::optional<bool>> splitDivideByHolder{std::nullopt};

} // namespace

bool ToolPathDivideByHolder()
{
    // An empty optional means "not asked yet", which a plain bool could not tell from a remembered
    // false.
    if (!*splitDivideByHolder)
        *splitDivideByHolder = ENV_translate_variable("VQII_CAM_DIVIDE_BY_HOLDER") != nullptr;
    return **splitDivideByHolder;
}

void ToolPathSplit::implement_init(Velkor::OM::MethodicObject* data)
{
    // Without the command's builder the widgets show, and OK is refused.
    TakeToolPathCommandBuilder(this, data);
    SplitCommand* builder = SplitBuilder();
    const bool byHolder = ToolPathDivideByHolder();
    CreateWidgets(builder, byHolder);
    if (!builder)
        return;
    // These two are bound in either mode, since CreateWidgets makes both fields even when the
    // group leaves them out.
    BindShowingHeld(m_transferUsingType, builder, "transfer_using_method");
    BindShowingHeld(m_transferType, builder, "transfer_type");
    if (byHolder) {
        BindShowingHeld(m_splitType, builder, "split_type");
    } else {
        // The list offers transfers alone, at its only entry: the command is
        // to run what the dialog shows, and OK must not send a split at
        // collisions, so the list stays unbound and the builder splits at transfers.
        m_splitType->set_value(0);
        if (builder->GetSplitType() != SplitCommand::SplitAtTransfers)
            builder->SetSplitType(SplitCommand::SplitAtTransfers);
    }
    // Asks the builder, not the list. With transfers alone the list holds 0 while the builder
    // holds 1, and passing 0 would show the transfer settings.
    SetSplitTypeVisibility(builder->GetSplitType());
}

void ToolPathSplit::CreateWidgets(SplitCommand* builder, bool byHolder)
{
    set_m_splitType(byHolder ? Velkor::UICOMP_enumFactory::Create("Divide at", 2, SplitTypesByHolder)
                             : Velkor::UICOMP_enumFactory::Create("Divide at", 1, SplitTypeTransferOnly));
    set_m_transferUsingType(Velkor::UICOMP_enumFactory::Create("Transfer using", 3, SplitTransferUsing));
    set_m_transferType(Velkor::UICOMP_enumFactory::Create("Transfer at", 3, SplitTransferAt));
    set_m_transferHeight(InheritableToolDepFactory::Create(
        const_cast<char*>("Height"), builder ? builder->GetToolPathSplitHeightBuilder() : nullptr));
    if (byHolder) {
        Velkor::UICOMP* members[] = {m_splitType, m_transferUsingType, m_transferHeight, m_transferType};
        set_m_toolPathSplitGroup(Velkor::UICOMP_groupFactory::Create("Divide by Holder", 4, members));
    } else {
        Velkor::UICOMP* members[] = {m_splitType};
        set_m_toolPathSplitGroup(Velkor::UICOMP_groupFactory::Create("Divide by Holder", 1, members));
    }
}

// Null when there is no builder and also when the one held is of another type, so callers have one
// test for both cases.
SplitCommand* ToolPathSplit::SplitBuilder() const { return dynamic_cast<SplitCommand*>(GetBuilder()); }

void ToolPathSplit::SetSplitTypeVisibility(int type)
{
    if (type != SplitCommand::SplitAtCollisions && type != SplitCommand::SplitAtTransfers)
        return;
    const bool shown = type == SplitCommand::SplitAtCollisions;
    m_transferUsingType->set_visibility(shown);
    m_transferType->set_visibility(shown);
    m_transferHeight->set_visibility(shown);
}

bool ToolPathSplit::CreateBuilder() { return true; }

// Without a split builder the base class's okay() is not reached.
bool ToolPathSplit::okay() { return SplitBuilder() && Cstd::okay(); }

Velkor::OM::UpdateResult ToolPathSplit::update()
{
    SplitCommand* builder = SplitBuilder();
    // The list's value is used just in the mode where it equals the split type; otherwise its 0
    // would be read as collisions. A change of transfer type sets the visibility again from the
    // builder, and either way the event goes on to Cstd::update().
    if (builder && ToolPathDivideByHolder() && m_splitType->ask_event())
        SetSplitTypeVisibility(m_splitType->ask_value());
    else if (builder && m_transferType->ask_event())
        SetSplitTypeVisibility(builder->GetSplitType());
    return Cstd::update();
}

int ToolPathSplit::on_apply()
{
    return ApplyToolPathCommand(this, GetBuilder(), ToolPathCommit::Own, __FILE__, __LINE__);
}

int ToolPathSplit::ask_num_dialog_items() { return OneDialogItem(); }

void ToolPathSplit::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_toolPathSplitGroup); }

} // namespace Velkor::CamUI
