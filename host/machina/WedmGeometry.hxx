// The wire-EDM side of a parameter object: its cut type, the queries the
// wire-EDM dialogs ask by code, the temporary geometry feature the host reads
// the operation's boundaries into, and the custom boundary data it takes
// while its legacy geometry action runs.
#pragma once

#include <cstddef>
#include <vector>

#include "machina/Operation.hxx"
#include "machina/Param.hxx"

namespace Velkor {

struct WE_bnd_ring_s;

// The temporary geometry feature: the outer and the inner boundary rings read
// from the parameter object (null when it has none).
struct WE_feature_s {
    WE_bnd_ring_s* rings[2];
};

namespace Cam {
// What a parameter object takes of the custom boundary data while the legacy
// geometry action runs: one list at a time.
class IBndCustomData {
public:
    virtual void AttachCustomData(OM::Object* list) = 0;
    virtual void DetachCustomData() = 0;

protected:
    ~IBndCustomData() = default;
};

// How a wire-EDM geometry group takes the temporary geometry feature: the
// group keeps the one handed over (null: none) and hands back the feature
// its boundaries are read from.
class IWedmFeatureGeom {
public:
    virtual void SetWedmFeature(WE_feature_s* feature) = 0;
    virtual WE_feature_s* AskWedmFeature() = 0;

protected:
    ~IWedmFeatureGeom() = default;
};
} // namespace Cam

// The parameter object of a wire-EDM operation: it keeps the temporary
// geometry feature in its attribute `geomAttId`.
class WEOP : public OPR, public Cam::IBndCustomData {
public:
    static OM::AttributeId geomAttId;
#ifdef TESSARO_STANDIN
    WE_feature_s* AskGeometryFeature() const { return m_geom; }
#endif

    void AttachCustomData(OM::Object* list) override;
    void DetachCustomData() override;
#ifdef TESSARO_STANDIN
    OM::Object* AskCustomData() const { return m_customData; }
#endif

protected:
    WEOP(int memoryType, void* owner) : OPR(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    friend struct WeopLayout;
    WE_feature_s* m_geom = nullptr;
    OM::Object* m_customData = nullptr;
};

extern int WEOPClassId;

// The parameter object of a wire-EDM geometry group: it has no feature
// attribute; it takes the feature through IWedmFeatureGeom, and the custom
// boundary data as an operation does.
class WEGEOM : public PARAM, public Cam::IWedmFeatureGeom, public Cam::IBndCustomData {
public:
    void SetWedmFeature(WE_feature_s* feature) override;
    WE_feature_s* AskWedmFeature() override;
#ifdef TESSARO_STANDIN
    WE_feature_s* HeldFeature() const { return m_feature; }
#endif

    void AttachCustomData(OM::Object* list) override;
    void DetachCustomData() override;
#ifdef TESSARO_STANDIN
    OM::Object* AskCustomData() const { return m_customData; }
#endif

protected:
    WEGEOM(int memoryType, void* owner) : PARAM(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    WE_feature_s* m_feature = nullptr;
    OM::Object* m_customData = nullptr;
};

} // namespace Velkor

// The cut type of a wire-EDM operation or group (0 without one).
int WEOP__ask_cut_type(Velkor::PARAM* param);
// The number of passes of a wire-EDM operation (1 unless declared; 0 without one).
int WEOP__ask_num_passes(Velkor::PARAM* param);
// Query 962 of a wire-EDM parameter object (scripted; 0 by default).
int WEOP_ask_geometry_query(Velkor::PARAM* param, int code);
// Query 969: nonzero while the object has an inner boundary (unless scripted).
int WEOP_ask_boundary_query(Velkor::PARAM* param, int code);
// Deletes the feature the object's attribute points at, or the one a group
// holds (the place keeps its value: whoever deletes it clears it).
void WEOP_delete_feature(Velkor::PARAM* param);
// A new, empty feature; the caller stores it and deletes it with WEOP_delete_feature.
Velkor::WE_feature_s* WEOP_create_feature(Velkor::PARAM* param);
// Reads the object's boundaries into the feature.
void WE_new_read_geom(Velkor::PARAM* param, Velkor::WE_feature_s* feature);
// Draws the outer and inner boundary rings.
void WE_BND_display(Velkor::WE_bnd_ring_s* outer, Velkor::WE_bnd_ring_s* inner);
// The object's interface for custom boundary data, null when it has none.
Velkor::Cam::IBndCustomData* WEOP_ask_bnd_custom_data(Velkor::PARAM* param);
// The group's interface for the geometry feature, null when it has none.
Velkor::Cam::IWedmFeatureGeom* WEOP_ask_feature_geom(Velkor::PARAM* param);

namespace Velkor::CamBuilder {
// Copies a custom-boundary-data list into the object's boundary (cgap) list.
void SetCustomBoundaryDataToCgapList(OM::Object* list, PARAM* param);
} // namespace Velkor::CamBuilder

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in state of a wire-EDM parameter object; it stays through a reset.
void set_wedm_cut_type(Velkor::PARAM* param, int cutType);
void set_wedm_query(Velkor::PARAM* param, int code, int answer);
void set_wedm_num_passes(Velkor::PARAM* param, int passes);
// Boundary rings the host reads into a feature: none, or an outer ring (and
// an inner one while the object has an inner boundary).
void set_wedm_geometry(Velkor::PARAM* param, bool present);
void set_wedm_inner_boundary(Velkor::PARAM* param, bool present);
bool wedm_geometry(Velkor::PARAM* param);
bool wedm_inner_boundary(Velkor::PARAM* param);
// Features made and not deleted yet.
int live_wedm_features();
// Whether the object's attribute points at a feature deleted already.
bool wedm_feature_dangling(Velkor::PARAM* param);
// The lists copied into the object, in order (tags).
std::vector<Velkor::OM::tag_t> wedm_copied_lists(Velkor::PARAM* param);
// A new wire-EDM parameter object with no owner.
Velkor::WEOP* make_wedm_operation_param();
// A new wire-EDM geometry group parameter object with no owner.
Velkor::WEGEOM* make_wedm_geom_param();
#endif
} // namespace machina
