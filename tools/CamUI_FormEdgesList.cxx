/*
 * Keeps a list of nose segments and the two initial edge fields in step with a form-edges builder.
 * PopulateList reads the builder into rows; from then on the create and delete callbacks and
 * update send each change to the builder through shared helpers. A row and its segment are matched
 * only by position, so additions go last and the rows are renumbered after a deletion. Configure
 * has to lay out the columns before PopulateList adds rows.
 */
#include "tools/CamUI_FormEdgesList.hxx"

#include "artisan/FormToolBuilders.hxx"
#include "blocks/List.hxx"
#include "cutting/CamUI_ValueList.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "tools/CamUI_AppendedRowLists.hxx"
#include "tools/CamUI_FormEdges.hxx"
#include "tools/CamUI_ListBuilderEdits.hxx"
#include "tools/CamUI_ToolRowLists.hxx"

namespace Velkor::CamUI {

namespace {

constexpr AppendedRowOperations FormEdgesOperations = {"CAM.FormEdgesBuilder", 5, 6, 7};
// One column for the row number and three for the segment's values; the titles in Configure must
// have as many entries.
constexpr int FormEdgesColumns = 4;

} // namespace

void FormEdgesList::InitCreate(Velkor::CamBuilder::FormEdgesBuilder* builder) { InitCreateOnListBuilder(this, builder); }

// Null when there is no builder or it is of another class, so each user tests the result first.
Velkor::CamBuilder::FormEdgesBuilder* FormEdgesList::EdgesBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::FormEdgesBuilder*>(m_compBuilder);
}

// The rows are listed right after init: the columns must stand by then.
void FormEdgesList::implement_init(Velkor::OM::MethodicObject*) { Configure(); }

void FormEdgesList::set_default_configuration()
{
    CamDataList::set_default_configuration();
    Configure();
}

void FormEdgesList::Configure()
{
    if (m_tlInsertAngle)
        m_tlInsertAngle->set_label("(A) Angle");
    if (m_tlCutEdgeLength)
        m_tlCutEdgeLength->set_label("(EL) Edge Length");
    // The group is filled only when both fields exist, so it is never handed a null member.
    if (m_initialEdgeGroup && m_tlInsertAngle && m_tlCutEdgeLength) {
        m_initialEdgeGroup->set_label("Initial Edge");
        Velkor::UICOMP* members[] = {m_tlInsertAngle, m_tlCutEdgeLength};
        m_initialEdgeGroup->set_members(2, members);
    }
    if (!m_camList)
        return;
    const char* titles[] = {nat110("Nose"), nat110("NR"), nat110("##01NA"), nat110("EL")};
    LayOutValueList(m_camList, m_listGroup,
                    {FormEdgesColumns, titles, "FormEdgesList::formEdgesList", FormEdgesFactory::Create(), "Nose Segments"});
    // `this` travels as the untyped context, and the static callbacks cast it back to
    // FormEdgesList, so exactly this type must be registered.
    m_camList->set_delete_fn(&FormEdgesList::DeleteRowCallback, this);
    m_camList->set_create_fn(&FormEdgesList::CreateRowCallback, this);
    m_camList->set_add_button_sensitivity(true);
    // Rows stand for segments by position and nothing here reorders the builder's segments, so a
    // row moved by hand would pair with the wrong one.
    m_camList->ShowMoveUpDownButtons(false);
    m_camList->set_label("Nose Segments");
    if (m_listGroup) {
        m_listGroup->set_expanded(true);
        m_listGroup->set_with_group(true);
    }
}

// Expects at least three values and does not check. The row is given the builder so that it can
// show its segment again later through UpdateFromBuilder.
FormEdges* FormEdgesList::NewRow(const std::vector<double>& values)
{
    FormEdges* row = FormEdgesFactory::Create();
    if (!row)
        return nullptr;
    row->SetEdgeValues(values[0], values[1], values[2]);
    row->SetFormEdgesBuilder(EdgesBuilder());
    return row;
}

// This bare row has no builder, so its UpdateFromBuilder does nothing until one is set.
Velkor::UICOMP* FormEdgesList::CreateItem() { return FormEdgesFactory::Create(); }

void FormEdgesList::PopulateList()
{
    Velkor::CamBuilder::FormEdgesBuilder* builder = EdgesBuilder();
    if (!builder)
        return;
    if (m_tlInsertAngle) {
        m_tlInsertAngle->set_value(builder->GetInitialAngle());
        m_tlInsertAngle->set_parent_builder(builder, "angle");
    }
    if (m_tlCutEdgeLength) {
        m_tlCutEdgeLength->set_value(builder->GetInitialEdgeLength());
        m_tlCutEdgeLength->set_parent_builder(builder, "edge_length");
    }
    if (!m_camList)
        return;
    int count = 0;
    double* columns[3] = {nullptr, nullptr, nullptr};
    builder->GetNoseSegments(&count, &columns[0], &columns[1], &columns[2]);
    // The loop only adds rows, so the list has to be empty on entry or its segments would be
    // listed twice.
    for (int segment = 0; segment < count; ++segment) {
        const std::vector<double> values = {columns[0][segment], columns[1][segment], columns[2][segment]};
        if (FormEdges* row = NewRow(values))
            AppendValueRow(m_camList, row, NumberedRowTexts(segment, values));
    }
    // The values were copied into the rows above, so the builder's arrays can go now.
    for (double* column : columns)
        SM_free(column);
}

void FormEdgesList::SetSelectedItem(Velkor::UICOMP* row, bool)
{
    auto* edge = dynamic_cast<FormEdges*>(row);
    if (!edge || !m_camList)
        return;
    // The selection must reach the builder before UpdateFromBuilder, which asks the builder for
    // its selected segment. For a row with index 2 the builder first selects 2, and the row then
    // shows segment 2; in the other order it would show the segment selected before.
    const int index = GetItemIndex(m_camList->find_index(edge));
    if (Velkor::CamBuilder::FormEdgesBuilder* builder = EdgesBuilder(); builder && index >= 0)
        builder->SetSelectedFormEdge(index);
    edge->UpdateFromBuilder();
}

void FormEdgesList::OnSelect(Velkor::UICOMP*, Velkor::UICOMP* row, int) { SetSelectedItem(row, true); }

void FormEdgesList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CamDataList::dialog_post_constructor(shown);
    Velkor::CamBuilder::FormEdgesBuilder* builder = EdgesBuilder();
    // A "New" row waiting for its first edit keeps Add as it left it.
    if (m_camList && builder && builder->GetNumberOfNoseSegments() > 0)
        FollowRowLimit(this, GetItemCount(), builder->GetMaximumNumberOfNoseSegments());
}

Velkor::UICOMP* FormEdgesList::CreateRowCallback(void* list, std::vector<std::string>* texts)
{
    return static_cast<FormEdgesList*>(list)->CreateRow(texts);
}

int FormEdgesList::DeleteRowCallback(void* list, Velkor::UICOMP* row, int place)
{
    return static_cast<FormEdgesList*>(list)->DeleteRow(row, place);
}

// Add copies the selected segment, or the seed row into an empty list; a
// list with rows but none selected adds nothing.
Velkor::UICOMP* FormEdgesList::CreateRow(std::vector<std::string>* texts)
{
    Velkor::CamBuilder::FormEdgesBuilder* builder = EdgesBuilder();
    auto* source = m_camList ? dynamic_cast<FormEdges*>(RowToCopy(this)) : nullptr;
    if (!builder || !source)
        return nullptr;
    const std::vector<double> values = source->EdgeValues();
    int index = -1;
    // The builder is asked before any row is made, so a refusal leaves no row behind. On success
    // `index` is the position used to number the new row.
    if (int refused =
            AppendCopiedRow(this, FormEdgesOperations, builder, builder->GetMaximumNumberOfNoseSegments(), values, &index)) {
        ReportBuilderError(this, refused);
        return nullptr;
    }
    FormEdges* row = NewRow(values);
    if (row && texts)
        *texts = NumberedRowTexts(index, values);
    return row;
}

// The builder puts a new segment at the end, so its row must stand there too for their positions
// to match.
void FormEdgesList::OnInsert(Velkor::UICOMP*, Velkor::UICOMP*, int index) { KeepAppendedRowLast(this, index); }

int FormEdgesList::DeleteRow(Velkor::UICOMP* row, int place)
{
    Velkor::CamBuilder::FormEdgesBuilder* builder = EdgesBuilder();
    // The builder deletes its segment first, and only then is the row object destroyed: after a
    // refusal the row must still be alive, since returning 1 keeps it in the list. Without a
    // builder only the row goes.
    if (builder) {
        if (int refused = DeleteListedRow(this, FormEdgesOperations, builder, builder->GetNumberOfNoseSegments(),
                                          builder->GetMaximumNumberOfNoseSegments(), place)) {
            ReportBuilderError(this, refused);
            return 1;
        }
    }
    OM_delete_object(row);
    return 0;
}

void FormEdgesList::OnDelete(Velkor::UICOMP*, int)
{
    // Later rows move up by one: after index 1 of three rows is deleted, the row that had index 2
    // has index 1 and needs new texts.
    RenumberLiveRows(this, [](Velkor::UICOMP* row, int index) {
        auto* edge = dynamic_cast<FormEdges*>(row);
        return NumberedRowTexts(index, edge ? edge->EdgeValues() : std::vector<double>(3, 0.0));
    });
}

Velkor::OM::UpdateResult FormEdgesList::update()
{
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    Velkor::CamBuilder::FormEdgesBuilder* builder = EdgesBuilder();
    if (m_camList && m_camList->ask_event()) {
        result = Velkor::OM::UpdateHandled;
        int updatedPlace = -1;
        auto* row = dynamic_cast<FormEdges*>(m_camList->find_updated(&updatedPlace));
        if (row && builder) {
            const int place = m_camList->find_index(row);
            const int index = GetItemIndex(place);
            const int held = builder->GetNumberOfNoseSegments();
            // The row shows the segment the builder kept, so that its next edit does not send the refused value;
            // the "New" row, of no segment yet, goes back to the empty row it was.
            const auto showKept = [&] {
                // With no segments held, ShowSegment would find any index out of range and leave
                // the refused values in the fields, so the row is zeroed directly.
                if (held > 0)
                    row->ShowSegment(builder, index);
                else
                    row->SetEdgeValues(0.0, 0.0, 0.0);
            };
            if (WriteEditedRow(this, FormEdgesOperations, builder, held, builder->GetMaximumNumberOfNoseSegments(),
                               place, index, row->EdgeValues(), showKept))
                result = Velkor::OM::UpdateNotHandled;
        }
    }
    // These come after the list, so an event of 2 on either field makes the result handled even
    // when the row edit above set it to not handled.
    for (Velkor::UICOMP_double* initial : {m_tlInsertAngle, m_tlCutEdgeLength})
        if (initial && initial->ask_event() == 2)
            result = Velkor::OM::UpdateHandled;
    return result;
}

} // namespace Velkor::CamUI
