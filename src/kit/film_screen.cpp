/*
 * Lays a black cover and a full-screen player on a hidden canvas, and leads both the film's end
 * and a playing error to the same closing step.
 */
#include "kit/film_screen.h"

#include "core/shared_state.h"
#include "kit/widgets.h"

namespace moxa {

Ref<Object> addFilmScreen(Scene& scene, const std::string& film, std::function<void()> afterwards) {
  Ref<Object> screen = scene.addCanvas("Filme");
  screen->get<Canvas>()->sortingOrder = look::kOverMenus;
  screen->hide();
  addCover(screen, "Black", kBlack);

  const Ref<VideoPlayer> player = addImage(screen, "FilmPicture", {}, {}, kScreen)->add<VideoPlayer>();
  player->url = packagedFilm(film);
  player->playsOnEnable = true;
  player->prepared += [player] { player->volume = isSoundOn() ? 1 : 0; };
  // Hides the screen first, so that `afterwards` already finds the film out of the way.
  const auto close = [screen, afterwards = std::move(afterwards)] {
    screen->hide();
    if (afterwards) afterwards();
  };
  player->ended += close;
  player->errorReceived += [film, close](const std::string& why) {
    logError("the film \"{}\" cannot be played: {}", film, why);
    close();
  };
  return screen;
}

}  // namespace moxa
