/*
 * Builds pop-up menu items that act on one colour. The copy items fix their texts when the menu is
 * built and put them on the clipboard when chosen. The Set As Base Color item takes its caption
 * and name from the command table, carries the colour as its hint text and parses that text back
 * when triggered.
 */
#include "CopyMenu.h"

#include "HuewrightCommands.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/HuewrightSession.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace {

// The lambda holds its own copy of value, and the item is the connection's context, so the
// connection goes away with the item.
QAction* addCopyItem(QMenu* menu, int code, const QString& caption, const QString& value) {
    QAction* item = menu->addAction(caption);
    item->setData(code);
    item->setProperty("value", value);
    QObject::connect(item, &QAction::triggered, item,
                     [value] { QGuiApplication::clipboard()->setText(value); });
    return item;
}

} // namespace

void BuildCopyMenu(QMenu* menu, TColor color, HuewrightSession& session) {
    // Clearing first lets the menu be rebuilt at each opening without keeping the items of the
    // previous one.
    menu->clear();
    const QString values[3] = {ColorToBareHex(color), ColorToHashHex(color),
                               ColorToRgbTriple(color)};
    for (int i = 0; i < 3; ++i)
        addCopyItem(menu, HuewrightCommand::CopyValue, kCopyCaptionPrefix.arg(i + 1) + values[i],
                    values[i]);
    const QString name = menu->objectName();
    if (name == QLatin1String("miSchemeCopyContext") || name == QLatin1String("miCopySchemeItems"))
        addCopyItem(menu, HuewrightCommand::CopyAllHex, kCopyAllHexCaption,
                    session.allHexColorsText());
}

QAction* AddSetAsBaseColorItem(QMenu* menu, TColor color, HuewrightSession& session) {
    const HuewrightCommandInfo* info = findHuewrightCommand(HuewrightCommand::SetAsBaseColor);
    QAction* item = menu->addAction(QString::fromLatin1(info->caption));
    item->setObjectName(QString::fromLatin1(info->name));
    item->setData(int(HuewrightCommand::SetAsBaseColor));
    const QString stored = ColorToStoredText(color);
    item->setToolTip(stored);
    item->setStatusTip(stored);
    // The colour is read back from the tooltip when the item is triggered; text that does not
    // parse leaves the base colour untouched.
    QObject::connect(item, &QAction::triggered, &session, [item, &session] {
        TColor c = clNone;
        if (TryStoredTextToColor(item->toolTip(), &c))
            session.SetBaseColor(c);
    });
    return item;
}
