/*
 * Stores the colour tool's settings as a named-property component stream and holds the program's
 * single settings object. A table of 22 rows pairs each property name with a writer and a taker,
 * built from templates that pick an encoding by the member's type. Writing walks the table in
 * order, and reading looks each stored name up in it. The object lives behind a function-local
 * pointer that is created on the first load or save and destroyed by FreeHuewrightSettings.
 */
#include "TQuilloHuewrightSettings.h"

#include "ComponentStream.h"
#include "HuewrightError.h"
#include "StreamProperties.h"
#include "platform/AppPaths.h"
#include "platform/CheckedSaveFile.h"

#include <QFile>

#include <algorithm>
#include <iterator>
#include <memory>
#include <type_traits>

namespace {

using Settings = TQuilloHuewrightSettings;

const QByteArray kClassName = QByteArrayLiteral("TQuilloHuewrightSettings");

// The value names of each enumeration, in declaration order.
template <typename E> struct EnumNames;
template <> struct EnumNames<THuewrightCorner> {
    static constexpr const char* names[] = {"ccpNone", "ccpTopLeft", "ccpTopRight", "ccpBottomLeft",
                                            "ccpBottomRight"};
};
template <> struct EnumNames<THuewrightSampleMode> {
    static constexpr const char* names[] = {"csmSingle", "csm3by3", "csm5by5"};
};
template <> struct EnumNames<THuewrightZoomLevel> {
    static constexpr const char* names[] = {"czlZoom1x", "czlZoom2x", "czlZoom4x", "czlZoom8x",
                                            "czlZoom16x"};
};
template <> struct EnumNames<TSaveOpenFolderPref> {
    static constexpr const char* names[] = {"sofpDefault", "sofpLast", "sofpSpecified"};
};
template <> struct EnumNames<TStartSchemePref> {
    static constexpr const char* names[] = {"sspUntitled", "sspLast"};
};
template <> struct EnumNames<TSchemeListType> {
    static constexpr const char* names[] = {"sltNormal", "sltFull"};
};
template <> struct EnumNames<TSchemeTreeType> {
    static constexpr const char* names[] = {"sttNormal", "sttList"};
};

// TColor and int are one type in C++; this marks the properties stored as colours.
struct AsColor {};

// How one kind of property is written and taken back.
template <typename T, typename As = void, typename = void> struct Codec;
template <> struct Codec<bool> {
    static void write(ComponentStreamWriter& w, const char* n, bool v) { w.writeBoolean(n, v); }
    static bool take(const StreamValue& v, bool* t) { return TakeBoolean(v, t); }
};
template <> struct Codec<int> {
    static void write(ComponentStreamWriter& w, const char* n, int v) { w.writeInteger(n, v); }
    static bool take(const StreamValue& v, int* t) { return TakeInteger(v, t); }
};
template <> struct Codec<TColor, AsColor> {
    static void write(ComponentStreamWriter& w, const char* n, TColor v) { w.writeColor(n, v); }
    static bool take(const StreamValue& v, TColor* t) { return TakeColor(v, t); }
};
template <> struct Codec<QString> {
    static void write(ComponentStreamWriter& w, const char* n, const QString& v) {
        w.writeText(n, v);
    }
    static bool take(const StreamValue& v, QString* t) { return TakeText(v, t); }
};
// Any enumeration uses its EnumNames table. The value is written as the identifier at its index,
// and a read identifier is turned back into that index, so the order of the names must match the
// enumeration's declaration.
template <typename E> struct Codec<E, void, std::enable_if_t<std::is_enum_v<E>>> {
    // The table length, e.g. 5 for THuewrightCorner, is given to TakeEnumeration as the number of
    // names.
    static constexpr int count = int(std::size(EnumNames<E>::names));
    static void write(ComponentStreamWriter& w, const char* n, E v) {
        w.writeIdent(n, EnumNames<E>::names[int(v)]);
    }
    static bool take(const StreamValue& v, E* t) {
        int index = 0;
        if (!TakeEnumeration(v, EnumNames<E>::names, count, &index))
            return false;
        *t = E(index);
        return true;
    }
};

// Binds a pointer to a settings member to its Codec. T is the member's plain type, deduced from
// the pointer, so one template serves bool, int, QString and enum members; As passes AsColor
// through for the colour members.
template <auto Member, typename As = void> struct Field {
    using T =
        std::remove_cv_t<std::remove_reference_t<decltype(std::declval<Settings&>().*Member)>>;
    static void write(ComponentStreamWriter& w, const char* name, const Settings& s) {
        Codec<T, As>::write(w, name, s.*Member);
    }
    static bool take(const StreamValue& v, Settings& s) {
        return Codec<T, As>::take(v, &(s.*Member));
    }
};

// An integer the windows can only show within bounds: a value read from outside them is
// brought to the nearest bound.
template <auto Member, int Low, int High> struct BoundedField : Field<Member> {
    // Only take is replaced; write is inherited from Field, so the value is written as an ordinary
    // integer. For LastPhotoColorsCount a stored 0 reads back as 1 and 25 as 10, while a value
    // that is not an integer still fails the read.
    static bool take(const StreamValue& v, Settings& s) {
        int value = 0;
        if (!TakeInteger(v, &value))
            return false;
        s.*Member = std::clamp(value, Low, High);
        return true;
    }
};

// One row of the property table. write and take point at the static functions of a Field or
// BoundedField instantiation.
struct SettingEntry {
    const char* name;
    void (*write)(ComponentStreamWriter&, const char*, const Settings&);
    bool (*take)(const StreamValue&, Settings&);
};

// Each macro makes a row whose name is the member's own spelling, so the stored property names are
// exactly the member names.
#define RF_SETTING(member)                                                                         \
    { #member, &Field < &Settings::member> ::write, &Field < &Settings::member> ::take }
#define RF_BOUNDED_SETTING(member, low, high)                                                      \
    {                                                                                              \
#member, &BoundedField < &Settings::member, low, high> ::write,                            \
            &BoundedField < &Settings::member, low, high> ::take                                   \
    }
#define RF_COLOR_SETTING(member)                                                                   \
    {                                                                                              \
#member, &Field < &Settings::member, AsColor> ::write, &Field < &Settings::member,         \
            AsColor> ::take                                                                        \
    }

// The 22 properties in file order.
const SettingEntry kEntries[] = {
    RF_SETTING(CaptureCorner),
    RF_SETTING(CaptureSampleMode),
    RF_SETTING(CaptureZoomLevel),
    RF_SETTING(DeleteColorPrompt),
    RF_SETTING(FolderOpenSaveSpecified),
    RF_SETTING(LastOpenSaveFolder),
    RF_COLOR_SETTING(LastSelectedBaseColor),
    RF_SETTING(LastSchemeFile),
    RF_COLOR_SETTING(LastMixerColor1),
    RF_COLOR_SETTING(LastMixerColor2),
    RF_SETTING(LastPhotoFile),
    RF_BOUNDED_SETTING(LastPhotoColorsCount, 1, 10), // the photo window offers 1 to 10
    RF_SETTING(RememberLastPhoto),
    RF_SETTING(SaveOpenFolderPref),
    RF_SETTING(ShowDragNotice),
    RF_SETTING(ShowColorNames),
    RF_SETTING(StartSchemePref),
    RF_SETTING(SchemeListType),
    RF_SETTING(SchemeTreeType),
    RF_SETTING(UseAdvancedControls),
    RF_SETTING(WebSafeSnapTo),
    RF_SETTING(WebsafeHSV),
};

#undef RF_SETTING
#undef RF_BOUNDED_SETTING
#undef RF_COLOR_SETTING

// Keeps the table at the 22 properties that the header describes; a new row needs this count
// changed as well.
static_assert(std::size(kEntries) == 22, "the settings file holds 22 properties");

// Linear search with IsProperty over the rows; null for a name that no row has.
const SettingEntry* findEntry(const QByteArray& name) {
    for (const SettingEntry& entry : kEntries) {
        if (IsProperty(name, entry.name))
            return &entry;
    }
    return nullptr;
}

// A function-local static, so the pointer exists before any caller uses it. It stays null until
// ensureSettings fills it.
std::unique_ptr<Settings>& settingsObject() {
    static std::unique_ptr<Settings> object;
    return object;
}

Settings& ensureSettings() {
    if (!settingsObject())
        settingsObject() = std::make_unique<Settings>();
    return *settingsObject();
}

} // namespace

// Starts both path members under SchemesFolder; every other member takes its in-class default.
TQuilloHuewrightSettings::TQuilloHuewrightSettings()
    : LastOpenSaveFolder(SchemesFolder()),
      LastSchemeFile(SchemesFolder() + QStringLiteral("Quillo.hws")) {}

QString TQuilloHuewrightSettings::openSaveFolder() const {
    // sofpDefault, and any value not listed, falls through to the schemes folder.
    switch (SaveOpenFolderPref) {
    case TSaveOpenFolderPref::sofpLast:
        return LastOpenSaveFolder;
    case TSaveOpenFolderPref::sofpSpecified:
        return FolderOpenSaveSpecified;
    default:
        return SchemesFolder();
    }
}

QString SchemesFolder() {
    // Beside the program when it runs from its own folder; an installed copy's data
    // folder is read-only, so there the schemes start in the user's own data folder.
    return AppPaths::withTrailingSeparator(AppPaths::userFilesFolder() + QStringLiteral("Schemes"));
}

QByteArray SettingsToStream(const TQuilloHuewrightSettings& settings) {
    ComponentStreamWriter writer(kClassName);
    // Every row is written, in table order, whatever its value.
    for (const SettingEntry& entry : kEntries)
        entry.write(writer, entry.name, settings);
    return writer.finish();
}

bool ReadSettingsStream(TQuilloHuewrightSettings& settings, const QByteArray& bytes) {
    const ComponentStreamContent content = ReadComponentStream(bytes);
    // Properties are applied as they come, so a stream that fails midway leaves the earlier ones
    // set. An unknown name, or a value its taker rejects, stops the read at once.
    for (const StreamProperty& property : content.properties) {
        const SettingEntry* entry = findEntry(property.name);
        if (!entry || !entry->take(property.value, settings))
            return false;
    }
    // When there is no fault, the result still depends on whether the reader reached the end of
    // the stream.
    return content.complete;
}

TQuilloHuewrightSettings* HuewrightSettings() {
    return settingsObject().get();
}

QString HuewrightSettingsPath() {
    return AppPaths::settingsFolder() + QStringLiteral("Huewright.dat");
}

void LoadHuewrightSettings() {
    Settings& settings = ensureSettings();
    QFile file(HuewrightSettingsPath());
    // The read's result is dropped. A faulty file only leaves the settings after the fault at the
    // values they had before, which are the defaults on a first load.
    if (file.open(QIODevice::ReadOnly))
        ReadSettingsStream(settings, file.readAll());
}

void SaveHuewrightSettings() {
    const QByteArray bytes = SettingsToStream(ensureSettings());
    const QString path = HuewrightSettingsPath();
    QString reason;
    // reason receives the text of the save failure and is appended to the message.
    if (!CheckedSaveFile::save(path, bytes, &reason))
        throw HuewrightError(QStringLiteral("Cannot create file %1. %2").arg(path, reason));
}

void FreeHuewrightSettings() {
    // Destroys the object; any pointer obtained from HuewrightSettings is dangling after this.
    settingsObject().reset();
}
