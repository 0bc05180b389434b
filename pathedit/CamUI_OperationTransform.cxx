/*
 * Drives a dialog whose choices are read back from the OperationTransformBuilder rather than from
 * the widgets. implement_init stores the builder, builds the widgets and shows the first set. From
 * then on update finds which choice raised an event, lets the matching visibility method hide its
 * inputs and show those the builder's value calls for, then moves the focus. Apply warns about
 * selected operations without generated paths, leaves the work to the base class and displays the
 * results. The preview flag is on after init and off during OK; it decides how the warning appears
 * and helps decide whether results are drawn.
 */
#include "pathedit/CamUI_OperationTransform.hxx"

#include <initializer_list>
#include <vector>

#include "artisan/OperationTransformBuilder.hxx"
#include "artisan/PreprocessGeometryBuilder.hxx"
#include "blocks/CoordSystem.hxx"
#include "blocks/Plane.hxx"
#include "blocks/ScSelection.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/DialogListBlock.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Handles.hxx"
#include "frameset/StatusLine.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "kernos/Error.hxx"
#include "kernos/OM.hxx"
#include "navis/Navigation.hxx"
#include "navis/OntDisplay.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* TransformErrorUnit = "CamUI_OperationTransform";
constexpr const char* TransformMessageTitle = "CAM Transformations";
// Chosen when none of the selected operations has a generated path; the message after it serves a
// mixed selection.
constexpr const char* TransformNoPathsMessage =
    "No tool paths will be generated.\nThe original tool paths are missing or edited.";
constexpr const char* TransformSomePathsMessage = "Some selected operations are\nedited or without tool paths";

// The order follows the TransformType values, so "Rotate About a Point" at index 2 goes with
// RotateAboutPoint = 2. Inserting or moving an entry means changing the enum, the icons and the
// switches over the type as well.
constexpr const char* TransformTypeTitles[] = {"Translate",
                                               "##14Scale",
                                               "Rotate About a Point",
                                               "Rotate About a Line",
                                               "Mirror Through a Line",
                                               "Mirror Through a Plane",
                                               "Circular Array",
                                               "Rectangular Array",
                                               "CSYS to CSYS"};
// Runs parallel to TransformTypeTitles: entry i is the icon of title i, and both need the same
// length.
constexpr const char* TransformTypeIcons[] = {
    "translate_along_line", "scale",        "rotate_about_point", "rotate_about_line",
    "pattern_mirror",       "mirror_plane", "pattern_circular",   "pattern_rectangular",
    "csys_offsetexisting"};
// These short tables keep the order of the Motion, AngleMethod, LineMethod and Result enums. "Two
// Point", for example, is index 1 in both method lists, matching AngleTwoPoint and LineTwoPoint.
constexpr const char* TransformMotionTitles[] = {"Delta", "To a Point"};
constexpr const char* TransformMotionIcons[] = {"delta_move", "point_to"};
constexpr const char* TransformAngleTitles[] = {"Specify", "Two Point"};
constexpr const char* TransformAngleIcons[] = {"angle", "rotary_point_move"};
constexpr const char* TransformLineTitles[] = {"Select", "Two Point", "Point and Vector"};
constexpr const char* TransformLineIcons[] = {"leader_line", "twopoints", "point_and_vector"};
constexpr const char* TransformResultTitles[] = {"Move", "Copy", "Instance"};

constexpr unsigned TransformPointSnapMask = 8188;
constexpr unsigned TransformLineSnapMask = 8184;
constexpr unsigned TransformToolbarToggleMask = 664;
constexpr int TransformLineScope = 8;
// What the line selection picks: lines (entity subtype entry 73, entity type 3), objects of class 2 and not of class 1.
constexpr int TransformLineSubtypes[] = {73};
constexpr int TransformLineTypes[] = {3};
constexpr int TransformLineClassesOff[] = {1};
constexpr int TransformLineClassesOn[] = {2};

// N is deduced from the titles array and reused as the icon count. The icons arrive as a bare
// pointer, so the compiler does not check their number: a table shorter than the titles would be
// read past its end. Null icons leave the property unset, as for the result list.
template <std::size_t N>
void TransformSetList(Velkor::UICOMP* list, const char* title, const char* const (&titles)[N], const char* const* icons)
{
    Velkor::UI::FW::SetStringProperty(list, "Title", title);
    Velkor::UI::FW::SetStringsProperty(list, "Titles", static_cast<int>(N), titles);
    if (icons)
        Velkor::UI::FW::SetStringsProperty(list, "Icons", static_cast<int>(N), icons);
}

// A null label leaves LabelString as it was; the point of the line's point-and-vector method is
// set up that way.
void TransformSetPoint(Velkor::UICOMP* point, const char* title, const char* label)
{
    Velkor::UI::FW::SetStringProperty(point, "Title", title);
    if (label)
        Velkor::UI::FW::SetStringProperty(point, "LabelString", label);
    Velkor::UI::FW::SetBitsProperty(point, "SnapMask", TransformPointSnapMask);
}

// OK runs with the preview off; the preview comes back however it ends.
class TransformPreviewOff {
public:
    // The mode to restore is passed by value, so it is read before the body switches the preview
    // off.
    explicit TransformPreviewOff(OperationTransform* dialog, bool held) : m_dialog(dialog), m_held(held)
    {
        m_dialog->set_m_previewMode(false);
    }
    ~TransformPreviewOff() { m_dialog->set_m_previewMode(m_held); }
    // Copying is ruled out because each copy would restore the mode in its own destructor,
    // possibly while OK is still running.
    TransformPreviewOff(const TransformPreviewOff&) = delete;
    TransformPreviewOff& operator=(const TransformPreviewOff&) = delete;

private:
    // Not owned; the dialog has to outlive this object, whose destructor still calls it.
    OperationTransform* m_dialog;
    bool m_held;
};

} // namespace

// ---- life cycle ------------------------------------------------------------------------------

void OperationTransform::implement_init(Velkor::OM::MethodicObject* data)
{
    // Both checks stand before the static_cast below, which tests nothing at run time and would
    // accept an object of another class.
    if (!data)
        ERROR_raise(TransformErrorUnit, __LINE__, InitError, "OperationTransform got null OperationTransformBuilder");
    if (!IsA(data, Velkor::CamBuilder::OperationTransformBuilderClassId))
        ERROR_raise(TransformErrorUnit, __LINE__, InitError,
                    "OperationTransform got invalide OperationTransformBuilder");
    auto* builder = static_cast<Velkor::CamBuilder::OperationTransformBuilder*>(data);
    // The builder is stored before the visibility calls further down, since they fetch it again
    // through TransformBuilder and use it without a null test.
    SetBuilder(builder);
    set_delete_builder_on_destroy(builder->GetDeleteOnDestroy());
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetHideApply(true);
    // The tree comes before SetInitialVisibility, which calls straight into the widget members.
    create_tree(builder, true);
    SetInitialVisibility();
    set_m_previewMode(true);
}

// The cast relies on implement_init having checked the class before SetBuilder. update and
// on_apply test the result for null; the visibility methods and FocusLineInput do not, so they may
// run only once a builder is set.
Velkor::CamBuilder::OperationTransformBuilder* OperationTransform::TransformBuilder() const
{
    return static_cast<Velkor::CamBuilder::OperationTransformBuilder*>(GetBuilder());
}

// Used twice: to fill the parameters group and to hide the parameters before a type shows its own.
// A new parameter widget belongs here, otherwise it is missing from the group and stays visible
// when the type changes.
std::vector<Velkor::UICOMP*> OperationTransform::ParameterWidgets() const
{
    return {m_motionType,
            m_deltaXC,
            m_deltaYC,
            m_deltaZC,
            m_referencePoint,
            m_toPoint,
            m_scaleFactor,
            m_anglePivotPoint,
            m_angleMethod,
            m_angleStartPoint,
            m_angleEndPoint,
            m_lineMethod,
            m_lineSelection,
            m_lineStartPoint,
            m_lineEndPoint,
            m_linePoint,
            m_lineVector,
            m_angleValue,
            m_plane,
            m_arrayOriginPoint,
            m_arrayNumberAlongXC,
            m_arrayNumberAlongYC,
            m_arrayOffsetXC,
            m_arrayOffsetYc,
            m_arrayAngle,
            m_arrayCircularNumber,
            m_arrayCircularRadius,
            m_arrayCircularStartAngle,
            m_arrayCircularIncrementAngle,
            m_repositionFromCSYS,
            m_repositionToCSYS};
}

// ---- configuration ---------------------------------------------------------------------------

void OperationTransform::set_default_configuration()
{
    // The base configuration goes first, so the titles and properties set below are the later
    // word.
    UICOMP::set_default_configuration();
    set_title("Transformations");

    Velkor::UI::FW::SetStringProperty(m_tranformTypeGroup, "Label", "##104Type");
    TransformSetList(m_transformType, "", TransformTypeTitles, TransformTypeIcons);
    Velkor::UI::FW::SetStringProperty(m_transformParametersGroup, "Label", "Transformation Parameters");
    TransformSetList(m_motionType, "Motion", TransformMotionTitles, TransformMotionIcons);
    Velkor::UI::FW::SetStringProperty(m_deltaXC, "Title", "Delta XC");
    Velkor::UI::FW::SetStringProperty(m_deltaYC, "Title", "Delta YC");
    Velkor::UI::FW::SetStringProperty(m_deltaZC, "Title", "Delta ZC");
    TransformSetPoint(m_referencePoint, "Reference Point", "Specify Reference Point");
    TransformSetPoint(m_toPoint, "To Point", "Specify To Point");
    Velkor::UI::FW::SetStringProperty(m_scaleFactor, "Title", "Scale Factor");
    TransformSetPoint(m_anglePivotPoint, "Pivot Point", "Specify Pivot Point");
    TransformSetList(m_angleMethod, "Angle Method", TransformAngleTitles, TransformAngleIcons);
    TransformSetPoint(m_angleStartPoint, "Angle Start Point", "Specify Angle Start Point");
    TransformSetPoint(m_angleEndPoint, "Angle End Point", "Specify Angle End Point");
    TransformSetList(m_lineMethod, "Line Method", TransformLineTitles, TransformLineIcons);

    SEL_filter_s* filter = m_lineSelection->ask_filter();
    // Everything is switched off first, and the calls below then let single kinds back in. In the
    // reverse order this call would undo them. The count of 1 in each call has to match the length
    // of its table.
    SEL_disable_all_types(filter);
    SEL_enable_rm_subtypes(filter, 1, TransformLineSubtypes);
    SEL_enable_rm_types(filter, 1, TransformLineTypes);
    SEL_disable_om_classes(filter, 1, TransformLineClassesOff);
    SEL_enable_om_classes(filter, 1, TransformLineClassesOn);
    m_lineSelection->allow_full_journal(true);
    m_lineSelection->set_scope(TransformLineScope);
    Velkor::UI::FW::SetBitsProperty(m_lineSelection, "SnapMask", TransformLineSnapMask);
    Velkor::UI::FW::SetStringProperty(m_lineSelection, "LabelString", "Select Line");

    TransformSetPoint(m_lineStartPoint, "Line Start Point", "Specify Start Point");
    TransformSetPoint(m_lineEndPoint, "Line End Point", "##01Specify End Point");
    TransformSetPoint(m_linePoint, "Line Vector Point", nullptr);
    Velkor::UI::FW::SetStringProperty(m_angleValue, "Title", "Angle");
    TransformSetPoint(m_arrayOriginPoint, "Array Origin Point", "Specify Array Origin Point");
    Velkor::UI::FW::SetStringProperty(m_arrayNumberAlongXC, "Title", "Number Along XC");
    Velkor::UI::FW::SetStringProperty(m_arrayNumberAlongYC, "Title", "Number Along YC");
    Velkor::UI::FW::SetStringProperty(m_arrayOffsetXC, "Title", "XC-offset");
    Velkor::UI::FW::SetStringProperty(m_arrayOffsetYc, "Title", "YC-offset");
    Velkor::UI::FW::SetStringProperty(m_arrayAngle, "Title", "Array Angle");
    Velkor::UI::FW::SetStringProperty(m_arrayCircularNumber, "Title", "##44Number");
    Velkor::UI::FW::SetStringProperty(m_arrayCircularRadius, "Title", "Radius");
    Velkor::UI::FW::SetStringProperty(m_arrayCircularStartAngle, "Title", "Starting Angle");
    Velkor::UI::FW::SetStringProperty(m_arrayCircularIncrementAngle, "Title", "Increment Angle");
    Velkor::UI::FW::SetStringProperty(m_repositionFromCSYS, "Title", "Specify From CSYS");
    Velkor::UI::FW::SetStringProperty(m_repositionToCSYS, "Title", "Specify To CSYS");

    Velkor::UI::FW::SetStringProperty(m_transformResultGroup, "Label", "Result");
    // The empty title leaves the group label "Result" as the only heading, and the null skips the
    // icons.
    TransformSetList(m_moveCopyInstance, "", TransformResultTitles, nullptr);
    m_moveCopyInstance->SetShowShortcutsAllowed(true);
    m_moveCopyInstance->SetUpdateAlways(true);
    m_moveCopyInstance->SetHQBitmap(false);
    Velkor::UI::FW::SetStringProperty(m_distanceAngleDivision, "Title", "Distance/Angle Divisions");

    Velkor::UICOMP* typeMembers[] = {m_transformType};
    m_tranformTypeGroup->set_members(1, typeMembers);
    // The vector is kept in a local so that the pointer from data() stays valid during the
    // set_members call.
    std::vector<Velkor::UICOMP*> parameters = ParameterWidgets();
    m_transformParametersGroup->set_members(static_cast<int>(parameters.size()), parameters.data());
    // The count passed to set_members below is written by hand and must follow this array.
    Velkor::UICOMP* resultMembers[] = {m_moveCopyInstance, m_distanceAngleDivision, m_numOfCopyInstance};
    m_transformResultGroup->set_members(3, resultMembers);

    UIFW_dialog_show_list_block(this, true);
    UIFW_dialog_expand_list_block(this, true);
    set_properties_from_memory(false);
}

void OperationTransform::set_data_from_customer_default()
{
    UICOMP::set_data_from_customer_default();
    // The casts give the braced list one element type; the members are of different widget
    // classes, and the range-for could not deduce a type from them. The plane and the two CSYS
    // inputs are not in the list and keep the toolbar setting they have.
    for (Velkor::UICOMP* input :
         {static_cast<Velkor::UICOMP*>(m_referencePoint), static_cast<Velkor::UICOMP*>(m_toPoint),
          static_cast<Velkor::UICOMP*>(m_anglePivotPoint), static_cast<Velkor::UICOMP*>(m_angleStartPoint),
          static_cast<Velkor::UICOMP*>(m_angleEndPoint), static_cast<Velkor::UICOMP*>(m_lineSelection),
          static_cast<Velkor::UICOMP*>(m_lineStartPoint), static_cast<Velkor::UICOMP*>(m_lineEndPoint),
          static_cast<Velkor::UICOMP*>(m_linePoint), static_cast<Velkor::UICOMP*>(m_lineVector),
          static_cast<Velkor::UICOMP*>(m_arrayOriginPoint)})
        Velkor::UI::FW::SetBitsProperty(input, "ToolbarToggleMask", TransformToolbarToggleMask);
}

// ---- visibility ------------------------------------------------------------------------------

void OperationTransform::ShowWidgets(std::initializer_list<Velkor::UICOMP*> widgets, bool on)
{
    // Null entries are not skipped, so the widgets must have been created before any visibility
    // method runs.
    for (Velkor::UICOMP* widget : widgets)
        widget->set_visibility(on);
}

// Brings the three independent parts in line with the values the builder already holds, so a
// builder that starts as RotateAboutLine opens with the line inputs and the angle.
void OperationTransform::SetInitialVisibility()
{
    SetTypeVisibility(true);
    SetResultVisibility(true);
    SetOperationListMode(true);
}

// Starts from nothing shown and adds the inputs of the current type. Types with a sub-choice show
// its list here and leave the dependent inputs to the method for that choice. With `on` false, all
// parameters stay hidden.
void OperationTransform::SetTypeVisibility(bool on)
{
    // Hiding the whole set means no case needs to know which type was shown before. It also
    // settles widgets shared between types, such as the reference point and the angle.
    for (Velkor::UICOMP* widget : ParameterWidgets())
        widget->set_visibility(false);
    if (!on)
        return;
    switch (TransformBuilder()->GetTransformType()) {
    case Translate:
        ShowWidgets({m_motionType}, true);
        // Has to follow the blanket hide above, which also covers the delta and point inputs this
        // call shows.
        SetMotionVisibility(true);
        break;
    case Scale:
        ShowWidgets({m_referencePoint, m_scaleFactor}, true);
        break;
    case RotateAboutPoint:
        // The angle value is not listed here because it depends on the angle method: it appears
        // for AngleSpecify and gives way to two points for AngleTwoPoint.
        ShowWidgets({m_anglePivotPoint, m_angleMethod}, true);
        SetAngleMethodVisibility(true);
        break;
    case RotateAboutLine:
        // Here the angle is shown whatever the line method, and SetLineMethodVisibility does not
        // touch it. The mirror case below uses the same line inputs without an angle.
        ShowWidgets({m_lineMethod, m_angleValue}, true);
        SetLineMethodVisibility(true);
        break;
    case MirrorThroughLine:
        ShowWidgets({m_lineMethod}, true);
        SetLineMethodVisibility(true);
        break;
    case MirrorThroughPlane:
        ShowWidgets({m_plane}, true);
        break;
    case CircularArray:
        ShowWidgets({m_referencePoint, m_arrayOriginPoint, m_arrayCircularNumber, m_arrayCircularRadius,
                     m_arrayCircularStartAngle, m_arrayCircularIncrementAngle},
                    true);
        break;
    case RectangularArray:
        ShowWidgets({m_referencePoint, m_arrayOriginPoint, m_arrayNumberAlongXC, m_arrayNumberAlongYC, m_arrayOffsetXC,
                     m_arrayOffsetYc, m_arrayAngle},
                    true);
        break;
    case CsysToCsys:
        ShowWidgets({m_repositionFromCSYS, m_repositionToCSYS}, true);
        break;
    // An unknown type leaves the parameters hidden.
    default:
        break;
    }
}

// Narrows the Translate inputs to those of the current motion: three deltas for Delta, two points
// for ToPoint, none for another value.
void OperationTransform::SetMotionVisibility(bool on)
{
    // The reference point also serves Scale and both arrays, so calling this while one of those
    // types is current would hide an input it needs.
    ShowWidgets({m_deltaXC, m_deltaYC, m_deltaZC, m_referencePoint, m_toPoint}, false);
    if (!on)
        return;
    const int motion = TransformBuilder()->GetMotionType();
    if (motion == Delta)
        ShowWidgets({m_deltaXC, m_deltaYC, m_deltaZC}, true);
    else if (motion == ToPoint)
        ShowWidgets({m_referencePoint, m_toPoint}, true);
}

// Chooses between a typed angle and an angle given by two points. The pivot point belongs to the
// type and is left alone.
void OperationTransform::SetAngleMethodVisibility(bool on)
{
    // The angle value is shared with RotateAboutLine, where no angle method applies; a call made
    // for that type would hide its angle.
    ShowWidgets({m_angleValue, m_angleStartPoint, m_angleEndPoint}, false);
    if (!on)
        return;
    const int method = TransformBuilder()->GetAngleMethod();
    if (method == AngleSpecify)
        ShowWidgets({m_angleValue}, true);
    else if (method == AngleTwoPoint)
        ShowWidgets({m_angleStartPoint, m_angleEndPoint}, true);
}

// Serves both RotateAboutLine and MirrorThroughLine, so it handles only the inputs that define the
// line.
void OperationTransform::SetLineMethodVisibility(bool on)
{
    ShowWidgets({m_lineSelection, m_lineStartPoint, m_lineEndPoint, m_linePoint, m_lineVector}, false);
    if (!on)
        return;
    const int method = TransformBuilder()->GetLineMethod();
    if (method == LineSelect)
        ShowWidgets({m_lineSelection}, true);
    else if (method == LineTwoPoint)
        ShowWidgets({m_lineStartPoint, m_lineEndPoint}, true);
    else if (method == LinePointVector)
        ShowWidgets({m_linePoint, m_lineVector}, true);
}

// Decides whether the number field is shown and what it is called. It depends on the type as well
// as the result, so it has to run when either changes.
void OperationTransform::SetResultVisibility(bool on)
{
    bool shown = false;
    if (on) {
        const int type = TransformBuilder()->GetTransformType();
        // Mirrors and arrays are treated as Move here, whatever result the builder holds. With
        // Instance stored, switching from Translate to MirrorThroughPlane hides the number field;
        // the stored value is not changed, and switching back reads it again.
        const bool counted = type == Translate || type == Scale || type == RotateAboutPoint ||
                             type == RotateAboutLine || type == CsysToCsys;
        const int result = counted ? TransformBuilder()->GetResultType() : Move;
        if (result == Copy || result == Instance) {
            // One widget serves both results, so its title is set again each time before it is
            // shown.
            Velkor::UI::FW::SetStringProperty(m_numOfCopyInstance, "Title",
                                              result == Copy ? "Number of Non-associative Copies"
                                                             : "Number of Instances");
            shown = true;
        }
    }
    m_numOfCopyInstance->set_visibility(shown);
}

// Passes true on only when `on` is set and the list block state reads 0; with `on` true and a
// state of 1 the mode becomes false.
void OperationTransform::SetOperationListMode(bool on)
{
    UIFW_dialog_set_list_block_mode(this, on && UIFW_dialog_ask_list_block_state(this) == 0);
}

// ---- events ----------------------------------------------------------------------------------

void OperationTransform::Focus(Velkor::UICOMP* widget)
{
    // Without a UI framework object the request is dropped quietly.
    if (Velkor::UIFW* uifw = UIFW_ask_uifw())
        uifw->SetFocus(widget);
}

// Picks the first input of the line method, the start point in the case of LineTwoPoint. The
// caller shows the inputs first, so the focus goes to a visible widget.
void OperationTransform::FocusLineInput()
{
    switch (TransformBuilder()->GetLineMethod()) {
    case LineSelect:
        Focus(m_lineSelection);
        break;
    case LineTwoPoint:
        Focus(m_lineStartPoint);
        break;
    case LinePointVector:
        Focus(m_linePoint);
        break;
    default:
        break;
    }
}

Velkor::OM::UpdateResult OperationTransform::update()
{
    // The base update runs first, and its result is what the caller gets on every path; nothing
    // below changes it.
    const Velkor::OM::UpdateResult result = UICOMP::update();
    Velkor::CamBuilder::OperationTransformBuilder* builder = TransformBuilder();
    if (!builder)
        return result;
    // The events form one else-if chain, so a single choice is handled per update, with the type
    // ahead of the others. A type event already refreshes the dependent inputs through
    // SetTypeVisibility.
    if (m_transformType->ask_event()) {
        SetTypeVisibility(true);
        // The type decides whether a number of copies makes sense, so the result part is refreshed
        // along with the parameters.
        SetResultVisibility(true);
        switch (builder->GetTransformType()) {
        case Translate:
            // With Delta the focus stays where it is, since there is no point to pick.
            if (builder->GetMotionType() == ToPoint)
                Focus(m_referencePoint);
            break;
        case Scale:
        case CircularArray:
        case RectangularArray:
            Focus(m_referencePoint);
            break;
        case RotateAboutPoint:
            Focus(m_anglePivotPoint);
            break;
        case RotateAboutLine:
        case MirrorThroughLine:
            FocusLineInput();
            break;
        case MirrorThroughPlane:
            Focus(m_plane);
            break;
        case CsysToCsys:
            Focus(m_repositionFromCSYS);
            break;
        default:
            break;
        }
    } else if (m_motionType->ask_event()) {
        SetMotionVisibility(true);
        if (builder->GetMotionType() == ToPoint)
            Focus(m_referencePoint);
    } else if (m_angleMethod->ask_event()) {
        SetAngleMethodVisibility(true);
        if (builder->GetAngleMethod() == AngleTwoPoint)
            Focus(m_angleStartPoint);
    } else if (m_lineMethod->ask_event()) {
        SetLineMethodVisibility(true);
        FocusLineInput();
    } else if (m_moveCopyInstance->ask_event()) {
        SetResultVisibility(true);
    }
    // Runs on every update that has a builder, event or not, because the list block state it reads
    // may have changed since the last one.
    SetOperationListMode(true);
    return result;
}

// ---- OK and Apply ----------------------------------------------------------------------------

bool OperationTransform::okay() { return m_performDelete || UICOMP::okay(); }

// The guard covers the whole base call. An apply run inside it finds m_previewMode false, so its
// warning comes as an information dialog instead of a status line. The destructor puts the old
// mode back on a normal return and on an exception.
int OperationTransform::on_okay()
{
    TransformPreviewOff previewOff(this, m_previewMode);
    return UICOMP::on_okay();
}

// Counts the selected operations whose path state is anything but PathGenerated and gives at most
// one message.
void OperationTransform::ReportUntransformable(Velkor::CamBuilder::OperationTransformBuilder* builder)
{
    const auto& selected = builder->GetSelectedOperations();
    std::size_t untransformable = 0;
    for (const auto& operation : selected)
        if (operation.pathState != Velkor::CamBuilder::OperationTransformBuilder::PathGenerated)
            ++untransformable;
    // This also catches an empty selection. Without it, 0 == 0 in the next test would report that
    // no paths can be made.
    if (untransformable == 0)
        return;
    // With three operations selected, three without a generated path give the first message, and
    // one or two give the second.
    const char* message = untransformable == selected.size() ? TransformNoPathsMessage : TransformSomePathsMessage;
    // In preview the message goes to the status line, so that repeated applies do not each stop
    // the user with a dialog.
    if (m_previewMode)
        UIFW_set_status_message(UIFW_ask_uifw(), 0, message);
    else
        mtInformationDialog(TransformMessageTitle, &message, 1, 0, nullptr);
}

// Walks the builder's results and shows a path display for each, reusing one the builder already
// has. The index ties a result to its display, so skipped entries must not shift it.
void OperationTransform::DisplayResults(Velkor::CamBuilder::OperationTransformBuilder* builder)
{
    UI_CAM_session_s* session = UI_CAM_ask_session();
    const int count = builder->GetResultCount();
    for (int index = 0; index < count; ++index) {
        // A result slot may be empty; it is passed over without ending the loop.
        Velkor::PARAM* object = builder->GetResult(index);
        if (!object)
            continue;
        OntToolPathDisplay* display = builder->GetResultDisplay(index);
        if (!display) {
            display = OntToolPathDisplayFactory::Create(object);
            // A display the builder did not take is nobody's.
            try {
                // Handing the display over before Show lets the next pass find it through
                // GetResultDisplay instead of creating another.
                builder->SetResultDisplay(index, display);
            } catch (...) {
                OM_delete_object(display);
                throw;
            }
        }
        if (display)
            display->Show();
        // The session is told of the change even when no display could be made for the object.
        UI_CAM_session_ont_object_changed(session, object);
    }
}

// Returns 0 when there was nothing to do or the apply went through, and otherwise the base class's
// code unchanged.
int OperationTransform::on_apply()
{
    Velkor::CamBuilder::OperationTransformBuilder* builder = TransformBuilder();
    // A builder that asks for no action counts as success, so neither a warning nor a result
    // appears.
    if (!builder || builder->GetApplyDoesNothing())
        return 0;
    // The warning comes before the base apply, so it is given even if that apply is then refused.
    ReportUntransformable(builder);
    DSS_REFRSH_refresh_display();
    // A refused apply made nothing to show, and OK must not close as if it had.
    if (const int applied = UICOMP::on_apply(); applied != 0)
        return applied;
    // Preview draws the results each time; with the preview off, as during OK, they are drawn only
    // if CP_ask_ont_display_selected_item says so.
    if (m_previewMode || CP_ask_ont_display_selected_item())
        DisplayResults(builder);
    return 0;
}

const char* OperationTransform::ask_help_context() { return "CAM_Transf"; }

} // namespace Velkor::CamUI
