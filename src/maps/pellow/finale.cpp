#include "core/shared_state.h"
#include "engine/video/video_player.h"
#include "kit/effects.h"
#include "kit/widgets.h"
#include "maps/scenes.h"

namespace moxa {
namespace {

/// The end of a Pellow book: a film, and then a button back to the shelf.
class congratulationsZX final : public Component {
 public:
  Ref<Object> BotaoFim;

  void ParaAni() {
    logDebug("Paraaaaa");
    object()->get<VideoPlayer>()->pause();
    if (isSoundOn()) object()->get<AudioSource>()->play();
    BotaoFim->show();
  }
  static void ClicouFim() { scenes().loadAlone(kShelfScene); }
};

}  // namespace

void buildPellowFinale(Scene& scene) {
  const Ref<Object> canvas = scene.addCanvas();
  addBackdrop(canvas, "sea");
  const Ref<Object> screen = addImage(canvas, "Filme", {}, {}, kScreen);
  screen->add<AudioSource>()->clip = clip("Efeitos/fanfare");
  const Ref<congratulationsZX> finale = screen->add<congratulationsZX>();
  // In the open water of the film's last picture, clear of the diver, the chest and the crab.
  finale->BotaoFim = addRoundButton(canvas, "BotaoFim", "books", look::green, {-390, -70}, 150);
  addPointingHand(finale->BotaoFim, {34, -20});
  onClick(finale->BotaoFim, congratulationsZX::ClicouFim);
  finale->BotaoFim->hide();
  addBackButton(canvas, congratulationsZX::ClicouFim);

  const Ref<VideoPlayer> film = screen->add<VideoPlayer>();
  film->url = packagedFilm("pellow-finale.mp4");
  film->playsOnEnable = true;
  film->volume = isSoundOn() ? 1 : 0;
  film->ended += [finale] { finale->ParaAni(); };
  film->errorReceived += [finale](const std::string& why) {
    logError("the finale cannot be played: {}", why);
    finale->ParaAni();
  };
}

}  // namespace moxa
