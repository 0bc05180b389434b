// The builder of the virtual-machine export: what the setup exports (tools,
// blank, part, fixture, post-processor output files), the naming options,
// the triangle tolerance and the destination folder. It checks the inputs
// and writes the export itself.
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class VmExportBuilder : public CamBuilder {
public:
    bool GetExportTools() const;
    bool GetExportBlank() const;
    bool GetExportPart() const;
    bool GetExportFixture() const;
    bool GetExportNcPrograms() const;
    int GetToolNaming() const;
    int GetZeroPointNaming() const;
    double GetTriangleTolerance() const;
    const char* GetDestination() const;
    int GetNumNcPrograms() const;
    // Null outside 0 .. count - 1.
    const char* GetNcProgram(int index) const;

    void SetExportTools(bool on);
    void SetExportBlank(bool on);
    void SetExportPart(bool on);
    void SetExportFixture(bool on);
    void SetExportNcPrograms(bool on);
    void SetToolNaming(int naming);
    void SetZeroPointNaming(int naming);
    void SetTriangleTolerance(double tolerance);
    void SetDestination(const char* folder);
    void SetNumNcPrograms(int count);
    // Ignored outside 0 .. count - 1.
    void SetNcProgram(int index, const char* path);

    // 0 the inputs may be exported; 1 nothing to export, 2 programs wanted
    // but none given, 3 a program file given twice, 4 tolerance not above
    // zero, 5 no destination.
    int Validate() const;
    void Export();

#ifdef TESSARO_STANDIN
    // Stand-in state.
    int exports() const { return m_exports; }
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    bool m_tools = false;
    bool m_blank = false;
    bool m_part = false;
    bool m_fixture = false;
    bool m_ncPrograms = false;
    int m_toolNaming = 0;
    int m_zeroPointNaming = 0;
    double m_tolerance = 0.01;
    std::string m_destination;
    std::vector<std::string> m_programs;
    int m_exports = 0;
};

// How the dialog makes a builder of its own when the host hands it none.
struct VmExportBuilderFactory {
    static VmExportBuilder* Create(OM::tag_t setup);
};

} // namespace Velkor::CamBuilder
