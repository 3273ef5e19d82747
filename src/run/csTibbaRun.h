#pragma once

#include <optional>
#include <vector>

#include "content/MonthlyUpdateContainer.h"
#include "core/Singleton.h"
#include "run/Heading.h"
#include "run/stCell.h"

namespace tibba {

/// The run controller. It owns the street, which it lays ahead of the hero and takes down behind her, and its frame is
/// the master loop of a run. The bodies are in run/street/, by topic.
class csTibbaRun : public Singleton<csTibbaRun> {
public:
    using TTArtSet = tibba::TTArtSet;
    using TibbaRunObstacles = tibba::TibbaRunObstacles;
    using TibbaRunPickups = tibba::TibbaRunPickups;

    static constexpr float SecondsBetweenTransitions = 20;
    static constexpr float SecondsBetweenJunctions = 30;
    /// The opening: the doors fly open at this point of its clip, the hero sets off from this point of the first cell,
    /// and the follow camera takes over when she has got to that one.
    static constexpr float DoorsOpenAt = 0.7f;
    static constexpr float StartProgress = 0.3f;
    static constexpr float HandOverProgress = 0.65f;
    static constexpr float CutsceneFieldOfView = 34.71f;
    static constexpr float RunFieldOfView = 60;

    Ref<MonthlyUpdateContainer> monthlyArt;
    /// The year of the collectables hunt.
    int currentYear = 1;
    Ref<RectTransform> canvasRect;
    /// Has the flags "CutsceneBool" and "DinoBool", and plays the opening as "StartCutscene".
    Ref<Animator> cameraAnimator;

    /// No collectable is placed after this moment.
    DateTime monthlyCollectableCutOffDate;
    /// The opening cut-scene has got as far as the doors.
    bool hasPlayedFinalCutscene = false;
    /// The street, oldest cell first.
    std::vector<CellPtr> cellsSpawned;

    /// Starts a run on the street that stands.
    void StartNewGame();
    /// Starts a run on a fresh street.
    void RunAgain();
    /// Leaves a fresh street behind the menu.
    void EndGame();
    void RecreateCells();
    /// Replaces the street by a plain stretch from where the hero fell, and puts her on it.
    void CreateResurrectionCells();

protected:
    void Awake() override;
    void Start() override;

private:
    // RunLoop.cpp
    void Update() override;
    void CountPlayTime();
    void ResetCameraPosition() const;
    void ResetStreet();
    void UpdateCutsceneCamera();
    void UpdateCutscene();
    void OpenDoors();
    void UpdatePunks() const;
    void UpdateDinosaurSound();
    Routine DinosaurSound(float delay, float period);

    // TrackBuilding.cpp
    void CreateCells();
    void PlaceStartTile(stCell& cell);
    void CreateNewCellsIfNeeded(bool ForceCreate);
    void FurnishCell(stCell& cell, bool mayHaveObstacle);
    bool CreateNextCell(stCell& previous, int cellCount);
    void ChooseTurn(stCell& cell);
    Side ChooseSide() const;
    void Turn(stCell& cell, Side side, bool isJunction);
    int HeroCellIndex() const;
    void ResetTheme();
    bool ShouldSwitchTheme() const;
    void SwitchTheme();
    const TTArtSet* GetThemePackForCell(const stCell& cell) const { return cell.ArtSet; }
    int GetArtSetIndex(const TTArtSet* set) const;

    // TrackRecycling.cpp
    void ApplyCellDistanceCulling();
    void RecycleCellsBehind();
    void DestroyAllCells();

    // ObstaclePlacement.cpp
    void GenerateObstacleForCell(stCell& cell);
    void QueueCornerSequence();
    static void CreateNarrowObstacle(stCell& cell);
    static void CreateDuckObstacle(stCell& cell);
    static void CreateJumpObstacle(stCell& cell);
    static void CreateDuckJumpObstacle(stCell& cell);
    static void CheckForChavBash(stCell& cell);
    static void SpawnChavs(const stCell& cell);
    static void SpawnChavs(const stCell& cell, int num);

    // CoinPlacement.cpp
    static void CreateCoins(stCell& cell);
    static void CreateCoinsNormal(stCell& cell);
    static void CreateCoinsDualLane(stCell& cell);
    static void CreateCoinsDiagonal(stCell& cell);
    static void CreateCoinsInLane(stCell& cell, float startLane, float endLane, int coinsToSpawn, bool jump);
    static float JumpGapCoinHeightFormula(float k, float min, float max);

    // PickupPlacement.cpp
    void CreatePowerup(stCell& cell);
    std::optional<PowerUpType> ChoosePickup();
    bool IsCollectableDue() const;
    /// The least seconds between two collectables, when so many have been found.
    static int SpawnCollectableTime(int found);
    void PlacePickup(stCell& cell, PowerUpType type, Vec3 spot) const;

    // CellModels.cpp
    void CreateCellModel(stCell& cell) const;
    static void CreateStreetModel(stCell& cell);
    static void CreateStraightStreetModel(stCell& cell);
    static void CreateCrossroadStreetModel(stCell& cell);
    static void CreateCornerStreetModel(stCell& cell);
    static void CreateJunctionStreetModel(stCell& cell);
    static void CreateTransitionModel(stCell& cell);
    void CreateLedge(stCell& cell, bool left) const;
    void CreateJumpObstacleModel(stCell& cell) const;
    void CreateCarModel(stCell& cell) const;
    void CreateDuckObstacleModel(stCell& cell) const;
    void CreateDuckJumpModel(stCell& cell) const;
    void CreateDinosaur(stCell& cell) const;
    static Ref<GameObject> CreateSceneryForCell(stCell& cell, const Template& scenery, Vec3 offset, Quat rotation);
    static bool IsStraightCell(const stCell& cell);
    /// Yaws in degrees: corners and junctions face back the way the hero comes.
    static float GetCornerCellRotation(const stCell& cell, bool& left);
    static float GetJunctionCellRotation(const stCell& cell);

    /// Made by a building pass and not furnished yet; empty between frames.
    std::vector<CellPtr> cellsToSpawn;
    const TTArtSet* m_CurrentArtSet = nullptr;
    DateTime m_TimeOfTransitionChange;
    int m_PreviousTurnsInDirection = 0;
    bool m_PreviousTurnLeft = false;

    /// Seconds of play since the zigzag of corners was last queued.
    float m_TimeSinceDickMoveTiles = 20;
    float timeUntilDinosaurAvailable = 0;
    double lastCollectableTime = 0;
    /// Play time that has not been added to the total yet.
    float timeCounter = 0;

    Ref<GameObject> m_CutsceneTile;
    Ref<Transform> m_CameraTrail;
    bool m_HasPlayedCutscene = false;
    float smoothedXAcc = 0;

    bool keepPlayingDinoStuff = false;
    bool playingDinoStuff = false;
};

}  // namespace tibba
