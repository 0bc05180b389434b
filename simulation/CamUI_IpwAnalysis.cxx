/*
 * Runs the thickness analysis of a fringe plot, reached through a builder made at init; without
 * that plot, update handles nothing. Update passes events to the containment-curve rows, to a
 * picked point or to the legend switch. A row's place is its builder's position, and the row with
 * the highest one is the working row, which Add fills before it returns a fresh one. The list and
 * the host call back through static functions that get the dialog as a bare pointer. A whole
 * display refresh comes back through Refreshed, which clears the labels and drops curves not yet
 * kept.
 */
#include "simulation/CamUI_IpwAnalysis.hxx"

#include <algorithm>
#include <cstdio>

#include "blocks/List.hxx"
#include "blocks/Selectors.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Handles.hxx"
#include "frameset/TempObjects.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "navis/DisplayRefresh.hxx"
#include "navis/Navigation.hxx"
#include "simulation/CamUI_IpwContainmentCurves.hxx"
#include "simulo/IpwAnalysis.hxx"
#include "toolbelt/Status.hxx"

namespace Velkor::CamUI {

namespace {

// The host's pre-highlighting as it was when the dialog opened.
ProcessWide<bool> savedPreselectionMode(true);

// Name, distance and tolerance: the title array and the text arrays of new rows need this many
// entries, in this order.
constexpr int ContainmentColumns = 3;
constexpr int FocusLabelItemType = 5;
constexpr int FocusHandleShape = 4;
constexpr int SnappedPick = 31;
constexpr double LeastSmoothingTolerance = 1e-10;
constexpr int SmoothOrder = 3;
// Smallest size of the divisor w in TransformForDisplay, so that the division never meets zero.
constexpr double LeastW = 1e-19;

} // namespace

// Applies a 4x4 matrix stored row by row, with the translation in m[3], m[7] and m[11], then
// divides by w. An identity matrix with m[3] = 5 takes (1, 2, 3) to (6, 2, 3).
void TransformForDisplay(const Velkor::Cam::IpwFringePlot* plot, const double point[3], double shown[3])
{
    double m[16];
    if (!DisplayTransformationOf(plot, m)) {
        for (int i = 0; i < 3; ++i)
            shown[i] = point[i];
        return;
    }
    // The coordinates are copied before anything is written, so point and shown may be the same
    // array.
    const double x = point[0], y = point[1], z = point[2];
    double w = m[12] * x + m[13] * y + m[14] * z + m[15];
    // Near the plane at infinity the point keeps the side it is on.
    if (w >= 0.0 && w < LeastW)
        w = LeastW;
    else if (w < 0.0 && w > -LeastW)
        w = -LeastW;
    shown[0] = (m[0] * x + m[1] * y + m[2] * z + m[3]) / w;
    shown[1] = (m[4] * x + m[5] * y + m[6] * z + m[7]) / w;
    shown[2] = (m[8] * x + m[9] * y + m[10] * z + m[11]) / w;
}

std::string DistanceLabel(double thickness)
{
    // snprintf cuts a longer text to 132 characters and the terminator. A thickness of 2.5 prints
    // as 2.500000.
    char text[133];
    std::snprintf(text, sizeof text, "%s: %f", nat110("Distance"), thickness);
    return text;
}

void IpwAnalysis::implement_init(Velkor::OM::MethodicObject* data)
{
    // Only the presence of the variable counts, not its value; the answer decides which of the two
    // groups is shown and whether update looks at the rows.
    set_m_previewMode(ENV_translate_variable("VQII_CAM_ENABLE_FRINGEPLOT") != nullptr);
    // Null data or data of another class gives null options, and the builder is then created
    // without any.
    auto* options = data && IsA(data, Velkor::Cam::FringePlotOptionsDataClassId)
                        ? static_cast<Velkor::Cam::FringePlotOptionsData*>(static_cast<Velkor::OM::Object*>(data))
                        : nullptr;
    Velkor::CamBuilder::IpwAnalysisBuilder* builder = Velkor::CamBuilder::IpwAnalysisBuilderFactory::Create(options);
    SetBuilder(builder);
    create_tree(builder, options != nullptr);
    // The host keeps this raw pointer until implement_destroy unregisters it with the same pair of
    // arguments.
    DSS_REFRSH_register_callback(&IpwAnalysis::RefreshCallback, this);
    *savedPreselectionMode = SEL_ask_preselection_mode();
    SEL_set_preselection_mode(false);
}

void IpwAnalysis::implement_destroy()
{
    // The refresh comes while the callback is still registered, so Refreshed runs one last time
    // and removes the labels and the curves that were not kept. After unregistering, that cleanup
    // would not happen.
    DSS_REFRSH_refresh_display();
    for (IpwContainmentCurves* row : Rows())
        row->HighlightCurves(row->RowBuilder(), false);
    DSS_REFRSH_unregister_callback(&IpwAnalysis::RefreshCallback, this);
    // Puts back the mode that implement_init saved before it turned pre-highlighting off.
    SEL_set_preselection_mode(*savedPreselectionMode);
}

const char* IpwAnalysis::ask_help_context() { return nullptr; }

Velkor::CamBuilder::IpwAnalysisBuilder* IpwAnalysis::AnalysisBuilder() const
{
    // The class is checked before the cast, so a missing builder or one of another class gives
    // null, and FringePlot then gives null as well.
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return builder && IsA(builder, Velkor::CamBuilder::IpwAnalysisBuilderClassId)
               ? static_cast<Velkor::CamBuilder::IpwAnalysisBuilder*>(builder)
               : nullptr;
}

Velkor::Cam::IpwFringePlot* IpwAnalysis::FringePlot() const
{
    Velkor::CamBuilder::IpwAnalysisBuilder* builder = AnalysisBuilder();
    return builder ? builder->GetFringePlot() : nullptr;
}

IpwContainmentCurves* IpwAnalysis::CreateRow(Velkor::CamBuilder::IpwContainmentCurvesBuilder* builder)
{
    auto* row = static_cast<IpwContainmentCurves*>(OM_create_object(IpwContainmentCurvesClassId));
    // The row gets its builder before post_init runs.
    row->init(builder);
    row->post_init();
    return row;
}

void IpwAnalysis::set_default_configuration()
{
    set_title("Thickness by Color");
    set_cue("Calculate Thickness by Color");
    set_reset_visibility(false);
    set_properties_from_memory(true);
    if (!m_groupContainmentCurves)
        return;
    Velkor::Cam::IpwFringePlot* plot = FringePlot();
    Velkor::CamBuilder::IpwAnalysisBuilder* builder = AnalysisBuilder();
    // Without fringe-plot options there is nothing to analyse: the dialog shows nothing.
    const bool analysed = plot && builder;

    // The groups are filled whether or not there is a plot; only their visibility and the parts
    // that read the plot or the builder depend on it.
    Velkor::UICOMP* curves[] = {m_containmentCurvesList};
    m_groupContainmentCurves->set_members(1, curves);
    m_groupContainmentCurves->set_label("Containment Curves");
    m_groupContainmentCurves->set_visibility(analysed && m_previewMode);
    m_containmentCurvesList->set_label("Ipw Containment Curves List");
    if (analysed) {
        // The seed is a row of its own, apart from the first list row, and has its own builder. It
        // carries the plot's defaults, and CurrentRow falls back on it while nothing is selected.
        auto* seed = Velkor::CamBuilder::IpwContainmentCurvesBuilderFactory::Create(builder, 1);
        builder->SetColorLegendControl(plot->AskColorLegendMode());
        int mode = 0;
        double distance = 0.0;
        const char* name = "";
        double tolerance = 0.0;
        plot->AskContainmentCurveDefaults(&mode, &distance, &name, &tolerance);
        seed->SetThicknessMode(mode);
        seed->SetSpecifyPoint(0);
        seed->SetSpecifyDistance(distance);
        seed->SetName(name);
        seed->SetSmoothingTolerance(tolerance);
        m_containmentCurvesList->set_seed(CreateRow(seed));

        const char* titles[] = {nat110("Name"), nat110("Distance"), nat110("Tolerance")};
        m_containmentCurvesList->set_columns(ContainmentColumns, titles);
        Velkor::UI::FW::SetLogicalProperty(m_containmentCurvesList, "ShowColumnTitles", true);
        // Both callbacks receive this dialog back as their untyped first argument.
        m_containmentCurvesList->set_delete_fn(&IpwAnalysis::DeleteRowCallback, this);
        m_containmentCurvesList->set_create_fn(&IpwAnalysis::CreateRowCallback, this);
        // Add stays off until ListUpdated finds that the working row has changed and curves were
        // found.
        m_containmentCurvesList->set_add_button_sensitivity(false);
        m_containmentCurvesList->ShowMoveUpDownButtons(false);
        m_containmentCurvesList->set_list_expanded_state(true);

        // The list starts with an empty working row at position 1. Its distance and tolerance
        // columns stay blank because nothing has been computed for it.
        Velkor::UICOMP* first[] = {
            CreateRow(Velkor::CamBuilder::IpwContainmentCurvesBuilderFactory::Create(builder, 1))};
        const char* texts[] = {nat110("##15New"), "", ""};
        m_containmentCurvesList->append(1, texts, first);
    }

    Velkor::UICOMP* measure[] = {m_pointSpecify};
    m_groupMeasureDistance->set_members(1, measure);
    m_groupMeasureDistance->set_label("Measure Distance");
    // The opposite of the condition on the curves group, so at most one of the two groups is
    // visible.
    m_groupMeasureDistance->set_visibility(analysed && !m_previewMode);
    m_pointSpecify->set_handle_visibility(true, true);
    Velkor::UI::FW::SetStringProperty(m_pointSpecify, "LabelString", "Specify Point");
    Velkor::UI::FW::SetBitsProperty(m_pointSpecify, "SnapPointTypesEnabled", 0x800);
    Velkor::UI::FW::SetBitsProperty(m_pointSpecify, "SnapPointTypesOnByDefault", 0x800);
    m_pointSpecify->set_scope(3);
    Velkor::UI::FW::SetStringProperty(m_pointSpecify, "PointType", "pointonsurface");
    m_pointSpecify->set_cue("Specify point to measure at");
    m_pointSpecify->set_label("Measure Point");

    Velkor::UICOMP* settings[] = {m_colorControl};
    m_groupSettings->set_members(1, settings);
    m_groupSettings->set_label("Settings");
    m_groupSettings->set_expanded(false);
    m_groupSettings->set_visibility(analysed);
    m_colorControl->set_label("Color Legend Control");
    // The order matters: the index of a choice is the legend mode, and update turns blending on
    // for index 1.
    static const char* const legends[] = {"##01Sharp", "##06Blend"};
    m_colorControl->set_choices(2, legends);
    if (analysed)
        m_colorControl->set_value(plot->AskColorLegendMode());
}

std::vector<IpwContainmentCurves*> IpwAnalysis::Rows()
{
    std::vector<IpwContainmentCurves*> rows;
    if (!m_containmentCurvesList)
        return rows;
    const int count = m_containmentCurvesList->ask_row_count();
    // Rows of another class are skipped, so the result can be shorter than the list's own row
    // count and its indexes need not match list places.
    for (int i = 0; i < count; ++i)
        if (Velkor::UICOMP* row = m_containmentCurvesList->ask_row(i);
            row && IsA(row, Velkor::CamUI::IpwContainmentCurvesClassId))
            rows.push_back(static_cast<IpwContainmentCurves*>(row));
    return rows;
}

IpwContainmentCurves* IpwAnalysis::CurrentRow()
{
    if (!m_containmentCurvesList)
        return nullptr;
    Velkor::UICOMP* row = m_containmentCurvesList->ask_selected_comp();
    if (!row)
        row = m_containmentCurvesList->ask_seed();
    return row && IsA(row, Velkor::CamUI::IpwContainmentCurvesClassId) ? static_cast<IpwContainmentCurves*>(row)
                                                                       : nullptr;
}

Velkor::OM::UpdateResult IpwAnalysis::update()
{
    Velkor::Cam::IpwFringePlot* plot = FringePlot();
    if (!plot || !m_groupContainmentCurves)
        return Velkor::OM::UpdateNotHandled;
    if (m_previewMode) {
        IpwContainmentCurves* current = CurrentRow();
        Velkor::Cam::IFpGeometry* curves = current ? current->CurveObject() : nullptr;
        Velkor::CamBuilder::IpwContainmentCurvesBuilder* builder = current ? current->RowBuilder() : nullptr;
        const int thicknessMode = builder ? builder->GetThicknessMode() : -1;
        // Any mode other than 0 or 1, or a missing builder, becomes -1 and so gets no label.
        const int mode = thicknessMode == 0 || thicknessMode == 1 ? thicknessMode : -1;
        // Labels the curves found from a specified point once: the test for an empty label array
        // stops later updates from adding another until Refreshed clears it. Rows that already
        // keep curves get none.
        if (curves && builder && curves->AskNumFoundCurves() > 0 && mode == 0 && m_focusLabel.size() == 0 &&
            curves->AskNumKeptCurves() == 0) {
            set_m_focusLabel_length(1);
            set_m_focusHandle_length(1);
            double at[3];
            double shown[3];
            curves->AskPoint(at);
            TransformForDisplay(plot, at, shown);
            AddFocusLabel(DistanceLabel(builder->GetDistance()).c_str(), shown, 0);
        }
        // A list event without found curves is not taken here; it falls through to the checks
        // below.
        if (m_containmentCurvesList->ask_event() && curves && curves->AskNumFoundCurves() > 0)
            return ListUpdated(current);
    }
    if (m_pointSpecify->ask_event()) {
        PointPicked();
        return Velkor::OM::UpdateHandled;
    }
    if (m_colorControl->ask_event()) {
        const int control = m_colorControl->ask_value();
        // The builder cannot be null here, because FringePlot obtained the plot through it.
        AnalysisBuilder()->SetColorLegendControl(control);
        plot->SetBlending(control == 1);
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

Velkor::OM::UpdateResult IpwAnalysis::ListUpdated(IpwContainmentCurves*)
{
    int updatedPlace = -1;
    Velkor::UICOMP* changed = m_containmentCurvesList->find_updated(&updatedPlace);
    if (!changed || !IsA(changed, Velkor::CamUI::IpwContainmentCurvesClassId))
        return Velkor::OM::UpdateNotHandled;
    auto* row = static_cast<IpwContainmentCurves*>(changed);
    Velkor::CamBuilder::IpwContainmentCurvesBuilder* builder = row->RowBuilder();
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    const int rows = static_cast<int>(Rows().size());
    // Add is offered just for the working row. With three rows, a change at position 3 enables it
    // and a change at position 2 disables it.
    m_containmentCurvesList->set_add_button_sensitivity(builder->GetPosition() >= rows);
    // The row is looked up by identity. If the changed component is not in the list, place stays
    // -1 and no column is written.
    int place = -1;
    for (int i = 0; i < m_containmentCurvesList->ask_row_count(); ++i)
        if (m_containmentCurvesList->ask_row(i) == row)
            place = i;
    char* name = TEXT_to_locale(builder->GetName());
    if (row->CurveObject())
        row->CurveObject()->SetName(name);
    char distance[64];
    char tolerance[64];
    std::snprintf(distance, sizeof distance, "%f", builder->GetDistance());
    std::snprintf(tolerance, sizeof tolerance, "%f", builder->GetSmoothingTolerance());
    if (place >= 0) {
        m_containmentCurvesList->set_column(place, 0, name ? name : "");
        m_containmentCurvesList->set_column(place, 1, distance);
        m_containmentCurvesList->set_column(place, 2, tolerance);
    }
    // The converted name belongs to this method, so it is freed only after its last use in the
    // columns.
    SM_free(name);
    return Velkor::OM::UpdateHandled;
}

void IpwAnalysis::PointPicked()
{
    SEL_point_snap_s snap;
    SEL_ask_point_snap(m_pointSpecify, &snap);
    // A pick without snap data has no face or point to measure, so it is cleared and adds no
    // label.
    if (snap.gesture != SnappedPick || !snap.hasSnapData) {
        SEL_clear_point(m_pointSpecify);
        return;
    }
    Velkor::Cam::IpwFringePlot* plot = FringePlot();
    // Only the faceted body that the plot analyses can be measured; a pick on another object, or
    // on none, ends here.
    const Velkor::OM::tag_t object = snap.objects.empty() ? 0 : snap.objects.front();
    if (!object || OBJ_ask_object_type(object) != OBJ_FACETED_MODEL_TYPE || object != plot->AskFacetedBody())
        return;
    // A whole refresh would run this dialog's refresh callback, which removes
    // every label: only the IPW is redrawn, so that each pick adds one more.
    DSS_REGEN_regen_object(object);
    // The old count is the index of the new element: with two labels present, both arrays grow to
    // three and the new pair goes to index 2.
    const int count = m_focusLabel.size();
    set_m_focusLabel_length(count + 1);
    set_m_focusHandle_length(count + 1);
    // The thickness is asked at the picked model point, while the label is placed at the
    // transformed one.
    const double thickness = plot->AskThicknessAtPoint(snap.faceIndex, snap.point[0], snap.point[1], snap.point[2]);
    double shown[3];
    TransformForDisplay(plot, snap.point, shown);
    AddFocusLabel(DistanceLabel(thickness).c_str(), shown, count);
}

void IpwAnalysis::AddFocusLabel(const char* text, const double point[3], int index)
{
    // Both arrays must already reach past index; the callers lengthen them first. The label and
    // its handle share one position, and the handle is also given the label.
    MT_item_s item;
    MT_initialize_item(&item);
    item.type = FocusLabelItemType;
    item.text = text;
    const Velkor::Point3 at{point[0], point[1], point[2]};
    Velkor::UIFW_gwif_dialog* label = Velkor::UIFW_gwif_dialogFactory::Create(0, &item, nullptr, 1);
    label->SetPosition(&at);
    label->set_visibility(true);
    set_m_focusLabel(index, label);
    Velkor::UIFW_point_handle* handle = Velkor::UIFW_point_handleFactory::Create_with_shape(&at, FocusHandleShape);
    handle->set_visibility(true);
    handle->set_description(text);
    handle->SetLabel(label);
    set_m_focusHandle(index, handle);
}

// Releasing an element deletes what the dialog owned there.
void IpwAnalysis::ClearFocusLabels()
{
    for (int i = 0; i < m_focusLabel.size(); ++i)
        set_m_focusLabel(i, nullptr);
    for (int i = 0; i < m_focusHandle.size(); ++i)
        set_m_focusHandle(i, nullptr);
    // An empty label array also lets update place its single label again.
    set_m_focusLabel_length(0);
    set_m_focusHandle_length(0);
}

Velkor::UICOMP* IpwAnalysis::CreateRowCallback(void* dialog, std::vector<std::string>* texts)
{
    return static_cast<IpwAnalysis*>(dialog)->AddEntry(texts);
}

Velkor::UICOMP* IpwAnalysis::AddEntry(std::vector<std::string>* texts)
{
    // Add keeps the current row's curves in the builder of the last row, then returns a new row to
    // work on. It returns null when there is nothing to keep.
    IpwContainmentCurves* current = CurrentRow();
    Velkor::CamBuilder::IpwAnalysisBuilder* analysis = AnalysisBuilder();
    if (!current || !analysis || !current->RowBuilder())
        return nullptr;
    Velkor::Cam::IFpGeometry* curves = current->CurveObject();
    int last = 0;
    Velkor::CamBuilder::IpwContainmentCurvesBuilder* working = nullptr;
    for (IpwContainmentCurves* row : Rows()) {
        if (Velkor::CamBuilder::IpwContainmentCurvesBuilder* builder = row->RowBuilder()) {
            // Finds the highest position for numbering the next row, and leaves working at the
            // last row in list order that has a builder.
            last = std::max(last, builder->GetPosition());
            working = builder;
        }
    }
    if (!curves || curves->IsEmpty() || !working) {
        DSS_REFRSH_refresh_display();
        return nullptr;
    }
    char* name = TEXT_to_locale(current->NameField()->ask_value());
    curves->SetName(name);
    double tolerance = current->SmoothingField()->ask_value();
    // Written as a negated comparison so that NaN becomes 0.0 too. A tolerance of 1e-12 becomes
    // 0.0, while 0.01 stays.
    if (!(tolerance >= LeastSmoothingTolerance))
        tolerance = 0.0;
    // SmoothCurves takes the computed curves as an array and hands back the ones to keep, which
    // may differ in number; from here on only count and kept matter.
    std::vector<Velkor::OM::tag_t> computed;
    for (int i = 0; i < curves->AskNumCurves(); ++i)
        computed.push_back(curves->AskCurve(i));
    int count = 0;
    std::vector<Velkor::OM::tag_t> kept;
    curves->SmoothCurves(static_cast<int>(computed.size()), computed.data(), tolerance, SmoothOrder, &count, &kept);
    double matrix[16];
    // Null when the plot has no display transformation, in which case the curves keep their own
    // placement.
    const double* transformation = DisplayTransformationOf(FringePlot(), matrix);
    working->SetContainmentCurvesLength(count);
    for (int i = 0; i < count; ++i) {
        const Velkor::OM::tag_t curve = kept[static_cast<std::size_t>(i)];
        working->SetContainmentCurves(i, curve);
        if (transformation)
            DISP_OBJ_set_transformation(static_cast<int>(curve), transformation);
        DISP_OBJ_make_display_current(static_cast<int>(curve));
    }
    working->SetDistance(current->RowBuilder()->GetDistance());
    working->SetName(name);
    working->SetSmoothingTolerance(tolerance);

    // The next working row follows the highest position, so 2 gives 3. It takes over the name but
    // starts with no distance, tolerance or curves.
    auto* next = Velkor::CamBuilder::IpwContainmentCurvesBuilderFactory::Create(analysis, last + 1);
    next->SetName(name);
    next->SetDistance(0.0);
    next->SetSmoothingTolerance(0.0);
    next->SetContainmentCurvesLength(0);
    IpwContainmentCurves* row = CreateRow(next);
    *texts = {nat110("##16New"), "", ""};
    SM_free(name);
    // By now the kept curves are stored in the builder. The refresh also runs Refreshed, which
    // turns Add off until the new row has curves.
    DSS_REFRSH_refresh_display();
    return row;
}

int IpwAnalysis::DeleteRowCallback(void* dialog, Velkor::UICOMP* row, int)
{
    return static_cast<IpwAnalysis*>(dialog)->DeleteRow(row);
}

// Returns 1 with nothing changed if the row is unsuitable, and 0 once the row, its builder and its
// curves are gone. With three rows, a position of 4 is refused.
int IpwAnalysis::DeleteRow(Velkor::UICOMP* component)
{
    if (!component || !IsA(component, Velkor::CamUI::IpwContainmentCurvesClassId))
        return 1;
    auto* row = static_cast<IpwContainmentCurves*>(component);
    Velkor::CamBuilder::IpwContainmentCurvesBuilder* builder = row->RowBuilder();
    if (!builder || builder->GetPosition() > static_cast<int>(Rows().size()))
        return 1;
    // Highlighting goes first, while the curves still exist, and their tags are gathered before
    // the builder that holds them is deleted.
    row->HighlightCurves(builder, false);
    std::vector<Velkor::OM::tag_t> curves;
    for (int i = 0; i < builder->GetContainmentCurvesLength(); ++i)
        curves.push_back(builder->GetContainmentCurves(i));
    if (row->CurveObject())
        row->CurveObject()->DiscardCurves(static_cast<int>(curves.size()), curves.data());
    // The row was initialised with this builder, so it is deleted before the builder.
    OM_delete_object(row);
    OM_delete_object(builder);
    return 0;
}

void IpwAnalysis::focus_notify(Velkor::OM::Object* child, bool gained)
{
    // The status area is cleared on every call, even when focus is lost or the child is not a row.
    mtClearStatusArea();
    if (!gained || !child || !IsA(child, Velkor::CamUI::IpwContainmentCurvesClassId) || !m_containmentCurvesList)
        return;
    auto* focused = static_cast<IpwContainmentCurves*>(child);
    const std::vector<IpwContainmentCurves*> rows = Rows();
    int position = 0;
    for (IpwContainmentCurves* row : rows)
        if (Velkor::CamBuilder::IpwContainmentCurvesBuilder* builder = row->RowBuilder()) {
            // Renumbers the rows from 1 in list order, closing gaps left by deletion: 1 and 3
            // become 1 and 2. ListUpdated, DeleteRow and the test below compare positions with the
            // row count and depend on this. Every row also loses its highlight, so that the
            // focused one alone gets it back at the end.
            builder->SetPosition(++position);
            row->HighlightCurves(builder, false);
        }
    for (int i = 0; i < m_containmentCurvesList->ask_row_count(); ++i)
        if (m_containmentCurvesList->ask_row(i) == focused)
            m_containmentCurvesList->set_selected_comp(m_containmentCurvesList->ask_row(i), false);
    m_containmentCurvesList->EnsureVisible(focused);
    Velkor::CamBuilder::IpwContainmentCurvesBuilder* builder = focused->RowBuilder();
    if (!builder)
        return;
    // A row before the last is a kept entry: the fields that would compute new curves are hidden
    // and Add is off.
    if (builder->GetPosition() < static_cast<int>(rows.size())) {
        focused->ModeField()->set_visibility(false);
        focused->PointField()->set_visibility(false);
        focused->DistanceField()->set_visibility(false);
        m_containmentCurvesList->set_add_button_sensitivity(false);
    } else {
        focused->ModeField()->set_visibility(true);
        // Mode 0 works from a picked point; mode 1 works from a typed distance, so its field also
        // takes the focus.
        const int mode = focused->ModeField()->ask_value();
        if (mode == 0)
            focused->PointField()->set_visibility(true);
        if (mode == 1) {
            focused->DistanceField()->set_visibility(true);
            focused->DistanceField()->focus(true);
        }
    }
    focused->HighlightCurves(builder, true);
}

void IpwAnalysis::RefreshCallback(void* dialog) { static_cast<IpwAnalysis*>(dialog)->Refreshed(); }

void IpwAnalysis::Refreshed()
{
    mtClearStatusArea();
    ClearFocusLabels();
    if (!m_containmentCurvesList)
        return;
    // With the unkept curves dropped, Add has nothing to keep. Rows that already hold kept curves
    // are left as they are.
    m_containmentCurvesList->set_add_button_sensitivity(false);
    for (IpwContainmentCurves* row : Rows())
        if (Velkor::Cam::IFpGeometry* curves = row->CurveObject();
            curves && !curves->IsEmpty() && curves->AskNumKeptCurves() == 0)
            curves->DiscardCurves(0, nullptr);
}

} // namespace Velkor::CamUI
