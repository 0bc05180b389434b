// The builder of "Update Customization": the objects preselected in the
// navigator, the chosen source option, and what the dialog's two trees showed
// when it last applied, kept between runs. Source rows are remembered per
// kind of object, so that coming back to operations of one type brings back
// the source chosen for them.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor {
class UICOMP_tree_control;
}

namespace Velkor::CamBuilder {

class CustomizeFromBuilder : public CamBuilder {
public:
    std::vector<OM::tag_t> GetPreselectedObjects() const;
    int GetSelectedOption() const;
    int GetPrevSelectedOption() const;
    void SetSelectedOption(int index);
    void SetPrevSelectedOption(int index);

    // Selection and expanded rows of the target tree, selection of the source tree.
    void SaveTreeStatus(UICOMP_tree_control* targetTree, UICOMP_tree_control* sourceTree);
    // Expands the saved rows again; the saved selections come back only into
    // a tree with nothing selected, so that objects picked for this run win.
    void RestoreTreeStatus(UICOMP_tree_control* targetTree, UICOMP_tree_control* sourceTree);
    // Remembers the selected source rows for the kind of object they show.
    void SaveSelectedSourceNodes(UICOMP_tree_control* sourceTree);
    // Selects the rows remembered for the kind the tree shows, those still in it.
    void RestoreSourceTreeStatus(UICOMP_tree_control* sourceTree);

#ifdef TESSARO_STANDIN
    // Stand-in set-up and inspection.
    void SetPreselectedObjects(std::vector<OM::tag_t> objects) { m_preselected = std::move(objects); }
    void SetOptions(int selected, int previous)
    {
        m_selectedOption = selected;
        m_prevSelectedOption = previous;
    }
    int selected_option() const { return m_selectedOption; }
    int prev_selected_option() const { return m_prevSelectedOption; }
    const std::vector<OM::tag_t>& saved_targets() const { return m_savedTargets; }
    const std::vector<OM::tag_t>& saved_sources() const { return m_savedSources; }
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    // Class id, type code and drive-method subtype of the objects a source tree shows.
    using Kind = std::tuple<int, int, int>;

    std::vector<OM::tag_t> m_preselected;
    int m_selectedOption = 0;
    int m_prevSelectedOption = 0;
    std::vector<OM::tag_t> m_savedTargets;
    std::vector<OM::tag_t> m_expandedTargets;
    std::vector<OM::tag_t> m_savedSources;
    std::map<Kind, std::vector<OM::tag_t>> m_sourcesByKind;
};
extern int CustomizeFromBuilderClassId;

} // namespace Velkor::CamBuilder
