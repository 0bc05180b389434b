/*
 * Keeps the rows of a list and the points of a builder in step, linked by the item index that
 * GetItemIndex derives from a row's place. PopulateList turns the points into rows once; after
 * that, adds, edits, deletes and moves go to the builder as journalled operations, and its answer
 * decides what the list shows. Names need special care, because the builder may store another one
 * than it was sent, so rows and columns are filled from the stored name. While the builder holds
 * no points, an edited row is inserted as the first one.
 */
#include "tools/CamUI_MillingTrackpointList.hxx"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

#include "artisan/MillingTrackpointBuilder.hxx"
#include "blocks/List.hxx"
#include "cutting/CamUI_ValueList.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/System.hxx"
#include "tools/CamUI_ListBuilderEdits.hxx"
#include "tools/CamUI_MillingTrackpoint.hxx"
#include "tools/CamUI_MillingTrackpointReader.hxx"
#include "tools/CamUI_ToolRowLists.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* TrackpointInterface = "CAM.MillingTrackpointBuilder";
// These numbers choose the builder operation. Insert and change carry a point's values and go
// through WritePoint; delete carries only an index and goes through Journal.
constexpr int InsertTrackpoint = 1;
constexpr int ChangeTrackpoint = 2;
constexpr int DeleteTrackpoint = 3;
constexpr int TrackpointColumns = 6;
constexpr const char* TrackpointTitle = "Tracking Points";

// Columns 3 to 5 show a register only while it is output.
std::vector<std::string> TrackpointTexts(const MillingTrackpointData& values)
{
    // The order must match TrackpointColumnTitles. A Z offset of 5 with its flag at 0 gives an
    // empty text here, while the row's field still holds the 5.
    return {values.name,
            ValueText(values.diameter),
            ValueText(values.distance),
            values.zOffsetUsed == 1 ? ValueText(values.zOffset) : "",
            values.adjustUsed == 1 ? std::to_string(values.adjust) : "",
            values.cutcomUsed == 1 ? std::to_string(values.cutcom) : ""};
}

bool SameNameIgnoringCase(const std::string& first, const std::string& second)
{
    // The sizes are compared first because std::equal reads as many characters from the second
    // string as the first one has. Taking them as unsigned char keeps std::tolower defined for
    // bytes above 127.
    return first.size() == second.size() &&
           std::equal(first.begin(), first.end(), second.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

std::array<const char*, TrackpointColumns> TrackpointColumnTitles()
{
    return {nat110("Name"),     nat110("Diameter"),        nat110("Distance"),
            nat110("Z Offset"), nat110("Adjust Register"), nat110("Cutcom Register")};
}

} // namespace

// The columns exist before the builder's rows are listed, so that rows keep
// all their texts; the rest of the layout comes with the configuration.
void MillingTrackpointList::implement_init(Velkor::OM::MethodicObject* data)
{
    set_title(TrackpointTitle);
    if (m_camList)
        m_camList->set_columns(TrackpointColumns, TrackpointColumnTitles().data());
    // The host hands over the tool's tracking-point builder; anything else lists nothing.
    if (IsA(data, Velkor::CamBuilder::MillingTrackpointBuilderClassId))
        SetListBuilder(data);
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetFavoriteMenuDisabled(true);
}

Velkor::CamBuilder::MillingTrackpointBuilder* MillingTrackpointList::TrackpointBuilder() const
{
    // Null when no builder is set or when it is of another class; PopulateList, CreateRow and
    // update test for that before they go on.
    return dynamic_cast<Velkor::CamBuilder::MillingTrackpointBuilder*>(m_compBuilder);
}

void MillingTrackpointList::set_default_configuration()
{
    CamDataList::set_default_configuration();
    if (!m_camList)
        return;
    // Held in a local because the layout call takes a raw pointer to the titles, which must stay
    // valid while it runs.
    const auto titles = TrackpointColumnTitles();
    LayOutValueList(m_camList, m_listGroup,
                    {TrackpointColumns, titles.data(), "MillingTrackpointList::MillingTrackpointList", NewRow(nullptr),
                     TrackpointTitle});
    // The callbacks are static, so the dialog travels along as a void pointer and is cast back in
    // them. It has to be passed as a MillingTrackpointList for that cast to hold.
    m_camList->set_create_fn(&MillingTrackpointList::CreateRowCallback, this);
    m_camList->set_delete_fn(&MillingTrackpointList::DeleteRowCallback, this);
    m_camList->set_add_button_sensitivity(true);
    m_camList->ShowMoveUpDownButtons(true);
    if (m_listGroup) {
        m_listGroup->set_expanded(true);
        m_listGroup->set_with_group(true);
    }
}

// With null values the row stays as its own initialisation left it: the defaults on a builder
// without points, unfilled on one that has some.
MillingTrackpoint* MillingTrackpointList::NewRow(const MillingTrackpointData* values)
{
    MillingTrackpoint* row = MillingTrackpointFactory::Create(TrackpointBuilder());
    if (row && values)
        row->SetValues(*values);
    return row;
}

Velkor::UICOMP* MillingTrackpointList::CreateItem() { return NewRow(nullptr); }

int MillingTrackpointList::Journal(int operation, std::initializer_list<Velkor::JAM::Argument> arguments)
{
    return JournalListOperation(TrackpointInterface, TrackpointBuilder(), operation, arguments);
}

int MillingTrackpointList::WritePoint(int operation, int index, const MillingTrackpointData& values,
                                      std::string* stored)
{
    int insertedAt = index;
    // The arguments go by position: the builder's tag, the index, the nine values in the order of
    // MillingTrackpointData, and the address that receives the stored name. A new value has to be
    // added in the place where the operation expects it.
    std::vector<Velkor::JAM::Argument> arguments{OM_ask_object_tag(TrackpointBuilder()),
                                                 index,
                                                 values.name.c_str(),
                                                 values.diameter,
                                                 values.distance,
                                                 values.zOffset,
                                                 values.zOffsetUsed,
                                                 values.adjust,
                                                 values.adjustUsed,
                                                 values.cutcom,
                                                 values.cutcomUsed,
                                                 stored};
    // An insert takes 13 arguments, a change only the 12 above.
    if (operation == InsertTrackpoint)
        arguments.emplace_back(&insertedAt);
    // Zero means the builder took the point; the callers treat any other code as a refusal.
    return Journalled(TrackpointInterface)->Call(operation, std::move(arguments));
}

void MillingTrackpointList::PopulateList()
{
    Velkor::CamBuilder::MillingTrackpointBuilder* builder = TrackpointBuilder();
    if (!builder || !m_camList)
        return;
    // One reader serves the whole loop, so the builder's arrays are fetched once and not for each
    // row.
    MillingTrackpointReader points(builder);
    for (int i = 0; i < points.Count(); ++i) {
        const MillingTrackpointData values = points.At(i);
        if (MillingTrackpoint* row = NewRow(&values))
            AppendValueRow(m_camList, row, TrackpointTexts(values));
    }
}

Velkor::UICOMP* MillingTrackpointList::CreateRowCallback(void* list, std::vector<std::string>* texts)
{
    return static_cast<MillingTrackpointList*>(list)->CreateRow(texts);
}

int MillingTrackpointList::DeleteRowCallback(void* list, Velkor::UICOMP* row, int place)
{
    return static_cast<MillingTrackpointList*>(list)->DeleteRow(row, place);
}

// Add copies the selected row, or the seed row into an empty list, and puts
// the copy after it under the name the builder stored; a list with rows but
// none selected adds nothing.
Velkor::UICOMP* MillingTrackpointList::CreateRow(std::vector<std::string>* texts)
{
    Velkor::CamBuilder::MillingTrackpointBuilder* builder = TrackpointBuilder();
    auto* source = dynamic_cast<MillingTrackpoint*>(RowToCopy(this));
    if (!builder || !source)
        return nullptr;
    // The seed row holds no place: its copy goes first.
    const int position = GetItemIndex(m_camList->find_index(source)) + 1;
    MillingTrackpointData values = source->GetValues();
    std::string stored;
    // The insert comes before the row is made, so a refusal leaves neither a row nor a changed
    // list. Copying the row at index 2 asks for position 3.
    if (int refused = WritePoint(InsertTrackpoint, position, values, &stored)) {
        ReportBuilderError(this, refused);
        return nullptr;
    }
    // The copy was sent under its source's name, so the row and its texts must take the name that
    // came back.
    values.name = stored;
    MillingTrackpoint* row = NewRow(&values);
    if (texts)
        *texts = TrackpointTexts(values);
    // Moves the builder's selection to the copy, at the index used for the insert.
    builder->SetSelectedTrackpoint(position);
    return row;
}

int MillingTrackpointList::DeleteRow(Velkor::UICOMP* row, int place)
{
    Velkor::CamBuilder::MillingTrackpointBuilder* builder = TrackpointBuilder();
    const int index = GetItemIndex(place);
    // A row whose index the builder does not hold skips the operation and is only deleted as an
    // object.
    if (builder && index >= 0 && index < builder->GetNumberOfTrackpoints()) {
        if (int refused = Journal(DeleteTrackpoint, {index})) {
            ReportBuilderError(this, refused);
            // Leaves before the row object is deleted, so a refused point keeps its row.
            return 1;
        }
        // The next Add into the empty list starts again from the defaults.
        auto* seed = dynamic_cast<MillingTrackpoint*>(m_camList->ask_seed());
        // The count is asked after the delete, so 0 means that the last point has just gone.
        if (seed && builder->GetNumberOfTrackpoints() == 0)
            seed->SetValues(MillingTrackpointData{});
    }
    OM_delete_object(row);
    return 0;
}

Velkor::OM::UpdateResult MillingTrackpointList::update()
{
    if (!m_camList || !m_camList->ask_event())
        return Velkor::OM::UpdateNotHandled;
    int updatedPlace = -1;
    auto* row = dynamic_cast<MillingTrackpoint*>(m_camList->find_updated(&updatedPlace));
    Velkor::CamBuilder::MillingTrackpointBuilder* builder = TrackpointBuilder();
    if (!row || !builder)
        return Velkor::OM::UpdateHandled;
    const int place = m_camList->find_index(row);
    MillingTrackpointData values = row->GetValues();
    // Taken before the write, because an insert raises the count. On an empty builder it stays
    // false, so the steps after the write still know that this was the first point.
    const bool held = builder->GetNumberOfTrackpoints() > 0;
    std::string stored;
    const auto write = [&] {
        return held ? WritePoint(ChangeTrackpoint, GetItemIndex(place), values, &stored)
                    : WritePoint(InsertTrackpoint, 0, values, &stored);
    };
    // The row shows the point the builder kept, so that its next edit does not send the refused value.
    const auto showKept = [&] {
        // With no points held there is nothing to go back to, so the row keeps what the user
        // entered.
        if (MillingTrackpointReader points(builder); held && GetItemIndex(place) < points.Count())
            row->SetValues(points.At(GetItemIndex(place)));
    };
    if (!WrittenOrShowingHeld(this, write, showKept))
        return Velkor::OM::UpdateNotHandled;
    // A name that differs only in case gives no warning: "TP" stored as "tp" passes silently, "TP"
    // stored as "tp1" is reported.
    if (held && !SameNameIgnoringCase(stored, values.name))
        UIFW_ask_uifw()->ShowWarning("Duplicate tracking point name. A unique name was generated.");
    if (!held)
        m_camList->set_add_button_sensitivity(true);
    // The row shows the name the builder keeps, as its column does.
    values.name = stored;
    row->SetValues(values);
    RewriteValueRow(m_camList, place, TrackpointTexts(values));
    return Velkor::OM::UpdateHandled;
}

void MillingTrackpointList::OnMove(Velkor::UICOMP*, Velkor::UICOMP* row, int from, int to)
{
    // A target place without an item index has no counterpart in the builder, so nothing is sent.
    if (!TrackpointBuilder() || GetItemIndex(to) < 0)
        return;
    if (!FollowRowMove(this, from, to, [this](int operation, int index) { return Journal(operation, {index}); }))
        return;
    SelectItem(row);
}

void MillingTrackpointList::SetSelectedItem(Velkor::UICOMP* row, bool)
{
    auto* item = dynamic_cast<MillingTrackpoint*>(row);
    if (!item || !m_camList)
        return;
    const int index = GetItemIndex(m_camList->find_index(item));
    if (Velkor::CamBuilder::MillingTrackpointBuilder* builder = TrackpointBuilder(); builder && index >= 0)
        builder->SetSelectedTrackpoint(index);
    // Comes after the builder's selection is set, because the row loads the point at the selected
    // index. In the other order it would show the point selected before.
    item->RefreshFromBuilder();
}

void MillingTrackpointList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    if (m_camList) {
        // Selecting a row on opening also sets the builder's selection and loads that row's fields
        // from it.
        Velkor::UICOMP* row = SelectedOrFirstRow(this);
        if (row)
            SetSelectedItem(row, true);
    }
    CamDataList::dialog_post_constructor(shown);
}

} // namespace Velkor::CamUI
