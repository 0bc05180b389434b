/*
 * Edits the steps of a tool holder as rows of four numbers and converts between a step's taper
 * angle and its upper diameter. The journal handlers turn recorded calls into row operations of
 * the list base class, which also keeps the rows and the selection. The tool's offset is a
 * separate builder, made on demand, held by tag and deleted with the holder. A second small class
 * carries the name of a holding system, set through its own journal handler.
 */
#include "artisan/HolderSectionBuilder.hxx"

#include <cmath>
#include <numbers>
#include <vector>

#include "artisan/Inheritable.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Values per row, in the order of the header's column constants. It also fixes where operation 12
// finds its out argument: 2 + 4 = 6.
constexpr std::size_t HolderStepValues = 4;

// Both class ids must stay above holderSectionJournal: variables of one source file are
// initialised from top to bottom, and the installer is handed the first id during that
// initialisation.
const int holderSectionBuilderClass = OM::registry::add_host_class_of<HolderSectionBuilder>(
    "Velkor::CamBuilder::HolderSectionBuilder", "Velkor::CamBuilder::ToolListBuilder");
const int holdingSystemBuilderClass = OM::registry::add_host_class_of<HoldingSystemBuilder>(
    "Velkor::CamBuilder::HoldingSystemBuilder", "Velkor::CamBuilder::CamBuilder");

using HolderArguments = std::vector<JAM::Argument>;

const int holderSectionJournal [[maybe_unused]] = [] {
    const char* name = "CAM.HolderSectionBuilder";
    install_list_operation(name, 3, holderSectionBuilderClass, [](ToolListBuilder& builder, HolderArguments& arguments) {
        const int* index = scribe::argument<int>(arguments, 1);
        std::vector<double> values;
        return index && double_arguments(arguments, 2, HolderStepValues, values) && builder.ReplaceRow(*index, values);
    });
    install_list_operation(name, 5, holderSectionBuilderClass, [](ToolListBuilder& builder, HolderArguments& arguments) {
        const int* index = scribe::argument<int>(arguments, 1);
        return index && builder.DeleteRow(*index);
    });
    // The argument names the place where the step ends up, while MoveRowDown takes the row to
    // move: index 3 moves row 2 down.
    install_list_operation(name, 7, holderSectionBuilderClass, [](ToolListBuilder& builder, HolderArguments& arguments) {
        const int* index = scribe::argument<int>(arguments, 1);
        return index && builder.MoveRowDown(*index - 1);
    });
    // The mirror of operation 7: index 3 moves row 4 up.
    install_list_operation(name, 8, holderSectionBuilderClass, [](ToolListBuilder& builder, HolderArguments& arguments) {
        const int* index = scribe::argument<int>(arguments, 1);
        return index && builder.MoveRowUp(*index + 1);
    });
    install_list_operation(name, 12, holderSectionBuilderClass, [](ToolListBuilder& builder, HolderArguments& arguments) {
        const int* position = scribe::argument<int>(arguments, 1);
        std::vector<double> values;
        if (!position || !double_arguments(arguments, 2, HolderStepValues, values) || !builder.InsertRow(*position, values))
            return false;
        // The row is in by now, so a missing or null out argument does not turn the call into a
        // failure.
        if (int* const* out = scribe::argument<int*>(arguments, 2 + HolderStepValues); out && *out)
            **out = *position;
        return true;
    });
    // The builder object itself comes first, then the name.
    scribe::set_default_handler("CAM.HoldingSystemBuilder", 2, [](HolderArguments& arguments) {
        const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
        OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
        const char* text = scribe::text_argument(arguments, 1);
        // The class check has to come before the cast below; on a failure the name stays as it
        // was.
        if (!object || !OM::registry::is_subclass(object->GetClassId(), holdingSystemBuilderClass) || !text)
            return 1;
        static_cast<HoldingSystemBuilder*>(object)->SetName(text);
        return 0;
    });
    return 0;
}();

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

} // namespace

void HolderSectionBuilder::GetSections(double** lowerDiameters, double** lengths, double** taperAngles,
                                       double** cornerRadii) const
{
    // Same order as the column constants, since the position here is the column number. All four
    // pointers are written through, so none may be null.
    double** columns[] = {lowerDiameters, lengths, taperAngles, cornerRadii};
    for (std::size_t column = 0; column < HolderStepValues; ++column)
        *columns[column] = NewColumnArray(column);
}

// The taper angle is measured from the axis to one side, so the diameter grows on both sides,
// hence the factor 2. Lower diameter 20, angle 45 and length 10 give 20 + 2 * 10 * 1 = 40.
double HolderSectionBuilder::ComputeUpperDiameter(double lowerDiameter, double taperAngle, double length) const
{
    return lowerDiameter + 2.0 * length * std::tan(taperAngle / DegreesPerRadian);
}

double HolderSectionBuilder::ComputeTaperAngle(double lowerDiameter, double upperDiameter, double length) const
{
    // A step without length has no slope to measure and would divide by zero. Otherwise this
    // inverts ComputeUpperDiameter: 20 to 40 over 10 gives atan(20 / 20), which is 45 degrees.
    if (length <= 0.0)
        return 0.0;
    return std::atan((upperDiameter - lowerDiameter) / (2.0 * length)) * DegreesPerRadian;
}

InheritableDoubleBuilder* HolderSectionBuilder::GetTlHolderOffsetBuilder()
{
    // Looked up by tag each time, so an offset builder deleted elsewhere is noticed and replaced
    // by a new one.
    OM::Object* made = m_offset ? OM_ask_object_of_tag(m_offset) : nullptr;
    if (!made) {
        made = host_create<OM::Object>("Velkor::CamBuilder::InheritableDoubleBuilder");
        m_offset = OM_ask_object_tag(made);
    }
    return static_cast<InheritableDoubleBuilder*>(made);
}

int HolderSectionBuilder::SetTlHolderOffset(double offset)
{
    standin::record("HolderSectionBuilder::SetTlHolderOffset", standin::args(this, offset), standin::args(m_offsetRefusal));
    // A refusal returns before the offset builder is asked for, so it neither makes one nor
    // changes its value. The call is recorded either way.
    if (m_offsetRefusal)
        return m_offsetRefusal;
    GetTlHolderOffsetBuilder()->SetValue(offset);
    return 0;
}

void HolderSectionBuilder::cascade_destroy()
{
    if (OM::Object* offset = m_offset ? OM_ask_object_of_tag(m_offset) : nullptr)
        OM_delete_object(offset);
    m_offset = 0;
    ToolListBuilder::cascade_destroy();
}

void HolderSectionBuilder::SetSelectedHolderSection(int index)
{
    standin::record("HolderSectionBuilder::SetSelectedHolderSection", standin::args(this, index));
    SetSelectedIndex(index);
}

} // namespace Velkor::CamBuilder
