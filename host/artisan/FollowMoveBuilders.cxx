#include "artisan/FollowMoveBuilders.hxx"

#include <cmath>

#include "artisan/Inheritable.hxx"
#include "artisan/MovePageBuilders.hxx"
#include "artisan/PropertyReads.hxx"
#include "blocks/Section.hxx"
#include "blocks/SectionLoops.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

namespace R = OM::registry;

constexpr const char* FollowGeometryClass = "Velkor::CamBuilder::FollowGeometryMoveBuilder";
constexpr int FollowStartExtensionPart = 1;
constexpr int FollowEndExtensionPart = 2;
constexpr int FollowCurveKind = 25;
constexpr int FollowPartKind = 26;

const int followGeometryClass = R::add_host_class_of<FollowGeometryMoveBuilder>(
    FollowGeometryClass, "Velkor::CamBuilder::MoveBuilder");
const int followCurveClass =
    R::add_host_class_of<FollowCurveMoveBuilder>("Velkor::CamBuilder::FollowCurveMoveBuilder", FollowGeometryClass);
const int followPartClass =
    R::add_host_class_of<FollowPartMoveBuilder>("Velkor::CamBuilder::FollowPartMoveBuilder", FollowGeometryClass);

OM::tag_t FollowTagRead(const char* call, const JAX_BASE_BUILDER* builder, const char* property)
{
    const OM::tag_t tag = TagProperty(*builder, property);
    standin::record(call, standin::args(builder), standin::arg_text(static_cast<int>(tag)));
    return tag;
}

const int followMoveJournal = [] {
    artisan::register_move_builder_class(FollowCurveKind, "Velkor::CamBuilder::FollowCurveMoveBuilder");
    artisan::register_move_builder_class(FollowPartKind, "Velkor::CamBuilder::FollowPartMoveBuilder");
    scribe::set_default_handler("CAM.FollowCurveMoveBuilder", 2, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<FollowCurveMoveBuilder>(arguments, followCurveClass);
        const OM::tag_t* section = scribe::argument<OM::tag_t>(arguments, 1);
        if (!builder || !section)
            return 1;
        builder->SetProperty("Geometry", static_cast<int>(*section));
        return 0;
    });
    scribe::set_default_handler("CAM.FollowPartMoveBuilder", 4, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<FollowPartMoveBuilder>(arguments, followPartClass);
        const int* direction = scribe::argument<int>(arguments, 1);
        if (!builder || !direction || (*direction != 1 && *direction != 2))
            return 1;
        builder->SetProperty("direction", *direction);
        return 0;
    });
    return 0;
}();

} // namespace

FollowGeometryMoveBuilder::FollowGeometryMoveBuilder(int memoryType, void* owner) : MoveBuilder(memoryType, owner)
{
    SetProperty("StartPoint", 0);
    SetProperty("StartToolAxis", 0);
    SetDialogItemCodes({4293, 4294, 4295});
}

OM::tag_t FollowGeometryMoveBuilder::GetStartPoint()
{
    return FollowTagRead("FollowGeometryMoveBuilder::GetStartPoint", this, "StartPoint");
}

OM::tag_t FollowGeometryMoveBuilder::GetStartToolAxis()
{
    return FollowTagRead("FollowGeometryMoveBuilder::GetStartToolAxis", this, "StartToolAxis");
}

InheritableToolDepBuilder* FollowGeometryMoveBuilder::GetStartExtensionBuilder()
{
    auto* extension = m_parts.Get<InheritableToolDepBuilder>(FollowStartExtensionPart,
                                                             "Velkor::CamBuilder::InheritableToolDepBuilder");
    standin::record("FollowGeometryMoveBuilder::GetStartExtensionBuilder", standin::args(this),
                    standin::describe(extension));
    return extension;
}

InheritableToolDepBuilder* FollowGeometryMoveBuilder::GetEndExtensionBuilder()
{
    auto* extension = m_parts.Get<InheritableToolDepBuilder>(FollowEndExtensionPart,
                                                             "Velkor::CamBuilder::InheritableToolDepBuilder");
    standin::record("FollowGeometryMoveBuilder::GetEndExtensionBuilder", standin::args(this),
                    standin::describe(extension));
    return extension;
}

void FollowGeometryMoveBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    MoveBuilder::cascade_destroy();
}

FollowCurveMoveBuilder::FollowCurveMoveBuilder(int memoryType, void* owner)
    : FollowGeometryMoveBuilder(memoryType, owner)
{
    SetProperty("Geometry", 0);
    SetProperty("EndPoint", 0);
    SetProperty("EndToolAxis", 0);
}

SC_section* FollowCurveMoveBuilder::GetGeometry()
{
    OM::Object* held = OM_ask_object_of_tag(TagProperty(*this, "Geometry"));
    auto* section = dynamic_cast<SC_section*>(held);
    if (!section) {
        section = SC_sectionFactory::object(0, 0.001, 0.001, 0.5);
        SetProperty("Geometry", static_cast<int>(OM_ask_object_tag(section)));
    }
    standin::record("FollowCurveMoveBuilder::GetGeometry", standin::args(this), standin::describe(section));
    return section;
}

OM::tag_t FollowCurveMoveBuilder::GetEndPoint()
{
    return FollowTagRead("FollowCurveMoveBuilder::GetEndPoint", this, "EndPoint");
}

OM::tag_t FollowCurveMoveBuilder::GetEndToolAxis()
{
    return FollowTagRead("FollowCurveMoveBuilder::GetEndToolAxis", this, "EndToolAxis");
}

bool FollowCurveMoveBuilder::GetReferenceDirection(const std::vector<OM::tag_t>& curves, const double point[3],
                                                   double direction[3])
{
    double start[3];
    double end[3];
    bool found = !curves.empty() && blocks::curve_line(curves.front(), start, end);
    double along[3] = {0.0, 0.0, 0.0};
    double length = 0.0;
    for (int i = 0; found && i < 3; ++i) {
        along[i] = end[i] - start[i];
        length += along[i] * along[i];
    }
    found = found && length > 0.0;
    if (found)
        for (int i = 0; i < 3; ++i)
            direction[i] = along[i] / std::sqrt(length);
    standin::record("FollowCurveMoveBuilder::GetReferenceDirection",
                    standin::args(this, static_cast<int>(curves.size()), point[0], point[1], point[2]),
                    standin::arg_text(found));
    return found;
}

FollowPartMoveBuilder::FollowPartMoveBuilder(int memoryType, void* owner)
    : FollowGeometryMoveBuilder(memoryType, owner)
{
    SetProperty("EndPoint", 0);
    SetProperty("direction", 1);
}

OM::tag_t FollowPartMoveBuilder::GetEndPoint()
{
    return FollowTagRead("FollowPartMoveBuilder::GetEndPoint", this, "EndPoint");
}

int FollowPartMoveBuilder::GetDirection()
{
    const int direction = IntProperty(*this, "direction", 1);
    standin::record("FollowPartMoveBuilder::GetDirection", standin::args(this), standin::arg_text(direction));
    return direction;
}

} // namespace Velkor::CamBuilder
