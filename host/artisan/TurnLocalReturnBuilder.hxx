// The local return of rough and finish turning: when the tool returns, how it
// moves to the return point and what is output there, in which order.
//
// Named properties that bound widgets write: "mode" (0 none, 1 distance,
// 2 time, 3 passes, 4 cuts, 5 levels), "distance", "time",
// "number_of_passes", "number_of_cuts", "number_of_levels",
// "adjustment_mode", "lower_limit", "upper_limit", "return_move_mode",
// "point", "output_stop", "output_opstop", "output_opskip",
// "output_operator_message", "operator_message", "dwell_unit", "dwell".
//
// Journalled "CAM.TurnRoughFinishLocalReturnBuilder", (builder tag, value):
//   1 set the number of passes, 2 the number of cuts, 3 the number of levels;
//   4 set the lower limit mode, 5 the upper limit mode (0 unit, 1 percent).
// A refusal (scribe::refuse) leaves the builder as it was.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/BuilderParts.hxx"

namespace Velkor::CamBuilder {

class PostEventsCiBuilder;

class TurnRoughFinishLocalReturnBuilder : public CamBuilder {
public:
    static constexpr const char* Interface = "CAM.TurnRoughFinishLocalReturnBuilder";
    static constexpr int SetNumberOfPassesOperation = 1;
    static constexpr int SetNumberOfCutsOperation = 2;
    static constexpr int SetNumberOfLevelsOperation = 3;
    static constexpr int SetLowerLimitModeOperation = 4;
    static constexpr int SetUpperLimitModeOperation = 5;
    // The output items, by code.
    static constexpr int OperatorMessageItem = 0;
    static constexpr int ReturnMoveItem = 1;
    static constexpr int StopItem = 2;
    static constexpr int OpstopItem = 3;
    static constexpr int DwellItem = 4;
    static constexpr int OutputItems = 5;

    int GetLocalRtnMode() const;
    void SetLocalRtnMode(int mode);
    double GetLocalDistance() const;
    void SetLocalDistance(double distance);
    double GetLocalTime() const;
    void SetLocalTime(double time);
    int GetNumberOfPasses() const;
    void SetNumberOfPasses(int count);
    int GetNumberOfCuts() const;
#ifdef TESSARO_STANDIN
    void SetNumberOfCuts(int count);
#endif
    int GetNumberOfLevels() const;
    void SetNumberOfLevels(int count);
    // The count of the current mode: levels in 5, cuts in 4, passes otherwise.
    int GetLocalCount() const;

    int GetAdjustmentMode() const;
    void SetAdjustmentMode(int mode);
    // The limit modes (0 the distance or time unit, 1 percent) and the limits.
    int GetLowerLimitMode() const { return m_lowerLimitMode; }
    void SetLowerLimitMode(int mode);
    int GetUpperLimitMode() const { return m_upperLimitMode; }
    void SetUpperLimitMode(int mode);
    double GetLowerLimit() const;
    double GetUpperLimit() const;
    // The limit kept for `mode`, shown or not.
    double GetLowerLimitOf(int mode) const;
    double GetUpperLimitOf(int mode) const;
    // The limit as a value of `mode`: it becomes the shown limit.
    void SetLowerLimit(int mode, double value);
    void SetUpperLimit(int mode, double value);

    int GetReturnMoveMode() const;
    void SetReturnMoveMode(int mode);
#ifdef TESSARO_STANDIN
    // 1 while a return point is given, else 0.
    int GetLocalRtnPtMode() const;
#endif
    OM::tag_t GetLocalRtnPt() const;
    void SetLocalRtnPt(OM::tag_t point);
    // How often the return happens (carried with the settings; no widget).
    int GetFrequency() const { return m_frequency; }
    void SetFrequency(int frequency);

    bool GetOutputStop() const;
    void SetOutputStop(bool on);
    bool GetOutputOpstop() const;
    void SetOutputOpstop(bool on);
    bool GetOutputOpskip() const;
    void SetOutputOpskip(bool on);
    bool GetOutputOperatorMsg() const;
    void SetOutputOperatorMsg(bool on);
    std::string GetLocalOperatorMsg() const;
    void SetLocalOperatorMsg(const std::string& message);
#ifdef TESSARO_STANDIN
    // The dwell is output while a dwell unit is chosen (1 seconds, 2 revolutions).
    bool GetDwellStatus() const;
#endif
    int GetDwellUnit() const;
    void SetDwellUnit(int unit);
    double GetDwell() const;
    void SetDwell(double dwell);

    // The output item codes in output order (five entries in a sound builder).
    const std::vector<int>& GetLocalRtnOrder() const { return m_order; }
    void SetLocalRtnOrderElement(int position, int item);
    // Resizes the order; new places hold no item (-1).
    void SetLocalRtnOrderCount(int count);
    // Whether the output item of `item` is in use; false for an unknown code.
    bool IsOutputInUse(int item) const;

    // Roughing: cuts and levels are offered instead of passes.
    bool GetIsRoughing() const { return m_roughing; }
#ifdef TESSARO_STANDIN
    void SetIsRoughing(bool roughing);
#endif
    // Profiling: the local return of rough turning's profiling pass.
    bool GetIsProfiling() const { return m_profiling; }
#ifdef TESSARO_STANDIN
    void SetIsProfiling(bool profiling);
    // Plunge roughing: the rough strategy the dialog last chose plunges.
    bool GetIsPlungeMode() const { return m_plungeMode; }
#endif
    void SetIsPlungeMode(bool plunge);
    bool GetIsResetFromRoughingButtonEvent() const { return m_resetEvent; }
    void SetIsResetFromRoughingButtonEvent(bool event);

    // The start-of-path and end-of-path event builders, kept by this builder.
    PostEventsCiBuilder* GetStartOfPathBuilder();
    PostEventsCiBuilder* GetEndOfPathBuilder();
    PARAM* GetParamObject() const { return m_param; }

#ifdef TESSARO_STANDIN
    // Stand-in set-up: the operation, and an order as an older version wrote it.
    void SetParamObject(PARAM* param) { m_param = param; }
    void SetLocalRtnOrder(std::vector<int> order) { m_order = std::move(order); }
    // Stand-in: the order writes, (position, item) each.
    const std::vector<std::pair<int, int>>& order_writes() const { return m_orderWrites; }
#endif
    void cascade_destroy() override;

protected:
    // Starts with what the host set-up declared for local returns (artisan::set_local_return_start).
    TurnRoughFinishLocalReturnBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<int> m_order{0, 1, 2, 3, 4};
    std::vector<std::pair<int, int>> m_orderWrites;
    int m_lowerLimitMode = 0;
    int m_upperLimitMode = 0;
    double m_lowerLimits[2] = {0.0, 0.0};
    double m_upperLimits[2] = {0.0, 0.0};
    int m_frequency = 0;
    bool m_roughing = false;
    bool m_profiling = false;
    bool m_resetEvent = false;
    bool m_plungeMode = false;
    PARAM* m_param = nullptr;
    BuilderParts m_parts;
};
extern int TurnRoughFinishLocalReturnBuilderClassId;

} // namespace Velkor::CamBuilder

namespace artisan {
// Stand-in: what every local return builder the host makes from now on
// starts with, until the next reset (an operation builder that sets the
// roughing or profiling flag of its own builders sets it afterwards).
struct LocalReturnStart {
    std::optional<bool> roughing;
    std::optional<bool> profiling;
    std::optional<int> mode;
    std::optional<std::vector<int>> order;
    Velkor::OM::tag_t point = 0;
};
#ifdef TESSARO_STANDIN
void set_local_return_start(const LocalReturnStart& start);
// A new local return builder with no owner; whoever asks deletes it.
Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder* make_local_return_builder(Velkor::PARAM* param);
#endif
}
