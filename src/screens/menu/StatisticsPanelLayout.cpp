// Lays out the statistics: four tiles of numbers, the targets made, and the two plots.
#include "screens/menu/StatisticsPanelLayout.h"

#include <array>
#include <memory>
#include <string>

#include "assets/PlotPainter.h"
#include "displays/StatisticsPanel.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "screens/menu/MenuKit.h"
#include "screens/menu/MenuRefs.h"

namespace th {
namespace {

// Builds the statistics panel hidden on its own overlay and adds the menu button that opens it.
// The StatisticsPanel component is created first, and the helpers then store pointers to the
// labels and plot images they make in its fields. The texts are empty or zero and the plots have
// no picture at this stage; the panel also receives a paint function that turns a series into a
// plot picture. Opening and closing go through the panel's own methods.
constexpr Vec2 kDialog{1640.0F, 1000.0F};
constexpr float kTilesY = 285.0F;
constexpr Vec2 kTile{360.0F, 150.0F};
constexpr float kTileSpacing = 385.0F;
constexpr float kTargetsY = 150.0F;
constexpr float kTargetSpacing = 520.0F;
constexpr float kPlotCaptionY = 68.0F;
constexpr float kPlotY = -110.0F;
constexpr float kPlotX = 400.0F;
constexpr float kCloseY = -425.0F;

constexpr Colour kCoinLine = hexColour(0xF2C230);
constexpr Colour kShareLine = hexColour(0x5FD39A);

// Draws a series between its own low and high at the exact size of the plot's image, so the
// picture is shown unscaled. The panel gets this as a function, which keeps colours and sizes here
// in the layout.
PictureRef paint(const StatsPlots::Series& series, StatisticsPanel::Plot plot) {
    const Colour line = plot == StatisticsPanel::Plot::Coins ? kCoinLine : kShareLine;
    return std::make_shared<Picture>(PlotPainter::linePlot(
        series.values, series.low, series.high, StatisticsPanelLayout::kPlotWidth,
        StatisticsPanelLayout::kPlotHeight, line));
}

// A tile: a caption over a big number and a line under it.
void tile(MenuKit& kit, GameObject& dialog, std::size_t i, const char* caption, Label*& number,
          Label** note) {
    // Subtracting 1.5 centres four tiles: -577.5, -192.5, 192.5 and 577.5. At 360 wide they stand
    // 25 apart.
    const float x = kTileSpacing * (static_cast<float>(i) - 1.5F);
    Image& back = kit.picture("StatisticsTile " + std::to_string(i + 1), &dialog, {x, kTilesY, 0},
                              kTile, MenuArt::dimmer(120));
    GameObject& t = back.gameObject();
    kit.label("Caption", &t, {0, 48, 0}, {kTile.x - 20, 40}, caption, 31, MenuKit::kMuted);
    // number is a reference to the panel's own pointer, so this assignment is what connects the
    // label to the panel.
    number = &kit.label("Number", &t, {0, -2, 0}, {kTile.x - 20, 64}, "0", 58, MenuKit::kGold);
    // A null note means the tile has no line under its number, as with the share of rounds won.
    if (note != nullptr) {
        *note = &kit.label("Note", &t, {0, -50, 0}, {kTile.x - 20, 38}, "", 31, MenuKit::kCream);
    }
}

void tiles(MenuKit& kit, GameObject& dialog, StatisticsPanel& s) {
    tile(kit, dialog, 0, "Rounds", s.rounds, &s.roundsNote);
    tile(kit, dialog, 1, "Games", s.games, &s.gamesNote);
    tile(kit, dialog, 2, "Best streak", s.streak, &s.streakNote);
    tile(kit, dialog, 3, "Rounds won", s.share, nullptr);
}

void plotBox(MenuKit& kit, GameObject& dialog, StatisticsPanel& s, StatisticsPanel::Plot plot) {
    // The plot's enum value is also its index in the panel's arrays, so those arrays need a slot
    // for each plot built.
    const auto i = static_cast<std::size_t>(plot);
    const float sign = plot == StatisticsPanel::Plot::Coins ? -1.0F : 1.0F;
    const float x = sign * kPlotX;
    // The name goes by index while the side and the captions go by the enumerator; the two agree
    // as long as Coins has the value 0.
    const std::string n = i == 0 ? "Coins" : "Share";
    Label& caption = kit.label("StatisticsPlotCaption " + n, &dialog, {x, kPlotCaptionY, 0},
                               {760, 44}, "", 31, MenuKit::kCream);
    (plot == StatisticsPanel::Plot::Coins ? s.coinsCaption : s.shareCaption) = &caption;
    const Vec2 size{static_cast<float>(StatisticsPanelLayout::kPlotWidth),
                    static_cast<float>(StatisticsPanelLayout::kPlotHeight)};
    s.plots[i] = &kit.picture("StatisticsPlot " + n, &dialog, {x, kPlotY, 0}, size, nullptr);
    // The scale's ends stand left of the plot, level with its top and bottom grid lines.
    const float scaleX = -size.x / 2.0F - 76.0F;
    const float top = size.y / 2.0F - static_cast<float>(PlotPainter::kInset);
    // The label is centred at -406 and 150 wide, so its right-aligned text ends at -331, one unit
    // short of the plot's left edge at -330. As a child of the plot it moves and hides with it.
    s.plotHigh[i] = &kit.label("High", &s.plots[i]->gameObject(), {scaleX, top, 0}, {150, 38}, "",
                               31, MenuKit::kMuted, TextAlignment::Right);
    s.plotLow[i] = &kit.label("Low", &s.plots[i]->gameObject(), {scaleX, -top, 0}, {150, 38}, "",
                              31, MenuKit::kMuted, TextAlignment::Right);
    s.plotEmpty[i] = &kit.label("Empty", &s.plots[i]->gameObject(), {}, {size.x - 40, 44}, "", 31,
                                MenuKit::kMuted);
    const float axisY = kPlotY - size.y / 2 - 26;
    kit.label("StatisticsPlotAxis " + n, &dialog, {x, axisY, 0}, {size.x, 38},
              "earlier  \u2192  latest", 31, MenuKit::kMuted);
    if (plot == StatisticsPanel::Plot::Coins) {
        // When the plotted movements began and ended, under the plot's two ends.
        const Vec2 end{240, 38};
        // Each end label is 240 wide and flush with an edge of the plot. For the coins plot at
        // -400 they cover -730 to -490 and -310 to -70, which leaves 180 in the middle for the
        // axis text on the same line.
        s.coinsFrom =
            &kit.label("StatisticsCoinsFrom", &dialog, {x - size.x / 2 + end.x / 2, axisY, 0}, end,
                       "", 31, MenuKit::kMuted, TextAlignment::Left);
        s.coinsTo = &kit.label("StatisticsCoinsTo", &dialog, {x + size.x / 2 - end.x / 2, axisY, 0},
                               end, "", 31, MenuKit::kMuted, TextAlignment::Right);
    }
}

}  // namespace

StatisticsPanel& StatisticsPanelLayout::build(MenuKit& kit, MenuRefs& refs) {
    GameObject& root = kit.overlay(kRoot, kSortingOrder);
    // Relies on the overlay's root carrying an Image: the result is used without a null check.
    root.getComponent<Image>()->setPicture(MenuArt::dimmer(150));
    auto& stats = root.addComponent<StatisticsPanel>();
    stats.panel = &root;
    stats.painter = &paint;
    GameObject& dialog = kit.dialog("StatisticsDialog", &root, kDialog, "Statistics");
    tiles(kit, dialog, stats);
    for (std::size_t i = 0; i < stats.targets.size(); ++i) {
        // Centres the row when there are three targets, at -520, 0 and 520. Labels 510 wide leave
        // 10 between them, so a longer text would need more spacing.
        const float x = kTargetSpacing * (static_cast<float>(i) - 1.0F);
        stats.targets[i] = &kit.label("StatisticsTarget " + std::to_string(i + 1), &dialog,
                                      {x, kTargetsY, 0}, {510, 44}, "", 31, Color::white());
    }
    plotBox(kit, dialog, stats, StatisticsPanel::Plot::Coins);
    plotBox(kit, dialog, stats, StatisticsPanel::Plot::WinShare);
    Button& close =
        kit.button(kCloseButton, &dialog, {0, kCloseY, 0}, {300, 96}, MenuArt::Face::Blue, "Close");
    close.onPress.addFor(&stats, [](StatisticsPanel& s) { s.close(); });
    // Hidden once everything is in place. The component sits on this same root, so what reopens it
    // has to come from outside, which is why the button below is on the main canvas.
    root.setActive(false);

    Button& open = kit.iconButton(kOpenButton, refs.mainCanvas, {850.0F, 60.0F, 0.0F}, 112.0F,
                                  std::make_shared<Picture>(PlotPainter::statsIcon()));
    open.onPress.addFor(&stats, [](StatisticsPanel& s) { s.open(); });
    // Same pin for the button and its caption, so they keep together at the window's edge.
    ScreenKit::pinToEdge(open.gameObject(), {1.0F, 0.5F});
    ScreenKit::pinToEdge(kit.label("StatisticsCaption", refs.mainCanvas, {850.0F, -16.0F, 0.0F},
                                   {200.0F, 44.0F}, "Statistics", 31.0F, MenuKit::kCream)
                             .gameObject(),
                         {1.0F, 0.5F});
    return stats;
}

}  // namespace th
