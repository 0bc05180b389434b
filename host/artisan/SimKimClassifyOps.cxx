// The configuration list's and the component builder's operations behind the
// machine component editor's three trees: user classifications, holding
// systems and channels, added, deleted and renamed model-wide through
// "SIM.KinematicConfigurator", and given to or taken from the component
// through "SIM.KinematicComponentBuilder". An item travels as the editor's
// record of it, whose first field is its first name (NUL-terminated); the
// host reads the fields it needs at their places.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "artisan/KinematicConfigurator.hxx"
#include "artisan/SimKimComponentBuilder.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace {

// Where a record keeps what the host reads: the name's width (its text is
// one shorter), the renamed flag and the new name.
struct SimKimRecordShape {
    std::size_t nameWidth;
    std::size_t renamedAt;
    std::size_t newNameAt;
};
constexpr SimKimRecordShape simKimClassifyShape{30, 45, 46};
constexpr SimKimRecordShape simKimNameItemShape{80, 89, 90};

std::string SimKimRecordText(const char* at, std::size_t width) { return std::string(at, strnlen(at, width)); }

// The record's current name: its new name once renamed.
std::string SimKimRecordName(const char* record, const SimKimRecordShape& shape)
{
    if (!record)
        return "";
    return record[shape.renamedAt] ? SimKimRecordText(record + shape.newNameAt, shape.nameWidth)
                                   : SimKimRecordText(record, shape.nameWidth);
}

// The name each side knows a record by since it last renamed it (a record
// renamed twice carries only its first and its latest name).
std::map<std::pair<const void*, int>, std::string>& simKimKnownNames()
{
    static std::map<std::pair<const void*, int>, std::string> names;
    return names;
}

std::string SimKimOldName(const char* record, const SimKimRecordShape& shape, int side)
{
    auto found = simKimKnownNames().find({record, side});
    return found != simKimKnownNames().end() ? found->second : SimKimRecordText(record, shape.nameWidth);
}

Velkor::Sim::KinematicConfigurator* SimKimConfiguratorArgument(std::vector<Velkor::JAM::Argument>& a)
{
    return scribe::object_argument<Velkor::Sim::KinematicConfigurator>(
        a, OM_ask_class_id("Velkor::Sim::KinematicConfigurator"));
}

// One model-wide list: add, delete and rename operations on the configurator.
void SimKimInstallListOperations(int add, int remove, int rename, const SimKimRecordShape& shape,
                                 std::vector<std::string>& (Velkor::Sim::KinematicConfigurator::*list)())
{
    scribe::set_default_handler("SIM.KinematicConfigurator", add, [shape, list](std::vector<Velkor::JAM::Argument>& a) {
        auto* configurator = SimKimConfiguratorArgument(a);
        const char* record = scribe::text_argument(a, 1);
        const std::string name = SimKimRecordName(record, shape);
        if (!configurator || name.empty())
            return 1;
        std::vector<std::string>& names = (configurator->*list)();
        // A name the list has already is refused.
        if (std::find(names.begin(), names.end(), name) != names.end())
            return 1;
        names.push_back(name);
        return 0;
    });
    scribe::set_default_handler("SIM.KinematicConfigurator", remove,
                                [shape, list](std::vector<Velkor::JAM::Argument>& a) {
                                    auto* configurator = SimKimConfiguratorArgument(a);
                                    const char* record = scribe::text_argument(a, 1);
                                    if (!configurator || !record)
                                        return 1;
                                    return std::erase((configurator->*list)(), SimKimRecordName(record, shape)) ? 0 : 1;
                                });
    scribe::set_default_handler(
        "SIM.KinematicConfigurator", rename, [shape, list](std::vector<Velkor::JAM::Argument>& a) {
            auto* configurator = SimKimConfiguratorArgument(a);
            const char* record = scribe::text_argument(a, 1);
            const char* newName = scribe::text_argument(a, 2);
            if (!configurator || !record || !newName || !*newName)
                return 1;
            std::vector<std::string>& names = (configurator->*list)();
            auto found = std::find(names.begin(), names.end(), SimKimOldName(record, shape, 0));
            if (found == names.end() || std::find(names.begin(), names.end(), newName) != names.end())
                return 1;
            *found = newName;
            simKimKnownNames()[{record, 0}] = newName;
            return 0;
        });
}

// One list of the component builder: assign, unassign and rename.
void SimKimInstallBuilderOperations(int assign, int unassign, int rename, const SimKimRecordShape& shape,
                                    std::vector<std::string>& (Velkor::CamBuilder::SimKimComponentBuilder::*list)())
{
    artisan::install_sim_kim_component_operation(
        assign, [list](Velkor::CamBuilder::SimKimComponentBuilder* builder, std::vector<Velkor::JAM::Argument>& a) {
            const char* name = scribe::text_argument(a, 1);
            if (!name || !*name)
                return false;
            std::vector<std::string>& names = (builder->*list)();
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
            return true;
        });
    artisan::install_sim_kim_component_operation(
        unassign, [list](Velkor::CamBuilder::SimKimComponentBuilder* builder, std::vector<Velkor::JAM::Argument>& a) {
            const char* name = scribe::text_argument(a, 1);
            if (!name)
                return false;
            // Taking away a name the component does not have changes nothing.
            std::erase((builder->*list)(), name);
            return true;
        });
    artisan::install_sim_kim_component_operation(
        rename,
        [shape, list](Velkor::CamBuilder::SimKimComponentBuilder* builder, std::vector<Velkor::JAM::Argument>& a) {
            const char* record = scribe::text_argument(a, 1);
            const char* newName = scribe::text_argument(a, 2);
            if (!record || !newName || !*newName)
                return false;
            std::vector<std::string>& names = (builder->*list)();
            auto found = std::find(names.begin(), names.end(), SimKimOldName(record, shape, 1));
            if (found == names.end())
                return false;
            *found = newName;
            simKimKnownNames()[{record, 1}] = newName;
            return true;
        });
}

const int simKimClassifyOperations = [] {
    standin::on_reset([] { simKimKnownNames().clear(); });
    SimKimInstallListOperations(4, 5, 6, simKimClassifyShape, &Velkor::Sim::KinematicConfigurator::UserClasses);
    SimKimInstallListOperations(8, 9, 11, simKimNameItemShape, &Velkor::Sim::KinematicConfigurator::HoldingSystems);
    SimKimInstallListOperations(13, 14, 16, simKimNameItemShape, &Velkor::Sim::KinematicConfigurator::Channels);
    // System classifications: a component carries one; a code given replaces the one it had.
    artisan::install_sim_kim_component_operation(
        24, [](Velkor::CamBuilder::SimKimComponentBuilder* builder, std::vector<Velkor::JAM::Argument>& a) {
            const int* code = scribe::argument<int>(a, 1);
            if (!code)
                return false;
            for (int held : std::vector<int>(builder->GetSystemClassifications()))
                builder->RemoveSystemClassification(held);
            builder->AddSystemClassification(*code);
            return true;
        });
    artisan::install_sim_kim_component_operation(
        25, [](Velkor::CamBuilder::SimKimComponentBuilder* builder, std::vector<Velkor::JAM::Argument>& a) {
            const int* code = scribe::argument<int>(a, 1);
            if (code)
                builder->RemoveSystemClassification(*code);
            return code != nullptr;
        });
    SimKimInstallBuilderOperations(29, 30, 39, simKimClassifyShape,
                                   &Velkor::CamBuilder::SimKimComponentBuilder::UserClasses);
    SimKimInstallBuilderOperations(35, 36, 40, simKimNameItemShape,
                                   &Velkor::CamBuilder::SimKimComponentBuilder::HoldingSystems);
    SimKimInstallBuilderOperations(32, 33, 41, simKimNameItemShape,
                                   &Velkor::CamBuilder::SimKimComponentBuilder::Channels);
    return 0;
}();

} // namespace
