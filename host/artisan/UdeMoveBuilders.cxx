/*
 * Makes the builder of a user-defined events move and answers the titles of user-defined move
 * types. Three function-local stores hold what the scenario declares: titles by type, the events
 * on offer, and whether a path is present. The setters at the end fill them and a reset empties
 * them. GetUdeSet reads the events and the path flag once, when it makes the set, so both must be
 * declared before the first call.
 */
#include "artisan/UdeMoveBuilders.hxx"

#include <map>
#include <utility>
#include <vector>

#include "artisan/MovePageBuilders.hxx"
#include "artisan/Ude.hxx"
#include "kernos/OM.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace {

constexpr int UdeMoveKind = 12;
constexpr int UserDefinedMoveKind = 27;

const int udeMoveBuilderClass = Velkor::OM::registry::add_host_class_of<Velkor::CamBuilder::UdeMoveBuilder>(
    "Velkor::CamBuilder::UdeMoveBuilder", "Velkor::CamBuilder::MoveBuilder");

// Kept as a list, so events are offered in the order they were added and a repeated name appears
// twice.
std::vector<std::pair<std::string, std::string>>& udeMoveAvailableEvents()
{
    static std::vector<std::pair<std::string, std::string>> events;
    return events;
}

bool& udeMovePathPresent()
{
    static bool present = false;
    return present;
}

const int UdeMoveSetUp = [] {
    artisan::register_move_builder_class(UdeMoveKind, "Velkor::CamBuilder::UdeMoveBuilder");
    // The user-defined move types keep the plain move builder, which declares their rows.
    artisan::register_move_builder_class(UserDefinedMoveKind, "Velkor::CamBuilder::MoveBuilder");
    scribe::set_default_handler("CAM.UdeMoveBuilder", 1, [](std::vector<Velkor::JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<Velkor::CamBuilder::UdeMoveBuilder>(arguments, udeMoveBuilderClass);
        Velkor::OM::tag_t* const* out = scribe::argument<Velkor::OM::tag_t*>(arguments, 1);
        // Checked before GetUdeSet runs, so a refused call neither makes a set nor writes the
        // output.
        if (!builder || !out || !*out)
            return 1;
        **out = OM_ask_object_tag(builder->GetUdeSet());
        return 0;
    });
    return 0;
}();

std::map<int, std::string>& userMoveTypeTitles()
{
    static std::map<int, std::string> titles;
    return titles;
}

const int UserMoveTypeResetHook = [] {
    standin::on_reset([] {
        userMoveTypeTitles().clear();
        udeMoveAvailableEvents().clear();
        udeMovePathPresent() = false;
    });
    return 0;
}();

} // namespace

std::string OPR_ask_user_move_type_title(Velkor::PARAM* operation, int moveType)
{
    std::string title;
    // A null operation gets an empty title. The lookup uses find because indexing the map would
    // add an empty entry for each unknown type.
    if (operation) {
        auto found = userMoveTypeTitles().find(moveType);
        if (found != userMoveTypeTitles().end())
            title = found->second;
    }
    standin::record("OPR_ask_user_move_type_title",
                    standin::args(static_cast<Velkor::OM::Object*>(operation), moveType), standin::arg_text(title));
    return title;
}

namespace Velkor::CamBuilder {

UdeSet* UdeMoveBuilder::GetUdeSet()
{
    if (!m_set) {
        m_set = host_create<UdeSet>("Velkor::CamBuilder::UdeSet");
        for (const auto& [name, label] : udeMoveAvailableEvents())
            m_set->AddAvailable(name.c_str(), label.c_str());
        // Writing the still empty list out gives the new set its path entity, so GetUdePath has
        // one from the start.
        if (udeMovePathPresent())
            m_set->SyncPathToBuilder();
    }
    return m_set;
}

void UdeMoveBuilder::SetUdes(OM::tag_t udePath)
{
    standin::record("UdeMoveBuilder::SetUdes", standin::args(this, udePath));
    m_udes = udePath;
}

// The set goes before the base class cleans up, and clearing the pointer keeps a second call from
// deleting it again.
void UdeMoveBuilder::cascade_destroy()
{
    if (m_set)
        OM_delete_object(m_set);
    m_set = nullptr;
    MoveBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder

namespace artisan {
void add_ude_move_available_event(std::string name, std::string label)
{
    udeMoveAvailableEvents().emplace_back(std::move(name), std::move(label));
}

void set_ude_move_path(bool present) { udeMovePathPresent() = present; }

void set_user_move_type_title(int moveType, std::string title) { userMoveTypeTitles()[moveType] = std::move(title); }
} // namespace artisan
