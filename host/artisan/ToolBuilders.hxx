// The builders of the tool dialogs: a tool's builder with what every tool
// has (numbers, texts, library reference, holder data, channels, material),
// the milling tool builder with its dimensions, the builder of the tool as
// a part of its own, and the builders of tracking-point lists and rows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/OwnedParts.hxx"

namespace Velkor {
class CUTTER;
class TRACKPOINT;
} // namespace Velkor

namespace Velkor::CamBuilder {

class HolderSectionBuilder;
class InheritableDoubleBuilder;
class InheritableIntBuilder;
class InheritableToolDepBuilder;

// The tool as a part of its own: the export switch, the junctions that tie
// it to the machine and the bodies of its cutting portion.
// "CAM.ManageToolPartBuilder": 2 (tag, flag) the export switch, 4 (tag,
// csys) the mounting junction, 6 (tag, csys, kind) the tool-tip junction,
// 7 (tag, count, objects) the cutting geometry.
class ManageToolPartBuilder : public CamBuilder {
public:
    CUTTER* GetTool() const { return m_tool; }
    bool GetExportToolPart() const { return m_export; }
    OM::tag_t GetMountingJunctionTag() const { return m_mounting; }
    OM::tag_t GetR1ToolTipJunctionTag() const { return m_toolTip; }
    // The kind given with the tool-tip junction (0 until one is given).
    int GetToolTipJunctionKind() const { return m_toolTipKind; }
    // The cutting geometry in an array the caller frees (SM_free); null when none.
    void GetCuttingGeometries(int* count, OM::tag_t** objects) const;
    // The tracking-point offsets the junctions give; false without both junctions.
    [[nodiscard]] bool ComputeTrackPointOffsetsFromJunctions(double* x, double* y) const;
    // The builder's further operation: the junctions' display setting.
    virtual void SetJunctionDisplay(int setting);

#ifdef TESSARO_STANDIN
    // Stand-in set-up and state.
    void SetTool(CUTTER* tool) { m_tool = tool; }
    void SetExportToolPart(bool on) { m_export = on; }
    void SetJunctions(OM::tag_t mounting, OM::tag_t toolTip);
    void SetCuttingGeometries(std::vector<OM::tag_t> objects) { m_cutting = std::move(objects); }
    const std::vector<OM::tag_t>& cutting_geometries() const { return m_cutting; }
    void SetTrackPointOffsets(double x, double y);
    int junction_display() const { return m_junctionDisplay; }
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;
    friend struct ManageToolPartJournal;

private:
    CUTTER* m_tool = nullptr;
    bool m_export = false;
    OM::tag_t m_mounting = 0;
    OM::tag_t m_toolTip = 0;
    int m_toolTipKind = 0;
    std::vector<OM::tag_t> m_cutting;
    double m_offsets[2] = {0.0, 0.0};
    int m_junctionDisplay = 0;
};
extern int ManageToolPartBuilderClassId;

// A builder of a list whose rows have builders of their own, on the object
// whose list it is (a tool: its tracking points, parameter 1060).
class CamListBuilder : public CamBuilder {
public:
    OM::Object* GetObject() const;
#ifdef TESSARO_STANDIN
    void SetObject(OM::Object* object) { m_object = object ? OM_ask_object_tag(object) : 0; }
#endif
    // The first tag of the object's tag-list parameter `index` (0: none).
    OM::tag_t GetTag(int index) const;
    // Every tag of it, in an array the caller frees (SM_free); null when none.
    void GetTags(int index, int* count, OM::tag_t** tags) const;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_object = 0;
};
extern int CamListBuilderClassId;

// The builder of one tracking-point row: the tracking point it edits, its
// name and its adjust and cutcom registers. "CAM.TrackpointBuilder" reads
// (1, 3, 5: tag, out value) and writes (2, 4, 6: tag, value) them.
class TrackpointBuilder : public CamBuilder {
public:
    // Null when the row holds no tracking point (yet).
    TRACKPOINT* GetTrackpoint() const;
#ifdef TESSARO_STANDIN
    void SetTrackpoint(TRACKPOINT* point);
#endif
    const char* GetTrackingName() const;
    int GetAdjustRegister() const;
    int GetCutcomRegister() const;
    // The builder's discard operation: the row's tracking point is given up
    // (the builder holds none afterwards).
    virtual void DiscardTrackpoint();

#ifdef TESSARO_STANDIN
    // Stand-in state, as the journal writes it; the tracking point held
    // takes each value at once.
    void SetTrackingName(const char* name);
#endif
    void SetAdjustRegister(int value);
#ifdef TESSARO_STANDIN
    void SetCutcomRegister(int value);
#endif
    // Takes the values of the tracking point held.
    virtual void LoadFromTrackpoint();
    int discards() const { return m_discards; }

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;
#ifdef TESSARO_STANDIN
    // The tracking point held, without a log entry.
    TRACKPOINT* HeldTrackpoint() const;
#endif

private:
    OM::tag_t m_point = 0;
    std::string m_name;
    int m_adjust = 0;
    int m_cutcom = 0;
    int m_discards = 0;
};
extern int TrackpointBuilderClassId;

// What every tool's builder holds. Bound widgets write "tl_manual_tool_change",
// "tl_ctlg_num", "tl_description", "tl_text", "tl_libref",
// "holder_description" and "holder_library_reference".
// "CAM.ToolBuilder" 14 (tag, channel name) chooses the channel; "CAM.Tool"
// 4 (tool tag) updates the tool from the library.
class ToolBuilder : public ParamBuilder {
public:
    CUTTER* GetTool() const;
    InheritableIntBuilder* GetTLNumberBuilder();
    InheritableIntBuilder* GetTLHolderNumberBuilder();
    ManageToolPartBuilder* GetManageToolPartBuilder();
    bool GetTLManualToolChange() const;
    const char* GetTLCtlgNum() const { return Text("tl_ctlg_num"); }
    const char* GetTLDescription() const { return Text("tl_description"); }
    const char* GetTLText() const { return Text("tl_text"); }
    const char* GetTLLibref() const { return Text("tl_libref"); }
    void SetTLLibref(const char* libref);
    const char* GetHolderDescription() const { return Text("holder_description"); }
    const char* GetHolderLibref() const { return Text("holder_library_reference"); }
    // Whether the tool carries holder description and library data.
    bool HasHolderData() const { return m_holderData; }
    int GetChannelCount() const { return static_cast<int>(m_channels.size()); }
    const char* GetChannelNames(int index) const;
    int GetCurrentChannel() const { return m_currentChannel; }
    // The material of the tool (its parameter 4001), set on the tool at once.
    void SetMaterialValue(OM::tag_t material);
    // Whether destroying the builder unloads the tool's data.
    void SetUnloadOnDestroy(bool unload);
    bool GetUnloadOnDestroy() const { return m_unloadOnDestroy; }

    void cascade_destroy() override;

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetHolderData(bool has) { m_holderData = has; }
    void SetChannels(std::vector<std::string> names, int current);
    void ChooseChannel(const char* name);
#endif

protected:
    using ParamBuilder::ParamBuilder;
    friend struct OM::detail::RegistryAccess;
    enum Part { NumberPart, HolderNumberPart, ManageToolPartPart, FirstDimensionPart };
    bool Flag(const char* property) const;
    const char* Text(const char* property) const;
    OwnedParts& Parts() { return m_parts; }

private:
    OwnedParts m_parts;
    bool m_holderData = false;
    bool m_unloadOnDestroy = true;
    std::vector<std::string> m_channels;
    int m_currentChannel = 0;
    mutable std::string m_text;
};
extern int ToolBuilderClassId;

// A milling tool's builder: its dimensions on inheritable builders; a commit
// gives the tool the dimensions it holds ("D", "L", "FL", "R1"). Further
// values of every milling cutter (flutes, registers, Z mount and offset,
// radii, shank, helical entry), its direction ("CAM.MillingToolBuilder" 2
// (tag, index)), its holder sections and its tracking points. Bound widgets
// write "coolant_through" and "use_tapered_shank".
class MillingToolBuilder : public ToolBuilder {
public:
    InheritableDoubleBuilder* GetTLDiameterBuilder();
    InheritableDoubleBuilder* GetTLHeightBuilder();
#ifdef TESSARO_STANDIN
    InheritableDoubleBuilder* GetTLFluteLnBuilder() { return Dimension(FluteLengthPart); }
#endif
    InheritableDoubleBuilder* GetTLFluteLNBuilder();
    InheritableDoubleBuilder* GetTLCor1RadBuilder();
    InheritableDoubleBuilder* GetTLZMountBuilder();
    InheritableDoubleBuilder* GetTLZOffsetBuilder();
    InheritableDoubleBuilder* GetTLTaperAngBuilder();
    InheritableDoubleBuilder* GetTLShankDiaBuilder();
    InheritableDoubleBuilder* GetTLLowCorRadBuilder();
    InheritableDoubleBuilder* GetTLUpCorRadBuilder();
    InheritableDoubleBuilder* GetTaperedShankDiameterBuilder();
    InheritableDoubleBuilder* GetTaperedShankLengthBuilder();
    InheritableDoubleBuilder* GetTaperedShankTaperLengthBuilder();
    InheritableDoubleBuilder* GetHelicalRampAngleBuilder();
    InheritableToolDepBuilder* GetMinRampLengthBuilder();
    InheritableToolDepBuilder* GetHelicalDiameterBuilder();
    InheritableToolDepBuilder* GetMaxCutWidthBuilder();
    InheritableIntBuilder* GetTLNumFlutesBuilder() { return Count(FlutesPart); }
    InheritableIntBuilder* GetTLAdjRegBuilder() { return Count(AdjustRegisterPart); }
    InheritableIntBuilder* GetTLCutcomRegBuilder() { return Count(CutcomRegisterPart); }
    HolderSectionBuilder* GetHolderSectionBuilder();
    // The builder of the tool's tracking-point list: of the class
    // "Velkor::CamBuilder::MillingTrackpointBuilder" once the host has one,
    // else a plain tool list builder.
    CamBuilder* GetMillingTrackpointBuilder();
    int GetTLDirection() const { return m_direction; }
#ifdef TESSARO_STANDIN
    void SetTLDirection(int direction) { m_direction = direction; }
#endif
    bool GetCoolantThrough() const;
    bool GetUseTaperedShank() const;
    // Whether the tool offers a tapered shank, and helical entry data.
    bool IsTaperedShankAvailable() const { return m_shankOffered; }
    bool IsHelicalDataAvailable() const { return m_helicalOffered; }

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void OfferTaperedShank(bool offered) { m_shankOffered = offered; }
    void OfferHelicalData(bool offered) { m_helicalOffered = offered; }
#endif

protected:
    using ToolBuilder::ToolBuilder;
    friend struct OM::detail::RegistryAccess;
    void OnCommit() override;
    enum MillingPart {
        DiameterPart = FirstDimensionPart,
        HeightPart,
        FluteLengthPart,
        LowerRadiusPart,
        ZMountPart,
        ZOffsetPart,
        TaperAnglePart,
        NeckDiameterPart,
        LowCornerRadiusPart,
        UpCornerRadiusPart,
        ShankDiameterPart,
        ShankLengthPart,
        ShankTaperLengthPart,
        RampAnglePart,
        MinRampLengthPart,
        HelicalDiameterPart,
        MaxCutWidthPart,
        FlutesPart,
        AdjustRegisterPart,
        CutcomRegisterPart,
        HolderSectionPart,
        TrackpointListPart,
        // The first part a milling tool kind's builder numbers its own from.
        FirstKindPart
    };
    InheritableDoubleBuilder* Dimension(int part);
    InheritableToolDepBuilder* ToolDependent(int part);
    InheritableIntBuilder* Count(int part);

private:
    int m_direction = 0;
    bool m_shankOffered = false;
    bool m_helicalOffered = false;
};
extern int MillingToolBuilderClassId;

} // namespace Velkor::CamBuilder
