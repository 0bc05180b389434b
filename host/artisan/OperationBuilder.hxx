// The builder of one operation and the builders it hands to the panels of
// its dialog.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/ToolChangeBuilder.hxx"

namespace Velkor::CamBuilder {

class AnalyzeToolBuilder;
class DisplayOptionBuilder;
class ArcOutputTypeCiBuilder;
class Geometry;
class GeometryCiBuilder;
class InheritableDoubleBuilder;
class InheritableFeedBuilder;
class PostEventsCiBuilder;
class SubopRootContainer;
class ToolChangeCiBuilder;

// The feeds and speeds of an operation.
class FeedsBaseBuilder : public CamBuilder {
public:
    // Set when the feeds are edited from an operation dialog.
    void SetFromUI(bool fromUi);
#ifdef TESSARO_STANDIN
    bool IsFromUI() const { return m_fromUi; }
#endif
    void SetModified(bool modified);
    bool IsModified() const { return m_modified; }
    // The cut feed, made on first use and deleted with the feeds.
    InheritableFeedBuilder* GetCutFeedBuilder();
    // The operation, method or group whose feeds these are (null: none).
    PARAM* GetParamObject() const { return m_paramObject; }
    void SetParamObject(PARAM* param) { m_paramObject = param; }
    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    bool m_fromUi = false;
    bool m_modified = false;
    OM::tag_t m_cutFeed = 0;
    PARAM* m_paramObject = nullptr;
};
extern int FeedsBaseBuilderClassId;

class OperationBuilder : public EventSetBuilder {
public:
    // Whether destroying the builder unloads its operation again.
    void SetUnloadOnDestroy(bool unload);
    bool GetUnloadOnDestroy() const { return m_unloadOnDestroy; }
    void SetPathGenerated(bool generated);
    bool GetPathGenerated() const { return m_pathGenerated; }
    // The builder's validation check: 0, or the code of what is wrong.
    int AskValidationCode();

    FeedsBaseBuilder* GetFeedsBuilder() const { return m_feeds; }
    // The builder of the operation's non-cutting moves, or null.
    JAX_BUILDER* GetNonCuttingBuilder() { return NonCuttingMoves(); }
    GeometryCiBuilder* GetGeometryCiBuilder() const { return m_geometry; }
    // The operation's geometry object of a geometry type, edited in the geometry group dialog (null: none).
    Geometry* GetGeometry(int type) const;
#ifdef TESSARO_STANDIN
    void SetGeometry(int type, Geometry* geometry);
#endif
    ToolChangeCiBuilder* GetToolChangeBuilder() const { return m_toolChange; }
    ArcOutputTypeCiBuilder* GetArcOutputTypeCiBuilder() const { return m_arcOutput; }
    DisplayOptionBuilder* GetDisplayOptionBuilder() const { return m_displayOptions; }
    PostEventsCiBuilder* GetStartOfPathBuilder() const { return m_startOfPath; }
    PostEventsCiBuilder* GetEndOfPathBuilder() const { return m_endOfPath; }
    SubopRootContainer* GetRootContainer() const { return m_rootContainer; }
    // The retract distance: the one the host set up, else the operation's own, or null.
    InheritableDoubleBuilder* GetRetDistanceBuilder()
    {
        return m_retractDistance ? m_retractDistance : OwnRetDistance();
    }
    InheritableDoubleBuilder* GetRetractOnToolAxisChangeBuilder() const { return m_retractOnAxisChange; }
    InheritableDoubleBuilder* GetMaxDepthBuilder() const { return m_maxDepth; }
    InheritableDoubleBuilder* GetSafeClearanceBuilder() const { return m_safeClearance; }
    // The analysis tools builder, if any; kept by tag, so a deleted one is gone.
    AnalyzeToolBuilder* GetAnalyzeToolBuilder() const;
    void SetAnalyzeToolBuilder(AnalyzeToolBuilder* builder);
    // Host data: whether the operation has predrill points to verify.
    bool GetPredrillPointsFlag() const { return m_predrillPoints; }
#ifdef TESSARO_STANDIN
    void SetPredrillPointsFlag(bool flag) { m_predrillPoints = flag; }
#endif

    // Values that widgets bound to the named properties write.
    int GetHoleAxisType() const { return IntProperty("hole_axis_type"); }
    int GetHoleDepthType() const { return IntProperty("hole_depth_type"); }
    int GetOptimizationLevel() const { return IntProperty("optimization_level"); }
    int GetOptimizationBasedOn() const { return IntProperty("optimization_based_on"); }
    int GetOptimizationDistanceMethod() const { return IntProperty("optimization_distance_method"); }
    bool GetSelectToolFlag() const;
    // "CAM.OperationBuilder" operation 8 writes the vector.
    void GetHoleAxis(double axis[3]) const;
#ifdef TESSARO_STANDIN
    void SetHoleAxis(const double axis[3]);
#endif
    int GetChannelCount() const { return static_cast<int>(m_channels.size()); }
    const char* GetChannelName(int index) const;
    // "CAM.OperationBuilder" operation 21 chooses by name.
    int GetCurrentChannel() const { return m_currentChannel; }
#ifdef TESSARO_STANDIN
    void SetCurrentChannel(const char* name);

    // Set-up by the host (and tests): the builders of the panels.
    void SetFeedsBuilder(FeedsBaseBuilder* feeds) { m_feeds = feeds; }
    void SetGeometryCiBuilder(GeometryCiBuilder* builder) { m_geometry = builder; }
    void SetToolChangeBuilder(ToolChangeCiBuilder* builder) { m_toolChange = builder; }
    void SetArcOutputTypeCiBuilder(ArcOutputTypeCiBuilder* builder) { m_arcOutput = builder; }
    void SetDisplayOptionBuilder(DisplayOptionBuilder* builder) { m_displayOptions = builder; }
    void SetPathEventBuilders(PostEventsCiBuilder* start, PostEventsCiBuilder* end);
    void SetRootContainer(SubopRootContainer* root) { m_rootContainer = root; }
    void SetRetractDistanceBuilder(InheritableDoubleBuilder* builder) { m_retractDistance = builder; }
    void SetRetractOnToolAxisChangeBuilder(InheritableDoubleBuilder* builder) { m_retractOnAxisChange = builder; }
    void SetMaxDepthBuilder(InheritableDoubleBuilder* builder) { m_maxDepth = builder; }
    void SetSafeClearanceBuilder(InheritableDoubleBuilder* builder) { m_safeClearance = builder; }
    void SetChannels(std::vector<std::string> names, int current);
    // Stand-in: the code the validation check answers (0 by default).
    void ScriptValidationCode(int code) { m_validationCode = code; }
#endif

protected:
    using EventSetBuilder::EventSetBuilder;
    friend struct OM::detail::RegistryAccess;
    // The non-cutting moves a builder of its kind holds (none here).
    virtual JAX_BUILDER* NonCuttingMoves() { return nullptr; }
    // The retract distance a builder of its kind makes itself (none here).
    virtual InheritableDoubleBuilder* OwnRetDistance() { return nullptr; }

private:
    int IntProperty(const char* name) const;

    bool m_unloadOnDestroy = false;
    bool m_pathGenerated = false;
    int m_validationCode = 0;
    FeedsBaseBuilder* m_feeds = nullptr;
    GeometryCiBuilder* m_geometry = nullptr;
    ToolChangeCiBuilder* m_toolChange = nullptr;
    ArcOutputTypeCiBuilder* m_arcOutput = nullptr;
    DisplayOptionBuilder* m_displayOptions = nullptr;
    PostEventsCiBuilder* m_startOfPath = nullptr;
    PostEventsCiBuilder* m_endOfPath = nullptr;
    SubopRootContainer* m_rootContainer = nullptr;
    InheritableDoubleBuilder* m_retractDistance = nullptr;
    InheritableDoubleBuilder* m_retractOnAxisChange = nullptr;
    InheritableDoubleBuilder* m_maxDepth = nullptr;
    InheritableDoubleBuilder* m_safeClearance = nullptr;
    double m_holeAxis[3] = {0.0, 0.0, 1.0};
    std::vector<std::string> m_channels;
    std::map<int, OM::tag_t> m_geometryObjects;
    int m_currentChannel = 0;
    OM::tag_t m_analyzeToolBuilder = 0;
    bool m_predrillPoints = false;
};
extern int OperationBuilderClassId;

// A milling machine-control operation: an operation without cutting that
// carries start events and a few machine settings.
class MillMachineControlBuilder : public OperationBuilder {
protected:
    using OperationBuilder::OperationBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int MillMachineControlBuilderClassId;

// A wire-EDM machine-control operation: its user-defined event set holds
// the start events (event channel 1600).
class WedmMachineControlBuilder : public OperationBuilder {
public:
    UdeSet* GetUdeSet() const { return GetStartUdeSet(); }

protected:
    using OperationBuilder::OperationBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int WedmMachineControlBuilderClassId;

struct OperationBuilderFactory {
    // A new builder on the operation; its creator deletes it.
    static OperationBuilder* Create(PARAM* operation);
};

} // namespace Velkor::CamBuilder

// The display options builder an operation hands out (complete for its users).
#include "artisan/DisplayBuilders.hxx"
