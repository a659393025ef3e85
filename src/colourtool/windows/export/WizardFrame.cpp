/*
 * Builds the dialog both palette wizards share. The constructor lays out the header, a stack of
 * pages and the button row, and sends Back and Next to the subclass's backClicked and nextClicked,
 * while Cancel rejects. A subclass adds pages with addPage, fills them with addTypeList,
 * addDescription and addFileRow, calls finishLayout once every page exists, and switches pages
 * through showPage. Whether Next acts as Finish is read back from the button's caption, so
 * setNextCaption is what switches that mode. TabbedItemDelegate paints the type list's rows in two
 * aligned columns.
 */
#include "WizardFrame.h"

#include "colourtool/windows/widgets/TioiHeader.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The smallest client area. finishLayout never sizes the dialog below it, and addDescription takes
// its wrap width from the 442.
constexpr QSize kClientSize(442, 335);

// Draws "Caption\tLABEL" rows with every label in one column, as a list with a tab stop
// shows them.
class TabbedItemDelegate : public QStyledItemDelegate {
public:
    // labelColumn is the pixel offset from the left of the text rectangle where the second part
    // starts; addTypeList passes the widest caption plus 24.
    TabbedItemDelegate(int labelColumn, QObject* parent)
        : QStyledItemDelegate(parent), m_labelColumn(labelColumn) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        // The text is split and then cleared before the style draws the row. The style therefore
        // paints only the background, selection and focus, and both parts are drawn by hand below.
        const QStringList parts = item.text.split(u'\t');
        item.text.clear();
        QStyle* style = item.widget ? item.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
        painter->save();
        // The pen follows the selection state, so the hand-drawn text stays readable on the
        // highlight.
        painter->setPen(item.palette.color(
            item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        // The caption starts 2 pixels in. A row without a tab leaves parts.value(1) empty, so only
        // the caption shows.
        painter->drawText(text.adjusted(2, 0, 0, 0), flags, parts.value(0));
        painter->drawText(text.adjusted(m_labelColumn, 0, 0, 0), flags, parts.value(1));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QStringList parts = index.data().toString().split(u'\t');
        // The width is the label column plus the label's advance plus 12; a column of 124 and a
        // label 40 wide give 176. The caption is not measured because the column is already wider
        // than any caption.
        size.setWidth(m_labelColumn + option.fontMetrics.horizontalAdvance(parts.value(1)) + 12);
        return size;
    }

private:
    int m_labelColumn;
};

} // namespace

WizardFrame::WizardFrame(const QString& objectName, const QString& title, const QPixmap& picture,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(objectName);
    setWindowTitle(title);
    // Auto-fill with a white Window colour gives the dialog its white background behind every
    // page.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* outer = new QVBoxLayout(this);
    // The outer layout has no side margins, so the header spans the full width; the pages and the
    // button row carry their own 12-pixel side margins.
    outer->setContentsMargins(0, 0, 0, 10);
    outer->setSpacing(6);
    m_header = new TioiHeader(title, picture, this);
    outer->addWidget(m_header);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pcMain"));
    m_pages->setContentsMargins(12, 0, 12, 0);
    outer->addWidget(m_pages, 1);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 0, 12, 0);
    buttons->addStretch(1);
    m_back = new QPushButton(QStringLiteral("< Back"), this);
    m_back->setObjectName(QStringLiteral("btnBack"));
    // Next starts with exactly kNextCaption, because nextIsFinish compares the caption against
    // that string.
    m_next = new QPushButton(kNextCaption, this);
    m_next->setObjectName(QStringLiteral("btnNext"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    // Enter means Next (or Finish) wherever the focus is; Back and Cancel take Space.
    m_back->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    m_next->setDefault(true);
    m_back->setEnabled(false);
    m_next->setEnabled(false);
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addSpacing(8);
    buttons->addWidget(m_cancel);
    outer->addLayout(buttons);

    // Lambdas call the pure virtual handlers, so each click reaches the subclass's override.
    connect(m_back, &QPushButton::clicked, this, [this] { backClicked(); });
    connect(m_next, &QPushButton::clicked, this, [this] { nextClicked(); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool WizardFrame::nextIsFinish() const {
    // Any caption other than kNextCaption counts as Finish.
    return m_next->text() != kNextCaption;
}

void WizardFrame::setNextCaption(bool finish) {
    m_next->setText(finish ? kFinishCaption : kNextCaption);
}

QVBoxLayout* WizardFrame::addPage(const QString& objectName, const QString& caption) {
    // Pages are appended to the stack, so the order of addPage calls fixes each page's index used
    // by showPage.
    auto* page = new QWidget(m_pages);
    page->setObjectName(objectName);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption, page);
    // The caption's name is derived from the page's name: "tsFileType" gives "tsFileTypeCaption".
    label->setObjectName(objectName + QStringLiteral("Caption"));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout->addWidget(label);
    m_pages->addWidget(page);
    return layout;
}

void WizardFrame::showPage(int index) {
    m_pages->setCurrentIndex(index);
    QWidget* page = m_pages->currentWidget();
    // The first control of the page that takes the keyboard, so Tab and the arrows work at
    // once and the focus never stays on a hidden page.
    QWidget* target = nullptr;
    // The first child found that is enabled and takes Tab focus wins. A QLabel takes no focus by
    // default, so the caption label is passed over; with no match, Next gets the focus.
    for (QWidget* child : page->findChildren<QWidget*>()) {
        if (child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) {
            target = child;
            break;
        }
    }
    (target ? target : static_cast<QWidget*>(m_next))->setFocus(Qt::TabFocusReason);
}

void WizardFrame::finishLayout() {
    // This is the layout's minimum over all pages, widened to kClientSize in each dimension: a
    // minimum of 420 x 380 gives 442 x 380. It must run after the pages are filled, or the minimum
    // misses their content.
    const QSize wanted = layout()->totalMinimumSize().expandedTo(kClientSize);
    setMinimumSize(wanted);
    resize(wanted);
}

QListWidget* WizardFrame::addTypeList(QVBoxLayout* page, const QVector<PaletteTypeInfo>& types) {
    auto* list = new QListWidget(page->parentWidget());
    list->setObjectName(QStringLiteral("lstFileType"));
    list->setAccessibleName(QStringLiteral("File type"));
    int widest = 0;
    for (const PaletteTypeInfo& type : types) {
        auto* item = new QListWidgetItem(type.listItem, list);
        const QStringList parts = type.listItem.split(u'\t');
        // Screen readers get "Caption (LABEL)", or the caption alone when the row has no label
        // part.
        item->setData(Qt::AccessibleTextRole,
                      parts.value(1).isEmpty()
                          ? parts.value(0)
                          : QStringLiteral("%1 (%2)").arg(parts.value(0), parts.value(1)));
        // The widest caption in the list's font fixes the label column, so every label starts at
        // the same x.
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(parts.value(0)));
    }
    list->setItemDelegate(new TabbedItemDelegate(widest + 24, list));
    // Every type in sight at once: the dialog grows rather than the list scrolling.
    list->setMinimumHeight(list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth() + 2);
    // No row is current until the user picks one, not even when the list takes the focus;
    // the arrow keys then start at the first row.
    list->setCurrentIndex(QModelIndex());
    page->addWidget(list, 1);
    return list;
}

QLabel* WizardFrame::addDescription(QVBoxLayout* page, const QVector<PaletteTypeInfo>& types) {
    auto* group = new QGroupBox(QStringLiteral("Description "), page->parentWidget());
    auto* layout = new QVBoxLayout(group);
    auto* label = new QLabel(kChooseTypeText, group);
    label->setObjectName(QStringLiteral("lblDesc"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest description at the dialog's narrowest, so none is cut off.
    const int width = kClientSize.width() - 60;
    // Each description is measured wrapped to the label's width inside a 1000-pixel-tall
    // rectangle, and the tallest height is kept.
    int height = 0;
    for (const PaletteTypeInfo& type : types)
        height = std::max(
            height, label->fontMetrics()
                        .boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, type.description)
                        .height());
    // Four pixels are added above the tallest measured description.
    label->setMinimumSize(width, height + 4);
    layout->addWidget(label);
    page->addSpacing(6);
    page->addWidget(group);
    return label;
}

QLineEdit* WizardFrame::addFileRow(QVBoxLayout* page, const QString& caption,
                                   QToolButton** button) {
    QWidget* parent = page->parentWidget();
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("txtFile"));
    edit->setAccessibleName(QStringLiteral("File name"));
    edit->setAccessibleDescription(caption);
    auto* browse = new QToolButton(parent);
    browse->setObjectName(QStringLiteral("btnFile"));
    browse->setIcon(QIcon::fromTheme(QStringLiteral("document-open"),
                                     QIcon(QStringLiteral(":/icons/folder.svg"))));
    browse->setText(QStringLiteral("..."));
    browse->setAccessibleName(QStringLiteral("Choose File"));
    browse->setToolTip(QStringLiteral("Choose File (F4)"));
    // Strong focus lets Tab reach the button. F4 fires it even while the focus is in the edit.
    browse->setFocusPolicy(Qt::StrongFocus);
    browse->setShortcut(QKeySequence(Qt::Key_F4));
    row->addWidget(edit, 1);
    row->addWidget(browse);
    page->addLayout(row);
    *button = browse;
    return edit;
}
