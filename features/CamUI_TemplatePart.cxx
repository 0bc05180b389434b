/*
 * Checks that a chosen file can serve as a template part, loading it if needed. The path is split
 * into directory and leaf, the template manager loads the part under the bare leaf name, and its
 * answer code is turned into acceptance or an error dialog. One code asks for a further look at
 * whether the part holds feature geometry. Both public functions free the host's strings just
 * before they return.
 */
#include "features/CamUI_TemplatePart.hxx"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "featscan/Templates.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/OM.hxx"
#include "kernos/System.hxx"
#include "toolbelt/Messages.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int TemplateLoaded = 1981000;
constexpr int TemplateAlreadyLoaded = 1981001;
constexpr int TemplateNameExists = 1981002;
constexpr int TemplateToCheck = 1981004;
constexpr int TemplateWithoutSetup = 1981005;
constexpr int TemplateUnitsDiffer = 1981014;

const char* const TemplatePartErrorTitle = "Template part error";

// The template part directories of the two unit systems, read once.
struct TemplatePartDirectories {
    bool read = false;
    std::string metric;
    std::string english;
};
ProcessWide<TemplatePartDirectories> templatePartDirectories{TemplatePartDirectories{}};

std::string TemplatePartDirectory(int units)
{
    TemplatePartDirectories& directories = *templatePartDirectories;
    // An unset variable is stored as "" and still counts as read, so setting it later in the
    // process has no effect.
    if (!directories.read) {
        const char* metric = std::getenv("VQII_CAM_TEMPLATE_PART_METRIC_DIR");
        const char* english = std::getenv("VQII_CAM_TEMPLATE_PART_ENGLISH_DIR");
        directories.metric = metric ? metric : "";
        directories.english = english ? english : "";
        directories.read = true;
    }
    // Units 0 selects the metric directory, any other value the English one.
    return units != 0 ? directories.english : directories.metric;
}

void ShowTemplateError(const char* const* lines, int count)
{
    mtErrorDialog(TemplatePartErrorTitle, lines, count, 1, nullptr);
}

void ShowRetrievalError(const char* fileName)
{
    const char* format = nat110("Error while retrieving template part %s");
    // The first call only measures. With the format as written here and "a.prt", the text has 42
    // characters, so the string gets 42 and the second call may write 43, the last being the
    // terminator that falls on the string's own end.
    int size = std::snprintf(nullptr, 0, format, fileName ? fileName : "");
    std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, format, fileName ? fileName : "");
    const char* line = text.c_str();
    mtErrorDialog(TemplatePartErrorTitle, &line, 1, 0, nullptr);
}

// Loads the part unless it is loaded, and answers the template manager's code.
int LoadTemplatePart(const std::string& directory, const char* name, int flag)
{
    Velkor::Cam::TemplateManager* manager = Velkor::Cam::CAM_ask_template_manager();
    // An already loaded part is not loaded again, and its code becomes TemplateLoaded, which
    // AcceptTemplateCode takes without looking further.
    if (manager->IsLoaded(directory.c_str(), name) == TemplateAlreadyLoaded)
        return TemplateLoaded;
    return manager->Load(directory.c_str(), name, flag);
}

bool AcceptTemplateCode(int code, const char* fileName)
{
    // Each branch that returns false has shown its own error, so the caller must not report it
    // again.
    switch (code) {
    case TemplateLoaded:
    case TemplateAlreadyLoaded:
        return true;
    case TemplateNameExists: {
        const char* line = "A template with the same name already exists.";
        ShowTemplateError(&line, 1);
        return false;
    }
    case TemplateToCheck: {
        // The part just loaded is taken to be the last in the manager's list: with three loaded,
        // its index is 2.
        int index = Velkor::Cam::CAM_ask_template_manager()->AskLoadedCount() - 1;
        if (TemplateHasFeatureGeometry(index, fileName))
            return true;
        const char* line = "Template file does not contain any feature process templates.";
        ShowTemplateError(&line, 1);
        return false;
    }
    case TemplateWithoutSetup: {
        const char* lines[] = {"Part has no manufacturing environment -", "cannot serve as a template."};
        ShowTemplateError(lines, 2);
        return false;
    }
    case TemplateUnitsDiffer: {
        const char* line = "Template units incompatible with current part.";
        ShowTemplateError(&line, 1);
        return false;
    }
    default:
        ShowRetrievalError(fileName);
        return false;
    }
}

void FreeHostStrings(char** names, int count)
{
    for (int i = 0; names && i < count; ++i)
        SM_free(names[i]);
    SM_free(names);
}

} // namespace

bool ValidateTemplatePart(const char* fileName, std::string& templateName, int flag)
{
    char* directory = nullptr;
    char* leaf = nullptr;
    bool valid = false;
    try {
        if (PART_get_leaf(fileName, &directory, &leaf) == 0) {
            // Callers register whatever name a valid part gives: without one,
            // the part is refused like any other that cannot be retrieved.
            const char* name = leaf;
            // The extension is cut in place and `name` points at the same buffer, so it reads
            // "mill" once "mill.prt" has been cut.
            if (CFI_remove_extension(leaf, true) != 0 || !*name) {
                ShowRetrievalError(fileName);
            } else {
                // A directory in the file name wins; a bare name is looked up in the directory for
                // the work part's units.
                std::string where = directory && *directory ? directory
                                                            : TemplatePartDirectory(PART_ask_units(CONTEXT_ask_work_part()));
                valid = AcceptTemplateCode(LoadTemplatePart(where, name, flag), fileName);
                if (valid)
                    templateName = name;
            }
        }
    } catch (Velkor::Error::Exception& error) {
        // The exception stops here and becomes a plain refusal, so the frees below run on this
        // path too.
        error.AddLocation(__FILE__, __LINE__);
        ERROR_note(__FILE__, __LINE__, "%s", error.what());
        valid = false;
        ShowRetrievalError(fileName);
    }
    SM_free(directory);
    SM_free(leaf);
    return valid;
}

bool TemplateHasFeatureGeometry(int partIndex, const char* fileName)
{
    const int geometryClass = UI_PARAM_ask_nc_geometry_class();
    int count = 0;
    char** names = nullptr;
    // A part whose subtypes the host cannot list has no feature geometry.
    const bool listed = UI_PARAM_get_subtype_names(geometryClass, partIndex, &count, &names) == 0;
    // The part is named by the file's leaf without its extensions.
    char* directory = nullptr;
    char* leaf = nullptr;
    bool found = false;
    // The tests run left to right, so the leaf is cut only when the host has listed the subtypes
    // and split the path.
    if (listed && PART_get_leaf(fileName, &directory, &leaf) == 0 && CFI_remove_extension(leaf, true) == 0) {
        const char* partName = leaf;
        Velkor::Cam::TemplateManager* manager = Velkor::Cam::CAM_ask_template_manager();
        // One matching object is enough, so the search stops at the first.
        for (int i = 0; i < count && !found; ++i) {
            Velkor::OM::Object* object = OM_ask_object_of_tag(manager->AskObject(partName, names[i], geometryClass));
            found = IsExactly(object, Velkor::FBM_geomClassId);
        }
    }
    SM_free(directory);
    SM_free(leaf);
    FreeHostStrings(names, count);
    return found;
}

} // namespace Velkor::CamUI
