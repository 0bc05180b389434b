// The interpolation builders of a variable tool axis: data points on the
// drive geometry at which the user fixes the tool axis, as a vector
// (InterpolateVector) or as a lead and a tilt angle (InterpolateAngle), and
// the interpolation processor, which corrects picked points, gives default
// vectors, judges the interpolation and computes the axes between the data
// points. A builder starts with its system-defined data points (the initial
// vector field); the user's data points come and go through the journal:
//
//   "CAM.InterpolateVector" 1 add (tag, index, point tag, view, vector tag),
//     2 edit (tag, index, point tag, vector tag), 3 delete (tag, index),
//     4 move up (tag, index), 5 move down (tag, index: the data point moved);
//   "CAM.InterpolateAngle" the same with lead and tilt for the vector tag;
//   "CAM.ToolAxisInterpolate" 1 (tag) resets to the system-defined points.
//
// A variable tool axis (artisan/ToolAxisBuilders.hxx) holds one vector and
// two angle builders.
//
// A point tag or vector tag 0 keeps the data point's own. The drive of the
// stand-in lies in the plane Z = 0: its rails run along X at Y = 0, 10, 20,
// ...; a picked point is corrected onto the plane, takes the nearest rail,
// and its U parameter is X / 100 within 0 to 1. On a curve drive (20) the
// builder keeps its data points in the order of X and the selected data
// point follows the one the user moved. A revert goes back to the data
// points the builder held when it was made or last prepared for editing.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "artisan/Builder.hxx"

struct CMEM_pool_s;

// The host's interpolation record that the processor fills for the drive
// display; its first field tells the display to draw the tool axes.
struct TAXDS_intp_s {
    std::int32_t drawAxes;
    std::int32_t points;
};

namespace Velkor::Cam {

// One interpolated position the processor computed, in a list.
struct CurveAxisEntry {
    double position[3];
    double axis[3];
    std::int32_t rail;
    std::int32_t status; // 1 gouge, 2 safe, any other unclassified
    const CurveAxisEntry* next;
};

struct CurveAxisData {
    const CurveAxisEntry* entries;
    int count;
};

class IToolAxisInterpolate {
public:
    // Shows the axes the processor computed; the library implements it.
    class DisplayCurveAxisFunctor {
    public:
        virtual ~DisplayCurveAxisFunctor() = default;
        virtual void DisplayCurveAxis(const CurveAxisData* data) = 0;
        // The processor's three result arrays, emptied and their storage freed.
        virtual void ReleaseCurveAxisData(std::vector<double>& positions, std::vector<double>& axes,
                                          std::vector<std::int32_t>& rails) = 0;

    protected:
        DisplayCurveAxisFunctor() = default;
        DisplayCurveAxisFunctor(const DisplayCurveAxisFunctor&) = default;
        DisplayCurveAxisFunctor& operator=(const DisplayCurveAxisFunctor&) = default;
    };
};

} // namespace Velkor::Cam

namespace Velkor::CamBuilder {

class ToolAxisInterpolate;

// The processor of an interpolation builder.
class ToolAxisInterpolateProcessor {
public:
    explicit ToolAxisInterpolateProcessor(ToolAxisInterpolate* builder) : m_builder(builder) {}

    // The processor's first setting: whether it follows the dialog's changes at once.
    void SetFirstSetting(bool on);
#ifdef TESSARO_STANDIN
    bool first_setting() const { return m_firstSetting; }
#endif
    // Checks a picked point: 0 accepted (the corrected point and the tool
    // axis there filled in), 1 no drive geometry, 3 it converges with an
    // existing data point.
    [[nodiscard]] int ValidateDataPoint(const double picked[3], OM::tag_t view, OM::tag_t vector, double lead, double tilt,
                          double corrected[3], double axis[3]);
    // The system-defined vector of data point `index`; the caller puts (0, 0, 1) in first.
    void AskDefaultVector(int index, double vector[3]);
    bool IsValid();
    void FillInterpolation(TAXDS_intp_s* record);
    // Computes the axes between the data points, rail by rail, and hands
    // them to the functor (`dynamic`: for a preview that follows the changes).
    void DisplayCurveAxes(Cam::IToolAxisInterpolate::DisplayCurveAxisFunctor* functor, bool dynamic);

private:
    ToolAxisInterpolate* m_builder;
    bool m_firstSetting = false;
};

// One data point as the builder keeps it.
struct InterpolateDataPoint {
    double point[3] = {0.0, 0.0, 0.0};
    double vector[3] = {0.0, 0.0, 1.0};
    double lead = 0.0;
    double tilt = 0.0;
    bool system = false;
    int rail = 0;
    double u = 0.0;
    OM::tag_t pointTag = 0;
    OM::tag_t vectorTag = 0;
    bool hasReference = false;
    double reference[3] = {1.0, 0.0, 0.0};
};

// All data points at once, each array allocated with SM_alloc: the caller frees them with SM_free.
struct InterpolateDataPointArrays {
    int count = 0;
    OM::tag_t* points = nullptr;
    double* vectors = nullptr; // three a data point
    double* leads = nullptr;
    double* tilts = nullptr;
};

class ToolAxisInterpolate : public ParamBuilder {
public:
    int GetNumberOfDataPoints() const { return static_cast<int>(m_points.size()); }
    void GetDataPoints(InterpolateDataPointArrays* arrays) const;
    // The selected data point (-1: none).
    int GetSelectedItem() const { return m_selected; }
    void SetSelectedItem(int index);
    bool GetIsSystemDefined(int index) const;
    void GetDataPoint(int index, double point[3], double vector[3]) const;
    void GetVector(int index, double vector[3]) const;
    // The point object of data point `index`, 0 when it has none.
    OM::tag_t GetPointTag(int index) const;
    void SetPointTag(int index, OM::tag_t point);
    void SetVectorTag(int index, OM::tag_t vector);
    // The reference direction of data point `index`; false when it has none.
    bool GetReferenceDirection(int index, double direction[3]) const;
    CMEM_pool_s* GetMemoryPool();
    // The interpolation processor, null while the builder has none.
    ToolAxisInterpolateProcessor* GetProcessor() const { return m_processor.get(); }
    // A builder told to use a local processor makes one of its own when it has none.
    void SetLocalProcessor(bool local);
    void DeleteInterpolate(TAXDS_intp_s* record);
    bool AreAdjacentVectorsOver90() const;
    bool HasDriveGeometry() const { return m_driveGeometry; }
    void EndDisplay();
    // Editing: prepared before a dialog opens on the builder, reverted when it is cancelled.
    void PrepareForEdit();
    void Revert();
    // Set by every change of the data points since the builder was made, prepared or reverted.
    bool GetRevertFlag() const { return m_revertFlag; }

    // What the journalled operations do; answer 0 or a code (2: no such data point).
    [[nodiscard]] int Add(int index, OM::tag_t point, OM::tag_t vector, double lead, double tilt);
    [[nodiscard]] int Edit(int index, OM::tag_t point, OM::tag_t vector, double lead, double tilt, bool angles);
    [[nodiscard]] int Delete(int index);
    [[nodiscard]] int Move(int index, int step);
    void Reset();

#ifdef TESSARO_STANDIN
    // The drive-method code of the builder's operation.
    int DriveMethodType() const;
    // The corrected place of a picked point: on the drive, its rail and U parameter.
    void Correct(const double picked[3], double corrected[3], int* rail, double* u) const;

    // Stand-in set-up and state.
    void AddDataPoint(const InterpolateDataPoint& point);
    const std::vector<InterpolateDataPoint>& data_points() const { return m_points; }
    void SetHasProcessor(bool has);
    void SetDriveGeometry(bool has) { m_driveGeometry = has; }
    void SetValid(bool valid) { m_valid = valid; }
#endif
    bool valid() const { return m_valid; }
#ifdef TESSARO_STANDIN
    void SetRails(int rails) { m_rails = rails; }
#endif
    int rails() const { return m_rails; }
#ifdef TESSARO_STANDIN
    void SetDefaultVector(const double vector[3]);
    const double* default_vector() const { return m_defaultVector; }
    // The status of the displayed axes in order (2, safe, for those not given).
    void SetAxisStatuses(std::vector<int> statuses) { m_statuses = std::move(statuses); }
    const std::vector<int>& axis_statuses() const { return m_statuses; }
    // The journalled operation `number` answers `code` and changes nothing,
    // `times` times (0: always).
    void RefuseOperation(int number, int code, int times = 0);
    int Refusal(int number);
#endif
    int reverts() const { return m_reverts; }
    int prepares() const { return m_prepares; }
#ifdef TESSARO_STANDIN
    int display_ends() const { return m_displayEnds; }
    int released_records() const { return m_released; }
    bool local_processor() const { return m_localProcessor; }
#endif

    void cascade_destroy() override;

protected:
    using ParamBuilder::ParamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    bool IsDataPoint(int index) const { return index >= 0 && index < GetNumberOfDataPoints(); }
    void Changed();
    // Keeps a curve drive's data points in the order of the drive; the
    // selected data point stays on the one at `moved`.
    void SortAlongDrive(int moved);

    std::vector<InterpolateDataPoint> m_points;
    std::vector<InterpolateDataPoint> m_saved;
    std::unique_ptr<ToolAxisInterpolateProcessor> m_processor;
    CMEM_pool_s* m_pool = nullptr;
    int m_selected = -1;
    bool m_driveGeometry = true;
    bool m_valid = true;
    bool m_revertFlag = false;
    bool m_localProcessor = false;
    int m_rails = 1;
    double m_defaultVector[3] = {0.0, 0.0, 1.0};
    std::vector<int> m_statuses;
    struct RefusalState {
        int code;
        int times;
    };
    std::map<int, RefusalState> m_refusals;
    int m_reverts = 0;
    int m_prepares = 0;
    int m_displayEnds = 0;
    int m_released = 0;
};
extern int ToolAxisInterpolateClassId;

class InterpolateVector : public ToolAxisInterpolate {
public:
    int GetRail(int index) const;
    double GetUParameter(int index) const;

    // The blade tool axis's interpolation (artisan/BladeToolAxisBuilders.cxx):
    // the data the builder computes when asked, its activity flag, and
    // whether the tool then reaches the whole cut area.
    bool HasInterpolationData() const { return m_interpolationData; }
    void AskInterpolationData();
    void SetInterpolationActive(bool active);
    bool IsCutAreaUnreachable() const { return m_interpolationData && m_unreachable; }
#ifdef TESSARO_STANDIN
    // Stand-in set-up and state.
    void SetUnreachableCutArea(bool unreachable) { m_unreachable = unreachable; }
    void SetInterpolationData(bool has) { m_interpolationData = has; }
    bool interpolation_active() const { return m_interpolationActive; }
#endif

protected:
    using ToolAxisInterpolate::ToolAxisInterpolate;
    friend struct OM::detail::RegistryAccess;

private:
    bool m_interpolationData = false;
    bool m_interpolationActive = false;
    bool m_unreachable = false;
};
extern int InterpolateVectorClassId;

class InterpolateAngle : public ToolAxisInterpolate {
public:
    double GetLeadAngle(int index) const;
    double GetTiltAngle(int index) const;

protected:
    using ToolAxisInterpolate::ToolAxisInterpolate;
    friend struct OM::detail::RegistryAccess;
};
extern int InterpolateAngleClassId;

// The operations of the unjournalled "CAM.ToolAxisVariable" that hand out
// the angle interpolation builders of a variable tool axis: (tool-axis
// builder tag, out tag) for interpolating the angles to the part (11) and
// to the drive (12), the axis codes that edit them.
constexpr int AskInterpolateAnglePartOperation = 11;
constexpr int AskInterpolateAngleDriveOperation = 12;

// The journalled operations of "CAM.InterpolateVector" and "CAM.InterpolateAngle".
enum InterpolateOperation : int {
    InterpolateAdd = 1,
    InterpolateEdit = 2,
    InterpolateDelete = 3,
    InterpolateMoveUp = 4,
    InterpolateMoveDown = 5,
};

} // namespace Velkor::CamBuilder
