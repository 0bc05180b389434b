// The builders of the teach-mode turning move pages that "CAM.MoveCollection"
// makes: the engage settings (22) and retract settings (23) of the
// sub-operations that follow, and the linear move (21).
//
// The settings builders hold one engage or retract builder each (profile
// context), made on first use and deleted with them, on the operation the
// root container of the last move command holds (set_up_teachmode_root).
// Journalled "CAM.TeachmodeEngageSettingsBuilder" 1 and
// "CAM.TeachmodeRetractSettingsBuilder" 1 (builder, &out): the tag of that
// engage or retract builder; 0 when done, 1 for a builder that is not one.
//
// TeachmodeLinearMove, properties the page's widgets are bound to:
// "move_type" (0 direct, 1 radial, 2 axial, 3 radial then axial, 4 axial
// then radial), "end_position_type" (0 point, 1 curves), "point" (point
// tag), "first_curve_tool_position" and "second_curve_tool_position" (0 to,
// 1 on, 2 past), "first_curve_stock", "second_curve_stock",
// "initial_retract_type" (0 none, 1 linear auto, 2 linear),
// "initial_retract_angle", "initial_retract_distance"; and "first_curve",
// "second_curve" (curve tags, 0 for none), which only the journal writes:
// "CAM.TeachmodeLinearMoveBuilder" 8 (builder, curve tag or 0) the first
// curve, 14 (builder, curve tag or 0) the second; 0 when done, 1 for a
// builder that is not one.
#pragma once

#include <map>
#include <string>

#include "artisan/MoveBuilder.hxx"
#include "artisan/BuilderParts.hxx"

namespace Velkor::CamBuilder {

class TurnEngageRetractBuilder;

// What the engage and retract settings share: their one engage or retract builder.
class TeachmodeSettingsBuilder : public MoveBuilder {
public:
    void cascade_destroy() override;

protected:
    using MoveBuilder::MoveBuilder;
    friend struct OM::detail::RegistryAccess;
#ifdef TESSARO_STANDIN
    TurnEngageRetractBuilder* EngageRetract(bool engage, const char* call);
#endif

private:
    BuilderParts m_parts;
};

class TeachmodeEngageSettings : public TeachmodeSettingsBuilder {
public:
    TurnEngageRetractBuilder* GetEngageBuilder();

protected:
    using TeachmodeSettingsBuilder::TeachmodeSettingsBuilder;
    friend struct OM::detail::RegistryAccess;
};

class TeachmodeRetractSettings : public TeachmodeSettingsBuilder {
public:
    TurnEngageRetractBuilder* GetRetractBuilder();

protected:
    using TeachmodeSettingsBuilder::TeachmodeSettingsBuilder;
    friend struct OM::detail::RegistryAccess;
};

class TeachmodeLinearMove : public MoveBuilder {
public:
    int GetMoveType();
    int GetEndPositionType();
    OM::tag_t GetPoint();
    OM::tag_t GetFirstCurve();
    OM::tag_t GetSecondCurve();
#ifdef TESSARO_STANDIN
    int GetFirstCurveToolPosition();
    int GetSecondCurveToolPosition();
#endif
    double GetFirstCurveStock();
    double GetSecondCurveStock();
    int GetInitialRetractType();
    double GetInitialRetractAngle();
    double GetInitialRetractDistance();

protected:
    TeachmodeLinearMove(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in until the next reset: the operation whose engage and retract
// builders the settings builders make (their point fields' parameter object).
void set_teachmode_operation(Velkor::PARAM* operation);
// Stand-in until the next reset: what every linear move builder made from
// now on holds, by property (a property it does not have is left out).
void set_teachmode_linear_start(std::map<std::string, Velkor::JAX_BASE_BUILDER::PropertyValue> values);
#endif
} // namespace artisan
