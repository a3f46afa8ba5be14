/*
 * Takes over the VideoPlayer scene: it opens the book of the Pellow series, hides the HUD panel,
 * loads the scene and runs one frame.
 */
#include "core/shared_state.h"
#include "playtest/routes.h"

namespace moxa {
namespace {

// Only the Pellow books have videos.
const Route kVideoLessons{[](const std::string& scene) { return scene == "VideoPlayer"; },
                          [](Session& session, const std::string& scene) {
                            openBook(session, bookOf(Series::pellow));
                            shared<ESTATICO>().pnlHUD->hide();
                            scenes().load(scene);
                            session.step();
                          }};

}  // namespace
}  // namespace moxa
