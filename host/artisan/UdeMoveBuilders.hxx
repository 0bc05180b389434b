// The builders of the user-defined move pages and what the operation tells
// of user-defined move types. "CAM.MoveCollection" 27 (operation, move or
// 0, optionally the type's name, &builder) makes the builder of a
// user-defined move: a plain move builder with the parameters and item
// codes the scenario declares.
//
// "CAM.MoveCollection" 12 (operation, move or 0, &builder) makes the
// builder of a user-defined events move; journalled "CAM.UdeMoveBuilder" 1
// (builder, &set) answers its event set (made on first use, 1 for a
// builder that is not one).
#pragma once

#include <string>

#include "artisan/MoveBuilder.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::CamBuilder {

class UdeSet;

class UdeMoveBuilder : public MoveBuilder {
public:
    // The events set of the move, made on first use (the events the
    // scenario offers available in it).
    UdeSet* GetUdeSet();
    // The path entity of the events the move outputs.
    void SetUdes(OM::tag_t udePath);
#ifdef TESSARO_STANDIN
    OM::tag_t GetUdes() const { return m_udes; }
#endif
    void cascade_destroy() override;

protected:
    using MoveBuilder::MoveBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    UdeSet* m_set = nullptr;
    OM::tag_t m_udes = 0;
};

} // namespace Velkor::CamBuilder

// The title `operation` gives the user-defined move type `moveType`;
// empty for a type it does not know.
std::string OPR_ask_user_move_type_title(Velkor::PARAM* operation, int moveType);

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in until the next reset: the title of a user-defined move type.
void set_user_move_type_title(int moveType, std::string title);
// Stand-in until the next reset: an event a new UDE move's set offers.
void add_ude_move_available_event(std::string name, std::string label);
// Stand-in until the next reset: whether a new UDE move's set has a path entity from the start.
void set_ude_move_path(bool present);
#endif
} // namespace artisan
