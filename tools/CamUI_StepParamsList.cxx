/*
 * Keeps the rows of drill steps level with the step builder. PopulateList makes rows from the
 * builder's steps; adding, deleting, editing and moving a row first send a journalled operation
 * and rewrite the row texts once it is accepted. A row's index from GetItemIndex is also its
 * step's index in the builder, counted from 0, while the number shown is one higher. Selecting a
 * row makes its step the builder's selected one, from which the row then refreshes its fields.
 */
#include "tools/CamUI_StepParamsList.hxx"

#include <array>

#include "artisan/StepParamsBuilder.hxx"
#include "blocks/List.hxx"
#include "cutting/CamUI_ValueList.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "tools/CamUI_ListBuilderEdits.hxx"
#include "tools/CamUI_StepParams.hxx"
#include "tools/CamUI_StepParamsReader.hxx"
#include "tools/CamUI_ToolRowLists.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* StepParamsInterface = "CAM.StepParamsBuilder";
constexpr int InsertDrillStep = 1;
constexpr int ChangeDrillStep = 2;
constexpr int DeleteDrillStep = 3;
constexpr int StepColumns = 5;

std::array<const char*, StepColumns> StepColumnTitles()
{
    // The order must match StepTexts: number, diameter, length, angle, corner radius.
    return {nat110("##07Step"), nat110("SD"), nat110("SL"), nat110("SA"), nat110("SR")};
}

// Column 0 the step's number.
std::vector<std::string> StepTexts(int number, const StepParamsData& values)
{
    // NumberedRowTexts is given the index, not the number, so step 1 is passed as 0.
    return NumberedRowTexts(number - 1, {values.diameter, values.length, values.angle, values.cornerRadius});
}

} // namespace

// The columns exist before the builder's steps are listed, so that rows keep
// all their texts; the rest of the layout comes with the configuration.
void StepParamsList::implement_init(Velkor::OM::MethodicObject*)
{
    if (m_camList)
        m_camList->set_columns(StepColumns, StepColumnTitles().data());
}

Velkor::CamBuilder::StepParamsBuilder* StepParamsList::StepBuilder() const
{
    // Null when there is no builder or it is of another class, so callers test the result.
    return dynamic_cast<Velkor::CamBuilder::StepParamsBuilder*>(m_compBuilder);
}

void StepParamsList::set_default_configuration()
{
    CamDataList::set_default_configuration();
    if (!m_camList)
        return;
    const auto titles = StepColumnTitles();
    // The row made here without values is the seed that CreateRow copies while the list is empty.
    LayOutValueList(m_camList, m_listGroup,
                    {StepColumns, titles.data(), "StepParamsList::stepParamsList", NewRow(nullptr), "Drill Steps"});
    // The static callbacks get this object back as a void pointer and cast it to StepParamsList,
    // so exactly this pointer type must be registered.
    m_camList->set_delete_fn(&StepParamsList::DeleteRowCallback, this);
    m_camList->set_create_fn(&StepParamsList::CreateRowCallback, this);
    m_camList->set_add_button_sensitivity(true);
    m_camList->ShowMoveUpDownButtons(true);
    if (m_listGroup) {
        m_listGroup->set_expanded(true);
        m_listGroup->set_with_group(true);
    }
}

// Null values leave the fields as the factory made them. The row gets the builder in either case,
// since it needs it to show the selected step.
StepParams* StepParamsList::NewRow(const StepParamsData* values)
{
    StepParams* row = StepParamsFactory::Create();
    if (!row)
        return nullptr;
    row->SetStepParamsBuilder(StepBuilder());
    if (values)
        row->SetValues(*values);
    return row;
}

Velkor::UICOMP* StepParamsList::CreateItem() { return NewRow(nullptr); }

// Returns 0 when the operation is accepted and otherwise the refusal code, which callers pass to
// ReportBuilderError.
int StepParamsList::Journal(int operation, std::initializer_list<Velkor::JAM::Argument> arguments)
{
    return JournalListOperation(StepParamsInterface, StepBuilder(), operation, arguments);
}

void StepParamsList::PopulateList()
{
    if (!StepBuilder() || !m_camList)
        return;
    StepParamsReader steps(StepBuilder());
    for (int i = 0; i < steps.Count(); ++i) {
        const StepParamsData values = steps.At(i);
        if (StepParams* row = NewRow(&values))
            AppendValueRow(m_camList, row, StepTexts(i + 1, values));
    }
}

void StepParamsList::Renumber(int first, int shift)
{
    // Texts are rebuilt from the rows' own fields, not from the builder. Rows before first keep
    // their plain number: Renumber(2, 1) numbers the indexes 1, 2 and 3 as 2, 4 and 5.
    RenumberLiveRows(this, [first, shift](Velkor::UICOMP* row, int index) {
        auto* step = static_cast<StepParams*>(row);
        return StepTexts(index + 1 + (index >= first ? shift : 0), step->GetValues());
    });
}

// Add stops one row short of the builder's maximum.
void StepParamsList::FollowMaximum()
{
    // With a maximum of 5 the button goes off once the count is 4 or more. This method never turns
    // it on again; DeleteRow and update() do.
    if (StepBuilder() && GetItemCount() >= StepBuilder()->GetMaximumNumberOfSteps() - 1)
        m_camList->set_add_button_sensitivity(false);
}

Velkor::UICOMP* StepParamsList::CreateRowCallback(void* list, std::vector<std::string>* texts)
{
    return static_cast<StepParamsList*>(list)->CreateRow(texts);
}

int StepParamsList::DeleteRowCallback(void* list, Velkor::UICOMP* row, int place)
{
    return static_cast<StepParamsList*>(list)->DeleteRow(row, place);
}

// Add copies the selected step, or the seed row into an empty list, and puts
// the copy after it; a list with rows but none selected adds nothing.
Velkor::UICOMP* StepParamsList::CreateRow(std::vector<std::string>* texts)
{
    auto* source = dynamic_cast<StepParams*>(RowToCopy(this));
    if (!StepBuilder() || !source)
        return nullptr;
    // The seed row holds no place: its copy goes first.
    const int current = GetItemIndex(m_camList->find_index(source));
    const StepParamsData values = source->GetValues();
    int inserted = current + 1;
    // With the step at index 1 selected, the copy is inserted at index 2 and numbered 3. For the
    // seed row current is -1, which gives index 0 and number 1.
    if (int refused = Journal(
            InsertDrillStep, {current + 1, values.diameter, values.length, values.angle, values.cornerRadius, &inserted})) {
        ReportBuilderError(this, refused);
        return nullptr;
    }
    StepParams* row = NewRow(&values);
    if (texts)
        *texts = StepTexts(current + 2, values);
    // The new row is handed to the list only on return, so the rows after it still have their old
    // indexes and the shift of 1 makes up for it.
    Renumber(current + 1, 1);
    FollowMaximum();
    return row;
}

int StepParamsList::DeleteRow(Velkor::UICOMP* row, int place)
{
    Velkor::CamBuilder::StepParamsBuilder* builder = StepBuilder();
    const int index = GetItemIndex(place);
    // A row that matches no step in the builder skips the journal and is simply deleted.
    if (builder && index >= 0 && index < builder->GetNumberOfSteps()) {
        if (int refused = Journal(DeleteDrillStep, {index})) {
            ReportBuilderError(this, refused);
            // Leaving here keeps the row alive, as its step is still in the builder.
            return 1;
        }
        // The row still holds its place: the rows after it move up one number.
        Renumber(index + 1, -1);
        // The row being deleted is still counted, hence the minus 1: going from 5 rows to 4 under
        // a maximum of 5 turns Add back on.
        if (GetItemCount() - 1 < builder->GetMaximumNumberOfSteps())
            m_camList->set_add_button_sensitivity(true);
    }
    // Must come after Renumber, which reads the fields of the rows while this one still has its
    // place.
    OM_delete_object(row);
    return 0;
}

Velkor::OM::UpdateResult StepParamsList::update()
{
    if (!m_camList || !m_camList->ask_event())
        return Velkor::OM::UpdateNotHandled;
    int updatedPlace = -1;
    auto* row = dynamic_cast<StepParams*>(m_camList->find_updated(&updatedPlace));
    Velkor::CamBuilder::StepParamsBuilder* builder = StepBuilder();
    if (!row || !builder)
        return Velkor::OM::UpdateHandled;
    const int place = m_camList->find_index(row);
    const int index = GetItemIndex(place);
    const StepParamsData values = row->GetValues();
    // Tells a change from a first entry: while the builder has no steps, an edited row is inserted
    // as step 0 instead of changing a step that does not exist. It is taken before the write,
    // which would alter the answer.
    const bool held = builder->GetNumberOfSteps() > 0;
    int inserted = index + 1;
    const auto write = [&] {
        return held ? Journal(ChangeDrillStep, {index, values.diameter, values.length, values.angle, values.cornerRadius})
                    : Journal(InsertDrillStep,
                              {0, values.diameter, values.length, values.angle, values.cornerRadius, &inserted});
    };
    // The row shows the step the builder kept, so that its next edit does not send the refused value.
    const auto showKept = [&] {
        // The reader is built when showKept runs, so it reads the builder's steps at that moment
        // and not those from before the write.
        if (StepParamsReader steps(builder); held && index >= 0 && index < steps.Count())
            row->SetValues(steps.At(index));
    };
    if (!WrittenOrShowingHeld(this, write, showKept))
        return Velkor::OM::UpdateNotHandled;
    if (!held)
        m_camList->set_add_button_sensitivity(true);
    RewriteValueRow(m_camList, place, StepTexts(index + 1, values));
    return Velkor::OM::UpdateHandled;
}

void StepParamsList::OnMove(Velkor::UICOMP*, Velkor::UICOMP* row, int from, int to)
{
    // A target place that has no row index is ignored.
    if (!StepBuilder() || GetItemIndex(to) < 0)
        return;
    if (!FollowRowMove(this, from, to, [this](int operation, int index) { return Journal(operation, {index}); }))
        return;
    // With no shift the rows are simply numbered by the places they have after the move.
    Renumber(0, 0);
    SelectItem(row);
}

void StepParamsList::SetSelectedItem(Velkor::UICOMP* row, bool)
{
    auto* item = dynamic_cast<StepParams*>(row);
    if (!item || !m_camList)
        return;
    // The builder's selection has to be set before UpdateFromBuilder, which reads whichever step
    // is selected there; the other way round the row would take on the values of the step selected
    // before.
    const int index = GetItemIndex(m_camList->find_index(item));
    if (StepBuilder() && index >= 0)
        StepBuilder()->SetSelectedStepParams(index);
    item->UpdateFromBuilder();
}

void StepParamsList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    if (m_camList) {
        Velkor::UICOMP* row = SelectedOrFirstRow(this);
        // A row without an index stands for no step, so it is neither selected nor counted against
        // the maximum.
        if (row && GetItemIndex(m_camList->find_index(row)) >= 0) {
            SetSelectedItem(row, true);
            FollowMaximum();
        }
    }
    CamDataList::dialog_post_constructor(shown);
}

} // namespace Velkor::CamUI
