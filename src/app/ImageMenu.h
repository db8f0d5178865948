#pragma once

#include <QObject>
#include <QPoint>

#include <cstdint>
#include <memory>

class QAction;
class QMenu;

namespace junction {

class TCompanions;
class TInterventionMenu;

// The drawing area's context menu, a popup of Image1's (not a component of
// the form): "Save frame as PNG…", "Record…" (or "Stop recording"),
// "Space-time diagram", the closer look's entries, "About Junction
// traffic…"; the Controls window and the help; the scenario files; the
// presentation view, "Compare…" and the entries that make a car brake or
// hold a speed. The keys of the key table are shown beside the entries;
// the shortcut filter runs them.
class TImageMenu final : public QObject {
    Q_OBJECT

public:
    // Adds the entries, which act on companions; companions must outlive
    // the menu.
    explicit TImageMenu(TCompanions& companions);
    ~TImageMenu() override;

    QMenu* Menu() const { return Popup.get(); }
    TInterventionMenu& Interventions() const { return *Intervene; }
    // Pops the menu up at pos of Image1, its entries enabled as they apply
    // there.
    void PopUp(const QPoint& pos);
    // Pops the menu up at global for point of the frame; car: the car its
    // car entries act on, -1 for the car at point.
    void PopUpAt(const QPoint& point, const QPoint& global, std::int32_t car = -1);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddFrameEntries();
    void AddWindowEntries();

    TCompanions& Companions;
    std::unique_ptr<QMenu> Popup;
    QAction* SaveFrameAction = nullptr;
    QAction* RecordAction = nullptr;
    QAction* SpaceTimeAction = nullptr;
    QAction* AboutAction = nullptr;
    TInterventionMenu* Intervene = nullptr;  // a child of the menu
};

}  // namespace junction
