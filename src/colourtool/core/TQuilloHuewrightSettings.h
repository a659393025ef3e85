#pragma once

#include "TColor.h"

#include <QByteArray>
#include <QString>

enum class THuewrightCorner { ccpNone, ccpTopLeft, ccpTopRight, ccpBottomLeft, ccpBottomRight };
enum class THuewrightSampleMode { csmSingle, csm3by3, csm5by5 };
enum class THuewrightZoomLevel { czlZoom1x, czlZoom2x, czlZoom4x, czlZoom8x, czlZoom16x };
enum class TSaveOpenFolderPref { sofpDefault, sofpLast, sofpSpecified };
enum class TStartSchemePref { sspUntitled, sspLast };
enum class TSchemeListType { sltNormal, sltFull };
enum class TSchemeTreeType { sttNormal, sttList };

// The colour tool's settings, kept in "Huewright.dat". Members are in file order and
// start at their defaults.
struct TQuilloHuewrightSettings {
    TQuilloHuewrightSettings();

    THuewrightCorner CaptureCorner = THuewrightCorner::ccpBottomRight;
    THuewrightSampleMode CaptureSampleMode = THuewrightSampleMode::csmSingle;
    THuewrightZoomLevel CaptureZoomLevel = THuewrightZoomLevel::czlZoom8x;
    bool DeleteColorPrompt = false;
    QString FolderOpenSaveSpecified;
    QString LastOpenSaveFolder; // the schemes folder
    TColor LastSelectedBaseColor = RgbToColor(240, 195, 29);
    QString LastSchemeFile; // the schemes folder + "Quillo.hws"
    TColor LastMixerColor1 = clNone;
    TColor LastMixerColor2 = clWhite;
    QString LastPhotoFile;
    int LastPhotoColorsCount = 5; // 1 to 10; a stored value outside is brought within
    bool RememberLastPhoto = true;
    TSaveOpenFolderPref SaveOpenFolderPref = TSaveOpenFolderPref::sofpDefault;
    bool ShowDragNotice = true;
    bool ShowColorNames = false;
    TStartSchemePref StartSchemePref = TStartSchemePref::sspLast;
    TSchemeListType SchemeListType = TSchemeListType::sltFull;
    TSchemeTreeType SchemeTreeType = TSchemeTreeType::sttList;
    bool UseAdvancedControls = false;
    bool WebSafeSnapTo = false;
    bool WebsafeHSV = false;

    // The initial folder of the open and save dialogs, by SaveOpenFolderPref.
    QString openSaveFolder() const;
};

// The application folder + "Schemes" + the separator.
QString SchemesFolder();

// The settings as the bytes of "Huewright.dat", the 22 properties in order.
QByteArray SettingsToStream(const TQuilloHuewrightSettings& settings);
// Reads properties into `settings` in stream order until the first fault; those read
// before it keep their values. True when the whole stream was read.
bool ReadSettingsStream(TQuilloHuewrightSettings& settings, const QByteArray& bytes);

// The one settings object of the program; null until the first load or save.
TQuilloHuewrightSettings* HuewrightSettings();
// Creates the object with defaults when there is none, then reads "Huewright.dat" from the
// settings folder when it exists. A missing or faulty file is silently ignored.
void LoadHuewrightSettings();
// Creates the object with defaults when there is none and writes "Huewright.dat".
// Raises HuewrightError "Cannot create file <path>" when it cannot be written.
void SaveHuewrightSettings();
// Frees the object; the next load or save starts from the defaults again.
void FreeHuewrightSettings();
// The full path of "Huewright.dat".
QString HuewrightSettingsPath();
