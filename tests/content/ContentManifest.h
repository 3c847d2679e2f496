#pragma once

#include <string>
#include <vector>

// The content generator's record (tools/content/manifest.txt): the SHA-256 of every
// generator source and of every generated file. Lines are "source <hash> <path>" and
// "output <hash> <path>", paths relative to the repository; '#' starts a comment.
class ContentManifest {
public:
    struct Entry {
        std::string hash;
        std::string path;
    };

    // False, with the reason in error(), when the file cannot be read or a line is malformed.
    bool load(const std::string& manifestPath);
    const std::string& error() const { return m_error; }
    const std::vector<Entry>& sources() const { return m_sources; }
    const std::vector<Entry>& outputs() const { return m_outputs; }

    // Every way the tree under repoRoot disagrees with the manifest, one line each:
    // changed, removed or unlisted sources (regenerate), missing or edited outputs.
    std::vector<std::string> staleness(const std::string& repoRoot, const std::string& contentDir) const;

    // Generator sources below repoRoot/contentDir, repository-relative, sorted: every
    // file except dot-names, __pycache__ folders and the top-level files that do not
    // feed the generator. tools/content/kit/manifest.py applies the same rule.
    static std::vector<std::string> sourceFiles(const std::string& repoRoot, const std::string& contentDir);

private:
    std::string m_error;
    std::vector<Entry> m_sources;
    std::vector<Entry> m_outputs;
};
