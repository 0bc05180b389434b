// The builder of the simulation's debug settings: the driver of machine-code
// simulation, trace and printout switches, developer settings, dumps and
// where debug output goes.
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

// "SIM.SimDebugBuilder", each operation after the builder's tag: 1 the driver
// type (int), 2 an option flag (index, bool), 3 a trace flag (index, bool),
// 4 the output file (text), 5 the kinematic-model type (int), 6 shows the
// kinematic model's state.
class SimDebugBuilder : public JAX_BUILDER {
public:
    static constexpr int OptionFlagCount = 9;
    static constexpr int TraceFlagCount = 13;

    int GetDriverType() const { return m_driverType; }
    bool GetOptionFlag(int index) const;
    bool GetTraceFlag(int index) const;
    int GetDumpChoice() const { return m_dump; }
    int GetOutputChoice() const { return m_output; }
    const char* GetOutputFile() const { return m_outputFile.c_str(); }
#ifdef TESSARO_STANDIN
    int GetKinematicModelType() const { return m_kimType; }
#endif

    void SetDriverType(int type) { m_driverType = type; }
#ifdef TESSARO_STANDIN
    void SetOptionFlag(int index, bool on);
    void SetTraceFlag(int index, bool on);
    void SetOutputFile(const char* name) { m_outputFile = name ? name : ""; }
    void SetKinematicModelType(int type) { m_kimType = type; }
    void ShowKinematicModelState() { ++m_kimStatesShown; }
#endif
    // Hands the settings to the kinematic configurator the builder came from.
    void CommitTo();

#ifdef TESSARO_STANDIN
    // Stand-in set-up and state.
    void set_output_choice(int choice) { m_output = choice; }
    int kinematic_model_states_shown() const { return m_kimStatesShown; }
#endif
    int commits() const { return m_commits; }

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    int m_driverType = 1;
    std::vector<bool> m_options = std::vector<bool>(OptionFlagCount, false);
    std::vector<bool> m_traces = std::vector<bool>(TraceFlagCount, false);
    int m_dump = 0;
    int m_output = 0;
    std::string m_outputFile;
    int m_kimType = 0;
    int m_kimStatesShown = 0;
    int m_commits = 0;
};

} // namespace Velkor::CamBuilder
