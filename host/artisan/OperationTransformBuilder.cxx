/*
 * Carries out the transformation chosen in the operation dialog on the selected operations and
 * keeps what came of it. The bound widgets write their values as named properties, which they find
 * through WidgetProperty. Apply reads the kind of result from those properties, fills m_results
 * with the selected operations or with newly created ones, and logs the values held. Callers then
 * address results by index and attach tool-path displays to them, so an index is meaningful only
 * once an apply has succeeded. Created operations and stored displays belong to the builder, and
 * cascade_destroy deletes whatever is still live.
 */
#include "artisan/OperationTransformBuilder.hxx"

#include <cstring>
#include <variant>

#include "frameset/DialogApply.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "navis/OntDisplay.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int operationTransformBuilderClass = OM::registry::add_host_class_of<OperationTransformBuilder>(
    "Velkor::CamBuilder::OperationTransformBuilder", "Velkor::JAX_BUILDER");

// The host's apply of the dialog that holds the builder transforms.
const int operationTransformApply = [] {
    // Constants at namespace scope are initialised from top to bottom within a source file, so the
    // class id above is already set here; placed before it, this would register the apply under 0.
    // The cast relies on the apply being registered for this class's id.
    frameset::register_builder_apply(operationTransformBuilderClass, [](JAX_BUILDER* builder) {
        return static_cast<OperationTransformBuilder*>(builder)->Apply();
    });
    return 0;
}();

// The property each widget the host creates for the dialog is bound to.
struct TransformWidgetProperty {
    const char* attribute;
    const char* property;
};
// Read in two ways: WidgetProperty searches it by attribute, and HeldTransformValues walks it from
// top to bottom, so the order of the rows is the order of the values in the log.
constexpr TransformWidgetProperty TransformWidgetProperties[] = {
    {"m_transformType", "transform_type"},
    {"m_motionType", "motion_type"},
    {"m_deltaXC", "delta_xc"},
    {"m_deltaYC", "delta_yc"},
    {"m_deltaZC", "delta_zc"},
    {"m_referencePoint", "reference_point"},
    {"m_toPoint", "to_point"},
    {"m_scaleFactor", "scale_factor"},
    {"m_anglePivotPoint", "pivot_point"},
    {"m_angleMethod", "angle_method"},
    {"m_angleStartPoint", "angle_start_point"},
    {"m_angleEndPoint", "angle_end_point"},
    {"m_lineMethod", "line_method"},
    {"m_lineStartPoint", "line_start_point"},
    {"m_lineEndPoint", "line_end_point"},
    {"m_linePoint", "line_point"},
    {"m_lineVector", "line_vector"},
    {"m_angleValue", "angle"},
    {"m_plane", "plane"},
    {"m_arrayOriginPoint", "array_origin"},
    {"m_arrayNumberAlongXC", "array_number_xc"},
    {"m_arrayNumberAlongYC", "array_number_yc"},
    {"m_arrayOffsetXC", "array_offset_xc"},
    {"m_arrayOffsetYc", "array_offset_yc"},
    {"m_arrayAngle", "array_angle"},
    {"m_arrayCircularNumber", "circular_number"},
    {"m_arrayCircularRadius", "circular_radius"},
    {"m_arrayCircularStartAngle", "circular_start_angle"},
    {"m_arrayCircularIncrementAngle", "circular_increment_angle"},
    {"m_repositionFromCSYS", "from_csys"},
    {"m_repositionToCSYS", "to_csys"},
    {"m_moveCopyInstance", "result"},
    {"m_distanceAngleDivision", "divisions"},
    {"m_numOfCopyInstance", "copies"},
};

// Indexed by the result kind that Apply works out, so the order must stay move, copy, instance. A
// copy of "MILL" is named "MILL_COPY".
const char* const TransformResultSuffixes[] = {"", "_COPY", "_INSTANCE"};

// What the bound widgets wrote, as the host log shows an apply: "property=value" of each held value.
std::string HeldTransformValues(const JAX_BASE_BUILDER& builder)
{
    std::string text;
    for (const TransformWidgetProperty& entry : TransformWidgetProperties) {
        // Kept in a named local because std::get_if needs the address of a variant that outlives
        // the call. A property that holds neither an int nor a double adds nothing to the text.
        const JAX_BASE_BUILDER::PropertyValue held = builder.GetProperty(entry.property);
        if (const int* integer = std::get_if<int>(&held))
            text += std::string(" ") + entry.property + "=" + std::to_string(*integer);
        else if (const double* number = std::get_if<double>(&held))
            text += std::string(" ") + entry.property + "=" + standin::arg_text(*number);
    }
    return text;
}

} // namespace

// Reads a choice without failing: a property that is unset or holds something other than an int
// counts as 0. The call is recorded under the name the public getter passes in, so the log shows
// that getter and not this helper.
int OperationTransformBuilder::ChosenValue(const char* property, const char* call) const
{
    const PropertyValue held = GetProperty(property);
    const int* value = std::get_if<int>(&held);
    const int chosen = value ? *value : 0;
    standin::record(call, standin::args(this), std::to_string(chosen));
    return chosen;
}

int OperationTransformBuilder::GetTransformType() const
{
    return ChosenValue("transform_type", "OperationTransformBuilder::GetTransformType");
}

int OperationTransformBuilder::GetMotionType() const
{
    return ChosenValue("motion_type", "OperationTransformBuilder::GetMotionType");
}

int OperationTransformBuilder::GetAngleMethod() const
{
    return ChosenValue("angle_method", "OperationTransformBuilder::GetAngleMethod");
}

int OperationTransformBuilder::GetLineMethod() const
{
    return ChosenValue("line_method", "OperationTransformBuilder::GetLineMethod");
}

// Passes on whichever int is held, while Apply knows just 1 and 2 and treats the rest as a move: a
// held 7 is answered as 7 here but applied as 0.
int OperationTransformBuilder::GetResultType() const
{
    return ChosenValue("result", "OperationTransformBuilder::GetResultType");
}

bool OperationTransformBuilder::GetDeleteOnDestroy() const
{
    standin::record("OperationTransformBuilder::GetDeleteOnDestroy", standin::args(this),
                    standin::arg_text(m_deleteOnDestroy));
    return m_deleteOnDestroy;
}

bool OperationTransformBuilder::GetApplyDoesNothing() const
{
    standin::record("OperationTransformBuilder::GetApplyDoesNothing", standin::args(this),
                    standin::arg_text(m_applyDoesNothing));
    return m_applyDoesNothing;
}

const std::vector<OperationTransformBuilder::SelectedOperation>&
OperationTransformBuilder::GetSelectedOperations() const
{
    standin::record("OperationTransformBuilder::GetSelectedOperations", standin::args(this),
                    std::to_string(m_selected.size()));
    return m_selected;
}

int OperationTransformBuilder::GetResultCount() const
{
    standin::record("OperationTransformBuilder::GetResultCount", standin::args(this), std::to_string(m_results.size()));
    return static_cast<int>(m_results.size());
}

PARAM* OperationTransformBuilder::GetResult(int index) const
{
    PARAM* result = index >= 0 && index < static_cast<int>(m_results.size()) ? m_results[index] : nullptr;
    standin::record("OperationTransformBuilder::GetResult", standin::args(this, index), standin::describe(result));
    return result;
}

CamUI::OntToolPathDisplay* OperationTransformBuilder::GetResultDisplay(int index) const
{
    PARAM* result = index >= 0 && index < static_cast<int>(m_results.size()) ? m_results[index] : nullptr;
    // A bad index goes straight to end(), which the next line turns into null. Using find keeps
    // the lookup from adding an empty entry, which operator[] would do.
    auto found = result ? m_displays.find(result) : m_displays.end();
    CamUI::OntToolPathDisplay* display = found == m_displays.end() ? nullptr : found->second;
    standin::record("OperationTransformBuilder::GetResultDisplay", standin::args(this, index),
                    standin::describe(display));
    return display;
}

void OperationTransformBuilder::SetResultDisplay(int index, CamUI::OntToolPathDisplay* display)
{
    standin::record("OperationTransformBuilder::SetResultDisplay", standin::args(this, index, display));
    // Raised before the index is looked at and before the map is touched, so a failed store leaves
    // the former display in place.
    if (m_storeDisplayError)
        throw Error::Exception(m_storeDisplayError, "the display was not stored");
    if (index < 0 || index >= static_cast<int>(m_results.size()))
        return;
    // A reference into the map, so the assignment at the end stores the display. A result seen for
    // the first time gets a null entry here, which the next check skips.
    CamUI::OntToolPathDisplay*& held = m_displays[m_results[index]];
    // The builder owns the display it replaces and deletes it here. Storing the same display again
    // must not delete it, and one already deleted elsewhere is skipped by the live check.
    if (held && held != display && OM::registry::is_live(held))
        OM_delete_object(held);
    held = display;
}

int OperationTransformBuilder::Apply()
{
    // Variants compare equal only when both type and value match, so a result held as the double
    // 1.0 is a move and not a copy.
    const int result = GetProperty("result") == PropertyValue{1}   ? 1
                       : GetProperty("result") == PropertyValue{2} ? 2
                                                                   : 0;
    // Counted before the failure checks, so applies() includes the applies that fail.
    ++m_applies;
    // The scripted error wins over the scripted failure code when both are set. Either one leaves
    // before m_results is cleared, so the results of the previous apply stay readable.
    if (m_applyError) {
        standin::record("OperationTransformBuilder::Apply", standin::args(this, result),
                        "raises " + std::to_string(m_applyError));
        throw Error::Exception(m_applyError, "the transformation failed");
    }
    if (m_applyFailure) {
        standin::record("OperationTransformBuilder::Apply", standin::args(this, result),
                        std::to_string(m_applyFailure));
        return m_applyFailure;
    }
    // Just the result list starts afresh. m_made and m_displays keep their entries from earlier
    // applies, since the builder still has to delete those objects.
    m_results.clear();
    // Only a generated tool path can be transformed; an edited or missing one is left as it is.
    for (const SelectedOperation& selected : m_selected) {
        // A skipped operation leaves no gap, so result indices can differ from selection indices:
        // with A generated, B edited and C generated, result 0 belongs to A and result 1 to C.
        if (selected.pathState != PathGenerated || !OM::registry::is_live(selected.operation))
            continue;
        // A move creates nothing: the result is the selected operation itself. It is kept out of
        // m_made, otherwise cascade_destroy would delete the user's operation.
        if (result == 0) {
            m_results.push_back(selected.operation);
            continue;
        }
        auto* made = host_create<PARAM>("Velkor::OPR");
        made->SetName((std::string(selected.operation->AskName()) + TransformResultSuffixes[result]).c_str());
        // Entered in both lists: m_made for ownership until the builder is destroyed, m_results
        // for the lookup by index until the next successful apply.
        m_made.push_back(made);
        m_results.push_back(made);
    }
    standin::record("OperationTransformBuilder::Apply", standin::args(this, result),
                    "0 made " + std::to_string(m_results.size()) + HeldTransformValues(*this));
    return 0;
}

const char* OperationTransformBuilder::WidgetProperty(const char* attributeName) const
{
    // The comparison is exact and case-sensitive, so the attribute strings in the table must match
    // the dialog's spelling to the letter. A null name matches no row and gives null, as an
    // unknown one does.
    for (const TransformWidgetProperty& entry : TransformWidgetProperties)
        if (attributeName && std::strcmp(entry.attribute, attributeName) == 0)
            return entry.property;
    return nullptr;
}

void OperationTransformBuilder::AddSelectedOperation(PARAM* operation, int pathState)
{
    // Duplicates are kept: an operation added twice is copied twice under the same name, or listed
    // twice by a move, where both indices then share one display because displays are keyed by
    // object.
    m_selected.push_back({operation, pathState});
}

// Deletes the displays before the operations they belong to, and the base part last. The live
// checks skip objects that were already deleted elsewhere, and clearing the containers keeps a
// second call from reaching stale pointers.
void OperationTransformBuilder::cascade_destroy()
{
    for (auto& [object, display] : m_displays)
        if (display && OM::registry::is_live(display))
            OM_delete_object(display);
    m_displays.clear();
    m_results.clear();
    for (PARAM* made : m_made)
        if (OM::registry::is_live(made))
            OM_delete_object(made);
    m_made.clear();
    JAX_BUILDER::cascade_destroy();
}

} // namespace Velkor::CamBuilder
