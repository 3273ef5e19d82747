/*
 * Copies costume models onto the canvas and hands out prize costumes.
 */
#include "events/Costumes.h"

#include "content/TTCharacterData.h"
#include "core/SceneUtilities.h"
#include "menus/NMenuManager.h"
#include "progression/MenuCharacter.h"

namespace tibba {
namespace {

constexpr float OFFER_DEPTH = -250;
constexpr float OFFER_YAW = 155;
constexpr float OFFER_SCALE = 0.75f;

}  // namespace

Ref<GameObject> SpawnOfferModel(const Template& model, Transform& holder, float scale) {
    // The two scales multiply: a costume scale of 1.2 gives 0.9 here.
    return SpawnCanvasModel(model, holder, OFFER_DEPTH, OFFER_YAW, OFFER_SCALE * scale);
}

Ref<GameObject> SpawnCanvasModel(const Template& model, Transform& holder, float depth, float yaw, float scale) {
    if (!model) return {};
    Transform& copy = model.Instantiate(&holder).transform();
    // These are relative to the holder, so the copy moves and scales with it.
    copy.SetLocalPosition({0, 0, depth});
    copy.SetLocalRotation(Euler(0, yaw, 0));
    copy.SetLocalScale(scale);
    TransformExtention::SetLayerRecursively(copy, "UI");
    return copy.gameObject();
}

void GivePrizeCostume(CharacterNames costume) {
    const TTCharacterData& catalogue = TTCharacterData::Instance();
    // A player who already owns the costume keeps the current selection, as both the unlock and
    // the selection are skipped.
    if (!catalogue.GetIsLockedForType(costume)) return;
    catalogue.GetDataForType(costume).UnlockAndSelect();
    NMenuManager::Instance().menuCharacter->DetectCurrentSkinForCharacterSelect();
}

}  // namespace tibba
