// The in-process workpiece of a blank: where it is copied from (a part and
// an operation or geometry group in it), the state of the local copy, and
// the parts the user may copy it from.
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class BlankIpwBuilder : public JAX_BUILDER {
public:
    const char* GetSourcePartName() const { return m_sourcePart.c_str(); }
    const char* GetSourceObjectName() const { return m_sourceObject.c_str(); }
    // The state of the local copy: 1 highlighted after an update, 3 to 7 an
    // update that failed (the source part does not load, references another
    // part component, is not found, or cannot make its IPW).
    int GetState() const { return m_state; }
    // The status shown for a state: 0 up to date, 1 out of date, 2 unable to
    // update, 3 none, 4 unknown; states it does not know stay as they are.
    static int MapStatus(int state);
    bool CanUpdateLocal() const { return m_canUpdate; }
    // The facet body of the local IPW (0: none).
    OM::tag_t GetFacetBody() const { return m_facetBody; }
#ifdef TESSARO_STANDIN
    // "CAM.BlankIpw" 4: the local copy is updated; its new state is scripted
    // (`answer "update local ipw" STATE`, else 1).
    void UpdateLocal();
#endif

    // The parts a source may be copied from besides the work part, by their
    // full paths (command-line names under data management): those the
    // builder was given, then the loaded part files with a setup.
    std::vector<std::string> GetSourcePartNames() const;
    bool AllowsBrowse() const { return m_allowsBrowse; }
    // Whether a part has the work part's units.
    bool HasWorkPartUnits(OM::tag_t part) const;
    OM::tag_t GetWorkPart() const;
    // The part of a name the builder lists or stores (0: none) and a part's file name.
    OM::tag_t FindPart(const std::string& name) const;
    std::string GetPartFileName(OM::tag_t part) const;
    // The root of a part's manufacturing setup (null: none).
    OM::Object* GetSetupRoot(OM::tag_t part) const;
    // Whether an object can be the source of the IPW: an operation or a
    // geometry group the stand-in was not told otherwise of.
    bool IsValidSource(OM::tag_t object) const;
#ifdef TESSARO_STANDIN
    // "CAM.BlankIpw" 2: the current source's part and object (0: none).
    OM::tag_t GetSourcePartTag() const { return m_sourcePartTag; }
    OM::tag_t GetSourceObjectTag() const { return m_sourceObjectTag; }
    // "CAM.BlankIpw" 1: the source becomes the object of the part named;
    // refused (source unchanged) with `answer "ipw source" N`.
    [[nodiscard]] int SetSourceObject(const std::string& partName, OM::tag_t object, bool flag);

    // Stand-in: the source, the state and whether the local copy can be updated.
    void SetSource(const std::string& part, const std::string& object);
    // The current source's part and object ("CAM.BlankIpw" 2), set unjournalled.
    void SetSourceTags(OM::tag_t part, OM::tag_t object)
    {
        m_sourcePartTag = part;
        m_sourceObjectTag = object;
    }
    // A part offered besides the work part, by its full path (unless the
    // session knows the part's path).
    void AddSourcePart(const std::string& path, OM::tag_t part);
    void SetInvalidSource(OM::tag_t object) { m_invalid.push_back(object); }
    void SetAllowsBrowse(bool allows) { m_allowsBrowse = allows; }
    void SetState(int state) { m_state = state; }
    void SetCanUpdateLocal(bool can) { m_canUpdate = can; }
    void SetFacetBody(OM::tag_t body) { m_facetBody = body; }
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    // The parts offered besides the work part, with their full paths.
    std::vector<std::pair<std::string, OM::tag_t>> SourceParts() const;

    std::string m_sourcePart;
    std::string m_sourceObject;
    int m_state = 0;
    bool m_canUpdate = false;
    OM::tag_t m_facetBody = 0;
    OM::tag_t m_sourcePartTag = 0;
    OM::tag_t m_sourceObjectTag = 0;
    std::vector<std::pair<std::string, OM::tag_t>> m_parts;
    std::vector<OM::tag_t> m_invalid;
    bool m_allowsBrowse = false;
};
extern int BlankIpwBuilderClassId;

} // namespace Velkor::CamBuilder
