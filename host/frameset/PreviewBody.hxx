// A body drawn as a temporary preview.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor {

namespace OM::detail {
struct RegistryAccess;
}

class UIFW_preview_body : public OM::MethodicObject {
public:
    void InitCreate(bool translucent, bool highlighted);
    // The host's per-body step that makes the preview body translucent.
    virtual void ProcessPreviewBodyTranslucency(OM::tag_t entity);

protected:
    UIFW_preview_body(int memoryType, void* owner) : OM::MethodicObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    bool m_translucent = false;
    bool m_highlighted = false;
};

} // namespace Velkor
