// The builders of the machine's tool carriers: a tool pocket (pocket id,
// adjust and cutcom registers with their modes, the holding systems that fit
// it, the channel) and a turret or head carrier (its name, channel and work
// plane). "CAM.MachinePocketGroupBuilder" (builder tag first): 2 out adjust
// mode, 3 set it, 5 out cutcom mode, 6 set it, 8 (index, name, out holding-
// system builder tag) makes a holding-system builder, 11 (channel name).
// "CAM.MachineTurretGroupBuilder": 2 (carrier-name builder tag, text), 7
// (builder tag, work-plane type), 9 (builder tag, channel name).
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/BuilderParts.hxx"

namespace Velkor {
class UICOMPJA_list;
}

namespace Velkor::CamBuilder {

class InheritableIntBuilder;
class InheritableTextBuilder;
class HoldingSystemBuilder;

// The channels a carrier builder offers and the one it is on.
class CarrierChannels {
public:
    const char* GetChannelNames(int index) const;
    int GetChannelNameCount() const { return static_cast<int>(m_names.size()); }
    int GetCurrentChannelIndex() const { return m_current; }
#ifdef TESSARO_STANDIN
    // Set-up, and what operation 11 or 9 wrote.
    void SetChannels(std::vector<std::string> names, int current);
    void SetChannelName(const char* name);
    const std::string& ChannelNameWritten() const { return m_written; }
#endif

private:
    std::vector<std::string> m_names;
    int m_current = 0;
    std::string m_written;
};

class MachinePocketGroupBuilder : public ParamBuilder, public CarrierChannels {
public:
    static constexpr const char* Interface = "CAM.MachinePocketGroupBuilder";

    InheritableIntBuilder* GetPocketIdBuilder();
    InheritableIntBuilder* GetAdjustIdBuilder();
    InheritableIntBuilder* GetCutcomIdBuilder();
    UICOMPJA_list* GetHoldingSystemsList();

#ifdef TESSARO_STANDIN
    int AdjustMode() const { return m_adjustMode; }
    int CutcomMode() const { return m_cutcomMode; }
    void SetAdjustMode(int mode) { m_adjustMode = mode; }
    void SetCutcomMode(int mode) { m_cutcomMode = mode; }
    // Operation 8: a holding-system builder of that index and name, deleted with this builder.
    HoldingSystemBuilder* NewHoldingSystem(int index, const char* name);
    const std::vector<HoldingSystemBuilder*>& HoldingSystemsMade() const { return m_made; }
#endif

    void cascade_destroy() override;

protected:
    using ParamBuilder::ParamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    BuilderParts m_parts;
    UICOMPJA_list* m_list = nullptr;
    std::vector<HoldingSystemBuilder*> m_made;
    int m_adjustMode = 0;
    int m_cutcomMode = 0;
};
extern int MachinePocketGroupBuilderClassId;

class MachineTurretGroupBuilder : public ParamBuilder, public CarrierChannels {
public:
    static constexpr const char* Interface = "CAM.MachineTurretGroupBuilder";

    InheritableTextBuilder* GetCarrierNameBuilder();
    OM::tag_t GetMctTurrentWplTag() const { return m_workPlane; }
    // The host's operation 155: 0 X/Y plane, 1 Z/X plane.
    int GetWorkPlaneType() const { return m_workPlaneType; }
#ifdef TESSARO_STANDIN
    void SetMctTurrentWplTag(OM::tag_t plane) { m_workPlane = plane; }
    void SetWorkPlaneType(int type) { m_workPlaneType = type; }
#endif

    void cascade_destroy() override;

protected:
    using ParamBuilder::ParamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    BuilderParts m_parts;
    OM::tag_t m_workPlane = 0;
    int m_workPlaneType = 0;
};
extern int MachineTurretGroupBuilderClassId;

} // namespace Velkor::CamBuilder

// The texts a parameter object holds in a list at a parameter index (2029:
// the names of a pocket's holding systems; 5226: a feature-based group's
// feature types), and one of them (1 the first); writing replaces the list.
int PARAM_ask_string_list_count(Velkor::PARAM* param, int index);
const char* PARAM_ask_string_list_entry(Velkor::PARAM* param, int index, int at);
void PARAM_set_string_list(Velkor::PARAM* param, int index, int count, const char* const* texts);
// Shows a turret's work plane as the type (0 X/Y, 1 Z/X) draws it.
void TOPR__display_wpl(int type, Velkor::OM::tag_t plane);

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in set-up until the next reset.
void set_string_list(Velkor::PARAM* param, int index, std::vector<std::string> texts);
std::vector<std::string> string_list(Velkor::PARAM* param, int index);
#endif
} // namespace artisan
