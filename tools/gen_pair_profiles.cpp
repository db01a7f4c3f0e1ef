// Writes the shipped pair profiles from their recipes (resources/profiles/recipes.txt).
//
// Each profile's convention card is built by the card itself: every recipe
// line is one setting through the card's mSet, so the card's rules hold and a
// setting it refuses stops the build; a setting that a later rule moved away
// stops it too. The profile is written by the program's own writers (profile
// file and both levels files) under its English name and under each German
// and French name the string tables give it, and the card is read back from
// the written file to prove that it loads as built.
//
// Usage: gen_pair_profiles RECIPES RESOURCES_FOLDER OUTPUT_FOLDER
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/profiles/convention_card_enums.h"
#include "engine/profiles/pair_profile.h"
#include "kit/localization.h"
#include "kit/nfile.h"
#include "orvell/shell/orvell_file_utils.h"

namespace {

namespace fs = std::filesystem;

struct sRecipe {
    std::string name;
    int line = 0;
    // Slot and value names in the order they are set.
    std::vector<std::pair<std::string, std::string>> settings;
};

[[noreturn]] void Fail(std::string const& text) {
    std::fprintf(stderr, "gen_pair_profiles: %s\n", text.c_str());
    std::exit(1);
}

std::string Trim(std::string const& text) {
    std::size_t const first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<sRecipe> ReadRecipes(fs::path const& path) {
    std::ifstream in(path);
    if (!in) Fail("cannot read " + path.string());
    std::vector<sRecipe> recipes;
    std::map<std::string, std::size_t> known;
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::string const line = Trim(raw);
        std::string const where = path.filename().string() + ":" + std::to_string(number) + ": ";
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[') {
            if (line.back() != ']') Fail(where + "a profile name ends with ]");
            std::string const name = line.substr(1, line.size() - 2);
            if (!NFileUtilities::IsPlainFileName(NString(name))) Fail(where + "not a file name: " + name);
            if (!known.emplace(name, recipes.size()).second) Fail(where + "listed twice: " + name);
            recipes.push_back({name, number, {}});
            continue;
        }
        if (recipes.empty()) Fail(where + "a setting before the first profile");
        sRecipe& recipe = recipes.back();
        if (line.rfind("from ", 0) == 0) {
            auto const base = known.find(Trim(line.substr(5)));
            if (base == known.end() || base->second + 1 == recipes.size()) Fail(where + "no profile before this one of that name");
            if (!recipe.settings.empty()) Fail(where + "\"from\" comes first");
            recipe.settings = recipes[base->second].settings;
            continue;
        }
        std::size_t const blank = line.find_first_of(" \t");
        if (blank == std::string::npos) Fail(where + "a setting is a slot and a value");
        recipe.settings.emplace_back(line.substr(0, blank), Trim(line.substr(blank)));
    }
    return recipes;
}

// The profile the recipe describes: a default profile whose card went through
// every setting, and now holds every value the recipe states last for a slot.
sPairProfile Build(sRecipe const& recipe) {
    sPairProfile profile;
    std::map<std::string, std::string> stated;
    for (auto const& [slot, value] : recipe.settings) {
        try {
            profile.m_conventionCard.mSet(slot, value);
        } catch (char const* reason) {
            Fail(recipe.name + ": " + slot + " " + value + ": " + reason);
        }
        // A new system starts from a clean card: what was stated before no longer counts.
        if (slot == CBiddingConventionCard::m_aSlotStrings[BIDDING_SYSTEM]) stated.clear();
        stated[slot] = value;
    }
    for (auto const& [slot, value] : stated) {
        for (int s = 0; s < kConventionCardSlots; ++s) {
            if (slot != CBiddingConventionCard::m_aSlotStrings[s]) continue;
            std::string const held = CBiddingConventionCard::m_aValueStrings[profile.m_conventionCard.mValue(s)];
            if (held != value) Fail(recipe.name + ": a later setting moved " + slot + " from " + value + " to " + held);
        }
    }
    if (!profile.mValid()) Fail(recipe.name + ": the profile is not valid");
    return profile;
}

void Write(sPairProfile const& profile, NString const& name, fs::path const& folder) {
    NFile const file(folder / (name.GetUTF8() + ".ovp"));
    QString error;
    if (!OrvellFileUtils::SavePairProfile(file, profile, &error)) Fail(error.toStdString());
    for (char const* suffix : {"-ns", "-ew"}) {
        NFile const levels(folder / (name.GetUTF8() + suffix + ".ovl"));
        if (!OrvellFileUtils::SavePairProfileLevels(levels, profile, &error)) Fail(error.toStdString());
        sPairProfile read;
        if (!OrvellFileUtils::LoadPairProfileLevels(levels, &read) ||
            read.m_conventionCard.mValue(POINT_COUNTING_METHOD) != profile.m_conventionCard.mValue(POINT_COUNTING_METHOD))
            Fail(levels.GetPath().string() + ": the levels do not read back");
    }
    // The card as a load reads it: the block of the written file on a fresh card.
    CBiddingConventionCard card;
    if (char const* reason = card.mSetConventionCardFromFile(file.GetPath().string())) {
        Fail(file.GetPath().string() + ": " + reason);
    }
    for (int s = 0; s < kConventionCardSlots; ++s) {
        if (s != POINT_COUNTING_METHOD && card.mValue(s) != profile.m_conventionCard.mValue(s)) {
            Fail(file.GetPath().string() + ": " + CBiddingConventionCard::m_aSlotStrings[s] + " reads back differently");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) Fail("usage: gen_pair_profiles RECIPES RESOURCES_FOLDER OUTPUT_FOLDER");
    std::vector<sRecipe> const recipes = ReadRecipes(argv[1]);
    NFileUtilities::SetResourcesFolder(NFile(fs::path(argv[2])));
    fs::path const output(argv[3]);
    std::error_code ec;
    fs::create_directories(output, ec);
    // Profiles no longer in the recipes do not linger.
    for (auto const& entry : fs::directory_iterator(output, ec)) {
        std::string const extension = entry.path().extension().string();
        if (extension == ".ovp" || extension == ".ovl") fs::remove(entry.path(), ec);
    }
    // Each name written, with the recipe it was written from.
    std::map<std::string, std::string> written;
    for (sRecipe const& recipe : recipes) {
        sPairProfile const profile = Build(recipe);
        std::vector<NString> names{NString(recipe.name)};
        for (QString const& language : NLocalization::kShippedLanguages) {
            if (std::optional<QString> const local =
                    NLocalization::Lookup(QStringLiteral("BridgeOrvell"), QString::fromStdString(recipe.name), language)) {
                names.emplace_back(*local);
            }
        }
        for (NString const& name : names) {
            if (!NFileUtilities::IsPlainFileName(name)) Fail(recipe.name + ": not a file name: " + name.GetUTF8());
            auto const [at, added] = written.emplace(name.GetUTF8(), recipe.name);
            if (!added && at->second != recipe.name) Fail(recipe.name + " and " + at->second + " share the name " + at->first);
            if (added) Write(profile, name, output);
        }
    }
    std::ofstream stamp(output / ".generated");
    for (auto const& entry : written) stamp << entry.first << '\n';
    if (!stamp) Fail("cannot write " + (output / ".generated").string());
    return 0;
}
