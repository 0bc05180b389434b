/*
 * Carries the state of a dialog's target and source trees from one run to the next, holding rows
 * as tags and putting back those the tree still has. There are two separate stores: one snapshot
 * of both trees, replaced whole by SaveTreeStatus, and a map of source selections keyed by the
 * kind of object shown. A null tree, or one without an app, reads as having nothing selected when
 * saving and is passed over when restoring.
 */
#include "artisan/CustomizeFromBuilder.hxx"

#include <algorithm>

#include "frameset/TreeList.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "machina/SetupViews.hxx"
#include "machina/Turning.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The constant exists for its initializer, which registers the class while the program's static
// objects are set up.
const int builderClass [[maybe_unused]] = OM::registry::add_host_class_of<CustomizeFromBuilder>(
    "Velkor::CamBuilder::CustomizeFromBuilder", "Velkor::CamBuilder::CamBuilder");

// A null tree gives a null app, so callers test the result before using it.
EASYTL_app* app_of(UICOMP_tree_control* tree) { return tree ? tree->ask_app() : nullptr; }

std::vector<OM::tag_t> selected_of(UICOMP_tree_control* tree)
{
    EASYTL_app* app = app_of(tree);
    return app ? app->AskSelectedNodes() : std::vector<OM::tag_t>{};
}

// Selects the remembered rows that the tree still has; nothing when none is left.
void select_present(EASYTL_app* app, const std::vector<OM::tag_t>& rows)
{
    // Rows may have left the tree since they were saved: with 11, 12 and 13 remembered and 12
    // gone, 11 and 13 are selected.
    std::vector<EASYTL_node_t> present;
    for (OM::tag_t row : rows)
        if (app->HasNode(row))
            present.push_back(row);
    // With no row left, SelectNodes is not called at all, so the tree's present selection stays as
    // it is.
    if (!present.empty())
        app->SelectNodes(present);
}

} // namespace

std::vector<OM::tag_t> CustomizeFromBuilder::GetPreselectedObjects() const
{
    standin::record("CustomizeFromBuilder::GetPreselectedObjects", standin::args(this),
                    std::to_string(m_preselected.size()));
    return m_preselected;
}

int CustomizeFromBuilder::GetSelectedOption() const
{
    standin::record("CustomizeFromBuilder::GetSelectedOption", standin::args(this), std::to_string(m_selectedOption));
    return m_selectedOption;
}

int CustomizeFromBuilder::GetPrevSelectedOption() const
{
    standin::record("CustomizeFromBuilder::GetPrevSelectedOption", standin::args(this),
                    std::to_string(m_prevSelectedOption));
    return m_prevSelectedOption;
}

// Leaves the previous option alone; a caller that wants the old choice kept must pass it to
// SetPrevSelectedOption itself.
void CustomizeFromBuilder::SetSelectedOption(int index)
{
    standin::record("CustomizeFromBuilder::SetSelectedOption", standin::args(this, index));
    m_selectedOption = index;
}

void CustomizeFromBuilder::SetPrevSelectedOption(int index)
{
    standin::record("CustomizeFromBuilder::SetPrevSelectedOption", standin::args(this, index));
    m_prevSelectedOption = index;
}

void CustomizeFromBuilder::SaveTreeStatus(UICOMP_tree_control* targetTree, UICOMP_tree_control* sourceTree)
{
    standin::record("CustomizeFromBuilder::SaveTreeStatus", standin::args(this, targetTree, sourceTree));
    m_savedTargets = selected_of(targetTree);
    // Cleared before the tree is looked at, because the loop only appends; without a target tree
    // the list ends up empty rather than stale.
    m_expandedTargets.clear();
    // Walks the rows in the tree's own order and keeps those that are open and have children; an
    // expanded flag on a childless row is not worth remembering.
    if (EASYTL_app* app = app_of(targetTree))
        for (EASYTL_node_t node = app->AskFirstNode(); node; node = app->AskNextNode(node))
            if (app->IsExpanded(node) && !app->AskChildren(node).empty())
                m_expandedTargets.push_back(node);
    m_savedSources = selected_of(sourceTree);
}

void CustomizeFromBuilder::RestoreTreeStatus(UICOMP_tree_control* targetTree, UICOMP_tree_control* sourceTree)
{
    standin::record("CustomizeFromBuilder::RestoreTreeStatus", standin::args(this, targetTree, sourceTree));
    if (EASYTL_app* app = app_of(targetTree)) {
        // Only opens rows. A row that was closed when saved but is open now stays open.
        for (OM::tag_t node : m_expandedTargets)
            if (app->HasNode(node))
                app->SetExpanded(node, true);
        if (app->AskSelectedNodes().empty())
            select_present(app, m_savedTargets);
    }
    // Each tree is judged by its own selection, so a pick in the target tree does not stop the
    // source selection from coming back.
    if (EASYTL_app* app = app_of(sourceTree); app && app->AskSelectedNodes().empty())
        select_present(app, m_savedSources);
}

namespace {

// The kind of the objects a source tree shows, all of one kind; taken from its first row.
std::tuple<int, int, int> kind_shown(EASYTL_app* app)
{
    OM::Object* object = OM_ask_object_of_tag(app ? app->AskFirstNode() : 0);
    if (!object)
        return {0, 0, 0};
    // Type 1 is the common value for objects that are neither operations nor cutters; class id and
    // subtype alone tell those apart.
    int type = 1;
    if (OM::registry::is_a(object, "Velkor::OPR"))
        type = OPR_ask_type(static_cast<PARAM*>(object));
    else if (OM::registry::is_a(object, "Velkor::CUTTER"))
        type = CUTTER_ask_type(static_cast<CUTTER*>(object));
    return {object->GetClassId(), type, SETUP_ask_dpm_subtype(object)};
}

} // namespace

void CustomizeFromBuilder::SaveSelectedSourceNodes(UICOMP_tree_control* sourceTree)
{
    standin::record("CustomizeFromBuilder::SaveSelectedSourceNodes", standin::args(this, sourceTree));
    EASYTL_app* app = app_of(sourceTree);
    // An empty tree has no first row to take a kind from, so nothing is stored and earlier entries
    // survive.
    if (!app || !app->AskFirstNode())
        return;
    // Replaces what was remembered for this kind, even with an empty selection, after which a
    // restore for the kind selects nothing.
    m_sourcesByKind[kind_shown(app)] = app->AskSelectedNodes();
}

void CustomizeFromBuilder::RestoreSourceTreeStatus(UICOMP_tree_control* sourceTree)
{
    standin::record("CustomizeFromBuilder::RestoreSourceTreeStatus", standin::args(this, sourceTree));
    EASYTL_app* app = app_of(sourceTree);
    if (!app || !app->AskFirstNode())
        return;
    // Looked up with find, so that asking for an unknown kind adds no empty entry. Unlike
    // RestoreTreeStatus, this does not check whether something is already selected.
    auto found = m_sourcesByKind.find(kind_shown(app));
    if (found != m_sourcesByKind.end())
        select_present(app, found->second);
}

} // namespace Velkor::CamBuilder
