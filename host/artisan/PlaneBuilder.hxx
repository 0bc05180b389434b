// The host builder of one plane that a dialog lets the user define.
#pragma once

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class CamPlane : public CamBuilder {
public:
    OM::tag_t GetPlane() const { return m_plane; }
    void SetPlane(OM::tag_t plane);
    // Told when the plane changed in a dialog.
    void MarkAsModified();
    bool IsModified() const { return m_modified; }

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_plane = 0;
    bool m_modified = false;
};

} // namespace Velkor::CamBuilder
