// One splitter of the splitter list: its wall faces and blend faces. A row
// is new (an empty splitter, not numbered) until its first wall face.
#pragma once

#include "geometry/CamUI_MultiBladeSplittersGeometry.hxx"

namespace Velkor::CamBuilder {
class Splitter;
}

namespace Velkor::CamUI {

class Splitter : public CamCiBaseComp {
    CAMUI_CLASS(Splitter)
public:
    static constexpr int WallFacesChanged = 1;
    static constexpr int BlendFacesChanged = 2;
    static constexpr int WallFocusGained = 3;
    static constexpr int WallFocusLost = 4;

    void InitCreate(Velkor::CamBuilder::Splitter* builder);
    virtual void SetNewComponentStatus(bool isNew);
    virtual Velkor::CamBuilder::Splitter* GetSplitterBuilder() const;
    virtual void SetFocus();
    virtual void PreselectBlends();

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;

    bool IsNewComponentStatus() const { return m_newComponentStatus; }
    int GetUpdateType() const { return m_updateType; }
    void SetUpdateType(int type) { set_m_updateType(type); }
    Velkor::UICOMP_select_object* GetWallFaces() const { return m_wallFaces; }
    Velkor::UICOMP_select_object* GetBlendFaces() const { return m_blendFaces; }
};

} // namespace Velkor::CamUI
