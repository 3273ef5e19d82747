/*
 * Defines the remote-configuration table as macros that take other macros as arguments. An
 * includer passes TIBBA_REMOTE_VALUES one macro for live rows and one for retired rows, and each
 * expansion turns the same rows into something else, such as enumerators or defaults.
 * TIBBA_REMOTE_AWARD is the helper that unfolds one award family into four VALUE rows by pasting
 * suffixes onto the family name: Jump gives JumpTitle, then JumpTargetBronze 100, JumpTargetSilver
 * 10000 and JumpTargetGold 50000. Position in the table is what numbers a row, so inserting,
 * deleting or moving one renumbers the rows after it.
 */
#pragma once

// Every value that the remote-configuration service can change. The enumeration, the keys, the defaults and the readers
// of RemoteConfigData all follow from this table.
//
//     VALUE(member and key, reader, kind, default)     the kind picks one of RemoteConfigData's Read... functions
//     RETIRED(member)                                  keeps its number, but has no key
//
// Chances are percentages and times seconds, except TempDoubleCoinsTime (minutes). "&&&" stands for the week's costume.

// clang-format off
#define TIBBA_REMOTE_AWARD(VALUE, Family, title, bronze, silver, gold) \
    VALUE(Family##Title, Family##Title, Text, title) \
    VALUE(Family##TargetBronze, Family##TargetBronze, Int, bronze) \
    VALUE(Family##TargetSilver, Family##TargetSilver, Int, silver) \
    VALUE(Family##TargetGold, Family##TargetGold, Int, gold)

// Member and key are separate arguments because they can differ: MondayNotificationTitle is read
// from the key MondayNotifTitle. Renaming a member therefore leaves the service's key alone. Lists
// are quoted so that their commas do not split the macro's arguments. Every row but the last needs
// its backslash as the final character, and a // comment inside the table would swallow the rows
// below it, since lines are joined before comments are removed. The default CharacterOrder leaves
// out 11 and 20, so a costume with either id is dropped wherever that order filters a list.
#define TIBBA_REMOTE_VALUES(VALUE, RETIRED) \
    VALUE(TEST, TestRC, Flag, false) \
    VALUE(KobrixPrice, kobrixPrice, Int, 100000) \
    VALUE(GingerbreadManPrice, gingerbreadManPrice, Int, 75000) \
    VALUE(ArabPrincePrice, arabPrincePrice, Int, 900000) \
    VALUE(CaptainCuddlesPrice, captainCuddlesPrice, Int, 300000) \
    VALUE(BarbarianPrice, barbarianPrice, Int, 50000) \
    VALUE(NinjaTibbaPrice, ninjaTibbaPrice, Int, 70000) \
    VALUE(ToviGrandDaughterPrice, toviGrandDaughterPrice, Int, 60000) \
    VALUE(PandaPrice, pandaPrice, Int, 50000) \
    VALUE(SuperTibbaPrice, superTibbaPrice, Int, 100000) \
    VALUE(BananaTibbaPrice, bananaTibbaPrice, Int, 30000) \
    VALUE(HippyTibbaPrice, HippyTibbaPrice, Int, 20000) \
    VALUE(ThrillerTibbaPrice, thrillerTibbaPrice, Int, 20000) \
    VALUE(WonderTibbaPrice, wonderTibbaPrice, Int, 15000) \
    VALUE(MagnetPrices, magnetPrices, List, "400,1000,2500,5000,10000,30000,60000") \
    VALUE(MultiCoinsPrices, multiCoinPrices, List, "400,1000,2500,5000,10000,30000,60000") \
    VALUE(CoinsMultiplierPrices, coinsMultiplierPrices, List, "540,1000,2500,5000,10000,30000,60000") \
    VALUE(InvincibilityPrices, invincibilityPrices, List, "400,1000,2500,5000,10000,30000,60000") \
    VALUE(SprintPrices, sprintPrices, List, "400,1000,2500,5000,10000,30000,60000") \
    VALUE(TimeSlowPrices, timeSlowPrices, List, "400,1000,2500,5000,10000,30000,60000") \
    VALUE(WeekendNotificationTitle, WeekendNotificationTitle, Text, "Go to the Sale!") \
    VALUE(WeekendNotificationText, WeekendNotificationText, Text, "Get extra Coins and Gems in the Sale!") \
    VALUE(PeriodicNotificationTitle, PeriodicNotificationTitle, Text, "Return to Tovi Tibba Run!") \
    VALUE(PeriodicNotificationText, PeriodicNotificationText, Text, "Tovi Tibba needs your help!") \
    VALUE(MondayNotificationTitle, MondayNotifTitle, Text, "Manic Monday!") \
    VALUE(MondayNotificationText, MondayNotifText, Text, "Multiplier Madness! +5 Multiplier to &&&") \
    VALUE(TuesdayNotificationTitle, TuesdayNotifTitle, Text, "Top Notch Tuesday!") \
    VALUE(TuesdayNotificationText, TuesdayNotifText, Text, "2 For Tuesday! Double character tokens!") \
    VALUE(WednesdayNotificationTitle, WednesdayNotifTitle, Text, "Wacky Wednesday!") \
    VALUE(WednesdayNotificationText, WednesdayNotifText, Text, "Jackpot Joy! Increased JACKPOT chance!") \
    VALUE(ThursdayNotificationTitle, ThursdayNotifTitle, Text, "Throwback Thursday!") \
    VALUE(ThursdayNotificationText, ThursdayNotifText, Text, "&&& Returns! They won't be around for long!") \
    VALUE(FridayNotificationTitle, FridayNotifTitle, Text, "Funky Friday!") \
    VALUE(FridayNotificationText, FridayNotifText, Text, "Mega Mystery! Increased chance of Gacha Tickets!") \
    RETIRED(TimeToTopSpeed) \
    VALUE(ObstacleChance, ObstacleChance, Int, 80) \
    RETIRED(PickupsPerMin) \
    VALUE(VideoPlayerShowChance, VideoPlayerShowChance, Int, 0) \
    VALUE(AdRewardCharacter, AdRewardCharacterArray, AdReward, "37,10") \
    VALUE(ShowCharVideoReward, ShowCharacterVideoReward, Flag, false) \
    VALUE(TempDoubleCoinsTime, TempDoubleCoinsTime, Int, 10) \
    VALUE(TempDoubleCoinsMaxPerDay, TempDoubleCoinsMaxPerDay, Int, 10) \
    RETIRED(EndOfLevelMenu) \
    VALUE(CharacterOrder, CharacterOrder, Order, \
          "0,1,2,3,4,5,6,7,8,9,10,12,13,14,15,16,17,18,19,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39") \
    RETIRED(GDPRPopUpTime) \
    RETIRED(AdCooldownTime) \
    VALUE(TenMissionRewardType, TenMissionRewardType, MissionReward, 0) \
    VALUE(TenMissionRewardAmount, TenMissionRewardAmount, Int, 5) \
    VALUE(NewGachaOnOff, NewGachaSystemOnOff, Flag, true) \
    VALUE(AwardsOnOff, AwardsOnOff, Flag, false) \
    VALUE(AwardBronzeRewardType, AwardBronzeRewardType, AwardReward, 2) \
    VALUE(AwardBronzeRewardAmount, AwardBronzeRewardAmount, Int, 2) \
    VALUE(AwardSilverRewardType, AwardSilverRewardType, AwardReward, 2) \
    VALUE(AwardSilverRewardAmount, AwardSilverRewardAmount, Int, 3) \
    VALUE(AwardGoldRewardType, AwardGoldRewardType, AwardReward, 2) \
    VALUE(AwardGoldRewardAmount, AwardGoldRewardAmount, Int, 5) \
    TIBBA_REMOTE_AWARD(VALUE, RunTotalMeters, "Tibba in Motion", 10000, 100000, 2000000) \
    TIBBA_REMOTE_AWARD(VALUE, RunTotalMetersOneRun, "Long Distance Runner", 2000, 10000, 50000) \
    TIBBA_REMOTE_AWARD(VALUE, ScorePoints, "High Scorer", 100000, 1000000, 100000000) \
    TIBBA_REMOTE_AWARD(VALUE, ScorePointsOneRun, "On Point", 10000, 200000, 1000000) \
    TIBBA_REMOTE_AWARD(VALUE, CollectCoins, "Coin Collecter", 10000, 100000, 500000) \
    TIBBA_REMOTE_AWARD(VALUE, SpendCoins, "Big Spender", 5000, 100000, 5000000) \
    TIBBA_REMOTE_AWARD(VALUE, Jump, "Jump Master", 100, 10000, 50000) \
    TIBBA_REMOTE_AWARD(VALUE, Slide, "Slick Slider", 100, 10000, 50000) \
    TIBBA_REMOTE_AWARD(VALUE, DodgeObstacles, "Parkour Master", 200, 20000, 100000) \
    TIBBA_REMOTE_AWARD(VALUE, DodgeObstaclesOneRun, "Don't Stop Me Now", 10, 50, 250) \
    TIBBA_REMOTE_AWARD(VALUE, Die, "Keep Moving Forward", 50, 500, 5000) \
    TIBBA_REMOTE_AWARD(VALUE, Bash, "Domo Arigato", 50, 300, 5000) \
    TIBBA_REMOTE_AWARD(VALUE, DailyWord, "Word Wizard", 5, 20, 50) \
    TIBBA_REMOTE_AWARD(VALUE, Missions, "Mission Possible", 10, 30, 100) \
    TIBBA_REMOTE_AWARD(VALUE, CollectTokens, "Token Taker", 20, 200, 1000) \
    TIBBA_REMOTE_AWARD(VALUE, RunAsTibba, "Old Reliable", 1000, 10000, 100000) \
    TIBBA_REMOTE_AWARD(VALUE, RunAsPanda, "Panda Panda Run", 1000, 10000, 100000) \
    TIBBA_REMOTE_AWARD(VALUE, TRexDodge, "Tibbanosaurus Rex", 5, 20, 100) \
    TIBBA_REMOTE_AWARD(VALUE, HippyDodge, "Pacifist Run", 10, 50, 300) \
    TIBBA_REMOTE_AWARD(VALUE, BashAsBarbarian, "Bot Basher", 30, 200, 2000) \
    TIBBA_REMOTE_AWARD(VALUE, DoubleJump, "Jump Jump", 20, 100, 500) \
    TIBBA_REMOTE_AWARD(VALUE, Resurrect, "Die Another Day", 10, 30, 100) \
    TIBBA_REMOTE_AWARD(VALUE, SuperResurrect, "Super Survivor", 5, 15, 50) \
    TIBBA_REMOTE_AWARD(VALUE, BoostStart, "Boost Blaster", 10000, 50000, 200000) \
    TIBBA_REMOTE_AWARD(VALUE, SprintDistance, "Supersonic", 1000, 10000, 50000) \
    TIBBA_REMOTE_AWARD(VALUE, CoinMultiplierCollect, "Mega Money", 1000, 5000, 20000) \
    TIBBA_REMOTE_AWARD(VALUE, SlowmoTime, "SlowmoMode", 60, 600, 3600) \
    TIBBA_REMOTE_AWARD(VALUE, MagnetCollect, "Magnet To Money", 1000, 5000, 20000) \
    TIBBA_REMOTE_AWARD(VALUE, InvincibleDistance, "Unstoppable", 1000, 5000, 20000) \
    TIBBA_REMOTE_AWARD(VALUE, CharacterCollect, "Character Collecter", 3, 10, 20) \
    RETIRED(LatestGameVersion) \
    VALUE(MonthlyCollectibleSpawnChance, MonthlyCollectibleSpawnChance, Int, 5) \
    VALUE(MonthlyCollectibleTimeStageOne, MonthlyCollectibleTimeStageOne, Int, 60) \
    VALUE(MonthlyCollectibleTimeStageTwo, MonthlyCollectibleTimeStageTwo, Int, 130) \
    VALUE(MonthlyCollectibleTimeStageThree, MonthlyCollectibleTimeStageThree, Int, 160) \
    VALUE(MonthlyCollectibleTimeStageFour, MonthlyCollectibleTimeStageFour, Int, 190) \
    VALUE(MonthlyCollectibleTimeStageFive, MonthlyCollectibleTimeStageFive, Int, 220) \
    VALUE(TimeBetweenInterstitials, TimeBetweenInterstitials, Int, 90)
// clang-format on
