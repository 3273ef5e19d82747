#pragma once

#include <deque>

#include "content/CharacterData.h"
#include "core/Singleton.h"

namespace tibba {

struct Theme;

/// The catalogue of costumes.
class TTCharacterData : public Singleton<TTCharacterData> {
    // First, because the named costumes refer into it.
    std::deque<CharacterData> m_records = MakeRecords();

public:
    using List = std::vector<CharacterData*>;

    TTCharacterData();

    /// What a failed lookup gives; its id is -1.
    CharacterData invalidCharacterData{"invalid"};
    CharacterData& Tibba = Record("Tibba");
    CharacterData& Wonder = Record("Wonder");
    CharacterData& Zombie = Record("Zombie");
    CharacterData& Hippy = Record("Hippy");
    CharacterData& Banana = Record("Banana");
    CharacterData& Dino = Record("Dino");
    CharacterData& Penguin = Record("Penguin");
    CharacterData& Superhero = Record("Superhero");
    CharacterData& Panda = Record("Panda");
    CharacterData& SkaterGirl = Record("SkaterGirl");
    CharacterData& Ninja = Record("Ninja");
    CharacterData& Barbarian = Record("Barbarian");
    CharacterData& CaptainCuddles = Record("CaptainCuddles");
    CharacterData& ArabPrince = Record("ArabPrince");
    CharacterData& Snowman = Record("Snowman");
    CharacterData& GingerbreadMan = Record("GingerbreadMan");
    CharacterData& Cupid = Record("Cupid");
    CharacterData& EasterBunny = Record("EasterBunny");
    CharacterData& Footballer = Record("Footballer");
    CharacterData& Alien = Record("Alien");
    CharacterData& JudoGirl = Record("JudoGirl");
    CharacterData& Hotdog = Record("Hotdog");
    CharacterData& Gokart = Record("Gokart");
    CharacterData& Skeleton = Record("Skeleton");
    CharacterData& Cricket = Record("Cricket");
    CharacterData& Slumboy = Record("Slumboy");
    CharacterData& Santa = Record("Santa");
    CharacterData& RussianGirl = Record("RussianGirl");
    CharacterData& Heart = Record("Heart");
    CharacterData& Mexican = Record("Mexican");
    CharacterData& Guardian = Record("Guardian");
    CharacterData& BrazilianGirl = Record("BrazilianGirl");
    CharacterData& RollerSkater = Record("RollerSkater");
    CharacterData& CarpetMan = Record("CarpetMan");
    CharacterData& Kangaroo = Record("Kangaroo");
    CharacterData& Golem = Record("Golem");
    CharacterData& Bear = Record("Bear");
    CharacterData& Astrotibba = Record("Astrotibba");
    /// What the lookups search: the costumes of the remote order. Empty until the first population.
    List allCharacters;
    /// Raise it to take up the current prices and order.
    Event<> CharPopulationAction;

    /// The costume the player wears: the default one when the stored id has no record.
    static CharacterData& Selected();
    /// The same for a save whose selected costume has this id.
    static CharacterData& WornAs(int id);
    /// Every costume in id order, whatever the remote order says.
    std::deque<CharacterData>& Records() { return m_records; }
    /// The ArtName of every costume; it needs no catalogue.
    static std::vector<std::string> ArtNames();

    void PopulateAllCharacterData();

    /// Throws std::out_of_range when there is no such costume.
    CharacterData& GetDataForType(CharacterNames type) const;
    /// These two give the invalid record when there is none.
    CharacterData& GetDataForID(int id);
    CharacterData& GetDataForName(std::string_view name);
    bool GetIsLockedForType(CharacterNames type) const;
    /// -1 when there is no such costume.
    int GetPriceForType(CharacterNames type) const;
    bool GetIsSpecialCostume(CharacterNames type) const;
    void SetDataForID(int id, CharacterData& record);

    /// What the carousel shows today, in the remote order; never empty.
    List GetOrderedCharacters();
    /// Sorts and filters by the remote order. An order that names no costume at all is ignored.
    void AddCharactersInRemoteOrder(List& list);
    /// Replaces the list with the costumes gathered so far, and starts gathering afresh.
    void ClearAndAddCharList(List& list) { list = std::exchange(tempCharList, {}); }
    static void AddIfUnlockedOrOnOffer(List& list, CharacterData& record);
    static void AddMonthlyCharacter(List& list, const Theme& theme);

protected:
    void Awake() override;

private:
    static std::deque<CharacterData> MakeRecords();
    CharacterData& Record(std::string_view artName);
    CharacterData* Find(CharacterNames type) const;

    List tempCharList;
};

}  // namespace tibba
