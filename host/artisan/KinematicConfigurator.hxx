// The kinematic configurator of the machine kinematics editors: it keeps the
// simulation's debug settings, which a debug dialog edits on its debug
// builder and commits back when it closes, and the configuration list of the
// model: the model-wide user classifications, holding systems and channels
// that the component editor's trees offer.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor::CamBuilder {
class SimDebugBuilder;
}

namespace Velkor::Sim {

// "SIM.KinematicConfigurator" 33: the configurator's tag, then an out tag of
// its debug builder; answers 0 (host/artisan/KinematicConfigurator.cxx).
class KinematicConfigurator : public OM::TaggedObject {
public:
    CamBuilder::SimDebugBuilder* GetDebugBuilder();
#ifdef TESSARO_STANDIN
    // Stand-in: operation 33 answers this code instead of the builder (0: the builder).
    void set_debug_builder_answer(int code) { m_debugBuilderAnswer = code; }
    int debug_builder_answer() const { return m_debugBuilderAnswer; }
    // Stand-in: operation 37 (host/artisan/CollisionPairList.cxx) answers this
    // code instead of a new collision pair builder (0: the builder).
    void set_pair_builder_answer(int code) { m_pairBuilderAnswer = code; }
    int pair_builder_answer() const { return m_pairBuilderAnswer; }
#endif

    // The configuration list, in the model's order.
    const std::vector<std::string>& GetUserClasses() const { return m_userClasses; }
#ifdef TESSARO_STANDIN
    std::vector<std::string>& UserClasses() { return m_userClasses; }
#endif
    const std::vector<std::string>& GetHoldingSystems() const { return m_holdingSystems; }
#ifdef TESSARO_STANDIN
    std::vector<std::string>& HoldingSystems() { return m_holdingSystems; }
#endif
    const std::vector<std::string>& GetChannels() const { return m_channels; }
#ifdef TESSARO_STANDIN
    std::vector<std::string>& Channels() { return m_channels; }
#endif

    // Trees

    // End of Trees

    ~KinematicConfigurator() override;

protected:
    using OM::TaggedObject::TaggedObject;
    friend struct OM::detail::RegistryAccess;

private:
    CamBuilder::SimDebugBuilder* m_debugBuilder = nullptr;
    int m_debugBuilderAnswer = 0;
    int m_pairBuilderAnswer = 0;
    std::vector<std::string> m_userClasses;
    std::vector<std::string> m_holdingSystems;
    std::vector<std::string> m_channels;
};

} // namespace Velkor::Sim
