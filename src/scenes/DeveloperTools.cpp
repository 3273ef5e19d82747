/*
 * Reads a list of tool names from the settings and builds the matching tool for each. Two of the
 * tools are bare managers, while the other two also need scene objects. The screenshot tool gets
 * an object whose active state shows or hides the interface through a canvas group. The animation
 * screen is put together in code: a holder with three costumed models and a grid of buttons, which
 * are handed to the suite through its fields.
 */
#include "scenes/DeveloperTools.h"

#include "content/TTCharacterData.h"
#include "core/SceneUtilities.h"
#include "core/developer/AnimationTestSuite.h"
#include "core/developer/AssetBundleLoader.h"
#include "core/developer/FindAllText.h"
#include "core/developer/ScreenShotUtility.h"
#include "scenes/Managers.h"
#include "scenes/kit/Widgets.h"

namespace tibba {

namespace {

using namespace kit;

/// Shows the interface while its own object is active. Deactivating the canvas itself would stop the screens' routines.
class InterfaceSwitch : public Component {
public:
    // Adding the component hands over the canvas group; after that the owner only has to switch
    // its own object on or off.
    explicit InterfaceSwitch(CanvasGroup& interface) : m_interface(interface) {}

private:
    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }
    void Show(bool shown) const {
        // The group may no longer exist when this object is disabled, so the reference is tested
        // before use.
        if (!m_interface) return;
        m_interface->alpha = shown ? 1 : 0;
        // Transparency alone would leave the hidden buttons reacting to touches.
        m_interface->blocksRaycasts = shown;
    }

    Ref<CanvasGroup> m_interface;
};

// The utility is given the small switch object as its menu, not the canvas. Hiding that menu runs
// OnDisable, which fades the canvas while its objects stay active.
void BuildScreenShotUtility(GameObject& canvas) {
    GameObject& menus = GameObject::Create("menus");
    menus.AddComponent<InterfaceSwitch>(canvas.AddComponent<CanvasGroup>());
    AddManager<ScreenShotUtility>().menus = {menus};
}

// Positions and turns are relative to the holder, so moving the holder moves the models together.
// The UI layer is applied to the model's children as well.
void AddTestCharacter(Transform& holder, const CharacterData& costume, float x) {
    constexpr float SCALE = 1100;
    Transform& model = costume.characterTemplate.Instantiate(&holder).transform();
    model.SetLocalPosition({x, 0, 0});
    model.SetLocalRotation(Euler(0, 150, 0));
    model.SetLocalScale(SCALE);
    TransformExtention::SetLayerRecursively(model, "UI");
}

void BuildAnimationTestSuite(GameObject& canvas) {
    using Suite = AnimationTestSuite;
    // Ties a button field of the suite to its object name and caption. The loop at the end creates
    // the button and stores it through the member pointer, so a new button needs just a field and
    // a row.
    struct ButtonRow {
        Ref<Button> Suite::*field;
        const char* name;
        const char* caption;
    };
    constexpr ButtonRow BUTTONS[] = {
        {&Suite::runButton, "runButton", "Run"},
        {&Suite::slideButton, "slideButton", "Slide"},
        {&Suite::jumpButton, "jumpButton", "Jump"},
        {&Suite::jumpFlipButton, "jumpFlipButton", "Jump flip"},
        {&Suite::kickButton, "kickButton", "Kick"},
        {&Suite::backflipButton, "backflipButton", "Backflip"},
        {&Suite::punchButton, "punchButton", "Punch"},
        {&Suite::fartButton, "fartButton", "Fart"},
        {&Suite::deathSplatButton, "deathSplatButton", "Splat"},
        {&Suite::deathTripButton, "deathTripButton", "Trip"},
    };

    GameObject& screen = Blocker(canvas, "AnimationTestSuite", NAVY).gameObject();
    auto& suite = screen.AddComponent<Suite>();
    Label(screen, "", AlongTop(24, 70), "ANIMATIONS", TITLE);

    suite.characterHolder = Group(screen, "characterHolder", Around(CENTRE, {0, 30}, {0, 0})).transform();
    const TTCharacterData& costumes = TTCharacterData::Instance();
    AddTestCharacter(*suite.characterHolder, costumes.Panda, -200);
    AddTestCharacter(*suite.characterHolder, costumes.Tibba, 0);
    AddTestCharacter(*suite.characterHolder, costumes.Ninja, 200);

    // Ten buttons in two columns make five rows: 5 x 78 + 4 x 10 = 430, which fits the 440
    // reserved here. Another row of buttons would need more room.
    auto& grid = Group(screen, "", AlongBottom(24, 440)).AddComponent<GridLayoutGroup>();
    grid.columns = 2;
    grid.cellSize = {280, 78};
    grid.spacing = 10;
    for (const ButtonRow& row : BUTTONS) suite.*row.field = TextButton(grid, row.name, {}, row.caption, BLUE);
}

}  // namespace

// Names must match exactly. An unknown one is logged and skipped, and the tools after it are still
// built.
void BuildDeveloperTools(GameObject& canvas) {
    for (const std::string& name : Settings::List("developerTools")) {
        if (name == "FindAllText") {
            AddManager<FindAllText>();
        } else if (name == "AssetBundleLoader") {
            AddManager<AssetBundleLoader>();
        } else if (name == "ScreenShotUtility") {
            BuildScreenShotUtility(canvas);
        } else if (name == "AnimationTestSuite") {
            BuildAnimationTestSuite(canvas);
        } else {
            Log::Warning("There is no developer tool named {}", name);
        }
    }
}

}  // namespace tibba
