// The player's lasting values (coins, matches, wins, coins won, name), their stored keys and the
// profile's labels, pictures and name editor.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/ComponentSlot.h"
#include "platform/Picture.h"
#include "profile/StoredValues.h"

namespace th {

class GameObject;
class Image;
class Label;
class SettingsStore;
class TextInput;

// The class-wide properties read and write the settings store bound with bindStore; the app
// binds its store once at start, after resetClassState:
//     UserProfileManager::resetClassState();
//     UserProfileManager::bindStore(engine.services().settings());
// Using a property with no store bound throws std::logic_error.
// While it lives it takes the place it is handed, where the screen's other components find the
// profile to refresh.
class UserProfileManager final : public Cloneable<UserProfileManager> {
  public:
    explicit UserProfileManager(ComponentSlot<UserProfileManager>& live) : live_(&live) {}

    static constexpr std::string_view COIN = "coins";
    static constexpr std::string_view MATCH = "match";
    static constexpr std::string_view WIN = "win";
    static constexpr std::string_view WINCOIN = "winCoin";
    static constexpr std::string_view USERNAME = "UeserName";
    static constexpr std::string_view FIRST_LAUNCH = "isFirstGameLaunch";
    static constexpr std::string_view AUDIO = "Audio";
    static constexpr std::string_view DP = "DP";
    // Where an unreadable coin balance is kept, untouched, when it is found.
    static constexpr std::string_view BROKEN_COINS = "coins.broken";
    static constexpr int FIRST_BACKGROUND = 12;
    // The most characters the name field takes, and a stored name is read back as.
    static constexpr int kNameLimit = static_cast<int>(StoredValues::kMaxNameLength);
    // "DP" 0 to 3 is a built-in avatar, 4 the gallery picture.
    static constexpr int kGalleryPicture = 4;

    // Last values read or written; never used as a source.
    inline static int _coins = 0;
    inline static int _match = 0;
    inline static int _win = 0;
    inline static int _winCoin = 0;
    inline static std::string _userName = "Guest";

    // The balance never goes below 0: a larger charge leaves 0. Every change of it is a ledger
    // row in the same transaction. A damaged balance (text, a number below 0 or past int, any
    // other type) is kept as it was in "coins.broken" and read as the whole number in range a
    // text spells, else as the ledger's last balance.
    [[nodiscard]] static int Coins();
    static void Coins(int value);
    // Pays (amount > 0) or charges, saturating at the ends; the ledger row names the reason
    // ("stake", "payout", "tip", "reward", ...). Returns the new balance.
    static int MoveCoins(int amount, std::string_view reason);
    // Matches and wins read and write within 0..StoredValues::kMaxCount, coins won 0..INT_MAX.
    [[nodiscard]] static int TotalMatches();
    static void TotalMatches(int value);
    [[nodiscard]] static int MatchWin();
    static void MatchWin(int value);
    [[nodiscard]] static int WinCoin();
    static void WinCoin(int value);
    // Read cleaned and cut to 24 characters (see StoredValues::cleanName); written as given.
    [[nodiscard]] static std::string UserName();
    static void UserName(const std::string& value);
    // The stored "DP", or 0 when it is not a picture of the list.
    [[nodiscard]] static int Dp();

    // Labels the layout may set; UpdateProfile fills those that are.
    Label* nameText = nullptr;
    Label* totalCoins = nullptr;
    Label* totalMatchs = nullptr;
    Label* totalWins = nullptr;
    Label* totalCollectedCoin = nullptr;
    Label* MainCanvas_UserName = nullptr;
    Label* MainCanvas_totalCoins = nullptr;
    // Pictures of the player; avatarSprite turns the stored "DP" into the picture they show.
    Image* myProfile = nullptr;
    Image* MainCanvas_myProfile = nullptr;
    std::function<PictureRef(int)> avatarSprite;
    // Shows the player's own picture on both pictures, for a stored "DP" of kGalleryPicture.
    std::function<void()> showOwnPicture;
    // The panel holding the name field, hidden except while editing, and the field in it.
    GameObject* nameInput = nullptr;
    TextInput* nameField = nullptr;
    int isFirstGameLaunch = 0;

    // Refreshes the profile labels and pictures from the store.
    void UpdateProfile();
    // The name label gives way to the field, which starts from the stored name and takes the
    // keys at once, the caret at the end.
    void OnClickNameEdit();
    // Takes the text as it stands: no trimming, and an empty name is a name.
    void EditName();
    // The back key while editing: the field closes and the stored name stays.
    void CancelNameEdit();
    [[nodiscard]] bool editingName() const;

    void remapReferences(const ObjectMap& map) override;

    static void bindStore(SettingsStore& store) { store_ = &store; }
    [[nodiscard]] static bool hasStore() { return store_ != nullptr; }
    [[nodiscard]] static SettingsStore& store();
    // Caches back to their start values; the store is unbound.
    static void resetClassState();

  protected:
    // The first launch initialises the profile here, once for good.
    void awake() override;
    void start() override { UpdateProfile(); }
    void onDestroy() override;

  private:
    static void initialiseFirstLaunch();
    [[nodiscard]] static bool firstLaunchDone();
    [[nodiscard]] static int readCoins();
    [[nodiscard]] static int rescueCoins(const std::string& what,
                                         const std::optional<std::string>& text);
    static int writeCoins(int value, std::string_view reason);
    void setDp(int i);
    ComponentSlot<UserProfileManager>* live_;
    inline static SettingsStore* store_ = nullptr;
};

}  // namespace th
