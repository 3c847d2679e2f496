// Parse throughput of zv::Json beside RapidJSON's DOM and nlohmann::json, on the layout documents of
// Resources/ (a generated 50 KB layout when there are none) and on a generated 5 MB document.

#include <benchmark/benchmark.h>

#include <rapidjson/document.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "LayoutDocument.h"
#include "framework/layout/Json.h"

namespace {

struct Corpus {
    std::string name;
    std::vector<std::string> documents;
    // Sum of the document sizes, which is what one iteration parses.
    int64_t bytes = 0;
};

Corpus makeCorpus(std::string name, std::vector<std::string> documents) {
    Corpus corpus{std::move(name), std::move(documents)};
    for (const std::string& document : corpus.documents)
        corpus.bytes += static_cast<int64_t>(document.size());
    return corpus;
}

std::vector<std::string> readResourceLayouts() {
    std::vector<std::string> documents;
    std::error_code error;
    // With the error code, a missing directory gives an empty range instead of an exception, and
    // main then falls back on a generated layout.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(YUMBLY_RESOURCES_DIR, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        documents.push_back(text.str());
    }
    return documents;
}

// Freeing the tree is part of the timed work, as it is for the other two parsers, whose documents
// are destroyed on return.
bool parseWithZv(const std::string& text) {
    zv::Json* root = zv::Json_create(text.c_str());
    benchmark::DoNotOptimize(root);
    zv::Json_dispose(root);
    return root != nullptr;
}

bool parseWithRapidJson(const std::string& text) {
    rapidjson::Document document;
    // This form of Parse leaves the text unchanged, so the same string can serve each iteration.
    document.Parse(text.c_str());
    benchmark::DoNotOptimize(document);
    return !document.HasParseError();
}

bool parseWithNlohmann(const std::string& text) {
    // The last two arguments ask for no callback and no exceptions: bad input yields a discarded
    // value, which is tested below.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    benchmark::DoNotOptimize(document);
    return !document.is_discarded();
}

void registerParser(const char* parserName, bool (*parse)(const std::string&), const Corpus& corpus) {
    std::string name = std::string(parserName) + "/" + corpus.name;
    // The corpus is captured by reference and the lambda runs after this function has returned, so
    // the corpus must outlive the benchmark run.
    benchmark::RegisterBenchmark(name.c_str(), [parse, &corpus](benchmark::State& state) {
        for (auto _ : state) {
            for (const std::string& document : corpus.documents) {
                if (!parse(document)) {
                    state.SkipWithError("parse failed");
                    return;
                }
            }
        }
        // One iteration parses the whole corpus: documents of 30 KB and 20 KB over 1000 iterations
        // count as 50 MB.
        state.SetBytesProcessed(state.iterations() * corpus.bytes);
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> layouts = readResourceLayouts();
    // Static storage keeps the references held by the registered benchmarks valid, and fixed seeds
    // give the same generated documents on each run.
    static const Corpus corpora[] = {
        layouts.empty() ? makeCorpus("generated_layout_50KB", {makeLayoutDocument(50 * 1024, 1)})
                        : makeCorpus("resource_layouts", std::move(layouts)),
        makeCorpus("generated_5MB", {makeLayoutDocument(5 * 1024 * 1024, 2)}),
    };
    for (const Corpus& corpus : corpora) {
        registerParser("zv::Json", parseWithZv, corpus);
        registerParser("RapidJSON_DOM", parseWithRapidJson, corpus);
        registerParser("nlohmann_json", parseWithNlohmann, corpus);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
