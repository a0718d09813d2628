/*
 * Builds the widgets of five pause screens in code and stores each screen in the GameUIController.
 * Frame makes the part they share, Column and Buttons add the score rows and the two lower
 * buttons, and one function per layout puts them together. Labels whose text changes are stored in
 * the screen component, which fills them at each opening; fixed captions are written here once.
 * Positions are relative to the parent's centre, with y growing upwards.
 */
#include "battle/PauseScreens.h"

#include "battle/GameUIController.h"
#include "battle/PauseUIDTB.h"
#include "battle/PauseUIFFA.h"
#include "battle/PauseUISur.h"
#include "battle/PauseUI_level.h"
#include "battle/Scoreboard.h"
#include "battle/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using ScreenWidgets::Button;
using ScreenWidgets::Picture;
using ScreenWidgets::Text;

namespace {

const Color kGold(1.0f, 0.85f, 0.3f, 1.0f);
const Color kPale(0.8f, 0.86f, 0.95f, 1.0f);
constexpr float kRowHeight = 34.0f;
constexpr float kRowWidth = 300.0f;

// The screen's object with its shade and frame, its component and its title.
template <class T>
T* Frame(Transform* uiroot, const char* name, const char* title, float width, float height) {
  // T must derive from PauseScreen, since pauseobj and settingbtn are set through it. Setting
  // pauseobj here means that the screen does not have to look up its own object later.
  GameObject* go = GameObject::Create(name, uiroot);
  go->AddComponent<engine::Panel>()->depth = 22;
  Picture(go->transform(), "shade", "white", Vector3::zero(), 4000.0f, 4000.0f)->color =
      Color(0.02f, 0.04f, 0.08f, 0.6f);
  Picture(go->transform(), "frame", "panel", Vector3::zero(), width, height);
  T* screen = go->AddComponent<T>();
  screen->pauseobj = go;
  // Settings: the gear in the frame's top right corner.
  engine::Sprite* gear = Picture(go->transform(), "settingbtn", "hud_icon_settings",
                                 Vector3(width * 0.5f - 34.0f, height * 0.5f - 34.0f, 0.0f), 44.0f, 44.0f);
  // In a 700 by 420 frame the gear is centred at x 350 - 34 = 316 and y 210 - 34 = 176, level with
  // the title below.
  screen->settingbtn = engine::EventListener::Get(gear->gameObject());
  Text(go->transform(), "title", Vector3(0.0f, height * 0.5f - 34.0f, 0.0f), width - 40.0f, 30.0f, title,
       kGold);
  return screen;
}

// Continue on the left, the way out on the right, along the frame's foot.
void Buttons(PauseScreen* screen, engine::Ref<engine::EventListener>& out, const char* outcaption, float y) {
  // The second button is returned through a reference because it is not a member of PauseScreen:
  // the challenge screens keep it in quitbtn, the level screen in mainbtn.
  Transform* t = screen->gameObject()->transform();
  screen->continuebtn = Button(t, "continuebtn", "Continue", Vector3(-120.0f, y, 0.0f));
  out = Button(t, "quitbtn", outcaption, Vector3(120.0f, y, 0.0f));
}

// A column of five scoreboard rows under its heading; x is the column's centre.
void Column(Transform* parent, std::array<UIfightinfo, 10>::iterator row, float x, float top, bool buildings,
            const char* heading) {
  if (heading) Text(parent, "heading", Vector3(x, top + 34.0f, 0.0f), kRowWidth, 20.0f, heading, kPale);
  // Headings are placed from the column's left edge, the numbers in the rows from its centre. They
  // line up because half the width is 150: 190 - 150 = 40 for kills, 235 - 150 = 85 for deaths and
  // 278 - 150 = 128 for buildings. A change of kRowWidth therefore needs new offsets too.
  const float left = x - kRowWidth * 0.5f;
  Text(parent, "kills", Vector3(left + 190.0f, top + 12.0f, 0.0f), 60.0f, 14.0f, "Kill", kPale);
  Text(parent, "deaths", Vector3(left + 235.0f, top + 12.0f, 0.0f), 60.0f, 14.0f, "Death", kPale);
  if (buildings)
    Text(parent, "builds", Vector3(left + 278.0f, top + 12.0f, 0.0f), 60.0f, 14.0f, "Build", kPale);
  // The iterator must have five entries ahead of it. It is passed by value, so the caller's own
  // position does not move.
  for (int i = 0; i < 5; ++i, ++row) {
    // With top at 70 the rows lie at 56, 22, -12, -46 and -80. Each picture is 4 lower than the
    // row pitch, which leaves a gap between rows.
    const float y = top - 14.0f - kRowHeight * static_cast<float>(i);
    GameObject* go = GameObject::Create("row", parent);
    go->transform()->SetLocalPosition(Vector3(x, y, 0.0f));
    Transform* r = go->transform();
    row->bg = Picture(r, "bg", Scoreboard::Background(i + 1), Vector3::zero(), kRowWidth, kRowHeight - 4.0f);
    row->name = Text(r, "name", Vector3(-40.0f, 0.0f, 0.0f), 200.0f, 17.0f, "", Color::white(),
                     engine::TextAlignment::Left);
    row->kill = Text(r, "kill", Vector3(40.0f, 0.0f, 0.0f), 50.0f, 17.0f);
    row->death = Text(r, "death", Vector3(85.0f, 0.0f, 0.0f), 50.0f, 17.0f);
    // Without buildings the entry's build field stays as the caller's value-initialised array left
    // it.
    if (buildings) row->build = Text(r, "build", Vector3(128.0f, 0.0f, 0.0f), 50.0f, 17.0f);
  }
}

// Serves both team modes, as PauseUIDTB inherits all the labels used here from PauseUITDM. The
// buildings argument must agree with T's Buildings(): the argument decides whether the labels
// exist, the method whether the screen ranks and scores by them.
template <class T>
T* TeamScreen(Transform* uiroot, const char* name, const char* title, bool buildings) {
  T* screen = Frame<T>(uiroot, name, title, 700.0f, 420.0f);
  Transform* t = screen->gameObject()->transform();
  screen->timelabel = Text(t, "time", Vector3(0.0f, 140.0f, 0.0f), 200.0f, 24.0f);
  // Entries 0 to 4 are the player's team and 5 to 9 the enemies. One array of ten serves both
  // sides because Column takes an iterator of that array type.
  std::array<UIfightinfo, 10> rows{};
  // Columns 300 wide at -165 and 165 span -315 to -15 and 15 to 315, so they stay 30 apart and
  // inside the 700 wide frame.
  Column(t, rows.begin(), -165.0f, 70.0f, buildings, "Your team");
  Column(t, rows.begin() + 5, 165.0f, 70.0f, buildings, "Enemies");
  for (size_t i = 0; i < 5; ++i) {
    // Copying an entry is enough: it refers to the widgets, so the copy still changes the labels
    // created by Column.
    screen->infoLabelsFri[i] = rows[i];
    screen->infoLabelsAI[i] = rows[i + 5];
  }
  screen->friScore = Text(t, "friScore", Vector3(-165.0f, -120.0f, 0.0f), 200.0f, 22.0f, "", kGold);
  screen->aiScore = Text(t, "aiScore", Vector3(165.0f, -120.0f, 0.0f), 200.0f, 22.0f, "", kGold);
  Buttons(screen, screen->quitbtn, "Quit", -172.0f);
  return screen;
}

PauseUIFFA* FreeForAllScreen(Transform* uiroot) {
  PauseUIFFA* screen = Frame<PauseUIFFA>(uiroot, "PauseUIFFA", "Free for All", 700.0f, 420.0f);
  Transform* t = screen->gameObject()->transform();
  screen->timelabel = Text(t, "time", Vector3(0.0f, 140.0f, 0.0f), 200.0f, 24.0f);
  std::array<UIfightinfo, 10> rows{};
  // Both columns belong to one ranking, ranks 1 to 5 on the left and 6 to 10 on the right, so
  // neither gets a team heading.
  Column(t, rows.begin(), -165.0f, 70.0f, false, nullptr);
  Column(t, rows.begin() + 5, 165.0f, 70.0f, false, nullptr);
  // Column writes into the local array, so the copy has to follow both calls.
  screen->rateinfo = rows;
  Buttons(screen, screen->quitbtn, "Quit", -172.0f);
  return screen;
}

PauseUISur* SurvivalScreen(Transform* uiroot) {
  PauseUISur* screen = Frame<PauseUISur>(uiroot, "PauseUISur", "Survival", 520.0f, 340.0f);
  Transform* t = screen->gameObject()->transform();
  Text(t, "wavecaption", Vector3(-110.0f, 60.0f, 0.0f), 200.0f, 22.0f, "Waves survived", kPale);
  // Created without text; initinfo writes the number when the screen opens, and likewise for the
  // best value below.
  screen->wavelabel = Text(t, "wave", Vector3(-110.0f, 10.0f, 0.0f), 200.0f, 48.0f);
  Text(t, "bestcaption", Vector3(110.0f, 60.0f, 0.0f), 200.0f, 22.0f, "Best", kPale);
  screen->bestlabel = Text(t, "best", Vector3(110.0f, 10.0f, 0.0f), 200.0f, 48.0f, "", kGold);
  Buttons(screen, screen->quitbtn, "Quit", -120.0f);
  return screen;
}

PauseUI_level* LevelScreen(Transform* uiroot) {
  PauseUI_level* screen = Frame<PauseUI_level>(uiroot, "PauseUI_level", "Paused", 600.0f, 380.0f);
  Transform* t = screen->gameObject()->transform();
  // This label holds the level's own title, written at each opening, and stands below the fixed
  // "Paused" of the frame.
  screen->titlename = Text(t, "level", Vector3(0.0f, 100.0f, 0.0f), 400.0f, 26.0f);
  for (size_t i = 0; i < 3; ++i) {
    // The three rows lie at 50, 6 and -38.
    const float y = 50.0f - 44.0f * static_cast<float>(i);
    Picture(t, "star", "star_grey", Vector3(-240.0f, y, 0.0f), 30.0f, 30.0f);
    // The text is 480 wide around x 20, so it starts at -220, just right of the star picture,
    // which ends at -225.
    screen->taskstarlabel[i] = Text(t, "starinfo", Vector3(20.0f, y, 0.0f), 480.0f, 19.0f, "", Color::white(),
                                    engine::TextAlignment::Left);
  }
  Buttons(screen, screen->mainbtn, "Main Menu", -140.0f);
  return screen;
}

}  // namespace

// ui is used without a test and must not be null.
void PauseScreens::Build(Transform* uiroot, GameUIController* ui) {
  ui->pauseuilevel = LevelScreen(uiroot);
  ui->pause_tdm = TeamScreen<PauseUITDM>(uiroot, "PauseUITDM", "Team Deathmatch", false);
  ui->pause_dtb = TeamScreen<PauseUIDTB>(uiroot, "PauseUIDTB", "Defend the Base", true);
  ui->pause_ffa = FreeForAllScreen(uiroot);
  ui->pause_sur = SurvivalScreen(uiroot);
  // The cast gives the list one element type, as the five screens have different classes. Hiding
  // comes last, after every screen is complete; enable later activates the same object.
  for (PauseScreen* screen :
       {static_cast<PauseScreen*>(ui->pauseuilevel.get()), static_cast<PauseScreen*>(ui->pause_tdm.get()),
        static_cast<PauseScreen*>(ui->pause_dtb.get()), static_cast<PauseScreen*>(ui->pause_ffa.get()),
        static_cast<PauseScreen*>(ui->pause_sur.get())})
    screen->gameObject()->SetActive(false);
}
