#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ProgramRun.h"
#include "tests/support/TempFolder.h"

// One content file at a time is damaged in a copy of Resources and a scene is played over it: the
// program must survive, say what is wrong with that file in one log line, and report nothing else.

namespace fs = std::filesystem;

namespace {

constexpr int kConcurrentRuns = 4;

enum class Damage { Missing, Empty, Truncated, Garbled };

const char* nameOf(Damage damage) {
    switch (damage) {
        case Damage::Missing:
            return "missing";
        case Damage::Empty:
            return "empty";
        case Damage::Truncated:
            return "truncated";
        case Damage::Garbled:
            return "garbled";
    }
    return "?";
}

struct DamagedFile {
    const char* kind;
    const char* file;   // relative to Resources
    const char* scene;  // where it is read
    // Only removed, not damaged each way: the other stations' own files (their readers are the ones
    // above), and sounds (headless runs play through the null backend, which only looks the file up;
    // the sound backend's own test reads damaged sounds).
    bool missingOnly = false;
};

// One file of each kind that the fried drumstick station or the home scene reads, then what the
// other scenes read of their own.
const DamagedFile kFiles[] = {
    {"station layout", "food/FriedDrumstick.json", "P001"},
    {"order layout", "food/friedDrumstick/FriedDrumstick_db.json", "P001"},
    {"skeleton", "food/model/skeleton.json", "P001"},
    {"atlas", "food/model/skeleton.atlas", "P001"},
    {"atlas page", "food/model/skeleton.png", "P001"},
    {"picture", "food/homePage/eye/trainEye001.png", "Welcome"},
    {"sprite sheet", "food/FriedDrumstick.sheet.plist", "P001"},
    {"sheet picture", "food/FriedDrumstick.sheet.png", "P001"},
    {"particles", "particles/start.plist", "P001"},
    {"plist", "store/lock.plist", "P001"},
    {"sound", "sound/button.mp3", "P001", true},
    {"particle picture", "particles/start_bubble.png", "P001"},
    {"station sheet picture (the menu's buttons)", "food/ui/station.sheet.png", "P001", true},
    {"home layout", "food/HomePage.json", "Welcome"},
    {"home skeleton", "food/homePage/skeleton/Train/skeleton.json", "Welcome"},
    {"plist node tree", "infoDialog/dialog.plist", "Welcome", true},
    {"store layout", "food/Store.json", "Store", true},
    {"station layout", "food/Juice.json", "P002", true},
    {"order card", "food/juice_db.json", "P002", true},
    {"juicer skeleton", "food/juice/skeleton/skeleton.json", "P002", true},
    {"station layout", "food/Barbecue.json", "P003", true},
    {"station layout", "food/IceCream.json", "P004", true},
    {"order card", "food/iceCream_db_01.json", "P004", true},
    {"station layout", "food/Hotdog.json", "P005", true},
    {"station layout", "food/Popper.json", "P006", true},
    {"order card", "food/popper_db_03.json", "P006", true},
    {"machine skeleton", "food/popper/skeleton/skeleton.json", "P006", true},
    {"station layout", "food/CottonCandy.json", "P007", true},
    {"machine layout", "food/CottonCandy_Machine.json", "P007", true},
    {"order card", "food/cottonCandy_db.json", "P007", true},
    {"particles", "particles/magic.plist", "P007", true},
    {"station layout", "food/FrenchFries.json", "P008", true},
    {"station layout", "food/Hamburg.json", "P009", true},
};

// Every carriage open, so the monkey plays each station rather than its lock.
const char* const kUnlocked[] = {"unlockFrenchJuice", "unlockIceCream",    "unlockHotdog", "unlockPopper",
                                 "unlockCottonCandy", "unlockFrenchFries", "unlockHamburg"};

const Damage kDamages[] = {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::Garbled};

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes the damaged file holds instead (Missing: none, the file is removed).
std::string damaged(const std::string& original, Damage damage) {
    std::string bytes = original;
    switch (damage) {
        case Damage::Missing:
        case Damage::Empty:
            return {};
        case Damage::Truncated:
            return bytes.substr(0, bytes.size() / 2);
        case Damage::Garbled: {
            // The middle half overwritten with the same noise every run.
            uint32_t noise = 19;
            for (size_t i = bytes.size() / 4; i < bytes.size() * 3 / 4; ++i) {
                noise = noise * 1664525u + 1013904223u;
                bytes[i] = static_cast<char>(noise >> 24);
            }
            return bytes;
        }
    }
    return bytes;
}

// A copy of Resources made of links to the real files, with `file` damaged.
std::string damagedResources(const std::string& folder, const std::string& file, Damage damage) {
    const fs::path source = fs::absolute(RESOURCES_DIR);
    const fs::path copy = fs::path(folder) / "Resources";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const fs::path into = copy / fs::relative(entry.path(), source);
        if (entry.is_directory()) {
            fs::create_directories(into);
        } else {
            fs::create_directories(into.parent_path());
            fs::create_symlink(entry.path(), into);
        }
    }
    const fs::path target = copy / file;
    const std::string original = readAll((source / file).string());
    fs::remove(target);
    if (damage != Damage::Missing) {
        const std::string bytes = damaged(original, damage);
        std::ofstream(target, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    return copy.string();
}

// The warning and error lines of a run's output.
std::vector<std::string> complaints(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("[W]", 0) == 0 || line.rfind("[E]", 0) == 0) lines.push_back(line);
    }
    return lines;
}

struct Case {
    DamagedFile file;
    Damage damage;
    ProgramRun run;
};

class DamagedContentScenarioTest : public ::testing::Test {
protected:
    // Each file with each damage, a few runs at once: the scene and a short monkey kept in it, drawn
    // every ten seconds of play (a drawing fault still surfaces, and the runs stay cheap).
    std::vector<Case> playAll(const std::vector<DamagedFile>& files) {
        std::vector<Case> cases;
        for (const DamagedFile& file : files) {
            for (Damage damage : kDamages) {
                if (!file.missingOnly || damage == Damage::Missing) cases.push_back({file, damage, {}});
            }
        }
        std::atomic<size_t> next{0};
        std::vector<std::thread> workers;
        for (int worker = 0; worker < kConcurrentRuns; ++worker) {
            workers.emplace_back([&] {
                for (size_t i = next++; i < cases.size(); i = next++) cases[i].run = play(i, cases[i]);
            });
        }
        for (std::thread& worker : workers) worker.join();
        return cases;
    }

    ProgramRun play(size_t index, const Case& c) {
        const std::string folder = this->folder / ("case" + std::to_string(index));
        const std::string resources = damagedResources(folder, c.file.file, c.damage);
        std::vector<std::string> argv = {
            YUMBLY_BINARY,   "--headless", "--scene", c.file.scene,   "--monkey", "120",
            "--monkey-stay", "--seed",     "19",      "--draw-every", "600"};
        for (const char* flag : kUnlocked) {
            argv.push_back("--set");
            argv.push_back(std::string(flag) + "=true");
        }
        return ProgramRun::run(argv, {"YUMBLY_RESOURCES=" + resources, "YUMBLY_DATA_DIR=" + folder + "/data"},
                               folder + "/run.log");
    }

    TempFolder folder;
};

TEST_F(DamagedContentScenarioTest, EachDamagedFileIsNamedOnceAndTheSceneGoesOn) {
    for (const Case& c : playAll({std::begin(kFiles), std::end(kFiles)})) {
        SCOPED_TRACE(std::string(c.file.kind) + " " + c.file.file + " " + nameOf(c.damage));
        // An error logged fails a monkey run (1); anything else is a crash or a stuck run.
        EXPECT_TRUE(c.run.exitCode == 0 || c.run.exitCode == 1) << c.run.output;
        EXPECT_NE(c.run.output.find("errors and"), std::string::npos)
            << "the run did not end: " << c.run.output;
        const std::vector<std::string> lines = complaints(c.run.output);
        std::string said;
        for (const std::string& line : lines) said += line + "\n";
        EXPECT_EQ(lines.size(), 1u) << said;
        if (!lines.empty()) {
            EXPECT_NE(lines[0].find(c.file.file), std::string::npos) << said;
        }
    }
}

}  // namespace
