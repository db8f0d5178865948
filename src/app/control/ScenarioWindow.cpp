/*
 * Shows a scenario's name, description and skipped parts as rich text in one label, and hands the
 * content back as text without tags. Show builds the HTML and stores it in the label; Text reads
 * it back from there, so it follows the last Show.
 */
#include "app/control/ScenarioWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace junction {

TScenarioWindow::TScenarioWindow(QWidget* parent) : QWidget(parent, Qt::Window), Label(new QLabel(this))
{
    setObjectName(QStringLiteral("ScenarioWindow"));
    setWindowTitle(QCoreApplication::translate("TScenarioWindow", "Scenario"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    Label->setObjectName(QStringLiteral("ScenarioText"));
    Label->setWordWrap(true);
    Label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label);
    resize(420, 220);
}

void TScenarioWindow::Show(const QString& name, const QString& description, const QStringList& ignored)
{
    // Escaped because the label shows rich text: a name such as "a<b" would otherwise be read as a
    // tag.
    QString html = QStringLiteral("<p><b>%1</b></p>").arg(name.toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>")
                .arg(description.isEmpty() ? tr("The file has no description.") : description.toHtmlEscaped());
    if (!ignored.isEmpty()) {
        html += tr("<p>Not run in the window:</p><ul>");
        for (const QString& line : ignored)
            html += QStringLiteral("<li>%1</li>").arg(line.toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    Label->setText(html);
    Label->setAccessibleName(tr("Scenario %1").arg(name));
    // Comes after setText, because Text reads what the label holds.
    Label->setAccessibleDescription(Text());
}

QString TScenarioWindow::Text() const
{
    QString plain = Label->text();
    // Paragraph and list item ends become line breaks before the tags go; a name "A" and a
    // description "B" would otherwise run together as "AB".
    plain.replace(QStringLiteral("</p>"), QStringLiteral("\n")).replace(QStringLiteral("</li>"), QStringLiteral("\n"));
    plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return plain.trimmed();
}

}  // namespace junction
