/*
 * Keeps the sections of a form tool as rows of four numbers in the inherited row list. The
 * journalled operations delete, append and change rows, and GetUdtSections reads them back column
 * by column. Length, angle, radius and sweep hold columns 0 to 3 throughout, so the order must
 * stay the same in each place.
 */
#include "artisan/UdtSectionBuilder.hxx"

#include <vector>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr int SectionValues = 4;

const int udtSectionBuilderClass = OM::registry::add_host_class_of<UdtSectionBuilder>(
    "Velkor::CamBuilder::UdtSectionBuilder", "Velkor::CamBuilder::ToolListBuilder");

const int udtSectionJournal [[maybe_unused]] = [] {
    const char* name = "CAM.UdtSectionBuilder";
    install_list_operation(name, 3, udtSectionBuilderClass, [](ToolListBuilder& builder, std::vector<JAM::Argument>& arguments) {
        const int* index = scribe::argument<int>(arguments, 1);
        return index && builder.DeleteRow(*index);
    });
    install_list_operation(name, 6, udtSectionBuilderClass, [](ToolListBuilder& builder, std::vector<JAM::Argument>& arguments) {
        std::vector<double> values;
        if (!double_arguments(arguments, 1, SectionValues, values))
            return false;
        // The row count before the insertion is the index of the new last row: with three sections
        // present, the new one gets index 3.
        const int index = builder.GetNumberOfRows();
        if (!builder.InsertRow(index, values))
            return false;
        // The four values fill arguments 1 to 4, so the output is argument 5. It may be absent,
        // and the section is still added.
        if (int* const* out = scribe::argument<int*>(arguments, 1 + SectionValues); out && *out)
            **out = index;
        return true;
    });
    install_list_operation(name, 7, udtSectionBuilderClass, [](ToolListBuilder& builder, std::vector<JAM::Argument>& arguments) {
        const int* index = scribe::argument<int>(arguments, 1);
        std::vector<double> values;
        return index && double_arguments(arguments, 2, SectionValues, values) && builder.ReplaceRow(*index, values);
    });
    return 0;
}();

} // namespace

void UdtSectionBuilder::GetUdtSections(int* count, double** lengths, double** angles, double** radii,
                                       double** sweeps) const
{
    *count = GetNumberOfRows();
    // Listed in column order, so that the loop index picks both the row value and the caller's
    // pointer.
    double** columns[] = {lengths, angles, radii, sweeps};
    for (std::size_t column = 0; column < SectionValues; ++column)
        *columns[column] = NewColumnArray(column);
}

void UdtSectionBuilder::SetSelectedUdtSection(int index)
{
    standin::record("UdtSectionBuilder::SetSelectedUdtSection", standin::args(this, index));
    SetSelectedIndex(index);
}

} // namespace Velkor::CamBuilder
