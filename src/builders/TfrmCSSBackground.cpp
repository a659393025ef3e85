/*
 * Builds a dialog that turns colour and background-image choices into CSS declarations. The
 * constructor lays out a colour group and an image group and wires the colour buttons, the image
 * box and the position radios to their handlers. It then runs FormCreate and UpdateImageControls,
 * so the form starts with the image controls disabled. The colour handlers keep each button's
 * caption and the sample label's palette in step, and BuildDeclarations later reads those captions
 * to decide which colours to write. The image declarations are written only while the image box is
 * not blank, with background-position built from whichever position form is checked.
 */
#include "TfrmCSSBackground.h"

#include "BuilderWidgets.h"
#include "ColourButton.h"
#include "DeclarationText.h"
#include "DropDownAccessible.h"
#include "UnboundedSpinBox.h"
#include "platform/Prompter.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// Pairs of description and pattern separated by "|", with the patterns of one pair joined by ";";
// btnBrowseClick converts it with qtFileFilter and preselects the first pair, all graphics.
const QString TfrmCSSBackground::ImageFilter =
    QStringLiteral("All graphics|*.jpg;*.jpeg;*.gif;*.png|JPEG Bitmap (JPG;JPEG)|*.jpg;*.jpeg|"
                   "CompuServe Bitmap (GIF)|*.gif|Portable Network Graphics (PNG)|*.png");

namespace {

// The desktop colours the dialog falls back to: the face of a button, and the text and
// background of a window's contents.
QColor buttonFaceColour() {
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}
QColor windowColour() {
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}
QColor windowTextColour() {
    return QApplication::palette().color(QPalette::Active, QPalette::Text);
}

// Every colour button starts with the caption "None", which BuildDeclarations and the handlers
// treat as no colour chosen; only picking a colour clears it.
ColourButton* makeColourButton(QWidget* parent, const QString& name, const QColor& colour) {
    auto* button = new ColourButton(parent);
    button->setObjectName(name);
    button->setSelectionColour(colour);
    button->setCaption(QStringLiteral("None"));
    return button;
}

} // namespace

// The handlers are connected before FormCreate and UpdateImageControls run; UpdateImageControls is
// also called directly because an empty image box emits no textChanged at start.
TfrmCSSBackground::TfrmCSSBackground(QWidget* parent)
    : BuilderDialog(parent, QStringLiteral("CSS Color and Background"), QStringLiteral("btnOK")) {
    auto* body = new QVBoxLayout;
    makeColourGroup(body);
    makeImageGroup(body);
    setBody(body);

    connect(cpbColorFore, &ColourButton::colourPicked, this,
            &TfrmCSSBackground::cpbColorForeChange);
    connect(cpbColorBack, &ColourButton::colourPicked, this,
            &TfrmCSSBackground::cpbColorBackChange);
    connect(cpbColorFore, &ColourButton::defaultSelected, this,
            &TfrmCSSBackground::cpbColorForeDefaultSelect);
    connect(cpbColorBack, &ColourButton::defaultSelected, this,
            &TfrmCSSBackground::cpbColorBackDefaultSelect);
    connect(txtImage, &QLineEdit::textChanged, this, &TfrmCSSBackground::UpdateImageControls);
    // A radio change arrives as two toggles, one off and one on; each call recomputes every
    // enabled state, so the second call gives the same result.
    for (QRadioButton* radio : {optBKGDefault, optBKGPercent, optBKGAbs, optBKGKeyword})
        connect(radio, &QRadioButton::toggled, this, &TfrmCSSBackground::UpdateImageControls);
    connect(btnBrowse, &QToolButton::clicked, this, &TfrmCSSBackground::btnBrowseClick);

    FormCreate();
    UpdateImageControls();
}

void TfrmCSSBackground::makeColourGroup(QVBoxLayout* body) {
    auto* group = new QGroupBox(QStringLiteral("Color"), this);
    group->setObjectName(QStringLiteral("grpColor"));
    cpbColorFore = makeColourButton(group, QStringLiteral("cpbColorFore"), buttonFaceColour());
    // The background button starts on white behind its "None" caption; the sample's own background
    // comes from FormCreate instead.
    cpbColorBack = makeColourButton(group, QStringLiteral("cpbColorBack"), Qt::white);
    statColorSample = new QLabel(QStringLiteral("Sample Text"), group);
    statColorSample->setObjectName(QStringLiteral("statColorSample"));
    statColorSample->setAlignment(Qt::AlignCenter);
    statColorSample->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Needed so the label paints its palette's Window colour; without it the background set by
    // setSampleColour would not show.
    statColorSample->setAutoFillBackground(true);
    QFont sampleFont(QStringLiteral("Arial"), 18);
    sampleFont.setStyleHint(QFont::SansSerif);
    statColorSample->setFont(sampleFont);
    // Leaves 24 pixels beyond what the text needs, so the sunken panel has a margin around the
    // sample.
    statColorSample->setMinimumWidth(statColorSample->sizeHint().width() + 24);
    // The foreground starts as the desktop window-text colour, the same as after choosing the
    // default.
    setSampleColour(QPalette::WindowText, windowTextColour());

    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(12);
    grid->addWidget(MakeLabel(group, QStringLiteral("lblColorForeground"),
                              QStringLiteral("&Foreground Color"), cpbColorFore),
                    0, 0);
    grid->addWidget(cpbColorFore, 0, 1);
    grid->addWidget(MakeLabel(group, QStringLiteral("lblColorBackground"),
                              QStringLiteral("&Background Color"), cpbColorBack),
                    1, 0);
    grid->addWidget(cpbColorBack, 1, 1);
    // The sample spans both rows in column 2, and that column takes all the spare width.
    grid->addWidget(statColorSample, 0, 2, 2, 1);
    grid->setColumnStretch(2, 1);
    body->addWidget(group);
}

void TfrmCSSBackground::makeImageGroup(QVBoxLayout* body) {
    auto* group = new QGroupBox(QStringLiteral("Background Image"), this);
    group->setObjectName(QStringLiteral("grpBackground"));
    txtImage = new QLineEdit(group);
    txtImage->setObjectName(QStringLiteral("txtImage"));
    QLabel* lblImage =
        MakeLabel(group, QStringLiteral("lblImage"), QStringLiteral("&Image:"), txtImage);
    btnBrowse = new QToolButton(group);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    btnBrowse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    // A square beside the image box, as tall as the box so the two line up.
    const int side = std::max({btnBrowse->sizeHint().width(), btnBrowse->sizeHint().height(),
                               txtImage->sizeHint().height()});
    // For example, a button hint of 22 by 22 beside a text box 26 high gives a 26 by 26 button.
    btnBrowse->setFixedSize(side, side);
    btnBrowse->setToolTip(QStringLiteral("Browse for a picture"));
    btnBrowse->setAccessibleName(QStringLiteral("Browse for a picture"));
    cboBKGRepeat = MakeEditableCombo(group, QStringLiteral("cboBKGRepeat"),
                                     {"repeat", "repeat-x", "repeat-y", "no-repeat"});
    lblBKGRepeat =
        MakeLabel(group, QStringLiteral("lblBKGRepeat"), QStringLiteral("&Repeat"), cboBKGRepeat);
    cboBKGAttachment =
        MakeEditableCombo(group, QStringLiteral("cboBKGAttachment"), {"scroll", "fixed"});
    lblBKGAttachment = MakeLabel(group, QStringLiteral("lblBKGAttachment"),
                                 QStringLiteral("A&ttachment"), cboBKGAttachment);
    // An untitled group holding the position grid; it spans all four columns of row 2.
    auto* position = new QGroupBox(group);
    position->setObjectName(QStringLiteral("grpBKGImage"));
    makePositionGrid(position);

    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(12);
    auto* imageLine = new QHBoxLayout;
    imageLine->setSpacing(4);
    imageLine->addWidget(txtImage);
    imageLine->addWidget(btnBrowse);
    grid->addWidget(lblImage, 0, 0);
    // The image line spans columns 1 to 3, so the browse button ends level with the right edge of
    // the attachment list.
    grid->addLayout(imageLine, 0, 1, 1, 3);
    grid->addWidget(lblBKGRepeat, 1, 0);
    grid->addWidget(cboBKGRepeat, 1, 1);
    grid->addWidget(lblBKGAttachment, 1, 2);
    grid->addWidget(cboBKGAttachment, 1, 3);
    grid->addWidget(position, 2, 0, 1, 4);
    // Columns 1 and 3 hold the two lists and share the spare width equally.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    body->addWidget(group);
}

void TfrmCSSBackground::makePositionGrid(QWidget* group) {
    optBKGDefault = MakeRadio(group, QStringLiteral("optBKGDefault"), QStringLiteral("&Default"));
    optBKGPercent =
        MakeRadio(group, QStringLiteral("optBKGPercent"), QStringLiteral("&Percentage"));
    spinBKGPercentX =
        MakeSpin(group, QStringLiteral("spinBKGPercentX"), QStringLiteral("X-Pos percentage"));
    spinBKGPercentY =
        MakeSpin(group, QStringLiteral("spinBKGPercentY"), QStringLiteral("Y-Pos percentage"));
    lblBKGPercent = MakeUnitLabel(group, QStringLiteral("lblBKGPercent"), QStringLiteral("%"));
    optBKGAbs = MakeRadio(group, QStringLiteral("optBKGAbs"), QStringLiteral("Ab&solute"));
    spinBKGPixelX =
        MakeSpin(group, QStringLiteral("spinBKGPixelX"), QStringLiteral("X-Pos pixels"));
    spinBKGPixelY =
        MakeSpin(group, QStringLiteral("spinBKGPixelY"), QStringLiteral("Y-Pos pixels"));
    lblBKGPixel = MakeUnitLabel(group, QStringLiteral("lblBKGPixel"), QStringLiteral("px"));
    optBKGKeyword = MakeRadio(group, QStringLiteral("optBKGKeyword"), QStringLiteral("&Keyword"));
    // Index 1 selects "center" on each axis; FormCreate sets it again.
    cboBKGKeyX =
        MakeDropDownList(group, QStringLiteral("cboBKGKeyX"), {"left", "center", "right"}, 1);
    NameUnlabelledList(cboBKGKeyX, QStringLiteral("X-Pos keyword"));
    cboBKGKeyY =
        MakeDropDownList(group, QStringLiteral("cboBKGKeyY"), {"top", "center", "bottom"}, 1);
    NameUnlabelledList(cboBKGKeyY, QStringLiteral("Y-Pos keyword"));
    lblBKGxpos = MakeLabel(group, QStringLiteral("lblBKGxpos"), QStringLiteral("X-Pos"));
    lblBKGypos = MakeLabel(group, QStringLiteral("lblBKGypos"), QStringLiteral("Y-Pos"));
    // Default position gives an empty positionValue, so no background-position declaration is
    // written.
    optBKGDefault->setChecked(true);

    // Columns: choice, X, Y, unit.
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(12);
    grid->addWidget(lblBKGxpos, 0, 1);
    grid->addWidget(lblBKGypos, 0, 2);
    grid->addWidget(optBKGDefault, 1, 0);
    grid->addWidget(optBKGPercent, 2, 0);
    grid->addWidget(spinBKGPercentX, 2, 1);
    grid->addWidget(spinBKGPercentY, 2, 2);
    grid->addWidget(lblBKGPercent, 2, 3);
    grid->addWidget(optBKGAbs, 3, 0);
    grid->addWidget(spinBKGPixelX, 3, 1);
    grid->addWidget(spinBKGPixelY, 3, 2);
    grid->addWidget(lblBKGPixel, 3, 3);
    grid->addWidget(optBKGKeyword, 4, 0);
    grid->addWidget(cboBKGKeyX, 4, 1);
    grid->addWidget(cboBKGKeyY, 4, 2);
    grid->setColumnStretch(4, 1);
}

void TfrmCSSBackground::FormCreate() {
    SetSeparator(QStringLiteral(" "));
    okButton()->setText(QStringLiteral("Cool"));
    cancelButton()->setText(QStringLiteral("No Way!"));
    // With neither button default nor auto-default, Enter presses neither of them; keyPressEvent
    // also swallows Enter and Escape.
    for (QPushButton* button : {okButton(), cancelButton()}) {
        button->setDefault(false);
        button->setAutoDefault(false);
    }
    cboBKGKeyX->setCurrentIndex(1);
    cboBKGKeyY->setCurrentIndex(1);
    // The sample's background starts as the desktop window colour, the same colour
    // cpbColorBackDefaultSelect restores.
    setSampleColour(QPalette::Window, windowColour());
}

void TfrmCSSBackground::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Accepting the key without passing it on keeps QDialog from accepting on Enter or
        // rejecting on Escape.
        event->accept();
        return;
    default:
        BuilderDialog::keyPressEvent(event);
    }
}

void TfrmCSSBackground::setSampleColour(QPalette::ColorRole role, const QColor& colour) {
    // The label's palette is copied, one role is changed and the copy is set back, so the other
    // role keeps its colour.
    QPalette palette = statColorSample->palette();
    palette.setColor(role, colour);
    statColorSample->setPalette(palette);
}

void TfrmCSSBackground::cpbColorForeChange() {
    // An empty caption marks the colour as chosen, and BuildDeclarations writes "color" only then.
    cpbColorFore->setCaption(QString());
    setSampleColour(QPalette::WindowText, cpbColorFore->selectionColour());
}

void TfrmCSSBackground::cpbColorBackChange() {
    cpbColorBack->setCaption(QString());
    setSampleColour(QPalette::Window, cpbColorBack->selectionColour());
}

// Returning to the default puts the button face colour behind "None" and the desktop text colour
// on the sample; no "color" declaration follows.
void TfrmCSSBackground::cpbColorForeDefaultSelect() {
    cpbColorFore->setSelectionColour(buttonFaceColour());
    cpbColorFore->setCaption(QStringLiteral("None"));
    setSampleColour(QPalette::WindowText, windowTextColour());
}

void TfrmCSSBackground::cpbColorBackDefaultSelect() {
    // The background button also falls back to the button face colour, and the sample falls back
    // to the desktop window colour.
    cpbColorBack->setSelectionColour(buttonFaceColour());
    cpbColorBack->setCaption(QStringLiteral("None"));
    setSampleColour(QPalette::Window, windowColour());
}

void TfrmCSSBackground::btnBrowseClick() {
    Prompter::FileRequest request;
    request.title = QStringLiteral("Open");
    request.filter = qtFileFilter(ImageFilter);
    request.selectedFilter = qtFilterEntry(request.filter, 0);
    // An empty result, as from cancelling, leaves the image box unchanged.
    const QString chosen = prompter().openImageFileName(this, request);
    if (!chosen.isEmpty())
        txtImage->setText(QFileInfo(chosen).fileName());
}

bool TfrmCSSBackground::imagePresent() const {
    return !IsBlank(txtImage->text());
}

void TfrmCSSBackground::UpdateImageControls() {
    // The position spin boxes and keyword lists need both an image and their own radio, so a
    // chosen form stays disabled while the image box is blank.
    const bool image = imagePresent();
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblBKGRepeat, cboBKGRepeat, lblBKGAttachment, cboBKGAttachment, optBKGDefault,
             optBKGPercent, optBKGAbs, optBKGKeyword, lblBKGxpos, lblBKGypos})
        w->setEnabled(image);
    for (QWidget* w :
         std::initializer_list<QWidget*>{spinBKGPercentX, spinBKGPercentY, lblBKGPercent})
        w->setEnabled(image && optBKGPercent->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{spinBKGPixelX, spinBKGPixelY, lblBKGPixel})
        w->setEnabled(image && optBKGAbs->isChecked());
    cboBKGKeyX->setEnabled(image && optBKGKeyword->isChecked());
    cboBKGKeyY->setEnabled(image && optBKGKeyword->isChecked());
}

QString TfrmCSSBackground::positionValue() const {
    // The spin boxes' text is used as shown: X 10 and Y 20 give "10% 20%", pixels 5 and 8 give
    // "5px 8px", and the default keywords give "center center".
    if (optBKGPercent->isChecked())
        return spinBKGPercentX->text() + QStringLiteral("% ") + spinBKGPercentY->text() + u'%';
    if (optBKGAbs->isChecked())
        return spinBKGPixelX->text() + QStringLiteral("px ") + spinBKGPixelY->text() +
               QStringLiteral("px");
    if (optBKGKeyword->isChecked())
        return cboBKGKeyX->currentText() + u' ' + cboBKGKeyY->currentText();
    // Default yields an empty string, and BuildDeclarations skips the declaration.
    return QString();
}

void TfrmCSSBackground::BuildDeclarations() {
    // Each build starts from an empty list, so building twice does not repeat entries.
    clearDeclarations();
    // A caption of "None" means no colour was picked, so nothing is written for that button.
    if (cpbColorFore->caption().isEmpty())
        AddDeclaration(QStringLiteral("color"), ColorToCssHex(cpbColorFore->selectionColour()));
    if (cpbColorBack->caption().isEmpty())
        AddDeclaration(QStringLiteral("background"),
                       ColorToCssHex(cpbColorBack->selectionColour()));
    // Without an image, repetition, attachment and position are left out even if they are set.
    if (!imagePresent())
        return;
    AddDeclaration(QStringLiteral("background-image"),
                   QStringLiteral("url(") + txtImage->text() + u')');
    // An empty ComboValue skips the declaration; the same holds for attachment below.
    const QString repeat = ComboValue(cboBKGRepeat);
    if (!repeat.isEmpty())
        AddDeclaration(QStringLiteral("background-repeat"), repeat);
    const QString attachment = ComboValue(cboBKGAttachment);
    if (!attachment.isEmpty())
        AddDeclaration(QStringLiteral("background-attachment"), attachment);
    const QString position = positionValue();
    if (!position.isEmpty())
        AddDeclaration(QStringLiteral("background-position"), position);
}
