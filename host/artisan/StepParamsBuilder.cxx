/*
 * Connects the steps of a step drill to the journal and reads them back as columns. Static
 * initialisers register the class first and then install the five row operations, whose handlers
 * unpack the arguments and pass them to the row methods inherited from ToolListBuilder.
 * GetStepParams hands the same rows out as one array per value.
 */
#include "artisan/StepParamsBuilder.hxx"

#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int stepParamsClass = OM::registry::add_host_class_of<StepParamsBuilder>("Velkor::CamBuilder::StepParamsBuilder",
                                                                               "Velkor::CamBuilder::ToolListBuilder");

using StepArguments = std::vector<JAM::Argument>;
constexpr const char* StepParamsInterface = "CAM.StepParamsBuilder";
constexpr std::size_t StepValues = 4;

int step_index(const StepArguments& arguments)
{
    // An argument that can't be read as an int becomes -1, which goes on to the row method like
    // any other index.
    const int* index = scribe::argument<int>(arguments, 1);
    return index ? *index : -1;
}

const int stepParamsJournal = [] {
    install_list_operation(StepParamsInterface, 1, stepParamsClass, [](ToolListBuilder& b, StepArguments& arguments) {
        std::vector<double> values;
        const int position = step_index(arguments);
        if (!double_arguments(arguments, 2, StepValues, values) || !b.InsertRow(position, values))
            return false;
        // The four values fill arguments 2 to 5, so the in/out index is argument 6. It is
        // optional, and it is written only once the row is in, so a failed insert leaves the
        // caller's variable alone.
        if (int* const* index = scribe::argument<int*>(arguments, 2 + StepValues); index && *index)
            **index = position;
        return true;
    });
    install_list_operation(StepParamsInterface, 2, stepParamsClass, [](ToolListBuilder& b, StepArguments& arguments) {
        std::vector<double> values;
        return double_arguments(arguments, 2, StepValues, values) && b.ReplaceRow(step_index(arguments), values);
    });
    install_list_operation(StepParamsInterface, 3, stepParamsClass, [](ToolListBuilder& b, StepArguments& arguments) {
        return b.DeleteRow(step_index(arguments));
    });
    install_list_operation(StepParamsInterface, 4, stepParamsClass, [](ToolListBuilder& b, StepArguments& arguments) {
        return b.MoveRowUp(step_index(arguments));
    });
    install_list_operation(StepParamsInterface, 5, stepParamsClass, [](ToolListBuilder& b, StepArguments& arguments) {
        return b.MoveRowDown(step_index(arguments));
    });
    return 0;
}();

} // namespace

// The five pointers are written without a test, so none may be null. The record comes last because
// it includes the count.
void StepParamsBuilder::GetStepParams(int* count, double** diameters, double** lengths, double** angles,
                                      double** cornerRadii) const
{
    *count = GetNumberOfSteps();
    *diameters = NewColumnArray(0);
    *lengths = NewColumnArray(1);
    *angles = NewColumnArray(2);
    *cornerRadii = NewColumnArray(3);
    standin::record("StepParamsBuilder::GetStepParams", standin::args(this), standin::args(*count));
}

void StepParamsBuilder::SetSelectedStepParams(int index)
{
    standin::record("StepParamsBuilder::SetSelectedStepParams", standin::args(this, index));
    SetSelectedIndex(index);
}

} // namespace Velkor::CamBuilder
