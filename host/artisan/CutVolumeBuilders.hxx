// The builders of the cut-volume and create-feature list dialogs: the cut
// volume of an operation or group (a collection of cut-volume items, each a
// machining feature with a floor and a wall stock), and the collection that
// defines new machining features from faces, one item a feature, which
// makes the features when committed.
#pragma once

#include <string>

#include "artisan/GeometryCollectionBuilders.hxx"

struct PART_s;

namespace Velkor {
class PARAM;
}

namespace Velkor::CamBuilder {

// One cut-volume item: its features are the entities of its selection.
class CutVolume : public GeometrySeed {
public:
    const std::vector<OM::tag_t>& GetFeatures() const { return GetEntities(); }
    double GetFloorStock() const { return m_floorStock; }
    double GetWallStock() const { return m_wallStock; }
    void SetFloorStock(double stock);
    void SetWallStock(double stock);

protected:
    using GeometrySeed::GeometrySeed;
    friend struct OM::detail::RegistryAccess;

private:
    double m_floorStock = 0.0;
    double m_wallStock = 0.0;
};
extern int CutVolumeClassId;

struct CutVolumeFactory {
    static CutVolume* Create();
};

// The cut volume of a parameter object (an operation or a group).
class CutVolumeGeom : public GeometryCollection {
public:
    // The items listed.
    int GetItemCount();
    void Display();
    // The parameter object the cut volume belongs to (null: none).
    PARAM* GetParamObject() const;
    // The builder's mode: 0 while new items take their stocks from the operation.
    int AskMode() const;

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetParamObject(PARAM* param);
    void SetMode(int mode) { m_mode = mode; }
#endif

protected:
    using GeometryCollection::GeometryCollection;
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_param = 0;
    int m_mode = 0;
};
extern int CutVolumeGeomClassId;

// One new machining feature: the faces of its selection and its type; after
// the commit of its collection, the feature made of them.
class MachiningFeature : public GeometrySeed {
public:
    // The feature made (0 before the commit, or for an item without faces).
    OM::tag_t GetTag() const;
#ifdef TESSARO_STANDIN
    // The feature type, which the widget of the row's type ("m_featureType")
    // writes ("feature_type"; "" until written).
    std::string GetFeatureType() const;
#endif
    const char* WidgetProperty(const char* attributeName) const override;

protected:
    using GeometrySeed::GeometrySeed;
    friend struct OM::detail::RegistryAccess;
    friend class MachiningFeatureGeom;

private:
    OM::tag_t m_feature = 0;
};
extern int MachiningFeatureClassId;

struct MachiningFeatureFactory {
    static MachiningFeature* Create();
};

// The collection of new machining features of a part.
class MachiningFeatureGeom : public GeometryCollection {
public:
    // Makes one feature of each item that holds faces, in list order, of the
    // item's type (FEATURE_1, FEATURE_2, ... of the session); 0, or
    // the error of a commit the host refused (`answer "machining feature
    // commit" N`), which makes nothing.
    [[nodiscard]] int Commit();
    OM::tag_t GetPart() const { return m_part; }

    void cascade_destroy() override;

protected:
    using GeometryCollection::GeometryCollection;
    friend struct OM::detail::RegistryAccess;
    friend struct MachiningFeatureGeomFactory;

private:
    OM::tag_t m_part = 0;
    bool m_counted = false;
};

struct MachiningFeatureGeomFactory {
    // A new collection of the part's features, which its caller deletes.
    static MachiningFeatureGeom* Create(PART_s* part);
};

namespace artisan_cut_volume {
#ifdef TESSARO_STANDIN
// Stand-in: builders of the create-feature collection not deleted yet.
int live_feature_collections();
#endif
} // namespace artisan_cut_volume

} // namespace Velkor::CamBuilder
