/*
 * Holds the settings of an export: what to include, how to name things, the tolerance, the
 * destination and a list of NC program paths. The getters and setters record each call along with
 * reading or storing the value. Validate checks the settings together and answers a code, while
 * Export records them as one entry and counts the call. Export does not call Validate, so a caller
 * that wants the check makes it first.
 */
#include "artisan/VmExportBuilder.hxx"

#include <set>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int vmExportBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<VmExportBuilder>(
    "Velkor::CamBuilder::VmExportBuilder", "Velkor::CamBuilder::CamBuilder");

// Records the answer and passes it on, so the recorded value and the returned one cannot differ.
// The value is taken by copy, which suits the flags and numbers it is used for.
template <class T>
T vm_export_answer(const char* call, const VmExportBuilder* builder, T value)
{
    standin::record(call, standin::args(builder), standin::args(value));
    return value;
}

} // namespace

bool VmExportBuilder::GetExportTools() const
{
    return vm_export_answer("VmExportBuilder::GetExportTools", this, m_tools);
}
bool VmExportBuilder::GetExportBlank() const
{
    return vm_export_answer("VmExportBuilder::GetExportBlank", this, m_blank);
}
bool VmExportBuilder::GetExportPart() const { return vm_export_answer("VmExportBuilder::GetExportPart", this, m_part); }
bool VmExportBuilder::GetExportFixture() const
{
    return vm_export_answer("VmExportBuilder::GetExportFixture", this, m_fixture);
}
bool VmExportBuilder::GetExportNcPrograms() const
{
    return vm_export_answer("VmExportBuilder::GetExportNcPrograms", this, m_ncPrograms);
}
int VmExportBuilder::GetToolNaming() const
{
    return vm_export_answer("VmExportBuilder::GetToolNaming", this, m_toolNaming);
}
int VmExportBuilder::GetZeroPointNaming() const
{
    return vm_export_answer("VmExportBuilder::GetZeroPointNaming", this, m_zeroPointNaming);
}
double VmExportBuilder::GetTriangleTolerance() const
{
    return vm_export_answer("VmExportBuilder::GetTriangleTolerance", this, m_tolerance);
}
const char* VmExportBuilder::GetDestination() const
{
    // Recorded here and not through vm_export_answer, because the returned pointer must point into
    // the member and not into a temporary copy. It holds until the destination is next changed.
    standin::record("VmExportBuilder::GetDestination", standin::args(this), standin::args(m_destination));
    return m_destination.c_str();
}
int VmExportBuilder::GetNumNcPrograms() const
{
    return vm_export_answer("VmExportBuilder::GetNumNcPrograms", this, static_cast<int>(m_programs.size()));
}
const char* VmExportBuilder::GetNcProgram(int index) const
{
    // Decided once, before the list is touched, as both the record and the answer index into it.
    // An index outside the list gives null, while an empty slot gives an empty text.
    const bool inside = index >= 0 && index < static_cast<int>(m_programs.size());
    standin::record("VmExportBuilder::GetNcProgram", standin::args(this, index),
                    inside ? standin::args(m_programs[index]) : standin::Arguments("null"));
    return inside ? m_programs[index].c_str() : nullptr;
}

void VmExportBuilder::SetExportTools(bool on)
{
    standin::record("VmExportBuilder::SetExportTools", standin::args(this, on));
    m_tools = on;
}
void VmExportBuilder::SetExportBlank(bool on)
{
    standin::record("VmExportBuilder::SetExportBlank", standin::args(this, on));
    m_blank = on;
}
void VmExportBuilder::SetExportPart(bool on)
{
    standin::record("VmExportBuilder::SetExportPart", standin::args(this, on));
    m_part = on;
}
void VmExportBuilder::SetExportFixture(bool on)
{
    standin::record("VmExportBuilder::SetExportFixture", standin::args(this, on));
    m_fixture = on;
}
void VmExportBuilder::SetExportNcPrograms(bool on)
{
    standin::record("VmExportBuilder::SetExportNcPrograms", standin::args(this, on));
    m_ncPrograms = on;
}
void VmExportBuilder::SetToolNaming(int naming)
{
    standin::record("VmExportBuilder::SetToolNaming", standin::args(this, naming));
    m_toolNaming = naming;
}
void VmExportBuilder::SetZeroPointNaming(int naming)
{
    standin::record("VmExportBuilder::SetZeroPointNaming", standin::args(this, naming));
    m_zeroPointNaming = naming;
}
void VmExportBuilder::SetTriangleTolerance(double tolerance)
{
    standin::record("VmExportBuilder::SetTriangleTolerance", standin::args(this, tolerance));
    m_tolerance = tolerance;
}
void VmExportBuilder::SetDestination(const char* folder)
{
    standin::record("VmExportBuilder::SetDestination", standin::args(this, folder));
    // A null folder is stored as an empty text, which Validate reports as code 5.
    m_destination = folder ? folder : "";
}
void VmExportBuilder::SetNumNcPrograms(int count)
{
    standin::record("VmExportBuilder::SetNumNcPrograms", standin::args(this, count));
    // A negative count empties the list. Shrinking drops paths from the end and growing adds empty
    // slots: going from three programs to one and back to three keeps only the first path.
    m_programs.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}
void VmExportBuilder::SetNcProgram(int index, const char* path)
{
    standin::record("VmExportBuilder::SetNcProgram", standin::args(this, index, path));
    // An index outside the list changes nothing, though the call is recorded, so SetNumNcPrograms
    // has to make room first.
    if (index >= 0 && index < static_cast<int>(m_programs.size()))
        m_programs[index] = path ? path : "";
}

// Answers 0 when the settings pass, or else the code of the first check that fails. With only NC
// programs switched on and the paths "a.nc", "" and "a.nc", the answer is 3, even if the tolerance
// is zero as well.
int VmExportBuilder::Validate() const
{
    int code = 0;
    std::set<std::string> seen;
    bool twice = false;
    bool given = false;
    for (const std::string& program : m_programs) {
        // Empty slots count neither as a given program nor as duplicates of each other.
        if (program.empty())
            continue;
        given = true;
        // The insertion reports false for a path already in the set. Paths are compared as exact
        // text, so different spellings of one file count as different.
        twice = twice || !seen.insert(program).second;
    }
    if (!m_tools && !m_blank && !m_part && !m_fixture && !m_ncPrograms)
        code = 1;
    else if (m_ncPrograms && !given)
        code = 2;
    else if (m_ncPrograms && twice)
        code = 3;
    else if (!(m_tolerance > 0.0))
        code = 4;
    else if (m_destination.empty())
        code = 5;
    standin::record("VmExportBuilder::Validate", standin::args(this), standin::args(code));
    return code;
}

void VmExportBuilder::Export()
{
    std::string programs;
    for (const std::string& program : m_programs)
        programs += (programs.empty() ? "" : ";") + program;
    standin::record("VmExportBuilder::Export",
                    standin::args(this, m_tools, m_blank, m_part, m_fixture, m_ncPrograms, m_toolNaming,
                                  m_zeroPointNaming, m_tolerance, m_destination, programs));
    ++m_exports;
}

VmExportBuilder* VmExportBuilderFactory::Create(OM::tag_t setup)
{
    // Each call makes a new builder; the setup tag goes into the record and is not handed to the
    // builder.
    auto* builder = host_create<VmExportBuilder>("Velkor::CamBuilder::VmExportBuilder");
    standin::record("VmExportBuilderFactory::Create", standin::args(setup), standin::args(builder));
    return builder;
}

} // namespace Velkor::CamBuilder
