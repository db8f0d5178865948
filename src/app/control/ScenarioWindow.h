#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace junction {

// The scenario that runs: its file's name, its description (what to watch)
// and what of the file the window does not run (a sweep, a field of another
// size). A companion window, shown when a scenario opens, without taking the
// keyboard; closing it only hides it.
class TScenarioWindow final : public QWidget {
    Q_OBJECT

public:
    explicit TScenarioWindow(QWidget* parent = nullptr);

    void Show(const QString& name, const QString& description, const QStringList& ignored);
    // The text shown, as a screen reader reads it.
    QString Text() const;

private:
    QLabel* Label;
};

}  // namespace junction
