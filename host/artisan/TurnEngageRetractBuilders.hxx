// The engage and retract moves of turning: one builder per move of rough,
// finish and teach-mode turning, and one per move of thread turning.
//
// TurnEngageRetractBuilder: named properties that bound widgets write:
// "engage_retract_type" (0-7), "automatic_option" (0-7), "delta_xc",
// "delta_yc", "angle", "radius", "distance", "point", "extend_method"
// (0 distance, 1 to blank), "extend_distance", "direct_trim_point",
// "first_radius", "second_radius", "safe_distance", "tangential_extension".
// Its context (0 profile, 1 blank, 2 part, 3 safe, 4 plunge, 5 first
// plunge), engage flag, plunge-panels, plunge-mode and extension-options
// flags are the host's state, set by the operation that owns the builder.
//
// Journalled "CAM.TurnEngageRetractBuilder", (builder tag, value):
//   1 set the type, 2 set the automatic option.
// A refusal (scribe::refuse) leaves the builder as it was.
//
// TurnThreadEngageRetractBuilder: "engage_retract_type" (0 automatic,
// 1 vector, 2 angle), "vector_xc", "vector_yc", "angle", "move_type"
// (0 engage/retract move, 1 thread move); its engage flag.
#pragma once

#include <optional>

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class TurnEngageRetractBuilder : public CamBuilder {
public:
    static constexpr const char* Interface = "CAM.TurnEngageRetractBuilder";
    static constexpr int SetTypeOperation = 1;
    static constexpr int SetAutomaticOptionOperation = 2;
    static constexpr int Contexts = 6;

    int GetContext() const { return m_context; }
    void SetContext(int context);
    bool IsEngage() const { return m_engage; }
#ifdef TESSARO_STANDIN
    void SetEngage(bool engage);
#endif
    bool GetPlungePanels() const { return m_plungePanels; }
#ifdef TESSARO_STANDIN
    void SetPlungePanels(bool on);
#endif
    bool GetPlungeMode() const { return m_plungeMode; }
#ifdef TESSARO_STANDIN
    void SetPlungeMode(bool on);
#endif
    bool GetExtensionOptions() const { return m_extensionOptions; }
#ifdef TESSARO_STANDIN
    void SetExtensionOptions(bool on);
    // The rough cut method the dialog passed last (no widget); it sets the
    // plunge mode (plunge roughing, 6-9) and the plunge panels (linear and
    // ramping roughing, 0-3).
    int GetRoughCutMethod() const { return m_roughCutMethod; }
#endif
    void SetRoughCutMethod(int method);

    int GetEngageRetractType() const;
#ifdef TESSARO_STANDIN
    void SetEngageRetractType(int type);
    int GetAutomaticOption() const;
    void SetAutomaticOption(int option);
#endif
    int GetExtendMethod() const;
    OM::tag_t GetPoint() const;
    void SetPoint(OM::tag_t point);
    double GetSafeDistance() const;
    void SetSafeDistance(double distance);

    PARAM* GetParamObject() const { return m_param; }
    void SetParamObject(PARAM* param) { m_param = param; }

protected:
    // Starts with what the host set-up declared (artisan::set_engage_retract_start).
    TurnEngageRetractBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;

private:
    int m_context = 0;
    bool m_engage = true;
    bool m_plungePanels = false;
    bool m_plungeMode = false;
    bool m_extensionOptions = false;
    int m_roughCutMethod = 0;
    PARAM* m_param = nullptr;
};
extern int TurnEngageRetractBuilderClassId;

class TurnThreadEngageRetractBuilder : public CamBuilder {
public:
    bool IsEngage() const { return m_engage; }
#ifdef TESSARO_STANDIN
    void SetEngage(bool engage);
#endif
    int GetEngageRetractType() const;
    int GetMoveType() const;

protected:
    TurnThreadEngageRetractBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;

private:
    bool m_engage = true;
};
extern int TurnThreadEngageRetractBuilderClassId;

} // namespace Velkor::CamBuilder

namespace artisan {
// Stand-in: what every engage/retract builder the host makes from now on
// starts with, until the next reset.
struct EngageRetractStart {
    int context = 0;
    bool engage = true;
    bool plungePanels = false;
    bool plungeMode = false;
    bool extensionOptions = false;
    std::optional<int> type;
    std::optional<int> option;
    std::optional<int> extendMethod;
};
#ifdef TESSARO_STANDIN
void set_engage_retract_start(const EngageRetractStart& start);
// New builders with no owner; whoever asks deletes them.
Velkor::CamBuilder::TurnEngageRetractBuilder* make_engage_retract_builder(Velkor::PARAM* param);
Velkor::CamBuilder::TurnThreadEngageRetractBuilder* make_thread_engage_retract_builder(bool engage);
#endif
} // namespace artisan
