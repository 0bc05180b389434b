/*
 * Works out which parts an in-process workpiece may be copied from and remembers the chosen source
 * and the state of the local copy. SourceParts gathers the candidates, GetSourcePartNames turns
 * them into names to show, and FindPart leads such a name back to a tag, so both must follow the
 * same naming. SetSourceObject relies on FindPart and stores names and tags side by side. The
 * "CAM.BlankIpw" handlers only unpack arguments and call the builder, answering 1 when a required
 * argument is missing.
 */
#include "artisan/BlankIpwBuilder.hxx"

#include <algorithm>

#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "machina/Setup.hxx"
#include "machina/SetupViews.hxx"
#include "vellum/Part.hxx"
#include "forma/FileSpec.hxx"
#include "forma/PartFiles.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/Runtime.hxx"

namespace Velkor::CamBuilder {

namespace {

const int blankIpwBuilderClass =
    OM::registry::add_host_class_of<BlankIpwBuilder>("Velkor::CamBuilder::BlankIpwBuilder", "Velkor::JAX_BUILDER");

// "CAM.BlankIpw" 4 (builder, result out) updates the local IPW.
const int blankIpwJournal = [] {
    // The handlers share one operation name and differ by number; each looks up its builder
    // through the class id registered above.
    scribe::set_default_handler("CAM.BlankIpw", 4, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<BlankIpwBuilder>(arguments, blankIpwBuilderClass);
        if (!builder)
            return 1;
        builder->UpdateLocal();
        // The result pointer is optional and receives 0 whatever state the update ended in. How
        // the update went is read from the builder's state.
        if (int* const* result = scribe::argument<int*>(arguments, 1); result && *result)
            **result = 0;
        return 0;
    });
    // 1 (builder, source part name, flag, source object) sets the source.
    scribe::set_default_handler("CAM.BlankIpw", 1, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<BlankIpwBuilder>(arguments, blankIpwBuilderClass);
        const char* name = scribe::text_argument(arguments, 1);
        const bool* flag = scribe::argument<bool>(arguments, 2);
        const OM::tag_t* object = scribe::argument<OM::tag_t>(arguments, 3);
        // Only the builder and the part name are required: a missing object counts as tag 0 and a
        // missing flag as false. A refusal code from SetSourceObject is passed on unchanged.
        return builder && name ? builder->SetSourceObject(name, object ? *object : 0, flag && *flag) : 1;
    });
    // 2 (builder, part tag out, object tag out) answers the current source.
    scribe::set_default_handler("CAM.BlankIpw", 2, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<BlankIpwBuilder>(arguments, blankIpwBuilderClass);
        if (!builder)
            return 1;
        // Each output is optional, so a caller may ask for the part, the object or both.
        if (OM::tag_t* const* part = scribe::argument<OM::tag_t*>(arguments, 1); part && *part)
            **part = builder->GetSourcePartTag();
        if (OM::tag_t* const* object = scribe::argument<OM::tag_t*>(arguments, 2); object && *object)
            **object = builder->GetSourceObjectTag();
        return 0;
    });
    return 0;
}();

} // namespace

int BlankIpwBuilder::MapStatus(int state)
{
    // States and statuses use overlapping numbers with different meanings, so a value must be
    // mapped only once: state 0 gives status 3, but mapping that 3 again would give 2. An unlisted
    // state such as 9 comes back as 9.
    switch (state) {
    case 0:
        return 3;
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        return 2;
    case 8:
        return 4;
    default:
        return state;
    }
}

void BlankIpwBuilder::UpdateLocal()
{
    // Without a scripted answer the state becomes 1, which MapStatus shows as 0. The source and
    // the facet body are left as they were.
    m_state = standin::next_answer("update local ipw", 1);
    standin::record("BlankIpwBuilder::UpdateLocal", standin::args(this), std::to_string(m_state));
}

std::vector<std::pair<std::string, OM::tag_t>> BlankIpwBuilder::SourceParts() const
{
    std::vector<std::pair<std::string, OM::tag_t>> parts;
    // The path the session knows wins over the name the part was added with, which serves only
    // when that path is empty. These parts come before the loaded ones, and FindPart keeps the
    // first match.
    for (const auto& [name, part] : m_parts) {
        const std::string path = forma::part_file_path(part);
        parts.emplace_back(path.empty() ? name : path, part);
    }
    // Loaded parts count only if they have manufacturing data; the rest are left out of the
    // offered list.
    for (const std::string& file : BASE_ask_loaded_parts())
        if (const OM::tag_t part = PART_ask_loaded_part(file.c_str()); forma::has_manufacturing(part))
            parts.emplace_back(forma::part_file_path(part), part);
    return parts;
}

std::vector<std::string> BlankIpwBuilder::GetSourcePartNames() const
{
    // Named as the session names part files: by their command-line names
    // under data management, else by their full paths.
    const bool managed = RTENV_ask_vqmanager_active();
    std::vector<std::string> names;
    for (const auto& [path, part] : SourceParts())
        names.push_back(managed ? forma::command_line_name(path) : path);
    // The record holds the number of names, not the names themselves.
    standin::record("BlankIpwBuilder::GetSourcePartNames", standin::args(this), std::to_string(names.size()));
    return names;
}

OM::tag_t BlankIpwBuilder::GetWorkPart() const { return CONTEXT_ask_work_part(); }

OM::tag_t BlankIpwBuilder::FindPart(const std::string& name) const
{
    // A part is found by its full path, its command-line name, or (as the
    // dialog stores a part beside the work part) its file name alone.
    std::vector<std::pair<std::string, OM::tag_t>> parts = SourceParts();
    // The search reaches further than the offered list: every loaded part joins it under its
    // session name, with or without manufacturing data, and the work part comes last.
    for (const std::string& file : BASE_ask_loaded_parts())
        parts.emplace_back(file, PART_ask_loaded_part(file.c_str()));
    const OM::tag_t work = CONTEXT_ask_work_part();
    const std::string workPath = forma::part_file_path(work);
    parts.emplace_back(workPath, work);
    const auto directoryOf = [](const std::string& path) {
        // "/jobs/a/w.prt" gives "/jobs/a"; a path without a slash gives an empty directory.
        const std::size_t slash = path.rfind('/');
        return slash == std::string::npos ? std::string() : path.substr(0, slash);
    };
    OM::tag_t found = 0;
    for (const auto& [path, part] : parts) {
        // With the work part at "/jobs/w.prt", the bare name "blank.prt" matches "/jobs/blank.prt"
        // but not "/old/blank.prt". For a path without a slash, rfind gives npos, and adding 1
        // wraps to 0, so the whole path is compared.
        const bool beside = name.find('/') == std::string::npos && directoryOf(path) == directoryOf(workPath) &&
                            path.substr(path.rfind('/') + 1) == name;
        // The first match stays, so the order in which the list was built decides between parts of
        // the same name. Entries with tag 0 can never match.
        if (found == 0 && part != 0 && (path == name || forma::command_line_name(path) == name || beside))
            found = part;
    }
    standin::record("BlankIpwBuilder::FindPart", standin::args(this, name), std::to_string(found));
    return found;
}

std::string BlankIpwBuilder::GetPartFileName(OM::tag_t part) const
{
    std::string name = part == CONTEXT_ask_work_part() ? "work.prt" : "";
    // A name given through AddSourcePart replaces even the work part's fixed "work.prt", and the
    // last entry for a tag wins. The session is asked only when neither source gave a name.
    for (const auto& [partName, tag] : m_parts)
        if (tag == part)
            name = partName;
    if (name.empty())
        name = PART_ask_part_file_name(part);
    return name;
}

OM::Object* BlankIpwBuilder::GetSetupRoot(OM::tag_t part) const
{
    // Of other parts, only loaded part files that have a setup have one.
    OM::Object* root = nullptr;
    // The work part uses the current setup, while another part's setup is looked up by its file
    // name. Testing for tag 0 first keeps an empty tag from being taken for the work part.
    if (part != 0 && part == CONTEXT_ask_work_part())
        root = SETUP_ask_view_root(SETUP_ask_current_setup(), SETUP_geometry_view);
    else if (part != 0 && forma::has_manufacturing(part))
        if (SETUP* setup = SETUP_ask_setup_of_part(PART_ask_part_file_name(part).c_str()))
            root = SETUP_ask_view_root(setup, SETUP_geometry_view);
    standin::record("BlankIpwBuilder::GetSetupRoot", standin::args(this, part), standin::describe(root));
    return root;
}

bool BlankIpwBuilder::HasWorkPartUnits(OM::tag_t part) const
{
    // The unit codes are compared for equality, so the work part itself always passes.
    const bool same = PART_ask_units(part) == PART_ask_units(CONTEXT_ask_work_part());
    standin::record("BlankIpwBuilder::HasWorkPartUnits", standin::args(this, part), same ? "true" : "false");
    return same;
}

bool BlankIpwBuilder::IsValidSource(OM::tag_t object) const
{
    const OM::Object* found = OM_ask_object_of_tag(object);
    // A tag without an object fails first, before its class is asked for. An operation or geometry
    // group then still fails if SetInvalidSource listed its tag.
    const bool valid = found && (OM::registry::is_a(found, "Velkor::OPR") || OM::registry::is_a(found, "Velkor::NCGEOM")) &&
                       std::find(m_invalid.begin(), m_invalid.end(), object) == m_invalid.end();
    standin::record("BlankIpwBuilder::IsValidSource", standin::args(this, object), valid ? "true" : "false");
    return valid;
}

int BlankIpwBuilder::SetSourceObject(const std::string& partName, OM::tag_t object, bool flag)
{
    const int error = standin::next_answer("ipw source", 0);
    standin::record("BlankIpwBuilder::SetSourceObject", standin::args(this, partName, object, flag),
                    std::to_string(error));
    // Leaving before the assignments keeps the previous source whole, names and tags alike.
    if (error != 0)
        return error;
    // FindPart records its own call, which therefore follows this one in the record. A name it
    // does not find gives part tag 0, while the name is still kept as given.
    m_sourcePartTag = FindPart(partName);
    m_sourceObjectTag = object;
    const OM::Object* found = OM_ask_object_of_tag(object);
    m_sourcePart = partName;
    // The class test must come before the cast, since AskName belongs to PARAM; an object of
    // another kind, or none, leaves the name empty.
    m_sourceObject =
        found && OM::registry::is_a(found, "Velkor::PARAM") ? static_cast<const PARAM*>(found)->AskName() : "";
    return 0;
}

// The name is only the fallback for a part whose path the session does not know.
void BlankIpwBuilder::AddSourcePart(const std::string& name, OM::tag_t part) { m_parts.emplace_back(name, part); }

void BlankIpwBuilder::SetSource(const std::string& part, const std::string& object)
{
    // Changes the names alone; the tags answered by operation 2 are set through SetSourceTags or
    // SetSourceObject.
    m_sourcePart = part;
    m_sourceObject = object;
}

} // namespace Velkor::CamBuilder
