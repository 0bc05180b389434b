/*
 * Stands in for the thickness plot and for the model queries that prepare one. A plot is made by
 * the factory, can be asked whether it accepts an operation, hands its input to the analysis
 * dialog on display, and ends with Release. The queries form a chain from operation to geometry to
 * component to faces, in which zero means nothing found and is passed along. One shared state
 * holds the transformations, the refusal switch and the count of live plots.
 */
#include "simulo/FringePlot.hxx"

#include <algorithm>
#include <map>

#include "forma/Commands.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "simulo/IpwAnalysis.hxx"
#include "standin/Standin.hxx"

namespace {

struct FringePlotState {
    std::map<Velkor::OM::tag_t, std::vector<double>> transformations;
    bool refused = false;
    int live = 0;
};

FringePlotState& fringePlotState()
{
    static FringePlotState state;
    return state;
}

const int fringePlotResetHook = [] {
    standin::on_reset([] { fringePlotState() = FringePlotState{}; });
    return 0;
}();

// The stand-in's machine model numbers what it finds after what it was asked for.
constexpr Velkor::OM::tag_t GeometryOffset = 1000;
constexpr Velkor::OM::tag_t ComponentOffset = 2000;

} // namespace

namespace Velkor::Cam {

// The answer depends on refuse_fringe_plot alone. Elements 0, 5 and 10, the diagonal of the 4 x 4
// matrix, go to the record in place of the whole matrix.
bool FringePlot::Accepts(PARAM* operation, const double transformation[16])
{
    const bool accepts = !fringePlotState().refused;
    standin::record("FringePlot::Accepts", standin::args(operation, transformation[0], transformation[5], transformation[10]),
                    standin::args(accepts));
    return accepts;
}

void FringePlot::Display()
{
    standin::record("FringePlot::Display");
    // The host analyses the plot in its own dialog, which it opens by class
    // name on the options of the plot shown.
    auto* options = host_create<FringePlotOptionsData>("Velkor::Cam::FringePlotOptionsData");
    // The options' plot is filled before the command runs, so that whatever the command opens
    // finds the values in place. Only the first of the two thickness values is handed over.
    IpwFringePlot* plot = options->GetFringePlot();
    plot->state().facetedBody = m_input.facetedBody;
    plot->state().thickness = m_input.thickness[0];
    static constexpr double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The comparison is exact: a matrix that differs from identity in a single element counts as a
    // transformation.
    plot->state().hasTransformation = !std::equal(identity, identity + 16, m_input.transformation);
    std::copy_n(m_input.transformation, 16, plot->state().transformation);
    // From here on OBJ_ask_object_type answers the faceted type for this body; without this it
    // would answer 0 for a body not declared otherwise.
    simulo::set_object_type(m_input.facetedBody, OBJ_FACETED_MODEL_TYPE);
    static_cast<void>(UIFW_edit_command("Velkor::CamUI::IpwAnalysis", options, nullptr));
    OM_delete_object(options);
}

// The plot deletes itself, so the pointer must not be used afterwards, and only plots made with
// new, as the factory does, may be released.
void FringePlot::Release()
{
    standin::record("FringePlot::Release");
    --fringePlotState().live;
    delete this;
}

FringePlot* FringePlot_Factory::Create(const FringePlotInput& input)
{
    std::string faces;
    for (int face : input.faceIds)
        faces += (faces.empty() ? "" : " ") + std::to_string(face);
    standin::record("FringePlot_Factory::Create",
                    standin::args(input.facetedBody, faces, input.operationName, input.thickness[0], input.thickness[1]));
    ++fringePlotState().live;
    return new FringePlot(input);
}

} // namespace Velkor::Cam

// Operation 5 gives geometry 1005, from which SIM_KIM_find_component_by_geo gives 3005. The model
// and, apart from the record, the type have no influence.
Velkor::OM::tag_t SIM_KIM_find_geometry_of_operation(Velkor::SV_KIM*, Velkor::OM::tag_t operation, int type)
{
    const Velkor::OM::tag_t geometry = operation ? operation + GeometryOffset : 0;
    standin::record("SIM_KIM_find_geometry_of_operation", standin::args(operation, type), standin::args(geometry));
    return geometry;
}

Velkor::OM::tag_t SIM_KIM_find_component_by_geo(Velkor::SV_KIM*, Velkor::OM::tag_t geometry)
{
    const Velkor::OM::tag_t component = geometry ? geometry + ComponentOffset : 0;
    standin::record("SIM_KIM_find_component_by_geo", standin::args(geometry), standin::args(component));
    return component;
}

std::vector<int> SIM_KIM_ask_component_faces(Velkor::SV_KIM*, Velkor::OM::tag_t component)
{
    standin::record("SIM_KIM_ask_component_faces", standin::args(component));
    if (!component)
        return {};
    // Component 3005 has the faces 30051, 30052 and 30053, so neighbouring components share no
    // face number.
    const int first = static_cast<int>(component) * 10;
    return {first + 1, first + 2, first + 3};
}

// The matrix is left untouched when the answer is false, so the caller must check the answer
// before reading it.
bool DISP_OBJ_ask_transformation(Velkor::OM::tag_t object, double matrix[16])
{
    auto found = fringePlotState().transformations.find(object);
    const bool has = found != fringePlotState().transformations.end();
    if (has)
        std::copy_n(found->second.begin(), 16, matrix);
    standin::record("DISP_OBJ_ask_transformation", standin::args(object), standin::args(has));
    return has;
}

namespace simulo {

void set_display_transformation(Velkor::OM::tag_t object, const std::vector<double>& matrix)
{
    // Stored at full length because DISP_OBJ_ask_transformation copies 16 values: a shorter matrix
    // is filled up with zeros, a longer one cut.
    std::vector<double> whole(16, 0.0);
    std::copy_n(matrix.begin(), std::min<std::size_t>(16, matrix.size()), whole.begin());
    fringePlotState().transformations[object] = whole;
}

void refuse_fringe_plot(bool refuse) { fringePlotState().refused = refuse; }

int live_fringe_plots() { return fringePlotState().live; }

} // namespace simulo
