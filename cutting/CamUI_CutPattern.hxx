// The "Cut Pattern" choice list: one fixed list of 33 cut patterns, whose
// index is the value the cut-pattern builder stores, showing only those the
// operation can use. With a builder the builder decides which; without one
// (in the customisation editor) an operation-family mode does.
#pragma once

#include "CamUI_CutPattern_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

// The number of cut patterns: the builder's values run from 0 to CutPatternCount - 1.
constexpr int CutPatternCount = 33;

class CutPattern : public CamCiBaseComp {
    CAMUI_CLASS(CutPattern)
public:
    void InitCreate(Velkor::CamBuilder::CutPatternBuilder* builder);

    // A null builder is ignored.
    virtual void SetCutPatternBuilder(Velkor::CamBuilder::CutPatternBuilder* builder);
    // Shows the patterns the builder accepts; nothing without a builder.
    virtual void UpdateOptionVisibility();
    virtual void SetOptionVisibility(int option, bool visible);
    // The accepted patterns in ascending order, in an array the caller frees
    // with SM_free; null and 0 when there is none or no builder.
    virtual void AskAllowedOptions(int** options, int* count);
    virtual void SetLabel(const char* label);
    bool IsOptionAllowed(int option);

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    void set_default_configuration() override;
    const char* AskBlockName() override;

    Velkor::UICOMP_enum* GetCutPatternComp() const { return m_cutPattern; }
    int GetMode() const { return m_mode; }

private:
    Velkor::CamBuilder::CutPatternBuilder* Builder() const;
    void Configure();
    void WriteCutPattern(int pattern);
    void ShowBuilderValue();
    void HideAlternatesLeft();
};

// Sets the builder's cut pattern through "CAM.CutPatternBuilder", so that the
// journal records it and it can be undone.
// Answers the builder's refusal, 0 when it took the pattern (or there is no builder).
[[nodiscard]] int SetJournalledCutPattern(Velkor::CamBuilder::CutPatternBuilder* builder, int pattern);

} // namespace Velkor::CamUI
