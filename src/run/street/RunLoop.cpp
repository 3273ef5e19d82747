// The run controller's life cycle and its frame.

#include <algorithm>
#include <span>

#include "content/TTCharacterData.h"
#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/DrawingSettings.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/motion/OpenDoor.h"
#include "events/DailyTaskManager.h"
#include "progression/Mission.h"
#include "run/CarSceneryObjectManager.h"
#include "run/ChavManager.h"
#include "run/GameCoinManager.h"
#include "run/GamePlayer.h"
#include "run/csTibbaRun.h"

namespace tibba {
namespace {

constexpr int FRAME_RATE = 60;
constexpr int POOLED_COINS = 40;
// Seconds credited to the total play time in one go; CountPlayTime carries the remainder over.
constexpr int PLAY_TIME_STEP = 5;

// One bonus is added to both distances, so with the Bear equipped they become 1250 and 2750.
constexpr int BOOST_METRES = 1000;
constexpr int SUPER_BOOST_METRES = 2500;
constexpr int BEAR_BOOST_BONUS = 250;
constexpr int EARLIEST_TOKEN = 1500;
constexpr int LATEST_TOKEN = 3000;
constexpr int PLAIN_CELLS_AFTER_REVIVAL = 3;

constexpr Vec3 RESTING_CAMERA_POSITION{-0.1f, 0.1f, 3};
constexpr Vec3 RESTING_CAMERA_ANGLES{10, 171, 0};
constexpr Vec3 CUTSCENE_CAMERA_PITCH{8, 0, 0};
constexpr Vec2 CUTSCENE_SWAY{10, -7};  // degrees of pitch and yaw for each g of tilt
// Share of the gap to the current tilt that is closed per second: at 60 frames a second, 3 / 60
// closes 5% of it each frame.
constexpr float SWAY_DAMPING = 3;

/// The rumble starts when the dinosaur's cell gets to this place in the street.
constexpr std::size_t DINOSAUR_EARSHOT = 3;
constexpr float DINOSAUR_STRIDE_SECONDS = 0.5f;

}  // namespace

// The coins are created before the cells because CreateCells already furnishes the street with
// coins. The camera comes after the street: when the start tile has opened a cutscene,
// ResetCameraPosition leaves the camera alone.
void csTibbaRun::Awake() {
    Log::Info("CLOUD SAVE: csTibbaRun awake");
    const int month = TTTheme::Instance().CurrentTheme().MonthNumber;
    // The day before the month's last: 30 in a month of 31 days, 27 in one of 28.
    monthlyCollectableCutOffDate = DateTime(currentYear, month, DateTime::DaysInMonth(currentYear, month) - 1);
    lastCollectableTime = Time::Now();
    Device::Current().SetTargetFrameRate(FRAME_RATE);
    Device::Current().KeepScreenAwake(true);
    DrawingSettings::DetectDimensions();
    Mission::LoadAll();
    GameCoinManager::Instance().CreateCoins(POOLED_COINS);
    CreateCells();
    ResetCameraPosition();
    ResetTheme();
}

void csTibbaRun::Start() {
    GameData::isLeanMovement() = true;
    GameData::TiltRange() = GameConstants::LeanTiltRange;
    TTCharacterData::Instance().CharPopulationAction();
}

// Expects the street to stand already, from Awake or ResetStreet. The state turns to Playing only
// after CreatePlayer, because Update drives the player on frames in that state.
void csTibbaRun::StartNewGame() {
    DailyTaskManager::Instance().CheckForWordReset();
    GameData::HasSeenDeathScreenThisRun() = false;
    ResetCameraPosition();
    GamePlayer::Instance().CreatePlayer();
    GameData::HasLaunched() = true;
    Log::Info("NonPlay: Set to playing StartNewGame");
    GameData::GameState() = GameState::Playing;
    GameData::hasGotMysteryBoxTokenThisRun() = false;

    const int bonus = TTCharacterData::Instance().Bear.IsEquipped() ? BEAR_BOOST_BONUS : 0;
    PlayerData::BoostDistance() = BOOST_METRES + bonus;
    PlayerData::SuperBoostDistance() = SUPER_BOOST_METRES + bonus;
    GameData::mysteryTokenDistance() =
        Settings::Flag("developmentBuild") ? 0 : Random::Range(EARLIEST_TOKEN, LATEST_TOKEN);
}

void csTibbaRun::RunAgain() {
    ResetStreet();
    StartNewGame();
}

// Leaves a fresh street standing for the next run. A clip other than the main music or the ambient
// noise gives way to the ambient street; if nothing is playing, nothing is started.
void csTibbaRun::EndGame() {
    ResetStreet();
    ResetCameraPosition();
    AudioManager& audio = AudioManager::Instance();
    const AudioClip playing = audio.CurrentPlayingClip();
    if (playing && playing != audio.MainMusic && playing != audio.AmbientNoise) audio.PlayAmbientStreet();
}

// Unlike ResetStreet this keeps the distance run, so the rebuilt street may contain turns straight
// away.
void csTibbaRun::RecreateCells() {
    DestroyAllCells();
    CreateCells();
}

// The distance must be zero before CreateCells runs, since ChooseTurn reads it: a leftover value
// could put corners into the opening stretch.
void csTibbaRun::ResetStreet() {
    GameCoinManager::Instance().DestroyAllCoins();
    DestroyAllCells();
    GameData::DistanceThisRun() = 0;
    CreateCells();
}

// Rebuilds a short street where the hero fell, keeping position, heading and theme but dropping
// the height to 0. The fallen cell is read after DestroyAllCells; that works because
// PlayerCurrentCell holds its own share of it, so it must not be reassigned before the last line.
void csTibbaRun::CreateResurrectionCells() {
    DestroyAllCells();
    ChavManager::Instance().DestroyAll();

    const stCell& fallen = *GameData::PlayerCurrentCell();
    const Vec3 position{fallen.CellPosition.x, 0, fallen.CellPosition.z};
    const auto cell = std::make_shared<stCell>(position, fallen.CellDirection, enCellType::Run);
    cell->ArtSet = m_CurrentArtSet;
    cell->CellTheme = fallen.CellTheme;
    // Only visited cells are recycled. Left standing, this one would shorten the street for the rest of the run.
    cell->Visited = true;
    CreateStraightStreetModel(*cell);
    cellsSpawned.push_back(cell);

    cellsToSpawn.clear();
    // Replaces any orders left in the list. Forced cells skip FurnishCell and a forced Run cell
    // never turns, so the hero restarts on a straight stretch without obstacles.
    GameData::TileForceSpawnList().assign(PLAIN_CELLS_AFTER_REVIVAL, enCellType::Run);
    CreateNewCellsIfNeeded(true);
    // Index 1 is the first new cell. CreateNewCellsIfNeeded builds nothing while the hero's index
    // is below 1, so placing the hero on cell 0 would hold the street back.
    GameData::PlayerCurrentCell() = cellsSpawned.at(1);
}

// Play time and the cutscene camera advance in any game state. The rest needs Playing; until then
// the junction timer is held at its full value, so waiting outside a run brings no junction
// closer.
void csTibbaRun::Update() {
    CountPlayTime();
    if (GameData::IsCameraInCutscene()) UpdateCutsceneCamera();
    if (GameData::GameState() != GameState::Playing) {
        GameData::ThemeChangeTimer() = SecondsBetweenJunctions;
        return;
    }

    m_TimeSinceDickMoveTiles += Time::Delta();
    timeUntilDinosaurAvailable -= Time::Delta();
    if (GameData::IsCameraInCutscene()) UpdateCutscene();
    GameData::ThemeChangeTimer() -= Time::Delta();
    if (!GameData::IsPaused()) {
        GamePlayer::Instance().OnUpdate();
        ChavManager::Instance().OnUpdate();
    }
    // Must come before CreateNewCellsIfNeeded. It hands the coins of passed cells back to their
    // manager, while the recycling in the next call merely clears each cell's coin list.
    ApplyCellDistanceCulling();
    CreateNewCellsIfNeeded(false);
    for (const CellPtr& cell : cellsSpawned) {
        if (cell->CarManager) cell->CarManager->OnUpdate();
    }
    UpdatePunks();
    UpdateDinosaurSound();
}

// Credits at most one step per call and keeps the rest: at 5.02 seconds it adds 5 and carries
// 0.02. After a 12 second frame it adds 5, and the remaining 7 yield another 5 on the next frame.
void csTibbaRun::CountPlayTime() {
    timeCounter += Time::Delta();
    if (timeCounter < PLAY_TIME_STEP) return;
    GameData::Instance().totalPlayTime += PLAY_TIME_STEP;
    timeCounter -= PLAY_TIME_STEP;
}

void csTibbaRun::ResetCameraPosition() const {
    if (GameData::IsCameraInCutscene()) return;
    Transform& camera = CameraManager::Instance().MainCamera->transform();
    camera.SetPosition(RESTING_CAMERA_POSITION);
    camera.SetRotation(Euler(RESTING_CAMERA_ANGLES));
}

// Moves the camera's parent, so the camera must have one. With a trail, the rotation is set afresh
// each frame before the sway is applied, which keeps sway and half turn from adding up.
void csTibbaRun::UpdateCutsceneCamera() {
    Camera& camera = *CameraManager::Instance().MainCamera;
    camera.fieldOfView = CutsceneFieldOfView;
    Transform& rig = *camera.transform().Parent();
    if (m_CameraTrail) {
        rig.SetPosition(m_CameraTrail->Position());
        rig.SetRotation(Euler(EulerAngles(m_CameraTrail->Rotation()) + CUTSCENE_CAMERA_PITCH));
    }
    smoothedXAcc = Lerp(smoothedXAcc, Input::Acceleration().x, Time::Delta() * SWAY_DAMPING);
    const Vec2 sway = CUTSCENE_SWAY * smoothedXAcc;
    // A settled tilt of 0.5 g gives a pitch of 5 and a yaw of -3.5 + 180 = 176.5 degrees.
    rig.Rotate(Euler(sway.x, sway.y + 180, 0));
}

// The first call starts the animation, and later calls wait for the moment the doors open.
// PlaceStartTile clears m_HasPlayedCutscene, which makes a new street play it again.
void csTibbaRun::UpdateCutscene() {
    if (!m_HasPlayedCutscene) {
        Log::Info("NonPlay: set cutscene to true");
        cameraAnimator->SetBool("CutsceneBool", true);
        GameData::PlayerTimer() = StartProgress;
        hasPlayedFinalCutscene = false;
        m_HasPlayedCutscene = true;
    } else if (!hasPlayedFinalCutscene && cameraAnimator->IsInState("StartCutscene") &&
               cameraAnimator->NormalizedTime() >= DoorsOpenAt) {
        OpenDoors();
    }
}

// Sets its flag first so that UpdateCutscene calls it once per cutscene. IsCameraInCutscene stays
// set here, so the camera goes on following the trail after the doors have opened.
void csTibbaRun::OpenDoors() {
    hasPlayedFinalCutscene = true;
    if (auto* doors = m_CutsceneTile->GetComponent<OpenDoor>()) doors->StartOpenDoor();
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySound(audio.DoorsSmashOpen);
    audio.PlaySound(audio.TibbaCackle);
    if (audio.cameraAudioSource->Clip() != audio.MainMusic) audio.PlayMainMusic();
    GameData::IsCutscenePlaying() = false;
}

void csTibbaRun::UpdatePunks() const {
    if (GameData::ChavTimeUntilAvailable() > 0) {
        GameData::ChavTimeUntilAvailable() -= Time::Delta();
    } else if (GameData::ChavTilesRemaining() <= 0 && Random::Value() > 1 - GameConstants::ChavTileChance) {
        GameData::ChavTilesRemaining() = GameConstants::ChavNumTilesToSpawn;
    }
}

void csTibbaRun::UpdateDinosaurSound() {
    // Four cells are needed, because the code below reads index 3 and the span covers indexes 1 to
    // 3.
    if (cellsSpawned.size() <= DINOSAUR_EARSHOT) return;
    const auto hasDinosaur = [](const CellPtr& cell) { return cell->CellType == enCellType::NonJump; };
    if (hasDinosaur(cellsSpawned[DINOSAUR_EARSHOT]) && !playingDinoStuff) {
        StartRoutine(DinosaurSound(DINOSAUR_STRIDE_SECONDS, DINOSAUR_STRIDE_SECONDS));
    }
    keepPlayingDinoStuff = std::ranges::any_of(std::span(cellsSpawned).subspan(1, DINOSAUR_EARSHOT), hasDinosaur);
}

// Raises playingDinoStuff before its first wait so that later frames don't start a second routine.
// The first look at keepPlayingDinoStuff comes after the delay, when UpdateDinosaurSound has set
// it.
Routine csTibbaRun::DinosaurSound(float delay, float period) {
    playingDinoStuff = true;
    AudioManager::Instance().PlayDinoRoar();
    co_await Seconds(delay);
    cameraAnimator->SetBool("DinoBool", true);
    // The state is tested too because Update stops refreshing keepPlayingDinoStuff outside
    // Playing; the thuds would otherwise go on after the run ends.
    while (keepPlayingDinoStuff && GameData::GameState() == GameState::Playing) {
        AudioManager::Instance().PlayDinoThud();
        co_await Seconds(period);
    }
    cameraAnimator->SetBool("DinoBool", false);
    playingDinoStuff = false;
}

}  // namespace tibba
