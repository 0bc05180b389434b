// The analysis of a thickness fringe plot: the options the host hands the
// "Thickness by Color" dialog, the fringe plot they show, the analysis and
// containment-curves row builders, and the curve objects that compute the
// containment curves at a thickness.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "kernos/OM.hxx"

namespace Velkor {
class UICOMP_point;
}

namespace Velkor::Cam {

// The fringe plot of an analysis: its legend, the defaults of a new
// containment-curves row, the IPW it shows and how it is displayed.
class IpwFringePlot {
public:
    // 0 sharp colours, 1 blended.
    int AskColorLegendMode() const;
    void SetBlending(bool on);
    void AskContainmentCurveDefaults(int* thicknessMode, double* specifyDistance, const char** name,
                                     double* smoothingTolerance) const;
    // The IPW's thickness at a point on one of its facets.
    double AskThicknessAtPoint(int faceIndex, double x, double y, double z) const;
    OM::tag_t AskFacetedBody() const;
    bool HasDisplayTransformation() const;
    void AskDisplayTransformation(double matrix[16]) const;

    // What the plot holds.
    struct State {
        int legendMode = 0;
        bool blending = false;
        int defaultThicknessMode = 0;
        double defaultSpecifyDistance = 0.0;
        std::string defaultName = "Containment Curves";
        double defaultSmoothingTolerance = 0.0;
        OM::tag_t facetedBody = 0;
        // The thickness of each face; a face not listed is `thickness`.
        std::map<int, double> faceThickness;
        double thickness = 1.0;
        bool hasTransformation = false;
        double transformation[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    };
#ifdef TESSARO_STANDIN
    // Stand-in state, set and read by the host program and tests.
    State& state() { return m_state; }
    const State& state() const { return m_state; }
#endif

private:
    State m_state;
};

// What the host hands the dialog: the options of a fringe plot shown.
class FringePlotOptionsData : public OM::TaggedObject {
public:
    IpwFringePlot* GetFringePlot() { return &m_plot; }

protected:
    using OM::TaggedObject::TaggedObject;
    friend struct OM::detail::RegistryAccess;

private:
    IpwFringePlot m_plot;
};
extern int FringePlotOptionsDataClassId;

// The containment curves of one thickness. Computing makes curves of its
// own; smoothing a list of curves makes the curves it keeps.
class IFpGeometry {
public:
    // Mode 0 at a point (face index and point), 1 at a distance (no point);
    // `matrix` the display transformation, or null.
    void ComputeCurves(int mode, double thickness, int faceIndex, const double* point, double tolerance,
                       const double* matrix);
    int AskNumFoundCurves() const { return m_found; }
    // Neither computed nor kept curves.
    bool IsEmpty() const { return m_curves.empty() && m_kept.empty(); }
    int AskNumKeptCurves() const { return static_cast<int>(m_kept.size()); }
    // The computed curves.
    int AskNumCurves() const { return static_cast<int>(m_curves.size()); }
    OM::tag_t AskCurve(int index) const;
    // The point of the last computation at a point.
    void AskPoint(double point[3]) const;
    // Smooths the curves (order 3): the new ones are kept and returned.
    void SmoothCurves(int count, const OM::tag_t* curves, double tolerance, int order, int* newCount,
                      std::vector<OM::tag_t>* newCurves);
    // Discards the given curves, or (null) the computed ones.
    void DiscardCurves(int count, const OM::tag_t* curves);
    // With true the object goes with its curves.
    void Discard(bool self);
    void SetName(const char* name);

#ifdef TESSARO_STANDIN
    // Stand-in state.
    const std::string& name() const { return m_name; }
    const std::vector<OM::tag_t>& kept() const { return m_kept; }
    OM::tag_t specify_point() const { return m_specifyPoint; }
#endif

private:
    friend struct FringePlotCurve_Factory;
    OM::tag_t m_specifyPoint = 0;
    double m_point[3] = {0.0, 0.0, 0.0};
    int m_found = 0;
    std::vector<OM::tag_t> m_curves;
    std::vector<OM::tag_t> m_kept;
    std::string m_name;
};

struct FringePlotCurve_Factory {
    static IFpGeometry* Create(OM::tag_t specifyPoint);
};

} // namespace Velkor::Cam

namespace Velkor::CamBuilder {

class IpwContainmentCurvesBuilder;

class IpwAnalysisBuilder : public JAX_BUILDER {
public:
    Cam::IpwFringePlot* GetFringePlot() const { return m_plot; }
    void SetColorLegendControl(int control);
#ifdef TESSARO_STANDIN
    int GetColorLegendControl() const { return m_colorLegendControl; }
#endif
    // The row builders made on the analysis go with it.
    void cascade_destroy() override;
#ifdef TESSARO_STANDIN
    int live_rows() const { return static_cast<int>(m_rows.size()); }
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    friend struct IpwAnalysisBuilderFactory;
    friend class IpwContainmentCurvesBuilder;
    friend struct IpwContainmentCurvesBuilderFactory;
    Cam::IpwFringePlot* m_plot = nullptr;
    std::vector<IpwContainmentCurvesBuilder*> m_rows;
    int m_colorLegendControl = 0;
};
extern int IpwAnalysisBuilderClassId;

struct IpwAnalysisBuilderFactory {
    // On the plot of the options; without options the builder has no plot.
    static IpwAnalysisBuilder* Create(Cam::FringePlotOptionsData* options);
};

class IpwContainmentCurvesBuilder : public JAX_BUILDER {
public:
    IpwAnalysisBuilder* GetAnalysis() const { return m_analysis; }
    int GetThicknessMode() const { return m_thicknessMode; }
    void SetThicknessMode(int mode);
    const char* GetName() const { return m_name.c_str(); }
    void SetName(const char* name);
    double GetSpecifyDistance() const { return m_specifyDistance; }
    void SetSpecifyDistance(double distance);
    double GetDistance() const { return m_distance; }
    void SetDistance(double distance);
    double GetSmoothingTolerance() const { return m_smoothingTolerance; }
    void SetSmoothingTolerance(double tolerance);
    int GetContainmentCurvesLength() const { return static_cast<int>(m_curves.size()); }
    OM::tag_t GetContainmentCurves(int index) const;
    void SetContainmentCurvesLength(int count);
    void SetContainmentCurves(int index, OM::tag_t curve);
    int GetPosition() const { return m_position; }
    void SetPosition(int position);
    OM::tag_t GetSpecifyPoint() const { return m_specifyPoint; }
    void SetSpecifyPoint(OM::tag_t point);
    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    friend struct IpwContainmentCurvesBuilderFactory;
    friend class IpwAnalysisBuilder;
    IpwAnalysisBuilder* m_analysis = nullptr;
    int m_thicknessMode = 0;
    std::string m_name;
    double m_specifyDistance = 0.0;
    double m_distance = 0.0;
    double m_smoothingTolerance = 0.0;
    std::vector<OM::tag_t> m_curves;
    int m_position = 1;
    OM::tag_t m_specifyPoint = 0;
};
extern int IpwContainmentCurvesBuilderClassId;

struct IpwContainmentCurvesBuilderFactory {
    static IpwContainmentCurvesBuilder* Create(IpwAnalysisBuilder* analysis, int position);
};

} // namespace Velkor::CamBuilder

// The host's selection pre-highlighting, on or off.
bool SEL_ask_preselection_mode();
void SEL_set_preselection_mode(bool on);
// Highlights (action 0) or removes the highlight (action 1) of the objects.
constexpr int DSS_HILT_highlight = 0;
constexpr int DSS_HILT_remove_highlight = 1;
void DSS_HILT_highlight_list(int count, const Velkor::OM::tag_t* objects, int action);
// The display of an object made current after its transformation changed.
void DISP_OBJ_make_display_current(int object);
// The object type of a tag: 139 a faceted model; 0 none known.
constexpr int OBJ_FACETED_MODEL_TYPE = 139;
int OBJ_ask_object_type(Velkor::OM::tag_t object);

// What a point block's last pick was: its selection gesture (31 a snapped
// point) and, with snap data, the objects it snapped to (the first on a
// facet of `faceIndex`) at `point`.
struct SEL_point_snap_s {
    int gesture = 0;
    bool hasSnapData = false;
    std::vector<Velkor::OM::tag_t> objects;
    int faceIndex = -1;
    double point[3] = {0.0, 0.0, 0.0};
};
void SEL_ask_point_snap(const Velkor::UICOMP_point* block, SEL_point_snap_s* snap);
// Clears the point the block holds.
void SEL_clear_point(Velkor::UICOMP_point* block);

namespace simulo {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset: the object type of a tag; how many curves
// the next computations find (one a computation, the last repeated; 2 when
// none is given); what is highlighted; the curve objects not discarded.
void set_object_type(Velkor::OM::tag_t object, int type);
void set_curves_found(const std::vector<int>& counts);
bool is_highlighted(Velkor::OM::tag_t object);
int live_curve_objects();
// The user snaps the point block to `point` on the face of `object` (or,
// without snap data, picks a point); the block's change is delivered.
// False when the block is hidden or insensitive.
bool user_snaps_point(Velkor::UICOMP_point* block, Velkor::OM::tag_t object, int faceIndex, const double point[3],
                      bool snapped = true);
#endif
} // namespace simulo
