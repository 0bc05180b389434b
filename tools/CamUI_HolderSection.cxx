/*
 * Shows one holder section as five number fields and copies values between those fields and its
 * callers. Fields fixes a single order that the titles and both value arrays follow.
 * RefreshFromBuilder loads the selected section from the builder that SetSectionBuilder stored,
 * and update records which field the user changed so that the dependent values can be worked out
 * from it.
 */
#include "tools/CamUI_HolderSection.hxx"

#include <cstddef>

#include "artisan/HolderSectionBuilder.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

void HolderSection::InitCreate() { InitCreateWithoutBuilder(this); }

// A row made after the dialog was built is configured by no one else, and
// the user finds its fields by their titles.
void HolderSection::implement_init(Velkor::OM::MethodicObject* data)
{
    // The tree is made first, because Configure passes over fields that do not exist and would
    // leave them untitled.
    create_tree(data, true);
    Configure();
}

void HolderSection::set_default_configuration()
{
    UICOMP::set_default_configuration();
    Configure();
}

std::array<Velkor::UICOMP_double*, 5> HolderSection::Fields() const
{
    // Length comes before upper diameter here, unlike in the parameter lists of SetValues and
    // GetValues. Titles and values are matched by position, so a change of order has to be made in
    // all four places.
    return {m_sectionLowerDiameter, m_sectionLength, m_sectionUpperDiameter, m_sectionTaperAngle, m_sectionCornerRadius};
}

void HolderSection::Configure()
{
    const char* titles[] = {"(LD) Lower Diameter", "(L) Length", "(UD) Upper Diameter", "(B) Taper Angle",
                            "(R1) Corner Radius"};
    const auto fields = Fields();
    for (std::size_t at = 0; at < fields.size(); ++at)
        if (fields[at])
            fields[at]->set_label(titles[at]);
}

void HolderSection::SetSectionBuilder(Velkor::CamBuilder::HolderSectionBuilder* builder)
{
    set_m_holderSectionBuilder(builder);
}

void HolderSection::SetValues(double lowerDiameter, double upperDiameter, double length, double taperAngle,
                              double cornerRadius)
{
    // Reordered to match Fields. Example: a call with 10, 20, 30, 5, 1 puts length 30 second and
    // upper diameter 20 third.
    const double values[] = {lowerDiameter, length, upperDiameter, taperAngle, cornerRadius};
    const auto fields = Fields();
    for (std::size_t at = 0; at < fields.size(); ++at)
        if (fields[at])
            fields[at]->set_value(values[at]);
}

void HolderSection::GetValues(double* lowerDiameter, double* upperDiameter, double* length, double* taperAngle,
                              double* cornerRadius)
{
    double* values[] = {lowerDiameter, length, upperDiameter, taperAngle, cornerRadius};
    const auto fields = Fields();
    // A caller may pass null for a value it does not need; a field that is missing reads as 0.
    for (std::size_t at = 0; at < fields.size(); ++at)
        if (values[at])
            *values[at] = fields[at] ? fields[at]->ask_value() : 0.0;
}

void HolderSection::RefreshFromBuilder()
{
    Velkor::CamBuilder::HolderSectionBuilder* builder = m_holderSectionBuilder;
    // Without a section builder the fields keep what they show.
    if (!builder)
        return;
    double* columns[4] = {nullptr, nullptr, nullptr, nullptr};
    builder->GetSections(&columns[0], &columns[1], &columns[2], &columns[3]);
    const int selected = builder->GetSelectedHolderSection();
    // The index is checked against the section count before it is used on the columns, so with
    // nothing selected the fields stay as they are.
    if (selected >= 0 && selected < builder->GetNumberOfSections()) {
        const double lower = columns[0][selected];
        const double length = columns[1][selected];
        const double taper = columns[2][selected];
        // The builder supplies no upper diameter column; it is computed from lower diameter, taper
        // angle and length.
        SetValues(lower, builder->ComputeUpperDiameter(lower, taper, length), length, taper, columns[3][selected]);
    }
    // The columns belong to this method after GetSections and are freed even when no section was
    // selected.
    for (double* column : columns)
        SM_free(column);
}

// Each change names the value that the others follow; the corner radius
// changes nothing else.
Velkor::OM::UpdateResult HolderSection::update()
{
    // Cleared on each pass so that a reason from an earlier edit does not linger; a corner radius
    // edit is reported as handled with NoChange.
    set_m_syncReason(NoChange);
    struct Reason {
        Velkor::UICOMP_double* field;
        int reason;
    };
    const Reason reasons[] = {{m_sectionLowerDiameter, LowerDiameterChanged},
                              {m_sectionUpperDiameter, UpperDiameterChanged},
                              {m_sectionLength, LengthChanged},
                              {m_sectionTaperAngle, TaperAngleChanged}};
    // The first field in this order with an event wins and the rest are not examined, so one pass
    // gives one reason.
    for (const Reason& candidate : reasons)
        if (candidate.field && candidate.field->ask_event()) {
            set_m_syncReason(candidate.reason);
            return Velkor::OM::UpdateHandled;
        }
    return m_sectionCornerRadius && m_sectionCornerRadius->ask_event() ? Velkor::OM::UpdateHandled
                                                                       : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
