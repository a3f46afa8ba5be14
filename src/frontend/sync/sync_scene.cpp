#include "frontend/scenery.h"
#include "frontend/scenes.h"
#include "frontend/sync/sync.h"

namespace moxa {

void buildSync(Scene& scene) {
  scene.add("Sincronia")->add<SincronizaBanco>();

  // Stays over the map for the second in which both are loaded.
  const Ref<Object> canvas = scene.addCanvas();
  canvas->get<Canvas>()->sortingOrder = look::kOverMap;
  addBackdrop(canvas, "park");
  addWalkingExplorer(canvas, {0, -60});
  const Ref<Object> pill = addBox(canvas, "Title", look::pill, {0, 170}, {620, 96});
  addCaption(pill, "Off we go!", {}, {560, 80}, 48);
  scaleTo(addProgressBar(canvas, "Progress", {0, -250}, {420, 38}).bar, 1, 4).ease(Ease::linear);
}

}  // namespace moxa
