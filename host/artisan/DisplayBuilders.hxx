// The builders of how a tool path is shown: the tool, the path, its paint and
// silhouette, the motion colours, and an operation's display options.
#pragma once

#include "artisan/Builder.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::CamBuilder {

// Values that widgets bound to the named properties write; each getter reads
// its property (0 / false when never set).
class DisplayToolBuilder : public JAX_BUILDER {
public:
#ifdef TESSARO_STANDIN
    int GetToolDisplayType() const;
    int GetToolDisplayFrequency() const;
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
};

class DisplayPathBuilder : public JAX_BUILDER {
public:
#ifdef TESSARO_STANDIN
    int GetReplaySpeed() const;
#endif
    // 0 solid, 1 dashed, 2 silhouette, 3 fill, 4 silhouette fill.
    int GetPathDisplayType() const;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
};

class DisplayPaintBuilder : public JAX_BUILDER {
public:
#ifdef TESSARO_STANDIN
    bool GetFeedDisplayFlag() const;
    bool GetArrowDisplayFlag() const;
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
};

class DisplaySilhouetteBuilder : public JAX_BUILDER {
public:
#ifdef TESSARO_STANDIN
    int GetPercentOfTool() const;
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
};

// The colour of each motion type by palette number. "CAM.PathDisplayColors"
// operation 25 (builder) sets every motion colour to the common one.
class PathDisplayColorsBuilder : public JAX_BUILDER {
public:
    int GetColor(const char* property) const;
#ifdef TESSARO_STANDIN
    // Stand-in: the motion properties it holds, then "common".
    static constexpr int MotionCount = 11;
    static const char* const* MotionProperties();
    void SetAllToCommonColor();
#endif
    // The method or operation whose paths these colours paint (null: none).
    PARAM* GetParamObject() const { return m_paramObject; }
    void SetParamObject(PARAM* param) { m_paramObject = param; }

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    PARAM* m_paramObject = nullptr;
};

// The display options of an operation: its own bound properties, the host
// data the dialog reads, and the display builders it hands out.
class OperationDisplayOptionsBuilder : public CamBuilder {
public:
    int GetOperationType() const { return m_operationType; }
    // Set for operations whose tool display offers neither "3D" nor "Axis"
    // and that have no path normal.
    bool Get2dDisplayFlag() const { return m_2dDisplay; }
    // Set when the operation offers the "Path Generation" options.
    bool GetGenerationDisplayFlag() const { return m_generationDisplay; }
    // Made on first use and deleted with the builder.
    DisplayToolBuilder* GetDisplayToolBuilder();
    DisplayPathBuilder* GetDisplayPathBuilder();
    DisplayPaintBuilder* GetDisplayPaintBuilder();
    DisplaySilhouetteBuilder* GetDisplaySilhouetteBuilder();
    PathDisplayColorsBuilder* GetPathDisplayColorsBuilder();

#ifdef TESSARO_STANDIN
    int GetPatternDisplayType() const;
    int GetPathNormalType() const;
    // The toggles bound to the "..._flag" properties.
    bool GetFlag(const char* property) const;
#endif

    // Host operation 144: stores the display options; raises the scripted error.
    void ApplyDisplayOptions();

#ifdef TESSARO_STANDIN
    // Set-up by the host (and tests).
    void SetOperationType(int type) { m_operationType = type; }
    void Set2dDisplayFlag(bool flag) { m_2dDisplay = flag; }
    void SetGenerationDisplayFlag(bool flag) { m_generationDisplay = flag; }
    void ScriptApplyError(int code, const std::string& message);
#endif
    int applied() const { return m_applied; }

    // The display panels the host creates for a dialog on this builder are
    // made on the builders they edit.
    OM::MethodicObject* ComponentData(const char* attributeName) override;
    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    template <class T>
    T* Part(OM::tag_t& tag, const char* className);

    int m_operationType = 0;
    bool m_2dDisplay = false;
    bool m_generationDisplay = false;
    int m_applyError = 0;
    std::string m_applyMessage;
    int m_applied = 0;
    OM::tag_t m_tool = 0;
    OM::tag_t m_path = 0;
    OM::tag_t m_paint = 0;
    OM::tag_t m_silhouette = 0;
    OM::tag_t m_colors = 0;
};

// The display options an operation hands its dialogs.
class DisplayOptionBuilder : public OperationDisplayOptionsBuilder {
protected:
    using OperationDisplayOptionsBuilder::OperationDisplayOptionsBuilder;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder
