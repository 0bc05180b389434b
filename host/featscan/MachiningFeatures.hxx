// Machining features of the work part as objects: named, of a feature type,
// made of faces, each also an entity of the part (entity type 111, 210 a
// set) that a selection may pick; the CAM module root of a part and its feature
// recognizer.
#pragma once

#include <string>
#include <vector>

#include "featscan/Recognizer.hxx"
#include "kernos/OM.hxx"

namespace Velkor::Cam {

// What the host answers of a machining feature.
class IFeature {
public:
    virtual std::string GetName() const = 0;
    virtual std::string GetType() const = 0;

protected:
    IFeature() = default;
    virtual ~IFeature() = default;
};

// One machining feature object.
class Feature : public OM::TaggedObject, public IFeature {
public:
    std::string GetName() const override;
    std::string GetType() const override;
    // The feature's volume record, null when it has none.
    OM::Object* GetVolume() const;
#ifdef TESSARO_STANDIN
    const std::vector<OM::tag_t>& GetFaces() const { return m_faces; }
    void SetVolume(OM::tag_t volume) { m_volume = volume; }
#endif

protected:
    using OM::TaggedObject::TaggedObject;
    friend struct OM::detail::RegistryAccess;
    friend struct FeatureMaker;

private:
    std::string m_name;
    std::string m_type;
    std::vector<OM::tag_t> m_faces;
    OM::tag_t m_volume = 0;
};

// A set of machining features.
class IFeatureSet {
public:
    virtual int AskFeatureCount() const = 0;
    // The feature at `index` (0 to the count less one).
    virtual IFeature* AskFeature(int index) const = 0;

protected:
    IFeatureSet() = default;
    IFeatureSet(const IFeatureSet&) = default;
    IFeatureSet& operator=(const IFeatureSet&) = default;
    virtual ~IFeatureSet();
};

// A feature set object, which a parameter object's tag parameter may name.
class FeatureSet : public OM::TaggedObject, public IFeatureSet {
public:
    int AskFeatureCount() const override;
    IFeature* AskFeature(int index) const override;

protected:
    using OM::TaggedObject::TaggedObject;
    friend struct OM::detail::RegistryAccess;
    friend struct FeatureMaker;

private:
    std::vector<OM::tag_t> m_features;
};

// The CAM module root of a part.
class CamModuleRoot : public OM::TaggedObject {
public:
    FeatureRecognizer* GetFeatureRecognizer();

protected:
    using OM::TaggedObject::TaggedObject;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::Cam

// The CAM module root of a part; null when the part has none. Raises the
// scripted host error (featscan::script_cam_module_root_error).
Velkor::Cam::CamModuleRoot* PART_ask_cam_module_root(Velkor::OM::tag_t part);

namespace featscan {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset: a machining feature of the work part
// named `name`, of `type`, on `faces`; answers its tag, also its entity of
// `entityType` (111, or 210 a feature set).
Velkor::OM::tag_t make_machining_feature(const std::string& name, const std::string& type,
                                         const std::vector<Velkor::OM::tag_t>& faces, int entityType = 111);
// Stand-in, until the next reset: a feature set of the features (tags of
// machining features); answers its tag.
Velkor::OM::tag_t make_feature_set(const std::vector<Velkor::OM::tag_t>& features);
// Whether the work part has a CAM module root (it has by default).
void set_cam_module_root(bool has);
// The next ask for the root raises this host error instead (0: none).
void script_cam_module_root_error(int code);
#endif
} // namespace featscan
