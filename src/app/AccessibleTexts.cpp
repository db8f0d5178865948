/*
 * Gives widgets the names and descriptions that screen readers speak. For the main form,
 * SetAccessibleTexts first sets the texts chosen by hand and then calls NameForAccessibility,
 * which goes over the window and its descendants and fills in only what is still empty. Titles,
 * labels and tool tips are read as they stand at the call, so they must be set before it.
 */
#include "app/AccessibleTexts.h"

#include "app/control/KeyTable.h"
#include "app/form/EditToolTips.h"
#include "app/form/TForm1.h"
#include "run/SettingNames.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocumentFragment>

#include <array>
#include <optional>
#include <string_view>

namespace junction {

namespace {

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Plain(const QString& text)
{
    // Rich text loses its markup, and either way line breaks and runs of spaces become single
    // spaces, so the result is one line.
    if (Qt::mightBeRichText(text))
        return QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
    return text.simplified();
}

// The name for a widget that Qt does not name by itself: a group's title, a
// window's title (the plots name their charts by their titles). Buttons and labels are named by their
// texts, as they change, and are left alone.
QString Caption(const QWidget& widget)
{
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    if (widget.isWindow())
        return widget.windowTitle();
    return {};
}

// A label with a picture but no text counts as unnamed and is given a name; one with neither text
// nor picture has nothing to tell and is left alone.
bool NamedByQt(const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return !button->text().isEmpty();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return !label->text().isEmpty() || label->pixmap().isNull();
    return false;
}

// "SeedBox" -> "seed box".
QString Words(const QString& objectName)
{
    QString words;
    for (const QChar c : objectName) {
        // Each capital but the first letter opens a new word, so Edit9 gives "edit9" and an
        // abbreviation is split: "IPBox" gives "i p box".
        if (c.isUpper() && !words.isEmpty())
            words += QLatin1Char(' ');
        words += c.toLower();
    }
    return words;
}

}  // namespace

void SetAccessibleTexts(TForm1& form)
{
    form.setAccessibleName(form.windowTitle());
    form.setAccessibleDescription(QCoreApplication::translate(
        "TAccessibleTexts", "Road traffic at a junction: the picture, the Pause button, three "
                            "figures and six settings"));
    struct TLabelledBox {
        QLabel* Label;
        QLineEdit* Edit;
        std::optional<TBox> Setting;  // the settings' table names a setting's box
    };
    // The numbers of labels and edits do not match, Label5 standing by Edit1 and Label1 by Edit3,
    // so the pairs are spelt out. An edit without a setting takes its label's text as its name.
    const std::array<TLabelledBox, 9> boxes{{{form.Label9, form.Edit9, std::nullopt},
                                             {form.Label5, form.Edit1, std::nullopt},
                                             {form.Label4, form.Edit2, std::nullopt},
                                             {form.Label1, form.Edit3, TBox::Edit3},
                                             {form.Label2, form.Edit4, TBox::Edit4},
                                             {form.Label3, form.Edit5, TBox::Edit5},
                                             {form.Label6, form.Edit6, std::nullopt},
                                             {form.Label7, form.Edit7, TBox::Edit7},
                                             {form.Label8, form.Edit8, TBox::Edit8}}};
    for (const auto& [label, edit, setting] : boxes) {
        // As the label's buddy, the edit gets the focus when the label's shortcut key is pressed.
        label->setBuddy(edit);
        edit->setAccessibleName(setting ? Utf8(SettingName(*setting).AccessibleName) : label->text());
        edit->setAccessibleDescription(Plain(EditToolTip(edit->objectName())));
        label->setAccessibleName(label->text());
    }
    form.Button1->setAccessibleName(form.Button1->text());
    form.Button1->setAccessibleDescription(
        QCoreApplication::translate("TAccessibleTexts", "Stops and resumes the animation; keys %1")
            .arg(KeysText(KeyBinding(TCommand::RunPause))));
    form.Image1->setAccessibleName(QCoreApplication::translate("TAccessibleTexts", "Traffic picture"));
    form.Image1->setAccessibleDescription(QCoreApplication::translate("TAccessibleTexts", "The road and its cars."));
    // This comes last, since it skips widgets that already have a name or description and so
    // leaves those set above as they are.
    NameForAccessibility(form);
}

void NameForAccessibility(QWidget& window)
{
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // findChildren returns only descendants, so the window itself is added.
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        // A combo box's list of choices, made when first asked for.
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            widgets.append(combo->view());
    }
    for (QWidget* widget : widgets) {
        if (widget->accessibleName().isEmpty() && !NamedByQt(*widget)) {
            // The sources are tried in turn, each only if those before gave nothing: the title,
            // the tool tip's first sentence, the object name, and last the role of a list or
            // table. A tool tip "Cars per hour. Applies at once." gives "Cars per hour".
            QString name = Caption(*widget);
            if (name.isEmpty())
                name = Plain(widget->toolTip()).section(QLatin1Char('.'), 0, 0);
            // Names that begin with qt_ are those Qt gives its own inner widgets, and would mean
            // nothing when spoken.
            if (name.isEmpty() && !widget->objectName().isEmpty()
                && !widget->objectName().startsWith(QLatin1String("qt_")))
                name = Words(widget->objectName());
            if (name.isEmpty())
                if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
                    // A combo box's list of choices, or a window's table.
                    const QComboBox* combo = nullptr;
                    // The list is not a direct child of its combo box, so the parents are climbed
                    // until one is found; a view with none above it is a table. Under a combo box
                    // named "Seed" the list becomes "Seed choices".
                    for (const QObject* up = view->parent(); up && !combo; up = up->parent())
                        combo = qobject_cast<const QComboBox*>(up);
                    name = combo ? (combo->accessibleName().isEmpty()
                                        ? QCoreApplication::translate("TAccessibleTexts", "choices")
                                        : combo->accessibleName()
                                              + QCoreApplication::translate("TAccessibleTexts", " choices"))
                                 : window.windowTitle() + QCoreApplication::translate("TAccessibleTexts", " table");
                }
            if (!name.isEmpty())
                widget->setAccessibleName(name);
        }
        // The description is filled in apart from the name, so a button named by its text still
        // gets its whole tool tip here.
        if (widget->accessibleDescription().isEmpty() && !widget->toolTip().isEmpty())
            widget->setAccessibleDescription(Plain(widget->toolTip()));
    }
}

}  // namespace junction
