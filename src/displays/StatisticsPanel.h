// The statistics screen: rounds, games, targets made, the best streak and two plots.
#pragma once

#include <array>
#include <functional>

#include "displays/StatsPlots.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace th {

class GameObject;
class Image;
class Label;

// Reads the statistics and the coin ledger from the store each time it is opened.
class StatisticsPanel final : public Cloneable<StatisticsPanel> {
  public:
    // Which plot a picture is drawn for.
    enum class Plot : int { Coins = 0, WinShare = 1 };
    using Painter = std::function<PictureRef(const StatsPlots::Series&, Plot)>;

    // Set by the screen's layout.
    GameObject* panel = nullptr;
    Label* rounds = nullptr;
    Label* roundsNote = nullptr;
    Label* games = nullptr;
    Label* gamesNote = nullptr;
    Label* streak = nullptr;
    Label* streakNote = nullptr;
    Label* share = nullptr;
    std::array<Label*, 3> targets{};  // 5, 3, 2
    std::array<Image*, 2> plots{};    // by Plot
    std::array<Label*, 2> plotHigh{};
    std::array<Label*, 2> plotLow{};
    std::array<Label*, 2> plotEmpty{};  // "No ... yet", over an empty plot
    Label* coinsCaption = nullptr;
    Label* coinsFrom = nullptr;  // when the first movement on the plot happened
    Label* coinsTo = nullptr;    // and the latest
    Label* shareCaption = nullptr;
    Painter painter;

    void open();
    void close();
    [[nodiscard]] bool isOpen() const;

    // What the plots were last drawn from.
    [[nodiscard]] const StatsPlots::Series& shown(Plot plot) const {
        return series_[static_cast<std::size_t>(plot)];
    }

    // "43%", rounded to the nearest whole per cent; "–" for no rounds.
    [[nodiscard]] static std::string percent(int part, int whole);

    void remapReferences(const ObjectMap& map) override;

  protected:
    void start() override;

  private:
    void refresh();
    void showPlot(Plot plot, StatsPlots::Series series, const std::string& empty);

    std::array<StatsPlots::Series, 2> series_{};
};

}  // namespace th
