// The builders of the milling tool kinds: the parametric end mills (their
// subtype 1 to 6 and shape values), the barrel cutter and the user-defined
// form cutter with its sections. "CAM.MillToolBuilder" 2 (tag, subtype)
// writes the subtype.
//
// "CAM.NCGroupCollection" makes a tool's builder when a tool dialog opens
// without one: each kind's operation (setup tag, tool tag, out builder tag)
// makes a builder of its class on the tool (register_tool_builder_operation).
#pragma once

#include "artisan/ToolBuilders.hxx"

namespace Velkor::CamBuilder {

class UdtSectionBuilder;

class MillToolBuilder : public MillingToolBuilder {
public:
    int GetSubtype() const { return m_subtype; }
    void SetSubtype(int subtype) { m_subtype = subtype; }
    InheritableDoubleBuilder* GetTLTipAngBuilder();
    InheritableDoubleBuilder* GetTLXCenCor1Builder();
    InheritableDoubleBuilder* GetTLYCenCor1Builder();
    InheritableDoubleBuilder* GetTLCor2RadBuilder();
    InheritableDoubleBuilder* GetTLXcenCor2Builder();
    InheritableDoubleBuilder* GetTLYcenCor2Builder();
    InheritableDoubleBuilder* GetTLChamferLengthBuilder();

protected:
    using MillingToolBuilder::MillingToolBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    enum MillToolPart { TipAnglePart = FirstKindPart, XCenter1Part, YCenter1Part, UpperRadiusPart, XCenter2Part, YCenter2Part, ChamferLengthPart };
    int m_subtype = 1;
};
extern int MillToolBuilderClassId;

class BarrelToolBuilder : public MillingToolBuilder {
public:
    InheritableDoubleBuilder* GetTLBarrelRadBuilder();
    InheritableDoubleBuilder* GetTLYcenBarrelBuilder();

protected:
    using MillingToolBuilder::MillingToolBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int BarrelToolBuilderClassId;

class MillFormToolBuilder : public MillingToolBuilder {
public:
    UdtSectionBuilder* GetUdtSectionBuilder();

protected:
    using MillingToolBuilder::MillingToolBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int MillFormToolBuilderClassId;

#ifdef TESSARO_STANDIN
// Stand-in: operation `operation` of "CAM.NCGroupCollection" makes a builder
// of `builderClass` (a tool builder) on the tool whose tag it is given. A
// refusal scripted with refuse_tool_builder_operation answers its code.
void register_tool_builder_operation(int operation, const char* builderClass);
void refuse_tool_builder_operation(int operation, int code);
// The same on another collection interface (the inspection application's).
void register_tool_builder_operation(const char* collection, int operation, const char* builderClass);
void refuse_tool_builder_operation(const char* collection, int operation, int code);
#endif

} // namespace Velkor::CamBuilder
