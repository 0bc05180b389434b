/*
 * Keeps the rows of the holder step list and the sections of the holder section builder in the
 * same order and with the same values. PopulateList makes the rows from the builder's columns.
 * After that an added, deleted, moved or edited row becomes a numbered call through
 * CallHolderBuilder, and a refusal is reported and the list is left or put back in line with the
 * builder. The upper diameter is not among the values sent: it is computed from the lower
 * diameter, taper angle and length. CreateRow and update share m_updateType, which marks the list
 * event that an Add causes.
 */
#include "tools/CamUI_HolderSectionList.hxx"

#include "artisan/HolderSectionBuilder.hxx"
#include "blocks/List.hxx"
#include "cutting/CamUI_ValueList.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Turning.hxx"
#include "tools/CamUI_HolderSection.hxx"
#include "tools/CamUI_ListBuilderEdits.hxx"
#include "tools/CamUI_ToolRowLists.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* HolderSectionInterface = "CAM.HolderSectionBuilder";
constexpr int ChangeStep = 3;
constexpr int DeleteStep = 5;
// FollowRowMove speaks of its own operations 4 and 5; this interface has the same two moves under
// 7 and 8, so OnMove translates them.
constexpr int MoveStepDown = 7;
constexpr int MoveStepUp = 8;
constexpr int InsertStep = 12;
// What the tool is told after a step changed.
constexpr int HolderChangeReason = 2;
constexpr int HolderParameter = 1062;

// A step's values in row order: lower diameter, upper diameter, length, taper angle, corner radius.
struct StepValues {
    // The zeros also serve as the texts of a row that is not a HolderSection, see RowTexts.
    double lower = 0.0, upper = 0.0, length = 0.0, taper = 0.0, corner = 0.0;
};

// GetValues fills by position, and its order differs from both the list columns and the builder's
// arguments, so the values are passed on by name. The row must not be null.
StepValues StepValuesOf(HolderSection* row)
{
    StepValues step;
    row->GetValues(&step.lower, &step.upper, &step.length, &step.taper, &step.corner);
    return step;
}

// Answers the operation's code: zero means done, and callers treat anything else as a refusal. The
// first argument is the builder's tag.
int CallHolderBuilder(int operation, std::vector<Velkor::JAM::Argument> arguments)
{
    return Journalled(HolderSectionInterface)->Call(operation, std::move(arguments));
}

} // namespace

void HolderSectionList::InitCreate(Velkor::CamBuilder::HolderSectionBuilder* builder)
{
    InitCreateOnListBuilder(this, builder);
}

Velkor::CamBuilder::HolderSectionBuilder* HolderSectionList::SectionBuilder() const
{
    // Null when the list has no builder or one of another class. ShowValues and ShowHeldStep use
    // the result untested, so their callers check it first.
    return dynamic_cast<Velkor::CamBuilder::HolderSectionBuilder*>(m_compBuilder);
}

// The rows are listed right after init: the columns must stand by then.
void HolderSectionList::implement_init(Velkor::OM::MethodicObject*) { Configure(); }

void HolderSectionList::set_default_configuration()
{
    CamDataList::set_default_configuration();
    Configure();
}

// Runs both at init and when the default configuration is set, so its settings must bear being
// made twice. The offset field and the list are tested separately because either may be absent.
void HolderSectionList::Configure()
{
    if (m_tlHolderOffset) {
        m_tlHolderOffset->SetLabel("(OS) Offset");
        m_tlHolderOffset->set_with_group(true);
        m_tlHolderOffset->set_title(nat110("Tool Insertion"));
    }
    if (!m_camList)
        return;
    const char* titles[] = {nat110("##04Step"), nat110("Lower Diameter"), nat110("Length"),
                            nat110("Upper Diameter"), nat110("Taper Angle"), nat110("Corner Radius")};
    LayOutValueList(m_camList, m_listGroup,
                    {6, titles, "HolderSectionList::holderSectionList", HolderSectionFactory::Create(), "Holder Steps"});
    // The callbacks are static; the `this` given here comes back as their first argument.
    m_camList->set_create_fn(&HolderSectionList::CreateRowCallback, this);
    m_camList->set_delete_fn(&HolderSectionList::DeleteRowCallback, this);
    m_camList->set_add_button_sensitivity(true);
    m_camList->ShowMoveUpDownButtons(true);
    if (m_listGroup) {
        m_listGroup->set_with_group(true);
        Velkor::UI::FW::SetLogicalProperty(m_listGroup, "Expanded", true);
    }
}

// Columns: the step number, then lower diameter, length, upper diameter,
// taper angle and corner radius.
std::vector<std::string> HolderSectionList::RowTexts(Velkor::UICOMP* row, int index) const
{
    auto* step = dynamic_cast<HolderSection*>(row);
    const StepValues values = step ? StepValuesOf(step) : StepValues{};
    return NumberedRowTexts(index, {values.lower, values.length, values.upper, values.taper, values.corner});
}

// The first column holds the row's number, so an insert, a delete or a move leaves the numbers of
// other rows stale until this has run.
void HolderSectionList::RenumberRows()
{
    RenumberLiveRows(this, [this](Velkor::UICOMP* row, int index) { return RowTexts(row, index); });
}

// `values` in the builder's order: lower diameter, length, taper angle, corner radius.
HolderSection* HolderSectionList::NewRow(const std::vector<double>& values)
{
    HolderSection* row = HolderSectionFactory::Create();
    Velkor::CamBuilder::HolderSectionBuilder* builder = SectionBuilder();
    // Without a builder the upper diameter cannot be computed, so the row goes back without
    // values.
    if (!row || !builder)
        return row;
    ShowValues(row, values);
    row->SetSectionBuilder(builder);
    return row;
}

void HolderSectionList::ShowValues(HolderSection* row, const std::vector<double>& values) const
{
    // The indices are crossed on purpose: ComputeUpperDiameter takes the taper angle before the
    // length, while `values` holds the length at 1 and the taper angle at 2. `values` needs four
    // entries.
    const double upper = SectionBuilder()->ComputeUpperDiameter(values[0], values[2], values[1]);
    row->SetValues(values[0], upper, values[1], values[2], values[3]);
}

// The row shows step `index` as the builder holds it.
void HolderSectionList::ShowHeldStep(HolderSection* row, int index) const
{
    Velkor::CamBuilder::HolderSectionBuilder* builder = SectionBuilder();
    double* columns[4] = {nullptr, nullptr, nullptr, nullptr};
    builder->GetSections(&columns[0], &columns[1], &columns[2], &columns[3]);
    // An index outside the builder's sections leaves the row as it is; the columns are still freed
    // below.
    if (index >= 0 && index < builder->GetNumberOfSections())
        ShowValues(row, {columns[0][index], columns[1][index], columns[2][index], columns[3][index]});
    for (double* column : columns)
        SM_free(column);
}

Velkor::UICOMP* HolderSectionList::CreateItem() { return HolderSectionFactory::Create(); }

void HolderSectionList::PopulateList()
{
    Velkor::CamBuilder::HolderSectionBuilder* builder = SectionBuilder();
    if (!builder || !m_camList)
        return;
    // The offset belongs to the tool and not to a step, so it is bound even when the builder has
    // no sections.
    if (m_tlHolderOffset)
        m_tlHolderOffset->SetInheritBuilder(builder->GetTlHolderOffsetBuilder());
    double* columns[4] = {nullptr, nullptr, nullptr, nullptr};
    builder->GetSections(&columns[0], &columns[1], &columns[2], &columns[3]);
    // Rows are appended and none are removed first. The step number is also the row's index, so
    // the texts need no renumbering afterwards.
    for (int step = 0; step < builder->GetNumberOfSections(); ++step)
        if (HolderSection* row = NewRow({columns[0][step], columns[1][step], columns[2][step], columns[3][step]}))
            AppendValueRow(m_camList, row, RowTexts(row, step));
    // GetSections hands over four arrays that are the caller's to free. The rows have taken their
    // values by now.
    for (double* column : columns)
        SM_free(column);
}

void HolderSectionList::SetSelectedItem(Velkor::UICOMP* row, bool)
{
    auto* step = dynamic_cast<HolderSection*>(row);
    Velkor::CamBuilder::HolderSectionBuilder* builder = SectionBuilder();
    if (!step || !builder || !m_camList)
        return;
    // The builder must know the selected step before the row refreshes, because RefreshFromBuilder
    // shows the builder's selection. A list place is turned into a step index first, as the two
    // can differ.
    builder->SetSelectedHolderSection(GetItemIndex(m_camList->find_index(step)));
    step->RefreshFromBuilder();
}

void HolderSectionList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CamDataList::dialog_post_constructor(shown);
    if (!m_camList)
        return;
    // A dialog opens with a step selected where there is one: the current selection, or else the
    // first row. SetSelectedItem is then called directly so that the builder has the same
    // selection.
    Velkor::UICOMP* row = m_camList->ask_selected_comp();
    if (!row && (row = GetItem(0)))
        m_camList->set_selected_comp(row, false);
    if (row)
        SetSelectedItem(row, true);
}

Velkor::UICOMP* HolderSectionList::CreateRowCallback(void* list, std::vector<std::string>* texts)
{
    return static_cast<HolderSectionList*>(list)->CreateRow(texts);
}

int HolderSectionList::DeleteRowCallback(void* list, Velkor::UICOMP* row, int place)
{
    return static_cast<HolderSectionList*>(list)->DeleteRow(row, place);
}

// Add copies the selected step after it, or the seed row into an empty
// list; a list with rows but none selected adds nothing.
Velkor::UICOMP* HolderSectionList::CreateRow(std::vector<std::string>* texts)
{
    Velkor::CamBuilder::HolderSectionBuilder* builder = SectionBuilder();
    Velkor::UICOMP* selected = m_camList->ask_selected_comp();
    auto* source = dynamic_cast<HolderSection*>(GetItemCount() > 0 ? selected : m_camList->ask_seed());
    if (!builder || !source)
        return nullptr;
    // With the step at index 2 selected, the copy goes in at index 3; the seed row of an empty
    // list goes in at 0.
    const int position = source == selected ? GetItemIndex(m_camList->find_index(selected)) + 1 : 0;
    const StepValues step = StepValuesOf(source);
    int inserted = -1;
    // The builder is asked first, so a refused insert leaves no row without a step behind it.
    if (int refused = CallHolderBuilder(InsertStep, {OM_ask_object_tag(builder), position, step.lower, step.length,
                                                     step.taper, step.corner, &inserted})) {
        ReportBuilderError(this, refused);
        return nullptr;
    }
    // The upper diameter is not copied from the source row but computed again from the inserted
    // values.
    HolderSection* row = NewRow({step.lower, step.length, step.taper, step.corner});
    if (row && texts)
        *texts = RowTexts(row, position);
    // The event of this Add is the list's next one; it changes nothing.
    set_m_updateType(0);
    return row;
}

void HolderSectionList::OnInsert(Velkor::UICOMP*, Velkor::UICOMP*, int) { RenumberRows(); }

int HolderSectionList::DeleteRow(Velkor::UICOMP* row, int place)
{
    Velkor::CamBuilder::HolderSectionBuilder* builder = SectionBuilder();
    const int index = GetItemIndex(place);
    // A row without a step in the builder skips the call and is simply deleted.
    if (builder && index >= 0 && index < builder->GetNumberOfSections()) {
        // The step goes before the row: on a refusal the row is still there, and the 1 answered
        // keeps it in the list.
        if (int refused = CallHolderBuilder(DeleteStep, {OM_ask_object_tag(builder), index})) {
            ReportBuilderError(this, refused);
            return 1;
        }
    }
    // The row object is gone after this, so a caller must not use it once 0 is answered.
    OM_delete_object(row);
    return 0;
}

void HolderSectionList::OnDelete(Velkor::UICOMP*, int) { RenumberRows(); }

// The builder moves a step one place at a time (FollowRowMove): operation 7
// brings the step above a place down to it, operation 8 the one below it up.
void HolderSectionList::OnMove(Velkor::UICOMP*, Velkor::UICOMP* row, int from, int to)
{
    Velkor::CamBuilder::HolderSectionBuilder* builder = SectionBuilder();
    if (!m_camList || GetItemIndex(to) < 0 || !builder)
        return;
    const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
    // A row dragged from place 0 to place 2 in a list of three live rows passes two others, so the
    // builder gets operation 7 with index 1 and then with index 2. When a step is refused,
    // FollowRowMove has already put the list back, so the numbers still hold and nothing more is
    // done.
    if (!FollowRowMove(this, from, to, [tag](int operation, int index) {
            return CallHolderBuilder(operation == MoveRowDownToIndex ? MoveStepDown : MoveStepUp, {tag, index});
        }))
        return;
    RenumberRows();
    SelectItem(row);
}

Velkor::OM::UpdateResult HolderSectionList::WriteChangedRow(HolderSection* row)
{
    Velkor::CamBuilder::HolderSectionBuilder* builder = SectionBuilder();
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    const int place = m_camList->find_index(row);
    const int index = GetItemIndex(place);
    StepValues step = StepValuesOf(row);
    // Lower diameter, upper diameter, length and taper angle depend on each other, so one has to
    // give way. After a new length, for example, both diameters stay and the taper angle is
    // recomputed; after a new taper angle the upper diameter is. As the write carries no upper
    // diameter, an edit of it reaches the builder through the taper angle.
    switch (row->GetSyncReason()) {
    case HolderSection::UpperDiameterChanged:
    case HolderSection::LengthChanged:
    case HolderSection::LowerDiameterChanged:
        step.taper = builder->ComputeTaperAngle(step.lower, step.upper, step.length);
        break;
    case HolderSection::TaperAngleChanged:
        step.upper = builder->ComputeUpperDiameter(step.lower, step.taper, step.length);
        break;
    // No dependent value was touched, so the values are written as the row gave them.
    default:
        break;
    }
    const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
    // Read before the write, because an insert changes the count. A builder without sections has
    // no step to change, so the edited row is inserted as its first one.
    const bool held = builder->GetNumberOfSections() > 0;
    int inserted = -1;
    const auto write = [&] {
        return held ? CallHolderBuilder(ChangeStep, {tag, index, step.lower, step.length, step.taper, step.corner})
                    : CallHolderBuilder(InsertStep, {tag, 0, step.lower, step.length, step.taper, step.corner, &inserted});
    };
    // The row shows the step the builder kept, so that its next edit does not send the refused value.
    const auto showKept = [&] {
        // Without sections there is no kept step to show, and the row keeps what the user typed.
        if (held)
            ShowHeldStep(row, index);
    };
    if (!WrittenOrShowingHeld(this, write, showKept))
        return Velkor::OM::UpdateNotHandled;
    if (!held)
        m_camList->set_add_button_sensitivity(true);
    // Puts the recomputed value into the row's own fields; the next call brings the list's columns
    // in line.
    row->SetValues(step.lower, step.upper, step.length, step.taper, step.corner);
    RewriteValueRow(m_camList, place, RowTexts(row, index));
    // The tool hears of the change only after the builder has taken it.
    if (Velkor::CUTTER* tool = builder->GetTool())
        tool->NotifyChange(HolderChangeReason, HolderParameter);
    return Velkor::OM::UpdateHandled;
}

// The event an Add causes changes nothing; a user's edit is never taken for
// it, even when the Add raised no event of its own.
Velkor::OM::UpdateResult HolderSectionList::update()
{
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    if (m_camList && m_camList->ask_event()) {
        int updatedPlace = -1;
        auto* row = dynamic_cast<HolderSection*>(m_camList->find_updated(&updatedPlace));
        if (m_updateType == 0) {
            // The mark is used up by one list event. If that event names a changed row, it is a
            // real edit and is written below.
            set_m_updateType(1);
            if (!row)
                return Velkor::OM::UpdateHandled;
        }
        // A list event without a changed row needs no write but still counts as handled.
        result = row ? WriteChangedRow(row) : Velkor::OM::UpdateHandled;
    }
    Velkor::CamBuilder::HolderSectionBuilder* builder = SectionBuilder();
    // Looked at after the list's event as well, so both can be served in one call. A refused
    // offset leaves the result of the list part standing.
    if (m_tlHolderOffset && builder && m_tlHolderOffset->ask_event()) {
        const double offset = m_tlHolderOffset->GetDoubleValue() ? m_tlHolderOffset->GetDoubleValue()->ask_value() : 0.0;
        if (int refused = builder->SetTlHolderOffset(offset))
            ReportBuilderError(this, refused);
        else
            result = Velkor::OM::UpdateHandled;
    }
    return result;
}

} // namespace Velkor::CamUI
