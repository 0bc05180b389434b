/*
 * Shows one range's values, defining object and plane marker, and turns user edits into an update
 * type. Values come in through RefreshFromBuilder; update() compares an edited widget with the
 * range and records what changed, but writes nothing to the range itself. EnterRangeDepth and
 * EnterDepthPerCut put a value from outside into the widget and notify for it, so that it can
 * follow the route of a typed one. The cut level is reached through the row's range, so a row
 * without a range has no builder either, and the methods have to allow for that.
 */
#include "cutting/CamUI_RangeDefinition.hxx"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "artisan/CutLevel.hxx"
#include "blocks/Selection.hxx"
#include "cutting/CamUI_RangePlaneHandle.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_HostUpdate.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "numera/Tolerance.hxx"
#include "register/Undo.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

// The picked value is compared with FromTopLevel, FromRangeTop, FromRangeBottom and FromWcsOrigin,
// so the order of these texts has to agree with those constants.
constexpr const char* MeasuredFromChoices[] = {"Top Level", "Current Range Top", "Current Range Bottom", "WCS Origin"};
constexpr int MeasuredFromCount = 4;
constexpr int RowSelectionScope = 3;
constexpr int RowSelectionUpdateOption = 2;
constexpr int RowSelectionMask = 0x800004;
constexpr int RowSnapToggle = 0x1000;
constexpr int DatumPlaneTypes[] = {RM_DATUM_PLANE_TYPE};
constexpr double RowTriangleSize = 0.5;
// Characters without the closing null; a label's buffer is one longer, 133.
constexpr int RangeLabelLength = 132;
constexpr int OnlyAtRangeBottom = 2;
constexpr int RowChanged = 2;
constexpr const char* NotNormalDatumPlane = "The datum plane must be normal to the current tool axis.";

} // namespace

void ConfigureLevelSelection(Velkor::UICOMP_selection* selection)
{
    if (!selection)
        return;
    selection->set_scope(RowSelectionScope);
    selection->SetUpdateOption(RowSelectionUpdateOption);
    SEL_enable_all_faces(selection->ask_filter(), false);
    SEL_enable_rm_types(selection->ask_filter(), 1, DatumPlaneTypes);
    selection->set_mask(RowSelectionMask);
    selection->SetStepStatus(1);
    selection->allow_point_snaping(1, 2);
    // The exclusive or flips this bit instead of setting it, so a second call on the same
    // selection would flip it back if the mask is otherwise unchanged.
    selection->set_snap_mask(selection->ask_snap_mask() ^ RowSnapToggle);
    selection->SetDisplayTemporaryPoint(true);
    selection->set_many(false);
}

bool AskRangeDisplayPosition(Velkor::CamBuilder::CutLevel* builder, Velkor::CamBuilder::RangeDefinition* range,
                             double display[3], double rectangle[12])
{
    double point[3] = {0.0, 0.0, 0.0};
    // Stops at the first step that fails, so a null builder is allowed. On false the caller must
    // not read `display` or `rectangle`, which may be unset.
    return builder && builder->AskLevelPoint(range, point) && builder->AskDisplayPosition(point, display, rectangle);
}

void RangeDefinition::InitCreate(Velkor::CamBuilder::RangeDefinition* range)
{
    // The seed row has no range and therefore gets no triangle; the methods that use the handle
    // test it for null.
    if (range) {
        static constexpr double origin[3] = {0.0, 0.0, 0.0};
        static constexpr double axes[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
        set_m_triangleHandle(RangePlaneHandleFactory::Create(origin, axes, RowTriangleSize));
        if (m_triangleHandle)
            m_triangleHandle->RegisterRedraw();
    }
    // The range has to be in place before the refresh, since Builder() and the values shown are
    // both taken from it.
    set_m_rangeBuilder(range);
    init(nullptr);
    RefreshFromBuilder();
    post_init();
}

void RangeDefinition::implement_init(Velkor::OM::MethodicObject*) { create_tree(nullptr, true); }

Velkor::CamBuilder::CutLevel* RangeDefinition::Builder() const
{
    return m_rangeBuilder ? m_rangeBuilder->GetCutLevel() : nullptr;
}

void RangeDefinition::set_default_configuration()
{
    UICOMP::set_default_configuration();
    ConfigureLevelSelection(m_rangeSelection);
    const std::pair<Velkor::UICOMP*, const char*> titles[] = {
        {m_rangeDepth, "Range Depth"}, {m_measuredFrom, "Measured From"}, {m_depthPerCut, "Depth per Cut"}};
    for (const auto& [widget, title] : titles)
        if (widget)
            widget->set_label(title);
    if (m_measuredFrom)
        m_measuredFrom->set_choices(MeasuredFromCount, MeasuredFromChoices);
}

// The range's depth (none below the tolerance), its depth per cut, from the top level.
void RangeDefinition::ShowRangeValues()
{
    // A depth within the length tolerance of zero, on either side, is shown as exactly 0, so
    // rounding noise such as -1e-12 does not reach the field.
    const double depth = m_rangeBuilder ? m_rangeBuilder->GetRangeDepth() : 0.0;
    if (m_rangeDepth)
        m_rangeDepth->set_value(std::fabs(depth) <= EQ_ask_length_tolerance() ? 0.0 : depth);
    if (m_depthPerCut)
        m_depthPerCut->set_value(m_rangeBuilder ? m_rangeBuilder->GetDepthPerCut() : 0.0);
    // The range stores its depth from the top level, so the reference goes back to the top level
    // whenever the stored depth is shown. A caller that wants another reference kept must set it
    // again with SetMeasuredFrom.
    if (m_measuredFrom)
        m_measuredFrom->set_value(Velkor::CamBuilder::FromTopLevel);
}

void RangeDefinition::SelectRangeObject()
{
    if (!m_rangeSelection)
        return;
    // Emptied first, so the selection ends up with the range's object alone, or with nothing when
    // the range has none. ValidateSelection relies on this to undo a refused pick.
    m_rangeSelection->remove_all();
    if (m_rangeBuilder && m_rangeBuilder->GetSelectedObject())
        m_rangeSelection->insert(m_rangeBuilder->GetSelectedObject());
}

// The triangle at the display position of the range's level, and its label.
void RangeDefinition::ShowLabel()
{
    Velkor::CamBuilder::CutLevel* builder = Builder();
    if (!m_triangleHandle || !builder)
        return;
    double display[3];
    double rectangle[12];
    // Without a display position the triangle stays where it was, while its orientation and label
    // are still brought up to date.
    if (AskRangeDisplayPosition(builder, m_rangeBuilder, display, rectangle))
        m_triangleHandle->SetLocation(display);
    double matrix[9];
    builder->GetOrientation(matrix);
    m_triangleHandle->SetMatrix(matrix);
    char* label = AskRangeLabel();
    m_triangleHandle->set_description(label);
    // The label was allocated for this call, so it is freed here once the handle has been given
    // it.
    SM_free(label);
}

void RangeDefinition::RefreshFromBuilder()
{
    ShowRangeValues();
    SelectRangeObject();
    ShowLabel();
}

void RangeDefinition::on_hijack()
{
    UICOMP::on_hijack();
    ShowRangeValues();
    ShowLabel();
    // The last object in the selection stands for the row's object. The selection is rebuilt only
    // when that differs from the range's object, so a matching selection is left untouched.
    if (m_rangeSelection && m_rangeBuilder &&
        m_rangeSelection->ask_object(m_rangeSelection->ask_count() - 1) != m_rangeBuilder->GetSelectedObject())
        SelectRangeObject();
}

// A depth typed relative to the row's reference, as a depth from the top level.
double RangeDefinition::DepthFromTop(double shown) const
{
    Velkor::CamBuilder::CutLevel* builder = Builder();
    // The range is used without a null test, and the builder as well in two of the cases; update()
    // has checked both before it calls this.
    const double stored = m_rangeBuilder->GetRangeDepth();
    switch (m_measuredFrom ? m_measuredFrom->ask_value() : 0) {
    case Velkor::CamBuilder::FromRangeTop: {
        const int index = builder->IndexOfRange(m_rangeBuilder);
        // With a range above, its bottom is this range's top: if the range above ends at depth 10,
        // a shown 5 means 15 from the top level.
        return index > 0 ? shown + builder->GetRange(index - 1)->GetRangeDepth() : shown + stored;
    }
    // Here the shown number is an offset from the range's present bottom: with 15 stored, a shown
    // 2 gives 17.
    case Velkor::CamBuilder::FromRangeBottom: return shown + stored;
    case Velkor::CamBuilder::FromWcsOrigin: {
        double fromOrigin = 0.0;
        builder->AskDepthFrom(m_rangeBuilder, Velkor::CamBuilder::FromWcsOrigin, &fromOrigin);
        // The change against the present depth from the origin is added to the stored depth. With
        // 40 from the origin and 15 stored, a shown 42 gives 42 - 40 + 15 = 17.
        return shown - fromOrigin + stored;
    }
    default: return shown;
    }
}

void RangeDefinition::ReportChanged(int updateType) { set_m_updateType(updateType); }

Velkor::OM::UpdateResult RangeDefinition::update()
{
    Velkor::CamBuilder::CutLevel* builder = Builder();
    if (!m_rangeBuilder || !builder)
        return Velkor::OM::UpdateNotHandled;
    // Handles one widget's event per call, in the order object, depth, depth per cut, reference. A
    // number that differs from the range's by no more than this tolerance counts as unchanged and
    // sets no update type.
    const double tolerance = builder->GetChangeTolerance();
    if (m_rangeSelection && m_rangeSelection->ask_event()) {
        // A refused plane has already been replaced by the range's own object at this point, so no
        // object change is recorded for it.
        if (!ValidateSelection())
            return Velkor::OM::UpdateNotHandled;
        ReportChanged(RowObjectChanged);
        return Velkor::OM::UpdateHandled;
    }
    if (m_rangeDepth && m_rangeDepth->ask_event()) {
        // Both sides are depths from the top level; the raw field value could be relative to
        // another reference and would not compare with the stored depth.
        if (std::fabs(DepthFromTop(m_rangeDepth->ask_value()) - m_rangeBuilder->GetRangeDepth()) <= tolerance)
            return Velkor::OM::UpdateNotHandled;
        ReportChanged(RowDepthChanged);
        return Velkor::OM::UpdateHandled;
    }
    if (m_depthPerCut && m_depthPerCut->ask_event()) {
        if (std::fabs(m_depthPerCut->ask_value() - m_rangeBuilder->GetDepthPerCut()) <= tolerance)
            return Velkor::OM::UpdateNotHandled;
        ReportChanged(RowDepthPerCutChanged);
        return Velkor::OM::UpdateHandled;
    }
    if (m_measuredFrom && m_measuredFrom->ask_event()) {
        double converted = 0.0;
        // Choosing another reference only restates the same depth as a new number. The range does
        // not change, so no update type is set; if the conversion fails, the number stays as it
        // is.
        if (builder->AskDepthFrom(m_rangeBuilder, m_measuredFrom->ask_value(), &converted) && m_rangeDepth)
            m_rangeDepth->set_value(converted);
    }
    return Velkor::OM::UpdateNotHandled;
}

void RangeDefinition::SetMeasuredFrom(int reference)
{
    Velkor::CamBuilder::CutLevel* builder = Builder();
    double converted = 0.0;
    // The conversion is part of the test, so the depth and the reference are changed together or
    // not at all. A number shown against the wrong reference would later be read as another depth.
    if (!m_measuredFrom || m_measuredFrom->ask_value() == reference || !builder ||
        !builder->AskDepthFrom(m_rangeBuilder, reference, &converted))
        return;
    if (m_rangeDepth)
        m_rangeDepth->set_value(converted);
    m_measuredFrom->set_value(reference);
}

void RangeDefinition::EnterRangeDepth(double depth)
{
    Velkor::CamBuilder::CutLevel* builder = Builder();
    if (!m_rangeBuilder || !builder || !m_rangeDepth ||
        std::fabs(depth - m_rangeBuilder->GetRangeDepth()) <= builder->GetChangeTolerance())
        return;
    // `depth` is measured from the top level. With another reference left in place, DepthFromTop
    // would add an offset to it when the change is examined.
    if (m_measuredFrom)
        m_measuredFrom->set_value(Velkor::CamBuilder::FromTopLevel);
    m_rangeDepth->set_value(depth);
    // The value was set by code, so the change is announced here; the row's update() then has an
    // event of the depth widget to examine.
    Velkor::UIFW_events::Notify(m_rangeDepth, RowChanged);
}

void RangeDefinition::EnterDepthPerCut(double depthPerCut)
{
    Velkor::CamBuilder::CutLevel* builder = Builder();
    // A value within the builder's tolerance of the range's own is dropped here, before the field
    // changes or anything is notified.
    if (!m_rangeBuilder || !builder || !m_depthPerCut ||
        std::fabs(depthPerCut - m_rangeBuilder->GetDepthPerCut()) <= builder->GetChangeTolerance())
        return;
    m_depthPerCut->set_value(depthPerCut);
    Velkor::UIFW_events::Notify(m_depthPerCut, RowChanged);
}

Velkor::OM::tag_t RangeDefinition::AskSelectedObject()
{
    // The selection is set up for a single object, and the last one is taken. Zero stands for no
    // selection widget, and callers treat a zero tag as no object.
    return m_rangeSelection ? m_rangeSelection->ask_object(m_rangeSelection->ask_count() - 1) : 0;
}

double RangeDefinition::AskRangeDepth() { return m_rangeDepth ? m_rangeDepth->ask_value() : 0.0; }

double RangeDefinition::AskDepthPerCut() { return m_depthPerCut ? m_depthPerCut->ask_value() : 0.0; }

int RangeDefinition::AskMeasuredFrom() { return m_measuredFrom ? m_measuredFrom->ask_value() : 0; }

Velkor::UICOMP_selection* RangeDefinition::AskRangeSelection() { return m_rangeSelection; }

void RangeDefinition::HighlightSelection(bool on)
{
    if (const Velkor::OM::tag_t object = AskSelectedObject())
        SEL_highlight_single(object, on);
}

// A restricted builder takes no local depth per cut: the field goes when
// it may not be used, and stays as it is otherwise.
void RangeDefinition::SetDepthPerCutSensitivity(bool sensitive)
{
    Velkor::CamBuilder::CutLevel* builder = Builder();
    if (!m_depthPerCut)
        return;
    if (builder && builder->IsRestricted()) {
        if (!sensitive)
            m_depthPerCut->set_visibility(false);
        return;
    }
    // An unrestricted builder keeps the field in view and only switches whether it can be used.
    m_depthPerCut->set_sensitivity(sensitive);
}

void RangeDefinition::ShowPlaneHandle(bool show, bool highlight)
{
    Velkor::CamBuilder::CutLevel* builder = Builder();
    if (!m_triangleHandle)
        return;
    double display[3];
    double rectangle[12];
    // The position call accepts a null builder and then answers false, which hands the handle a
    // null position below instead of unset coordinates.
    const bool placed = AskRangeDisplayPosition(builder, m_rangeBuilder, display, rectangle);
    m_triangleHandle->ShowAt(show, builder && builder->IsRangeLineSolid(m_rangeBuilder), placed ? display : nullptr,
                             highlight);
}

char* RangeDefinition::AskRangeLabel()
{
    // The caller gets a block to free on every path, including the early return, where the text is
    // empty.
    auto* label = static_cast<char*>(SM_alloc(RangeLabelLength + 1));
    label[0] = '\0';
    Velkor::CamBuilder::CutLevel* builder = Builder();
    int number = 0;
    int count = 0;
    int last = 0;
    if (!builder || !builder->AskLevelNumbers(m_rangeBuilder, &number, &count, &last))
        return label;
    // The order of the tests matters: a single range has no number in its text, and a range cut
    // only at its bottom has no level numbers. The translated texts serve as formats, so they must
    // keep the same %d fields in the same order.
    if (builder->GetRangeType() == Velkor::CamBuilder::CutLevel::Single)
        std::snprintf(label, RangeLabelLength + 1, "%s", nat110("Bottom Level"));
    else if (builder->GetCutLevelType() == OnlyAtRangeBottom)
        std::snprintf(label, RangeLabelLength + 1, nat110("Range %d"), number);
    else if (count == 1)
        std::snprintf(label, RangeLabelLength + 1, nat110("Range %d,  Level %d"), number, last);
    else
        std::snprintf(label, RangeLabelLength + 1, nat110("Range %d,  Levels %d - %d"), number, last - count + 1, last);
    return label;
}

void RangeDefinition::FocusSelection()
{
    if (m_rangeSelection)
        UIFW_ask_uifw()->SetFocus(m_rangeSelection);
}

bool RangeDefinition::ValidateSelection()
{
    Velkor::CamBuilder::CutLevel* builder = Builder();
    const Velkor::OM::tag_t object = AskSelectedObject();
    int type = 0;
    RM_ask_entity_type_and_subtype(object, &type, nullptr);
    // Only a datum plane can be refused. Any other object type passes, and so does any object
    // while there is no builder to ask for the tool axis.
    if (type != RM_DATUM_PLANE_TYPE || !builder || builder->IsNormalToToolAxis(object))
        return true;
    UIFW_ask_uifw()->ShowError(NotNormalDatumPlane);
    // Puts the range's own object back, so the selection does not keep the refused plane.
    SelectRangeObject();
    return false;
}

// Into the row: the list hears it when a widget of the row has the keyboard
// focus; else the depth takes it.
void RangeDefinition::focus(bool gained)
{
    UICOMP::focus(gained);
    if (!gained)
        return;
    if (Velkor::UIFW::FindInKeyboardFocus(this)) {
        // The type is set before the notification, because whoever hears it reads the type to
        // learn what happened.
        ReportChanged(RowFocused);
        Velkor::UIFW_events::Notify(this, RowChanged);
        return;
    }
    if (m_rangeDepth)
        UIFW_ask_uifw()->SetFocus(m_rangeDepth);
}

void RangeDefinition::implement_keyboard_focus_notify(Velkor::OM::Object*, bool gained)
{
    if (!gained)
        return;
    // When nothing in the row has the focus yet, the selection takes it and nothing is reported;
    // otherwise the row reports itself as focused so that the list can make it current.
    if (!Velkor::UIFW::FindInFocus(this)) {
        FocusSelection();
        return;
    }
    ReportChanged(RowFocused);
    Velkor::UIFW_events::Notify(this, RowChanged);
}

// A range made for this row and never added goes with it.
void RangeDefinition::implement_destroy()
{
    Velkor::CamBuilder::RangeDefinition* range = m_rangeBuilder;
    // Let go of before any deletion, so the row does not hold a pointer to a range that is gone. A
    // range not marked as newly created is left to its builder.
    set_m_rangeBuilder(nullptr);
    // The pointer's validity is tested before IsNewCreated, since the range may already have been
    // deleted elsewhere.
    if (!range || !OM_valid_pointer(range) || !range->IsNewCreated())
        return;
    UPDATE_log_object_to_delete(range);
    UpdateHostModel(this);
}

} // namespace Velkor::CamUI
