// Builders of multi-blade geometry: the multi-blade geometry group, the
// member builders that hold the faces of one kind (hub, shroud, blade,
// blade blend), the splitters builder with its journalled list of
// splitters, and one splitter (wall and blend faces).
#pragma once

#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/BuilderParts.hxx"
#include "artisan/GeometryBuilders.hxx"

namespace Velkor {
class UICOMPJA_list;
}

namespace Velkor::CamBuilder {

class InheritableIntBuilder;

// The multi-blade geometry group: the axis of rotation (the widget bound to
// "axis_of_rotation" writes it: 0 +ZM, 1 Specify), its smart vector and
// point, and the inheritable blade count.
class MultiBladeGeomBuilder : public FeatureGeomBuilder {
public:
    OM::tag_t GetAxisVector();
    OM::tag_t GetAxisPoint();
    InheritableIntBuilder* GetNumberOfBlades();
    int GetAxisOfRotation() const;

    void cascade_destroy() override;

protected:
    using FeatureGeomBuilder::FeatureGeomBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_vector = 0;
    OM::tag_t m_point = 0;
    BuilderParts m_bladeParts;
};
extern int MultiBladeGeomBuilderClassId;

// The faces of one multi-blade kind. "CAM.MultiBladeBaseGeometry" 2
// (builder, count, tags) appends faces, 3 removes them.
class MultiBladeBaseGeometry : public ParamBuilder {
public:
    const std::vector<OM::tag_t>& GetObjects() const { return m_objects; }
    // The blend faces the builder proposes; false when it proposes none.
    // The array is of SM_alloc; the caller frees it.
    bool AskProposedBlendFaces(int* count, OM::tag_t** faces);

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetObjects(std::vector<OM::tag_t> objects) { m_objects = std::move(objects); }
    void SetProposedBlendFaces(std::vector<OM::tag_t> faces, bool succeeds);
#endif
    void Append(const std::vector<OM::tag_t>& faces);
    void Remove(const std::vector<OM::tag_t>& faces);

protected:
    using ParamBuilder::ParamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<OM::tag_t> m_objects;
    std::vector<OM::tag_t> m_proposed;
    bool m_proposes = true;
};
extern int MultiBladeBaseGeometryClassId;

// One splitter: its wall faces and blend faces. "CAM.Splitter" 2 and 3
// (builder, count, tags) add and remove wall faces, 5 and 6 blend faces.
class Splitter : public CamBuilder {
public:
    const std::vector<OM::tag_t>& GetWallFaces() const { return m_wall; }
    const std::vector<OM::tag_t>& GetBlendFaces() const { return m_blend; }
    void SetNewCreated(bool created);
    bool IsNewCreated() const { return m_newCreated; }
    bool AskProposedBlendFaces(int* count, OM::tag_t** faces);

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetWallFaces(std::vector<OM::tag_t> faces) { m_wall = std::move(faces); }
    void SetBlendFaces(std::vector<OM::tag_t> faces) { m_blend = std::move(faces); }
    void SetProposedBlendFaces(std::vector<OM::tag_t> faces) { m_proposed = std::move(faces); }
#endif
    std::vector<OM::tag_t>& Faces(bool wall) { return wall ? m_wall : m_blend; }

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<OM::tag_t> m_wall;
    std::vector<OM::tag_t> m_blend;
    std::vector<OM::tag_t> m_proposed;
    bool m_newCreated = false;
};
extern int SplitterClassId;

// The splitters of a multi-blade part. "CAM.MultiBladeSplittersGeometry" 1
// (builder, out list) answers the journalled list of splitter builders, 2
// (builder, 0, 0, 0, 0, out splitter) makes an empty splitter, not listed
// (the list lists it when the user's row is added).
class MultiBladeSplittersGeometry : public ParamBuilder {
public:
    UICOMPJA_list* GetSplitterList();
    Splitter* NewSplitter();
#ifdef TESSARO_STANDIN
    // Stand-in set-up: a listed splitter with wall faces.
    Splitter* AddSplitter(std::vector<OM::tag_t> wallFaces);
#endif
    // The listed splitters, in order.
    std::vector<Splitter*> Splitters();

    void cascade_destroy() override;

protected:
    using ParamBuilder::ParamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    OM::Object* m_list = nullptr;
    std::vector<OM::Object*> m_made;
};
extern int MultiBladeSplittersGeometryClassId;

} // namespace Velkor::CamBuilder
