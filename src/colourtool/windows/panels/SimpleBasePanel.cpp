/*
 * Builds the simple base colour panel: the swatch, the base colour line, a column of command
 * buttons from a table, and a history combo box on the model passed in. The buttons carry only
 * command codes; the history box is the one control connected here, and it calls selectHistory on
 * the session. showBaseColor updates the swatch and the line, and showLastHistoryEntry moves the
 * box to its last item.
 */
#include "SimpleBasePanel.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/windows/HuewrightCommands.h"
#include "colourtool/windows/models/HistoryModel.h"
#include "colourtool/windows/widgets/ColorSwatch.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SimpleBasePanel::SimpleBasePanel(HuewrightSession& session, QAbstractItemModel* history,
                                 QWidget* parent)
    : QWidget(parent), m_session(session) {
    using namespace HuewrightCommand;
    setObjectName(QStringLiteral("pnlBaseColorHost2"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    m_swatch = new ColorSwatch(QStringLiteral("Base colour"), this);
    m_swatch->setObjectName(QStringLiteral("pnlBaseColor2"));
    m_swatch->setFixedHeight(37);
    m_swatch->setCursor(Qt::PointingHandCursor);
    m_swatch->setDragSource(&session);
    m_swatch->setColorDropTarget(true);
    m_swatch->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_swatch);

    m_baseLine = new QLabel(this);
    m_baseLine->setObjectName(QStringLiteral("lblBaseColor"));
    // The line can be selected with the mouse, so its text can be copied.
    m_baseLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_baseLine->setWordWrap(true);
    layout->addWidget(m_baseLine);
    layout->addSpacing(4);

    // Table order is the order of the buttons from top to bottom; each row gives the object name,
    // caption and command code.
    const struct {
        const char* name;
        const char* caption;
        int code;
    } buttons[] = {
        {"btnCapture2", "Grab a Color...", ScreenCapture},
        {"btnWebsafe2", "Make Web Safe", MakeWebsafe},
        {"btnLumInc2", "Lighten Color", LumInc},
        {"btnLumDec2", "Darken Color", LumDec},
        {"btnSatInc2", "Saturate Color", SatInc},
        {"btnSatDec2", "DeSaturate Color", SatDec},
        {"btnAdvTools", "Advanced Tools...", EditBaseColor},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        SetCommandCode(button, b.code);
        layout->addWidget(button);
    }
    // The stretch pushes the history label and box to the bottom.
    layout->addStretch(1);

    addHistoryBox(layout, history);
}

void SimpleBasePanel::addHistoryBox(QVBoxLayout* layout, QAbstractItemModel* history) {
    auto* historyLabel = new QLabel(QStringLiteral("&History:"), this);
    m_history = new QComboBox(this);
    m_history->setObjectName(QStringLiteral("cboHistory"));
    m_history->setAccessibleName(QStringLiteral("History"));
    m_history->setModel(history);
    m_history->setMaxVisibleItems(20);
    // The icon size follows HistoryModel::kSwatchSize, so the model's swatches show at that size.
    m_history->setIconSize(QSize(HistoryModel::kSwatchSize, HistoryModel::kSwatchSize));
    historyLabel->setBuddy(m_history);
    layout->addWidget(historyLabel);
    layout->addWidget(m_history);

    // Only a person's choice counts; the box following the history does not.
    connect(m_history, &QComboBox::activated, this, [this](int index) {
        // Choices are ignored while the session is busy or not ready.
        if (!m_session.busy() && m_session.ready())
            m_session.selectHistory(index);
    });
}

void SimpleBasePanel::showBaseColor(TColor color) {
    m_swatch->setColor(color);
    m_baseLine->setText(BaseColorLine(color));
}

void SimpleBasePanel::showLastHistoryEntry() {
    // With an empty model this is -1, which leaves the box with no current item.
    m_history->setCurrentIndex(m_history->count() - 1);
}
