// The holder of a milling tool as a stack of conical steps: each a lower
// diameter, a length, a taper angle and a corner radius (the upper diameter
// follows from them), and the offset of the tool into the holder.
// "CAM.HolderSectionBuilder": 3 (tag, index, lower diameter, length, taper
// angle, corner radius) changes a step, 5 (tag, index) deletes one, 7 (tag,
// index) moves step index - 1 down to index, 8 (tag, index) moves step
// index + 1 up to index, 12 (tag, position, the four values, out index) inserts
// one at position.
//
// The holding system of a machine's tool pocket: its name, written by
// "CAM.HoldingSystemBuilder" 2 (the builder object, name).
#pragma once

#include <string>

#include "artisan/ToolListBuilder.hxx"

namespace Velkor::CamBuilder {

class InheritableDoubleBuilder;

class HolderSectionBuilder : public ToolListBuilder {
public:
    static constexpr std::size_t LowerDiameter = 0, Length = 1, TaperAngle = 2, CornerRadius = 3;

    int GetNumberOfSections() const { return GetNumberOfRows(); }
    // The four columns in new arrays the caller frees (SM_free), null when none.
    void GetSections(double** lowerDiameters, double** lengths, double** taperAngles, double** cornerRadii) const;
    // The upper diameter of a step of that lower diameter, taper angle and length.
    double ComputeUpperDiameter(double lowerDiameter, double taperAngle, double length) const;
    // The taper angle (degrees) of a step between the two diameters over its length.
    double ComputeTaperAngle(double lowerDiameter, double upperDiameter, double length) const;
    // The tool's offset into the holder; an error code, 0 when set.
    [[nodiscard]] int SetTlHolderOffset(double offset);
    InheritableDoubleBuilder* GetTlHolderOffsetBuilder();
    void SetSelectedHolderSection(int index);
    int GetSelectedHolderSection() const { return GetSelectedIndex(); }

    void cascade_destroy() override;

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void AddSection(double lowerDiameter, double length, double taperAngle, double cornerRadius)
    {
        AddRow({lowerDiameter, length, taperAngle, cornerRadius});
    }
    // Every later offset answers `code` and changes nothing (0: set again).
    void RefuseOffset(int code) { m_offsetRefusal = code; }
#endif

protected:
    using ToolListBuilder::ToolListBuilder;
    friend struct OM::detail::RegistryAccess;
    const char* RecordName() const override { return "HolderSectionBuilder"; }

private:
    OM::tag_t m_offset = 0;
    int m_offsetRefusal = 0;
};

class HoldingSystemBuilder : public CamBuilder {
public:
    const char* GetName() const { return m_name.c_str(); }
    void SetName(const char* name) { m_name = name ? name : ""; }
    // Its place among the pocket's holding systems, from 1.
    int GetIndex() const { return m_index; }
#ifdef TESSARO_STANDIN
    void SetIndex(int index) { m_index = index; }
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    std::string m_name;
    int m_index = 0;
};
extern int HoldingSystemBuilderClassId;

} // namespace Velkor::CamBuilder
