/*
 * Keeps the rows of a dialog list and the items of a multiple-stepover builder in the same order
 * with the same values. PopulateList fills the list from the builder; after that the user's
 * additions, edits, deletions and moves go through Journal, where a zero result means the builder
 * accepted. Additions and deletions ask the builder before the list changes, while edits and moves
 * are already visible and are put back when refused. List places are turned into builder indexes
 * with GetItemIndex, and without a builder the list works on its own rows.
 */
#include "cutting/CamUI_MultipleStepoverList.hxx"

#include <algorithm>
#include <utility>

#include "artisan/Stepover.hxx"
#include "blocks/List.hxx"
#include "cutting/CamUI_MultipleStepover.hxx"
#include "cutting/CamUI_ValueList.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

// The work part's units (PART_ask_units) of an inch part.
constexpr int StepoverListInchUnits = 1;
constexpr const char* MultipleStepoverInterface = "CAM.MultipleStepoverBuilder";
constexpr int InsertRow = 1;
constexpr int ReplaceRow = 2;
constexpr int DeleteBuilderRow = 3;
constexpr int MoveRowUp = 4;
constexpr int MoveRowDown = 5;
constexpr int PercentOfTool = 1;

} // namespace

void MultipleStepoverList::InitCreate()
{
    // Settled before init because Configure, RowTexts and NewRow all read this flag: it decides
    // between two and three columns and which kind of row is made.
    set_m_intentAvailable(false);
    init(nullptr);
    post_init();
}

Velkor::CamBuilder::MultipleStepoverBuilder* MultipleStepoverList::MultipleBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::MultipleStepoverBuilder*>(m_compBuilder);
}

void MultipleStepoverList::set_default_configuration()
{
    CamDataList::set_default_configuration();
    Configure();
}

void MultipleStepoverList::Configure()
{
    if (!m_camList)
        return;
    const char* titles[] = {nat110("Passes"), nat110("Distance"), nat110("Units")};
    LayOutValueList(m_camList, m_listGroup,
                    {m_intentAvailable ? 3 : 2, titles, "MultipleList::multipleList",
                     MultipleStepoverFactory::Create(m_intentAvailable), "List"});
    // Both callbacks get this object as a void pointer and cast it straight back to
    // MultipleStepoverList, so what is registered must be a pointer of exactly that type.
    m_camList->set_create_fn(&MultipleStepoverList::CreateRowCallback, this);
    m_camList->set_delete_fn(&MultipleStepoverList::DeleteRowCallback, this);
    m_camList->set_add_button_sensitivity(true);
    // A row the user adds becomes the row being edited.
    m_camList->SetSelectNewRow(true);
}

std::vector<std::string> MultipleStepoverList::RowTexts(int passes, double distance, int units) const
{
    std::vector<std::string> texts{std::to_string(passes), ValueText(distance)};
    if (!m_intentAvailable)
        return texts;
    // A length carries no unit of its own, so its text follows the work part at the time the row
    // is written. Passes 3, distance 50 and units 1 give "%Tool" in the third column whatever the
    // part's units are.
    const bool inch = PART_ask_units(CONTEXT_ask_work_part()) == StepoverListInchUnits;
    texts.emplace_back(nat110(units == PercentOfTool ? "%Tool" : inch ? "##05in" : "mm"));
    return texts;
}

MultipleStepover* MultipleStepoverList::NewRow()
{
    MultipleStepover* row = MultipleStepoverFactory::Create(m_intentAvailable);
    if (row)
        row->SetMultipleBuilder(MultipleBuilder());
    return row;
}

// The builder's tag first, then the operation's own arguments.
int MultipleStepoverList::Journal(int operation, std::initializer_list<Velkor::JAM::Argument> arguments)
{
    // Callers make sure there is a builder before they come here, since its tag leads the
    // arguments. A result other than zero is a refusal, which the caller has to handle, for the
    // list is not corrected here.
    std::vector<Velkor::JAM::Argument> all;
    all.reserve(arguments.size() + 1);
    all.emplace_back(OM_ask_object_tag(MultipleBuilder()));
    for (const Velkor::JAM::Argument& argument : arguments)
        all.push_back(argument);
    return Journalled(MultipleStepoverInterface)->Call(operation, std::move(all));
}

void MultipleStepoverList::PopulateList()
{
    Velkor::CamBuilder::MultipleStepoverBuilder* builder = MultipleBuilder();
    if (!builder || !m_camList)
        return;
    for (int index = 0; index < builder->GetNumberOfItems(); ++index) {
        const int passes = builder->GetNumberOfPasses(index);
        const double distance = builder->GetDistance(index);
        const int units = builder->GetUnits(index);
        MultipleStepover* row = NewRow();
        if (!row)
            continue;
        row->SetData(passes, distance, units);
        AppendValueRow(m_camList, row, RowTexts(passes, distance, units));
    }
}

Velkor::UICOMP* MultipleStepoverList::CreateRowCallback(void* list, std::vector<std::string>* texts)
{
    return static_cast<MultipleStepoverList*>(list)->CreateRow(texts);
}

int MultipleStepoverList::DeleteRowCallback(void* list, Velkor::UICOMP* row, int place)
{
    return static_cast<MultipleStepoverList*>(list)->DeleteRow(row, place);
}

// Add copies the selected row, or the seed row into an empty list, and puts
// the copy after it; a list with rows but none selected adds nothing.
Velkor::UICOMP* MultipleStepoverList::CreateRow(std::vector<std::string>* texts)
{
    Velkor::UICOMP* selected = m_camList->ask_selected_comp();
    const int rows = GetItemCount();
    auto* source = dynamic_cast<MultipleStepover*>(selected ? selected : rows == 0 ? m_camList->ask_seed() : nullptr);
    if (!source)
        return nullptr;
    // The new row goes directly behind the selected one: with index 2 selected it becomes index 3.
    // An empty list starts at 0.
    const int index = selected ? GetItemIndex(m_camList->find_index(selected)) + 1 : 0;
    int passes = 0;
    double distance = 0.0;
    int units = 0;
    source->AskData(&passes, &distance, &units);
    Velkor::CamBuilder::MultipleStepoverBuilder* builder = MultipleBuilder();
    if (builder) {
        // The builder is asked before a widget exists, so a refusal leaves nothing to take down.
        if (int refused = Journal(InsertRow, {index, passes, distance, units})) {
            AcceptedOrReported(this, refused);
            return nullptr;
        }
        // The rows were counted before this addition: with a maximum of 5 and 4 rows present, the
        // new row is the fifth and Add is switched off.
        if (rows >= builder->GetMaximumNumberOfItems() - 1)
            m_camList->set_add_button_sensitivity(false);
    }
    MultipleStepover* row = NewRow();
    if (!row)
        return nullptr;
    row->SetData(passes, distance, units);
    if (texts)
        *texts = RowTexts(passes, distance, units);
    return row;
}

int MultipleStepoverList::DeleteRow(Velkor::UICOMP* row, int place)
{
    Velkor::CamBuilder::MultipleStepoverBuilder* builder = MultipleBuilder();
    if (builder) {
        // The index is worked out while the row is still in the list. A row beyond the builder's
        // items has nothing to delete there, so only its widget goes.
        const int index = GetItemIndex(place);
        if (index >= 0 && index < builder->GetNumberOfItems()) {
            if (int refused = Journal(DeleteBuilderRow, {index})) {
                AcceptedOrReported(this, refused);
                return 1;
            }
        }
        // The row being deleted still counts among the live rows.
        if (GetItemCount() - 1 < builder->GetMaximumNumberOfItems())
            m_camList->set_add_button_sensitivity(true);
    }
    OM_delete_object(row);
    return 0;
}

// The row and its texts show builder row `index`.
void MultipleStepoverList::ShowHeldRow(MultipleStepover* row, int index)
{
    // Leaves the row as it is when the builder holds no item at this index, as after a refused
    // insertion into an empty builder.
    Velkor::CamBuilder::MultipleStepoverBuilder* builder = MultipleBuilder();
    const int place = m_camList->find_index(row);
    if (!builder || place < 0 || index < 0 || index >= builder->GetNumberOfItems())
        return;
    const int passes = builder->GetNumberOfPasses(index);
    const double distance = builder->GetDistance(index);
    const int units = builder->GetUnits(index);
    row->SetData(passes, distance, units);
    RewriteValueRow(m_camList, place, RowTexts(passes, distance, units));
}

Velkor::OM::UpdateResult MultipleStepoverList::update()
{
    if (!m_camList || !m_camList->ask_event())
        return Velkor::OM::UpdateNotHandled;
    int updatedPlace = -1;
    auto* row = dynamic_cast<MultipleStepover*>(m_camList->find_updated(&updatedPlace));
    if (!row)
        return Velkor::OM::UpdateNotHandled;
    const int place = m_camList->find_index(row);
    const int index = GetItemIndex(place);
    int passes = 0;
    double distance = 0.0;
    int units = 0;
    row->AskData(&passes, &distance, &units);
    if (Velkor::CamBuilder::MultipleStepoverBuilder* builder = MultipleBuilder()) {
        // An empty builder has nothing to replace, so the first edit inserts the row instead. The
        // answer is taken before the call, because a successful insertion would change it.
        const bool held = builder->GetNumberOfItems() > 0;
        // Refused or raised, the row shows what the builder kept, so that its
        // next edit does not send the value the builder did not take.
        if (!WrittenOrShowingHeld(
                this, [&] { return Journal(held ? ReplaceRow : InsertRow, {index, passes, distance, units}); },
                [&] { ShowHeldRow(row, index); }))
            return Velkor::OM::UpdateHandled;
        if (!held)
            m_camList->set_add_button_sensitivity(true);
    }
    RewriteValueRow(m_camList, place, RowTexts(passes, distance, units));
    return Velkor::OM::UpdateHandled;
}

// The builder moves a row one place at a time; a row moved past several
// rows moves that many places. When the builder refuses a step, the steps
// taken are taken back, so that list and builder keep one order.
bool MultipleStepoverList::MoveBuilderRow(int from, int steps)
{
    // From 1 with steps 2 the calls are down at 1, then down at 2, since each accepted step shifts
    // the row. If the second is refused, done is 1 and one up at 2 brings the row back to 1.
    // Upward moves run the same way with negative counts.
    const int direction = steps > 0 ? 1 : -1;
    for (int done = 0; done != steps; done += direction) {
        const int at = from + done;
        const int refused = Journal(direction > 0 ? MoveRowDown : MoveRowUp, {at});
        if (!refused)
            continue;
        for (int back = done; back != 0; back -= direction)
            // Taking back steps the builder took: the refusal below is the one told.
            static_cast<void>(Journal(direction > 0 ? MoveRowUp : MoveRowDown, {from + back}));
        AcceptedOrReported(this, refused);
        return false;
    }
    return true;
}

void MultipleStepoverList::OnMove(Velkor::UICOMP*, Velkor::UICOMP* row, int from, int to)
{
    if (!m_camList)
        return;
    // The rows the moved one passed, now on its old side of it.
    int passed = 0;
    for (int place = std::min(from, to); place <= std::max(from, to); ++place)
        if (place != to && m_camList->ask_row(place))
            ++passed;
    // The list has already moved the row, so its old index is derived from the new one. A row
    // dragged from index 0 to 2 passed two rows: now is 2, before is 0 and the builder gets two
    // steps down. The other way, now is 0, before is 2 and the steps are -2.
    const int now = GetItemIndex(to);
    const int before = to > from ? now - passed : now + passed;
    if (MultipleBuilder() && passed > 0 && !MoveBuilderRow(before, to > from ? passed : -passed)) {
        m_camList->move_row(to, from);
        return;
    }
    SelectItem(row);
}

void MultipleStepoverList::SetSelectedItem(Velkor::UICOMP* row, bool)
{
    auto* item = dynamic_cast<MultipleStepover*>(row);
    if (!item || !m_camList)
        return;
    // The builder's selection is set first because LoadFromBuilder shows the builder's selected
    // row; in the reverse order the item would show the previously selected one.
    if (Velkor::CamBuilder::MultipleStepoverBuilder* builder = MultipleBuilder())
        builder->SetSelectedItem(GetItemIndex(m_camList->find_index(item)));
    item->LoadFromBuilder();
}

Velkor::UICOMP* MultipleStepoverList::CreateItem() { return NewRow(); }

void MultipleStepoverList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    Velkor::CamBuilder::MultipleStepoverBuilder* builder = MultipleBuilder();
    if (m_camList) {
        Velkor::UICOMP* row = m_camList->ask_selected_comp();
        if (!row)
            row = GetItem(0);
        const int place = row ? m_camList->find_index(row) : -1;
        if (row && builder)
            builder->SetSelectedItem(GetItemIndex(place));
        if (row)
            m_camList->set_selected_comp(row, false);
        if (builder && GetItemCount() >= builder->GetMaximumNumberOfItems() - 1)
            m_camList->set_add_button_sensitivity(false);
        // NewRow gives the builder to the rows it makes; the seed does not come from there and
        // gets it here.
        if (auto* seed = dynamic_cast<MultipleStepover*>(m_camList->ask_seed()))
            seed->SetMultipleBuilder(builder);
    }
    CamDataList::dialog_post_constructor(shown);
}

} // namespace Velkor::CamUI
