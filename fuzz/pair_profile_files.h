// What the pair-profile targets share: a user folder of their own (a profile
// is read from it with its levels), and a file loaded, saved and loaded again.
#pragma once

#include <string>

#include <QDir>
#include <QTemporaryDir>

#include "engine/profiles/pair_profile.h"
#include "fuzz/fuzz_check.h"
#include "kit/nfile.h"
#include "orvell/shell/orvell_file_utils.h"

// The user's profiles folder of the run.
inline QString FuzzProfilesFolder()
{
    static QTemporaryDir root;
    static const QString folder = [] {
        NFileUtilities::SetUserDataFolder(NFile(root.path() + "/user"));
        NFileUtilities::SetResourcesFolder(NFile(root.path() + "/resources"));
        const QString profiles = root.path() + "/user/PairProfiles";
        QDir().mkpath(profiles);
        return profiles;
    }();
    return folder;
}

// The input as the file `name` of the profiles folder, loaded: refused, the
// target is unchanged and there is a message; loaded, it is saved as `again`
// and loads back the same.
template <class tLoad, class tSave>
void FuzzLoadSavedAgain(const uint8_t* data, size_t size, QString const& name, QString const& again, tLoad load,
                        tSave save)
{
    const NFile file(FuzzProfilesFolder() + "/" + name);
    FuzzWriteFile(file.GetPath().string(), data, size);
    sPairProfile profile;
    const sPairProfile before = profile;
    QString error;
    if (!load(file, &profile, &error)) {
        FuzzCheck(profile == before, "a refused file changes nothing");
        FuzzCheck(!error.isEmpty(), "a refused file has a message");
        return;
    }
    const NFile saved(FuzzProfilesFolder() + "/" + again);
    FuzzCheck(save(saved, profile, &error), "what is loaded is saved");
    sPairProfile reread;
    FuzzCheck(load(saved, &reread, &error) && reread == profile, "what is saved loads again the same");
}
