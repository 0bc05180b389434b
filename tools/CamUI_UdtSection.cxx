/*
 * Moves the four values of one section between number fields and the section builder.
 * SectionFields fixes the order, and labelling, setting and reading all walk that array, skipping
 * a field that is null. UpdateFromBuilder fills the fields from the section the builder has
 * selected. Edits are not written back from here: update only tells whether one of the four fields
 * had the event.
 */
#include "tools/CamUI_UdtSection.hxx"

#include <array>
#include <cstddef>

#include "artisan/UdtSectionBuilder.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

void UdtSection::InitCreate() { InitCreateWithoutBuilder(this); }

// A row made after the dialog was built is configured by no one else, and
// the user finds its fields by their titles.
void UdtSection::implement_init(Velkor::OM::MethodicObject* data)
{
    create_tree(data, true);
    Configure();
}

void UdtSection::set_default_configuration()
{
    UICOMP::set_default_configuration();
    Configure();
}

void UdtSection::Configure()
{
    // The titles pair with SectionFields by position, so a change of order there must be made here
    // and in both value arrays below.
    const char* titles[] = {"(LL) Line Length", "(LA) Line/Arc Start Angle", "(AR) Arc Radius", "(AS) Arc Sweep"};
    const Fields fields = SectionFields();
    for (std::size_t at = 0; at < fields.size(); ++at)
        if (fields[at])
            fields[at]->set_label(titles[at]);
}

UdtSection::Fields UdtSection::SectionFields() const
{
    return {m_udtSectionLength, m_udtSectionAngle, m_udtSectionRadius, m_udtSectionSweep};
}

void UdtSection::SetSectionBuilder(Velkor::CamBuilder::UdtSectionBuilder* builder) { set_m_udtSectionbuilder(builder); }

void UdtSection::SetSectionValues(double lineLength, double startAngle, double arcRadius, double arcSweep)
{
    const double values[] = {lineLength, startAngle, arcRadius, arcSweep};
    const Fields fields = SectionFields();
    for (std::size_t at = 0; at < fields.size(); ++at)
        if (fields[at])
            fields[at]->set_value(values[at]);
}

void UdtSection::GetSectionValues(double* lineLength, double* startAngle, double* arcRadius, double* arcSweep)
{
    double* values[] = {lineLength, startAngle, arcRadius, arcSweep};
    const Fields fields = SectionFields();
    // A null pointer means the caller does not want that value; a missing field reads as 0.0.
    for (std::size_t at = 0; at < fields.size(); ++at)
        if (values[at])
            *values[at] = fields[at] ? fields[at]->ask_value() : 0.0;
}

void UdtSection::UpdateFromBuilder()
{
    Velkor::CamBuilder::UdtSectionBuilder* builder = m_udtSectionbuilder;
    if (!builder)
        return;
    int count = 0;
    double* columns[4] = {nullptr, nullptr, nullptr, nullptr};
    builder->GetUdtSections(&count, &columns[0], &columns[1], &columns[2], &columns[3]);
    const int selected = builder->GetSelectedUdtSection();
    // The selection can lie outside the arrays. With a count of 3, selection 2 reads the last
    // element of each column, while -1 or 3 leaves the fields as they are.
    if (selected >= 0 && selected < count)
        SetSectionValues(columns[0][selected], columns[1][selected], columns[2][selected], columns[3][selected]);
    // The arrays are the caller's to free, also when no section was shown.
    for (double* column : columns)
        SM_free(column);
}

Velkor::OM::UpdateResult UdtSection::update()
{
    for (Velkor::UICOMP_double* field : SectionFields())
        if (field && field->ask_event())
            return Velkor::OM::UpdateHandled;
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
