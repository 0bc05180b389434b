/*
 * Writes the interpolated vectors as rows of five columns and as an I/J/K label at a given point.
 * Filling the list and rewriting a single row both hand the base list the same VectorRowTexts
 * call, so a row reads alike whichever path wrote it. The label takes its numbers from WorkVector,
 * not straight from the vector passed in.
 */
#include "drive/CamUI_InterpolateVariableList.hxx"

#include <cstdio>
#include <string>

#include "blocks/List.hxx"
#include "frameset/Handles.hxx"
#include "kernos/System.hxx"
#include "numera/Vector.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* VariableColumns[] = {"No.", "Vector", "I", "J", "K"};
constexpr int VariableColumnCount = 5;

std::string VariableLabelText(const char* format, double value)
{
    char text[64];
    // Whatever nat110 returns serves as the format, so it must still hold one conversion for a
    // double. Text beyond 63 characters is cut off.
    std::snprintf(text, sizeof text, nat110(format), value);
    return text;
}

} // namespace

int InterpolateVariableList::GetNumColumns() { return VariableColumnCount; }

void InterpolateVariableList::set_default_configuration()
{
    SetUpColumns(VariableColumnCount, VariableColumns, "InterpolateVariableList::toolAxisInterpolateVariableList");
    InterpolateVectorList::set_default_configuration();
    // The rows were listed before the list had its columns.
    RewriteAllRows();
}

void InterpolateVariableList::PopulateList()
{
    PopulateVectorRows([this](int index) { return VectorRowTexts(index, {}); });
}

void InterpolateVariableList::UpdateItemColumns(Velkor::UICOMP* row)
{
    RewriteVectorRow(row, [this](int index) { return VectorRowTexts(index, {}); });
}

void InterpolateVariableList::UpdateVectorLabel(const double point[3], const double vector[3])
{
    if (!m_gwif)
        return;
    const Velkor::Point3 at{point[0], point[1], point[2]};
    m_gwif->SetPosition(&at);
    m_gwif->set_visibility(true);
    double work[3];
    WorkVector(vector, work);
    const char* formats[3] = {"I  %f", "J  %f", "K  %f"};
    for (int k = 0; k < 3; ++k)
        m_gwif->SetItemLabel(k, VariableLabelText(formats[k], work[k]).c_str());
}

} // namespace Velkor::CamUI
