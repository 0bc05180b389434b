/*
 * Keeps the rows of a list in step with the sections of a builder. PopulateList makes the rows
 * from the builder's arrays; adding and deleting ask the builder before a row is made or removed.
 * A refused change leaves its code in m_addOrDelError, which update reports and clears at a later
 * list event. Edits also reach the builder through update, while selecting a row sets the
 * builder's selected section, from which the row then refreshes itself. GetItemIndex turns a row's
 * place into a section index, so rows and sections must stay in the same order.
 */
#include "tools/CamUI_UdtSectionList.hxx"

#include "artisan/UdtSectionBuilder.hxx"
#include "blocks/List.hxx"
#include "cutting/CamUI_ValueList.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/ToolDisplay.hxx"
#include "machina/Turning.hxx"
#include "tools/CamUI_AppendedRowLists.hxx"
#include "tools/CamUI_ListBuilderEdits.hxx"
#include "tools/CamUI_ToolRowLists.hxx"
#include "tools/CamUI_UdtSection.hxx"

namespace Velkor::CamUI {

namespace {

constexpr AppendedRowOperations UdtSectionOperations = {"CAM.UdtSectionBuilder", 6, 7, 3};

std::vector<double> SectionValuesOf(UdtSection* row)
{
    std::vector<double> values(4, 0.0);
    row->GetSectionValues(&values[0], &values[1], &values[2], &values[3]);
    return values;
}

} // namespace

void UdtSectionList::InitCreate(Velkor::CamBuilder::UdtSectionBuilder* builder)
{
    InitCreateOnListBuilder(this, builder);
}

Velkor::CamBuilder::UdtSectionBuilder* UdtSectionList::SectionBuilder() const
{
    // Gives null when the list has no builder or one of another type. ShowHeldSection does not
    // test for that, so its caller must.
    return dynamic_cast<Velkor::CamBuilder::UdtSectionBuilder*>(m_compBuilder);
}

// The rows are listed right after init: the columns must stand by then.
void UdtSectionList::implement_init(Velkor::OM::MethodicObject*) { Configure(); }

void UdtSectionList::set_default_configuration()
{
    CamDataList::set_default_configuration();
    Configure();
}

void UdtSectionList::Configure()
{
    // Runs both at init and when the defaults are set, and does nothing while the list widget is
    // absent.
    if (!m_camList)
        return;
    // Five columns: the row number, then the four values in the order GetSectionValues returns
    // them. The count passed below must match.
    const char* titles[] = {nat110("No."), nat110("Line Length"), nat110("Angle"), nat110("Radius"), nat110("Sweep")};
    LayOutValueList(m_camList, m_listGroup, {5, titles, "UdtSectionList::udtSectionList", UdtSectionFactory::Create(), ""});
    m_camList->set_create_fn(&UdtSectionList::CreateRowCallback, this);
    m_camList->set_delete_fn(&UdtSectionList::DeleteRowCallback, this);
    m_camList->set_add_button_sensitivity(true);
    m_camList->ShowMoveUpDownButtons(false);
    if (m_listGroup)
        Velkor::UI::FW::SetLogicalProperty(m_listGroup, "Expanded", true);
    // Configuring again also drops a refusal that has not been reported yet.
    set_m_addOrDelError(0);
}

std::vector<std::string> UdtSectionList::RowTexts(Velkor::UICOMP* row, int index) const
{
    auto* section = dynamic_cast<UdtSection*>(row);
    // A row that is not a UdtSection is listed with four zeros.
    return NumberedRowTexts(index, section ? SectionValuesOf(section) : std::vector<double>(4, 0.0));
}

UdtSection* UdtSectionList::NewRow(const double values[4])
{
    UdtSection* row = UdtSectionFactory::Create();
    if (!row)
        return nullptr;
    row->SetSectionValues(values[0], values[1], values[2], values[3]);
    row->SetSectionBuilder(SectionBuilder());
    return row;
}

Velkor::UICOMP* UdtSectionList::CreateItem() { return UdtSectionFactory::Create(); }

void UdtSectionList::PopulateList()
{
    Velkor::CamBuilder::UdtSectionBuilder* builder = SectionBuilder();
    if (!builder || !m_camList)
        return;
    int count = 0;
    double* columns[4] = {nullptr, nullptr, nullptr, nullptr};
    builder->GetUdtSections(&count, &columns[0], &columns[1], &columns[2], &columns[3]);
    for (int section = 0; section < count; ++section) {
        // The builder returns one array per value, so a section is read across them: section 1
        // takes element 1 of all four columns.
        const double values[4] = {columns[0][section], columns[1][section], columns[2][section], columns[3][section]};
        if (UdtSection* row = NewRow(values))
            AppendValueRow(m_camList, row, RowTexts(row, section));
    }
    // The rows have taken their values by now, so the arrays can go.
    for (double* column : columns)
        SM_free(column);
    auto* tool = dynamic_cast<Velkor::CUTTER*>(builder->GetParamObject());
    if (UI_CUTTER_s* record = UI_CUTTER_create(nullptr, tool))
        builder->SetMemoryPool(record->pool);
}

void UdtSectionList::SetSelectedItem(Velkor::UICOMP* row, bool)
{
    auto* section = dynamic_cast<UdtSection*>(row);
    if (!section || !m_camList)
        return;
    // The selection must reach the builder before UpdateFromBuilder, which reads whichever section
    // the builder has selected. A row without a valid index leaves that selection alone.
    const int index = GetItemIndex(m_camList->find_index(section));
    if (Velkor::CamBuilder::UdtSectionBuilder* builder = SectionBuilder(); builder && index >= 0)
        builder->SetSelectedUdtSection(index);
    section->UpdateFromBuilder();
}

void UdtSectionList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CamDataList::dialog_post_constructor(shown);
    Velkor::CamBuilder::UdtSectionBuilder* builder = SectionBuilder();
    if (!m_camList || !builder)
        return;
    Velkor::UICOMP* row = m_camList->ask_selected_comp();
    // Without a selection the first row is taken. An empty list yields index -1 and returns below,
    // before the builder's selection or the row limit is touched.
    if (!row && (row = GetItem(0)))
        m_camList->set_selected_comp(row, false);
    const int index = row ? GetItemIndex(m_camList->find_index(row)) : -1;
    if (index < 0)
        return;
    builder->SetSelectedUdtSection(index);
    if (auto* section = dynamic_cast<UdtSection*>(row))
        section->UpdateFromBuilder();
    // A "New" row waiting for its first edit keeps Add as it left it.
    if (builder->GetNumberOfUdtSections() > 0)
        FollowRowLimit(this, GetItemCount(), builder->GetMaximumNumberOfUdtSections());
}

Velkor::UICOMP* UdtSectionList::CreateRowCallback(void* list, std::vector<std::string>* texts)
{
    // The list pointer is the `this` that Configure registered with the callback.
    return static_cast<UdtSectionList*>(list)->CreateRow(texts);
}

int UdtSectionList::DeleteRowCallback(void* list, Velkor::UICOMP* row, int place)
{
    return static_cast<UdtSectionList*>(list)->DeleteRow(row, place);
}

// Add copies the selected section, or the seed row into an empty list; a
// list with rows but none selected adds nothing.
Velkor::UICOMP* UdtSectionList::CreateRow(std::vector<std::string>* texts)
{
    Velkor::CamBuilder::UdtSectionBuilder* builder = SectionBuilder();
    auto* source = m_camList ? dynamic_cast<UdtSection*>(RowToCopy(this)) : nullptr;
    if (!builder || !source)
        return nullptr;
    const std::vector<double> values = SectionValuesOf(source);
    int index = -1;
    // The builder takes the new section before a row exists, so a refusal leaves nothing to undo:
    // the code is kept for update and null is returned. On success, index numbers the new row's
    // texts.
    if (int refused = AppendCopiedRow(this, UdtSectionOperations, builder, builder->GetMaximumNumberOfUdtSections(),
                                      values, &index)) {
        set_m_addOrDelError(refused);
        return nullptr;
    }
    UdtSection* row = NewRow(values.data());
    if (row && texts)
        *texts = NumberedRowTexts(index, values);
    return row;
}

// The builder keeps sections in the order they were added, so a new row placed between others
// would stand for the wrong section.
void UdtSectionList::OnInsert(Velkor::UICOMP*, Velkor::UICOMP*, int index) { KeepAppendedRowLast(this, index); }

int UdtSectionList::DeleteRow(Velkor::UICOMP* row, int place)
{
    Velkor::CamBuilder::UdtSectionBuilder* builder = SectionBuilder();
    if (builder) {
        // The builder deletes first. If it refuses, 1 keeps the row and the code waits for update;
        // without a builder the row is simply removed.
        if (int refused = DeleteListedRow(this, UdtSectionOperations, builder, builder->GetNumberOfUdtSections(),
                                          builder->GetMaximumNumberOfUdtSections(), place)) {
            set_m_addOrDelError(refused);
            return 1;
        }
    }
    OM_delete_object(row);
    return 0;
}

void UdtSectionList::OnDelete(Velkor::UICOMP*, int)
{
    // Rows behind the deleted one move up and need new numbers: of indexes 0, 1 and 2, removing 1
    // turns the old 2 into 1.
    RenumberLiveRows(this, [this](Velkor::UICOMP* row, int index) { return RowTexts(row, index); });
}

// The row shows section `index` as the builder holds it.
void UdtSectionList::ShowHeldSection(UdtSection* row, int index) const
{
    Velkor::CamBuilder::UdtSectionBuilder* builder = SectionBuilder();
    int count = 0;
    double* columns[4] = {nullptr, nullptr, nullptr, nullptr};
    builder->GetUdtSections(&count, &columns[0], &columns[1], &columns[2], &columns[3]);
    // An index outside the builder's sections leaves the row's values unchanged.
    if (index >= 0 && index < count)
        row->SetSectionValues(columns[0][index], columns[1][index], columns[2][index], columns[3][index]);
    for (double* column : columns)
        SM_free(column);
}

Velkor::OM::UpdateResult UdtSectionList::update()
{
    if (!m_camList || !m_camList->ask_event())
        return Velkor::OM::UpdateNotHandled;
    int updatedPlace = -1;
    auto* row = dynamic_cast<UdtSection*>(m_camList->find_updated(&updatedPlace));
    Velkor::CamBuilder::UdtSectionBuilder* builder = SectionBuilder();
    // Place and index are worked out before the error check because both the error path and the
    // edit path need them.
    const int place = row ? m_camList->find_index(row) : -1;
    const int index = GetItemIndex(place);
    if (m_addOrDelError) {
        ReportBuilderError(this, m_addOrDelError);
        // Cleared once reported, so that one refusal is shown once and the next event can write
        // again.
        set_m_addOrDelError(0);
        // The event that shows the error writes nothing: its row shows what the builder holds.
        if (row && builder)
            ShowHeldSection(row, index);
        return Velkor::OM::UpdateNotHandled;
    }
    if (!row || !builder)
        return Velkor::OM::UpdateHandled;
    // Read before the write, so showKept goes by the count from before this edit. At 0 there is no
    // kept section to show, and the row keeps what the user typed.
    const int held = builder->GetNumberOfUdtSections();
    // The row shows the section the builder kept, so that its next edit does not send the refused value.
    const auto showKept = [&] {
        if (held > 0)
            ShowHeldSection(row, index);
    };
    // A non-zero result ends the event as not handled; zero counts it as handled.
    if (WriteEditedRow(this, UdtSectionOperations, builder, held, builder->GetMaximumNumberOfUdtSections(), place,
                       index, SectionValuesOf(row), showKept))
        return Velkor::OM::UpdateNotHandled;
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
