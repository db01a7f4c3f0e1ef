// The playing program's options file (an XML property list): any bytes are
// loaded or refused without change, and options loaded are saved as a list
// that loads again to the same options.
#include <QByteArray>
#include <QTemporaryDir>
#include <QVariantMap>

#include "fuzz/fuzz_check.h"
#include "kit/property_list.h"
#include "orvell/base/orvell_options.h"

namespace {

QVariantMap Encoded(COrvellOptions const& options)
{
    QVariantMap properties;
    options.EncodeProperties(properties);
    return properties;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One store for the run, in a folder of its own, starting from the defaults.
    static QTemporaryDir folder;
    static NPreferences store(folder.path() + "/prefs.ini");
    static COrvellOptions options = [] {
        store.SetDefaults(COrvellOptions::uDefaultPreferences(GUI_LANG_ENGLISH));
        return COrvellOptions(store, GUI_LANG_ENGLISH);
    }();
    options.ResetToDefaults();

    const QVariantMap before = Encoded(options);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    if (options.LoadFromBytes(bytes, &error) != COrvellOptions::kStatusOK) {
        FuzzCheck(Encoded(options) == before, "a refused options file changes nothing");
        return 0;
    }
    const QVariantMap loaded = Encoded(options);
    QByteArray saved;
    FuzzCheck(NPropertyList::Write(loaded, saved, &error), "options loaded are saved");
    options.ResetToDefaults();
    FuzzCheck(options.LoadFromBytes(saved, &error) == COrvellOptions::kStatusOK && Encoded(options) == loaded,
              "options saved load again the same");
    return 0;
}
