/*
 * Detects when generated content no longer matches its sources. load() reads the recorded hashes
 * into m_sources and m_outputs; staleness() then hashes the same files on disk and also compares
 * the recorded sources with those found by sourceFiles(). An empty list from staleness() means
 * that no difference was found, so load() has to succeed first for the answer to mean anything.
 */
#include "ContentManifest.h"

#include "Sha256.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// These names are left out only directly in the content folder; a file of the same name further
// down counts as a source.
const std::set<std::string> kNotSources = {"manifest.txt",     "README.md", "contact_sheet",
                                           "contact_sheet.py", "preview",   "preview.py"};

// Accepts exactly 64 lower-case hex digits. Capitals are refused because hashes are later compared
// as plain text.
bool isHexHash(const std::string& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

bool ContentManifest::load(const std::string& manifestPath) {
    // Clearing first keeps a second load from mixing with the entries of the first.
    m_error.clear();
    m_sources.clear();
    m_outputs.clear();
    std::ifstream in(manifestPath, std::ios::binary);
    if (!in) {
        m_error = "cannot read " + manifestPath;
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string kind, hash, path;
        fields >> kind >> hash;
        // The rest of the line is the path, so it may contain blanks. If nothing follows the hash,
        // path stays empty and the line is rejected.
        std::getline(fields >> std::ws, path);
        if ((kind != "source" && kind != "output") || !isHexHash(hash) || path.empty()) {
            m_error = manifestPath + ":" + std::to_string(number) + ": malformed line";
            // Entries read before the bad line stay in the lists, so callers must heed the result.
            return false;
        }
        (kind == "source" ? m_sources : m_outputs).push_back({hash, path});
    }
    return true;
}

std::vector<std::string> ContentManifest::sourceFiles(const std::string& repoRoot,
                                                      const std::string& contentDir) {
    std::vector<std::string> found;
    const fs::path top = fs::path(repoRoot) / contentDir;
    std::error_code ec;
    // The error-code forms do not throw when opening or advancing fails: a folder that cannot be
    // opened gives an empty list, and an error on the way ends the walk.
    for (auto it = fs::recursive_directory_iterator(top, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_directory()) {
            // This has to happen before the iterator advances, which is when it would enter the
            // folder.
            if (name == "__pycache__" || name[0] == '.') it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || name[0] == '.') continue;
        if (it->path().parent_path() == top && kNotSources.count(name)) continue;
        // Paths are made relative to the repository with forward slashes, the form in which they
        // are compared with the manifest.
        found.push_back(fs::relative(it->path(), repoRoot).generic_string());
    }
    // Directory order is unspecified, so sorting makes the reports repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> ContentManifest::staleness(const std::string& repoRoot,
                                                    const std::string& contentDir) const {
    std::vector<std::string> problems;
    const auto full = [&](const std::string& path) { return (fs::path(repoRoot) / path).string(); };

    std::set<std::string> listed;
    for (const Entry& source : m_sources) {
        listed.insert(source.path);
        const std::string hash = Sha256::hexOfFile(full(source.path));
        // An empty hash stands for a file that could not be read, and is tested before the
        // comparison so it is not reported as changed.
        if (hash.empty()) {
            problems.push_back("source removed: " + source.path);
        } else if (hash != source.hash) {
            problems.push_back("source changed: " + source.path);
        }
    }
    for (const std::string& path : sourceFiles(repoRoot, contentDir)) {
        // Catches new files, which have no recorded hash that could differ.
        if (!listed.count(path)) problems.push_back("source not in the manifest: " + path);
    }
    for (const Entry& output : m_outputs) {
        const std::string hash = Sha256::hexOfFile(full(output.path));
        if (hash.empty()) {
            problems.push_back("output missing: " + output.path);
        } else if (hash != output.hash) {
            problems.push_back("output edited by hand: " + output.path);
        }
    }
    return problems;
}
