#pragma once

#include "battle/GameUIState.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Widget.h"

class GameLoad;
class InterfaceUI;
class GameGuideUI;
class ResultUIChallenge;
class ResultUISur;
class ResultUITDM;
class ResultUIDTB;
class ResultUIFFA;
class ResultUI_level_win;
class ResultUI_level_lose;
class ReliveUI;
class ShowRankUI;
class ShowPieceUI;
struct PieceData;
class PauseScreen;
class PauseUI_level;
class PauseUITDM;
class PauseUIDTB;
class PauseUIFFA;
class PauseUISur;
class optionUI;

// The battle screen switcher: every battle screen opens and closes through it, pushing and
// popping its state on gamebackctl. A battle's result opens once.
class GameUIController : public engine::Behaviour {
 public:
  static inline GameUIController* instance = nullptr;

  engine::Ref<engine::Widget> mainui2d;
  engine::Ref<engine::Widget> mainui3d;
  engine::Ref<GameLoad> loadui;
  engine::Ref<InterfaceUI> interfaceui;
  engine::Ref<ResultUI_level_win> resultuilevel_win;
  engine::Ref<ResultUI_level_lose> resultuilevel_lose;
  engine::Ref<ResultUITDM> result_tdm;
  engine::Ref<ResultUIDTB> result_dtb;
  engine::Ref<ResultUIFFA> result_ffa;
  engine::Ref<ResultUISur> result_sur;
  engine::Ref<ShowPieceUI> showpieceui;
  engine::Ref<ShowRankUI> showrankui;
  engine::Ref<ReliveUI> reliveui;
  engine::Ref<PauseUI_level> pauseuilevel;
  engine::Ref<PauseUITDM> pause_tdm;
  engine::Ref<PauseUIDTB> pause_dtb;
  engine::Ref<PauseUIFFA> pause_ffa;
  engine::Ref<PauseUISur> pause_sur;
  engine::Ref<GameGuideUI> gameguideui;
  engine::Ref<optionUI> optionui;
  // A result screen was opened.
  bool isresult = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void enable_loading();
  void enable_inter();
  void disable_inter();
  void showmainui();

  void enable_pauseui_level();
  void enable_pause_tdm();
  void enable_pause_dtb();
  void enable_pause_ffa();
  void enable_pause_sur();
  void disable_pauseui_level();
  void disable_pause_tdm();
  void disable_pause_dtb();
  void disable_pause_ffa();
  void disable_pause_sur();

  // The settings pop-up, from the HUD or a pause screen (the game time already stopped).
  void enable_optionui();
  // Closes it; back to the pause screen it came from, refreshed, or to the running battle.
  void disable_optionui();

  void enable_result_sur();
  void enable_result_tdm();
  void enable_result_dtb();
  void enable_result_ffa();
  void enable_resultui_level(bool issuc);

  // The player died in a campaign level: the revive offer 3 s of game time later.
  void enable_reliveui();
  void ablerelive();
  // The back key in state relive: declines the offer.
  void disabel_relive();
  void enable_rankui();
  void enable_pieceui(const PieceData& pd);
  void disable_pieceui();
  void disable_rankui();

 private:
  void OpenPause(PauseScreen* screen, GameUIState state);
  void ClosePause(PauseScreen* screen);
  // Claims the battle's one result opening; false when a result is already open.
  bool ClaimResult();
  void OpenChallengeResult(ResultUIChallenge* screen, const char* mode);
};
