// The entry of the loadable library junction_plots_window: TPlotsWindow
// behind TPlotsView.

#include "app/inspect/PlotsView.h"
#include "app/inspect/PlotsWindow.h"

#include <QtGlobal>

namespace junction {

namespace {

// Forwards each call to the one window it holds, so a caller needs only the TPlotsView interface.
// Values and the force flag pass through unchanged, and TPlotsWindow decides when to redraw.
class TPlotsWindowView final : public TPlotsView {
public:
    QWidget& Window() override { return Plots; }
    void Show(const measure::TTrafficRecord& record, std::uint64_t tick, int slot, std::int32_t number,
              bool force) override
    {
        Plots.Show(record, tick, slot, number, force);
    }
    void Redraw() override { Plots.Redraw(); }
    std::uint64_t SpanTicks() const override { return Plots.SpanTicks(); }
    void SetSpanMinutes(int minutes) override { Plots.SetSpanMinutes(minutes); }
    QString SeriesCsv() const override { return Plots.SeriesCsv(); }
    QString FundamentalCsv() const override { return Plots.FundamentalCsv(); }
    QImage PlotsImage() const override { return Plots.PlotsImage(); }
    int CarSpeedPoints() const override { return Plots.CarSpeedPoints(); }
    int FundamentalPoints() const override { return Plots.FundamentalPoints(); }
    QString CarSeriesName() const override { return Plots.CarSeriesName(); }

private:
    // Held by value, so it dies with this view: the reference from Window is valid only as long,
    // and no Qt parent may delete it.
    TPlotsWindow Plots;
};

}  // namespace

}  // namespace junction

// C linkage keeps the symbol's name plain for lookup. The caller owns the new view, and a
// QApplication must exist first, since a widget is made.
extern "C" Q_DECL_EXPORT junction::TPlotsView* junction_make_plots_view() { return new junction::TPlotsWindowView; }
