/*
 * Shows the loop sets of a builder as rows of a list and keeps the graphics in step with the
 * selected row. Rows are appended in builder order, and FindLoopRow uses a set's index in the
 * builder as its row index in the list. Graphics picks come in through two free callbacks that
 * forward to FindLoopRow and OnPick. Deselection, focus and destruction lead to UpdateHighlights,
 * which compares the list's selection with m_highlightedItems, the record of rows whose loops are
 * lit.
 */
#include "geometry/CamUI_CustomLoops.hxx"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "artisan/GeometrySetBuilder.hxx"
#include "blocks/ScSelection.hxx"
#include "frameset/Uifw.hxx"
#include "geometry/CamUI_CustomLoopSet.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

constexpr const char* LoopColumnTitles[] = {"Set", "Loop", "Status"};
constexpr int StatusColumn = 2;
constexpr const char* IgnoredStatus = "Ignore";
constexpr const char* NotALoopText = "Not a valid loop in face!";
constexpr int LoopSelectionSetting = 132;
constexpr int LoopSelectionOptions = 0x1000000;

// The format goes through nat110 before use, so what comes back must still hold exactly one %s.
// Results longer than 255 characters are cut.
std::string FormatLoopText(const char* format, const char* text)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, nat110(format), text);
    return buffer;
}

// The edge filter: an edge of a listed loop.
bool AcceptLoopEdge(Velkor::OM::tag_t edge, void* clientData)
{
    // clientData is the CustomLoops pointer handed over in dialog_post_constructor. The class has
    // two bases, so registering a base pointer instead could give a wrong address here.
    return static_cast<CustomLoops*>(clientData)->FindLoopRow(edge, nullptr);
}

int PickLoopEdge(const std::vector<Velkor::OM::tag_t>& picked, void* clientData)
{
    if (!picked.empty())
        static_cast<CustomLoops*>(clientData)->OnPick(picked.back());
    return 0;
}

} // namespace

CB::CustomLoops* CustomLoops::LoopsBuilder() const { return dynamic_cast<CB::CustomLoops*>(GetBuilder()); }

void CustomLoops::implement_init(Velkor::OM::MethodicObject* data)
{
    // The set owns its loops builder.
    if (auto* builder = dynamic_cast<Velkor::JAX_BUILDER*>(data)) {
        set_delete_builder_on_destroy(false);
        SetBuilder(builder);
    }
    create_tree(data, data != nullptr);
    // Makes the list only if there is none after create_tree; the 3 is the number of entries in
    // LoopColumnTitles.
    if (!m_loops)
        set_m_loops(Velkor::UICOMP_listFactory::Create(nullptr, this, "Loops", 3, LoopColumnTitles, nullptr, nullptr));
}

void CustomLoops::FillRowTexts(int position, CB::CustomLoopSet* loop, std::vector<std::string>* texts)
{
    char number[32];
    std::snprintf(number, sizeof number, nat110("%d"), position);
    texts->push_back(number);
    texts->push_back(FormatLoopText("%s", loop->GetName()));
    // Only an ignored loop has a status text. Position 2 with an ignored loop named A gives "2",
    // "A", "Ignore".
    texts->push_back(FormatLoopText("%s", loop->IsIgnored() ? IgnoredStatus : ""));
}

void CustomLoops::set_default_configuration()
{
    UICOMP::set_default_configuration();
    set_title("Specify Loops to Ignore");
    set_label("Specify Loops to Ignore");
    set_cue("Edit Custom Status of Loop in Face");
    if (!m_loops)
        return;
    m_loops->set_label("Loops");
    m_loops->set_with_group(true);
    const char* titles[3] = {nat110(LoopColumnTitles[0]), nat110(LoopColumnTitles[1]), nat110(LoopColumnTitles[2])};
    m_loops->set_columns(3, titles);
    m_loops->set_app_id("CustomLoops::loopList");
    m_loops->set_seed(CustomLoopSetFactory::Create(nullptr));
    m_loops->SetAddButtonVisible(false);
    m_loops->SetHasColumnTitles(true);
    // The list shows the builder's loops, one row each, numbered from 1.
    if (CB::CustomLoops* builder = LoopsBuilder()) {
        const std::vector<CB::CustomLoopSet*>& loops = builder->GetLoopSets();
        for (std::size_t index = 0; index < loops.size(); ++index) {
            // Going up to OM::Object and back down checks the object's real type at run time; a
            // null entry also ends as null.
            auto* loop = dynamic_cast<CB::CustomLoopSet*>(static_cast<Velkor::OM::Object*>(loops[index]));
            if (!loop) {
                if (MACH__checking_level > 0)
                    ERROR_assertion_failed(__FILE__, __LINE__, "seedBuilder != NULL");
                continue;
            }
            Velkor::UICOMP* row = CustomLoopSetFactory::Create(loop);
            std::vector<std::string> texts;
            FillRowTexts(static_cast<int>(index) + 1, loop, &texts);
            // The pointers refer to the strings in texts, which must stay unchanged until append
            // returns.
            const char* columns[3] = {texts[0].c_str(), texts[1].c_str(), texts[2].c_str()};
            m_loops->append(1, columns, &row);
        }
    }
    m_loops->SetReorderObserver(this);
}

void CustomLoops::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    UpdateHighlights();
    if (m_loops)
        m_loops->set_column_width(0, 50);
    SEL_set_defaults(this, LoopSelectionSetting, LoopSelectionOptions, &AcceptLoopEdge, &PickLoopEdge, this);
}

bool CustomLoops::FindLoopRow(Velkor::OM::tag_t edge, Velkor::UICOMP** row)
{
    CB::CustomLoops* builder = LoopsBuilder();
    if (!builder)
        return false;
    const std::vector<CB::CustomLoopSet*>& loops = builder->GetLoopSets();
    for (std::size_t index = 0; index < loops.size(); ++index) {
        // A set matches by the one edge it returns from GetEdge().
        if (loops[index]->GetEdge() != edge)
            continue;
        // With no list the answer is still true and *row becomes null; with no match *row is left
        // alone, so callers set it beforehand.
        if (row)
            *row = m_loops ? m_loops->ask_row(static_cast<int>(index)) : nullptr;
        return true;
    }
    return false;
}

int CustomLoops::OnPick(Velkor::OM::tag_t edge)
{
    Velkor::UICOMP* row = nullptr;
    if (FindLoopRow(edge, &row) && row && m_loops) {
        m_loops->set_selected_comp(row, false);
        row->refresh_dialog();
        row->keyboard_focus(true);
        return 0;
    }
    UIFW_ask_uifw()->ShowError(NotALoopText);
    // An edge that selects no row must not stay highlighted from the pick.
    SEL_unhighlight_single(edge);
    return 0;
}

Velkor::OM::UpdateResult CustomLoops::update()
{
    if (!m_loops || !m_loops->ask_event())
        return Velkor::OM::UpdateNotHandled;
    bool rowChanged = false;
    for (Velkor::UICOMP* row : m_loops->ask_comps())
        rowChanged = rowChanged || (row && row->ask_event() != 0);
    if (!rowChanged)
        return Velkor::OM::UpdateNotHandled;
    auto* row = dynamic_cast<CustomLoopSet*>(m_loops->ask_selected_comp());
    if (row && row->GetLoop())
        m_loops->set_column(m_loops->find_index(row), StatusColumn,
                            row->GetLoop()->IsIgnored() ? IgnoredStatus : "");
    // The list goes on with the event.
    return Velkor::OM::UpdateNotHandled;
}

std::vector<Velkor::UICOMP*> CustomLoops::GetHighlightedRows() const
{
    std::vector<Velkor::UICOMP*> rows;
    for (int index = 0; index < m_highlightedItems.length; ++index)
        if (m_highlightedItems.data[index])
            rows.push_back(m_highlightedItems.data[index]);
    return rows;
}

void CustomLoops::HighlightLoop(Velkor::UICOMP* row, bool on)
{
    auto* loopRow = dynamic_cast<CustomLoopSet*>(row);
    CB::CustomLoopSet* loop = loopRow ? loopRow->GetLoop() : nullptr;
    if (!loop)
        return;
    // A set is known here by one edge, so the full loop is looked up on the face. With hole loops
    // {11, 12} and {13, 14, 15} and edge 14, edges 13, 14 and 15 change.
    std::vector<std::vector<Velkor::OM::tag_t>> holeLoops;
    if (const int failure = CB::PX_face_ask_hole_loops(loop->GetFace(), &holeLoops)) {
        CB::pxerr(failure);
        return;
    }
    for (const std::vector<Velkor::OM::tag_t>& edges : holeLoops) {
        if (std::find(edges.begin(), edges.end(), loop->GetEdge()) == edges.end())
            continue;
        for (Velkor::OM::tag_t edge : edges) {
            if (on)
                CB::DSS_HILT_highlight_object(edge);
            else
                CB::DSS_HILT_unhighlight_object(edge);
        }
        return;
    }
}

void CustomLoops::UpdateHighlights()
{
    if (!m_loops)
        return;
    Velkor::UICOMP* selected = m_loops->ask_selected_comp();
    const auto held = [this](Velkor::UICOMP* row) {
        for (int index = 0; index < m_highlightedItems.length; ++index)
            if (m_highlightedItems.data[index] == row)
                return true;
        return false;
    };
    // With slots {A, null} and B newly selected, B is lit and put in slot 1, then the loop below
    // turns A off, leaving {null, B}. A selected row that is already held is neither lit nor
    // stored twice.
    if (selected && !held(selected)) {
        HighlightLoop(selected, true);
        int free = -1;
        for (int index = 0; index < m_highlightedItems.length && free < 0; ++index)
            if (!m_highlightedItems.data[index])
                free = index;
        set_m_highlightedItems(free >= 0 ? free : m_highlightedItems.length, selected);
    }
    for (int index = 0; index < m_highlightedItems.length; ++index) {
        Velkor::UICOMP* row = m_highlightedItems.data[index];
        if (!row || row == selected)
            continue;
        HighlightLoop(row, false);
        // Clearing the slot instead of removing it keeps the other indexes valid during this loop
        // and leaves room for a later row.
        set_m_highlightedItems(index, nullptr);
    }
}

// The arguments are not needed, since UpdateHighlights reads the selection from the list itself.
void CustomLoops::OnDeSelect(Velkor::UICOMP*, Velkor::UICOMP*, int) { UpdateHighlights(); }

void CustomLoops::implement_focus_notify(Velkor::OM::Object*, bool gained)
{
    if (gained)
        UpdateHighlights();
}

void CustomLoops::implement_destroy()
{
    if (m_loops) {
        // Unselecting comes first: UpdateHighlights spares the selected row, whose edges would
        // otherwise stay highlighted after the dialog has gone.
        m_loops->unselect_all();
        UpdateHighlights();
    }
}

} // namespace Velkor::CamUI
