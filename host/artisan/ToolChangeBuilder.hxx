// The builder of an operation's tool-change block: which values are output
// at a tool change (switches), the values themselves on inheritable
// builders it owns, the text, the manual-tool-change flag and the head
// designation. Bound widgets write the switches and plain values. A CAM
// builder: committed through the journal, it may skip validation once.
#pragma once

#include <string>

#include "artisan/Builder.hxx"
#include "artisan/OwnedParts.hxx"

namespace Velkor::CamBuilder {

class InheritableDoubleBuilder;
class InheritableIntBuilder;

class ToolChangeCiBuilder : public CamBuilder {
public:
    // The switches, by the properties they are bound to.
    bool GetNumberToggle() const;
    bool GetXoffsetToggle() const;
    bool GetYoffsetToggle() const;
    bool GetZoffsetToggle() const;
    bool GetAdjustRegisterToggle() const;
    bool GetHolderToggle() const;
    bool GetCutcomRegisterToggle() const;
    bool GetAngleToggle() const;
    bool GetRadiusToggle() const;
    bool GetTextToggle() const;
    bool GetManualToolChange() const;
    const char* GetToolTextValue() const;
    // 0 none, 1 front, 2 rear, 3 right, 4 left, 5 side, 6 saddle.
    int GetHeadDesignation() const;

    InheritableIntBuilder* GetToolNumberBuilder() { return Int(NumberPart); }
    InheritableDoubleBuilder* GetToolXoffsetBuilder() { return Double(XoffsetPart); }
    InheritableDoubleBuilder* GetToolYoffsetBuilder() { return Double(YoffsetPart); }
    InheritableDoubleBuilder* GetToolZoffsetBuilder() { return Double(ZoffsetPart); }
    InheritableIntBuilder* GetToolAdjustRegBuilder() { return Int(AdjustPart); }
    InheritableIntBuilder* GetToolHolderBuilder() { return Int(HolderPart); }
    InheritableIntBuilder* GetToolCutcomRegBuilder() { return Int(CutcomPart); }
    InheritableDoubleBuilder* GetToolAngleBuilder() { return Double(AnglePart); }
    InheritableDoubleBuilder* GetToolRadiusBuilder() { return Double(RadiusPart); }

    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    enum Part { NumberPart, XoffsetPart, YoffsetPart, ZoffsetPart, AdjustPart, HolderPart, CutcomPart, AnglePart, RadiusPart };
    bool Flag(const char* property) const;
    InheritableIntBuilder* Int(Part part);
    InheritableDoubleBuilder* Double(Part part);

    OwnedParts m_parts;
    mutable std::string m_textValue;
};

} // namespace Velkor::CamBuilder
