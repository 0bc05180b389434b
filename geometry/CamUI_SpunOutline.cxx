/*
 * Edits the sets of section planes of a spun outline, draws the planes as a preview and has the
 * outline generated from them. Each list row stands for one set, and the columns depend on the
 * outline's type. On an event, update rewrites the selected rows' texts from their sets, adjusts
 * the Add button and redraws the planes. Drawing relies on the box, the radius and the coordinate
 * system that set_default_configuration prepares. Applying stores the sets, generates the outline
 * and stores the option that made it, stopping at the first step that fails.
 */
#include "geometry/CamUI_SpunOutline.hxx"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "artisan/SpunOutlineBuilders.hxx"
#include "blocks/List.hxx"
#include "forma/DialogItem.hxx"
#include "framecalc/FloorBox.hxx"
#include "frameset/DisplayPlane.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "geometry/CamUI_SpunOutlineGeom.hxx"
#include "geometry/CamUI_SpunOutlineSet.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "numera/Rotation.hxx"
#include "numera/Tolerance.hxx"

namespace Velkor::CamUI {

namespace {

namespace SOB = Velkor::CamBuilder;

constexpr const char* SectionPlanesInterface = "CAM.SpunOutlineGeom";
constexpr int StorePlanesAtAnglesOperation = 3;
constexpr int StorePlanesThroughPointsOperation = 4;
constexpr int GenerateFromPlanesOperation = 7;
constexpr int StorePlanesOptionOperation = 2;
constexpr int OutlinePlanesAtAngles = 2;
constexpr int PlaneColumnWidth = 80;
// What on_apply answers for planes that make no outline: the dialog stays open.
constexpr int PlanesMakeNoOutline = 1;

std::string FormatPlaneDouble(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

std::string FormatPlaneCount(int value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

SpunOutlineSet* PlaneRowOf(Velkor::UICOMP* row)
{
    return IsA(row, Velkor::CamUI::SpunOutlineSetClassId) ? static_cast<SpunOutlineSet*>(row) : nullptr;
}

Velkor::UICOMP* CreatePlaneRowCallback(void* dialog, std::vector<std::string>* texts)
{
    return static_cast<SpunOutline*>(dialog)->CreatePlaneRow(nullptr, texts);
}

int DeletePlaneRowCallback(void* dialog, Velkor::UICOMP* row, int)
{
    return static_cast<SpunOutline*>(dialog)->DeletePlaneRow(row);
}

// `point` turned by `degrees` about the first axis.
void RotateAboutFirstAxis(double point[3], double degrees)
{
    const double firstAxis[3] = {1.0, 0.0, 0.0};
    // Degrees become radians, 90 giving pi/2, and the result is written over the input point.
    vec_rotate(point, firstAxis, degrees * std::numbers::pi / 180.0, point);
}

// Outline coordinates to absolute ones through the system (origin, three axes).
void ToAbsolute(const double* csys, const double local[3], double* absolute)
{
    // csys holds twelve numbers: the origin at 0 to 2 and the axes from 3, 6 and 9 on. With origin
    // (10, 0, 0) and unit axes along the absolute ones, (1, 2, 3) becomes (11, 2, 3).
    for (int k = 0; k < 3; ++k)
        absolute[k] = csys[k] + local[0] * csys[3 + k] + local[1] * csys[6 + k] + local[2] * csys[9 + k];
}

// The outline's sets as the four arrays it hands out, freed however the
// store that reads them ends.
struct PlaneSets {
    explicit PlaneSets(const SOB::SpunOutline& outline)
    {
        outline.AskSets(&count, &starts, &increments, &numbers, &points);
    }
    ~PlaneSets()
    {
        SM_free(starts);
        SM_free(increments);
        SM_free(numbers);
        SM_free(points);
    }
    PlaneSets(const PlaneSets&) = delete;
    PlaneSets& operator=(const PlaneSets&) = delete;

    int count = 0;
    double* starts = nullptr;
    double* increments = nullptr;
    int* numbers = nullptr;
    Velkor::OM::tag_t* points = nullptr;
};

// The radius along one axis: the larger of the two ends, the maximum unless
// the minimum is larger beyond the tolerance.
double LargerEnd(double minimum, double maximum, double tolerance)
{
    // Compares sizes but returns the signed value: -8 and 5 give -8, while -5 and 5 are equal in
    // size and give 5.
    return std::fabs(minimum) - std::fabs(maximum) > tolerance ? minimum : maximum;
}

} // namespace

void SpunOutline::implement_init(Velkor::OM::MethodicObject* data)
{
    if (IsA(data, Velkor::CamBuilder::SpunOutlineClassId))
        m_outline = static_cast<SOB::SpunOutline*>(static_cast<Velkor::OM::Object*>(data));
    create_tree(nullptr, true);
    if (!m_previewBlock)
        m_previewBlock = PreviewBlockFactory::Create();
    PopulateList();
}

void SpunOutline::implement_destroy()
{
    if (m_scsys)
        SM_free(m_scsys);
    set_m_scsys(nullptr);
    // The member is cleared before the block is deleted, so nothing called during the deletion
    // finds a dying block; the validity test covers a block that is already gone.
    PreviewBlock* preview = m_previewBlock;
    m_previewBlock = nullptr;
    if (preview && OM_valid_pointer(preview))
        OM_delete_object(preview);
}

bool SpunOutline::IsPartOutline() const { return m_outline && m_outline->IsPart(); }

// Planes at angles show a start angle, an increment and a number; otherwise the start is dropped.
// The row texts and the column titles both follow this number.
int SpunOutline::ColumnCount() const
{
    return m_outline && m_outline->GetType() == OutlinePlanesAtAngles ? 3 : 2;
}

std::vector<std::string> SpunOutline::RowTexts(const SOB::SpunOutlineSet* set) const
{
    if (ColumnCount() == 3)
        return {FormatPlaneDouble(set->GetStartAngle()), FormatPlaneDouble(set->GetIncrement()),
                FormatPlaneCount(set->GetNumber())};
    if (set->IsNewBuilder())
        return {nat110("New"), ""};
    return {FormatPlaneDouble(set->GetIncrement()), FormatPlaneCount(set->GetNumber())};
}

int SpunOutline::ask_num_dialog_items() { return 2; }

void SpunOutline::ask_dialog_items(MT_item_s* items)
{
    FillSingleChildItem(items, m_planeList);
    FillSingleChildItem(items + 1, m_previewBlock);
}

void SpunOutline::set_default_configuration()
{
    UICOMP::set_default_configuration();
    set_title("Number of Planes");
    if (m_planeList) {
        m_planeList->set_title("Radial Section Planes");
        m_planeList->set_label("Radial Section Planes");
        m_planeList->set_with_group(true);
        ShowColumns();
        m_planeList->set_app_id("SpunOutlinePlane::SpunOutline");
        if (!m_planeList->ask_seed()) {
            SpunOutlineSet* seed = SpunOutlineSetFactory::Create(nullptr);
            if (seed && m_outline)
                seed->SetType(m_outline->GetType());
            m_planeList->set_seed(seed);
        }
        m_planeList->set_delete_fn(&DeletePlaneRowCallback, this);
        m_planeList->set_create_fn(&CreatePlaneRowCallback, this);
        m_planeList->SetHasColumnTitles(true);
        m_planeList->SetAllColumnsUnsortable();
        m_planeList->SetMultipleEdit(true);
    }
    if (m_previewBlock) {
        m_previewBlock->set_visibility(true);
        m_previewBlock->SetExpanded(true);
    }
    if (!m_outline)
        return;
    // The box is minimum and maximum for each axis in turn, so indices 2 to 5 are the two
    // directions across the outline's first axis.
    double box[6] = {-1, 1, -1, 1, -1, 1};
    m_outline->AskSolidBox(box);
    set_m_solidBoxing(box);
    const double tolerance = EQ_ask_length_tolerance();
    const double y = LargerEnd(box[2], box[3], tolerance);
    const double z = LargerEnd(box[4], box[5], tolerance);
    // The distance from the first axis to the farthest edge of the box: ends of 3 and 4 give 5. A
    // plane this wide reaches that edge, within the tolerance, when turned to it.
    set_m_length(std::sqrt(y * y + z * z));
    if (!m_scsys)
        set_m_scsys(static_cast<double*>(SM_alloc(12 * sizeof(double))));
    m_outline->AskCoordinateSystem(m_scsys);
}

// Made with the list, so that the rows it lists keep every text.
void SpunOutline::ShowColumns()
{
    if (!m_planeList || m_planeList->ask_num_columns() == ColumnCount())
        return;
    if (ColumnCount() == 3) {
        const char* titles[] = {nat110("##09Start"), nat110("Increment"), nat110("Number")};
        m_planeList->set_columns(3, titles);
    } else {
        const char* titles[] = {nat110("Increment"), nat110("Number")};
        m_planeList->set_columns(2, titles);
    }
}

void SpunOutline::PopulateList()
{
    if (!m_outline || !m_planeList)
        return;
    ShowColumns();
    for (SOB::SpunOutlineSet* set : m_outline->GetSets()) {
        Velkor::UICOMP* row = SpunOutlineSetFactory::Create(set);
        const std::vector<std::string> texts = RowTexts(set);
        // The pointers refer into texts, which must therefore live until append returns. A
        // two-column row fills the third place with an empty string.
        const char* shown[3] = {texts[0].c_str(), texts[1].c_str(), texts.size() > 2 ? texts[2].c_str() : ""};
        m_planeList->append(1, shown, &row);
    }
}

// Makes the row for a set, and the set itself when none is given. A new set copies the selected
// row's set if there is one; otherwise it takes the outline's default angles, or the seed row's
// values when the planes are not at angles. Without an outline and without a set the result is
// null.
Velkor::UICOMP* SpunOutline::CreatePlaneRow(SOB::SpunOutlineSet* set, std::vector<std::string>* texts)
{
    if (!set && m_outline) {
        SpunOutlineSet* selected = m_planeList ? PlaneRowOf(m_planeList->ask_selected_comp()) : nullptr;
        if (SOB::SpunOutlineSet* copied = selected ? selected->GetSetBuilder() : nullptr) {
            set = SOB::SpunOutlineSetFactory::Create(m_outline, copied->GetStartAngle(), copied->GetIncrement(),
                                                     copied->GetNumber(), copied->GetPoint());
        } else if (m_outline->GetType() == OutlinePlanesAtAngles) {
            double start = 0.0;
            double increment = 0.0;
            int number = 0;
            m_outline->GetDefaults(&start, &increment, &number);
            set = SOB::SpunOutlineSetFactory::Create(m_outline, start, increment, number, 0);
        } else {
            double start = 0.0;
            double increment = 0.0;
            int number = 0;
            Velkor::OM::tag_t point = 0;
            if (SpunOutlineSet* seed = m_planeList ? PlaneRowOf(m_planeList->ask_seed()) : nullptr)
                seed->GetValues(&start, &increment, &number, &point);
            set = SOB::SpunOutlineSetFactory::Create(m_outline, start, increment, number, point);
            // Marked new so that the row reads "New" and UpdateAddButton blocks Add until the set
            // is no longer new. A copied set does not get the mark here.
            set->SetNewBuilder(true);
        }
        m_outline->AddSet(set);
    }
    if (!set)
        return nullptr;
    Velkor::UICOMP* row = SpunOutlineSetFactory::Create(set);
    if (texts)
        *texts = RowTexts(set);
    return row;
}

int SpunOutline::DeletePlaneRow(Velkor::UICOMP* row)
{
    if (!m_outline)
        return -1;
    // The set is removed while the row still exists, as the row is the way to it. A row without a
    // set is just deleted.
    if (SpunOutlineSet* planes = PlaneRowOf(row); planes && planes->GetSetBuilder())
        m_outline->RemoveSet(planes->GetSetBuilder());
    OM_delete_object(row);
    return 0;
}

void SpunOutline::UpdateAddButton()
{
    if (!m_planeList || !m_outline)
        return;
    bool newSet = false;
    for (const SOB::SpunOutlineSet* set : m_outline->GetSets())
        newSet = newSet || set->IsNewBuilder();
    // One set still marked new is enough to switch Add off, so new sets do not pile up.
    m_planeList->set_add_button_sensitivity(!newSet);
}

void SpunOutline::RefreshSelectedRows()
{
    if (!m_planeList)
        return;
    const int columns = m_planeList->ask_num_columns();
    for (Velkor::UICOMP* selected : m_planeList->ask_selected_rows()) {
        SpunOutlineSet* row = PlaneRowOf(selected);
        SOB::SpunOutlineSet* set = row ? row->GetSetBuilder() : nullptr;
        if (!set)
            continue;
        const int place = m_planeList->find_index(row);
        // Three columns begin with the start angle, two with the increment, in the order RowTexts
        // uses. A new set in a two-column list keeps its "New" text.
        if (columns == 3) {
            m_planeList->set_column(place, 0, FormatPlaneDouble(set->GetStartAngle()).c_str());
            m_planeList->set_column(place, 1, FormatPlaneDouble(set->GetIncrement()).c_str());
            m_planeList->set_column(place, 2, FormatPlaneCount(set->GetNumber()).c_str());
        } else if (columns == 2 && !set->IsNewBuilder()) {
            m_planeList->set_column(place, 0, FormatPlaneDouble(set->GetIncrement()).c_str());
            m_planeList->set_column(place, 1, FormatPlaneCount(set->GetNumber()).c_str());
        }
    }
}

void SpunOutline::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    // An outline without listed sets starts the creation of one, and this comes before the Add
    // button is judged because the created set may be new.
    if (m_outline && m_planeList && m_planeList->ask_row_count() == 0)
        m_planeList->InitiateCreation();
    UpdateAddButton();
    if (m_planeList)
        for (int column = 0; column < m_planeList->ask_num_columns(); ++column)
            m_planeList->set_column_width(column, PlaneColumnWidth);
    DisplayPlanes(m_previewBlock && m_previewBlock->AskDynamicValue());
}

Velkor::OM::UpdateResult SpunOutline::update()
{
    const bool handled = (m_planeList && m_planeList->ask_event()) || (m_previewBlock && m_previewBlock->ask_event());
    // The texts and the Add button are refreshed even when neither block has an event; just the
    // redraw waits for one from the list or the preview.
    RefreshSelectedRows();
    UpdateAddButton();
    if (!handled)
        return Velkor::OM::UpdateNotHandled;
    DisplayPlanes(m_previewBlock && m_previewBlock->AskDynamicValue());
    return Velkor::OM::UpdateHandled;
}

void SpunOutline::focus(bool gained)
{
    UICOMP::focus(gained);
    // A selection that exists is left alone. Otherwise the first row is selected and focused, or a
    // first set is created when the list is empty.
    if (!gained || !m_planeList || m_planeList->ask_selected_comp())
        return;
    if (m_planeList->ask_row_count() > 0) {
        m_planeList->set_selected_comp(m_planeList->ask_row(0), false);
        if (Velkor::UICOMP* first = m_planeList->ask_row(0))
            UIFW_ask_uifw()->SetFocus(first);
    } else {
        m_planeList->InitiateCreation();
    }
}

void SpunOutline::implement_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (SpunOutlineSet* row =
            IsA(child, Velkor::CamUI::SpunOutlineSetClassId) ? static_cast<SpunOutlineSet*>(child) : nullptr)
        row->FocusPoint(gained);
}

void SpunOutline::DisplayPlanes(bool show)
{
    int count = 0;
    double* angles = nullptr;
    if (m_outline)
        m_outline->AskPlaneAngles(&count, &angles);
    // The array of display planes grows here and does not shrink, so planes are reused. After five
    // were shown, three angles redraw indices 0 to 2 and hide 3 and 4; with show false each
    // existing plane is hidden.
    if (show && count > m_planesDisplay.length)
        set_m_planesDisplay_length(count);
    for (int index = 0; index < m_planesDisplay.length; ++index) {
        if (show && index < count)
            DisplayPlane(index, angles[index]);
        else if (Velkor::UICOMP_display_plane* plane = m_planesDisplay[index])
            plane->set_visibility(false);
    }
    if (angles)
        SM_free(angles);
}

void SpunOutline::DisplayPlane(int index, double angle)
{
    if (index < 0 || index >= m_planesDisplay.length || !m_scsys)
        return;
    if (!m_planesDisplay[index])
        set_m_planesDisplay(index, Velkor::UICOMP_display_planeFactory::Create(0));
    Velkor::UICOMP_display_plane* plane = m_planesDisplay[index];
    if (!plane)
        return;
    const double x0 = m_solidBoxing[0];
    const double x1 = m_solidBoxing[1];
    // Both points start at angle 0, at the full radius along the second axis, and are then turned
    // to the plane's angle. With x0 = 0, x1 = 10 and a radius of 5 the corners at angle 0 are (10,
    // 0, 0), (10, 5, 0), (0, 5, 0) and (0, 0, 0) in outline coordinates.
    double outer[3] = {x1, m_length, 0.0};
    double inner[3] = {x0, m_length, 0.0};
    RotateAboutFirstAxis(outer, angle);
    RotateAboutFirstAxis(inner, angle);
    const double axisEnd[3] = {x1, 0.0, 0.0};
    const double axisStart[3] = {x0, 0.0, 0.0};
    double rectangle[12];
    ToAbsolute(m_scsys, axisEnd, rectangle);
    ToAbsolute(m_scsys, outer, rectangle + 3);
    ToAbsolute(m_scsys, inner, rectangle + 6);
    ToAbsolute(m_scsys, axisStart, rectangle + 9);
    double origin[3];
    ToAbsolute(m_scsys, axisEnd, origin);
    plane->set_display_data(origin, rectangle);
    plane->set_visibility(true);
}

// Stores the planes, generates the outline, then records the option, in this order, because each
// step builds on the one before. A failure returns PlanesMakeNoOutline before the base class
// applies. Without a geometry there is nothing to generate and the base class alone decides.
int SpunOutline::on_apply()
{
    SOB::SpunOutlineGeom* geometry = m_outline ? m_outline->GetGeometry() : nullptr;
    if (!geometry)
        return UICOMP::on_apply();
    const Velkor::OM::tag_t geometryTag = OM_ask_object_tag(geometry);
    const bool atAngles = m_outline->GetType() == OutlinePlanesAtAngles;
    int refused = 0;
    {
        // Lives in its own block, so the four arrays are freed once the store call has returned
        // and before the outline is generated.
        const PlaneSets sets(*m_outline);
        std::vector<Velkor::JAM::Argument> arguments{geometryTag, sets.count};
        // The arguments run by kind and not by set. Two sets at angles give geometry, 2, start,
        // start, increment, increment, number, number, which is 2 + 3 * 2 = 8 entries.
        arguments.reserve(2 + 3 * static_cast<std::size_t>(sets.count));
        for (int i = 0; i < sets.count; ++i) {
            if (atAngles)
                arguments.emplace_back(sets.starts[i]);
            else
                arguments.emplace_back(sets.points[i]);
        }
        for (int i = 0; i < sets.count; ++i)
            arguments.emplace_back(sets.increments[i]);
        for (int i = 0; i < sets.count; ++i)
            arguments.emplace_back(sets.numbers[i]);
        refused = Journalled(SectionPlanesInterface)
                      ->Call(atAngles ? StorePlanesAtAnglesOperation : StorePlanesThroughPointsOperation,
                             std::move(arguments));
    }
    // Planes the outline did not take make nothing: the dialog stays open on them.
    if (refused != 0) {
        ReportOnDialog(this, refused);
        return PlanesMakeNoOutline;
    }
    // Handed to the call by pointer. The return value tells whether the call failed, generated
    // whether a successful call made an outline, so the two are checked apart.
    int generated = 1;
    // A refused generation made no outline either; the user hears the host's code.
    if (const int failed = Journalled(SectionPlanesInterface)->Call(GenerateFromPlanesOperation, {geometryTag, &generated})) {
        ReportOnDialog(this, failed);
        return PlanesMakeNoOutline;
    }
    if (!generated) {
        UIFW_ask_uifw()->ShowError(
            IsPartOutline() ? "A Spun Outline cannot be created from the specified planes.\n"
                              "Change the Spun Outline option, the section plane parameters,\n"
                              "or use Specify Part Boundaries to define the part geometry."
                            : "A Spun Outline cannot be created from the specified planes.\n"
                              "Change the Spun Outline option, the section plane parameters,\n"
                              "or use Specify Blank Boundaries to define the blank geometry.");
        // The planes made no outline: the dialog stays open for the user to change them.
        return PlanesMakeNoOutline;
    }
    // The outline the planes made is the geometry's now, whether the dialog
    // then ends with OK or Cancel: the option that made it goes with it.
    const int option = atAngles ? SpunOutlineGeom::PlanesAtAngles : SpunOutlineGeom::PlanesThroughPoints;
    if (const int notStored =
            Journalled(SectionPlanesInterface)->Call(StorePlanesOptionOperation, {geometryTag, option})) {
        ReportOnDialog(this, notStored);
        return PlanesMakeNoOutline;
    }
    // Cleared after the three calls have succeeded, so an earlier failure mark stays while an
    // apply fails.
    geometry->SetGeneratedFailure(false);
    return UICOMP::on_apply();
}

} // namespace Velkor::CamUI
