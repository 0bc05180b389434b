// The blade tool axis and the blade cut levels of the multi-blade drive
// methods of a surface-contour operation (130 blade rough, 140 hub finish,
// 150 blade finish, 160 blend finish), and what the host answers about them.
//
// ToolAxisAdvanced: the axis type (0 automatic, 1 interpolate vector, 2
// swarf blade, 3 follow blade UV) changes only through the journalled
// "CAM.ToolAxisAdvanced" operation 1 (builder tag, type); a refusal answers
// its code and changes nothing. Bound properties: "tilt_angle",
// "leading_angle", "splitter_angle", "trailing_angle", "rotate_about" (0
// part axis, 1 blade). Its interpolate-vector builder edits the same operation.
//
// BladeCutLevels: bound properties "depth_mode" (0 from hub, 1 from
// shroud, 2 along the tool axis, 3 interpolated), "depth_per_cut" (0
// constant, 1 scallop), "range_depth" (0 automatic, 1 specify),
// "number_of_cuts", "start_percent", "end_percent"; "geometry_to_finish"
// (0 the blade, n a splitter). The distance and the scallop height are
// inheritable builders.
#pragma once

#include "artisan/ToolAxisBuilders.hxx"

struct CMEM_pool_s;
struct CUTTER_shape_s;
struct UI_OPER_message_s;

namespace Velkor {
class SCOPR;
}

namespace Velkor::CamBuilder {

class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
class SurfaceContourBuilder;

class ToolAxisAdvanced : public ToolAxisBase {
public:
    static constexpr const char* Interface = "CAM.ToolAxisAdvanced";
    static constexpr int SetAxisTypeOperation = 1;

    double GetTiltAngle() const;
    double GetLeadingAngle() const;
    double GetSplitterAngle() const;
    double GetTrailingAngle() const;
    int GetRotateAbout() const;
    InterpolateVector* GetInterpolateVectorBuilder();
    // The surface-contour builder that owns the blade builder.
    SurfaceContourBuilder* GetSurfaceContourBuilder() const;

    void cascade_destroy() override;
    // The swarf-blade dialog's tilt angle, made by the host, binds to "tilt_angle".
    const char* WidgetProperty(const char* attributeName) const override;

protected:
    using ToolAxisBase::ToolAxisBase;
    friend struct OM::detail::RegistryAccess;

private:
    OwnedParts m_parts;
};
extern int ToolAxisAdvancedClassId;

class BladeCutLevels : public CamBuilder {
public:
    int GetDepthMode() const;
    int GetDepthPerCut() const;
    int GetRangeDepth() const;
    int GetNumberOfCuts() const;
    double GetStartPercent() const;
    double GetEndPercent() const;
    int GetGeometryToFinish() const;
    InheritableToolDepBuilder* GetDistance();
    InheritableDoubleBuilder* GetScallopDistance();
    SurfaceContourBuilder* GetSurfaceContourBuilder() const;
    PARAM* GetParamObject() const;

#ifdef TESSARO_STANDIN
    void SetSurfaceContourBuilder(SurfaceContourBuilder* owner);
#endif
    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_owner = 0;
    OwnedParts m_parts;
};
extern int BladeCutLevelsClassId;

} // namespace Velkor::CamBuilder

// Whether the operation's drive method uses the blade tool axis (the
// multi-blade methods 130 to 170 do).
bool SCOPR_uses_blade_tool_axis(Velkor::SCOPR* operation);
// The operation's preparation step before a display, telling the user
// through `messages`; 1 when done (pathcalc/InterpolationDisplay.hxx's DPM_message_fn).
[[nodiscard]] int SCOPR_prepare_display(Velkor::SCOPR* operation, void (*messages)(int flag, const UI_OPER_message_s* messages));
// The tool axes and the blade depth levels of the prepared operation in the graphics window.
void SCOPR__displayToolAxis(Velkor::SCOPR* operation);
void SCOPR__displayBladeDepth(Velkor::SCOPR* operation);

// A set of cut levels of the blade cut levels' display: made in a pool
// (flats, range type, top-off mode, subdivision, depth per cut, axis), given
// its range as heights along the axis, computed, drawn and gone with the pool.
struct CLV_level_set_s;
CLV_level_set_s* CLV_create(CMEM_pool_s* pool, const double* flats, int rangeType, int topOff, int subdivision,
                            double depth, const double axis[3]);
const double* CLV_ask_axis(const CLV_level_set_s* set);
void CLV_set_range(CLV_level_set_s* set, double top, double bottom);
void CLV_compute_levels(CLV_level_set_s* set);
void UI_CLV_display_all_levels(CLV_level_set_s* set, CMEM_pool_s* pool, int mode, const double top[3]);
// The stepover a tool shape leaves for a scallop height on a plane (the
// stand-in: four times the height); the shape's own deletion.
double TOOL_get_stepover_on_plane(CUTTER_shape_s* shape, const double axis[3], const double matrix[9],
                                  const double origin[3], bool flag, const double* vectors, int count, double base,
                                  double scallop);
void TOOL_delete(CUTTER_shape_s* shape);

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in set-up until the next reset: what SCOPR_prepare_display answers
// (1 by default), and a host error it raises (0: none).
void script_prepare_display(int answer, int error);
#endif
} // namespace artisan
