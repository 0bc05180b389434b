// The CAM session's preferences: the builder "CAM.CAMSession" 4 (out tag)
// makes of what the session holds, its journalled interface
// "CAM.Preferences", and the session's own state behind them. A commit of
// the builder stores its values back into the session and loads the files
// whose load flag is set.
//
// "CAM.Preferences" (builder tag first):
//   82 (kind 0 to 6, filter option 0 to 9)   the selection filter of a kind
//   92 (folder)                              the IPW parts folder
//   93 (out folder)                          the default IPW parts folder ("": none)
//   145 (file), 146 (out file)               the configuration file and its default
//   148 (file), 149 (out file)               the template set file and its default
// A malformed call answers 1; a scripted refusal answers its code and leaves
// the builder as it was.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class Preferences : public CamBuilder {
public:
    static constexpr int SelectionKinds = 7;
    static constexpr int FilterOptions = 10;

    const char* GetConfigurationFile() const;
    const char* GetIpwPartsFolder() const;
    const char* GetTemplateFile() const;
    // The filter of a selection kind (0 to 6); 0 for another kind.
    int GetSelectionFilter(int kind) const;
    // Whether a commit loads the configuration file, the template set file.
    void SetDoCamConfigurationLoad(bool load);
    void SetDoTemplateLoad(bool load);

#ifdef TESSARO_STANDIN
    // Stand-in state, read by tests and the host program.
    bool DoCamConfigurationLoad() const { return m_loadConfiguration; }
    bool DoTemplateLoad() const { return m_loadTemplate; }
    // What the journalled operations write.
    void HoldSelectionFilter(int kind, int option);
    void HoldIpwPartsFolder(const std::string& folder) { m_ipwPartsFolder = folder; }
    void HoldConfigurationFile(const std::string& file) { m_configurationFile = file; }
    void HoldTemplateFile(const std::string& file) { m_templateFile = file; }
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    friend struct PreferencesAccess;
    int m_filters[SelectionKinds] = {};
    std::string m_ipwPartsFolder;
    std::string m_configurationFile;
    std::string m_templateFile;
    bool m_loadConfiguration = false;
    bool m_loadTemplate = false;
};
extern int PreferencesClassId;

} // namespace Velkor::CamBuilder

namespace artisan {

// What "CAM.CAMSession" 4 answers: a preferences builder (the default), the
// tag of an object of another class, the tag of a deleted object, or tag 0.
enum class PreferencesAnswer { Builder, WrongClass, DeletedTag, NoObject };
#ifdef TESSARO_STANDIN
void set_preferences_answer(PreferencesAnswer answer);
#endif

// The properties the widgets of the preferences dialog are bound to, with
// the values a session starts with.
struct PreferencesDefault {
    const char* property;
    Velkor::JAX_BASE_BUILDER::PropertyValue value;
};
#ifdef TESSARO_STANDIN
const std::vector<PreferencesDefault>& preferences_defaults();

// The session's preferences, until the next reset: a property's value, the
// filter of a selection kind, the IPW parts folder, the two files, and the
// defaults operations 93, 146 and 149 answer (none unless set).
void set_session_preference(const std::string& property, Velkor::JAX_BASE_BUILDER::PropertyValue value);
Velkor::JAX_BASE_BUILDER::PropertyValue session_preference(const std::string& property);
void set_session_selection_filter(int kind, int option);
int session_selection_filter(int kind);
void set_session_ipw_parts_folder(const std::string& folder);
void set_session_configuration_file(const std::string& file);
void set_session_template_file(const std::string& file);
std::string session_ipw_parts_folder();
std::string session_configuration_file();
std::string session_template_file();
void set_default_ipw_parts_folder(std::optional<std::string> folder);
void set_default_configuration_file(std::optional<std::string> file);
void set_default_template_file(std::optional<std::string> file);
// The files commits loaded, as "configuration FILE" and "template set FILE", in order.
const std::vector<std::string>& preferences_loads();
#endif

} // namespace artisan
