#pragma once

#include "measure/TrafficRecord.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

class QWidget;

namespace junction {

// The plots window (TPlotsWindow) as the rest of the window sees it. The
// window and Qt Charts are in the loadable library junction_plots_window,
// which MakePlotsView loads when the plots are first opened, so that the
// form starts without Qt Charts. Each function is TPlotsWindow's of the same
// name.
class TPlotsView {
public:
    virtual ~TPlotsView() = default;

    // The window itself.
    virtual QWidget& Window() = 0;

    virtual void Show(const measure::TTrafficRecord& record, std::uint64_t tick, int slot, std::int32_t number,
                      bool force = false) = 0;
    virtual void Redraw() = 0;
    virtual std::uint64_t SpanTicks() const = 0;
    virtual void SetSpanMinutes(int minutes) = 0;
    virtual QString SeriesCsv() const = 0;
    virtual QString FundamentalCsv() const = 0;
    virtual QImage PlotsImage() const = 0;
    virtual int CarSpeedPoints() const = 0;
    virtual int FundamentalPoints() const = 0;
    virtual QString CarSeriesName() const = 0;
};

// A new plots window, from junction_plots_window (loaded on the first call).
// Raises modules::EModuleError when the library cannot be loaded.
std::unique_ptr<TPlotsView> MakePlotsView();

}  // namespace junction

// The entry of junction_plots_window: a function that returns a new
// TPlotsView, under an unmangled name.
#define JUNCTION_PLOTS_VIEW_ENTRY "junction_make_plots_view"
