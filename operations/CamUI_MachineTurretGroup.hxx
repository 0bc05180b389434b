// The turret or head carrier group of the machine view: its name, work
// plane (with the plane the turret uses and saving it into the work part)
// and channel.
#pragma once

#include <string>

#include "CamUI_MachineTurretGroup_SchemaRegistrant.hxx"
#include "framework/CamUI_Param.hxx"

namespace Velkor {
class UICOMP_string;
namespace CamBuilder {
class MachineTurretGroupBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class MachineTurretGroup : public Param {
    CAMUI_CLASS(MachineTurretGroup)
public:
    static constexpr int BuilderOperation = 40;
    static constexpr int InspectionBuilderOperation = 9;
    static constexpr int PictureItem = 9901;
    static constexpr int NameItem = 9902;
    static constexpr int WorkPlaneItem = 9903;
    static constexpr int ChannelItem = 4198;
    // The parameter index of the carrier's type string ("HEAD" for a head).
    static constexpr int CarrierTypeIndex = 2015;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;
    // Copies the work plane into the work part; nothing for tag 0.
    virtual void SaveWorkplane(Velkor::OM::tag_t plane);

    InheritableText* GetCarrierName() const { return m_carrierName; }
    Velkor::UICOMP_coord_system* GetWorkPlane() const { return m_mctTurrentWplTag; }
    Velkor::UICOMP_enum* GetWorkPlaneType() const { return m_mctTurrentWplType; }
    Velkor::UICOMP_button* GetSaveWorkplane() const { return m_saveWorkplane; }
    Velkor::UICOMP_enum* GetChannelEnum() const { return m_channelEnum; }

private:
    Velkor::CamBuilder::MachineTurretGroupBuilder* TurretBuilder() const;
    LayerComponents TurretComponents(int code) const;
    void CreateChannelChoice(Velkor::CamBuilder::MachineTurretGroupBuilder* builder);
    void CreateWorkPlane(Velkor::CamBuilder::MachineTurretGroupBuilder* builder);
    void WriteCarrierName(Velkor::CamBuilder::MachineTurretGroupBuilder* builder, Velkor::UICOMP_string* name);

    // The last name the turret builder took: a refused one is put back to it.
    std::string m_acceptedName;
};

} // namespace Velkor::CamUI
