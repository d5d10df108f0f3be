// The statistics screen's layout on the menu: its button under the shop and the panel it opens.
#pragma once

namespace th {

class MenuKit;
class StatisticsPanel;
struct MenuRefs;

class StatisticsPanelLayout {
  public:
    static constexpr const char* kRoot = "StatisticsPanel";
    static constexpr const char* kOpenButton = "StatisticsButton";
    static constexpr const char* kCloseButton = "CloseStatistics";
    static constexpr int kSortingOrder = 380;
    // The plots' drawn sizes.
    static constexpr int kPlotWidth = 660;
    static constexpr int kPlotHeight = 300;

    static StatisticsPanel& build(MenuKit& kit, MenuRefs& refs);
};

}  // namespace th
