// Builders of spun outlines: the spun outline of a turning part or blank
// (its option, its generation and the section planes it keeps), the
// temporary section-plane editor made for one edit, and one set of planes.
#pragma once

#include <map>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class SpunOutline;
class SpunOutlineSet;

// The spun outline of the part or of the blank. Its option: 0 automatic, 1
// planes at angles, 2 planes through points, 3 same as part, 4 none.
// "CAM.SpunOutlineGeom" (the builder's tag first): 2 (option) stores the
// option; 3 (count, the start angles, the increments, the numbers, each
// value an argument of its own) stores planes at angles; 4 (count, the
// point tags, the increments, the numbers) planes through points; 7 (out
// success flag) generates the outline from the planes stored.
class SpunOutlineGeom : public CamBuilder {
public:
    struct PlaneSet {
        double start = 0.0;
        double increment = 0.0;
        int number = 0;
        OM::tag_t point = 0;
    };

    int GetOption() const;
    bool IsPart() const;
    // Generates an outline of `type` (1 automatic, 2 planes at angles, 3
    // planes through points, 4 the part's); the success flag.
    [[nodiscard]] bool Generate(int type);
    // The type of the part's outline that "Same as Part" reuses.
    int GetReusedOutlineType() const;
    void SetGeneratedFailure(bool failed);
#ifdef TESSARO_STANDIN
    bool IsGeneratedFailure() const { return m_failed; }
#endif
    // Brings the outline up to date before the dialog shows it.
    void UpdateOutline();

#ifdef TESSARO_STANDIN
    // Stand-in set-up and state.
    void SetPart(bool part) { m_part = part; }
#endif
    void SetOption(int option) { m_option = option; }
#ifdef TESSARO_STANDIN
    // Generation of `type` fails (all types succeed until told).
    void SetGenerationFails(int type, bool fails) { m_fails[type] = fails; }
    void SetReusedOutlineType(int type) { m_reusedType = type; }
    // Whether the section-plane editor can be made for this outline.
    void SetEditable(bool editable) { m_editable = editable; }
    bool IsEditable() const { return m_editable; }
    // The solid's box in the outline's coordinate system (minimum and
    // maximum along each axis) and that system (origin, three axes).
    void SetSolidBox(const double box[6]);
    const double* SolidBox() const { return m_box; }
    void SetCoordinateSystem(const double csys[12]);
    const double* CoordinateSystem() const { return m_csys; }
#endif
    // The planes stored by operations 3 (type 2) and 4 (type 3).
    std::vector<PlaneSet>& Planes(int type) { return type == 3 ? m_pointPlanes : m_anglePlanes; }
    const std::vector<PlaneSet>& Planes(int type) const { return type == 3 ? m_pointPlanes : m_anglePlanes; }
#ifdef TESSARO_STANDIN
    // The type of the outline generated last (0: none yet).
    int GeneratedType() const { return m_generatedType; }
    // Which planes operation 7 generates from: those stored last.
    void NoteStoredPlanes(int type) { m_storedPlanes = type; }
    int StoredPlanes() const { return m_storedPlanes; }
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_option = 0;
    bool m_part = true;
    bool m_failed = false;
    bool m_editable = true;
    int m_reusedType = 1;
    int m_generatedType = 0;
    int m_storedPlanes = 2;
    std::map<int, bool> m_fails;
    double m_box[6] = {0.0, 100.0, -30.0, 20.0, -5.0, 40.0};
    double m_csys[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::vector<PlaneSet> m_anglePlanes;
    std::vector<PlaneSet> m_pointPlanes;
};
extern int SpunOutlineGeomClassId;

// The section-plane editor of one edit of a spun outline: type 2 planes at
// angles, 3 planes through points. It starts with the planes the outline
// keeps of its type and owns its sets.
class SpunOutline : public JAX_BUILDER {
public:
    SpunOutlineGeom* GetGeometry() const;
    int GetType() const { return m_type; }
    bool IsPart() const;
    const std::vector<SpunOutlineSet*>& GetSets() const { return m_sets; }
    void GetDefaults(double* start, double* increment, int* number) const;
    void AskSolidBox(double box[6]) const;
    void AskCoordinateSystem(double csys[12]) const;
    // The angle of every section plane, in degrees (SM_alloc; the caller frees it).
    void AskPlaneAngles(int* count, double** angles) const;
    void AddSet(SpunOutlineSet* set);
    void RemoveSet(SpunOutlineSet* set);
    // The sets as parallel arrays (SM_alloc; the caller frees them).
    void AskSets(int* count, double** starts, double** increments, int** numbers, OM::tag_t** points) const;

#ifdef TESSARO_STANDIN
    // AskPlaneAngles lists at most this many planes; for more it raises
    // kernos::BeyondListingBound, as a host that cannot list them.
    static constexpr int MostPlanes = 3600;
    // Stand-in set-up.
    void Setup(SpunOutlineGeom* geometry, int type);
    void SetDefaults(double start, double increment, int number);
#endif

    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
    friend struct SpunOutlineSetFactory;

private:
    OM::tag_t m_geometry = 0;
    int m_type = 2;
    double m_defaults[2] = {0.0, 90.0};
    int m_defaultNumber = 4;
    std::vector<SpunOutlineSet*> m_sets;
    std::vector<OM::tag_t> m_made;
};
extern int SpunOutlineClassId;

// One set of section planes.
class SpunOutlineSet : public JAX_BUILDER {
public:
    double GetStartAngle() const { return m_start; }
    double GetIncrement() const { return m_increment; }
    int GetNumber() const { return m_number; }
    OM::tag_t GetPoint() const { return m_point; }
    int GetType() const { return m_type; }
    bool IsNewBuilder() const { return m_new; }
    void SetStartAngle(double angle);
    void SetIncrement(double angle);
    void SetNumber(int number);
    void SetPoint(OM::tag_t point);
    void SetNewBuilder(bool isNew);
    void SetType(int type) { m_type = type; }

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    double m_start = 0.0;
    double m_increment = 0.0;
    int m_number = 0;
    OM::tag_t m_point = 0;
    int m_type = 2;
    bool m_new = false;
};
extern int SpunOutlineSetClassId;

// The editor of `geometry` for `type` (2 or 3); null when the outline cannot be edited.
struct SpunOutlineFactory {
    static SpunOutline* Create(SpunOutlineGeom* geometry, int type);
};

struct SpunOutlineSetFactory {
    static SpunOutlineSet* Create(SpunOutline* outline, double start, double increment, int number, OM::tag_t point);
};

} // namespace Velkor::CamBuilder
