/*
 * Registers the form tool and form-edges builder classes, installs the journal operations that
 * edit the tool's profile, and implements the calls that read it. A nose segment is one row of the
 * inherited list, with radius, angle and length in columns 0, 1 and 2. The journal handlers and
 * the getters both go through the inherited row calls, so a segment appended by the journal shows
 * up in the next count or array read. FormToolBuilder hands out the edges builder from its parts
 * and ties it to the current tool each time.
 */
#include "artisan/FormToolBuilders.hxx"

#include <variant>
#include <vector>

#include "artisan/MillToolBuilders.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr int FormToolBuilderOperation = 51;
constexpr int AppendSegment = 5;
constexpr int ChangeSegment = 6;
constexpr int DeleteSegment = 7;
// Serves as the number of values read, the number of columns copied out and the offset of append's
// out argument, so a further value per segment has to be added in all three uses.
constexpr std::size_t SegmentValues = 3;

const int formToolBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<FormToolBuilder>(
    "Velkor::CamBuilder::FormToolBuilder", "Velkor::CamBuilder::TurningToolBuilder");
// Has to stay above the journal set-up: initialisers in one source file run from top to bottom,
// and the set-up passes this id on.
const int formEdgesBuilderClass = OM::registry::add_host_class_of<FormEdgesBuilder>(
    "Velkor::CamBuilder::FormEdgesBuilder", "Velkor::CamBuilder::ToolListBuilder");

const bool formEdgesJournal [[maybe_unused]] = [] {
    const char* name = "CAM.FormEdgesBuilder";
    install_list_operation(name, AppendSegment, formEdgesBuilderClass,
                           [](ToolListBuilder& builder, std::vector<JAM::Argument>& arguments) {
                               std::vector<double> values;
                               // Argument 0 is the builder's tag, so the three values sit at 1 to
                               // 3.
                               if (!double_arguments(arguments, 1, SegmentValues, values))
                                   return false;
                               // The new row goes in at the current count, which is the end. With
                               // two rows and a maximum of three the index is 2; with three rows
                               // the call is refused before anything is inserted.
                               const int index = builder.GetNumberOfRows();
                               if (index >= builder.GetMaximumNumberOfRows() || !builder.InsertRow(index, values))
                                   return false;
                               // The out index is argument 1 + 3 = 4 and is optional: when it is
                               // absent or null the segment still stays in and the call succeeds.
                               if (int* const* out = scribe::argument<int*>(arguments, 1 + SegmentValues); out && *out)
                                   **out = index;
                               return true;
                           });
    install_list_operation(name, ChangeSegment, formEdgesBuilderClass,
                           [](ToolListBuilder& builder, std::vector<JAM::Argument>& arguments) {
                               const int* index = scribe::argument<int>(arguments, 1);
                               std::vector<double> values;
                               // The index takes argument 1 here, so the values start at 2. The
                               // row is replaced only after all arguments have been read, so a bad
                               // argument leaves the old segment untouched.
                               return index && double_arguments(arguments, 2, SegmentValues, values) &&
                                      builder.ReplaceRow(*index, values);
                           });
    install_list_operation(name, DeleteSegment, formEdgesBuilderClass,
                           [](ToolListBuilder& builder, std::vector<JAM::Argument>& arguments) {
                               const int* index = scribe::argument<int>(arguments, 1);
                               return index && builder.DeleteRow(*index);
                           });
    register_tool_builder_operation(FormToolBuilderOperation, "Velkor::CamBuilder::FormToolBuilder");
    return true;
}();

} // namespace

// Reads a property that may be held as a double or an int, so a whole 30 comes back as 30.0. A
// property of another kind gives 0.0. The `call` text only names the getter in the record.
double FormEdgesBuilder::Initial(const char* property, const char* call) const
{
    const PropertyValue value = GetProperty(property);
    double initial = 0.0;
    if (const double* number = std::get_if<double>(&value))
        initial = *number;
    else if (const int* whole = std::get_if<int>(&value))
        initial = *whole;
    standin::record(call, standin::args(this), standin::args(initial));
    return initial;
}

double FormEdgesBuilder::GetInitialAngle() const { return Initial("angle", "FormEdgesBuilder::GetInitialAngle"); }

double FormEdgesBuilder::GetInitialEdgeLength() const { return Initial("edge_length", "FormEdgesBuilder::GetInitialEdgeLength"); }

void FormEdgesBuilder::GetNoseSegments(int* count, double** radii, double** angles, double** lengths) const
{
    *count = GetNumberOfRows();
    // The order must match the column order of a row, since the loop pairs them by position. The
    // count and the three out pointers are written unchecked, so none may be null.
    double** columns[] = {radii, angles, lengths};
    for (std::size_t column = 0; column < SegmentValues; ++column)
        *columns[column] = NewColumnArray(column);
    standin::record("FormEdgesBuilder::GetNoseSegments", standin::args(this), standin::args(*count));
}

int FormEdgesBuilder::GetNumberOfNoseSegments() const
{
    const int count = GetNumberOfRows();
    standin::record("FormEdgesBuilder::GetNumberOfNoseSegments", standin::args(this), standin::args(count));
    return count;
}

int FormEdgesBuilder::GetMaximumNumberOfNoseSegments() const
{
    const int maximum = GetMaximumNumberOfRows();
    standin::record("FormEdgesBuilder::GetMaximumNumberOfNoseSegments", standin::args(this), standin::args(maximum));
    return maximum;
}

FormEdgesBuilder* FormToolBuilder::GetFormEdgesBuilder()
{
    auto* edges = Parts().Get<FormEdgesBuilder>(FormEdgesPart, "Velkor::CamBuilder::FormEdgesBuilder");
    if (edges)
        edges->SetTool(GetTool());
    standin::record("FormToolBuilder::GetFormEdgesBuilder", standin::args(this), standin::args(edges));
    return edges;
}

void FormEdgesBuilder::SetSelectedFormEdge(int index)
{
    standin::record("FormEdgesBuilder::SetSelectedFormEdge", standin::args(this, index));
    SetSelectedIndex(index);
}

} // namespace Velkor::CamBuilder
