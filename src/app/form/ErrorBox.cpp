#include "app/form/ErrorBox.h"

#include <QGuiApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace junction {

namespace {

// The width beyond which a message box wraps its text: half the screen, at
// most 500 pixels, as QMessageBox does.
int WrapWidth(const QRect& available) { return std::min(available.width() / 2, 500); }

QRect AvailableArea(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The error box for a text that the standard one cannot show: the icon, the
// text in a read-only text view that wraps anywhere and scrolls, and OK.
class TLongErrorBox final : public QDialog {
public:
    TLongErrorBox(QWidget* parent, const QString& text, const QString& caption) : QDialog(parent)
    {
        setObjectName(QStringLiteral("LongErrorBox"));
        setWindowTitle(caption);
        setModal(true);

        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("ErrorIcon"));
        const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize));
        icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

        auto* view = new QTextEdit(this);
        view->setObjectName(QStringLiteral("ErrorText"));
        view->setReadOnly(true);
        view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        view->setFrameShape(QFrame::NoFrame);
        view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        view->setLineWrapMode(QTextEdit::WidgetWidth);
        view->setAcceptRichText(false);
        view->setPlainText(text);
        // The text lies on the box's background, as in a message box.
        QPalette palette = view->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        view->setPalette(palette);

        // The view is as wide as a message box's wrapped text and as high as
        // the text laid out at that width, up to half the screen; beyond
        // that it scrolls.
        const QRect available = AvailableArea(parent);
        const int width = WrapWidth(available);
        QTextDocument layout;
        layout.setDefaultFont(view->font());
        layout.setDefaultTextOption(view->document()->defaultTextOption());
        layout.setDocumentMargin(view->document()->documentMargin());
        layout.setPlainText(text);
        layout.setTextWidth(width);
        const int textHeight = static_cast<int>(std::ceil(layout.size().height()));
        const int frame = 2 * view->frameWidth();
        const int height = std::min(textHeight, available.height() / 2);
        const int scrollBar = textHeight > height ? view->verticalScrollBar()->sizeHint().width() : 0;
        view->setVerticalScrollBarPolicy(scrollBar > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setFixedSize(width + frame + scrollBar, height + frame);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

        auto* grid = new QGridLayout(this);
        grid->addWidget(icon, 0, 0);
        grid->addWidget(view, 0, 1);
        grid->addWidget(buttons, 1, 0, 1, 2);
        grid->setSizeConstraint(QLayout::SetFixedSize);
        buttons->button(QDialogButtonBox::Ok)->setDefault(true);
        buttons->button(QDialogButtonBox::Ok)->setFocus();
    }
};

}  // namespace

bool FitsMessageBox(const QString& text, const QFont& font, const QRect& available)
{
    const QFontMetrics metrics(font);
    const int wrapWidth = WrapWidth(available);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& word : text.split(blanks, Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > wrapWidth)
            return false;
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, wrapWidth, 1 << 20), Qt::TextWordWrap, text);
    return wrapped.height() <= available.height() / 2;
}

void ShowErrorMessage(QWidget* parent, const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    if (FitsMessageBox(text, box.font(), AvailableArea(parent))) {
        box.exec();
        return;
    }
    TLongErrorBox longBox(parent, text, caption);
    longBox.exec();
}

}  // namespace junction
