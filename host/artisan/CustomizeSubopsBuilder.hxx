// The customisation builder of dialogs with a "Sub-Operation Manager" group:
// the move types of that group, predefined or user-defined, and the
// parameter-list builder of each user-defined one.
#pragma once

#include <map>
#include <set>

#include "artisan/CustomizeBuilder.hxx"

namespace Velkor::CamBuilder {

class CustomizeSubops : public CustomizeBuilder {
public:
    // Adds a user-defined move type named `name` before `position`, which
    // must lie inside the group; a pending change like every addition.
    [[nodiscard]] virtual bool AddSubop(int position, const char* name);
    virtual bool IsSubopItem(int code);
    virtual bool IsCustomMoveType(int code);
    // Every item inside the group is a move type.
    virtual bool CheckItems(const CAM_item_id_s* items, int count);
    // No two move types of the list with the pending change share a name.
    virtual bool AreAllNamesUnique();
    virtual void CleanupItemList();
    virtual void CommitSubopTypes();
    // The parameter-list builder of a user-defined move type, or null.
    virtual JAX_BUILDER* GetSubopBuilder(int code);

#ifdef TESSARO_STANDIN
    // Stand-in set-up and inspection.
    void AddPredefinedMoveType(int code) { m_predefined.insert(code); }
    void AddCustomMoveType(int code) { m_custom_types.insert(code); }
    void SetSubopBuilder(int code, JAX_BUILDER* builder) { m_subopBuilders[code] = builder; }
    int commits_of_subop_types() const { return m_subopCommits; }
    int cleanups() const { return m_cleanups; }
#endif

    // The title of the group that holds the move types.
    static constexpr const char* GroupTitle = "Sub-Operation Manager";

protected:
    using CustomizeBuilder::CustomizeBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    // The group row of the move types in `entries`, and its closing row; 0 when absent.
    std::pair<int, int> GroupSpan(const Entries& entries) const;

    std::set<int> m_predefined;
    std::set<int> m_custom_types;
    std::map<int, JAX_BUILDER*> m_subopBuilders;
    int m_nextCode = 6001;
    int m_subopCommits = 0;
    int m_cleanups = 0;
};

} // namespace Velkor::CamBuilder
