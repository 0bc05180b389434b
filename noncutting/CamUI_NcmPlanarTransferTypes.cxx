/*
 * Lets one class edit either end of the planar path, with the context choosing the choice table,
 * labels, builder getters, operation numbers and picture keys. InitCreate stores the context
 * before it initialises, and implement_init then makes the type choice and its distance for that
 * end. Later calls ask IsFinal again instead of remembering the table, so the context has to stay
 * the same once the widgets exist.
 */
#include "noncutting/CamUI_NcmPlanarTransferTypes.hxx"

#include "artisan/NcmBuilders.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "frameset/Widgets.hxx"
#include "noncutting/CamUI_NcmTransferChoices.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int SetInitialTypeOperation = 38;
constexpr int SetFinalTypeOperation = 41;

// Position and code differ here as well: "Blank Plane" is choice 4 with code 3, and "None" is
// choice 5 with code 2.
constexpr NcmTransferChoice InitialChoices[] = {
    {"Clearance - Tool Axis", 0, "ncm_planar_transfer_initial_type_clear", false},
    {"Clearance - Shortest Distance", 4, "ncm_planar_transfer_initial_type_short_dist", false},
    {"Clearance - Cut Plane", 5, "ncm_planar_transfer_initial_type_cut_plane", false},
    {"Relative Plane", 1, "ncm_planar_transfer_initial_type_dist", true},
    {"Blank Plane", 3, "ncm_planar_transfer_initial_type_blank_plane", true},
    {"##170None", 2, "ncm_planar_transfer_initial_type_none", false},
};
// The final transfer never offers the blank plane; were it chosen, it would write "None".
constexpr NcmTransferChoice FinalChoices[] = {
    {"Clearance - Tool Axis", 0, "ncm_planar_transfer_final_type_clear", false},
    {"Clearance - Shortest Distance", 3, "ncm_planar_transfer_final_type_short_dist", false},
    {"Clearance - Cut Plane", 4, "ncm_planar_transfer_final_type_cut_plane", false},
    {"Relative Plane", 1, "ncm_planar_transfer_final_type_dist", true},
    {"Blank Plane", 2, nullptr, true},
    {"##170None", 2, "ncm_planar_transfer_final_type_none", false},
};
// These are row positions, not builder codes, and they hold for both tables. That is why the final
// table keeps a row for the blank plane: dropping it would move "None" from 5 to 4 and make both
// constants wrong there.
constexpr int BlankPlaneTransferChoice = 4;
constexpr int NoTransferChoice = 5;
constexpr NcmTransferTable InitialTransfer{InitialChoices, NoTransferChoice, 2, nullptr};
constexpr NcmTransferTable FinalTransfer{FinalChoices, NoTransferChoice, 2, nullptr};

} // namespace

void NcmPlanarTransferTypes::InitCreate(Velkor::CamBuilder::NcmPlanarBuilder* builder, const char* label, int context,
                                        bool framed, bool expanded)
{
    set_title(label);
    set_with_group(framed);
    set_group_expanded_state(expanded);
    // The context has to be in place before init, because implement_init picks the table, the
    // label and the distance builder from it.
    set_m_context(context);
    init(builder);
    post_init();
}

// A context other than 1 counts as the initial transfer.
bool NcmPlanarTransferTypes::IsFinal() const { return m_context == 1; }

// Without a planar non-cutting builder the panel makes no widgets.
void NcmPlanarTransferTypes::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::NcmPlanarBuilder* builder = NcmPlanarBuilderOf(this);
    if (!builder)
        return;
    const bool final = IsFinal();
    const int code = final ? builder->GetFinalType() : builder->GetInitialType();
    const NcmTransferTable& table = final ? FinalTransfer : InitialTransfer;
    set_m_transferType(MakeTransferTypeChoice(final ? "Departure Type" : "Approach Type", table, code, builder));
    if (final) {
        // Code 2 stands on rows 4 and 5 of the final table, so a stored 2 can come up as the
        // hidden row 4. The step below moves it to row 5, which carries the same code, so the
        // stored meaning does not change.
        m_transferType->set_option_visibility(BlankPlaneTransferChoice, false);
        // The hidden blank plane writes the code of "None", which shows as "None".
        if (m_transferType->ask_value() == BlankPlaneTransferChoice)
            m_transferType->set_value(NoTransferChoice);
    }
    // Uses the same flag as the type above, so both widgets edit the same end of the path.
    set_m_safeDistance(MakeDistanceField("Safe Clearance Distance", final ? builder->GetFinalSafeDistanceBuilder()
                                                                           : builder->GetInitialSafeDistanceBuilder()));
    m_safeDistance->set_cue("Safe Clearance Distance");
}

void NcmPlanarTransferTypes::UpdateVisibility()
{
    ShowTransferDistance(IsFinal() ? FinalTransfer : InitialTransfer, m_transferType, m_safeDistance);
}

const char* NcmPlanarTransferTypes::AskImageForActiveChild(Velkor::OM::Object* child)
{
    if (!child || !m_transferType)
        return NcmNoPicture;
    const int choice = m_transferType->ask_value();
    if (child == m_transferType)
        return TransferKey(IsFinal() ? FinalTransfer : InitialTransfer, choice);
    if (child != m_safeDistance)
        return NcmNoPicture;
    // The final distance has one picture, whereas the initial one has a second for the blank
    // plane, a choice that the final transfer hides.
    if (IsFinal())
        return "ncm_planar_transfer_final_safe_dist";
    return choice == BlankPlaneTransferChoice ? "ncm_planar_transfer_initial_blank_safe_dist"
                                              : "ncm_planar_transfer_initial_safe_dist";
}

Velkor::OM::UpdateResult NcmPlanarTransferTypes::update()
{
    const bool final = IsFinal();
    // Table, operation number and getter must all come from the same flag. Choice 4 gives code 3
    // in the initial table but 2 in the final one, so a mix would read or write the wrong type.
    TakeTransferType(this, final ? FinalTransfer : InitialTransfer, m_transferType,
                     final ? SetFinalTypeOperation : SetInitialTypeOperation,
                     final ? &Velkor::CamBuilder::NcmPlanarBuilder::GetFinalType
                           : &Velkor::CamBuilder::NcmPlanarBuilder::GetInitialType);
    return Velkor::OM::UpdateNotHandled;
}

// There is no group of its own here: the two widgets are handed to the dialog separately, in the
// same order as in ask_dialog_items.
int NcmPlanarTransferTypes::ask_num_dialog_items() { return CountMadeWidgets({m_transferType, m_safeDistance}); }

void NcmPlanarTransferTypes::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, {m_transferType, m_safeDistance});
    // Needed here because implement_init does not set the visibility itself.
    UpdateVisibility();
}

} // namespace Velkor::CamUI
