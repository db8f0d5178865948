#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSettings>

#include <functional>
#include <memory>

class QWidget;

namespace junction {

// Where the companion windows open: beside the main window where the
// screen has room, else where they cover the least of it (and of the
// companion windows already open), always inside the screen's available
// area at any scale, and as large as they want to be only where that fits.
// A window closed or moved keeps its place for the next run of the program
// (QSettings "junction/windows", in the user's configuration folder), and
// opens there again as far as the screen allows.
class TCompanionPlacement final : public QObject {
    Q_OBJECT

public:
    // keepFree: the part of main (in main's coordinates) that no companion
    // should cover where it can be helped (the Pause button, the figures and
    // the boxes).
    TCompanionPlacement(QWidget& main, const QRect& keepFree);
    ~TCompanionPlacement() override;

    // Sizes and places window, a new companion window with an object name of
    // its own; its place is kept from now on.
    void Place(QWidget& window);

    // The outer rectangle (frame included) of one of the sizes outers (the
    // wanted size first, then smaller ones) among the places beside main,
    // keepFree and the others, each moved inside available: the first size
    // that has a place clear of keepFree, at its place that covers the least
    // of main (counted four times) and of the others; where no size is clear
    // of keepFree, the place that covers the least of it. Of places that cost
    // the same the one found first.
    static QRect BestPlace(const QList<QSize>& outers, const QRect& main, const QRect& keepFree,
                           const QList<QRect>& others, const QRect& available);

    // The outer rectangle (frame included) of one of the sizes outers, put
    // into a corner of available, that covers the least of road: of the
    // corners top right, bottom right, top left and bottom left, the first
    // that covers none of it with the wanted size, else with a smaller
    // size, else the one that covers the least.
    static QRect CornerPlace(const QList<QSize>& outers, const QRect& road, const QRect& available);
    // While road() is not empty (global coordinates: the presentation
    // view's frame while it fills the screen), every placed window that is
    // shown is put into a corner of the screen beside it (CornerPlace), and
    // kept there, never over the road.
    void KeepRoadFree(std::function<QRect()> road) { Road = std::move(road); }
    // Puts window, a placed window, beside the road now, where there is one.
    void PlaceBesideRoad(QWidget& window);
    // The same for every placed window that is shown; as the road appears.
    void PlaceShownBesideRoad();
    // The road is free again: the windows moved beside it go back to their
    // own places.
    void RoadFreed();

    // Writes the places of the windows placed, as they are now.
    void Keep();
    // Forgets every place kept, of this run and earlier ones: windows open
    // beside the main window again.
    void Forget();
    // The settings the places are kept in.
    QSettings& Places() { return *Settings; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Keep(QWidget& window);

    QWidget& Main;
    QRect KeepFree;
    std::unique_ptr<QSettings> Settings;
    QList<QPointer<QWidget>> Placed;
    std::function<QRect()> Road;
    // The windows moved beside the road, whose places are not kept: they go
    // back to their own when the road is free again.
    QList<QPointer<QWidget>> BesideRoad;
};

}  // namespace junction
