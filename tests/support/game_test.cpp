#include "support/game_test.h"

namespace moxa {

GameTest::~GameTest() { EXPECT_THAT(app.takeErrors(), IsEmpty()); }

void GameTest::stage(const Catalogue::SceneBuilder& build, const std::string& name) {
  scenes().catalogue().scenes[name] = build;
  scenes().load(name);
  app.step();
}

void GameTest::stageCanvas(const std::function<void(Ref<Object>)>& build) {
  stage([build](Scene& scene) { build(scene.addCanvas()); });
}

List<std::string> GameTest::commands() {
  const std::string marker = "?comando=";
  List<std::string> found;
  for (const std::string& request : app.school().takeRequests()) {
    if (contains(request, marker)) found.push_back(request.substr(request.find(marker) + marker.size()));
  }
  return found;
}

}  // namespace moxa
