/*
 * Writes a run as command-line arguments for junction-sim, and joins arguments into one line for a
 * shell. Start texts that convert become options of their own; the others become timed sets at the
 * first settings read, followed by the recorded changes and the interventions. Entries after the
 * run's last tick are left out.
 */
#include "SimCommand.h"

#include "Settings.h"

#include <QRegularExpression>

#include <string>

namespace junction {

namespace {

const char* OptionName(TBox box)
{
    switch (box) {
    case TBox::Edit3: return "min-speed";
    case TBox::Edit4: return "max-speed";
    case TBox::Edit5: return "turn";
    case TBox::Edit7: return "min-interval";
    // Edit8 ends up here, as would a box that is not a setting, so callers pass settings boxes.
    default: return "min-group";
    }
}

// Whether junction-sim takes text as the box's initial option: it converts
// as the first settings read would convert it, with the run's separator.
bool Converts(TBox box, const std::string& text, const std::string& separator)
{
    return CheckSetting(box, text, separator).Value.has_value();
}

QString Set(std::uint64_t tick, TBox box, const std::string& text)
{
    // For example, tick 40, Edit5 and "30" give "40:turn=30". The name and the text are filled in
    // by one arg call, so a "%3" typed in a box is not taken for a placeholder.
    return QStringLiteral("%1:%2=%3").arg(tick).arg(QLatin1String(OptionName(box)), QString::fromStdString(text));
}

}  // namespace

QStringList SimCommandArguments(const TSimCommandRun& run)
{
    QStringList args;
    args << QStringLiteral("--ticks") << QString::number(run.Ticks);
    args << QStringLiteral("--seed") << QString::number(run.Seed);
    if (run.ClockStart != 0)
        args << QStringLiteral("--clock-start") << QString::number(run.ClockStart);
    // Both sizes are written even if just one differs from 500 by 408.
    if (run.FieldW != 500 || run.FieldH != 408)
        args << QStringLiteral("--width") << QString::number(run.FieldW) << QStringLiteral("--height")
             << QString::number(run.FieldH);
    if (run.DecimalSeparator != ".")
        args << QStringLiteral("--decimal-separator") << QString::fromStdString(run.DecimalSeparator);
    const TSettingsTimeline& timeline = *run.Timeline;
    QStringList sets;
    for (TBox box : SettingBoxes) {
        const std::string& text = timeline.StartText(box);
        if (Converts(box, text, run.DecimalSeparator)) {
            args << QStringLiteral("--%1").arg(QLatin1String(OptionName(box))) << QString::fromStdString(text);
            continue;
        }
        // The option keeps its default, which no tick reads before the first
        // settings read; that read then sees the text, as the window's did.
        const std::uint64_t first = timeline.FirstReadTick();
        if (first != 0 && first <= run.Ticks)
            sets << QStringLiteral("--set") << Set(first, box, text);
    }
    // Placed ahead of the recorded changes, so that a change at the same tick comes after the
    // start text.
    args << sets;
    for (const TSettingChange& change : timeline.Changes())
        if (change.Tick <= run.Ticks)
            args << QStringLiteral("--set") << Set(change.Tick, change.Box, change.Text);
    // Interventions may be null, unlike Timeline, which is dereferenced without a check.
    if (run.Interventions != nullptr)
        for (const TIntervention& intervention : run.Interventions->List())
            if (intervention.Tick <= run.Ticks)
                args << QStringLiteral("--intervene") << QString::fromStdString(InterventionText(intervention));
    return args;
}

QString ShellCommand(const QString& program, const QStringList& arguments)
{
    // The pattern needs at least one character, so an empty argument is quoted as '' and not lost
    // from the line.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:=@%+,-]+$"));
    QStringList words{program};
    for (const QString& argument : arguments) {
        if (plain.match(argument).hasMatch()) {
            words << argument;
            continue;
        }
        QString quoted = argument;
        // A single quote cannot stand inside single quotes, so it closes them, adds an escaped
        // quote and opens them again: it's becomes 'it'\''s'.
        quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
        words << QLatin1Char('\'') + quoted + QLatin1Char('\'');
    }
    return words.join(QLatin1Char(' '));
}

}  // namespace junction
