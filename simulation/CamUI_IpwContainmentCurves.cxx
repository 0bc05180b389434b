/*
 * Runs one row of a list of containment curves: a widget event enters through update(), is written
 * to the row's builder, and drives the curve object that computes and smooths the curves. The
 * builder and the curve object are the state the handlers share. An accepted point yields a
 * thickness through the fringe plot, while a typed distance is used as it stands; both
 * computations end by reporting how many curves were found. Smoothing is a later step that works
 * on the curves the builder already keeps and replaces that list. The builder has to be bound and
 * the widget tree made before a field is touched.
 */
#include "simulation/CamUI_IpwContainmentCurves.hxx"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "blocks/Selectors.hxx"
#include "frameset/Handles.hxx"
#include "frameset/TempObjects.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "navis/DisplayRefresh.hxx"
#include "navis/Navigation.hxx"
#include "simulo/IpwAnalysis.hxx"
#include "toolbelt/Status.hxx"

namespace Velkor::CamUI {

namespace {

// These two values serve three ends at once: the position in the list of choices, the value stored
// in the builder and the mode passed to ComputeCurves.
constexpr int PointThicknessMode = 0;
constexpr int DistanceThicknessMode = 1;
constexpr int SnappedPointGesture = 31;
constexpr int SmoothingOrder = 3;
constexpr int NamePresentationStyle = 1;

} // namespace

// Asks for the variable on each call and keeps nothing. Unset gives 0 silently; "0.05" gives 0.05,
// while "0.05mm" stops at the m and "-1" fails the range test, so both give 0 with a note.
double ContainmentCurveTolerance()
{
    const char* text = ENV_translate_variable("VQII_CAM_FP_CC_TOL");
    if (!text)
        return 0.0;
    char* end = nullptr;
    const double tolerance = std::strtod(text, &end);
    // end == text means that strtod found no number at all. The finite test is needed because
    // strtod also accepts "inf" and "nan" and answers infinity on overflow.
    if (end == text || *end != '\0' || !std::isfinite(tolerance) || tolerance < 0.0) {
        ERROR_note(__FILE__, __LINE__, "VQII_CAM_FP_CC_TOL \"%s\" is no finite number of at least 0: 0 is used", text);
        return 0.0;
    }
    return tolerance;
}

// The result is the caller's own buffer, so it is good only as long as that array lives. On null
// the buffer is left unwritten: callers go by the returned pointer, not by the array.
const double* DisplayTransformationOf(const Velkor::Cam::IpwFringePlot* plot, double matrix[16])
{
    if (!plot || !plot->HasDisplayTransformation())
        return nullptr;
    plot->AskDisplayTransformation(matrix);
    return matrix;
}

void IpwContainmentCurves::implement_init(Velkor::OM::MethodicObject* data)
{
    // This class check is what makes the static_cast below valid, as the cast itself tests nothing
    // at run time.
    if (!data || !IsA(data, Velkor::CamBuilder::IpwContainmentCurvesBuilderClassId))
        return;
    auto* builder = static_cast<Velkor::CamBuilder::IpwContainmentCurvesBuilder*>(static_cast<Velkor::OM::Object*>(data));
    set_delete_builder_on_destroy(false);
    SetBuilder(builder);
    // The tree comes before the values: the fields are used without a null check from here on.
    create_tree(builder, true);
    m_thicknessMode->set_value(builder->GetThicknessMode());
    m_specifyDistance->set_value(builder->GetSpecifyDistance());
    m_featureName->set_value(builder->GetName());
    m_smoothingTolerance->set_value(builder->GetSmoothingTolerance());
    // Has to follow the setting of the mode, since it reads the mode back from the field.
    UpdateModeVisibility();
    set_m_curveObject(Velkor::Cam::FringePlotCurve_Factory::Create(builder->GetSpecifyPoint()));
}

void IpwContainmentCurves::implement_destroy()
{
    // set_default_configuration made this row the validator of the name field; the field must not
    // keep a pointer to a row that is going away.
    if (m_featureName)
        Velkor::UI::FW::SetValidator(m_featureName, nullptr);
    if (m_curveObject) {
        m_curveObject->Discard(true);
        set_m_curveObject(nullptr);
    }
}

// Checks the class on each call and answers null for no builder or one of another class. update()
// relies on that to turn events away before the handlers use the result unchecked.
Velkor::CamBuilder::IpwContainmentCurvesBuilder* IpwContainmentCurves::RowBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return builder && IsA(builder, Velkor::CamBuilder::IpwContainmentCurvesBuilderClassId)
               ? static_cast<Velkor::CamBuilder::IpwContainmentCurvesBuilder*>(builder)
               : nullptr;
}

// Follows row builder, analysis builder and plot, and answers null at the first missing link.
// Nothing is kept, so each caller gets the plot the analysis holds at that moment.
Velkor::Cam::IpwFringePlot* IpwContainmentCurves::FringePlot() const
{
    Velkor::CamBuilder::IpwContainmentCurvesBuilder* builder = RowBuilder();
    Velkor::CamBuilder::IpwAnalysisBuilder* analysis = builder ? builder->GetAnalysis() : nullptr;
    return analysis ? analysis->GetFringePlot() : nullptr;
}

void IpwContainmentCurves::set_default_configuration()
{
    set_reset_visibility(false);
    set_properties_from_memory(true);
    // The mode field stands for the whole tree here: without it there are no widgets to set up.
    if (!m_thicknessMode)
        return;
    m_thicknessMode->set_label("Thickness Mode");
    // The order is fixed by the mode constants: entry 0 is point mode, entry 1 distance mode.
    static const char* const modes[] = {"##25Point", "Distance"};
    m_thicknessMode->set_choices(2, modes);
    m_pointSpecify->set_handle_visibility(true, true);
    Velkor::UI::FW::SetStringProperty(m_pointSpecify, "LabelString", "Specify Point");
    // One mask serves both properties, so what may be snapped to is also switched on from the
    // start.
    Velkor::UI::FW::SetBitsProperty(m_pointSpecify, "SnapPointTypesEnabled", 0x800);
    Velkor::UI::FW::SetBitsProperty(m_pointSpecify, "SnapPointTypesOnByDefault", 0x800);
    m_pointSpecify->set_scope(3);
    Velkor::UI::FW::SetStringProperty(m_pointSpecify, "PointType", "pointonsurface");
    m_pointSpecify->set_cue("Specify point to measure at");
    m_pointSpecify->set_label("Point");
    m_specifyDistance->set_label("Specify Distance");
    // The lower bound is kept by the field; DistanceGiven passes the value on without a test of
    // its own.
    m_specifyDistance->set_minimum(0.0);
    m_featureName->set_label("Name");
    Velkor::UI::FW::SetIntegerProperty(m_featureName, "PresentationStyle", NamePresentationStyle);
    Velkor::UI::FW::SetValidator(m_featureName, this);
    m_smoothingTolerance->set_label("Smoothing Tolerance");
    m_smoothingTolerance->set_minimum(0.0);
}

void IpwContainmentCurves::UpdateModeVisibility()
{
    if (!m_thicknessMode)
        return;
    // A mode that is neither 0 nor 1 hides both fields.
    const int mode = m_thicknessMode->ask_value();
    m_pointSpecify->set_visibility(mode == PointThicknessMode);
    m_specifyDistance->set_visibility(mode == DistanceThicknessMode);
}

void IpwContainmentCurves::focus(bool on)
{
    Velkor::UICOMP::focus(on);
    if (!m_thicknessMode || !ask_framework())
        return;
    const int mode = m_thicknessMode->ask_value();
    // The field of the current mode takes the focus and the other is hidden. Unlike
    // UpdateModeVisibility, this does not make a field visible.
    if (mode == PointThicknessMode)
        m_pointSpecify->focus(true);
    else
        m_pointSpecify->set_visibility(false);
    if (mode == DistanceThicknessMode)
        m_specifyDistance->focus(true);
    else
        m_specifyDistance->set_visibility(false);
}

Velkor::OM::UpdateResult IpwContainmentCurves::update()
{
    Velkor::CamBuilder::IpwContainmentCurvesBuilder* builder = RowBuilder();
    if (!builder || !m_thicknessMode)
        return Velkor::OM::UpdateNotHandled;
    // One event is handled per call: the fields are asked in this order and the first with an
    // event wins.
    if (m_thicknessMode->ask_event()) {
        builder->SetThicknessMode(m_thicknessMode->ask_value());
        if (m_thicknessMode->ask_value() == PointThicknessMode)
            m_pointSpecify->focus(true);
        UpdateModeVisibility();
    } else if (m_pointSpecify->ask_event()) {
        PointPicked();
    } else if (m_specifyDistance->ask_event()) {
        DistanceGiven();
    } else if (m_featureName->ask_event()) {
        builder->SetName(m_featureName->ask_value());
    } else if (m_smoothingTolerance->ask_event()) {
        SmoothingGiven();
    } else {
        return Velkor::OM::UpdateNotHandled;
    }
    return Velkor::OM::UpdateHandled;
}

void IpwContainmentCurves::PointPicked()
{
    SEL_point_snap_s snap;
    SEL_ask_point_snap(m_pointSpecify, &snap);
    // Without snap data there is no face to measure on, so the point is cleared and the builder
    // keeps its distance.
    if (snap.gesture != SnappedPointGesture || !snap.hasSnapData) {
        SEL_clear_point(m_pointSpecify);
        return;
    }
    const Velkor::OM::tag_t object = snap.objects.empty() ? 0 : snap.objects.front();
    Velkor::Cam::IpwFringePlot* plot = FringePlot();
    // The face index means something only to the plot whose faceted body was picked, so a pick on
    // another object ends here with the builder unchanged.
    if (!object || !plot || OBJ_ask_object_type(object) != OBJ_FACETED_MODEL_TYPE || object != plot->AskFacetedBody())
        return;
    DSS_REFRSH_refresh_display();
    const double thickness = plot->AskThicknessAtPoint(snap.faceIndex, snap.point[0], snap.point[1], snap.point[2]);
    double matrix[16];
    if (m_curveObject)
        m_curveObject->ComputeCurves(PointThicknessMode, thickness, snap.faceIndex, snap.point,
                                     ContainmentCurveTolerance(), DisplayTransformationOf(plot, matrix));
    // A measured thickness goes to the distance alone. The SpecifyDistance value, which fills the
    // distance field at init, is left to what the user types.
    RowBuilder()->SetDistance(thickness);
    ShowCurvesFound();
}

void IpwContainmentCurves::DistanceGiven()
{
    const double distance = m_specifyDistance->ask_value();
    DSS_REFRSH_refresh_display();
    Velkor::CamBuilder::IpwContainmentCurvesBuilder* builder = RowBuilder();
    builder->SetSpecifyDistance(distance);
    builder->SetDistance(distance);
    double matrix[16];
    // Distance mode has no picked point: face index -1 and a null point say so, and the tolerance
    // is 0 instead of the one from the environment.
    if (m_curveObject)
        m_curveObject->ComputeCurves(DistanceThicknessMode, distance, -1, nullptr, 0.0,
                                     DisplayTransformationOf(FringePlot(), matrix));
    ShowCurvesFound();
}

void IpwContainmentCurves::SmoothingGiven()
{
    const double tolerance = m_smoothingTolerance->ask_value();
    m_smoothingTolerance->set_value(tolerance);
    Velkor::CamBuilder::IpwContainmentCurvesBuilder* builder = RowBuilder();
    // Stored ahead of the test below, so the tolerance is kept even when there are no curves to
    // smooth yet.
    builder->SetSmoothingTolerance(tolerance);
    if (!m_curveObject || m_curveObject->IsEmpty() || m_curveObject->AskNumKeptCurves() < 1)
        return;
    // Null entries are skipped, so this list can be shorter than the length the builder reports.
    std::vector<Velkor::OM::tag_t> curves;
    for (int i = 0; i < builder->GetContainmentCurvesLength(); ++i)
        if (Velkor::OM::tag_t curve = builder->GetContainmentCurves(i))
            curves.push_back(curve);
    int count = 0;
    std::vector<Velkor::OM::tag_t> smoothed;
    m_curveObject->SmoothCurves(static_cast<int>(curves.size()), curves.data(), tolerance, SmoothingOrder, &count,
                                &smoothed);
    double matrix[16];
    // The smoothed curves get the plot's display transformation, so that they appear where the
    // plot is drawn; without one they stay as they were made.
    if (const double* transformation = DisplayTransformationOf(FringePlot(), matrix); transformation && count > 0)
        for (int i = 0; i < count; ++i) {
            DISP_OBJ_set_transformation(static_cast<int>(smoothed[static_cast<std::size_t>(i)]), transformation);
            DISP_OBJ_make_display_current(static_cast<int>(smoothed[static_cast<std::size_t>(i)]));
        }
    // Length first, then the entries: five kept curves smoothed into three leave a list of three,
    // and a count of 0 leaves it empty.
    builder->SetContainmentCurvesLength(count);
    for (int i = 0; i < count; ++i)
        builder->SetContainmentCurves(i, smoothed[static_cast<std::size_t>(i)]);
    // Reads the list back from the builder, so it has to come after the new curves are stored.
    HighlightCurves(builder, true);
}

void IpwContainmentCurves::ShowCurvesFound()
{
    mtClearStatusArea();
    const int found = m_curveObject ? m_curveObject->AskNumFoundCurves() : 0;
    if (found == 0) {
        mtStatusAreaImmediate(nat110("No containment curves found"));
        return;
    }
    char text[133];
    // snprintf cuts a longer text at 132 characters and still ends it with a null.
    std::snprintf(text, sizeof text, nat110("%d containment curves found"), found);
    mtStatusAreaImmediate(text);
}

void IpwContainmentCurves::HighlightCurves(Velkor::CamBuilder::IpwContainmentCurvesBuilder* builder, bool on)
{
    if (!builder)
        return;
    // Works on the builder passed in, which need not be the row's own, and collects its non-null
    // curves.
    std::vector<Velkor::OM::tag_t> curves;
    for (int i = 0; i < builder->GetContainmentCurvesLength(); ++i)
        if (Velkor::OM::tag_t curve = builder->GetContainmentCurves(i))
            curves.push_back(curve);
    DSS_HILT_highlight_list(static_cast<int>(curves.size()), curves.data(),
                            on ? DSS_HILT_highlight : DSS_HILT_remove_highlight);
}

// An empty name is refused: the field shows the name the builder holds.
bool IpwContainmentCurves::Validate(Velkor::UICOMP* component)
{
    // Other components pass without a look at the name: the length is asked only when the name
    // field itself is judged.
    if (component != m_featureName || std::strlen(m_featureName->ask_value()) > 0)
        return true;
    Velkor::CamBuilder::IpwContainmentCurvesBuilder* builder = RowBuilder();
    m_featureName->set_value(builder ? builder->GetName() : "");
    return false;
}

} // namespace Velkor::CamUI
