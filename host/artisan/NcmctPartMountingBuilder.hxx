// The host's part-mounting builder: how the machine model is placed on the
// part, where the machine's geometry goes on layers, and the part list.
#pragma once

#include "artisan/Builder.hxx"

namespace Velkor {
class SelectObjectList;
}

namespace Velkor::CamBuilder {

// "CAM.NcmctPartMountingBuilder", after the builder's tag: 4 the layer
// option (int), 6 the layer (int), 9 answers the part list's tag (tag_t*; 0
// when the builder has no list). Bound properties: "positioning",
// "layer_options", "layer", "part_mount_junction".
class NcmctPartMountingBuilder : public JAX_BUILDER {
public:
    int GetPositioning() const;
    int GetLayerOption() const;
    int GetLayer() const;
    void SetPositioning(int choice);
#ifdef TESSARO_STANDIN
    void SetLayerOption(int choice) { SetProperty("layer_options", choice); }
    void SetLayer(int layer) { SetProperty("layer", layer); }
    // The selected parts; null when the builder keeps none.
    SelectObjectList* GetPartList();
#endif
    const char* WidgetProperty(const char* attributeName) const override;

#ifdef TESSARO_STANDIN
    // Stand-in: a builder without a part list.
    void SetWithoutPartList() { m_withoutList = true; }
#endif

protected:
    NcmctPartMountingBuilder(int memoryType, void* owner);
    ~NcmctPartMountingBuilder() override;
    friend struct OM::detail::RegistryAccess;

private:
    SelectObjectList* m_parts = nullptr;
    bool m_withoutList = false;
};
extern int NcmctPartMountingBuilderClassId;

struct NcmctPartMountingBuilderFactory {
    // Owned by the caller (OM_delete_object).
    static NcmctPartMountingBuilder* Create(int positioning, int layerOption, int layer);
};

} // namespace Velkor::CamBuilder
