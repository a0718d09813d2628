#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// An integer key of the saved progress and settings. An indexed key is written name+i (the
// name followed by the decimal index); item 0 of an indexed key may have its own default.
struct PrefKey {
  std::string_view name;
  int32_t defaultvalue = 0;
  int32_t firstdefault = 0;  // the default of item 0 when `hasfirst`
  bool hasfirst = false;

  int32_t Default(int i) const { return hasfirst && i == 0 ? firstdefault : defaultvalue; }
};

// A text key.
struct PrefTextKey {
  std::string_view name;
  std::string_view defaultvalue;
};

// Every key of the saved progress and settings, with its default, and the key forms.
class PrefsKeys {
 public:
  // Progress.
  static constexpr PrefKey coin{"coin", 200};
  static constexpr PrefKey diamond{"diamond", 20};
  static constexpr PrefKey energy{"energy", 30};
  static constexpr PrefKey maxenergy{"maxenergy", 30};
  static constexpr PrefKey energylimittimes{"energylimittimes", 0};
  static constexpr PrefTextKey energystarttime{"energystarttime", "1"};
  static constexpr PrefKey exp{"exp", 0};
  static constexpr PrefKey curlevel{"curlevel", 0};
  static constexpr PrefKey nextlevel{"nextlevel", 0};
  static constexpr PrefKey biglevel{"biglevel", 0};
  static constexpr PrefKey levelstar{"levelstar", 0};
  static constexpr PrefKey levelbox{"levelbox", 0};
  static constexpr PrefKey levelfirst_start{"levelfirst_start", 1};
  static constexpr PrefKey levelfirst_win{"levelfirst_win", 1};
  static constexpr PrefKey levelfirst_lose{"levelfirst_lose", 1};
  static constexpr PrefKey surbestwave{"surbestwave", 0};
  static constexpr PrefTextKey challengetime{"challengetime", ""};
  static constexpr PrefKey challengenum{"challengenum", 3};
  static constexpr PrefKey chalhint{"chalhint", 0};
  static constexpr PrefKey startplane{"startplane", 0};
  static constexpr PrefKey planelock{"planelock", 1, 0, true};  // item 0: 0
  static constexpr PrefKey armourtype{"armourtype", 0};
  static constexpr PrefKey guntype{"guntype", 0};
  static constexpr PrefKey longtype{"longtype", 0};
  static constexpr PrefKey multipletype{"multipletype", -1};
  static constexpr PrefKey misstype{"misstype", -1};
  static constexpr PrefKey armourlock{"armourlock", 1, 0, true};  // item 0: 0
  static constexpr PrefKey gunlock{"gunlock", 1, 0, true};        // item 0: 0
  static constexpr PrefKey longlock{"longlock", 1, 0, true};      // item 0: 0
  static constexpr PrefKey multiplelock{"multiplelock", 1};
  static constexpr PrefKey misslock{"misslock", 1};
  static constexpr PrefKey armourlockcurlv{"armourlockcurlv", 0};
  static constexpr PrefKey gunlockcurlv{"gunlockcurlv", 0};
  static constexpr PrefKey longlockcurlv{"longlockcurlv", 0};
  static constexpr PrefKey multiplelockcurlv{"multiplelockcurlv", 0};
  static constexpr PrefKey misslockcurlv{"misslockcurlv", 0};
  static constexpr PrefKey planehint{"planehint", 1};
  static constexpr PrefKey piecenum{"piecenum", 0};
  static constexpr PrefKey pieceflag{"pieceflag", 0};
  static constexpr PrefKey haveboxnum{"haveboxnum", 0};
  static constexpr PrefKey allopenboxnum{"allopenboxnum", 0};
  static constexpr PrefKey item_achi{"item_achi", 0};
  static constexpr PrefKey star_achi{"star_achi", 0};
  static constexpr PrefKey daytask{"daytask", 0};
  static constexpr PrefKey daytasktime{"daytasktime", 0};  // + date
  static constexpr PrefKey AdTimes{"AdTimes", 0};          // + date
  static constexpr PrefKey DiamondAdTimes{"DiamondAdTimes", 0};
  static constexpr PrefKey menufirst{"menufirst", 1};
  static constexpr PrefKey falsefirst{"falsefirst", 1};
  static constexpr PrefKey gamefirst{"gamefirst", 1};
  static constexpr PrefKey bonusfirst{"bonusfirst", 1};
  static constexpr PrefKey showrate{"showrate", 0};
  // Settings.
  static constexpr PrefKey ismusic{"ismusic", 1};
  static constexpr PrefKey issfx{"issfx", 1};
  static constexpr PrefKey isinverty{"isinverty", 0};
  static constexpr PrefKey controltype{"controltype", 0};
  // Services.
  static constexpr PrefKey ads_count{"ads_count", 0};
  static constexpr PrefKey select_age{"select_age", 0};
  static constexpr PrefKey FirstEnterGame{"FirstEnterGame", 1};
  static constexpr PrefKey first_open_game{"first_open_game", 0};
  static constexpr PrefKey notification_allow{"notification_allow", 0};

  // name+i.
  static std::string Name(PrefKey key, int i);
  // The stored value, or the key's default.
  static int32_t Get(PrefKey key);
  static int32_t Get(PrefKey key, int i);
  static void Set(PrefKey key, int32_t value);
  static void Set(PrefKey key, int i, int32_t value);
  static std::string Get(PrefTextKey key);
  static std::string Get(PrefTextKey key, int i);
  static void Set(PrefTextKey key, int i, std::string_view value);
  static void Set(PrefTextKey key, std::string_view value);

  // name+date: the name followed by today's local short date ("M/d/yyyy").
  static std::string DateName(PrefKey key);
  // The tick text of now: the decimal count of 100 ns ticks since 0001-01-01, local time.
  static std::string TickText();
  // Whole seconds from a stored tick anchor (decimal text) to the tick count now, in 64 bits and
  // clamped to 0..INT32_MAX; an unreadable anchor counts from tick 0.
  static int32_t SecondsSince(std::string_view anchor, int64_t now);

  // Spends num energy when there is that much (both stores' spend): when the spend takes energy
  // from at or above the cap to below it, the regeneration anchor restarts now ("energystarttime"
  // stored, starttime updated). Stores "energy"; false and nothing changed when short.
  static bool SpendEnergy(int32_t& energy, int32_t maxenergy, int32_t num, std::string& starttime);

  // The island value: islandunlock marks an open island; digit j (0..5) of value mod islandunlock
  // holds the stars of level 6k+j.
  static constexpr int32_t islandunlock = 1000000;
  static bool IslandUnlocked(int32_t value) { return value < -999999 || value > 999999; }
  // The sum of the decimal digits of value mod islandunlock: the island's stars.
  static int32_t IslandStars(int32_t value);
  // The stars of level j of the island.
  static int32_t IslandLevelStars(int32_t value, int j);
  // The value with level j's digit replaced by stars (0..9).
  static int32_t WithLevelStars(int32_t value, int j, int32_t stars);
  // The star mask of a level: star 1 x 1 + star 2 x 10 + star 3 x 100.
  static constexpr int32_t StarMask(bool star1, bool star2, bool star3) {
    return (star1 ? 1 : 0) + (star2 ? 10 : 0) + (star3 ? 100 : 0);
  }
};
