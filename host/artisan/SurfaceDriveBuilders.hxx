// The drive geometry of a surface-driven operation: its sets, one drive
// surface each with the surface's custom machining data, in a journalled
// list; a set made by "Start Next Row" waits empty for its surface.
#pragma once

#include <map>
#include <vector>

#include "artisan/GeometrySetBuilder.hxx"

namespace Velkor {
class UICOMPJA_list;
}

namespace Velkor::CamBuilder {

class SurfaceDriveGeometry;

class SurfaceDriveGeometrySet : public GeometrySet {
public:
    OM::tag_t GetSurface() const { return m_surface; }
#ifdef TESSARO_STANDIN
    // "CAM.SurfaceDriveGeometrySet" 22 (set, surface).
    void SetSurface(OM::tag_t surface) { m_surface = surface; }
    SurfaceDriveGeometry* GetDriveGeometry() const { return m_drive; }
    void SetDriveGeometry(SurfaceDriveGeometry* drive) { m_drive = drive; }
#endif

protected:
    using GeometrySet::GeometrySet;
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_surface = 0;
    SurfaceDriveGeometry* m_drive = nullptr;
};

class SurfaceDriveGeometry : public JAX_BUILDER {
public:
    // The sets in their order: the tags of the journalled list.
    UICOMPJA_list* GetGeometryJaList();
    std::vector<SurfaceDriveGeometrySet*> GetSets();
    int IndexOf(const SurfaceDriveGeometrySet* set);
    // The listed set still waiting for its surface (null: none).
    SurfaceDriveGeometrySet* GetPendingSet();
    // Whether a surface fits a set: 0, or the error scripted for the surface.
    int CheckSurface(SurfaceDriveGeometrySet* set, OM::tag_t surface);
    int GetValidStock() const { return m_validStock; }
    int GetValidItems() const { return m_validItems; }
    // Whether a next row may start: the last set holds a surface.
    bool CanStartNextRow();
    // Whether the builder refuses a surface for a pick (a surface already in a set, or one scripted).
    bool RefusesSurface(OM::tag_t surface);
    // Whether its one set may be deleted.
    bool CanDeleteSingleSet() const { return m_deleteSingle; }
    // Shows or hides the drive geometry in the graphics window.
    void ShowDriveGeometry(bool show);
#ifdef TESSARO_STANDIN
    bool IsDriveGeometryShown() const { return m_shown; }
    // "CAM.SurfaceDriveGeometry" 3: a new set holding `surface` (error
    // scripted for it: none made); 4 with surface 0: an empty set.
    [[nodiscard]] int CreateSet(OM::tag_t surface, SurfaceDriveGeometrySet** made);

    // Stand-in set-up.
    void SetValidWords(int items, int stock)
    {
        m_validItems = items;
        m_validStock = stock;
    }
    void RefuseSurface(OM::tag_t surface) { m_refused.push_back(surface); }
    void ScriptSurfaceCheck(OM::tag_t surface, int error) { m_checkErrors[surface] = error; }
    void ScriptCreateError(OM::tag_t surface, int error) { m_createErrors[surface] = error; }
    void SetCanDeleteSingleSet(bool can) { m_deleteSingle = can; }
#endif

    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    UICOMPJA_list* m_list = nullptr;
    std::vector<SurfaceDriveGeometrySet*> m_made;
    std::vector<OM::tag_t> m_refused;
    std::map<OM::tag_t, int> m_checkErrors;
    std::map<OM::tag_t, int> m_createErrors;
    int m_validItems = 0x8000 | 0x2 | 0x8;
    int m_validStock = 0x8;
    bool m_deleteSingle = true;
    bool m_shown = false;
};

} // namespace Velkor::CamBuilder
