/*
 * Shows one nose segment in three number fields and carries its values between those fields, its
 * callers and a form-edges builder. Titles, writes and reads all go by position through
 * EdgeFields, so a change of its order must be made in every array here. UpdateFromBuilder does
 * nothing until SetFormEdgesBuilder has given the row a builder. Edits are only reported by
 * update; nothing here writes them to the builder.
 */
#include "tools/CamUI_FormEdges.hxx"

#include <cstddef>

#include "artisan/FormToolBuilders.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

void FormEdges::InitCreate() { InitCreateWithoutBuilder(this); }

// A row made after the dialog was built is configured by no one else, and
// the user finds its fields by their titles.
void FormEdges::implement_init(Velkor::OM::MethodicObject* data)
{
    // The tree comes first, since Configure passes over fields that do not exist and they would
    // stay without titles.
    create_tree(data, true);
    Configure();
}

void FormEdges::set_default_configuration()
{
    UICOMP::set_default_configuration();
    Configure();
}

void FormEdges::Configure()
{
    const char* titles[] = {"(NR) Nose Radius", "(NA) Nose Angle", "(EL) Edge Length"};
    const Fields fields = EdgeFields();
    for (std::size_t at = 0; at < fields.size(); ++at)
        if (fields[at])
            fields[at]->set_label(titles[at]);
}

FormEdges::Fields FormEdges::EdgeFields() const { return {m_tlNoseRadius, m_tlNoseAngle, m_tlEdgeLength}; }

void FormEdges::SetFormEdgesBuilder(Velkor::CamBuilder::FormEdgesBuilder* builder) { set_m_formEdgesBuilder(builder); }

void FormEdges::SetEdgeValues(double noseRadius, double noseAngle, double edgeLength)
{
    const double values[] = {noseRadius, noseAngle, edgeLength};
    const Fields fields = EdgeFields();
    for (std::size_t at = 0; at < fields.size(); ++at)
        if (fields[at])
            fields[at]->set_value(values[at]);
}

void FormEdges::GetEdgeValues(double* noseRadius, double* noseAngle, double* edgeLength)
{
    double* values[] = {noseRadius, noseAngle, edgeLength};
    const Fields fields = EdgeFields();
    // A null target is skipped, and a field that was not made reads as 0.0, so the targets given
    // are always set.
    for (std::size_t at = 0; at < fields.size(); ++at)
        if (values[at])
            *values[at] = fields[at] ? fields[at]->ask_value() : 0.0;
}

std::vector<double> FormEdges::EdgeValues()
{
    std::vector<double> values(3, 0.0);
    GetEdgeValues(&values[0], &values[1], &values[2]);
    return values;
}

void FormEdges::ShowSegment(Velkor::CamBuilder::FormEdgesBuilder* builder, int index)
{
    if (!builder)
        return;
    // The arrays filled by the builder are freed here on every path past this point. With a count
    // of 2, index 2 changes no field, yet all three columns are still released.
    int count = 0;
    double* columns[3] = {nullptr, nullptr, nullptr};
    builder->GetNoseSegments(&count, &columns[0], &columns[1], &columns[2]);
    if (index >= 0 && index < count)
        SetEdgeValues(columns[0][index], columns[1][index], columns[2][index]);
    for (double* column : columns)
        SM_free(column);
}

void FormEdges::UpdateFromBuilder()
{
    if (m_formEdgesBuilder)
        ShowSegment(m_formEdgesBuilder, m_formEdgesBuilder->GetSelectedFormEdge());
}

Velkor::OM::UpdateResult FormEdges::update()
{
    for (Velkor::UICOMP_double* field : EdgeFields())
        if (field && field->ask_event())
            return Velkor::OM::UpdateHandled;
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
