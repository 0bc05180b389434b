/*
 * Registers the milling tool builder classes and the journal operations that create them or write
 * to them, all from static initialisers. A creating operation takes a tool tag, makes a builder of
 * the class named at registration, binds it to the tool and writes the builder's tag back. A table
 * of scripted refusals is consulted first on each such call and is emptied on reset. The getters
 * hand out sub-builders by part number, counted from FirstKindPart.
 */
#include "artisan/MillToolBuilders.hxx"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "artisan/Inheritable.hxx"
#include "artisan/UdtSectionBuilder.hxx"
#include "kernos/Registry.hxx"
#include "machina/Turning.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Kept as a named id because the "CAM.MillToolBuilder" handler below checks its object argument
// against it.
const int millToolBuilderClass = OM::registry::add_host_class_of<MillToolBuilder>(
    "Velkor::CamBuilder::MillToolBuilder", "Velkor::CamBuilder::MillingToolBuilder");
const int barrelToolBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<BarrelToolBuilder>(
    "Velkor::CamBuilder::BarrelToolBuilder", "Velkor::CamBuilder::MillingToolBuilder");
const int millFormToolBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<MillFormToolBuilder>(
    "Velkor::CamBuilder::MillFormToolBuilder", "Velkor::CamBuilder::MillingToolBuilder");

// Keyed by interface and operation.
std::map<std::pair<std::string, int>, int>& toolBuilderRefusals()
{
    // A function-local static is constructed on first use, so the table is ready whichever static
    // initialiser or handler reaches it first.
    static std::map<std::pair<std::string, int>, int> refusals;
    return refusals;
}

// Only the refusals are cleared here; this hook leaves the registered operations in place, so
// after a reset they make builders again.
const bool millToolBuildersResetHook = [] {
    standin::on_reset([] { toolBuilderRefusals().clear(); });
    return true;
}();

using MillArguments = std::vector<JAM::Argument>;

const int millToolJournal [[maybe_unused]] = [] {
    // "CAM.MillingToolBuilder" 2: the builder's tag, the direction index.
    scribe::set_default_handler("CAM.MillingToolBuilder", 2, [](MillArguments& arguments) {
        // Looked up by name when the handler first runs, not during static initialisation, and
        // then kept for later calls.
        static const int millingClass = OM_ask_class_id("Velkor::CamBuilder::MillingToolBuilder");
        auto* builder = scribe::object_argument<MillingToolBuilder>(arguments, millingClass);
        const int* direction = scribe::argument<int>(arguments, 1);
        // Direction indices 0, 1 and 2 pass; a missing argument or a value such as 3 answers 1 and
        // leaves the builder unchanged.
        if (!builder || !direction || *direction < 0 || *direction > 2)
            return 1;
        builder->SetTLDirection(*direction);
        return 0;
    });
    scribe::set_default_handler("CAM.MillToolBuilder", 2, [](MillArguments& arguments) {
        auto* builder = scribe::object_argument<MillToolBuilder>(arguments, millToolBuilderClass);
        const int* subtype = scribe::argument<int>(arguments, 1);
        // SetSubtype stores whatever it is given, so the range 1 to 6 is enforced here and direct
        // callers must keep to it themselves.
        if (!builder || !subtype || *subtype < 1 || *subtype > 6)
            return 1;
        builder->SetSubtype(*subtype);
        return 0;
    });
    // The number is the operation within "CAM.NCGroupCollection", the collection the two-argument
    // overload fills in.
    register_tool_builder_operation(43, "Velkor::CamBuilder::MillToolBuilder");
    register_tool_builder_operation(46, "Velkor::CamBuilder::MillFormToolBuilder");
    register_tool_builder_operation(47, "Velkor::CamBuilder::MillingToolBuilder");
    register_tool_builder_operation(50, "Velkor::CamBuilder::BarrelToolBuilder");
    return 0;
}();

} // namespace

UdtSectionBuilder* MillFormToolBuilder::GetUdtSectionBuilder()
{
    auto* sections = Parts().Get<UdtSectionBuilder>(FirstKindPart, "Velkor::CamBuilder::UdtSectionBuilder");
    // The tool is passed on at every call, not just when the part is made, so the sections builder
    // gets whatever GetTool answers now.
    sections->SetTool(GetTool());
    return sections;
}

void register_tool_builder_operation(int operation, const char* builderClass)
{
    register_tool_builder_operation("CAM.NCGroupCollection", operation, builderClass);
}

void register_tool_builder_operation(const char* collection, int operation, const char* builderClass)
{
    // Both names are copied into strings that the handler captures by value, because it runs long
    // after the caller's pointers need to be valid.
    const std::string made = builderClass;
    const std::pair<std::string, int> key{collection, operation};
    scribe::set_default_handler(collection, operation, [key, made](MillArguments& arguments) {
        // The lookup happens at call time, so a refusal scripted after registration still takes
        // effect. It returns before the arguments are read: no builder is made and the out tag is
        // not written.
        if (auto refused = toolBuilderRefusals().find(key); refused != toolBuilderRefusals().end())
            return refused->second;
        // Argument 0, the setup tag, is not used; the tool tag is argument 1 and the address for
        // the result argument 2.
        const OM::tag_t* toolTag = scribe::argument<OM::tag_t>(arguments, 1);
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 2);
        OM::Object* tool = toolTag ? OM_ask_object_of_tag(*toolTag) : nullptr;
        // Everything is checked before host_create, so a bad call answers 1 without leaving a
        // builder behind. The class check is also what permits the static_cast to CUTTER below.
        if (!out || !*out || !OM::registry::is_a(tool, "Velkor::CUTTER"))
            return 1;
        // The registered name must belong to a class derived from ToolBuilder, since the new
        // object is handled through that type.
        auto* builder = host_create<ToolBuilder>(made.c_str());
        builder->SetParamObject(static_cast<CUTTER*>(tool));
        **out = OM_ask_object_tag(builder);
        return 0;
    });
}

void refuse_tool_builder_operation(int operation, int code)
{
    refuse_tool_builder_operation("CAM.NCGroupCollection", operation, code);
}

void refuse_tool_builder_operation(const char* collection, int operation, int code)
{
    // A second code for the same pair replaces the first. After refusing operation 43 with code 7,
    // each call of 43 answers 7 until a reset, while 46 still makes its builder.
    toolBuilderRefusals()[{collection, operation}] = code;
}

InheritableDoubleBuilder* MillToolBuilder::GetTLTipAngBuilder()
{
    // Part numbers follow the MillToolPart enum: TipAnglePart equals FirstKindPart and
    // ChamferLengthPart is FirstKindPart + 6. Inserting an enumerator in the middle shifts those
    // after it.
    return standin::answered("MillToolBuilder::GetTLTipAngBuilder", this, Dimension(TipAnglePart));
}

InheritableDoubleBuilder* MillToolBuilder::GetTLXCenCor1Builder()
{
    return standin::answered("MillToolBuilder::GetTLXCenCor1Builder", this, Dimension(XCenter1Part));
}

InheritableDoubleBuilder* MillToolBuilder::GetTLYCenCor1Builder()
{
    return standin::answered("MillToolBuilder::GetTLYCenCor1Builder", this, Dimension(YCenter1Part));
}

InheritableDoubleBuilder* MillToolBuilder::GetTLCor2RadBuilder()
{
    return standin::answered("MillToolBuilder::GetTLCor2RadBuilder", this, Dimension(UpperRadiusPart));
}

InheritableDoubleBuilder* MillToolBuilder::GetTLXcenCor2Builder()
{
    return standin::answered("MillToolBuilder::GetTLXcenCor2Builder", this, Dimension(XCenter2Part));
}

InheritableDoubleBuilder* MillToolBuilder::GetTLYcenCor2Builder()
{
    return standin::answered("MillToolBuilder::GetTLYcenCor2Builder", this, Dimension(YCenter2Part));
}

InheritableDoubleBuilder* MillToolBuilder::GetTLChamferLengthBuilder()
{
    return standin::answered("MillToolBuilder::GetTLChamferLengthBuilder", this, Dimension(ChamferLengthPart));
}

InheritableDoubleBuilder* BarrelToolBuilder::GetTLBarrelRadBuilder()
{
    // FirstKindPart is also the number of the end mill's tip angle and the form tool's sections;
    // the three are sibling classes, so no single builder uses it for two things.
    return standin::answered("BarrelToolBuilder::GetTLBarrelRadBuilder", this, Dimension(FirstKindPart));
}

InheritableDoubleBuilder* BarrelToolBuilder::GetTLYcenBarrelBuilder()
{
    return standin::answered("BarrelToolBuilder::GetTLYcenBarrelBuilder", this, Dimension(FirstKindPart + 1));
}

} // namespace Velkor::CamBuilder
