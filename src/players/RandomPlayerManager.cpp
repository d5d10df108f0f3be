// Who sits at the table: two names and two avatars drawn for a new table, kept for its rounds.
#include "players/RandomPlayerManager.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/Bot.h"
#include "players/PlayersContext.h"
#include "table/GameData.h"

namespace th {

// Chooses the two opponents' names and avatar numbers and shows them on their seats. They live in
// static fields, so they outlast the screen: awake draws new ones only on a table's first round,
// and a later round finds the earlier ones still there. start then copies them to the Bots, which
// relies on awake having filled them.
RandomPlayerManager::RandomPlayerManager(std::shared_ptr<PlayersContext> table)
    : table_(std::move(table)) {}

// The pieces join into one string, so each line but the last must end in a comma, or two names
// would run together. A space after a comma would become part of the name.
const std::string_view RandomPlayerManager::playerNamesString =
    "Arjun Mehta,Sofia Rossi,Liam Walsh,Priya Nair,Mateo Garcia,Hannah Becker,Omar Haddad,"
    "Chloe Martin,Kenji Tanaka,Amara Okafor,Lucas Silva,Freya Larsen,Ravi Kumar,Elena Petrova,"
    "Noah Fischer,Aisha Khan,Diego Torres,Ingrid Nilsson,Samuel Mensah,Mei Lin,Jonas Weber,"
    "Fatima Zahra,Oliver Hughes,Ananya Rao,Pablo Moreno,Clara Dubois,Tomasz Nowak,Leila Farah,"
    "Ethan Brooks,Yuki Sato,Marco Bianchi,Nadia Ivanova,Kwame Asante,Isla Campbell,Hugo Lefevre,"
    "Sara Lindqvist,Vikram Singh,Lucia Romero,Felix Braun,Zara Ahmed,Daniel Cohen,Maya Patel,"
    "Andrei Popescu,Grace Wilson,Tariq Aziz,Emma Johansson,Rafael Costa,Nina Kovac,Kofi Boateng,"
    "Alice Moreau";

std::vector<std::string> RandomPlayerManager::splitNames(std::string_view list) {
    std::vector<std::string> names;
    // An empty list gives no names, and a closing comma adds none: "A,B," gives A and B. Two
    // commas in a row give an empty name between them.
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        names.emplace_back(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return names;
}

void RandomPlayerManager::resetClassState() {
    pOneName.clear();
    pTwoName.clear();
    pOneDp = 0;
    pTwoDp = 0;
}

void RandomPlayerManager::awake() {
    names_ = splitNames(playerNamesString);
    Log::line("Total PLayer Names: " + std::to_string(names_.size()));
    if (TableState::firstRound) {
        drawIdentities();
    }
}

void RandomPlayerManager::drawIdentities() {
    // Names and pictures change nothing in play, so they come from the cosmetic source.
    Random& random = services().cosmeticRandom();
    const int nameCount = static_cast<int>(names_.size());
    // The upper bound is left out, so with 10 avatars the draw is 4 to 9. The count must therefore
    // be set, and above 4, before awake.
    pOneDp = random.range(kFirstOpponentAvatar, avatarCount);
    pTwoDp = random.range(kFirstOpponentAvatar, avatarCount);
    pOneName = names_[static_cast<std::size_t>(random.range(0, nameCount))];
    pTwoName = names_[static_cast<std::size_t>(random.range(0, nameCount))];
}

void RandomPlayerManager::start() {
    const GameData* table = table_->table.get();
    if (table == nullptr) {
        return;
    }
    const std::string* names[2] = {&pOneName, &pTwoName};
    const int dps[2] = {pOneDp, pTwoDp};
    for (std::size_t seat = 0; seat < 2; ++seat) {
        GameObject* object = table->playerManagers[seat];
        // A seat without an object, or whose object has no Bot, is skipped.
        if (Bot* bot = object == nullptr ? nullptr : object->getComponent<Bot>()) {
            bot->updatePlayer(*names[seat], dps[seat]);
        }
    }
}

}  // namespace th
