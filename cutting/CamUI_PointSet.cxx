#include "cutting/CamUI_PointSet.hxx"

#include <cstdio>
#include <vector>

#include "blocks/List.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int PointSetColumns = 3;
// Room for one coordinate: "%10.4f" and its terminator.
constexpr std::size_t CoordinateTextSize = 15;

// The points in a new array the caller frees; none for an empty list.
void CopyPoints(const std::vector<Velkor::OM::tag_t>& points, int* count, Velkor::OM::tag_t** copy)
{
    *count = static_cast<int>(points.size());
    *copy = nullptr;
    if (points.empty())
        return;
    *copy = static_cast<Velkor::OM::tag_t*>(SM_alloc(points.size() * sizeof(Velkor::OM::tag_t)));
    for (std::size_t i = 0; i < points.size(); ++i)
        (*copy)[i] = points[i];
}

} // namespace

void PointSet::InitCreate(const char* title, const char* pointTitle, int count, Velkor::OM::tag_t* points,
                          bool ordered, bool required, bool showAll)
{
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
    set_m_list(Velkor::UICOMP_listFactory::Create("Point Set List", PointSetColumns, titles));
    for (int i = 0; i < m_points.length; ++i)
        AddRow(m_points.data[i]);
    Velkor::UICOMP* members[] = {m_list};
    set_m_group(Velkor::UICOMP_groupFactory::Create(ask_title(), 1, members));
}

// A row of a point shows its coordinates; a row without one shows it is new.
void PointSet::AddRow(Velkor::OM::tag_t point)
{
    Velkor::UICOMP_point* widget = Velkor::UICOMP_pointFactory::Create(nat110("##33Point"), point, 2, !m_showAllPointGwifs);
    widget->SetAllowApparentIntersection(true);
    widget->set_title(m_pointTitle);
    char texts[PointSetColumns][CoordinateTextSize] = {};
    const char* row[PointSetColumns] = {texts[0], texts[1], texts[2]};
    if (point) {
        double coordinates[3];
        POINT_ask_coordinates(point, coordinates);
        for (int i = 0; i < PointSetColumns; ++i)
            std::snprintf(texts[i], CoordinateTextSize, "%10.4f", coordinates[i]);
    } else {
        row[0] = nat110("##20New");
    }
    Velkor::UICOMP* components[] = {widget};
    m_list->append(1, row, components);
}

void PointSet::GetPointsFromList(int* count, Velkor::OM::tag_t** points)
{
    std::vector<Velkor::OM::tag_t> held;
    for (Velkor::UICOMP* row : m_list ? m_list->ask_rows() : std::vector<Velkor::UICOMP*>{})
        if (IsA(row, "Velkor::UICOMP_point"))
            if (Velkor::OM::tag_t point = static_cast<Velkor::UICOMP_point*>(row)->ask_point_tag())
                held.push_back(point);
    CopyPoints(held, count, points);
}

void PointSet::GetPoints(int* count, Velkor::OM::tag_t** points)
{
    CopyPoints(std::vector<Velkor::OM::tag_t>(m_points.data, m_points.data + m_points.length), count, points);
}

void PointSet::SetPoints(int count, const Velkor::OM::tag_t* points)
{
    set_m_points_length(0);
    for (int i = 0; points && i < count; ++i)
        set_m_points(i, points[i]);
}

Velkor::OM::UpdateResult PointSet::update()
{
    int count = 0;
    Velkor::OM::tag_t* points = nullptr;
    GetPointsFromList(&count, &points);
    SetPoints(count, points);
    SM_free(points);
    return Velkor::OM::UpdateHandled;
}

int PointSet::ask_num_dialog_items() { return m_group ? OneDialogItem() : 0; }

void PointSet::ask_dialog_items(MT_item_s* items)
{
    if (m_group)
        FillSingleChildItem(items, m_group);
}

} // namespace Velkor::CamUI
