#pragma once

#include "playtest/session.h"

namespace moxa {

/// Sets the scene for a test: logged in as the demo pupil, with the scene on the stack that it normally has.
/// A lesson is launched as its marker launches it. Saved keys, and a chosen book that suits the scene, are kept.
void openScene(Session& session, const std::string& name);

/// What the demo school answers to the demo pupil's log-in; spelled out, so that a scene also opens with no network.
inline const std::string kDemoRecord = "1234*N*Alex Pereira*10*0*1*14/03/2019*1*0*1*aluno1@example.com";
/// Stores what the demo pupil's log-in would, unless somebody is logged in.
void logInDemoPupil();
/// The base scene, as it is after that book was chosen and the module menu has gone.
void openBook(Session& session, int book);
/// That book's base scene with one of its maps over it.
void openMap(Session& session, int book, const std::string& map);

bool isMap(const std::string& scene);
/// The base scene and a map are loaded, and nothing else.
bool isOnMap();

/// How to open the scenes that are not simply loaded over the base scene. Define one at namespace scope.
struct Route {
  Route(std::function<bool(const std::string& scene)> leadsTo,
        std::function<void(Session& session, const std::string& scene)> open);
};

/// The chosen book if it is of that series, or else the series' first.
int bookOf(Series series);
/// Whether the scene is a lesson of a book of that series.
bool isLessonOf(const std::string& scene, Series series);

}  // namespace moxa
