// Stepping and sliding the private table's bet, and handing the choice to the table.
#include "profile/CustomeTableManager.h"

#include <cmath>

#include "platform/Button.h"
#include "platform/Color.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Slider.h"
#include "profile/UserProfileManager.h"

namespace th {
namespace {
// The stepper half moves coin by a step that grows with the bet, and the slider half moves
// privateCoin; they share only the colouring, the toast and the way out through handToTable. Each
// change is checked against UserProfileManager::Coins(): a refused one leaves the bet as it was,
// turns its label red and shows a toast. OnClickPlay hands over coin, OnClickCreate hands over
// privateCoin with round, and both do so before they navigate to the table screen.
constexpr Color kRed{1.0F, 0.0F, 0.0F, 1.0F};
constexpr const char* kBadAmount = "Please Select Appropriate Amount !!!!";

void paint(Label* label, Color color) {
    if (label != nullptr) {
        label->setColor(color);
    }
}
}  // namespace

void CustomeTableManager::awake() {
    paint(coinText, Color::white());
    if (coinText != nullptr) {
        coinText->setText(std::to_string(coin));
    }
}

void CustomeTableManager::start() {
    if (slider != nullptr) {
        // The range is taken once, here: the low end is privateCoin as it stands at start, the
        // high end the coins held at that moment. Coins spent later do not move it, so
        // OnSliderValueChnage checks the amount again.
        slider->setRange(static_cast<float>(privateCoin),
                         static_cast<float>(UserProfileManager::Coins()));
    }
}

// The limits differ by one between the two directions so that stepping down retraces the way up.
// From 4900 a press up adds 100 to reach 5000, and the next adds 1000 to reach 6000; going down,
// 6000 loses 1000 and 5000 loses only 100, which gives 4900 again.
int CustomeTableManager::stepFor(int value, int c, int current) {
    if (value >= 1) {
        if (c <= 4999) {
            return 100;
        }
        if (c <= 9999) {
            return 1000;
        }
        if (c <= 99999) {
            return 10000;
        }
        return c <= 99999999 ? 100000 : current;
    }
    if (c <= 5000) {
        return 100;
    }
    if (c <= 10000) {
        return 1000;
    }
    if (c <= 100000) {
        return 10000;
    }
    return c <= 100000000 ? 100000 : current;
}

void CustomeTableManager::IncrDecrChip(int value) {
    Log::line("Coin Multiplier" + std::to_string(coinMul));
    // Summed as long long, so that a large bet or step is compared with the limits before it could
    // overflow an int.
    const long long target = static_cast<long long>(coin) + static_cast<long long>(value) * coinMul;
    if (target > UserProfileManager::Coins() || target < minCoin) {
        paint(coinText, kRed);
        toast(kBadAmount);
    } else {
        coinMul = stepFor(value, coin, coinMul);
        Log::line("Coin Multiplier" + std::to_string(coinMul));
        coin += value * coinMul;
        if (coinText != nullptr) {
            coinText->setText(std::to_string(coin));
        }
        paint(coinText, Color::white());
        coinMul = stepFor(value, coin, coinMul);
    }
    // Runs after both outcomes and replaces the full number with its short form. For a bet above
    // 100000000 shortText gives back the label's own text, so after an accepted press the full
    // number set above stays.
    Display();
}

// Integer division drops the remainder: 12900 reads "12 k" and 250000 reads "2 lac". Only exactly
// 100000000 has a text of its own; any larger bet returns the caller's text.
std::string CustomeTableManager::shortText(int c, const std::string& unchanged) {
    if (c < 5000) {
        return std::to_string(c);
    }
    if (c <= 99999) {
        return std::to_string(c / 1000) + " k";
    }
    if (c <= 99999999) {
        return std::to_string(c / 100000) + " lac";
    }
    if (c == 100000000) {
        return "1Cr";
    }
    return unchanged;
}

void CustomeTableManager::Display() {
    if (coinText != nullptr) {
        coinText->setText(shortText(coin, coinText->text()));
    }
}

// The stepper checks a bet against the coins and minCoin but not against MaxCoin, so this is where
// a bet above the largest is pulled back. The label is rewritten only when the bet was moved.
void CustomeTableManager::fixedUpdate() {
    if (coin > MaxCoin) {
        coin = MaxCoin;
    } else if (coin < minCoin) {
        coin = minCoin;
    } else {
        return;
    }
    Display();
}

void CustomeTableManager::Reset() {
    coin = 1000;
    paint(coinText, Color::white());
    Display();
}

void CustomeTableManager::OnClickPlay() {
    if (handToTable) {
        handToTable(coin, std::nullopt);
    }
    engine().screens().navigate(kTableScreen);
}

void CustomeTableManager::OnSliderValueChnage() {
    if (slider == nullptr) {
        return;
    }
    // nearbyint follows the default rounding, halves to the even neighbour.
    const int v = static_cast<int>(std::nearbyint(static_cast<double>(slider->value())));
    Log::line("Slider Value :" + std::to_string(v));
    if (v <= UserProfileManager::Coins()) {
        // Only an accepted amount reaches privateCoin, which makes it the value to fall back on:
        // after a refusal the slider returns to it, while play stays disabled until a later change
        // is accepted.
        privateCoin = v;
        DisplayInWords();
        paint(privateCoinText, Color::white());
        if (play != nullptr) {
            play->setInteractable(true);
        }
    } else {
        paint(privateCoinText, kRed);
        if (play != nullptr) {
            play->setInteractable(false);
        }
        toast(kBadAmount);
    }
    // The snap back must not run this again, or it would undo the refusal it just showed.
    slider->setValue(static_cast<float>(privateCoin), false);
}

// The ranges leave out the round limits, so 1000, 100000 and 10000000 are written in full by the
// last line. Inside a range the remainder is dropped: 2500 gives "$ 2 K".
std::string CustomeTableManager::wordsText(int n) {
    if (n >= 1001 && n <= 99999) {
        return "$ " + std::to_string(n / 1000) + " K";
    }
    if (n >= 100001 && n <= 9999999) {
        return "$ " + std::to_string(n / 100000) + " L";
    }
    if (n >= 10000001) {
        return "$ " + std::to_string(n / 10000000) + " Cr";
    }
    return "$ " + std::to_string(n);
}

void CustomeTableManager::DisplayInWords() {
    if (privateCoinText != nullptr) {
        privateCoinText->setText(wordsText(privateCoin));
    }
}

// Any number other than 3, 6 or 9 is ignored and the earlier choice stands.
void CustomeTableManager::ToggleRound(int i) {
    if (i == 3 || i == 6 || i == 9) {
        round = i;
    }
}

void CustomeTableManager::OnClickCreate() {
    if (handToTable) {
        handToTable(privateCoin, round);
    }
    engine().screens().navigate(kTableScreen);
}

void CustomeTableManager::onClickBack() {
    engine().screens().navigate(kMenuScreen);
}

void CustomeTableManager::toast(const std::string& text) {
    if (showToast) {
        showToast(text);
    }
}

void CustomeTableManager::remapReferences(const ObjectMap& map) {
    map.remapInPlace(coinText);
    map.remapInPlace(privateCoinText);
    map.remapInPlace(play);
    map.remapInPlace(slider);
}

}  // namespace th
