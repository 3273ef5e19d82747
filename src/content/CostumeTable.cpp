/*
 * Holds the fixed facts of the costumes in one constant array and hands out a view of it. A row
 * carries a function for its price instead of a number, so that remote prices and fixed ones look
 * alike to the caller: the remote readers ask the service at each call, and Fixed answers with a
 * constant. The save type and the unlock key together decide where CharacterData looks for the
 * unlock. Changing the save type of an existing row makes it consult its other store, just as a
 * new key would make it look under another name.
 */
#include "content/CostumeTable.h"

#include "content/RemoteConfigData.h"

namespace tibba {
namespace {

// Turns a constant into a function that fits CostumeRow::price. That field is a plain function
// pointer, which cannot carry data, so the amount has to be part of the type: Fixed<75000> and
// Fixed<100> are two separate functions. A lambda that captured the amount would not convert to
// the pointer. The remote readers fit the same field because their kind is read as an int; a
// reader that returns text or a flag would not compile here.
template <int COINS>
int Fixed() {
    // A price of 0 does not make a costume free. Dino, Penguin and Snowman have Fixed<0> but no
    // FREE flag, and CharacterData::IsUnlocked looks at IsFree, not at Price. Of the rows below,
    // Tibba alone carries FREE.
    return COINS;
}

}  // namespace

// The array is static, so it is built on the first call and the span stays valid until the program
// ends. Do not index it by id: 11 and 20 are unused, so id 12 sits at index 11 and id 39 at index
// 37. An id is not the enum's number either, as Astrotibba has id 39 but is the sixth member.
// Flags are bits joined with |, so SPECIAL | MONTHLY | V2_CLIPS | MALE is 2 + 4 + 16 + 32 = 54. A
// bare {} before a rotation only fills the shield offset's place, and a row without a rotation
// leaves that optional empty, which differs from a rotation of zero.
std::span<const CostumeRow> CostumeTable() {
    using enum CharacterNames;
    using enum CostumeRow::Flag;
    using enum SaveType;
    using Remote = RemoteConfigData;

    // Ids and unlock keys are in players' saves: never change one.
    // clang-format off
    static const CostumeRow ROWS[] = {
        {0, "Tibba", TibbaOriginal, "Tovi Tibba", "The classic robot buster is back in action!", Fixed<0>,
         Unsecure, "SkinAUnlocked", FREE | V2_CLIPS, 1900, {0, -0.03f, 0}},
        {1, "Wonder", TibbaWonder, "Wonder Tibba", "Increases your score multiplier by 1.", Remote::wonderTibbaPrice,
         Unsecure, "SkinBUnlocked", V2_CLIPS, 1900, {0, -0.02f, 0.035f}},
        {2, "Zombie", TibbaZombie, "Thriller Tibba", "Increases your score multiplier by 2.",
         Remote::thrillerTibbaPrice,
         Unsecure, "SkinCUnlocked", V2_CLIPS, 1900, {0, -0.03f, 0}},
        {3, "Hippy", TibbaHippy, "Hippy Tibba", "The invincibility powerup lasts 250 meters longer.",
         Remote::HippyTibbaPrice,
         Unsecure, "SkinDUnlocked", V2_CLIPS, 1800, {0, -0.03f, 0}},
        {4, "Banana", TibbaBanana, "Banana Tibba", "Double and Triple coins appear more often.",
         Remote::bananaTibbaPrice,
         Unsecure, "SkinEUnlocked", V2_CLIPS, 1800, {0.03f, 0.02f, 0}},
        {5, "Dino", TibbaDino, "Dino Tibba", "Coin Multiplier powerups appear more often.", Fixed<0>,
         Unsecure, "SkinFUnlocked", SPECIAL | V2_CLIPS, 1800, {0, -0.03f, 0}},
        {6, "Penguin", TibbaPenguin, "Penguin Tibba", "Magnet and Slow Time last 5 seconds longer.", Fixed<0>,
         Unsecure, "SkinGUnlocked", SPECIAL | V2_CLIPS, 1800, {-0.02f, 0, -0.01f}, {}, Vec3{180, 90, 90}},
        {7, "Superhero", Superhero, "Super Tibba", "Double score from bashing robots.", Remote::superTibbaPrice,
         BasicScramble, "SkinSuperheroUnlocked", NONE, 2600, {0.001f, -0.0647f, 0.0219f}},
        {8, "Panda", TibbaPanda, "The Panda", "Increases your multiplier by 5.", Remote::pandaPrice,
         Unsecure, "SkinHUnlocked", V2_CLIPS | MALE, 1750, {0, -0.0622f, -0.0134f}, {0, -0.01f, 0}},
        {9, "SkaterGirl", TibbaGirl, "Tovi Grand-Daughter", "Magnet lasts 5 seconds longer.",
         Remote::toviGrandDaughterPrice,
         Unsecure, "SkinGirlUnlocked", V2_CLIPS, 2000, {0, -0.02f, -0.01f}},
        {10, "Ninja", TibbaNinja, "Ninja Tibba", "Increases points for hitting robots by 25%!",
         Remote::ninjaTibbaPrice,
         Unsecure, "SkinNinjaUnlocked", V2_CLIPS, 1900, {0, -0.03f, 0}},
        {12, "Barbarian", TibbaBarbarian, "The Barbarian", "Get double coins for hitting robots!",
         Remote::barbarianPrice,
         BasicScramble, "SkinBarbarianUnlocked", MALE, 1750, {0.0033f, 0.0169f, 0.0222f}},
        {13, "CaptainCuddles", CaptainCuddles, "Captain Cuddles", "All powerups appear more often.",
         Remote::captainCuddlesPrice,
         BasicScramble, "SkinCaptainCuddlesUnlocked", MALE, 2150, {-0.02f, 0, 0.01f}, {}, Vec3{0, 54, 270}},
        {14, "ArabPrince", ArabPrince, "Arab Prince", "The first revive of a run is free.", Remote::arabPrincePrice,
         BasicScramble, "SkinArabPrinceUnlocked", MALE, 2250, {-0.05f, 0, 0.01f}, {}, Vec3{0, 20, 270}},
        {15, "Snowman", Snowman, "Mr Snowman", "Gives a chance to double every coin you pick up!", Fixed<0>,
         BasicScramble, "SkinSnowmanUnlocked", SPECIAL | MALE, 2250, {-0.0031f, -0.0349f, 0}},
        {16, "GingerbreadMan", Gingerbreadman, "Gingerbread Man", "Sprint appears more often.",
         Remote::gingerbreadManPrice,
         BasicScramble, "SkinGingerbreadManUnlocked", V2_CLIPS | MALE, 1800,
         {-0.0465f, 0.0033f, 0.0249f}, {-0.016f, 0.0048f, 0.0071f}, Vec3{-1.7f, 61.31f, 270}},
        {17, "Cupid", Cupid, "Cupid", "2x Coin Bonus for hitting robots", Fixed<75000>,
         BasicScramble, "SkinCupidUnlocked", SPECIAL | MONTHLY | MALE, 2250, {0.0333f, -0.0027f, 0}},
        {18, "EasterBunny", EasterBunny, "Easter Bunny", "Increased Run Speed", Fixed<75000>,
         BasicScramble, "SkinEasterBunnyUnlocked", SPECIAL | MALE, 1800, {0, 0.0343f, 0.0765f}, {0, 0, 0}},
        {19, "Footballer", Footballer, "Rio", "3x coins for hitting robots!", Fixed<75000>,
         BasicScramble, "SkinFootballerUnlocked", SPECIAL | MALE, 2250, {0, 0.01f, 0.0263f}},
        {21, "Alien", Alien, "Rozz", "This guy is outta this world!", Fixed<75000>,
         BasicScramble, "SkinAlienUnlocked", SPECIAL | TOKENS | MALE, 2500, {-0.043f, 0.045f, 0}},
        {22, "JudoGirl", JudoGirl, "Julia", "Kick and chop your way to victory.", Fixed<75000>,
         BasicScramble, "SkinJudoUnlocked", SPECIAL | TOKENS, 2500, {-0.043f, 0.045f, 0}},
        {23, "Hotdog", HotDogGuy, "Hotdog Hero", "Slip and slide further.", Fixed<75000>,
         BasicScramble, "SkinHotDogUnlocked", SPECIAL | TOKENS | MALE, 2500, {-0.043f, 0.045f, 0}},
        {24, "Gokart", GoKarter, "Micky", "Go faster than the speed of light!", Fixed<75000>,
         BasicScramble, "SkinGoKarterUnlocked", SPECIAL | TOKENS | MALE, 2500, {-0.043f, 0.045f, 0}},
        {25, "Skeleton", Skeleton, "Bones", "Scare the robots!", Fixed<75000>,
         BasicScramble, "SkinSkeletonUnlocked", SPECIAL | MONTHLY | MALE, 2250, {-0.05f, 0.05f, 0}},
        {26, "Cricket", Cricket, "Kobrix", "6x Score Multiplier", Remote::kobrixPrice,
         BasicScramble, "SkinCricketUnlocked", MALE, 2500, {0.019f, 0.0285f, -0.0005f}},
        {27, "Slumboy", Slumboy, "Raj", "Dance your way to victory", Fixed<75000>,
         BasicScramble, "SkinSlumboyUnlocked", SPECIAL | MONTHLY | MALE, 2250, {-0.043f, 0.045f, 0}},
        {28, "Santa", Santa, "Santa", "Ho ho ho!", Fixed<75000>,
         BasicScramble, "SkinSantaUnlocked", SPECIAL | MONTHLY | MALE, 2250,
         {0.028f, 0.034f, 0}, {}, Vec3{45, 90, 180}},
        {29, "RussianGirl", RussiaGirl, "Maria", "You've got to see her!", Fixed<75000>,
         BasicScramble, "SkinRussianGirlUnlocked", SPECIAL | MONTHLY, 2250, {-0.0494f, 0.0324f, -0.0036f}},
        {30, "Heart", Heart, "Heart", "He loves a good run", Fixed<75000>,
         BasicScramble, "SkinHeartUnlocked", SPECIAL | MONTHLY | MALE, 2250, {-0.043f, 0.045f, 0}},
        {31, "Mexican", Mexican, "Carlos", "He really moustache!", Fixed<75000>,
         BasicScramble, "SkinMexicanUnlocked", SPECIAL | MONTHLY | MALE, 2250, {-0.043f, 0.045f, 0}},
        {32, "Guardian", Guardian, "Harry", "Helping to protect the crown jewels", Fixed<75000>,
         BasicScramble, "SkinGuardUnlocked", SPECIAL | MONTHLY | MALE, 2250, {0.0301f, 0.0186f, -0.0018f}},
        {33, "BrazilianGirl", BrazilianGirl, "Jess", "Goal for glory!", Fixed<75000>,
         BasicScramble, "SkinBrazilianGirlUnlocked", SPECIAL | MONTHLY, 2500, {0.0271f, 0.0104f, 0}},
        {34, "RollerSkater", RollerSkater, "Chad", "Skate for the win!", Fixed<75000>,
         BasicScramble, "SkinRollerskaterUnlocked", SPECIAL | MONTHLY | MALE, 2250, {0.0299f, 0.0094f, 0}},
        {35, "CarpetMan", CarpetMan, "Ali", "Open says me!", Fixed<75000>,
         BasicScramble, "SkinCarpetManUnlocked", SPECIAL | MONTHLY | MALE, 2250, {0.0523f, 0.013f, 0}},
        {36, "Kangaroo", Kangoroo, "Roo", "Packs a punch!", Fixed<75000>,
         BasicScramble, "SkinKangorooUnlocked", SPECIAL | MONTHLY | V2_CLIPS | MALE, 2250,
         {0.0237f, 0.0064f, -0.0027f}},
        {37, "Golem", Golem, "Golem", "Solid as a Rock!", Fixed<75000>,
         BasicScramble, "SkinGolemUnlocked", SPECIAL | MONTHLY | V2_CLIPS | MALE, 2250, {0.0196f, 0.0033f, -0.0007f}},
        {38, "Bear", RorirBear, "Rorir The Bear", "Boosts take you 250m farther", Fixed<100000>,
         BasicScramble, "SkinBearUnlocked", SPECIAL | V2_CLIPS | MALE, 1750, {0.01f, -0.035f, 0}},
        {39, "Astrotibba", Astrotibba, "Astrotibba", "To Tibbafinity and beyond!", Fixed<100>,
         Unsecure, "SkinAstrotibbaUnlocked", SPECIAL | V2_CLIPS, 2000, {-0.0004f, -0.0187f, 0.0169f}},
    };
    // clang-format on
    return ROWS;
}

}  // namespace tibba
