/*
 * Shows a set of points as list rows and keeps their tags in m_points, from which the rows can be
 * made again. When the dialog is constructed, ShowPoints builds the rows from the kept tags;
 * afterwards update reads the rows back into m_points, so the list leads while the dialog is open.
 * Rows whose widget has no point yet are left out of the kept tags and hold Add insensitive until
 * a point is picked. After a deletion a neighbouring row is selected, which step_status and okay
 * look for when input is required.
 */
#include "cutting/CamUI_PointSet.hxx"

#include <cstdio>
#include <string>
#include <vector>

#include "blocks/List.hxx"
#include "blocks/Selectors.hxx"
#include "framecalc/Csys.hxx"
#include "framecalc/WcsOrigin.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int PointSetColumns = 3;
// Room for one coordinate: "%10.4f" of at most 14 characters and its terminator.
constexpr std::size_t CoordinateTextSize = 15;

// The points in a new array the caller frees; none for an empty list.
void CopyPoints(const std::vector<Velkor::OM::tag_t>& points, int* count, Velkor::OM::tag_t** copy)
{
    *count = static_cast<int>(points.size());
    *copy = nullptr;
    if (points.empty())
        return;
    *copy = static_cast<Velkor::OM::tag_t*>(SM_calloc(points.size(), sizeof(Velkor::OM::tag_t)));
    for (std::size_t i = 0; i < points.size(); ++i)
        (*copy)[i] = points[i];
}

Velkor::UICOMP_point* AsPointRow(Velkor::UICOMP* row)
{
    return IsA(row, Velkor::UICOMP_pointClassId) ? static_cast<Velkor::UICOMP_point*>(row) : nullptr;
}

bool HoldsPoint(Velkor::UICOMP* row)
{
    const Velkor::UICOMP_point* point = AsPointRow(row);
    return point && point->ask_point_tag() != 0;
}

// The texts of a row: the point's coordinates in the work coordinate
// system, else `newText` and two empty columns.
struct PointRowTexts {
    // Zeroed, so columns that are not written read as empty text. The column pointers lead into
    // this same object, so it has to stay alive until the list call that takes them returns, and a
    // copy would still point at the first one's buffers.
    char coordinates[PointSetColumns][CoordinateTextSize] = {};
    const char* columns[PointSetColumns] = {};

    PointRowTexts(Velkor::UICOMP* row, const char* newText)
    {
        for (int i = 0; i < PointSetColumns; ++i)
            columns[i] = coordinates[i];
        if (!HoldsPoint(row)) {
            columns[0] = nat110(newText);
            return;
        }
        double point[3];
        double origin[3];
        double axes[9];
        AsPointRow(row)->ask_point(point);
        WCS_ask_origin(origin);
        WCS_ask_matrix(axes);
        // Row i of the matrix is the i-th work axis, and each coordinate is the offset from the
        // work origin projected on it. With the origin at (10, 0, 0), XC along absolute Y and YC
        // along negative X, the point (12, 3, 0) has the offset (2, 3, 0) and shows 3.0000,
        // -2.0000 and 0.0000.
        for (int i = 0; i < PointSetColumns; ++i) {
            double coordinate = 0.0;
            for (int j = 0; j < 3; ++j)
                coordinate += axes[3 * i + j] * (point[j] - origin[j]);
            std::snprintf(coordinates[i], CoordinateTextSize, "%10.4f", coordinate);
        }
    }
};

Velkor::UICOMP* PointSetCreatesRow(void* set, std::vector<std::string>* texts)
{
    return static_cast<PointSet*>(set)->CreateListItemCb(texts);
}

// The row goes: the set deleted it.
int PointSetDeletesRow(void* set, Velkor::UICOMP* row, int index)
{
    static_cast<PointSet*>(set)->DeleteListItemCb(row, index);
    return 0;
}

} // namespace

void PointSet::InitCreate(const char* title, const char* pointTitle, int count, Velkor::OM::tag_t* points, bool ordered,
                          bool required, bool showAll)
{
    // The title, the point title and the flags are read by implement_init and
    // CreatePointComponent, so they are stored before init.
    set_title(title);
    set_m_pointTitle(pointTitle);
    SetPoints(count, points);
    set_m_pointSetIsOrdered(ordered);
    set_m_inputIsRequired(required);
    set_m_showAllPointGwifs(showAll);
    init(nullptr);
    post_init();
}

void PointSet::implement_init(Velkor::OM::MethodicObject*)
{
    const char* titles[PointSetColumns] = {nat110("XC"), nat110("YC"), nat110("ZC")};
    Velkor::UICOMP_point* seed = CreatePointComponent(0);
    set_m_list(Velkor::UICOMP_listFactory::Create(seed, nullptr, "Point Set List", PointSetColumns, titles,
                                                  &PointSetDeletesRow, this));
    m_list->set_create_fn(&PointSetCreatesRow, this);
    m_list->set_add_button_sensitivity_with_default_action(true, false);
    m_list->ShowMoveUpDownButtons(m_pointSetIsOrdered);
    Velkor::UICOMP* members[] = {m_list};
    set_m_group(Velkor::UICOMP_groupFactory::Create(ask_title(), 1, members));
}

Velkor::UICOMP_point* PointSet::CreatePointComponent(Velkor::OM::tag_t point)
{
    Velkor::UICOMP_point* widget =
        Velkor::UICOMP_pointFactory::Create(nat110("##33Point"), point, 2, !m_showAllPointGwifs);
    widget->SetAllowApparentIntersection(true);
    widget->set_title(m_pointTitle);
    return widget;
}

Velkor::UICOMP* PointSet::AddComponent(Velkor::OM::tag_t point)
{
    Velkor::UICOMP* widget = CreatePointComponent(point);
    // The texts are read from the widget, so it is made first. The new row is not selected here;
    // ShowPoints and focus do that after appending.
    const PointRowTexts texts(widget, "##20New");
    m_list->append(1, texts.columns, &widget);
    return widget;
}

Velkor::UICOMP* PointSet::CreateListItemCb(std::vector<std::string>* texts)
{
    Velkor::UICOMP* widget = CreatePointComponent(0);
    if (texts)
        *texts = {nat110("##22New"), "", ""};
    // Until the new row has its point, Add is the dialog's default action and cannot add another.
    m_list->set_add_button_sensitivity_with_default_action(false, true);
    return widget;
}

void PointSet::DeleteListItemCb(Velkor::UICOMP* row, int index)
{
    if (!AsPointRow(row))
        return;
    // Only the place is used from here on; the row pointer must not be touched once its object is
    // deleted.
    OM_delete_object(row);
    DeleteComponent(index);
}

void PointSet::DeleteComponent(int index)
{
    // With rows at places 0 to 3, deleting 1 selects 2, and deleting 3 selects 2 as well. When no
    // other row remains, null is passed.
    Velkor::UICOMP* next = GetNextNode(index);
    Velkor::UICOMP* selected = next ? next : GetPrevNode(index);
    m_list->set_selected_comp(selected, false);
}

Velkor::UICOMP* PointSet::NearestRow(int index, int step)
{
    const std::vector<Velkor::UICOMP*> rows = m_list ? m_list->ask_comps() : std::vector<Velkor::UICOMP*>{};
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return nullptr;
    // The search starts beside the index, so the row at the index itself is not returned, and
    // places without a row are stepped over. The step is 1 or -1; with 0 the loop would not
    // advance.
    for (int i = index + step; i >= 0 && i < static_cast<int>(rows.size()); i += step)
        if (rows[static_cast<std::size_t>(i)])
            return rows[static_cast<std::size_t>(i)];
    return nullptr;
}

Velkor::UICOMP* PointSet::GetPrevNode(int index) { return NearestRow(index, -1); }

Velkor::UICOMP* PointSet::GetNextNode(int index) { return NearestRow(index, 1); }

Velkor::UICOMP* PointSet::FindEmptyComponent()
{
    const std::vector<Velkor::UICOMP*> rows = m_list ? m_list->ask_comps() : std::vector<Velkor::UICOMP*>{};
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (*row && !HoldsPoint(*row))
            return *row;
    return nullptr;
}

void PointSet::UpdateComponentColumnTexts(Velkor::UICOMP* row)
{
    Velkor::UICOMP* selected = m_list ? m_list->ask_selected_comp() : nullptr;
    if (!selected)
        return;
    const PointRowTexts texts(row, "##21New");
    m_list->set_row_texts(m_list->find_index(selected), texts.columns);
    m_list->SetItemDeletable(selected, true);
}

void PointSet::UpdateAddButton()
{
    if (m_list)
        m_list->set_add_button_sensitivity(FindEmptyComponent() == nullptr);
}

void PointSet::GetPointsFromList(int* count, Velkor::OM::tag_t** points)
{
    std::vector<Velkor::OM::tag_t> held;
    for (Velkor::UICOMP* row : m_list ? m_list->ask_comps() : std::vector<Velkor::UICOMP*>{})
        if (HoldsPoint(row))
            held.push_back(AsPointRow(row)->ask_point_tag());
    CopyPoints(held, count, points);
}

void PointSet::GetPoints(int* count, Velkor::OM::tag_t** points)
{
    CopyPoints(std::vector<Velkor::OM::tag_t>(m_points.data, m_points.data + m_points.length), count, points);
}

void PointSet::SetPoints(int count, const Velkor::OM::tag_t* points)
{
    // The length drops to 0 before the argument is read, so the argument must not be the storage
    // of m_points itself. A null array or a count of 0 just empties the set.
    set_m_points_length(0);
    for (int i = 0; points && i < count; ++i)
        set_m_points(i, points[i]);
}

void PointSet::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    if (!m_list)
        return;
    int count = 0;
    Velkor::OM::tag_t* points = nullptr;
    // A copy is needed because ShowPoints hands it to SetPoints, which empties m_points first.
    // SM_free matches the SM_calloc in CopyPoints.
    GetPoints(&count, &points);
    ShowPoints(count, points);
    SM_free(points);
}

void PointSet::ShowPoints(int count, const Velkor::OM::tag_t* points)
{
    SetPoints(count, points);
    if (!m_list)
        return;
    m_list->clear_list();
    for (int i = 0; points && i < count; ++i)
        AddComponent(points[i]);
    m_list->set_selected_comp(m_list->ask_row(count - 1), false);
    m_list->set_add_button_sensitivity_with_default_action(true, false);
}

Velkor::OM::UpdateResult PointSet::update()
{
    if (!m_list)
        return Velkor::OM::UpdateHandled;
    Velkor::UICOMP* selected = m_list->ask_selected_comp();
    // Only a change event with a selected row touches the texts and Add; the tags are read back
    // below whatever the event was, so deletions and reordering reach m_points too.
    if (m_list->ask_event() == Velkor::UIFW_EVENT_CHANGED && selected) {
        UpdateComponentColumnTexts(selected);
        UpdateAddButton();
    }
    if (selected)
        m_list->EnsureVisible(selected);
    int count = 0;
    Velkor::OM::tag_t* points = nullptr;
    GetPointsFromList(&count, &points);
    SetPoints(count, points);
    SM_free(points);
    return Velkor::OM::UpdateHandled;
}

void PointSet::focus(bool on)
{
    UICOMP::focus(on);
    if (!m_list)
        return;
    if (on) {
        if (Velkor::UICOMP* selected = m_list->ask_selected_comp()) {
            UIFW_ask_uifw()->SetFocus(selected);
        } else {
            // The appended row is the last, so its place is the row count less one.
            // UpdateAddButton below then finds it without a point and switches Add off.
            AddComponent(0);
            m_list->set_selected_comp(m_list->ask_row(m_list->ask_row_count() - 1), false);
        }
    }
    UpdateAddButton();
}

// The group is the one item and contains the list; this method and ask_dialog_items both test
// m_group, so that the count and the filling agree.
int PointSet::ask_num_dialog_items() { return m_group ? OneDialogItem() : 0; }

void PointSet::ask_dialog_items(MT_item_s* items)
{
    if (m_group)
        FillSingleChildItem(items, m_group);
}

int PointSet::step_status()
{
    // The result is 0 exactly when okay returns false: input is required and there is no list or
    // no selected row.
    if (!m_inputIsRequired)
        return 1;
    return m_list && m_list->ask_selected_comp() ? 2 : 0;
}

bool PointSet::okay() { return !m_inputIsRequired || (m_list && m_list->ask_selected_comp()); }

} // namespace Velkor::CamUI
