/*
 * Lists every scene and template under the name by which it is loaded. The lessons come from the
 * course: each one's game name picks the function that builds its scene. A last pass over the
 * finished list gives every scene the notice about a full device.
 */
#include "activities/games.h"
#include "app/app.h"
#include "app/no_room_notice.h"
#include "core/shared_state.h"
#include "frontend/scenes.h"
#include "kit/keyboard.h"
#include "kit/widgets.h"
#include "maps/scenes.h"

namespace moxa {
namespace {

void addLessons(Catalogue& catalogue, const Course& course) {
  Games games;
  addQuestionLessons(games);
  addRombelDictations(games);
  addKettlorDictations(games);
  addKettlorChallenges(games);
  addRombelChallenges(games);
  addNumberedGames(games);
  addPellowGames(games);

  for (const Lesson& lesson : course.lessons()) {
    const auto game = games.find(lesson.game);
    // An unknown game fails while the catalogue is made, not when a child opens the lesson.
    if (game == games.end()) lesson.entry.fail("there is no game \"" + lesson.game + "\"");
    // The builder is copied because games ends with this function. The lesson is only referred to,
    // so the course must outlive the catalogue.
    catalogue.addScene(lesson.scene, [build = game->second, &lesson](Scene& scene) { build(scene, lesson); });
  }
}

}  // namespace

Catalogue makeCatalogue(const Course& course) {
  Catalogue catalogue;
  // This has to stay first, as main starts the game by loading scene 0.
  catalogue.addScene("Abertura", buildOpening);
  catalogue.addScene(kLoginScene, buildLogin);
  catalogue.addScene("login", buildOlderLogin);
  catalogue.addScene("principal", buildOlderHome);
  catalogue.addScene(kShelfScene, buildShelf);
  catalogue.addScene("player", buildBookAudio);
  catalogue.addScene("Modulos", buildModuleMenu);
  catalogue.addScene("Sincronia", buildSync);
  catalogue.addScene("VideoPlayer", buildVideoLessons);

  catalogue.addScene(kRombelMapScene, buildRombelMap);
  catalogue.addScene(kPellowMapScene, buildPellowMap);
  catalogue.addScene(kPellowFinaleScene, buildPellowFinale);
  addKettlorStages(catalogue);

  addRewardScenes(catalogue);
  addLessons(catalogue, course);

  catalogue.templates["Rank"] = buildRankings;
  catalogue.templates["Teclado"] = buildKeyboard;
  catalogue.templates["loadqz"] = buildLoadingScreen;
  catalogue.templates["Dialogo"] = buildMessageBox;

  // Runs after all scenes are added, or later ones would lack the notice. Templates go without it.
  for (auto& [name, build] : catalogue.scenes) {
    build = [build = std::move(build)](Scene& scene) {
      build(scene);
      scene.root()->add<NoRoomNotice>();
    };
  }
  return catalogue;
}

}  // namespace moxa
