/*
 * Offers three toggles for optimising tool paths and, on OK, runs the optimisation on the objects
 * selected in the builder. The builder is the shared state: the toggles start from its values,
 * update() writes changes back, and on_okay() reads the options from it. Before the run on_okay()
 * sets an undo mark, asks about objects that cannot join an optimisation group, and warns when the
 * selection has gaps. Only the first of these two checks can stop the run.
 */
#include "operations/CamUI_Optimize.hxx"

#include <exception>
#include <string>

#include "artisan/OptimizeBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ScopedPool.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "machina/Operation.hxx"
#include "machina/OptimizeViews.hxx"
#include "machina/Param.hxx"
#include "machina/ParamValues.hxx"
#include "machina/Setup.hxx"
#include "navis/GroupEdit.hxx"
#include "register/Undo.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* OptimizeListPool = "List for oprerations";
constexpr int OptimizeListPoolSize = 32;
// The one answer taken as consent to continue; anything else counts as declining.
constexpr int OptimizeOkAnswer = -2;
constexpr int OptimizeValueChanged = 2;

// Undoes what happened since the mark and removes it: nothing was optimised.
void DropOptimizationMark(UNDO_mark_t mark)
{
    static_cast<void>(UNDO_VQ_undo_to_mark(mark, nullptr));
    static_cast<void>(UNDO_VQ_delete_to_mark(mark, nullptr));
}

// The group an object counts in: an optimisation group stands for its own parent.
Velkor::PARAM* OptimizeCountingParent(Velkor::PARAM* object, int viewKind)
{
    Velkor::PARAM* parent = CAM_OBJ_ask_parent_in_view(object, viewKind);
    // Steps up one level only: an operation in an optimisation group under parent P counts in P,
    // just like an operation placed directly in P.
    if (IsA(parent, Velkor::NCOPTIMClassId))
        parent = CAM_OBJ_ask_parent_in_view(parent, viewKind);
    return parent;
}

} // namespace

Velkor::CamBuilder::OptimizeBuilder* Optimize::GetOptimizeBuilder() const
{
    // The class check is what makes the static_cast valid; a null result tells callers there is
    // nothing to work on.
    return IsA(m_compBuilder, Velkor::CamBuilder::OptimizeBuilderClassId)
               ? static_cast<Velkor::CamBuilder::OptimizeBuilder*>(m_compBuilder)
               : nullptr;
}

void Optimize::implement_init(Velkor::OM::MethodicObject* data)
{
    // Data of another class leaves this dialog without builder or toggles set here, which is why
    // the other methods test for both.
    if (!IsA(data, Velkor::CamBuilder::OptimizeBuilderClassId))
        return;
    auto* builder = static_cast<Velkor::CamBuilder::OptimizeBuilder*>(data);
    set_m_compBuilder(builder);
    set_with_group(true);
    set_title("Optimize Tool Paths");
    set_m_consolidateTools(Velkor::UICOMP_toggleFactory::Create("Consolidate Tools", builder->GetConsolidateTools()));
    set_m_minimizeToolChanges(
        Velkor::UICOMP_toggleFactory::Create("Minimize Tool Changes", builder->GetMinimizeToolChanges()));
    set_m_createOptimizationGroup(
        Velkor::UICOMP_toggleFactory::Create("Create Optimization Group", builder->GetCreateOptimizationGroup()));
}

Velkor::OM::UpdateResult Optimize::update()
{
    Velkor::CamBuilder::OptimizeBuilder* builder = GetOptimizeBuilder();
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    // Only the value-changed event writes to the builder; other events on a toggle are ignored.
    // The call still reports handled whenever a builder exists.
    if (m_consolidateTools && m_consolidateTools->ask_event() == OptimizeValueChanged)
        builder->SetConsolidateTools(m_consolidateTools->ask_value());
    if (m_minimizeToolChanges && m_minimizeToolChanges->ask_event() == OptimizeValueChanged)
        builder->SetMinimizeToolChanges(m_minimizeToolChanges->ask_value());
    if (m_createOptimizationGroup && m_createOptimizationGroup->ask_event() == OptimizeValueChanged)
        builder->SetCreateOptimizationGroup(m_createOptimizationGroup->ask_value());
    return Velkor::OM::UpdateHandled;
}

// Returns true when the run may go on: no group is wanted, all the objects fit, or the user
// accepts the warning.
bool Optimize::ConfirmGroupMembers(const std::vector<Velkor::PARAM*>& selected)
{
    Velkor::CamBuilder::OptimizeBuilder* builder = GetOptimizeBuilder();
    if (!builder || !builder->GetCreateOptimizationGroup())
        return true;
    std::vector<std::string> names;
    // Compares exact classes, so an object of a class derived from these two is listed as well.
    // Null entries are skipped.
    for (Velkor::PARAM* object : selected)
        if (object && !IsExactly(object, Velkor::HMOPClassId) && !IsExactly(object, Velkor::PMOP_fbClassId))
            names.emplace_back(object->AskName());
    if (names.empty())
        return true;
    // The lines hold bare pointers into names, so names must be complete before this point and
    // stay unchanged until the dialog returns.
    std::vector<const char*> lines{"Following operations cannot be included in an Optimization Group:"};
    for (const std::string& name : names)
        lines.push_back(name.c_str());
    lines.push_back("Do you want to continue?");
    const char buttons[2] = {1, 1};
    return mtWarningDialog("Optimize", lines.data(), static_cast<int>(lines.size()), 1, buttons) == OptimizeOkAnswer;
}

// Compares each selected object with the next one. For members A, B, C placed directly in one
// parent, selecting A, B passes, while A, C warns, and so does B, A, because the order of
// selection counts.
bool Optimize::CheckConsecutive(const std::vector<Velkor::PARAM*>& selected)
{
    // Writing the bound as at + 1 keeps an empty selection from wrapping below zero; with fewer
    // than two objects the check passes.
    for (std::size_t at = 0; at + 1 < selected.size(); ++at) {
        Velkor::PARAM* object = selected[at];
        Velkor::PARAM* next = selected[at + 1];
        const int viewKind = CAM_OBJ_ask_view_kind(object);
        Velkor::PARAM* parent = OptimizeCountingParent(object, viewKind);
        Velkor::PARAM* nextParent = OptimizeCountingParent(next, viewKind);
        // Neighbours in different parents, or without one, have no common order to compare.
        if (!parent || parent != nextParent)
            continue;
        if (CAM_GROUP_ask_member_after(parent, object) != next) {
            const char* lines[] = {"Operations selected are not consecutive!",
                                   "Operation Reordering will be only among those in consecutive orders"};
            const char buttons[1] = {1};
            static_cast<void>(mtWarningDialog("Optimization Warning", lines, 2, 0, buttons));
            // Stops at the first gap, so the user sees the warning once.
            return false;
        }
    }
    return true;
}

int Optimize::on_okay()
{
    Velkor::CamBuilder::OptimizeBuilder* builder = GetOptimizeBuilder();
    // Without an optimisation builder there is nothing to optimise: OK only closes.
    if (!builder)
        return 0;
    int markError = 0;
    // Set before the checks, so that the failure path below has a mark to go back to.
    const UNDO_mark_t mark = UNDO_VQ_set_mark(1, MarkName, &markError);
    const int count = builder->GetSelectedObjectCount();
    bool proceed = false;
    try {
        ScopedPool pool(OptimizeListPoolSize, OptimizeListPool);
        std::vector<Velkor::PARAM*> selected;
        for (int at = 0; at < count; ++at)
            selected.push_back(builder->GetSelectedObject(at));
        proceed = ConfirmGroupMembers(selected);
        // The result is dropped on purpose: a gap only warns, and the optimisation still runs.
        if (proceed)
            static_cast<void>(CheckConsecutive(selected));
    } catch (const std::exception& raised) {
        Velkor::Error::Exception error = Velkor::Error::Severe::Convert(raised);
        error.AddLocation(__FILE__, __LINE__);
        const char* line = "Fail to Optimize";
        const char buttons[1] = {1};
        static_cast<void>(mtErrorDialog("Optimization Error", &line, 1, 0, buttons));
        DropOptimizationMark(mark);
        return 0;
    }
    // Without its undo mark, or declined by the user, the optimisation does
    // not run; a declined mark stays.
    if (markError != 0 || !proceed)
        return 0;
    const Velkor::OM::tag_t setup = OM_ask_object_tag(SETUP_ask_current_setup());
    // The earlier pool ended with the try block, so the tag array gets its own, which has to
    // outlive the journalled call.
    ScopedPool pool(OptimizeListPoolSize, OptimizeListPool);
    // Asks for room for at least one tag, so an empty selection does not request zero bytes.
    auto* tags = static_cast<Velkor::OM::tag_t*>(CMEM_private_alloc_in_pool(
        pool.get(), sizeof(Velkor::OM::tag_t) * static_cast<std::size_t>(count > 0 ? count : 1)));
    for (int at = 0; at < count; ++at)
        tags[at] = OM_ask_object_tag(builder->GetSelectedObject(at));
    const int answer =
        Journalled(SetupInterface)
            ->Call(OptimizeOperation, {setup, count, tags, builder->GetConsolidateTools(),
                                       builder->GetMinimizeToolChanges(), builder->GetCreateOptimizationGroup()});
    // A refusal is the user's to hear; the dialog closes all the same.
    static_cast<void>(RefusedAndReported(this, answer));
    // Reached after a refusal too, but not when the run was declined or failed earlier.
    UI_CAM_session_refresh_all_ont();
    return 0;
}

} // namespace Velkor::CamUI
