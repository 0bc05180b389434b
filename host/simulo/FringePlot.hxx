// The thickness fringe plot of an in-process workpiece, and what the
// simulation control panel asks of the machine model to make one: the part
// geometry of an operation, the component holding it, its faces, and the
// display transformation of a body.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor {
class PARAM;
class SV_KIM;
} // namespace Velkor

namespace Velkor::Cam {

// What a plot is made of; the meaning of the two thickness values is the host's.
struct FringePlotInput {
    OM::tag_t facetedBody = 0;
    std::vector<int> faceIds;
    double transformation[16] = {};
    std::string operationName;
    double thickness[2] = {};
};

class FringePlot {
public:
    explicit FringePlot(const FringePlotInput& input) : m_input(input) {}
    // Whether the plot can be shown for the operation under the transformation.
    bool Accepts(PARAM* operation, const double transformation[16]);
    // Shows the plot, with the host's "Thickness by Color" dialog.
    void Display();
    void Release();
    const FringePlotInput& input() const { return m_input; }

private:
    FringePlotInput m_input;
};

struct FringePlot_Factory {
    static FringePlot* Create(const FringePlotInput& input);
};

} // namespace Velkor::Cam

// The part geometry (of `type`) of an operation in the machine model, the
// component holding a geometry, and the face identifiers of a component.
Velkor::OM::tag_t SIM_KIM_find_geometry_of_operation(Velkor::SV_KIM* model, Velkor::OM::tag_t operation, int type);
Velkor::OM::tag_t SIM_KIM_find_component_by_geo(Velkor::SV_KIM* model, Velkor::OM::tag_t geometry);
std::vector<int> SIM_KIM_ask_component_faces(Velkor::SV_KIM* model, Velkor::OM::tag_t component);
// The display transformation of an object (4 x 4, row by row); false when it has none.
bool DISP_OBJ_ask_transformation(Velkor::OM::tag_t object, double matrix[16]);

namespace simulo {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset: a transformation of the body; the plot refuses the operation.
void set_display_transformation(Velkor::OM::tag_t object, const std::vector<double>& matrix);
void refuse_fringe_plot(bool refuse);
// Plots made and not released.
int live_fringe_plots();
#endif
} // namespace simulo
